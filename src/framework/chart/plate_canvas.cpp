#include "framework/chart/plate_canvas.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/common/numbers.h"

namespace kelvaron::ui {

namespace {

// Scene coordinates run downwards: a point (x, y) in mm stands at (x, -y).
QPointF to_scene(const QPointF& p) { return {p.x(), -p.y()}; }
QRectF to_scene(const QRectF& r) { return QRectF(r.left(), -r.bottom(), r.width(), r.height()).normalized(); }

// A grid step of 1, 2 or 5 times a power of ten giving about `lines` lines over `span`.
double nice_step(double span, int lines)
{
    if (!(span > 0.0) || !std::isfinite(span)) return 1.0;
    const double raw = span / lines;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) return m * power;
    return 10.0 * power;
}

// The grid lines from `from` to `to` at the multiples of `step`: none when
// the extent or the step is not finite, or when more than `most` lines would
// stand there (a step too small for the numbers it is added to, or an extent
// of 1e308 mm seen through a window of a few millimetres). Each position is
// computed from its index, so that no sum of steps can stop short.
std::vector<double> grid_positions(double from, double to, double step, int most)
{
    std::vector<double> at;
    if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step) || !(step > 0.0) || from > to) return at;
    const double first = std::ceil(from / step);
    const double count = std::floor(to / step) - first + 1.0;
    if (!std::isfinite(first) || !std::isfinite(count) || count < 1.0 || count > most) return at;
    const int n = static_cast<int>(count);
    at.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) at.push_back((first + i) * step);
    return at;
}

// Far more lines than any view shows (about eight fill the region).
constexpr int kMostGridLines = 400;

QPen outline_pen(const QColor& color, double width)
{
    QPen pen(color);
    pen.setWidthF(width);
    pen.setCosmetic(true);  // in pixels, whatever the scale
    return pen;
}

// The y-axis title, written upwards in the colour of the x-axis title (a
// plain widget takes no label colour from a style sheet: under the dark
// theme it would write light letters on the canvas's light ground).
class VerticalLabel : public QWidget {
public:
    VerticalLabel(QWidget* parent, const QLabel* like) : QWidget(parent), like_(like) { setMinimumWidth(18); }
    void set_text(const QString& text)
    {
        text_ = text;
        setMinimumHeight(fontMetrics().horizontalAdvance(text_) + 4);
        update();
    }
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(like_->palette().color(like_->foregroundRole()));
        p.translate(width() / 2.0 + fontMetrics().ascent() / 2.0, height() / 2.0);
        p.rotate(-90);
        const int w = fontMetrics().horizontalAdvance(text_);
        p.drawText(QPointF(-w / 2.0, 0), text_);
    }

private:
    QString text_;
    const QLabel* like_;
};

}  // namespace

// The view: keeps the region in sight at one scale for both axes and draws
// the grid behind the shapes and the tick numbers in front of them.
class PlateView : public QGraphicsView {
public:
    PlateView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent)
    {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setRenderHint(QPainter::Antialiasing);
        setAlignment(Qt::AlignCenter);
        setInteractive(false);
    }
    QRectF region{0, 0, 100, 80};
    // Whether the region can be drawn: its edges and its spans are finite
    // numbers (an extent of 9e307 mm either side of the plate spans more than
    // a double holds). Otherwise the view shows its white ground only.
    bool drawable() const
    {
        return std::isfinite(region.left()) && std::isfinite(region.top()) && std::isfinite(region.width()) &&
               std::isfinite(region.height()) && std::isfinite(region.right()) && std::isfinite(region.bottom());
    }
    bool grid = true;
    double grid_opacity = 0.7;
    // The tick numbers last drawn: x left to right, y top to bottom.
    QStringList x_ticks, y_ticks;

    void fit()
    {
        if (!drawable()) {
            x_ticks.clear();
            y_ticks.clear();
            viewport()->update();
            return;
        }
        const QRectF r = to_scene(region);
        scene()->setSceneRect(r);
        if (viewport()->width() > 1 && viewport()->height() > 1 && r.width() > 0 && r.height() > 0)
            fitInView(r, Qt::KeepAspectRatio);
        viewport()->update();
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (drawable()) {
            QGraphicsView::paintEvent(e);
            return;
        }
        QPainter p(viewport());
        p.fillRect(viewport()->rect(), Qt::white);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QGraphicsView::resizeEvent(e);
        fit();
    }
    void showEvent(QShowEvent* e) override
    {
        QGraphicsView::showEvent(e);
        fit();
    }

    double step() const { return nice_step(std::max(region.width(), region.height()), 8); }

    void drawBackground(QPainter* p, const QRectF& rect) override
    {
        p->fillRect(rect, Qt::white);
        if (!grid) return;
        const double s = step();
        QColor c(176, 176, 176);
        c.setAlphaF(grid_opacity);
        QPen pen(c);
        pen.setStyle(Qt::DashLine);
        pen.setCosmetic(true);
        p->setPen(pen);
        for (double x : grid_positions(rect.left(), rect.right(), s, kMostGridLines))
            p->drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
        for (double y : grid_positions(rect.top(), rect.bottom(), s, kMostGridLines))
            p->drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
    }

    void drawForeground(QPainter* p, const QRectF& rect) override
    {
        if (!grid) return;
        const double s = step();
        const int decimals = s >= 1.0 ? 0 : std::min(12, static_cast<int>(std::ceil(-std::log10(s))));
        const QRectF visible = mapToScene(viewport()->rect()).boundingRect();
        p->save();
        p->resetTransform();
        p->setPen(QColor(75, 85, 99));
        QFont f = font();
        f.setPointSize(8);
        p->setFont(f);
        const QFontMetrics m(f);
        const int bottom = viewport()->height() - 3;
        x_ticks.clear();
        y_ticks.clear();
        for (double x : grid_positions(visible.left(), visible.right(), s, kMostGridLines)) {
            const QString text = QString::fromStdString(format_fixed(x, decimals));
            const QPoint at = mapFromScene(QPointF(x, 0));
            p->drawText(at.x() - m.horizontalAdvance(text) / 2, bottom, text);
            x_ticks << text;
        }
        // The scene's y runs downwards: a tick at scene y stands for -y mm.
        for (double y : grid_positions(visible.top(), visible.bottom(), s, kMostGridLines)) {
            const QString text = QString::fromStdString(format_fixed(-y, decimals));
            const QPoint at = mapFromScene(QPointF(0, y));
            p->drawText(3, at.y() + m.ascent() / 2, text);
            y_ticks << text;
        }
        p->restore();
        (void)rect;
    }
};

PlateCanvas::PlateCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName("plate_canvas");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    title_ = new QLabel(this);
    title_->setObjectName("plate_canvas_title");
    title_->setAlignment(Qt::AlignCenter);
    layout->addWidget(title_);
    x_label_ = new QLabel(this);
    x_label_->setObjectName("plate_canvas_x_label");
    x_label_->setAlignment(Qt::AlignCenter);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    auto* y_label = new VerticalLabel(this, x_label_);
    y_label->setObjectName("plate_canvas_y_label");
    row->addWidget(y_label);
    scene_ = new QGraphicsScene(this);
    view_ = new PlateView(scene_, this);
    view_->setObjectName("plate_canvas_view");
    view_->setMinimumSize(200, 200);
    row->addWidget(view_, 1);
    layout->addLayout(row, 1);
    layout->addWidget(x_label_);
    view_->fit();
}

PlateCanvas::~PlateCanvas() = default;

QGraphicsView* PlateCanvas::view() const { return view_; }

QString PlateCanvas::title() const { return title_->text(); }

void PlateCanvas::clear()
{
    scene_->clear();
    shapes_.clear();
}

void PlateCanvas::set_title(const QString& title) { title_->setText(title); }

QStringList PlateCanvas::tick_labels(Qt::Orientation axis) const
{
    return axis == Qt::Horizontal ? view_->x_ticks : view_->y_ticks;
}

void PlateCanvas::set_axis_labels(const QString& x, const QString& y)
{
    x_label_->setText(x);
    if (auto* v = findChild<VerticalLabel*>("plate_canvas_y_label")) {
        v->set_text(y);
        v->setToolTip(y);
        v->setAccessibleName(y);
    }
}

void PlateCanvas::set_view(double x_from, double x_to, double y_from, double y_to)
{
    region_ = QRectF(QPointF(x_from, y_from), QPointF(x_to, y_to)).normalized();
    view_->region = region_;
    view_->fit();
}

void PlateCanvas::set_grid(bool on, double opacity)
{
    view_->grid = on;
    view_->grid_opacity = opacity;
    view_->viewport()->update();
}

void PlateCanvas::add_rectangle(const QRectF& r, const QColor& fill, const QColor& outline, double opacity,
                                double line_width)
{
    auto* item = scene_->addRect(to_scene(r), outline_pen(outline, line_width), QBrush(fill));
    item->setOpacity(opacity);
    shapes_.push_back({CanvasShape::Rectangle, r.normalized(), {}, {}, {}, outline, fill, opacity});
}

void PlateCanvas::add_circle(const QPointF& c, double diameter, const QColor& outline, double line_width,
                             bool dashed)
{
    const QRectF r(c.x() - diameter / 2, c.y() - diameter / 2, diameter, diameter);
    QPen pen = outline_pen(outline, line_width);
    if (dashed) pen.setStyle(Qt::DashLine);
    scene_->addEllipse(to_scene(r), pen, Qt::NoBrush);
    shapes_.push_back({CanvasShape::Circle, r, {}, {}, {}, outline, {}, 1.0, dashed});
}

void PlateCanvas::add_ellipse(const QPointF& c, double across_x, double across_y, const QColor& outline,
                              double line_width)
{
    const QRectF r(c.x() - across_x / 2, c.y() - across_y / 2, across_x, across_y);
    scene_->addEllipse(to_scene(r), outline_pen(outline, line_width), Qt::NoBrush);
    shapes_.push_back({CanvasShape::Ellipse, r, {}, {}, {}, outline, {}, 1.0});
}

void PlateCanvas::add_slot(const QPointF& c, double length_x, double length_y, const QColor& outline,
                           double line_width)
{
    const QRectF r(c.x() - length_x / 2, c.y() - length_y / 2, length_x, length_y);
    const double radius = std::min(length_x, length_y) / 2;
    QPainterPath path;
    path.addRoundedRect(to_scene(r), radius, radius);
    scene_->addPath(path, outline_pen(outline, line_width), Qt::NoBrush);
    shapes_.push_back({CanvasShape::Slot, r, {}, {}, {}, outline, {}, 1.0});
}

void PlateCanvas::add_arrow(const QPointF& from, const QPointF& to, const QColor& color, double line_width)
{
    const QPointF a = to_scene(from), b = to_scene(to);
    QPainterPath path(a);
    path.lineTo(b);
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (length > 0) {
        const double head = std::min(length / 3, std::max(region_.width(), region_.height()) / 30);
        const QPointF u((b.x() - a.x()) / length, (b.y() - a.y()) / length);
        const QPointF n(-u.y(), u.x());
        path.moveTo(b);
        path.lineTo(b - head * u + head / 2 * n);
        path.moveTo(b);
        path.lineTo(b - head * u - head / 2 * n);
    }
    scene_->addPath(path, outline_pen(color, line_width), Qt::NoBrush);
    shapes_.push_back({CanvasShape::Arrow, QRectF(from, to).normalized(), from, to, {}, color, {}, 1.0});
}

void PlateCanvas::add_text(const QPointF& at, const QString& text, const QColor& color, int point_size,
                           Qt::Alignment anchor)
{
    auto* item = scene_->addSimpleText(text);
    QFont f = font();
    f.setPointSize(point_size);
    item->setFont(f);
    item->setBrush(color);
    item->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    item->setPos(to_scene(at));
    const QRectF box = item->boundingRect();
    double dx = 0, dy = 0;
    if (anchor & Qt::AlignHCenter) dx = -box.width() / 2;
    else if (anchor & Qt::AlignRight) dx = -box.width();
    if (anchor & Qt::AlignVCenter) dy = -box.height() / 2;
    else if (anchor & Qt::AlignBottom) dy = -box.height();
    item->setTransform(QTransform::fromTranslate(dx, dy));
    shapes_.push_back({CanvasShape::Text, QRectF(at, QSizeF(0, 0)), {}, {}, text, color, {}, 1.0});
}

}  // namespace kelvaron::ui
