/*
 * Registers the clause 10-2-5-4 window; its behaviour comes from AsymmetricIWindow, set to
 * AsymmetricClause::SinglySymmetric.
 */
#include "calculators/flexure/NominalMomentCalc_10_2_5_4_AsymmetricI.h"

#include "framework/registry.h"

KELVARON_REGISTER_WINDOW(
    "Mp-Moment/10-2-5", "NominalMomentCalc_10_2_5_4_AsymmetricI", "NominalMomentCalcAsymmetricI",
    kelvaron::calc::flexure::nominal_moment_calc_10_2_5_4_asymmetric_i::NominalMomentCalcAsymmetricI)
