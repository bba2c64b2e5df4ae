/*
 * Computes the weak-axis shear strength of I, tee and channel sections and shows each result with
 * its formula and the numbers put in. The values come from weak_axis_shear(); the formula texts
 * are put together here from the same inputs and results, so a change of a rule in the core needs
 * the matching change of text. The section type decides the upper picture, the factors in the area
 * and slenderness texts, and the kind passed to the core. Unlike the three-column windows, this
 * one builds its own rows.
 */
#include "calculators/shear/NominalShearCalc_10_2_6_6_WeakAxis.h"

#include "calculators/shear/shear_texts.h"
#include "core/common/numbers.h"
#include "core/shear/plate_shear.h"
#include "framework/registry.h"

namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_6_weak_axis {

using namespace kelvaron::ui;
namespace core = ::kelvaron::shear;

namespace {

WindowConfig weak_axis_config()
{
    // The five widths add up to 760 pixels against 350 in the three-column windows, to make room
    // for the formula and calculation columns.
    WindowConfig c = nominal_shear_config(2, ResultColumns::Five, {150, 200, 250, 100, 60}, 0);
    c.geometry = QRect(10, 50, 1800, 800);
    // No error row: a failure leaves the table without rows.
    c.error_row = ErrorRow::Empty;
    return c;
}

// A typed number as the calculation texts write it: the shortest form that
// reads back the same, "200.0" for a whole number.
QString shortest(double v) { return QString::fromStdString(format_shortest(v)); }

}  // namespace

NominalShearCalcGUI::NominalShearCalcGUI() : CalculatorWindow(weak_axis_config())
{
    add_family_texts(texts,
                     {"Nominal Shear Calculation (Section 10-2-6-6 - Weak Axis Shear)",
                      "محاسبه برش اسمی (بخش 10-2-6-6 - محور ضعیف)"},
                     ResultColumns::Five,
                     {kShearAreaRow, {"Slenderness (b/t)", "لاغری (b/t)"}, kKvRow,
                      {"Compact Limit (λp)", "حد فشردگی (λp)"}, {"Non-Compact Limit (λr)", "حد غیرفشردگی (λr)"},
                      kCv2Row, kVnRow, kStateRow});
    build_guarded([this] {
        // The positions matter to frame_picture_name(), which tests the index, and the English
        // words to compute(), which parses them.
        section_type = option("section_type")
                           .label(kSectionTypeLabel.en, kSectionTypeLabel.fa)
                           .items({"I-Shape", "Tee", "Channel"}, {"I-شکل", "سپری", "ناودانی"});
        bf = number("bf").label("Flange Width (bf) (mm):", "عرض بال (bf) (mm):").positive();
        tf = number("tf").label(kFlangeThicknessLabel.en, kFlangeThicknessLabel.fa).positive();
        E = number("E").label(kELabel.en, kELabel.fa).starts(kDefaultE).positive();
        Fy = number("Fy").label(kFyLabel.en, kFyLabel.fa).starts(kDefaultFy).positive();
    });
}

QString NominalShearCalcGUI::frame_picture_name(int frame) const
{
    if (frame != 0) return "SectionAlternate.png";
    // The default serves the channel, index 2, and also a list that has no choice at the moment,
    // so a picture name is returned in each case.
    switch (index(section_type)) {
    case 0: return "ISection.png";
    case 1: return "Tee10-2-6-6.png";
    default: return "Channel-10-2-6-6.png";
    }
}

// The family configuration lets a refused field pass without a box; throwing here makes it a
// calculation failure instead.
void NominalShearCalcGUI::check_at_calculate(const Inputs& in) const
{
    // A value of zero or less is a failure like any other: box, no rows.
    if (first_refused_field(in)) throw CalculationError(t("error_invalid_input"));
}

std::vector<ResultRow> NominalShearCalcGUI::compute(const Inputs& in)
{
    const core::WeakAxisSectionKind kind =
        core::parse_weak_axis_section_kind(english_item(texts, "section_type_items", in[section_type]));
    const core::PlateShearResult r = core::weak_axis_shear({kind, in[bf], in[tf], in[E], in[Fy]});
    // Two flags are enough for three shapes: only the tee has a single flange area, and only the
    // channel uses the full width over tf. For bf = 200 and tf = 15, an I-shape has Aw = 2 * 200 *
    // 15 = 6000 and b/t = 200 / 30 = 6.67, a tee has 3000 and 6.67, and a channel has 6000 and
    // 13.33.
    const bool tee = kind == core::WeakAxisSectionKind::Tee;
    const bool channel = kind == core::WeakAxisSectionKind::Channel;
    const QString BF = shortest(in[bf]), TF = shortest(in[tf]), Es = shortest(in[E]), Fys = shortest(in[Fy]),
                  KV = shortest(r.kv), BT = num(r.slenderness);
    const Words state = ladder_state(r.ladder.state);

    QString cv_formula, cv_calc;
    // The branch follows the state the core returned and does not compare b/t again, so text and
    // value tell of the same case. With kv = 1.2, E = 200000 and Fy = 240 the limits are 34.8 and
    // 43.3: b/t = 6.67 gives 1.0, 40 gives 34.8 / 40 = 0.87, and 50 gives 362400 / 600000 = 0.60.
    switch (r.ladder.state) {
    case core::ShearBucklingState::YieldingCompact:
        cv_formula = "1.0";
        cv_calc = "b/t ≤ λp → 1.0";
        break;
    case core::ShearBucklingState::BucklingNonCompact:
        cv_formula = "λp / (b/t)";
        cv_calc = "λp < b/t ≤ λr → " + num(r.ladder.limits.lambda_p) + " / " + BT;
        break;
    case core::ShearBucklingState::BucklingSlender:
        cv_formula = "(1.51 * kv * E) / (Fy * (b/t)²)";
        cv_calc = "b/t > λr → (1.51*" + KV + "*" + Es + ") / (" + Fys + "*" + BT + "²)";
        break;
    }
    // Both limits use this one root and differ only in the factor 1.1 or 1.37. In the example
    // above it is √1000 = 31.62.
    const QString root = "√(" + KV + " * " + Es + " / " + Fys + ")";
    // The division by 1000 in the Vn row turns newtons into kilonewtons: Fy = 240, Aw = 6000 and
    // Cv2 = 1 give 0.6 * 240 * 6000 / 1000 = 864 kN.
    return {
        result_after("param_names", 0, {tee ? "b_f * t_f" : "2 * b_f * t_f", (tee ? "" : "2 * ") + BF + " * " + TF},
                     quantity(r.Aw), "mm²"),
        result_after("param_names", 1,
                     {channel ? "b_f / t_f" : "b_f / (2 * t_f)", channel ? BF + " / " + TF : BF + " / (2 * " + TF + ")"},
                     quantity(r.slenderness), ""),
        result_after("param_names", 2, {"10-2-6-6", KV}, quantity(r.kv), ""),
        result_after("param_names", 3, {"1.1 * √(kv * E / Fy)", "1.1 * " + root}, quantity(r.ladder.limits.lambda_p),
                     ""),
        result_after("param_names", 4, {"1.37 * √(kv * E / Fy)", "1.37 * " + root}, quantity(r.ladder.limits.lambda_r),
                     ""),
        result_after("param_names", 5, {cv_formula, cv_calc}, quantity(r.ladder.cv2), ""),
        result_after("param_names", 6,
                     {"0.6 * Fy * Aw * Cv2 / 1000",
                      "0.6 * " + Fys + " * " + num(r.Aw) + " * " + num(r.ladder.cv2) + " / 1000"},
                     quantity(r.Vn), "kN"),
        // The state stands in the calculation column too; both keep the
        // language of the calculation at a switch.
        result_after("param_names", 7, {"-", stays_on_screen(state_text(state.en, state.fa))},
                     stays_on_screen(state_text(state.en, state.fa)), ""),
    };
}

}  // namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_6_weak_axis

KELVARON_REGISTER_WINDOW("Shear", "NominalShearCalc_10_2_6_6_WeakAxis", "NominalShearCalcGUI",
                         kelvaron::calc::shear::nominal_shear_calc_10_2_6_6_weak_axis::NominalShearCalcGUI)
