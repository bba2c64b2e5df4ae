#pragma once
// The main window every calculator follows: texts in two languages, the
// three-panel frame, live validation, the results table with its error row,
// export and the guide picture. A calculator is mostly a declaration: its
// WindowConfig, its texts, its inputs and options, its rule and its compute
// function; it overrides only the handlers its own behaviour makes special.
//
//   class BoxSectionCalculator : public CalculatorWindow {
//   public:
//       BoxSectionCalculator() : CalculatorWindow(box_config()) {
//           add_common_texts(texts, CommonKeys::HeldTable, LanguageItems::PersianEnglish);
//           texts.add("window_title", "Square Box Section Calculator", "...");
//           add_input("b"); add_input("t");
//           build();
//       }
//   protected:
//       bool inputs_valid(const Inputs& in) const override { ... }
//       std::vector<ResultRow> compute(const Inputs& in) override { ... }
//       QString picture_name() const override { return "BoxGuide.png"; }
//   };
#include <QFont>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/common/numbers.h"
#include "framework/window/fields.h"
#include "framework/window/table_fit.h"
#include "framework/window/text_table.h"
#include "framework/window/workbook.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QTimer;
class QVBoxLayout;
class QFrame;

namespace kelvaron::ui {

class RecordListEditor;
template <typename Record>
class RecordList;
struct RecordListSpec;

enum class LanguageSwitch { Plain, Refilling };
enum class WindowEnding { ShowMaximized, ShowNormal, NotShown, MaximizeByTimer };
// FittedTextInFrame: fitted into loader_size keeping its aspect ratio; a
// missing or unreadable file leaves the frame in place showing the text
// `image_not_found_text` (no box), again in the new language at a switch.
enum class PictureLoader { Reporting, Clearing, Silent, Fitted, Resampled, TextInFrame, None, FittedTextInFrame };
// The look of the option selectors (not the language selector).
//   Frame: the combo look of the light style.
//   White: a style sheet of their own, white ("#FFFFFF") with a one-pixel
//     "#D1D5DB" border, corners 6 and inner spacing 8; the rest as Frame.
//   WhiteWithList: as White with text "#111827", hovered "#E2E8F0", a
//     drop-down without border and a white item list.
//   WhiteBorderless / WhiteBorderlessList: white, corners 6, inner spacing 8,
//     at least 20 high, no border of their own (with a white item list).
enum class SelectorLook { Frame, White, WhiteWithList, WhiteBorderless, WhiteBorderlessList };

// ---------------------------------------------------------------- layout
// The frame of the input page.
enum class Frame {
    ThreePanels,  // inputs, guide picture, results
    TwoPanels,    // inputs and results, no picture panel (no guide_image)
    // inputs, a middle panel the window fills (fill_panel(PanelPart::Middle)), results
    ThreePanelsOwnMiddle,
};
// The places of a panel that a window fills itself (fill_panel).
enum class PanelPart {
    Middle,        // the middle panel of ThreePanelsOwnMiddle
    BelowResults,  // under the results table, in its panel (every frame)
    AboveResults,  // above the results label, in the results panel (every frame)
    // In the left panel under the fields (and under a record list standing
    // there, record_list.h), across both columns.
    BelowFields,
};
// Margins and spacing of the page and its panels.
enum class Spacing {
    Standard,  // page 15, panels 20, spacing 12, least panel widths kept
    Compact,   // page 10 with spacing 10, panels 10, no least panel widths
};
// Where a field's label stands.
enum class LabelPlacement {
    Beside,       // column 0, left-aligned; the control in column 1
    BesideRight,  // column 0, right-aligned and centred; the control in column 1
    Above,        // a row of its own above its control, both across the two columns
};
// Where Calculate, the save button and the further buttons stand.
enum class ButtonPlacement {
    Column,           // under the fields in column 1: Calculate, save, further buttons
    BesideFirst,      // Calculate in column 0 and the first further button in column 1,
                      // the save button under that one
    GridRow,          // side by side on grid row `button_row` (Calculate, further, save)
    RowBelow,         // one row under the fields: Calculate, further buttons, save
    AbovePicture,     // one row at the top of the picture panel: Calculate, save
    BelowTable,       // one row under the results table: Calculate, further buttons, save
    ClearBesideCalculate,  // Clear in column 0 beside Calculate in column 1, the save
                           // button under Clear, further buttons under Calculate
    BelowPicture,     // one row under the picture frames: Calculate, further buttons, save
};

struct Layout {
    Frame frame = Frame::ThreePanels;
    Spacing spacing = Spacing::Standard;
    QVector<int> panel_widths{450, 360, 450};  // least widths of the panel columns
    QVector<int> panel_stretch;                // stretch of the panel columns; empty: none
    bool tab_page = true;            // the input page inside a tab widget
    bool scroll_left_panel = false;  // the left panel inside a vertical scroll area
    // The scroll area shows no horizontal bar and is as wide as the panel needs.
    bool fit_left_panel_width = false;
    // The scroll area's bars in the look of the results table's (12-pixel
    // track "#E2E8F0", handle "#6B7280", no arrow buttons).
    bool table_look_scroll_bars = false;
    LabelPlacement labels = LabelPlacement::Beside;
    int label_column_width = 200;    // least widths of the two grid columns
    int field_column_width = 150;
    int field_min_width = 0;         // > 0: least width of each line edit
    bool fields_fill_column = false; // beside their labels: fill column 1, else right-aligned
    int first_field_row = 0;
    int vertical_spacing = -1;       // -1: the spacing of the preset
    ButtonPlacement buttons = ButtonPlacement::Column;
    int button_row = -1;             // GridRow: the grid row of the buttons
    // Least row heights of the left grid: rows 0 .. sized_rows - 1 get
    // `row_height` (sized_rows -1: every row used and at least 10 rows).
    int row_height = 40;
    int sized_rows = -1;
    int button_max_width = 0;        // > 0: the widest a button of the left panel may be
    // > 0: after every visibility change each left-panel row that shows a
    // widget is at least this high and a row of hidden inputs takes no room.
    int compact_row_height = 0;
    bool stretch_below_fields = false;  // the fields stand at the top of the panel
    SelectorLook selector_look = SelectorLook::Frame;
    bool selector_fits_content = false;  // option selectors as wide as their items
    QSize picture_frame{350, 450};
    // > 0: the picture frames keep `picture_frame` where the page has room
    // and narrow down to this width, in their proportions, where it has not.
    int picture_least_width = 0;
    QVector<int> column_widths{150, 100, 60, 100, 100};
    int table_width = 650;           // 0: the table takes the width of its panel
    int initial_rows = -1;           // -1: the number of param_names
    // false: nothing stands below the results table in its panel.
    bool space_below_table = true;
    // Picture frames one below the other in the picture panel, each of
    // `picture_frame` size (guide_images; the first is guide_image).
    int picture_frames = 1;
    // The results panel before the picture panel (inputs, results, picture).
    bool results_before_picture = false;
    // > 0: the widest a line edit / an option selector of the fields may be.
    int field_max_width = 0;
    int selector_max_width = 0;
    // Text keys of tab captions: the fields stand in a tab widget inside the
    // left panel, one scrollable page per tab, each field on the page its
    // declaration names (.on_tab(i), default the first). Empty: no tabs.
    QStringList field_tabs;
    // Columns (from 0) that after rows are shown are at least as wide as their
    // contents (column_widths stay the least widths), so no value is cut off.
    QVector<int> fit_columns;
    // Column: this many further buttons stand above Calculate (in their
    // declaration order); the others follow Calculate, then the save button.
    int further_buttons_above_calculate = 0;
    // The results panel in a second tab (caption text key tab_results) with
    // the save button under its table at the right; a successful calculation
    // brings that tab to the front.
    bool results_tab = false;
    // With field_tabs: per tab the text key of a note that stands in the
    // first row of its page across both columns (grey, italic, centred;
    // `notes[key]`, shown until the window hides it); empty: no note.
    QStringList tab_notes;
};

// --------------------------------------------------------------- results
// How a window calculates, holds, saves and reports its result. The flow
// brings its common texts (added by the window base) and its boxes.
// What a further button's enabled state follows (add_button).
enum class ButtonFollows {
    HeldResult,  // enabled exactly while a result is held
};

enum class Flow {
    HeldTable,   // the shown table is held with its headers; "Save to Excel" writes it
    HeldValues,  // the values are held; names and headers follow the language at saving
    LookUp,      // a held table of looked-up rows (the profile tables), its own Calculate
    NoExport,    // no save button
    Csv,         // the held table to a CSV file
    TwoSheets,   // a held table written as two worksheets (export_sheets gives them)
};

// The boxes and texts of the save button; the flow gives its own, a window
// may change single parts where its own boxes differ.
struct SaveTexts {
    std::optional<bool> no_result_critical;  // the box for "no result": critical, else a warning
    QString no_result_key;              // its text key
    QString title_en, title_fa;         // the save dialog's title (fa empty: en in both)
    std::optional<bool> propose_name;   // propose default_file_name in the working folder
    QString cancel_title_en, cancel_title_fa;  // the cancelled-save box (empty: none)
    QString cancel_key;
    QString error_key;                  // failed write, filled with the reason
    QString success_key;                // filled with the path
    bool no_result_silent = false;      // nothing held: no box at all
    bool cancel_silent = false;         // a cancelled dialog: no box at all
    bool cancel_warning = false;        // the cancelled-save box is a warning
    QString success_title_en, success_title_fa;  // the written-file box (empty: "Success" / "موفقیت")
    QString error_title_en, error_title_fa;      // the failed-write box (empty: "Error" / "خطا")
    // The nothing-held box (empty: the title of its kind, "Error" or "Warning").
    QString no_result_title_en, no_result_title_fa;
};
SaveTexts save_texts_of(Flow flow);

// When the save button is enabled.
enum class SaveEnabling {
    WhileValidAndHeld,  // the inputs are valid and a result is held
    WhileHeld,          // a result is held (edits leave it as it is)
    Always,             // always: the handler answers when nothing is held
};

// What an option or check box change does besides re-validating.
enum class OptionRefresh {
    FieldsAndPicture,  // shows the fields of the new state and reloads the picture
    ValidationOnly,    // only re-validates
    FieldsOnly,        // shows the fields of the new state; the picture stays as loaded
};

// What the save handler does to a chosen name that does not end in the
// suffix of the format written.
enum class SuffixRule {
    Add,               // appends it (the suffix compared in any case)
    AddCaseSensitive,  // appends it unless the name ends in it exactly
    None,              // writes the name as chosen
};

// How a failed calculation shows.
enum class ErrorRow {
    Message,        // "Error" / "خطا" and the message in the next column
    DashedMessage,  // "Error", "-", "-", the message
    Blank,          // the table emptied to one blank row
    Empty,          // the table emptied to no rows, the headers stay
    EmptiedCells,   // every row stays, with its cells emptied
    Cells,          // one row of WindowConfig::error_row_cells
};

// What the smallest screen the program is made for (1366 x 768) leaves a
// window under the launcher's bar, title bar and task bar.
inline const QSize kLeastScreenRoom{1366, 640};

struct WindowConfig {
    // Folder of the calculator in the program folder (its Guide-Pic and data files).
    QString folder_path;
    QString start_language = "fa";
    LanguageItems language_items = LanguageItems::EnglishFarsi;
    bool language_row = true;
    LanguageSwitch language_switch = LanguageSwitch::Plain;
    QRect geometry{10, 50, 1450, 750};
    QSize minimum_size;  // empty: none
    QString font_family = "Arial";
    int font_size = 13;
    int tab_font_size = 15;
    QString background = "#F0F4F8";  // empty: the application theme shows
    WindowEnding ending = WindowEnding::ShowMaximized;
    bool validate_at_construction = false;
    OptionRefresh option_refresh = OptionRefresh::FieldsAndPicture;
    Layout layout;
    PictureLoader loader = PictureLoader::Reporting;
    QSize loader_size;               // the box of the fitted and resampled loaders
    Flow flow = Flow::HeldTable;
    SaveTexts save;                  // empty keys: those of the flow
    QString default_file_name;       // proposed in the save dialog; empty: none
    QString sheet_name = "Sheet1";   // held-table worksheet (held-values always "Sheet1")
    bool save_check_caption = false; // "✓ " before the save caption for 3000 ms after a save
    // The tick's caption: the text of this key instead of "✓ " and the
    // caption (empty: "✓ " and the caption).
    QString save_check_caption_key;
    // The save button's style sheet during the tick (empty: its normal look).
    QString save_check_style;
    // A failure's box shows the message as it is, not inside error_calculation.
    bool failure_box_as_is = false;
    // The title of the window's error boxes in Persian (empty: "خطا"); "Error"
    // keeps it English in both languages.
    QString error_title_fa;
    ErrorRow error_row = ErrorRow::Message;
    // ErrorRow::Cells: the error row's cells in column order; "{error}" is
    // "Error" / "خطا", "{message}" the message, "{header}" the first column
    // header ("Parameter"), any other text stands as it is.
    QStringList error_row_cells;
    // A failed calculation (a refusal that shows the error row, or a
    // failure) leaves the held result as it was: with recalculate_on_switch
    // a language switch then calculates again.
    bool failure_keeps_held = false;
    // Held values: an empty field reads as 0 at Calculate (else it is refused
    // as not a number).
    bool empty_reads_zero_at_calculate = true;
    // A language switch puts every option selector back on its first item.
    bool options_reset_on_switch = false;
    // A field that is hidden holds the text "0" (written without re-validating).
    bool hidden_fields_hold_zero = false;
    // A language switch with a result held calculates again in the new language.
    bool recalculate_on_switch = false;
    // The language selector names its items in the language of the moment
    // ("English" / "انگلیسی"); the choice stays where it is.
    bool language_items_follow = false;
    // After a refused or failed calculation the save button follows the
    // held result at once (else it waits for the next edit).
    bool save_follows_result = false;
    // A refusal of the fields' own rules shows its box only: the table and
    // the held result stay.
    bool refusal_keeps_table = false;
    // compute() reads and refuses the fields itself (a text that is no
    // number too, in the window's own words): Calculate checks none of them
    // before it, so fields that Calculate does not read (a record's, typed
    // for Add) never hold it back.
    bool fields_read_by_compute = false;
    // A "Clear" button (clear_button) under Calculate: every field back to
    // its starting state, the table emptied, the held result dropped.
    bool clear_button = false;
    // A refusal (a field's own rule, Refusal::row_only) shows the error row
    // only, no box.
    bool refusal_without_box = false;
    // The column of the message in the error row (Message): 1, or the
    // "Value" column of a wider table.
    int error_value_column = 1;
    // When the save button is enabled.
    SaveEnabling save_enabling = SaveEnabling::WhileValidAndHeld;
    SuffixRule suffix_rule = SuffixRule::Add;
    // Rules appended to the window's style sheet (a second sheet set later
    // would drop the fonts the window set).
    QString extra_style;
    // No live validation: Calculate, the save button and every further
    // button stay enabled and no field is marked; each button checks what
    // it reads when pressed (with fields_read_by_compute, Calculate too).
    bool checks_at_press = false;
};

// A calculation the window refuses with texts of its own: the critical box
// shows `box` as it stands, the error row `row`; validation does not run again.
// A refusal that keeps the table: only the box shows, the table and the held
// result stay as they were.
class Refusal : public std::runtime_error {
public:
    Refusal(const QString& box_text, const QString& row_text)
        : std::runtime_error(box_text.toStdString()), box(box_text), row(row_text) {}
    static Refusal box_only(const QString& box_text)
    {
        Refusal r(box_text, QString());
        r.keeps_table = true;
        return r;
    }
    // A refusal shown in the error row only, without a box.
    static Refusal row_only(const QString& row_text)
    {
        Refusal r(row_text, row_text);
        r.shows_box = false;
        return r;
    }
    // A refusal shown in a warning box of the window's own title only: the
    // table and the held result stay.
    static Refusal warning_only(const QString& title_en, const QString& title_fa, const QString& text)
    {
        Refusal r = box_only(text);
        r.warning = true;
        r.title_en = title_en;
        r.title_fa = title_fa;
        return r;
    }
    // A refusal shown as rows of the window's own (cells in column order),
    // written into the table as a result's rows are, without a box; the held
    // result stays held (a save still writes it).
    static Refusal as_rows(const QList<QStringList>& rows)
    {
        Refusal r(rows.value(0).join(' '), QString());
        r.shows_box = false;
        r.rows = rows;
        return r;
    }
    QString box;
    QString row;
    bool keeps_table = false;
    bool shows_box = true;
    bool warning = false;        // warning_only: the box is a warning of this title
    QString title_en, title_fa;
    QList<QStringList> rows;     // as_rows: the rows shown
};

// How a window shows a rule's refusal it declares (CalculatorWindow::refuse).
enum class RefusalShows {
    BoxAndRow,  // the critical box and the error row
    BoxOnly,    // the box only: the table and the held result stay
    RowOnly,    // the error row only, no box
    // The box of a failure, the text inside error_calculation ("Calculation
    // Error: {}"); the table and the held result stay.
    FailureBoxOnly,
};

// A failure whose description is shown as it is (after the window's prefix).
class CalculationError : public std::runtime_error {
public:
    explicit CalculationError(const QString& description)
        : std::runtime_error(description.toStdString()) {}
};

// The value of a declared result row: a number with the decimals it shows
// (or in its shortest form, "200.0"), a state in both languages ("Pass" /
// "ایمن"), or "not applicable". The window formats it in the language shown,
// again at a switch and at saving.
struct RowValue {
    enum class Kind { Number, State, NotApplicable };
    Kind kind = Kind::Number;
    double number = 0.0;
    int decimals = 2;  // kShortest: the shortest text that reads back as the number
    QString en, fa;    // a state's texts (not applicable: its texts)

    QString unit;      // a number with its unit in the same cell ("6.0 mm"): quantity_in
    // A state the screen shows in English in either language (the window's
    // table is English there); a save writes it in the language of the moment.
    bool english_on_screen = false;
    // A state the screen keeps in the language of the calculation at a
    // switch; a save writes it in the language of the moment.
    bool stays_on_screen = false;

    static constexpr int kShortest = -1;

    // The shown text in `language` (a number: fmt's fixed point of `decimals`;
    // throws NonFiniteValue for inf or NaN).
    QString text(const QString& language) const;
};
// quantity(A): A with two decimals; quantity(ratio, 3): three.
inline RowValue quantity(double value, int decimals = 2)
{
    RowValue v;
    v.number = value;
    v.decimals = decimals;
    return v;
}
// shortest_value(200.0): "200.0", as the windows that show numbers in their shortest form.
inline RowValue shortest_value(double value)
{
    return quantity(value, RowValue::kShortest);
}
// state_text("Pass", "ایمن"): a state, shown and saved as text.
inline RowValue state_text(const QString& en, const QString& fa)
{
    RowValue v;
    v.kind = RowValue::Kind::State;
    v.en = en;
    v.fa = fa;
    return v;
}
// words("If longer leg: r_y", "اگر ساق بلندتر: r_y"): a further cell in both
// languages (a formula with words), shown and saved in the language of the moment.
inline RowValue words(const QString& en, const QString& fa) { return state_text(en, fa); }
// A value that does not apply: "-" unless the window says otherwise.
inline RowValue not_applicable(const QString& en = "-", const QString& fa = "-")
{
    RowValue v = state_text(en, fa);
    v.kind = RowValue::Kind::NotApplicable;
    return v;
}
// quantity_in(a, 1, "mm"): a number and its unit in one cell, "6.0 mm"
// (a table whose value column carries the unit).
inline RowValue quantity_in(double value, int decimals, const QString& unit)
{
    RowValue v = quantity(value, decimals);
    v.unit = unit;
    return v;
}
// A state or "not applicable" that shows in English on the screen in either
// language; a save writes it in the language of the moment.
inline RowValue english_on_screen(RowValue v)
{
    v.english_on_screen = true;
    return v;
}
// A state or "not applicable" that the screen keeps in the language of the
// calculation at a switch; a save writes it in the language of the moment.
inline RowValue stays_on_screen(RowValue v)
{
    v.stays_on_screen = true;
    return v;
}

// A cell of a declared row besides its value: a text as it stands (a unit, a
// formula of symbols) or a RowValue (words in both languages, a number).
struct RowCell {
    RowCell(const QString& text) : text(text) {}
    RowCell(const char* text) : text(QString::fromUtf8(text)) {}
    RowCell(const RowValue& value) : text(value.text("en")), value(value) {}
    QString text;
    std::optional<RowValue> value;
};
// The cells of a declared row besides its value, in column order.
class RowCells {
public:
    RowCells() = default;
    RowCells(std::initializer_list<RowCell> cells) : cells_(cells) {}
    RowCells(const QStringList& texts)
    {
        for (const QString& t : texts) cells_.push_back(RowCell(t));
    }
    const std::vector<RowCell>& cells() const { return cells_; }

private:
    std::vector<RowCell> cells_;
};

// One row of the results table: one display text per column, in column
// order. A named row gets its name (column 0) from the window when it is
// shown, and again at a language switch: either item `name_index` of the
// text-table list `name_key`, or its own name in both languages. compute()
// then gives only the cells after the name. A row without a name is shown
// as its cells stand.
struct ResultRow {
    QStringList cells;
    QString name_key;
    int name_index = -1;
    QString name_en, name_fa;
    // The shown row (its name, states and words) keeps the language of the
    // calculation at a switch (the export still takes the current language).
    bool name_stays_on_screen = false;
    // A declared row (result()): its value, cell `value_cell` after the name;
    // a state or "not applicable" follows the language like the name.
    std::optional<RowValue> value;
    int value_cell = 0;
    // Further cells in both languages, by their place after the name.
    std::vector<std::pair<int, RowValue>> worded;

    bool named() const { return !name_key.isEmpty() || !name_en.isEmpty(); }
    // Cell `at` (after the name) in both languages: row(...).words(1, "OK", "مناسب").
    ResultRow& words(int at, const QString& en, const QString& fa);
    // The same, shown in English on the screen in either language and saved
    // in the language of the moment.
    ResultRow& words_english_on_screen(int at, const QString& en, const QString& fa);
    // The same, shown in the language of the calculation until the next one
    // (a switch leaves it) and saved in the language of the moment.
    ResultRow& words_stay_on_screen(int at, const QString& en, const QString& fa);
};
// row("param_names", 0, {num(A), "mm²", "", ""})
inline ResultRow row(const QString& name_key, int name_index, const QStringList& cells)
{
    ResultRow r;
    r.cells = cells;
    r.name_key = name_key;
    r.name_index = name_index;
    return r;
}
// A row shown as its cells stand.
inline ResultRow plain_row(const QStringList& cells)
{
    ResultRow r;
    r.cells = cells;
    return r;
}
// A row without a name that the window writes in both languages, cell by
// cell (texts the core's codes give): the cells that differ are words in both
// languages that the screen keeps in the language of the calculation at a
// switch and a save writes in the language of the moment.
//   row_in_both({"Bolt 1", "24.00", "Pass"}, {"پیچ 1", "24.00", "موفق"})
ResultRow row_in_both(const QStringList& en, const QStringList& fa);
// row("Section Area", "مساحت مقطع", {num(A), "mm²"}): the name declared with the row.
inline ResultRow row(const QString& name_en, const QString& name_fa, const QStringList& cells)
{
    ResultRow r;
    r.cells = cells;
    r.name_en = name_en;
    r.name_fa = name_fa;
    return r;
}

// A declared result row: its name in both languages (or item `index` of a
// text list), its value, then its unit cell and further cells (a formula, its
// operands). The table shows the value in the current language (a state, at
// a switch, in the new one), the workbook holds a number as a number cell.
//   result("Section Area", "مساحت مقطع", quantity(A), "mm²")
//   result("param_names", 3, state_text("OK", "مناسب"), "", {"Vu <= φVn"})
// Without a unit the cells are the value and `further` (a table whose header
// names the unit). A further cell may be words in both languages.
ResultRow result(const QString& name_en, const QString& name_fa, const RowValue& value,
                 const std::optional<QString>& unit = std::nullopt, const RowCells& further = {});
ResultRow result(const QString& name_key, int name_index, const RowValue& value,
                 const std::optional<QString>& unit = std::nullopt, const RowCells& further = {});
// A declared row whose value follows cells of its own (the formula and the
// formula with its operands), then its unit and further cells:
//   result_after("param_names", 0, {"b × t", "100.00 × 10.00"}, quantity(A), "mm²")
ResultRow result_after(const QString& name_en, const QString& name_fa, const RowCells& before,
                       const RowValue& value, const std::optional<QString>& unit = std::nullopt,
                       const RowCells& further = {});
ResultRow result_after(const QString& name_key, int name_index, const RowCells& before, const RowValue& value,
                       const std::optional<QString>& unit = std::nullopt, const RowCells& further = {});

struct HeldResult {
    bool held = false;
    QString language;               // the language of the calculation
    QStringList headers;            // held-table: the headers shown at the calculation
    QString headers_key;            // their text list (the export takes its current language)
    std::vector<ResultRow> rows;    // the rows as shown
    // The inputs of the calculation (a declared flow): a save in another
    // language calculates them again in that language.
    std::optional<Inputs> inputs;
    QStringList values() const;     // held-values: the formatted value texts, in row order
};

class CalculatorWindow : public QMainWindow {
    Q_OBJECT
public:
    ~CalculatorWindow() override;

    QString language;
    TextTable texts;
    const WindowConfig config;

    // Members named as every calculator names them.
    QWidget* central_widget = nullptr;
    QVBoxLayout* main_layout = nullptr;
    QLabel* language_label = nullptr;
    QComboBox* language_combo = nullptr;
    QTabWidget* tab_widget = nullptr;
    QWidget* input_tab = nullptr;
    QPushButton* calculate_button = nullptr;
    QPushButton* save_button = nullptr;  // objectName save_excel_button or save_button
    QPushButton* clear_button = nullptr;
    QLabel* guide_image = nullptr;
    // Every picture frame, top to bottom (layout.picture_frames); [0] is guide_image.
    QVector<QLabel*> guide_images;
    QLabel* results_label = nullptr;
    QTableWidget* results_table = nullptr;
    HeldResult results_table_data;
    // The widgets of the fields by field name: labels (<name>_label),
    // line edits of number and text fields (<name>_edit), selectors
    // (<name>_combo), check boxes (<name>_check); further buttons by text key.
    QHash<QString, QLabel*> labels;
    QHash<QString, QLineEdit*> entries;
    QHash<QString, QComboBox*> combos;
    QHash<QString, QCheckBox*> checks;
    QHash<QString, QPushButton*> buttons;
    // The notes of the field tabs (layout.tab_notes) by text key.
    QHash<QString, QLabel*> notes;

    // The text of `key` in the current language.
    QString t(const QString& key) const { return texts.text(language, key); }
    // A failure told in the window's language: a rule's refusal by the
    // window's text for its code, a value that cannot be shown by its
    // quantity, a CalculationError as it stands; any other failure is the
    // library's English, which a Persian window words as unexplained_refusal().
    QString failure_text(const std::exception& e) const;
    QStringList tl(const QString& key) const { return texts.list(language, key); }
    // The current language's word of two.
    QString tr2(const QString& en, const QString& fa) const { return pick(language, en, fa); }
    // The refusal of a field whose text is no number, naming the field by its
    // label, in the current language.
    QString unreadable_text(const QString& field, const QString& text) const;
    QString unreadable_text(FieldId field) const;
    // A field's label without its colon (its name when it has none).
    QString field_caption(const QString& field) const;
    // A number as shown: two decimals (or `decimals`); throws NonFiniteValue for inf/NaN.
    static QString num(double value, int decimals = 2);


    // Texts of the window's own widgets that follow the language (label by
    // state): at every switch a label, button, check box or group box takes the text of
    // `key`, a table the headers of list `key` (fitted again when fitted);
    // `text` is asked again at every switch and at show_state_texts(). The
    // window declares them once, after making the widget, and overrides no
    // language hook for them.
    void text_by_key(QWidget* widget, const QString& key);
    void headers_by_key(QTableWidget* table, const QString& key);
    void text_by_state(QWidget* widget, std::function<QString()> text);
    // A list whose lines follow the language and the state (a list the
    // window only shows): refilled at every switch and at show_state_texts().
    void lines_by_state(QListWidget* list, std::function<QStringList()> lines);
    // `text` in a declared label until the next language switch, which puts
    // the declared text back (a summary in place of its prompt).
    void show_until_switch(QWidget* widget, const QString& text);
    // Every declared text set again (after a change of the state they show),
    // or only those of `widget`.
    void show_state_texts();
    void show_state_texts(QWidget* widget);
    // Each label lays its text out in the direction the text reads (a
    // Persian label right to left, so that its brackets and colon stand
    // where they belong and a wrapped line is not cut at its edge), each
    // selector in the window's language. The window's layout itself stays
    // left to right. The base runs it after building, after a language
    // switch, after Calculate and with the declared texts; a window that
    // sets texts of its own at other moments runs it after them.
    void follow_text_direction();

    // The current state of a field.
    int index(OptionField f) const;
    // The selector's current item as the value of a result row, in both
    // languages (a selector the window fills itself: its text as it stands).
    RowValue chosen_item(OptionField f) const;
    bool is_checked(CheckField f) const;
    QLineEdit* edit(FieldId f) const;
    QComboBox* combo(OptionField f) const;
    QCheckBox* check_box(CheckField f) const;
    void set_text(TextField f, const QString& text);
    // The save tick's timer (config.save_check_caption): single-shot, 3000
    // ms, started by each written file; its timeout restores the caption.
    // A child of the window, so a window closed during the tick takes it
    // along. Null until the first written file.
    QTimer* save_tick_timer() const { return save_tick_; }

public Q_SLOTS:
    virtual void change_language(int index);
    virtual void update_ui_texts();
    virtual void update_calculate_button();
    virtual void update_guide_image();
    virtual void calculate_button_pushed();
    // The save handler under the names the calculators use.
    void save_to_excel_button_pushed() { save_results(); }
    void save_to_excel() { save_results(); }
    void export_table() { save_results(); }
    // Every field back to its starting state, the table emptied, no held result.
    virtual void clear_fields();

protected:
    explicit CalculatorWindow(WindowConfig config, QWidget* parent = nullptr);

    // --- declarations, in the order of the left panel, before build() ------
    FieldBuilder<NumberField> number(const QString& name);
    FieldBuilder<OptionField> option(const QString& name);
    FieldBuilder<CheckField> check(const QString& name);
    FieldBuilder<TextField> text_field(const QString& name);
    // Short forms: a number field with label key <name>_label; an option
    // with label key <name>_label and items under `items_key`.
    NumberField add_input(const QString& name, const QString& default_text = QString());
    OptionField add_option(const QString& name, const QString& items_key);
    // A further button: objectName and text key `key`, placed by the layout.
    // `follows_calculate`: enabled exactly when Calculate is.
    QPushButton* add_button(const QString& key, bool follows_calculate = false);
    // A further button enabled exactly while a result is held (a Plot that
    // draws the calculated result): disabled until a calculation holds one,
    // an edit leaves it, a failure or Clear that drops the result disables it.
    QPushButton* add_button(const QString& key, ButtonFollows follows);
    // A result whose first row has `cells` cells stands under the headers of
    // text list `key`, the table as many columns as the list (a row of seven
    // texts under seven wide headers); any other result, every failure and
    // the table before a calculation stand under "table_headers". A language
    // switch shows the held result's headers in the new language.
    void headers_by_width(int cells, const QString& key);
    // A further button at the foot of field tab `tab` (layout.field_tabs),
    // below that tab's scrolling fields (always in view): objectName and text
    // key `key`, always enabled.
    QPushButton* add_tab_button(const QString& key, int tab);
    // A list of records with Add, Edit and Delete (record_list.h, which
    // defines it): the window keeps `records`; the base builds and places
    // the editor as `spec` says.
    template <typename Record>
    RecordList<Record>& record_list(std::vector<Record>& records, RecordListSpec spec);

    // Declares how the core's RuleError `code` is refused: the text of `key`
    // (by default "error_" + code), its placeholders filled with the rule's
    // values in order ("{}" two decimals, "{:.3f}" three; a value that is not
    // finite fills nothing), shown bare as `shows` says. The code "" stands
    // for every code the window declares nothing for.
    void refuse(const std::string& code, RefusalShows shows, const QString& key = {});
    // The declared refusal of a failure, or none.
    // The sentence for a rule's refusal that the window has no text for.
    QString unexplained_refusal() const;
    std::optional<Refusal> declared_refusal(const std::exception& e) const;
    // `text` with its placeholders filled with `values` (see refuse()).
    static QString filled_with(QString text, const std::vector<double>& values);

    // Builds the window from the declarations in the construction order:
    // frame, panels, connections, texts, starting texts, style, handlers.
    void build();
    // Runs the field declarations and build(); a failure shows the box
    // "Error initializing input fields: " with its reason and passes on, so
    // the construction fails (the launcher reports it).
    void build_guarded(const std::function<void()>& declare_fields);

    // --- hooks -------------------------------------------------------------
    // Whether a field is shown (and so needed) under the current options.
    // Default: the field's visible_when rule.
    virtual bool input_visible(const QString& name) const;
    // The calculator's rule, the same for live validation and the re-check.
    // Default: every shown number field meets its own rule.
    virtual bool inputs_valid(const Inputs& in) const;
    // Held-values: text after error_invalid_input naming the broken relation.
    virtual QString rule_suffix(const Inputs&) const { return {}; }
    // The re-check at Calculate. Default: the first shown field that breaks
    // its own rule is refused with its text; another broken rule as the flow
    // refuses it. Throw Refusal for texts of the window's own.
    virtual void check_at_calculate(const Inputs& in) const;
    // The first shown number field whose value breaks its own rule, or none.
    const FieldDecl* first_refused_field(const Inputs& in) const;
    // Marks each shown field whose text is refused (not a number, or against
    // its own rule) with a red border and a tool tip saying why.
    void mark_refused_fields(const Inputs& in);
    // While Calculate is disabled: the labels of the fields marked, as the
    // button's tool tip says them (empty when no field is marked).
    QString held_back_text() const;
    // Computes and formats the result rows; throws on failure. A window
    // with a Calculate flow of its own leaves it out: the default gives no rows.
    virtual std::vector<ResultRow> compute(const Inputs&) { return {}; }
    // Calculate has shown and held the rows compute() gave: the window shows
    // the rest of that result (its further tables and labels, from what
    // compute() kept; a warning box about it; a line above the table that
    // names what was chosen). Not run when a save calculates again in
    // another language, nor after a refusal or failure. Default: nothing.
    virtual void calculated() {}
    // The guide picture for the current options; empty: no picture.
    virtual QString picture_name() const { return {}; }
    // The picture of frame `frame` (layout.picture_frames); frame 0 takes
    // picture_name(), the others none unless the window says.
    virtual QString frame_picture_name(int frame) const { return frame == 0 ? picture_name() : QString(); }
    // An option or check box changed: by default shows the fields of the
    // new state, then reloads the picture and re-validates.
    virtual void option_changed(const QString& name, int index);
    // Validation finished: `valid` says whether Calculate is enabled.
    virtual void validation_changed(bool) {}
    // The sheets of the export (the held result as the flow says).
    virtual std::vector<Sheet> export_sheets() const;
    // Refilling switch: the texts of the new language are applied and the
    // signals are still held back; runs before the selector is refilled.
    virtual void language_texts_applied() {}
    // Fills a part of a panel with the window's own widgets (PanelPart); runs
    // in build() once the panel stands. Default: nothing.
    virtual void fill_panel(PanelPart, QVBoxLayout*) {}
    // Picture path in the calculator's Guide-Pic folder.
    QString picture_path(const QString& name) const;

    // --- helpers -----------------------------------------------------------
    // Shows and hides the fields by input_visible(), enables them by their rule.
    void update_visibility();
    // Reads the fields. Every needed number field must read as a number or
    // take its empty rule; with `empty_as_zero` an empty or hidden one reads as 0.
    // `tolerant`: an unreadable field is marked (Inputs::readable) instead of
    // failing the reading.
    Inputs read_inputs(bool empty_as_zero, bool tolerant = false) const;
    // Writes rows into the table (throws NonFiniteValue for an "inf"/"nan" cell).
    void show_rows(const std::vector<ResultRow>& rows);
    void show_error_row(const QString& message);
    // Shows the rows and holds them as the shown result: the current language
    // and the headers of text list `headers_key`. Throws like show_rows, and
    // then holds nothing new.
    void show_and_hold(std::vector<ResultRow> rows, const QString& headers_key = "table_headers");
    // Shows rows before any result (zeros, "N/A"), named rows by their names
    // in the current language; they are not held, and a language switch
    // renames them until the next calculation.
    void show_starting_rows(std::vector<ResultRow> rows);
    // A failure as the flow reports it: the box, the error row, no held result.
    void report_failure(const std::exception& e);
    void report_refusal(const Refusal& r);
    // Runs `body`; a refusal or failure is reported. Returns whether it ran through.
    template <typename F>
    bool guarded(F&& body);
    // The name of a row in the current language.
    QString row_name(const ResultRow& r) const;
    void message(int kind, const QString& title_en, const QString& title_fa, const QString& text);
    void error_box(const QString& text);
    void info_box(const QString& text);      // "Information" / "اطلاعات"
    void warning_box(const QString& text);   // "Warning" / "هشدار"
    void success_box(const QString& text);   // "Success" / "موفقیت"
    void save_results();
    // A failed save: the box of config.save.error_title_en/fa, else error_box.
    void save_error_box(const QString& text);
    // Loads a picture into the frame with the configured loader.
    void load_picture(const QString& file_name);
    void load_picture_into(QLabel* frame, const QString& file_name);
    bool held_values() const { return config.flow == Flow::HeldValues; }
    // The fields read as Calculate reads them.
    Inputs calculation_inputs();
    // The held result as the current language shows it: headers and row
    // names of that language; cells a calculation wrote in another language
    // calculated again from the same inputs (when the fields still hold them).
    HeldResult held_in_current_language();
    // export_sheets() over that result: every save writes the current language.
    std::vector<Sheet> sheets_in_current_language();

    QFrame* left_panel = nullptr;
    QFrame* middle_panel = nullptr;
    QFrame* right_panel = nullptr;
    QGridLayout* left_grid = nullptr;
    QVBoxLayout* middle_layout = nullptr;
    QVBoxLayout* right_layout = nullptr;
    QTabWidget* field_tabs = nullptr;  // layout.field_tabs: the tabs of the fields

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Qt's own texts (a field's menu, the standard buttons) follow the
    // language of the window the user works in.
    void changeEvent(QEvent* event) override;

private:
    template <typename Handle>
    friend class FieldBuilder;
    friend class RecordListEditor;
    void adopt_record_list(std::unique_ptr<RecordListEditor> editor);
    // The left grid's first row under the fields.
    int fields_end_row() const;
    // The record lists and the window's own widgets under the fields.
    void place_below_fields();
    std::vector<std::unique_ptr<RecordListEditor>> record_lists_;
    struct FollowingText {
        QPointer<QWidget> widget;
        QString key;                   // a text (or, for a table, a list) of the text table
        std::function<QString()> text; // or the text of the state
        std::function<QStringList()> lines;  // or the lines of a list
        std::optional<QString> until_switch; // shown in place of the declared text
    };
    std::vector<FollowingText> following_texts_;
    void show_following(const FollowingText& f);
    std::vector<ResultRow> starting_rows_;  // show_starting_rows, until a calculation
    FieldBuilder<NumberField> declare_number(const QString& name);
    int declare(FieldKind kind, const QString& name);
    FieldDecl& decl(int index) { return fields_[static_cast<std::size_t>(index)]; }
    const FieldDecl* find_field(const QString& name) const;
    // Shown and, by its needed_when rule, needed: read and checked.
    bool field_needed(const FieldDecl& f) const;

    // The pieces of build().
    void build_window_frame();
    void build_language_row();
    QGridLayout* build_input_page();
    void build_left_panel(QGridLayout* panels);
    void build_fields();
    void place_buttons();
    void build_picture_panel(QGridLayout* panels);
    void build_own_middle_panel(QGridLayout* panels);
    void build_results_panel(QGridLayout* panels);
    void connect_fields();
    void apply_style();
    QString window_style_sheet() const;
    void run_ending();

    std::vector<FieldDecl> fields_;
    struct DeclaredRefusal {
        RefusalShows shows;
        QString key;
    };
    std::map<std::string, DeclaredRefusal> refusals_;
    QStringList button_keys_;
    std::vector<std::pair<QString, int>> tab_buttons_;  // add_tab_button: key and tab
    QStringList following_buttons_;
    QStringList held_buttons_;  // add_button(key, ButtonFollows::HeldResult)
    void update_held_buttons();
    std::map<int, QString> headers_by_width_;  // headers_by_width: cells -> text list
    // The text list heading the result or the table as it now stands.
    QString shown_headers_key() const;
    // The table's columns and headers those of list `key` (headers_by_width),
    // the shown rows fitted again under them with `fit_rows`.
    void show_headers_of(const QString& key, bool fit_rows = false);
    SaveTexts save_;

    void refill_language_combo();
    void compact_hidden_rows();
    void fit_left_panel();
    void fit_columns();
    void share_picture_frames();
    TableFit column_fit_;  // the results table's widths and heights, measured once per content
    void copy_selected_cells();
    void change_language_refilling(int index);
    void restore_save_caption();
    bool save_caption_marked_ = false;
    QTimer* save_tick_ = nullptr;
    bool calculating_ = false;  // read_inputs() runs for Calculate
    bool save_enabled(bool valid) const;
    QScrollArea* left_scroll_ = nullptr;  // the fields' vertical scrolling
    QWidget* left_column_ = nullptr;      // the fields' panel and the buttons under it
    QWidget* left_buttons_ = nullptr;
    QGridLayout* button_grid_ = nullptr;
    QScrollArea* page_scroll_ = nullptr;   // the page of the panels
};

template <typename F>
bool CalculatorWindow::guarded(F&& body)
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

// --- FieldBuilder ---------------------------------------------------------
template <typename H>
FieldDecl& FieldBuilder<H>::decl() const { return window_->decl(index_); }
template <typename H>
FieldBuilder<H>& FieldBuilder<H>::label(const QString& en, const QString& fa)
{
    window_->texts.add(decl().name + "_label", en, fa);
    return *this;
}
template <typename H>
FieldBuilder<H>& FieldBuilder<H>::starts(const QString& text) { decl().default_text = text; return *this; }
template <typename H>
FieldBuilder<H>& FieldBuilder<H>::checked(bool on) { decl().default_checked = on; return *this; }
template <typename H>
FieldBuilder<H>& FieldBuilder<H>::items(const QStringList& en, const QStringList& fa)
{
    decl().items_key = decl().name + "_items";
    window_->texts.add(decl().items_key, en, fa);
    return *this;
}
template <typename H>
FieldBuilder<H>& FieldBuilder<H>::items_key(const QString& key) { decl().items_key = key; return *this; }
template <typename H>
FieldBuilder<H>& FieldBuilder<H>::unit(const QString& u) { decl().unit = u; return *this; }
template <typename H>
FieldBuilder<H>& FieldBuilder<H>::empty_means(double value)
{
    decl().empty = EmptyRule::Value;
    decl().empty_value = value;
    return *this;
}
template <typename H>
FieldBuilder<H>& FieldBuilder<H>::empty_means(NumberField other)
{
    decl().empty = EmptyRule::OtherField;
    decl().empty_field = other.index;
    return *this;
}
template <typename H>
FieldBuilder<H>& FieldBuilder<H>::empty_is_absent()
{
    decl().empty = EmptyRule::Absent;
    return *this;
}
template <typename H>
FieldBuilder<H>& FieldBuilder<H>::empty_fails_at_calculate()
{
    decl().empty_fails_at_calculate = true;
    return *this;
}
template <typename H>
FieldBuilder<H>& FieldBuilder<H>::needed_when(std::function<bool()> rule)
{
    decl().needed_when = std::move(rule);
    return *this;
}
template <typename H>
FieldBuilder<H>& FieldBuilder<H>::visible_when(std::function<bool()> rule)
{
    decl().visible_when = std::move(rule);
    return *this;
}
template <typename H>
FieldBuilder<H>& FieldBuilder<H>::enabled_when(std::function<bool()> rule)
{
    decl().enabled_when = std::move(rule);
    return *this;
}
template <typename H>
FieldBuilder<H>& FieldBuilder<H>::accepts(std::function<bool(double)> rule, const QString& refusal_key)
{
    decl().accepts = std::move(rule);
    decl().refusal_key = refusal_key;
    return *this;
}
template <typename H>
FieldBuilder<H>& FieldBuilder<H>::positive(const QString& refusal_key)
{
    // A value that shows as 0.00 is refused as a zero is.
    return accepts([](double v) { return shows_above_zero(v); }, refusal_key);
}
template <typename H>
FieldBuilder<H>& FieldBuilder<H>::above_zero(const QString& refusal_key)
{
    return accepts([](double v) { return v > 0.0; }, refusal_key);
}
template <typename H>
FieldBuilder<H>& FieldBuilder<H>::non_negative(const QString& refusal_key)
{
    return accepts([](double v) { return v >= 0.0; }, refusal_key);
}
template <typename H>
FieldBuilder<H>& FieldBuilder<H>::caption_on_box()
{
    decl().caption_on_box = true;
    return *this;
}
template <typename H>
FieldBuilder<H>& FieldBuilder<H>::editable()
{
    decl().editable = true;
    return *this;
}
template <typename H>
FieldBuilder<H>& FieldBuilder<H>::on_tab(int tab)
{
    decl().tab = tab;
    return *this;
}

// Style sheet of the calculator windows' light look.
QString light_style(const QString& background);
// Style sheet of one option selector in a look other than Frame (empty for Frame).
QString selector_style(SelectorLook look);

// A results-table cell holding `text`, with the whole text as its tool tip.
QTableWidgetItem* result_item(const QString& text);

}  // namespace kelvaron::ui
