#pragma once
// A fillet weld line (or n lines) under a tension force with a moment P·e or
// a typed M, elastic method (clause 10-2-9): the tensile and the bending
// stress act together and are added, against phi 0.6 Fue; CSV export.
#include "calculators/welded/connection_welded/weld_line_window.h"

namespace kelvaron::calc::welded::connection_welded::weld_tension_bending_stress_calculator {

class WeldTensionBendingStressCalculator : public WeldLineWindow {
    Q_OBJECT
public:
    WeldTensionBendingStressCalculator();
};

}  // namespace kelvaron::calc::welded::connection_welded::weld_tension_bending_stress_calculator
