#pragma once
// The chevron designer's results pane: "Calculate" runs every storey, a
// filter window picks the floors and parameters the results table shows,
// "Save to Excel" writes the same rows, and "Show Frame" / "Show All Floors"
// open the frame drawing.
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>
#include <vector>

#include "calculators/braced/chevron/frame_drawing.h"
#include "core/braced/calculation_module.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace kelvaron::ui {
class ChartView;
}

namespace kelvaron::calc::braced::chevron::results_pane {

// The filter's parameter lists by category ("brace", "beam", "loads").
const std::vector<std::pair<QString, QStringList>>& filter_parameters();
// The unit text of a parameter (empty when it has none).
QString parameter_unit(const QString& param);

// One shown row: floor number, then the nine texts of a check row without
// its reference.
struct OutputRow {
    QString floor, parameter, value, criteria, unit, status, formula, formula_values, description;
};

// The drawing window of the pane.
class FrameWindow : public QWidget {
    Q_OBJECT
public:
    FrameWindow(QWidget* owner, bool one_floor, int floors, const QString& floor);
    ui::ChartView* canvas = nullptr;
    QMap<QString, QCheckBox*> force_boxes;
    QComboBox* floor_choice = nullptr;  // one-floor mode only
    QPushButton* close_button = nullptr;
    const bool one_floor;
};

class VisualizationModule : public QWidget {
    Q_OBJECT
public:
    VisualizationModule(QWidget* parent, kelvaron::braced::DataManager& data_manager);

    kelvaron::braced::DataManager& data_manager;
    kelvaron::braced::CalculationModule calculation_module;
    std::vector<kelvaron::braced::FloorResult> calculation_results;
    bool has_results = false;
    QStringList selected_floors;
    QMap<QString, QMap<QString, bool>> selected_parameters;

    QTableWidget* results_table = nullptr;
    QPushButton* save_button = nullptr;
    // The open filter window, if any.
    QPointer<QWidget> filter_window;
    QPointer<FrameWindow> canvas_window;
    std::vector<frame_drawing::CachedFloor> floor_dimensions_cache;
    frame_drawing::ForceSwitches force_display_vars;
    QString drawing_floor = QStringLiteral("1");
    // The drawing last put on the canvas.
    frame_drawing::Drawing last_drawing;

    // The rows of the current results for the selected floors and parameters.
    std::vector<OutputRow> build_rows() const;

public Q_SLOTS:
    void calculate_button_pushed();
    void show_output_table();
    void adjust_column_widths();
    void save_excel_button_pushed();
    void cache_floor_dimensions();
    void open_canvas_window(bool one_floor);
    void draw_frame();
    void close_canvas_window();

private:
    void apply_filter(QListWidget* floors, const QMap<QString, QCheckBox*>& boxes);
    void error(const QString& text);
};

}  // namespace kelvaron::calc::braced::chevron::results_pane
