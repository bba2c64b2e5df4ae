/*
 * Collects the dimensions of a solid bar, passes them to calculate_solid_flexure() and lists the
 * section properties, limits and nominal moment as bilingual rows. The section type ties the parts
 * together: through is_circle() it decides which fields are visible, which inputs compute() reads
 * and which rows it emits. The constructor registers the texts and fields first and calls build()
 * last. The strength rules sit in the core function; compute() formats its result and words the
 * limit state.
 */
#include "calculators/flexure/mp_moment/NominalMomentCalc_10_2_5_11_SolidSection.h"

#include <QComboBox>

#include "calculators/flexure/flexure_texts.h"
#include "core/flexure/solid_flexure.h"
#include "framework/registry.h"

namespace kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_11_solid_section {

using namespace kelvaron::ui;
namespace fx = kelvaron::flexure;

namespace {

// A free function because its result goes to the base class constructor, which runs before the
// window's own fields exist. It changes a copy of the shared moment settings.
WindowConfig solid_config()
{
    WindowConfig c = nominal_moment_config();
    // Type, B and H make 3 rows, Fy to the 1.6·Fy·S limit 7, lateral-torsional buckling 7, state
    // and Mn 2: 19 in all. A circle gives 11. Keep the count in step with compute().
    c.layout.initial_rows = 19;  // the rows of a rectangle; names differ by shape
    // Seven inputs and Calculate in the height of a 768-pixel screen: each
    // label beside its input, and the hidden shape's rows take no room.
    c.layout.labels = ui::LabelPlacement::Beside;
    c.layout.compact_row_height = 40;
    return c;
}

}  // namespace

NominalMomentCalcSolidSection::NominalMomentCalcSolidSection() : CalculatorWindow(solid_config())
{
    add_moment_texts(texts);
    texts.add("window_title", "Nominal Moment Calculation (Mn) - Solid Sections",
              "محاسبه لنگر خمشی اسمی (Mn) - مقاطع توپر");
    texts.add("states", "Yielding", "تسلیم (Yielding)");
    texts.add("state_ltb", "Lateral-Torsional Buckling", "کمانش جانبی-پیچشی (LTB)");
    // The circle must stay second, because is_circle() tests for index 1.
    section_type = option("section_type")
                       .label("Section Type:", "نوع مقطع:")
                       .items({"Solid Rectangle", "Solid Circle"}, {"مستطیل توپر", "دایره توپر"});
    B = number("B").label("Width (B) (mm):", "عرض (B) (mm):").positive().visible_when([this] { return !is_circle(); });
    H = number("H").label("Height (H) (mm):", "ارتفاع (H) (mm):").positive().visible_when([this] {
        return !is_circle();
    });
    D = number("D").label("Diameter (D) (mm):", "قطر (D) (mm):").positive().visible_when([this] { return is_circle(); });
    // Zero is accepted here, a bar without an unbraced length, while the dimensions must be
    // positive.
    Lb = number("Lb")
             .label("Unbraced Length (Lb) (mm):", "طول مهار نشده (Lb) (mm):")
             .starts("1000")
             .non_negative()
             .visible_when([this] { return !is_circle(); });
    Cb = number("Cb")
             .label("Bending coefficient (Cb):", "ضریب خمشی (Cb):")
             .starts("1.0")
             .positive()
             .visible_when([this] { return !is_circle(); });
    E = number("E").label(kElasticityLabel.en, kElasticityLabel.fa).starts("200000").positive();
    Fy = number("Fy").label(kYieldLabel.en, kYieldLabel.fa).starts("240").positive();
    build();
}

std::vector<ResultRow> NominalMomentCalcSolidSection::compute(const Inputs& in)
{
    fx::SolidInput s;
    s.shape = is_circle() ? fx::SolidShape::Circle : fx::SolidShape::Rectangle;
    // The hidden shape's fields are not read; their members of s keep the values SolidInput starts
    // with.
    if (is_circle()) {
        s.D = in[D];
    } else {
        s.B = in[B];
        s.H = in[H];
        s.Lb = in[Lb];
        s.Cb = in[Cb];
    }
    s.E = in[E];
    s.Fy = in[Fy];
    const fx::SolidResult r = fx::calculate_solid_flexure(s);
    std::vector<ResultRow> rows;
    // The value is the combo's text as shown at this moment, a single string, while the row's name
    // is given in both languages.
    rows.push_back(row("Section Type", "نوع مقطع", {combo(section_type)->currentText(), ""}));
    if (is_circle()) {
        rows.push_back(row("Diameter (D)", "قطر (D)", {num(s.D), "mm"}));
    } else {
        rows.push_back(row("Width (B)", "عرض (B)", {num(s.B), "mm"}));
        rows.push_back(row("Height (H)", "ارتفاع (H)", {num(s.H), "mm"}));
    }
    rows.push_back(row("Yield Stress (Fy)", "تنش تسلیم (Fy)", {num(s.Fy), "MPa"}));
    rows.push_back(row("Section Area (A)", "مساحت مقطع (A)", {num(r.A), "mm²"}));
    rows.push_back(row("Moment of Inertia (I)", "ممان اینرسی (I)", {num(r.I), "mm⁴"}));
    rows.push_back(row("Elastic Section Modulus (S)", "مدول الاستیک (S)", {num(r.S), "mm³"}));
    rows.push_back(row("Plastic Section Modulus (Z)", "مدول پلاستیک (Z)", {num(r.Z), "mm³"}));
    rows.push_back(row("Plastic Moment (Mp)", "لنگر پلاستیک (Mp)", {num(r.Mp), "kN.m"}));
    rows.push_back(row("Yield Moment Limit (1.6·Fy·S)", "حد لنگر تسلیم (1.6·Fy·S)", {num(r.M_cap), "kN.m"}));
    if (!is_circle()) {
        // Lateral-torsional buckling: the rectangle about its major axis only.
        const bool ltb = r.major_axis;
        // Puts a dash in the buckling rows when the bar is not bent about its major axis, so the
        // rectangle keeps the same number of rows.
        auto shown = [&](double v) { return ltb ? num(v) : QString("-"); };
        rows.push_back(row("Unbraced Length (Lb)", "طول مهار نشده (Lb)", {num(s.Lb), "mm"}));
        rows.push_back(row("Bending coefficient (Cb)", "ضریب خمشی (Cb)", {num(s.Cb), ""}));
        // For Lb = 1000, H = 100 and B = 50 the ratio is 1000·100/50² = 40. With E = 200000 and Fy
        // = 240 the limits below are 66.7 and 1583.3, so this bar lies under the first.
        rows.push_back(row("Lb·d/t² (d = H, t = B)", "Lb·d/t² (d = H، t = B)", {shown(r.lambda), ""}));
        rows.push_back(row("Limit 0.08·E/Fy", "حد 0.08·E/Fy", {shown(r.lambda_p), ""}));
        rows.push_back(row("Limit 1.9·E/Fy", "حد 1.9·E/Fy", {shown(r.lambda_r), ""}));
        const bool elastic = r.range == fx::BarLtbRange::Elastic;
        rows.push_back(row("Critical Stress (Fcr = 1.9·E·Cb/(Lb·d/t²))", "تنش بحرانی (Fcr = 1.9·E·Cb/(Lb·d/t²))",
                           {elastic ? num(r.Fcr) : QString("-"), "MPa"}));
        // The dash stands for the range where buckling does not apply; the other cases replace it.
        // The text becomes part of the row's name further down, so that name changes with the
        // range.
        QString formula = "-";
        switch (r.range) {
        case fx::BarLtbRange::NotApplicable: break;
        case fx::BarLtbRange::NoBuckling: formula = "Mp"; break;
        case fx::BarLtbRange::Inelastic: formula = "min(Cb·(1.52 − 0.274·(Lb·d/t²)·Fy/E)·Fy·S, Mp)"; break;
        case fx::BarLtbRange::Elastic: formula = "min(Fcr·S, Mp)"; break;
        }
        rows.push_back(row("Lateral-Torsional Buckling (" + formula + ")",
                           "کمانش جانبی-پیچشی (" + formula + ")", {shown(r.Mn_ltb), "kN.m"}));
    }
    // The comparison is strict: when the buckling moment equals the capped plastic moment, the
    // state is reported as yielding. major_axis is tested first, so Mn_ltb has no say where
    // buckling does not apply.
    const bool buckles = r.major_axis && r.Mn_ltb < r.Mp_cap;
    rows.push_back(row("Final Limit State", "حالت حدی نهایی", {t(buckles ? "state_ltb" : "states"), ""}));
    rows.push_back(row("Nominal Moment (Mn)", "لنگر خمشی اسمی (Mn)", {num(r.Mn), "kN.m"}));
    return rows;
}

}  // namespace kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_11_solid_section

// The macro stands outside the namespace, so the class is given by its full path.
KELVARON_REGISTER_WINDOW("Mp-Moment/10-2-5", "NominalMomentCalc_10_2_5_11_SolidSection",
                         "NominalMomentCalcSolidSection",
                         kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_11_solid_section::NominalMomentCalcSolidSection)
