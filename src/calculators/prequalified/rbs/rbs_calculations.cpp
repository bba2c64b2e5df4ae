/*
 * Checks a beam against the prequalification limits and, separately, sizes its RBS cut by a
 * genetic search, returning both as four-cell text rows in Persian or English. Both public
 * functions build a core::RbsInput through rule_input(), ask the core for ranges and results, and
 * add only wording and formatting. They share no state and neither calls the other, so a caller
 * who wants the limits checked before sizing has to run validate_inputs() first. A set flag means
 * an error or warnings in the validation, and no possible common cut depth in the sizing.
 */
#include "calculators/prequalified/rbs/rbs_calculations.h"

#include <QStringList>
#include <stdexcept>

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/prequalified/rbs_genetic.h"
#include "core/prequalified/wuf_w.h"

namespace kelvaron::calc::prequalified::rbs::rbs_calculations {

namespace core = ::kelvaron::prequalified;

namespace {

// A number refused by require_finite() is not turned into a row: the only try block here surrounds
// the prequalification call, so the exception reaches the caller.
QString f2(double v) { return QString::fromStdString(format_fixed(require_finite(v, "result"), 2)); }
QString f1(double v) { return QString::fromStdString(format_fixed(require_finite(v, "result"), 1)); }

// Only the two exact codes are accepted. Both public functions call this first, so a wrong code
// throws before any row is made.
bool english(const QString& language)
{
    if (language == "en") return true;
    if (language == "fa") return false;
    throw std::invalid_argument("language must be \"fa\" or \"en\"");
}

// Any %1 markers stay in the returned text for the caller to fill, so both wordings need the same
// markers.
QString pick(bool en, const char* e, const char* f) { return en ? QString::fromUtf8(e) : QString::fromUtf8(f); }

// Both the common width and the common thickness must be given. With only one of them the plates
// count as unequal and that lone value is not used.
bool equal_plates(const Plates& p) { return p.bf.has_value() && p.tf.has_value(); }

// The frame by its whole text in the language's items.
seismic::FrameType frame_in(const QString& text, bool en, bool& known)
{
    known = true;
    // The match is on the whole text in the chosen language, so a Persian item passed with "en" is
    // not recognised.
    if (text == pick(en, "Special Moment Frame", "قاب خمشی ویژه")) return seismic::FrameType::Special;
    if (text == pick(en, "Intermediate Moment Frame", "قاب خمشی متوسط")) return seismic::FrameType::Intermediate;
    // Ordinary is only a placeholder here; known tells the caller that the text matched neither
    // item.
    known = false;
    return seismic::FrameType::Ordinary;
}

// The rule input of the plates and the numbers given; the quantities the
// rules need but the caller does not give (they enter neither the search nor
// the reduced section) stand at 1.
core::RbsInput rule_input(const Plates& p, double hw, double tw, double fy)
{
    core::RbsInput in;
    in.Mu = in.Vu = in.span = in.weight = in.E = 1.0;
    in.hw = hw;
    in.tw = tw;
    in.Fy = fy;
    if (equal_plates(p)) {
        in.flanges = core::RbsFlanges::Equal;
        in.bf_top = in.bf_bot = *p.bf;
        in.tf_top = in.tf_bot = *p.tf;
    } else {
        in.flanges = core::RbsFlanges::Unequal;
        // A plate left out becomes 0 instead of reading an empty optional, and judging that 0 is
        // left to the core.
        in.bf_top = p.bf_top.value_or(0.0);
        in.bf_bot = p.bf_bot.value_or(0.0);
        in.tf_top = p.tf_top.value_or(0.0);
        in.tf_bot = p.tf_bot.value_or(0.0);
    }
    return in;
}

}  // namespace

Validation validate_inputs(const ValidationInput& x, const QString& language)
{
    const bool en = english(language);
    bool known = true;
    core::RbsInput in = rule_input(x.plates, x.hw, x.tw, x.fy);
    in.Mu = x.mu;
    in.Vu = x.vu;
    in.E = x.E;
    in.span = x.span;
    in.weight = x.weight;
    in.has_stiffeners = x.has_stiffener;
    in.a_stiff = x.a;
    in.frame = frame_in(x.frame_type, en, known);

    Validation out;
    std::vector<core::RbsBreach> breaches;
    try {
        // Any RuleError is reported by one general row, whatever its code, and the flag is set as
        // it is for warnings.
        breaches = core::rbs_prequalification(in);
    } catch (const RuleError&) {
        out.rows = {{pick(en, "Error", "خطا"), pick(en, "Please enter positive values.", "لطفاً مقادیر مثبت وارد کنید."),
                     "", ""}};
        out.flag = true;
        return out;
    }
    // The core decides whether a limit is exceeded; the 50 mm, 1000 mm and 450 kg/m in the
    // messages are plain text and have to be changed together with the core's limits.
    auto breached = [&](core::RbsLimit limit) {
        for (const auto& b : breaches)
            if (b.limit == limit) return true;
        return false;
    };
    // Asked for only after the prequalification has accepted the input, since the depth and the
    // span ratio are derived from it.
    const core::RbsRanges r = core::rbs_ranges(in);
    const QString user = pick(en, "User input", "ورودی کاربر");
    QStringList warnings;
    if (in.flanges == core::RbsFlanges::Equal) {
        out.rows.push_back({pick(en, "Flange Thickness (tf)", "ضخامت بال (tf)"), f2(in.tf_top), "mm", user});
        if (breached(core::RbsLimit::FlangeThickness))
            warnings << pick(en, "Flange thickness (%1 mm) exceeds 50 mm.", "ضخامت بال (%1 mm) بیشتر از 50 mm است.")
                            .arg(f2(in.tf_top));
    } else {
        out.rows.push_back({pick(en, "Top Flange Thickness (tf_top)", "ضخامت بال بالا (tf_top)"), f2(in.tf_top), "mm", user});
        out.rows.push_back(
            {pick(en, "Bottom Flange Thickness (tf_bot)", "ضخامت بال پایین (tf_bot)"), f2(in.tf_bot), "mm", user});
        if (breached(core::RbsLimit::TopFlangeThickness))
            warnings << pick(en, "Top flange thickness (%1 mm) exceeds 50 mm.",
                             "ضخامت بال بالا (%1 mm) بیشتر از 50 mm است.")
                            .arg(f2(in.tf_top));
        if (breached(core::RbsLimit::BottomFlangeThickness))
            warnings << pick(en, "Bottom flange thickness (%1 mm) exceeds 50 mm.",
                             "ضخامت بال پایین (%1 mm) بیشتر از 50 mm است.")
                            .arg(f2(in.tf_bot));
    }
    out.rows.push_back({pick(en, "Beam Depth (h)", "عمق تیر (h)"), f2(r.h), "mm",
                        pick(en, "h = hw + 2*tf (symmetric) or hw + tf_top + tf_bot (asymmetric)",
                             "h = hw + 2*tf (متقارن) یا hw + tf_top + tf_bot (نامتقارن)")});
    if (breached(core::RbsLimit::Depth))
        warnings << pick(en, "Beam depth (%1 mm) exceeds 1000 mm.", "عمق تیر (%1 mm) بیشتر از 1000 mm است.").arg(f2(r.h));
    out.rows.push_back({pick(en, "Beam Weight", "جرم تیر"), f2(x.weight), "kg/m", user});
    if (breached(core::RbsLimit::Weight))
        warnings << pick(en, "Beam weight (%1 kg/m) exceeds 450 kg/m.", "جرم تیر (%1 kg/m) بیشتر از 450 kg/m است.")
                        .arg(f2(x.weight));
    // An unrecognised frame adds a warning but does not end the validation; the span ratio below
    // is then judged for the placeholder frame.
    if (!known) warnings << pick(en, "Invalid frame_type: %1", "نوع قاب نامعتبر: %1").arg(x.frame_type);
    // The least ratio depends on the frame, so it is fetched from the core for the message. The
    // cast to int drops any fraction of it in the text.
    if (breached(core::RbsLimit::SpanToDepth))
        warnings << pick(en, "Span-to-depth ratio (%1) is less than %2.", "نسبت دهانه به عمق (%1) کمتر از %2 است.")
                        .arg(f2(r.span_to_depth), QString::number(int(core::rbs_least_span_to_depth(in.frame))));
    out.rows.push_back({pick(en, "Span-to-Depth Ratio", "نسبت دهانه به عمق"), f2(r.span_to_depth), "", "span/h"});
    // All warnings share the last cell of one row, separated by line breaks, and the flag is
    // raised only if there is at least one.
    if (!warnings.isEmpty()) {
        out.rows.push_back({pick(en, "Warning", "اخطار"), "", "", warnings.join("\n")});
        out.flag = true;
    }
    return out;
}

// Finds the cut first and derives every later row from that one cut, so the rows agree with each
// other. The random engine belongs to the caller, who thereby controls its seeding.
Parameters calculate_rbs_parameters(const ParametersInput& x, const QString& language, optimise::RandomEngine& random)
{
    const bool en = english(language);
    core::RbsInput in = rule_input(x.plates, x.hw, x.tw, x.fy);
    // Equal flanges by the whole item of the language, else unequal.
    const bool equal = x.section_type == pick(en, "Symmetric I-Section", "مقطع I شکل متقارن");
    // The section text can turn equal plates into unequal ones but not the reverse: separate
    // plates stay unequal even under the symmetric item.
    if (!equal && in.flanges == core::RbsFlanges::Equal) {
        in.flanges = core::RbsFlanges::Unequal;  // equal plates taken as unequal ones of one size
    }
    in.cuts = x.c_top_bot_equal ? core::RbsCuts::Common : core::RbsCuts::Separate;
    bool known = true;
    in.frame = frame_in(x.frame_type, en, known);
    in.Mu = x.mu;

    Parameters out;
    const core::RbsRanges r = core::rbs_ranges(in);
    const bool one = core::one_cut_depth(in);
    // A shared c must be at least 0.1 of the wider flange and at most 0.25 of the narrower. Widths
    // of 300 and 100 give 30 and 25, an empty range, so this returns before the search and leaves
    // the numeric outputs unset.
    if (one && r.c.low > r.c.high) {
        out.rows = {{pick(en, "Error", "خطا"),
                     pick(en, "No common c value exists for bf_top = %1 mm and bf_bot = %2 mm",
                          "هیچ مقدار c مشترکی برای bf_top = %1 mm و bf_bot = %2 mm وجود ندارد.")
                         .arg(f2(in.bf_top), f2(in.bf_bot)),
                     "", ""}};
        out.flag = true;
        return out;
    }
    out.rows.push_back({pick(en, "Beam Depth (h)", "عمق تیر (h)"), f2(r.h), "mm",
                        pick(en, "h = hw + 2*tf (symmetric) or hw + tf_top + tf_bot (asymmetric)",
                             "h = hw + 2*tf (متقارن) یا hw + tf_top + tf_bot (نامتقارن)")});

    const core::RbsGeneticResult g = core::rbs_genetic_search(in, random);
    // Refers into g, which therefore has to stay alive as long as cut is used.
    const core::RbsCut& cut = g.cut;
    const core::RbsReducedSection s = core::rbs_reduced_section(in, r, cut.c_top, cut.c_bot);
    // Radius of the arc with chord b and depth c: c = 50 and b = 300 give (10000 + 90000) / 400 =
    // 250 mm. An infinite result from c = 0 would be refused by f2().
    const auto radius = [&](double c) { return (4.0 * c * c + cut.b * cut.b) / (8.0 * c); };
    const QString by_search = pick(en, ", optimized by genetic algorithm", "، بهینه\u200cشده توسط الگوریتم ژنتیک");
    if (one) {
        out.rows.push_back({pick(en, "Cut Radius (R)", "شعاع برش (R)"), f2(radius(cut.c_top)), "mm",
                            QString("(4*c^2 + b^2)/(8*c) = (4*%1^2 + %2^2)/(8*%1)").arg(f2(cut.c_top), f2(cut.b))});
    } else {
        out.rows.push_back(
            {pick(en, "Top Flange Cut Radius (R_top)", "شعاع برش بال بالا (R_top)"), f2(radius(cut.c_top)), "mm",
             QString("(4*c_top^2 + b^2)/(8*c_top) = (4*%1^2 + %2^2)/(8*%1)").arg(f2(cut.c_top), f2(cut.b))});
        out.rows.push_back(
            {pick(en, "Bottom Flange Cut Radius (R_bot)", "شعاع برش بال پایین (R_bot)"), f2(radius(cut.c_bot)), "mm",
             QString("(4*c_bot^2 + b^2)/(8*c_bot) = (4*%1^2 + %2^2)/(8*%1)").arg(f2(cut.c_bot), f2(cut.b))});
    }
    out.rows.push_back({pick(en, "Start of Reduction Distance (a)", "فاصله شروع کاهش (a)"), f2(cut.a), "mm",
                        "0.5*bf <= a <= 0.75*bf" + by_search});
    // This row does not carry by_search, because b is fixed at 0.65*h: 279.5 mm for h = 430.
    out.rows.push_back({pick(en, "Length of Reduced Section (b)", "طول ناحیه کاهش (b)"), f2(cut.b), "mm",
                        pick(en, "0.65*h <= b <= 0.85*h, chosen as 0.65*h (not searched)",
                             "0.65*h <= b <= 0.85*h، انتخاب\u200cشده برابر 0.65*h (بدون جستجو)")});
    if (one) {
        out.rows.push_back({pick(en, "Flange Reduction Amount (c)", "مقدار کاهش بال (c)"), f2(cut.c_top), "mm",
                            "0.1*max(bf_top, bf_bot) <= c <= 0.25*min(bf_top, bf_bot)" + by_search});
    } else {
        out.rows.push_back({pick(en, "Top Flange Reduction Amount (c_top)", "مقدار کاهش بال بالا (c_top)"),
                            f2(cut.c_top), "mm", "0.1*bf_top <= c_top <= 0.25*bf_top" + by_search});
        out.rows.push_back({pick(en, "Bottom Flange Reduction Amount (c_bot)", "مقدار کاهش بال پایین (c_bot)"),
                            f2(cut.c_bot), "mm", "0.1*bf_bot <= c_bot <= 0.25*bf_bot" + by_search});
    }
    // The zone reaches the far end of the cut and the hinge its middle: a = 110 and b = 280 give
    // 390 mm and 250 mm.
    out.rows.push_back({pick(en, "Protected Zone", "ناحیه حفاظت\u200cشده"), f2(cut.a + cut.b), "mm", "a + b"});
    out.rows.push_back({pick(en, "Plastic Hinge Distance from Column (Sh)", "فاصله مفصل پلاستیک از ستون (Sh)"),
                        f2(cut.a + cut.b / 2.0), "mm", "a + b/2"});
    // Only the explanation is chosen here; Zx itself comes from the core. For bf = 200, c = 40, tf
    // = 15, tw = 8 and hw = 400, bf_rbs is 120 and h is 430, so the symmetric formula gives 747000
    // + 320000 = 1067000 mm³.
    const QString zx_desc =
        in.flanges == core::RbsFlanges::Equal
            ? QString("(bf_rbs * tf * (h - tf) + tw * hw^2 / 4), bf_rbs = %1 - 2*%2").arg(f2(in.bf_top), f2(cut.c_top))
            : pick(en, "Calculated for asymmetric section with bf_top_rbs = %1 - 2*%2, bf_bot_rbs = %3 - 2*%4",
                   "محاسبه بر اساس مقطع نامتقارن با bf_top_rbs = %1 - 2*%2, bf_bot_rbs = %3 - 2*%4")
                  .arg(f2(in.bf_top), f2(cut.c_top), f2(in.bf_bot), f2(cut.c_bot));
    out.rows.push_back({pick(en, "RBS Plastic Modulus (Zx_rbs)", "مدول پلاستیک RBS (Zx_rbs)"), f2(s.Zx), "mm³", zx_desc});
    // The factor 1e-6 turns N·mm into kN·m: 1067000 * 240 * 1e-6 = 256.08.
    out.rows.push_back({pick(en, "RBS Moment Capacity (M_rbs)", "ظرفیت خمشی RBS (M_rbs)"), f2(s.M), "kN·m",
                        QString("Zx_rbs * Fy * 1e-6 = %1 * %2 * 1e-6").arg(f2(s.Zx), f2(x.fy))});
    out.rows.push_back({pick(en, "Design Moment Capacity (ΦMn)", "ظرفیت طراحی (ΦMn)"), f2(s.PhiMn), "kN·m",
                        QString("Φ * M_rbs = %1 * %2").arg(f1(r.phi_m), f2(s.M))});
    // Judged on the unrounded strength by the core's rule, so the two-decimal numbers in the row
    // do not decide the status.
    const bool met = core::strength_adequate(s.PhiMn, x.mu);
    const QString status = met ? pick(en, "Satisfied", "تأمین است") : pick(en, "Not Satisfied", "تأمین نیست");
    out.rows.push_back({pick(en, "Moment Capacity Check", "کنترل ظرفیت خمشی"), status, "",
                        QString("ΦMn >= Mu: %1 >= %2 (%3)").arg(f2(s.PhiMn), f2(x.mu), status)});
    // The caller gets the unrounded values for further calculation, not the two-decimal figures of
    // the rows.
    out.a = cut.a;
    out.b = cut.b;
    out.c_top = cut.c_top;
    out.c_bot = cut.c_bot;
    out.Zx_rbs = s.Zx;
    return out;
}

}  // namespace kelvaron::calc::prequalified::rbs::rbs_calculations
