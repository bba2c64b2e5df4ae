#include "calculators/compression_composite_section_i/CompositeDoubleICompression.h"

#include <QPushButton>
#include <QVector>
#include <algorithm>
#include <memory>
#include <qcustomplot.h>

#include "calculators/compression/buckling_texts.h"
#include "core/compression/built_up.h"
#include "framework/chart/chart_view.h"
#include "framework/registry.h"

namespace kelvaron::calc::compression_composite_section_i::composite_double_i_compression {

namespace core = kelvaron::compression;
using compression_bast_page80::built_up_config;
using compression_bast_page80::Refusal;

namespace {

// Gives both the screen order of the fields and the set that inputs_valid checks. A name added
// here also needs a label text and the right sign rule in field_sign_ok, which holds a name it
// does not list to be strictly positive.
const char* const kInputs[] = {"d", "tw", "bf", "tf", "Kx", "Ky", "Lx", "Ly", "E", "Fy"};

// Keeps the strength together with the section it was computed from, so that compute can list both
// after one evaluation.
struct Member {
    core::DoubleISection section;
    core::DoubleIStrength strength;
};

}  // namespace

CompositeDoubleICompression::CompositeDoubleICompression()
    : BuiltUpForm(built_up_config("Compression/CompositeSectionICompression",
                                  QRect(100, 50, 1200, 700), {200, 100, 50},
                                  "CompositeDoubleIResults.xlsx"))
{
    add_shared_texts();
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
    texts.add("table_headers", QStringList{"Parameter", "Value", "Unit"},
              QStringList{"پارامتر", "مقدار", "واحد"});
    // The order is a contract with compute, which finds a name by its position: entry 10 is Fe,
    // entry 14 the buckling state.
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
        input(n, n == "Kx" || n == "Ky" ? "1.0" : n == "E" ? "200000" : n == "Fy" ? "240" : "");
    }
    // The button has to be declared before build_form, which lays it out between Calculate and
    // save, and before any validation, because validation_changed uses plot_button without a null
    // check.
    plot_button = extra_button("plot_button");
    build_form(1, 12, false);
    connect(plot_button, &QPushButton::clicked, this, [this] { plot_fcr_vs_lambda(); });
}

bool CompositeDoubleICompression::inputs_valid(const Inputs& in) const
{
    // Kx and Ky pass at zero, the other eight fields must be greater than zero; the first failing
    // name ends the check.
    for (const char* name : kInputs)
        if (!compression_bast_page80::field_sign_ok(in, name)) return false;
    return true;
}

// Throws Refusal in place of the default failure, so the box shows the text without an error
// prefix. The chart calls this too, since its button does not pass through Calculate.
void CompositeDoubleICompression::recheck(const Inputs& in) const
{
    if (!inputs_valid(in)) throw Refusal(t("error_invalid_input"), t("error_invalid_input"));
}

// Follows the fields, not the held result: the chart reads the inputs itself, so it can be drawn
// before Calculate has been pushed.
void CompositeDoubleICompression::validation_changed(bool valid)
{
    plot_button->setEnabled(valid);
}

namespace {

// Section and strength of the member; refuses a slenderness above 200.
Member evaluate(const Inputs& in, const QString& refusal_template)
{
    // The template comes in as an argument because this free function cannot reach the window's
    // texts. With lambda_max = 250 the placeholder {} receives 250, and the same sentence serves
    // as box and row text.
    Member m;
    m.section = core::double_i_section(compression_bast_page80::i_profile(in));
    // The area and radii come from the section, so it must be computed first. The braces fill by
    // position: radii, factors and lengths each go x before y, and a swapped pair would give wrong
    // results without any error.
    m.strength = core::double_i_compressive_strength({m.section.Ag, m.section.rx_total,
                                                     m.section.ry_total, in["Kx"], in["Ky"],
                                                     in["Lx"], in["Ly"], in["E"], in["Fy"]});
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
    const QString state = ::kelvaron::calc::compression::buckling_state_text(texts, language, k.state);
    // Fe has no finite value when both length factors are zero.
    const QString fe = k.Fe ? num(*k.Fe) : invalid_text();
    // values and units run parallel to param_names: index 10 joins the Fe name, fe and MPa, index
    // 12 the Pn name and kN. A new quantity needs an entry at the same position in values, in
    // units and in both language lists.
    const QStringList values{num(s.Ag),       num(s.x_c),        num(s.y_c),      num(s.Ix_total),
                             num(s.Iy_total), num(s.rx_total),   num(s.ry_total), num(k.lambda_x),
                             num(k.lambda_y), num(k.lambda_max), fe,              num(k.Fcr),
                             num(k.Pn),       num(k.phi_Pn),     state};
    const QStringList units{"mm²", "mm", "mm", "mm⁴", "mm⁴", "mm", "mm", "",
                            "",    "",   "MPa", "MPa", "kN", "kN", ""};
    std::vector<ResultRow> rows;
    for (int i = 0; i < values.size(); ++i) rows.push_back(ui::row("param_names", i, {values[i], units[i]}));
    return rows;
}

// Returns the chart window, or nullptr when the inputs are refused or the drawing fails; guarded
// has then shown the box and dropped the held result as well.
ui::ChartWindow* CompositeDoubleICompression::plot_fcr_vs_lambda()
{
    ui::ChartWindow* window = nullptr;
    guarded([&] {
        // The fields are read afresh instead of using the last calculation, so the re-check has to
        // be repeated here before evaluate.
        const Inputs in = read_inputs(true);
        recheck(in);
        const Member m = evaluate(in, t("error_lambda_max"));
        const double E = in["E"];
        const double Fy = in["Fy"];
        const auto curve = core::column_curve(E, Fy);
        QVector<double> x, y;
        for (const auto& p : curve) {
            x << p.slenderness;
            y << p.fcr;
        }
        // Needs at least one curve point, since the maximum of an empty list cannot be
        // dereferenced. This stress scales the drawing: with top = 240 the axis ends at 264 and
        // the limit label sits at 216.
        const double top = *std::max_element(y.begin(), y.end());
        const double limit = core::slenderness_branch_limit(E, Fy);
        const double lambda = m.strength.lambda_max;
        const double fcr = m.strength.Fcr;
        const QString title = ui::pick(language, "Critical Stress (Fcr) vs Slenderness Ratio (λ_max)",
                                       "تنش بحرانی (Fcr) در مقابل نسبت لاغری (λ_max)");

        // Held by unique_ptr until everything is drawn, so an exception on the way destroys the
        // half-built window; release comes only after show.
        auto chart = std::make_unique<ui::ChartWindow>(title);
        auto* view = chart->view;
        view->add_curve(x, y, Qt::blue, 2, Qt::SolidLine, "Fcr vs λ_max");
        view->add_vertical_line(limit, 0, 1.1 * top, Qt::red, 1, Qt::DashLine,
                                "Limit (λ = " + num(limit) + ")");
        view->add_point(lambda, fcr, Qt::red, 8, "Current Point");
        view->add_text(limit, 0.9 * top, "Limit\nλ = " + num(limit), Qt::AlignTop | Qt::AlignHCenter);
        view->add_text(lambda, fcr, "Current\n(" + num(lambda) + ", " + num(fcr) + ")",
                       Qt::AlignBottom | Qt::AlignHCenter);
        view->set_title(title);
        view->set_axis_labels("λ_max", "Fcr (MPa)");
        view->set_grid(true);
        // The range ends at the slenderness limit of evaluate, so the current point falls inside
        // the chart.
        view->set_x_range(0, 200);
        view->set_y_range(0, 1.1 * top);
        view->place_legend_best();
        view->remember_view();
        view->plot->replot();
        // 8 x 6 inches of plot.
        const int dpi = chart->logicalDpiX() > 0 ? chart->logicalDpiX() : 96;
        // At 96 dpi this gives 768 x 616 px, the 40 px being added to the 6 inches of height.
        chart->resize(8 * dpi, 6 * dpi + 40);
        chart->show();
        window = chart.release();
    });
    return window;
}

}  // namespace kelvaron::calc::compression_composite_section_i::composite_double_i_compression

KELVARON_REGISTER_WINDOW("Compression/CompositeSectionICompression", "CompositeDoubleICompression",
                         "CompositeDoubleICompression",
                         kelvaron::calc::compression_composite_section_i::composite_double_i_compression::
                             CompositeDoubleICompression)
