#pragma once
// What the bolted prequalified connection windows (extended end plates,
// bolted flange plates) share: how one core design-check row becomes the nine
// cells Parameter, Nominal, Design, Unit, Status, Formula, Formula with
// Values, Description and Reference. The rows themselves are core data
// (core/prequalified/check_rows.h). Their frame, texts and saving, and a
// base window with the fields on tabs and the language selector naming its
// items in the current language.
#include <QString>
#include <QStringList>
#include <vector>

#include "core/bolted/bolt_holes.h"
#include "core/seismic/design_check_row.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::prequalified {

// How a Nominal or Design cell shows its number.
inline constexpr int kDash = -1;      // "-"
inline constexpr int kLiteral = -2;   // the row's literal design text
inline constexpr int kExponent = -3;  // two decimals in exponent form, "3.53e+06"

// The texts of one core row key.
struct ConnectionRowText {
    const char* key;        // the core row key
    const char* parameter;  // text key of the row name (param_...)
    const char* unit;
    int nominal;            // decimals, or kDash / kExponent
    int design;             // decimals, or kDash / kLiteral
    const char* formula;    // patterns of fill_values
    const char* values;
    const char* reference;
    bool advisory = false;  // a failed limit reads "Warning", not "NG"
    const char* design_text = "";  // kLiteral
};

// A pattern filled with a row's operands: "{i}" is operand i with two
// decimals, "{i:n}" with n, "{i:e}" in exponent form with two.
QString fill_values(const QString& pattern, const std::vector<double>& operands);

// "OK", "NG" ("Warning" for an advisory row), "-" for a quantity.
QString status_text(const ::kelvaron::seismic::DesignCheckRow& row, const ConnectionRowText& text);

// ---- The windows ------------------------------------------------------------

// The frame both windows share: bilingual, opening in Persian, Arial 12, the
// fields on tabs `tabs` (text keys), the buttons in one row under them, the
// nine-column table, the held table saved to "Sheet1" under the headers of
// the current language; a failed calculation keeps the table.
ui::WindowConfig connection_config(const QString& folder_path, const QStringList& tabs, bool picture);

// The texts both windows share: headers, buttons, the refusal and the save
// boxes (in both languages).
void add_connection_texts(ui::TextTable& texts);

// A failure of the rules as the windows report it: a box with the window's
// own text where the failure is a refusal it knows (`own_text`), else
// error_calculation with the description; the table stays as it was.
[[noreturn]] void refuse_keeping_table(const ui::CalculatorWindow& window, const std::exception& failure,
                                       const QString& own_text);

// The selector positions of the threads ("in the shear plane" first) and of
// the filler plates (none, one, two or more).
::kelvaron::bolted::ThreadStatus thread_status_at(int position);
::kelvaron::bolted::FillerPlates filler_plates_at(int position);

class ConnectionWindow : public ui::CalculatorWindow {
    Q_OBJECT
protected:
    explicit ConnectionWindow(ui::WindowConfig config);

    // A field that must be positive, on the field tab `tab`.
    ui::FieldBuilder<ui::NumberField> tab_field(const QString& name, const QString& en, const QString& fa, int tab);
    // build(), then the field tabs in their look: "#F8FAFC" tabs with a
    // border open at the bottom, the selected tab in the accent, white text.
    void build_with_tabs();
    // Empties a field without its change signal.
    void empty_quietly(ui::NumberField field);
    // The nine cells of a core row, its Parameter and Description its name in
    // the current language; a key the table lacks throws std::out_of_range
    // (a row the window does not know is a programming fault).
    QStringList check_cells(const ::kelvaron::seismic::DesignCheckRow& row,
                            const std::vector<ConnectionRowText>& table) const;
    // The held rows under the headers of the current language, in "Sheet1".
    std::vector<ui::Sheet> export_sheets() const override;
};

}  // namespace kelvaron::calc::prequalified
