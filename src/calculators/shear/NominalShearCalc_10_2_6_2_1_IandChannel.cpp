/*
 * Calculates the nominal shear strength of an I-shape or channel web without tension field action
 * and shows each step as a row with its formula, the formula with values and the result.
 * check_at_calculate() refuses numbers that are not positive, then compute() passes the rest to
 * the core rule. The core makes every decision on limits and states; the code here only puts the
 * reported case into words, so texts and numbers come from the same result.
 */
#include "calculators/shear/NominalShearCalc_10_2_6_2_1_IandChannel.h"

#include "calculators/shear/shear_texts.h"
#include "core/shear/web_without_tension_field.h"
#include "framework/registry.h"

namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_2_1_i_and_channel {

using namespace kelvaron::ui;
namespace core = ::kelvaron::shear;

NominalShearCalcGUI::NominalShearCalcGUI()
    : CalculatorWindow(nominal_shear_config(1, ResultColumns::Five, {150, 200, 250, 100, 60}, 0))
{
    // The row names are found by position: compute() asks for 0 to 7 in "param_names", so this
    // list and the returned rows must keep the same order.
    add_family_texts(texts,
                     {"Nominal Shear Calculation (Section 10-2-6-2-1 - I-Shape and Channel)",
                      "محاسبه برش اسمی (بخش 10-2-6-2-1 - مقاطع I و کانال)"},
                     ResultColumns::Five,
                     {kShearAreaRow, kWebSlendernessRow, kKvRow, kCompactLimitRow, kNonCompactLimitRow,
                      {"Shear Strength Coefficient (Cv)", "ضریب مقاومت برشی (Cv)"}, kVnRow, kStateRow});
    texts.add("error_invalid_a", "Stiffener spacing must be a positive number!",
              "فاصله سخت\u200cکننده باید عدد مثبت باشد!");
    // The English items are more than captions: compute() has the core parse the chosen one, so a
    // new wording must also be known to parse_web_section_kind().
    section_type = option("section_type")
                       .label(kSectionTypeLabel.en, kSectionTypeLabel.fa)
                       .items({"Rolled I-Shape", "Other I-Shape/Channel"}, {"مقطع I نوردشده", "مقطع I دیگر/کانال"});
    d = number("d").label(kDepthLabel.en, kDepthLabel.fa).positive();
    tw = number("tw").label(kWebThicknessLabel.en, kWebThicknessLabel.fa).positive();
    tf = number("tf").label(kFlangeThicknessLabel.en, kFlangeThicknessLabel.fa).positive();
    stiffener = check("stiffener").label("Has Transverse Stiffeners", "دارای سخت\u200cکننده عرضی");
    // Kept, but disabled and not read, while the box is unticked; ticked
    // and blank it reads 0, which is refused.
    a = number("a")
            .label(kStiffenerSpacingLabel.en, kStiffenerSpacingLabel.fa)
            .positive()
            .empty_means(0.0)
            .enabled_when([this] { return ticked(); })
            .needed_when([this] { return ticked(); });
    E = number("E").label(kELabel.en, kELabel.fa).starts(kDefaultE).positive();
    Fy = number("Fy").label(kFyLabel.en, kFyLabel.fa).starts(kDefaultFy).positive();
    build();
}

// Both tests ask for "not greater than 0" because NaN fails every comparison: it is refused this
// way, while a test for <= 0 would let it through.
void NominalShearCalcGUI::check_at_calculate(const Inputs& in) const
{
    // The section's own numbers first, then the stiffener spacing.
    for (const NumberField f : {d, tw, tf, E, Fy})
        if (!(in[f] > 0.0)) throw Refusal::row_only(t("error_invalid_input"));
    // A blank spacing arrives as 0 and gets its own message here. With the box unticked the field
    // may hold anything.
    if (ticked() && !(in[a] > 0.0)) throw Refusal::row_only(t("error_invalid_a"));
}

std::vector<ResultRow> NominalShearCalcGUI::compute(const Inputs& in)
{
    // The English text is looked up whatever the window's language, so the core has one set of
    // names to parse.
    const core::WebSectionKind kind =
        core::parse_web_section_kind(english_item(texts, "section_type_items", in[section_type]));
    // Serves the wording below only; the rule receives the kind itself.
    const bool rolled = kind == core::WebSectionKind::RolledI;
    // A web of no height (d <= 2·tf) is no section: refused as invalid input.
    const core::WebShearResult r = refusing_as_row(
        [&] {
            // The disabled field keeps its old text, so an unticked box passes 0 instead of a
            // spacing that no longer applies.
            return core::web_shear_without_tension_field(
                {kind, in[d], in[tw], in[tf], ticked(), ticked() ? in[a] : 0.0, in[E], in[Fy]});
        },
        {{"web_height_not_positive", t("error_invalid_input")}});

    const QString D = num(in[d]), TW = num(in[tw]), TF = num(in[tf]), Es = num(in[E]), Fys = num(in[Fy]),
                  KV = num(r.kv.kv);
    // a_over_h is optional and is read only in the stiffened case. With a/h = 1.5, kv = 5 + 5/2.25
    // = 7.22. Ticking the box is not enough: a panel with a/h above 3 falls back to 5.34, so the
    // case is asked for, not the tick.
    const QString kv_calc = r.kv.kv_case == core::WebKvCase::StiffenedPanel
                                ? "kv = 5 + 5/(" + num(*r.kv.a_over_h) + ")^2"
                                : QString("kv = 5.34");
    // The rows show the limits of the line that decided: a rolled I past
    // 2.24·√(E/Fy) is judged by 1.10·√(kv·E/Fy) as any other web.
    const bool rolled_limit = r.cv.branch == core::Cv1Branch::CompactRolledI;
    const QString beyond_rolled = rolled && !rolled_limit ? " (Rolled I, h/tw > 2.24 * √(E/Fy))" : "";
    const QString lp_formula = rolled && !rolled_limit ? "λ_p = 1.1 * √(kv*E/Fy)" + beyond_rolled
                                                       : QString("λ_p = 2.24 * √(E/Fy) for Rolled I, else 1.1 * √(kv*E/Fy)");
    const QString lr_formula = rolled && !rolled_limit ? "λ_r = 1.37 * √(kv*E/Fy)" + beyond_rolled
                                                       : QString("λ_r = λ_p for Rolled I, else 1.37 * √(kv*E/Fy)");
    const QString lp_calc =
        "λ_p = " + (rolled_limit ? "2.24 * √(" + Es + "/" + Fys + ")" : "1.1 * √(" + KV + "*" + Es + "/" + Fys + ")");
    const QString lr_calc =
        rolled_limit ? QString("λ_r = λ_p") : "λ_r = 1.37 * √(" + KV + "*" + Es + "/" + Fys + ")";
    // Holds for the two branches with full strength; only Buckling replaces it.
    QString cv_formula, cv_calc = "Cv = 1.0";
    switch (r.cv.branch) {
    case core::Cv1Branch::CompactRolledI: cv_formula = "Cv = 1.0 (for compact rolled I-shape)"; break;
    case core::Cv1Branch::WithinWebLimit: cv_formula = "Cv = 1.0 (per general criteria)"; break;
    case core::Cv1Branch::Buckling:
        // With h/tw = 94, kv = 5.34, E = 200000 and Fy = 250 the root is 65.36, so Cv = 1.1 / 94 *
        // 65.36 = 0.76.
        cv_formula = "Cv = (1.1 / (h/tw)) * √(kv*E/Fy)";
        cv_calc = "Cv = (1.1 / " + num(r.h_tw) + ") * √(" + KV + "*" + Es + "/" + Fys + ")";
        break;
    }
    Words state;
    switch (r.cv.state) {
    case core::WebShearState::CompactRolledI: state = {"Compact (Rolled I-Shape)", "فشرده (مقطع I نوردشده)"}; break;
    case core::WebShearState::Compact: state = {"Compact", "فشرده"}; break;
    // A rolled I beyond 2.24·√(E/Fy) but within 1.10·√(kv·E/Fy) has Cv = 1.0:
    // it is compact by the general criteria, not slender, and says so.
    case core::WebShearState::CompactRolledIByWebLimit:
        state = {"Compact (Rolled I-Shape, general criteria)", "فشرده (مقطع I نوردشده، ضوابط عمومی)"};
        break;
    case core::WebShearState::SlenderRolledI: state = {"Slender (Rolled I-Shape)", "لاغر (مقطع I نوردشده)"}; break;
    case core::WebShearState::Slender: state = {"Slender", "لاغر"}; break;
    }

    return {
        result_after("param_names", 0, {"Aw = d * tw", "Aw = " + D + " * " + TW}, quantity(r.Aw), "mm²"),
        result_after("param_names", 1, {"h/tw = (d - 2*tf) / tw", "h/tw = (" + D + " - 2*" + TF + ") / " + TW},
                     quantity(r.h_tw), ""),
        result_after("param_names", 2, {"kv = 5.34 (no stiffener) or 5 + 5/(a/h)^2 if a/h ≤ 3 else 5.34", kv_calc},
                     quantity(r.kv.kv), ""),
        result_after("param_names", 3, {lp_formula, lp_calc}, quantity(r.cv.shown_lambda_p), ""),
        result_after("param_names", 4, {lr_formula, lr_calc}, quantity(r.cv.shown_lambda_r), ""),
        result_after("param_names", 5, {cv_formula, cv_calc}, quantity(r.cv.cv1), ""),
        result_after("param_names", 6,
                     {"Vn = 0.6 * Fy * Aw * Cv / 1000",
                      "Vn = 0.6 * " + Fys + " * " + num(r.Aw) + " * " + num(r.cv.cv1) + " / 1000"},
                     quantity(r.Vn), "kN"),
        // The state keeps the language of the calculation at a switch.
        result_after("param_names", 7, {"N/A", "N/A"}, stays_on_screen(state_text(state.en, state.fa)), ""),
    };
}

}  // namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_2_1_i_and_channel

// The shear menu opens this window by these three names, so they must stay equal to those its
// button carries.
KELVARON_REGISTER_WINDOW("Shear", "NominalShearCalc_10_2_6_2_1_IandChannel", "NominalShearCalcGUI",
                         kelvaron::calc::shear::nominal_shear_calc_10_2_6_2_1_i_and_channel::NominalShearCalcGUI)
