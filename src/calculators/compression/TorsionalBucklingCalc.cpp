/*
 * Computes the strength of five open section shapes in torsional and flexural-torsional buckling
 * and lists it in eighteen rows. The selected shape steers the visible inputs, their rules, the
 * error message, the picture and the core formulas, and shape() reads it from the selector each
 * time. A new shape or language runs the same refresh of fields, picture and button. At a
 * calculation the inputs are checked first; compute then derives the section properties, passes
 * them on with the effective lengths, and turns the outcome into rows. Names, units and values of
 * the rows are three lists that must keep the same order.
 */
#include "calculators/compression/TorsionalBucklingCalc.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "framework/registry.h"

namespace kelvaron::calc::compression::torsional_buckling_calc {

namespace core = ::kelvaron::compression;
using namespace kelvaron::ui;

namespace {

WindowConfig torsional_config()
{
    WindowConfig c;
    c.folder_path = "Compression";
    c.language_switch = LanguageSwitch::Refilling;
    c.geometry = QRect(100, 40, 1200, 780);
    c.font_size = 12;
    c.background = QString();  // the application theme shows around the panels
    c.ending = WindowEnding::ShowMaximized;
    c.validate_at_construction = true;
    c.layout.tab_page = false;
    c.layout.scroll_left_panel = true;
    c.layout.compact_row_height = 30;  // rows of hidden inputs take no room
    c.loader = PictureLoader::Clearing;
    // Three columns for name, value and unit, 350 in sum within a table 420 wide.
    c.layout.column_widths = {200, 100, 50};
    c.layout.table_width = 420;
    // Labels right-aligned in a column at least 150 wide, inputs at least
    // 100 wide; Calculate and the save button stand above the picture frame;
    // the results table takes the height of the right panel.
    c.layout.labels = LabelPlacement::BesideRight;
    c.layout.label_column_width = 150;
    c.layout.field_column_width = 100;
    c.layout.field_min_width = 100;
    c.layout.selector_fits_content = true;
    c.layout.buttons = ButtonPlacement::AbovePicture;
    c.layout.space_below_table = false;
    c.flow = Flow::HeldValues;
    c.default_file_name = "TorsionalBucklingResults.xlsx";
    return c;
}

// The inputs of the five shapes together, used both to create the fields and to check them. A name
// added here needs its label in add_texts, and a decision in input_visible if it does not apply to
// each shape.
const char* const kInputs[] = {"d",  "bf", "tf", "bf_top", "bf_bot", "tw", "tf_top", "tf_bot", "hw",
                               "Kx", "Ky", "Kz", "Lx",     "Ly",     "Lz", "E",      "Fy"};

// Units of the eighteen rows.
const char* const kUnits[] = {"mm²", "mm",  "mm",  "mm⁴", "mm⁴", "mm", "mm", "mm", "",
                              "mm⁴", "mm⁶", "MPa", "MPa", "MPa", "MPa", "MPa", "kN", ""};

void add_texts(TextTable& t)
{
    t.add("window_title",
          "Compressive Strength Calculation (Torsional and Flexural-Torsional Buckling) - Clause 10-2-4-4",
          "محاسبه مقاومت فشاری (کمانش پیچشی و خمشی-پیچشی) - بند 10-2-4-4");
    t.add("section_type_label", "Section Type:", "نوع مقطع:");
    // The order is that of core::OpenShape, because shape() casts the selector index to it.
    t.add("section_types",
          QStringList{"I-Shape (Symmetric)", "I-Shape (Asymmetric)", "Double Angle", "Tee", "Channel"},
          QStringList{"مقطع I (متقارن)", "مقطع I (نامتقارن)", "نبشی دوبل", "مقطع T", "ناودانی"});
    t.add("d_label", "Depth or Leg Length (d) (mm):", "طول ساق (d) (mm):");
    t.add("tw_label", "Web Thickness (tw) (mm):", "ضخامت جان (tw) (mm):");
    t.add("bf_label", "Flange Width (bf) (mm):", "عرض بال (bf) (mm):");
    t.add("tf_label", "Flange Thickness (tf) (mm):", "ضخامت بال (tf) (mm):");
    t.add("bf_top_label", "Top Flange Width (bf_top) (mm):", "عرض بال بالا (bf_top) (mm):");
    t.add("bf_bot_label", "Bottom Flange Width (bf_bot) (mm):", "عرض بال پایین (bf_bot) (mm):");
    t.add("tf_top_label", "Top Flange Thickness (tf_top) (mm):", "ضخامت بال بالا (tf_top) (mm):");
    t.add("tf_bot_label", "Bottom Flange Thickness (tf_bot) (mm):", "ضخامت بال پایین (tf_bot) (mm):");
    t.add("hw_label", "Web Height (hw) (mm):", "ارتفاع جان (hw) (mm):");
    // Each pass adds the labels of one axis: "x" gives Kx_label and Lx_label.
    for (const char* axis : {"x", "y", "z"}) {
        const QString a = QString(axis);
        t.add("K" + a + "_label", "Effective Length Factor (K" + a + "):", "ضریب طول مؤثر (K" + a + "):");
        t.add("L" + a + "_label", "Unbraced Length (L" + a + ") (mm):", "طول مهارنشده (L" + a + ") (mm):");
    }
    t.add("E_label", "Modulus of Elasticity (E) (MPa):", "مدول الاستیسیته (E) (MPa):");
    t.add("Fy_label", "Yield Stress (Fy) (MPa):", "تنش تسلیم (Fy) (MPa):");
    t.add("table_headers", QStringList{"Parameter", "Value", "Unit"}, QStringList{"پارامتر", "مقدار", "واحد"});
    // Eighteen names in the order of kUnits and of the values in compute.
    t.add("param_names",
          QStringList{"Section Area (Ag)", "Shear Center (x0)", "Shear Center (y0)", "Moment of Inertia (Ix)",
                      "Moment of Inertia (Iy)", "Radius of Gyration (rx)", "Radius of Gyration (ry)",
                      "Polar Radius of Gyration (r0)", "H Factor", "Torsion Constant (J)",
                      "Warping Constant (Cw)", "Elastic Buckling Stress (Fex)", "Elastic Buckling Stress (Fey)",
                      "Elastic Buckling Stress (Fez)", "Combined Elastic Buckling Stress (Fe)",
                      "Critical Stress (Fcr)", "Nominal Compressive Strength (Pn)", "Buckling State"},
          QStringList{"مساحت مقطع (Ag)", "مرکز برش (x0)", "مرکز برش (y0)", "ممان اینرسی (Ix)",
                      "ممان اینرسی (Iy)", "شعاع ژیراسیون (rx)", "شعاع ژیراسیون (ry)",
                      "شعاع ژیراسیون قطبی (r0)", "ضریب H", "ثابت پیچش (J)", "ثابت تابیدگی (Cw)",
                      "تنش کمانش الاستیک (Fex)", "تنش کمانش الاستیک (Fey)", "تنش کمانش الاستیک (Fez)",
                      "تنش کمانش الاستیک ترکیبی (Fe)", "تنش بحرانی (Fcr)", "مقاومت فشاری اسمی (Pn)",
                      "حالت کمانش"});
    t.add("error_invalid_input", "Please enter positive values for all inputs (Kx, Ky, Kz can be zero).",
          "لطفاً مقادیر مثبت برای همه ورودی\u200cها وارد کنید (Kx, Ky, Kz می\u200cتوانند صفر باشند).");
    t.add("error_invalid_tee",
          "Please enter positive values for all inputs (Kx, Ky, Kz can be zero, d > tf).",
          "لطفاً مقادیر مثبت برای همه ورودی\u200cها وارد کنید (Kx, Ky, Kz می\u200cتوانند صفر باشند، d > tf).");
}

// The effective length factors differ from the other inputs in two ways: they start at 1.0 and
// they may be zero.
bool is_factor(const QString& name) { return name == "Kx" || name == "Ky" || name == "Kz"; }

}  // namespace

// The fields of the five shapes are created once, and a change of shape just shows or hides them.
// Dimensions and lengths start empty; factors, E and Fy have starting values.
TorsionalBucklingCalc::TorsionalBucklingCalc() : CalculatorWindow(torsional_config())
{
    add_texts(texts);
    add_option("section_type", "section_types");
    for (const char* name : kInputs) {
        const QString n(name);
        add_input(n, is_factor(n) ? "1.0" : n == "E" ? "200000" : n == "Fy" ? "240" : QString());
    }
    build();
}



// A missing selector or an empty selection counts as the first shape, the symmetric I: index -1 is
// clamped to 0. The bound 4 belongs to the five entries of section_types.
core::OpenShape TorsionalBucklingCalc::shape() const
{
    const int i = combos.contains("section_type") ? combos["section_type"]->currentIndex() : 0;
    return static_cast<core::OpenShape>(std::clamp(i, 0, 4));
}

bool TorsionalBucklingCalc::input_visible(const QString& name) const
{
    using core::OpenShape;
    const OpenShape s = shape();
    const bool sym = s == OpenShape::SymmetricI, asym = s == OpenShape::AsymmetricI,
               angle = s == OpenShape::DoubleAngle, tee = s == OpenShape::Tee, channel = s == OpenShape::Channel;
    if (name == "d") return sym || angle || tee;
    if (name == "bf" || name == "tf") return sym || angle || tee || channel;
    if (name == "bf_top" || name == "bf_bot" || name == "tf_top" || name == "tf_bot") return asym;
    if (name == "tw") return sym || asym || tee || channel;
    if (name == "hw") return asym || channel;
    return true;  // the factors, lengths, E and Fy
}

bool TorsionalBucklingCalc::inputs_valid(const Inputs& in) const
{
    for (const char* name : kInputs) {
        const QString n(name);
        // A hidden field may be empty or hold a number left from another shape, so it must not
        // block the calculation.
        if (!input_visible(n)) continue;
        // Written as a negated comparison so that a value that is not a number is refused too; a
        // test for <= 0 would let it pass.
        if (is_factor(n) ? !(in[n] >= 0) : !(in[n] > 0)) return false;
    }
    // The stem of the Tee is what remains below the flange, so a depth equal to the flange
    // thickness is refused.
    if (shape() == core::OpenShape::Tee && !(in["d"] > in["tf"])) return false;
    // A symmetric I needs a web of positive height.
    if (shape() == core::OpenShape::SymmetricI && !(in["d"] > 2 * in["tf"])) return false;
    return true;
}

// Adds the depth rule when it is a real cause of the refusal. With d = 30 and tf = 20 the suffix
// appears; with d = 0 the general message already says that the value must be positive.
QString TorsionalBucklingCalc::rule_suffix(const Inputs& in) const
{
    if (shape() == core::OpenShape::SymmetricI && in["d"] > 0 && in["tf"] > 0 && !(in["d"] > 2 * in["tf"]))
        return " (d > 2tf)";
    return {};
}

// Chooses the message by the current shape; compute also uses it as the opening of its message
// about a zero factor.
QString TorsionalBucklingCalc::invalid_message() const
{
    return t(shape() == core::OpenShape::Tee ? "error_invalid_tee" : "error_invalid_input");
}

QString TorsionalBucklingCalc::picture_name() const
{
    // Both I-shapes share one picture. There is no default case, so a shape added to the enum
    // without a case here would get an empty name.
    switch (shape()) {
    case core::OpenShape::SymmetricI:
    case core::OpenShape::AsymmetricI: return "ISection.png";
    case core::OpenShape::DoubleAngle: return "DubleAngle.jpg";
    case core::OpenShape::Tee: return "Tee.png";
    case core::OpenShape::Channel: return "Channel.png";
    }
    return {};
}

// The one refresh for a new shape and for a new language. A field that comes back into view is
// checked again from then on, which is why the button follows the visibility.
void TorsionalBucklingCalc::update_inputs_visibility()
{
    update_visibility();
    update_guide_image();
    update_calculate_button();
}

// Both arguments can be ignored: the shape is the one selector added here, and shape() reads it
// directly.
void TorsionalBucklingCalc::option_changed(const QString&, int) { update_inputs_visibility(); }

void TorsionalBucklingCalc::language_texts_applied()
{
    // The shown result keeps the names of its calculation: its rows carry
    // their names as cells, so re-applying the texts leaves them alone. The
    // inputs, picture and validation of the shape follow before the language
    // selector is refilled.
    update_inputs_visibility();
}



// Throws before the base check runs, so the base check meets a Tee with valid inputs at most; the
// other shapes rely on it for their refusal.
void TorsionalBucklingCalc::check_at_calculate(const Inputs& in) const
{
    // The Tee has a message of its own for a broken rule.
    if (shape() == core::OpenShape::Tee && !inputs_valid(in)) throw CalculationError(t("error_invalid_tee"));
    CalculatorWindow::check_at_calculate(in);
}

std::vector<ResultRow> TorsionalBucklingCalc::compute(const Inputs& in)
{
    const core::OpenShape s = shape();
    // The nine dimensions are copied whatever the shape, hidden ones included, so the shape must
    // go with them into the core call.
    core::OpenShapeDimensions dims;
    dims.d = in["d"], dims.tw = in["tw"], dims.bf = in["bf"], dims.tf = in["tf"];
    dims.bf_top = in["bf_top"], dims.bf_bot = in["bf_bot"], dims.tf_top = in["tf_top"];
    dims.tf_bot = in["tf_bot"], dims.hw = in["hw"];
    const core::OpenSectionProperties p = core::open_section_properties(s, dims);
    // Filled by position, the three factors before the three lengths. Two swapped values would
    // still compile.
    const core::EffectiveLengths k{in["Kx"], in["Ky"], in["Kz"], in["Lx"], in["Ly"], in["Lz"]};

    core::TorsionalBucklingResult r;
    // A zero factor is the one failure given a message of its own here; other exceptions pass on
    // to the caller.
    try {
        r = core::torsional_buckling_strength(s, p, k, in["E"], in["Fy"]);
    } catch (const core::ZeroEffectiveLengthFactor& e) {
        // A zero factor whose unbounded stress would enter the interaction
        // of flexure and torsion.
        const QString f = QString::fromStdString(e.factor());
        throw CalculationError(invalid_message() +
                               pick(language,
                                    " (" + f + " must be greater than 0 for the flexural-torsional buckling of this section)",
                                    " (برای کمانش خمشی-پیچشی این مقطع، " + f + " باید بزرگ\u200cتر از صفر باشد)"));
    }

    // When the result is not valid, the eleven rows from Ag to Cw still show their numbers, and
    // the seven from Fex to the state show this word.
    const RowValue invalid = state_text("Invalid", "نامعتبر");
    // An unbounded stress (a factor of 0) does not apply as a number.
    auto stress = [&](const std::optional<double>& v) { return r.valid && v ? quantity(*v) : invalid; };
    RowValue state = invalid;
    if (r.valid) {
        // Mode and regime combine to four texts; a mode other than torsional is named
        // flexural-torsional, and a regime other than inelastic is named elastic.
        const bool torsional = r.mode == core::BucklingMode::Torsional;
        const bool inelastic = r.regime == core::BucklingState::Inelastic;
        state = state_text(QString(torsional ? "Torsional Buckling" : "Flexural-Torsional Buckling") +
                               (inelastic ? " - Inelastic" : " - Elastic"),
                           QString(torsional ? "کمانش پیچشی" : "کمانش خمشی-پیچشی") +
                               (inelastic ? " - غیرالاستیک" : " - الاستیک"));
    }
    // The order must match param_names and kUnits: position 8 is H, which has no unit, position 16
    // is Pn in kN and position 17 the state.
    const RowValue values[] = {quantity(p.Ag), quantity(p.x0), quantity(p.y0), quantity(p.Ix), quantity(p.Iy),
                               quantity(p.rx), quantity(p.ry), quantity(p.r0), quantity(p.H),  quantity(p.J),
                               quantity(p.Cw), stress(r.Fex),  stress(r.Fey),  stress(r.Fez), stress(r.Fe),
                               r.valid ? quantity(r.Fcr) : invalid, r.valid ? quantity(r.Pn) : invalid, state};
    // The shown result keeps the names of its calculation; the export takes
    // the current language's.
    std::vector<ResultRow> rows;
    int i = 0;
    for (const RowValue& v : values) {
        // One index picks name and unit, so the three lists have to grow together; a value beyond
        // the eighteenth would read past the end of kUnits.
        rows.push_back(result("param_names", i, v, QString(kUnits[i])));
        rows.back().name_stays_on_screen = true;
        ++i;
    }
    return rows;
}


}  // namespace kelvaron::calc::compression::torsional_buckling_calc

// Stands outside the namespace, so the class is given with its full path.
KELVARON_REGISTER_WINDOW("Compression", "TorsionalBucklingCalc", "TorsionalBucklingCalc",
                         kelvaron::calc::compression::torsional_buckling_calc::TorsionalBucklingCalc)
