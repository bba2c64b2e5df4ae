#pragma once
// The simple bolt connection analyzer, a window that runs only by itself:
// bolt holes laid out on one plate under one in-plane force, drawn to scale,
// checked in one step for spacing and edge distances (10-2-9-3) and for bolt
// shear (or slip in a slip-critical connection), bearing and tear-out of the
// plate, with a one-line summary and both tables saved to one workbook.
#include "calculators/bolted/space_checker/hole_plate_window.h"

class QTableWidget;

namespace kelvaron::calc::bolted::space_checker::bolt_connection_analyzer::ui {

class BoltConnectionAnalyzer : public kelvaron::calc::bolted::space_checker::HolePlateWindow {
    Q_OBJECT
public:
    BoltConnectionAnalyzer();

    kelvaron::ui::NumberField fy_edit, fu_edit, bolt_fu_edit, horizontal_force_edit;
    kelvaron::ui::OptionField bolt_type, connection_type, environment_type, edge_type, thread_status;
    QTableWidget* spacing_table = nullptr;  // the base's results table
    QTableWidget* calc_table = nullptr;
    QPushButton* export_excel_button = nullptr;
    // Stored values, used by the drawing and the check.
    double fy = 240.0, fu = 400.0, bolt_fu = 1000.0, horizontal_force = 100.0;

public Q_SLOTS:
    // Both tables as they stand, headers in the language of the moment.
    void export_to_excel();

protected:
    std::vector<kelvaron::ui::ResultRow> compute(const kelvaron::ui::Inputs& in) override;
    // The strength table, the summary and the plate as checked.
    void calculated() override;
    void draw_hole(const kelvaron::bolted::HoleRecord& hole, int number) override;
    void draw_force() override;
    void fill_panel(kelvaron::ui::PanelPart part, QVBoxLayout* layout) override;

private:
    kelvaron::calc::bolted::FunctionalCheckMap checked_;  // the last check
};

}  // namespace kelvaron::calc::bolted::space_checker::bolt_connection_analyzer::ui
