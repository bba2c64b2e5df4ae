// Opens every registered window the way the launcher does, calculates with its
// starting values (or, where Calculate waits for them, with a plain value in
// each empty field), saves every workbook it offers and reads each back:
// every cell that shows a number (alone or with its unit) must be a number
// cell whose format shows the same decimals, and every cell must be in the
// language of the window at the moment it saved, also after a language
// switch that left the result of the other language on the screen.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <functional>
#include <map>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "framework/launcher/main_menu.h"
#include "framework/launcher/top_bar.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "framework/window/calculator_window.h"
#include "framework/window/workbook.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"
#include "support/window_walk.h"

using namespace kelvaron;

namespace {

// A shown number, alone or followed by one unit word: "12.35", "-3",
// "6.6 mm", "120.00 kN.m", "1.2e+06 mm⁴".
const QRegularExpression& shown_number()
{
    static const QRegularExpression re(
        QStringLiteral("^[-+]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][-+]?\\d+)?( [^\\s\\d][^\\s]{0,11})?$"),
        QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

bool persian_script(const QString& text)
{
    for (const QChar ch : text) {
        const ushort u = ch.unicode();
        if ((u >= 0x0600 && u <= 0x06FF) || (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF)) return true;
    }
    return false;
}

// An English word of four letters or more ("Section", "Pass"), not a symbol
// or unit ("Fy", "mm", "kN.m", "Mn") nor a function or symbol of a formula
// ("sqrt(", "Pbrace =").
// A cell of a Persian export that has no Persian letter and such a word is
// English; a symbol beside Persian words ("وزن تیر (weight)") is not.
const QRegularExpression& english_word()
{
    static const QRegularExpression re(QStringLiteral("\\b[A-Za-z][a-z]{3,}\\b(?!\\s*[(=])"));
    return re;
}

QString window_language(QMainWindow* window)
{
    if (auto* w = qobject_cast<ui::CalculatorWindow*>(window)) return w->language;
    if (auto* combo = window->findChild<QComboBox*>("language_combo")) {
        if (combo->currentText() == "English") return "en";
        if (combo->currentText() == QString::fromUtf8("فارسی")) return "fa";
    }
    return {};
}

// Windows whose exported header row is English in both languages: the
// field keys of the design-check rows ("Formula_with_Values"). The rows
// under it follow the language.
const QStringList& english_header_row_kept()
{
    static const QStringList windows{"WeakBeamStrongColumnGUI WeakBeamStrongColumnGUI"};
    return windows;
}

// Windows whose Calculate needs what a user does before it beyond typing
// the fields (records added to a list, a choice made): that, by class name,
// or by the end of "folder/unit class" where two windows share a class name.
// Every window with a save button then writes at least one workbook.
using Preparation = std::function<void(QMainWindow*)>;

// Types each point's x and y into a record editor and presses its Add button.
void add_points(QMainWindow* w, const char* add_button, const std::vector<std::pair<const char*, const char*>>& points)
{
    for (const auto& [x, y] : points) {
        test::type_into(w, "x_coord_edit", x);
        test::type_into(w, "y_coord_edit", y);
        test::click(w, add_button);
    }
}

// Three bolts typed into a bolt-group window's editor and added one by one.
void add_three_bolts(QMainWindow* w) { add_points(w, "add_bolt_button", {{"25", "25"}, {"75", "25"}, {"50", "60"}}); }

const std::map<QString, Preparation>& preparations()
{
    static const std::map<QString, Preparation> windows{
        // Two holes of the starting M16 bolts side by side on the 100 x 50 plate.
        {"SpaceChecker/BoltConnectionAnalyzer/ui BoltConnectionAnalyzer",
         [](QMainWindow* w) { add_points(w, "add_hole_button", {{"25", "25"}, {"75", "25"}}); }},
        // Calculate is enabled from the start (an empty field reads 0), so no
        // value is typed for it: the user types the depths and thicknesses of
        // the brace's and the link beam's I sections, which start empty.
        {"EBFApp",
         [](QMainWindow* w) {
             test::type_all_text(w, "brace_hw=300 brace_bf=150 brace_tf=10 brace_tw=8 "
                                    "link_hw=300 link_bf=150 link_tf=10 link_tw=8");
         }},
        // The ordinary values give a column of 300 mm² whose yield force
        // 300 · 240 / 1000 = 72 kN is below the axial force 300 kN, which the
        // rule refuses: the user types the column's gross area.
        {"PanelZoneCalc", [](QMainWindow* w) { test::type_into(w, "Ag_edit", "14910"); }},
        {"ShearTensionCalculator", add_three_bolts},
        {"TensionShear", add_three_bolts},
        {"Torsion", add_three_bolts},
        {"TorsionShear", add_three_bolts},
        // The lacing angle lies within [60°, 120°] for single lacing: the
        // ordinary 300 is refused at Calculate, as a user's would be.
        {"DiagonalBraceDesign", [](QMainWindow* w) { test::type_into(w, "alpha_edit", "60"); }},
        // The comprehensive bolt-connection calculator: one hole in the
        // middle of its 100 x 50 plate.
        {"MultyCode-simple/BoltConnectionAnalyzer BoltConnectionAnalyzer",
         [](QMainWindow* w) {
             test::type_into(w, "x_coord_edit", "50");
             test::type_into(w, "y_coord_edit", "25");
             test::click(w, "add_hole_button");
         }},
    };
    return windows;
}

// The preparation of the window `key` ("folder/unit class"): one named by
// the end of its key before one named by its class.
const Preparation* preparation_of(const QString& key, const QString& class_name)
{
    for (const auto& [name, preparation] : preparations())
        if (name.contains(' ') && key.endsWith(name)) return &preparation;
    const auto by_class = preparations().find(class_name);
    return by_class != preparations().end() ? &by_class->second : nullptr;
}

bool save_button(const QPushButton* b)
{
    const QString name = b->objectName().toLower();
    return name.contains("save") || name.contains("excel") || name.contains("export");
}

class ExportCheck {
public:
    ExportCheck(QMainWindow* window, test::DialogRecorder& dialogs, const QString& folder,
                bool english_header_row = false)
        : window_(window), dialogs_(dialogs), folder_(folder), english_header_row_(english_header_row)
    {
    }

    QStringList run()
    {
        calculate();
        save_all("as calculated");
        if (auto* combo = window_->findChild<QComboBox*>("language_combo"); combo && combo->count() > 1) {
            combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
            QApplication::processEvents();
            save_all("after a language switch");
            calculate();
            save_all("calculated after the switch");
        }
        return findings_;
    }

    int workbooks = 0;
    int numbers = 0;  // number cells read back

private:
    QPushButton* calculate_button() const
    {
        auto* b = window_->findChild<QPushButton*>("calculate_button");
        return b && b->isVisibleTo(window_) ? b : nullptr;
    }

    // An ordinary value for the field `name`: plate and wall thicknesses
    // 10 mm, factors 1, E 200000 MPa, strengths 240 / 370 MPa, anything
    // else 300 (a dimension in mm, a force in kN).
    static QString ordinary_value(const QString& name)
    {
        if (name == "E" || name == "Es") return "200000";
        if (name.compare("fy", Qt::CaseInsensitive) == 0 || name.startsWith("F_y") || name.startsWith("Fy")) return "240";
        if (name.compare("fu", Qt::CaseInsensitive) == 0 || name.startsWith("Fu") || name.startsWith("fu")) return "370";
        if (name == "fc" || name == "fpc") return "25";
        if (name.startsWith('t') || name.contains("thick") || name.contains("wall")) return "10";
        if (name.startsWith('K') || name.startsWith("Cb") || name.startsWith("Ry") || name.startsWith("phi") ||
            name.startsWith('n') || name.startsWith('N'))
            return "1";
        return "300";
    }

    // Calculates where the window lets it: with its starting values, else
    // with ordinary values in its empty fields, else with 10 or 100 in every
    // field.
    void calculate()
    {
        QPushButton* calc = calculate_button();
        if (!calc) return;
        const auto fill = [&](const std::function<QString(const QString&)>& value, bool only_empty) {
            for (QLineEdit* e : test::typed_fields(window_)) {
                // Fields on tabs not shown are filled too; hidden ones are not read.
                if (!e->isEnabled() || e->isReadOnly()) continue;
                if (only_empty && !e->text().trimmed().isEmpty()) continue;
                test::type_as_user(e, value(e->objectName().section("_edit", 0, 0)));
            }
            QApplication::processEvents();
        };
        if (!calc->isEnabled()) fill(ordinary_value, true);
        if (!calc->isEnabled()) fill([](const QString&) { return QString("10"); }, true);
        if (!calc->isEnabled()) fill(ordinary_value, false);
        if (!calc->isEnabled()) fill([](const QString&) { return QString("100"); }, false);
        if (calc->isEnabled()) calc->click();
        QApplication::processEvents();
    }

    void save_all(const QString& when)
    {
        for (QPushButton* b : window_->findChildren<QPushButton*>()) {
            if (!save_button(b) || !b->isEnabled() || !b->isVisibleTo(window_)) continue;
            const QString path = QDir(folder_).filePath(QString("export-%1.xlsx").arg(++saves_));
            dialogs_.save_answers = QStringList{path};
            const QString language = window_language(window_);
            b->click();
            QApplication::processEvents();
            dialogs_.save_answers.clear();
            if (!QFileInfo::exists(path)) continue;  // nothing held
            ++workbooks;
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            const QByteArray bytes = file.readAll();
            if (bytes.startsWith("PK")) check(test::read_workbook(path), b->objectName() + " " + when, language);
            else check_csv(QString::fromUtf8(bytes), b->objectName() + " " + when, language);
        }
    }

    // A CSV file holds no number cells: its texts are checked for their language.
    void check_csv(const QString& text, const QString& context, const QString& language)
    {
        int line = 0;
        for (const QString& l : text.split('\n', Qt::SkipEmptyParts)) {
            ++line;
            const QString where = QString("%1: CSV line %2 \"%3\"").arg(context).arg(line).arg(l);
            for (const QString& field : l.split(',')) check_language(field, where, language);
        }
    }

    void check_language(const QString& text, const QString& where, const QString& language)
    {
        if (language == "en" && persian_script(text)) findings_ << where + " is Persian in an English export";
        if (language == "fa" && !persian_script(text) && english_word().match(text).hasMatch())
            findings_ << where + " is English in a Persian export";
    }

    void check(const std::vector<test::WorkbookSheet>& sheets, const QString& context, const QString& language)
    {
        if (sheets.empty()) findings_ << context + ": the workbook could not be read";
        for (const auto& sheet : sheets) {
            for (const auto& [at, cell] : sheet.cells) {
                const QString where = QString("%1: sheet \"%2\" row %3 column %4 \"%5\"")
                                          .arg(context, sheet.name)
                                          .arg(at.first + 1)
                                          .arg(at.second + 1)
                                          .arg(cell.text);
                if (cell.number) ++numbers;
                if (!cell.number && shown_number().match(cell.text.trimmed()).hasMatch())
                    findings_ << where + " is a number stored as text";
                if (!(english_header_row_ && at.first == 0)) check_language(cell.text, where, language);
            }
        }
    }

    QMainWindow* window_;
    test::DialogRecorder& dialogs_;
    QString folder_;
    bool english_header_row_;
    int saves_ = 0;
    QStringList findings_;
};

}  // namespace

class ExportNumbersTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    void a_shown_number_keeps_its_look_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("format");
        QTest::newRow("two decimals") << "12.35" << true << 12.35 << "0.00";
        QTest::newRow("negative, three decimals") << "-0.125" << true << -0.125 << "0.000";
        QTest::newRow("whole") << "200" << true << 200.0 << "0";
        QTest::newRow("shortest") << "200.0" << true << 200.0 << "0.0";
        QTest::newRow("with its unit") << "6.6 mm" << true << 6.6 << "0.0\" mm\"";
        QTest::newRow("unit with a superscript") << "1250.00 mm²" << true << 1250.0 << "0.00\" mm²\"";
        QTest::newRow("exponent") << "1.5e-05" << true << 1.5e-05 << "0.0E+00";
        QTest::newRow("15 digits") << "123456789012.345" << true << 123456789012.345 << "0.000";
        QTest::newRow("16 digits") << "1234567890123.456" << false << 0.0 << "";
        QTest::newRow("a state") << "OK" << false << 0.0 << "";
        QTest::newRow("a formula") << "0.85 < 1.00" << false << 0.0 << "";
        QTest::newRow("two words after it") << "3 bolts each" << false << 0.0 << "";
        QTest::newRow("a sign +") << "+3.00" << false << 0.0 << "";
        QTest::newRow("a bare point") << "12." << false << 0.0 << "";
        QTest::newRow("a clause") << "10-2-4-3" << false << 0.0 << "";
        QTest::newRow("a unit with a quote") << "3 in\"" << false << 0.0 << "";
        QTest::newRow("blank before") << " 3.00" << false << 0.0 << "";
    }

    void a_shown_number_keeps_its_look()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(double, value);
        QFETCH(QString, format);
        const auto shown = ui::shown_number(text);
        QCOMPARE(shown.has_value(), number);
        if (!number) return;
        QCOMPARE(shown->value, value);
        QCOMPARE(shown->format, format);
    }

    void the_workbook_holds_shown_numbers_as_numbers()
    {
        ui::Sheet s;
        s.name = "Results";
        s.headers = QStringList{"Parameter", "Value", "Unit"};
        s.rows = {QStringList{"Area", "1250.00", "mm²"}, QStringList{"Weld", "6.6 mm", ""}, QStringList{"Check", "OK", ""},
                  QStringList{"Ratio", "0.123456789", ""}, QStringList{"Status", "0.85 < 1.00", ""}};
        QTemporaryDir dir;
        const QString path = dir.filePath("numbers.xlsx");
        QVERIFY(!ui::write_workbook(path, {s}));
        const auto sheets = test::read_workbook(path);
        QCOMPARE(int(sheets.size()), 1);
        const auto& cells = sheets[0].cells;
        // Headers and names stay text, bold headers as before.
        QVERIFY(!cells.at({0, 1}).number);
        QVERIFY(cells.at({0, 1}).bold);
        QVERIFY(!cells.at({1, 0}).number);
        QVERIFY(cells.at({1, 1}).number);
        QCOMPARE(cells.at({1, 1}).text.toDouble(), 1250.0);
        QCOMPARE(cells.at({1, 1}).number_format, QString("0.00"));
        QVERIFY(!cells.at({1, 2}).number);  // the unit in its own column
        QVERIFY(cells.at({2, 1}).number);
        QCOMPARE(cells.at({2, 1}).number_format, QString("0.0\" mm\""));
        QVERIFY(!cells.at({3, 1}).number);
        QCOMPARE(cells.at({3, 1}).text, QString("OK"));
        QVERIFY(cells.at({4, 1}).number);
        QCOMPARE(cells.at({4, 1}).number_format, QString("0.000000000"));
        QVERIFY(!cells.at({5, 1}).number);
    }

    void every_export_holds_numbers_in_one_language_data() { test::add_registered_window_rows("kelvaron-none/"); }

    void every_export_holds_numbers_in_one_language()
    {
        QFETCH(QString, folder_path);
        QFETCH(QString, file_name);
        QFETCH(QString, class_name);
        test::DialogRecorder dialogs;
        QTemporaryDir dir;
        int workbooks = 0, numbers = 0;
        const QStringList findings =
            test::walk_hosted_window({folder_path, file_name, class_name}, dialogs, [&](MainMenu&, QMainWindow* window) {
                const QString key = folder_path + "/" + file_name + " " + class_name;
                const bool header_kept = std::any_of(english_header_row_kept().begin(), english_header_row_kept().end(),
                                                     [&](const QString& k) { return key.endsWith(k); });
                if (const Preparation* p = preparation_of(key, class_name)) {
                    (*p)(window);
                    QApplication::processEvents();
                }
                ExportCheck check(window, dialogs, dir.path(), header_kept);
                QStringList found = check.run();
                const auto buttons = window->findChildren<QPushButton*>();
                const bool saves = std::any_of(buttons.begin(), buttons.end(),
                                               [&](QPushButton* b) { return save_button(b) && b->isVisibleTo(window); });
                if (saves && check.workbooks == 0) found << "a window with a save button wrote no file";
                workbooks = check.workbooks;
                numbers = check.numbers;
                return found;
            });
        qInfo().noquote() << QString("workbooks: %1, number cells: %2, findings: %3")
                                 .arg(workbooks)
                                 .arg(numbers)
                                 .arg(findings.size());
        QVERIFY2(findings.isEmpty(), qPrintable(findings.mid(0, 40).join("\n")));
    }
};

QTEST_MAIN(ExportNumbersTest)
#include "export_numbers_test.moc"
