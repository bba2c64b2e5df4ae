#pragma once
// A fillet weld line (or n lines) under a shear force with a moment P·d or a
// typed M, elastic method (clause 10-2-9): the vector sum of the shear and the
// bending stress at the end of the line against phi 0.6 Fue, CSV export.
#include "calculators/welded/connection_welded/weld_line_window.h"

namespace kelvaron::calc::welded::connection_welded::weld_shear_bending_stress_calculator {

class WeldShearBendingStressCalculator : public WeldLineWindow {
    Q_OBJECT
public:
    WeldShearBendingStressCalculator();

protected:
    QString picture_name() const override { return "Shear-Moment.png"; }
};

}  // namespace kelvaron::calc::welded::connection_welded::weld_shear_bending_stress_calculator
