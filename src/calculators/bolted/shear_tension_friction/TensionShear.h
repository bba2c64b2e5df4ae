#pragma once
// Slip-critical (pretensioned) bolts of a group under tension and two-way
// shear (10-2-9-3): the shared bolt-group editor, the spacing table, the slip
// resistance bolt by bolt with its reduction by the tension, the critical
// bolt's summary, and the two-sheet workbook.
#include "calculators/bolted/bolt_group/bolt_group_window.h"

namespace kelvaron::calc::bolted::shear_tension_friction::tension_shear {

class TensionShear : public bolted::bolt_group::BoltGroupWindow {
    Q_OBJECT
public:
    TensionShear();

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
};

}  // namespace kelvaron::calc::bolted::shear_tension_friction::tension_shear
