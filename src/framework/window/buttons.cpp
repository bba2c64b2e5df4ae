// The calculator window base, the buttons: where they stand, when they are enabled, and the
// Calculate flow they start.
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

namespace kelvaron::ui {

// Registers the further buttons, stands them in the window and decides when they can be pressed,
// then runs a press of Calculate from reading the fields to showing the rows. Buttons are found by
// key in one map, while key lists kept beside it give their order on screen and what enables them:
// valid inputs or a held result. Placing works from those lists during build(), so a button has to
// be added before that. A press goes through checking, computing and holding the rows; problems
// travel as exceptions to one handler, which reports them and then settles the button states.
QPushButton* CalculatorWindow::add_button(const QString& key, bool follows_calculate)
{
    auto* b = new QPushButton(this);
    b->setObjectName(key);
    buttons.insert(key, b);
    button_keys_ << key;
    if (follows_calculate) following_buttons_ << key;
    return b;
}

// The ButtonFollows argument is never read; it only selects this overload, for a button that is
// enabled by a held result instead of by valid inputs.
QPushButton* CalculatorWindow::add_button(const QString& key, ButtonFollows)
{
    QPushButton* b = add_button(key);
    held_buttons_ << key;
    b->setEnabled(false);  // nothing is held yet
    return b;
}

void CalculatorWindow::update_held_buttons()
{
    // Each key here went through add_button, so the lookup finds an existing button and does not
    // insert an empty entry.
    for (const QString& k : held_buttons_) buttons[k]->setEnabled(results_table_data.held);
}

// The count includes the row's name where it has one, because the name is put in front before the
// lookup: a named row with five values is found under 6. A second call for the same count replaces
// the first.
void CalculatorWindow::headers_by_width(int cells, const QString& key) { headers_by_width_[cells] = key; }

QString CalculatorWindow::shown_headers_key() const
{
    // Without a held result, or when the result carries no key of its own, the ordinary titles
    // apply.
    return results_table_data.held && !results_table_data.headers_key.isEmpty() ? results_table_data.headers_key
                                                                                : QString("table_headers");
}

void CalculatorWindow::show_headers_of(const QString& key, bool fit_rows)
{
    const QStringList headers = tl(key);
    results_table->setColumnCount(headers.size());
    results_table->setHorizontalHeaderLabels(headers);
    // The columns take their set widths; shown rows are fitted again under
    // the titles of the other language or the other columns.
    const QVector<int>& widths = config.layout.column_widths;
    // A column beyond the configured widths takes the header's default size: with four titles and
    // three widths, the fourth column gets the default.
    for (int c = 0; c < headers.size(); ++c)
        results_table->setColumnWidth(c, c < widths.size() ? widths[c] : results_table->horizontalHeader()->defaultSectionSize());
    if (fit_rows) fit_columns();
}

// Gives the first grid row after the fields. A caption placed above its box costs a row of its
// own, unless the box carries the caption. Starting at row 1, three such fields with one captioned
// on its box end at 1 + 2 + 2 + 1 = 6.
int CalculatorWindow::fields_end_row() const
{
    const Layout& l = config.layout;
    int fields_end = l.first_field_row;
    if (field_tabs) ++fields_end;  // the fields stand on the tabs
    else
        for (const FieldDecl& f : fields_) fields_end += (l.labels == LabelPlacement::Above && !f.caption_on_box) ? 2 : 1;
    return fields_end;
}

void CalculatorWindow::place_buttons()
{
    const Layout& l = config.layout;
    const int fields_end = fields_end_row();
    // The buttons stand in a grid of their own under the scrolling fields.
    QGridLayout* const grid = button_grid_;
    int row = 0;
    // A look-up shows its table as the selectors change: no Calculate.
    const bool look_up = config.flow == Flow::LookUp;
    if (look_up) calculate_button->hide();
    // With the results in a tab of their own the save button stands under the table.
    QPushButton* const save = (l.results_tab && tab_widget) ? nullptr : save_button;
    // From here on the local pointer is null in this case, so none of the placements below adds
    // the save button a second time.
    if (save_button && !save) {
        save_button->setParent(right_panel);
        right_layout->addWidget(save_button, 0, Qt::AlignRight);
    }
    // The order of this list is the order on screen for the placements that use a single line; the
    // width limit further down goes through it too.
    QList<QPushButton*> in_row;
    if (!look_up) in_row << calculate_button;
    if (clear_button) in_row << clear_button;
    for (const QString& k : button_keys_) in_row << buttons[k];
    if (save) in_row << save;

    switch (l.buttons) {
    case ButtonPlacement::Column: {
        // Limited to the number of buttons, so the index stays in range. With a setting of 2 and
        // buttons A, B, C the column reads A, B, Calculate, Clear, C, Save; with 0 it reads
        // Calculate, Clear, Save, A, B, C.
        const int above = std::min<int>(l.further_buttons_above_calculate, button_keys_.size());
        for (int i = 0; i < above; ++i) grid->addWidget(buttons[button_keys_[i]], row++, 1, Qt::AlignRight);
        if (!look_up) grid->addWidget(calculate_button, row++, 1, Qt::AlignRight);
        if (clear_button) grid->addWidget(clear_button, row++, 1, Qt::AlignRight);
        if (above > 0) {
            for (int i = above; i < button_keys_.size(); ++i)
                grid->addWidget(buttons[button_keys_[i]], row++, 1, Qt::AlignRight);
            if (save) grid->addWidget(save, row++, 1, Qt::AlignRight);
            break;
        }
        if (save) grid->addWidget(save, row++, 1, Qt::AlignRight);
        for (const QString& k : button_keys_) grid->addWidget(buttons[k], row++, 1, Qt::AlignRight);
        break;
    }
    case ButtonPlacement::BesideFirst: {
        grid->addWidget(calculate_button, row, 0, Qt::AlignRight);
        if (!button_keys_.isEmpty()) grid->addWidget(buttons[button_keys_.first()], row, 1, Qt::AlignRight);
        ++row;
        if (clear_button) grid->addWidget(clear_button, row++, 1, Qt::AlignRight);
        if (save) grid->addWidget(save, row++, 1, Qt::AlignRight);
        for (int i = 1; i < button_keys_.size(); ++i)
            grid->addWidget(buttons[button_keys_[i]], row++, 1, Qt::AlignRight);
        break;
    }
    case ButtonPlacement::GridRow: {
        int column = 0;
        for (QPushButton* b : in_row) grid->addWidget(b, row, column++);
        ++row;
        break;
    }
    case ButtonPlacement::RowBelow: {
        auto* line = new QHBoxLayout;
        for (QPushButton* b : in_row) line->addWidget(b);
        // The line spans both grid columns, so its buttons share the width without following the
        // column widths.
        grid->addLayout(line, row++, 0, 1, 2);
        break;
    }
    case ButtonPlacement::BelowTable: {
        auto* line = new QHBoxLayout;
        line->setAlignment(Qt::AlignLeft);
        for (QPushButton* b : in_row) {
            // These buttons leave the left side altogether, so the button grid stays empty and its
            // holder is hidden at the end.
            b->setParent(right_panel);
            line->addWidget(b);
        }
        right_layout->addLayout(line);
        break;
    }
    case ButtonPlacement::ClearBesideCalculate: {
        if (clear_button) grid->addWidget(clear_button, row, 0, Qt::AlignLeft);
        if (!look_up) grid->addWidget(calculate_button, row, 1, Qt::AlignRight);
        ++row;
        // The row is not advanced here, so the first further button stands beside Save on the same
        // row.
        if (save) grid->addWidget(save, row, 0, Qt::AlignLeft);
        for (const QString& k : button_keys_) grid->addWidget(buttons[k], row++, 1, Qt::AlignRight);
        if (save && button_keys_.isEmpty()) ++row;
        break;
    }
    case ButtonPlacement::AbovePicture: {
        auto* line = new QHBoxLayout;
        for (QPushButton* b : in_row) line->addWidget(b);
        // The middle layout exists only in the three-panel frames; elsewhere the line falls back
        // to the grid under the fields.
        if (middle_layout) middle_layout->insertLayout(0, line);
        else grid->addLayout(line, row++, 0, 1, 2);
        break;
    }
    // With two picture frames at positions 0 and 1, the line is inserted at 2, which pushes the
    // stretch behind it.
    case ButtonPlacement::BelowPicture: {
        auto* line = new QHBoxLayout;
        for (QPushButton* b : in_row) line->addWidget(b);
        // After the frames, before the stretch that ends the panel.
        if (middle_layout) middle_layout->insertLayout(int(guide_images.size()), line);
        else grid->addLayout(line, row++, 0, 1, 2);
        break;
    }
    }

    if (l.button_max_width > 0)
        for (QPushButton* b : in_row) b->setMaximumWidth(l.button_max_width);
    // The rows of the fields keep their heights; the fields stand at the top
    // of their scrolling page.
    QGridLayout* const fields = this->left_grid;
    // A negative setting means all field rows. Otherwise the count is capped at the rows in use: 4
    // of 6 gives the least height to rows 0 to 3 only.
    const int sized = l.sized_rows >= 0 ? std::min(l.sized_rows, fields_end) : fields_end;
    for (int r = 0; r < sized; ++r) fields->setRowMinimumHeight(r, l.row_height);
    // The stretch goes to a row past the last one used, which takes up the spare height instead of
    // the fields.
    fields->setRowStretch(std::max(fields->rowCount(), fields_end), 1);
    left_buttons_->setVisible(button_grid_->count() > 0);
}

// Reads the marks left on the boxes, so mark_refused_fields has to run first. The text is empty
// when no number field is marked, for instance when only a rule across several fields fails.
QString CalculatorWindow::held_back_text() const
{
    // The fields mark_refused_fields marked, by their labels.
    QStringList names;
    for (const FieldDecl& f : fields_) {
        if (f.kind != FieldKind::Number) continue;
        const QLineEdit* e = entries.value(f.name);
        if (!e || !e->property("refused").toBool()) continue;
        names << field_caption(f.name);
    }
    return names.isEmpty() ? QString() : fill(t("calculate_held_back"), names.join(tr2(", ", "، ")));
}

void CalculatorWindow::update_calculate_button()
{
    if (config.flow == Flow::LookUp) {
        // Nothing to check: the save button answers for itself.
        calculate_button->setEnabled(false);
        if (save_button) save_button->setEnabled(true);
        return;
    }
    if (config.checks_at_press) {
        // Every button answers when pressed.
        calculate_button->setEnabled(true);
        if (save_button) save_button->setEnabled(true);
        // This covers the whole map, including tab buttons and those that otherwise wait for a
        // held result.
        for (QPushButton* b : buttons) b->setEnabled(true);
        return;
    }
    bool valid = false;
    try {
        const Inputs in = read_inputs(false, true);
        // Marking comes before the verdict because the tooltip below is built from these marks.
        mark_refused_fields(in);
        valid = inputs_valid(in) && !first_refused_field(in);
    } catch (const std::exception&) {
        // A rule that could not be checked.
        valid = false;
    }
    calculate_button->setEnabled(valid);
    calculate_button->setToolTip(valid ? QString() : held_back_text());
    if (save_button) save_button->setEnabled(save_enabled(valid));
    for (const QString& k : following_buttons_) buttons[k]->setEnabled(valid);
    update_held_buttons();
    // Called last, when the state of every button is already set.
    validation_changed(valid);
}

// Returns quietly when the inputs pass and throws otherwise. The type thrown matters to the
// caller: a Refusal leaves Calculate as it was, while a CalculationError is reported as a failure
// unless declared_refusal turns it into a refusal.
void CalculatorWindow::check_at_calculate(const Inputs& in) const
{
    if (config.fields_read_by_compute) return;
    if (const FieldDecl* f = first_refused_field(in)) {
        // The pointer points into fields_, so the subtraction gives the field's index.
        if (!in.readable({static_cast<int>(f - fields_.data())}) && f->refusal_key.isEmpty())
            throw CalculationError(in.first_unreadable_);
        const QString text = t(f->refusal_key.isEmpty() ? QString("error_invalid_input") : f->refusal_key);
        // The order of these tests is the precedence: keeping the table wins over held values,
        // which win over refusing without a box.
        if (config.refusal_keeps_table) throw Refusal::box_only(text);
        if (held_values()) throw CalculationError(text + rule_suffix(in));
        if (config.refusal_without_box) throw Refusal::row_only(text);
        throw Refusal(text, text);
    }
    // Past this point no single field is refused, so a failure belongs to the inputs taken
    // together and gets the general text.
    if (inputs_valid(in)) return;
    if (held_values()) throw CalculationError(t("error_invalid_input") + rule_suffix(in));
    if (config.refusal_without_box) throw Refusal::row_only(t("error_invalid_input"));
    throw Refusal(t("error_invalid_input"), t("error_invalid_input"));
}

void CalculatorWindow::calculate_button_pushed()
{
    // A refusal leaves the buttons as they are; a held table keeps them
    // after any failure too, until the next edit.
    bool revalidate = true;
    starting_rows_.clear();
    // A calculation starts under the ordinary headers (headers_by_width).
    if (!headers_by_width_.empty()) show_headers_of("table_headers");
    try {
        const Inputs in = calculation_inputs();
        // A text that is no number fails as such, unless its field says why.
        if (const FieldDecl* f = config.fields_read_by_compute ? nullptr : first_refused_field(in);
            f && !in.readable({static_cast<int>(f - fields_.data())}) && f->refusal_key.isEmpty())
            throw CalculationError(in.first_unreadable_);
        check_at_calculate(in);
        std::vector<ResultRow> rows = compute(in);
        // Names go in before the width lookup below, which counts them as cells.
        for (auto& r : rows)
            if (r.named()) r.cells.prepend(row_name(r));
        QString headers_key = "table_headers";
        // The first row alone decides the titles; an empty result keeps the ordinary ones.
        if (!rows.empty()) {
            const auto wide = headers_by_width_.find(rows.front().cells.size());
            if (wide != headers_by_width_.end()) headers_key = wide->second;
        }
        if (headers_key != "table_headers") show_headers_of(headers_key);
        show_and_hold(std::move(rows), headers_key);
        // Reached only after the rows were computed and shown, so the stored inputs belong to
        // them.
        results_table_data.inputs = in;
        // The results tab is the last one: of three tabs, index 2.
        if (config.layout.results_tab && tab_widget) tab_widget->setCurrentIndex(tab_widget->count() - 1);
        // Still inside the try, so an exception thrown here is reported like one from the
        // computation.
        calculated();
    } catch (const Refusal& r) {
        report_refusal(r);
        revalidate = false;
    } catch (const std::exception& e) {
        if (const std::optional<Refusal> declared = declared_refusal(e)) {
            report_refusal(*declared);
            revalidate = false;
        } else {
            report_failure(e);
            revalidate = held_values();
        }
    }
    // Outside the try, so the flag is cleared after success and after a reported failure alike.
    calculating_ = false;
    follow_text_direction();
    if (revalidate) update_calculate_button();
    // The save button follows the held result at once (a failure that
    // emptied the table leaves nothing to save); Calculate stays as it was.
    else if (save_button && (config.save_follows_result || config.save_enabling == SaveEnabling::WhileHeld))
        save_button->setEnabled(save_enabled(calculate_button->isEnabled()));
    // Repeated here because the path without revalidation skips it, and held buttons must follow a
    // result that a failure may have emptied.
    update_held_buttons();
}

// Only WhileValidAndHeld looks at the argument; the other settings ignore whether the inputs are
// valid.
bool CalculatorWindow::save_enabled(bool valid) const
{
    switch (config.save_enabling) {
    case SaveEnabling::WhileValidAndHeld: return valid && results_table_data.held;
    case SaveEnabling::WhileHeld: return results_table_data.held;
    case SaveEnabling::Always: return true;
    }
    return false;
}

}  // namespace kelvaron::ui
