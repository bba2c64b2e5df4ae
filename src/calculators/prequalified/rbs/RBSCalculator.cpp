/*
 * Designs a reduced beam section from the window's fields and lays the result out as seven-column
 * rows. The constructor declares the fields and their visibility rules, and compute() then hands
 * the inputs to design_rows(), which fills a core::RbsInput and runs either the manual or the
 * searched design. The core does the engineering, while the code here chooses which fields are
 * read, which rows appear and how numbers are worded. Failures raised on the way come back to
 * compute(), which shows them in the window's language and leaves by throwing a Refusal.
 */
#include "calculators/prequalified/rbs/RBSCalculator.h"

#include <QStringList>
#include <cmath>

#include "calculators/prequalified/rbs/rbs_texts.h"
#include "calculators/prequalified/rbs/rbs_window.h"
#include "calculators/seismic/seismic_texts.h"
#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/prequalified/rbs_design.h"
#include "framework/registry.h"

namespace kelvaron::calc::prequalified::rbs::rbs_calculator {

namespace core = ::kelvaron::prequalified;
using namespace kelvaron::ui;

namespace {

// Reference cell of the cut, hinge and moment rows; the three shear rows take kShearReference
// instead.
const char* const kReference = "10-7-3-2";
const char* const kShearReference = "Mabhas 10";

// Starts from the configuration shared by the RBS windows and overrides only what differs here, so
// a change in rbs_window_config() still reaches the settings not named below.
WindowConfig rbs_config()
{
    WindowConfig c = rbs_window_config();
    c.geometry = QRect(100, 100, 1400, 900);
    c.font_size = 11;
    c.loader = PictureLoader::Silent;
    c.default_file_name = "RBSDesignResults.xlsx";
    c.save.cancel_silent = true;
    c.extra_style = "QCheckBox#manual_rbs_check { font-weight: bold; color: #2563EB; }";
    Layout& l = c.layout;
    l.picture_least_width = 150;  // where the screen is narrow the picture shares its width
    l.label_column_width = 200;
    l.field_column_width = 150;
    l.vertical_spacing = 8;
    // One width for each of the seven table_headers; a column added to the headers needs a width
    // here and a cell in every row of design_rows().
    l.column_widths = {140, 80, 50, 150, 150, 200, 100};
    // Zero-based positions: Parameter, Value, Description, Formula and Calculation are listed,
    // while Unit and Reference are not.
    l.fit_columns = {0, 1, 3, 4, 5};
    return c;
}

// Keys are part of the logic, not just labels: design_rows() names the param_, status_ and mode_
// keys, and compute() builds the error_ keys from the code of a RuleError. Renaming an error_ key
// here therefore makes compute() fall back to error_design_failed.
void add_texts(TextTable& t)
{
    add_rbs_input_texts(t);
    t.add("manual_rbs_label", "Manual RBS Dimensions (No Optimization)",
          "محاسبه دستی ابعاد RBS (بدون بهینه\u200cسازی)");
    t.add("a_label", "Stiffener Spacing (a_stiff) (mm):", "فاصله سخت\u200cکننده (a_stiff) (mm):");
    t.add("rbs_a_label", "Cut Start Distance (a) (mm):", "فاصله شروع برش (a) (mm):");
    t.add("rbs_b_label", "Cut Length (b) (mm):", "طول ناحیه برش (b) (mm):");
    t.add("rbs_c_label", "Cut Depth (c) (mm):", "عمق برش (c) (mm):");
    t.add("rbs_c_top_label", "Top Cut Depth (c_top) (mm):", "عمق برش بالا (c_top) (mm):");
    t.add("rbs_c_bot_label", "Bottom Cut Depth (c_bot) (mm):", "عمق برش پایین (c_bot) (mm):");
    t.add("table_headers", QStringList{"Parameter", "Value", "Unit", "Description", "Formula", "Calculation", "Reference"},
          QStringList{"پارامتر", "مقدار", "واحد", "توضیحات", "فرمول", "محاسبات", "مرجع"});

    t.add("param_flange_thickness", "Flange thickness (tf)", "ضخامت بال (tf)");
    t.add("param_top_flange_thickness", "Top flange thickness (tf_top)", "ضخامت بال بالا (tf_top)");
    t.add("param_bottom_flange_thickness", "Bottom flange thickness (tf_bot)", "ضخامت بال پایین (tf_bot)");
    t.add("param_beam_depth", "Beam depth (h)", "عمق تیر (h)");
    t.add("param_beam_weight", "Beam weight (weight)", "وزن تیر (weight)");
    t.add("param_span_to_depth", "Span-to-depth ratio (L/h)", "نسبت دهانه به عمق (L/h)");
    t.add("param_opt_a", "Value a", "مقدار a");
    t.add("param_opt_b", "Value b", "مقدار b");
    t.add("param_opt_c", "Value c", "مقدار c");
    t.add("param_opt_c_top", "Value top c", "مقدار c بالا");
    t.add("param_opt_c_bot", "Value bottom c", "مقدار c پایین");
    t.add("param_cut_radius", "Cut radius (R)", "شعاع برش (R)");
    t.add("param_top_cut_radius", "Top cut radius (R_top)", "شعاع برش بالا (R_top)");
    t.add("param_bottom_cut_radius", "Bottom cut radius (R_bot)", "شعاع برش پایین (R_bot)");
    t.add("param_plastic_hinge_distance", "Plastic hinge distance from column (Sh)",
          "فاصله لولای پلاستیک از ستون (Sh)");
    t.add("param_rbs_plastic_modulus", "RBS plastic modulus (Zx_rbs)", "مدول بخش پلاستیک RBS (Zx_rbs)");
    t.add("param_rbs_moment_capacity", "RBS moment capacity (M_rbs)", "لنگر RBS (M_rbs)");
    t.add("param_design_capacity", "Design bending capacity (ΦMn)", "ظرفیت خمشی طراحی (ΦMn)");
    t.add("param_moment_capacity_check", "Bending capacity check", "کنترل ظرفیت خمشی");
    t.add("param_nominal_shear_strength", "Nominal shear capacity (Vn)", "ظرفیت برشی اسمی (Vn)");
    t.add("param_design_shear_strength", "Design shear capacity (ΦVn)", "ظرفیت برشی طراحی (ΦVn)");
    t.add("param_shear_capacity_check", "Shear capacity check", "کنترل ظرفیت برشی");

    t.add("status_ok", "Satisfied", "تأمین است");
    t.add("status_ng", "Not satisfied", "تأمین نیست");
    t.add("mode_manual", "Manual Input", "مقدار دستی");
    t.add("mode_searched", "Optimized", "بهینه شده با الگوریتم");
    t.add("mode_b_chosen", "Chosen as 0.65·h, not searched (the plastic hinge nearest the column)",
          "انتخاب\u200cشده برابر 0.65·h، بدون جستجو (نزدیک\u200cترین لولای پلاستیک به ستون)");

    // The failures of the design, each in its own words.
    t.add("error_no_common_cut_depth", "No common c value for bf_top and bf_bot",
          "هیچ مقدار c مشترکی برای bf_top و bf_bot وجود ندارد");
    // compute() fills the {} markers one by one in the order of the error's values, so both
    // languages have to name the cut depth first and the limit second.
    t.add("error_cut_too_deep",
          "The cut depth c = {} mm leaves no flange: it must be less than half the flange width, {} mm.",
          "عمق برش c = {} mm بالی باقی نمی\u200cگذارد: باید کمتر از نصف عرض بال، {} mm، باشد.");
    t.add("error_top_cut_too_deep",
          "The top cut depth c_top = {} mm leaves no flange: it must be less than half the top flange width, {} mm.",
          "عمق برش بالا c_top = {} mm بالی باقی نمی\u200cگذارد: باید کمتر از نصف عرض بال بالا، {} mm، باشد.");
    t.add("error_bottom_cut_too_deep",
          "The bottom cut depth c_bot = {} mm leaves no flange: it must be less than half the bottom flange "
          "width, {} mm.",
          "عمق برش پایین c_bot = {} mm بالی باقی نمی\u200cگذارد: باید کمتر از نصف عرض بال پایین، {} mm، باشد.");
    t.add("error_result_not_finite", "A result is too large to be shown; check the inputs.",
          "یک نتیجه بزرگ\u200cتر از آن است که نمایش داده شود؛ ورودی\u200cها را بررسی کنید.");
}

QString f2(double v) { return CalculatorWindow::num(v); }
QString f1(double v) { return CalculatorWindow::num(v, 1); }
QString f0(double v) { return CalculatorWindow::num(v, 0); }
// The finite check comes before the formatting; compute() reports a NonFiniteValue with the
// error_result_not_finite text.
QString shortest(double v) { return QString::fromStdString(format_shortest(require_finite(v, Quantity::Result))); }

// "Warning: 'a' (120.0) is outside recommended range [100.0, 150.0]"
QString range_line(const core::RbsRangeWarning& w)
{
    // The array is indexed by the enumerator's number, so its order has to follow
    // core::RbsDimension.
    static const char* const names[] = {"a", "b", "c", "c_top", "c_bot"};
    // Only a and b are called recommended; a cut depth with limits 20 and 50 reads "is outside
    // range [20.0, 50.0]".
    const bool recommended = w.dimension == core::RbsDimension::A || w.dimension == core::RbsDimension::B;
    return QString("Warning: '%1' (%2) is outside %3range [%4, %5]")
        .arg(QString(names[static_cast<int>(w.dimension)]), shortest(w.value),
             QString(recommended ? "recommended " : ""), f1(w.range.low), f1(w.range.high));
}

}  // namespace

RBSCalculator::RBSCalculator()
    : RbsBeamWindow(rbs_config()), search(optimise::differential_evolution_minimiser(optimise::process_random()))
{
    add_texts(texts);
    declare_beam_fields();
    stiffener = check("stiffener").caption_on_box();
    // The condition is a callback that reads the check box whenever it is evaluated, so the field
    // follows the box without being declared again.
    a = positive_field("a").visible_when([this] { return is_checked(stiffener); });
    span = positive_field("span");
    weight = positive_field("weight");
    manual_rbs = check("manual_rbs").caption_on_box();
    rbs_a = positive_field("rbs_a").visible_when([this] { return manual(); });
    rbs_b = positive_field("rbs_b").visible_when([this] { return manual(); });
    // The three depth fields exclude each other: with manual input either rbs_c shows, or
    // rbs_c_top and rbs_c_bot together. design_rows() picks the fields it reads by the matching
    // choice.
    rbs_c = positive_field("rbs_c").visible_when([this] { return manual() && one_cut(); });
    rbs_c_top = positive_field("rbs_c_top").visible_when([this] { return manual() && !one_cut(); });
    rbs_c_bot = positive_field("rbs_c_bot").visible_when([this] { return manual() && !one_cut(); });
    // Comes last, once all the fields and their texts are in place.
    build();
}

// With equal flanges the cut selector is not consulted, so a choice left in it has no effect.
// Otherwise its position picks an entry of kCutDepthItems for the core parser, which keeps the
// decision apart from the wording on screen.
bool RBSCalculator::one_cut() const
{
    return !unequal() ||
           core::parse_rbs_cuts(kCutDepthItems.value(index(c_top_bot_equal)).toStdString()) == core::RbsCuts::Common;
}

bool RBSCalculator::manual() const { return is_checked(manual_rbs); }

// Leaves the work to design_rows() and translates two kinds of failure, RuleError and
// NonFiniteValue. Exceptions of other types pass through to the caller unchanged.
std::vector<ResultRow> RBSCalculator::compute(const Inputs& in)
{
    // Any failure of the design: its own message in a box titled "Error",
    // the table and the held result as they were.
    QString failure;
    try {
        return design_rows(in);
    } catch (const RuleError& err) {
        // The error's code picks the text: the code no_common_cut_depth finds
        // error_no_common_cut_depth. A code without a text in the current language gets the
        // general message.
        const QString key = "error_" + QString::fromStdString(err.code());
        if (texts.has(language, key)) {
            failure = t(key);
            // Infinite and NaN values are passed over because shortest() refuses them, and an
            // exception thrown inside this handler would not be caught by the NonFiniteValue
            // handler next to it.
            for (double v : err.values())
                if (std::isfinite(v)) failure = fill(failure, shortest(v));
        } else {
            failure = t("error_design_failed");
        }
    } catch (const NonFiniteValue&) {
        failure = t("error_result_not_finite");
    }
    message(2, "Error", "Error", failure);
    // The box has already been shown by message(), so the Refusal has its own switched off to
    // avoid a second one. It is thrown only to leave without returning rows.
    Refusal quiet = Refusal::box_only(failure);
    quiet.shows_box = false;
    throw quiet;
}

// Works in three stages: fields to core input, core design, design to rows. Range warnings and a
// failed search each show a message but do not stop the method, so the table is still filled. A
// RuleError or NonFiniteValue ends it and is handled in compute().
std::vector<ResultRow> RBSCalculator::design_rows(const Inputs& in)
{
    core::RbsInput x;
    x.flanges = unequal() ? core::RbsFlanges::Unequal : core::RbsFlanges::Equal;
    x.cuts = one_cut() ? core::RbsCuts::Common : core::RbsCuts::Separate;
    x.frame = core::parse_rbs_frame(kFrameTypes.value(in[frame_type]).toStdString());
    x.Mu = in[mu];
    x.Vu = in[vu];
    // Equal flanges have one width and one thickness field, copied to top and bottom so that later
    // code can read both sides in either case. Only the fields of the chosen case are read.
    if (x.flanges == core::RbsFlanges::Equal) {
        x.bf_top = x.bf_bot = in[bf];
        x.tf_top = x.tf_bot = in[tf];
    } else {
        x.bf_top = in[bf_top];
        x.bf_bot = in[bf_bot];
        x.tf_top = in[tf_top];
        x.tf_bot = in[tf_bot];
    }
    x.hw = in[hw];
    x.tw = in[tw];
    x.Fy = in[fy];
    x.E = in[e];
    x.has_stiffeners = in[stiffener];
    // The spacing field is shown only while the box is ticked, so without stiffeners its content
    // is ignored and 0 is passed.
    x.a_stiff = x.has_stiffeners ? in[a] : 0.0;
    x.span = in[span];
    x.weight = in[weight];

    // Decides both which typed depths are read and which rows are shown. The core is asked, using
    // the flanges and cuts just stored in x, so the rows agree with the design.
    const bool one = core::one_cut_depth(x);
    core::RbsDesign d;
    if (manual()) {
        // A single depth goes to both flanges: 40 typed in rbs_c gives c_top = c_bot = 40.
        const double c_top = one ? in[rbs_c] : in[rbs_c_top];
        const double c_bot = one ? in[rbs_c] : in[rbs_c_bot];
        d = core::design_rbs_manual(x, {in[rbs_a], in[rbs_b], c_top, c_bot});
        QStringList lines;
        // The warnings are gathered into one box, a line each, rather than shown one after
        // another.
        for (const core::RbsRangeWarning& w : d.warnings) lines << range_line(w);
        if (!lines.isEmpty()) message(1, "Warnings", "Warnings", lines.join("\n"));
    } else {
        d = core::design_rbs_searched(x, search);
        // The rows below are still built from d after this message, and the check rows carry the
        // status of that design.
        if (d.search_failed)
            message(1, "Optimization Failed", "Optimization Failed",
                    "Could not find valid dimensions to satisfy Moment demand.");
    }

    const core::RbsRanges& r = d.ranges;
    const bool equal_flanges = x.flanges == core::RbsFlanges::Equal;
    const QString mode = t(manual() ? "mode_manual" : "mode_searched");
    // The search does not vary b, so its row cannot carry the "Optimized" text; with manual input
    // it is marked like the others.
    const QString b_mode = manual() ? mode : t("mode_b_chosen");
    const QString status_m = t(d.moment_adequate ? "status_ok" : "status_ng");
    const QString status_v = t(d.shear.adequate ? "status_ok" : "status_ng");

    std::vector<ResultRow> rows;
    // Puts the name in the current language before the cells and passes each cell through
    // cell_in(). Each call gives six cells, which with the name fill the seven columns; a shorter
    // list would leave the row short of the headers.
    auto add = [&](const char* key, const QStringList& cells) {
        QStringList shown{t(key)};
        for (const QString& c : cells) shown << calc::seismic::cell_in(language, c);
        rows.push_back(plain_row(shown));
    };
    if (equal_flanges) {
        add("param_flange_thickness", {f2(x.tf_top), "mm", f2(x.tf_top) + " mm", "-", "-", "-"});
        // With hw = 400 and tf = 15 the text reads h = 400.00 + 2*15.00 = 430.00 mm. The
        // Calculation cell repeats the sum with the shortest form of the inputs.
        add("param_beam_depth", {f2(r.h), "mm",
                                 QString("h = %1 + 2*%2 = %3 mm").arg(f2(x.hw), f2(x.tf_top), f2(r.h)), "h_w + 2*t_f",
                                 QString("%1 + 2*%2 = %3").arg(shortest(x.hw), shortest(x.tf_top), f2(r.h)), "-"});
    } else {
        add("param_top_flange_thickness", {f2(x.tf_top), "mm", f2(x.tf_top) + " mm", "-", "-", "-"});
        add("param_bottom_flange_thickness", {f2(x.tf_bot), "mm", f2(x.tf_bot) + " mm", "-", "-", "-"});
        add("param_beam_depth",
            {f2(r.h), "mm", QString("h = %1 + %2 + %3 = %4 mm").arg(f2(x.hw), f2(x.tf_top), f2(x.tf_bot), f2(r.h)),
             "h_w + t_ft + t_fb",
             QString("%1 + %2 + %3 = %4").arg(shortest(x.hw), shortest(x.tf_top), shortest(x.tf_bot), f2(r.h)), "-"});
    }
    add("param_beam_weight", {f2(x.weight), "kg/m", f2(x.weight) + " kg/m", "-", "-", "-"});
    // The operands are rounded to whole numbers for display only: a span_mm of 6000 and h of 430
    // print as "6000 / 430" beside 13.95.
    add("param_span_to_depth", {f2(r.span_to_depth), "", "", "L / d", QString("%1 / %2").arg(f0(r.span_mm), f0(r.h)), "-"});
    add("param_opt_a", {f2(d.cut.a), "mm", mode, "-", "-", kReference});
    add("param_opt_b", {f2(d.cut.b), "mm", b_mode, "-", "-", kReference});
    // With one cut both flanges share the depth and radius, so the top values stand for the two.
    // For c = 40 and b = 280 the radius is (4*40^2 + 280^2) / (8*40) = 84800 / 320 = 265 mm.
    if (one) {
        add("param_opt_c", {f2(d.cut.c_top), "mm", mode, "-", "-", kReference});
        add("param_cut_radius", {f2(d.R_top), "mm", "", "(4c^2 + b^2) / 8c",
                                 QString("(4*%1^2 + %2^2) / (8*%1)").arg(f1(d.cut.c_top), f1(d.cut.b)), kReference});
    } else {
        add("param_opt_c_top", {f2(d.cut.c_top), "mm", mode, "-", "-", kReference});
        add("param_opt_c_bot", {f2(d.cut.c_bot), "mm", mode, "-", "-", kReference});
        add("param_top_cut_radius", {f2(d.R_top), "mm", "", "-", "-", kReference});
        add("param_bottom_cut_radius", {f2(d.R_bot), "mm", "", "-", "-", kReference});
    }
    // The hinge lies at the middle of the cut: a = 100 and b = 280 give Sh = 240 mm.
    add("param_plastic_hinge_distance",
        {f2(d.Sh), "mm", "", "a + b/2", QString("%1 + %2/2").arg(f1(d.cut.a), f1(d.cut.b)), kReference});
    add("param_rbs_plastic_modulus", {f2(d.section.Zx), "mm³", "", "-", "-", kReference});
    // The value is in kN·m while the printed product of mm³ and N/mm² is in N·mm, a factor of 1e-6
    // apart: Zx = 1500000 and Fy = 240 give 360.00.
    add("param_rbs_moment_capacity", {f2(d.section.M), "kN·m", "", "Z_RBS * Fy",
                                      QString("%1 * %2").arg(f0(d.section.Zx), shortest(x.Fy)), kReference});
    add("param_design_capacity", {f2(d.section.PhiMn), "kN·m", "", "Phi * M_RBS",
                                  QString("%1 * %2").arg(shortest(r.phi_m), f1(d.section.M)), kReference});
    // The status comes from the core's moment_adequate, not from the printed numbers. A PhiMn of
    // 249.96 prints as 250.0, so the text alone cannot settle a close case; the shear check row
    // works the same way.
    add("param_moment_capacity_check", {status_m, "", "Demand: " + shortest(x.Mu), "PhiMn >= Mu",
                                        QString("%1 >= %2").arg(f1(d.section.PhiMn), shortest(x.Mu)), kReference});
    add("param_nominal_shear_strength",
        {f2(d.shear.web.Vn), "kN", "", "0.6 * Fy * Aw * Cv",
         QString("0.6*%1*%2*%3").arg(shortest(x.Fy), f0(d.shear.web.Aw), f2(d.shear.web.cv.cv1)), kShearReference});
    add("param_design_shear_strength", {f2(d.shear.PhiVn), "kN", "", "Phi * Vn",
                                        QString("%1 * %2").arg(shortest(d.shear.phi_v), f1(d.shear.web.Vn)),
                                        kShearReference});
    add("param_shear_capacity_check", {status_v, "", "Demand: " + shortest(x.Vu), "PhiVn >= Vu",
                                       QString("%1 >= %2").arg(f1(d.shear.PhiVn), shortest(x.Vu)), kShearReference});
    return rows;
}

}  // namespace kelvaron::calc::prequalified::rbs::rbs_calculator

// Stands outside the namespaces, hence the class is given by its full path.
KELVARON_REGISTER_WINDOW("SeismicChapter/pre qualified connection-10-3-7/10-3-7-2-RBS", "RBSCalculator", "RBSCalculator",
                         kelvaron::calc::prequalified::rbs::rbs_calculator::RBSCalculator)
