#pragma once
// A C-shaped fillet weld group (two flange lines b joined by a web line d)
// under shears in X and Y and a torsion, elastic method (clause 10-2-9): the
// stress at the most loaded flange tip or web corner against phi 0.6 Fue,
// the size and long-weld rules as warning rows, CSV export.
#include "calculators/welded/connection_welded/weld_stress_frame.h"

namespace kelvaron::calc::welded::connection_welded::weld_shear_torsion_stress_calculator {

class WeldShearTorsionStressCalculator : public WeldInputsWindow {
    Q_OBJECT
public:
    WeldShearTorsionStressCalculator();

    ui::NumberField a, b, d, Pux, Puy, Tu, e;
    ui::CheckField use_Puy, manual_e;

public Q_SLOTS:
    // A negative weld size becomes "0" with a message.
    void validate_weld_size();

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    void check_at_calculate(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override { return "Torsion-Shear-Mode5.png"; }
};

}  // namespace kelvaron::calc::welded::connection_welded::weld_shear_torsion_stress_calculator
