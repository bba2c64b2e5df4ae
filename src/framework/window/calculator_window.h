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
#include <QHash>
#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <stdexcept>
#include <vector>

#include "framework/window/text_table.h"
#include "framework/window/workbook.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QVBoxLayout;
class QFrame;

namespace kelvaron::ui {

enum class LanguageSwitch { Plain, Refilling };
enum class WindowEnding { ShowMaximized, ShowNormal, NotShown, MaximizeByTimer };
enum class ResultsForm { HeldTable, HeldValues, None };
enum class PictureLoader { Reporting, Clearing, Silent, Fitted, Resampled, TextInFrame, None };
enum class ExportKind { Excel, Csv };
// The look of the option selectors (not the language selector).
//   Frame: the combo look of the light style.
//   White: a style sheet of their own, white ("#FFFFFF") with a one-pixel
//     "#D1D5DB" border, corners 6 and inner spacing 8; the rest as Frame.
//   WhiteWithList: as White with text "#111827", hovered "#E2E8F0", a
//     drop-down without border and a white item list.
enum class SelectorLook { Frame, White, WhiteWithList };

struct WindowConfig {
    // Folder of the calculator in the program folder (its Guide-Pic and data files).
    QString folder_path;
    QString start_language = "fa";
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
    bool tab_page = true;            // the input page inside a tab widget
    bool scroll_left_panel = false;  // the left panel inside a vertical scroll area
    // The scroll area's bars in the look of the results table's (12-pixel
    // track "#E2E8F0", handle "#6B7280", no arrow buttons).
    bool table_look_scroll_bars = false;
    // > 0: after every update_visibility() each left-panel row that shows a
    // widget is at least this high and a row of hidden inputs takes no room.
    int compact_row_height = 0;
    SelectorLook selector_look = SelectorLook::Frame;
    // false: no middle panel (and no guide_image); the results panel stands
    // in the second column, beside the left panel.
    bool picture_panel = true;
    QVector<int> panel_widths{450, 360, 450};  // least widths of the panel columns
    QSize picture_frame{350, 450};
    PictureLoader loader = PictureLoader::Reporting;
    QSize loader_size;               // the box of the fitted and resampled loaders
    QVector<int> column_widths{150, 100, 60, 100, 100};
    int table_width = 650;           // 0: the table takes the width of its panel
    int initial_rows = -1;           // -1: the number of param_names
    ResultsForm results_form = ResultsForm::HeldTable;
    ExportKind export_kind = ExportKind::Excel;
    QString default_file_name;       // proposed in the save dialog; empty: none
    QString sheet_name = "Sheet1";   // held-table worksheet (held-values always "Sheet1")
    bool save_check_caption = false; // "✓ " before the save caption for 3000 ms after a save
    bool critical_no_results = false;  // held-values: critical box instead of a warning
};

// A failure whose description is shown as it is (after the window's prefix).
class CalculationError : public std::runtime_error {
public:
    explicit CalculationError(const QString& description)
        : std::runtime_error(description.toStdString()) {}
};

// One row of the results table: one display text per column, in column
// order. A row with a `name_key` gets its name (column 0) from item
// `name_index` of that text-table list, so a language switch can rename it:
// compute() then gives only the cells after the name, and the window puts the
// name in front. A row without a key is shown as its cells stand.
struct ResultRow {
    QStringList cells;
    QString name_key;
    int name_index = -1;
};
// row("param_names", 0, {num(A), "mm²", "", ""})
inline ResultRow row(const QString& name_key, int name_index, const QStringList& cells)
{
    return ResultRow{cells, name_key, name_index};
}

// The inputs as numbers, by input name.
class Inputs {
public:
    double operator[](const QString& name) const { return values_.value(name, 0.0); }
    bool has(const QString& name) const { return values_.contains(name); }
    void set(const QString& name, double v) { values_[name] = v; }

private:
    QHash<QString, double> values_;
};

struct HeldResult {
    bool held = false;
    QString language;               // the language of the calculation
    QStringList headers;            // held-table: the headers shown at the calculation
    std::vector<ResultRow> rows;    // the rows as shown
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
    QLabel* guide_image = nullptr;
    QLabel* results_label = nullptr;
    QTableWidget* results_table = nullptr;
    HeldResult results_table_data;
    QHash<QString, QLabel*> labels;       // by input or option name
    QHash<QString, QLineEdit*> entries;   // by input name
    QHash<QString, QComboBox*> combos;    // by option name

    // The text of `key` in the current language.
    QString t(const QString& key) const { return texts.text(language, key); }
    QStringList tl(const QString& key) const { return texts.list(language, key); }
    // A number as shown: two decimals (or `decimals`); throws NonFiniteValue for inf/NaN.
    static QString num(double value, int decimals = 2);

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

protected:
    explicit CalculatorWindow(WindowConfig config, QWidget* parent = nullptr);

    // Declarations, in the order of the left panel, before build().
    void add_input(const QString& name, const QString& default_text = QString());
    // An option selector: label key <name>_label, items under `items_key`.
    void add_option(const QString& name, const QString& items_key);
    // A further button: objectName and text key `key`, placed by place_buttons().
    QPushButton* add_button(const QString& key);

    // Builds the window from the declarations (construction steps 2 to 9).
    void build();

    // --- hooks -------------------------------------------------------------
    // Whether an input is shown (and so needed) under the current options.
    virtual bool input_visible(const QString& name) const;
    // The calculator's rule, the same for live validation and the re-check.
    virtual bool inputs_valid(const Inputs& in) const = 0;
    // Held-values form: text after error_invalid_input naming the broken relation.
    virtual QString rule_suffix(const Inputs&) const { return {}; }
    // Computes and formats the result rows; throws on failure.
    virtual std::vector<ResultRow> compute(const Inputs& in) = 0;
    // The guide picture for the current options; empty: no picture.
    virtual QString picture_name() const { return {}; }
    // An option selector changed: by default shows the inputs of the new
    // option, then reloads the picture and re-validates.
    virtual void option_changed(const QString& name, int index);
    // Places Calculate, the save button and the further buttons in the left
    // panel from `row` on. Default: Calculate in row, the save button below,
    // both in column 1; further buttons below them.
    virtual void place_buttons(QGridLayout* grid, int row);
    // Validation finished: `valid` says whether Calculate is enabled.
    virtual void validation_changed(bool) {}
    // Builds the sheets of the export (the held result as the form says).
    virtual std::vector<Sheet> export_sheets() const;
    // The text key of the row names of the shown result.
    virtual QString param_names_key() const { return "param_names"; }
    // Refilling switch: the texts of the new language are applied and the
    // signals are still held back; runs before the selector is refilled.
    virtual void language_texts_applied() {}
    // Picture path in the calculator's Guide-Pic folder.
    QString picture_path(const QString& name) const;

    // --- helpers -----------------------------------------------------------
    // Shows and hides the inputs by input_visible().
    void update_visibility();
    // Reads the inputs. Held-table: every needed input must read as a
    // number. Held-values: an empty or hidden input reads as 0.
    Inputs read_inputs(bool empty_as_zero) const;
    // Writes rows into the table (throws NonFiniteValue for an "inf"/"nan" cell).
    void show_rows(const std::vector<ResultRow>& rows);
    void show_error_row(const QString& message);
    // Shows the rows and holds them as the shown result: the current language
    // and the headers of text list `headers_key`. Throws like show_rows, and
    // then holds nothing new.
    void show_and_hold(std::vector<ResultRow> rows, const QString& headers_key = "table_headers");
    void message(int kind, const QString& title_en, const QString& title_fa, const QString& text);
    void error_box(const QString& text);
    void info_box(const QString& text);      // "Information" / "اطلاعات"
    void warning_box(const QString& text);   // "Warning" / "هشدار"
    void success_box(const QString& text);   // "Success" / "موفقیت"
    void save_results();
    // Loads a picture into the frame with the configured loader.
    void load_picture(const QString& file_name);

    QFrame* left_panel = nullptr;
    QFrame* middle_panel = nullptr;
    QFrame* right_panel = nullptr;
    QGridLayout* left_grid = nullptr;
    QVBoxLayout* middle_layout = nullptr;
    QVBoxLayout* right_layout = nullptr;
    QHash<QString, QPushButton*> buttons;  // further buttons by text key

private:
    struct Field {
        bool option;
        QString name;
        QString items_key;
        QString default_text;
    };
    std::vector<Field> fields_;
    QStringList button_keys_;

    void refill_language_combo();
    void apply_light_style();
    void compact_hidden_rows();
    void change_language_refilling(int index);
    void restore_save_caption();
    bool save_caption_marked_ = false;
};

// Style sheet of the calculator windows' light look.
QString light_style(const QString& background);
// Style sheet of one option selector in a look other than Frame (empty for Frame).
QString selector_style(SelectorLook look);

// A results-table cell holding `text`, with the whole text as its tool tip.
QTableWidgetItem* result_item(const QString& text);

}  // namespace kelvaron::ui
