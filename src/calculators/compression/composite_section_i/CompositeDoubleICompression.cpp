#include "calculators/compression/composite_section_i/CompositeDoubleICompression.h"

#include <QPushButton>
#include <QVector>
#include <algorithm>
#include <memory>

#include "calculators/compression/buckling_texts.h"
#include "core/compression/built_up.h"
#include "framework/chart/chart_view.h"
#include "framework/chart/column_curve_chart.h"
#include "framework/registry.h"

namespace kelvaron::calc::compression::composite_section_i::composite_double_i_compression {

namespace core = kelvaron::compression;
using namespace calc::compression::bast_page80;
using ui::Refusal;

namespace {

// These names drive both the building of the form and the sign check, so a name added here gets
// both; evaluate still has to read the new field itself.
const char* const kInputs[] = {"d", "tw", "bf", "tf", "Kx", "Ky", "Lx", "Ly", "E", "Fy"};

struct Member {
    core::DoubleISection section;
    core::DoubleIStrength strength;
};

}  // namespace

// Ten fields from grid row 1 on end at row 10, above button row 12; adding more of them may mean
// moving that row down.
CompositeDoubleICompression::CompositeDoubleICompression()
    : CalculatorWindow(built_up_config("Compression/CompositeSectionICompression",
                                  QRect(100, 50, 1200, 700), {200, 100, 50},
                                  "CompositeDoubleIResults.xlsx", 12, false))
{
    add_built_up_texts(texts);
    ::kelvaron::calc::compression::add_buckling_state_texts(texts);
    texts.add("window_title", "Compressive Strength Calculation for Composite Double I-Shape Section",
              "محاسبه مقاومت فشاری مقطع مرکب دوبل I شکل");
    texts.add("E_label", "Modulus of Elasticity (E) (MPa):", "مدول الاستیسیته (E) (MPa):");
    texts.add("Fy_label", "Yield Stress (Fy) (MPa):", "تنش تسلیم (Fy) (MPa):");
    texts.add("plot_button", "Plot Fcr vs λ_max", "نمودار Fcr در مقابل λ_max");
    texts.add("error_invalid_input",
              "Please enter positive values for all inputs (Kx and Ky can be zero).",
              "لطفاً مقادیر مثبت برای همه ورودی\u200cها وارد کنید (Kx و Ky می\u200cتوانند صفر "
              "باشند).");
    texts.add("error_lambda_max", "Slenderness ratio (λ_max = {}) exceeds 200.",
              "نسبت لاغری (λ_max = {}) بیش از 200 است.");
    // Three headers stand against the three widths 200, 100 and 50 given above, since the rows
    // here carry no calculation description.
    texts.add("table_headers", QStringList{"Parameter", "Value", "Unit"},
              QStringList{"پارامتر", "مقدار", "واحد"});
    // compute refers to these names by index 0 to 14, so both lists need the same fifteen entries
    // in the same order.
    texts.add("param_names",
              QStringList{"Equivalent Section Area (Ag)", "Centroid (x_c)", "Centroid (y_c)",
                          "Moment of Inertia (Ix_total)", "Moment of Inertia (Iy_total)",
                          "Radius of Gyration (rx_total)", "Radius of Gyration (ry_total)",
                          "Slenderness Ratio (λ_x)", "Slenderness Ratio (λ_y)",
                          "Slenderness Ratio (λ_max)", "Elastic Buckling Stress (Fe)",
                          "Critical Stress (Fcr)", "Nominal Compressive Strength (Pn)",
                          "Design Compressive Strength (ΦPn)", "Buckling State"},
              QStringList{"مساحت مقطع معادل (Ag)", "مرکز ثقل (x_c)", "مرکز ثقل (y_c)",
                          "ممان اینرسی (Ix_total)", "ممان اینرسی (Iy_total)",
                          "شعاع ژیراسیون (rx_total)", "شعاع ژیراسیون (ry_total)",
                          "نسبت لاغری (λ_x)", "نسبت لاغری (λ_y)", "نسبت لاغری (λ_max)",
                          "تنش کمانش الاستیک (Fe)", "تنش بحرانی (Fcr)",
                          "مقاومت فشاری اسمی (Pn)", "مقاومت فشاری طراحی (ΦPn)", "حالت کمانش"});

    for (const char* name : kInputs) {
        const QString n = name;
        // The length factors and the steel values start filled in; d, tw, bf, tf, Lx and Ly start
        // empty for the user to type.
        add_input(n, n == "Kx" || n == "Ky" ? "1.0" : n == "E" ? "200000" : n == "Fy" ? "240" : "");
    }
    plot_button = add_button("plot_button", true);
    build();
    connect(plot_button, &QPushButton::clicked, this, [this] { plot_fcr_vs_lambda(); });
}

// Of the ten fields only Kx and Ky may be zero under field_sign_ok; the first failing field ends
// the search.
bool CompositeDoubleICompression::inputs_valid(const Inputs& in) const
{
    for (const char* name : kInputs)
        if (!calc::compression::bast_page80::field_sign_ok(in, name)) return false;
    return true;
}

void CompositeDoubleICompression::check_at_calculate(const Inputs& in) const
{
    if (!inputs_valid(in)) throw Refusal(t("error_invalid_input"), t("error_invalid_input"));
}

namespace {

// Section and strength of the member; refuses a slenderness above 200.
Member evaluate(const Inputs& in, const QString& refusal_template)
{
    Member m;
    m.section = core::double_i_section(calc::compression::bast_page80::i_profile(in));
    // The braces fill the rule's input by position and all nine values are numbers, so swapping
    // two of them, say rx_total and ry_total, would still compile and give a wrong strength.
    m.strength = core::double_i_compressive_strength({m.section.Ag, m.section.rx_total,
                                                     m.section.ry_total, in["Kx"], in["Ky"],
                                                     in["Lx"], in["Ly"], in["E"], in["Fy"]});
    // The check comes after the strength rule because lambda_max is one of its results; the
    // message quotes that value in place of {}.
    if (!m.strength.valid()) {
        const QString text = ui::fill(refusal_template, ui::CalculatorWindow::num(m.strength.lambda_max));
        throw Refusal(text, text);
    }
    return m;
}

}  // namespace

std::vector<ResultRow> CompositeDoubleICompression::compute(const Inputs& in)
{
    const Member m = evaluate(in, t("error_lambda_max"));
    const auto& s = m.section;
    const auto& k = m.strength;
    const ui::RowValue state = ::kelvaron::calc::compression::buckling_state_value(texts, k.state);
    // Fe has no finite value when both length factors are zero.
    const ui::RowValue fe = k.Fe ? ui::quantity(*k.Fe) : ui::state_text("Invalid", "نامعتبر");
    using ui::quantity;
    // Each row with its name (by its place in "param_names"), its value and its unit.
    const auto r = [](int name, const ui::RowValue& value, const QString& unit) {
        return ui::result("param_names", name, value, unit);
    };
    return {r(0, quantity(s.Ag), "mm²"),          r(1, quantity(s.x_c), "mm"),
            r(2, quantity(s.y_c), "mm"),          r(3, quantity(s.Ix_total), "mm⁴"),
            r(4, quantity(s.Iy_total), "mm⁴"),    r(5, quantity(s.rx_total), "mm"),
            r(6, quantity(s.ry_total), "mm"),     r(7, quantity(k.lambda_x), ""),
            r(8, quantity(k.lambda_y), ""),       r(9, quantity(k.lambda_max), ""),
            r(10, fe, "MPa"),                     r(11, quantity(k.Fcr), "MPa"),
            r(12, quantity(k.Pn), "kN"),          r(13, quantity(k.phi_Pn), "kN"),
            r(14, state, "")};
}

ui::ChartWindow* CompositeDoubleICompression::plot_fcr_vs_lambda()
{
    // Set only by the last statement of the block below, so a refusal or failure on the way leaves
    // it null.
    ui::ChartWindow* window = nullptr;
    guarded([&] {
        const Inputs in = read_inputs(true);
        // The signs are checked here because this slot does not go through the Calculate button.
        check_at_calculate(in);
        const Member m = evaluate(in, t("error_lambda_max"));
        ui::ColumnCurveChart chart;
        // The curve depends on E and Fy alone, not on the section; slenderness and stress are
        // appended in pairs, so both lists keep equal length.
        for (const auto& p : core::column_curve(in["E"], in["Fy"])) {
            chart.slenderness << p.slenderness;
            chart.fcr << p.fcr;
        }
        chart.title = tr2("Critical Stress (Fcr) vs Slenderness Ratio (λ_max)",
                          "تنش بحرانی (Fcr) در مقابل نسبت لاغری (λ_max)");
        chart.curve_legend = "Fcr vs λ_max";
        chart.axis_x = "λ_max";
        chart.limit = core::slenderness_branch_limit(in["E"], in["Fy"]);
        chart.limit_symbol = "λ";
        chart.limit_width = 1.0;
        // lambda_max, not lambda_x or lambda_y, places the member on the chart, paired with the
        // Fcr found for it.
        chart.point_x = m.strength.lambda_max;
        chart.point_y = m.strength.Fcr;
        chart.size_inches = QSizeF(8, 6);  // 8 x 6 inches of plot
        window = ui::show_column_curve(chart, nullptr);
    });
    return window;
}

}  // namespace kelvaron::calc::compression::composite_section_i::composite_double_i_compression

// Stands outside the namespace, hence the fully qualified class name. The folder path is the same
// string that the constructor gives to built_up_config.
KELVARON_REGISTER_WINDOW("Compression/CompositeSectionICompression", "CompositeDoubleICompression",
                         "CompositeDoubleICompression",
                         kelvaron::calc::compression::composite_section_i::composite_double_i_compression::
                             CompositeDoubleICompression)
