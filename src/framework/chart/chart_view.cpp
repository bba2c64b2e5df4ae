#include "framework/chart/chart_view.h"

#include <QAction>
#include <QBuffer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>
#include <limits>
#include <qcustomplot.h>

#include "framework/dialogs.h"
#include "framework/window/workbook.h"

namespace kelvaron::ui {

ChartView::ChartView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    toolbar = new QToolBar(this);
    toolbar->setObjectName("chart_toolbar");
    pan_action = toolbar->addAction("Pan");
    pan_action->setObjectName("pan_action");
    pan_action->setCheckable(true);
    zoom_action = toolbar->addAction("Zoom");
    zoom_action->setObjectName("zoom_action");
    zoom_action->setCheckable(true);
    reset_action = toolbar->addAction("Reset");
    reset_action->setObjectName("reset_action");
    save_action = toolbar->addAction("Save");
    save_action->setObjectName("save_action");
    layout->addWidget(toolbar);

    plot = new QCustomPlot(this);
    plot->setObjectName("chart_plot");
    plot->setMinimumSize(300, 200);
    plot->legend->setVisible(false);
    plot->xAxis->grid()->setVisible(true);
    plot->yAxis->grid()->setVisible(true);
    layout->addWidget(plot, 1);

    connect(pan_action, &QAction::triggered, this, &ChartView::set_pan_mode);
    connect(zoom_action, &QAction::triggered, this, &ChartView::set_zoom_mode);
    connect(reset_action, &QAction::triggered, this, &ChartView::reset_view);
    connect(save_action, &QAction::triggered, this, &ChartView::save_picture);
    connect(plot, &QCustomPlot::afterLayout, this, [this] {
        equalise_scales();
        keep_texts_apart();
    });
    set_pan_mode();
}

QCPGraph* ChartView::add_curve(const QVector<double>& x, const QVector<double>& y, const QColor& color,
                               double width, Qt::PenStyle style, const QString& legend)
{
    QCPGraph* g = plot->addGraph();
    g->setData(x, y, true);
    QPen pen(color);
    pen.setWidthF(width);
    pen.setStyle(style);
    g->setPen(pen);
    g->setName(legend);
    if (legend.isEmpty()) g->removeFromLegend();
    else plot->legend->setVisible(true);
    return g;
}

QCPGraph* ChartView::add_vertical_line(double x, double y_from, double y_to, const QColor& color,
                                       double width, Qt::PenStyle style, const QString& legend)
{
    // Two points on one key: drawn without sorting, as a vertical segment.
    QCPGraph* g = add_curve({x, x}, {y_from, y_to}, color, width, style, legend);
    return g;
}

QCPGraph* ChartView::add_point(double x, double y, const QColor& color, double size, const QString& legend)
{
    QCPGraph* g = plot->addGraph();
    g->setData({x}, {y});
    g->setLineStyle(QCPGraph::lsNone);
    g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, color, color, size));
    g->setPen(QPen(color));
    g->setName(legend);
    if (legend.isEmpty()) g->removeFromLegend();
    else plot->legend->setVisible(true);
    return g;
}

namespace {

// Where a text was put, kept on the item so that moving it apart can start
// again from there after every layout.
constexpr const char* kTextAnchor = "kelvaron_text_anchor";
// Least distance between two texts kept apart, pixels.
constexpr double kTextGap = 2.0;

}  // namespace

QCPItemText* ChartView::add_text(double x, double y, const QString& text, Qt::Alignment anchor)
{
    auto* item = new QCPItemText(plot);
    item->position->setType(QCPItemPosition::ptPlotCoords);
    item->position->setCoords(x, y);
    item->setProperty(kTextAnchor, QPointF(x, y));
    item->setPositionAlignment(anchor);
    item->setTextAlignment(Qt::AlignCenter);
    item->setText(text);
    return item;
}

QCPItemText* ChartView::add_text(double x, double y, const QString& text, Qt::Alignment anchor, const QColor& color,
                                 int point_size)
{
    QCPItemText* item = add_text(x, y, text, anchor);
    item->setColor(color);
    if (point_size > 0) {
        QFont f = item->font();
        f.setPointSize(point_size);
        item->setFont(f);
    }
    return item;
}

void ChartView::clear()
{
    plot->clearPlottables();
    plot->clearItems();
    plot->legend->setVisible(false);
}

QCPCurve* ChartView::add_path(const QVector<double>& x, const QVector<double>& y, const QColor& color, double width,
                              Qt::PenStyle style, const QString& legend)
{
    auto* c = new QCPCurve(plot->xAxis, plot->yAxis);
    c->setData(x, y);
    QPen pen(color);
    pen.setWidthF(width);
    pen.setStyle(style);
    c->setPen(pen);
    c->setName(legend);
    if (legend.isEmpty()) c->removeFromLegend();
    else plot->legend->setVisible(true);
    return c;
}

QCPItemRect* ChartView::add_rectangle(double x0, double y0, double x1, double y1, const QColor& edge,
                                      const QBrush& fill)
{
    auto* r = new QCPItemRect(plot);
    r->topLeft->setType(QCPItemPosition::ptPlotCoords);
    r->bottomRight->setType(QCPItemPosition::ptPlotCoords);
    r->topLeft->setCoords(std::min(x0, x1), std::max(y0, y1));
    r->bottomRight->setCoords(std::max(x0, x1), std::min(y0, y1));
    r->setPen(QPen(edge));
    r->setBrush(fill);
    r->setClipToAxisRect(true);
    return r;
}

QCPItemEllipse* ChartView::add_circle(double x, double y, double radius, const QColor& edge, double width)
{
    auto* e = new QCPItemEllipse(plot);
    e->topLeft->setType(QCPItemPosition::ptPlotCoords);
    e->bottomRight->setType(QCPItemPosition::ptPlotCoords);
    e->topLeft->setCoords(x - radius, y + radius);
    e->bottomRight->setCoords(x + radius, y - radius);
    QPen pen(edge);
    pen.setWidthF(width);
    e->setPen(pen);
    e->setBrush(Qt::NoBrush);
    return e;
}

void ChartView::set_equal_scaling(bool on)
{
    equal_scaling_ = on;
}

void ChartView::set_texts_kept_apart(bool on) { texts_apart_ = on; }

void ChartView::keep_texts_apart()
{
    if (!texts_apart_) return;
    const QRect area = plot->axisRect()->rect();
    if (area.width() <= 0 || area.height() <= 0) return;
    std::vector<QRectF> placed;
    for (int i = 0; i < plot->itemCount(); ++i) {
        auto* text = qobject_cast<QCPItemText*>(plot->item(i));
        if (!text || !text->visible()) continue;
        const QVariant anchor = text->property(kTextAnchor);
        if (anchor.isValid()) text->position->setCoords(anchor.toPointF());
        const QPointF at = text->position->pixelPosition();
        const QRectF box = QRectF(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition()).normalized();
        if (!std::isfinite(at.x()) || !std::isfinite(at.y()) || !box.isValid()) continue;
        const auto free_at = [&](double dy) {
            const QRectF moved = box.translated(0, dy).adjusted(-kTextGap, -kTextGap, kTextGap, kTextGap);
            return std::none_of(placed.begin(), placed.end(), [&](const QRectF& r) { return r.intersects(moved); });
        };
        // The least move is none or one that puts the box just over or just
        // under an earlier one; the move over all of them is always free.
        std::vector<double> moves{0.0};
        for (const QRectF& r : placed) {
            moves.push_back(r.top() - kTextGap - box.bottom() - kTextGap / 2);
            moves.push_back(r.bottom() + kTextGap - box.top() + kTextGap / 2);
        }
        std::stable_sort(moves.begin(), moves.end(), [](double a, double b) {
            return std::abs(a) < std::abs(b) || (std::abs(a) == std::abs(b) && a < b);
        });
        double dy = 0;
        for (double m : moves) {
            if (free_at(m)) {
                dy = m;
                break;
            }
        }
        if (dy != 0) text->position->setPixelPosition(at + QPointF(0, dy));
        placed.push_back(box.translated(0, dy));
    }
}

bool ChartView::legend_shown() const { return plot->legend->visible(); }

void ChartView::redraw() { plot->replot(); }

void ChartView::equalise_scales()
{
    if (!equal_scaling_) return;
    const QRect area = plot->axisRect()->rect();
    if (area.width() <= 0 || area.height() <= 0) return;
    const QCPRange x = plot->xAxis->range(), y = plot->yAxis->range();
    if (!(x.size() > 0) || !(y.size() > 0)) return;
    const double x_per_pixel = x.size() / area.width(), y_per_pixel = y.size() / area.height();
    // Widen the axis whose units are drawn larger, about its centre.
    if (x_per_pixel < y_per_pixel) {
        const double half = y_per_pixel * area.width() / 2.0;
        plot->xAxis->setRange(x.center() - half, x.center() + half);
    } else if (y_per_pixel < x_per_pixel) {
        const double half = x_per_pixel * area.height() / 2.0;
        plot->yAxis->setRange(y.center() - half, y.center() + half);
    }
}

void ChartView::set_title(const QString& title)
{
    if (plot->plotLayout()->rowCount() == 1) {
        plot->plotLayout()->insertRow(0);
        auto* t = new QCPTextElement(plot, title, QFont("Arial", 11, QFont::Bold));
        t->setObjectName("chart_title");
        plot->plotLayout()->addElement(0, 0, t);
    } else if (auto* t = qobject_cast<QCPTextElement*>(plot->plotLayout()->element(0, 0))) {
        t->setText(title);
    }
}

void ChartView::set_axis_labels(const QString& x, const QString& y)
{
    plot->xAxis->setLabel(x);
    plot->yAxis->setLabel(y);
}

void ChartView::set_x_range(double from, double to) { plot->xAxis->setRange(from, to); }
void ChartView::set_y_range(double from, double to) { plot->yAxis->setRange(from, to); }

void ChartView::set_grid(bool on)
{
    plot->xAxis->grid()->setVisible(on);
    plot->yAxis->grid()->setVisible(on);
}

void ChartView::place_legend_best()
{
    if (!plot->legend->visible()) return;
    plot->replot();
    const QRect axis = plot->axisRect()->rect();
    const QSize size = plot->legend->minimumOuterSizeHint();
    const Qt::Alignment corners[] = {Qt::AlignTop | Qt::AlignRight, Qt::AlignTop | Qt::AlignLeft,
                                     Qt::AlignBottom | Qt::AlignRight, Qt::AlignBottom | Qt::AlignLeft};
    int best_count = std::numeric_limits<int>::max();
    Qt::Alignment best = corners[0];
    for (Qt::Alignment c : corners) {
        const int x = (c & Qt::AlignLeft) ? axis.left() : axis.right() - size.width();
        const int y = (c & Qt::AlignTop) ? axis.top() : axis.bottom() - size.height();
        const QRect box(QPoint(x, y), size);
        int count = 0;
        for (int i = 0; i < plot->graphCount(); ++i) {
            const QCPGraph* g = plot->graph(i);
            for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it) {
                const QPoint p(static_cast<int>(plot->xAxis->coordToPixel(it->key)),
                               static_cast<int>(plot->yAxis->coordToPixel(it->value)));
                if (box.contains(p)) ++count;
            }
        }
        if (count < best_count) {
            best_count = count;
            best = c;
        }
    }
    plot->axisRect()->insetLayout()->setInsetAlignment(0, best);
}

void ChartView::remember_view()
{
    x_from_ = plot->xAxis->range().lower;
    x_to_ = plot->xAxis->range().upper;
    y_from_ = plot->yAxis->range().lower;
    y_to_ = plot->yAxis->range().upper;
}

void ChartView::set_pan_mode()
{
    pan_action->setChecked(true);
    zoom_action->setChecked(false);
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    plot->setSelectionRectMode(QCP::srmNone);
}

void ChartView::set_zoom_mode()
{
    pan_action->setChecked(false);
    zoom_action->setChecked(true);
    plot->setInteractions(QCP::iRangeZoom);
    plot->setSelectionRectMode(QCP::srmZoom);
}

void ChartView::reset_view()
{
    plot->xAxis->setRange(x_from_, x_to_);
    plot->yAxis->setRange(y_from_, y_to_);
    plot->replot();
}

void ChartView::save_picture()
{
    const QString path = get_save_file_name(this, "Save Figure", QString(), "PNG Image (*.png)");
    if (path.isEmpty()) return;
    const QPixmap pixmap = plot->toPixmap();
    QByteArray png;
    QBuffer buffer(&png);
    std::optional<QString> error;
    if (!buffer.open(QIODevice::WriteOnly) || !pixmap.save(&buffer, "PNG")) error = QString("cannot encode the picture");
    else error = save_file(path, png);
    if (error) show_message(this, BoxKind::Critical, "Error", "Error saving file: " + *error);
}

ChartWindow::ChartWindow(const QString& title, QWidget* parent) : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("chart_window");
    setWindowTitle(title);
    view = new ChartView(this);
    setCentralWidget(view);
    // 6 x 4 inches of plot at the screen's logical resolution.
    const int dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    resize(6 * dpi, 4 * dpi + 40);
}

}  // namespace kelvaron::ui
