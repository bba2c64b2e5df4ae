/*
 * Collects the dimensions and forces of a beam-to-column joint, refuses unfit ones, and shows the
 * panel zone check as table rows with each formula written out in numbers. The strengths and
 * verdicts come from core::check_panel_zone; the formula strings here only restate them, so a
 * change to a core formula needs the same change here. At Calculate, check_at_calculate guards the
 * values that compute divides by, and compute leaves the symbolic formula in formula_ for
 * calculated to show above the table. Rows are tied to their names by position in "param_names",
 * which lets the export name them again in the current language.
 */
#include "calculators/seismic/panel_zone/PanelZoneCalc.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <cmath>
#include <optional>

#include "calculators/seismic/seismic_texts.h"
#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/seismic/panel_zone.h"
#include "framework/registry.h"

namespace kelvaron::calc::seismic::panel_zone::panel_zone_calc {

namespace core = ::kelvaron::seismic;
using namespace kelvaron::ui;

namespace {

// Starts from the settings shared by the seismic windows and then overrides some, so the shared
// call has to stay first.
WindowConfig panel_config()
{
    WindowConfig c = calc::seismic::english_table_config("SeismicChapter/Panel Zone-10-2-9-10-6");
    c.geometry = QRect(100, 100, 900, 600);
    c.option_refresh = OptionRefresh::FieldsOnly;
    c.validate_at_construction = true;
    c.failure_box_as_is = true;
    c.error_row = ErrorRow::Empty;
    c.default_file_name = "PanelZoneResults.xlsx";
    // This key must exist in add_texts, as must "success_export" and "export_failed", which the
    // shared settings name.
    c.save.no_result_key = "error_no_results";
    c.save.no_result_title_en = "Error";
    c.save.no_result_title_fa = "خطا";
    // A reference, so the settings below land in the returned config; a copy would lose them.
    Layout& l = c.layout;
    l.scroll_left_panel = true;
    l.fit_left_panel_width = true;
    // The two widths add up to the 900 of the geometry above.
    l.panel_widths = {300, 600};
    l.label_column_width = 200;
    l.field_column_width = 100;
    l.vertical_spacing = 12;
    l.buttons = ButtonPlacement::BelowTable;
    // One width for each heading of "table_headers", in the same order.
    l.column_widths = {150, 100, 80, 350};
    l.initial_rows = 0;
    return c;
}

void add_texts(TextTable& t)
{
    t.add("window_title", "Panel Zone Shear Resistance Calculator", "محاسبه مقاومت برشی ناحیه پانل");
    // The item order fixes the frame index: 0 ordinary, 1 intermediate, 2 special. special() and
    // compute rely on it.
    calc::seismic::add_frame_type_items(t, "frame_type_combo");
    // The line above the table shows the Rn formula chosen; a switch resets it.
    t.add("results_label", "Selected Rn Formula: Not calculated yet", "فرمول Rn انتخاب شده: هنوز محاسبه نشده");
    t.add("table_headers", QStringList{"Parameter", "Value", "Unit", "Formula"},
          QStringList{"پارامتر", "مقدار", "واحد", "فرمول"});
    // The position of a name is the number compute passes to result and check_row, from 0 for Vrp
    // to 8 for the thickness check. Both languages must keep this order, and a new name in the
    // middle shifts the numbers after it.
    t.add("param_names",
          QStringList{"Required Shear Strength (Vrp)", "Column Axial Yield Strength (Py)", "Column Plastic Moment (Mpcx)",
                      "SMF Condition (Prc/Pyc + Mrby/Mpcx)", "Nominal Shear Strength (Rn)",
                      "Design Shear Strength (Φ*Rn)", "Design Check", "Minimum Panel Zone Thickness (tz_min)",
                      "Panel Zone Thickness Check"},
          QStringList{"مقاومت برشی مورد نیاز (Vrp)", "مقاومت محوری تسلیم ستون (Py)", "ممان پلاستیک ستون (Mpcx)",
                      "شرط SMF (Prc/Pyc + Mrby/Mpcx)", "مقاومت برشی اسمی (Rn)", "مقاومت برشی طراحی (Φ*Rn)",
                      "بررسی طراحی", "حداقل ضخامت ناحیه پانل (tz_min)", "بررسی ضخامت ناحیه پانل"});
    t.add("error_invalid_inputs", "All inputs must be positive and valid.",
          "تمامی ورودی\u200cها باید مثبت و معتبر باشند.");
    t.add("error_inelastic_inputs",
          "Column flange dimensions (bcf, tcf) must be positive and valid when considering inelastic deformation.",
          "ابعاد بال ستون (bcf, tcf) باید مثبت و معتبر باشند وقتی تغییر شکل غیرالاستیک در نظر گرفته می\u200cشود.");
    t.add("error_smf_inputs", "SMF-specific inputs (Prc, Mrby, Zcx) must be positive and valid.",
          "ورودی\u200cهای خاص SMF (Prc, Mrby, Zcx) باید مثبت و معتبر باشند.");
    t.add("error_no_results", "No results to save. Please calculate first.",
          "هیچ نتیجه\u200cای برای ذخیره وجود ندارد. لطفاً ابتدا محاسبه کنید.");
    t.add("success_export", "Results saved successfully!", "نتایج با موفقیت ذخیره شدند!");
    // The pattern is just the slot, so no words are added around the text that fills it.
    t.add("export_failed", "{}", "{}");
    t.add("error_load_ratio_above_one",
          "The column's load ratio r = {} exceeds 1: the axial demand is above the column's yield strength, so the "
          "panel-zone strength formulas do not apply.",
          "نسبت بار ستون r = {} از 1 بیشتر است: نیروی محوری از مقاومت تسلیم ستون بیشتر است و روابط مقاومت ناحیه "
          "پانل کاربرد ندارند.");
    t.add("error_result_not_finite", "A result is too large to be shown; check the inputs.",
          "یک نتیجه بزرگ\u200cتر از آن است که نمایش داده شود؛ ورودی\u200cها را بررسی کنید.");
}

QString truth(bool v) { return v ? "True" : "False"; }
QString truth_fa(bool v) { return v ? "درست" : "نادرست"; }

// A check row: "True" or "False" and its test on the screen in both
// languages; a Persian workbook says «درست» or «نادرست».
ResultRow check_row(int name, bool ok, const QString& test)
{
    // The test text carries its verdict at the end: with ok true, "a >= b" becomes "a >= b
    // (True)".
    ResultRow r = result("param_names", name, english_on_screen(state_text(truth(ok), truth_fa(ok))), "", {test});
    r.words_english_on_screen(2, test + " (" + truth(ok) + ")", test + " (" + truth_fa(ok) + ")");
    return r;
}

}  // namespace

PanelZoneCalc::PanelZoneCalc() : CalculatorWindow(panel_config())
{
    add_texts(texts);
    auto field = [this](const QString& name, const QString& en, const QString& fa) {
        // Refused at Calculate by the window's own re-checks (check_at_calculate).
        return number(name).label(en, fa).positive("field_refused");
    };
    // These conditions capture the window, not a value, so each call reads the current state of
    // the check box or frame type. They are handed to fields only after both selectors have been
    // assigned.
    auto inelastic_on = [this] { return is_checked(inelastic); };
    auto special_frame = [this] { return special(); };
    frame_type = option("frame_type").label("Frame Type:", "نوع قاب:").items_key("frame_type_combo");
    inelastic = check("inelastic")
                    .label("Consider Inelastic Deformation in Analysis", "در نظر گرفتن تغییر شکل غیرالاستیک در تحلیل")
                    .caption_on_box();
    // The units in the labels are part of the calculation: MPa is N/mm², so stress times mm² gives
    // N, and the factors 0.001 and 1000 in compute depend on that.
    Fy = field("Fy", "Yield Stress (Fy, MPa):", "تنش تسلیم (Fy, MPa):");
    dc = field("dc", "Column Depth (dc, mm):", "عمق ستون (dc, mm):");
    tw = field("tw", "Column Web Thickness (tw, mm):", "ضخامت جان ستون (tw, mm):");
    Ag = field("Ag", "Column Gross Area (Ag, mm²):", "سطح مقطع کل ستون (Ag, mm²):");
    // The visibility conditions here and on the special-frame fields must agree with shown_fields
    // and check_at_calculate. Otherwise a field could be required while hidden, or shown and left
    // unchecked.
    bcf = field("bcf", "Column Flange Width (bcf, mm):", "عرض بال ستون (bcf, mm):").visible_when(inelastic_on);
    tcf = field("tcf", "Column Flange Thickness (tcf, mm):", "ضخامت بال ستون (tcf, mm):").visible_when(inelastic_on);
    db1 = field("db1", "Left Beam Depth (db1, mm):", "عمق تیر چپ (db1, mm):");
    db2 = field("db2", "Right Beam Depth (db2, mm):", "عمق تیر راست (db2, mm):");
    Mr1 = field("Mr1", "Left Beam Moment (Mr1, kN·m):", "ممان تیر چپ (Mr1, kN·m):");
    Mr2 = field("Mr2", "Right Beam Moment (Mr2, kN·m):", "ممان تیر راست (Mr2, kN·m):");
    Vr = field("Vr", "Column Shear Force (Vr, kN):", "نیروی برشی ستون (Vr, kN):");
    Pr = field("Pr", "Column Axial Force (Pr, kN):", "نیروی محوری ستون (Pr, kN):");
    Prc = field("Prc", "Column Axial Force in X-dir (Prc, kN):", "نیروی محوری ستون در جهت X (Prc, kN):")
              .visible_when(special_frame);
    Mrby = field("Mrby", "Beam Moment in Y-dir (Mrby, kN·m):", "ممان تیر در جهت Y (Mrby, kN·m):")
               .visible_when(special_frame);
    Zcx = field("Zcx", "Column Plastic Modulus in X-dir (Zcx, mm³):", "مدول پلاستیک ستون در جهت X (Zcx, mm³):")
              .visible_when(special_frame);
    dz = field("dz", "Panel Zone Depth (dz, mm):", "عمق ناحیه پانل (dz, mm):");
    wz = field("wz", "Panel Zone Width (wz, mm):", "عرض ناحیه پانل (wz, mm):");
    build();
    // A long formula wraps instead of widening the window.
    results_label->setWordWrap(true);
}

// Leaves hidden fields out, so text left in them from an earlier option cannot stop a calculation.
// An ordinary frame without the inelastic option gives 12 fields; a special frame with it gives
// 17.
std::vector<NumberField> PanelZoneCalc::shown_fields() const
{
    std::vector<NumberField> shown{Fy, dc, tw, Ag, db1, db2, Mr1, Mr2, Vr, Pr, dz, wz};
    if (is_checked(inelastic)) shown.insert(shown.end(), {bcf, tcf});
    if (special()) shown.insert(shown.end(), {Prc, Mrby, Zcx});
    return shown;
}

// Fails in two ways: CalculationError for text that is no number, Refusal for a number that is not
// positive. The readability loop covers all shown fields first, so a bad text in the last field is
// reported before a zero in the first.
void PanelZoneCalc::check_at_calculate(const Inputs& in) const
{
    // The shown fields, blanks around them removed: a text that is no number
    // fails the calculation; an empty one is missing (read as 0, which every
    // re-check refuses in a warning box, nothing else changing).
    for (NumberField f : shown_fields())
        if (!edit(f)->text().trimmed().isEmpty() && !in.readable(f)) throw CalculationError(unreadable_text(f));
    const auto refused = [](const QString& text) { return Refusal::warning_only("Input Error", "خطای ورودی", text); };
    // Written as "not greater than zero" so that NaN is refused along with zero and negatives.
    // Several of these values are divisors later, such as db1 and db2 in Vrp.
    for (NumberField f : {Fy, dc, tw, Ag, db1, db2, Mr1, Mr2, Vr, Pr, dz, wz})
        if (!(in[f] > 0.0)) throw refused(t("error_invalid_inputs"));
    // With the option off the test stops at the check box, so the zeros read from the hidden
    // flange fields do no harm. The special-frame test below works the same way.
    if (is_checked(inelastic) && !(in[bcf] > 0.0 && in[tcf] > 0.0)) throw refused(t("error_inelastic_inputs"));
    if (special() && !(in[Prc] > 0.0 && in[Mrby] > 0.0 && in[Zcx] > 0.0)) throw refused(t("error_smf_inputs"));
}

// Expects values that check_at_calculate has passed. It fills the core input, runs the check once,
// and builds both the formula text and the rows from that one result.
std::vector<ResultRow> PanelZoneCalc::compute(const Inputs& in)
{
    const bool inelastic_on = is_checked(inelastic);
    const bool smf = special();
    core::PanelZoneInput input;
    input.frame = smf ? core::FrameType::Special
                      : (index(frame_type) == 1 ? core::FrameType::Intermediate : core::FrameType::Ordinary);
    input.inelastic = inelastic_on;
    // Hidden fields read as 0.
    const double fy = in[Fy], depth = in[dc], web = in[tw], area = in[Ag], b_cf = in[bcf], t_cf = in[tcf];
    const double d1 = in[db1], d2 = in[db2], m1 = in[Mr1], m2 = in[Mr2], vr = in[Vr], pr = in[Pr];
    const double p_rc = in[Prc], m_rby = in[Mrby], z_cx = in[Zcx], panel_d = in[dz], panel_w = in[wz];
    // The values go in by position and are all doubles, so two swapped names would still compile
    // and give wrong results.
    input.column = {fy, depth, web, area, b_cf, t_cf, z_cx};
    input.demands = {d1, d2, m1, m2, vr, pr, p_rc, m_rby};
    input.dz = panel_d;
    input.wz = panel_w;
    const core::PanelZoneResult r = core::check_panel_zone(input);

    // The formula chosen, in symbols and with the numbers.
    const QString base = "Rn = 0.6 * Fy * dc * tw";
    const QString flange = " * (1 + (3 * bcf * tcf^2)/(db1 * dc * tw))";
    const QString base_v = "Rn = 0.6 * " + num(fy) + " * " + num(depth) + " * " + num(web);
    const QString flange_v = inelastic_on ? " * (1 + (3 * " + num(b_cf) + " * " + num(t_cf) + "^2)/(" +
                                                num(d1) + " * " + num(depth) + " * " + num(web) + "))"
                                          : QString();
    // A special frame uses the combined ratio, which the core returns as one number; other frames
    // print the quotient Pr/Py itself.
    const QString ratio = smf ? "(Prc/Pyc + Mrby/Mpcx)" : "Pr/Py";
    const QString ratio_v = smf ? num(r.r) : num(pr) + "/" + num(r.Py);
    QString formula, with_values;
    // The core has already chosen the case and this switch only words it. A new case needs a
    // branch here, or the row would show nothing but the result.
    switch (r.strength_case) {
    case core::PanelStrengthCase::Elastic:
        // The factor 0.001 turns N into kN: 0.6 * 250 MPa * 400 mm * 10 mm = 600000 N, shown as
        // 600 kN.
        formula = base + " * 0.001";
        with_values = base_v + " * 0.001";
        break;
    case core::PanelStrengthCase::ElasticReduced:
        // The reduction is 1 at a ratio of 0.4 and falls from there: a ratio of 0.6 leaves 1.4 -
        // 0.6 = 0.8 of the strength.
        formula = base + " * (1.4 - " + ratio + ") * 0.001";
        with_values = base_v + " * (1.4 - " + ratio_v + ") * 0.001";
        break;
    case core::PanelStrengthCase::Inelastic:
        // The flange term raises the strength: bcf 300, tcf 20, db1 500, dc 400 and tw 10 give 1 +
        // 360000/2000000 = 1.18.
        formula = base + flange + " * 0.001";
        with_values = base_v + flange_v + " * 0.001";
        break;
    case core::PanelStrengthCase::InelasticReduced:
        // This reduction is 1 at a ratio of 0.75; a ratio of 0.8 gives 1.9 - 0.96 = 0.94.
        formula = base + flange + " * (1.9 - 1.2 * " + ratio + ") * 0.001";
        with_values = base_v + flange_v + " * (1.9 - 1.2 * " + ratio_v + ") * 0.001";
        break;
    }
    with_values += " = " + num(r.Rn);

    std::vector<ResultRow> rows;
    // Moments in kN·m times 1000 over depths in mm give kN. With 200 and 150 kN·m on beams 500 mm
    // deep and Vr = 100 kN, Vrp = 400 + 300 - 100 = 600 kN.
    rows.push_back(result("param_names", 0, quantity(r.Vrp), "kN",
                       {"Vrp = Mr1/db1 + Mr2/db2 - Vr = " + num(m1) + "*1000/" + num(d1) + " + " + num(m2) + "*1000/" +
                            num(d2) + " - " + num(vr) + " = " + num(r.Vrp)}));
    rows.push_back(result("param_names", 1, quantity(r.Py), "kN",
                       {"Py = Ag * Fy * 0.001 = " + num(area) + " * " + num(fy) + " * 0.001 = " + num(r.Py)}));
    // Mpcx is dereferenced only inside this branch. Other frames skip names 2 and 3, so a row's
    // place in the table is not its name number.
    if (smf) {
        // The divisor 1000000 turns N·mm into kN·m: 250 MPa * 2000000 mm³ gives 500 kN·m.
        rows.push_back(result("param_names", 2, quantity(*r.Mpcx), "kN·m",
                           {"Mpcx = Fy * Zcx / " + num(1000000) + " = " + num(fy) + " * " + num(z_cx) + " / " +
                                num(1000000) + " = " + num(*r.Mpcx)}));
        rows.push_back(result("param_names", 3, quantity(r.r), "Dimensionless",
                           {"Prc/Pyc + Mrby/Mpcx = " + num(p_rc) + "/" + num(r.Py) + " + " + num(m_rby) + "/" +
                                num(*r.Mpcx) + " = " + num(r.r)}));
    }
    rows.push_back(result("param_names", 4, quantity(r.Rn), "kN", {with_values}));
    rows.push_back(result("param_names", 5, quantity(r.PhiRn), "kN",
                          {"Φ*Rn = " + num(r.Phi, 1) + " * " + num(r.Rn) + " = " + num(r.PhiRn)}));
    // The verdict is the core's own flag, not a comparison of the printed numbers. The thickness
    // row below does the same.
    rows.push_back(check_row(6, r.adequate, "Φ*Rn >= Vrp: " + num(r.PhiRn) + " >= " + num(r.Vrp)));
    // For dz = 500 and wz = 400 the least thickness is 900/90 = 10 mm, so a 12 mm web is thick
    // enough.
    rows.push_back(result("param_names", 7, quantity(r.tz_min), "mm",
                       {"tz_min = (dz + wz)/90 = (" + num(panel_d) + " + " + num(panel_w) + ")/90 = " + num(r.tz_min)}));
    rows.push_back(check_row(8, r.thick_enough, "tw >= tz_min: " + num(web) + " >= " + num(r.tz_min)));
    // Stored last, so an exception earlier in compute leaves the formula of the previous
    // calculation in place.
    formula_ = formula;
    return rows;
}

// Keeps the caption up to its first colon and puts the formula in place of the "not calculated"
// words. The caption is fetched again from the texts each time, so repeated calculations do not
// pile up; its text needs a colon in both languages.
void PanelZoneCalc::calculated()
{
    const QString caption = t("results_label");
    results_label->setText(caption.left(caption.indexOf(':')) + ": " + formula_);
}

std::vector<Sheet> PanelZoneCalc::export_sheets() const
{
    Sheet s;
    s.name = config.sheet_name;
    s.headers = tl("table_headers");
    for (const ResultRow& r : results_table_data.rows) {
        // A copy, because the held row is const and must keep its own cells.
        QStringList cells = r.cells;
        // Only named rows get their first cell replaced, with the name in the current language;
        // the other cells go out as they are held.
        if (r.named() && !cells.isEmpty()) cells[0] = row_name(r);
        s.rows.push_back(cells);
    }
    return {s};
}

}  // namespace kelvaron::calc::seismic::panel_zone::panel_zone_calc

// The first argument is the same folder text that panel_config passes on. The class name is fully
// qualified because this stands outside the namespace.
KELVARON_REGISTER_WINDOW("SeismicChapter/Panel Zone-10-2-9-10-6", "PanelZoneCalc", "PanelZoneCalc",
                         kelvaron::calc::seismic::panel_zone::panel_zone_calc::PanelZoneCalc)
