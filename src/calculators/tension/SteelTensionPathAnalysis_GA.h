#pragma once
// The net section of a bolted tension plate, clause 10-2-2-5: the plate and
// its holes typed and drawn, the net area of every column of holes, the
// critical staggered path of the genetic search (with the exact least chain
// where that lies lower), and the nominal strength Pn = min(Fy Ag, Fu An).
// Nominal values: no resistance factor, no export, no guide picture.
#include <QDialog>
#include <optional>
#include <vector>

#include "core/tension/net_area.h"
#include "framework/window/calculator_window.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace kelvaron::ui {
class ChartView;
}

namespace kelvaron::calc::tension::steel_tension_path_analysis_ga {

// The critical path by itself, in a modal dialog without toolbar.
class CriticalPathDialog : public QDialog {
    Q_OBJECT
public:
    explicit CriticalPathDialog(QWidget* parent);
    ui::ChartView* canvas = nullptr;
};

class SteelTensionPathAnalysis_GA : public ui::CalculatorWindow {
    Q_OBJECT
public:
    SteelTensionPathAnalysis_GA();

    // The plate values the drawing and the evaluation use (copied from the
    // fields when a hole button or "Calculate An" finds them all valid).
    double plate_width = 100.0;
    double plate_height = 80.0;
    double plate_thickness = 10.0;
    double fy = 240.0;
    double fu = 370.0;
    std::vector<::kelvaron::tension::PlateHole> holes;

    // The staggered-path search "Calculate An" runs: the genetic search
    // drawing from the process's unseeded source.
    ::kelvaron::tension::PathSearcher path_search;

    // The stored results of the last evaluation.
    std::optional<::kelvaron::tension::TensionPathResult> evaluation;
    QString min_an_path;  // the governing path's name, in the language of the evaluation

    // The hole list's widgets (the base's record list, under the fields).
    QListWidget* hole_list = nullptr;
    QLabel* hole_list_label = nullptr;
    QLabel* result_label = nullptr;
    QTableWidget* pn_table = nullptr;
    ui::ChartView* canvas = nullptr;
    QPushButton* add_hole_button = nullptr;
    QPushButton* edit_hole_button = nullptr;
    QPushButton* delete_hole_button = nullptr;

public Q_SLOTS:
    // The hole list's Add, Edit and Delete.
    void add_hole();
    void edit_hole();
    void delete_hole();
    void show_critical_path();
    void plot_plate();

protected:
    // "Calculate An": holes there, the plate fields checked, every hole on the plate.
    void check_at_calculate(const ui::Inputs& in) const override;
    // The net areas of the paths.
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    // The Pn table, the result label and the drawing of that evaluation.
    void calculated() override;
    QString picture_name() const override { return "WidthDeducted.png"; }
    // The result label under the hole list.
    void fill_panel(ui::PanelPart part, QVBoxLayout* layout) override;

private:
    struct Typed {
        ::kelvaron::tension::TensionPlate plate;
        double fy = 0.0, fu = 0.0;
        ::kelvaron::tension::PlateHole hole;
    };
    // Reads and checks the plate fields (and the hole fields when
    // `with_hole`); a failed check is refused with its box only.
    Typed checked(bool with_hole) const;
    // The same; a failed check shows its box and gives nothing.
    std::optional<Typed> read_checked(bool with_hole);
    static bool within_plate(const ::kelvaron::tension::PlateHole& h, const ::kelvaron::tension::TensionPlate& plate);
    void keep_plate(const Typed& typed);
    // The path table's rows (one placeholder row before any evaluation).
    std::vector<ui::ResultRow> path_rows() const;
    void update_pn_table();
    QString result_text() const;
    QString hole_item(int index) const;
    QString governing_name() const;
    // The stored staggered path, drawn where it is admissible for the holes.
    bool critical_path_drawable() const;
    void draw_plate_and_holes(ui::ChartView* view) const;
    void draw_critical_path(ui::ChartView* view) const;
    void finish_view(ui::ChartView* view, const QString& title) const;

    ui::NumberField width_field_, height_field_, thickness_field_, fy_field_, fu_field_;
    ui::NumberField diameter_field_, x_field_, y_field_;
    ui::TextField count_field_;
    ui::RecordList<::kelvaron::tension::PlateHole>* holes_editor_ = nullptr;
};

}  // namespace kelvaron::calc::tension::steel_tension_path_analysis_ga
