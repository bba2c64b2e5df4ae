#include "framework/window/guide_picture.h"

#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace kelvaron::ui {

namespace {
// The picture at `path`, decided by its content rather than its name.
QImage read_picture(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}
}  // namespace

PictureStatus show_guide_picture(QLabel* frame, const QString& path, PictureLoader loader,
                                 const QSize& loader_size, const GuidePictureTexts& texts,
                                 const std::function<void(const QString&)>& report)
{
    const bool exists = QFileInfo(path).isFile();
    const QImage image = exists ? read_picture(path) : QImage();
    if (!exists || image.isNull()) {
        const PictureStatus status = exists ? PictureStatus::Invalid : PictureStatus::Missing;
        switch (loader) {
        case PictureLoader::Reporting:
            report(exists ? fill(texts.invalid, "Invalid image file") : fill(texts.not_found, path));
            frame->clear();
            frame->hide();
            break;
        case PictureLoader::Clearing:
            if (!exists) report(fill(texts.not_found, path));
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

    QImage shown = image;
    if ((loader == PictureLoader::Fitted || loader == PictureLoader::FittedTextInFrame) && loader_size.isValid()) {
        shown = image.scaled(loader_size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        frame->setScaledContents(false);
    } else if (loader == PictureLoader::Resampled && loader_size.isValid()) {
        shown = image.scaled(loader_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGBA8888);
        frame->setScaledContents(false);
    } else {
        // Stretched to fill the whole frame; the aspect ratio is not kept.
        frame->setScaledContents(true);
    }
    frame->setPixmap(QPixmap::fromImage(shown));
    frame->show();
    return PictureStatus::Loaded;
}

QWidget* open_picture_window(QWidget* parent, const QString& path, const QString& title)
{
    const QImage image = QFileInfo(path).isFile() ? read_picture(path) : QImage();
    if (image.isNull()) return nullptr;
    auto* window = new QDialog(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    window->resize(850, 650);
    auto* layout = new QVBoxLayout(window);
    auto* label = new QLabel(window);
    label->setObjectName("picture_window_image");
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(QPixmap::fromImage(image.scaled(800, 600, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    layout->addWidget(label);
    window->show();
    return window;
}

}  // namespace kelvaron::ui
