#pragma once
// A drawing of a plate and its bolts or holes in millimetres: a 2-D graphics
// scene shown at equal scale on both axes (a millimetre is as long across as
// up), y upwards, with a dashed grid, tick numbers, a title and axis titles.
// The shapes: filled rectangles, circles, ellipses, slots (rounded
// rectangles), arrows and texts; each drawn shape is also listed in shapes(),
// so that a window's tests can read what was drawn.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QGraphicsScene;
class QGraphicsView;
class QLabel;

namespace kelvaron::ui {

class PlateView;

struct CanvasShape {
    enum Kind { Rectangle, Circle, Ellipse, Slot, Arrow, Text };
    Kind kind = Rectangle;
    QRectF rect;          // in mm, y upwards: the shape's bounding box (Text: its anchor point only)
    QPointF from, to;     // Arrow
    QString text;         // Text
    QColor color;         // outline, or the text's colour
    QColor fill;          // Rectangle
    double opacity = 1.0;
    bool dashed = false;  // Circle: a dashed outline
};

class PlateCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PlateCanvas(QWidget* parent = nullptr);
    ~PlateCanvas() override;

    // Removes every shape (the title, axis titles and view stay).
    void clear();
    void set_title(const QString& title);
    void set_axis_labels(const QString& x, const QString& y);
    // The region shown, in mm; the shorter side is widened so both axes keep one scale.
    void set_view(double x_from, double x_to, double y_from, double y_to);
    QRectF view_region() const { return region_; }
    void set_grid(bool on, double opacity = 0.7);

    void add_rectangle(const QRectF& r, const QColor& fill, const QColor& outline, double opacity,
                       double line_width = 1.0);
    // `dashed`: a dashed outline (a force normal to the plate).
    void add_circle(const QPointF& centre, double diameter, const QColor& outline, double line_width,
                    bool dashed = false);
    void add_ellipse(const QPointF& centre, double across_x, double across_y, const QColor& outline,
                     double line_width);
    // A slot: a rectangle with round ends, `length_x` by `length_y`.
    void add_slot(const QPointF& centre, double length_x, double length_y, const QColor& outline,
                  double line_width);
    void add_arrow(const QPointF& from, const QPointF& to, const QColor& color, double line_width);
    // `anchor` says which point of the text stands at `at` (Qt::AlignLeft |
    // Qt::AlignVCenter: the middle of its left side). Texts keep their size
    // whatever the scale.
    void add_text(const QPointF& at, const QString& text, const QColor& color, int point_size,
                  Qt::Alignment anchor);

    const std::vector<CanvasShape>& shapes() const { return shapes_; }
    QString title() const;
    // The tick numbers of the last painting: x left to right, y top to bottom.
    QStringList tick_labels(Qt::Orientation axis) const;
    QGraphicsScene* scene() const { return scene_; }
    QGraphicsView* view() const;

private:
    QGraphicsScene* scene_ = nullptr;
    PlateView* view_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* x_label_ = nullptr;
    QRectF region_{0, 0, 100, 80};
    std::vector<CanvasShape> shapes_;
};

}  // namespace kelvaron::ui
