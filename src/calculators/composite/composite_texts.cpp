/*
 * Fills a window configuration, a text table and result rows with values that depend on one
 * another by key. The save settings name text keys, and add_held_table_texts() stores the words
 * for those keys, so a window that takes the configuration needs both calls. Plate rows are built
 * through english_row(), which keeps the screen wording and the saved wording apart. The functions
 * hold no state between calls.
 */
#include "calculators/composite/composite_texts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

namespace kelvaron::calc::composite {

using namespace kelvaron::ui;

WindowConfig held_table_config(const QString& folder_path)
{
    WindowConfig c;
    c.folder_path = folder_path;
    c.language_items = LanguageItems::PersianEnglish;
    c.hidden_fields_hold_zero = true;  // a hidden field reads "0"
    c.font_size = 12;
    c.ending = WindowEnding::NotShown;
    c.flow = Flow::HeldTable;
    c.clear_button = true;
    c.refusal_keeps_table = true;
    c.recalculate_on_switch = true;
    c.layout.frame = Frame::TwoPanels;
    c.layout.panel_widths = {450, 450};
    c.layout.scroll_left_panel = true;
    c.layout.buttons = ButtonPlacement::RowBelow;
    c.layout.compact_row_height = 36;
    c.layout.stretch_below_fields = true;
    c.layout.column_widths = {300, 100};
    c.layout.table_width = 0;
    c.layout.initial_rows = 0;
    c.save.no_result_critical = false;
    // This key, like save_failed and success_save below, must match one that
    // add_held_table_texts() adds; rename them in both places.
    c.save.no_result_key = "warning_no_results";
    c.save.title_en = "Save Excel File";
    c.save.propose_name = false;
    c.save.cancel_silent = true;
    c.save.error_key = "save_failed";
    c.save.success_key = "success_save";
    // The save button answers for itself when nothing is held.
    c.save_enabling = SaveEnabling::Always;
    return c;
}

void add_held_table_texts(TextTable& t)
{
    t.add("language_combo", QStringList{"فارسی", "English"}, QStringList{"فارسی", "English"});
    t.add("save_excel_button", "Save to Excel", "ذخیره در اکسل");
    t.add("table_headers", QStringList{"Parameter", "Value"}, QStringList{"پارامتر", "مقدار"});
    // The key that positive_field() and the slab edge field refuse with. The exception for the
    // slab edge matches its non_negative() rule; the other width fields need more than 0.
    t.add("error_msg", "Please enter valid positive values for all fields! Slab Edge Distance can be zero.",
          "لطفاً مقادیر معتبر و مثبت برای همه فیلدها وارد کنید! فاصله لبه دال می\u200cتواند صفر باشد.");
    t.add("warning_no_results", "No results to save!", "هیچ نتیجه\u200cای برای ذخیره وجود ندارد!");
    t.add("success_save", "Results saved successfully!", "نتایج با موفقیت ذخیره شد!");
    t.add("save_failed", "{}", "{}");
    // Read by SlabWidthWindow::follow_spacing_label() while the two sides differ.
    t.add("spacing_left_unequal_label", "Beam Spacing Left (mm):", "فاصله تیرها سمت چپ (mm):");
}

void fill_most_of_screen(QWidget& window)
{
    // Without a primary screen the window keeps the geometry it has.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Multiplying before dividing matters in whole numbers, as 9 / 10 alone would be 0. A 1920
        // × 1080 screen at the origin gives 1728 × 972 with its top left corner at (95, 53).
        const QSize size(area.width() * 9 / 10, area.height() * 9 / 10);
        window.setGeometry(QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size));
    }
}

ui::ResultRow english_row(const QString& name_en, const QString& name_fa, const ui::RowValue& value)
{
    // The name cell starts empty because the next call gives it both wordings.
    ui::ResultRow r = ui::plain_row({QString(), value.text("en")});
    r.words_english_on_screen(0, name_en, name_fa);
    r.value = ui::english_on_screen(value);
    r.value_cell = 1;
    return r;
}

void add_plate_rows(std::vector<ui::ResultRow>& rows, const TypedPlates& p)
{
    const auto add = [&rows](const QString& en, const QString& fa, double mm) {
        rows.push_back(english_row(en, fa, ui::quantity(mm)));
    };
    // Three rows come from a symmetric section and five from any other. The fields of the shape
    // not chosen are not read, so they may stay at 0.
    if (p.symmetric) {
        add("Flange Width bf (mm)", "عرض بال bf (mm)", p.bf);
        add("Flange Thickness tf (mm)", "ضخامت بال tf (mm)", p.tf);
    } else {
        add("Top Flange Width bf,t (mm)", "عرض بال بالایی bf,t (mm)", p.bft);
        add("Top Flange Thickness tf,t (mm)", "ضخامت بال بالایی tf,t (mm)", p.tft);
        add("Bottom Flange Width bf,b (mm)", "عرض بال پایینی bf,b (mm)", p.bfb);
        add("Bottom Flange Thickness tf,b (mm)", "ضخامت بال پایینی tf,b (mm)", p.tfb);
    }
    add("Web Thickness tw (mm)", "ضخامت جان tw (mm)", p.tw);
}

}  // namespace kelvaron::calc::composite
