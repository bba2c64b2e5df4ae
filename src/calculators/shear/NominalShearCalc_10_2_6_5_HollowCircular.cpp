/*
 * Computes the shear strength of a round hollow section from its weld type, outer diameter,
 * nominal wall, shear span and material. The constructor sets up the fields and the refusal of too
 * thick a wall; compute() turns the weld choice into a core value, calls round_hollow_shear() and
 * lists five results. There is no buckling ladder here, hence no limits and no state row, and the
 * rows are built in this window instead of by plate_shear_rows().
 */
#include "calculators/shear/NominalShearCalc_10_2_6_5_HollowCircular.h"

#include "calculators/shear/shear_texts.h"
#include "core/shear/round_hollow.h"
#include "framework/registry.h"

namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_5_hollow_circular {

using namespace kelvaron::ui;
namespace core = ::kelvaron::shear;

namespace {

WindowConfig round_config()
{
    // Starts from the family configuration and changes only how the weld option behaves; the copy
    // belongs to this window, so the others are not affected.
    WindowConfig c = nominal_shear_config(2, ResultColumns::Three, {200, 100, 50}, 0);
    // Changing the weld type only re-validates; a switch of language puts
    // it back on "Electric Arc".
    c.option_refresh = OptionRefresh::ValidationOnly;
    c.options_reset_on_switch = true;
    return c;
}

}  // namespace

NominalShearCalcGUI::NominalShearCalcGUI() : CalculatorWindow(round_config())
{
    add_family_texts(texts,
                     {"Nominal Shear Calculation (Section 10-2-6-5 - Hollow Circular Sections)",
                      "محاسبه برش اسمی (بخش 10-2-6-5 - مقاطع دایره\u200cای توخالی)"},
                     ResultColumns::Three,
                     {{"Gross Area (Ag)", "سطح ناخالص (Ag)"}, {"Design Thickness (t)", "ضخامت طراحی (t)"},
                      {"D/t Ratio", "نسبت D/t"}, {"Critical Stress (Fcr)", "تنش بحرانی (Fcr)"}, kVnRow});
    build_guarded([this] {
        // The order of the items must be the same in both languages: the index chosen in one list
        // is looked up in the English one when the weld type is parsed.
        weld_type = option("weld_type")
                        .label("Weld Type:", "نوع جوش:")
                        .items({"Electric Arc", "Submerged Arc"}, {"جوش قوس الکتریکی", "جوش زیرپودری"});
        D = number("D").label("Outer Diameter (D) (mm):", "قطر خارجی (D) (mm):").positive();
        t_nominal =
            number("tNominal").label("Nominal Thickness (t_nominal) (mm):", "ضخامت اسمی (t_nominal) (mm):").positive();
        Lv = number("Lv").label("Shear Span (Lv) (mm):", "دهانه برشی (Lv) (mm):").positive();
        E = number("E").label(kELabel.en, kELabel.fa).starts(kDefaultE).positive();
        Fy = number("Fy").label(kFyLabel.en, kFyLabel.fa).starts(kDefaultFy).positive();
        // A wall of half the diameter or more leaves no bore: invalid input.
        refuse("wall_not_below_half_diameter", RefusalShows::RowOnly, "error_invalid_input");
    });
}

std::vector<ResultRow> NominalShearCalcGUI::compute(const Inputs& in)
{
    // The parser gets the English item whatever the language on screen, so "جوش زیرپودری" reaches
    // it as "Submerged Arc".
    const core::TubeWeld weld = core::parse_tube_weld(english_item(texts, "weld_type_items", in[weld_type]));
    const core::RoundHollowShearResult r =
        core::round_hollow_shear({weld, in[D], in[t_nominal], in[Lv], in[E], in[Fy]});
    // The indexes follow the five names given in the constructor. The thickness shown is the
    // design value returned by the core, which can differ from the nominal one typed in; Fcr is a
    // stress in MPa, while Vn is a force in kN.
    return {
        result("param_names", 0, quantity(r.Ag), "mm²"),
        result("param_names", 1, quantity(r.t), "mm"),
        result("param_names", 2, quantity(r.D_t), ""),
        result("param_names", 3, quantity(r.Fcr), "MPa"),
        result("param_names", 4, quantity(r.Vn), "kN"),
    };
}

}  // namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_5_hollow_circular

KELVARON_REGISTER_WINDOW("Shear", "NominalShearCalc_10_2_6_5_HollowCircular", "NominalShearCalcGUI",
                         kelvaron::calc::shear::nominal_shear_calc_10_2_6_5_hollow_circular::NominalShearCalcGUI)
