#pragma once
// Nominal flexural strength of a built-up I section with unequal flanges and
// a compact or non-compact web, clause 10-2-5-4.
#include "calculators/flexure/asymmetric_i_window.h"

namespace kelvaron::calc::flexure::nominal_moment_calc_10_2_5_4_asymmetric_i {

class NominalMomentCalcAsymmetricI : public AsymmetricIWindow {
    Q_OBJECT
public:
    NominalMomentCalcAsymmetricI() : AsymmetricIWindow(AsymmetricClause::SinglySymmetric) {}
};

}  // namespace kelvaron::calc::flexure::nominal_moment_calc_10_2_5_4_asymmetric_i
