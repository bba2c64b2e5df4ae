// The slip-critical and the two torsion bolt-group windows, driven as a user
// drives them: the worked cases, the separated joint, the group at one
// point, the refusals, the language switch and the two-sheet workbooks.
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "calculators/bolted/shear_tension_friction/TensionShear.h"
#include "calculators/bolted/torsion/Torsion.h"
#include "calculators/bolted/torsion_shear/TorsionShear.h"
#include "core/common/count_bounds.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"
#include "bolted_group_helpers.h"

using kelvaron::calc::bolted::shear_tension_friction::tension_shear::TensionShear;
using kelvaron::calc::bolted::torsion::torsion::Torsion;
using kelvaron::calc::bolted::torsion_shear::torsion_shear::TorsionShear;
using kelvaron::test::choose;
using kelvaron::test::bolted::add_bolt;
using kelvaron::test::bolted::save_shot;
using kelvaron::test::bolted::to_english;
using kelvaron::test::click;
using kelvaron::test::DialogRecorder;
using kelvaron::test::table_rows;
using kelvaron::test::type_into;
using kelvaron::ui::BoxKind;

namespace {

// Four M20 at the corners of a 60 x 40 rectangle around (50, 40).
void add_four_m20(QWidget* w)
{
    // The combo sets the diameter of the bolts added after it, so the choice comes before the
    // first add_bolt. Choosing it later would leave the corners at the window's starting size.
    choose(w, "bolt_diameter_combo", 1);
    // The order of adding gives the bolt numbers: 1 and 2 form the lower row, 3 and 4 the upper
    // one. The expected rows and the critical bolt numbers in the tests below rely on it.
    add_bolt(w, "20", "20");
    add_bolt(w, "80", "20");
    add_bolt(w, "20", "60");
    add_bolt(w, "80", "60");
}

}  // namespace

// Each test builds its own windows, so no bolts or fields carry over; only out_ is shared, and
// each workbook there has its own file name. The DialogRecorder is declared before the window and
// is therefore destroyed after it, so it covers the window's whole life. A slot ending in _data
// supplies the rows for the test of the same name, which Qt Test runs once per row.
class BoltedGroupsWindowsTest : public QObject {
    Q_OBJECT
    QTemporaryDir out_;

private Q_SLOTS:
    // Qt Test calls initTestCase once, before the first test, so the program folder is set before
    // any window is created.
    void initTestCase() { kelvaron::set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    // Goes through the registry as the program's catalogue does, instead of constructing the
    // classes directly. Object names are checked because findChild, and the helpers of the other
    // tests, reach the widgets by them.
    void the_three_windows_open_from_the_catalogue()
    {
        DialogRecorder dialogs;
        for (const char* folder : {"Connection/Bolt/Shear-Tension-Friction", "Connection/Bolt/TorsionShear",
                                   "Connection/Bolt/Torsion"}) {
            // For two folders the last path section is also the unit's name, such as
            // "TorsionShear". The slip-critical folder ends in "Shear-Tension-Friction" while its
            // unit is "TensionShear", so it needs its own case.
            const QString unit = QString(folder) == "Connection/Bolt/Shear-Tension-Friction"
                                     ? "TensionShear"
                                     : QString(folder).section('/', -1);
            // The unique_ptr owns the window and destroys it at the end of each pass, before the
            // next one is created.
            std::unique_ptr<QMainWindow> w(kelvaron::create_window({folder, unit, unit}));
            QVERIFY2(w != nullptr, folder);
            auto* calculate = w->findChild<QPushButton*>("calculate_button");
            QVERIFY(calculate && !calculate->isEnabled());  // no bolt yet
            // The save button and the spacing table under their own names.
            QVERIFY2(w->findChild<QPushButton*>("export_excel_button"), folder);
            QVERIFY2(w->findChild<QTableWidget*>("result_table"), folder);
        }
        QVERIFY(dialogs.messages.empty());
    }

    // A group holds at most 100 bolts: the 101st is refused in a sentence of
    // the window's language (Persian at first, then English).
    void a_group_stops_at_its_bolt_bound()
    {
        DialogRecorder dialogs;
        TensionShear w;
        // The plate is enlarged to hold the grid below, whose furthest bolt stands at 60 + 80 x 9
        // = 780 in both directions.
        type_into(&w, "width_edit", "1000");
        type_into(&w, "height_edit", "1000");
        // Ten bolts to a row, 80 mm apart, so no two coincide: i = 37 gives x = 60 + 80 x 7 = 620
        // and y = 60 + 80 x 3 = 300.
        for (int i = 0; i < kelvaron::kMaxBoltsInGroup; ++i)
            add_bolt(&w, QString::number(60 + 80 * (i % 10)), QString::number(60 + 80 * (i / 10)));
        // The literal 100 pins the value of kMaxBoltsInGroup. Changing the constant fails here and
        // in the two sentences below, which quote the number as well.
        QCOMPARE(int(w.bolts.size()), 100);
        QVERIFY(dialogs.messages.empty());
        // (900, 900) is a free point inside the plate, so only the count can be the cause of the
        // refusal. The unchanged size shows that nothing was added.
        add_bolt(&w, "900", "900");
        QCOMPARE(int(w.bolts.size()), 100);
        QCOMPARE(dialogs.last().text, QString("فهرست حداکثر 100 پیچ دارد: برای افزودن، ابتدا یکی را حذف کنید."));
        to_english(&w);
        add_bolt(&w, "900", "900");
        QCOMPARE(int(w.bolts.size()), 100);
        QCOMPARE(dialogs.last().text, QString("The list holds at most 100 bolts: delete one before adding another."));
    }

    // ------------------------------------------------------- slip-critical

    void slip_one_m16_with_the_defaults_fails()
    {
        DialogRecorder dialogs;
        TensionShear w;
        to_english(&w);
        add_bolt(&w, "24", "40");
        click(&w, "calculate_button");
        // Tb 91, tu 50, ksc = 1 - 50/(1.13 x 91) = 0.514, phi Rnv = 0.3 x 1.13 x
        // 91 x 0.514 = 15.85, Vu = 28.28, ratio 1.78.
        QCOMPARE(table_rows(w.pn_table).at(0), (QStringList{"Bolt 1", "15.85", "28.28", "Fail", ""}));
        // The ratio is 28.28 / 15.85 = 1.78. Resistance and spacing have separate status lines:
        // this bolt fails in slip while its spacing is sufficient.
        QCOMPARE(w.result_label->text(), QString("Critical Bolt: Bolt 1\nRequired Shear Force (Vu): 28.28 kN\n"
                                                 "ΦRnv: 15.85 kN\nRatio Vu/ΦRnv: 1.78\nksc: 0.51\n"
                                                 "Resistance Status: Fail\nSpacing Status: Sufficient"));
        // The index counts from 1, like the bolt names. 0 means that there is no critical bolt, as
        // torsion_shear_single_bolt_cases checks.
        QCOMPARE(*w.critical_bolt_idx, 1);
        // The spacing rows in this window's wording: "Pass" and "(3db)".
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows.size(), std::size_t(2));
        // The bolt sits at x = 24 and the limit is 1.5 x 16 = 24, so this row also fixes that a
        // distance equal to the minimum passes.
        QCOMPARE(rows[0].mid(0, 4), (QStringList{"Minimum Edge Distance (Bolt 1)", "Pass", "24.00", "≥ 24.00"}));
        QVERIFY(dialogs.messages.empty());
        QVERIFY(w.save_button->isEnabled());
        save_shot(&w, "ts_one_bolt.png");
    }

    // Both group loads are divided by the number of bolts: Tu = 50 becomes 25 each and Vu = 28.28
    // becomes 14.14 each. Halving the tension raises ksc as well, so each bolt resists more than
    // the single bolt of the test before.
    void slip_two_bolts_share_the_forces()
    {
        DialogRecorder dialogs;
        TensionShear w;
        add_bolt(&w, "24", "20");
        add_bolt(&w, "76", "60");
        click(&w, "calculate_button");
        // tu = 25: ksc 0.757, phi Rnv 23.35, Vu 14.14, ratio 0.606.
        const auto pn = table_rows(w.pn_table);
        QCOMPARE(pn.at(0), (QStringList{"پیچ 1", "23.35", "14.14", "موفق", ""}));
        QCOMPARE(pn.at(1), (QStringList{"پیچ 2", "23.35", "14.14", "موفق", ""}));
        const QStringList summary = w.result_label->text().split('\n');
        // The two ratios are equal and the first bolt is named. The summary keeps "Bolt 1" in
        // Latin letters even in Persian, unlike the table's first column.
        QCOMPARE(summary.at(0), QString("پیچ بحرانی: Bolt 1"));
        QCOMPARE(summary.at(3), QString("نسبت Vu/ΦRnv: 0.61"));
        QCOMPARE(summary.at(4), QString("ksc: 0.76"));
        QCOMPARE(summary.at(5), QString("وضعیت مقاومت: موفق"));
    }

    void slip_custom_and_listed_diameters_data()
    {
        // Position 7 is the custom entry and 1 is M20; grade 0 is A325 and 1 is A490. The custom
        // size computes its pretension from the area while M20 takes a listed one, so the same 20
        // mm gives two results.
        QTest::addColumn<int>("size");   // position in bolt_diameters
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("rnv");
        // Custom 20: Tb = 0.55 x 830 x 314.16 / 1000 = 143.41 (1040: 179.70);
        // phi Rnv = 0.339 Tb (1 - 50/(1.13 Tb)) = 0.339 Tb - 15. M20: 142, 179.
        QTest::newRow("custom 20, A325") << 7 << 0 << "33.62";
        // The subtracted 15 is 0.3 x 50, since Tb cancels in that term. A difference in Tb
        // therefore shows at 0.339 of its size: 143.41 against 142 gives 33.62 against 33.14.
        QTest::newRow("custom 20, A490") << 7 << 1 << "45.92";
        QTest::newRow("M20, A325") << 1 << 0 << "33.14";
        QTest::newRow("M20, A490") << 1 << 1 << "45.68";
    }

    void slip_custom_and_listed_diameters()
    {
        QFETCH(int, size);
        QFETCH(int, grade);
        QFETCH(QString, rnv);
        DialogRecorder dialogs;
        TensionShear w;
        choose(&w, "bolt_diameter_combo", size);
        // The custom diameter is typed for the M20 rows too. Their expected values come from the
        // listed pretension, so the typed 20 must have no effect unless the custom entry is
        // selected.
        type_into(&w, "custom_diameter_edit", "20");
        choose(&w, "bolt_strength_combo", grade);
        add_bolt(&w, "40", "40");
        click(&w, "calculate_button");
        QCOMPARE(table_rows(w.pn_table).at(0).at(1), rnv);
    }

    void slip_a_separated_bolt_fails_with_no_ratio_data()
    {
        QTest::addColumn<QString>("tu");
        // ksc = 1 - tu / (Du Tb) reaches zero at 102.83 and turns negative beyond it: 1 - 150 /
        // 102.83 = -0.46. The first row covers the boundary itself, which already counts as
        // separated.
        QTest::addColumn<QString>("ksc");
        // Du Tb = 1.13 x 91 = 102.83 kN.
        QTest::newRow("at Du Tb") << "102.83" << "0.00";
        QTest::newRow("above") << "150" << "-0.46";
    }

    void slip_a_separated_bolt_fails_with_no_ratio()
    {
        QFETCH(QString, tu);
        QFETCH(QString, ksc);
        DialogRecorder dialogs;
        TensionShear w;
        to_english(&w);
        add_bolt(&w, "40", "40");
        type_into(&w, "tu_edit", tu);
        click(&w, "calculate_button");
        const QStringList row = table_rows(w.pn_table).at(0);
        // The resistance is held at 0.00 even where ksc is negative, and the shear demand of 28.28
        // is still shown.
        QCOMPARE(row.mid(0, 4), (QStringList{"Bolt 1", "0.00", "28.28", "Fail"}));
        // Only the start of the note is compared: the ksc value and the reason for the failure.
        // The wording after the colon can change without breaking the test.
        QVERIFY2(row.at(4).startsWith("ksc = " + ksc + " ≤ 0: "), qPrintable(row.at(4)));
        const QStringList summary = w.result_label->text().split('\n');
        // With a resistance of zero the ratio has no value, so the summary shows N/A but keeps the
        // line. The later lines stay at their positions 4 and 5.
        QCOMPARE(summary.at(3), QString("Ratio Vu/ΦRnv: N/A"));
        QCOMPARE(summary.at(4), "ksc: " + ksc);
        QCOMPARE(summary.at(5), QString("Resistance Status: Fail"));
        QVERIFY(dialogs.messages.empty());
    }

    // A separated bolt has no ratio to compare, yet it must rank above a bolt with a ratio of
    // 0.93. The passing bolt is added first, so naming Bolt 2 cannot come from simply taking the
    // first one.
    void slip_the_separated_bolt_is_critical_before_a_passing_one()
    {
        DialogRecorder dialogs;
        TensionShear w;
        to_english(&w);
        choose(&w, "bolt_diameter_combo", 1);
        add_bolt(&w, "30", "40");
        // One group can mix diameters, because each bolt keeps the size selected when it was
        // added. Tension is divided by count and not by area, so the M20 and the M16 get 110 each.
        choose(&w, "bolt_diameter_combo", 0);
        add_bolt(&w, "70", "40");
        // Tu = 220: tu = 110 is below 1.13 x 142 = 160.46 for the M20 (ratio
        // 0.93, Pass) and past 102.83 for the M16.
        type_into(&w, "tu_edit", "220");
        click(&w, "calculate_button");
        // For the M20, ksc = 1 - 110 / 160.46 = 0.314 and the resistance is 0.339 x 142 x 0.314 =
        // 15.14. Against 28.28 / 2 = 14.14 it passes.
        QCOMPARE(table_rows(w.pn_table).at(0).mid(0, 4), (QStringList{"Bolt 1", "15.14", "14.14", "Pass"}));
        QCOMPARE(table_rows(w.pn_table).at(1).at(3), QString("Fail"));
        QVERIFY(w.result_label->text().startsWith("Critical Bolt: Bolt 2\n"));
        QCOMPARE(*w.critical_bolt_idx, 2);
    }

    void slip_refusals_keep_the_last_result()
    {
        DialogRecorder dialogs;
        TensionShear w;
        to_english(&w);
        QVERIFY(!w.calculate_button->isEnabled());  // no bolt
        // The handler is called directly because a disabled button does not react to a click. The
        // handler must refuse an empty list by itself and not rely on the button's state.
        w.calculate_button_pushed();
        QCOMPARE(dialogs.last().text, QString("At least one bolt must be defined!"));
        add_bolt(&w, "24", "40");
        click(&w, "calculate_button");
        // Copies of the good result, taken before the refused run, so that the comparison below
        // shows that nothing was rewritten.
        const auto pn = table_rows(w.pn_table);
        const QString summary = w.result_label->text();
        // A zero width passes the live check and is refused at Calculate.
        type_into(&w, "width_edit", "0");
        type_into(&w, "thickness_edit", "0");
        // Emptying the record makes sure that last() below is the box of this Calculate and not
        // the earlier one about missing bolts.
        dialogs.clear();
        click(&w, "calculate_button");
        // One box lists all refused fields together. The labels are quoted with their own colon,
        // which is why ":, " stands between them.
        QCOMPARE(dialogs.last().text,
                 QString("Please enter valid, non-negative values for: Plate Width (mm):, Plate Thickness (mm):"));
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(table_rows(w.pn_table), pn);
        QCOMPARE(w.result_label->text(), summary);
        QVERIFY(w.save_button->isEnabled());
    }

    void slip_options_entered_in_persian_keep_their_meaning()
    {
        DialogRecorder dialogs;
        TensionShear w;
        // Short slot, vertical, class B, two fillers: Vx = Vy counts along X,
        // so the vertical slot lies across it (phi 1.0); 0.5 x 1.13 x 0.85 x
        // 91 x 0.514 = 22.45.
        choose(&w, "bolt_type_combo", 2);
        // The options are chosen before add_bolt because the bolt keeps them, as its line in the
        // list shows at the end of this test.
        choose(&w, "orientation_combo", 1);
        choose(&w, "surface_class_combo", 1);
        choose(&w, "filler_plates_combo", 2);
        add_bolt(&w, "40", "40");
        click(&w, "calculate_button");
        const QString persian = table_rows(w.pn_table).at(0).at(1);
        QCOMPARE(persian, QString("22.45"));
        to_english(&w);
        // A switch of language does not recalculate. It puts the prompt back in place of the
        // summary and relabels the headers, while the table rows keep their text until the next
        // Calculate.
        QCOMPARE(w.result_label->text(), QString("Click Calculate to compute bolt resistances and check spacings."));
        QCOMPARE(w.pn_table->horizontalHeaderItem(4)->text(), QString("Calculation Details"));
        QCOMPARE(table_rows(w.pn_table).at(0).at(3), QString("ناموفق"));  // the calculation's language
        // The same bolt is calculated again, now in English. An option recognised by its displayed
        // Persian text would lose its meaning here and change the 22.45.
        click(&w, "calculate_button");
        QCOMPARE(table_rows(w.pn_table).at(0).at(1), persian);
        QCOMPARE(w.bolt_list->item(0)->text(),
                 QString("Bolt 1: x=40.00, y=40.00, db=16.00 mm, Short Slotted, A325/8.8, Class B (μ=0.5), "
                         "Slip Planes=1, Filler Plates=≥2, Orientation=Vertical"));
    }

    void slip_exports_variant_b()
    {
        DialogRecorder dialogs;
        TensionShear w;
        add_bolt(&w, "24", "40");
        click(&w, "calculate_button");
        to_english(&w);
        QCOMPARE(w.save_button->text(), QString("Export to Excel"));
        const QString path = out_.filePath("ts.xlsx");
        // The recorder gives a queued path to the next save dialog. Once the queue is used up, a
        // save counts as cancelled, which the second export below relies on.
        dialogs.save_answers << path;
        click(&w, "export_excel_button");
        // This window proposes no file name to the save dialog.
        QCOMPARE(dialogs.save_requests.back().proposed_path, QString());
        // The window is already in English, but its save messages remain Persian. The characters
        // 0x2066 and 0x2069 isolate the path as left-to-right text, so that it stays readable
        // inside the right-to-left sentence; the expected text must contain them.
        QCOMPARE(dialogs.last().text, QString("داده\u200cها با موفقیت به %1 ذخیره شدند!").arg(QChar(0x2066) + QDir::toNativeSeparators(path) + QChar(0x2069)));
        const auto sheets = kelvaron::test::read_workbook(path);
        // Sheet 0 holds the spacing checks and sheet 1 the resistances, each with its headers in
        // row 0.
        QCOMPARE(sheets.size(), std::size_t(2));
        QCOMPARE(sheets[1].name, QString("Bolt Resistances"));
        QCOMPARE(sheets[1].rows().at(0), (QStringList{"Bolt", "ΦRnv (kN)", "Vu (kN)", "Status", "Calculation Details"}));
        // Calculated in Persian, saved in English: both sheets in the language of the save.
        QCOMPARE(sheets[1].rows().at(1).mid(0, 4), (QStringList{"Bolt 1", "15.85", "28.28", "Fail"}));
        QCOMPARE(sheets[0].rows().at(1).at(1), QString("Pass"));
        // The tick in front of the caption marks a completed save.
        QCOMPARE(w.save_button->text(), QString("✓ Export to Excel"));
        click(&w, "export_excel_button");  // cancelled: Persian
        QCOMPARE(dialogs.last().text, QString("ذخیره فایل لغو شد!"));
        // A save keeps a shown summary.
        click(&w, "calculate_button");
        dialogs.save_answers << path;
        click(&w, "export_excel_button");
        QVERIFY(w.result_label->text().startsWith("Critical Bolt: Bolt 1\n"));
    }

    // ---------------------------------------------------------- torsion-shear

    void torsion_shear_four_bolts_under_torque()
    {
        DialogRecorder dialogs;
        TorsionShear w;
        to_english(&w);
        add_four_m20(&w);
        click(&w, "calculate_button");
        // SA = 1256.64, centroid (50, 40), J = 1633628.18; |f_utx| 12.24,
        // |f_uty| 18.36, f_ut 22.07, F_u 6.93; phi Rn = 0.75 x 0.45 x 830 x
        // 314.16 / 1000 = 88.00.
        const auto pn = table_rows(w.pn_table);
        // Each bolt lies at dx = 30 and dy = 20 from the centroid, so J = 1256.64 x (30^2 + 20^2)
        // = 1633628.18, with the area taken unrounded.
        QCOMPARE(pn.size(), std::size_t(4));
        // Bolt 1 is to the left of and below the centroid. An anticlockwise torque pushes it to
        // the right and down, hence the positive f_utx and the negative f_uty.
        QCOMPARE(pn[0].mid(0, 9), (QStringList{"Bolt 1", "0.00", "0.00", "12.24", "-18.36", "22.07", "6.93", "88.00",
                                               "Safe"}));
        // Bolt 4 is at the opposite corner, so both signs are reversed while the size of the
        // stress is the same.
        QCOMPARE(pn[3].mid(3, 2), (QStringList{"-12.24", "18.36"}));
        for (const auto& row : pn) QCOMPARE(row.at(6), QString("6.93"));
        // The details must repeat the calculation with the rounded figures of the row. The factor
        // 1000 turns kN-mm into N-mm for a stress in MPa, and the division by 1000 turns N back
        // into kN.
        QCOMPARE(pn[0].at(9), QString("f_nvx = 0.00 × 1000 / 1256.64 = 0.00 MPa\n"
                                      "f_nvy = 0.00 × 1000 / 1256.64 = 0.00 MPa\n"
                                      "f_utx = -(1000.00 × (20.00 - 40.00)) × 1000 / 1633628.18 = 12.24 MPa\n"
                                      "f_uty = (1000.00 × (20.00 - 50.00)) × 1000 / 1633628.18 = -18.36 MPa\n"
                                      "f_ut = sqrt((12.24 + 0.00)² + (-18.36 + 0.00)²) = 22.07 MPa\n"
                                      "F_u = 22.07 × 314.16 / 1000 = 6.93 kN\n"
                                      "ΦR_n = 0.75 × 0.45 × 830 × 314.16 / 1000 = 88.00 kN"));
        QCOMPARE(w.result_label->text(),
                 QString("Critical Bolt: Bolt 1\nTotal Shear Stress (f_ut): 22.07 MPa\nShear Force (F_u): 6.93 kN\n"
                         "Design Resistance (ΦR_n): 88.00 kN\nRatio F_u/ΦR_n: 0.08\nResistance Status: Safe\n"
                         "Spacing Status: Inadequate"));  // edges 20 < 1.5 x 20
        QCOMPARE(*w.critical_bolt_idx, 1);
        QVERIFY(dialogs.messages.empty());
        save_shot(&w, "tos_four_bolts.png");
    }

    void torsion_shear_direct_shear_with_the_mended_sign_data()
    {
        QTest::addColumn<QString>("torque");
        QTest::addColumn<QString>("px");
        QTest::addColumn<QString>("py");
        QTest::addColumn<bool>("three");
        // The expected F_u of each bolt in the order of adding, so the list has three entries
        // where "three" is true and four otherwise.
        QTest::addColumn<QStringList>("forces");
        QTest::addColumn<int>("critical");
        QTest::addColumn<QString>("ratio");
        // f_nvx = 7.96: anticlockwise T pushes bolts 1 and 2 (below the
        // centroid) to +x: sqrt(20.20^2 + 18.36^2) = 27.30 MPa, 8.58 kN; bolts
        // 3 and 4: 18.86 MPa, 5.92 kN. Clockwise: the other way round.
        QTest::newRow("Px, anticlockwise") << "1000" << "10" << "0" << false
                                           << QStringList{"8.58", "8.58", "5.92", "5.92"} << 1 << "0.10";
        QTest::newRow("Px, clockwise") << "-1000" << "10" << "0" << false
                                       << QStringList{"5.92", "5.92", "8.58", "8.58"} << 3 << "0.10";
        // Three bolts (20,20), (80,20), (20,60), Px = Py = 10: bolt 2 carries
        // sqrt(22.85^2 + 47.34^2) = 52.57 MPa, 16.51 kN.
        QTest::newRow("three bolts, both shears") << "1000" << "10" << "10" << true
                                                  << QStringList{"7.58", "16.51", "4.99"} << 2 << "0.19";
        // No load at all: every force 0.00, bolt 1 critical.
        QTest::newRow("no load") << "0" << "0" << "0" << false << QStringList{"0.00", "0.00", "0.00", "0.00"} << 1
                                 << "0.00";
        // An empty torque field counts as 1000.
        QTest::newRow("empty torque") << "" << "" << "" << false << QStringList{"6.93", "6.93", "6.93", "6.93"} << 1
                                      << "0.08";
    }

    void torsion_shear_direct_shear_with_the_mended_sign()
    {
        // QFETCH finds a column by the variable's name, so names and types here must match the
        // addColumn calls above.
        QFETCH(QString, torque);
        QFETCH(QString, px);
        QFETCH(QString, py);
        QFETCH(bool, three);
        QFETCH(QStringList, forces);
        QFETCH(int, critical);
        QFETCH(QString, ratio);
        DialogRecorder dialogs;
        TorsionShear w;
        to_english(&w);
        // Three corners move the centroid to (40, 33.33), and J = 314.16 x 3466.67 = 1089085. Bolt
        // 2 gets 12.24 + 10.61 = 22.85 along x and 36.73 + 10.61 = 47.34 along y, the largest sum
        // of the three.
        if (three) {
            choose(&w, "bolt_diameter_combo", 1);
            add_bolt(&w, "20", "20");
            add_bolt(&w, "80", "20");
            add_bolt(&w, "20", "60");
        } else {
            add_four_m20(&w);
        }
        type_into(&w, "torque_edit", torque);
        // In the row with empty fields the forces equal those of the torque alone, so an empty
        // shear field counts as 0.
        type_into(&w, "px_edit", px);
        type_into(&w, "py_edit", py);
        click(&w, "calculate_button");
        QCOMPARE(kelvaron::test::table_column(w.pn_table, 6), forces);
        // When forces are equal the lowest bolt number wins: 1 in the symmetric cases, and 3 where
        // the clockwise torque loads the upper row more.
        QCOMPARE(*w.critical_bolt_idx, critical);
        const QStringList summary = w.result_label->text().split('\n');
        QCOMPARE(summary.at(0), QString("Critical Bolt: Bolt %1").arg(critical));
        QCOMPARE(summary.at(4), "Ratio F_u/ΦR_n: " + ratio);
        QVERIFY(dialogs.messages.empty());
    }

    void torsion_shear_single_bolt_cases()
    {
        DialogRecorder dialogs;
        TorsionShear w;
        choose(&w, "bolt_diameter_combo", 1);
        add_bolt(&w, "40", "40");
        // T = 0 and Px = 10: the whole force, f_nvx = 10000 / 314.16 = 31.83.
        type_into(&w, "torque_edit", "0");
        type_into(&w, "px_edit", "10");
        click(&w, "calculate_button");
        QStringList row = table_rows(w.pn_table).at(0);
        QCOMPARE(row.mid(0, 9), (QStringList{"Bolt 1", "31.83", "0.00", "0.00", "0.00", "31.83", "10.00", "88.00",
                                             "ایمن"}));
        // One bolt lies on its own centroid, so J is 0 and the formula reads 0 / 0. Without torque
        // the window must show 0.00 MPa here, not an invalid number or a refusal.
        QVERIFY(row.at(9).contains("f_utx = -(0.00 × (40.00 - 40.00)) × 1000 / 0.00 = 0.00 MPa"));
        // Any torque: the polar-moment box; the spacing rows stay, the
        // resistance table is empty, the summary shows the prompt.
        type_into(&w, "torque_edit", "500");
        click(&w, "calculate_button");
        QCOMPARE(dialogs.last().text, QString("ممان اینرسی قطبی صفر است!"));
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(w.pn_table->rowCount(), 0);
        QCOMPARE(w.result_label->text(),
                 QString("برای محاسبه تنش\u200cهای برشی پیچ\u200cها و بررسی فاصله\u200cها، روی محاسبه کلیک کنید."));
        QCOMPARE(table_rows(w.results_table).size(), std::size_t(2));  // minimum and maximum edge
        // The refused run also resets the critical bolt, so the 1 of the calculation before it
        // does not survive next to an empty table.
        QCOMPARE(*w.critical_bolt_idx, 0);
        // The save writes a resistance sheet with headers only.
        QVERIFY(w.save_button->isEnabled());
        to_english(&w);
        const QString path = out_.filePath("tos_one_point.xlsx");
        dialogs.save_answers << path;
        click(&w, "export_excel_button");
        QCOMPARE(dialogs.last().text, QString("Data successfully saved to %1!").arg(QDir::toNativeSeparators(path)));
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(sheets.size(), std::size_t(2));
        QCOMPARE(sheets[1].rows().size(), std::size_t(1));
        QCOMPARE(sheets[1].rows().at(0).at(1), QString("f_nvx (MPa)"));
        // The header and the two edge rows: the spacing results are saved even though the
        // resistance calculation was refused.
        QCOMPARE(sheets[0].rows().size(), std::size_t(3));
        QCOMPARE(w.save_button->text(), QString("✓ Export to Excel"));
        // Two bolts at one point: the same box, in English.
        add_bolt(&w, "40", "40");
        // Now there are two bolts, but both lie on the centroid and J is still 0. The refusal must
        // therefore depend on J and not on the number of bolts.
        click(&w, "calculate_button");
        QCOMPARE(dialogs.last().text, QString("Polar moment of inertia is zero!"));
    }

    void torsion_shear_refusals_keep_the_tables()
    {
        DialogRecorder dialogs;
        TorsionShear w;
        add_four_m20(&w);
        click(&w, "calculate_button");
        // Both tables are copied from the good run; every refusal below must leave them as they
        // are, including the Persian status texts after the switch.
        const auto spacing = table_rows(w.results_table);
        const auto pn = table_rows(w.pn_table);
        type_into(&w, "thickness_edit", "0");
        click(&w, "calculate_button");
        QCOMPARE(dialogs.last().text, QString("لطفاً مقادیر معتبر وارد کنید: ضخامت صفحه (mm):"));
        to_english(&w);
        click(&w, "calculate_button");
        QCOMPARE(dialogs.last().text, QString("Please enter valid values: Plate Thickness (mm):"));
        // The thickness is made valid again first, so that the next refusal can only come from the
        // torque field.
        type_into(&w, "thickness_edit", "10");
        // "1e" is the beginning of a number with an exponent but not yet a number. The message
        // quotes it, so the user sees what was read.
        type_into(&w, "torque_edit", "1e");
        click(&w, "calculate_button");
        QCOMPARE(dialogs.last().text, QString::fromUtf8("Please enter valid values: “Torsional Moment (kN-mm)” holds no number (it reads “1e”)."));
        QCOMPARE(table_rows(w.results_table), spacing);
        QCOMPARE(table_rows(w.pn_table), pn);
        // An overflowing torque is refused, not shown.
        type_into(&w, "torque_edit", "1e306");
        click(&w, "calculate_button");
        QCOMPARE(dialogs.last().text,
                 QString("The bolt stresses overflow: check the coordinates, diameters and loads."));
        QCOMPARE(table_rows(w.pn_table), pn);
    }

    void torsion_shear_in_persian_names_unsafe_bolts_and_failed_spacing()
    {
        DialogRecorder dialogs;
        TorsionShear w;
        // Two M16 bolts 30 mm apart (less than 3 x 16 = 48) under a large torque.
        add_bolt(&w, "35", "40");
        add_bolt(&w, "65", "40");
        type_into(&w, "torque_edit", "5000");
        click(&w, "calculate_button");
        // J = 2 x 201.06 x 15^2 = 90478; f_uty = 5e6 x 15 / J = 828.9 MPa,
        // F_u = 166.67 kN > 0.75 x 0.45 x 830 x 201.06 / 1000 = 56.32.
        QCOMPARE(table_rows(w.pn_table).at(0).at(6), QString("166.67"));
        QCOMPARE(table_rows(w.pn_table).at(0).at(8), QString("غیرایمن"));
        const QStringList summary = w.result_label->text().split('\n');
        QCOMPARE(summary.at(5), QString("وضعیت مقاومت: غیرایمن"));
        QCOMPARE(summary.at(6), QString("وضعیت فاصله\u200cها: ناکافی"));
        // The flag must agree with the spacing line of the summary.
        QVERIFY(w.spacing_failed);
    }

    // ---------------------------------------------------------------- torsion

    void torsion_four_bolts_by_grade_data()
    {
        // The grade is a position in the strength combo, where 2 is the custom entry. "fu" stays
        // empty for the listed grades, which bring their own Fu.
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("fu");
        QTest::addColumn<QString>("resistance");
        QTest::addColumn<QString>("ratio");
        // phi Rn = 0.75 x 0.45 x Fu x 314.16 / 1000 (Fnv = 0.45 Fu, threads in
        // the shear plane); ratio 6.93 / phi Rn.
        QTest::newRow("A325") << 0 << "" << "88.00" << "0.08";
        QTest::newRow("A490") << 1 << "" << "110.27" << "0.06";
        QTest::newRow("Custom 500") << 2 << "500" << "53.01" << "0.13";
    }

    void torsion_four_bolts_by_grade()
    {
        QFETCH(int, grade);
        QFETCH(QString, fu);
        QFETCH(QString, resistance);
        QFETCH(QString, ratio);
        DialogRecorder dialogs;
        Torsion w;
        to_english(&w);
        choose(&w, "bolt_strength_combo", grade);
        // Only the custom row types a strength; the listed grades are tested with the field
        // untouched.
        if (!fu.isEmpty()) type_into(&w, "fu_edit", fu);
        add_four_m20(&w);
        click(&w, "calculate_button");
        const auto pn = table_rows(w.pn_table);
        // The stresses are the same for every grade, because they depend only on torque and
        // geometry; only the resistance column varies. This table names the bolt "1" and has no
        // direct-shear columns, unlike the torsion-shear window.
        QCOMPARE(pn.at(0).mid(0, 7), (QStringList{"1", "12.24", "-18.36", "22.07", "6.93", resistance, "Safe"}));
        QCOMPARE(pn.at(0).at(7).split('\n').at(0),
                 QString("τx = -(1000.00 × (20.00 - 40.00)) × 1000 / 1633628.18 = 12.24 MPa"));
        // Five lines here against seven in the torsion-shear window, which has two more for the
        // direct shear.
        QCOMPARE(pn.at(0).at(7).split('\n').size(), 5);
        const QString grade_fu = fu.isEmpty() ? (grade == 0 ? "830" : "1040") : fu;
        QCOMPARE(pn.at(0).at(7).split('\n').at(4),
                 "ΦRn = 0.75 × 0.45 × " + grade_fu + " × 314.16 / 1000 = " + resistance + " kN");
        const QStringList summary = w.result_label->text().split('\n');
        QCOMPARE(summary.at(1), QString("Total Shear Stress (τ): 22.07 MPa"));
        QCOMPARE(summary.at(3), "Design Resistance (ΦRn): " + resistance + " kN");
        QCOMPARE(summary.at(4), "Ratio Fu/ΦRn: " + ratio);
    }

    void torsion_saves_numeric_cells()
    {
        DialogRecorder dialogs;
        Torsion w;
        add_four_m20(&w);
        click(&w, "calculate_button");
        const QString path = out_.filePath("to.xlsx");
        dialogs.save_answers << path;
        click(&w, "export_excel_button");
        QCOMPARE(dialogs.last().text, QString("داده\u200cها با موفقیت به %1 ذخیره شدند!").arg(QChar(0x2066) + QDir::toNativeSeparators(path) + QChar(0x2069)));
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(sheets.size(), std::size_t(2));
        const auto& cells = sheets[1].cells;
        // Cells are addressed as {row, column}, with the headers in row 0. A numeric cell lets a
        // spreadsheet calculate with the value, which text would not.
        QVERIFY(cells.at({1, 0}).number);
        QCOMPARE(cells.at({1, 0}).text, QString("1"));
        for (int c = 1; c <= 5; ++c) QVERIFY2(cells.at({1, c}).number, qPrintable(QString::number(c)));
        // Full precision: 1e6 x 20 / 1633628.18 = 12.2426879..., not 12.24.
        QVERIFY2(cells.at({1, 1}).text.startsWith("12.242687"), qPrintable(cells.at({1, 1}).text));
        QCOMPARE(cells.at({1, 6}).text, QString("ایمن"));
        // The status is the only one of the first seven columns that is stored as text.
        QVERIFY(!cells.at({1, 6}).number);
        QCOMPARE(sheets[1].rows().at(0).at(1), QString("τx (MPa)"));
        QVERIFY(w.result_label->text().startsWith("پیچ بحرانی: Bolt 1\n"));  // the save keeps the summary
        // On screen two decimals.
        QCOMPARE(table_rows(w.pn_table).at(0).at(1), QString("12.24"));
        // A single bolt under torque: the box in the window's language.
        Torsion one;
        // A new window starts in Persian, so this one needs its own switch before the message can
        // be expected in English.
        to_english(&one);
        add_bolt(&one, "40", "40");
        click(&one, "calculate_button");
        QCOMPARE(dialogs.last().text, QString("Polar moment of inertia is zero!"));
        save_shot(&w, "to_four_bolts.png");
    }

    void torsion_a_switch_relabels_and_returns_the_prompt()
    {
        DialogRecorder dialogs;
        Torsion w;
        add_four_m20(&w);
        click(&w, "calculate_button");
        const auto persian = table_rows(w.pn_table);
        to_english(&w);
        QCOMPARE(w.result_label->text(), QString("Click Calculate to compute bolt shear stresses and check spacings."));
        QCOMPARE(w.pn_table->horizontalHeaderItem(6)->text(), QString("Status"));
        // The rows are compared whole, so after the switch even the Persian status words must
        // still be there; only a new Calculate would replace them.
        QCOMPARE(table_rows(w.pn_table), persian);
        // Only the first 40 characters are compared, which is why the expected text stops in the
        // middle of a word.
        QCOMPARE(w.sign_note->text().left(40), QString("Signs: T anticlockwise positive, x to th"));
    }
};

// QTEST_MAIN supplies main() with the application object that widgets need. The .moc include after
// it is required because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(BoltedGroupsWindowsTest)
#include "bolted_groups_windows_test.moc"
