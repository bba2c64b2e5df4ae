#pragma once
// A chart with its navigation toolbar (pan, zoom, reset, save picture), as a
// widget to embed and as a window of its own. Built on QCustomPlot.
#include <QBrush>
#include <QColor>
#include <QMainWindow>
#include <QString>
#include <QVector>
#include <QWidget>

class QCustomPlot;
class QCPCurve;
class QCPGraph;
class QCPItemEllipse;
class QCPItemRect;
class QCPItemText;
class QToolBar;
class QAction;

namespace kelvaron::ui {

class ChartView : public QWidget {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);

    QCustomPlot* plot = nullptr;
    QToolBar* toolbar = nullptr;
    QAction* pan_action = nullptr;
    QAction* zoom_action = nullptr;
    QAction* reset_action = nullptr;
    QAction* save_action = nullptr;

    // A line through the points; `legend` empty keeps it out of the legend.
    QCPGraph* add_curve(const QVector<double>& x, const QVector<double>& y, const QColor& color,
                        double width, Qt::PenStyle style, const QString& legend);
    // A vertical line at x across the whole value range (drawn as a curve, so
    // that it has a legend entry).
    QCPGraph* add_vertical_line(double x, double y_from, double y_to, const QColor& color, double width,
                                Qt::PenStyle style, const QString& legend);
    // A filled circle of `size` pixels.
    QCPGraph* add_point(double x, double y, const QColor& color, double size, const QString& legend);
    // A text anchored at (x, y) by `anchor` (e.g. Qt::AlignTop | Qt::AlignHCenter:
    // its top centre stands at the point).
    QCPItemText* add_text(double x, double y, const QString& text, Qt::Alignment anchor);
    // The same in `color` at `point_size` points (0: the chart's size).
    QCPItemText* add_text(double x, double y, const QString& text, Qt::Alignment anchor, const QColor& color,
                          int point_size);

    void set_title(const QString& title);
    void set_axis_labels(const QString& x, const QString& y);
    void set_x_range(double from, double to);
    void set_y_range(double from, double to);
    void set_grid(bool on);
    // Puts the legend into the corner of the plot where it covers the fewest points.
    void place_legend_best();
    // Remembers the current ranges as the view that Reset returns to.
    void remember_view();

    // --- drawings in plot coordinates (plates, holes, paths) -------------
    // Removes every curve, point, shape and text and hides the legend.
    void clear();
    // A line through the points in their order (it may turn back along x);
    // `legend` empty keeps it out of the legend.
    QCPCurve* add_path(const QVector<double>& x, const QVector<double>& y, const QColor& color, double width,
                       Qt::PenStyle style, const QString& legend);
    // A rectangle from (x0, y0) to (x1, y1) with its edge and filling.
    QCPItemRect* add_rectangle(double x0, double y0, double x1, double y1, const QColor& edge, const QBrush& fill);
    // A circle of `radius` about (x, y), edge only.
    QCPItemEllipse* add_circle(double x, double y, double radius, const QColor& edge, double width = 1.0);
    // One unit is as long on both axes: after each layout the range of one
    // axis is widened about its centre until the scales agree (the ranges set
    // stay in view).
    void set_equal_scaling(bool on);
    // Texts are kept apart: after each layout (and so after every zoom or
    // resize) the texts are taken in the order they were added, and one whose
    // box comes within 2 pixels of an earlier text's box is moved up or down
    // by the least distance that frees it. Off by default.
    void set_texts_kept_apart(bool on);
    bool legend_shown() const;
    // Draws the chart again now.
    void redraw();

public Q_SLOTS:
    void set_pan_mode();
    void set_zoom_mode();
    void reset_view();
    // Asks for a file and writes the chart as PNG; the file is complete or absent.
    void save_picture();

private:
    double x_from_ = 0, x_to_ = 1, y_from_ = 0, y_to_ = 1;
    QCPItemText* title_ = nullptr;
    bool equal_scaling_ = false;
    bool texts_apart_ = false;
    void equalise_scales();
    void keep_texts_apart();
};

class ChartWindow : public QMainWindow {
    Q_OBJECT
public:
    // A window of its own (deleted when closed) at 6 x 4 inches of plot.
    explicit ChartWindow(const QString& title, QWidget* parent = nullptr);
    ChartView* view = nullptr;
};

}  // namespace kelvaron::ui
