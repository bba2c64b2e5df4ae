/*
 * Provides the common form of the built-up windows, from layout to calculation and export. A
 * window first registers its texts, fields, selectors and extra buttons, then calls build_form,
 * which builds the widgets and lays the left panel out again in the order of registration. A press
 * on Calculate reads the fields, rechecks them, computes the rows, puts their names in front and
 * holds the result. Refusals and other failures are reported differently, but both empty the held
 * result. Warning rows carry no name key, and by that mark calculation and export tell them from
 * quantities.
 */
#include "calculators/compression_bast_page80/BuiltUpForm.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>

#include "core/common/rule_error.h"

namespace kelvaron::calc::compression_bast_page80 {

using ui::pick;

// Settings shared by these windows, which start in Persian; only the folder, geometry, column
// widths and workbook name vary. The shared table headers are four, so `columns` should describe
// four columns unless a window sets its own headers.
ui::WindowConfig built_up_config(const QString& folder_path, const QRect& geometry,
                                 const QVector<int>& columns, const QString& file_name)
{
    ui::WindowConfig c;
    c.folder_path = folder_path;
    c.start_language = "fa";
    c.language_switch = ui::LanguageSwitch::Refilling;
    c.geometry = geometry;
    c.font_size = 12;
    c.background = QString();  // no background of its own
    c.ending = ui::WindowEnding::ShowMaximized;
    c.validate_at_construction = false;
    c.tab_page = false;
    c.scroll_left_panel = true;
    c.picture_frame = QSize(300, 300);
    c.loader = ui::PictureLoader::Clearing;
    c.column_widths = columns;
    c.table_width = 0;  // the table fills its panel; only the column widths are fixed
    c.results_form = ui::ResultsForm::HeldValues;
    c.default_file_name = file_name;
    return c;
}

// Exact comparison is enough because 1 and 2 have exact double forms: a typed 2.0 passes, while
// 1.5 and 0 do not.
bool one_or_two(double v) { return v == 1.0 || v == 2.0; }

// Kx = 0 passes, Lx = 0 fails and Pcol = -1 fails. A NaN fails both comparisons and so is refused
// for every field.
bool field_sign_ok(const Inputs& in, const QString& name)
{
    const bool may_be_zero = name == "Pcol" || name == "VcolX" || name == "Muy1" || name == "Muy2" ||
                             name == "Kx" || name == "Ky";
    return may_be_zero ? in[name] >= 0 : in[name] > 0;
}

::kelvaron::compression::IProfile i_profile(const Inputs& in)
{
    return {in["d"], in["tw"], in["bf"], in["tf"]};
}

QStringList to_qt(const std::vector<std::string>& texts)
{
    QStringList out;
    for (const auto& s : texts) out << QString::fromStdString(s);
    return out;
}

// Builds no widgets yet, so that the texts and fields can be registered before build_form runs.
BuiltUpForm::BuiltUpForm(ui::WindowConfig config) : CalculatorWindow(std::move(config)) {}

// order_ records fields and selectors together in the order of the calls, which is the order of
// their rows in build_form.
void BuiltUpForm::input(const QString& name, const QString& default_text)
{
    add_input(name, default_text);
    order_ << name;
}

void BuiltUpForm::option(const QString& name, const QString& items_key)
{
    add_option(name, items_key);
    order_ << name;
}

// Call it before build_form, which disables the buttons listed in extra_buttons_; place_buttons
// sets them between Calculate and Save in the order of the calls.
QPushButton* BuiltUpForm::extra_button(const QString& key)
{
    extra_buttons_ << key;
    return add_button(key);
}

QString BuiltUpForm::warning_name(int k) const
{
    return pick(language, "Warning ", "هشدار ") + QString::fromStdString(std::to_string(k));
}

void BuiltUpForm::add_shared_texts()
{
    ui::add_common_texts(texts, ui::CommonKeys::HeldValues, ui::LanguageItems::EnglishFarsi);
    texts.add("connection_type_label", "Connection Type:", "نوع اتصال:");
    texts.add("connection_types", QStringList{"Bearing Bolt", "Welded or Pretensioned Bolt"},
              QStringList{"پیچی اتکایی", "جوشی یا پیچی پیش\u200cتنیده"});
    texts.add("d_label", "Depth (d) (mm):", "طول ساق (d) (mm):");
    texts.add("tw_label", "Web Thickness (tw) (mm):", "ضخامت جان (tw) (mm):");
    texts.add("bf_label", "Flange Width (bf) (mm):", "عرض بال (bf) (mm):");
    texts.add("tf_label", "Flange Thickness (tf) (mm):", "ضخامت بال (tf) (mm):");
    texts.add("e_label", "Center-to-Center Distance (e) (mm):", "فاصله مرکز تا مرکز (e) (mm):");
    texts.add("a_label", "Brace Spacing (a) (mm):", "فاصله بست\u200cها (a) (mm):");
    texts.add("Kx_label", "Effective Length Factor (Kx):", "ضریب طول مؤثر (Kx):");
    texts.add("Ky_label", "Effective Length Factor (Ky):", "ضریب طول مؤثر (Ky):");
    texts.add("Lx_label", "Unbraced Length (Lx) (mm):", "طول مهارنشده (Lx) (mm):");
    texts.add("Ly_label", "Unbraced Length (Ly) (mm):", "طول مهارنشده (Ly) (mm):");
    texts.add("Pcol_label", "Compressive Force (Pcol) (kN):", "نیروی فشاری (Pcol) (kN):");
    texts.add("VcolX_label", "Column Shear (VcolX) (kN):", "برش عرضی ستون (VcolX) (kN):");
    texts.add("Muy1_label", "Smaller Moment (Muy1) (kN-mm):", "لنگر کوچک\u200cتر (Muy1) (kN-mm):");
    texts.add("Muy2_label", "Larger Moment (Muy2) (kN-mm):", "لنگر بزرگ\u200cتر (Muy2) (kN-mm):");
    texts.add("table_headers", QStringList{"Parameter", "Value", "Unit", "Calculation Description"},
              QStringList{"پارامتر", "مقدار", "واحد", "توضیحات محاسبه"});
    // report_failure finds this text by putting "error_" in front of a rule's code, so the key
    // must keep matching that code.
    texts.add("error_web_height_not_positive", "Web height (h_web) must be positive.",
              "ارتفاع جان (h_web) باید مثبت باشد.");
}

// refuse_fields puts the failing labels in place of {}. The six names listed as allowed to be zero
// must agree with field_sign_ok.
void BuiltUpForm::add_field_refusal_texts()
{
    texts.add("error_invalid_input",
              "Invalid fields: {}\nPlease enter valid values (Pcol, VcolX, Muy1, Muy2, Kx, and Ky "
              "can be zero).",
              "فیلدهای نامعتبر: {}\nلطفاً مقادیر معتبر وارد کنید (Pcol، VcolX، Muy1، Muy2، Kx و "
              "Ky می\u200cتوانند صفر باشند).");
}

// Both languages list nine names in the same order, because a row finds its name by index; with_ro
// changes the wording of two names, not their number.
QStringList BuiltUpForm::section_row_names(bool english, bool with_ro)
{
    const QString rx = with_ro ? "(rx_total, rox)" : "(rx_total)";
    const QString ry = with_ro ? "(ry_total, roy)" : "(ry_total)";
    if (english) {
        return {"Area of Single Section (A0)",
                "Equivalent Section Area (Ag)",
                "Moment of Inertia of Single Section (Ix)",
                "Moment of Inertia of Single Section (Iy)",
                "Equivalent Moment of Inertia (Ix_total)",
                "Equivalent Moment of Inertia (Iy_total)",
                "Equivalent Radius of Gyration " + rx,
                "Equivalent Radius of Gyration " + ry,
                "Minimum Radius of Gyration of Single Section (ri)"};
    }
    return {"مساحت یک نیمرخ (A0)",
            "مساحت مقطع معادل (Ag)",
            "ممان اینرسی تک نیمرخ (Ix)",
            "ممان اینرسی تک نیمرخ (Iy)",
            "ممان اینرسی معادل (Ix_total)",
            "ممان اینرسی معادل (Iy_total)",
            "شعاع ژیراسیون معادل " + rx,
            "شعاع ژیراسیون معادل " + ry,
            "شعاع ژیراسیون حداقل نیمرخ (ri)"};
}

void BuiltUpForm::build_form(int first_row, int button_row, bool white_item_lists,
                             int sized_rows)
{
    // Both rows are stored before build(), because place_buttons takes the button row from
    // button_row_ and not from its own argument.
    first_row_ = first_row;
    button_row_ = button_row;
    build();

    // The central grid: margins and spacing 10, the panels side by side.
    main_layout->setContentsMargins(10, 10, 10, 10);
    main_layout->setSpacing(10);
    // The last item of the main layout is taken to be the grid of the panels; if it is another
    // kind of layout, the cast gives null and it keeps its spacing.
    if (auto* panels = qobject_cast<QGridLayout*>(main_layout->itemAt(main_layout->count() - 1)->layout())) {
        panels->setContentsMargins(0, 0, 0, 0);
        panels->setSpacing(10);
        for (int c = 0; c < 3; ++c) panels->setColumnMinimumWidth(c, 0);
    }
    middle_layout->setContentsMargins(10, 10, 10, 10);
    right_layout->setContentsMargins(10, 10, 10, 10);

    // The left panel: labels right-aligned in column 0, controls in column 1,
    // from `first_row` on.
    left_grid->setContentsMargins(10, 10, 10, 10);
    left_grid->setSpacing(10);
    left_grid->setColumnMinimumWidth(0, 150);
    left_grid->setColumnMinimumWidth(1, 100);
    int row = first_row_;
    for (const QString& name : order_) {
        // A name in order_ came from input() or option(), so one that is not in entries is a
        // selector. The casts give both branches the common type QWidget*.
        QWidget* control = entries.contains(name) ? static_cast<QWidget*>(entries[name])
                                                  : static_cast<QWidget*>(combos[name]);
        // Label and control leave the cells that build() gave them before they are placed again.
        // With first_row 1, three names end up in rows 1, 2 and 3.
        left_grid->removeWidget(labels[name]);
        left_grid->removeWidget(control);
        left_grid->addWidget(labels[name], row, 0, Qt::AlignRight | Qt::AlignVCenter);
        left_grid->addWidget(control, row, 1);
        ++row;
    }
    // Clears the minimum heights left from before, then sizes the upper rows: button_row 12 with
    // sized_rows -1 gives 30 px to rows 0 to 11, while sized_rows 5 gives it to rows 0 to 4.
    for (int r = 0; r < left_grid->rowCount(); ++r) left_grid->setRowMinimumHeight(r, 0);
    const int sized = sized_rows < 0 ? button_row_ : sized_rows;
    for (int r = 0; r < sized; ++r) left_grid->setRowMinimumHeight(r, 30);
    // The area scrolls vertically only: it is as wide as the panel needs, in
    // either language.
    left_scroll_ = findChild<QScrollArea*>("leftScroll");
    if (left_scroll_) {
        left_scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // With the horizontal bar off, a panel wider than the area would be cut off, so the width
        // is fitted now and again whenever the panel's layout changes.
        left_panel->installEventFilter(this);
        fit_left_panel();
    }

    right_layout->setStretchFactor(results_table, 1);

    // Further buttons start disabled like Calculate.
    for (const QString& k : extra_buttons_) buttons[k]->setEnabled(false);

    // Collects selectors such as "QComboBox#a, QComboBox#b"; naming each object makes the rule
    // outrank a plain QComboBox rule in the same sheet.
    QString combo_names;
    for (auto it = combos.cbegin(); it != combos.cend(); ++it) {
        if (!combo_names.isEmpty()) combo_names += ", ";
        combo_names += "QComboBox#" + it.value()->objectName();
    }
    QString extra = R"(
QScrollArea#leftScroll QScrollBar:vertical { background: #E2E8F0; width: 12px; border-radius: 6px; }
QScrollArea#leftScroll QScrollBar::handle:vertical { background: #6B7280; min-height: 20px; border-radius: 6px; }
QScrollArea#leftScroll QScrollBar::add-line, QScrollArea#leftScroll QScrollBar::sub-line { width: 0px; height: 0px; }
)";
    if (!combo_names.isEmpty()) {
        extra += combo_names +
                 " { background-color: #FFFFFF; border-radius: 6px; padding: 8px; min-height: 20px; }\n";
        if (white_item_lists) {
            // Each selector needs its own suffix: the replacement handles all but the last, which
            // gets it on the next line, giving "QComboBox#a QAbstractItemView, QComboBox#b
            // QAbstractItemView".
            QString lists = combo_names;
            lists.replace(", ", " QAbstractItemView, ");
            extra += lists + " QAbstractItemView { background-color: #FFFFFF; }\n";
        }
    }
    // Appended to the present sheet, not set in its place, so the window's earlier rules stay; a
    // second call of build_form would append the block again.
    setStyleSheet(styleSheet() + extra);
}

void BuiltUpForm::fit_left_panel()
{
    // The extra 14 px leave room beside the panel for the 12 px vertical bar: a width hint of 300
    // gives a minimum of 314.
    if (left_scroll_) left_scroll_->setMinimumWidth(left_panel->sizeHint().width() + 14);
}

bool BuiltUpForm::eventFilter(QObject* watched, QEvent* event)
{
    // A LayoutRequest reaches the panel when its contents change size, for example when labels get
    // longer texts. The event still goes on to the base class.
    if (watched == left_panel && event->type() == QEvent::LayoutRequest) fit_left_panel();
    return CalculatorWindow::eventFilter(watched, event);
}

// Calculate takes column 0 and Save the last one; with one extra button the columns are 0, 1 and
// 2.
void BuiltUpForm::place_buttons(QGridLayout* grid, int)
{
    int column = 0;
    grid->addWidget(calculate_button, button_row_, column++);
    for (const QString& k : extra_buttons_) grid->addWidget(buttons[k], button_row_, column++);
    grid->addWidget(save_button, button_row_, column++);
}

void BuiltUpForm::option_changed(const QString&, int) { update_calculate_button(); }

bool BuiltUpForm::bearing_bolts_selected() const
{
    // Compares the shown text with the first item in the current language, so the answer is right
    // only while the selector is filled in that same language.
    return combos["connection_type"]->currentText() == texts.item(language, "connection_types", 0);
}

void BuiltUpForm::recheck(const Inputs& in) const
{
    if (!inputs_valid(in)) throw ui::CalculationError(t("error_invalid_input"));
}

void BuiltUpForm::refuse_fields(const QStringList& failing) const
{
    // The box names every failing field, while the table row gets only the short sentence.
    throw Refusal(ui::fill(t("error_invalid_input"), failing.join(", ")),
                  pick(language, "Please enter valid values.", "لطفاً مقادیر معتبر وارد کنید."));
}

std::vector<ResultRow> BuiltUpForm::rows_with_warnings(const QStringList& values,
                                                       const QStringList& units,
                                                       const QStringList& descriptions,
                                                       const QStringList& warnings) const
{
    std::vector<ResultRow> rows;
    // values decides the number of rows, and position i also picks the name. QStringList::value
    // gives an empty string past the end, so shorter unit or description lists leave blank cells.
    for (int i = 0; i < values.size(); ++i)
        rows.push_back(ui::row(param_names_key(), i, {values[i], units.value(i), descriptions.value(i)}));
    int k = 0;
    for (const QString& w : warnings) {
        ++k;
        // A warning already holds all four cells, its name included, and has an empty name key;
        // the quantity rows above hold three until their name is put in front.
        rows.push_back(ResultRow{{warning_name(k), w, QString(), QString()}, {}, -1});
    }
    return rows;
}

void BuiltUpForm::calculate_button_pushed()
{
    try {
        const Inputs in = read_inputs(true);
        recheck(in);
        std::vector<ResultRow> rows = compute(in);
        // Prepending the name turns three cells into four; warnings are skipped, or their text
        // would move one column to the right.
        for (auto& r : rows)
            if (!r.name_key.isEmpty()) r.cells.prepend(texts.item(language, r.name_key, r.name_index));
        show_and_hold(std::move(rows));
    } catch (const Refusal& r) {
        report_refusal(r);
        return;  // a refusal leaves the buttons as they are
    } catch (const std::exception& e) {
        report_failure(e);
    }
    update_calculate_button();
}

void BuiltUpForm::report_refusal(const Refusal& r)
{
    error_box(r.box);
    show_error_row(r.row);
    // Drops the held rows, so that a result from earlier inputs cannot be exported after a
    // refusal.
    results_table_data = ui::HeldResult{};
}

void BuiltUpForm::report_failure(const std::exception& e)
{
    // A rule's refusal in this window's words where it has them.
    QString description = QString::fromStdString(e.what());
    // A rule error with code web_height_not_positive is shown with the text
    // error_web_height_not_positive; a code without a text in this language keeps the exception's
    // own message.
    if (const auto* rule = dynamic_cast<const RuleError*>(&e)) {
        const QString key = "error_" + QString::fromStdString(rule->code());
        if (texts.has(language, key)) description = t(key);
    }
    // The box wraps the description in the error_calculation text, while the table row shows the
    // description alone.
    error_box(ui::fill(t("error_calculation"), description));
    show_error_row(description);
    results_table_data = ui::HeldResult{};
}

std::vector<ui::Sheet> BuiltUpForm::export_sheets() const
{
    std::vector<ui::Sheet> sheets = CalculatorWindow::export_sheets();
    // Warning rows take their names in the current language, like the others.
    int k = 0;
    const auto& held = results_table_data.rows;
    // Row i of the first sheet is matched with held row i. The held size is tested first, so with
    // nothing held sheets.front() is not touched.
    for (std::size_t i = 0; i < held.size() && i < sheets.front().rows.size(); ++i) {
        if (!held[i].name_key.isEmpty()) continue;
        ++k;
        // k counts warnings only: after ten named rows, the rows at index 10 and 11 become numbers
        // 1 and 2.
        sheets.front().rows[i][0] = warning_name(k);
    }
    return sheets;
}

}  // namespace kelvaron::calc::compression_bast_page80
