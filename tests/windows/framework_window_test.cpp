// The calculator-window framework through two small windows declared only
// through it: one of the held-table form, one of the held-values form with
// the refilling language switch.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QFontMetrics>
#include <QPainter>
#include <QProxyStyle>
#include <QTest>
#include <algorithm>
#include <sys/stat.h>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "framework/program_folder.h"
#include "framework/window/calculator_window.h"
#include "framework/window/further_table.h"
#include "framework/window/selector_box.h"
#include "framework/window/table_fit.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using namespace kelvaron::ui;

namespace {

// The direction the painter lays the selector's item out in, as the style
// is asked to draw it.
class LabelDirectionStyle : public QProxyStyle {
public:
    mutable std::optional<Qt::LayoutDirection> painted;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_ComboBoxLabel) painted = painter->layoutDirection();
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace
using kelvaron::test::DialogRecorder;

namespace {

WindowConfig table_config()
{
    WindowConfig c;
    c.folder_path = "TestFolder";
    c.ending = WindowEnding::NotShown;
    c.default_file_name = "TestResults.xlsx";
    c.sheet_name = "TestResults";
    return c;
}

// Two lengths a and b: their sum, product and ratio. b = 7 makes the
// product overflow to infinity, a check that a non-finite value never shows.
class TableWindow : public CalculatorWindow {
public:
    using CalculatorWindow::add_button;
    using CalculatorWindow::headers_by_width;
    // `declare`: further declarations of a test, before build().
    explicit TableWindow(WindowConfig c = table_config(), const std::function<void(TableWindow&)>& declare = {})
        : CalculatorWindow(std::move(c))
    {
        add_common_texts(texts, CommonKeys::HeldTable, LanguageItems::PersianEnglish);
        texts.add("window_title", "Test Window", "پنجره آزمایشی");
        texts.add("a_label", "Length (a) (mm):", "طول (a) (mm):");
        texts.add("b_label", "Width (b) (mm):", "عرض (b) (mm):");
        texts.add("error_invalid_input", "Please enter positive values.", "لطفاً مقادیر مثبت وارد کنید.");
        texts.add("table_headers", QStringList{"Parameter", "Value", "Unit", "Calculation Details", "Status"},
                  QStringList{"پارامتر", "مقدار", "واحد", "توضیحات محاسبات", "وضعیت"});
        texts.add("param_names", QStringList{"Sum", "Product", "Ratio"}, QStringList{"مجموع", "حاصلضرب", "نسبت"});
        add_input("a");
        add_input("b");
        if (declare) declare(*this);
        build();
    }
    QString picture = "TestGuide.png";

protected:
    bool inputs_valid(const Inputs& in) const override { return in["a"] > 0 && in["b"] > 0; }
    std::vector<ResultRow> compute(const Inputs& in) override
    {
        const double product = in["b"] == 7 ? in["a"] * 1e308 * 10 : in["a"] * in["b"];
        return {row("param_names", 0, {num(in["a"] + in["b"]), "mm"}),
                row("param_names", 1, {num(product), "mm²"}),
                row("param_names", 2, {num(in["a"] / in["b"]), ""})};
    }
    QString picture_name() const override { return picture; }
};

// A table window whose result is the rows it is given.
class RowsWindow : public TableWindow {
public:
    using TableWindow::TableWindow;
    std::vector<QStringList> shown;

protected:
    std::vector<ResultRow> compute(const Inputs&) override
    {
        std::vector<ResultRow> out;
        for (const QStringList& cells : shown) out.push_back(plain_row(cells));
        return out;
    }
};

// No live validation: every check at the press, in the window's own words
// and order (b first).
class PressWindow : public TableWindow {
public:
    PressWindow() : TableWindow(press_config()) {}
    static WindowConfig press_config()
    {
        WindowConfig c = table_config();
        c.checks_at_press = true;
        c.fields_read_by_compute = true;
        return c;
    }

protected:
    void check_at_calculate(const Inputs& in) const override
    {
        if (!in.readable(FieldId{1})) throw Refusal::box_only("b first, as a number");
        if (!in.readable(FieldId{0})) throw Refusal::box_only("then a, as a number");
    }
};

// A window whose compute() reads its field "a" itself (the field "b" stands
// for one that Calculate does not read) and keeps a further row that
// calculated() shows.
class OwnReadingWindow : public TableWindow {
public:
    OwnReadingWindow() : TableWindow(own_reading_config())
    {
        further = new QTableWidget(0, 3, this);
    }
    QTableWidget* further = nullptr;
    std::vector<ResultRow> kept, shown_rows;
    int computed = 0, shown = 0;

protected:
    static WindowConfig own_reading_config()
    {
        WindowConfig c = table_config();
        c.fields_read_by_compute = true;
        return c;
    }
    std::vector<ResultRow> compute(const Inputs&) override
    {
        ++computed;
        const auto a = read_number(entries["a"]->text().toStdString());
        if (!a) throw Refusal::box_only(tr2("a is no number", "a عدد نیست"));
        kept = {row_in_both({"Bolt 1", num(*a), "Pass"}, {"پیچ 1", num(*a), "موفق"})};
        return {row("param_names", 0, {num(*a), "mm"})};
    }
    void calculated() override
    {
        ++shown;
        shown_rows = kept;
        show_further_rows(further, row_texts(shown_rows, language, true));
    }
};

WindowConfig values_config()
{
    WindowConfig c = table_config();
    c.flow = Flow::HeldValues;
    c.language_switch = LanguageSwitch::Refilling;
    c.loader = PictureLoader::Silent;
    c.layout.column_widths = {200, 100, 60};
    c.layout.table_width = 450;
    c.default_file_name = "ValuesResults.xlsx";
    return c;
}

class ValuesWindow : public CalculatorWindow {
public:
    ValuesWindow() : CalculatorWindow(values_config())
    {
        add_common_texts(texts, CommonKeys::HeldValues, LanguageItems::EnglishFarsi);
        texts.add("window_title", "Values Window", "پنجره مقادیر");
        texts.add("shape_label", "Shape:", "شکل:");
        texts.add("shapes", QStringList{"Square", "Circle"}, QStringList{"مربع", "دایره"});
        texts.add("a_label", "Side (a) (mm):", "ضلع (a) (mm):");
        texts.add("d_label", "Diameter (d) (mm):", "قطر (d) (mm):");
        texts.add("error_invalid_input", "Please enter positive values.", "لطفاً مقادیر مثبت وارد کنید.");
        texts.add("table_headers", QStringList{"Parameter", "Value", "Unit"}, QStringList{"پارامتر", "مقدار", "واحد"});
        texts.add("param_names", QStringList{"Area"}, QStringList{"مساحت"});
        add_option("shape", "shapes");
        add_input("a");
        add_input("d");
        build();
    }

protected:
    bool circle() const { return combos["shape"]->currentIndex() == 1; }
    bool input_visible(const QString& name) const override { return name == (circle() ? "d" : "a"); }
    bool inputs_valid(const Inputs& in) const override { return circle() ? in["d"] > 0 : in["a"] > 0 && in["a"] < 1000; }
    QString rule_suffix(const Inputs&) const override { return circle() ? "" : " (a < 1000)"; }
    std::vector<ResultRow> compute(const Inputs& in) override
    {
        const double area = circle() ? M_PI * in["d"] * in["d"] / 4 : in["a"] * in["a"];
        return {row("param_names", 0, {num(area), "mm²"})};
    }
};

}  // namespace

class FrameworkWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir program_;
    QTemporaryDir out_;

    QString guide(const QString& name) const { return program_.filePath("TestFolder/Guide-Pic/" + name); }
    void write_picture(const QString& name, int w, int h)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::red);
        QVERIFY(img.save(guide(name), "PNG"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(program_.isValid() && out_.isValid());
        QVERIFY(QDir(program_.path()).mkpath("TestFolder/Guide-Pic"));
        write_picture("TestGuide.png", 700, 100);  // a wide picture
        set_program_folder(program_.path());
        QDir::setCurrent(out_.path());
    }

    void fresh_window_has_empty_inputs_and_disabled_buttons()
    {
        DialogRecorder dialogs;
        TableWindow w;
        QCOMPARE(w.entries["a"]->text(), QString());
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(!w.save_button->isEnabled());
        QCOMPARE(w.save_button->objectName(), QString("save_excel_button"));
        QCOMPARE(w.results_table->rowCount(), 3);
        QCOMPARE(w.results_table->columnCount(), 5);
        QCOMPARE(w.results_table->maximumWidth(), 650);  // the widest it takes; it shares a narrower panel
        QCOMPARE(w.windowTitle(), QString("پنجره آزمایشی"));
        QCOMPARE(w.language_combo->itemText(0), QString("فارسی"));
        QVERIFY(dialogs.messages.empty());
        QVERIFY(w.findChild<QLineEdit*>("a_edit"));
        QVERIFY(w.findChild<QLabel*>("b_label"));
    }

    void number_reading_drives_the_buttons_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "12" << true;
        QTest::newRow("blanks") << " 12 " << true;
        QTest::newRow("exponent") << "1.2e1" << true;
        QTest::newRow("persian") << QString::fromUtf8("۱۲") << true;
        QTest::newRow("fullwidth") << QString::fromUtf8("１２") << true;
        QTest::newRow("devanagari") << QString::fromUtf8("१२") << true;
        QTest::newRow("arabic decimal separator") << QString::fromUtf8("١٢٫٠") << true;
        QTest::newRow("comma") << "12,5" << false;
        QTest::newRow("letters") << "12a" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("zero breaks the rule") << "0" << false;
        QTest::newRow("nan") << "nan" << false;
        QTest::newRow("overflow") << "1e400" << false;
    }
    void number_reading_drives_the_buttons()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        DialogRecorder dialogs;
        TableWindow w;
        kelvaron::test::type_into(&w, "a_edit", text);
        QVERIFY(!w.calculate_button->isEnabled());  // b still empty
        kelvaron::test::type_into(&w, "b_edit", "2");
        QCOMPARE(w.calculate_button->isEnabled(), valid);
        if (valid) {
            w.calculate_button->click();
            QCOMPARE(w.results_table->item(0, 1)->text(), QString("14.00"));
        }
    }

    void clearing_an_input_toggles_both_buttons_and_save_writes_the_earlier_result()
    {
        DialogRecorder dialogs;
        TableWindow w;
        kelvaron::test::type_into(&w, "a_edit", "3");
        kelvaron::test::type_into(&w, "b_edit", "4");
        w.calculate_button->click();
        QVERIFY(w.save_button->isEnabled());
        kelvaron::test::type_into(&w, "a_edit", "");
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(!w.save_button->isEnabled());
        kelvaron::test::type_into(&w, "a_edit", "30");
        QVERIFY(w.calculate_button->isEnabled());
        QVERIFY(w.save_button->isEnabled());
        const QString path = out_.filePath("earlier.xlsx");
        dialogs.save_answers << path;
        w.save_button->click();
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(sheets.size(), std::size_t(1));
        QCOMPARE(sheets[0].rows()[1][1], QString("7.00"));  // 3 + 4, not 30 + 4
        QCOMPARE(dialogs.last().title, QString("موفقیت"));
        // The path keeps its left-to-right order inside the Persian text.
        QCOMPARE(dialogs.last().text, QString("نتایج در فایل %1 ذخیره شد.").arg(QChar(0x2066) + QDir::toNativeSeparators(path) + QChar(0x2069)));
        QCOMPARE(dialogs.save_requests.back().title, QString("ذخیره نتایج"));
        QCOMPARE(dialogs.save_requests.back().filter, QString("Excel Files (*.xlsx)"));
        QCOMPARE(dialogs.save_requests.back().proposed_path, QString("TestResults.xlsx"));
    }

    void language_switch_relabels_texts_only()
    {
        DialogRecorder dialogs;
        TableWindow w;
        kelvaron::test::type_into(&w, "a_edit", "3");
        kelvaron::test::type_into(&w, "b_edit", "4");
        w.calculate_button->click();
        const auto before = kelvaron::test::table_rows(w.results_table);
        w.language_combo->setCurrentIndex(1);
        QCOMPARE(w.language, QString("en"));
        QCOMPARE(w.windowTitle(), QString("Test Window"));
        QCOMPARE(w.labels["a"]->text(), QString("Length (a) (mm):"));
        QCOMPARE(w.calculate_button->text(), QString("Calculate"));
        QCOMPARE(w.save_button->text(), QString("Save to Excel"));
        QCOMPARE(w.tab_widget->tabText(0), QString("Inputs"));
        QCOMPARE(kelvaron::test::table_headers(w.results_table).first(), QString("Parameter"));
        const auto after = kelvaron::test::table_rows(w.results_table);
        QCOMPARE(after[0][0], QString("Sum"));
        QCOMPARE(w.results_table->item(0, 0)->toolTip(), QString("Sum"));
        for (std::size_t r = 0; r < after.size(); ++r)
            QCOMPARE(after[r].mid(1), before[r].mid(1));
        QCOMPARE(w.entries["a"]->text(), QString("3"));
        // The selector is never refilled by the plain switch.
        QCOMPARE(w.language_combo->itemText(0), QString("فارسی"));
        w.language_combo->setCurrentIndex(0);
        QCOMPARE(w.results_table->item(0, 0)->text(), QString("مجموع"));
    }

    void own_widgets_follow_the_language_by_key_and_by_state()
    {
        TableWindow w;
        w.texts.add("own_note", "A note", "یادداشت");
        w.texts.add("own_headers", QStringList{"Bolt", "Force"}, QStringList{"پیچ", "نیرو"});
        w.texts.add("own_button", "Check & Draw", "بررسی و رسم");
        auto* note = new QLabel(&w);
        auto* button = new QPushButton(&w);
        auto* table = new QTableWidget(0, 2, &w);
        auto* state = new QLabel(&w);
        int bolts = 3;
        w.text_by_key(note, "own_note");
        w.text_by_key(button, "own_button");
        w.headers_by_key(table, "own_headers");
        w.text_by_state(state, [&] { return w.tr2("%1 bolts", "%1 پیچ").arg(bolts); });
        w.show_state_texts();
        QCOMPARE(note->text(), QString("یادداشت"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QString("نیرو"));
        QCOMPARE(state->text(), QString("3 پیچ"));
        bolts = 4;
        w.language_combo->setCurrentIndex(1);
        QCOMPARE(note->text(), QString("A note"));
        QCOMPARE(button->text(), QString("Check && Draw"));  // shown with its ampersand
        QCOMPARE(kelvaron::test::table_headers(table), (QStringList{"Bolt", "Force"}));
        QCOMPARE(state->text(), QString("4 bolts"));
        // A widget gone before the window is passed over.
        delete note;
        w.language_combo->setCurrentIndex(0);
        QCOMPARE(state->text(), QString("4 پیچ"));
    }

    void a_result_stands_under_the_headers_of_its_width()
    {
        DialogRecorder dialogs;
        RowsWindow w(table_config(), [](TableWindow& t) {
            t.texts.add("pair_headers", QStringList{"Name", "Value"}, QStringList{"نام", "مقدار"});
            t.headers_by_width(2, "pair_headers");
        });
        kelvaron::test::type_all(&w, "a=3 b=4");
        w.shown = {{"x", "1.00"}};
        w.calculate_button->click();
        QCOMPARE(kelvaron::test::table_headers(w.results_table), (QStringList{"نام", "مقدار"}));
        QCOMPARE(kelvaron::test::table_rows(w.results_table), (std::vector<QStringList>{{"x", "1.00"}}));
        // A switch keeps the result's headers, in the new language.
        w.language_combo->setCurrentIndex(1);
        QCOMPARE(kelvaron::test::table_headers(w.results_table), (QStringList{"Name", "Value"}));
        QCOMPARE(kelvaron::test::table_rows(w.results_table), (std::vector<QStringList>{{"x", "1.00"}}));
        // A row of another width stands under the ordinary headers.
        w.shown = {{"x", "1.00", "mm", "", ""}};
        w.calculate_button->click();
        QCOMPARE(w.results_table->columnCount(), 5);
        QCOMPARE(kelvaron::test::table_headers(w.results_table).first(), QString("Parameter"));
        // So does a refusal after a wide result.
        w.shown = {{"x", "1.00"}};
        w.calculate_button->click();
        QCOMPARE(w.results_table->columnCount(), 2);
        kelvaron::test::type_into(&w, "a_edit", "0");
        w.calculate_button_pushed();
        QCOMPARE(dialogs.last().text, QString("Please enter positive values."));
        QCOMPARE(kelvaron::test::table_headers(w.results_table).size(), 5);
        QCOMPARE(w.results_table->item(0, 0)->text(), QString("Error"));
        w.language_combo->setCurrentIndex(0);
        QCOMPARE(kelvaron::test::table_headers(w.results_table).first(), QString("پارامتر"));
    }

    void a_button_that_follows_the_held_result()
    {
        DialogRecorder dialogs;
        TableWindow w(table_config(), [](TableWindow& t) {
            t.texts.add("plot_button", "Plot", "رسم");
            t.add_button("plot_button", ButtonFollows::HeldResult);
        });
        QPushButton* plot = w.buttons["plot_button"];
        QVERIFY(!plot->isEnabled());
        kelvaron::test::type_all(&w, "a=3 b=4");
        QVERIFY(w.calculate_button->isEnabled());
        QVERIFY(!plot->isEnabled());  // nothing held yet
        w.calculate_button->click();
        QVERIFY(plot->isEnabled());
        // An edit keeps the held result and the button, a refused text too.
        kelvaron::test::type_into(&w, "a_edit", "x");
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(plot->isEnabled());
        // A failed calculation drops the result.
        kelvaron::test::type_all(&w, "a=3 b=7");
        w.calculate_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QVERIFY(!plot->isEnabled());
        kelvaron::test::type_into(&w, "b_edit", "4");
        w.calculate_button->click();
        QVERIFY(plot->isEnabled());
        // A refusal at Calculate drops it too, as Clear does.
        kelvaron::test::type_into(&w, "a_edit", "0");
        w.calculate_button_pushed();
        QVERIFY(!plot->isEnabled());
        kelvaron::test::type_into(&w, "a_edit", "3");
        w.calculate_button->click();
        QVERIFY(plot->isEnabled());
        w.clear_fields();
        QVERIFY(!plot->isEnabled());
    }

    void a_failure_row_of_its_own_cells_may_keep_the_held_result()
    {
        DialogRecorder dialogs;
        WindowConfig c = table_config();
        c.error_row = ErrorRow::Cells;
        c.error_row_cells = QStringList{"{header}", "{message}", QString()};
        c.failure_keeps_held = true;
        c.recalculate_on_switch = true;
        TableWindow w(c);
        kelvaron::test::type_all(&w, "a=3 b=4");
        w.calculate_button->click();
        kelvaron::test::type_into(&w, "b_edit", "7");  // the product overflows
        w.calculate_button->click();
        const QStringList row = kelvaron::test::table_rows(w.results_table).at(0);
        QCOMPARE(row.at(0), QString("پارامتر"));
        QVERIFY(!row.at(1).isEmpty());
        QCOMPARE(row.at(2), QString());
        QVERIFY(w.results_table_data.held);
        // The switch calculates again: the failure in the new language.
        w.language_combo->setCurrentIndex(1);
        QCOMPARE(w.results_table->item(0, 0)->text(), QString("Parameter"));
        kelvaron::test::type_into(&w, "b_edit", "4");
        w.language_combo->setCurrentIndex(0);
        QCOMPARE(w.results_table->item(0, 0)->text(), QString("مجموع"));
        QCOMPARE(w.results_table->item(0, 1)->text(), QString("7.00"));
    }

    void texts_of_the_state_follow_an_option_and_clear()
    {
        DialogRecorder dialogs;
        ValuesWindow w;
        auto* note = new QLabel(&w);
        w.text_by_state(note, [&w] { return w.combos["shape"]->currentIndex() == 1 ? QString("round") : QString("square"); });
        w.show_state_texts();
        QCOMPARE(note->text(), QString("square"));
        kelvaron::test::choose(&w, "shape_combo", 1);
        QCOMPARE(note->text(), QString("round"));
        w.clear_fields();
        QCOMPARE(note->text(), QString("square"));
    }

    void own_lists_and_summaries_follow_the_language()
    {
        TableWindow w;
        w.texts.add("own_prompt", "Press Calculate.", "محاسبه را بزنید.");
        auto* prompt = new QLabel(&w);
        auto* count = new QLabel(&w);
        auto* list = new QListWidget(&w);
        QStringList holes{"1"};
        const auto lines = [&] {
            QStringList out;
            for (const QString& h : holes) out << w.tr2("Hole ", "سوراخ ") + h;
            return out;
        };
        w.text_by_key(prompt, "own_prompt");
        w.text_by_state(count, [&] { return QString::number(holes.size()); });
        w.lines_by_state(list, lines);
        w.show_state_texts();
        QCOMPARE(list->item(0)->text(), QString("سوراخ 1"));
        // The summary stays through a refresh of the state; one widget alone
        // is refreshed without the others.
        w.show_until_switch(prompt, "Ag = 500.00");
        holes << "2";
        w.show_state_texts(list);
        QCOMPARE(list->count(), 2);
        QCOMPARE(count->text(), QString("1"));
        w.show_state_texts();
        QCOMPARE(prompt->text(), QString("Ag = 500.00"));
        QCOMPARE(count->text(), QString("2"));
        // A switch puts the prompt back and every line in the new language.
        w.language_combo->setCurrentIndex(1);
        QCOMPARE(prompt->text(), QString("Press Calculate."));
        QCOMPARE(list->item(1)->text(), QString("Hole 2"));
        w.show_state_texts();
        QCOMPARE(prompt->text(), QString("Press Calculate."));
    }

    void checks_at_press_leave_every_check_to_the_window()
    {
        DialogRecorder dialogs;
        PressWindow w;
        // Enabled with nothing typed, and after a text that is no number.
        QVERIFY(w.calculate_button->isEnabled());
        QVERIFY(w.save_button->isEnabled());
        kelvaron::test::type_into(&w, "a_edit", "x");
        QVERIFY(w.calculate_button->isEnabled());
        QVERIFY(!w.entries["a"]->property("refused").toBool());
        // a is not readable, yet b is the window's first check.
        w.calculate_button->click();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().text, QString("b first, as a number"));
        kelvaron::test::type_into(&w, "b_edit", "4");
        w.calculate_button->click();
        QCOMPARE(dialogs.last().text, QString("then a, as a number"));
        kelvaron::test::type_into(&w, "a_edit", "3");
        w.calculate_button->click();
        QCOMPARE(dialogs.messages.size(), std::size_t(2));
        QCOMPARE(kelvaron::test::table_rows(w.results_table)[0].mid(0, 2), (QStringList{"مجموع", "7.00"}));
        QVERIFY(w.calculate_button->isEnabled());
    }

    // compute() reads the fields itself: a field it does not read never holds
    // Calculate back, its own refusal shows in its words, and calculated()
    // shows the further rows once per Calculate, not at a save's
    // calculation in another language.
    void compute_reads_its_fields_and_calculated_shows_the_rest()
    {
        DialogRecorder dialogs;
        OwnReadingWindow w;
        kelvaron::test::type_into(&w, "a_edit", "3");
        kelvaron::test::type_into(&w, "b_edit", "x");
        w.calculate_button_pushed();
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(kelvaron::test::table_rows(w.results_table).at(0).mid(0, 2), (QStringList{"مجموع", "3.00"}));
        QCOMPARE(kelvaron::test::table_rows(w.further).at(0), (QStringList{"پیچ 1", "3.00", "موفق"}));
        QCOMPARE(w.shown, 1);
        kelvaron::test::type_into(&w, "a_edit", "3e");
        w.calculate_button_pushed();
        QCOMPARE(dialogs.last().text, QString("a عدد نیست"));
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(kelvaron::test::table_rows(w.results_table).at(0).at(1), QString("3.00"));
        QCOMPARE(w.shown, 1);
        // In English the shown further row keeps its language; a save
        // calculates again for its sheets and leaves what is shown alone.
        kelvaron::test::type_into(&w, "a_edit", "3");
        kelvaron::test::type_into(&w, "b_edit", "4");
        w.calculate_button->click();
        QCOMPARE(w.shown, 2);
        w.language_combo->setCurrentIndex(1);
        QCOMPARE(kelvaron::test::table_rows(w.further).at(0).at(2), QString("موفق"));
        const int before = w.computed;
        dialogs.save_answers << out_.filePath("own-reading.xlsx");
        w.save_button->click();
        QCOMPARE(dialogs.last().title, QString("Success"));
        QCOMPARE(w.computed, before + 1);
        QCOMPARE(w.shown, 2);
        QCOMPARE(row_texts(w.shown_rows, "en", false).at(0), (QStringList{"Bolt 1", "3.00", "Pass"}));
        QCOMPARE(row_texts(w.shown_rows, "fa", false).at(0), (QStringList{"پیچ 1", "3.00", "موفق"}));
    }

    void held_table_saves_the_language_of_the_save()
    {
        DialogRecorder dialogs;
        TableWindow w;
        kelvaron::test::type_into(&w, "a_edit", "3");
        kelvaron::test::type_into(&w, "b_edit", "4");
        w.calculate_button->click();
        w.language_combo->setCurrentIndex(1);
        const QString path = out_.filePath("held-table.xlsx");
        dialogs.save_answers << path;
        w.save_button->click();
        QCOMPARE(dialogs.last().title, QString("Success"));
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(sheets.size(), std::size_t(1));
        QCOMPARE(sheets[0].name, QString("TestResults"));
        const auto rows = sheets[0].rows();
        QCOMPARE(rows[0], (QStringList{"Parameter", "Value", "Unit", "Calculation Details", "Status"}));
        QCOMPARE(rows[1].mid(0, 3), (QStringList{"Sum", "7.00", "mm"}));
        QCOMPARE(rows[3].mid(0, 2), (QStringList{"Ratio", "0.75"}));
        const auto& header = sheets[0].cells.at({0, 1});
        QVERIFY(header.bold);
        QVERIFY(header.thin_border);
        QCOMPARE(header.horizontal, QString("center"));
        QCOMPARE(header.vertical, QString("top"));
        QVERIFY(!sheets[0].cells.at({1, 1}).bold);
    }

    void held_values_saves_the_current_language_and_refills_the_selector()
    {
        DialogRecorder dialogs;
        ValuesWindow w;
        QCOMPARE(w.save_button->objectName(), QString("save_button"));
        kelvaron::test::type_into(&w, "a_edit", "10");
        w.calculate_button->click();
        QCOMPARE(w.results_table_data.values(), QStringList{"100.00"});
        w.language_combo->setCurrentIndex(1);  // "English"
        QCOMPARE(w.language, QString("en"));
        QCOMPARE(w.language_combo->itemText(0), QString("English"));
        QCOMPARE(w.language_combo->currentIndex(), 0);
        w.language_combo->setCurrentIndex(0);  // "English" again: nothing happens
        QCOMPARE(w.language, QString("en"));
        const QString path = out_.filePath("held-values.xlsx");
        dialogs.save_answers << path;
        w.save_button->click();
        QCOMPARE(dialogs.save_requests.back().title, QString("Save Excel File"));
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(sheets.size(), std::size_t(1));
        QCOMPARE(sheets[0].name, QString("Sheet1"));
        QCOMPARE(sheets[0].rows()[0], (QStringList{"Parameter", "Value", "Unit"}));
        QCOMPARE(sheets[0].rows()[1], (QStringList{"Area", "100.00", "mm²"}));
        QCOMPARE(dialogs.last().text, QString("Results saved to file %1.").arg(QDir::toNativeSeparators(path)));
        w.language_combo->setCurrentIndex(1);  // "فارسی"
        QCOMPARE(w.language, QString("fa"));
        QCOMPARE(w.language_combo->itemText(0), QString("فارسی"));
    }

    void held_values_broken_rule_and_options()
    {
        DialogRecorder dialogs;
        ValuesWindow w;
        kelvaron::test::type_into(&w, "a_edit", "5000");
        QVERIFY(!w.calculate_button->isEnabled());
        w.calculate_button_pushed();  // the re-check of the calculation
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().text, QString("خطا در محاسبات: لطفاً مقادیر مثبت وارد کنید. (a < 1000)"));
        QCOMPARE(kelvaron::test::table_rows(w.results_table).size(), std::size_t(1));
        QCOMPARE(w.results_table->item(0, 0)->text(), QString("خطا"));
        QCOMPARE(w.results_table->item(0, 1)->text(), QString("لطفاً مقادیر مثبت وارد کنید. (a < 1000)"));
        // A message wider than its column can be read whole from the tool tip.
        QCOMPARE(w.results_table->item(0, 1)->toolTip(), w.results_table->item(0, 1)->text());
        QVERIFY(!w.results_table_data.held);
        // Hidden inputs are not needed: the circle needs only d.
        kelvaron::test::choose(&w, "shape_combo", 1);
        QVERIFY(!w.calculate_button->isEnabled());
        kelvaron::test::type_into(&w, "d_edit", "2");
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        QCOMPARE(w.results_table->item(0, 1)->text(), QString("3.14"));
        // Save with nothing held warns.
        kelvaron::test::type_into(&w, "d_edit", "");
        w.calculate_button_pushed();
        QVERIFY(!w.save_button->isEnabled());
        dialogs.clear();
        w.save_to_excel();
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().title, QString("هشدار"));
        QCOMPARE(dialogs.last().text, QString("ابتدا محاسبات را انجام دهید."));
    }

    void save_after_a_failed_calculation_finds_nothing_held()
    {
        DialogRecorder dialogs;
        TableWindow w;
        kelvaron::test::type_into(&w, "a_edit", "3");
        kelvaron::test::type_into(&w, "b_edit", "4");
        w.calculate_button->click();
        kelvaron::test::type_into(&w, "b_edit", "7");  // the product overflows
        w.calculate_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QVERIFY(dialogs.last().text.startsWith("خطا در محاسبات: "));
        QCOMPARE(w.results_table->rowCount(), 1);
        QCOMPARE(w.results_table->item(0, 0)->text(), QString("خطا"));
        for (int c = 0; c < w.results_table->columnCount(); ++c) {
            const QString cell = w.results_table->item(0, c)->text().toLower();
            QVERIFY2(!cell.contains("inf") && !cell.contains("nan"), qPrintable(cell));
        }
        QVERIFY(!w.results_table_data.held);
        QVERIFY(w.save_button->isEnabled());  // the failure path does not re-validate
        w.language_combo->setCurrentIndex(1);  // nor does a language switch
        w.language_combo->setCurrentIndex(0);
        QVERIFY(w.save_button->isEnabled());
        dialogs.clear();
        w.save_button->click();
        QCOMPARE(dialogs.last().text, QString("ابتدا محاسبات را انجام دهید."));
        QVERIFY(dialogs.save_requests.empty());
    }

    void cancel_and_failed_writes()
    {
        DialogRecorder dialogs;
        TableWindow w;
        w.language_combo->setCurrentIndex(1);
        kelvaron::test::type_into(&w, "a_edit", "3");
        kelvaron::test::type_into(&w, "b_edit", "4");
        w.calculate_button->click();
        w.save_button->click();  // no answer queued: cancelled
        QCOMPARE(dialogs.last().title, QString("Information"));
        QCOMPARE(dialogs.last().text, QString("Save operation cancelled."));

        // A folder that does not exist, and a path that is a folder.
        const QString missing = out_.filePath("no-such-folder/out.xlsx");
        const QString folder = out_.filePath("a-folder.xlsx");
        QVERIFY(QDir(out_.path()).mkdir("a-folder.xlsx"));
        for (const QString& path : {missing, folder}) {
            dialogs.save_answers << path;
            w.save_button->click();
            QCOMPARE(dialogs.last().kind, BoxKind::Critical);
            QVERIFY2(dialogs.last().text.startsWith("Error saving file: "), qPrintable(dialogs.last().text));
            QVERIFY(w.results_table_data.held);  // the save can be repeated
        }
        QVERIFY(!QFile::exists(missing));
        QCOMPARE(QDir(out_.path()).entryList(QDir::Files | QDir::Hidden).filter("out.xlsx").size(), 0);

        // An existing workbook is replaced only by a complete one.
        const QString existing = out_.filePath("existing.xlsx");
        {
            QFile f(existing);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old content");
        }
        dialogs.save_answers << existing;
        w.save_button->click();
        QCOMPARE(kelvaron::test::read_workbook(existing).size(), std::size_t(1));
        QCOMPARE(QDir(out_.path()).entryList(QDir::Files | QDir::Hidden).filter(".existing").size(), 0);

#ifndef Q_OS_WIN  // POSIX permission bits; Windows files take their folder's access rights
        // The saved file is not left private like the temporary it was written
        // to: a new one is readable by others (umask 022), a replaced one keeps
        // its permissions.
        const auto owner_rw = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        const mode_t old_mask = ::umask(022);
        const QString fresh = out_.filePath("fresh.xlsx");
        dialogs.save_answers << fresh;
        w.save_button->click();
        ::umask(old_mask);
        QVERIFY(QFile::permissions(fresh) & QFileDevice::ReadOther);
        QVERIFY(QFile::permissions(fresh) & QFileDevice::ReadGroup);
        QVERIFY(QFile::setPermissions(existing, owner_rw | QFileDevice::ReadGroup));
        dialogs.save_answers << existing;
        w.save_button->click();
        QCOMPARE(QFile::permissions(existing) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 owner_rw | QFileDevice::ReadGroup);
#endif
    }

    // A long number widens its column where the table has room, and a cell
    // never shows "…"; cells are read only; Ctrl+C copies the selection.
    void result_cells_show_whole_numbers_and_copy()
    {
        DialogRecorder dialogs;
        TableWindow w;
        w.resize(1400, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        kelvaron::test::type_into(&w, "a_edit", "140212187136");
        kelvaron::test::type_into(&w, "b_edit", "1");
        w.calculate_button->click();
        const QString sum = w.results_table->item(0, 1)->text();
        QCOMPARE(sum, QString("140212187137.00"));
        QVERIFY(w.results_table->columnWidth(1) >= w.results_table->fontMetrics().horizontalAdvance(sum));
        QCOMPARE(w.results_table->textElideMode(), Qt::ElideNone);
        QCOMPARE(w.results_table->editTriggers(), QAbstractItemView::NoEditTriggers);

        w.results_table->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 2), true);
        w.results_table->setFocus();
        QTest::keySequence(w.results_table, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString("مجموع\t140212187137.00\tmm\nحاصلضرب\t140212187136.00\tmm²"));
    }

    // A long run without blanks breaks after its operators; units, clause
    // numbers, exponents and short symbols stay whole ("|" marks a break).
    void long_formula_runs_break_after_their_operators_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("products and a quotient") << "20000.0·1000·150.0/(1·4.24·300.0³/12)"
                                                 << "20000.0·|1000·|150.0/|(1·|4.24·|300.0³/|12)";
        QTest::newRow("symbols") << "M·1000·c/(n·te·L³/12)" << "M·|1000·|c/|(n·|te·|L³/|12)";
        QTest::newRow("a minus between operands") << "(300.00-10.00)/2)²" << "(300.00-|10.00)/|2)²";
        QTest::newRow("a function's bracket") << "sqrt(136000026713333.33" << "sqrt(|136000026713333.33";
        QTest::newRow("exponents stay whole") << "1.5e+05*2.0E-03*1000" << "1.5e+05*|2.0E-03*|1000";
        QTest::newRow("a clause number stays whole") << "(10-2-9-3-1-2)" << "(10-2-9-3-1-2)";
        QTest::newRow("a long number stays whole") << "136000026713333.33" << "136000026713333.33";
        QTest::newRow("operators inside brackets") << "√(kv*E/Fy)*(a/b)" << "√(kv*|E/|Fy)*|(a/|b)";
        QTest::newRow("short runs: units and symbols") << "12.00 kN·m, N/mm², (max(KL/r)), a/ri"
                                                       << "12.00 kN·m, N/mm², (max(KL/r)), a/ri";
        QTest::newRow("only the long run of a text") << "Vn = 0.6*Fy*Aw*Cv/1000 kN·m"
                                                     << "Vn = 0.6*|Fy*|Aw*|Cv/|1000 kN·m";
    }
    void long_formula_runs_break_after_their_operators()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(with_operator_breaks(text).replace(QChar(0x200B), '|'), shown);
    }

    // Where a table lets names break, they break after "_" and "=" and
    // between the words of a long camel-case name; short ones, numbers and
    // units stay whole ("|" marks a break).
    void names_break_at_their_joints_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("underscore and equals") << "L_beam=7500.00" << "L_|beam=|7500.00";
        QTest::newRow("a long camel-case name") << "SystemBraceType" << "System|Brace|Type";
        QTest::newRow("fourteen characters") << "ConnectionType" << "Connection|Type";
        QTest::newRow("thirteen characters stay") << "phiPn_tension, ConnectionTyp" << "phiPn_|tension, ConnectionTyp";
        QTest::newRow("a short camel-case name stays") << "Check against phiPn" << "Check against phiPn";
        QTest::newRow("capitals together stay") << "KLr, Mb_req" << "KLr, Mb_|req";
        QTest::newRow("a one-letter prefix stays") << "xPn, Fcr" << "xPn, Fcr";
        QTest::newRow("a lone sign stays") << "_x = 5, 12.50 kN" << "_x = 5, 12.50 kN";
    }
    void names_break_at_their_joints()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(with_name_breaks(text).replace(QChar(0x200B), '|'), shown);
    }

    // A formula column is as narrow as the longest piece between the breaks
    // of its formulas, the table draws the formulas broken there (its rows
    // are as high as its own layout makes them), and the cells keep their texts.
    void results_table_wraps_formulas_at_their_operators()
    {
#ifdef Q_OS_WIN
        // Pixel widths as Linux's font engine measures them: under Wine's
        // the texts come out wider; the fit is held by the Linux suite.
        QSKIP("widths are measured with the Linux font engine");
#endif
        DialogRecorder dialogs;
        RowsWindow w;
        const QString formula = "τ=20000.0·1000·150.0/(1·4.24·300.0³/12)+√(1250.00²+3750.00²)";
        w.shown = {{"Total Stress (σ_total)", "1260.36", "MPa", formula, "OK"},
                   {"Moment (M)", "20000.0", "kN·m", "M·1000·c/(n·te·L³/12)", "OK"}};
        w.resize(760, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        kelvaron::test::type_into(&w, "a_edit", "1");
        kelvaron::test::type_into(&w, "b_edit", "1");
        w.calculate_button->click();
        QApplication::processEvents();
        QTableWidget* t = w.results_table;
        QCOMPARE(t->item(0, 3)->text(), formula);
        const QFontMetrics m = t->fontMetrics();
        QVERIFY(t->columnWidth(3) < m.horizontalAdvance(formula));
        for (int r = 0; r < t->rowCount(); ++r)
            for (const QString& piece : with_operator_breaks(t->item(r, 3)->text()).split(QChar(0x200B)))
                QVERIFY2(m.horizontalAdvance(piece) + 20 <= t->columnWidth(3), qPrintable(piece));
        QVERIFY(m.horizontalAdvance("kN·m") + 20 <= t->columnWidth(2));
        QVector<int> ours;
        for (int r = 0; r < t->rowCount(); ++r) ours << t->rowHeight(r);
        QVERIFY(ours[0] > 2 * m.height());  // the formula takes several lines
        t->resizeRowsToContents();
        for (int r = 0; r < t->rowCount(); ++r)
            QVERIFY2(ours[r] >= t->rowHeight(r) && ours[r] <= t->rowHeight(r) + m.height(),
                     qPrintable(QString("row %1: %2, the table's layout %3").arg(r).arg(ours[r]).arg(t->rowHeight(r))));
    }

    // The picture frame keeps its size where the page has room; where the
    // table's least width leaves it too little, it gives up what is missing,
    // keeping its shape, and never below 60 % of its width.
    void picture_frame_shares_a_narrow_page_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("digits");  // of the unbreakable numbers in the table
        QTest::addColumn<QString>("frame");
        QTest::newRow("room") << 1900 << 20 << "full";
        QTest::newRow("a little short") << 1366 << 8 << "shared";
        QTest::newRow("far too narrow") << 900 << 40 << "least";
    }
    void picture_frame_shares_a_narrow_page()
    {
        QFETCH(int, width);
        QFETCH(int, digits);
        QFETCH(QString, frame);
        DialogRecorder dialogs;
        WindowConfig c = table_config();
        c.layout.table_width = 0;  // the table takes its panel's width
        RowsWindow w(c);
        const QString number = QString(digits, '8') + ".00";
        w.shown = {{"Area", number, "mm²", number, number}};
        w.resize(width, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (width >= 1366) QCOMPARE(w.guide_image->size(), QSize(350, 450));  // nothing wide shown yet
        kelvaron::test::type_into(&w, "a_edit", "1");
        kelvaron::test::type_into(&w, "b_edit", "1");
        w.calculate_button->click();
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        const QSize size = w.guide_image->size();
        QVERIFY(std::abs(size.height() - size.width() * 450.0 / 350.0) <= 1);
        auto* page = w.findChild<QScrollArea*>("page_scroll");
        QVERIFY(page);
        if (frame == "full") QCOMPARE(size.width(), 350);
        if (frame == "least") QCOMPARE(size.width(), 210);
        if (frame == "shared") {
            // Shrunk only as far as the page needs: it does not scroll sideways.
            QVERIFY2(size.width() < 350 && size.width() > 210, qPrintable(QString::number(size.width())));
            QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
        }
    }

    // A selector is never narrower than its longest item: when its items
    // change after it was measured (a language switch refills it), and when
    // the window gives it a widest width below that item.
    void selectors_are_as_wide_as_their_longest_item_data()
    {
        QTest::addColumn<int>("widest");
        QTest::newRow("free") << 0;
        QTest::newRow("a widest width below the item") << 60;
    }
    void selectors_are_as_wide_as_their_longest_item()
    {
        QFETCH(int, widest);
        QWidget page;
        auto* layout = new QHBoxLayout(&page);
        auto* selector = new SelectorBox(&page);
        layout->addWidget(selector);
        layout->addStretch(1);
        selector->addItems({"Tee", "Pair"});
        if (widest) selector->set_widest(widest);
        page.resize(600, 60);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const int before = selector->width();
        const QString longest = "Welded or Pretensioned Bolt";
        selector->clear();
        selector->addItems({"Bearing Bolt", longest});
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        QVERIFY(selector->width() > before);
        QVERIFY(selector->width() >= selector->fontMetrics().horizontalAdvance(longest) + 20);
        QVERIFY(selector->maximumWidth() >= selector->width());
        // Squeezed, it keeps the item whole.
        page.resize(100, 60);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        QVERIFY(selector->width() >= selector->fontMetrics().horizontalAdvance(longest) + 20);
    }

    // Each row is as high as the table's own layout makes its wrapped texts
    // (never lower, so no line is cut; at most one line higher), and no
    // column is narrower than its longest word, in a wide and a narrow window.
    void result_rows_are_as_high_as_their_wrapped_texts_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1400;
        QTest::newRow("laptop") << 1000;
        QTest::newRow("narrow") << 760;
    }
    void result_rows_are_as_high_as_their_wrapped_texts()
    {
#ifdef Q_OS_WIN
        // Under Wine's font engine the table's own layout breaks the Persian
        // lines elsewhere than the word widths say (rows come out taller,
        // never cut); the heights are held to Qt's on Linux.
        QSKIP("row heights are compared with the Linux font engine");
#endif
        QFETCH(int, width);
        DialogRecorder dialogs;
        RowsWindow w;
        w.shown = {
            {"Center-to-Center Distance (Bolt 12 to 57)", "Passed", "60.00", "≥ 60.00 (3db)",
             "Minimum center-to-center distance: 3 times smaller bolt diameter (Clause 10-2-9-3)"},
            {"حداقل فاصله خالص بین پیچ\u200cها: برابر قطر کوچک\u200cتر پیچ (بند 10-2-9-3)", "موفق", "1234567.89",
             "kN·m", "محیط غیرخورنده: حداکثر 12t یا 150 mm (لبه)، 24t یا 300 mm (مرکز تا مرکز)"},
            {"τx", "-12.24", "MPa", "",
             "τx = -(1000.00 × (20.00 - 40.00)) × 1000 / 1633628.18 = 12.24 MPa\nτ = sqrt(12.24² + 18.36²) = 22.07 MPa"},
            {"F = 12 / 3 , ( a ) ! b ; c : d", "a  b   c", "", "Ratio Fu/ΦRn: 0.31", "x\n\ny"},
            // Breaks after a slash between letters, none in "A325/8.8".
            {"Φ = 0.75, Standard/Oversized/Short Slotted, or Long Slotted", "Pass (F_h/n = 33.33 kN)", "A325/8.8",
             "", "Slotted/Long/Short/Oversized/Standard/Slotted/Long/Short"},
            {"", "", "", "", ""},
        };
        w.resize(width, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        kelvaron::test::type_into(&w, "a_edit", "1");
        kelvaron::test::type_into(&w, "b_edit", "1");
        w.calculate_button->click();
        QApplication::processEvents();
        QTableWidget* t = w.results_table;
        QCOMPARE(t->rowCount(), 6);
        const int line = t->fontMetrics().height();
        QVector<int> ours;
        for (int r = 0; r < t->rowCount(); ++r) ours << t->rowHeight(r);
        // The table's own layout wraps a text in its column's width, though
        // the cell draws it inside the window's item padding (10 px on each
        // side): it is asked for the room the text is drawn in.
        QVector<int> widths;
        for (int c = 0; c < t->columnCount(); ++c) widths << t->columnWidth(c);
        for (int c = 0; c < t->columnCount(); ++c) t->setColumnWidth(c, widths[c] - 20);
        t->resizeRowsToContents();
        for (int c = 0; c < t->columnCount(); ++c) t->setColumnWidth(c, widths[c]);
        for (int r = 0; r < t->rowCount(); ++r) {
            const int qt = t->rowHeight(r);
            QVERIFY2(ours[r] >= qt && ours[r] <= qt + line,
                     qPrintable(QString("row %1: %2, the table's layout %3").arg(r).arg(ours[r]).arg(qt)));
        }
        for (int c = 0; c < t->columnCount(); ++c)
            for (int r = 0; r < t->rowCount(); ++r)
                // A word, or the piece of it up to a slash between letters.
                for (const QString& word :
                     t->item(r, c)->text().split(QRegularExpression("\\s+|(?<=\\p{L}/)(?=\\p{L})"), Qt::SkipEmptyParts))
                    QVERIFY2(t->fontMetrics().horizontalAdvance(word) + 20 <= t->columnWidth(c), qPrintable(word));
    }

    // The saved name takes the suffix of the format written.
    void saved_names_take_the_workbook_suffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "plain" << "plain.xlsx";
        QTest::newRow("another format's suffix") << "box_results.csv" << "box_results.csv.xlsx";
        QTest::newRow("its own suffix, any case") << "Upper.XLSX" << "Upper.XLSX";
    }
    void saved_names_take_the_workbook_suffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        DialogRecorder dialogs;
        TableWindow w;
        kelvaron::test::type_into(&w, "a_edit", "2");
        kelvaron::test::type_into(&w, "b_edit", "3");
        w.calculate_button->click();
        dialogs.save_answers << out_.filePath(typed);
        w.save_button->click();
        QCOMPARE(dialogs.last().title, QString("موفقیت"));
        QCOMPARE(kelvaron::test::read_workbook(out_.filePath(written)).size(), std::size_t(1));
        if (typed != written) QVERIFY(!QFile::exists(out_.filePath(typed)));
    }

    // A refused text is marked where it stands; Enter presses Calculate.
    void refused_fields_are_marked_and_enter_calculates()
    {
        DialogRecorder dialogs;
        TableWindow w;
        QLineEdit* a = w.entries["a"];
        kelvaron::test::type_into(&w, "a_edit", "abc");
        QVERIFY(a->property("refused").toBool());
        QCOMPARE(a->toolTip(), QString("عدد نیست"));
        QVERIFY(!w.entries["b"]->property("refused").toBool());  // empty: not marked yet
        kelvaron::test::type_into(&w, "a_edit", "2");
        QVERIFY(!a->property("refused").toBool());
        QCOMPARE(a->toolTip(), QString());
        kelvaron::test::type_into(&w, "b_edit", "3");
        w.show();
        QTest::keyClick(w.entries["b"], Qt::Key_Return);
        QCOMPARE(w.results_table->item(0, 1)->text(), QString("5.00"));
        QVERIFY(dialogs.messages.empty());
    }

    // A picture frame that may share its panel's width keeps its size where the
    // window has room, narrows in its proportions where it has not, and never
    // below its least width.
    void a_sharing_picture_keeps_its_size_where_there_is_room()
    {
        DialogRecorder dialogs;
        WindowConfig c = table_config();
        c.layout.spacing = Spacing::Compact;
        c.layout.picture_frame = QSize(300, 400);
        c.layout.picture_least_width = 150;
        TableWindow w(c);
        w.resize(1900, 1000);
        w.show();
        QApplication::processEvents();
        QCOMPARE(w.guide_image->size(), QSize(300, 400));
        const QWidget* page = w.findChild<QWidget*>("input_page");
        QVERIFY(page);
        // 100 pixels short of the panels' widths: the frame gives some of its own.
        w.resize(w.width() - (page->width() - page->sizeHint().width()) - 100, 1000);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        const QSize shared = w.guide_image->size();
        QVERIFY2(shared.width() < 300 && shared.width() >= 150, qPrintable(QString::number(shared.width())));
        QVERIFY(std::abs(shared.height() - shared.width() * 4 / 3) <= 1);  // 300 x 400 in proportion
        w.resize(500, 1000);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        QCOMPARE(w.guide_image->width(), 150);
    }

    void pictures()
    {
        {
            // A wide picture is stretched to the 350 x 450 frame.
            DialogRecorder dialogs;
            TableWindow w;
            QVERIFY(dialogs.messages.empty());
            QVERIFY(!w.guide_image->isHidden());
            QCOMPARE(w.guide_image->size(), QSize(350, 450));
            QVERIFY(w.guide_image->hasScaledContents());
            QCOMPARE(w.guide_image->pixmap(Qt::ReturnByValue).size(), QSize(700, 100));
        }
        {
            DialogRecorder dialogs;
            TableWindow w;
            w.picture = "Missing.png";
            w.update_guide_image();
            QCOMPARE(dialogs.last().text, QString("تصویر در مسیر \u2066%1\u2069 یافت نشد.").arg(QDir::toNativeSeparators(guide("Missing.png"))));
            QVERIFY(w.guide_image->isHidden());
            // A window without options changes only its texts on a switch.
            dialogs.clear();
            w.language_combo->setCurrentIndex(1);
            w.language_combo->setCurrentIndex(0);
            QVERIFY(dialogs.messages.empty());
            w.language = "en";
            w.update_guide_image();
            QCOMPARE(dialogs.last().title, QString("Error"));
            QCOMPARE(dialogs.last().text, QString("Image not found at path %1.").arg(QDir::toNativeSeparators(guide("Missing.png"))));
        }
        {
            QFile text(guide("Text.png"));
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("this is not a picture\n");
            text.close();
            DialogRecorder dialogs;
            TableWindow w;
            w.picture = "Text.png";
            w.update_guide_image();
            QCOMPARE(dialogs.last().text, QString("خطا در بارگذاری تصویر: Invalid image file"));
            QVERIFY(w.guide_image->isHidden());
            w.picture = "TestGuide.png";
            w.update_guide_image();
            QVERIFY(!w.guide_image->isHidden());
        }
        {
            // The silent loader hides the frame without a message.
            DialogRecorder dialogs;
            ValuesWindow w;
            QVERIFY(dialogs.messages.empty());
        }
    }
    // A selector whose font changes before it is measured (a style sheet
    // reaching it, a font set on it) builds no popup for it; measured and
    // opened afterwards, it agrees with a plain selector in size and in its
    // list's font, and later changes reach both alike.
    // A selector laid out right to left paints its item right to left too
    // («قطر=16.00 mm» reads name, value, unit), as it lays it out left to
    // right in an English window.
    void selector_paints_its_item_in_its_own_direction_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("right to left") << int(Qt::RightToLeft);
        QTest::newRow("left to right") << int(Qt::LeftToRight);
    }
    void selector_paints_its_item_in_its_own_direction()
    {
        QFETCH(int, direction);
        LabelDirectionStyle style;
        SelectorBox selector;
        selector.setStyle(&style);
        selector.addItem("سوراخ 1: x=40.00، قطر=16.00 mm");
        selector.setLayoutDirection(Qt::LayoutDirection(direction));
        selector.resize(300, 30);
        selector.grab();
        QVERIFY(style.painted.has_value());
        QCOMPARE(int(*style.painted), direction);
    }

    void selector_builds_its_popup_when_needed_data()
    {
        QTest::addColumn<bool>("by_sheet");
        QTest::newRow("style sheet") << true;
        QTest::newRow("font set on it") << false;
    }

    void selector_builds_its_popup_when_needed()
    {
        QFETCH(bool, by_sheet);
        QWidget page;
        // As a window does: its sheet first, then the selectors in it.
        if (by_sheet) page.setStyleSheet("QComboBox { font-size: 19px; }");
        auto* selector = new SelectorBox(&page);
        auto* plain = new QComboBox(&page);
        const auto set_size = [&](int px) {
            if (by_sheet) {
                page.setStyleSheet(QString("QComboBox { font-size: %1px; }").arg(px));
                return;
            }
            for (QComboBox* c : {static_cast<QComboBox*>(selector), plain}) {
                QFont f = c->font();
                f.setPixelSize(px);
                c->setFont(f);
            }
        };
        for (QComboBox* c : {static_cast<QComboBox*>(selector), plain}) c->addItems({"Bearing", "Slip-critical"});
        // A plain selector measures its items by their ink; this one also
        // holds their advance, which the text field lays them out by.
        const auto expected = [](const QComboBox* c) {
            const QFontMetrics fm(c->font());
            int ink = 0, both = 0;
            for (int i = 0; i < c->count(); ++i) {
                ink = std::max(ink, fm.boundingRect(c->itemText(i)).width());
                both = std::max({both, fm.boundingRect(c->itemText(i)).width(), fm.horizontalAdvance(c->itemText(i))});
            }
            return c->sizeHint() + QSize(both - ink, 0);
        };
        if (!by_sheet) set_size(19);
        page.show();
        QApplication::processEvents();
        QCOMPARE(selector->font().pixelSize(), 19);
        QVERIFY(!selector->has_popup());
        QCOMPARE(selector->sizeHint(), expected(plain));
        QCOMPARE(selector->view()->font(), plain->view()->font());
        QVERIFY(selector->has_popup());

        const QSize small = selector->sizeHint();
        set_size(30);
        QApplication::processEvents();
        QVERIFY(selector->sizeHint().height() > small.height());
        QCOMPARE(selector->sizeHint(), expected(plain));
        QCOMPARE(selector->view()->font(), plain->view()->font());
    }
};

QTEST_MAIN(FrameworkWindowTest)
#include "framework_window_test.moc"
