#pragma once
// Drawings to scale on a ChartView: arrows and texts in plot coordinates, a
// plot with no ticks, tick labels, axis titles or grid, the background
// colours, the shown ranges, and a wheel zoom about the pointer. The frame
// drawings of the braced-frame designers are made of these and of the view's
// own lines (add_path) and equal scaling (set_equal_scaling).
#include <QColor>
#include <QPointF>
#include <QString>

#include "framework/chart/chart_view.h"

namespace kelvaron::ui {

// An arrow from `base` in the direction (dx, dy) (normalised here): a shaft of
// `length`, then a filled head `head_length` long and `head_width` wide
// beyond the shaft's end, all in plot units; the shaft is `shaft_width`
// pixels wide. A zero direction or a length that is not positive draws nothing.
void add_arrow(ChartView& view, QPointF base, QPointF direction, double length, double head_length,
               double head_width, const QColor& color, double shaft_width = 1.5);

// A text whose point `anchor` stands at `at` (Qt::AlignLeft | Qt::AlignVCenter:
// the middle of its left side), `point_size` points in `family`, its lines
// aligned as `anchor` says horizontally; `gap` pixels are kept between the
// point and the text on the sides the anchor names.
QCPItemText* add_label(ChartView& view, QPointF at, const QString& text, int point_size, Qt::Alignment anchor,
                       const QColor& color = Qt::black, const QString& family = QStringLiteral("Arial"),
                       int gap = 0);

// No tick marks, tick labels, axis titles or grid; the axis lines stay.
void hide_axis_decorations(ChartView& view);

// The colour around the plot; `plot_transparent`: the plot area shows it too.
void set_backgrounds(ChartView& view, const QColor& figure, bool plot_transparent);

struct PlotRange {
    double x_from;
    double x_to;
    double y_from;
    double y_to;
};
// The ranges shown now.
PlotRange plot_range(const ChartView& view);

// The mouse wheel over the plot area zooms about the pointer (x0, y0): each
// step up multiplies both ranges by `factor` (x from [a, b] to
// [x0 - (x0 - a)·factor, x0 + (b - x0)·factor], y likewise), each step down
// by 1/factor; a step outside the plot area does nothing. Replaces the
// view's own wheel zoom. A factor that is not above 0 restores it.
void set_wheel_zoom_about_pointer(ChartView& view, double factor);

}  // namespace kelvaron::ui
