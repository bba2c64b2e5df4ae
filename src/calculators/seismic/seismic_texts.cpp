/*
 * Supplies the seismic calculators with common window settings, two-language lists and the wording
 * of design-check rows. For a strong-column check, strong_column_row_texts finds the wording by
 * the row's key, puts the operands into its pattern through fill_operands and fill_slots, and
 * translates fixed words with cell_in; design_check_cells then joins that wording with the row's
 * numbers. Lists are matched by position and state words by exact text, so reordering or rewording
 * an entry affects its users. The static tables are read and not changed after they are built.
 */
#include "calculators/seismic/seismic_texts.h"

#include <QHash>
#include <QLineEdit>

#include <stdexcept>

#include "core/common/numbers.h"

namespace kelvaron::calc::seismic {

namespace core = ::kelvaron::seismic;

namespace {

// The one source of the English names for both the selector items and frame_type_name, so the two
// cannot differ. Built on the first call and then returned by reference.
const QStringList& frame_names()
{
    static const QStringList names{"Ordinary Moment Frame", "Intermediate Moment Frame", "Special Moment Frame"};
    return names;
}

// The order matters: add_section_type_items attaches an Ry value to each position.
const QStringList& section_names()
{
    static const QStringList names{"Rolled Tubular and Box Sections",
                                   "Other Rolled Sections including I, H, Channel, Angle, and Series",
                                   "Built-up Sections from Plates, Sheets, and Strips"};
    return names;
}

QString fixed(double v, int decimals) { return QString::fromStdString(format_fixed(v, decimals)); }

}  // namespace

// Returned by value, so each window can change its own copy afterwards without affecting the
// others.
ui::WindowConfig english_table_config(const QString& folder_path)
{
    ui::WindowConfig c;
    c.folder_path = folder_path;
    c.start_language = "en";
    c.language_items = ui::LanguageItems::EnglishFarsi;
    c.language_switch = ui::LanguageSwitch::Refilling;
    c.font_size = 12;
    c.ending = ui::WindowEnding::ShowMaximized;
    c.loader = ui::PictureLoader::None;
    c.flow = ui::Flow::HeldTable;
    c.save_enabling = ui::SaveEnabling::Always;
    c.save.no_result_critical = false;
    c.save.title_en = "Save as Excel File";
    c.save.cancel_silent = true;
    // These name text keys, not messages: a window using this config has to add "success_export"
    // and "export_failed" to its own texts.
    c.save.success_key = "success_export";
    c.save.error_key = "export_failed";
    ui::Layout& l = c.layout;
    l.frame = ui::Frame::TwoPanels;
    l.spacing = ui::Spacing::Compact;
    l.tab_page = false;
    l.panel_stretch = {1, 2};
    l.field_min_width = 100;
    l.sized_rows = 0;
    l.row_height = 0;
    l.stretch_below_fields = true;
    l.table_width = 0;
    l.space_below_table = false;
    return c;
}

// Keeps a blank field apart from a typed 0: blank gives nullopt, a readable number its value, and
// other text throws with the field's own message. Spaces around the text are ignored, so a field
// of spaces counts as blank.
std::optional<double> typed_number(const ui::CalculatorWindow& window, ui::FieldId field)
{
    const QString text = window.edit(field)->text().trimmed();
    if (text.isEmpty()) return std::nullopt;
    const std::optional<double> v = read_number(text.toStdString());
    if (!v) throw ui::CalculationError(window.unreadable_text(field));
    return v;
}

void add_frame_type_items(ui::TextTable& texts, const QString& key)
{
    texts.add(key, frame_names(), QStringList{"قاب خمشی معمولی", "قاب خمشی متوسط", "قاب خمشی ویژه"});
}

// value() gives an empty string for a position outside the list, such as the -1 of a selector with
// nothing chosen, where indexing would be out of bounds.
QString frame_type_name(int position) { return frame_names().value(position); }

// The Ry values here are only words in the item captions. They are added to the names instead of
// stored in them, so section_type_name returns a name without the suffix.
void add_section_type_items(ui::TextTable& texts, const QString& key)
{
    texts.add(key,
              QStringList{section_names()[0] + " (Ry=1.25)", section_names()[1] + " (Ry=1.2)",
                          section_names()[2] + " (Ry=1.15)"},
              QStringList{"لوله\u200cای و جعبه\u200cای نوردشده (Ry=1.25)",
                          "سایر مقاطع نوردشده شامل I، H، کانال، زاویه و سری\u200cها (Ry=1.2)",
                          "مقاطع ساخته\u200cشده از صفحات، ورق\u200cها و نوارها (Ry=1.15)"});
}

QString section_type_name(int position) { return section_names().value(position); }

// The nine headings stand in the order in which design_check_cells writes its cells; both
// languages and design_check_field_keys must follow it.
void add_design_check_headers(ui::TextTable& texts, const QString& key)
{
    texts.add(key,
              QStringList{"Parameter", "Nominal", "Design", "Unit", "Status", "Formula", "Formula with Values",
                          "Description", "Reference"},
              QStringList{"پارامتر", "مقدار اسمی", "مقدار طراحی", "واحد", "وضعیت", "فرمول", "فرمول با مقادیر",
                          "توضیحات", "مرجع"});
}

// Fixed English keys, the same in both languages; "Formula_with_Values" has underscores where the
// heading has spaces.
QStringList design_check_field_keys()
{
    return {"Parameter", "Nominal", "Design", "Unit", "Status", "Formula", "Formula_with_Values", "Description",
            "Reference"};
}

// A row without a status shows kNoValue, which keeps "not checked" apart from a failed check.
QString check_status_text(const std::optional<core::CheckStatus>& status)
{
    if (!status) return kNoValue;
    return *status == core::CheckStatus::Ok ? "OK" : "NG";
}

// A language other than "en" is taken as Persian.
QString check_status_text(const std::optional<core::CheckStatus>& status, const QString& language)
{
    const QString shown = check_status_text(status);
    return language == "en" ? shown : persian_state(shown);
}

// Matches the whole text, case included: "OK" is translated, "ok" or "OK (1)" comes back
// unchanged. cell_in relies on that unchanged return to see that no state was found.
QString persian_state(const QString& state)
{
    static const QHash<QString, QString> states{
        {"OK", "مناسب"},
        {"NG", "نامناسب"},
        {"Warning", "هشدار"},
        {"Invalid", "نامعتبر"},
        {"Input", "ورودی"},
        {"User Input", "ورودی کاربر"},
        {"Adjusted to t_w", "اصلاح\u200cشده به t_w"},
        {"Calculated", "محاسبه\u200cشده"},
    };
    return states.value(state, state);
}

QString cell_in(const QString& language, const QString& text)
{
    // English and empty texts leave at once; strong_column_row_texts needs an empty design text to
    // stay empty.
    if (language == "en" || text.isEmpty()) return text;
    const QString state = persian_state(text);
    if (state != text) return state;
    // Whole phrases first, then single words (at word boundaries, so that
    // symbols such as "A_nb_tension" or "Phi" stay as they are).
    static const std::pair<const char*, const char*> phrases[] = {
        {"Based on Section Type", "بر اساس نوع مقطع"},
        {"no bolt count carries", "هیچ تعداد پیچی تحمل نمی\u200cکند"},
        {"No/One Filler", "بدون فیلر/یک فیلر"},
        {"Two or More", "دو یا بیشتر"},
        {"Class", "کلاس"},
        {"Span", "دهانه"},
        {"User Input", "ورودی کاربر"},
        {"Sum of plastic moment contributions", "جمع سهم\u200cهای لنگر پلاستیک"},
        {"Contributions based on", "سهم\u200cها بر اساس"},
        {"Invalid", "نامعتبر"},
        {"Mabhas", "مبحث"},
        {"Table", "جدول"},
        {"Demand:", "نیاز:"},
        {"degrees", "درجه"},
        {"deg", "درجه"},
        {"tension", "کشش"},
        {"shear", "برش"},
        {"for", "برای"},
        {"to", "تا"},
        {"or", "یا"},
        {"in", "در"},
        {"Other", "سایر"},
    };
    // The replacements run one after another on the same string, so order counts: if "or" came
    // before "Two or More", the phrase would be broken up and no longer found. "1.1 to 1.2 or 1.4"
    // has just its two words changed.
    QString out = text;
    for (const auto& [en, fa] : phrases) {
        // Letters and underscores block a match but digits do not, unlike the usual word boundary:
        // "in" is left alone inside "tension" or "L_in", yet is found in "10in". Escaping keeps
        // the phrase literal, and the match is case-sensitive.
        const QRegularExpression word("(?<![A-Za-z_])" + QRegularExpression::escape(QString::fromUtf8(en)) +
                                      "(?![A-Za-z_])");
        out.replace(word, QString::fromUtf8(fa));
    }
    return out;
}

QString check_unit_text(core::CheckUnit unit)
{
    switch (unit) {
    case core::CheckUnit::None: return {};
    case core::CheckUnit::Kilonewton: return "kN";
    case core::CheckUnit::KilonewtonMetre: return "kN·m";
    case core::CheckUnit::Megapascal: return "MPa";
    case core::CheckUnit::Millimetre: return "mm";
    }
    // Reached only by a value outside the listed units; it gives an empty unit, as None does.
    return {};
}

// Joins the row's numbers with its wording. The cells are positional and must match the headings
// of add_design_check_headers.
QStringList design_check_cells(const core::DesignCheckRow& row, const DesignCheckTexts& texts)
{
    // A worded design value, such as "1.1 to 1.2 or 1.4", takes precedence over the row's number.
    // Without either one the cell shows kNoValue.
    QString design = texts.design;
    if (design.isEmpty()) design = row.design ? fixed(*row.design, 2) : QString(kNoValue);
    return {texts.parameter,
            fixed(row.nominal, 2),
            design,
            check_unit_text(row.unit),
            check_status_text(row.status, texts.status_language),
            texts.formula,
            texts.formula_with_values,
            texts.description,
            texts.reference};
}

namespace {

// Wording of one check row, held as pointers to string literals, which live as long as the
// program.
struct CheckRowText {
    // Compared with the key of the core's row; a key that differs leaves that row without wording.
    const char* key;
    const char* en;
    const char* fa;
    const char* formula;
    const char* values;  // fill_operands pattern
    const char* reference;
    const char* design;  // empty: the row's own
};

// Clause 10-3-3-3: the joint's rows, in the check's order.
const CheckRowText kStrongColumnRows[] = {
    {"Ry", "Ratio of expected to specified yield stress", "نسبت تنش تسلیم مورد انتظار به مشخص\u200cشده",
     "Based on Section Type", "{0}", "Mabhas 10-3-3-3", ""},
    {"C_pr_left", "Amplification factor for left beam", "ضریب تقویت تیر چپ",
     "WUF-W: 1.4, Other: (F_y + F_u)/(2*F_y)", "{0}", "Mabhas 10-3-3-3", "1.1 to 1.2 or 1.4"},
    {"C_pr_right", "Amplification factor for right beam", "ضریب تقویت تیر راست",
     "WUF-W: 1.4, Other: (F_y + F_u)/(2*F_y)", "{0}", "Mabhas 10-3-3-3", "1.1 to 1.2 or 1.4"},
    {"M_pb_left", "Plastic moment of left beam", "گشتاور پلاستیک تیر چپ", "Z_b_left * F_yb_left",
     "{0:0} mm³ * {1:0} MPa / 1000000 = {2} kN·m", "Mabhas 10-3-3-3-3", ""},
    {"M_pb_right", "Plastic moment of right beam", "گشتاور پلاستیک تیر راست", "Z_b_right * F_yb_right",
     "{0:0} mm³ * {1:0} MPa / 1000000 = {2} kN·m", "Mabhas 10-3-3-3-3", ""},
    {"M_pr_left", "Expected moment of left beam", "گشتاور مورد انتظار تیر چپ", "C_pr * Ry * M_pb",
     "{0} * {1} * {2} kN·m = {3} kN·m", "Mabhas 10-3-3-3-3", ""},
    {"M_pr_right", "Expected moment of right beam", "گشتاور مورد انتظار تیر راست", "C_pr * Ry * M_pb",
     "{0} * {1} * {2} kN·m = {3} kN·m", "Mabhas 10-3-3-3-3", ""},
    {"M_v_left", "Additional moment of left beam", "گشتاور اضافی تیر چپ", "V_b_left * L_left",
     "{0} kN * {1:0} mm / 1000 = {2} kN·m", "Mabhas 10-3-3-3-3", ""},
    {"M_v_right", "Additional moment of right beam", "گشتاور اضافی تیر راست", "V_b_right * L_right",
     "{0} kN * {1:0} mm / 1000 = {2} kN·m", "Mabhas 10-3-3-3-3", ""},
    {"M_pb_star", "Sum of beam moments", "جمع گشتاورهای تیرها",
     "M_pr_left + M_v_left + M_pr_right + M_v_right + qu1*(Sh1^2)/2 - qu2*(Sh2^2)/2",
     "{0} + {1} + {2} + {3} + {4} = {5} kN·m", "Mabhas 10-3-3-3-3", ""},
    {"M_pc_top", "Moment of top column", "گشتاور ستون بالا", "Z_c_top * (F_yc_top - P_r_top / A_g_top)",
     "{0:0} mm³ * ({1:0} MPa - {2} kN * 1000 / {3:0} mm²) / 1000000 = {4} kN·m", "Mabhas 10-3-3-3-2", ""},
    {"M_pc_bot", "Moment of bottom column", "گشتاور ستون پایین", "Z_c_bot * (F_yc_bot - P_r_bot / A_g_bot)",
     "{0:0} mm³ * ({1:0} MPa - {2} kN * 1000 / {3:0} mm²) / 1000000 = {4} kN·m", "Mabhas 10-3-3-3-2", ""},
    {"M_pc_star", "Sum of column moments", "جمع گشتاورهای ستون\u200cها", "M_pc_top + M_pc_bot",
     "{0} + {1} = {2} kN·m", "Mabhas 10-3-3-3-2", ""},
    {"Ratio", "Weak beam-strong column ratio", "نسبت تیر ضعیف - ستون قوی", "ΣM_pc^* / ΣM_pb^* > 1.0",
     "{0} / {1} = {2}", "Mabhas 10-3-3-3-1", "1.0"},
};

}  // namespace

// Searches the table in order and takes the first entry with the row's key. An unknown key gives
// nullopt, so the caller must test the result before using it.
std::optional<DesignCheckTexts> strong_column_row_texts(const core::DesignCheckRow& row, const QString& language)
{
    for (const CheckRowText& r : kStrongColumnRows) {
        if (row.key != r.key) continue;
        DesignCheckTexts t;
        t.parameter = language == "en" ? QString(r.en) : QString(r.fa);
        t.formula = cell_in(language, r.formula);
        // The filled pattern does not pass through cell_in, so its units stay as written in both
        // languages. For "M_pb_left" the operands 2000000, 250 and 500 give "2000000 mm³ * 250 MPa
        // / 1000000 = 500.00 kN·m".
        t.formula_with_values = fill_operands(r.values, row.operands);
        t.description = t.parameter;
        t.reference = cell_in(language, r.reference);
        // An empty entry stays empty here, which makes design_check_cells use the row's own design
        // number.
        t.design = cell_in(language, r.design);
        t.status_language = language;
        return t;
    }
    return std::nullopt;
}

// Writes {i} with two decimals and {i:d} with d decimals: for the operand 12.345, {0:0} gives 12
// and {0:1} gives 12.3.
QString fill_operands(const QString& pattern, const std::vector<double>& operands)
{
    // Compiled once and reused. The decimals are a single digit, so a slot such as {0:12} does not
    // match and stays in the text.
    static const QRegularExpression slot("\\{(\\d+)(?::(\\d))?\\}");
    return fill_slots(pattern, slot, operands, [](double v, const QRegularExpressionMatch& m) {
        return fixed(v, m.captured(2).isEmpty() ? 2 : m.captured(2).toInt());
    });
}

// Copies the pattern piece by piece, putting shown(operand) in place of each slot. The slot
// expression must capture the operand index in its first group; further groups are for the
// callback. Inserted text is not scanned again, and operands that no slot names are ignored.
QString fill_slots(const QString& pattern, const QRegularExpression& slot, const std::vector<double>& operands,
                   const std::function<QString(double, const QRegularExpressionMatch&)>& shown)
{
    QString out;
    int from = 0;
    auto it = slot.globalMatch(pattern);
    while (it.hasNext()) {
        const auto m = it.next();
        out += pattern.mid(from, m.capturedStart() - from);
        const int i = m.captured(1).toInt();
        // A pattern asking for too many operands throws instead of reading past the end: {5} with
        // five operands fails, as the indexes run from 0 to 4.
        if (i < 0 || i >= static_cast<int>(operands.size()))
            throw std::out_of_range("formula pattern names operand " + std::to_string(i) + " of " +
                                    std::to_string(operands.size()));
        out += shown(operands[static_cast<std::size_t>(i)], m);
        from = m.capturedEnd();
    }
    // Adds the text after the last slot; a pattern without slots comes back whole, since from is
    // still 0.
    out += pattern.mid(from);
    return out;
}

}  // namespace kelvaron::calc::seismic
