/*
 * Calculates the bending strength of a tee or a pair of angles and explains it in 29 rows of five
 * columns, where a computed row shows its formula and the same formula with numbers in place of
 * symbols. compute() fills a TeeInput, takes a TeeResult from calculate_tee_flexure(), and picks
 * formula keys by shape, stem position and slenderness class. fill_symbols() works on text alone:
 * the values shown come from the result, and the filled strings are not evaluated. Keys, symbol
 * names and row numbers therefore tie the tables at the top to compute() at the bottom.
 */
#include "calculators/flexure/mp_moment/NominalMomentCalc_10_2_5_9_TeeDoubleAngle.h"

#include <QComboBox>
#include <QLabel>

#include "calculators/flexure/flexure_texts.h"
#include "framework/registry.h"

namespace kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_9_tee_double_angle {

using namespace kelvaron::ui;
namespace fx = kelvaron::flexure;

namespace {

// Builds the layout before the window's own fields exist, as the base class constructor needs it.
// The number of column widths has to agree with the five table_headers.
WindowConfig tee_config()
{
    WindowConfig c = nominal_moment_config();
    // Five columns: the table scrolls sideways through the long formulas.
    c.layout.column_widths = {175, 110, 50, 300, 420};
    // Nine inputs and Calculate in the height of a 768-pixel screen: each
    // label beside its input, and the hidden tw or s row takes no room.
    c.layout.labels = ui::LabelPlacement::Beside;
    c.layout.compact_row_height = 40;
    return c;
}

// Formula texts, "Symbol = right-hand side"; the shown values take the
// right-hand side with the numbers filled in.
struct Formula {
    // Stored in the text table with formula_ in front. compute() puts many of these keys together
    // from a stem, the shape suffix and a class, so a renamed key must be changed there too.
    const char* key;
    const char* en;
    const char* fa;  // nullptr: as English
};

// A text with one " = " can be filled in directly, since right_side() cuts at the first one. Texts
// that state a condition, chain two equalities or add definitions after a comma need a separate
// expression from compute(), because the cut would leave those extra parts in the values column.
const Formula kFormulas[] = {
    {"Ag_tee", "Ag = bf * tf + (d - tf) * tw", nullptr},
    {"Ag_double_angle", "Ag = 2 * (bf * tf + (d - tf) * tf)", nullptr},
    {"Ix_tee",
     "Ix = (bf * tf³ / 12) + bf * tf * (d - tf/2 - y_bar)² + (tw * (d-tf)³ / 12) + (d-tf) * tw * (y_bar - "
     "(d-tf)/2)²",
     nullptr},
    {"Ix_double_angle",
     "Ix = 2 * [(bf * tf³ / 12) + bf * tf * (d - tf/2 - y_bar)² + (tf * (d - tf)³ / 12) + (d - tf) * tf * (y_bar - "
     "(d - tf)/2)²]",
     nullptr},
    {"Iy_tee", "Iy = (tf * bf³ / 12) + (d * tw³ / 12)", nullptr},
    {"Iy_double_angle",
     "Iy = 2 * [(tf * bf³ / 12) + bf * tf * (bf/2 + s/2)² + ((d - tf) * tf³ / 12) + (d - tf) * tf * (tf/2 + s/2)²]",
     nullptr},
    {"x_bar_tee", "x_bar = bf / 2", nullptr},
    {"x_bar_double_angle", "x_bar = [2 * (bf * tf * (bf/2) + (d - tf) * tf * (tf/2))] / Ag", nullptr},
    {"y_bar_tee", "y_bar = (bf * tf * (d - tf/2) + (d - tf) * tw * ((d - tf)/2)) / Ag", nullptr},
    {"y_bar_double_angle", "y_bar = [2 * (bf * tf * (d - tf/2) + (d - tf) * tf * ((d - tf)/2))] / Ag", nullptr},
    {"Sxc", "Sxc = Ix / (d - y_bar)", nullptr},
    {"Sxt", "Sxt = Ix / y_bar", nullptr},
    {"Sxc_stem", "Sxc = Ix / y_bar", nullptr},
    {"Sxt_stem", "Sxt = Ix / (d - y_bar)", nullptr},
    {"Zx_tee",
     "If Af > Aw: Zx = bf * e * (e/2) + bf * (tf - e)²/2 + hw * tw * (hw/2 + (tf - e)), e = tf/2 + (hw * tw)/(2 * "
     "bf); If Af ≤ Aw: Zx = tw * ((hw - e)²)/2 + tw * e²/2 + (bf * tf) * (tf/2 + e), e = hw/2 - (bf * tf)/(2 * tw)",
     "اگر Af > Aw: Zx = bf * e * (e/2) + bf * (tf - e)²/2 + hw * tw * (hw/2 + (tf - e)), e = tf/2 + (hw * tw)/(2 * "
     "bf); اگر Af ≤ Aw: Zx = tw * ((hw - e)²)/2 + tw * e²/2 + (bf * tf) * (tf/2 + e), e = hw/2 - (bf * tf)/(2 * "
     "tw)"},
    {"Zx_double_angle",
     "If Af > Aw: Zx = 2 * bf * e * (e/2) + 2 * bf * (tf - e)²/2 + 2 * hw * tf * (hw/2 + (tf - e)), e = tf/2 + "
     "(hw * tf)/(2 * bf); If Af ≤ Aw: Zx = 2 * tf * ((hw - e)²)/2 + 2 * tf * e²/2 + (2 * bf * tf) * (tf/2 + e), "
     "e = (hw - bf)/2",
     "اگر Af > Aw: Zx = 2 * bf * e * (e/2) + 2 * bf * (tf - e)²/2 + 2 * hw * tf * (hw/2 + (tf - e)), e = tf/2 + "
     "(hw * tf)/(2 * bf); اگر Af ≤ Aw: Zx = 2 * tf * ((hw - e)²)/2 + 2 * tf * e²/2 + (2 * bf * tf) * (tf/2 + e), "
     "e = (hw - bf)/2"},
    {"Mn_Yield", "Mn_Yield = min(Fy * Sxc, Fy * Sxt) / 1e6", nullptr},
    // Flange local buckling: the flanges of tees by their own limits, the
    // flange legs of a double angle as the legs of single angles.
    {"lambda_f_tee", "λf = bf / (2 * tf); λpf = 0.38 * √(E / Fy), λrf = 1.0 * √(E / Fy)", nullptr},
    {"lambda_f_double_angle", "λf = bf / tf; λpf = 0.54 * √(E / Fy), λrf = 0.91 * √(E / Fy)", nullptr},
    {"Mn_lfb_compact", "λf ≤ λpf: Mn_lfb = Fy * Sxc / 1e6", nullptr},
    {"Mn_lfb_tee_non_compact",
     "λpf < λf ≤ λrf: Mn_lfb = min(Mp - (Mp - 0.7 * Fy * Sxc / 1e6) * (λf - λpf) / (λrf - λpf), 1.6 * Mn_Yield)",
     nullptr},
    {"Mn_lfb_tee_slender", "λf > λrf: Mn_lfb = Fcr * Sxc / 1e6, Fcr = 0.7 * E / (λf²)", nullptr},
    {"Mn_lfb_double_angle_non_compact",
     "λpf < λf ≤ λrf: Mn_lfb = Fy * Sxc * (2.43 - 1.72 * (bf / tf) * √(Fy / E)) / 1e6", nullptr},
    {"Mn_lfb_double_angle_slender", "λf > λrf: Mn_lfb = Fcr * Sxc / 1e6, Fcr = 0.71 * E / (bf / tf)²", nullptr},
    {"Mn_slb_tee_compact", "Mn_slb = Fcr * Sxc / 1e6, Fcr = Fy", nullptr},
    {"Mn_slb_tee_non_compact", "Mn_slb = Fcr * Sxc / 1e6, Fcr = (1.43 - 0.515 * (d / tw) * √(Fy / E)) * Fy", nullptr},
    {"Mn_slb_tee_slender", "Mn_slb = Fcr * Sxc / 1e6, Fcr = 1.52 * E / (d / tw)²", nullptr},
    {"Mn_slb_double_angle_non_compact", "Mn_slb = Fy * Sxc * (2.43 - 1.72 * (d / tf) * √(Fy / E)) / 1e6", nullptr},
    {"Mn_slb_double_angle_slender", "Mn_slb = Fcr * Sxc / 1e6, Fcr = 0.71 * E / (d / tf)²", nullptr},
    {"J_tee", "J = (bf * tf³ + (d - tf) * tw³) / 3", nullptr},
    {"J_double_angle", "J = 2 * (bf + d - tf) * tf³ / 3", nullptr},
    {"Lp", "Lp = 1.76 * ry * √(E / Fy), ry = √(Iy / Ag)", nullptr},
    {"Lr",
     "Lr = a * √(1 + 4.6 * d * My / (π * √(E * G) * J)), a = π * √(E * G * Iy * J) / My, My = Mn_Yield * 1e6, "
     "G = E / 2.6",
     nullptr},
    {"Mcr",
     "Mcr = π * √(E * Iy * G * J) / Lb * (B + √(1 + B²)) / 1e6, B = ±2.3 * (d / Lb) * √(Iy / J) "
     "(+ stem in tension, - stem in compression)",
     "Mcr = π * √(E * Iy * G * J) / Lb * (B + √(1 + B²)) / 1e6, B = ±2.3 * (d / Lb) * √(Iy / J) "
     "(+ جان در کشش، - جان در فشار)"},
    {"Mn_ltb_short", "Lb ≤ Lp: Mn_ltb = Mp = min(Zx * Fy / 1e6, 1.6 * Mn_Yield)", nullptr},
    {"Mn_ltb_inelastic", "Lp < Lb ≤ Lr: Mn_ltb = Mp - (Mp - Mn_Yield) * (Lb - Lp) / (Lr - Lp)", nullptr},
    {"Mn_ltb_elastic", "Lb > Lr: Mn_ltb = Mcr", nullptr},
    {"Mn_ltb_tee_compression", "Mn_ltb = min(Mcr, Mn_Yield)", nullptr},
    {"Mn_ltb_double_angle_low", "Mcr ≤ Mn_Yield: Mn_ltb = (0.92 - 0.17 * Mcr / Mn_Yield) * Mcr", nullptr},
    {"Mn_ltb_double_angle_high",
     "Mcr > Mn_Yield: Mn_ltb = min((1.92 - 1.17 * √(Mn_Yield / Mcr)) * Mn_Yield, 1.5 * Mn_Yield)", nullptr},
    {"Mn_ltb_tee_braced", "Lb = 0: Mn_ltb = Mn_Yield", nullptr},
    {"Mn_ltb_double_angle_braced", "Lb = 0: Mn_ltb = 1.5 * Mn_Yield", nullptr},
    {"Mn_compact", "Mn = min(Zx * Fy / 1e6, 1.6 * Mn_Yield, Mn_ltb)", nullptr},
    {"Mn", "Mn = min(Zx * Fy / 1e6, 1.6 * Mn_Yield, Mn_lfb, Mn_ltb)", nullptr},
    {"Mn_tee_compression", "Mn = min(Mn_Yield, Mn_slb, Mn_ltb)", nullptr},
    {"Mn_double_angle_compression", "Mn = min(1.5 * Mn_Yield, Mn_slb, Mn_ltb)", nullptr},
    {"Mn_double_angle_compression_compact", "Mn = min(1.5 * Mn_Yield, Mn_ltb)", nullptr},
};

// The right-hand sides filled in for the shown values (the plastic modulus
// shows the one case that applied).
const char* const kZxFlangeTee = "bf * e * (e/2) + bf * (tf - e)²/2 + hw * tw * (hw/2 + (tf - e))";
// e is the stem depth between the flange and the plastic axis. For bf = 100, tf = 10, hw = 150 and
// tw = 10, e = 75 − 1000/20 = 25, which leaves 1250 mm² on either side, and Zx = 78125 + 3125 +
// 30000 = 111250 mm³.
const char* const kZxStemTee = "tw * ((hw - e)²) / 2 + tw * (e²) / 2 + (bf * tf) * (tf/2 + e)";
// The tee's flange case with every term doubled for the two angles, and tf in place of tw because
// the upright leg has the flange's thickness. Here e is measured from the outer face of the
// flange.
const char* const kZxFlangePair = "2 * bf * e * (e/2) + 2 * bf * (tf - e)²/2 + 2 * hw * tf * (hw/2 + (tf - e))";
// With a leg of thickness tf the tee's e = hw/2 − bf·tf/(2·tw) shortens to (hw − bf)/2, the form
// given in the formula text.
const char* const kZxStemPair = "2 * tf * ((hw - e)²) / 2 + 2 * tf * (e²) / 2 + (2 * bf * tf) * (tf/2 + e)";

void add_texts(TextTable& t)
{
    add_moment_texts(t);
    // Five headers: the three usual columns and the two cells that the row helpers in compute()
    // add as formula and filled values.
    t.add("table_headers", QStringList{"Parameter", "Value", "Unit", "Formula", "Values in Formula"},
          QStringList{"پارامتر", "مقدار", "واحد", "فرمول", "مقادیر در فرمول"});
    t.add("window_title", "Nominal Moment Calculation (Mn) - Tee and Double Angle Sections",
          "محاسبه لنگر خمشی اسمی (Mn) - مقاطع سپری و دو نبشی");
    t.add("d_label_tee", "Web Height (d) (mm):", "ارتفاع جان (d) (mm):");
    t.add("d_label_double_angle", "Angle Height (d) (mm):", "ارتفاع نبشی (d) (mm):");
    // The placeholders take the depth first and the flange thickness second. The key is error_
    // followed by the refusal id listed in compute().
    t.add("error_invalid_geometry", "Invalid geometry: the depth d = {} mm is less than the flange thickness tf = {} mm.",
          "هندسه نامعتبر: ارتفاع d = {} mm کمتر از ضخامت بال tf = {} mm است.");
    // compute() addresses these names by number, 0 for the section type up to 28 for Mn. Inserting
    // a name shifts the numbers after it, so the calls there must be renumbered, and both
    // languages need the same order.
    t.add("param_names",
          QStringList{"Section Type", "Flange Width (bf)", "Flange Thickness (tf)", "Web Height (d)",
                      "Web Thickness (tw)", "Spacing Between Angles (s)", "Yield Stress (Fy)", "Gross Area (Ag)",
                      "Moment of Inertia (Ix)", "Moment of Inertia (Iy)", "Centroid (x_bar)", "Centroid (y_bar)",
                      "Elastic Modulus (Sxc)", "Elastic Modulus (Sxt)", "Plastic Modulus (Zx)",
                      "Yield Moment (Mn_Yield)", "Flange Compactness", "Moment from Local Flange Buckling",
                      "Stem (Web Legs)", "Stem Compactness", "Moment from Stem Local Buckling",
                      "Unbraced Length (Lb)", "Torsional Constant (J)", "Limiting Length (Lp)", "Limiting Length (Lr)",
                      "Critical Moment (Mcr)", "Moment from Lateral-Torsional Buckling", "Governing Limit State",
                      "Nominal Moment (Mn)"},
          QStringList{"نوع مقطع", "عرض بال (bf)", "ضخامت بال (tf)", "ارتفاع جان (d)", "ضخامت جان (tw)",
                      "فاصله بین نبشی\u200cها (s)", "تنش تسلیم (Fy)", "مساحت مقطع (Ag)", "ممان اینرسی (Ix)",
                      "ممان اینرسی (Iy)", "مرکز سطح (x_bar)", "مرکز سطح (y_bar)", "مدول الاستیک (Sxc)",
                      "مدول الاستیک (Sxt)", "مدول پلاستیک (Zx)", "لنگر تسلیم (Mn_Yield)", "وضعیت فشردگی بال",
                      "لنگر خمشی ناشی از کمانش موضعی بال", "جان (ساق\u200cهای قائم)", "وضعیت فشردگی جان",
                      "لنگر خمشی ناشی از کمانش موضعی جان", "طول مهار نشده (Lb)", "ثابت پیچشی (J)", "طول حدی (Lp)",
                      "طول حدی (Lr)", "لنگر بحرانی (Mcr)", "لنگر خمشی ناشی از کمانش جانبی-پیچشی", "حالت حدی حاکم",
                      "لنگر خمشی اسمی (Mn)"});
    t.add("state_Yielding", "Yielding", "تسلیم");
    t.add("state_YieldingCapped", "Yielding (1.6 My)", "تسلیم (1.6 My)");
    t.add("state_FlangeLocalBuckling", "Flange Local Buckling", "کمانش موضعی بال");
    t.add("state_StemLocalBuckling", "Stem Local Buckling", "کمانش موضعی جان");
    t.add("state_LateralTorsionalBuckling", "Lateral-Torsional Buckling", "کمانش جانبی-پیچشی");
    // The prefix keeps formula keys apart from the others in the table. A formula without its own
    // Persian text is stored with the English one in both languages.
    for (const Formula& f : kFormulas) t.add("formula_" + QString(f.key), f.en, f.fa ? f.fa : f.en);
}

// Returns what follows the first " = ", so "Ag = bf * tf" gives "bf * tf"; the 3 is the length of
// that separator. A text without one comes back whole.
QString right_side(const QString& formula)
{
    const int at = formula.indexOf(" = ");
    return at < 0 ? formula : formula.mid(at + 3);
}

// Symbols are limited to ASCII, so π, √, λ and Persian letters are not taken for names and pass
// through unchanged. The same test ends a name before a superscript: tf³ is the symbol tf followed
// by ³.
bool starts_symbol(QChar c) { return c.isLetter() && c.unicode() < 128; }
bool in_symbol(QChar c) { return (c.isLetterOrNumber() || c == '_') && c.unicode() < 128; }

}  // namespace

// Replaces the known names in an expression by their values in one pass from left to right. Whole
// names are read before the lookup, so the e inside Mn_Yield is not touched, and inserted numbers
// are not scanned again. The function stands outside the unnamed namespace and can be called from
// other files.
QString fill_symbols(const QString& expression, const QHash<QString, double>& values)
{
    QString out;
    int i = 0;
    // Each branch moves i forward by at least one character, so the loop ends for any text, an
    // empty one included.
    while (i < expression.size()) {
        const QChar c = expression[i];
        // Numbers have to be recognised before names. In 1e6 the letter would otherwise be read as
        // the symbol e, which is in the table as the plastic axis distance.
        if (c.isDigit() && c.unicode() < 128) {
            // A number as written, exponent and all (1e6).
            int j = i;
            while (j < expression.size() && (in_symbol(expression[j]) || expression[j] == '.')) ++j;
            out += expression.mid(i, j - i);
            i = j;
        } else if (starts_symbol(c) || c == '_') {
            int j = i;
            while (j < expression.size() && in_symbol(expression[j])) ++j;
            const QString symbol = expression.mid(i, j - i);
            // Names missing from the table, such as min, are copied as they stand. The lookup is
            // case-sensitive, so E and e remain two symbols.
            out += values.contains(symbol) ? CalculatorWindow::num(values.value(symbol)) : symbol;
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

NominalMomentCalcTeeDoubleAngle::NominalMomentCalcTeeDoubleAngle() : CalculatorWindow(tee_config())
{
    add_texts(texts);
    // Tee must stay first and Double Angle second, as the shape decides the visible fields, the
    // label of d and the formula keys.
    section_type =
        option("section_type").label("Section Type:", "نوع مقطع:").items({"Tee", "Double Angle"}, {"سپری", "جفت نبشی"});
    // The tension item must stay first: compute() reads index 0 as the stem in tension.
    stem = option("stem")
               .label("Stem (Web Legs):", "جان (ساق\u200cهای قائم):")
               .items({"In Tension", "In Compression"}, {"در کشش", "در فشار"});
    bf = number("bf").label("Flange Width (bf) (mm):", "عرض بال (bf) (mm):").positive();
    tf = number("tf").label("Flange Thickness (tf) (mm):", "ضخامت بال (tf) (mm):").positive();
    d = number("d").label("Web Height (d) (mm):", "ارتفاع جان (d) (mm):").positive();
    tw = number("tw").label("Web Thickness (tw) (mm):", "ضخامت جان (tw) (mm):").positive().visible_when([this] {
        return is_tee();
    });
    // Zero is a valid spacing, two angles touching back to back. A tee hides this field, just as
    // the angles hide tw.
    s = number("s")
            .label("Spacing Between Angles (s) (mm):", "فاصله بین نبشی\u200cها (s) (mm):")
            .non_negative()
            .visible_when([this] { return !is_tee(); });
    // Zero is allowed and means braced throughout; compute() then has no critical moment to show.
    Lb = number("Lb").label("Unbraced Length (Lb) (mm):", "طول مهار نشده (Lb) (mm):").starts("1000").non_negative();
    E = number("E").label(kElasticityLabel.en, kElasticityLabel.fa).starts("200000").positive();
    Fy = number("Fy").label(kYieldLabel.en, kYieldLabel.fa).starts("240").positive();
    // Comes before the lines on the label of d, which take the finished label out of labels.
    build();
    // d is the stem of a tee, the upright leg of an angle.
    text_by_state(labels["d"], [this] { return t(is_tee() ? "d_label_tee" : "d_label_double_angle"); });
    show_state_texts();
}

// Produces the same 29 rows for both shapes and both stem positions; a row that does not apply
// holds a dash instead of being left out. The order is inputs, section properties, flange, stem,
// lateral-torsional buckling and the governing result.
std::vector<ResultRow> NominalMomentCalcTeeDoubleAngle::compute(const Inputs& in)
{
    const bool tee = is_tee();
    fx::TeeInput ti;
    ti.shape = tee ? fx::TeeShape::Tee : fx::TeeShape::DoubleAngle;
    ti.bf = in[bf];
    ti.tf = in[tf];
    ti.d = in[d];
    // One of tw and s is read, the one on screen; the other keeps the value TeeInput starts with.
    if (tee) ti.tw = in[tw];
    else ti.s = in[s];
    ti.stem = index(stem) == 0 ? fx::TeeStem::InTension : fx::TeeStem::InCompression;
    ti.Lb = in[Lb];
    ti.E = in[E];
    ti.Fy = in[Fy];
    // A depth smaller than the flange thickness is refused here, before a formula is filled in,
    // with both dimensions in the message.
    const fx::TeeResult r =
        refusing_with_texts(*this, {"invalid_geometry"}, [&] { return fx::calculate_tee_flexure(ti); });
    // The names must be spelled as in the formula texts. Two differ from the result's members: Mp
    // is the capped value Mp_cap and Mn_Yield is My. Fcr belongs to the flange, so the stem's
    // stress has to be written in as a number.
    const QHash<QString, double> symbols{
        {"bf", ti.bf},      {"tf", ti.tf},         {"d", ti.d},         {"tw", ti.tw},         {"s", ti.s},
        {"Fy", ti.Fy},      {"E", ti.E},           {"Ag", r.Ag},        {"Ix", r.Ix},          {"Iy", r.Iy},
        {"x_bar", r.x_bar}, {"y_bar", r.y_bar},    {"Sxc", r.Sxc},      {"Sxt", r.Sxt},        {"hw", r.hw},
        {"e", r.e},         {"Zx", r.Zx},          {"Mn_Yield", r.My},  {"Mn_lfb", r.Mn_lfb},  {"Fcr", r.Fcr},
        {"Lb", ti.Lb},      {"J", r.J},            {"ry", r.ry},        {"G", r.G},            {"Lp", r.Lp},
        {"Lr", r.Lr},       {"B", r.B},            {"Mcr", r.Mcr},      {"Mp", r.Mp_cap},      {"Mn_slb", r.Mn_slb},
        {"Mn_ltb", r.Mn_ltb}};
    // Matches the endings of the keys in kFormulas, so one line in compute() serves both shapes.
    const QString kind = tee ? "_tee" : "_double_angle";
    // A computed row: its formula text and the right-hand side filled in.
    auto computed = [&](int i, double value, const QString& unit, const QString& formula_key,
                        const QString& expression = QString()) {
        const QString formula = t("formula_" + formula_key);
        // Without an expression of its own, a row fills in the right-hand side of its formula
        // text.
        QString filled = fill_symbols(expression.isEmpty() ? right_side(formula) : expression, symbols);
        // Square brackets become round ones in the filled text; the formula beside it keeps them.
        filled.replace('[', '(').replace(']', ')');
        return result("param_names", i, quantity(value), unit, {formula, filled + " = " + num(value)});
    };
    auto given = [&](int i, double value, const QString& unit) {
        return result("param_names", i, quantity(value), unit, {"", num(value)});
    };
    // Keeps the row's name and unit in place, so the numbering by param_names holds whatever the
    // choices.
    auto absent = [&](int i, const QString& unit) { return result("param_names", i, not_applicable(), unit, {"", "-"}); };
    // A word of the calculation (a chosen item, a class, a state) keeps its
    // language on the screen at a switch, as the formulas beside it do.
    auto word = [&](int i, const RowValue& value, const QString& filled = QString(),
                    const QString& formula = QString()) {
        return result("param_names", i, stays_on_screen(value), "", {formula, filled});
    };

    std::vector<ResultRow> rows;
    rows.push_back(word(0, chosen_item(section_type)));
    rows.push_back(given(1, ti.bf, "mm"));
    rows.push_back(given(2, ti.tf, "mm"));
    rows.push_back(given(3, ti.d, "mm"));
    // Rows 4 and 5 complement each other: tw is a number for a tee, s for the angles, and the
    // other one is a dash.
    rows.push_back(tee ? given(4, ti.tw, "mm") : absent(4, "mm"));
    rows.push_back(tee ? absent(5, "mm") : given(5, ti.s, "mm"));
    rows.push_back(given(6, ti.Fy, "MPa"));
    rows.push_back(computed(7, r.Ag, "mm²", "Ag" + kind));
    rows.push_back(computed(8, r.Ix, "mm⁴", "Ix" + kind));
    rows.push_back(computed(9, r.Iy, "mm⁴", "Iy" + kind));
    rows.push_back(computed(10, r.x_bar, "mm", "x_bar" + kind));
    rows.push_back(computed(11, r.y_bar, "mm", "y_bar" + kind));
    // y_bar is measured from the stem's tip, so the side in compression decides the distance. With
    // bf = 100, tf = 10, d = 160 and tw = 10, y_bar is 107: stem in tension gives Sxc = Ix/53,
    // stem in compression Sxc = Ix/107. Sxt takes the other distance.
    const bool in_tension = ti.stem == fx::TeeStem::InTension;
    rows.push_back(computed(12, r.Sxc, "mm³", in_tension ? "Sxc" : "Sxc_stem"));
    rows.push_back(computed(13, r.Sxt, "mm³", in_tension ? "Sxt" : "Sxt_stem"));
    // The formula column states both cases with their conditions, while the values column gets the
    // one case that matches where the plastic axis lies.
    const char* zx = tee ? (r.axis_in_flange ? kZxFlangeTee : kZxStemTee)
                         : (r.axis_in_flange ? kZxFlangePair : kZxStemPair);
    rows.push_back(computed(14, r.Zx, "mm³", "Zx" + kind, zx));
    rows.push_back(computed(15, r.My, "kN.m", "Mn_Yield"));
    // The flange's class with the limits it was held to.
    const QString slenderness = tee ? "bf / (2 * tf)" : "bf / tf";
    // A tee's flange projects half its width on either side, an angle's leg its full width: bf =
    // 100 and tf = 10 give 5 for a tee and 10 for an angle.
    rows.push_back(word(16, element_status_value(r.flange),
                        fill_symbols(slenderness, symbols) + " = " + num(r.lambda_f) + "; λpf = " + num(r.lambda_pf) +
                            ", λrf = " + num(r.lambda_rf),
                        t("formula_lambda_f" + kind)));
    const bool compact = r.flange == fx::ElementStatus::Compact;
    // Indexed by the numeric value of ElementStatus, so the order must be compact, non-compact,
    // slender.
    const char* const status_key[] = {"compact", "non_compact", "slender"};
    if (in_tension) {
        QString lfb_key = "Mn_lfb_compact", lfb_expression = "Fy * Sxc / 1e6";
        // Gives keys such as Mn_lfb_tee_slender. The compact key has no shape in it, since both
        // shapes share that formula.
        if (!compact) lfb_key = "Mn_lfb" + kind + "_" + status_key[static_cast<int>(r.flange)];
        if (r.flange == fx::ElementStatus::Slender) {
            lfb_expression = "Fcr * Sxc / 1e6";
        } else if (r.flange == fx::ElementStatus::NonCompact) {
            // The λ symbols are not ASCII and fill_symbols() would leave them alone, so their
            // numbers are put in here first. It later copies those numbers unchanged and fills in
            // the remaining names.
            lfb_expression = tee ? QString("min(Mp - (Mp - 0.7 * Fy * Sxc / 1e6) * (%1 - %2) / (%3 - %2), 1.6 * "
                                           "Mn_Yield)")
                                       .arg(num(r.lambda_f), num(r.lambda_pf), num(r.lambda_rf))
                                 : QString("Fy * Sxc * (2.43 - 1.72 * (bf / tf) * √(Fy / E)) / 1e6");
        }
        rows.push_back(computed(17, r.Mn_lfb, "kN.m", lfb_key, lfb_expression));
    } else {
        rows.push_back(absent(17, "kN.m"));  // the flange is in tension
    }
    rows.push_back(word(18, chosen_item(stem)));
    if (in_tension) {
        rows.push_back(absent(19, ""));
        rows.push_back(absent(20, "kN.m"));
    } else {
        const QString ratio = tee ? "d / tw" : "d / tf";
        rows.push_back(word(19, element_status_value(r.stem), fill_symbols(ratio, symbols) + " = " + num(r.lambda_s)));
        // There is no formula text for compact double angle legs, so this branch relies on
        // stem_limits being false for them. A compact tee stem does have one, with Fcr = Fy.
        if (r.stem_limits) {
            const QString key = "Mn_slb" + kind + "_" + status_key[static_cast<int>(r.stem)];
            // The non-compact legs of a double angle have a formula without a stress. In the other
            // cases Fcr_stem goes in as a number, because the symbol Fcr would bring in the
            // flange's stress.
            const QString expression =
                !tee && r.stem == fx::ElementStatus::NonCompact
                    ? "Fy * Sxc * (2.43 - 1.72 * (d / tf) * √(Fy / E)) / 1e6"
                    : num(r.Fcr_stem) + " * Sxc / 1e6";
            rows.push_back(computed(20, r.Mn_slb, "kN.m", key, expression));
        } else {
            rows.push_back(absent(20, "kN.m"));  // compact legs do not buckle locally
        }
    }
    rows.push_back(given(21, ti.Lb, "mm"));
    rows.push_back(computed(22, r.J, "mm⁴", "J" + kind));
    if (in_tension) {
        // Given separately because the formula text goes on with the definition of ry, which does
        // not belong in the values column.
        rows.push_back(computed(23, r.Lp, "mm", "Lp", "1.76 * ry * √(E / Fy)"));
        // My is written as Mn_Yield * 1e6, as the table holds that moment in kN.m while this
        // expression works in N and mm.
        rows.push_back(computed(24, r.Lr, "mm", "Lr",
                                "(π * √(E * G * Iy * J) / (Mn_Yield * 1e6)) * √(1 + 4.6 * d * Mn_Yield * 1e6 / "
                                "(π * √(E * G) * J))"));
    } else {
        rows.push_back(absent(23, "mm"));
        rows.push_back(absent(24, "mm"));
    }
    // B is negative when the stem is in compression; the brackets in (B)² make the filled text
    // square the whole number, sign included.
    if (r.has_Mcr) rows.push_back(computed(25, r.Mcr, "kN.m", "Mcr", "π * √(E * Iy * G * J) / Lb * (B + √(1 + (B)²)) / 1e6"));
    else rows.push_back(absent(25, "kN.m"));  // Lb = 0: braced throughout
    QString ltb_key, ltb_expression;
    if (in_tension) {
        // With the stem in tension the range alone decides. NotApplicable is the short case Lb ≤
        // Lp, which also takes in Lb = 0, so has_Mcr is not asked here.
        switch (r.ltb_range) {
        case fx::TeeLtbRange::NotApplicable: ltb_key = "Mn_ltb_short"; ltb_expression = "min(Zx * Fy / 1e6, 1.6 * Mn_Yield)"; break;
        case fx::TeeLtbRange::Inelastic:
            ltb_key = "Mn_ltb_inelastic";
            ltb_expression = "Mp - (Mp - Mn_Yield) * (Lb - Lp) / (Lr - Lp)";
            break;
        case fx::TeeLtbRange::Elastic: ltb_key = "Mn_ltb_elastic"; ltb_expression = "Mcr"; break;
        }
    } else if (!r.has_Mcr) {
        // With the stem in compression and no unbraced length the limit is a plain multiple of the
        // yield moment: 1 for a tee, 1.5 for the angles.
        ltb_key = "Mn_ltb" + kind + "_braced";
        ltb_expression = tee ? "Mn_Yield" : "1.5 * Mn_Yield";
    } else if (tee) {
        ltb_key = "Mn_ltb_tee_compression";
        ltb_expression = "min(Mcr, Mn_Yield)";
    } else if (r.Mcr <= r.My) {
        // This formula and the next meet where Mcr equals Mn_Yield: 0.92 − 0.17 and 1.92 − 1.17
        // both give 0.75, so the side on which equality falls does not change the moment.
        ltb_key = "Mn_ltb_double_angle_low";
        ltb_expression = "(0.92 - 0.17 * Mcr / Mn_Yield) * Mcr";
    } else {
        // For Mcr = 4·Mn_Yield the factor is 1.92 − 1.17·0.5 = 1.335. The cap of 1.5 takes over
        // from about Mcr = 7.8·Mn_Yield.
        ltb_key = "Mn_ltb_double_angle_high";
        ltb_expression = "min((1.92 - 1.17 * √(Mn_Yield / Mcr)) * Mn_Yield, 1.5 * Mn_Yield)";
    }
    rows.push_back(computed(26, r.Mn_ltb, "kN.m", ltb_key, ltb_expression));
    // Indexed by the numeric value of the governing state, so the five keys must keep the order of
    // that enumeration.
    static const char* const state_keys[] = {"state_Yielding", "state_YieldingCapped", "state_FlangeLocalBuckling",
                                             "state_StemLocalBuckling", "state_LateralTorsionalBuckling"};
    const QString governing = state_keys[static_cast<int>(r.governing)];
    // Both languages are fetched by name, not just the current one, to make up the two-language
    // text that word() expects.
    rows.push_back(word(27, state_text(texts.text("en", governing), texts.text("fa", governing))));
    QString mn_key;
    // The key tells which limits enter the minimum. A compact flange leaves Mn_lfb out although
    // its row shows a value, and angles whose legs do not limit leave Mn_slb out, in line with the
    // dash in row 20.
    if (in_tension) mn_key = compact ? "Mn_compact" : "Mn";
    else if (tee) mn_key = "Mn_tee_compression";
    else mn_key = r.stem_limits ? "Mn_double_angle_compression" : "Mn_double_angle_compression_compact";
    rows.push_back(computed(28, r.Mn, "kN.m", mn_key));
    return rows;
}

}  // namespace kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_9_tee_double_angle

// Stands outside the namespace and therefore spells out the full path of the class.
KELVARON_REGISTER_WINDOW(
    "Mp-Moment/10-2-5", "NominalMomentCalc_10_2_5_9_TeeDoubleAngle", "NominalMomentCalcTeeDoubleAngle",
    kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_9_tee_double_angle::NominalMomentCalcTeeDoubleAngle)
