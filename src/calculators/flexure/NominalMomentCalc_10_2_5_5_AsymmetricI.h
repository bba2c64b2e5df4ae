#pragma once
// Nominal flexural strength of a built-up I section with unequal flanges and
// a slender web (the bending strength reduction factor Rpg), clause 10-2-5-5.
#include "calculators/flexure/asymmetric_i_window.h"

namespace kelvaron::calc::flexure::nominal_moment_calc_10_2_5_5_asymmetric_i {

class NominalMomentCalcAsymmetricI : public AsymmetricIWindow {
    Q_OBJECT
public:
    NominalMomentCalcAsymmetricI() : AsymmetricIWindow(AsymmetricClause::SlenderWeb) {}
};

}  // namespace kelvaron::calc::flexure::nominal_moment_calc_10_2_5_5_asymmetric_i
