// The calculator window base, the failure report: declared refusals of the rules, failures and the
// boxes.
#include "framework/window/calculator_window.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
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

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "framework/dialogs.h"
#include "framework/window/non_finite_text.h"

namespace kelvaron::ui {

// Box first, table second, held results last. A refusal that keeps the table stops after its box,
// so the earlier rows and held results stay as they were.
void CalculatorWindow::report_refusal(const Refusal& r)
{
    if (r.shows_box && r.warning) message(1, r.title_en, r.title_fa, r.box);
    else if (r.shows_box) error_box(r.box);
    if (r.keeps_table) return;
    if (!r.rows.isEmpty()) {
        std::vector<ResultRow> rows;
        // Rows of a refusal pass through the same show_rows as results, so a value in them can
        // still raise NonFiniteValue; the catch turns that into one error row and keeps the
        // exception from leaving the report.
        for (const QStringList& cells : r.rows) rows.push_back(plain_row(cells));
        try {
            show_rows(rows);
        } catch (const NonFiniteValue& overflow) {
            // A refusal that would quote a number too long to read says so instead.
            show_error_row(non_finite_sentence(overflow, language));
        }
        return;
    }
    show_error_row(r.row);
    // Held results go before the buttons are refreshed, so that update_held_buttons sees the final
    // state.
    if (!config.failure_keeps_held) results_table_data = HeldResult{};
    update_held_buttons();
}

// Declaring the same code again replaces its earlier entry. An empty code declares the fallback
// for every RuleError whose code has no entry of its own; an empty key leaves the text to "error_"
// plus the code.
void CalculatorWindow::refuse(const std::string& code, RefusalShows shows, const QString& key)
{
    refusals_[code] = DeclaredRefusal{shows, key};
}

// Values fill the placeholders from left to right, because each pass searches the changed text
// anew for the first one left. With 2 and 5, "{} to {:.1f}" takes 2 with two decimals, then 5 with
// one.
QString CalculatorWindow::filled_with(QString text, const std::vector<double>& values)
{
    static const QRegularExpression placeholder("\\{(?::\\.(\\d)f)?\\}");
    for (double v : values) {
        // A value that is not finite (an overflow) or too long to read fills
        // nothing: it may not be shown, and showing it must not fail the report.
        if (too_long_to_show(v)) continue;
        const QRegularExpressionMatch m = placeholder.match(text);
        if (!m.hasMatch()) {
            text = fill(text, num(v));  // "%s"
            continue;
        }
        // A bare {} captures no digit and gets two decimals; {:.3f} captures 3.
        const int decimals = m.capturedLength(1) > 0 ? m.captured(1).toInt() : 2;
        text.replace(m.capturedStart(), m.capturedLength(), num(v, decimals));
    }
    return text;
}

QString CalculatorWindow::unexplained_refusal() const
{
    return pick(language, "The calculation cannot be made with these values: check the inputs.",
                "محاسبه با این مقادیر ممکن نیست: ورودی‌ها را بررسی کنید.");
}

// Returns nothing for an exception that is not a RuleError, or whose code has neither an entry nor
// a fallback; report_failure then takes its general path.
std::optional<Refusal> CalculatorWindow::declared_refusal(const std::exception& e) const
{
    const auto* rule = dynamic_cast<const RuleError*>(&e);
    if (!rule) return std::nullopt;
    auto it = refusals_.find(rule->code());
    if (it == refusals_.end()) it = refusals_.find(std::string());
    if (it == refusals_.end()) return std::nullopt;
    const QString own_key = "error_" + QString::fromStdString(rule->code());
    // A key declared for this very code wins. A key from the fallback yields to the code's own
    // text: for code "span", "error_span" is used where the language has it, and the fallback's
    // key only where it has not.
    const QString key = !it->second.key.isEmpty() && (it->first == rule->code() || !texts.has(language, own_key))
                            ? it->second.key
                            : own_key;
    // The check for the text comes first, so a missing translation gives the general sentence and
    // not a raw key.
    const QString text = texts.has(language, key) ? filled_with(t(key), rule->values()) : unexplained_refusal();
    switch (it->second.shows) {
    case RefusalShows::BoxOnly: return Refusal::box_only(text);
    case RefusalShows::RowOnly: return Refusal::row_only(text);
    // Worded like the box of an undeclared failure, but the table gets no row.
    case RefusalShows::FailureBoxOnly: return Refusal::box_only(fill(t("error_calculation"), text));
    case RefusalShows::BoxAndRow: break;
    }
    return Refusal(text, text);
}

QString CalculatorWindow::failure_text(const std::exception& e) const
{
    // A rule's refusal speaks through the window's own text where it has
    // one; its code is never shown.
    if (const auto* rule = dynamic_cast<const RuleError*>(&e)) {
        const QString key = "error_" + QString::fromStdString(rule->code());
        return texts.has(language, key) ? filled_with(t(key), rule->values()) : unexplained_refusal();
    }
    // A value that cannot be shown is named by its quantity in the window's
    // words, never by the rule's own name for it.
    if (const auto* overflow = dynamic_cast<const NonFiniteValue*>(&e)) return non_finite_sentence(*overflow, language);
    // A CalculationError is shown in either language because its message may already be in the
    // window's language, as those thrown by read_inputs are. Other exceptions show their own words
    // only in English.
    if (dynamic_cast<const CalculationError*>(&e) || language == "en") return QString::fromStdString(e.what());
    return unexplained_refusal();
}

// Declared refusals decide for themselves what they show; anything else gets both a box and an
// error row.
void CalculatorWindow::report_failure(const std::exception& e)
{
    if (const std::optional<Refusal> declared = declared_refusal(e)) {
        report_refusal(*declared);
        return;
    }
    const QString description = failure_text(e);
    error_box(config.failure_box_as_is ? description : fill(t("error_calculation"), description));
    // The row takes the bare description, even where the box wraps it in the "error_calculation"
    // text.
    show_error_row(description);
    if (!config.failure_keeps_held) results_table_data = HeldResult{};
    update_held_buttons();
}

void CalculatorWindow::message(int kind, const QString& en, const QString& fa, const QString& text)
{
    // The kind is used directly as an index here, so callers pass 0, 1 or 2 and the order must
    // stay.
    static const BoxKind kinds[] = {BoxKind::Information, BoxKind::Warning, BoxKind::Critical};
    show_message(this, kinds[kind], pick(language, en, fa), text);
}

void CalculatorWindow::error_box(const QString& text)
{
    // The configured title replaces only the Persian one; the English title is fixed.
    message(2, "Error", config.error_title_fa.isEmpty() ? QString("خطا") : config.error_title_fa, text);
}

void CalculatorWindow::info_box(const QString& text) { message(0, "Information", "اطلاعات", text); }

void CalculatorWindow::warning_box(const QString& text) { message(1, "Warning", "هشدار", text); }

void CalculatorWindow::success_box(const QString& text) { message(0, "Success", "موفقیت", text); }

}  // namespace kelvaron::ui
