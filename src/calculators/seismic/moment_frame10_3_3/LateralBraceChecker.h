#pragma once
// The lateral brace checker of the moment-frame folder: the same window and
// rules as the lateral-bracing folder's, saving the columns Parameter, Value
// and Unit only, and showing a failure's reason alone in its error row.
#include "calculators/seismic/lb_length/LateralBraceChecker.h"

namespace kelvaron::calc::seismic::moment_frame10_3_3::lateral_brace_checker {

class LateralBraceChecker : public calc::seismic::lb_length::lateral_brace_checker::LateralBraceWindow {
    Q_OBJECT
public:
    LateralBraceChecker()
        : LateralBraceWindow(calc::seismic::lb_length::lateral_brace_checker::BraceCheckerVariant::ThreeColumns) {}
};

}  // namespace kelvaron::calc::seismic::moment_frame10_3_3::lateral_brace_checker
