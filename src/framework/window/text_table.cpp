/*
 * Stores window texts by language and then by key, where one key holds either a single string or a
 * list of strings. Lookups never fail hard: a missing entry gives an empty result and a warning in
 * the log. The free functions prepare a looked-up text for display, filling its placeholder or
 * isolating it inside Persian text, and the last one loads a table with the texts shared between
 * windows.
 */
#include "framework/window/text_table.h"

#include <QDebug>
#include <QDir>
#include <algorithm>

namespace kelvaron::ui {

// Writes both languages together, so a key added here cannot exist in only one of them. Adding a
// key again replaces its value, even a list stored under the same key.
void TextTable::add(const QString& key, const QString& en, const QString& fa)
{
    by_language_["en"][key] = en;
    by_language_["fa"][key] = fa;
}

void TextTable::add(const QString& key, const QStringList& en, const QStringList& fa)
{
    by_language_["en"][key] = en;
    by_language_["fa"][key] = fa;
}

// Touches one language only and creates the language if it is new, so the key may then be missing
// in the others.
void TextTable::set(const QString& language, const QString& key, const Value& value)
{
    by_language_[language][key] = value;
}

// True for a string and for a list alike, so text() can still come back empty for a key that is
// present here.
bool TextTable::has(const QString& language, const QString& key) const
{
    const auto l = by_language_.constFind(language);
    return l != by_language_.constEnd() && l->contains(key);
}

QString TextTable::text(const QString& language, const QString& key) const
{
    const auto l = by_language_.constFind(language);
    if (l != by_language_.constEnd()) {
        const auto v = l->constFind(key);
        if (v != l->constEnd()) {
            if (const auto* s = std::get_if<QString>(&*v)) return *s;
        }
    }
    // Reached for an unknown language, an unknown key, or a key that holds a list.
    qWarning().noquote() << "missing text" << language << key;
    return {};
}

// Flattens one language into single strings, each list contributing its items; an unknown language
// gives an empty list without a warning.
QStringList TextTable::all(const QString& language) const
{
    QStringList out;
    const auto l = by_language_.constFind(language);
    if (l == by_language_.constEnd()) return out;
    for (const Value& v : *l) {
        if (const auto* s = std::get_if<QString>(&v)) out << *s;
        else out << std::get<QStringList>(v);
    }
    return out;
}

QStringList TextTable::list(const QString& language, const QString& key) const
{
    const auto l = by_language_.constFind(language);
    if (l != by_language_.constEnd()) {
        const auto v = l->constFind(key);
        if (v != l->constEnd()) {
            if (const auto* s = std::get_if<QStringList>(&*v)) return *s;
        }
    }
    qWarning().noquote() << "missing text list" << language << key;
    return {};
}

// An index out of range, such as -1 for no selection, gives an empty string silently; only a
// missing list is logged, by list().
QString TextTable::item(const QString& language, const QString& key, int index) const
{
    const QStringList l = list(language, key);
    return index >= 0 && index < l.size() ? l[index] : QString();
}

QString fill(const QString& templ, const QString& arg)
{
    // "{}" as a rule; a few windows' texts use "%s" in the same way.
    int at = templ.indexOf("{}");
    if (at < 0) at = templ.indexOf("%s");
    if (at < 0) return templ;
    QString out = templ;
    // Both placeholders are two characters long, so one replace serves either. Only the first is
    // filled: "file {}." with "a.xlsx" has at = 5 and gives "file a.xlsx.".
    out.replace(at, 2, arg);
    return out;
}

QString embedded(const QString& around, const QString& text)
{
    const bool persian = std::any_of(around.begin(), around.end(), [](QChar c) { return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF; });
    // The isolate marks become part of the string, so the result is for display and no longer
    // equals the text passed in.
    if (!persian || text.isEmpty()) return text;
    return QChar(0x2066) + text + QChar(0x2069);
}

QString shown_path(const QString& path) { return QDir::toNativeSeparators(path); }

QString pick(const QString& language, const QString& en, const QString& fa)
{
    // Any language other than "en" gets the Persian text.
    return language == "en" ? en : fa;
}

void add_common_texts(TextTable& t, CommonKeys keys, LanguageItems items)
{
    t.add("language_label", "Language:", "زبان:");
    // Within each choice both languages list the entries in the same order, so a combo index means
    // the same language whichever one is shown.
    if (items == LanguageItems::PersianEnglish)
        t.add("language_combo", QStringList{"Persian", "English"}, QStringList{"فارسی", "English"});
    else
        t.add("language_combo", QStringList{"English", "فارسی"}, QStringList{"فارسی", "English"});
    t.add("tab_inputs", "Inputs", "ورودی\u200cها");
    t.add("calculate_button", "Calculate", "محاسبه");
    t.add("clear_button", "Clear", "پاک کردن");
    t.add("field_not_a_number", "Not a number", "عدد نیست");
    t.add("field_refused", "This value is not allowed here", "این مقدار اینجا مجاز نیست");
    t.add("field_empty", "Type a number here", "اینجا عددی وارد کنید");
    t.add("calculate_held_back", "Calculate needs a number, or another one, in: {}",
          "برای محاسبه، این خانه\u200cها عدد (یا عددی دیگر) لازم دارند: {}");
    t.add("results_label", "Results:", "نتایج:");
    t.add("error_calculation", "Calculation Error: {}", "خطا در محاسبات: {}");
    t.add("error_image", "Error loading image: {}", "خطا در بارگذاری تصویر: {}");
    t.add("error_image_not_found", "Image not found at path {}.", "تصویر در مسیر {} یافت نشد.");
    const QString no_data_en = "Please perform calculations first.";
    const QString no_data_fa = "ابتدا محاسبات را انجام دهید.";
    const QString cancel_en = "Save operation cancelled.";
    const QString cancel_fa = "ذخیره\u200cسازی لغو شد.";
    const QString success_en = "Results saved to file {}.";
    const QString success_fa = "نتایج در فایل {} ذخیره شد.";
    // The two key sets share their wording but not their names, and only this one has
    // "save_error".
    if (keys == CommonKeys::HeldTable) {
        t.add("save_excel_button", "Save to Excel", "ذخیره در اکسل");
        t.add("error_no_data", no_data_en, no_data_fa);
        t.add("save_cancelled", cancel_en, cancel_fa);
        t.add("save_success", success_en, success_fa);
        t.add("save_error", "Error saving file: {}", "خطا در ذخیره فایل: {}");
    } else {
        t.add("save_button", "Save to Excel", "ذخیره در اکسل");
        t.add("error_no_results", no_data_en, no_data_fa);
        t.add("error_save_cancel", cancel_en, cancel_fa);
        t.add("success_save", success_en, success_fa);
    }
}

}  // namespace kelvaron::ui
