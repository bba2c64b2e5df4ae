/*
 * Passes the four inputs of a tee stem or an angle leg to tee_or_angle_shear() and shows the
 * result through plate_shear_rows(), the eight-row layout it shares with the hollow-section
 * window.
 */
#include "calculators/shear/NominalShearCalc_10_2_6_3_TeeAndAngle.h"

#include "calculators/shear/shear_texts.h"
#include "core/shear/plate_shear.h"
#include "framework/registry.h"

namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_3_tee_and_angle {

using namespace kelvaron::ui;
namespace core = ::kelvaron::shear;

NominalShearCalcGUI::NominalShearCalcGUI()
    : CalculatorWindow(nominal_shear_config(2, ResultColumns::Three, {200, 100, 50}, 0))
{
    // The eight names must stand in the order plate_shear_rows() uses, since it picks them by
    // index 0 to 7. The slenderness is the one name particular to this window.
    add_family_texts(texts,
                     {"Nominal Shear Calculation (Section 10-2-6-3 - Tee and Single Angle)",
                      "محاسبه برش اسمی (بخش 10-2-6-3 - مقاطع تی و زاویه تک)"},
                     ResultColumns::Three,
                     {kShearAreaRow, {"Slenderness (b/t)", "لاغری (b/t)"}, kKvRow, kCompactLimitRow,
                      kNonCompactLimitRow, kCv2Row, kVnRow, kStateRow});
    b = number("b").label("Depth/Width (b) (mm):", "عمق/عرض (b) (mm):").positive();
    thickness = number("t").label("Thickness (t) (mm):", "ضخامت (t) (mm):").positive();
    E = number("E").label(kELabel.en, kELabel.fa).starts(kDefaultE).positive();
    Fy = number("Fy").label(kFyLabel.en, kFyLabel.fa).starts(kDefaultFy).positive();
    build();
}

std::vector<ResultRow> NominalShearCalcGUI::compute(const Inputs& in)
{
    // The core is not told whether the part is a tee or an angle; b and the thickness describe
    // either one.
    return plate_shear_rows(core::tee_or_angle_shear({in[b], in[thickness], in[E], in[Fy]}));
}

}  // namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_3_tee_and_angle

KELVARON_REGISTER_WINDOW("Shear", "NominalShearCalc_10_2_6_3_TeeAndAngle", "NominalShearCalcGUI",
                         kelvaron::calc::shear::nominal_shear_calc_10_2_6_3_tee_and_angle::NominalShearCalcGUI)
