/*
 * Turns the inputs of one reduced beam section design into the four-text rows of the result table.
 * Option texts become enum values, then the dimension ranges, the prequalification limits, the cut
 * search and the web shear follow in that order; a breached limit or a failed search ends the rows
 * early with a warning. The core functions do the engineering, and the code here chooses the rows
 * and writes the formulas out with their numbers. Language and text table are shared by the
 * methods and must be current before a calculation starts.
 */
#include "calculators/prequalified/rbs/rbs_calculator.h"

#include <cmath>

#include "calculators/seismic/seismic_texts.h"
#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/prequalified/rbs_genetic.h"
#include "framework/window/workbook.h"

namespace kelvaron::calc::prequalified::rbs::split {

namespace core = ::kelvaron::prequalified;

namespace {

// require_finite comes before the formatting, so a NaN or infinity stops the calculation with an
// exception and does not become cell text.
QString f2(double v) { return QString::fromStdString(format_fixed(require_finite(v, Quantity::Result), 2)); }
QString whole(double v) { return QString::fromStdString(format_fixed(v, 0)); }

}  // namespace

// Searches inside the option text, so either language works. The Persian word for symmetric is
// part of the one tested here, so shortening the test would match both options. Text with neither
// word counts as equal flanges.
bool is_unequal_flanges(const QString& section_type)
{
    return section_type.contains("نامتقارن") || section_type.contains("Asymmetric");
}

::kelvaron::seismic::FrameType frame_of(const QString& frame_type)
{
    if (frame_type.contains("ویژه") || frame_type.contains("Special")) return ::kelvaron::seismic::FrameType::Special;
    if (frame_type.contains("متوسط") || frame_type.contains("Intermediate")) return ::kelvaron::seismic::FrameType::Intermediate;
    // Reached by text without any of the words above, an empty one included; no error is raised.
    return ::kelvaron::seismic::FrameType::Ordinary;
}

RBSCalculator::RBSCalculator(const QString& lang, const ui::TextTable* texts)
    : search(optimise::differential_evolution_minimiser(optimise::process_random())), language(lang), texts_(texts)
{
}

void RBSCalculator::update_language(const QString& lang, const ui::TextTable* texts)
{
    language = lang;
    texts_ = texts;
}

QString RBSCalculator::t(const QString& key) const { return texts_ ? texts_->text(language, key) : QString(); }
QString RBSCalculator::pick(const char* en, const char* fa) const
{
    return language == "en" ? QString::fromUtf8(en) : QString::fromUtf8(fa);
}

// Works out the ranges again from the same input, so it can be called without calculate() having
// run. No searched cut dimensions enter; the web is checked from the input alone.
RbsShearOutcome RBSCalculator::calculate_shear_strength(const core::RbsInput& in) const
{
    RbsShearOutcome out;
    out.shear = core::rbs_shear(in, core::rbs_ranges(in));
    const auto& cv = out.shear.web.cv;
    const bool rolled = in.flanges == core::RbsFlanges::Equal;
    if (cv.branch == shear::Cv1Branch::CompactRolledI)
        out.section_status = pick("Compact (Rolled I-Shape)", "فشرده (مقطع I نورد شده)");
    else if (cv.branch == shear::Cv1Branch::WithinWebLimit)
        // Past 2.24·√(E/Fy) a rolled web is compact by the general line alone.
        out.section_status = rolled ? pick("Compact (Rolled I-Shape, general criteria)",
                                           "فشرده (مقطع I نورد شده، ضوابط عمومی)")
                                    : pick("Compact", "فشرده");
    else
        out.section_status = rolled ? pick("Slender (Rolled I-Shape)", "لاغر (مقطع I نورد شده)")
                                    : pick("Non-Compact", "غیر فشرده");
    out.check = out.shear.adequate ? "OK" : "NG";
    // The sign follows the flag of the shear result, not the rounded figures: 499.996 against
    // 499.999 can show as 500.00 < 500.00.
    out.check_text = QString("ΦVn (%1 kN) %2 Vu (%3 kN)")
                         .arg(f2(out.shear.PhiVn), out.shear.adequate ? ">=" : "<", f2(in.Vu));
    return out;
}

// Each early return hands back the rows collected so far, so the caller still sees the dimensions
// beside the warning. Invalid ranges and an empty common cut range throw instead, before a row
// exists.
std::vector<QStringList> RBSCalculator::calculate(const RbsInputs& x)
{
    core::RbsInput in;
    const bool unequal = is_unequal_flanges(x.section_type);
    in.flanges = unequal ? core::RbsFlanges::Unequal : core::RbsFlanges::Equal;
    in.cuts = x.c_top_bot_equal ? core::RbsCuts::Common : core::RbsCuts::Separate;
    in.frame = frame_of(x.frame_type);
    in.Mu = x.mu;
    in.Vu = x.vu;
    in.hw = x.hw;
    in.tw = x.tw;
    in.Fy = x.fy;
    in.E = x.e;
    in.has_stiffeners = x.has_stiffener;
    in.a_stiff = x.a;
    in.span = x.span;
    in.weight = x.weight;
    if (unequal) {
        in.bf_top = x.bf_top;
        in.bf_bot = x.bf_bot;
        in.tf_top = x.tf_top;
        in.tf_bot = x.tf_bot;
    } else {
        // Equal flanges fill the top and bottom fields alike, so the rows below can read in.tf_top
        // and in.bf_top as the size of either flange.
        in.bf_top = in.bf_bot = x.bf;
        in.tf_top = in.tf_bot = x.tf;
    }

    core::RbsRanges r;
    // Only this call has its RuleError turned into the invalid-input message. A RuleError from the
    // prequalification, the search or the shear passes on with its code, from which the window
    // chooses its text.
    try {
        r = core::rbs_ranges(in);
    } catch (const RuleError&) {
        throw RbsValueFailure(t("error_invalid_input"));
    }
    const bool one = core::one_cut_depth(in);
    // A common cut needs at least 0.1 of the wider flange and at most 0.25 of the narrower. Widths
    // of 300 and 100 mm give 30 to 25 mm, an empty range; 300 and 150 mm give 30 to 37.5 mm. With
    // one positive width for both flanges the range cannot run empty this way, so that case is not
    // tested.
    if (unequal && one && r.c.low > r.c.high)
        throw RbsValueFailure(pick("No common c value for bf_top and bf_bot",
                                   "هیچ مقدار c مشترکی برای bf_top و bf_bot وجود ندارد"));

    std::vector<QStringList> rows;
    // The states and notes in the language of the texts ("OK" as «مناسب»).
    auto add = [&](const char* key, const QString& value, const QString& unit, const QString& description) {
        // The order of the cells matches the table headers; the unit stays as passed in, the same
        // in both languages.
        rows.push_back({t(key), calc::seismic::cell_in(language, value), unit,
                        calc::seismic::cell_in(language, description)});
    };
    const QString user = pick("user input", "ورودی کاربر");
    if (!unequal) {
        add("param_flange_thickness", f2(in.tf_top), "mm", QString("%1 mm (%2)").arg(f2(in.tf_top), user));
        add("param_beam_depth", f2(r.h), "mm", QString("h = %1 + 2*%2 = %3 mm").arg(f2(in.hw), f2(in.tf_top), f2(r.h)));
    } else {
        add("param_top_flange_thickness", f2(in.tf_top), "mm", QString("%1 mm (%2)").arg(f2(in.tf_top), user));
        add("param_bottom_flange_thickness", f2(in.tf_bot), "mm", QString("%1 mm (%2)").arg(f2(in.tf_bot), user));
        add("param_beam_depth", f2(r.h), "mm",
            QString("h = %1 + %2 + %3 = %4 mm").arg(f2(in.hw), f2(in.tf_top), f2(in.tf_bot), f2(r.h)));
    }
    add("param_beam_weight", f2(in.weight), "kg/m", QString("%1 kg/m (%2)").arg(f2(in.weight), user));
    add("param_span_to_depth", f2(r.span_to_depth), "",
        QString("%1 / %2 = %3").arg(f2(r.span_mm), f2(r.h), f2(r.span_to_depth)));

    // Prequalification: the breaches end the design with one warning row.
    QStringList warnings;
    // Goes through all breaches so that the user reads them together. A limit added to RbsLimit
    // needs a case here: without one its breach leaves no text, and if it is the sole breach the
    // design would go on.
    for (const core::RbsBreach& b : core::rbs_prequalification(in)) {
        switch (b.limit) {
        case core::RbsLimit::Depth:
            warnings << (language == "en" ? QString("h = %1 mm > 1000 mm").arg(f2(b.value))
                                          : QString("عمق تیر (%1 mm) بزرگ\u200cتر از 1000 mm است.").arg(f2(b.value)));
            break;
        case core::RbsLimit::Weight:
            warnings << (language == "en"
                             ? QString("weight = %1 kg/m > 450 kg/m").arg(f2(b.value))
                             : QString("وزن تیر (%1 kg/m) بزرگ\u200cتر از 450 kg/m است.").arg(f2(b.value)));
            break;
        case core::RbsLimit::FlangeThickness:
            warnings << (language == "en" ? QString("tf = %1 mm > 50 mm").arg(f2(b.value))
                                          : QString("ضخامت بال (%1 mm) بزرگ\u200cتر از 50 mm است.").arg(f2(b.value)));
            break;
        case core::RbsLimit::TopFlangeThickness:
            warnings << (language == "en"
                             ? QString("tf_top = %1 mm > 50 mm").arg(f2(b.value))
                             : QString("ضخامت بال بالا (%1 mm) بزرگ\u200cتر از 50 mm است.").arg(f2(b.value)));
            break;
        case core::RbsLimit::BottomFlangeThickness:
            warnings << (language == "en"
                             ? QString("tf_bot = %1 mm > 50 mm").arg(f2(b.value))
                             : QString("ضخامت بال پایین (%1 mm) بزرگ\u200cتر از 50 mm است.").arg(f2(b.value)));
            break;
        case core::RbsLimit::SpanToDepth:
            // This bound comes with the breach, whereas the figures of the other limits are
            // written into their texts and have to be kept equal to the core's.
            warnings << (language == "en"
                             ? QString("Span-to-depth ratio (%1) < %2").arg(f2(b.value), whole(b.bound))
                             : QString("نسبت دهانه به عمق (%1) کمتر از %2 است.").arg(f2(b.value), whole(b.bound)));
            break;
        }
    }
    if (!warnings.isEmpty()) {
        add("param_warning", "", "", warnings.join("\n"));
        return rows;
    }

    // The cut-depth ranges.
    if (one) {
        if (!unequal) {
            add("param_c_min", f2(r.c.low), "mm", QString("0.1 * %1 = %2 mm").arg(f2(in.bf_top), f2(r.c.low)));
            add("param_c_max", f2(r.c.high), "mm", QString("0.25 * %1 = %2 mm").arg(f2(in.bf_top), f2(r.c.high)));
        } else {
            add("param_c_min", f2(r.c.low), "mm",
                QString("0.1 * max(%1, %2) = %3 mm").arg(f2(in.bf_top), f2(in.bf_bot), f2(r.c.low)));
            add("param_c_max", f2(r.c.high), "mm",
                QString("0.25 * min(%1, %2) = %3 mm").arg(f2(in.bf_top), f2(in.bf_bot), f2(r.c.high)));
        }
    } else {
        add("param_c_top_min", f2(r.c_top.low), "mm", QString("0.1 * %1 = %2 mm").arg(f2(in.bf_top), f2(r.c_top.low)));
        add("param_c_top_max", f2(r.c_top.high), "mm",
            QString("0.25 * %1 = %2 mm").arg(f2(in.bf_top), f2(r.c_top.high)));
        add("param_c_bot_min", f2(r.c_bot.low), "mm", QString("0.1 * %1 = %2 mm").arg(f2(in.bf_bot), f2(r.c_bot.low)));
        add("param_c_bot_max", f2(r.c_bot.high), "mm",
            QString("0.25 * %1 = %2 mm").arg(f2(in.bf_bot), f2(r.c_bot.high)));
    }

    // The default search draws on the process-wide random engine, so a repeated design may show
    // slightly different a and c; b is fixed at 0.65·h, 416 mm for h = 640 mm.
    const core::RbsDesign d = core::design_rbs_searched(in, search);
    // A search that found no point carrying the moment is reported, not designed.
    if (d.search_failed) {
        add("param_warning", "", "",
            pick("Could not find valid dimensions to satisfy Moment demand.",
                 "ابعادی که لنگر موردنیاز را تأمین کند یافت نشد."));
        return rows;
    }

    const QString searched = pick("Optimized using algorithm", "بهینه شده با الگوریتم");
    add("param_opt_a", f2(d.cut.a), "mm", searched);
    add("param_opt_b", f2(d.cut.b), "mm",
        pick("Chosen as 0.65·h, not searched (the plastic hinge nearest the column)",
             "انتخاب\u200cشده برابر 0.65·h، بدون جستجو (نزدیک\u200cترین لولای پلاستیک به ستون)"));
    const QString b2 = f2(d.cut.b);
    if (one) {
        add("param_opt_c", f2(d.cut.c_top), "mm", searched);
        // Radius of the arc through the cut's two ends and its deepest point: c = 40 mm and b =
        // 416 mm give (6400 + 173056) / 320 = 560.80 mm.
        add("param_cut_radius", f2(d.R_top), "mm",
            QString("(4*%1^2 + %2^2) / (8*%1) = %3 mm").arg(f2(d.cut.c_top), b2, f2(d.R_top)));
    } else {
        add("param_opt_c_top", f2(d.cut.c_top), "mm", searched);
        add("param_opt_c_bot", f2(d.cut.c_bot), "mm", searched);
        add("param_top_cut_radius", f2(d.R_top), "mm",
            QString("(4*%1^2 + %2^2) / (8*%1) = %3 mm").arg(f2(d.cut.c_top), b2, f2(d.R_top)));
        add("param_bottom_cut_radius", f2(d.R_bot), "mm",
            QString("(4*%1^2 + %2^2) / (8*%1) = %3 mm").arg(f2(d.cut.c_bot), b2, f2(d.R_bot)));
    }
    // The hinge lies at the middle of the cut and the protected zone runs to its far end: a = 120
    // mm and b = 416 mm give 328 mm and 536 mm.
    add("param_plastic_hinge_distance", f2(d.Sh), "mm",
        QString("Sh = %1 + %2/2 = %3 mm").arg(f2(d.cut.a), b2, f2(d.Sh)));
    add("param_protected_zone", f2(d.protected_zone), "mm",
        QString("%1 + %2 = %3 mm").arg(f2(d.cut.a), b2, f2(d.protected_zone)));
    add("param_rbs_plastic_modulus", f2(d.section.Zx), "mm³",
        QString("Zx_rbs = %1 mm³ (%2)")
            .arg(f2(d.section.Zx), pick("calculated based on RBS section", "محاسبه بر اساس مقطع RBS")));
    // The factor 1e-6 takes N·mm to kN·m: 2500000 mm³ at 345 N/mm² gives 862.50 kN·m.
    add("param_rbs_moment_capacity", f2(d.section.M), "kN·m",
        QString("M_rbs = %1 * %2 * 1e-6 = %3 kN·m").arg(f2(d.section.Zx), f2(in.Fy), f2(d.section.M)));
    add("param_design_capacity", f2(d.section.PhiMn), "kN·m",
        QString("ΦMn = %1 * %2 = %3 kN·m").arg(f2(r.phi_m), f2(d.section.M), f2(d.section.PhiMn)));
    add("param_moment_capacity_check", d.moment_adequate ? "OK" : "NG", "",
        QString("ΦMn (%1 kN·m) %2 Mu (%3 kN·m)")
            .arg(f2(d.section.PhiMn), d.moment_adequate ? ">=" : "<", f2(in.Mu)));

    const RbsShearOutcome s = calculate_shear_strength(in);
    const auto& web = s.shear.web;
    add("param_shear_area", f2(web.Aw), "mm²", QString("Aw = %1 * %2 = %3 mm²").arg(f2(r.h), f2(in.tw), f2(web.Aw)));
    add("param_web_slenderness", f2(web.h_tw), "",
        QString("h/tw = %1/%2 = %3").arg(f2(web.h), f2(in.tw), f2(web.h_tw)));
    add("param_shear_buckling_coefficient", f2(web.kv.kv), "", pick("Calculated", "محاسبه شده"));
    // The limits of the line that decided, and the φv that goes with it.
    const bool rolled_limit = web.cv.branch == shear::Cv1Branch::CompactRolledI;
    // Shared by both limit texts of the general line. With kv = 5.34, E = 200000 and Fy = 345 the
    // root is 55.64, giving limits of 61.20 and 76.22; the rolled line leaves kv out and gives
    // 2.24·√(E/Fy) = 53.93.
    const QString root = "√(" + f2(web.kv.kv) + " * " + f2(in.E) + " / " + f2(in.Fy) + ")";
    add("param_compact_limit", f2(web.cv.shown_lambda_p), "",
        (rolled_limit ? "λ_p = 2.24 * √(" + f2(in.E) + " / " + f2(in.Fy) + ")" : "λ_p = 1.10 * " + root) + " = " +
            f2(web.cv.shown_lambda_p));
    // The rolled line has a single limit, so λ_r is shown as equal to λ_p.
    add("param_non_compact_limit", f2(web.cv.shown_lambda_r), "",
        (rolled_limit ? QString("λ_r = λ_p") : "λ_r = 1.37 * " + root) + " = " + f2(web.cv.shown_lambda_r));
    add("param_shear_coefficient", f2(web.cv.cv1), "", "Cv = " + f2(web.cv.cv1));
    add("param_nominal_shear_strength", f2(web.Vn), "kN",
        QString("Vn = 0.6 * %1 * %2 * %3 / 1000 = %4 kN").arg(f2(in.Fy), f2(web.Aw), f2(web.cv.cv1), f2(web.Vn)));
    add("param_design_shear_strength", f2(s.shear.PhiVn), "kN",
        QString("ΦVn = φv * Vn = %1 * %2 = %3 kN (φv = %1%4)")
            .arg(f2(s.shear.phi_v), f2(web.Vn), f2(s.shear.PhiVn),
                 rolled_limit ? pick(", rolled I with h/tw ≤ 2.24 * √(E/Fy)", "، مقطع I نوردشده با h/tw ≤ 2.24 * √(E/Fy)")
                              : QString()));
    add("param_section_status", s.section_status, "", s.section_status);
    add("param_shear_capacity_check", s.check, "", s.check_text);
    return rows;
}

// The headers take the language at the time of saving, while the rows keep the one they were
// computed in. Without a text table the sheet gets an empty header list.
void RBSCalculator::save_to_excel(const std::vector<QStringList>& results, const QString& file_name) const
{
    ui::Sheet sheet;
    sheet.name = "Sheet1";
    sheet.headers = texts_ ? texts_->list(language, "table_headers") : QStringList();
    sheet.rows = results;
    if (const auto failure = ui::write_workbook(file_name, {sheet})) throw std::runtime_error(failure->text(language).toStdString());
}

}  // namespace kelvaron::calc::prequalified::rbs::split
