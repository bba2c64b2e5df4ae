/*
 * Calculates the bending strength of a rectangular tube with one wall thickness and shows it in
 * fifteen rows. compute() gathers the fields, lets calculate_box_flexure() either refuse or return
 * a result, and then uses the flange's class to choose the state text, the formula text and
 * whether the effective width rows carry numbers. The texts registered in add_texts() are found
 * again by key or by position, so the two functions have to change together.
 */
#include "calculators/flexure/mp_moment/NominalMomentCalc_10_2_5_7_BoxHSS.h"

#include <QComboBox>

#include "calculators/flexure/flexure_texts.h"
#include "core/flexure/hollow_flexure.h"
#include "framework/registry.h"

namespace kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_7_box_hss {

using namespace kelvaron::ui;
namespace fx = kelvaron::flexure;

namespace {

// The fifteen entries of param_names follow the order of the values in compute(), in both
// languages.
void add_texts(TextTable& t)
{
    add_moment_texts(t);
    add_wall_refusal_text(t);
    t.add("window_title", "Nominal Moment Calculation (Mn) - Box and HSS Sections",
          "محاسبه لنگر خمشی اسمی (Mn) - مقاطع قوطی و HSS");
    t.add("state_Yielding", "Yielding", "تسلیم (Yielding)");
    t.add("state_Non-compact_Buckling", "Local Buckling (Non-compact)", "کمانش موضعی (غیرفشرده)");
    t.add("state_Slender_Buckling", "Local Buckling (Slender)", "کمانش موضعی (لاغر)");
    t.add("param_names",
          QStringList{"Section Type", "Bending Axis", "Thickness (t)", "Yield Stress (Fy)", "Elastic Modulus (S)",
                      "Plastic Modulus (Z)", "Plastic Moment (Mp)", "λ", "λ_p", "λ_r", "Section Compactness",
                      "Effective Width (be)", "Effective Elastic Modulus (Se)", "Strength Formula",
                      "Nominal Moment (Mn)"},
          QStringList{"نوع مقطع", "محور خمشی", "ضخامت (t)", "تنش تسلیم (Fy)", "مدول الاستیک (S)", "مدول پلاستیک (Z)",
                      "لنگر پلاستیک (Mp)", "λ", "λ_p", "λ_r", "وضعیت فشردگی مقطع", "عرض مؤثر (be)",
                      "مدول الاستیک مؤثر (Se)", "فرمول مقاومت", "لنگر خمشی اسمی (Mn)"});
    t.add("formula_compact", "Mn = Mp = Fy·Z", "Mn = Mp = Fy·Z");
    t.add("formula_non_compact", "Mn = Mp − (Mp − Fy·S)·(λ − λp)/(λr − λp)", "Mn = Mp − (Mp − Fy·S)·(λ − λp)/(λr − λp)");
    // For b = 300, t = 5, E = 200000 and Fy = 240, √(E/Fy) is 28.87 and b/t is 60, so be =
    // 277.1·(1 − 0.183), about 226 mm, which is below b and therefore stands.
    t.add("formula_slender",
          "Mn = Fy·Se, Se of the section with the effective compression flange width be = 1.92·t·√(E/Fy)·[1 − "
          "0.38/(b/t)·√(E/Fy)] ≤ b",
          "Mn = Fy·Se، Se مقطع با عرض مؤثر بال فشاری be = 1.92·t·√(E/Fy)·[1 − 0.38/(b/t)·√(E/Fy)] ≤ b");
}

}  // namespace

NominalMomentCalcBoxHSS::NominalMomentCalcBoxHSS() : CalculatorWindow(nominal_moment_config())
{
    add_texts(texts);
    section_type =
        option("section_type").label("Section Type:", "نوع مقطع:").items({"Box", "HSS"}, {"قوطی (Box)", "HSS"});
    // Strong must stay first, because compute() reads index 0 as the strong axis and the other as
    // the weak one.
    axis_type = option("axis_type")
                    .label("Bending Axis:", "محور خمشی:")
                    .items({"Strong", "Weak"}, {"قوی (Strong)", "ضعیف (Weak)"});
    B = number("B").label("Section Width (B) (mm):", "عرض مقطع (B) (mm):").positive();
    H = number("H").label("Section Height (H) (mm):", "ارتفاع مقطع (H) (mm):").positive();
    // Inside this class the plain name t means this field and hides the text lookup t(key) that
    // other windows use. That is why compute() fetches its texts with text_value(*this, key).
    t = number("t").label("Thickness (t) (mm):", "ضخامت (t) (mm):").positive();
    E = number("E").label(kElasticityLabel.en, kElasticityLabel.fa).starts("200000").positive();
    Fy = number("Fy").label(kYieldLabel.en, kYieldLabel.fa).starts("240").positive();
    build();
}

std::vector<ResultRow> NominalMomentCalcBoxHSS::compute(const Inputs& in)
{
    // The Box or HSS choice is not part of this input: it shows in the first row, and both choices
    // run the same calculation.
    fx::BoxFlexureInput b;
    b.B = in[B];
    b.H = in[H];
    b.t = in[t];
    b.E = in[E];
    b.Fy = in[Fy];
    b.axis = index(axis_type) == 0 ? fx::BendingAxis::Strong : fx::BendingAxis::Weak;
    // The calculation runs inside the wrapper so that a refusal for a wall too thick is shown with
    // the window's own text in both languages. No row is built in that case.
    const fx::BoxFlexureResult r =
        refusing_with_texts(*this, {"wall_too_thick"}, [&] { return fx::calculate_box_flexure(b); });
    const RowValue state =
        status_value(*this, r.flange, {"state_Yielding", "state_Non-compact_Buckling", "state_Slender_Buckling"});
    // be and Se have a meaning for a slender flange alone; the other classes show the two rows as
    // not applicable.
    const bool slender = r.flange == fx::ElementStatus::Slender;
    // Indexed by the numeric value of ElementStatus, so the order must stay compact, non-compact,
    // slender like the enumeration.
    static const char* const formula_keys[] = {"formula_compact", "formula_non_compact", "formula_slender"};
    // The choices, the wall, the moduli and Mp, the flange's ratio against
    // its limits and state, the effective width and modulus of a slender
    // flange, the formula taken and Mn.
    return param_rows({{chosen_item(section_type), ""}, {chosen_item(axis_type), ""}, {quantity(b.t), "mm"},
                       {quantity(b.Fy), "MPa"}, {quantity(r.S), "mm³"}, {quantity(r.Z), "mm³"},
                       {quantity(r.Mp), "kN.m"}, {quantity(r.lambda), ""}, {quantity(r.lambda_p), ""},
                       {quantity(r.lambda_r), ""}, {state, ""},
                       {slender ? quantity(r.be) : not_applicable(), "mm"},
                       {slender ? quantity(r.Se) : not_applicable(), "mm³"},
                       {text_value(*this, formula_keys[static_cast<int>(r.flange)]), ""}, {quantity(r.Mn), "kN.m"}});
}

}  // namespace kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_7_box_hss

KELVARON_REGISTER_WINDOW("Mp-Moment/10-2-5", "NominalMomentCalc_10_2_5_7_BoxHSS", "NominalMomentCalcBoxHSS",
                         kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_7_box_hss::NominalMomentCalcBoxHSS)
