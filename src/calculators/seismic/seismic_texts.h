#pragma once
// Texts the seismic windows share: the moment-frame classes and section
// families as their selectors show them, and the shown texts of the
// nine-column design-check row (headers, field keys, status words, units,
// the formula-with-values filler). The rows themselves are core data
// (core/seismic/design_check_row.h): numbers, a status, a row key.
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "core/seismic/design_check_row.h"
#include "framework/window/calculator_window.h"
#include "framework/window/text_table.h"

namespace kelvaron::calc::seismic {

// ---- Option lists ----------------------------------------------------------

// "Ordinary Moment Frame", "Intermediate Moment Frame", "Special Moment Frame"
// and their Persian texts, at the same positions, under `key`.
void add_frame_type_items(ui::TextTable& texts, const QString& key);
// The English frame name at a selector position (empty outside the list).
QString frame_type_name(int position);

// The section families with their Ry after the name ("Rolled Tubular and Box
// Sections (Ry=1.25)", ...), Persian alike, under `key`.
void add_section_type_items(ui::TextTable& texts, const QString& key);
// The English family name (the selector text up to " (Ry=") at a position.
QString section_type_name(int position);

// ---- Window frames ---------------------------------------------------------

// The frame of the two-panel windows that open in English (continuity plate,
// panel zone): font size 12, maximised, no picture, the fields on the left, the
// held table on the right, saving always offered (a save with no result is a
// warning; a cancelled save says nothing; success_export and export_failed
// report the save). Each window sets its sizes, its buttons and its own
// save texts on top.
ui::WindowConfig english_table_config(const QString& folder_path);

// A line field's text as a number, blanks around it removed: none when
// empty; a text that is no number throws ui::CalculationError naming the
// field (CalculatorWindow::unreadable_text).
std::optional<double> typed_number(const ui::CalculatorWindow& window, ui::FieldId field);

// ---- Design-check rows -----------------------------------------------------

// "Parameter", "Nominal", "Design", "Unit", "Status", "Formula", "Formula with
// Values", "Description", "Reference" and their Persian headers, under `key`.
void add_design_check_headers(ui::TextTable& texts, const QString& key = "table_headers");
// The field keys of the nine columns, English whatever the language: the
// headers where rows are written out by key ("Formula_with_Values").
QStringList design_check_field_keys();

// "OK", "NG" (both languages), "-" for a row that only reports a value.
QString check_status_text(const std::optional<::kelvaron::seismic::CheckStatus>& status);
// The same in `language`: "مناسب" and "نامناسب" in Persian.
QString check_status_text(const std::optional<::kelvaron::seismic::CheckStatus>& status, const QString& language);
// A state word of the design-check rows ("OK", "NG", "Warning", "Adjusted to
// t_w", "Invalid", "User Input") in Persian; another text unchanged.
QString persian_state(const QString& state);
// A reference, a note or a formula cell in Persian: its English words (the
// regulation "Mabhas 10-3-7-3" as «مبحث 10-3-7-3», "Table", "for", "to",
// "or", "degrees", ...) in Persian, symbols, numbers and units as they are.
// In English the text is unchanged.
QString cell_in(const QString& language, const QString& text);
// "kN", "kN·m", "MPa", "mm"; empty for ratios and factors.
QString check_unit_text(::kelvaron::seismic::CheckUnit unit);
// What a cell shows where the row has no value: "-".
inline const char* const kNoValue = "-";

// The texts of one row, in the current language (formula and reference in
// English in both).
struct DesignCheckTexts {
    QString parameter;
    QString formula;
    QString formula_with_values;  // filled already (see fill_operands)
    QString description;
    QString reference;
    // The Design cell; empty: the row's design value with two decimals, or
    // "-" when it has none.
    QString design;
    // The language of the status word ("OK" / "مناسب").
    QString status_language = "en";
};

// The nine cells of a row: numbers with two decimals (throws NonFiniteValue
// for a value that is not finite).
QStringList design_check_cells(const ::kelvaron::seismic::DesignCheckRow& row, const DesignCheckTexts& texts);

// The texts of a row of the strong-column/weak-beam check (keys Ry,
// C_pr_left, ..., Ratio) in `language`, its formula with values filled from
// the row's operands; nothing for a key outside that check.
std::optional<DesignCheckTexts> strong_column_row_texts(const ::kelvaron::seismic::DesignCheckRow& row,
                                                        const QString& language);

// A "formula with values" pattern filled with a row's operands: "{i}" is
// operand i with two decimals, "{i:0}" with none, "{i:1}" with one. An index
// outside the operands throws std::out_of_range (a pattern that does not fit
// its row is a programming fault).
QString fill_operands(const QString& pattern, const std::vector<double>& operands);

// `pattern` with each match of `slot` replaced by what `shown` makes of the
// operand the match's first group names (and of the match, for its format);
// an index outside the operands throws std::out_of_range.
QString fill_slots(const QString& pattern, const QRegularExpression& slot, const std::vector<double>& operands,
                   const std::function<QString(double, const QRegularExpressionMatch&)>& shown);

}  // namespace kelvaron::calc::seismic
