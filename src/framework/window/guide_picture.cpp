#include "framework/window/guide_picture.h"

#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kelvaron::ui {

namespace {

// kMaxPictureSide: a file claiming more (a 2.5 MB PNG can claim 50000 x
// 50000) would take gigabytes to decode. Such a file is refused as not an
// image. Within it, kMaxPictureBytes bounds what a picture takes once
// decoded (an 8000 x 8000 picture is 256 MB at four bytes a pixel, and its
// pixmap as much again).

// How the picture is to be shown, from its size in pixels.
using ShownSize = std::function<QSize(const QSize& full)>;

// Four bytes a pixel: the decoded image's format for every picture read.
qint64 decoded_bytes(const QSize& size) { return qint64(size.width()) * size.height() * 4; }

// Whether the format's reader decodes a picture at a smaller size without
// first decoding it whole: JPEG's scaled decoding works on the compressed
// blocks at 1/2, 1/4 or 1/8 of the size. The other formats (PNG, BMP, GIF)
// decode the whole picture and scale it afterwards.
bool decodes_scaled(const QByteArray& format) { return format == "jpeg" || format == "jpg"; }

// `size` made smaller, keeping its aspect ratio, until it takes at most
// kMaxPictureBytes decoded.
QSize within_budget(const QSize& size)
{
    if (decoded_bytes(size) <= kMaxPictureBytes) return size;
    const double factor = std::sqrt(double(kMaxPictureBytes) / double(decoded_bytes(size)));
    return QSize(std::max(1, int(size.width() * factor)), std::max(1, int(size.height() * factor)));
}

// The picture at `path`, decided by its content rather than its name. Its size
// is read first, from the file's header, and a picture above the side limit
// (or one whose size cannot be read) gives a null image without being
// decoded. It is decoded at the size `shown` gives, made smaller where that
// would take more than kMaxPictureBytes. A format that can decode scaled
// does so, at a step of its own small enough for the bound; one that cannot
// is read only when the whole picture keeps within the bound.
QImage read_picture(const QString& path, const ShownSize& shown = {})
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty() || full.width() > kMaxPictureSide || full.height() > kMaxPictureSide)
        return QImage();
    QSize target = shown ? shown(full) : full;
    if (!target.isValid() || target.isEmpty()) target = full;
    target = within_budget(target);
    if (decodes_scaled(reader.format())) {
        // The decoder's own step (1, 1/2, 1/4 or 1/8 of each side) is the
        // largest that the target is no larger than; the target is kept so
        // small that the decoded step fits the bound.
        for (int step = 1; step <= 8; step *= 2) {
            const QSize stepped(std::max(1, full.width() / step), std::max(1, full.height() / step));
            if (decoded_bytes(stepped) <= kMaxPictureBytes) {
                target = target.boundedTo(stepped);
                break;
            }
        }
    } else if (decoded_bytes(full) > kMaxPictureBytes) {
        return QImage();
    }
    if (target != full) reader.setScaledSize(target);
    QImage image = reader.read();
    if (!image.isNull() && decoded_bytes(image.size()) > kMaxPictureBytes) return QImage();
    return image;
}

}  // namespace

PictureStatus show_guide_picture(QLabel* frame, const QString& path, PictureLoader loader,
                                 const QSize& loader_size, const GuidePictureTexts& texts,
                                 const std::function<void(const QString&)>& report)
{
    const bool exists = QFileInfo(path).isFile();
    // The fitted and resampled loaders show the picture at their own size; the
    // stretched frame scales the picture itself.
    ShownSize shown;
    if (loader == PictureLoader::Fitted && loader_size.isValid())
        shown = [&](const QSize& full) { return full.scaled(loader_size, Qt::KeepAspectRatio); };
    else if (loader == PictureLoader::Resampled && loader_size.isValid())
        shown = [&](const QSize&) { return loader_size; };
    const QImage image = exists ? read_picture(path, shown) : QImage();
    if (!exists || image.isNull()) {
        const PictureStatus status = exists ? PictureStatus::Invalid : PictureStatus::Missing;
        switch (loader) {
        case PictureLoader::Reporting:
            report(exists ? fill(texts.invalid, "Invalid image file") : fill(texts.not_found, embedded(texts.not_found, shown_path(path))));
            frame->clear();
            frame->hide();
            break;
        case PictureLoader::Clearing:
            if (!exists) report(fill(texts.not_found, embedded(texts.not_found, shown_path(path))));
            frame->clear();
            frame->show();
            break;
        case PictureLoader::TextInFrame:
        case PictureLoader::FittedTextInFrame:
            frame->clear();
            frame->setText(texts.frame_text);
            frame->show();
            break;
        default:  // silent, fitted and resampled loaders hide the frame quietly
            frame->clear();
            frame->hide();
            break;
        }
        return status;
    }

    QImage picture = image;
    if ((loader == PictureLoader::Fitted || loader == PictureLoader::FittedTextInFrame) && loader_size.isValid()) {
        picture = image.scaled(loader_size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        frame->setScaledContents(false);
    } else if (loader == PictureLoader::Resampled && loader_size.isValid()) {
        picture = image.scaled(loader_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGBA8888);
        frame->setScaledContents(false);
    } else {
        // Stretched to fill the whole frame; the aspect ratio is not kept.
        frame->setScaledContents(true);
    }
    frame->setPixmap(QPixmap::fromImage(picture));
    frame->show();
    return PictureStatus::Loaded;
}

QImage read_guarded_picture(const QString& path, const QSize& fit_into)
{
    if (!QFileInfo(path).isFile()) return QImage();
    return read_picture(path, [&](const QSize& full) {
        return fit_into.isValid() && (full.width() > fit_into.width() || full.height() > fit_into.height())
                   ? full.scaled(fit_into, Qt::KeepAspectRatio)
                   : full;
    });
}

QWidget* open_picture_window(QWidget* parent, const QString& path, const QString& title)
{
    const QSize shown_size(800, 600);
    const QImage image =
        QFileInfo(path).isFile()
            ? read_picture(path, [&](const QSize& full) { return full.scaled(shown_size, Qt::KeepAspectRatio); })
            : QImage();
    if (image.isNull()) return nullptr;
    auto* window = new QDialog(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    window->resize(850, 650);
    auto* layout = new QVBoxLayout(window);
    auto* label = new QLabel(window);
    label->setObjectName("picture_window_image");
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(QPixmap::fromImage(image.scaled(shown_size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    layout->addWidget(label);
    window->show();
    return window;
}

}  // namespace kelvaron::ui
