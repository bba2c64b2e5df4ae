#include "calculators/flexure/PlasticMomentCalc_10_2_5_3_CustomI.h"

#include <QPushButton>
#include <cmath>

#include "calculators/flexure/flexure_texts.h"
#include "framework/chart/line_chart.h"
#include "framework/registry.h"

namespace kelvaron::calc::flexure::plastic_moment_calc_10_2_5_3_custom_i {

using namespace kelvaron::ui;
namespace fx = kelvaron::flexure;

namespace {

WindowConfig custom_i_config()
{
    WindowConfig c = picture_section_config(Flow::NoExport);
    return c;
}

void add_texts(TextTable& t)
{
    add_moment_texts(t);
    add_rule_refusal_texts(t);
    t.add("window_title", "Nominal Moment Calculation (Mn) - Custom I-Section (10-2-5-3)",
          "محاسبه لنگر خمشی اسمی (Mn) - مقطع I با ورق (10-2-5-3)");
    t.add("plot_button", "Plot Graph", "ترسیم نمودار");
    // These names pair by position with the twelve values compute() hands to param_rows, which
    // carry a value and a unit but no name. The eighth name, Zx, belongs to the eighth value, in
    // mm³. Insert or move an entry in both languages and in compute() together.
    t.add("param_names",
          QStringList{"Flange status", "λ_f", "λ_pf", "λ_rf", "Unbraced length (Lb)", "Plastic length (Lp)",
                      "Critical length (Lr)", "Plastic modulus (Zx)", "Elastic modulus (Sx)", "Plastic moment (Mp)",
                      "Nominal moment (Mn)", "Limit state"},
          QStringList{"وضعیت بال", "λ_f", "λ_pf", "λ_rf", "طول مهارنشده (Lb)", "طول پلاستیک (Lp)", "طول بحرانی (Lr)",
                      "مدول پلاستیک (Zx)", "مدول الاستیک (Sx)", "لنگر پلاستیک (Mp)", "لنگر خمشی اسمی (Mn)",
                      "حالت حدی"});
    // The plot handler finds this text by putting "error_" before the rule's code. With a point
    // every 100 mm up to 2 Lr, 100000 points are reached at an Lr of about 5,000,000 mm.
    t.add("error_curve_too_long", "The chart would need more than 100000 points (Lr = {} mm).",
          "نمودار به بیش از 100000 نقطه نیاز دارد (Lr = {} mm).");
    t.add("chart_title", "Nominal Moment Plot for Custom I-Section (Section 10-2-5-3)",
          "نمودار لنگر خمشی برای Custom I-Section (بخش 10-2-5-3)");
    t.add("chart_lt_legend", "Lateral-Torsional Buckling", "کمانش جانبی-پیچشی");
    t.add("chart_lb_legend", "Local Buckling", "کمانش موضعی بال");
    t.add("chart_x", "Unbraced Length (L_b) [mm]", "طول مهارنشده (L_b) [mm]");
    t.add("chart_y", "Nominal Moment (M_n) [kN.m]", "لنگر خمشی اسمی (M_n) [kN.m]");
}

}  // namespace

PlasticMomentCalcCustomI::PlasticMomentCalcCustomI() : CalculatorWindow(custom_i_config())
{
    add_texts(texts);
    bf = number("bf").label("Flange width (bf) (mm):", "عرض بال (bf) (mm):").positive();
    tf = number("tf").label("Flange thickness (tf) (mm):", "ضخامت بال (tf) (mm):").positive();
    hw = number("hw").label("Web height (hw) (mm):", "ارتفاع جان (hw) (mm):").positive();
    tw = number("tw").label("Web thickness (tw) (mm):", "ضخامت جان (tw) (mm):").positive();
    E = number("E").label("Modulus of elasticity (E) (MPa):", "مدول الاستیسیته (E) (MPa):").starts("200000").positive();
    Fy = number("Fy").label("Yield stress (Fy) (MPa):", "تنش تسلیم (Fy) (MPa):").starts("235").positive();
    // Zero is accepted here, unlike in the other seven fields: it stands for a beam braced along
    // its whole length.
    Lb = number("Lb").label("Unbraced length (Lb) (mm):", "طول مهار نشده (Lb) (mm):").starts("0").non_negative();
    Cb = number("Cb").label("Bending coefficient (Cb):", "ضریب خمشی (Cb):").starts("1.0").positive();
    // Plot Graph draws while a result is held; an edit keeps it.
    plot_button = add_button("plot_button", ButtonFollows::HeldResult);
    // The lambda drops the returned window pointer, which is of use to code that calls the slot
    // directly.
    connect(plot_button, &QPushButton::clicked, this, [this] { plot_button_pushed(); });
    build();
}

fx::CustomIInput PlasticMomentCalcCustomI::input_of(const Inputs& in) const
{
    fx::CustomIInput c;
    // Filled by position in the order bf, tf, hw, tw. Two swapped entries would still compile and
    // give the strength of another section.
    c.plates = {in[bf], in[tf], in[hw], in[tw]};
    c.E = in[E];
    c.Fy = in[Fy];
    c.Lb = in[Lb];
    c.Cb = in[Cb];
    return c;
}

std::vector<ResultRow> PlasticMomentCalcCustomI::compute(const Inputs& in)
{
    const fx::CustomIResult r = fx::calculate_custom_i(input_of(in));
    const fx::LtbResult& l = r.ltb;
    const RowValue flange = element_status_value(r.flange);
    // Names the lateral state and the flange class side by side, whichever of them gives the lower
    // strength. It takes the language as a parameter because the last row needs the English and
    // the Persian wording at once.
    const auto state_in = [&](const QString& lang) {
        return pick(lang, "Maximum (", "حداکثر (") + lateral_state_word(l.state, lang) + ", " +
               element_status_word(r.flange, lang) + ")";
    };
    return param_rows({{flange, ""},
                       {quantity(r.lambda_f), ""},
                       {quantity(r.lambda_pf), ""},
                       {quantity(r.lambda_rf), ""},
                       {quantity(l.input.Lb), "mm"},
                       {quantity(l.Lp), "mm"},
                       {quantity(l.Lr), "mm"},
                       {quantity(l.input.section.Zx), "mm³"},
                       {quantity(l.input.section.Sx), "mm³"},
                       {quantity(l.Mp), "kN.m"},
                       {quantity(r.Mn), "kN.m"},
                       {state_text(state_in("en"), state_in("fa")), ""}});
}

ChartWindow* PlasticMomentCalcCustomI::plot_button_pushed()
{
    // Set by the last statement of the try block, so a failure caught below shows its box and
    // returns nullptr.
    ChartWindow* window = nullptr;
    try {
        // A field emptied or broken since the calculation is refused.
        const Inputs in = read_inputs(false, true);
        if (!inputs_valid(in)) throw CalculationError(t("error_invalid_input"));
        const fx::CustomIResult r = fx::calculate_custom_i(input_of(in));
        LineChart chart;
        LineChart::Curve lt, lb;
        // Each point holds both strengths at one Lb, so the two curves share their x values. At a
        // given length the lower curve is the one that limits the moment.
        for (const fx::CustomICurvePoint& p : fx::custom_i_curve(r)) {
            lt.x << p.Lb;
            lt.y << p.Mn_LT;
            lb.x << p.Lb;
            lb.y << p.Mn_LB;
        }
        lt.legend = t("chart_lt_legend");
        lb.color = Qt::red;
        lb.style = Qt::DashLine;
        lb.legend = t("chart_lb_legend");
        chart.curves = {lt, lb};
        // Taken from the same result as the curves, so the two marks fall where the lateral curve
        // leaves its plateau (Lp) and where elastic buckling begins (Lr).
        chart.lines = {{r.ltb.Lp, Qt::darkGreen, "L_p"}, {r.ltb.Lr, Qt::magenta, "L_r"}};
        chart.title = t("chart_title");
        chart.axis_x = t("chart_x");
        chart.axis_y = t("chart_y");
        chart.size_inches = QSizeF(8, 6);
        window = show_line_chart(chart, this);
    } catch (const RuleError& e) {
        // A rule with a text of its own in the current language shows that one, for example code
        // curve_too_long through error_curve_too_long. Other rules fall back to the general
        // failure text.
        const QString key = "error_" + QString::fromStdString(e.code());
        QString text = texts.has(language, key) ? t(key) : failure_text(e);
        // The values go into the text one after another, in the order the rule lists them; an
        // infinity or NaN is passed over.
        for (double v : e.values())
            if (std::isfinite(v)) text = fill(text, num(v));
        error_box(fill(t("error_calculation"), text));
    } catch (const std::exception& e) {
        // The table and the held result stay as they are.
        error_box(fill(t("error_calculation"), failure_text(e)));
    }
    return window;
}

}  // namespace kelvaron::calc::flexure::plastic_moment_calc_10_2_5_3_custom_i

KELVARON_REGISTER_WINDOW("Mp-Moment/10-2-5", "PlasticMomentCalc_10_2_5_3_CustomI", "PlasticMomentCalcCustomI",
                         kelvaron::calc::flexure::plastic_moment_calc_10_2_5_3_custom_i::PlasticMomentCalcCustomI)
