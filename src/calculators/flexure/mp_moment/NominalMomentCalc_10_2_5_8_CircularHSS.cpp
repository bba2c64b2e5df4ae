/*
 * Calculates the bending strength of a round tube from its outer diameter and wall and shows it in
 * eleven rows. There is no option to choose, so compute() runs straight through: the four inputs
 * go to calculate_round_flexure(), a refusal is shown with a text of this window, and otherwise
 * the result is listed with the wall's class. The names in add_texts() and the values in compute()
 * are matched by position.
 */
#include "calculators/flexure/mp_moment/NominalMomentCalc_10_2_5_8_CircularHSS.h"

#include "calculators/flexure/flexure_texts.h"
#include "core/flexure/hollow_flexure.h"
#include "framework/registry.h"

namespace kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_8_circular_hss {

using namespace kelvaron::ui;
namespace fx = kelvaron::flexure;

namespace {

void add_texts(TextTable& t)
{
    add_moment_texts(t);
    add_wall_refusal_text(t);
    t.add("window_title", "Nominal Moment Calculation (Mn) - Circular HSS Sections",
          "محاسبه لنگر خمشی اسمی (Mn) - مقاطع HSS دایره\u200cای");
    t.add("state_Compact", "Compact", "فشرده (Compact)");
    t.add("state_Non-compact", "Non-Compact", "غیرفشرده (Non-Compact)");
    t.add("state_Slender", "Slender", "لاغر (Slender)");
    // The two placeholders stand for the section's D/t and the limit it exceeds, in that order in
    // both languages. The key is error_ followed by the id dt_limit that compute() lists.
    t.add("error_dt_limit",
          "D/t ratio = {} exceeds the limit {}. This section is not usable per clause 10-2-5-8.",
          "نسبت D/t = {} از مقدار حدی {} بیشتر است. این مقطع طبق بند ۱۰-۲-۵-۸ قابل استفاده نیست.");
    // Eleven names in each language, in the order of the values in compute().
    t.add("param_names",
          QStringList{"D/t Ratio", "Compactness Limit (λ_p)", "Non-Compactness Limit (λ_r)", "Allowable D/t Limit",
                      "Section Area (A)", "Moment of Inertia (I)", "Elastic Section Modulus (S)",
                      "Plastic Section Modulus (Z)", "Plastic Moment (Mp)", "Section Compactness",
                      "Nominal Moment (Mn)"},
          QStringList{"نسبت D/t", "حد فشردگی (λ_p)", "حد غیرفشردگی (λ_r)", "حد مجاز D/t", "مساحت مقطع (A)",
                      "ممان اینرسی (I)", "مدول مقطع الاستیک (S)", "مدول مقطع پلاستیک (Z)", "لنگر پلاستیک (Mp)",
                      "وضعیت فشردگی مقطع", "لنگر خمشی اسمی (Mn)"});
}

}  // namespace

NominalMomentCalcCircularHSS::NominalMomentCalcCircularHSS() : CalculatorWindow(nominal_moment_config())
{
    add_texts(texts);
    D = number("D").label("Outer Diameter (D) (mm):", "قطر خارجی (D) (mm):").positive();
    // This field takes the plain name t within the class, so a text lookup written t(key) would
    // not compile here.
    t = number("t").label("Thickness (t) (mm):", "ضخامت (t) (mm):").positive();
    E = number("E").label(kElasticityLabel.en, kElasticityLabel.fa).starts("200000").positive();
    Fy = number("Fy").label(kYieldLabel.en, kYieldLabel.fa).starts("240").positive();
    build();
}

std::vector<ResultRow> NominalMomentCalcCircularHSS::compute(const Inputs& in)
{
    // Two refusals can end the calculation before a row is built: a wall too thick for the
    // diameter, and a D/t above the clause's limit.
    const fx::RoundFlexureResult r = refusing_with_texts(*this, {"wall_too_thick", "dt_limit"}, [&] {
        // The input is filled by position as D, t, E, Fy. All four are plain numbers, so a swapped
        // pair would go unnoticed by the compiler.
        return fx::calculate_round_flexure({in[D], in[t], in[E], in[Fy]});
    });
    // The wall is the one element classed here, and its class alone picks among the three texts.
    const RowValue state = status_value(*this, r.wall, {"state_Compact", "state_Non-compact", "state_Slender"});
    // D/t with its two limits and the wall's own, the section, the strengths.
    return param_rows({{quantity(r.D_t), ""}, {quantity(r.lambda_p), ""}, {quantity(r.lambda_r), ""},
                       {quantity(r.D_t_limit), ""}, {quantity(r.A), "mm²"}, {quantity(r.I), "mm⁴"},
                       {quantity(r.S), "mm³"}, {quantity(r.Z), "mm³"}, {quantity(r.Mp), "kN.m"}, {state, ""},
                       {quantity(r.Mn), "kN.m"}});
}

}  // namespace kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_8_circular_hss

KELVARON_REGISTER_WINDOW("Mp-Moment/10-2-5", "NominalMomentCalc_10_2_5_8_CircularHSS", "NominalMomentCalcCircularHSS",
                         kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_8_circular_hss::NominalMomentCalcCircularHSS)
