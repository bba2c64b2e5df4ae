#pragma once
// Two parallel fillet weld lines under a shear across them and a torsion
// about the group's centroid, elastic method (clause 10-2-9): the stress at
// the most loaded line end against phi 0.6 Fue, the size and long-weld rules
// as warning rows, and the export of the table to a workbook.
#include "calculators/welded/connection_welded/weld_stress_frame.h"

namespace kelvaron::calc::welded::connection_welded::weld_parallel_shear_torsion_calculator {

class WeldParallelShearTorsionCalculator : public WeldInputsWindow {
    Q_OBJECT
public:
    WeldParallelShearTorsionCalculator();

    ui::NumberField a, b, d, Puy, Tu;

public Q_SLOTS:
    // A negative weld size becomes "0" with a message.
    void validate_weld_size();

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    void check_at_calculate(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override { return "Torsion-Shear-Mode3.png"; }
};

}  // namespace kelvaron::calc::welded::connection_welded::weld_parallel_shear_torsion_calculator
