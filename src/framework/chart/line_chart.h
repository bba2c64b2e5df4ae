#pragma once
// A chart of strength curves against one variable with dashed vertical lines
// at its limits (the moment windows' Mn against Lb, Lb/rts), in a chart
// window of its own with the navigation toolbar.
#include <QColor>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <vector>

class QWidget;

namespace kelvaron::ui {

class ChartWindow;

struct LineChart {
    struct Curve {
        QVector<double> x, y;
        QColor color = Qt::blue;
        Qt::PenStyle style = Qt::SolidLine;
        double width = 2.0;
        QString legend;
    };
    struct Marker {
        double x = 0.0;
        QColor color = Qt::red;
        QString legend;
    };
    QString title;        // of the window and of the chart
    QString axis_x, axis_y;
    std::vector<Curve> curves;
    std::vector<Marker> lines;  // dashed, from 0 to 1.1 times the highest value
    QSizeF size_inches;   // empty: the chart window's own size
};

// Builds and shows the chart in a window of its own (deleted when closed),
// x from the least to the largest abscissa of the curves and lines, y from 0 to 1.1 times the highest
// value (1 when every value is zero), grid on, legend where it covers the
// fewest points.
ChartWindow* show_line_chart(const LineChart& chart, QWidget* parent);

}  // namespace kelvaron::ui
