/*
 * Computes the shear strength of a stiffened web panel with tension-field action. The constructor
 * declares the texts, the inputs and the two geometric refusals; compute() hands the typed values
 * to tension_field_shear() and turns its result into table rows. The strength itself comes from
 * the core, while the window adds names, units and a bilingual state. Names and values meet by
 * index, so the name list in the constructor and the array in compute() must keep the same order.
 */
#include "calculators/shear/NominalShearCalc_10_2_6_2_2_IandChannel.h"

#include "calculators/shear/shear_texts.h"
#include "core/shear/tension_field.h"
#include "framework/registry.h"

namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_2_2_i_and_channel {

using namespace kelvaron::ui;
namespace core = ::kelvaron::shear;

NominalShearCalcGUI::NominalShearCalcGUI()
    : CalculatorWindow(nominal_shear_config(2, ResultColumns::Three, {200, 100, 50}, 0))
{
    add_family_texts(
        texts,
        {"Nominal Shear Calculation (Section 10-2-6-2-2 - I-Shape and Channel with Tension Field)",
         "محاسبه برش اسمی (بخش 10-2-6-2-2 - مقاطع I و کانال با میدان کششی)"},
        ResultColumns::Three,
        {kShearAreaRow, kWebSlendernessRow, kKvRow, kCompactLimitRow, kNonCompactLimitRow,
         {"h/bfc Ratio", "نسبت h/bfc"}, {"h/bft Ratio", "نسبت h/bft"},
         {"2Aw/(Afc+Aft) Ratio", "نسبت 2Aw/(Afc+Aft)"}, kCv2Row, kVnRow, kStateRow});
    texts.add("error_a_h_ratio", "Stiffener spacing to height ratio (a/h) must be <= 3!",
              "نسبت فاصله سخت\u200cکننده به ارتفاع (a/h) باید کمتر یا برابر 3 باشد!");
    d = number("d").label(kDepthLabel.en, kDepthLabel.fa).positive();
    tw = number("tw").label(kWebThicknessLabel.en, kWebThicknessLabel.fa).positive();
    tf = number("tf").label(kFlangeThicknessLabel.en, kFlangeThicknessLabel.fa).positive();
    bfc = number("bfc").label("Compression Flange Width (bfc) (mm):", "عرض بال فشاری (bfc) (mm):").positive();
    bft = number("bft").label("Tension Flange Width (bft) (mm):", "عرض بال کششی (bft) (mm):").positive();
    a = number("a").label(kStiffenerSpacingLabel.en, kStiffenerSpacingLabel.fa).positive();
    E = number("E").label(kELabel.en, kELabel.fa).starts(kDefaultE).positive();
    Fy = number("Fy").label(kFyLabel.en, kFyLabel.fa).starts(kDefaultFy).positive();
    // d < 2·tf leaves no web: refused as invalid input; d = 2·tf divides a/h
    // by zero: the rule's failure (box and error row).
    refuse("web_height_not_positive", RefusalShows::RowOnly, "error_invalid_input");
    // With d = 400 and tf = 20 the web height is 360, so a = 1080 gives a ratio of exactly 3,
    // within the limit, while a = 1100 gives about 3.06 and is refused.
    refuse("a_over_h_above_limit", RefusalShows::RowOnly, "error_a_h_ratio");
    build();
}

std::vector<ResultRow> NominalShearCalcGUI::compute(const Inputs& in)
{
    // The values go in by position, so two swapped entries would still compile and give a wrong
    // strength.
    const core::TensionFieldResult r =
        core::tension_field_shear({in[d], in[tw], in[tf], in[bfc], in[bft], in[a], in[E], in[Fy]});

    Words state = ladder_state(r.ladder.state);
    // The tension-field case is appended to the buckling state and does not replace it; None
    // leaves the ladder text as it is. A slender web in case b-1 reads "Buckling (Slender),
    // Tension Field (Case b-1)".
    switch (r.tension_field) {
    case core::TensionFieldCase::None: break;
    case core::TensionFieldCase::B1:
        state = {state.en + ", Tension Field (Case b-1)", state.fa + "، میدان کششی (حالت b-1)"};
        break;
    case core::TensionFieldCase::B2:
        state = {state.en + ", Tension Field (Case b-2)", state.fa + "، میدان کششی (حالت b-2)"};
        break;
    }
    const double values[] = {r.Aw,    r.h_tw,  r.kv,    r.ladder.limits.lambda_p, r.ladder.limits.lambda_r,
                             r.h_bfc, r.h_bft, r.web_to_flange_ratio, r.ladder.cv2, r.Vn};
    std::vector<ResultRow> rows;
    // Only the area and Vn carry a unit; the eight values between them are dimensionless. A row
    // inserted here shifts the 9 of Vn and the index 10 of the state row.
    for (int i = 0; i < 10; ++i)
        rows.push_back(result("param_names", i, quantity(values[i]), i == 0 ? "mm²" : i == 9 ? "kN" : ""));
    rows.push_back(state_row(10, state));
    return rows;
}

}  // namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_2_2_i_and_channel

KELVARON_REGISTER_WINDOW("Shear", "NominalShearCalc_10_2_6_2_2_IandChannel", "NominalShearCalcGUI",
                         kelvaron::calc::shear::nominal_shear_calc_10_2_6_2_2_i_and_channel::NominalShearCalcGUI)
