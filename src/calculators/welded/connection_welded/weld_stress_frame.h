#pragma once
// The configuration every weld window of Connection/Welded starts from, the
// plate and electrode inputs most of them declare alike, and the frame the
// three weld stress windows share (shear and bending, the C
// group under shear and torsion, tension and bending): their window
// configuration (inputs, guide picture, results; Reset; the held table with
// English row names exported as CSV, the export always enabled), their common
// texts and the rows they have in common (plate thickness, throat, Fue,
// allowable stress and the warning rows).
#include <QString>
#include <QVector>
#include <optional>
#include <utility>
#include <vector>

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
// switch ("E60"); the held row names are exported in English.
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

// "Safe" / "Unsafe" (English in both languages).
QString stress_word(kelvaron::welded::StressStatus status);

// The rows every stress window shows, as row(param_names, index, cells).
ui::ResultRow thickness_row(int index, const kelvaron::welded::PlateThickness& plate);
ui::ResultRow throat_row(int index, double a, double te);
ui::ResultRow fue_row(int index, double Fue);
ui::ResultRow allowable_row(int index, double phi, double Fue, double allowable);

// "Warning {i}", the warning text, "Warning", "", "" for each warning.
void append_warning_rows(std::vector<ui::ResultRow>& rows, const std::vector<kelvaron::welded::WeldWarning>& warnings);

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
