#include "calculators/flexure/asymmetric_i_window.h"

#include "calculators/flexure/flexure_texts.h"
#include "core/common/numbers.h"

namespace kelvaron::calc::flexure {

using namespace kelvaron::ui;
namespace fx = kelvaron::flexure;

namespace {

WindowConfig asymmetric_config()
{
    WindowConfig c = picture_section_config(Flow::NoExport);
    return c;
}

void add_texts(TextTable& t, AsymmetricClause clause)
{
    add_moment_texts(t);
    add_rule_refusal_texts(t);
    t.add("window_title", "Nominal Moment Calculation (Mn) - Asymmetric I-Section",
          "محاسبه لنگر خمشی اسمی (Mn) - مقطع I شکل نامتقارن");
    // governing_text() looks these keys up. Lateral-torsional buckling has no key here because its
    // wording comes from lateral_state_word().
    t.add("state_CY", "Compression flange yielding", "تسلیم بال فشاری");
    t.add("state_LB_compact", "Compact", "فشرده");
    t.add("state_LB_noncompact", "Local buckling (non-compact)", "کمانش موضعی (غیرفشرده)");
    t.add("state_LB_slender", "Local buckling (slender)", "کمانش موضعی (لاغر)");
    t.add("state_TY", "Tension flange yielding", "تسلیم بال کششی");
    // The order is that of the values in compute(): nine lengths, three moduli, three moments.
    // Names and values meet by position, so a change here needs the same change in the Persian
    // list and in compute().
    QStringList en{"Top flange width (bf_top)",
                   "Top flange thickness (tf_top)",
                   "Bottom flange width (bf_bot)",
                   "Bottom flange thickness (tf_bot)",
                   "Web height (hw)",
                   "Web thickness (tw)",
                   "Unbraced length (Lb)",
                   "Plastic length (Lp)",
                   "Critical length (Lr)",
                   "Plastic modulus (Zx)",
                   "Elastic modulus (Sxc)",
                   "Elastic modulus (Sxt)",
                   "Plastic moment (Mp)",
                   "Compression flange yield moment (Myc)",
                   "Tension flange yield moment (Myt)"};
    QStringList fa{"عرض بال بالا (bf_top)",
                   "ضخامت بال بالا (tf_top)",
                   "عرض بال پایین (bf_bot)",
                   "ضخامت بال پایین (tf_bot)",
                   "ارتفاع جان (hw)",
                   "ضخامت جان (tw)",
                   "طول مهارنشده (Lb)",
                   "طول پلاستیک (Lp)",
                   "طول بحرانی (Lr)",
                   "مدول پلاستیک (Zx)",
                   "مدول الاستیک (Sxc)",
                   "مدول الاستیک (Sxt)",
                   "لنگر پلاستیک (Mp)",
                   "لنگر تسلیم بال فشاری (Myc)",
                   "لنگر تسلیم بال کششی (Myt)"};
    // Rpg takes the sixteenth place, ahead of the two closing rows. compute() inserts its value
    // under the same condition; if one side changed alone, the limit state and Mn would stand
    // under the wrong names.
    if (clause == AsymmetricClause::SlenderWeb) {
        en << "Rpg coefficient";
        fa << "ضریب Rpg";
    }
    en << "Final limit state" << "Nominal moment (Mn)";
    fa << "حالت حدی نهایی" << "لنگر خمشی اسمی (Mn)";
    t.add("param_names", en, fa);
    // The placeholders have no numbers, so both languages must name hw/tw first and λrw second. A
    // web of 1500 mm by 8 mm, for example, has hw/tw = 187.5.
    t.add("error_web_beyond_clause",
          "The web is slender (hw/tw = {} above λrw = {}): such a web lies outside clause 10-2-5-4; use the "
          "calculator of clause 10-2-5-5.",
          "جان لاغر است (hw/tw = {} بزرگ\u200cتر از λrw = {}): چنین جانی خارج از بند 10-2-5-4 است؛ از محاسبه\u200cگر "
          "بند 10-2-5-5 استفاده کنید.");
    // Rpg scales the bending strength down as the web gets more slender. At zero or below, the
    // product would be no strength or a negative one, hence a refusal in place of a number.
    t.add("error_rpg_not_positive",
          "The web is so slender that Rpg = {} is not greater than zero: the section has no flexural strength by "
          "clause 10-2-5-5.",
          "جان چنان لاغر است که Rpg = {} بزرگ\u200cتر از صفر نیست: مقطع طبق بند 10-2-5-5 مقاومت خمشی ندارد.");
}

}  // namespace

AsymmetricIWindow::AsymmetricIWindow(AsymmetricClause clause) : CalculatorWindow(asymmetric_config()), clause_(clause)
{
    // Gets the same clause that clause_ keeps, so the row names match the branch compute() takes
    // later.
    add_texts(texts, clause);
    // The six plate sizes have no starting value and must be typed in; E, Fy, Lb and Cb start with
    // one.
    bf_top = number("bf_top").label("Top flange width (bf_top) (mm):", "عرض بال بالا (bf_top) (mm):").positive();
    tf_top = number("tf_top").label("Top flange thickness (tf_top) (mm):", "ضخامت بال بالا (tf_top) (mm):").positive();
    bf_bot = number("bf_bot").label("Bottom flange width (bf_bot) (mm):", "عرض بال پایین (bf_bot) (mm):").positive();
    tf_bot = number("tf_bot")
                 .label("Bottom flange thickness (tf_bot) (mm):", "ضخامت بال پایین (tf_bot) (mm):")
                 .positive();
    hw = number("hw").label("Web height (hw) (mm):", "ارتفاع جان (hw) (mm):").positive();
    tw = number("tw").label("Web thickness (tw) (mm):", "ضخامت جان (tw) (mm):").positive();
    E = number("E").label("Modulus of elasticity (E) (MPa):", "مدول الاستیسته (E) (MPa):").starts("200000").positive();
    Fy = number("Fy").label("Yield stress (Fy) (MPa):", "تنش تسلیم (Fy) (MPa):").starts("240").positive();
    // Zero is a legal length here, meaning full lateral bracing; the other fields must be above
    // zero.
    Lb = number("Lb").label("Unbraced length (Lb) (mm):", "طول مهار نشده (Lb) (mm):").starts("1000").non_negative();
    Cb = number("Cb").label("Modification factor (Cb):", "ضریب اصلاح (Cb):").starts("1").positive();
    build();
}

QString AsymmetricIWindow::governing_text(const fx::SinglySymmetricResult& r, const QString& lang) const
{
    // A case that breaks instead of returning ends at the tension flange text below. Neither
    // switch has a default, so a compiler that warns about unhandled enum values can point to a
    // newly added state.
    switch (r.governing) {
    case fx::MomentLimitState::CompressionFlangeYielding: return texts.text(lang, "state_CY");
    case fx::MomentLimitState::FlangeLocalBuckling:
        // When the flange decides, its class selects the wording: a compact flange reads just
        // "Compact", the other two name local buckling.
        switch (r.flange) {
        case fx::ElementStatus::Compact: return texts.text(lang, "state_LB_compact");
        case fx::ElementStatus::NonCompact: return texts.text(lang, "state_LB_noncompact");
        case fx::ElementStatus::Slender: return texts.text(lang, "state_LB_slender");
        }
        break;
    case fx::MomentLimitState::LateralTorsionalBuckling: return lateral_state_word(r.lateral, lang);
    case fx::MomentLimitState::TensionFlangeYielding: break;
    }
    // Serves tension flange yielding and also gives the function a return value on the paths that
    // leave the switch.
    return texts.text(lang, "state_TY");
}

std::vector<ResultRow> AsymmetricIWindow::compute(const Inputs& in)
{
    fx::SinglySymmetricInput si;
    si.plates.bf_top = in[bf_top];
    si.plates.tf_top = in[tf_top];
    si.plates.bf_bot = in[bf_bot];
    si.plates.tf_bot = in[tf_bot];
    si.plates.hw = in[hw];
    si.plates.tw = in[tw];
    si.E = in[E];
    si.Fy = in[Fy];
    si.Lb = in[Lb];
    si.Cb = in[Cb];
    const bool slender = clause_ == AsymmetricClause::SlenderWeb;
    fx::SinglySymmetricResult r;
    // NonFiniteValue is replaced by an error with a text in the window's language. Other
    // exceptions, such as a rule's refusal, pass through unchanged. r is declared outside the
    // block because the rows below read it.
    try {
        r = slender ? fx::calculate_slender_web_i(si) : fx::calculate_singly_symmetric_i(si);
    } catch (const NonFiniteValue&) {
        // The section properties overflow (plates of astronomical size).
        throw CalculationError(t("error_non_finite_result"));
    }
    const auto& p = si.plates;
    const auto& s = r.section;
    std::vector<ParamValue> values;
    // The sizes and Lb are repeated from the input, Lp and Lr come from the result. Values are
    // grouped by unit, so a new length belongs in this loop only if its name stands at the same
    // place among the lengths.
    for (double v : {p.bf_top, p.tf_top, p.bf_bot, p.tf_bot, p.hw, p.tw, si.Lb, r.Lp, r.Lr})
        values.push_back({quantity(v), "mm"});
    for (double v : {s.Zx, s.Sxc, s.Sxt}) values.push_back({quantity(v), "mm³"});
    for (double v : {r.Mp, r.Myc, r.Myt}) values.push_back({quantity(v), "kN.m"});
    if (slender) values.push_back({quantity(r.Rpg), ""});
    // Both wordings are made now, from the same result, so the cell has a text for either
    // language.
    values.push_back({state_text(governing_text(r, "en"), governing_text(r, "fa")), ""});
    values.push_back({quantity(r.Mn), "kN.m"});
    // Seventeen values for the ordinary clause and eighteen with Rpg, the same counts as in
    // param_names.
    return param_rows(values);
}

}  // namespace kelvaron::calc::flexure
