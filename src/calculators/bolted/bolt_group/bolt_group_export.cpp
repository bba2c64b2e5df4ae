/*
 * Sets up the save of the bolt-group windows in three variants, through the window config and
 * through the text table. configure_export writes text keys into the config and add_export_texts
 * stores the texts under those same keys, so both need the same variant; BoltGroupWindow's
 * constructor passes one value to both. Variant A leaves each function early and keeps the window
 * base's texts.
 */
#include "calculators/bolted/bolt_group/bolt_group_export.h"

namespace kelvaron::calc::bolted::bolt_group {

using namespace kelvaron::ui;

void configure_export(WindowConfig& c, ExportVariant variant)
{
    c.flow = Flow::TwoSheets;
    c.save_check_caption = true;
    c.save.no_result_key = "error_no_data";
    c.save.no_result_critical = true;
    if (variant == ExportVariant::A) {
        // The window base's own texts: "Save Results", "Information", "Success".
        c.default_file_name = "ShearTension_Results.xlsx";
        // The flow and the refusal of a save without a result are already set for A; what follows
        // is for B and C, so a setting meant for all three variants belongs above this return.
        return;
    }
    c.default_file_name.clear();
    c.save.propose_name = false;
    c.save.cancel_key = "export_cancelled";
    c.save.success_key = "export_success";
    c.save.error_key = "export_error";
    c.save_check_caption_key = "export_tick";
    c.save_check_style =
        "QPushButton { background-color: #00FF00; color: #FFFFFF; font-weight: bold; border-radius: 6px; "
        "padding: 10px; }\n"
        "QPushButton:hover { background-color: #00CC00; }\n"
        "QPushButton:disabled { background-color: #E2E8F0; color: #6B7280; }";
    if (variant == ExportVariant::B) {
        // Persian whatever the language.
        c.save.title_en = "ذخیره فایل اکسل";
        c.save.cancel_title_en = "اطلاعات";
        c.save.cancel_title_fa = "اطلاعات";
        c.save.success_title_en = "موفقیت";
        c.save.success_title_fa = "موفقیت";
    } else {
        c.save.title_en = "Save Excel File";
        c.save.title_fa = "ذخیره فایل اکسل";
        c.save.cancel_title_en = "Information";
        c.save.cancel_title_fa = "اطلاعات";
    }
}

void add_export_texts(TextTable& t, ExportVariant variant)
{
    if (variant == ExportVariant::A) return;
    t.add("export_tick", "✓ Export to Excel", "✓ ذخیره در اکسل");
    t.add("export_error", "Error saving to Excel: {}", "خطا در ذخیره\u200cسازی اکسل: {}");
    const QString cancelled_fa = "ذخیره فایل لغو شد!";
    const QString success_fa = "داده\u200cها با موفقیت به {} ذخیره شدند!";
    // B stores the Persian text in both language slots, so these two messages stay Persian while
    // the window is in English; C gives each language its own.
    if (variant == ExportVariant::B) {
        t.add("export_cancelled", cancelled_fa, cancelled_fa);
        t.add("export_success", success_fa, success_fa);
    } else {
        t.add("export_cancelled", "File save canceled!", cancelled_fa);
        t.add("export_success", "Data successfully saved to {}!", success_fa);
    }
}

}  // namespace kelvaron::calc::bolted::bolt_group
