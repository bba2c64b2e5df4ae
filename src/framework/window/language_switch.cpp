// The calculator window base, the language switch: the new language's texts on every widget and
// row.
#include "framework/window/calculator_window.h"
#include "framework/window/window_parts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "framework/dialogs.h"

namespace kelvaron::ui {

namespace {
// A caption as written: a button takes "&" for the mark of its shortcut key,
// so "Check Spacing & Strength" would show without its ampersand.
QString button_caption(QString text) { return text.replace(QLatin1Char('&'), QLatin1String("&&")); }
}  // namespace

// Applies the choice at `index` of the language selector. The order matters: `language` is set
// first, the texts follow from it, then the inputs that depend on options, then the recalculation.
// Text direction comes last, because the steps before it may have put new text on labels.
void CalculatorWindow::change_language(int index)
{
    if (config.language_switch == LanguageSwitch::Refilling) {
        change_language_refilling(index);
        return;
    }
    if (config.start_language == "fa") {
        // Here the position decides and the item's text is not read: index 1 is English, any other
        // index Persian.
        language = index == 1 ? "en" : "fa";
    } else {
        // A window that starts in English lists "English" first.
        const QString item = texts.item(config.start_language, "language_combo", index);
        // The item is looked up in the list of the starting language, not the current one, so an
        // index means the same after a switch. Any text but "English" gives Persian.
        language = (item == "English") ? "en" : "fa";
    }
    // Must come before update_ui_texts(): show_following() prefers such a text to the field's
    // normal one, so a message in the old language would be shown again.
    for (FollowingText& f : following_texts_) f.until_switch.reset();
    update_ui_texts();
    // Only a window whose inputs depend on an option runs its option handling
    // again; otherwise a switch changes texts only (no second picture report,
    // and the buttons keep their state until the next edit).
    if (!combos.isEmpty() || !checks.isEmpty()) {
        update_visibility();
        update_guide_image();
        update_calculate_button();
    } else if (config.loader == PictureLoader::FittedTextInFrame) {
        // A frame's missing-picture text follows the language.
        update_guide_image();
    }
    // Only a window that holds results calculates again; a switch does not produce results where
    // there were none.
    if (config.recalculate_on_switch && results_table_data.held) calculate_button_pushed();
    follow_text_direction();
}

// The switch for windows whose selector lists the current language first. Since that order changes
// with each switch, the choice is read from the item's text: in English, index 1 is "فارسی"; after
// choosing it, index 1 is "English". The position decides only when the text is neither of the
// two.
void CalculatorWindow::change_language_refilling(int index)
{
    const QString item = language_combo->itemText(index);
    QString next;
    if (item == "English") next = "en";
    else if (item == "فارسی") next = "fa";
    else next = index == 1 ? "en" : "fa";
    // Choosing the current language ends here, before temporary texts are dropped or any widget is
    // touched.
    if (next == language) return;

    // Refilling selectors changes their current index, which would run connected handlers while
    // half the window is still in the old language. The blockers hold the signals of the selector
    // and the inputs until all texts are in place.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    blockers.push_back(std::make_unique<QSignalBlocker>(language_combo));
    for (auto* c : combos) blockers.push_back(std::make_unique<QSignalBlocker>(c));
    for (auto* c : checks) blockers.push_back(std::make_unique<QSignalBlocker>(c));
    for (auto* e : entries) blockers.push_back(std::make_unique<QSignalBlocker>(e));
    language = next;
    for (FollowingText& f : following_texts_) f.until_switch.reset();
    update_ui_texts();
    language_texts_applied();
    refill_language_combo();
    // Signals flow again from here. Handlers heard nothing of the changes above, so the Calculate
    // button is brought up to date by a direct call.
    blockers.clear();
    update_calculate_button();
    follow_text_direction();
}

// Puts the current language at index 0 and selects it. clear() and addItems() move the index, so
// the caller must hold the combo's signals, or the switch would be entered again.
void CalculatorWindow::refill_language_combo()
{
    language_combo->clear();
    if (language == "en") language_combo->addItems({"English", "فارسی"});
    else language_combo->addItems({"فارسی", "English"});
    language_combo->setCurrentIndex(0);
}

// Writes the texts of the current `language` to the window's widgets; the caller sets `language`
// beforehand. Held result rows are only read, and nothing is recalculated. Input choices stay,
// except that options_reset_on_switch returns options to their first item.
void CalculatorWindow::update_ui_texts()
{
    // The boxes and dialogs on this window take its language from it.
    set_window_language(this, language);
    setWindowTitle(t("window_title"));
    if (tab_widget) tab_widget->setTabText(0, t("tab_inputs"));
    if (field_tabs)
        for (int i = 0; i < config.layout.field_tabs.size(); ++i) field_tabs->setTabText(i, t(config.layout.field_tabs[i]));
    for (auto it = notes.begin(); it != notes.end(); ++it) it.value()->setText(t(it.key()));
    if (tab_widget && config.layout.results_tab && tab_widget->count() > 1)
        tab_widget->setTabText(1, t("tab_results"));
    for (const FieldDecl& f : fields_) {
        switch (f.kind) {
        case FieldKind::Option: {
            labels[f.name]->setText(t(f.name + "_label"));
            if (f.items_key.isEmpty()) break;  // items the window fills itself
            QComboBox* combo = combos[f.name];
            const QSignalBlocker block(combo);
            // clear() loses the selection, so the index is kept and set again. The items run in
            // parallel in both languages, so index 2 is the same choice before and after.
            const int at = combo->currentIndex();
            combo->clear();
            combo->addItems(tl(f.items_key));
            combo->setCurrentIndex(config.options_reset_on_switch ? 0 : at);
            break;
        }
        case FieldKind::Check:
            if (f.caption_on_box) checks[f.name]->setText(t(f.name + "_label"));
            else labels[f.name]->setText(t(f.name + "_label"));
            break;
        case FieldKind::Number:
        case FieldKind::Text: labels[f.name]->setText(t(f.name + "_label")); break;
        }
    }
    calculate_button->setText(button_caption(t("calculate_button")));
    if (clear_button) clear_button->setText(button_caption(t("clear_button")));
    if (save_button) {
        // The key depends on whether values are held. A marked button shows the text of
        // save_check_caption_key if one is configured, and otherwise this key's text after "✓ ".
        const QString key = held_values() ? "save_button" : "save_excel_button";
        if (save_caption_marked_ && !config.save_check_caption_key.isEmpty())
            save_button->setText(t(config.save_check_caption_key));
        else
            save_button->setText((save_caption_marked_ ? QString("✓ ") : QString()) + t(key));
    }
    for (const QString& k : button_keys_) buttons[k]->setText(button_caption(t(k)));
    for (const auto& tab_button : tab_buttons_) buttons[tab_button.first]->setText(button_caption(t(tab_button.first)));
    results_label->setText(t("results_label"));
    if (headers_by_width_.empty()) results_table->setHorizontalHeaderLabels(tl("table_headers"));
    else show_headers_of(shown_headers_key(), results_table_data.held);
    language_label->setText(t("language_label"));
    if (config.language_items_follow && config.language_row) {
        // Items are renamed in place instead of cleared and added again, so the selected index
        // does not move.
        const QSignalBlocker block(language_combo);
        const QStringList items = tl("language_combo");
        for (int i = 0; i < language_combo->count() && i < items.size(); ++i) language_combo->setItemText(i, items[i]);
    }
    for (const auto& list : record_lists_) list->retext();
    show_state_texts();

    if (!results_table_data.held) {
        // Starting rows take the names of the new language.
        for (int r = 0; r < static_cast<int>(starting_rows_.size()) && r < results_table->rowCount(); ++r) {
            auto* item = results_table->item(r, 0);
            if (!item || !starting_rows_[r].named()) continue;
            item->setText(row_name(starting_rows_[r]));
            item->setToolTip(item->text());
        }
    }
    if (results_table_data.held) {
        const auto& rows = results_table_data.rows;
        for (int r = 0; r < static_cast<int>(rows.size()) && r < results_table->rowCount(); ++r) {
            // Skips the whole row, its state and word cells as well as its name.
            if (rows[r].name_stays_on_screen) continue;
            // States and words in both languages follow the language, except
            // those the screen shows in English or keeps as calculated.
            ResultRow shown = rows[r];
            // Works on the copy, so the held row keeps what the next switch needs. Only the cells
            // listed by word_cells() are written back; the others keep their text.
            detail::retext_value(shown, language, true);
            for (const int at : detail::word_cells(shown)) {
                if (auto* item = results_table->item(r, at); item && at < shown.cells.size()) {
                    item->setText(shown.cells[at]);
                    item->setToolTip(item->text());
                }
            }
            if (!rows[r].named()) continue;
            auto* item = results_table->item(r, 0);
            if (!item) continue;
            item->setText(row_name(rows[r]));
            item->setToolTip(item->text());
        }
    }
}

// Only registers the widget: its text appears when show_state_texts() next runs, directly or
// through update_ui_texts().
void CalculatorWindow::text_by_key(QWidget* widget, const QString& key)
{
    following_texts_.push_back({widget, key, {}, {}, {}});
}

// The same kind of entry as text_by_key(); show_following() sees that the widget is a table and
// reads the key as a list of column titles.
void CalculatorWindow::headers_by_key(QTableWidget* table, const QString& key)
{
    following_texts_.push_back({table, key, {}, {}, {}});
}

// `text` is called anew at each showing, so whatever it captures must live as long as this window
// may call it.
void CalculatorWindow::text_by_state(QWidget* widget, std::function<QString()> text)
{
    following_texts_.push_back({widget, {}, std::move(text), {}, {}});
}

void CalculatorWindow::lines_by_state(QListWidget* list, std::function<QStringList()> lines)
{
    following_texts_.push_back({list, {}, {}, std::move(lines), {}});
}

// Overrides the widget's registered text until the next language switch; show_state_texts() keeps
// showing it until then. A label changes at once, other widgets at the next showing. A widget that
// was never registered has no entry to restore its text from.
void CalculatorWindow::show_until_switch(QWidget* widget, const QString& text)
{
    for (FollowingText& f : following_texts_)
        if (f.widget == widget) f.until_switch = text;
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
}

void CalculatorWindow::show_state_texts()
{
    for (const FollowingText& f : following_texts_) show_following(f);
    follow_text_direction();
}

// Each label follows its own text, while selectors follow the window's language. A label reading
// "b (mm)" therefore runs left to right even in a Persian window. findChildren() searches all
// levels, so labels inside nested panels are included.
void CalculatorWindow::follow_text_direction()
{
    for (QLabel* label : findChildren<QLabel*>()) {
        const Qt::LayoutDirection d = label->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        if (label->layoutDirection() != d) label->setLayoutDirection(d);
        // Room at its sides for the ink a glyph puts past its advance.
        if (label->wordWrap() && label->contentsMargins().isNull()) label->setContentsMargins(2, 0, 2, 0);
    }
    const Qt::LayoutDirection selectors = language == "fa" ? Qt::RightToLeft : Qt::LeftToRight;
    for (QComboBox* combo : findChildren<QComboBox*>())
        if (combo->layoutDirection() != selectors) combo->setLayoutDirection(selectors);
}

// Refreshes the entries of one widget and, unlike the form without an argument, leaves text
// directions as they are.
void CalculatorWindow::show_state_texts(QWidget* widget)
{
    for (const FollowingText& f : following_texts_)
        if (f.widget == widget) show_following(f);
}

// Shows one entry by the first source that applies: lines for a list, then column titles for a
// table without a text function, then a single text. For that text, a temporary one wins over the
// function, and the function over the key.
void CalculatorWindow::show_following(const FollowingText& f)
{
    QWidget* w = f.widget.data();
    // Entries are not removed when their widget is destroyed; the pointer then reads null and the
    // entry is passed over.
    if (!w) return;
    if (f.lines) {
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            // Clearing and refilling changes the list's current row; handlers must not take that
            // for a choice by the user.
            const QSignalBlocker block(list);
            list->clear();
            list->addItems(f.lines());
        }
        return;
    }
    if (auto* table = qobject_cast<QTableWidget*>(w); table && !f.text) {
        table->setHorizontalHeaderLabels(tl(f.key));
        FittedTable::refit(table);  // the titles of the other language
        return;
    }
    const QString text = f.until_switch ? *f.until_switch : f.text ? f.text() : t(f.key);
    if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(button_caption(text));
    else if (auto* box = qobject_cast<QGroupBox*>(w)) box->setTitle(text);
}

}  // namespace kelvaron::ui
