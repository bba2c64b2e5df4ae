#pragma once
// The strength-against-slenderness chart of the compression windows: the
// column curve Fcr(KL/r) of 10-2-4-3, a dashed line at the branch limit
// 4.71·√(E/Fy) with its note, and the member's point with its note.
#include <QSizeF>
#include <QString>
#include <QVector>
#include <QWidget>

namespace kelvaron::ui {

class ChartWindow;

struct ColumnCurveChart {
    QString title;                  // of the window and of the chart
    QVector<double> slenderness, fcr;  // the curve
    QString curve_legend;           // "Fcr vs KL/r"
    QString axis_x;                 // "KL/r"
    QString axis_y = "Fcr (MPa)";
    double limit = 0.0;             // the branch limit
    QString limit_symbol;           // "KL/r", "λ": in the limit's legend and note
    QString limit_word = "Limit";
    double limit_width = 1.5;
    // The limit line as a column of 51 points, so that placing the legend
    // where it covers the fewest points keeps it off the line too.
    bool limit_as_points = false;
    double point_x = 0.0, point_y = 0.0;
    QString point_legend = "Current Point";
    QString point_word = "Current";
    // Left-to-right marks around the number pair keep its order under a
    // Persian first line.
    bool point_pair_left_to_right = false;
    double x_from = 0.0, x_to = 200.0;
    QSizeF size_inches;             // empty: the chart window's own size
    // The legend is placed after the window shows (at the plot's real size).
    bool legend_after_show = false;
};

// Builds and shows the chart in a window of its own (deleted when closed).
ChartWindow* show_column_curve(const ColumnCurveChart& chart, QWidget* parent);

}  // namespace kelvaron::ui
