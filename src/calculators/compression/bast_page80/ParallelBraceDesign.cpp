#include "calculators/compression/bast_page80/ParallelBraceDesign.h"

#include "core/compression/batten.h"
#include "framework/registry.h"

namespace kelvaron::calc::compression::bast_page80::parallel_brace_design {

namespace core = kelvaron::compression;

namespace {

// The order here is the order of the fields on the screen and of the labels in a refusal. Each
// name is also the key of the input and, with "_label" added, of its text.
const char* const kScreenOrder[] = {"d",    "tw",   "bf", "tf", "e",  "a",  "bBrace",
                                    "hBrace", "tBrace", "Pcol", "VcolX", "Muy1", "Muy2", "Kx",
                                    "Ky",   "Lx",   "Ly", "Cv", "Fy"};

}  // namespace

// One selector and nineteen inputs, one to a row from row 1, fill rows 1 to 20, so the buttons go
// in row 21.
ParallelBraceDesign::ParallelBraceDesign()
    : CalculatorWindow(built_up_config("Compression/Bast-page80", QRect(100, 50, 1200, 780),
                                  {150, 80, 50, 200}, "ParallelBraceResults.xlsx", 21, true, 20))
{
    add_built_up_texts(texts);
    add_field_refusal_texts(texts);
    texts.add("window_title", "Parallel Brace Design for Composite Double I-Shape Section",
              "محاسبه مشخصات و طراحی بست موازی مقطع مرکب دوبل I شکل");
    texts.add("bBrace_label", "Brace Length (b) (mm):", "طول بست (b) (mm):");
    texts.add("hBrace_label", "Brace Height (h) (mm):", "ارتفاع بست (h) (mm):");
    texts.add("tBrace_label", "Brace Thickness (t) (mm):", "ضخامت بست (t) (mm):");
    texts.add("Cv_label", "Shear Coefficient (Cv):", "ضریب برش (Cv):");
    texts.add("Fy_label", "Yield Stress (Fy) (MPa):", "تنش تسلیم (Fy) (MPa):");
    texts.add("warning_spacing_slenderness",
              "Brace slenderness ratio (a/ri = {}) exceeds 3/4 of the total member slenderness ratio ({}).",
              "نسبت لاغری بست (a/ri = {}) از 3/4 نسبت لاغری کل عضو ({}) بیشتر است.");
    texts.add("warning_slenderness_140",
              "Slenderness ratio of single diagonal braces should not exceed 140.",
              "نسبت لاغری بست\u200cهای مورب تک نباید از 140 بیشتر باشد.");
    texts.add("warning_spacing_400",
              "The distance between the geometric centers of the brace end connections exceeds 400 mm. "
              "It is better to design the braces as cross braces or use a suitable section (e.g., angle).",
              "فاصله بین مرکز هندسی اتصالات دو انتهای بست بیش از 400 میلی\u200cمتر است. "
              "بهتر است بست\u200cها به\u200cصورت ضربدری یا از نیمرخ مناسب (مانند نبشی) طراحی شوند.");
    // The nine section names are followed by twelve more, and compute adds its 21 rows in this
    // order. Moving a value there without moving its name in both lists would show it under the
    // wrong name.
    QStringList en = section_row_names(true, false);
    en << "Ratio a/ri" << "Initial Slenderness Ratio (K*L/r)_0"
       << "Modified Slenderness Ratio (K*L/r)_m" << "Minimum Slenderness Ratio (min(KL/r))"
       << "Column Shear (VcolX)" << "Brace Design Shear (V_design)" << "Applied Shear (Vu)"
       << "Applied Moment (Mu)" << "Allowable Bending Capacity (Φ*Mn)" << "Bending Check"
       << "Allowable Shear Capacity (Φ*Vn)" << "Shear Check";
    QStringList fa = section_row_names(false, false);
    fa << "نسبت a/ri" << "نسبت لاغری اولیه (K*L/r)_0" << "نسبت لاغری اصلاح\u200cشده (K*L/r)_m"
       << "حداقل نسبت لاغری (min(KL/r))" << "برش عرضی ستون (VcolX)" << "برش طراحی بست (V_design)"
       << "برش اعمالی (Vu)" << "لنگر اعمالی (Mu)" << "ظرفیت خمشی مجاز (Φ*Mn)" << "کنترل خمش"
       << "ظرفیت برشی مجاز (Φ*Vn)" << "کنترل برش";
    texts.add("param_names", en, fa);

    add_option("connection_type", "connection_types");
    for (const char* name : kScreenOrder) {
        const QString n = name;
        // The three factors start at 1.0; the other fields start empty.
        add_input(n, n == "Kx" || n == "Ky" || n == "Cv" ? "1.0" : "");
    }
    build();
}

bool ParallelBraceDesign::inputs_valid(const Inputs& in) const
{
    for (const char* name : kScreenOrder)
        if (!field_sign_ok(in, name)) return false;
    return true;
}

// Applies the same sign rule as inputs_valid but goes on after a failure. With tw = 0 and Ly = -5,
// for example, the refusal names both labels, in screen order.
void ParallelBraceDesign::check_at_calculate(const Inputs& in) const
{
    QStringList failing;
    for (const char* name : kScreenOrder)
        if (!field_sign_ok(in, name)) failing << t(QString(name) + "_label");
    if (!failing.isEmpty()) throw field_refusal(*this, failing);
}

std::vector<ResultRow> ParallelBraceDesign::compute(const Inputs& in)
{
    core::BattenInput bi;
    bi.profile = i_profile(in);
    bi.e = in["e"];
    bi.a = in["a"];
    bi.bBrace = in["bBrace"];
    bi.hBrace = in["hBrace"];
    bi.tBrace = in["tBrace"];
    bi.Pcol = in["Pcol"];
    bi.VcolX = in["VcolX"];
    bi.Muy1 = in["Muy1"];
    bi.Muy2 = in["Muy2"];
    bi.Ky = in["Ky"];
    bi.Ly = in["Ly"];
    bi.Cv = in["Cv"];
    bi.Fy = in["Fy"];
    // The connector type comes from the selector and not from the inputs; whatever is not the
    // bearing bolt entry counts as welded or pretensioned.
    bi.connector = bearing_bolts_selected(*this) ? core::ConnectorType::bearing_bolts
                                            : core::ConnectorType::welded_or_pretensioned;
    // Kx and Lx are required but enter no result.
    const auto r = core::design_batten_plates(bi);
    QStringList warnings;
    for (const auto w : r.warnings) {
        switch (w) {
        case core::BattenWarning::spacing_slenderness_above_three_quarters:
            // The text has two placeholders. The inner fill supplies a/ri and the outer one the
            // member's slenderness, so the nesting must follow the order of the placeholders in
            // both languages.
            warnings << ui::fill(ui::fill(t("warning_spacing_slenderness"), num(r.slenderness.a_ri)),
                                 num(r.min_KLr));
            break;
        case core::BattenWarning::slenderness_above_140: warnings << t("warning_slenderness_140"); break;
        case core::BattenWarning::spacing_above_400: warnings << t("warning_spacing_400"); break;
        }
    }
    // The chain must follow the order of param_names, because each add takes the next name and the
    // next description. Both checks come straight after the strength they judge.
    return BuiltUpRows(r.descriptions)
        .section(r.section)
        .slenderness(r.slenderness)
        .add(r.min_KLr)
        .add(r.VcolX, "kN").add(r.V_design, "kN").add(r.Vu, "kN")
        .add(r.Mu, "kN-mm").add(r.phi_Mn, "kN-mm").add(check_value(r.bending_ok))
        .add(r.phi_Vn, "kN").add(check_value(r.shear_ok))
        .with_warnings(warnings);
}

}  // namespace kelvaron::calc::compression::bast_page80::parallel_brace_design

KELVARON_REGISTER_WINDOW("Compression/Bast-page80", "ParallelBraceDesign", "ParallelBraceDesign",
                         kelvaron::calc::compression::bast_page80::parallel_brace_design::ParallelBraceDesign)
