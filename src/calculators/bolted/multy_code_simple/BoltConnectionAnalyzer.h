#pragma once
// The comprehensive bolt-connection calculator: one rectangular plate with
// bolt holes placed one by one (each with its own bolt diameter, hole type
// and slot orientation), drawn to scale, checked for spacing and edge
// distances (10-2-9-3, tables 10-2-9-7 and 10-2-9-8) and for bolt shear or
// slip, bolt tension, bearing and tear-out at every hole (10-2-9-3-3 to
// 10-2-9-3-8), with a two-line summary, both tables saved to one workbook,
// and the plate's tension strength in a window of its own.
// No live validation: every button reads and tests the inputs when pressed.
#include <QPointer>
#include <optional>
#include <vector>

#include "calculators/bolted/bolt_check_rows.h"
#include "core/bolted/bolt_holes.h"
#include "framework/window/calculator_window.h"

class QComboBox;
class QGraphicsScene;
class QGraphicsView;
class QLabel;

namespace kelvaron::ui {
class RecordListEditor;
}

namespace kelvaron::calc::bolted::multy_code_simple::plate_strength_checker {
class PlateStrengthChecker;
}

namespace kelvaron::calc::bolted::multy_code_simple::bolt_connection_analyzer {

class BoltConnectionAnalyzer : public ui::CalculatorWindow {
    Q_OBJECT
public:
    BoltConnectionAnalyzer();

    std::vector<::kelvaron::bolted::HoleRecord> holes;
    // The rows of the last successful Calculate (absent before it).
    std::optional<std::vector<kelvaron::calc::bolted::SpacingRow>> results_rows;
    std::optional<std::vector<kelvaron::calc::bolted::StrengthRow>> calc_rows;
    // The plate window opened last; it stays open on its own.
    QPointer<plate_strength_checker::PlateStrengthChecker> plate_strength_window;

    ui::NumberField width, height, thickness, fy, fu, bolt_fu, horizontal_force;
    ui::OptionField force_direction, connection_type, environment, edge_type, bolt_type, bolt_standard;
    ui::TextField tb;
    ui::OptionField hole_type, hole_diameter;
    ui::NumberField custom_diameter;
    ui::OptionField hole_orientation;
    ui::NumberField x_coord, y_coord;
    ui::OptionField thread_status, surface_class, filler_plate_status;
    ui::NumberField slip_plane_count;

    QTableWidget* result_table = nullptr;  // spacing (the base's results table)
    QTableWidget* calc_table = nullptr;    // strength
    QLabel* result_label = nullptr;        // the prompt, then the summary
    QLabel* hole_list_label = nullptr;
    QComboBox* hole_list = nullptr;
    QGraphicsScene* scene = nullptr;
    QGraphicsView* view = nullptr;
    QPushButton* add_hole_button = nullptr;
    QPushButton* edit_hole_button = nullptr;
    QPushButton* delete_hole_button = nullptr;
    QPushButton* export_excel_button = nullptr;
    QPushButton* check_plate_strength_button = nullptr;
    // Drawing scale of the last drawing, scene units per mm (0: nothing drawn).
    double drawing_scale = 0.0;

public Q_SLOTS:
    void update_tb_label();
    void plot_plate();
    void export_to_excel_button_pushed();
    void check_plate_strength_button_pushed();

protected:
    void fill_panel(ui::PanelPart part, QVBoxLayout* layout) override;
    // No holes, then a field that is no number, then a value not above 0
    // (slip planes below 1).
    void check_at_calculate(const ui::Inputs& in) const override;
    // The spacing rows; the strength rows and the summary kept for
    // calculated(), which shows them and colours the export button.
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    void calculated() override;
    void option_changed(const QString& name, int index) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void declare();
    bool slip_critical() const;
    bool slotted() const;
    bool custom_chosen() const;
    // The number in a field, or nothing (an empty field is no number).
    std::optional<double> number_in(ui::NumberField field) const;
    // The hole the inputs describe, or nothing after the box saying why.
    std::optional<::kelvaron::bolted::HoleRecord> read_hole();
    ::kelvaron::bolted::ForceDirection chosen_force() const;
    // Tb of the chosen diameter and grade, "0 kN" where it cannot be read.
    QString pretension_text() const;
    // The hole list on the record-list editor: a drop-down under the
    // summary, the drawing under it.
    void declare_hole_list();
    QString hole_line(int i) const;
    ui::RecordListEditor* holes_editor_ = nullptr;
    // What the last compute() gave beyond the spacing rows.
    struct Outcome {
        std::vector<kelvaron::calc::bolted::SpacingRow> spacing;
        std::vector<kelvaron::calc::bolted::StrengthRow> strength;
        bool failed = false;
        QString summary;
    };
    Outcome outcome_;
    void colour_export_button(bool green);
};

}  // namespace kelvaron::calc::bolted::multy_code_simple::bolt_connection_analyzer
