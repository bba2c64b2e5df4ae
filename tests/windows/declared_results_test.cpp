// Result rows and refusals declared on the window base: a shear check with a
// quantity, a ratio of three decimals, a state in both languages, a value
// that does not apply and a note the calculation writes in its own language;
// the rule's refusals declared per code as box and row, box only or row only.
// A weld-like table with words English on the screen and Persian in a
// Persian workbook, a refusal in the failure box and an error row of the
// window's own cells.
// The tests drive it as a user would and read the saved workbook back.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "core/common/rule_error.h"
#include "framework/window/calculator_window.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using namespace kelvaron::ui;
using kelvaron::test::DialogRecorder;
using kelvaron::test::table_rows;
using kelvaron::test::type_all;

namespace {

WindowConfig check_config()
{
    WindowConfig c;
    c.folder_path = "TestFolder";
    c.ending = WindowEnding::NotShown;
    c.sheet_name = "Check";
    c.layout.frame = Frame::TwoPanels;
    c.layout.column_widths = {200, 100, 60};
    c.layout.initial_rows = 0;
    c.validate_at_construction = true;
    return c;
}

class ShearCheckWindow : public CalculatorWindow {
public:
    ShearCheckWindow() : CalculatorWindow(check_config())
    {
        texts.add("window_title", "Shear Check", "کنترل برش");
        texts.add("table_headers", QStringList{"Parameter", "Value", "Unit"}, QStringList{"پارامتر", "مقدار", "واحد"});
        texts.add("error_capacity_small", "The capacity {} kN is below {:.1f} kN.",
                  "ظرفیت {} kN کمتر از {:.1f} kN است.");
        texts.add("error_load", "The load {} kN is too large.", "بار {} kN بیش از حد است.");
        texts.add("error_rule", "The rule refuses these inputs.", "قاعده این ورودی\u200cها را نمی\u200cپذیرد.");
        Vu = number("Vu").label("Vu (kN):", "Vu (kN):").starts("50");
        Vn = number("Vn").label("Vn (kN):", "Vn (kN):").starts("200");
        refuse("capacity_small", RefusalShows::BoxAndRow);
        refuse("load_large", RefusalShows::BoxOnly, "error_load");
        refuse("", RefusalShows::RowOnly, "error_rule");
        build();
    }
    NumberField Vu, Vn;

protected:
    std::vector<ResultRow> compute(const Inputs& in) override
    {
        // The rule of this test: a capacity under 10 kN, a load over 1000 kN
        // and a load of 999 kN are refused, a load of 7 kN fails otherwise.
        if (in[Vn] < 10.0) throw RuleError("capacity_small", {in[Vn], 10.0});
        if (in[Vu] > 1000.0) throw RuleError("load_large", {in[Vu]});
        if (in[Vu] == 999.0) throw RuleError("load_odd");
        if (in[Vu] == 7.0) throw CalculationError("seven");
        const double ratio = in[Vu] / in[Vn];
        return {
            result("Shear Load", "بار برشی", quantity(in[Vu]), "kN"),
            result("Ratio", "نسبت", quantity(ratio, 3), ""),
            result("Check", "کنترل", ratio <= 1.0 ? state_text("Pass", "ایمن") : state_text("Fail", "ناایمن"), ""),
            result("Lp", "Lp", not_applicable(), "mm"),
            row("Note", "یادداشت", {tr2("checked", "کنترل شد"), ""}),
        };
    }
};

// A check whose first number differs at every calculation, as a random
// search's best point does.
class SearchingCheckWindow : public ShearCheckWindow {
protected:
    std::vector<ResultRow> compute(const Inputs& in) override
    {
        auto rows = ShearCheckWindow::compute(in);
        rows[0] = result("Shear Load", "بار برشی", quantity(in[Vu] + 0.01 * calls++), "kN");
        return rows;
    }
    int calls = 0;
};

// A weld-like table whose words stand in English on the screen in both
// languages: a value with its unit in one cell after a formula cell, a
// status in both languages, a verdict the screen keeps in English, a note
// that follows the language, a warning row without a name; refusals in the
// failure box (titled "Error" in both languages) or in an error row of the
// window's own cells. The warning text keeps the language of its
// calculation on the screen.
WindowConfig worded_config()
{
    WindowConfig c = check_config();
    c.sheet_name = "Weld";
    c.layout.column_widths = {200, 100, 100, 100};
    c.error_title_fa = "Error";
    c.error_row = ErrorRow::Cells;
    c.error_row_cells = QStringList{"{error}", "", "{message}", "NG"};
    return c;
}

class WordedCheckWindow : public CalculatorWindow {
public:
    WordedCheckWindow() : CalculatorWindow(worded_config())
    {
        texts.add("window_title", "Weld Check", "کنترل جوش");
        texts.add("table_headers", QStringList{"Parameter", "Formula", "Value", "Status"},
                  QStringList{"پارامتر", "فرمول", "مقدار", "وضعیت"});
        texts.add("param_names", QStringList{"Throat", "Verdict"}, QStringList{"گلو", "نتیجه"});
        texts.add("error_odd", "The size {} mm is odd.", "اندازه {} mm فرد است.");
        texts.add("error_bad", "The size is bad.", "اندازه بد است.");
        a = number("a").label("a (mm):", "a (mm):").starts("6");
        refuse("odd", RefusalShows::FailureBoxOnly);
        refuse("bad", RefusalShows::RowOnly);
        build();
    }
    NumberField a;

protected:
    std::vector<ResultRow> compute(const Inputs& in) override
    {
        if (in[a] == 99.0) throw RuleError("odd", {in[a]});
        if (in[a] == 77.0) throw RuleError("bad");
        if (in[a] == 55.0) throw RuleError("unheard_of");
        return {
            result_after("param_names", 0, {"0.707·a"}, quantity_in(0.707 * in[a], 2, "mm"))
                .words_english_on_screen(2, "OK", "مناسب"),
            result_after("param_names", 1, {"-"}, english_on_screen(state_text("Safe", "ایمن")))
                .words(2, "Checked", "کنترل شد"),
            plain_row({})
                .words_english_on_screen(0, "Warning 1", "هشدار 1")
                .words_stay_on_screen(1, "Too small", "کوچک"),
        };
    }
};

// A bending check whose rows give their formula and the formula with its
// numbers before the value, a formula with words, a value in its shortest
// form, the chosen item of a selector that a switch puts back on its first
// item, and a row that keeps its calculation's language on the screen.
WindowConfig formula_config()
{
    WindowConfig c = check_config();
    c.sheet_name = "Bending";
    c.options_reset_on_switch = true;
    c.layout.column_widths = {150, 150, 150, 80, 50};
    return c;
}

class BendingCheckWindow : public CalculatorWindow {
public:
    BendingCheckWindow() : CalculatorWindow(formula_config())
    {
        texts.add("window_title", "Bending Check", "کنترل خمش");
        texts.add("table_headers", QStringList{"Parameter", "Formula", "Numeric Formula", "Value", "Unit"},
                  QStringList{"پارامتر", "فرمول", "مقادیر عددی", "مقدار", "واحد"});
        texts.add("param_names", QStringList{"Section", "Moment", "Ratio", "Limit", "Kept"},
                  QStringList{"مقطع", "لنگر", "نسبت", "حد", "ماندگار"});
        section = option("section").label("Section:", "مقطع:").items({"Box", "Pipe"}, {"قوطی", "لوله"});
        M = number("M").label("M (kN.m):", "M (kN.m):").starts("30");
        build();
    }
    OptionField section;
    NumberField M;

protected:
    std::vector<ResultRow> compute(const Inputs& in) override
    {
        // The ratio is M / 40 kN.m: 30 / 40 = 0.75.
        const double ratio = in[M] / 40.0;
        const QString m = num(in[M]);
        std::vector<ResultRow> rows{
            result_after("param_names", 0, {"-", "-"}, chosen_item(section), ""),
            result_after("param_names", 1, {"M", m}, quantity(in[M]), "kN.m"),
            result_after("param_names", 2, {words("M / Mn if Mn > 0", "M / Mn اگر Mn > 0"),
                                            words("if 40.00 > 0: " + m + " / 40.00", "اگر 40.00 > 0: " + m + " / 40.00")},
                         quantity(ratio, 3), ""),
            result_after("param_names", 3, {"L/r", "200 / 1"}, shortest_value(200.0), ""),
            result_after("param_names", 4, {words("Checked", "کنترل"), "-"}, state_text("Pass", "ایمن"), ""),
        };
        rows[4].name_stays_on_screen = true;
        return rows;
    }
};

// The bending check whose moment label names the chosen section (a text of
// the state, with no override) and whose chosen section and state keep the
// language of the calculation on the screen.
class SectionWordsWindow : public BendingCheckWindow {
public:
    SectionWordsWindow()
    {
        texts.add("M_label_box", "M of the box (kN.m):", "M قوطی (kN.m):");
        texts.add("M_label_pipe", "M of the pipe (kN.m):", "M لوله (kN.m):");
        text_by_state(labels["M"], [this] { return t(index(section) == 0 ? "M_label_box" : "M_label_pipe"); });
        show_state_texts();
    }

protected:
    std::vector<ResultRow> compute(const Inputs&) override
    {
        return {
            result_after("param_names", 0, {"-", "-"}, stays_on_screen(chosen_item(section)), ""),
            result_after("param_names", 4, {"-", "-"}, stays_on_screen(state_text("Pass", "ایمن")), ""),
        };
    }
};

void english(QWidget* w) { kelvaron::test::choose(w, "language_combo", 1); }

std::vector<QStringList> saved_rows(QPushButton* save, DialogRecorder& dialogs, const QString& path)
{
    dialogs.save_answers << path;
    save->click();
    return kelvaron::test::read_workbook(path).at(0).rows();
}

}  // namespace

// A check that shows starting rows before any result, warns after a result
// that fails, refuses a load of 0 in a warning box of its own title, names
// its language items in the language of the moment, lets its save button
// follow the held result and renames a label by the state of a check box.
WindowConfig following_config()
{
    WindowConfig c = check_config();
    c.language_items = LanguageItems::PersianEnglish;
    c.language_items_follow = true;
    c.save_follows_result = true;
    return c;
}

class FollowingCheckWindow : public CalculatorWindow {
public:
    FollowingCheckWindow() : CalculatorWindow(following_config())
    {
        texts.add("window_title", "Shear Check", "کنترل برش");
        texts.add("table_headers", QStringList{"Parameter", "Value", "Unit"}, QStringList{"پارامتر", "مقدار", "واحد"});
        texts.add("warning_fails", "The section fails.", "مقطع کافی نیست.");
        Vu = number("Vu").label("Vu (kN):", "Vu (kN):").starts("50");
        Vn = number("Vn").label("Vn (kN):", "Vn (kN):").starts("200");
        both = check("both").label("Both faces", "دو وجه").caption_on_box();
        build();
        text_by_state(labels["Vu"], [this] { return is_checked(both) ? tr2("Vu per face (kN):", "Vu هر وجه (kN):") : t("Vu_label"); });
        show_state_texts();
        show_starting_rows({row("Shear Load", "بار برشی", {"0", "kN"}), row("Ratio", "نسبت", {"0", ""})});
    }
    NumberField Vu, Vn;
    CheckField both;
    int results_shown = 0;
    int rows_when_shown = -1;  // the table's first value when calculated ran

protected:
    void check_at_calculate(const Inputs& in) const override
    {
        if (in[Vu] == 0.0) throw Refusal::warning_only("Input Error", "خطای ورودی", tr2("No load.", "باری نیست."));
        CalculatorWindow::check_at_calculate(in);
    }
    std::vector<ResultRow> compute(const Inputs& in) override
    {
        if (in[Vu] == 7.0) throw CalculationError("seven");
        if (in[Vu] == 5.0) throw Refusal::as_rows({QStringList{"Parameter", "Five is refused."}});
        return {result("Shear Load", "بار برشی", quantity(in[Vu]), "kN"),
                result("Ratio", "نسبت", quantity(in[Vu] / in[Vn], 3), "")};
    }
    void calculated() override
    {
        ++results_shown;
        rows_when_shown = int(results_table->item(0, 1)->text().toDouble());
        if (results_table_data.rows[1].cells.value(1).toDouble() > 1.0) warning_box(t("warning_fails"));
    }
};

class DeclaredResultsTest : public QObject {
    Q_OBJECT
private slots:
    void a_declared_row_is_formatted_by_the_table()
    {
        DialogRecorder dialogs;
        ShearCheckWindow w;
        type_all(&w, "Vu=50 Vn=200");
        w.calculate_button->click();
        // 50 / 200 = 0.25, at three decimals 0.250.
        const auto rows = table_rows(w.results_table);
        QCOMPARE(int(rows.size()), 5);
        QCOMPARE(rows[0], (QStringList{"بار برشی", "50.00", "kN"}));
        QCOMPARE(rows[1], (QStringList{"نسبت", "0.250", ""}));
        QCOMPARE(rows[2], (QStringList{"کنترل", "ایمن", ""}));
        QCOMPARE(rows[3], (QStringList{"Lp", "-", "mm"}));
        // A switch renames the rows and re-texts the state.
        english(&w);
        const auto switched = table_rows(w.results_table);
        QCOMPARE(switched[0].value(0), QString("Shear Load"));
        QCOMPARE(switched[2], (QStringList{"Check", "Pass", ""}));
        // 300 / 200 = 1.5 > 1: the other state.
        type_all(&w, "Vu=300");
        w.calculate_button->click();
        QCOMPARE(table_rows(w.results_table)[2], (QStringList{"Check", "Fail", ""}));
    }

    void a_save_after_a_switch_is_in_the_new_language()
    {
        DialogRecorder dialogs;
        ShearCheckWindow w;
        w.calculate_button->click();
        english(&w);
        QTemporaryDir dir;
        const QString path = dir.filePath("check.xlsx");
        dialogs.save_answers << path;
        w.save_button->click();
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(int(sheets.size()), 1);
        QCOMPARE(sheets[0].name, QString("Check"));
        const auto saved = sheets[0].rows();
        QCOMPARE(saved[0], (QStringList{"Parameter", "Value", "Unit"}));
        QCOMPARE(saved[1], (QStringList{"Shear Load", "50.00", "kN"}));
        QCOMPARE(saved[3], (QStringList{"Check", "Pass", ""}));
        // The note the calculation wrote in Persian, calculated again in English.
        QCOMPARE(saved[5], (QStringList{"Note", "checked", ""}));
        const auto& cells = sheets[0].cells;
        QVERIFY(cells.at({1, 1}).number);
        QCOMPARE(cells.at({1, 1}).number_format, QString("0.00"));
        QVERIFY(cells.at({2, 1}).number);
        QCOMPARE(cells.at({2, 1}).number_format, QString("0.000"));
        QVERIFY(!cells.at({3, 1}).number);
        // The table on the screen keeps what it showed.
        QCOMPARE(table_rows(w.results_table)[4].value(1), QString("کنترل شد"));
    }

    void a_save_after_a_switch_holds_the_numbers_shown()
    {
        DialogRecorder dialogs;
        SearchingCheckWindow w;
        w.calculate_button->click();
        QCOMPARE(table_rows(w.results_table)[0].value(1), QString("50.00"));
        english(&w);
        QTemporaryDir dir;
        const QString path = dir.filePath("search.xlsx");
        dialogs.save_answers << path;
        w.save_button->click();
        // Calculated again, the load would read 50.01: the workbook keeps the
        // 50.00 on the screen, and the words as they were calculated.
        const auto saved = kelvaron::test::read_workbook(path).at(0).rows();
        QCOMPARE(saved[1], (QStringList{"Shear Load", "50.00", "kN"}));
        QCOMPARE(saved[5], (QStringList{"Note", "کنترل شد", ""}));
    }

    void a_save_after_an_edit_keeps_the_held_cells()
    {
        DialogRecorder dialogs;
        ShearCheckWindow w;
        w.calculate_button->click();
        type_all(&w, "Vu=60");
        english(&w);
        QTemporaryDir dir;
        const QString path = dir.filePath("edited.xlsx");
        dialogs.save_answers << path;
        w.save_button->click();
        const auto saved = kelvaron::test::read_workbook(path).at(0).rows();
        // The held 50 kN, not the typed 60: names and states in English, the
        // note as it was calculated (the fields no longer hold its inputs).
        QCOMPARE(saved[1], (QStringList{"Shear Load", "50.00", "kN"}));
        QCOMPARE(saved[3], (QStringList{"Check", "Pass", ""}));
        QCOMPARE(saved[5], (QStringList{"Note", "کنترل شد", ""}));
    }

    void words_stay_english_on_the_screen_and_are_saved_in_the_language_of_the_moment()
    {
        DialogRecorder dialogs;
        WordedCheckWindow w;
        w.calculate_button->click();
        // te = 0.707 · 6 = 4.242: "4.24 mm" after its formula; the status and
        // the verdict in English on a Persian screen, the note in Persian.
        auto rows = table_rows(w.results_table);
        QCOMPARE(int(rows.size()), 3);
        QCOMPARE(rows[0], (QStringList{"گلو", "0.707·a", "4.24 mm", "OK"}));
        QCOMPARE(rows[1], (QStringList{"نتیجه", "-", "Safe", "کنترل شد"}));
        QCOMPARE(rows[2], (QStringList{"Warning 1", "کوچک", "", ""}));
        QTemporaryDir dir;
        auto saved = saved_rows(w.save_button, dialogs, dir.filePath("fa.xlsx"));
        QCOMPARE(saved[0], (QStringList{"پارامتر", "فرمول", "مقدار", "وضعیت"}));
        QCOMPARE(saved[1], (QStringList{"گلو", "0.707·a", "4.24 mm", "مناسب"}));
        QCOMPARE(saved[2], (QStringList{"نتیجه", "-", "ایمن", "کنترل شد"}));
        QCOMPARE(saved[3], (QStringList{"هشدار 1", "کوچک", "", ""}));
        const auto sheets = kelvaron::test::read_workbook(dir.filePath("fa.xlsx"));
        QVERIFY(sheets[0].cells.at({1, 2}).number);
        QCOMPARE(sheets[0].cells.at({1, 2}).number_format, QString("0.00\" mm\""));
        // The screen is unchanged by the save; a switch re-texts only the
        // words that follow the language: the warning text keeps the
        // language of its calculation.
        QCOMPARE(table_rows(w.results_table), rows);
        english(&w);
        rows = table_rows(w.results_table);
        QCOMPARE(rows[0], (QStringList{"Throat", "0.707·a", "4.24 mm", "OK"}));
        QCOMPARE(rows[1], (QStringList{"Verdict", "-", "Safe", "Checked"}));
        QCOMPARE(rows[2], (QStringList{"Warning 1", "کوچک", "", ""}));
        saved = saved_rows(w.save_button, dialogs, dir.filePath("en.xlsx"));
        QCOMPARE(saved[1], (QStringList{"Throat", "0.707·a", "4.24 mm", "OK"}));
        QCOMPARE(saved[2], (QStringList{"Verdict", "-", "Safe", "Checked"}));
        QCOMPARE(saved[3], (QStringList{"Warning 1", "Too small", "", ""}));
    }

    void a_failure_box_refusal_keeps_the_table_and_an_error_row_takes_the_windows_cells()
    {
        DialogRecorder dialogs;
        WordedCheckWindow w;
        w.calculate_button->click();
        const auto before = table_rows(w.results_table);
        type_all(&w, "a=99");
        w.calculate_button->click();
        QCOMPARE(int(dialogs.messages.size()), 1);
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("Error"));  // English in Persian too
        QCOMPARE(dialogs.last().text, QString("خطا در محاسبات: اندازه 99.00 mm فرد است."));
        QCOMPARE(table_rows(w.results_table), before);
        QVERIFY(w.results_table_data.held);
        dialogs.clear();
        type_all(&w, "a=77");
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(table_rows(w.results_table), (std::vector<QStringList>{{"خطا", "", "اندازه بد است.", "NG"}}));
        QVERIFY(!w.results_table_data.held);
        // A code the window has no text for is never shown: a sentence
        // stands in its place, in the window's language.
        type_all(&w, "a=55");
        w.calculate_button->click();
        QCOMPARE(int(dialogs.messages.size()), 1);
        QVERIFY(!dialogs.last().text.contains("unheard_of"));
        QVERIFY(dialogs.last().text.contains("محاسبه با این مقادیر ممکن نیست: ورودی‌ها را بررسی کنید."));
    }

    void a_row_gives_its_formula_before_its_value()
    {
        DialogRecorder dialogs;
        BendingCheckWindow w;
        kelvaron::test::choose(&w, "section_combo", 1);
        w.calculate_button->click();
        const auto rows = table_rows(w.results_table);
        QCOMPARE(int(rows.size()), 5);
        QCOMPARE(rows[0], (QStringList{"مقطع", "-", "-", "لوله", ""}));
        QCOMPARE(rows[1], (QStringList{"لنگر", "M", "30.00", "30.00", "kN.m"}));
        QCOMPARE(rows[2], (QStringList{"نسبت", "M / Mn اگر Mn > 0", "اگر 40.00 > 0: 30.00 / 40.00", "0.750", ""}));
        QCOMPARE(rows[3], (QStringList{"حد", "L/r", "200 / 1", "200.0", ""}));
        QCOMPARE(rows[4], (QStringList{"ماندگار", "کنترل", "-", "ایمن", ""}));
        // A switch re-texts the names, words and states; the selector goes
        // back to its first item, the row keeps the section calculated; the
        // row that keeps its language stays as it was.
        english(&w);
        QCOMPARE(w.combos["section"]->currentIndex(), 0);
        const auto switched = table_rows(w.results_table);
        QCOMPARE(switched[0], (QStringList{"Section", "-", "-", "Pipe", ""}));
        QCOMPARE(switched[2], (QStringList{"Ratio", "M / Mn if Mn > 0", "if 40.00 > 0: 30.00 / 40.00", "0.750", ""}));
        QCOMPARE(switched[4], rows[4]);
        // And back again.
        kelvaron::test::choose(&w, "language_combo", 0);
        QCOMPARE(table_rows(w.results_table)[2], rows[2]);
    }

    void a_value_can_keep_its_language_on_the_screen_and_a_label_follows_the_chosen_item()
    {
        DialogRecorder dialogs;
        SectionWordsWindow w;
        QCOMPARE(w.labels["M"]->text(), QString("M قوطی (kN.m):"));
        kelvaron::test::choose(&w, "section_combo", 1);
        QCOMPARE(w.labels["M"]->text(), QString("M لوله (kN.m):"));
        w.calculate_button->click();
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows[0], (QStringList{"مقطع", "-", "-", "لوله", ""}));
        QCOMPARE(rows[1], (QStringList{"ماندگار", "-", "-", "ایمن", ""}));
        // The switch puts the selector back on "Box": the label follows it,
        // the rows are renamed and keep the words of their calculation.
        english(&w);
        QCOMPARE(w.labels["M"]->text(), QString("M of the box (kN.m):"));
        QCOMPARE(table_rows(w.results_table)[0], (QStringList{"Section", "-", "-", "لوله", ""}));
        QCOMPARE(table_rows(w.results_table)[1], (QStringList{"Kept", "-", "-", "ایمن", ""}));
        // A save writes them in the language of the moment.
        QTemporaryDir dir;
        const auto saved = saved_rows(w.save_button, dialogs, dir.filePath("section.xlsx"));
        QCOMPARE(saved[1], (QStringList{"Section", "-", "-", "Pipe", ""}));
        QCOMPARE(saved[2], (QStringList{"Kept", "-", "-", "Pass", ""}));
    }

    void a_save_after_a_switch_writes_every_word_in_the_new_language()
    {
        DialogRecorder dialogs;
        BendingCheckWindow w;
        kelvaron::test::choose(&w, "section_combo", 1);
        w.calculate_button->click();
        // The switch resets the selector: the inputs are no longer the held
        // ones, so the words come from the declared rows, not a calculation.
        english(&w);
        QTemporaryDir dir;
        const QString path = dir.filePath("bending.xlsx");
        dialogs.save_answers << path;
        w.save_button->click();
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(sheets.at(0).name, QString("Bending"));
        const auto saved = sheets[0].rows();
        QCOMPARE(saved[0], (QStringList{"Parameter", "Formula", "Numeric Formula", "Value", "Unit"}));
        QCOMPARE(saved[1], (QStringList{"Section", "-", "-", "Pipe", ""}));
        QCOMPARE(saved[3], (QStringList{"Ratio", "M / Mn if Mn > 0", "if 40.00 > 0: 30.00 / 40.00", "0.750", ""}));
        QCOMPARE(saved[5], (QStringList{"Kept", "Checked", "-", "Pass", ""}));
        const auto& cells = sheets[0].cells;
        QVERIFY(cells.at({2, 3}).number);  // 30.00 kN.m, its unit in its own cell
        QCOMPARE(cells.at({2, 3}).number_format, QString("0.00"));
        QVERIFY(!cells.at({2, 4}).number);
        QVERIFY(cells.at({4, 3}).number);  // 200.0, its shortest form
        QCOMPARE(cells.at({4, 3}).number_format, QString("0.0"));
        QVERIFY(!cells.at({3, 2}).number);
    }

    void a_shortest_value_reads_back_as_its_number_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << 200.0 << "200.0";
        QTest::newRow("tenth") << 0.1 << "0.1";
        QTest::newRow("small") << 1.5e-05 << "1.5e-05";
        QTest::newRow("negative") << -2.5 << "-2.5";
    }

    void a_shortest_value_reads_back_as_its_number()
    {
        QFETCH(double, value);
        QFETCH(QString, shown);
        QCOMPARE(shortest_value(value).text("en"), shown);
        QCOMPARE(result("L", "L", shortest_value(value), "").cells.value(0), shown);
        // Nothing shows inf or nan.
        QVERIFY_EXCEPTION_THROWN(shortest_value(value / 0.0).text("en"), std::exception);
    }

    void starting_rows_follow_the_language_until_a_result_is_shown()
    {
        DialogRecorder dialogs;
        FollowingCheckWindow w;
        QCOMPARE(table_rows(w.results_table),
                 (std::vector<QStringList>{{"بار برشی", "0", "kN"}, {"نسبت", "0", ""}}));
        QVERIFY(!w.results_table_data.held);
        english(&w);
        QCOMPARE(table_rows(w.results_table),
                 (std::vector<QStringList>{{"Shear Load", "0", "kN"}, {"Ratio", "0", ""}}));
        // A failure ends them: its error row is not renamed at a switch.
        type_all(&w, "Vu=7");
        w.calculate_button->click();
        kelvaron::test::choose(&w, "language_combo", 0);
        QCOMPARE(table_rows(w.results_table).size(), std::size_t(1));
        QCOMPARE(table_rows(w.results_table)[0].value(0), QString("Error"));
    }

    void the_language_selector_names_its_items_in_the_language()
    {
        DialogRecorder dialogs;
        FollowingCheckWindow w;
        QCOMPARE(w.language_combo->itemText(0), QString("فارسی"));
        english(&w);
        QCOMPARE(w.language, QString("en"));
        QCOMPARE(w.language_combo->itemText(0), QString("Persian"));
        QCOMPARE(w.language_combo->itemText(1), QString("English"));
        QCOMPARE(w.language_combo->currentIndex(), 1);  // the choice stays
        kelvaron::test::choose(&w, "language_combo", 0);
        QCOMPARE(w.language, QString("fa"));
        QCOMPARE(w.language_combo->itemText(0), QString("فارسی"));
        QCOMPARE(w.language_combo->currentIndex(), 0);
    }

    void calculated_runs_after_each_shown_result_only()
    {
        DialogRecorder dialogs;
        FollowingCheckWindow w;
        english(&w);
        w.calculate_button->click();
        QCOMPARE(w.results_shown, 1);
        QCOMPARE(w.rows_when_shown, 50);  // the result stands in the table already
        QVERIFY(dialogs.messages.empty());
        // 300 / 200 = 1.5 > 1: the warning after the table shows 300.00.
        type_all(&w, "Vu=300");
        w.calculate_button->click();
        QCOMPARE(w.results_shown, 2);
        QCOMPARE(w.rows_when_shown, 300);
        QCOMPARE(int(dialogs.messages.size()), 1);
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().text, QString("The section fails."));
        // A failure shows no result: no call.
        type_all(&w, "Vu=7");
        w.calculate_button->click();
        QCOMPARE(w.results_shown, 2);
    }

    void a_warning_refusal_keeps_the_table_under_its_own_title()
    {
        DialogRecorder dialogs;
        FollowingCheckWindow w;
        w.calculate_button->click();
        dialogs.clear();
        type_all(&w, "Vu=0");
        w.calculate_button->click();
        QCOMPARE(int(dialogs.messages.size()), 1);
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().title, QString("خطای ورودی"));
        QCOMPARE(dialogs.last().text, QString("باری نیست."));
        QCOMPARE(table_rows(w.results_table)[0].value(1), QString("50.00"));
        QVERIFY(w.results_table_data.held);
        QVERIFY(w.save_button->isEnabled());
    }

    void a_refusal_as_rows_shows_them_and_keeps_the_held_result()
    {
        DialogRecorder dialogs;
        FollowingCheckWindow w;
        english(&w);
        w.calculate_button->click();
        dialogs.clear();
        type_all(&w, "Vu=5");
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(table_rows(w.results_table), (std::vector<QStringList>{{"Parameter", "Five is refused.", ""}}));
        QCOMPARE(w.results_shown, 1);
        // The held result stays: a save writes the rows of 50 kN.
        QVERIFY(w.results_table_data.held);
        QTemporaryDir dir;
        dialogs.save_answers << dir.filePath("kept.xlsx");
        w.save_button->click();
        const auto sheets = kelvaron::test::read_workbook(dir.filePath("kept.xlsx"));
        QCOMPARE(int(sheets.size()), 1);
        QCOMPARE(sheets[0].rows().at(1).value(1), QString("50.00"));
    }

    void the_save_button_follows_the_held_result_after_a_failure()
    {
        DialogRecorder dialogs;
        FollowingCheckWindow w;
        w.calculate_button->click();
        QVERIFY(w.save_button->isEnabled());
        type_all(&w, "Vu=7");
        w.calculate_button->click();
        QVERIFY(!w.results_table_data.held);
        QVERIFY(!w.save_button->isEnabled());   // nothing held: nothing to save
        QVERIFY(w.calculate_button->isEnabled());  // Calculate waits for the next edit
        type_all(&w, "Vu=60");
        w.calculate_button->click();
        QVERIFY(w.save_button->isEnabled());
    }

    void a_state_text_follows_an_option_change()
    {
        DialogRecorder dialogs;
        FollowingCheckWindow w;
        QCOMPARE(w.labels["Vu"]->text(), QString("Vu (kN):"));
        w.checks["both"]->setChecked(true);
        QCOMPARE(w.labels["Vu"]->text(), QString("Vu هر وجه (kN):"));
        english(&w);
        QCOMPARE(w.labels["Vu"]->text(), QString("Vu per face (kN):"));
        w.checks["both"]->setChecked(false);
        QCOMPARE(w.labels["Vu"]->text(), QString("Vu (kN):"));
    }

    void a_refusal_shows_as_its_code_declares_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("in_english");
        QTest::addColumn<QString>("box");      // empty: no box
        QTest::addColumn<QString>("row");      // the error row's message; empty: the table stays
        // Vn = 5 < 10: the two values fill "{}" (two decimals) and "{:.1f}".
        QTest::newRow("box and row") << "Vu=50 Vn=5" << true << "The capacity 5.00 kN is below 10.0 kN."
                                     << "The capacity 5.00 kN is below 10.0 kN.";
        QTest::newRow("box and row, Persian") << "Vu=50 Vn=5" << false << "ظرفیت 5.00 kN کمتر از 10.0 kN است."
                                              << "ظرفیت 5.00 kN کمتر از 10.0 kN است.";
        QTest::newRow("box only, its own key") << "Vu=1500 Vn=200" << true << "The load 1500.00 kN is too large."
                                               << "";
        QTest::newRow("any other code: row only") << "Vu=999 Vn=200" << true << ""
                                                  << "The rule refuses these inputs.";
        QTest::newRow("no rule error: the calculation error") << "Vu=7 Vn=200" << true
                                                              << "Calculation Error: seven" << "seven";
    }

    void a_refusal_shows_as_its_code_declares()
    {
        QFETCH(QString, typed);
        QFETCH(bool, in_english);
        QFETCH(QString, box);
        QFETCH(QString, row);
        DialogRecorder dialogs;
        ShearCheckWindow w;
        if (in_english) english(&w);
        w.calculate_button->click();  // a held table first
        dialogs.clear();
        type_all(&w, typed);
        w.calculate_button->click();
        if (box.isEmpty()) {
            QVERIFY(dialogs.messages.empty());
        } else {
            QCOMPARE(int(dialogs.messages.size()), 1);
            QCOMPARE(dialogs.last().kind, BoxKind::Critical);
            QCOMPARE(dialogs.last().text, box);
        }
        const auto rows = table_rows(w.results_table);
        if (row.isEmpty()) {
            QCOMPARE(int(rows.size()), 5);  // the table and the held result stay
            QVERIFY(w.results_table_data.held);
        } else {
            QCOMPARE(int(rows.size()), 1);
            QCOMPARE(rows[0].value(1), row);
            QVERIFY(!w.results_table_data.held);
        }
    }
};

QTEST_MAIN(DeclaredResultsTest)
#include "declared_results_test.moc"
