#pragma once
// The form the built-up two-I windows share: the two I profiles acting
// together and the three windows of lacing and batten plates. All four are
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
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/compression/built_up.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::compression_bast_page80 {

using ui::Inputs;
using ui::ResultRow;

// Window settings of the built-up windows: `columns` widths of the results
// table, `geometry` where the window stands before it shows itself maximised.
ui::WindowConfig built_up_config(const QString& folder_path, const QRect& geometry,
                                 const QVector<int>& columns, const QString& file_name);

// A calculation the window refuses: the critical box shows `box` as it
// stands, the error row `row`, and validation does not run again.
class Refusal : public std::runtime_error {
public:
    Refusal(const QString& box_text, const QString& row_text)
        : std::runtime_error(box_text.toStdString()), box(box_text), row(row_text) {}
    QString box;
    QString row;
};

class BuiltUpForm : public ui::CalculatorWindow {
    Q_OBJECT
public Q_SLOTS:
    void calculate_button_pushed() override;

protected:
    explicit BuiltUpForm(ui::WindowConfig config);

    // Declarations in screen order (they also place the widgets).
    void input(const QString& name, const QString& default_text = QString());
    void option(const QString& name, const QString& items_key);
    // A further button beside Calculate (before the save button).
    QPushButton* extra_button(const QString& key);

    // Builds the window: fields from grid row `first_row`, the buttons
    // (Calculate, then `extra_buttons`, then save) side by side on `button_row`;
    // grid rows 0 to `sized_rows` - 1 are at least 30 px high (all rows above
    // the buttons when `sized_rows` is negative).
    void build_form(int first_row, int button_row, bool white_item_lists, int sized_rows = -1);

    // Texts shared by the built-up windows: common held-values keys, the
    // section fields d, tw, bf, tf, e, a, the length factors and lengths,
    // the connector selector, the column loads, the four result columns and
    // the reason of a web of no height.
    void add_shared_texts();
    // error_invalid_input of the lacing and batten windows, which list the
    // failing fields.
    void add_field_refusal_texts();
    // Row names of the nine section rows; rows 7 and 8 with ", rox"/", roy"
    // when `with_ro`.
    static QStringList section_row_names(bool english, bool with_ro);

    // Re-check at Calculate before computing. Default: a broken rule fails
    // like any failure, with error_invalid_input as the reason.
    virtual void recheck(const Inputs& in) const;
    // The re-check of the lacing and batten windows: the labels of the
    // failing fields (current language) joined by ", " into
    // error_invalid_input, the row "Please enter valid values.".
    [[noreturn]] void refuse_fields(const QStringList& failing) const;

    // Rows: the quantities under param_names with their units and
    // descriptions, then one row per warning ("Warning 1" / "هشدار 1", ...).
    std::vector<ResultRow> rows_with_warnings(const QStringList& values, const QStringList& units,
                                              const QStringList& descriptions,
                                              const QStringList& warnings) const;

    // The connector of the selector's current text, by position.
    bool bearing_bolts_selected() const;

    // "Warning k" / "هشدار k" in the current language.
    QString warning_name(int k) const;
    // The placeholder of a value that is not a number.
    QString invalid_text() const { return ui::pick(language, "Invalid", "نامعتبر"); }

    // The selectors change only the validation: no picture reload.
    void option_changed(const QString& name, int index) override;
    void place_buttons(QGridLayout* grid, int row) override;
    std::vector<ui::Sheet> export_sheets() const override;

    // Runs `body`; a refusal or failure shows its box and error row and
    // drops the held result. Returns whether `body` ran through.
    template <typename F>
    bool guarded(F&& body);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit_left_panel();
    void report_failure(const std::exception& e);
    void report_refusal(const Refusal& r);

    QScrollArea* left_scroll_ = nullptr;
    QStringList order_;  // fields in screen order
    QStringList extra_buttons_;
    int first_row_ = 1;
    int button_row_ = 12;
};

template <typename F>
bool BuiltUpForm::guarded(F&& body)
{
    try {
        body();
        return true;
    } catch (const Refusal& r) {
        report_refusal(r);
    } catch (const std::exception& e) {
        report_failure(e);
    }
    return false;
}

// Whether v is one of the typed numbers 1 and 2 (2.0 is 2).
bool one_or_two(double v);

// The sign rule of the built-up windows' fields: the column loads Pcol,
// VcolX, Muy1, Muy2 and the length factors Kx, Ky may be zero; every other
// field must be greater than zero.
bool field_sign_ok(const Inputs& in, const QString& name);

// The I profile of the fields d, tw, bf and tf.
::kelvaron::compression::IProfile i_profile(const Inputs& in);

QStringList to_qt(const std::vector<std::string>& texts);

}  // namespace kelvaron::calc::compression_bast_page80
