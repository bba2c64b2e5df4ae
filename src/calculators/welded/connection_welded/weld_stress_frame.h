#pragma once
// The frame the three weld stress windows share (shear and bending, the C
// group under shear and torsion, tension and bending): their window
// configuration (inputs, guide picture, results; Reset; the held table with
// English row names exported as CSV, the export always enabled), their common
// texts and the rows they have in common (plate thickness, throat, Fue,
// allowable stress and the warning rows).
#include <QString>
#include <QVector>
#include <optional>
#include <vector>

#include "core/welded/weld_rules.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::connection_welded {

struct StressWindowShape {
    bool picture = true;            // the guide-picture panel
    int fixed_rows = 13;            // empty rows before the first calculation
    QVector<int> column_widths;     // the results table's columns
};

ui::WindowConfig weld_stress_config(const StressWindowShape& shape);

// The texts of the frame; `reset_fa` is the Persian caption of Reset.
void add_weld_stress_texts(ui::TextTable& texts, const QString& reset_fa);

// "Safe" / "Unsafe" (English in both languages).
QString stress_word(welded::StressStatus status);

// The rows every stress window shows, as row(param_names, index, cells).
ui::ResultRow thickness_row(int index, const welded::PlateThickness& plate);
ui::ResultRow throat_row(int index, double a, double te);
ui::ResultRow fue_row(int index, double Fue);
ui::ResultRow allowable_row(int index, double phi, double Fue, double allowable);

// "Warning {i}", the warning text, "Warning", "", "" for each warning.
void append_warning_rows(std::vector<ui::ResultRow>& rows, const std::vector<welded::WeldWarning>& warnings);

// The effective-length formula of the stress windows: "L", "β·L" for a
// length above 100 a, "180·a" once a length above 300 a is capped.
QString stress_length_formula(const welded::LongWeldReduction& r);

}  // namespace kelvaron::calc::connection_welded

#include "core/welded/weld_line.h"

namespace kelvaron::calc::connection_welded {

// The thirteen rows of a weld line under shear or tension with bending:
// a, L, Le, P, M, t, n, te, Fue, the direct stress, the bending stress, the
// total and the allowable stress. `tension` names the direct stress σ_t and
// sums it plainly; `multiple_lines` says whether n was typed.
std::vector<ui::ResultRow> weld_line_rows(const welded::WeldLineResult& r, bool tension, bool multiple_lines);

}  // namespace kelvaron::calc::connection_welded
