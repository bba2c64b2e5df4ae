/*
 * Turns a filled ColumnCurveChart into a visible window: the curve, the limit line and the
 * member's point go into the window's ChartView, followed by their notes, title, labels and
 * ranges. The highest curve value sets the y range, the height of the limit line and the height of
 * its note. The ranges are set before remember_view, which stores them for Reset.
 */
#include "framework/chart/column_curve_chart.h"

#include <algorithm>
#include <qcustomplot.h>

#include "core/common/numbers.h"
#include "framework/chart/chart_view.h"

namespace kelvaron::ui {

namespace {

QString shown(double v) { return QString::fromStdString(format_fixed(v, 2)); }

}  // namespace

ChartWindow* show_column_curve(const ColumnCurveChart& c, QWidget* parent)
{
    // An empty curve gives 0, because max_element would then return end(), which must not be
    // dereferenced.
    const double top = c.fcr.isEmpty() ? 0.0 : *std::max_element(c.fcr.begin(), c.fcr.end());
    auto* window = new ChartWindow(c.title, parent);
    if (!c.size_inches.isEmpty()) {
        // 96 is used when no positive resolution is reported; 6 x 4 inches at 96 give 576 x 424
        // pixels, the added 40 included.
        const int dpi = window->logicalDpiX() > 0 ? window->logicalDpiX() : 96;
        window->resize(int(c.size_inches.width() * dpi), int(c.size_inches.height() * dpi) + 40);
    }
    ChartView* v = window->view;
    v->add_curve(c.slenderness, c.fcr, Qt::blue, 2.0, Qt::SolidLine, c.curve_legend);
    const QString limit_text = c.limit_symbol + " = " + shown(c.limit);
    const QString limit_legend = c.limit_word + " (" + limit_text + ")";
    if (c.limit_as_points) {
        QVector<double> line_x, line_y;
        for (int i = 0; i <= 50; ++i) {
            line_x << c.limit;
            // With top at 200 the points stand 4.4 apart and the last one at 220, the upper end of
            // the y range.
            line_y << 1.1 * top * i / 50.0;
        }
        v->add_curve(line_x, line_y, Qt::red, c.limit_width, Qt::DashLine, limit_legend);
    } else {
        v->add_vertical_line(c.limit, 0, 1.1 * top, Qt::red, c.limit_width, Qt::DashLine, limit_legend);
    }
    v->add_point(c.point_x, c.point_y, Qt::red, 8.0, c.point_legend);
    v->add_text(c.limit, 0.9 * top, c.limit_word + "\n" + limit_text, Qt::AlignTop | Qt::AlignHCenter);
    QString pair = "(" + shown(c.point_x) + ", " + shown(c.point_y) + ")";
    if (c.point_pair_left_to_right) pair = "\u200E" + pair + "\u200E";
    v->add_text(c.point_x, c.point_y, c.point_word + "\n" + pair, Qt::AlignBottom | Qt::AlignHCenter);
    v->set_title(c.title);
    v->set_axis_labels(c.axis_x, c.axis_y);
    v->set_grid(true);
    v->set_x_range(c.x_from, c.x_to);
    v->set_y_range(0.0, 1.1 * top);
    if (c.legend_after_show) {
        v->remember_view();
        window->show();
        v->place_legend_best();
        v->plot->replot();
    } else {
        v->place_legend_best();
        v->remember_view();
        v->plot->replot();
        window->show();
    }
    return window;
}

}  // namespace kelvaron::ui
