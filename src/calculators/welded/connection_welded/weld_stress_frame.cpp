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

void held_excel_export(WindowConfig& c)
{
    c.flow = Flow::HeldTable;
    c.save_enabling = SaveEnabling::WhileHeld;
    c.save.title_en = "Save Excel File";
    c.save.propose_name = false;
    c.save.cancel_silent = true;
    c.suffix_rule = SuffixRule::AddCaseSensitive;  // ".XLSX" still gets ".xlsx"
}

WindowConfig weld_stress_config(const StressWindowShape& shape)
{
    WindowConfig c = weld_window_config();
    bilingual_with_reset(c);
    c.layout.frame = shape.picture ? Frame::ThreePanels : Frame::TwoPanels;
    if (!shape.picture) c.layout.panel_stretch = {0, 1};
    c.layout.buttons = ButtonPlacement::ClearBesideCalculate;
    c.layout.column_widths = shape.column_widths;
    c.layout.initial_rows = shape.fixed_rows;
    c.extra_style = weld_look(false, false);
    c.flow = Flow::Csv;
    c.suffix_rule = SuffixRule::None;  // the chosen name as it is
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
    t.add("error_calculation", "Calculation Error: {}", "خطا در محاسبات: {}");
    t.add("error_export", "Error saving file: {}", "خطا در ذخیره فایل: {}");
    t.add("error_no_results", kNoResultsToExport.en, kNoResultsToExport.fa);
    t.add("export_success", "Table exported successfully.", "جدول با موفقیت ذخیره شد.");
    t.add("error_invalid_weld_size", kNegativeWeldSize.en, kNegativeWeldSize.fa);
}

void WeldInputsWindow::declare_plate_thickness()
{
    thickness = number("thickness")
                    .label(kThicknessLabel.en, kThicknessLabel.fa)
                    .starts("10")
                    .positive()
                    .needed_when([this] { return !is_checked(ignore_thickness); });
    ignore_thickness = check("ignore_thickness").label(kIgnoreThicknessLabel.en, kIgnoreThicknessLabel.fa);
}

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

const Words kOk{"OK", "مناسب"};
const Words kWarning{"Warning", "هشدار"};
const Words kInput{"Input", "ورودی"};
const Words kNotApplicable{"N/A", "کاربرد ندارد"};
const Words kIgnored{"Ignored", "نادیده گرفته‌شده"};

ResultRow weld_row(int index, const RowValue& value, const Said& status, const Said& formula, const Said& values)
{
    ResultRow r = result("param_names", index, value, std::nullopt, {status.en, formula.en, values.en});
    const Said* cells[] = {&status, &formula, &values};
    for (int at = 1; at <= 3; ++at)
        if (cells[at - 1]->en != cells[at - 1]->fa)
            r.words_english_on_screen(at, cells[at - 1]->en, cells[at - 1]->fa);
    return r;
}

RowValue weld_word(const Words& w) { return english_on_screen(not_applicable(w.en, w.fa)); }

Words stress_word(core::StressStatus status)
{
    return status == core::StressStatus::Safe ? Words{"Safe", "ایمن"} : Words{"Unsafe", "ناایمن"};
}

ResultRow thickness_row(int index, const core::PlateThickness& plate)
{
    if (plate.ignored) return weld_row(index, weld_word(kIgnored), kOk, kIgnored, kIgnored);
    return weld_row(index, quantity_in(plate.t, 1, "mm"), kOk, kInput, one(plate.t));
}

ResultRow throat_row(int index, double a, double te)
{
    return weld_row(index, quantity_in(te, 2, "mm"), kOk, "0.707·a", "0.707·" + one(a));
}

ResultRow fue_row(int index, double Fue)
{
    return weld_row(index, quantity_in(Fue, 0, "MPa"), kOk, Said("Input or E60/E70/E80", "ورودی یا E60/E70/E80"),
                    whole(Fue));
}

ResultRow allowable_row(int index, double phi, double Fue, double allowable)
{
    return weld_row(index, quantity_in(allowable, 2, "MPa"), Said("From φ·0.6·Fue", "از φ·0.6·Fue"), "φ·0.6·Fue",
                    two(phi) + "·0.6·" + whole(Fue));
}

void append_warning_rows(std::vector<ResultRow>& rows, const std::vector<core::WeldWarning>& warnings,
                         bool text_english_on_screen)
{
    int i = 0;
    for (const auto& w : warnings) {
        ++i;
        ResultRow r = plain_row({});
        r.words_english_on_screen(0, QString("Warning %1").arg(i), QString("هشدار %1").arg(i));
        const QString en = warning_text(w, WarningVoice::WeldGroup, "en");
        const QString fa = warning_text(w, WarningVoice::WeldGroup, "fa");
        if (text_english_on_screen) r.words_english_on_screen(1, en, fa);
        else r.words_stay_on_screen(1, en, fa);
        r.words_english_on_screen(2, kWarning.en, kWarning.fa);
        r.cells << "" << "";
        rows.push_back(r);
    }
}

QString stress_length_formula(const core::LongWeldReduction& r)
{
    if (r.capped) return "180·a (L > 300a)";
    return r.reduced ? "β·L" : "L";
}

}  // namespace kelvaron::calc::welded::connection_welded

namespace kelvaron::calc::welded::connection_welded {

std::vector<ResultRow> weld_line_rows(const core::WeldLineResult& r, bool tension, bool multiple_lines)
{
    using core::WarningKind;
    const bool size_warned = core::has_size_warning(r.warnings);
    const bool length_warned = core::has_warning(r.warnings, WarningKind::TooShort) ||
                               core::has_warning(r.warnings, WarningKind::Reduced) ||
                               core::has_warning(r.warnings, WarningKind::Capped);
    const QString n = whole(r.n), te = two(r.te), Le = one(r.Le), L = one(r.L);
    const QString sp = two(r.sigma_p), sm = two(r.sigma_m);
    const auto warned = [](bool w) { return w ? kWarning : kOk; };
    std::vector<ResultRow> rows;
    rows.push_back(weld_row(0, quantity_in(r.a, 1, "mm"), warned(size_warned), kInput, one(r.a)));
    rows.push_back(weld_row(1, quantity_in(r.L, 1, "mm"), warned(length_warned), kInput, L));
    rows.push_back(weld_row(2, quantity_in(r.Le, 1, "mm"), warned(r.reduction.reduced),
                            stress_length_formula(r.reduction), Le));
    rows.push_back(weld_row(3, quantity_in(r.P, 1, "kN"), kOk, kInput, one(r.P)));
    const QString lever = tension ? "P·e" : "P·d";
    rows.push_back(weld_row(4, quantity_in(r.M, 1, "kN-mm"), kOk, r.manual_moment ? Said(kInput) : Said(lever),
                            r.manual_moment ? one(r.M) : one(r.P) + "·" + one(r.lever)));
    rows.push_back(thickness_row(5, r.plate));
    rows.push_back(weld_row(6, quantity(r.n, 0), kOk, (tension && !multiple_lines) ? Said("1") : Said(kInput), n));
    rows.push_back(throat_row(7, r.a, r.te));
    rows.push_back(fue_row(8, r.Fue));
    rows.push_back(weld_row(9, quantity_in(r.sigma_p, 2, "MPa"), kOk, "P·1000/(n·te·Le)",
                            one(r.P) + "·1000/(" + n + "·" + te + "·" + Le + ")"));
    rows.push_back(weld_row(10, quantity_in(r.sigma_m, 2, "MPa"), kOk, "M·1000·c/(n·te·L³/12)",
                            one(r.M) + "·1000·" + one(r.c) + "/(" + n + "·" + te + "·" + L + "³/12)"));
    if (tension)
        rows.push_back(weld_row(11, quantity_in(r.sigma_total, 2, "MPa"), stress_word(r.status), "σ_m + σ_t",
                                sm + " + " + sp));
    else
        rows.push_back(weld_row(11, quantity_in(r.sigma_total, 2, "MPa"), stress_word(r.status), "√(σ_m² + σ_v²)",
                                "√(" + sm + "² + " + sp + "²)"));
    rows.push_back(allowable_row(12, r.phi, r.Fue, r.allowable));
    append_warning_rows(rows, r.warnings);
    return rows;
}

}  // namespace kelvaron::calc::welded::connection_welded
