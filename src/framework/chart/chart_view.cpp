#include "framework/chart/chart_view.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QShowEvent>
#include <QBuffer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>
#include <limits>
#include <optional>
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
    // The plot queues a replot of itself as it is made. Its first showing
    // (the resize on show) and redraw() draw it besides, and that queued one
    // would lay out and draw again whatever was drawn in the meantime: for
    // the thousands of items of a frame drawing of 200 storeys a third of
    // the cost of showing it. Nothing else can have been posted to the new
    // plot yet.
    QCoreApplication::removePostedEvents(plot, QEvent::MetaCall);
    plot->setObjectName("chart_plot");
    plot->setMinimumSize(300, 200);
    plot->legend->setVisible(false);
    // A plottable joins the legend only when it has a name (add_to_legend):
    // adding every one and taking the unnamed out again costs a legend item
    // each, which a drawing of thousands of paths feels.
    plot->setAutoAddPlottableToLegend(false);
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

void ChartView::add_to_legend(QCPAbstractPlottable* p, const QString& legend)
{
    if (legend.isEmpty()) return;
    p->addToLegend();
    plot->legend->setVisible(true);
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
    add_to_legend(g, legend);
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
    add_to_legend(g, legend);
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
    // Oldest first: each removal then finds its plottable at the front of
    // every list that holds it (the plot's, its layer's, its parent's
    // children). The plot's own clearing goes from the back and searches each
    // whole list for every one, which for the thousands of paths of a frame
    // drawing of 200 storeys took most of a second.
    while (plot->plottableCount() > 0) plot->removePlottable(0);
    while (plot->itemCount() > 0) plot->removeItem(0);
    plot->legend->setVisible(false);
}

ChartView::~ChartView()
{
    // The plot's destructor clears from the back (see clear()).
    if (plot) clear();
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
    add_to_legend(c, legend);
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

namespace {

// The boxes of the texts already placed, ordered by their tops, so that a text
// meets only those near it in height, in order. A drawing of 200 storeys has
// some 1600 texts piled in a few columns; testing each against every earlier
// one, with a search for each of their moves, was most of the cost of showing
// it.
class PlacedBoxes {
public:
    void add(const QRectF& box)
    {
        const auto at = std::upper_bound(boxes_.begin(), boxes_.end(), box.top(),
                                         [](double top, const QRectF& r) { return top < r.top(); });
        boxes_.insert(at, box);
        tallest_ = std::max(tallest_, box.height());
        highest_ = boxes_.size() == 1 ? box.top() : std::min(highest_, box.top());
        lowest_ = boxes_.size() == 1 ? box.bottom() : std::max(lowest_, box.bottom());
    }

    // The least move dy (pixels, along y) of `box` after which it comes within
    // `gap` of no placed box: no move, or one that puts it just over or just
    // under a placed one (beside it or not), the least by size and the upward
    // of two as large. The moves are looked for within a reach that doubles
    // until the least free one lies within it: a placed box farther than the
    // reach (with its own height and the gap) blocks no move within it and
    // offers none, so the answer is that of all the placed boxes.
    double least_move(const QRectF& box, double gap)
    {
        if (boxes_.empty()) return 0.0;
        const double span = (lowest_ - highest_) + box.height() + tallest_ + 4 * gap;
        for (double reach = 4 * (box.height() + gap);; reach *= 2) {
            // A span beyond every double (texts at 1e308 pixels) ends the
            // doubling at the first reach that is no finite number.
            const bool all = !(reach <= span) || !std::isfinite(reach);
            const std::optional<double> m =
                least_move_within(box, gap, all ? std::numeric_limits<double>::infinity() : reach);
            if (m && (all || std::abs(*m) <= reach)) return *m;
            if (all) return 0.0;
        }
    }

private:
    std::vector<QRectF> boxes_;  // by top
    double tallest_ = 0, highest_ = 0, lowest_ = 0;
    std::vector<std::pair<double, double>> merged_;

    std::optional<double> least_move_within(const QRectF& box, double gap, double reach)
    {
        auto from = boxes_.begin(), to = boxes_.end();
        if (std::isfinite(reach)) {
            const double margin = reach + 2 * gap;
            from = std::lower_bound(boxes_.begin(), boxes_.end(), box.top() - margin - tallest_,
                                    [](const QRectF& r, double top) { return r.top() < top; });
            to = std::upper_bound(from, boxes_.end(), box.bottom() + margin,
                                  [](double top, const QRectF& r) { return top < r.top(); });
        }
        // The moves that would make the box, widened by the gap, overlap a
        // placed box beside it: open intervals of dy, met in the order of
        // their starts (that of the tops), merged.
        merged_.clear();
        for (auto it = from; it != to; ++it) {
            const QRectF& r = *it;
            if (!(box.left() - gap < r.right() && r.left() < box.right() + gap)) continue;
            const std::pair<double, double> b(r.top() - box.bottom() - gap, r.bottom() - box.top() + gap);
            if (!merged_.empty() && b.first < merged_.back().second)
                merged_.back().second = std::max(merged_.back().second, b.second);
            else merged_.push_back(b);
        }
        const auto free_at = [&](double dy) {
            auto it = std::upper_bound(merged_.begin(), merged_.end(), dy,
                                       [](double v, const std::pair<double, double>& b) { return v <= b.first; });
            if (it == merged_.begin()) return true;
            --it;
            return !(dy < it->second);
        };
        if (free_at(0.0)) return 0.0;
        // The blocked stretch around no move: no move inside it is free.
        const auto around = std::upper_bound(merged_.begin(), merged_.end(), 0.0,
                                             [](double v, const std::pair<double, double>& b) { return v <= b.first; }) - 1;
        const double blocked_from = around->first, blocked_to = around->second;
        const auto less = [](double a, double b) {
            return std::abs(a) < std::abs(b) || (std::abs(a) == std::abs(b) && a < b);
        };
        std::optional<double> best;
        const auto consider = [&](double m) {
            if (blocked_from < m && m < blocked_to) return;
            if ((!best || less(m, *best)) && free_at(m)) best = m;
        };
        for (auto it = from; it != to; ++it) {
            consider(it->top() - gap - box.bottom() - gap / 2);
            consider(it->bottom() + gap - box.top() + gap / 2);
        }
        return best;
    }
};

}  // namespace

void ChartView::keep_texts_apart()
{
    if (!texts_apart_) return;
    const QRect area = plot->axisRect()->rect();
    if (area.width() <= 0 || area.height() <= 0) return;
    PlacedBoxes placed;
    for (int i = 0; i < plot->itemCount(); ++i) {
        auto* text = qobject_cast<QCPItemText*>(plot->item(i));
        if (!text || !text->visible()) continue;
        const QVariant anchor = text->property(kTextAnchor);
        if (anchor.isValid()) text->position->setCoords(anchor.toPointF());
        const QPointF at = text->position->pixelPosition();
        const QRectF box = QRectF(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition()).normalized();
        if (!std::isfinite(at.x()) || !std::isfinite(at.y()) || !box.isValid()) continue;
        const double dy = placed.least_move(box, kTextGap);
        if (dy != 0) text->position->setPixelPosition(at + QPointF(0, dy));
        placed.add(box.translated(0, dy));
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
    else if (const auto failure = save_file(path, png)) error = failure->text();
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

QRect centred_within(const QSize& wanted, const QRect& over, const QRect& free)
{
    const QSize size = wanted.boundedTo(free.size());
    QRect r(QPoint(0, 0), size);
    r.moveCenter(over.isValid() ? over.center() : free.center());
    // Wholly inside the free area.
    r.moveLeft(std::clamp(r.left(), free.left(), free.right() - size.width() + 1));
    r.moveTop(std::clamp(r.top(), free.top(), free.bottom() - size.height() + 1));
    return r;
}

void ChartWindow::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        const QScreen* screen = owner && owner->screen() ? owner->screen() : this->screen();
        if (screen) {
            // Room for the title bar and the frame the window manager adds.
            const QRect free = screen->availableGeometry().adjusted(0, 0, -16, -40);
            QSize wanted = size();
            if (owner && owner->isVisible()) wanted = wanted.expandedTo(owner->size() * 2 / 3);
            const QRect at = centred_within(wanted, owner && owner->isVisible() ? owner->frameGeometry() : QRect(), free);
            resize(at.size());
            move(at.topLeft());
        }
    }
    QMainWindow::showEvent(event);
}

}  // namespace kelvaron::ui
