#include "framework/launcher/card_shadow.h"

#include <QCache>
#include <QPainter>
#include <QPixmap>
#include <QtGlobal>
#include <cmath>

namespace kelvaron {

namespace {

// Everything the picture of a shadow depends on, given the source's outline.
struct ShadowKey {
    QSize pixels;   // padded picture of the source, in device pixels
    int dpr_x100;
    qreal blur;
    QRgb colour;
    QPointF offset;
    bool operator==(const ShadowKey& o) const
    {
        return pixels == o.pixels && dpr_x100 == o.dpr_x100 && blur == o.blur && colour == o.colour &&
               offset == o.offset;
    }
};

uint qHash(const ShadowKey& k, uint seed = 0)
{
    return ::qHash(k.pixels.width(), seed) ^ ::qHash(k.pixels.height() * 31, seed) ^ ::qHash(k.dpr_x100, seed) ^
           ::qHash(k.colour, seed) ^ ::qHash(qRound(k.blur * 16) + 7 * qRound(k.offset.y() * 16), seed);
}

// A page's few card sizes stay; the many sizes a hover animation passes
// through come and go.
constexpr int cache_bytes = 4 * 1024 * 1024;

QCache<ShadowKey, QImage>& cache()
{
    static QCache<ShadowKey, QImage> c(cache_bytes);
    return c;
}

int made = 0;

// Whether the painter's transformation only moves by whole pixels: then the
// source's picture and its shadow fall on the same pixels wherever it stands.
bool whole_pixel_move(const QTransform& t)
{
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

}  // namespace

CardShadow::CardShadow(QObject* parent) : QGraphicsDropShadowEffect(parent) {}

int CardShadow::cached_shadows() { return cache().count(); }
int CardShadow::shadows_made() { return made; }
void CardShadow::clear_cache() { cache().clear(); }

void CardShadow::draw(QPainter* painter)
{
    // At a fractional device pixel ratio the live effect's picture of the
    // source falls on other pixels than the source painted directly: the
    // live effect draws there.
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if ((blurRadius() <= 0 && offset().isNull()) || !whole_pixel_move(painter->worldTransform()) ||
        dpr != std::floor(dpr)) {
        QGraphicsDropShadowEffect::draw(painter);
        return;
    }
    // Where the live effect puts its padded picture, in device coordinates.
    const QRect padded = boundingRectFor(sourceBoundingRect(Qt::DeviceCoordinates)).toAlignedRect();
    const ShadowKey key{padded.size() * dpr, qRound(dpr * 100), blurRadius(), color().rgba(), offset()};
    const QTransform restore = painter->worldTransform();
    QImage* shadow = cache().object(key);
    if (!shadow) {
        // Made from the live effect's drawing, which is drawn this once.
        QImage live;
        QImage made_shadow = make_shadow(live);
        if (made_shadow.isNull() || made_shadow.size() != key.pixels) {
            QGraphicsDropShadowEffect::draw(painter);
            return;
        }
        const auto bytes = made_shadow.sizeInBytes();
        if (bytes <= cache_bytes) cache().insert(key, new QImage(std::move(made_shadow)), static_cast<int>(bytes));
        painter->setWorldTransform(QTransform());
        painter->drawImage(padded.topLeft(), live);
        painter->setWorldTransform(restore);
        return;
    }
    painter->setWorldTransform(QTransform());
    painter->drawImage(padded.topLeft(), *shadow);
    painter->setWorldTransform(restore);
    drawSource(painter);
}

QImage CardShadow::make_shadow(QImage& live)
{
    QPoint at;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &at, PadToEffectiveBoundingRect);
    if (source.isNull()) return QImage();
    const QImage picture = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);

    // The live effect, drawn onto a clear picture of the same size: its
    // shadow with the source over it. It draws at `at` in device coordinates,
    // which the view moves to the picture's top left.
    QImage both(picture.size(), QImage::Format_ARGB32_Premultiplied);
    both.setDevicePixelRatio(source.devicePixelRatioF());
    both.fill(Qt::transparent);
    {
        QPainter p(&both);
        const QSize logical = (QSizeF(both.size()) / both.devicePixelRatioF()).toSize();
        p.setWindow(QRect(at, logical));
        p.setViewport(QRect(QPoint(0, 0), logical));
        QGraphicsDropShadowEffect::draw(&p);
    }
    ++made;

    // Take the source off again: where it covers nothing the shadow is as
    // drawn; under its soft edge the shadow's alpha follows from "source over
    // shadow"; under its opaque part the shadow never shows.
    const QColor c = color();
    QImage shadow(both.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < shadow.height(); ++y) {
        const QRgb* over = reinterpret_cast<const QRgb*>(both.constScanLine(y));
        const QRgb* src = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < shadow.width(); ++x) {
            const int covered = qAlpha(src[x]);
            if (covered == 0) {
                out[x] = over[x];
            } else if (covered == 255) {
                out[x] = 0;
            } else {
                const int rest = (qAlpha(over[x]) - covered) * 255;
                const int alpha = qBound(0, (rest + (255 - covered) / 2) / (255 - covered), 255);
                out[x] = qPremultiply(qRgba(c.red(), c.green(), c.blue(), alpha));
            }
        }
    }
    shadow.setDevicePixelRatio(both.devicePixelRatioF());
    live = both;
    return shadow;
}

}  // namespace kelvaron
