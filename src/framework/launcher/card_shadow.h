#pragma once
// The cards' drop shadow, drawn from a cache. It is a QGraphicsDropShadowEffect
// in every respect (blur radius, colour, offset, bounds), but it blurs the
// shadow of a size once and keeps it, and paints its widget straight onto the
// screen rather than through a picture of it: a page of cards paints in
// about half the time. The shadow it draws is the live effect's: the card's
// outline, blurred by the same blur and coloured the same way.
//
// It serves widgets whose outline depends on their size only, as a card's
// rounded frame does: two sources of one size share one shadow.
#include <QGraphicsDropShadowEffect>
#include <QImage>

namespace kelvaron {

class CardShadow : public QGraphicsDropShadowEffect {
    Q_OBJECT
public:
    explicit CardShadow(QObject* parent = nullptr);

    // How many shadows are kept for the whole program, and how often one had
    // to be made; for tests.
    static int cached_shadows();
    static int shadows_made();
    static void clear_cache();

protected:
    void draw(QPainter* painter) override;

private:
    // The shadow alone, as the live effect draws it under the source at the
    // top left of its padded picture (`padded`, holding `source`).
    QImage make_shadow(const QRect& source, const QRect& padded, qreal dpr);
};

}  // namespace kelvaron
