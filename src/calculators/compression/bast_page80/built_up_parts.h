#pragma once
// What the built-up two-I windows share: the two I profiles acting together
// and the three windows of lacing and batten plates. All four are
// held-values windows with the refilling language switch, Arial 12, a
// 300 x 300 guide picture loaded once, a scrolled left panel whose labels
// stand right-aligned with the buttons on one row, refusals whose box shows
// their own text (no "Calculation Error: " prefix) and warning rows after the
// quantities. The texts of the section, the connectors and the column loads
// are the same in all of them and live here once.
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <string>
#include <vector>

#include "core/compression/built_up.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::compression::bast_page80 {

using ui::Inputs;
using ui::ResultRow;

// Window settings of the built-up windows: `columns` widths of the results
// table, `geometry` where the window stands before it shows itself
// maximised; the fields from grid row 1, the buttons side by side on
// `button_row`, grid rows 0 to `sized_rows` - 1 at least 30 px high (all rows
// above the buttons when `sized_rows` is negative); `white_item_lists` gives
// the selectors' lists a white background.
ui::WindowConfig built_up_config(const QString& folder_path, const QRect& geometry,
                                 const QVector<int>& columns, const QString& file_name, int button_row,
                                 bool white_item_lists, int sized_rows = -1);

// Texts shared by the built-up windows: the section fields d, tw, bf, tf, e,
// a, the length factors and lengths, the connector selector, the column
// loads, the four result columns and the reason of a web of no height.
void add_built_up_texts(ui::TextTable& texts);
// error_invalid_input of the lacing and batten windows, which list the
// failing fields.
void add_field_refusal_texts(ui::TextTable& texts);
// Row names of the nine section rows; rows 7 and 8 with ", rox"/", roy"
// when `with_ro`.
QStringList section_row_names(bool english, bool with_ro);

// The refusal of the lacing and batten windows: the labels of the failing
// fields (current language) joined by ", " into error_invalid_input, the
// row "Please enter valid values.".
ui::Refusal field_refusal(const ui::CalculatorWindow& w, const QStringList& failing);

// The result rows of a built-up window, declared one by one in the order of
// param_names: row i takes name i, its value, its unit and the rule's
// description i; then one row per warning ("Warning 1" / "هشدار 1", ...),
// whose name keeps the language of the calculation on the screen. The
// table formats the values, the workbook holds the numbers as numbers.
class BuiltUpRows {
public:
    explicit BuiltUpRows(const std::vector<std::string>& descriptions);
    // The next row: a quantity (two decimals) or a state.
    BuiltUpRows& add(const ui::RowValue& value, const QString& unit = QString());
    BuiltUpRows& add(double value, const QString& unit = QString()) { return add(ui::quantity(value), unit); }
    // The nine section rows A0, Ag, Ix, Iy, Ix_total, Iy_total, rx_total,
    // ry_total, ri with their units.
    BuiltUpRows& section(const ::kelvaron::compression::TwoIProperties& p);
    // The three rows a/ri, (K*L/r)_0 and (K*L/r)_m.
    BuiltUpRows& slenderness(const ::kelvaron::compression::ModifiedSlenderness& m);
    // The rows declared, then the warning rows.
    std::vector<ResultRow> with_warnings(const QStringList& warnings) const;

private:
    QStringList descriptions_;
    std::vector<ResultRow> rows_;
};

// A check of the lacing and batten windows: "True" / "False" on the screen
// in either language, "درست" / "نادرست" in a Persian workbook.
ui::RowValue check_value(bool ok);

// Whether the connector selector shows its first item, bearing bolts.
bool bearing_bolts_selected(const ui::CalculatorWindow& w);

// Whether v is one of the typed numbers 1 and 2 (2.0 is 2).
bool one_or_two(double v);

// The sign rule of the built-up windows' fields: the column loads Pcol,
// VcolX, Muy1, Muy2 and the length factors Kx, Ky may be zero; every other
// field must be greater than zero.
bool field_sign_ok(const Inputs& in, const QString& name);

// The I profile of the fields d, tw, bf and tf.
::kelvaron::compression::IProfile i_profile(const Inputs& in);

QStringList to_qt(const std::vector<std::string>& texts);

}  // namespace kelvaron::calc::compression::bast_page80
