#pragma once
// The configuration every weld window of Connection/Welded starts from, the
// plate and electrode inputs most of them declare alike, and the frame the
// three weld stress windows share (shear and bending, the C
// group under shear and torsion, tension and bending): their window
// configuration (inputs, guide picture, results; Reset; the held table with
// words English on the screen exported as CSV in the language of the moment,
// the export always enabled), their common
// texts and the rows they have in common (plate thickness, throat, Fue,
// allowable stress and the warning rows).
#include <QString>
#include <QVector>
#include <optional>
#include <utility>
#include <vector>

#include "calculators/welded/connection_welded/weld_texts.h"
#include "core/welded/weld_rules.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::welded::connection_welded {

struct StressWindowShape {
    bool picture = true;            // the guide-picture panel
    int fixed_rows = 13;            // empty rows before the first calculation
    QVector<int> column_widths;     // the results table's columns
};

// What every window of Connection/Welded starts from: its folder and fonts,
// validation from the start, the picture loaded once, the compact three-panel
// layout that fits 1366 px (inputs as wide as they need, scrolling down; the
// picture frame; the table with the rest) and the keys of the export messages.
ui::WindowConfig weld_window_config();

// Persian and English with Reset; the electrode list is filled again on a
// switch ("E60").
void bilingual_with_reset(ui::WindowConfig& c);

// The held table saved as an Excel workbook ("Save Excel File", no proposed
// name, a cancel is silent, ".xlsx" added unless the name ends with exactly
// that: ".XLSX" still gets one).
void held_excel_export(ui::WindowConfig& c);

ui::WindowConfig weld_stress_config(const StressWindowShape& shape);

// A weld window with the plate thickness (and "Ignore Plate Thickness") and
// the electrode (or a typed Fue) among its inputs: the parallel lines, the C
// group and the weld line windows declare them alike.
class WeldInputsWindow : public ui::CalculatorWindow {
public:
    ui::NumberField thickness, custom_fue;
    ui::OptionField electrode;
    ui::CheckField ignore_thickness, use_custom_fue;

protected:
    explicit WeldInputsWindow(ui::WindowConfig config) : CalculatorWindow(std::move(config)) {}
    // t (starts at 10, asked for unless ignored) and the box that ignores it.
    void declare_plate_thickness();
    // The electrode list (off while a Fue is typed), the typed Fue (430) and
    // its box.
    void declare_electrode();
};

// The texts of the frame; `reset_fa` is the Persian caption of Reset.
void add_weld_stress_texts(ui::TextTable& texts, const QString& reset_fa);

// A text of a weld row in both languages; a formula without words is the
// same in both.
struct Said {
    Said(const QString& both) : en(both), fa(both) {}
    Said(const char* both) : en(QString::fromUtf8(both)), fa(en) {}
    Said(const QString& english, const QString& persian) : en(english), fa(persian) {}
    Said(const Words& w) : en(QString::fromUtf8(w.en)), fa(QString::fromUtf8(w.fa)) {}
    QString en, fa;
};

// The status words of the weld rows.
extern const Words kOk, kWarning, kInput, kNotApplicable;
// "Ignored": a plate thickness the rules do not read.
extern const Words kIgnored;

// A weld result row: item `index` of param_names, its value (a number with
// its unit in the cell, or a word), its status, formula and numerical value.
// The words show in English on the screen in either language, as the weld
// tables are; a save writes them in the language of the moment.
ui::ResultRow weld_row(int index, const ui::RowValue& value, const Said& status, const Said& formula,
                       const Said& values);
// A word as a weld row's value ("Ignored"), English on the screen.
ui::RowValue weld_word(const Words& w);

// "Safe" / "Unsafe" (English on the screen in both languages).
Words stress_word(kelvaron::welded::StressStatus status);

// The rows every stress window shows.
ui::ResultRow thickness_row(int index, const kelvaron::welded::PlateThickness& plate);
ui::ResultRow throat_row(int index, double a, double te);
ui::ResultRow fue_row(int index, double Fue);
ui::ResultRow allowable_row(int index, double phi, double Fue, double allowable);

// "Warning {i}", the warning text, "Warning", "", "" for each warning, the
// words English on the screen; `text_english_on_screen` false: the warning
// text shows in the language of the calculation (the parallel lines). A
// save writes every word in the language of the moment.
void append_warning_rows(std::vector<ui::ResultRow>& rows, const std::vector<kelvaron::welded::WeldWarning>& warnings,
                         bool text_english_on_screen = true);

// The effective-length formula of the stress windows: "L", "β·L" for a
// length above 100 a, "180·a" once a length above 300 a is capped.
QString stress_length_formula(const kelvaron::welded::LongWeldReduction& r);

}  // namespace kelvaron::calc::welded::connection_welded

#include "core/welded/weld_line.h"

namespace kelvaron::calc::welded::connection_welded {

// The thirteen rows of a weld line under shear or tension with bending:
// a, L, Le, P, M, t, n, te, Fue, the direct stress, the bending stress, the
// total and the allowable stress. `tension` names the direct stress σ_t and
// sums it plainly; `multiple_lines` says whether n was typed.
std::vector<ui::ResultRow> weld_line_rows(const kelvaron::welded::WeldLineResult& r, bool tension, bool multiple_lines);

}  // namespace kelvaron::calc::welded::connection_welded
