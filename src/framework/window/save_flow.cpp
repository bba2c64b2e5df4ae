// The calculator window base, the save flow: the boxes of each flow, the held result in the
// language of the moment, the sheets and the written file.
#include "framework/window/calculator_window.h"
#include "framework/window/window_parts.h"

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
#include <utility>

#include "framework/dialogs.h"

namespace kelvaron::ui {

SaveTexts save_texts_of(Flow flow)
{
    SaveTexts s;
    s.no_result_critical = true;
    s.propose_name = true;
    if (flow == Flow::HeldValues) {
        s.no_result_critical = false;
        s.no_result_key = "error_no_results";
        s.title_en = "Save Excel File";
        s.cancel_title_en = "Info";
        s.cancel_title_fa = "اطلاعات";
        s.cancel_key = "error_save_cancel";
        s.error_key = "error_calculation";
        s.success_key = "success_save";
        return s;
    }
    s.no_result_key = "error_no_data";
    s.title_en = "Save Results";
    s.title_fa = "ذخیره نتایج";
    s.cancel_title_en = "Information";
    s.cancel_title_fa = "اطلاعات";
    s.cancel_key = "save_cancelled";
    s.error_key = "save_error";
    s.success_key = "save_success";
    if (flow == Flow::Csv) {
        s.propose_name = false;
        s.cancel_key.clear();  // a cancelled CSV save says nothing
    }
    return s;
}

namespace detail {

SaveTexts merged_save_texts(Flow flow, const SaveTexts& custom)
{
    SaveTexts s = save_texts_of(flow);
    if (custom.no_result_critical) s.no_result_critical = custom.no_result_critical;
    if (custom.propose_name) s.propose_name = custom.propose_name;
    if (custom.cancel_silent) s.cancel_silent = custom.cancel_silent;
    auto take = [](QString& into, const QString& from) {
        if (!from.isEmpty()) into = from;
    };
    take(s.no_result_key, custom.no_result_key);
    // A title is taken in both languages where the window gives its English one.
    auto take_title = [&](QString SaveTexts::*en, QString SaveTexts::*fa) {
        if (!(custom.*en).isEmpty()) {
            s.*en = custom.*en;
            s.*fa = custom.*fa;
        }
    };
    take_title(&SaveTexts::title_en, &SaveTexts::title_fa);
    take_title(&SaveTexts::success_title_en, &SaveTexts::success_title_fa);
    take_title(&SaveTexts::no_result_title_en, &SaveTexts::no_result_title_fa);
    take_title(&SaveTexts::error_title_en, &SaveTexts::error_title_fa);
    take_title(&SaveTexts::cancel_title_en, &SaveTexts::cancel_title_fa);
    take(s.cancel_key, custom.cancel_key);
    if (custom.cancel_silent) s.cancel_key.clear();
    take(s.error_key, custom.error_key);
    take(s.success_key, custom.success_key);
    s.no_result_silent = s.no_result_silent || custom.no_result_silent;
    s.cancel_silent = s.cancel_silent || custom.cancel_silent;
    s.cancel_warning = s.cancel_warning || custom.cancel_warning;
    return s;
}

}  // namespace detail

namespace {
// Whether a calculation again in another language shows the same numbers in
// the same cells as the held one: only its words may differ. A rule with a
// random search, or one that reads anything besides its inputs, may not give
// the same numbers twice, and the workbook must hold what the table shows.
bool same_numbers(const std::vector<ResultRow>& again, const std::vector<ResultRow>& held)
{
    if (again.size() != held.size()) return false;
    for (std::size_t i = 0; i < held.size(); ++i) {
        const QStringList& a = again[i].cells;
        const QStringList& b = held[i].cells;
        if (a.size() != b.size()) return false;
        for (int c = 0; c < b.size(); ++c)
            if ((shown_number(a[c]) || shown_number(b[c])) && a[c] != b[c]) return false;
        const auto& va = again[i].value;
        const auto& vb = held[i].value;
        if (va.has_value() != vb.has_value()) return false;
        if (va && vb && (va->kind != vb->kind || va->number != vb->number || va->decimals != vb->decimals))
            return false;
    }
    return true;
}
}  // namespace

HeldResult CalculatorWindow::held_in_current_language()
{
    HeldResult h = results_table_data;
    if (!h.held) return h;
    if (!h.headers_key.isEmpty()) h.headers = tl(h.headers_key);
    // Cells a calculation wrote in its own language (a state, a note): the
    // same inputs are calculated again in this one, with no box shown.
    if (h.language != language && h.inputs) {
        try {
            if (calculation_inputs().same_as(*h.inputs)) {
                DialogHandler quiet = set_dialog_handler({});
                DialogHandler silent = quiet;
                silent.message = [](const MessageRequest&) {};
                set_dialog_handler(silent);
                std::vector<ResultRow> rows;
                try {
                    rows = compute(*h.inputs);
                } catch (...) {
                    set_dialog_handler(quiet);
                    throw;
                }
                set_dialog_handler(quiet);
                for (auto& r : rows)
                    if (r.named()) r.cells.prepend(row_name(r));
                if (same_numbers(rows, h.rows)) {
                    h.rows = std::move(rows);
                    h.language = language;
                }
            }
        } catch (const std::exception&) {
            // Saved as it was calculated.
        }
    }
    for (auto& r : h.rows) {
        if (r.named() && !r.cells.isEmpty()) r.cells[0] = row_name(r);
        detail::retext_value(r, language, false);
    }
    return h;
}

std::vector<Sheet> CalculatorWindow::sheets_in_current_language()
{
    HeldResult shown = held_in_current_language();
    std::swap(results_table_data, shown);
    try {
        std::vector<Sheet> sheets = export_sheets();
        std::swap(results_table_data, shown);
        return sheets;
    } catch (...) {
        std::swap(results_table_data, shown);
        throw;
    }
}

std::vector<Sheet> CalculatorWindow::export_sheets() const
{
    Sheet s;
    const auto& held = results_table_data;
    if (!held_values()) {
        s.name = config.sheet_name;
        s.headers = held.headers;
        for (const auto& r : held.rows) s.rows.push_back(r.cells);
    } else {
        s.name = "Sheet1";
        s.headers = tl("table_headers");
        for (const auto& r : held.rows) {
            QStringList cells = r.cells;
            if (r.named() && !cells.isEmpty()) cells[0] = row_name(r);
            s.rows.push_back(cells);
        }
    }
    return {s};
}

void CalculatorWindow::save_results()
{
    const SaveTexts& st = save_;
    const bool csv = config.flow == Flow::Csv;
    if (!results_table_data.held) {
        if (st.no_result_silent) return;
        if (!st.no_result_title_en.isEmpty())
            message(*st.no_result_critical ? 2 : 1, st.no_result_title_en,
                    st.no_result_title_fa.isEmpty() ? st.no_result_title_en : st.no_result_title_fa, t(st.no_result_key));
        else if (*st.no_result_critical) error_box(t(st.no_result_key));
        else warning_box(t(st.no_result_key));
        return;
    }
    try {
        const std::vector<Sheet> sheets = sheets_in_current_language();
        const QString title = st.title_fa.isEmpty() ? st.title_en : pick(language, st.title_en, st.title_fa);
        // The name alone: the dialog chooses the folder (see get_save_file_name).
        const QString proposed = *st.propose_name ? config.default_file_name : QString();
        const QString filter = csv ? "CSV Files (*.csv)" : "Excel Files (*.xlsx)";
        QString path = get_save_file_name(this, title, proposed, filter);
        // The name gets the suffix of the format written.
        const QString suffix = csv ? ".csv" : ".xlsx";
        if (!path.isEmpty() && config.suffix_rule != SuffixRule::None &&
            !path.endsWith(suffix, config.suffix_rule == SuffixRule::Add ? Qt::CaseInsensitive : Qt::CaseSensitive))
            path += suffix;
        if (path.isEmpty()) {
            if (!st.cancel_key.isEmpty() && !st.cancel_silent)
                message(st.cancel_warning ? 1 : 0, st.cancel_title_en, st.cancel_title_fa.isEmpty() ? st.cancel_title_en : st.cancel_title_fa,
                        t(st.cancel_key));
            return;
        }
        std::optional<SaveFailure> error;
        if (csv) error = write_csv(path, sheets.front().headers, sheets.front().rows);
        else error = write_workbook(path, sheets);
        if (error) {
            // The reason in the window's language (its paths keep their
            // left-to-right order inside a Persian one).
            save_error_box(fill(t(st.error_key), error->text(language)));
            return;
        }
        // The path keeps its left-to-right order inside a Persian text.
        const QString written = fill(t(st.success_key), embedded(t(st.success_key), shown_path(path)));
        if (st.success_title_en.isEmpty()) success_box(written);
        else message(0, st.success_title_en, st.success_title_fa.isEmpty() ? st.success_title_en : st.success_title_fa,
                     written);
        if (config.save_check_caption && save_button) {
            // The timer belongs to the window: closing it during the tick drops the restore.
            // A second file written during the tick starts it again.
            if (!save_tick_) {
                save_tick_ = new QTimer(this);
                save_tick_->setSingleShot(true);
                save_tick_->setInterval(3000);
                connect(save_tick_, &QTimer::timeout, this, [this] { restore_save_caption(); });
            }
            save_caption_marked_ = true;
            update_ui_texts();
            if (!config.save_check_style.isEmpty()) save_button->setStyleSheet(config.save_check_style);
            save_tick_->start();
        }
    } catch (const std::exception& e) {
        save_error_box(fill(t(st.error_key), QString::fromStdString(e.what())));
    }
}

void CalculatorWindow::save_error_box(const QString& text)
{
    if (save_.error_title_en.isEmpty()) error_box(text);
    else message(2, save_.error_title_en, save_.error_title_fa.isEmpty() ? save_.error_title_en : save_.error_title_fa, text);
}

void CalculatorWindow::restore_save_caption()
{
    save_caption_marked_ = false;
    if (save_button) {
        save_button->setText(t(held_values() ? "save_button" : "save_excel_button"));
        if (!config.save_check_style.isEmpty()) save_button->setStyleSheet(QString());
    }
}

}  // namespace kelvaron::ui
