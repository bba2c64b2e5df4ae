// The bolt check windows driven as a user drives them: block shear rupture
// with its two cases, the bolt hole spacing checker with its drawing, and
// the simple bolt connection analyzer that runs by itself.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "calculators/bolted/shear_qalebi/BlockShearCalculator.h"
#include "framework/chart/plate_canvas.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using kelvaron::calc::shear_qalebi::block_shear_gui::BlockShearCalculator;
using kelvaron::test::choose;
using kelvaron::test::click;
using kelvaron::test::DialogRecorder;
using kelvaron::test::enabled;
using kelvaron::test::read_workbook;
using kelvaron::test::table_headers;
using kelvaron::test::table_rows;
using kelvaron::test::type_into;
using kelvaron::ui::BoxKind;
using kelvaron::ui::CanvasShape;

namespace {

void to_english(QWidget* w) { choose(w, "language_combo", 1); }

// With KELVARON_SHOTS set to a folder, saves a picture of the window there to look at.
void save_shot(QWidget* w, const QString& name)
{
    if (!qEnvironmentVariableIsSet("KELVARON_SHOTS")) return;
    w->showNormal();
    w->resize(1366, 740);
    QTest::qWait(300);
    w->grab().save(QString::fromLocal8Bit(qgetenv("KELVARON_SHOTS")) + "/" + name);
}

// The worked case of the block shear window: tw 10, a 100, b 50, Fy 240,
// Fu 370, Tu 200, D 20, n 3, n' 1.
void type_block_case(QWidget* w, const QString& d = "20", const QString& n_prim = "1")
{
    type_into(w, "tw_edit", "10");
    type_into(w, "a_edit", "100");
    type_into(w, "b_edit", "50");
    type_into(w, "fy_edit", "240");
    type_into(w, "fu_edit", "370");
    type_into(w, "tu_edit", "200");
    type_into(w, "d_edit", d);
    type_into(w, "n_edit", "3");
    type_into(w, "n_prim_edit", n_prim);
}

QStringList column(const std::vector<QStringList>& rows, int c)
{
    QStringList out;
    for (const auto& r : rows) out << r.value(c);
    return out;
}

}  // namespace

class BoltedChecksWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kelvaron::set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    // ------------------------------------------------------------ block shear

    void block_shear_starts_empty_with_both_buttons_disabled()
    {
        DialogRecorder dialogs;
        BlockShearCalculator w;
        for (const char* f : {"tw_edit", "a_edit", "b_edit", "fy_edit", "fu_edit", "tu_edit", "d_edit", "n_edit",
                              "n_prim_edit"})
            QVERIFY2(w.findChild<QLineEdit*>(f)->text().isEmpty(), f);
        QVERIFY(!enabled(&w, "calculate_button"));
        QVERIFY(!enabled(&w, "save_excel_button"));
        QCOMPARE(w.windowTitle(), QString("محاسبه مقاومت برش بلوکی"));
        QCOMPARE(w.results_table->rowCount(), 10);
        QCOMPARE(table_headers(w.results_table), (QStringList{"پارامتر", "مقدار", "رابطه"}));
        QVERIFY(!w.isMaximized());
        QVERIFY(dialogs.messages.empty());
        QVERIFY(w.guide_image->isVisible() || !w.isVisible());
        QVERIFY(!w.guide_image->pixmap(Qt::ReturnByValue).isNull());
    }

    void block_shear_case_one_is_unsafe()
    {
        DialogRecorder dialogs;
        BlockShearCalculator w;
        to_english(&w);
        type_block_case(&w);
        QVERIFY(enabled(&w, "calculate_button"));
        click(&w, "calculate_button");
        QVERIFY(dialogs.messages.empty());
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows.size(), std::size_t(10));
        QCOMPARE(column(rows, 1), (QStringList{"1000.00", "500.00", "400.00", "111.00", "148.00", "144.00", "259.00",
                                               "194.25", "200.00", "Unsafe"}));
        QCOMPARE(rows[0][0], QString("Gross Shear Area (Agv)"));
        QCOMPARE(rows[0][2], QString("100.00 * 10.00"));
        QCOMPARE(rows[1][2], QString("(100.00 - (3 - 0.5) * 20.00) * 10.00"));
        QCOMPARE(rows[2][2], QString("(50.00 - (1 - 0.5) * 20.00) * 10.00"));
        QCOMPARE(rows[3][2], QString("0.6 * 370.00 * 500.00 / 1000"));
        QCOMPARE(rows[4][2], QString("1.00 * 370.00 * 400.00 / 1000"));
        QCOMPARE(rows[5][2], QString("0.6 * 240.00 * 1000.00 / 1000"));
        QCOMPARE(rows[6][2], QString("min((0.6 * 370.00 * 500.00 / 1000) + (1.00 * 370.00 * 400.00 / 1000), "
                                     "(0.6 * 240.00 * 1000.00 / 1000) + (1.00 * 370.00 * 400.00 / 1000))"));
        QCOMPARE(rows[7][2], QString("0.75 * 259.00"));
        QCOMPARE(rows[8][2], QString("200.00"));
        QCOMPARE(rows[9][2], QString());
        QVERIFY(enabled(&w, "save_excel_button"));
        save_shot(&w, "block_shear_case1.png");
    }

    void block_shear_case_two_is_safe_with_its_picture()
    {
        DialogRecorder dialogs;
        BlockShearCalculator w;
        const QImage one = w.guide_image->pixmap(Qt::ReturnByValue).toImage();
        type_block_case(&w);
        w.findChild<QCheckBox*>("case_check")->setChecked(true);
        const QImage two = w.guide_image->pixmap(Qt::ReturnByValue).toImage();
        QVERIFY(!two.isNull());
        QVERIFY(one != two);
        click(&w, "calculate_button");
        const auto rows = table_rows(w.results_table);
        // Agv 2*100*10; Anv 2*(100 - 2.5*20)*10; Ant (50 - 20)*10; 222, 111, 288;
        // Rn = min(333, 399); 0.75*333 = 249.75 >= 200.
        QCOMPARE(column(rows, 1), (QStringList{"2000.00", "1000.00", "300.00", "222.00", "111.00", "288.00", "333.00",
                                               "249.75", "200.00", "ایمن"}));
        QCOMPARE(rows[0][2], QString("2 * 100.00 * 10.00"));
        QCOMPARE(rows[1][2], QString("2 * (100.00 - (3 - 0.5) * 20.00) * 10.00"));
        QCOMPARE(rows[2][2], QString("(50.00 - 20.00) * 10.00"));
        save_shot(&w, "block_shear_case2.png");
    }

    void block_shear_two_planes_deduct_the_holes_across()
    {
        // n' 3 between two shear planes: the tension plane loses (3 - 1) D:
        // b 100: Ant = (100 - 2*20)*10 = 600, tension part 370*600/1000 = 222.
        DialogRecorder dialogs;
        BlockShearCalculator w;
        to_english(&w);
        type_block_case(&w, "20", "3");
        type_into(&w, "b_edit", "100");
        w.findChild<QCheckBox*>("case_check")->setChecked(true);
        click(&w, "calculate_button");
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows[2][1], QString("600.00"));
        QCOMPARE(rows[2][2], QString("(100.00 - (3 - 1) * 20.00) * 10.00"));
        QCOMPARE(rows[4][1], QString("222.00"));
    }

    void block_shear_diameter_lists()
    {
        DialogRecorder dialogs;
        BlockShearCalculator w;
        to_english(&w);
        // "20, 24": D = 22, n' 2, Ubs 0.5: Anv = (100 - 2.5*22)*10 = 450, Ant = (50 - 1.5*22)*10 = 170,
        // 0.6*370*450/1000 = 99.90, 0.5*370*170/1000 = 31.45, 144.00; Rn = 131.35, 0.75*131.35 = 98.51.
        type_block_case(&w, "20, 24", "2");
        choose(&w, "ubs_combo", 1);
        click(&w, "calculate_button");
        auto rows = table_rows(w.results_table);
        QCOMPARE(column(rows, 1), (QStringList{"1000.00", "450.00", "170.00", "99.90", "31.45", "144.00", "131.35",
                                               "98.51", "200.00", "Unsafe"}));
        QCOMPARE(rows[4][2], QString("0.50 * 370.00 * 170.00 / 1000"));

        // "20,": the live check skips the blank item, the calculation does not.
        type_into(&w, "d_edit", "20,");
        QVERIFY(enabled(&w, "calculate_button"));
        dialogs.clear();
        click(&w, "calculate_button");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].kind, BoxKind::Critical);
        QVERIFY2(dialogs.messages[0].text.startsWith("Calculation Error: "), qPrintable(dialogs.messages[0].text));
        rows = table_rows(w.results_table);
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0][0], QString("Error"));
        QVERIFY(!rows[0][1].startsWith("Calculation Error"));
        QVERIFY(!rows[0][1].isEmpty());
        QCOMPARE(rows[0][2], QString());
        QVERIFY(!w.results_table_data.held);

        // Items that are no number or not above zero keep Calculate disabled.
        for (const char* text : {"20, x", "0", "20, -4", " ", ""}) {
            type_into(&w, "d_edit", text);
            QVERIFY2(!enabled(&w, "calculate_button"), text);
        }
    }

    void block_shear_refusals()
    {
        DialogRecorder dialogs;
        BlockShearCalculator w;
        to_english(&w);
        type_block_case(&w);
        // Bolt counts that are no whole number of at least 1 keep Calculate disabled.
        for (const auto& [field, text] : std::vector<std::pair<const char*, const char*>>{
                 {"n_edit", "2.5"}, {"n_prim_edit", "0"}, {"n_edit", "-1"}, {"n_prim_edit", "abc"}}) {
            type_block_case(&w);
            type_into(&w, field, text);
            QVERIFY2(!enabled(&w, "calculate_button"), text);
        }
        type_block_case(&w);
        type_into(&w, "n_edit", "2.0");
        QVERIFY(enabled(&w, "calculate_button"));

        const QString message = "Please enter valid numerical inputs. Number of bolts must be positive integers.";
        struct Row {
            const char* field;
            const char* text;
        };
        // Signs are not judged live; holes longer than the shear plane
        // (a 40 < 2.5*20) or filling the tension plane (b 10 = 0.5*20) are refused.
        for (const Row& r : std::vector<Row>{
                 {"tw_edit", "0"}, {"tw_edit", "-5"}, {"tu_edit", "0"}, {"a_edit", "40"}, {"a_edit", "50"}, {"b_edit", "10"}}) {
            type_block_case(&w);
            type_into(&w, r.field, r.text);
            QVERIFY2(enabled(&w, "calculate_button"), r.text);
            dialogs.clear();
            click(&w, "calculate_button");
            QCOMPARE(dialogs.messages.size(), std::size_t(1));
            QCOMPARE(dialogs.messages[0].kind, BoxKind::Critical);
            QCOMPARE(dialogs.messages[0].text, message);
            const auto rows = table_rows(w.results_table);
            QCOMPARE(rows.size(), std::size_t(1));
            QCOMPARE(rows[0], (QStringList{"Error", message, ""}));
            QVERIFY(!w.results_table_data.held);
        }
    }

    void block_shear_language_switch_and_export()
    {
        DialogRecorder dialogs;
        BlockShearCalculator w;
        type_block_case(&w);
        choose(&w, "ubs_combo", 1);
        click(&w, "calculate_button");
        QCOMPARE(table_rows(w.results_table)[9][1], QString("ناایمن"));
        to_english(&w);
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows[0][0], QString("Gross Shear Area (Agv)"));
        QCOMPARE(rows[9][1], QString("ناایمن"));
        QCOMPARE(w.findChild<QComboBox*>("ubs_combo")->currentIndex(), 0);
        QCOMPARE(w.findChild<QComboBox*>("language_combo")->itemText(0), QString("فارسی"));

        QTemporaryDir dir;
        const QString path = dir.filePath("BlockShearResults.xlsx");
        dialogs.save_answers << path;
        click(&w, "save_excel_button");
        QCOMPARE(dialogs.save_requests.size(), std::size_t(1));
        QVERIFY(dialogs.save_requests[0].proposed_path.endsWith("BlockShearResults.xlsx"));
        QCOMPARE(dialogs.save_requests[0].title, QString("Save Results"));
        const auto book = read_workbook(path);
        QCOMPARE(book.size(), std::size_t(1));
        QCOMPARE(book[0].name, QString("BlockShearResults"));
        const auto sheet = book[0].rows();
        QCOMPARE(sheet.size(), std::size_t(11));
        QCOMPARE(sheet[0], (QStringList{"پارامتر", "مقدار", "رابطه"}));
        QCOMPARE(sheet[1][0], QString("سطح مقطع ناخالص برشی (Agv)"));
        QCOMPARE(sheet[10][1], QString("ناایمن"));
        QCOMPARE(dialogs.last().title, QString("Success"));
    }
};

QTEST_MAIN(BoltedChecksWindowsTest)
#include "bolted_checks_windows_test.moc"
