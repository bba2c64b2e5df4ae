/*
 * Turns element classes, limit states, rule refusals and calculated values into the bilingual
 * texts and rows of the moment windows, and builds their common screen settings. The word
 * functions return one wording for a given language, and the matching value functions call them
 * once per language so that a result row holds both. status_text, text_value and status_value take
 * the words from the window's own text table instead. The refusal texts registered here contain {}
 * places, which rule_refusal fills with the numbers of the caught RuleError.
 */
#include "calculators/flexure/flexure_texts.h"

#include <QStringList>
#include <cmath>

namespace kelvaron::calc::flexure {

using kelvaron::flexure::ElementStatus;
using kelvaron::flexure::LimitState;
using ui::pick;

QString element_status_word(ElementStatus s, const QString& language, bool capital_c)
{
    // Slender breaks out to the return below, so every path gives a word. A class added to the
    // enum but not listed here would also read as "Slender".
    switch (s) {
    case ElementStatus::Compact: return pick(language, "Compact", "فشرده");
    // capital_c changes the English spelling only; the Persian word is the same either way.
    case ElementStatus::NonCompact: return pick(language, capital_c ? "Non-Compact" : "Non-compact", "غیرفشرده");
    case ElementStatus::Slender: break;
    }
    return pick(language, "Slender", "لاغر");
}

QString limit_state_word(LimitState s, const QString& language)
{
    // The elastic range is the fall-through case, as Slender is above.
    switch (s) {
    case LimitState::Yielding: return pick(language, "Yielding", "تسلیم");
    case LimitState::InelasticBuckling:
        return pick(language, "Inelastic Lateral-Torsional Buckling", "کمانش جانبی-پیچشی (غیرالاستیک)");
    case LimitState::ElasticBuckling: break;
    }
    return pick(language, "Elastic Lateral-Torsional Buckling", "کمانش جانبی-پیچشی (الاستیک)");
}

// Differs from limit_state_word only in the English buckling phrases. The Persian wordings are the
// same in both functions, so a change to one belongs in the other too.
QString lateral_state_word(LimitState s, const QString& language)
{
    switch (s) {
    case LimitState::Yielding: return pick(language, "Yielding", "تسلیم");
    case LimitState::InelasticBuckling:
        return pick(language, "Lateral-torsional buckling (inelastic)", "کمانش جانبی-پیچشی (غیرالاستیک)");
    case LimitState::ElasticBuckling: break;
    }
    return pick(language, "Lateral-torsional buckling (elastic)", "کمانش جانبی-پیچشی (الاستیک)");
}

ui::RowValue element_status_value(ElementStatus s, bool capital_c)
{
    return ui::state_text(element_status_word(s, "en", capital_c), element_status_word(s, "fa", capital_c));
}

ui::RowValue limit_state_value(LimitState s)
{
    return ui::state_text(limit_state_word(s, "en"), limit_state_word(s, "fa"));
}

ui::RowValue lateral_state_value(LimitState s)
{
    return ui::state_text(lateral_state_word(s, "en"), lateral_state_word(s, "fa"));
}

void add_moment_texts(ui::TextTable& t)
{
    t.add("error_invalid_input", "Please enter positive and valid values.", "لطفاً مقادیر مثبت و معتبر وارد کنید.");
    t.add("table_headers", QStringList{"Parameter", "Value", "Unit"}, QStringList{"پارامتر", "مقدار", "واحد"});
}

// refusing_with_texts builds the key from the code it caught, so each key here must match the core
// rule's code letter for letter.
void add_rule_refusal_texts(ui::TextTable& t)
{
    t.add("error_non_finite_result",
          "The result is too large to be a finite number; check the inputs.",
          "نتیجه بزرگ\u200cتر از آن است که عددی متناهی باشد؛ ورودی\u200cها را بررسی کنید.");
    t.add("error_web_height_not_positive",
          "The centroid lies inside the compression flange (hc = {} mm): the section has no web in "
          "compression.",
          "مرکز سطح درون بال فشاری قرار دارد (hc = {} mm): مقطع جان فشاری ندارد.");
    t.add("error_strength_not_positive",
          "The nominal moment comes out at {} kN.m, not greater than zero: the section has no flexural strength "
          "by this clause.",
          "لنگر اسمی برابر {} kN.m و نه بزرگ\u200cتر از صفر به دست می\u200cآید: مقطع طبق این بند مقاومت خمشی ندارد.");
}

ui::WindowConfig picture_section_config(ui::Flow flow)
{
    ui::WindowConfig c;
    c.folder_path = "Mp-Moment/10-2-5";
    c.flow = flow;
    c.layout.column_widths = {200, 100, 60};
    c.layout.table_width = 450;
    // Fits a 1366 x 768 screen: each label above its input, the inputs
    // scroll vertically, the picture frame keeps the proportions of its
    // 350 x 450 drawing.
    c.layout.labels = ui::LabelPlacement::Above;
    c.layout.row_height = 0;
    c.layout.vertical_spacing = 6;
    // The three panels add up to 1210, which leaves 156 of the 1366 pixels for spacing and the
    // window frame.
    c.layout.panel_widths = {400, 360, 450};
    // At a width of 320 the 350 x 450 drawing needs 320 x 450 / 350 = 411.4 in height, hence 411;
    // change both numbers together.
    c.layout.picture_frame = QSize(320, 411);
    c.layout.scroll_left_panel = true;
    c.layout.fit_left_panel_width = true;
    return c;
}

ui::Refusal rule_refusal(const QString& text, const RuleError& e)
{
    QString filled = text;
    // The numbers go in one at a time, each into the text left by the step before, so a text must
    // have its {} places in the order of e.values(). With 30 and then 50, the wall text reads t =
    // 30.00 mm and outer size 50.00 mm.
    for (double v : e.values())
        if (std::isfinite(v)) filled = ui::fill(filled, ui::CalculatorWindow::num(v));
    return ui::Refusal(filled, filled);
}

// Gives the text in the window's current language only; a result row that has to follow a language
// switch needs status_value.
QString status_text(const ui::CalculatorWindow& w, ElementStatus s, const std::array<const char*, 3>& keys)
{
    switch (s) {
    case ElementStatus::Compact: return w.t(keys[0]);
    case ElementStatus::NonCompact: return w.t(keys[1]);
    case ElementStatus::Slender: break;
    }
    return w.t(keys[2]);
}

ui::RowValue text_value(const ui::CalculatorWindow& w, const QString& key)
{
    return ui::state_text(w.texts.text("en", key), w.texts.text("fa", key));
}

ui::RowValue status_value(const ui::CalculatorWindow& w, ElementStatus s, const std::array<const char*, 3>& keys)
{
    switch (s) {
    case ElementStatus::Compact: return text_value(w, keys[0]);
    case ElementStatus::NonCompact: return text_value(w, keys[1]);
    case ElementStatus::Slender: break;
    }
    return text_value(w, keys[2]);
}

std::vector<ui::ResultRow> param_rows(const std::vector<ParamValue>& values)
{
    std::vector<ui::ResultRow> rows;
    // The size before the push is the index of the row being added, so the first value takes name
    // 0. The values must therefore come in the order of the window's "param_names"; an empty list
    // gives no rows.
    for (const ParamValue& v : values)
        rows.push_back(ui::result("param_names", static_cast<int>(rows.size()), v.value, v.unit));
    return rows;
}

// The limit itself is excluded: with an outer size of 100, t = 50 leaves 100 - 2 x 50 = 0 for the
// void.
void add_wall_refusal_text(ui::TextTable& t)
{
    t.add("error_wall_too_thick",
          "The wall thickness t = {} mm must be less than half of the outer size {} mm: the section would have "
          "no void.",
          "ضخامت دیواره t = {} mm باید کمتر از نصف بُعد خارجی {} mm باشد: مقطع حفره‌ای نخواهد داشت.");
}

ui::WindowConfig nominal_moment_config()
{
    ui::WindowConfig c = picture_section_config(ui::Flow::NoExport);
    c.options_reset_on_switch = true;
    // The results fill their panel, so the unit column stays in sight
    // beside numbers of eleven digits.
    c.layout.table_width = 0;
    // The sum stays at 360 as in picture_section_config; the value column gains the 25 that the
    // name column gives up.
    c.layout.column_widths = {175, 125, 60};
    return c;
}

}  // namespace kelvaron::calc::flexure
