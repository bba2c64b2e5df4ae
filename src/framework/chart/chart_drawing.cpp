/*
 * Builds scale drawings on a ChartView from the view's own paths and texts, and swaps the plot's
 * wheel handling for a zoom about the pointer. Arrow geometry is worked out in plot units and
 * passed to the view as a shaft path and a closed, filled head. The zoom is an event filter
 * parented to the plot, so it lives as long as the plot and later calls find it again by object
 * name. Apart from that filter the state is kept in the plot itself, and the drawing helpers leave
 * the replot to the caller.
 */
#include "framework/chart/chart_drawing.h"

#include <QEvent>
#include <QWheelEvent>

#include <cmath>
#include <qcustomplot.h>

namespace kelvaron::ui {

namespace {

// The filter class has no Q_OBJECT, so findChild tells it from the plot's other direct children by
// this name, not by its type; keep the name unique among them.
constexpr const char* kWheelZoomName = "wheel_zoom_about_pointer";

// Zooms the plot about the pointer on wheel steps; owned by the plot.
class PointerWheelZoom : public QObject {
public:
    PointerWheelZoom(QCustomPlot* plot, double factor) : QObject(plot), plot_(plot), factor_(factor)
    {
        setObjectName(kWheelZoomName);
    }
    void set_factor(double f) { factor_ = f; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // False lets the event go on to the plot. The wheel branches below return true even when
        // nothing changes, which keeps the plot's own zoom from running.
        if (watched != plot_ || event->type() != QEvent::Wheel) return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        const int delta = wheel->angleDelta().y();
        if (delta == 0) return true;
        const QPointF pos = wheel->position();
        if (!plot_->axisRect()->rect().contains(pos.toPoint())) return true;
        // Qt reports 120 units for a usual wheel notch. With a factor of 0.8, a delta of -240
        // gives -2 steps and f = 1.5625, so the ranges widen.
        const double steps = delta / 120.0;
        const double f = std::pow(factor_, steps);
        if (!std::isfinite(f) || !(f > 0)) return true;
        const double x0 = plot_->xAxis->pixelToCoord(pos.x());
        const double y0 = plot_->yAxis->pixelToCoord(pos.y());
        const QCPRange x = plot_->xAxis->range(), y = plot_->yAxis->range();
        // The pointer's coordinate keeps its relative place: for a range 0 to 10, x0 = 2 and f =
        // 0.5 the new range is 1 to 6, with 2 still a fifth of the way along. Using one f for both
        // axes also preserves equal scaling.
        const double nx_from = x0 - (x0 - x.lower) * f, nx_to = x0 + (x.upper - x0) * f;
        const double ny_from = y0 - (y0 - y.lower) * f, ny_to = y0 + (y.upper - y0) * f;
        if (!std::isfinite(nx_from) || !std::isfinite(nx_to) || !std::isfinite(ny_from) || !std::isfinite(ny_to) ||
            !(nx_to > nx_from) || !(ny_to > ny_from))
            return true;  // a zoom that cannot be drawn changes nothing
        plot_->xAxis->setRange(nx_from, nx_to);
        plot_->yAxis->setRange(ny_from, ny_to);
        plot_->replot();
        return true;
    }

private:
    QCustomPlot* plot_;
    double factor_;
};

}  // namespace

void add_arrow(ChartView& view, QPointF base, QPointF direction, double length, double head_length,
               double head_width, const QColor& color, double shaft_width)
{
    const double norm = std::hypot(direction.x(), direction.y());
    // The negated comparisons reject NaN as well as zero and negative values, before the division
    // by norm.
    if (!(norm > 0) || !(length > 0) || !std::isfinite(norm) || !std::isfinite(length)) return;
    const QPointF u(direction.x() / norm, direction.y() / norm);
    const QPointF n(-u.y(), u.x());
    const QPointF end = base + u * length;
    view.add_path({base.x(), end.x()}, {base.y(), end.y()}, color, shaft_width, Qt::SolidLine, QString());
    if (!(head_length > 0) || !(head_width > 0)) return;
    const QPointF tip = end + u * head_length;
    const QPointF left = end + n * (head_width / 2.0), right = end - n * (head_width / 2.0);
    // The first corner is repeated to close the outline.
    QCPCurve* head = view.add_path({left.x(), tip.x(), right.x(), left.x()}, {left.y(), tip.y(), right.y(), left.y()},
                                   color, 1.0, Qt::SolidLine, QString());
    head->setBrush(QBrush(color));
}

QCPItemText* add_label(ChartView& view, QPointF at, const QString& text, int point_size, Qt::Alignment anchor,
                       const QColor& color, const QString& family, int gap)
{
    QCPItemText* item = view.add_text(at.x(), at.y(), text, anchor);
    item->setFont(QFont(family, point_size));
    item->setColor(color);
    item->setTextAlignment(anchor & Qt::AlignHorizontal_Mask);
    item->setClipToAxisRect(true);
    if (gap > 0) {
        // Padding enlarges the text's box on the anchored sides, which pushes the letters away
        // from the point; a centred direction gets none.
        item->setPadding(QMargins(anchor & Qt::AlignLeft ? gap : 0, anchor & Qt::AlignTop ? gap : 0,
                                  anchor & Qt::AlignRight ? gap : 0, anchor & Qt::AlignBottom ? gap : 0));
    }
    return item;
}

void hide_axis_decorations(ChartView& view)
{
    for (QCPAxis* axis : {view.plot->xAxis, view.plot->yAxis}) {
        axis->setTicks(false);
        axis->setTickLabels(false);
        axis->setLabel(QString());
        axis->grid()->setVisible(false);
        axis->grid()->setSubGridVisible(false);
    }
}

void set_backgrounds(ChartView& view, const QColor& figure, bool plot_transparent)
{
    view.plot->setBackground(QBrush(figure));
    view.plot->axisRect()->setBackground(plot_transparent ? QBrush(Qt::NoBrush) : QBrush(Qt::white));
}

PlotRange plot_range(const ChartView& view)
{
    const QCPRange x = view.plot->xAxis->range(), y = view.plot->yAxis->range();
    return {x.lower, x.upper, y.lower, y.upper};
}

void set_wheel_zoom_about_pointer(ChartView& view, double factor)
{
    QCustomPlot* plot = view.plot;
    auto* zoom = plot->findChild<PointerWheelZoom*>(kWheelZoomName, Qt::FindDirectChildrenOnly);
    if (!(factor > 0) || !std::isfinite(factor)) {
        if (zoom) {
            // With the filter gone, wheel events reach the plot's own handling again.
            plot->removeEventFilter(zoom);
            delete zoom;
        }
        return;
    }
    if (!zoom) {
        zoom = new PointerWheelZoom(plot, factor);
        plot->installEventFilter(zoom);
    }
    // An existing filter is reused, so repeated calls change the factor instead of stacking
    // filters.
    zoom->set_factor(factor);
}

}  // namespace kelvaron::ui
