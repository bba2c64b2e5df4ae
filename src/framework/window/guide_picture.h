#pragma once
// Loading a guide picture into its frame, with the loader variants the
// calculators use. The file is read anew at every call; nothing is cached.
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

#include "framework/window/calculator_window.h"

class QLabel;
class QWidget;

namespace kelvaron::ui {

struct GuidePictureTexts {
    QString not_found;   // template with "{}" for the full path
    QString invalid;     // template with "{}" for the description
    QString frame_text;  // text-in-frame loader: shown instead of a picture
};

enum class PictureStatus { Loaded, Missing, Invalid };

// Reads and shows the picture at `path` in `frame` as `loader` says; `report`
// shows a message box. Returns what happened.
PictureStatus show_guide_picture(QLabel* frame, const QString& path, PictureLoader loader,
                                 const QSize& loader_size, const GuidePictureTexts& texts,
                                 const std::function<void(const QString&)>& report);

// The most pixels along either side of a picture the program reads: a guide
// picture is a drawing for the screen. A file claiming more is refused from
// its header, unread.
inline constexpr int kMaxPictureSide = 8000;
// The most bytes a picture takes once decoded, at four bytes a pixel (4096 x
// 4096 pixels). A larger picture is decoded scaled to fit where its format
// can decode scaled (JPEG) and refused where it cannot (PNG).
inline constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;
inline constexpr int kMaxPictureMegabytes = 64;

// The picture at `path`, decided by its content rather than its name, read
// through that guard and decoded at most at the size that fits `fit_into`
// (keeping its aspect ratio) where the format can do so, within
// kMaxPictureBytes; a null image for a file that is missing, is no picture or
// is larger than the guards allow.
QImage read_guarded_picture(const QString& path, const QSize& fit_into);

// The picture window: the picture in a window of its own (850 x 650),
// scaled smoothly to fit 800 x 600 keeping its aspect ratio. Returns the
// window (deleted on close), or nullptr when the file does not read.
QWidget* open_picture_window(QWidget* parent, const QString& path, const QString& title);

}  // namespace kelvaron::ui
