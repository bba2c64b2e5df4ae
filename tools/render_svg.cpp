// kelvaron-render IN.svg OUT.(png|jpeg|jpg) [SCALE]
// Draws an SVG guide picture on a white background at SCALE (default 1) times
// its own size and writes it in the format the output's extension names. A
// picture's own size is the size its window shows it at: a larger file only
// costs decoding time when the window opens.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: kelvaron-render IN.svg OUT.png [SCALE]\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const double scale = argc > 3 ? std::atof(argv[3]) : 1.0;
    QSvgRenderer renderer(in);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "kelvaron-render: cannot read %s\n", argv[1]);
        return 1;
    }
    const QSize size = (QSizeF(renderer.defaultSize()) * scale).toSize();
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        renderer.render(&painter);
    }
    const QString suffix = QFileInfo(out).suffix().toLower();
    const char* format = (suffix == "jpg" || suffix == "jpeg") ? "JPEG" : "PNG";
    const QImage final = (format[0] == 'J') ? image.convertToFormat(QImage::Format_RGB32) : image;
    if (!final.save(out, format, format[0] == 'J' ? 92 : -1)) {
        std::fprintf(stderr, "kelvaron-render: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
