/*
 * Computes the compressive strength of a single angle held by one leg and lists it in fourteen
 * rows, each with its formula and the same formula filled with numbers. Table and chart follow one
 * path: legs, thickness and connection type give the section properties, these give the
 * slenderness, and the slenderness gives Fe, Fcr and Pn or a refusal. The chart slot reads and
 * checks the fields itself instead of using the held result, so it can show newer values than the
 * table. Row names and row contents are separate lists joined by position.
 */
#include "calculators/compression/SingleAngleCompressiveStrengthCalc.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/compression/flexural_buckling.h"
#include "calculators/compression/buckling_texts.h"
#include "framework/chart/column_curve_chart.h"
#include "framework/dialogs.h"
#include "framework/registry.h"

namespace kelvaron::calc::compression::single_angle_compressive_strength_calc {

namespace core = ::kelvaron::compression;
using namespace kelvaron::ui;

namespace {

WindowConfig angle_config()
{
    WindowConfig c;
    c.folder_path = "Compression";
    c.minimum_size = QSize(1280, 720);
    c.font_size = 13;
    c.background = "#F0F4F8";
    c.ending = WindowEnding::MaximizeByTimer;
    c.validate_at_construction = true;
    c.layout.tab_page = false;
    c.loader = PictureLoader::None;
    c.language_items = LanguageItems::PersianEnglish;
    // Left panel (4 parts of the width) and results (7 parts); no picture.
    c.layout.frame = Frame::TwoPanels;
    c.layout.panel_widths = {};
    c.layout.panel_stretch = {4, 7};
    // Each label above its input, then the three buttons in a row.
    c.layout.labels = LabelPlacement::Above;
    c.layout.label_column_width = 0;
    c.layout.field_column_width = 0;
    c.layout.vertical_spacing = 6;
    c.layout.row_height = 0;
    c.layout.buttons = ButtonPlacement::RowBelow;
    c.layout.stretch_below_fields = true;
    c.layout.space_below_table = false;
    // One width for each of the five columns, 800 in sum; the numeric formula gets the widest
    // because it repeats the formula with its numbers put in.
    c.layout.column_widths = {150, 200, 300, 100, 50};
    c.layout.table_width = 0;  // the table fills its panel
    // As many rows as compute returns, one for each entry of param_names.
    c.layout.initial_rows = 14;
    c.flow = Flow::HeldValues;
    c.default_file_name = "SingleAngleResults.xlsx";
    c.empty_reads_zero_at_calculate = false;
    c.failure_box_as_is = true;
    c.error_row = ErrorRow::DashedMessage;
    c.options_reset_on_switch = true;
    // Its own save texts: "Save Results", "Info" when cancelled.
    c.save.no_result_critical = true;
    c.save.title_en = "Save Results";
    // These keys name entries of add_texts; a text renamed there has to be renamed here as well.
    c.save.cancel_key = "info_save_canceled";
    c.save.error_key = "error_save_failed";
    return c;
}

const char* const kInputs[] = {"bl", "bs", "t", "L", "K", "E", "Fy"};

void add_texts(TextTable& t)
{
    // Adds the words for the buckling state that compute later looks up through
    // buckling_state_value for the last row.
    add_buckling_state_texts(t);
    t.add("window_title", "Single Angle Compressive Strength Calculation (Clause 10-2-2-5)",
          "محاسبه مقاومت فشاری نبشی تک (بند 10-2-2-5)");
    t.add("connection_type_label", "Connection Type:", "نوع اتصال:");
    // The order is that of core::AngleConnection, because connection() casts the selector index to
    // it.
    t.add("connection_types",
          QStringList{"Longer Leg - Planar Truss", "Longer Leg - Box or Space Truss", "Shorter Leg"},
          QStringList{"ساق بلندتر - خرپای صفحه\u200cای", "ساق بلندتر - خرپای جعبه\u200cای یا فضایی",
                      "ساق کوتاه\u200cتر"});
    t.add("bl_label", "Longer Leg Width (bl, mm):", "عرض ساق بزرگ\u200cتر (bl, mm):");
    t.add("bs_label", "Shorter Leg Width (bs, mm):", "عرض ساق کوچک\u200cتر (bs, mm):");
    t.add("t_label", "Leg Thickness (t, mm):", "ضخامت ساق (t, mm):");
    t.add("L_label", "Unbraced Length (L, mm):", "طول مهارنشده (L, mm):");
    t.add("K_label", "Effective Length Factor (K):", "ضریب طول مؤثر (K):");
    t.add("E_label", "Modulus of Elasticity (E, MPa):", "مدول الاستیسیته (E, MPa):");
    t.add("Fy_label", "Yield Stress (Fy, MPa):", "تنش تسلیم (Fy, MPa):");
    t.add("plot_button", "Plot Fcr vs KL/r", "نمودار Fcr در مقابل KL/r");
    t.add("table_headers", QStringList{"Parameter", "Formula", "Numeric Formula", "Value", "Unit"},
          QStringList{"پارامتر", "فرمول", "مقادیر عددی", "مقدار", "واحد"});
    // Fourteen names in the order of the lines in compute. A name moved here without its line
    // would label another row's value, and nothing would report it.
    t.add("param_names",
          QStringList{"Section Area (Ag)", "Centroid (x_c)", "Centroid (y_c)", "Moment of Inertia (I_x)",
                      "Moment of Inertia (I_y)", "Radius of Gyration (r_x)", "Radius of Gyration (r_y)",
                      "Radius of Gyration (r_a)", "Radius of Gyration (r_z)", "Slenderness Ratio (KL/r)",
                      "Elastic Buckling Stress (Fe)", "Critical Stress (Fcr)", "Nominal Compressive Strength (Pn)",
                      "Buckling State"},
          QStringList{"مساحت مقطع (Ag)", "مرکز ثقل (x_c)", "مرکز ثقل (y_c)", "ممان اینرسی (I_x)",
                      "ممان اینرسی (I_y)", "شعاع ژیراسیون (r_x)", "شعاع ژیراسیون (r_y)", "شعاع ژیراسیون (r_a)",
                      "شعاع ژیراسیون (r_z)", "نسبت لاغری (KL/r)", "تنش کمانش الاستیک (Fe)", "تنش بحرانی (Fcr)",
                      "مقاومت فشاری اسمی (Pn)", "حالت کمانش"});
    t.add("error_invalid_input",
          "Please enter positive values for all inputs (K can be zero) and ensure bl > t and bs > t.",
          "لطفاً مقادیر مثبت برای همه ورودی\u200cها وارد کنید (K می\u200cتواند صفر باشد) و اطمینان حاصل کنید که "
          "bl > t و bs > t.");
    // Starts with a blank because it is appended directly to the general message for invalid
    // input.
    t.add("error_leg_order", " The longer leg bl must not be smaller than the shorter leg bs (bl ≥ bs).",
          " ساق بلندتر bl نباید از ساق کوتاه\u200cتر bs کوچک\u200cتر باشد (bl ≥ bs).");
    // slenderness_message looks for the literal characters %.2f and puts the number in their
    // place. The mark must therefore stand unchanged in both languages; another precision written
    // here would not be found.
    t.add("error_high_slenderness", "Slenderness ratio (KL/r = %.2f) exceeds 200. Calculation not allowed.",
          "نسبت لاغری (KL/r = %.2f) بیش از 200 است. محاسبه مجاز نیست.");
    t.add("error_no_results", "Please perform calculations first.", "ابتدا محاسبات را انجام دهید.");
    t.add("error_save_failed", "Error saving file: %s", "خطا در ذخیره فایل: %s");
    t.add("info_save_canceled", "Save operation canceled.", "ذخیره\u200cسازی لغو شد.");
    t.add("success_save", "Results saved to file %s.", "نتایج در فایل %s ذخیره شد.");
}

}  // namespace

// The texts come first, then the selector, the inputs and the plot button, and build() closes the
// list. Legs, thickness and length start without a value, while K, E and Fy start with common
// ones.
SingleAngleCompressiveStrengthCalc::SingleAngleCompressiveStrengthCalc() : CalculatorWindow(angle_config())
{
    add_texts(texts);
    add_option("connection_type", "connection_types");
    add_input("bl");
    add_input("bs");
    add_input("t");
    add_input("L");
    add_input("K", "1.0");
    add_input("E", "200000");
    add_input("Fy", "240");
    QPushButton* plot = add_button("plot_button", true);
    connect(plot, &QPushButton::clicked, this, [this] { plot_fcr_vs_klr(); });
    build();
}



// Falls back to the first connection type when the selector is absent or has no selection: index
// -1 is clamped to 0. The upper bound 2 belongs to the three entries of connection_types and has
// to grow with them.
core::AngleConnection SingleAngleCompressiveStrengthCalc::connection() const
{
    const int i = combos.contains("connection_type") ? combos["connection_type"]->currentIndex() : 0;
    return static_cast<core::AngleConnection>(std::clamp(i, 0, 2));
}

// The three connection types use the same seven inputs, so no field has to appear or vanish. The
// handler of the base class is not called.
void SingleAngleCompressiveStrengthCalc::option_changed(const QString&, int)
{
    // The shown and the held result stay until the next calculation.
    update_calculate_button();
}

// Both legs must exceed the thickness, or the rectangle (bs - t) × t left beside the other leg
// would have no area. Equal legs pass; 100 × 75 × 8 passes, 75 × 100 × 8 does not. A value that is
// not a number fails too, since each comparison with it is false.
bool SingleAngleCompressiveStrengthCalc::inputs_valid(const Inputs& in) const
{
    const double bl = in["bl"], bs = in["bs"], t = in["t"];
    // Swapped legs would make the added slenderness of the shorter leg negative.
    return t > 0 && bl > t && bs > t && bl >= bs && in["L"] > 0 && in["K"] >= 0 && in["E"] > 0 && in["Fy"] > 0;
}

// Names the order of the legs as the cause when bl is the smaller one; other broken rules are
// covered by the general message, so they get an empty suffix.
QString SingleAngleCompressiveStrengthCalc::rule_suffix(const Inputs& in) const
{
    return in["bl"] < in["bs"] ? t("error_leg_order") : QString();
}

QString SingleAngleCompressiveStrengthCalc::slenderness_message(double klr) const
{
    // A copy of the text is changed, so the table of texts keeps its mark for the next message.
    QString m = t("error_high_slenderness");
    return m.replace("%.2f", num(klr));
}

std::vector<ResultRow> SingleAngleCompressiveStrengthCalc::compute(const Inputs& in)
{
    // The local t, the thickness, hides the text lookup t() for the rest of this method. A text
    // needed here has to come through a helper such as slenderness_message.
    const double bl = in["bl"], bs = in["bs"], t = in["t"], L = in["L"], E = in["E"], Fy = in["Fy"];
    const core::AngleConnection c = connection();
    // The connection type already matters here: ra is the radius about the axis that goes with the
    // connected leg, r_y for the longer and r_x for the shorter, as its row states.
    const core::SingleAngleProperties p = core::single_angle_properties(bl, bs, t, c);
    // The braces fill the fields by position. Five of the six are plain doubles, so two of them
    // swapped would still compile and give a wrong strength.
    const core::CompressiveStrength s = core::single_angle_compressive_strength(p, {L, bl, bs, E, Fy, c});
    // The slenderness is judged before the stresses are touched, so a refused member gets the
    // message with its KL/r and no rows.
    if (!s.valid()) throw CalculationError(slenderness_message(s.slenderness));
    // The three results are optional; this test must stay ahead of the dereferences on the next
    // line.
    if (!s.fe || !s.fcr || !s.pn) throw CalculationError("the buckling stress is not a finite number");
    // By the formulas of the rows, KL/r = 100 with E = 200000 and Fy = 240 gives Fe ≈ 197.4 MPa
    // and Fcr = 0.658^(240/197.4) × 240 ≈ 144.3 MPa. An area of 1336 mm² then carries Pn ≈ 192.7
    // kN, the division by 1000 turning N into kN.
    const double klr = s.slenderness, Fe = *s.fe, Fcr = *s.fcr, Pn = *s.pn;
    const QString B_l = num(bl), B_s = num(bs), T = num(t), Xc = num(p.x_c), Yc = num(p.y_c), Ix = num(p.Ix),
                  Iy = num(p.Iy), Iz = num(p.Iz), Ag = num(p.Ag), Ls = num(L), Ra = num(p.ra), Es = num(E),
                  Fys = num(Fy), Fes = num(Fe), Fcrs = num(Fcr), Klr = num(klr);
    const RowValue state = buckling_state_value(texts, s.state);

    // Each row: its formula, the formula with the numbers, the value and its
    // unit; a formula with words stands in both languages.
    struct Line { RowCell formula, numeric; RowValue value; QString unit; };
    // The formulas are display text; the values come from the core, so a change of method there
    // has to be repeated here by hand. The angle is split into the longer leg b_l × t and the rest
    // of the shorter leg, which keeps the corner from counting twice. For 100 × 75 × 8 that is 800
    // + 67 × 8 = 1336 mm², and x_c = (3200 + 536 × 41.5) / 1336 ≈ 19.05 mm from the outer face of
    // the longer leg.
    const Line lines[] = {
        {"b_l × t + (b_s - t) × t", B_l + " × " + T + " + (" + B_s + " - " + T + ") × " + T, quantity(p.Ag), "mm²"},
        {"(b_l × t² / 2 + (b_s - t) × t × ((b_s - t)/2 + t)) / (b_l × t + (b_s - t) × t)",
         "(" + B_l + " × " + T + "² / 2 + (" + B_s + " - " + T + ") × " + T + " × ((" + B_s + " - " + T + ")/2 + " + T +
             ")) / (" + B_l + " × " + T + " + (" + B_s + " - " + T + ") × " + T + ")",
         quantity(p.x_c), "mm"},
        {"(b_s × t × t / 2 + (b_l - t) × t × ((b_l - t)/2 + t)) / (b_s × t + (b_l - t) × t)",
         "(" + B_s + " × " + T + " × " + T + " / 2 + (" + B_l + " - " + T + ") × " + T + " × ((" + B_l + " - " + T +
             ")/2 + " + T + ")) / (" + B_s + " × " + T + " + (" + B_l + " - " + T + ") × " + T + ")",
         quantity(p.y_c), "mm"},
        {"(1/12) × t × b_l³ + (b_l × t) × (b_l/2 - y_c)² + (1/12) × t³ × (b_s - t) + (b_s - t) × t × (y_c - t/2)²",
         "(1/12) × " + T + " × " + B_l + "³ + (" + B_l + " × " + T + ") × (" + B_l + "/2 - " + Yc + ")² + (1/12) × " + T +
             "³ × (" + B_s + " - " + T + ") + (" + B_s + " - " + T + ") × " + T + " × (" + Yc + " - " + T + "/2)²",
         quantity(p.Ix), "mm⁴"},
        {"(1/12) × b_l × t³ + b_l × t × (x_c - t/2)² + (1/12) × t × (b_s - t)³ + (b_s - t) × t × ((b_s - t)/2 + t - x_c)²",
         "(1/12) × " + B_l + " × " + T + "³ + " + B_l + " × " + T + " × (" + Xc + " - " + T + "/2)² + (1/12) × " + T +
             " × (" + B_s + " - " + T + ")³ + (" + B_s + " - " + T + ") × " + T + " × ((" + B_s + " - " + T + ")/2 + " +
             T + " - " + Xc + ")²",
         quantity(p.Iy), "mm⁴"},
        {"sqrt(I_x / A_g)", "sqrt(" + Ix + " / " + Ag + ")", quantity(p.rx), "mm"},
        {"sqrt(I_y / A_g)", "sqrt(" + Iy + " / " + Ag + ")", quantity(p.ry), "mm"},
        {words("If longer leg: r_y else: r_x", "اگر ساق بلندتر: r_y وگرنه: r_x"), Ra, quantity(p.ra), "mm"},
        {words("sqrt(I_z / A_g) where I_z = (I_x + I_y - sqrt((I_x - I_y)² + 4 × I_xy²)) / 2",
               "sqrt(I_z / A_g) که I_z = (I_x + I_y - sqrt((I_x - I_y)² + 4 × I_xy²)) / 2"),
         "sqrt(" + Iz + " / " + Ag + ")", quantity(p.rz), "mm"},
        {words("Based on connection type and L/r_a", "بر اساس نوع اتصال و L/r_a"),
         words("Based on connection type and " + Ls + "/" + Ra, "بر اساس نوع اتصال و " + Ls + "/" + Ra), quantity(klr),
         ""},
        {"π² × E / (KL/r)²", "π² × " + Es + " / (" + Klr + ")²", quantity(Fe), "MPa"},
        {words("If KL/r ≤ 4.71 × sqrt(E/F_y): 0.658^(F_y/F_e) × F_y else: 0.877 × F_e",
               "اگر KL/r ≤ 4.71 × sqrt(E/F_y): 0.658^(F_y/F_e) × F_y وگرنه: 0.877 × F_e"),
         words("if " + Klr + " ≤ 4.71 × sqrt(" + Es + "/" + Fys + "): 0.658^(" + Fys + "/" + Fes + ") × " + Fys +
                   " else: 0.877 × " + Fes,
               "اگر " + Klr + " ≤ 4.71 × sqrt(" + Es + "/" + Fys + "): 0.658^(" + Fys + "/" + Fes + ") × " + Fys +
                   " وگرنه: 0.877 × " + Fes),
         quantity(Fcr), "MPa"},
        {"F_cr × A_g / 1000", Fcrs + " × " + Ag + " / 1000", quantity(Pn), "kN"},
        {words("Elastic or Inelastic Buckling", "کمانش الاستیک یا غیرالاستیک"), state, state, ""},
    };
    std::vector<ResultRow> rows;
    int i = 0;
    for (const Line& l : lines) {
        // The shown rows keep the language of their calculation; the export
        // takes the language of the moment.
        rows.push_back(result_after("param_names", i++, {l.formula, l.numeric}, l.value, l.unit));
        rows.back().name_stays_on_screen = true;
    }
    return rows;
}

// Repeats the check and the strength calculation for the values now in the fields. Invalid input
// or a refused slenderness ends in a message and no chart is opened.
void SingleAngleCompressiveStrengthCalc::plot_fcr_vs_klr()
{
    try {
        const Inputs in = read_inputs(false);
        if (!inputs_valid(in)) {
            error_box(t("error_invalid_input") + rule_suffix(in));
            return;
        }
        const double E = in["E"], Fy = in["Fy"];
        const core::AngleConnection c = connection();
        const auto p = core::single_angle_properties(in["bl"], in["bs"], in["t"], c);
        const auto s = core::single_angle_compressive_strength(p, {in["L"], in["bl"], in["bs"], E, Fy, c});
        if (!s.valid()) {
            report_failure(CalculationError(slenderness_message(s.slenderness)));
            update_calculate_button();
            return;
        }
        ColumnCurveChart chart;
        // 501 points make 500 steps, which is 0.4 in KL/r when spread evenly from 0 to 200. The
        // curve ends at the same limit as the axis below.
        for (const auto& pt : core::column_curve(E, Fy, core::kMaxSlenderness, 501)) {
            chart.slenderness << pt.slenderness;
            chart.fcr << pt.fcr;
        }
        chart.title = tr2("Critical Stress (Fcr) vs Slenderness Ratio (KL/r)",
                          "تنش بحرانی (Fcr) در مقابل نسبت لاغری (KL/r)");
        chart.curve_legend = tr2("Fcr vs KL/r", "Fcr در مقابل KL/r");
        chart.axis_x = "KL/r";
        // Marks where the curve passes from the inelastic to the elastic formula, given in the
        // rows as 4.71 × sqrt(E/Fy): about 136 for E = 200000 and Fy = 240.
        chart.limit = core::slenderness_branch_limit(E, Fy);
        chart.limit_symbol = "KL/r";
        chart.limit_word = tr2("Limit", "مرز");
        // The member's own slenderness, from the same calculation as the table, places its point
        // on the curve.
        chart.point_x = s.slenderness;
        chart.point_y = *s.fcr;
        chart.point_legend = tr2("Current Point", "نقطه فعلی");
        chart.point_word = tr2("Current", "نقطه فعلی");
        chart.point_pair_left_to_right = true;
        chart.x_from = 0;
        chart.x_to = core::kMaxSlenderness;
        chart.size_inches = QSizeF(8, 5);
        show_column_curve(chart, this);
    } catch (const std::exception& e) {
        // Failures from reading or calculating end here as a message, because an exception must
        // not escape from a slot into Qt's event loop.
        error_box(failure_text(e));
    }
}

}  // namespace kelvaron::calc::compression::single_angle_compressive_strength_calc

// The class is named in full because the registration stands outside the namespace.
KELVARON_REGISTER_WINDOW("Compression", "SingleAngleCompressiveStrengthCalc", "SingleAngleCompressiveStrengthCalc",
                         kelvaron::calc::compression::single_angle_compressive_strength_calc::SingleAngleCompressiveStrengthCalc)
