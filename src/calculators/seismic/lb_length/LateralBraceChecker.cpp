/*
 * Collects the beam's dimensions, material values and bracing options, and shows the bracing
 * results in a table that can be saved. One class serves both catalogue variants; they differ in
 * folder path, in how a failure is reported and in the number of saved columns. compute passes the
 * fields through brace_input to the core, has brace_records turn the result into records, and
 * makes a row of each. export_sheets later works from those held rows and does not calculate
 * again.
 */
#include "calculators/seismic/lb_length/LateralBraceChecker.h"

#include <cmath>

#include "calculators/seismic/lb_length/brace_calculations.h"
#include "calculators/seismic/seismic_texts.h"
#include "core/common/rule_error.h"
#include "framework/registry.h"

namespace kelvaron::calc::seismic::lb_length::lateral_brace_checker {

namespace core = ::kelvaron::seismic;
using namespace kelvaron::ui;

namespace {

constexpr int kThreeColumns = 3;

// Settings shared by both variants; only the folder path depends on the argument. The path of the
// variant with all columns must agree with the registration at the end of the file.
WindowConfig checker_config(BraceCheckerVariant variant)
{
    WindowConfig c;
    c.folder_path = variant == BraceCheckerVariant::AllColumns ? "SeismicChapter/Lb-Length-10-3-8-2-1"
                                                               : "SeismicChapter/Moment Frame10-3-3";
    c.start_language = "fa";
    c.geometry = QRect(100, 100, 1100, 600);
    c.font_size = 10;
    c.ending = WindowEnding::ShowNormal;
    c.option_refresh = OptionRefresh::FieldsOnly;  // the picture is loaded once
    c.options_reset_on_switch = true;
    c.flow = Flow::HeldTable;
    c.save_follows_result = true;  // a failure drops the held result and with it the save
    c.default_file_name = "BraceResults.xlsx";
    c.sheet_name = "Results";
    // The exporter speaks English in both languages.
    c.save.title_en = "Save Results to Excel";
    c.save.no_result_critical = false;
    c.save.cancel_title_en = c.save.cancel_title_fa = "Information";
    // The keys given to the save settings name texts from add_texts; a key renamed in one place
    // must be renamed in the other.
    c.save.cancel_key = "export_cancelled";
    c.save.success_title_en = c.save.success_title_fa = "Success";
    c.save.success_key = "export_success";
    c.save.error_title_en = c.save.error_title_fa = "Error";
    c.save.error_key = "export_error";
    Layout& l = c.layout;
    l.frame = Frame::ThreePanels;
    l.spacing = Spacing::Compact;
    l.tab_page = false;
    l.scroll_left_panel = true;
    l.fit_left_panel_width = true;
    l.label_column_width = 150;
    l.field_column_width = 100;
    l.field_max_width = 100;
    l.selector_fits_content = true;
    l.vertical_spacing = 5;
    l.row_height = 25;
    l.sized_rows = 0;
    l.stretch_below_fields = true;
    l.buttons = ButtonPlacement::BelowPicture;
    l.picture_frame = QSize(300, 300);
    l.picture_least_width = 150;  // where the screen is narrow the picture shares its width
    // One width for each of the five table headers.
    l.column_widths = {150, 100, 60, 150, 200};
    // The table takes the rest of the width (at least its columns' least
    // widths scroll), so the three panels fit a 1366-pixel screen.
    l.table_width = 0;
    l.panel_widths = {0, 0, 0};
    // Only the third panel stretches, so extra window width goes to the table and not to the
    // fields or the picture.
    l.panel_stretch = {0, 0, 1};
    l.initial_rows = 1;
    l.space_below_table = false;
    return c;
}

void add_texts(TextTable& t)
{
    // Each language is written in its own script whichever one is active, so a reader can find
    // theirs from either side.
    t.add("language_combo", QStringList{"فارسی", "English"}, QStringList{"فارسی", "English"});
    t.add("window_title", "Lateral Brace Checker", "بررسی مهاربند جانبی");
    // The position carries the meaning: equal_flanges takes entry 0 as the symmetric section, and
    // the visible flange fields follow from that.
    t.add("section_types", QStringList{"Symmetric I-Section", "Non-Symmetric I-Section"},
          QStringList{"مقطع I متقارن", "مقطع I نامتقارن"});
    t.add("ductility_types", QStringList{"Moderate Ductility", "High Ductility"},
          QStringList{"شکل\u200cپذیری متوسط", "شکل\u200cپذیری زیاد"});
    t.add("table_headers", QStringList{"Parameter", "Value", "Unit", "Calculation Method", "Symbolic Calculation"},
          QStringList{"پارامتر", "مقدار", "واحد", "روش محاسبه", "محاسبات نمادین"});
    // compute finds a name by the record's quantity number less one, so these sixteen names must
    // stay in the order of those numbers. Inserting a name in the middle would shift the labels of
    // the rows after it.
    t.add("param_names",
          QStringList{"Gross Area (Ag)",
                      "Distance between flange centroids (h0)",
                      "Plastic Modulus (Zx)",
                      "Nominal Moment (Mu)",
                      "Required Moment (Mr)",
                      "Brace Spacing (Lb)",
                      "Brace Force (Pbrace)",
                      "Brace Stiffness (Kbrace)",
                      "Brace Moment (Mbrace)",
                      "Torsional Stiffness Parameter (β_t)",
                      "Section Torsional Parameter (β_Sec)",
                      "Torsional Stiffness (Ktheta)",
                      "Plastic Hinge zone Brace Strength",
                      "Plastic Hinge zone Brace Moment",
                      "Minimum Gross Area for Brace (Agm)",
                      "Critical Stress (Fcr)"},
          QStringList{"مساحت کل (Ag)",
                      "فاصله بین مراکز بال\u200cها (h0)",
                      "مدول پلاستیک (Zx)",
                      "گشتاور نامی (Mu)",
                      "گشتاور مورد نیاز (Mr)",
                      "فاصله مهاربند (Lb)",
                      "نیروی مهاربند (Pbrace)",
                      "سختی مهاربند (Kbrace)",
                      "گشتاور مهاربند (Mbrace)",
                      "پارامتر سختی پیچشی (β_t)",
                      "پارامتر پیچشی مقطع (β_Sec)",
                      "سختی پیچشی (Ktheta)",
                      "نیروی مهاربند اضافی در ناحیه مفصل پلاستیک",
                      "گشتاور مهاربند اضافی در ناحیه مفصل پلاستیک",
                      "حداقل مساحت کل برای مهاربند (Agm)",
                      "تنش بحرانی (Fcr)"});
    t.add("error_invalid_input", "Please enter valid positive values.", "لطفاً مقادیر مثبت معتبر وارد کنید.");
    // Stands in the value column when a record has no number, as happens to the torsional
    // stiffness when its formula has no valid result.
    t.add("no_value", "Invalid", "نامعتبر");
    t.add("export_cancelled", "Export canceled by user.", "Export canceled by user.");
    t.add("export_success", "Results successfully exported to {}", "Results successfully exported to {}");
    t.add("export_error", "Error exporting to Excel: {}", "Error exporting to Excel: {}");
    t.add("error_result_not_finite", "a result is too large to be shown; check the dimensions",
          "یک نتیجه بزرگ\u200cتر از آن است که نمایش داده شود؛ ابعاد را بررسی کنید");
}

}  // namespace

// The settings are made from the argument and not from variant_, because the base class is
// constructed before the members.
LateralBraceWindow::LateralBraceWindow(BraceCheckerVariant variant)
    : CalculatorWindow(checker_config(variant)), variant_(variant)
{
    add_texts(texts);
    // Makes a visibility test for one section kind. The inner function copies the flag, since it
    // is called after shown_when has returned, and reads the selector afresh at each call.
    auto shown_when = [this](bool equal) { return [this, equal] { return equal_flanges() == equal; }; };
    // Refers to a check box that is assigned further down. That works because the member is read
    // when the test is called, not when it is created, so the test must not run before the box
    // exists.
    auto torsional = [this] { return is_checked(calculate_ktheta); };
    // All the number fields share one refusal text, which asks for positive values without naming
    // the field.
    auto field = [this](const QString& name, const QString& en, const QString& fa) {
        return number(name).label(en, fa).positive("error_invalid_input");
    };
    section_type = option("section_type").label("Section Type:", "نوع مقطع:").items_key("section_types");
    ductility = option("ductility").label("Ductility Type:", "نوع اعضا:").items_key("ductility_types");
    // The two fields for equal flanges and the four for unequal ones are never visible together,
    // as their tests are opposites.
    bf = field("bf", "Flange Width (bf) (mm):", "عرض بال (bf) (mm):").visible_when(shown_when(true));
    tf = field("tf", "Flange Thickness (tf) (mm):", "ضخامت بال (tf) (mm):").visible_when(shown_when(true));
    bf_top = field("bf_top", "Top Flange Width (bfTop) (mm):", "عرض بال بالایی (bfTop) (mm):")
                 .visible_when(shown_when(false));
    bf_bot = field("bf_bot", "Bottom Flange Width (bfBot) (mm):", "عرض بال پایینی (bfBot) (mm):")
                 .visible_when(shown_when(false));
    tf_top = field("tf_top", "Top Flange Thickness (tfTop) (mm):", "ضخامت بال بالایی (tfTop) (mm):")
                 .visible_when(shown_when(false));
    tf_bot = field("tf_bot", "Bottom Flange Thickness (tfBot) (mm):", "ضخامت بال پایینی (tfBot) (mm):")
                 .visible_when(shown_when(false));
    hw = field("hw", "Web Height (hw) (mm):", "ارتفاع جان (hw) (mm):");
    tw = field("tw", "Web Thickness (tw) (mm):", "ضخامت جان (tw) (mm):");
    tst = field("tst", "Stiffener Thickness (tst) (mm):", "ضخامت سخت\u200cکننده (tst) (mm):").visible_when(torsional);
    bs = field("bs", "Stiffener Width (bs) (mm):", "عرض سخت\u200cکننده (bs) (mm):").visible_when(torsional);
    n = field("n", "Number of Braces (n):", "تعداد مهاربند\u200cها (n):").starts("1").visible_when(torsional);
    E = field("E", "Modulus of Elasticity (E) (MPa):", "مدول الاستیسیته (E) (MPa):").starts("200000");
    Fy = field("Fy", "Yield Stress (Fy) (MPa):", "تنش تسلیم (Fy) (MPa):").starts("240");
    L = field("L", "Span Length (L) (mm):", "طول دهانه (L) (mm):");
    Cb = field("Cb", "LTB Modification Factor (Cb):", "ضریب اصلاح کمانش پیچشی-جانبی (Cb):").starts("1.0");
    K = field("K", "Effective Length Factor (K):", "ضریب طول موثر (K):").starts("1.0");
    Fcr = field("Fcr", "Critical Stress (Fcr) (MPa):", "تنش بحرانی (Fcr) (MPa):");
    calculate_ktheta = check("calculate_ktheta")
                           .label("Calculate Torsional Stiffness (Ktheta)", "محاسبه سختی پیچشی (Ktheta)")
                           .caption_on_box();
    calculate_additional_braces =
        check("calculate_additional_braces")
            .label("Calculate Additional Braces at Plastic Hinge", "محاسبه مهاربند\u200cهای اضافی در ناحیه مفصل پلاستیک")
            .caption_on_box();
    // Called last, when the fields and the visibility tests that refer to them are all in place.
    build();
}

// Copies the fields into the core's input without converting units: lengths in mm, stresses in
// MPa. Both sets of flange sizes are handed over, and the section kind tells which set counts.
core::LateralBraceInput LateralBraceWindow::brace_input(const Inputs& in) const
{
    core::LateralBraceInput b;
    b.beam.section = equal_flanges() ? core::BracedSection::EqualFlanges : core::BracedSection::UnequalFlanges;
    b.beam.bf = in[bf];
    b.beam.tf = in[tf];
    b.beam.bf_top = in[bf_top];
    b.beam.tf_top = in[tf_top];
    b.beam.bf_bot = in[bf_bot];
    b.beam.tf_bot = in[tf_bot];
    b.beam.hw = in[hw];
    b.beam.tw = in[tw];
    // Hidden fields read as 0: without the torsional box no torsional rows.
    b.torsional = {in[n], in[tst], in[bs]};
    b.E = in[E];
    b.Fy = in[Fy];
    b.L = in[L];
    b.Cb = in[Cb];
    b.K = in[K];
    b.Fcr = in[Fcr];
    // Position 1 of either language's list is high ductility.
    b.ductility = in[ductility] == 1 ? core::Ductility::High : core::Ductility::Moderate;
    b.plastic_hinge = in[calculate_additional_braces];
    return b;
}

QString LateralBraceWindow::reason(const std::exception& e) const
{
    // The pointer form of the cast gives null for other kinds of exception, which then fall
    // through to the general failure text.
    if (const auto* rule = dynamic_cast<const RuleError*>(&e)) {
        const QString key = "error_" + QString::fromStdString(rule->code());
        // A text written for the exact rule code comes first: result_not_finite finds
        // error_result_not_finite. A code such as bf_not_positive, lacking a text of its own,
        // falls to the shared request for positive values below.
        if (texts.has(language, key)) return t(key);
        // A dimension refused by the rule: the window's own refusal text.
        if (rule->code().find("_not_positive") != std::string::npos || rule->code().find("_negative") != std::string::npos)
            return t("error_invalid_input");
    }
    return failure_text(e);
}

// Runs the calculation and builds the rows in the order of the records. The value and formula
// cells are written in the language active at this moment.
std::vector<ResultRow> LateralBraceWindow::compute(const Inputs& in)
{
    const core::LateralBraceInput input = brace_input(in);
    // Declared outside the try block because the rows are built from it afterwards; only the
    // core's calculation is covered by the catch.
    core::LateralBraceResult result;
    try {
        result = core::calculate_braces(input);
    } catch (const std::exception& e) {
        // This variant passes on the bare reason, while the other builds a message with a lead-in
        // and refuses with it.
        if (variant_ == BraceCheckerVariant::ThreeColumns) throw CalculationError(reason(e));
        // The box and the error row both carry "Calculation Error: " and the reason.
        const QString message = fill(t("error_calculation"), reason(e));
        throw Refusal(message, message);
    }
    std::vector<ResultRow> rows;
    for (const auto& record : brace_calculations::brace_records(input, result)) {
        // A record without a value still gets its row, with a word in place of the number.
        const QString value = record.value ? num(*record.value) : t("no_value");
        // Quantity numbers start at 1 and list positions at 0, so quantity 1 takes the first name.
        rows.push_back(row("param_names", record.quantity - 1,
                           {value, record.unit, calc::seismic::cell_in(language, record.method),
                            calc::seismic::cell_in(language, record.symbolic)}));
    }
    return rows;
}

// Row names and headers are looked up at saving, so they follow a language switch made after the
// calculation. The remaining cells are taken as they were held.
std::vector<Sheet> LateralBraceWindow::export_sheets() const
{
    // Headers and rows are cut to the same count, which keeps them aligned in the sheet.
    const int columns = variant_ == BraceCheckerVariant::ThreeColumns ? kThreeColumns : int(tl("table_headers").size());
    Sheet s;
    s.name = config.sheet_name;
    s.headers = tl("table_headers").mid(0, columns);
    for (const ResultRow& r : results_table_data.rows) {
        // Works on a copy, so writing the name into the first cell leaves the held table
        // unchanged. The check for empty cells must come before that write.
        QStringList cells = r.cells;
        if (r.named() && !cells.isEmpty()) cells[0] = row_name(r);
        s.rows.push_back(cells.mid(0, columns));
    }
    return {s};
}

}  // namespace kelvaron::calc::seismic::lb_length::lateral_brace_checker

// Registers the variant that saves all five columns, since LateralBraceChecker passes AllColumns
// to its base.
KELVARON_REGISTER_WINDOW("SeismicChapter/Lb-Length-10-3-8-2-1", "LateralBraceChecker", "LateralBraceChecker",
                         kelvaron::calc::seismic::lb_length::lateral_brace_checker::LateralBraceChecker)
