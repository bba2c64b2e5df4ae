#pragma once
// Bolt hole spacing checker (10-2-9-3, tables 10-2-9-7 and 10-2-9-8): holes
// of any typed diameter on a rectangular plate, drawn with the force
// direction and checked for the least centre-to-centre and clear distances,
// the least and greatest edge distances, the greatest centre distance, the
// hole types a connection admits and the orientation of slotted holes.
// No strength and no export.
#include "calculators/bolted/space_checker/hole_plate_window.h"

namespace kelvaron::calc::bolted::space_checker::bolt_hole_spacing_checker {

class BoltHoleSpacingChecker : public bolted::space_checker::HolePlateWindow {
    Q_OBJECT
public:
    BoltHoleSpacingChecker();

    ui::OptionField connection_type, environment_type, edge_type;
    QLabel* rules_label = nullptr;
    QLabel* rules_text = nullptr;

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    // The summary above the rows and the plate as checked.
    void calculated() override;
    void draw_hole(const kelvaron::bolted::HoleRecord& hole, int number) override;
    void draw_force() override;
    void fill_panel(ui::PanelPart part, QVBoxLayout* layout) override;

private:
    bool failed_ = false;  // the last check: any row failed
};

}  // namespace kelvaron::calc::bolted::space_checker::bolt_hole_spacing_checker
