#pragma once
// Every text a calculator window shows, in Persian ("fa") and English ("en").
// A key holds a text or a list of texts; lists of one key run in parallel in
// both languages, since option selectors are recognised by position.
#include <QHash>
#include <QString>
#include <QStringList>
#include <variant>

namespace kelvaron::ui {

class TextTable {
public:
    using Value = std::variant<QString, QStringList>;

    // add("window_title", "Square Box Section Calculator", "محاسبه مقطع قوطی مربع")
    void add(const QString& key, const QString& en, const QString& fa);
    void add(const QString& key, const QStringList& en, const QStringList& fa);
    void set(const QString& language, const QString& key, const Value& value);

    bool has(const QString& language, const QString& key) const;
    // The text under the key; an empty text (and a warning on the console)
    // for a missing key or a list.
    QString text(const QString& language, const QString& key) const;
    // The list under the key; empty for a missing key or a single text.
    QStringList list(const QString& language, const QString& key) const;
    // Item `index` of a list, or an empty text out of range.
    QString item(const QString& language, const QString& key, int index) const;
    // Every text of `language`, the items of its lists one by one.
    QStringList all(const QString& language) const;

private:
    QHash<QString, QHash<QString, Value>> by_language_;
};

// Fills the first "{}" (or, where a text has none, "%s") of a template with
// `arg`; a template without either stays as it is.
QString fill(const QString& templ, const QString& arg);

// A path, a number with its unit or a Latin name as it stands inside the
// text `around`: inside a Persian text it keeps its own left-to-right order
// (a left-to-right isolate, U+2066 ... U+2069: a path's slashes stay where
// they are); inside an English text it is unchanged.
QString embedded(const QString& around, const QString& text);

// A path as a message shows it: with the system's separators (back slashes
// on Windows), where Qt keeps forward ones.
QString shown_path(const QString& path);

// Texts chosen by language outside any table ("en" the first, "fa" the second).
QString pick(const QString& language, const QString& en, const QString& fa);

// The common keys of the calculator windows with their texts.
enum class CommonKeys {
    HeldTable,   // save_excel_button, error_no_data, save_cancelled, save_success, save_error
    HeldValues,  // save_button, error_no_results, error_save_cancel, success_save
};
enum class LanguageItems {
    PersianEnglish,  // en: "Persian", "English" (the section windows)
    EnglishFarsi,    // en: "English", "فارسی" (most others)
};
void add_common_texts(TextTable& texts, CommonKeys keys, LanguageItems items);

}  // namespace kelvaron::ui
