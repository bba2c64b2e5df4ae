#include "framework/launcher/card_shadow.h"

#include <QCache>
#include <QPainter>
#include <QWidget>
#include <QtGlobal>
#include <cmath>

// Qt's own blur, the one its drop-shadow effect uses: exported by Qt Widgets
// but declared in none of its headers.
QT_BEGIN_NAMESPACE
Q_WIDGETS_EXPORT void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality, bool alphaOnly,
                                   int transposed = 0);
QT_END_NAMESPACE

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
    const QRect source = sourceBoundingRect(Qt::DeviceCoordinates).toAlignedRect();
    const QRect padded = boundingRectFor(source).toAlignedRect();
    const ShadowKey key{padded.size() * dpr, qRound(dpr * 100), blurRadius(), color().rgba(), offset()};
    QImage* shadow = cache().object(key);
    QImage made_now;
    if (!shadow) {
        made_now = make_shadow(source, padded, dpr);
        if (made_now.isNull()) {
            QGraphicsDropShadowEffect::draw(painter);
            return;
        }
        const auto bytes = made_now.sizeInBytes();
        if (bytes <= cache_bytes) {
            cache().insert(key, new QImage(std::move(made_now)), static_cast<int>(bytes));
            shadow = cache().object(key);
        } else {
            shadow = &made_now;
        }
    }
    const QTransform restore = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawImage(padded.topLeft(), *shadow);
    painter->setWorldTransform(restore);
    drawSource(painter);
}

QImage CardShadow::make_shadow(const QRect& source, const QRect& padded, qreal dpr)
{
    auto* widget = qobject_cast<QWidget*>(parent());
    if (!widget) return QImage();

    // The shadow is cast by the source's outline. A card's children lie
    // inside its opaque frame, so the frame drawn alone (its background and
    // border, without the children) has the outline of the whole card; drawn
    // where the live effect's picture holds the source, moved by the offset.
    QImage outline(padded.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    outline.setDevicePixelRatio(dpr);
    outline.fill(Qt::transparent);
    {
        QPainter p(&outline);
        widget->render(&p, source.topLeft() - padded.topLeft() + offset().toPoint(), QRegion(),
                       QWidget::RenderFlags());
    }
    // Blurred and coloured as the live effect does it, by the blur it uses.
    QImage shadow(outline.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(dpr);
    shadow.fill(Qt::transparent);
    {
        QPainter p(&shadow);
        qt_blurImage(&p, outline, blurRadius(), false, true);
    }
    {
        QPainter p(&shadow);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(shadow.rect(), color());
    }
    ++made;
    return shadow;
}

}  // namespace kelvaron
