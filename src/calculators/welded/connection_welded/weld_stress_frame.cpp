/*
 * Prepares the shared configuration, texts, input fields and result rows of the weld windows. A
 * configuration starts from weld_window_config and is then adjusted by further functions, where a
 * later assignment replaces an earlier one. The keys named in it need matching entries in the text
 * table, which add_weld_stress_texts fills. The row helpers only format numbers that the core has
 * already calculated; weld_line_rows puts them together in the order of the param_names list and
 * adds the warnings last.
 */
#include "calculators/welded/connection_welded/weld_stress_frame.h"

#include "calculators/welded/connection_welded/weld_texts.h"

namespace kelvaron::calc::welded::connection_welded {

namespace core = ::kelvaron::welded;
using namespace kelvaron::ui;

WindowConfig weld_window_config()
{
    WindowConfig c;
    c.folder_path = "Connection/Welded";
    c.font_size = 10;
    c.tab_font_size = 12;
    c.validate_at_construction = true;
    c.option_refresh = OptionRefresh::FieldsOnly;  // the picture is loaded once
    // Fits 1366 px: inputs as wide as they need (scrolling down), the
    // picture frame, and the table with the rest.
    c.layout.spacing = Spacing::Compact;
    c.layout.panel_stretch = {0, 0, 1};
    c.layout.scroll_left_panel = true;
    c.layout.fit_left_panel_width = true;
    c.layout.table_look_scroll_bars = true;
    c.layout.label_column_width = 200;
    c.layout.field_column_width = 90;
    c.layout.fields_fill_column = true;
    c.layout.vertical_spacing = 4;
    c.layout.row_height = 30;
    c.layout.picture_frame = QSize(280, 400);
    c.layout.table_width = 0;
    c.save.no_result_critical = false;
    c.save.no_result_key = "error_no_results";
    c.save.error_key = "error_export";
    c.save.success_key = "export_success";
    return c;
}

void bilingual_with_reset(WindowConfig& c)
{
    c.language_items = LanguageItems::PersianEnglish;
    c.options_reset_on_switch = true;  // the electrode list is filled again: "E60"
    c.clear_button = true;             // "Reset"
}

// Chooses the Excel flow on top of an existing configuration. It sets flow, save_enabling and
// suffix_rule, the same three settings that weld_stress_config gives its CSV values, so when both
// are applied the later one decides.
void held_excel_export(WindowConfig& c)
{
    c.flow = Flow::HeldTable;
    c.save_enabling = SaveEnabling::WhileHeld;
    c.save.title_en = "Save Excel File";
    c.save.propose_name = false;
    c.save.cancel_silent = true;
    c.suffix_rule = SuffixRule::AddCaseSensitive;  // ".XLSX" still gets ".xlsx"
}

// The order matters: the common base comes first, then the language and Reset settings, then the
// values particular to the stress windows, which override the base.
WindowConfig weld_stress_config(const StressWindowShape& shape)
{
    WindowConfig c = weld_window_config();
    bilingual_with_reset(c);
    c.layout.frame = shape.picture ? Frame::ThreePanels : Frame::TwoPanels;
    // The base holds three stretch factors, {0, 0, 1}. With the picture panel gone the table is
    // the second panel, so the list is replaced by {0, 1} to let the table still take the spare
    // width.
    if (!shape.picture) c.layout.panel_stretch = {0, 1};
    c.layout.buttons = ButtonPlacement::ClearBesideCalculate;
    c.layout.column_widths = shape.column_widths;
    c.layout.initial_rows = shape.fixed_rows;
    c.extra_style = weld_look(false, false);
    c.flow = Flow::Csv;
    c.suffix_rule = SuffixRule::None;  // the chosen name as it is
    // The export button can be pressed before any calculation, which is when the error_no_results
    // message named in the base configuration is needed.
    c.save_enabling = SaveEnabling::Always;
    return c;
}

void add_weld_stress_texts(TextTable& t, const QString& reset_fa)
{
    t.add("tab_inputs", "Inputs", "ورودی\u200cها");
    t.add("calculate_button", kCalculate.en, kCalculate.fa);
    t.add("clear_button", "Reset", reset_fa);
    t.add("save_excel_button", "Export Table", "خروجی جدول");
    t.add("results_label", kResults.en, kResults.fa);
    t.add("table_headers", QStringList{"Parameter", "Value", "Status", "Formula", "Numerical Value"},
          QStringList{"پارامتر", "مقدار", "وضعیت", "فرمول", "مقدار عددی"});
    // The {} is a placeholder for the error detail and must stay in both languages.
    t.add("error_calculation", "Calculation Error: {}", "خطا در محاسبات: {}");
    t.add("error_export", "Error saving file: {}", "خطا در ذخیره فایل: {}");
    t.add("error_no_results", kNoResultsToExport.en, kNoResultsToExport.fa);
    t.add("export_success", "Table exported successfully.", "جدول با موفقیت ذخیره شد.");
    t.add("error_invalid_weld_size", kNegativeWeldSize.en, kNegativeWeldSize.fa);
}

// The thickness is needed only while the ignore box is off. The condition looks at the box when it
// is called, so the field may be declared first.
void WeldInputsWindow::declare_plate_thickness()
{
    thickness = number("thickness")
                    .label(kThicknessLabel.en, kThicknessLabel.fa)
                    .starts("10")
                    .positive()
                    .needed_when([this] { return !is_checked(ignore_thickness); });
    ignore_thickness = check("ignore_thickness").label(kIgnoreThicknessLabel.en, kIgnoreThicknessLabel.fa);
}

// The box switches between two sources of Fue: the list is enabled while it is off, the typed
// number is needed while it is on. The list receives the same items for both languages, as the
// electrode names are not translated.
void WeldInputsWindow::declare_electrode()
{
    electrode = option("electrode")
                    .label(kElectrodeLabel.en, kElectrodeLabel.fa)
                    .items(electrode_items(), electrode_items())
                    .enabled_when([this] { return !is_checked(use_custom_fue); });
    custom_fue = number("custom_fue")
                     .label(kCustomFueLabel.en, kCustomFueLabel.fa)
                     .starts("430")
                     .positive()
                     .needed_when([this] { return is_checked(use_custom_fue); });
    use_custom_fue = check("use_custom_fue").label(kUseCustomFueLabel.en, kUseCustomFueLabel.fa);
}

// Any status other than Safe reads as "Unsafe".
QString stress_word(core::StressStatus status) { return status == core::StressStatus::Safe ? "Safe" : "Unsafe"; }

ResultRow thickness_row(int index, const core::PlateThickness& plate)
{
    // The ignored case returns first, because plate.t may still carry the number left in the field
    // and must not be shown as if it were used.
    if (plate.ignored) return row("param_names", index, {"Ignored", "OK", "Ignored", "Ignored"});
    return row("param_names", index, {one(plate.t) + " mm", "OK", "Input", one(plate.t)});
}

// The row shows the te it is given and does not derive it from a. For a = 6 and te = 4.242 the
// cells read "4.24 mm" and "0.707·6.0".
ResultRow throat_row(int index, double a, double te)
{
    return row("param_names", index, {two(te) + " mm", "OK", "0.707·a", "0.707·" + one(a)});
}

ResultRow fue_row(int index, double Fue)
{
    return row("param_names", index, {whole(Fue) + " MPa", "OK", "Input or E60/E70/E80", whole(Fue)});
}

// The third cell tells where the value comes from, not a verdict; the verdict stands in the row of
// the total stress.
ResultRow allowable_row(int index, double phi, double Fue, double allowable)
{
    return row("param_names", index,
               {two(allowable) + " MPa", "From φ·0.6·Fue", "φ·0.6·Fue", two(phi) + "·0.6·" + whole(Fue)});
}

// The numbering starts at 1 and follows the order of the list; an empty list adds nothing. These
// rows carry their own name instead of a param_names index, and their text is requested in English
// whatever language the window shows.
void append_warning_rows(std::vector<ResultRow>& rows, const std::vector<core::WeldWarning>& warnings)
{
    int i = 0;
    for (const auto& w : warnings)
        rows.push_back(plain_row({QString("Warning %1").arg(++i), warning_text(w, WarningVoice::WeldGroup, "en"),
                                  "Warning", "", ""}));
}

QString stress_length_formula(const core::LongWeldReduction& r)
{
    // The cap is tested first, since a length above 300a is also above 100a. For a = 6, L = 700
    // gives "β·L", while L = 2000 exceeds 1800 and gives "180·a", that is 1080 mm.
    if (r.capped) return "180·a (L > 300a)";
    return r.reduced ? "β·L" : "L";
}

}  // namespace kelvaron::calc::welded::connection_welded

namespace kelvaron::calc::welded::connection_welded {

std::vector<ResultRow> weld_line_rows(const core::WeldLineResult& r, bool tension, bool multiple_lines)
{
    using core::WarningKind;
    // Size warnings mark the row of a and length warnings the row of L. A weld that is too short
    // marks L alone, because the row of Le looks only at the reduction.
    const bool size_warned = core::has_size_warning(r.warnings);
    const bool length_warned = core::has_warning(r.warnings, WarningKind::TooShort) ||
                               core::has_warning(r.warnings, WarningKind::Reduced) ||
                               core::has_warning(r.warnings, WarningKind::Capped);
    // These strings are shared by several cells, so a quantity reads the same in its own row and
    // in the formulas. They are rounded, so recalculating from the printed factors can differ
    // slightly from the printed result.
    const QString n = whole(r.n), te = two(r.te), Le = one(r.Le), L = one(r.L);
    const QString sp = two(r.sigma_p), sm = two(r.sigma_m);
    std::vector<ResultRow> rows;
    auto add = [&rows](int i, const QStringList& cells) { rows.push_back(row("param_names", i, cells)); };
    add(0, {one(r.a) + " mm", size_warned ? "Warning" : "OK", "Input", one(r.a)});
    add(1, {L + " mm", length_warned ? "Warning" : "OK", "Input", L});
    add(2, {Le + " mm", r.reduction.reduced ? "Warning" : "OK", stress_length_formula(r.reduction), Le});
    add(3, {one(r.P) + " kN", "OK", "Input", one(r.P)});
    const QString lever = tension ? "P·e" : "P·d";
    // A typed moment is shown as it is; otherwise the cell shows its product. P = 100 kN and a
    // lever of 200 mm read "100.0·200.0" for 20000.0 kN-mm.
    add(4, {one(r.M) + " kN-mm", "OK", r.manual_moment ? "Input" : lever,
            r.manual_moment ? one(r.M) : one(r.P) + "·" + one(r.lever)});
    rows.push_back(thickness_row(5, r.plate));
    // The shear window says "Input" even for a single line; only the tension window shows "1" when
    // the lines box is off.
    add(6, {n, "OK", (tension && !multiple_lines) ? "1" : "Input", n});
    rows.push_back(throat_row(7, r.a, r.te));
    rows.push_back(fue_row(8, r.Fue));
    // The 1000 turns kN into N, so the result is in N/mm², or MPa. With P = 100, n = 1, te = 4.242
    // and Le = 300 the formula gives 100000/1272.6 = 78.58.
    add(9, {sp + " MPa", "OK", "P·1000/(n·te·Le)", one(r.P) + "·1000/(" + n + "·" + te + "·" + Le + ")"});
    // Bending is written with the full length L, whereas the direct stress above uses the
    // effective length Le.
    add(10, {sm + " MPa", "OK", "M·1000·c/(n·te·L³/12)",
             one(r.M) + "·1000·" + one(r.c) + "/(" + n + "·" + te + "·" + L + "³/12)"});
    // The total comes ready from the core; the branches differ only in the formula shown. Stresses
    // of 30 and 40 MPa make 70 as a plain sum and 50 as a vector sum, so this flag must match the
    // routine that produced r.
    if (tension)
        add(11, {two(r.sigma_total) + " MPa", stress_word(r.status), "σ_m + σ_t", sm + " + " + sp});
    else
        add(11, {two(r.sigma_total) + " MPa", stress_word(r.status), "√(σ_m² + σ_v²)",
                 "√(" + sm + "² + " + sp + "²)"});
    rows.push_back(allowable_row(12, r.phi, r.Fue, r.allowable));
    append_warning_rows(rows, r.warnings);
    return rows;
}

}  // namespace kelvaron::calc::welded::connection_welded
