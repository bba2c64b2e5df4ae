#include "calculators/compression/bast_page80/DiagonalBraceDesign.h"

#include <QComboBox>

#include "core/compression/lacing.h"
#include "framework/registry.h"

namespace kelvaron::calc::compression::bast_page80::diagonal_brace_design {

namespace core = kelvaron::compression;

namespace {

// The fields in screen order; n (1 or 2) stands last.
const char* const kScreenOrder[] = {"d",    "tw",   "bf", "tf", "e",  "b",  "h",
                                    "t",    "alpha", "Pcol", "VcolX", "Muy1", "Muy2", "Kx",
                                    "Ky",   "Lx",   "Ly", "Fcr", "n"};

}  // namespace

// The fields start at row 1, so two selectors and nineteen inputs, one to a row, fill rows 1 to 21
// and leave row 22 for the buttons.
DiagonalBraceDesign::DiagonalBraceDesign()
    : CalculatorWindow(built_up_config("Compression/Bast-page80", QRect(100, 50, 1200, 780),
                                  {150, 80, 50, 200}, "DiagonalBraceResults.xlsx", 22, true, 20))
{
    add_built_up_texts(texts);
    add_field_refusal_texts(texts);
    texts.add("window_title", "Diagonal Brace Design for Composite Double I-Shape Section",
              "محاسبه مشخصات و طراحی بست مورب مقطع مرکب دوبل I شکل");
    texts.add("brace_type_label", "Brace Type:", "نوع بست:");
    texts.add("brace_types", QStringList{"Single", "Cross"}, QStringList{"تکی", "ضربدری"});
    texts.add("b_label", "Center-to-Center Section Distance (b) (mm):",
              "فاصله مرکز تا مرکز مقاطع (b) (mm):");
    texts.add("h_label", "Brace Height (h) (mm):", "ارتفاع بست (h) (mm):");
    texts.add("t_label", "Brace Thickness (t) (mm):", "ضخامت بست (t) (mm):");
    texts.add("alpha_label", "Brace Angle (α) (degrees):", "زاویه بست (α) (درجه):");
    texts.add("Fcr_label", "Critical Buckling Stress (Fcr) (MPa):", "تنش کمانش بحرانی (Fcr) (MPa):");
    texts.add("n_label", "Number of Brace Sides (n):", "تعداد طرف\u200cهای بست (n):");
    // The note after the angle's label when the angle is refused.
    texts.add("alpha_note_single", " (must be ≥ 60° for single brace)", " (باید ≥ 60° برای بست تکی)");
    texts.add("alpha_note_cross", " (must be ≥ 45° for cross brace)", " (باید ≥ 45° برای بست ضربدری)");
    texts.add("warning_slenderness_single", "Slenderness ratio of single brace (λ_max = {}) exceeds 140.",
              "نسبت لاغری بست تکی (λ_max = {}) از 140 بیشتر است.");
    texts.add("warning_slenderness_cross", "Slenderness ratio of cross brace (λ_max = {}) exceeds 200.",
              "نسبت لاغری بست ضربدری (λ_max = {}) از 200 بیشتر است.");
    // Nine section names and six brace names give the fifteen rows compute adds, in the same
    // order. The names are looked up by position, so both language lists must change together with
    // the chain in compute.
    QStringList en = section_row_names(true, false);
    en << "Brace Design Shear (V_design)" << "Brace Compressive Force (Pu)" << "Brace Length (S)"
       << "Slenderness Ratio (λ_max)" << "Allowable Compressive Capacity (Φ*Pn)"
       << "Compression Check";
    QStringList fa = section_row_names(false, false);
    fa << "برش طراحی بست (V_design)" << "نیروی فشاری بست (Pu)" << "طول بست (S)"
       << "نسبت لاغری (λ_max)" << "ظرفیت فشاری مجاز (Φ*Pn)" << "کنترل فشاری";
    texts.add("param_names", en, fa);

    add_option("connection_type", "connection_types");
    add_option("brace_type", "brace_types");
    for (const char* name : kScreenOrder) {
        // The conversion to QString makes the comparisons below compare text; on the plain
        // pointers they would compare addresses. The same holds in the other loops over
        // kScreenOrder.
        const QString n = name;
        add_input(n, n == "Kx" || n == "Ky" ? "1.0" : n == "n" ? "1" : "");
    }
    build();
}

// Compares the shown text with the first entry of brace_types in the current language, so the
// selector and the language must agree when this is called. Any other text counts as cross lacing.
bool DiagonalBraceDesign::single_lacing() const
{
    return combos["brace_type"]->currentText() == texts.item(language, "brace_types", 0);
}

// Tests n for exactly 1 or 2 and the other fields for their sign alone. An angle of 30° therefore
// passes here and is refused only by check_at_calculate.
bool DiagonalBraceDesign::inputs_valid(const Inputs& in) const
{
    for (const char* name : kScreenOrder) {
        const QString n = name;
        if (n == "n" ? !one_or_two(in[n]) : !field_sign_ok(in, n)) return false;
    }
    return true;
}

// Gathers every failing label before it throws, so one message names them all. The angle's label
// comes last, whatever its place on the screen, with a note giving the limit for the chosen bar
// type. Each field needs a text under its name plus "_label", either from the shared texts or from
// the constructor.
void DiagonalBraceDesign::check_at_calculate(const Inputs& in) const
{
    QStringList failing;
    for (const char* name : kScreenOrder) {
        const QString n = name;
        bool bad;
        if (n == "n") bad = !one_or_two(in[n]);
        else if (n == "alpha") continue;  // judged with its angle limit below
        else bad = !field_sign_ok(in, n);
        if (bad) failing << t(n + "_label");
    }
    // α enters only through sin α: the bar works alike at α and 180° − α, so
    // the angle must lie within [limit, 180° − limit].
    const auto type = single_lacing() ? core::LacingType::single : core::LacingType::cross;
    if (!core::lacing_angle_allowed(in["alpha"], type)) {
        failing << t("alpha_label") +
                       t(type == core::LacingType::single ? "alpha_note_single" : "alpha_note_cross");
    }
    if (!failing.isEmpty()) throw field_refusal(*this, failing);
}

std::vector<ResultRow> DiagonalBraceDesign::compute(const Inputs& in)
{
    core::LacingInput li;
    li.profile = i_profile(in);
    li.e = in["e"];
    li.b = in["b"];
    li.h = in["h"];
    li.t = in["t"];
    li.alpha = in["alpha"];
    li.Pcol = in["Pcol"];
    li.VcolX = in["VcolX"];
    li.Muy1 = in["Muy1"];
    li.Muy2 = in["Muy2"];
    li.Ly = in["Ly"];
    li.Fcr = in["Fcr"];
    // The bar type is read from the selector, not from the inputs, and also picks the wording of
    // the slenderness warning below.
    li.type = single_lacing() ? core::LacingType::single : core::LacingType::cross;
    li.n = in["n"];
    // Kx, Ky and Lx are required but enter no result.
    const auto r = core::design_lacing(li);
    QStringList warnings;
    for (const auto w : r.warnings) {
        // The switch has no default: a further warning kind in the core would add no text until it
        // gets a case here.
        switch (w) {
        case core::LacingWarning::slenderness_above_limit:
            warnings << ui::fill(t(li.type == core::LacingType::single ? "warning_slenderness_single"
                                                                       : "warning_slenderness_cross"),
                                 num(r.lambda));
            break;
        }
    }
    return BuiltUpRows(r.descriptions)
        .section(r.section)
        .add(r.V_design, "kN").add(r.Pu, "kN").add(r.S, "mm").add(r.lambda)
        .add(r.phi_Pn, "kN").add(check_value(r.compression_ok))
        .with_warnings(warnings);
}

}  // namespace kelvaron::calc::compression::bast_page80::diagonal_brace_design

KELVARON_REGISTER_WINDOW("Compression/Bast-page80", "DiagonalBraceDesign", "DiagonalBraceDesign",
                         kelvaron::calc::compression::bast_page80::diagonal_brace_design::DiagonalBraceDesign)
