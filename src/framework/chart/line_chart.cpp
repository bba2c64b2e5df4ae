/*
 * Finds the extent of the data first, then opens a window and fills its ChartView with curves,
 * markers and ranges. The vertical lines need the finished y_top and remember_view needs the
 * ranges in place, so the scan has to stay ahead of the drawing.
 */
#include "framework/chart/line_chart.h"

#include <algorithm>
#include <qcustomplot.h>

#include "framework/chart/chart_view.h"

namespace kelvaron::ui {

ChartWindow* show_line_chart(const LineChart& c, QWidget* parent)
{
    double top = 0.0, x_from = 0.0, x_to = 0.0;
    bool first = true;
    for (const auto& curve : c.curves) {
        for (double y : curve.y) top = std::max(top, y);
        for (double x : curve.x) {
            // The first value replaces the initial 0, so abscissas from 5 to 20 give that range
            // and not 0 to 20.
            x_from = first ? x : std::min(x_from, x);
            x_to = first ? x : std::max(x_to, x);
            first = false;
        }
    }
    // A marker beyond the curves widens the range, so every line shows.
    for (const auto& line : c.lines) {
        x_from = first ? line.x : std::min(x_from, line.x);
        x_to = first ? line.x : std::max(x_to, line.x);
        first = false;
    }
    const double y_top = top > 0.0 ? 1.1 * top : 1.0;
    // A single abscissa of 3 gives the range 3 to 4; without curves or lines it is 0 to 1.
    if (!(x_to > x_from)) x_to = x_from + 1.0;

    auto* window = new ChartWindow(c.title, parent);
    if (!c.size_inches.isEmpty()) {
        const int dpi = window->logicalDpiX() > 0 ? window->logicalDpiX() : 96;
        window->resize(int(c.size_inches.width() * dpi), int(c.size_inches.height() * dpi) + 40);
    }
    ChartView* v = window->view;
    for (const auto& curve : c.curves) v->add_curve(curve.x, curve.y, curve.color, curve.width, curve.style, curve.legend);
    for (const auto& line : c.lines) v->add_vertical_line(line.x, 0.0, y_top, line.color, 1.5, Qt::DashLine, line.legend);
    v->set_title(c.title);
    v->set_axis_labels(c.axis_x, c.axis_y);
    v->set_grid(true);
    v->set_x_range(x_from, x_to);
    v->set_y_range(0.0, y_top);
    v->place_legend_best();
    v->remember_view();
    v->plot->replot();
    window->show();
    return window;
}

}  // namespace kelvaron::ui
