/*
 * Computes the nominal compressive strength of a steel section from its shape, sizes, effective
 * length and material, and shows it as a table or as a point on the column curve. The constructor
 * declares texts, selectors and inputs; the overrides then decide by the selected shape which
 * fields are visible, whether the values are valid and which picture fits. Table and chart both go
 * through evaluate, which computes the section properties, then the strength, and throws when the
 * slenderness is refused. The shape is read from the selector each time, not stored.
 */
#include "calculators/compression/CompressiveStrengthCalc_10_2_4_3.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <algorithm>

#include "calculators/compression/buckling_texts.h"
#include "framework/chart/column_curve_chart.h"
#include "framework/registry.h"

namespace kelvaron::calc::compression::compressive_strength_calc_10_2_4_3 {

using namespace kelvaron::ui;
namespace cc = kelvaron::compression;

namespace {

// The eighteen inputs in the order of the input panel.
const char* const kDimensionInputs[] = {"d",  "tw",         "bf", "tf", "bf_top", "bf_bot", "tf_top",
                                        "tf_bot", "hw",     "D",  "t_circular", "B",  "H",  "t_hss"};

// Shown for a value that does not apply (Fe at KL/r = 0).
const char* const kNotApplicable = "N/A";

WindowConfig compressive_strength_config()
{
    WindowConfig c;
    c.folder_path = "Compression";
    c.layout.tab_page = false;
    c.layout.buttons = ButtonPlacement::BesideFirst;
    c.layout.stretch_below_fields = true;
    c.layout.scroll_left_panel = true;
    c.layout.table_look_scroll_bars = true;
    c.layout.compact_row_height = 40;
    // The option selectors white, with a border, on the combo look of the frame.
    c.layout.selector_look = SelectorLook::White;
    c.validate_at_construction = true;
    c.loader = PictureLoader::Silent;
    c.layout.column_widths = {200, 100, 60};
    c.layout.table_width = 450;
    // Twelve rows match the longer list of row names; a circular section fills ten.
    c.layout.initial_rows = 12;
    c.flow = Flow::HeldValues;
    c.default_file_name = "CompressiveStrengthResults.xlsx";
    return c;
}

void add_texts(TextTable& t)
{
    add_buckling_state_texts(t);
    t.add("window_title", "Compressive Strength Calculation - Clause 10-2-4-3",
          "محاسبه مقاومت فشاری مقاطع - بند ۱۰-۲-۴-۳");
    t.add("section_type_label", "Section Type:", "نوع مقطع:");
    // The position in this list decides the shape, since current_shape passes the selector's index
    // to compression_shape_at. Both languages must keep the same order, and a moved entry needs
    // the same move in the core.
    t.add("section_types",
          QStringList{"I-Shape", "I-Shape (Different Flanges)", "Hollow Circular", "HSS",
                      "Solid Rectangular", "Solid Circular", "Tee", "Double Angle", "Channel (UAP)"},
          QStringList{"مقطع I", "مقطع I (بال\u200cهای متفاوت)", "لوله توخالی", "HSS", "مستطیل توپر",
                      "دایروی توپر", "مقطع T", "نبشی دوبل", "ناودانی (UAP)"});
    t.add("axis_label", "Buckling Axis:", "محور کمانش:");
    t.add("axis_types", QStringList{"X-Axis", "Y-Axis"}, QStringList{"محور X", "محور Y"});
    t.add("d_label", "Depth (d) (mm):", "طول ساق (d) (mm):");
    t.add("tw_label", "Web Thickness (tw) (mm):", "ضخامت جان (tw) (mm):");
    t.add("bf_label", "Flange Width (bf) (mm):", "عرض بال (bf) (mm):");
    t.add("tf_label", "Flange Thickness (tf) (mm):", "ضخامت بال (tf) (mm):");
    t.add("bf_top_label", "Top Flange Width (bf_top) (mm):", "عرض بال بالا (bf_top) (mm):");
    t.add("bf_bot_label", "Bottom Flange Width (bf_bot) (mm):", "عرض بال پایین (bf_bot) (mm):");
    t.add("tf_top_label", "Top Flange Thickness (tf_top) (mm):", "ضخامت بال بالا (tf_top) (mm):");
    t.add("tf_bot_label", "Bottom Flange Thickness (tf_bot) (mm):",
          "ضخامت بال پایین (tf_bot) (mm):");
    t.add("hw_label", "Web Height (hw) (mm):", "ارتفاع جان (hw) (mm):");
    t.add("D_label", "Outer Diameter (D) (mm):", "قطر خارجی (D) (mm):");
    t.add("t_circular_label", "Wall Thickness (t) (mm):", "ضخامت دیواره (t) (mm):");
    t.add("B_label", "Width (B) (mm):", "عرض (B) (mm):");
    t.add("H_label", "Height (H) (mm):", "ارتفاع (H) (mm):");
    t.add("t_hss_label", "Wall Thickness (t) (mm):", "ضخامت دیواره (t) (mm):");
    t.add("K_label", "Effective Length Factor (K):", "ضریب طول مؤثر (K):");
    t.add("L_label", "Unbraced Length (L) (mm):", "طول مهارنشده (L) (mm):");
    t.add("E_label", "Modulus of Elasticity (E) (MPa):", "مدول الاستیسیته (E) (MPa):");
    t.add("Fy_label", "Yield Stress (Fy) (MPa):", "تنش تسلیم (Fy) (MPa):");
    t.add("plot_button", "Plot Fcr vs KL/r", "نمودار Fcr در مقابل KL/r");
    t.add("table_headers", QStringList{"Parameter", "Value", "Unit"},
          QStringList{"پارامتر", "مقدار", "واحد"});
    t.add("error_invalid_input", "Please enter positive values for all inputs (K can be zero).",
          "لطفاً مقادیر مثبت برای همه ورودی\u200cها وارد کنید (K می\u200cتواند صفر باشد).");
    // compute picks these names by position, 0 to 11. Inserting a name shifts the later ones away
    // from their values unless the indices in compute move too.
    t.add("param_names_noncircular",
          QStringList{"Section Area (Ag)", "Centroid (x_c)", "Centroid (y_c)",
                      "Moment of Inertia (I_x)", "Moment of Inertia (I_y)",
                      "Radius of Gyration (r_x)", "Radius of Gyration (r_y)",
                      "Slenderness Ratio (KL/r)", "Elastic Buckling Stress (Fe)",
                      "Critical Stress (Fcr)", "Nominal Compressive Strength (Pn)", "Buckling State"},
          QStringList{"مساحت مقطع (Ag)", "مرکز ثقل (x_c)", "مرکز ثقل (y_c)", "ممان اینرسی (I_x)",
                      "ممان اینرسی (I_y)", "شعاع ژیراسیون (r_x)", "شعاع ژیراسیون (r_y)",
                      "نسبت لاغری (KL/r)", "تنش کمانش الاستیک (Fe)", "تنش بحرانی (Fcr)",
                      "مقاومت فشاری اسمی (Pn)", "حالت کمانش"});
    // One moment of inertia and one radius serve both axes here, so the positions differ from the
    // list above from index 4 on: KL/r is 5 here and 7 there.
    t.add("param_names_circular",
          QStringList{"Section Area (Ag)", "Centroid (x_c)", "Centroid (y_c)",
                      "Moment of Inertia (I)", "Radius of Gyration (r)", "Slenderness Ratio (KL/r)",
                      "Elastic Buckling Stress (Fe)", "Critical Stress (Fcr)",
                      "Nominal Compressive Strength (Pn)", "Buckling State"},
          QStringList{"مساحت مقطع (Ag)", "مرکز ثقل (x_c)", "مرکز ثقل (y_c)", "ممان اینرسی (I)",
                      "شعاع ژیراسیون (r)", "نسبت لاغری (KL/r)", "تنش کمانش الاستیک (Fe)",
                      "تنش بحرانی (Fcr)", "مقاومت فشاری اسمی (Pn)", "حالت کمانش"});
    // Texts chosen by language outside the table.
    t.add("error_slenderness", "Slenderness ratio (KL/r) exceeds 200.",
          "نسبت لاغری (KL/r) بیش از 200 است.");
    t.add("chart_title", "Critical Stress (Fcr) vs Slenderness Ratio (KL/r)",
          "تنش بحرانی (Fcr) در مقابل نسبت لاغری (KL/r)");
}

// Copies all fourteen sizes, including those the selected shape does not use; the callers pass the
// shape beside them.
cc::ShapeDimensions dimensions(const Inputs& in)
{
    cc::ShapeDimensions s;
    s.d = in["d"];
    s.tw = in["tw"];
    s.bf = in["bf"];
    s.tf = in["tf"];
    s.bf_top = in["bf_top"];
    s.bf_bot = in["bf_bot"];
    s.tf_top = in["tf_top"];
    s.tf_bot = in["tf_bot"];
    s.hw = in["hw"];
    s.D = in["D"];
    s.t_circular = in["t_circular"];
    s.B = in["B"];
    s.H = in["H"];
    s.t_hss = in["t_hss"];
    // The window asks for no gap: the two angles of the double angle touch.
    s.gap = 0.0;
    return s;
}

}  // namespace

// The texts go in first because the selectors and the button name their entries by key, and build
// comes last, once everything is declared.
CompressiveStrengthCalc::CompressiveStrengthCalc() : CalculatorWindow(compressive_strength_config())
{
    add_texts(texts);
    add_option("section_type", "section_types");
    add_option("axis", "axis_types");
    for (const char* name : kDimensionInputs) add_input(name);
    add_input("K", "1.0");
    add_input("L");
    add_input("E", "200000");
    add_input("Fy", "240");
    plot_button = add_button("plot_button", true);
    connect(plot_button, &QPushButton::clicked, this, [this] { plot_fcr_vs_klr(); });
    build();
}

// Falls back to index 0, the first section type, while the selector does not exist, so the methods
// that depend on the shape can be asked early. Indexing the const map with a missing name would
// give a null pointer instead.
cc::CompressionShape CompressiveStrengthCalc::current_shape() const
{
    const auto it = combos.constFind("section_type");
    return cc::compression_shape_at(it == combos.cend() ? 0 : it.value()->currentIndex());
}

// The axis is hidden for circular shapes, where it makes no difference. A size appears if the
// shape's own list contains its exact name; case matters, since "d" is the depth and "D" the outer
// diameter.
bool CompressiveStrengthCalc::input_visible(const QString& name) const
{
    const cc::CompressionShape shape = current_shape();
    if (name == "section_type") return true;
    if (name == "axis") return !cc::is_circular(shape);
    if (name == "K" || name == "L" || name == "E" || name == "Fy") return true;
    const std::string key = name.toStdString();
    const auto& used = cc::shape_dimension_names(shape);
    return std::find(used.begin(), used.end(), key) != used.end();
}

// K may be 0, while L, E and Fy must be above 0. Too great a slenderness is not caught here but in
// evaluate, since it depends on the computed radius.
bool CompressiveStrengthCalc::inputs_valid(const Inputs& in) const
{
    return cc::shape_dimensions_valid(current_shape(), dimensions(in)) && in["K"] >= 0.0 &&
           in["L"] > 0.0 && in["E"] > 0.0 && in["Fy"] > 0.0;
}

QString CompressiveStrengthCalc::rule_suffix(const Inputs&) const
{
    return QString::fromUtf8(cc::shape_relation_suffix(current_shape()));
}

// The section properties come first because the strength needs their area and radii. Both callers
// rely on the throw at the end: after a normal return they dereference the optional results
// without a test.
CompressiveStrengthCalc::Strength CompressiveStrengthCalc::evaluate(const Inputs& in) const
{
    const cc::CompressionShape shape = current_shape();
    Strength r;
    r.section = cc::calculate_section_properties(shape, dimensions(in));
    // A circular section has one radius; the X axis is the selector's first item.
    const bool about_x = !cc::is_circular(shape) && combos["axis"]->currentIndex() == 0;
    // A circular section is passed as axis Y while compute shows rx as its radius, so rx and ry
    // must be equal for such shapes.
    r.strength = cc::calculate_compressive_strength({
        about_x ? cc::BucklingAxis::X : cc::BucklingAxis::Y, r.section.Ag, r.section.rx,
        r.section.ry, in["K"], in["L"], in["E"], in["Fy"]});
    // With K = 1, L = 12000 and a radius of 50, KL/r is 240, above the 200 named in the message,
    // and the calculation ends here.
    if (!r.strength.valid()) throw CalculationError(t("error_slenderness"));
    return r;
}

std::vector<ResultRow> CompressiveStrengthCalc::compute(const Inputs& in)
{
    const Strength r = evaluate(in);
    const auto& p = r.section;
    const auto& s = r.strength;
    // Fe is optional: with K = 0 the ratio KL/r is 0 and the row says N/A, while Fcr and Pn are
    // still shown.
    const RowValue fe = s.fe ? quantity(*s.fe) : not_applicable(kNotApplicable, kNotApplicable);
    const RowValue state = buckling_state_value(texts, s.state);
    if (cc::is_circular(current_shape())) {
        const QString key = "param_names_circular";
        return {result(key, 0, quantity(p.Ag), "mm²"),      result(key, 1, quantity(p.x_c), "mm"),
                result(key, 2, quantity(p.y_c), "mm"),      result(key, 3, quantity(p.Ix), "mm⁴"),
                result(key, 4, quantity(p.rx), "mm"),       result(key, 5, quantity(s.slenderness), ""),
                result(key, 6, fe, "MPa"),                  result(key, 7, quantity(*s.fcr), "MPa"),
                result(key, 8, quantity(*s.pn), "kN"),      result(key, 9, state, "")};
    }
    const QString key = "param_names_noncircular";
    return {result(key, 0, quantity(p.Ag), "mm²"),  result(key, 1, quantity(p.x_c), "mm"),
            result(key, 2, quantity(p.y_c), "mm"),  result(key, 3, quantity(p.Ix), "mm⁴"),
            result(key, 4, quantity(p.Iy), "mm⁴"),  result(key, 5, quantity(p.rx), "mm"),
            result(key, 6, quantity(p.ry), "mm"),   result(key, 7, quantity(s.slenderness), ""),
            result(key, 8, fe, "MPa"),              result(key, 9, quantity(*s.fcr), "MPa"),
            result(key, 10, quantity(*s.pn), "kN"), result(key, 11, state, "")};
}

QString CompressiveStrengthCalc::picture_name() const
{
    switch (current_shape()) {
    case cc::CompressionShape::IShape:
    case cc::CompressionShape::IShapeDifferentFlanges: return "ISection.png";
    case cc::CompressionShape::HollowCircular: return "Circular.png";
    case cc::CompressionShape::Hss: return "HSS.png";
    case cc::CompressionShape::SolidRectangular: return "rec.png";
    case cc::CompressionShape::SolidCircular: return "CircularSteel.png";
    case cc::CompressionShape::Tee: return "Tee.png";
    case cc::CompressionShape::DoubleAngle: return "DubleAngle.jpg";
    case cc::CompressionShape::Channel: break;
    }
    return "Channel.png";
}

// The visible fields and the picture depend on the shape but not on the axis, so an axis change
// can skip the base class's handling.
void CompressiveStrengthCalc::option_changed(const QString& name, int index)
{
    // A new axis only re-validates: the shown result is not recomputed.
    if (name == "axis") {
        update_calculate_button();
        return;
    }
    CalculatorWindow::option_changed(name, index);
}

// Reads and evaluates the inputs afresh, so the marked point belongs to the fields as they are now
// and not to the last table. Showing the chart is the last step, so a refused slenderness yields
// the message box and no chart.
void CompressiveStrengthCalc::plot_fcr_vs_klr()
{
    try {
        const Inputs in = read_inputs(true);
        const Strength r = evaluate(in);
        ColumnCurveChart c;
        // The curve and the branch limit depend on E and Fy alone; the section, K and L move just
        // the marked point.
        for (const auto& p : cc::column_curve(in["E"], in["Fy"])) {
            c.slenderness << p.slenderness;
            c.fcr << p.fcr;
        }
        c.title = t("chart_title");
        c.curve_legend = "Fcr vs KL/r";
        c.axis_x = "KL/r";
        c.limit = cc::slenderness_branch_limit(in["E"], in["Fy"]);
        c.limit_symbol = "KL/r";
        c.limit_as_points = true;
        c.point_x = r.strength.slenderness;
        c.point_y = *r.strength.fcr;
        // The slenderness range with a small margin, the stress from 0.
        c.x_from = -0.05 * cc::kMaxSlenderness;
        // For a limit of 200 the axis runs from -10 to 210, which keeps a point at either end off
        // the frame.
        c.x_to = 1.05 * cc::kMaxSlenderness;
        c.legend_after_show = true;
        show_column_curve(c, this);
    } catch (const std::exception& e) {
        // This runs straight from the button's signal, and an exception must not leave a Qt slot,
        // so the failure becomes a message here.
        error_box(fill(t("error_calculation"), failure_text(e)));
    }
}

}  // namespace kelvaron::calc::compression::compressive_strength_calc_10_2_4_3

// Stands outside the namespace, hence the fully qualified class name.
KELVARON_REGISTER_WINDOW(
    "Compression", "CompressiveStrengthCalc_10_2_4_3", "CompressiveStrengthCalc",
    kelvaron::calc::compression::compressive_strength_calc_10_2_4_3::CompressiveStrengthCalc)
