/*
 * Draws an SVG resource in one colour and hands it out as a pixmap or a QIcon. The icon's engine
 * holds just a name and a colour, and asks icon_pixmap for the picture when a widget paints.
 * icon_pixmap looks in a shared cache and calls draw_icon on a miss. The cache has no lock, so
 * calls belong on the GUI thread, where QPixmap is used anyway.
 */
#include "framework/launcher/icons.h"

#include <QCache>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

#include "framework/resources.h"

namespace kelvaron {

namespace {

QImage draw_icon(const QString& name, const QColor& color, int size, qreal device_pixel_ratio)
{
    ensure_resources();
    // Size 20 at a ratio of 1.5 gives 30 pixels. The lower bound of 1 keeps the image paintable
    // when the size is 0.
    const int pixels = qMax(1, qRound(size * device_pixel_ratio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/kelvaron/icons/%1.svg").arg(name));
    if (renderer.isValid()) {
        const QSizeF box = renderer.viewBoxF().size();
        // A 512x640 box in 20 pixels scales to 16x20, and target then starts at x = 2, y = 0. An
        // empty box fills the square.
        QSizeF fitted = box.isEmpty() ? QSizeF(pixels, pixels) : box.scaled(pixels, pixels, Qt::KeepAspectRatio);
        const QRectF target((pixels - fitted.width()) / 2.0, (pixels - fitted.height()) / 2.0, fitted.width(),
                            fitted.height());
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, target);
        // Keep the drawn shape, replace its colour.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), color);
    }
    return image;
}

class TintedSvgEngine : public QIconEngine {
public:
    TintedSvgEngine(QString name, QColor color) : name_(std::move(name)), color_(std::move(color)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const int side = qMin(rect.width(), rect.height());
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap pm = icon_pixmap(name_, mode_color(mode), side, dpr);
        const QRect target((rect.width() - side) / 2 + rect.x(), (rect.height() - side) / 2 + rect.y(), side, side);
        painter->drawPixmap(target, pm);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        const int side = qMin(size.width(), size.height());
        const QRect target((size.width() - side) / 2, (size.height() - side) / 2, side, side);
        p.drawPixmap(target, icon_pixmap(name_, mode_color(mode), side));
        return pm;
    }

    QIconEngine* clone() const override { return new TintedSvgEngine(name_, color_); }

private:
    QColor mode_color(QIcon::Mode mode) const
    {
        if (mode != QIcon::Disabled) return color_;
        QColor c = color_;
        // An opaque colour drops to an alpha of 0.4. The cache key includes the alpha, so dimmed
        // and normal pictures are kept apart.
        c.setAlphaF(c.alphaF() * 0.4);
        return c;
    }

    QString name_;
    QColor color_;
};

// Every picture drawn, by name, colour, size and pixel ratio: a page draws one
// icon on every card. The launcher asks for a few dozen at most.
constexpr int kept_pictures = 64;

// Kept as images, which outlive the application object safely.
QCache<QString, QImage>& pictures()
{
    static QCache<QString, QImage> c(kept_pictures);
    return c;
}

}  // namespace

QPixmap icon_pixmap(const QString& name, const QColor& color, int size, qreal device_pixel_ratio)
{
    const QString key = name + QLatin1Char('/') + QString::number(color.rgba(), 16) + QLatin1Char('/') +
                        QString::number(size) + QLatin1Char('/') + QString::number(device_pixel_ratio);
    QImage* kept = pictures().object(key);
    if (!kept) {
        kept = new QImage(draw_icon(name, color, size, device_pixel_ratio));
        // The cache owns the image from here and may delete it at a later insert, so the pointer
        // must not outlive this call. At the default cost of 1 the image fits, and kept stays
        // valid below.
        pictures().insert(key, kept);
    }
    QPixmap pm = QPixmap::fromImage(*kept);
    pm.setDevicePixelRatio(device_pixel_ratio);
    return pm;
}

QIcon icon(const QString& name, const QColor& color) { return QIcon(new TintedSvgEngine(name, color)); }

QColor default_icon_color() { return QColor(QStringLiteral("#718096")); }

}  // namespace kelvaron
