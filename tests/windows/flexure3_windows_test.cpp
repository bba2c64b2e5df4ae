// The nominal moment windows of single section families in the folder
// "Mp-Moment/10-2-5", driven as a user drives them: minor-axis bending of I
// and channel sections (10-2-5-6), box and rectangular hollow sections
// (10-2-5-7), round hollow sections (10-2-5-8), tees and double angles with
// their formulas filled in (10-2-5-9) and solid bars (10-2-5-11).
//
// Expected figures are hand calculations with E = 200000 MPa, Fy = 240 MPa
// (sqrt(E/Fy) = 28.8675) unless a row says otherwise.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "calculators/flexure/mp_moment/NominalMomentCalc_10_2_5_11_SolidSection.h"
#include "calculators/flexure/mp_moment/NominalMomentCalc_10_2_5_6_IandChannel_Farsi_IndependentChannel.h"
#include "calculators/flexure/mp_moment/NominalMomentCalc_10_2_5_7_BoxHSS.h"
#include "calculators/flexure/mp_moment/NominalMomentCalc_10_2_5_8_CircularHSS.h"
#include "calculators/flexure/mp_moment/NominalMomentCalc_10_2_5_9_TeeDoubleAngle.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using kelvaron::test::choose;
using kelvaron::test::DialogRecorder;
using kelvaron::test::table_column;
using kelvaron::test::table_headers;
using kelvaron::test::table_rows;
using kelvaron::test::type_into;
using kelvaron::test::type_all;
using MinorAxis = kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_6_iand_channel::NominalMomentCalc;
using Box = kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_7_box_hss::NominalMomentCalcBoxHSS;
using Round = kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_8_circular_hss::NominalMomentCalcCircularHSS;
using Tee = kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_9_tee_double_angle::NominalMomentCalcTeeDoubleAngle;
using Solid = kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_11_solid_section::NominalMomentCalcSolidSection;
namespace tee_window = kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_9_tee_double_angle;

namespace {

// Column 1 of the results table holds the values; column 0 holds the row names. Comparing the
// whole list also pins the number and order of the rows, so a row added to a window or moved in it
// fails the test even when its figures are right.
QStringList values(const QTableWidget* t) { return table_column(t, 1); }

// isHidden() reads the widget's own hide flag, so a field counts as shown even while its window is
// not on the screen, where isVisible() would be false. A name that is not found gives false, so a
// negated check holds for a missing widget too.
bool shown(QWidget* w, const QString& name)
{
    auto* e = w->findChild<QWidget*>(name);
    return e && !e->isHidden();
}

// With KELVARON_SHOTS set to a folder, saves a picture of the window there at
// the least screen size.
void save_shot(QWidget* w, const QString& name)
{
    // Without the variable the function returns before it touches the window, so an ordinary run
    // neither shows the window nor presses Calculate a second time.
    if (!qEnvironmentVariableIsSet("KELVARON_SHOTS")) return;
    // A maximised window has to leave that state first, or the resize below would not set the size
    // on the screen.
    w->showNormal();
    w->resize(1366, 768);
    // The wait runs the event loop, so the show and resize events and the new layout are done
    // before the click measures the table's width.
    QTest::qWait(200);
    // The columns fit the table's width at Calculate: calculate at this size.
    w->findChild<QPushButton*>("calculate_button")->click();
    // Gives the refilled table time to lay out and paint before the picture is taken.
    QTest::qWait(50);
    // When the least size printed here is larger than 1366 x 768, the content needs more room than
    // the target screen has.
    qInfo() << name << "least size" << w->minimumSizeHint() << "shown" << w->size();
    // The environment value is bytes in the local encoding, so it is decoded that way before the
    // name is added. The ".png" at the end of the name selects the picture format.
    w->grab().save(QString::fromLocal8Bit(qgetenv("KELVARON_SHOTS")) + "/" + name);
}

}  // namespace

// QTest runs the private slots in the order they are declared, and a slot with a matching "_data"
// slot once for each of its rows. Each window test builds its own window and recorder, so no test
// depends on what another one typed. The recorder is declared before the window and so is
// destroyed after it, which keeps it in place for the window's whole life. The windows start in
// Persian; index 1 of language_combo is English and index 0 Persian.
class Flexure3WindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this once before the first test, so the program folder is set before a window is
    // created. The folder comes from a macro that the build has to define.
    void initTestCase() { kelvaron::set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    // Every window opens from its catalogue entry, in Persian, with Calculate
    // disabled (its dimensions are empty) and its picture shown.
    void windows_open_from_the_catalogue_data()
    {
        // QFETCH finds a column by its name and checks its type, so these names and types must
        // agree with the fetches in the test. The file and the class together form the catalogue
        // key; the title is what the window must show.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("title");
        // The class of this entry has no section suffix, unlike the other four, so here the file
        // name is what says which section family is meant.
        QTest::newRow("minor axis") << "NominalMomentCalc_10_2_5_6_IandChannel_Farsi_IndependentChannel"
                                    << "NominalMomentCalc" << "محاسبه لنگر خمشی اسمی - بند ۱۰-۲-۵-۶";
        QTest::newRow("box") << "NominalMomentCalc_10_2_5_7_BoxHSS" << "NominalMomentCalcBoxHSS"
                             << "محاسبه لنگر خمشی اسمی (Mn) - مقاطع قوطی و HSS";
        QTest::newRow("round") << "NominalMomentCalc_10_2_5_8_CircularHSS" << "NominalMomentCalcCircularHSS"
                               << "محاسبه لنگر خمشی اسمی (Mn) - مقاطع HSS دایره\u200cای";
        QTest::newRow("tee") << "NominalMomentCalc_10_2_5_9_TeeDoubleAngle" << "NominalMomentCalcTeeDoubleAngle"
                             << "محاسبه لنگر خمشی اسمی (Mn) - مقاطع سپری و دو نبشی";
        QTest::newRow("solid") << "NominalMomentCalc_10_2_5_11_SolidSection" << "NominalMomentCalcSolidSection"
                               << "محاسبه لنگر خمشی اسمی (Mn) - مقاطع توپر";
    }

    // The window is reached through the catalogue and a QMainWindow pointer, so its parts are
    // looked up by object name. The other tests build the classes directly and use their public
    // members.
    void windows_open_from_the_catalogue()
    {
        QFETCH(QString, file);
        QFETCH(QString, cls);
        QFETCH(QString, title);
        DialogRecorder dialogs;
        // The key is the folder, the file and the class, in this order. The unique_ptr deletes the
        // window also when a failed check leaves the function early.
        std::unique_ptr<QMainWindow> w(kelvaron::create_window({"Mp-Moment/10-2-5", file, cls}));
        // QVERIFY returns from the test when it fails, so the lines below do not dereference a
        // null window.
        QVERIFY(w);
        QVERIFY(dialogs.messages.empty());  // the picture was found
        QCOMPARE(w->windowTitle(), title);
        QVERIFY(!w->findChild<QPushButton*>("calculate_button")->isEnabled());
        QVERIFY(shown(w.get(), "guide_image"));
        // Most tests below type neither E nor Fy and rely on these two defaults. If a default
        // changes, the hand-calculated figures change with it.
        QCOMPARE(w->findChild<QLineEdit*>("E_edit")->text(), QString("200000"));
        QCOMPARE(w->findChild<QLineEdit*>("Fy_edit")->text(), QString("240"));
    }

    // ------------------------------------------------------ minor axis 10-2-5-6

    // I 200x10 / 300x10, web 300x8 (the slenderer bottom flange governs):
    //   Iy = (10*200^3 + 10*300^3 + 300*8^3)/12 = 29179466.67, Sy = Iy/150 = 194529.78,
    //   Zy = (200^2*10 + 300^2*10 + 8^2*300)/4 = 329800, Mp = 79.152 -> "79.15",
    //   Mn_Yield = 1.6*240*194529.78/1e6 = 74.70; lambda_f = 300/20 = 15 (the top's is 10),
    //   lambda_pf = 0.38*28.8675 = 10.97, lambda_rf = 28.87;
    //   Mn = 79.152 - (79.152 - 32.681)(15 - 10.9697)/17.8978 = 68.69.
    // Channel bf 80, tf 10, hw 200, tw 8 (web over 220): Iy 2485272.38, Sy = Iy/63.048
    //   = 39418.97, Zy 71010.91, Mp 17.04, cap 15.14; lambda 8 compact: Mn = 15.14, yielding.
    void minor_axis_i_and_channel()
    {
        DialogRecorder dialogs;
        MinorAxis w;
        // The language is chosen before the section and the figures, because a later switch puts
        // the section selector back to its first entry, as the end of this test shows.
        choose(&w, "language_combo", 1);
        // type_all takes the short field keys, such as "bf_top"; type_into further down takes the
        // full object name, such as "Lb_edit".
        type_all(&w, {{"bf_top", "200"}, {"tf_top", "10"}, {"bf_bot", "300"}, {"tf_bot", "10"}, {"hw", "300"},
                      {"tw", "8"}});
        w.calculate_button->click();
        // Checked before the table, so that a refused input shows up as an unexpected dialog and
        // not as a puzzling difference in the figures.
        QVERIFY(dialogs.messages.empty());
        // The 32.681 in the calculation above is 0.7*Fy*Sy = 0.7*240*194529.78/1e6. The
        // interpolation starts from the full Mp of 79.152, not from the 74.70 of 1.6*Fy*Sy;
        // starting from 74.70 would give 65.24. The result 68.69 is below 74.70, so flange
        // buckling governs.
        QCOMPARE(values(w.results_table),
                 (QStringList{"I-Section", "29179466.67", "194529.78", "329800.00", "79.15", "74.70", "15.00", "10.97",
                              "28.87", "Flange Local Buckling (Non-Compact)", "Flange Local Buckling (Non-Compact)",
                              "68.69"}));
        // Taken here because the table is replaced by the channel's figures further down.
        save_shot(&w, "minor_axis.png");
        // Column 2 holds the units. It is empty for names, classes and ratios, and has to stay in
        // step with the values row by row.
        QCOMPARE(table_column(w.results_table, 2),
                 (QStringList{"", "mm⁴", "mm³", "mm³", "kN.m", "kN.m", "", "", "", "", "", "kN.m"}));

        // The channel hides the bottom flange, whose fields take the top's texts.
        type_all(&w, {{"bf_top", "80"}, {"hw", "200"}});
        // The new top width is typed before the switch, so the bottom fields have 80 to take over
        // and not the old 200.
        choose(&w, "section_type_combo", 1);
        QVERIFY(!shown(&w, "bf_bot_edit"));
        QVERIFY(!shown(&w, "tf_bot_label"));
        // bf_bot held 300 until now, so the 80 shows that the text was taken over. tf_bot was 10
        // before as well, so its check shows only that it still agrees with the top.
        QCOMPARE(w.entries["bf_bot"]->text(), QString("80"));
        QCOMPARE(w.entries["tf_bot"]->text(), QString("10"));
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        QCOMPARE(values(w.results_table),
                 (QStringList{"Channel", "2485272.38", "39418.97", "71010.91", "17.04", "15.14", "8.00", "10.97",
                              "28.87", "Compact (No Reduction)", "Yielding", "15.14"}));

        // Back to Persian: the selector returns to the I, the result stays
        // and names the channel calculated, in Persian.
        choose(&w, "language_combo", 0);
        QCOMPARE(w.combos["section_type"]->currentIndex(), 0);
        QVERIFY(shown(&w, "bf_bot_edit"));
        // Index 11 is the last of the twelve rows, the nominal moment.
        QCOMPARE(table_column(w.results_table, 0)[11], QString("لنگر خمشی اسمی (Mn)"));
        // The word is translated for the section that was calculated, not for the one now
        // selected, so it cannot be taken from the selector at the time of the switch.
        QCOMPARE(values(w.results_table)[0], QString("ناودانی"));
    }

    // ----------------------------------------------------------- box 10-2-5-7

    void box_sections_data()
    {
        // The dimensions are strings because they are typed into fields. The axis is the index in
        // the list, 0 strong and 1 weak. The slenderness uses the clear width between the walls:
        // (200 - 2*10)/10 = 18 about the strong axis and (300 - 2*10)/10 = 28 about the weak one.
        QTest::addColumn<QString>("B");
        QTest::addColumn<QString>("H");
        QTest::addColumn<QString>("t");
        QTest::addColumn<int>("axis");
        QTest::addColumn<QStringList>("expected");
        // 200x300x10 strong: S = (200*300^3 - 180*280^3)/1800 = 804800, Z = (200*300^2 -
        //   180*280^2)/4 = 972000, Mp = 233.28; lambda 18 <= 1.12*28.8675 = 32.33 (1.40: 40.41).
        QTest::newRow("strong, compact")
            << "200" << "300" << "10" << 0
            << QStringList{"Box", "Strong", "10.00", "240.00", "804800.00", "972000.00", "233.28",
                           "18.00", "32.33", "40.41", "Yielding", "-", "-", "Mn = Mp = Fy·Z", "233.28"};
        // Weak: S = (300*200^3 - 280*180^3)/1200 = 639200, Z = (300*200^2 - 280*180^2)/4 = 732000.
        QTest::newRow("weak, compact")
            << "200" << "300" << "10" << 1
            << QStringList{"Box", "Weak", "10.00", "240.00", "639200.00", "732000.00", "175.68",
                           "28.00", "32.33", "40.41", "Yielding", "-", "-", "Mn = Mp = Fy·Z", "175.68"};
        // 300x200x8: lambda 284/8 = 35.5, S 525684.05, Z 596224, Mp 143.09,
        //   Mn = 143.0938 - (143.0938 - 126.1642)(35.5 - 32.3316)/8.0829 = 136.46.
        QTest::newRow("non-compact")
            << "300" << "200" << "8" << 0
            << QStringList{"Box", "Strong", "8.00", "240.00", "525684.05", "596224.00", "143.09",
                           "35.50", "32.33", "40.41", "Local Buckling (Non-compact)", "-", "-",
                           "Mn = Mp − (Mp − Fy·S)·(λ − λp)/(λr − λp)", "136.46"};
        // 400x200x5: lambda 78 slender, be = 1.92*5*28.8675*(1 - 0.38*28.8675/78) = 238.15
        //   of 390; Ae = 5900 - 151.85*5 = 5140.77, delta = 759.23*97.5/5140.77 = 14.40,
        //   Ie = 43749166.67 - 1582 - 759.23*97.5^2 - 5140.77*14.40^2 = 35464212.59,
        //   Se = Ie/114.40 = 310002.93, Mn = 240*Se/1e6 = 74.40.
        QTest::newRow("slender")
            << "400" << "200" << "5" << 0
            << QStringList{"Box", "Strong", "5.00", "240.00", "437491.67", "480250.00", "115.26",
                           "78.00", "32.33", "40.41", "Local Buckling (Slender)", "238.15", "310002.93",
                           "Mn = Fy·Se, Se of the section with the effective compression flange width be = 1.92·t·√(E/Fy)·[1 − "
                           "0.38/(b/t)·√(E/Fy)] ≤ b", "74.40"};
    }

    // Each row is calculated twice in one window, as "Box" and then as "HSS". The second run also
    // shows that changing the section type keeps the dimensions and the language.
    void box_sections()
    {
        // QFETCH makes a local variable with the name of the column, here a copy of the row's
        // value.
        QFETCH(QString, B);
        QFETCH(QString, H);
        QFETCH(QString, t);
        QFETCH(int, axis);
        QFETCH(QStringList, expected);
        DialogRecorder dialogs;
        Box w;
        choose(&w, "language_combo", 1);
        type_all(&w, {{"B", B}, {"H", H}, {"t", t}});
        choose(&w, "axis_type_combo", axis);
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(values(w.results_table), expected);
        // One row is enough for the picture. The slender case fills the be and Se rows, which show
        // "-" in the others, and has the longest formula text, so it asks the most of the column
        // widths.
        if (B == "400") save_shot(&w, "box.png");
        // "HSS" gives the same numbers; only the first row differs.
        choose(&w, "section_type_combo", 1);
        w.calculate_button->click();
        // expected is this run's own copy, so changing its first entry does not affect the other
        // rows.
        expected[0] = "HSS";
        QCOMPARE(values(w.results_table), expected);
    }

    // 2t = B leaves no void: refused with the window's own text.
    void box_refuses_a_wall_of_half_the_width()
    {
        DialogRecorder dialogs;
        Box w;
        choose(&w, "language_combo", 1);
        // The limit comes from the smaller outer size: t = 100 is below half of H (150) but equal
        // to half of B (100). Equality is already refused, since the two walls would meet.
        type_all(&w, {{"B", "200"}, {"H", "300"}, {"t", "100"}});
        w.calculate_button->click();
        // One string serves both checks below, so the dialog and the table have to carry the same
        // words.
        const QString text =
            "The wall thickness t = 100.00 mm must be less than half of the outer size 200.00 mm: the section would "
            "have no void.";
        QCOMPARE(dialogs.last().text, text);
        // After a refusal the whole table is this one row: the label, the text and an empty unit
        // cell. No figures of the section remain beside it.
        QCOMPARE(table_rows(w.results_table), (std::vector<QStringList>{{"Error", text, ""}}));
    }

    // --------------------------------------------------------- round 10-2-5-8

    void round_sections_data()
    {
        // Here the ratio is the full diameter over the wall, D/t, without taking off the walls.
        // The 833.33 is E/Fy = 200000/240; the factors are 0.07, 0.31 and 0.45, so 0.31*833.33 =
        // 258.33 and 0.45*833.33 = 375. In the non-compact row 4200 is 0.021*E, and in the slender
        // one 66000 is 0.33*E.
        QTest::addColumn<QString>("D");
        QTest::addColumn<QString>("t");
        QTest::addColumn<QStringList>("expected");
        // lambda_p = 0.07*833.33 = 58.33, lambda_r = 258.33, limit 375.
        // D 200 t 8: A = pi*8*192 = 4825.49, I = pi(200^4 - 184^4)/64 = 22274444.83,
        //   S 222744.45, Z = (200^3 - 184^3)/6 = 295082.67, Mp = 70.82.
        QTest::newRow("compact") << "200" << "8"
                                 << QStringList{"25.00", "58.33", "258.33", "375.00", "4825.49", "22274444.83",
                                                "222744.45", "295082.67", "70.82", "Compact", "70.82"};
        // D 400 t 4: Fcr = 4200/100 + 240 = 282, Mn = 282*487775.24/1e6 = 137.55.
        QTest::newRow("non-compact") << "400" << "4"
                                     << QStringList{"100.00", "58.33", "258.33", "375.00", "4976.28", "97555047.29",
                                                    "487775.24", "627285.33", "150.55", "Non-Compact", "137.55"};
        // D 750 t 2: D/t on the limit, accepted: Fcr = 66000/375 = 176, Mn = 176*876529.45/1e6.
        QTest::newRow("on the limit") << "750" << "2"
                                      << QStringList{"375.00", "58.33", "258.33", "375.00", "4699.82",
                                                     "328698543.59", "876529.45", "1119010.67", "268.56", "Slender",
                                                     "154.27"};
    }

    // This table starts with D/t and has no row for the section type, so the first expected entry
    // is a ratio and not a name as in the other windows.
    void round_sections()
    {
        QFETCH(QString, D);
        QFETCH(QString, t);
        QFETCH(QStringList, expected);
        DialogRecorder dialogs;
        Round w;
        choose(&w, "language_combo", 1);
        type_all(&w, {{"D", D}, {"t", t}});
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(values(w.results_table), expected);
        // Only the non-compact row is photographed; without this condition each row would
        // overwrite the same file.
        if (D == "400") save_shot(&w, "round.png");
    }

    // The two refusals are separate rules: a wall too thin for the diameter, and a wall so thick
    // that no void is left. Each row breaks one of them.
    void round_refusals_data()
    {
        QTest::addColumn<QString>("D");
        QTest::addColumn<QString>("t");
        QTest::addColumn<QString>("text");
        // The pair to the accepted row "on the limit" above: 750/2 = 375 passes and 800/2 = 400
        // does not.
        QTest::newRow("D/t 400 above 375")
            << "800" << "2"
            << "D/t ratio = 400.00 exceeds the limit 375.00. This section is not usable per clause 10-2-5-8.";
        // D/t is 100/50 = 2 here, far below 375, so the ratio check would let it pass and the
        // geometry check has to refuse it.
        QTest::newRow("t = D/2")
            << "100" << "50"
            << "The wall thickness t = 50.00 mm must be less than half of the outer size 100.00 mm: the section "
               "would have no void.";
    }

    // Both refusals must reach the user in the same way: one dialog, and the same text as the
    // single row of the table.
    void round_refusals()
    {
        QFETCH(QString, D);
        QFETCH(QString, t);
        QFETCH(QString, text);
        DialogRecorder dialogs;
        Round w;
        choose(&w, "language_combo", 1);
        type_all(&w, {{"D", D}, {"t", t}});
        w.calculate_button->click();
        // Exactly one dialog: a section that is refused must not go on to a second message. The
        // check also comes before last(), which needs a recorded message.
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().text, text);
        QCOMPARE(table_rows(w.results_table), (std::vector<QStringList>{{"Error", text, ""}}));
    }

    // ----------------------------------------------------------- tee 10-2-5-9

    // Tee bf 200, tf 15, d 200, tw 10 (hw 185, Af 3000 > Aw 1850):
    //   Ag = 3000 + 1850 = 4850; x_bar = 200/2 = 100 (stem centred);
    //   y_bar = (3000*192.5 + 1850*92.5)/4850 = 154.3557;
    //   Ix = 56250 + 3000*38.1443^2 + 10*185^3/12 + 1850*61.8557^2 = 16775903.14;
    //   Iy = 15*200^3/12 + 200*10^3/12 = 10016666.67;
    //   Sxc = Ix/45.6443 = 367535.31, Sxt = Ix/154.3557 = 108683.43;
    //   e = 7.5 + 1850/400 = 12.125, Zx = 200*12.125^2/2 + 200*2.875^2/2 + 1850*95.375 = 191971.875;
    //   My = 240*108683.43/1e6 = 26.08; lambda_f = 200/30 = 6.67 compact (Fy Sxc = 88.21 does
    //   not limit); Mn = min(46.07, 1.6*26.084) = 41.73.
    //   Lb 1000, stem in tension: J = (200*15^3 + 185*10^3)/3 = 286666.67, ry = sqrt(Iy/Ag)
    //   = 45.45, Lp = 1.76*45.4455*28.8675 = 2308.94 > Lb: no lateral-torsional buckling,
    //   Mn_ltb = 41.73; G = 76923.08, Lr = 27901.42, B = 2.3*(200/1000)*sqrt(Iy/J) = 2.72,
    //   Mcr = pi*sqrt(E Iy G J)/1000*(2.72 + sqrt(1 + 2.72^2))/1e6 = 3708.48.
    void tee_values_in_formula()
    {
        DialogRecorder dialogs;
        Tee w;
        choose(&w, "language_combo", 1);
        // The other inputs stay at their defaults and enter the result: Lb 1000, E 200000, Fy 240
        // and the stem in tension.
        type_all(&w, {{"bf", "200"}, {"tf", "15"}, {"d", "200"}, {"tw", "10"}});
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        // This table has five columns, the last two being the formula and the formula with its
        // numbers filled in. That is why an error row of this window has five cells and not three.
        QCOMPARE(table_headers(w.results_table),
                 (QStringList{"Parameter", "Value", "Unit", "Formula", "Values in Formula"}));
        const std::vector<QStringList> rows = table_rows(w.results_table);
        // The tests below read rows by fixed index: 8 is Ix, 14 Zx, 16 the flange class, 17 the
        // flange moment, 27 the governing state and 28 Mn. A row that does not apply stays in
        // place with "-", so the indexes hold for tees and double angles. The size is checked
        // first because rows[i] is not bounds-checked.
        QCOMPARE(rows.size(), std::size_t(29));
        // The filled-in formulas show numbers rounded to two places, while the results come from
        // unrounded ones: 16775903.14/(200.00 - 154.36) worked by hand gives 367570.18, not
        // 367535.31. Exact halves go to the even digit, so e = 12.125 appears as 12.12 and Zx =
        // 191971.875 as 191971.88.
        const std::vector<QStringList> expected{
            {"Section Type", "Tee", "", "", ""},
            {"Flange Width (bf)", "200.00", "mm", "", "200.00"},
            {"Flange Thickness (tf)", "15.00", "mm", "", "15.00"},
            {"Web Height (d)", "200.00", "mm", "", "200.00"},
            {"Web Thickness (tw)", "10.00", "mm", "", "10.00"},
            {"Spacing Between Angles (s)", "-", "mm", "", "-"},
            {"Yield Stress (Fy)", "240.00", "MPa", "", "240.00"},
            {"Gross Area (Ag)", "4850.00", "mm²", "Ag = bf * tf + (d - tf) * tw",
             "200.00 * 15.00 + (200.00 - 15.00) * 10.00 = 4850.00"},
            {"Moment of Inertia (Ix)", "16775903.14", "mm⁴",
             "Ix = (bf * tf³ / 12) + bf * tf * (d - tf/2 - y_bar)² + (tw * (d-tf)³ / 12) + (d-tf) * tw * (y_bar - "
             "(d-tf)/2)²",
             "(200.00 * 15.00³ / 12) + 200.00 * 15.00 * (200.00 - 15.00/2 - 154.36)² + (10.00 * (200.00-15.00)³ / "
             "12) + (200.00-15.00) * 10.00 * (154.36 - (200.00-15.00)/2)² = 16775903.14"},
            {"Moment of Inertia (Iy)", "10016666.67", "mm⁴", "Iy = (tf * bf³ / 12) + (d * tw³ / 12)",
             "(15.00 * 200.00³ / 12) + (200.00 * 10.00³ / 12) = 10016666.67"},
            {"Centroid (x_bar)", "100.00", "mm", "x_bar = bf / 2", "200.00 / 2 = 100.00"},
            {"Centroid (y_bar)", "154.36", "mm", "y_bar = (bf * tf * (d - tf/2) + (d - tf) * tw * ((d - tf)/2)) / Ag",
             "(200.00 * 15.00 * (200.00 - 15.00/2) + (200.00 - 15.00) * 10.00 * ((200.00 - 15.00)/2)) / 4850.00 = "
             "154.36"},
            {"Elastic Modulus (Sxc)", "367535.31", "mm³", "Sxc = Ix / (d - y_bar)",
             "16775903.14 / (200.00 - 154.36) = 367535.31"},
            {"Elastic Modulus (Sxt)", "108683.43", "mm³", "Sxt = Ix / y_bar", "16775903.14 / 154.36 = 108683.43"},
            {"Plastic Modulus (Zx)", "191971.88", "mm³",
             "If Af > Aw: Zx = bf * e * (e/2) + bf * (tf - e)²/2 + hw * tw * (hw/2 + (tf - e)), e = tf/2 + (hw * "
             "tw)/(2 * bf); If Af ≤ Aw: Zx = tw * ((hw - e)²)/2 + tw * e²/2 + (bf * tf) * (tf/2 + e), e = hw/2 - (bf * "
             "tf)/(2 * tw)",
             "200.00 * 12.12 * (12.12/2) + 200.00 * (15.00 - 12.12)²/2 + 185.00 * 10.00 * (185.00/2 + (15.00 - "
             "12.12)) = 191971.88"},
            {"Yield Moment (Mn_Yield)", "26.08", "kN.m", "Mn_Yield = min(Fy * Sxc, Fy * Sxt) / 1e6",
             "min(240.00 * 367535.31, 240.00 * 108683.43) / 1e6 = 26.08"},
            {"Flange Compactness", "Compact", "", "λf = bf / (2 * tf); λpf = 0.38 * √(E / Fy), λrf = 1.0 * √(E / Fy)",
             "200.00 / (2 * 15.00) = 6.67; λpf = 10.97, λrf = 28.87"},
            {"Moment from Local Flange Buckling", "88.21", "kN.m", "λf ≤ λpf: Mn_lfb = Fy * Sxc / 1e6",
             "240.00 * 367535.31 / 1e6 = 88.21"},
            {"Stem (Web Legs)", "In Tension", "", "", ""},
            {"Stem Compactness", "-", "", "", "-"},
            {"Moment from Stem Local Buckling", "-", "kN.m", "", "-"},
            {"Unbraced Length (Lb)", "1000.00", "mm", "", "1000.00"},
            {"Torsional Constant (J)", "286666.67", "mm⁴", "J = (bf * tf³ + (d - tf) * tw³) / 3",
             "(200.00 * 15.00³ + (200.00 - 15.00) * 10.00³) / 3 = 286666.67"},
            {"Limiting Length (Lp)", "2308.94", "mm", "Lp = 1.76 * ry * √(E / Fy), ry = √(Iy / Ag)",
             "1.76 * 45.45 * √(200000.00 / 240.00) = 2308.94"},
            {"Limiting Length (Lr)", "27901.42", "mm", "Lr = a * √(1 + 4.6 * d * My / (π * √(E * G) * J)), a = π * √(E * G * Iy * J) / My, My = Mn_Yield * 1e6, "
             "G = E / 2.6",
             "(π * √(200000.00 * 76923.08 * 10016666.67 * 286666.67) / (26.08 * 1e6)) * √(1 + 4.6 * 200.00 * "
             "26.08 * 1e6 / (π * √(200000.00 * 76923.08) * 286666.67)) = 27901.42"},
            {"Critical Moment (Mcr)", "3708.48", "kN.m", "Mcr = π * √(E * Iy * G * J) / Lb * (B + √(1 + B²)) / 1e6, B = ±2.3 * (d / Lb) * √(Iy / J) "
             "(+ stem in tension, - stem in compression)",
             "π * √(200000.00 * 10016666.67 * 76923.08 * 286666.67) / 1000.00 * (2.72 + √(1 + (2.72)²)) / 1e6 = "
             "3708.48"},
            {"Moment from Lateral-Torsional Buckling", "41.73", "kN.m",
             "Lb ≤ Lp: Mn_ltb = Mp = min(Zx * Fy / 1e6, 1.6 * Mn_Yield)",
             "min(191971.88 * 240.00 / 1e6, 1.6 * 26.08) = 41.73"},
            {"Governing Limit State", "Yielding (1.6 My)", "", "", ""},
            {"Nominal Moment (Mn)", "41.73", "kN.m", "Mn = min(Zx * Fy / 1e6, 1.6 * Mn_Yield, Mn_ltb)",
             "min(191971.88 * 240.00 / 1e6, 1.6 * 26.08, 41.73) = 41.73"},
        };
        // Comparing row by row makes a failure report the first row that differs, which is easier
        // to read than one comparison of the whole table.
        for (std::size_t i = 0; i < expected.size(); ++i) QCOMPARE(rows[i], expected[i]);
        save_shot(&w, "tee.png");
    }

    // Tee bf 400, tf 5, d 300, tw 12: lambda 40 slender, Fcr = 0.7*2e5/40^2 = 87.5;
    //   Af 2000 <= Aw 3540: e = 147.5 - 2000/24 = 64.17; y_bar 201.65, Ix 54431054.30,
    //   Sxc = Ix/98.3484 = 553451.48; Mn_lfb = 87.5*553451.48/1e6 = 48.43 below
    //   1.6 My = 1.6*240*269926.19/1e6 = 103.65 and Mp = 114.66: buckling governs.
    void tee_slender_flange_limits_the_strength()
    {
        DialogRecorder dialogs;
        Tee w;
        choose(&w, "language_combo", 1);
        // Two branches are taken here that the first tee does not reach: the flange slenderness
        // 400/(2*5) = 40 is above 28.87, and the flange area 2000 is below the stem's 295*12 =
        // 3540, which puts the plastic neutral axis in the stem.
        type_all(&w, {{"bf", "400"}, {"tf", "5"}, {"d", "300"}, {"tw", "12"}});
        w.calculate_button->click();
        const std::vector<QStringList> rows = table_rows(w.results_table);
        QCOMPARE(rows[16][1], QString("Slender"));
        QCOMPARE(rows[17], (QStringList{"Moment from Local Flange Buckling", "48.43", "kN.m",
                                        "λf > λrf: Mn_lfb = Fcr * Sxc / 1e6, Fcr = 0.7 * E / (λf²)",
                                        "87.50 * 553451.48 / 1e6 = 48.43"}));
        // The governing state is the one that gives the smallest moment: 48.43 against 103.65 for
        // 1.6 My and 114.66 for Mp.
        QCOMPARE(rows[27][1], QString("Flange Local Buckling"));
        // Lb 1000 < Lp = 3527.79: Mn_ltb = min(114.66, 103.65).
        QCOMPARE(rows[28], (QStringList{"Nominal Moment (Mn)", "48.43", "kN.m",
                                        "Mn = min(Zx * Fy / 1e6, 1.6 * Mn_Yield, Mn_lfb, Mn_ltb)",
                                        "min(477741.67 * 240.00 / 1e6, 1.6 * 64.78, 48.43, 103.65) = 48.43"}));
        // The formula column of Zx states both cases, but the filled-in column prints only the one
        // used. Here it is the stem case, where the two parts of the stem, 295.00 - 64.17 and
        // 64.17, lie on either side of the neutral axis.
        QCOMPARE(rows[14][4],
                 QString("12.00 * ((295.00 - 64.17)²) / 2 + 12.00 * (64.17²) / 2 + (400.00 * 5.00) * (5.00/2 + "
                         "64.17) = 477741.67"));
    }

    // Tee bf 300, tf 5.4, d 300, tw 10, Lb 300 (E 200000, Fy 240): lambda 300/10.8 = 27.78
    //   below lambda_rf = 1.0*sqrt(2e5/240) = 28.87 and above 0.38*28.87 = 10.97: non-compact.
    //   Sxc 450624.25, My 53.65, Mp = min(Zx Fy, 1.6 My = 85.85) = 85.85 (Lb 300 < Lp: no
    //   lateral buckling), 0.7 Fy Sxc = 75.70: Mn_lfb = 85.85 - 10.14*(27.78 - 10.97)/(28.87
    //   - 10.97) = 76.32 governs (a slender flange at 0.7 E/lambda^2 would give 81.76).
    void tee_non_compact_flange_interpolates_the_moment()
    {
        DialogRecorder dialogs;
        Tee w;
        choose(&w, "language_combo", 1);
        // Lb is typed because the default of 1000 is not the length of the hand calculation; 300
        // keeps the tee below Lp, so lateral buckling does not lower Mp.
        type_all(&w, {{"bf", "300"}, {"tf", "5.4"}, {"d", "300"}, {"tw", "10"}, {"Lb", "300"}});
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        // The two formula texts are kept in variables because the Persian run below has to show
        // the same ones.
        const QString limits = "λf = bf / (2 * tf); λpf = 0.38 * √(E / Fy), λrf = 1.0 * √(E / Fy)";
        const QString moment =
            "λpf < λf ≤ λrf: Mn_lfb = min(Mp - (Mp - 0.7 * Fy * Sxc / 1e6) * (λf - λpf) / (λrf - λpf), 1.6 * Mn_Yield)";
        std::vector<QStringList> rows = table_rows(w.results_table);
        QCOMPARE(rows[16], (QStringList{"Flange Compactness", "Non-compact", "", limits,
                                        "300.00 / (2 * 5.40) = 27.78; λpf = 10.97, λrf = 28.87"}));
        // The interpolation runs from 85.85 at 10.97 down to 75.70 at 28.87. With 27.78 close to
        // the upper end the result, 76.32, lies just above 75.70.
        QCOMPARE(rows[17], (QStringList{"Moment from Local Flange Buckling", "76.32", "kN.m", moment,
                                        "min(85.85 - (85.85 - 0.7 * 240.00 * 450624.25 / 1e6) * (27.78 - 10.97) / "
                                        "(28.87 - 10.97), 1.6 * 53.65) = 76.32"}));
        QCOMPARE(rows[27][1], QString("Flange Local Buckling"));
        QCOMPARE(rows[28][1], QString("76.32"));
        // The same in Persian: the class and the limit state in Persian, the formulas as they are.
        choose(&w, "language_combo", 0);
        type_all(&w, {{"bf", "300"}, {"tf", "5.4"}, {"d", "300"}, {"tw", "10"}, {"Lb", "300"}});
        // A new calculation is needed to get the Persian words: a language switch alone renames
        // the rows but leaves the class and the limit state as they were calculated.
        w.calculate_button->click();
        rows = table_rows(w.results_table);
        QCOMPARE(rows[16], (QStringList{"وضعیت فشردگی بال", "غیرفشرده", "", limits,
                                        "300.00 / (2 * 5.40) = 27.78; λpf = 10.97, λrf = 28.87"}));
        // This formula holds symbols only, so it is equal in both languages. The formula of Mcr
        // contains words about the stem and is translated, as the test of the stem in compression
        // shows.
        QCOMPARE(rows[17][3], moment);
        QCOMPARE(rows[17][1], QString("76.32"));
        QCOMPARE(rows[27][1], QString("کمانش موضعی بال"));
        QCOMPARE(rows[28][1], QString("76.32"));
    }

    // Double angles 2L bf x 5, d 600, s 0, Lb 0, Fy 80 (r = 50): flange legs by the leg
    //   rules of single angles, b/t against 0.54 r = 27 and 0.91 r = 45.5.
    //   bf 227.5: 45.5 non-compact, Sxc 1474386.27, Mn_lfb = 80*1474386.27*(2.43 - 1.72*45.5/50)/1e6
    //   = 102.00 below 1.6 My = 108.88; bf 228: 45.6 slender, Fcr = 0.71*2e5/45.6^2 = 68.29,
    //   Mn_lfb = 68.29*1476345.13/1e6 = 100.82.
    void double_angle_flange_legs_buckle_as_angle_legs()
    {
        DialogRecorder dialogs;
        Tee w;
        choose(&w, "language_combo", 1);
        // Index 1 is the double angle. It has to follow the choice of language, since a language
        // switch goes back to the tee.
        choose(&w, "section_type_combo", 1);
        // Fy 80 makes sqrt(E/Fy) = sqrt(200000/80) exactly 50, which gives the round limits 27 and
        // 45.5. Zero is an accepted value for both s and Lb.
        type_all(&w, {{"bf", "227.5"}, {"tf", "5"}, {"d", "600"}, {"s", "0"}, {"Lb", "0"}, {"Fy", "80"}});
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        std::vector<QStringList> rows = table_rows(w.results_table);
        // 227.5/5 = 45.5 is equal to the upper limit 0.91*50, so this row pins the comparison: a
        // leg exactly on the limit still counts as non-compact.
        QCOMPARE(rows[16][1], QString("Non-compact"));
        // The slenderness of an angle leg is bf/tf over the whole leg. A tee takes bf/(2*tf),
        // since its flange reaches out half its width on each side of the stem.
        QCOMPARE(rows[16][4], QString("227.50 / 5.00 = 45.50; λpf = 27.00, λrf = 45.50"));
        QCOMPARE(rows[17], (QStringList{"Moment from Local Flange Buckling", "102.00", "kN.m",
                                        "λpf < λf ≤ λrf: Mn_lfb = Fy * Sxc * (2.43 - 1.72 * (bf / tf) * √(Fy / E)) / 1e6",
                                        "80.00 * 1474386.27 * (2.43 - 1.72 * (227.50 / 5.00) * √(80.00 / 200000.00)) "
                                        "/ 1e6 = 102.00"}));
        QCOMPARE(rows[27][1], QString("Flange Local Buckling"));
        QCOMPARE(rows[28][1], QString("102.00"));
        // Only bf changes, the other fields keep their texts. Half a millimetre takes the leg from
        // 45.5 to 45.6, over the limit, and the moment then comes from Fcr = 0.71*200000/45.6^2 =
        // 68.29.
        type_into(&w, "bf_edit", "228");
        w.calculate_button->click();
        rows = table_rows(w.results_table);
        QCOMPARE(rows[16][1], QString("Slender"));
        QCOMPARE(rows[17], (QStringList{"Moment from Local Flange Buckling", "100.82", "kN.m",
                                        "λf > λrf: Mn_lfb = Fcr * Sxc / 1e6, Fcr = 0.71 * E / (bf / tf)²",
                                        "68.29 * 1476345.13 / 1e6 = 100.82"}));
        QCOMPARE(rows[28][1], QString("100.82"));
    }

    // 2L 100x10, d 100, s 10: about the horizontal axis the tee 200 x 10 on a
    //   stem 20 x 90. Ag 3800, x_bar = (1000*50 + 900*5)/1900 = 28.68,
    //   y_bar = (2000*95 + 1800*45)/3800 = 71.32, Ix = 16666.67 + 2000*23.6842^2
    //   + 20*90^3/12 + 1800*26.3158^2 = 3600087.72 (3.60e6 by the parallel-axis
    //   theorem, not 8.56e6), Iy = 2*(83333.33 + 1000*55^2 + 7500 + 900*10^2) = 7911666.67,
    //   Sxc = Ix/28.6842 = 125507.65 (the flange legs), Sxt = Ix/71.3158 = 50480.93;
    //   Af 2000 > Aw 1800: e = 5 + 1800/400 = 9.5, Zx = 200*9.5^2/2 + 200*0.5^2/2
    //   + 1800*45.5 = 90950 (not 0); Mn = min(21.83, 1.6*12.1154) = 19.38.
    void double_angle_values_in_formula()
    {
        DialogRecorder dialogs;
        Tee w;
        choose(&w, "language_combo", 1);
        choose(&w, "section_type_combo", 1);
        // Both legs of an angle have the thickness tf, so tw has no field here and its row shows
        // "-". The spacing s is the reverse: a field for the double angle and "-" for the tee.
        QVERIFY(!shown(&w, "tw_edit"));
        QVERIFY(shown(&w, "s_edit"));
        QCOMPARE(w.labels["d"]->text(), QString("Angle Height (d) (mm):"));
        type_all(&w, {{"bf", "100"}, {"tf", "10"}, {"d", "100"}, {"s", "10"}});
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        const std::vector<QStringList> rows = table_rows(w.results_table);
        QCOMPARE(rows[4][1], QString("-"));
        QCOMPARE(rows[5][1], QString("10.00"));
        QCOMPARE(rows[7][4], QString("2 * (100.00 * 10.00 + (100.00 - 10.00) * 10.00) = 3800.00"));
        QCOMPARE(rows[8][1], QString("3600087.72"));
        // The 2 stands in front of the whole sum: each angle has the same centroid height, so the
        // inertia of the pair is twice that of one angle.
        QCOMPARE(rows[8][4],
                 QString("2 * ((100.00 * 10.00³ / 12) + 100.00 * 10.00 * (100.00 - 10.00/2 - 71.32)² + (10.00 * "
                         "(100.00 - 10.00)³ / 12) + (100.00 - 10.00) * 10.00 * (71.32 - (100.00 - 10.00)/2)²) = "
                         "3600087.72"));
        // About the vertical axis the distances start from the middle of the gap: the flat leg's
        // centre is at 100/2 + 10/2 = 55 and the upright leg's at 10/2 + 10/2 = 10. This is where
        // s enters; Ix does not depend on it.
        QCOMPARE(rows[9][4],
                 QString("2 * ((10.00 * 100.00³ / 12) + 100.00 * 10.00 * (100.00/2 + 10.00/2)² + ((100.00 - 10.00) * "
                         "10.00³ / 12) + (100.00 - 10.00) * 10.00 * (10.00/2 + 10.00/2)²) = 7911666.67"));
        // x_bar is measured from the back of one angle, not from the axis of the pair. The 2
        // cancels against the gross area of both angles: 2*(50000 + 4500)/3800 = 28.68.
        QCOMPARE(rows[10][4], QString("(2 * (100.00 * 10.00 * (100.00/2) + (100.00 - 10.00) * 10.00 * (10.00/2))) / "
                                      "3800.00 = 28.68"));
        QCOMPARE(rows[11][4], QString("(2 * (100.00 * 10.00 * (100.00 - 10.00/2) + (100.00 - 10.00) * 10.00 * "
                                      "((100.00 - 10.00)/2))) / 3800.00 = 71.32"));
        QCOMPARE(rows[12][1], QString("125507.65"));
        QCOMPARE(rows[13][1], QString("50480.93"));
        QCOMPARE(rows[14][1], QString("90950.00"));
        // The total is 9025 + 25 + 81900 = 90950. The flanges have twice the width and the legs
        // twice the thickness of one angle, which is what the factors of 2 stand for.
        QCOMPARE(rows[14][4], QString("2 * 100.00 * 9.50 * (9.50/2) + 2 * 100.00 * (10.00 - 9.50)²/2 + 2 * 90.00 * "
                                      "10.00 * (90.00/2 + (10.00 - 9.50)) = 90950.00"));
        // The flange legs by the leg limits of single angles, on b/t = 100/10.
        QCOMPARE(rows[16], (QStringList{"Flange Compactness", "Compact", "",
                                        "λf = bf / tf; λpf = 0.54 * √(E / Fy), λrf = 0.91 * √(E / Fy)",
                                        "100.00 / 10.00 = 10.00; λpf = 15.59, λrf = 26.27"}));
        // Each angle counts as a strip as long as both legs less the shared corner, 100 + 100 - 10
        // = 190, and of thickness tf: 2*190*1000/3 = 126666.67.
        QCOMPARE(rows[22], (QStringList{"Torsional Constant (J)", "126666.67", "mm⁴", "J = 2 * (bf + d - tf) * tf³ / 3",
                                        "2 * (100.00 + 100.00 - 10.00) * 10.00³ / 3 = 126666.67"}));
        // 1.6 * 12.12 worked by hand gives 19.39. The 19.38 comes from the unrounded My of
        // 12.1154, since 1.6*12.1154 = 19.3846.
        QCOMPARE(rows[28], (QStringList{"Nominal Moment (Mn)", "19.38", "kN.m",
                                        "Mn = min(Zx * Fy / 1e6, 1.6 * Mn_Yield, Mn_ltb)",
                                        "min(90950.00 * 240.00 / 1e6, 1.6 * 12.12, 19.38) = 19.38"}));

        // A language switch returns to the tee with its inputs; the result stays.
        choose(&w, "language_combo", 0);
        // The selector going back to the tee also brings back the tee's label for d and its tw
        // field, although the table still holds the double angle.
        QCOMPARE(w.combos["section_type"]->currentIndex(), 0);
        QCOMPARE(w.labels["d"]->text(), QString("ارتفاع جان (d) (mm):"));
        QVERIFY(shown(&w, "tw_edit"));
        QCOMPARE(table_column(w.results_table, 0)[28], QString("لنگر خمشی اسمی (Mn)"));
        QCOMPARE(values(w.results_table)[14], QString("90950.00"));
        // Its words (the chosen section, the flange class, the stem) and
        // formulas keep the language of the calculation.
        const std::vector<QStringList> switched = table_rows(w.results_table);
        // This differs from the minor-axis window, which translates the section name in the value
        // column at a switch. Here only the first cell of a row changes.
        QCOMPARE(switched[0], (QStringList{"نوع مقطع", "Double Angle", "", "", ""}));
        // mid(1) drops the row name, the one cell that is translated, and compares the other four
        // with the table as it was before the switch.
        for (std::size_t i = 0; i < rows.size(); ++i) QCOMPARE(switched[i].mid(1), rows[i].mid(1));
    }

    // Tee 100x10, d 100, tw 8, stem in compression, Lb 15500, in Persian (y_bar 74.07,
    //   Ix 1540844.96, Iy 837600, J = (100*10^3 + 90*8^3)/3 = 48693.33): Sxc = Ix/y_bar
    //   = 20802.62 at the stem tip, My = 4.99 = Mp; d/tw 12.5 <= 0.84*28.87: Fcr = Fy,
    //   Mn_slb = 240*20802.62/1e6 = 4.99; B = -2.3*(100/15500)*sqrt(837600/48693.33) = -0.06,
    //   Mcr = pi*sqrt(2e5*837600*76923.08*48693.33)/15500*(-0.0615 + 1.0019)/1e6 = 4.77 < My:
    //   lateral-torsional buckling governs (at Lb 14000 Mcr = 5.25 would not).
    void tee_stem_in_compression_buckles_laterally()
    {
        DialogRecorder dialogs;
        Tee w;
        // No language is chosen in this test, so it runs in the Persian the window starts with,
        // and the expected names and words are Persian.
        QVERIFY(shown(&w, "stem_combo"));
        QCOMPARE(w.labels["stem"]->text(), QString("جان (ساق\u200cهای قائم):"));
        // Index 1 puts the stem in compression. This changes which fibre Sxc belongs to, which
        // local buckling check applies and the sign of B.
        choose(&w, "stem_combo", 1);
        type_all(&w, {{"bf", "100"}, {"tf", "10"}, {"d", "100"}, {"tw", "8"}, {"Lb", "15500"}});
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        const std::vector<QStringList> rows = table_rows(w.results_table);
        QCOMPARE(rows.size(), std::size_t(29));
        // Sxc belongs to the compressed edge. With the stem in compression that is its tip, at
        // y_bar from the centroid; with the stem in tension it is the flange side, at d - y_bar.
        QCOMPARE(rows[12], (QStringList{"مدول الاستیک (Sxc)", "20802.62", "mm³", "Sxc = Ix / y_bar",
                                        "1540844.96 / 74.07 = 20802.62"}));
        // The flange is now on the tension side, so it has no local buckling moment. The stem rows
        // 19 and 20, which show "-" for a stem in tension, carry figures instead.
        QCOMPARE(rows[17][1], QString("-"));
        QCOMPARE(rows[18], (QStringList{"جان (ساق\u200cهای قائم)", "در فشار", "", "", ""}));
        QCOMPARE(rows[19][4], QString("100.00 / 8.00 = 12.50"));
        QCOMPARE(rows[20], (QStringList{"لنگر خمشی ناشی از کمانش موضعی جان", "4.99", "kN.m",
                                        "Mn_slb = Fcr * Sxc / 1e6, Fcr = Fy", "240.00 * 20802.62 / 1e6 = 4.99"}));
        // Lp and Lr play no part for a stem in compression: the moment is the smaller of Mcr and
        // My whatever the length, as row 26 shows.
        QCOMPARE(rows[23][1], QString("-"));
        QCOMPARE(rows[24][1], QString("-"));
        // B is negative here, so the bracket -0.0615 + 1.0019 = 0.9404 lowers Mcr where a stem in
        // tension raises it. The filled-in negative number stands in parentheses before the
        // square, as (-0.06)².
        QCOMPARE(rows[25],
                 (QStringList{"لنگر بحرانی (Mcr)", "4.77", "kN.m",
                              "Mcr = π * √(E * Iy * G * J) / Lb * (B + √(1 + B²)) / 1e6, B = ±2.3 * (d / Lb) * "
                              "√(Iy / J) (+ جان در کشش، - جان در فشار)",
                              "π * √(200000.00 * 837600.00 * 76923.08 * 48693.33) / 15500.00 * (-0.06 + √(1 + "
                              "(-0.06)²)) / 1e6 = 4.77"}));
        QCOMPARE(rows[26], (QStringList{"لنگر خمشی ناشی از کمانش جانبی-پیچشی", "4.77", "kN.m",
                                        "Mn_ltb = min(Mcr, Mn_Yield)", "min(4.77, 4.99) = 4.77"}));
        QCOMPARE(rows[27], (QStringList{"حالت حدی حاکم", "کمانش جانبی-پیچشی", "", "", ""}));
        // There is no 1.6 and no Zx in this formula: with the stem in compression the strength
        // does not go above My.
        QCOMPARE(rows[28], (QStringList{"لنگر خمشی اسمی (Mn)", "4.77", "kN.m", "Mn = min(Mn_Yield, Mn_slb, Mn_ltb)",
                                        "min(4.99, 4.99, 4.77) = 4.77"}));
        // At Lb 14000 Mcr = 5.25 lies above My: yielding governs.
        type_into(&w, "Lb_edit", "14000");
        w.calculate_button->click();
        // My and the stem moment are equal here, both 4.99, because Fcr = Fy. The state expected
        // is yielding, so in a tie yielding is named before local buckling of the stem.
        QCOMPARE(table_rows(w.results_table)[27][1], QString("تسلیم"));
        QCOMPARE(table_rows(w.results_table)[28][1], QString("4.99"));
    }

    // A stem shorter than the flange is thick (d 5 < tf 10) is no section;
    // a negative spacing or Lb keeps Calculate disabled.
    void tee_refusals()
    {
        DialogRecorder dialogs;
        Tee w;
        choose(&w, "language_combo", 1);
        type_all(&w, {{"bf", "6"}, {"tf", "10"}, {"d", "5"}, {"tw", "10"}});
        // Each field holds an acceptable number by itself, so the button works and the refusal
        // comes at the click. Negative figures are caught earlier, by disabling the button, as the
        // lines below check.
        w.calculate_button->click();
        const QString text = "Invalid geometry: the depth d = 5.00 mm is less than the flange thickness tf = 10.00 mm.";
        QCOMPARE(dialogs.last().text, text);
        QCOMPARE(table_rows(w.results_table), (std::vector<QStringList>{{"Error", text, "", "", ""}}));
        type_into(&w, "Lb_edit", "-1");
        QVERIFY(!w.calculate_button->isEnabled());
        // Zero is the boundary of the rule and is accepted; the button must come back without a
        // click or another edit.
        type_into(&w, "Lb_edit", "0");
        QVERIFY(w.calculate_button->isEnabled());
        // The spacing belongs to the double angle, so its rule is tried with that section
        // selected.
        choose(&w, "section_type_combo", 1);
        type_into(&w, "s_edit", "-1");
        QVERIFY(!w.calculate_button->isEnabled());
        type_into(&w, "s_edit", "0");
        QVERIFY(w.calculate_button->isEnabled());
    }

    // Names are replaced only as whole words: the e in "1e6" and in "x_e" stays, while tf is found
    // in front of "²". Plain numbers such as 12 keep their form and filled-in values get two
    // decimals. 1.005 becomes 1.00 because the nearest double lies just below 1.005.
    void fill_symbols_leaves_numbers_and_unknown_names()
    {
        QCOMPARE(tee_window::fill_symbols("min(Fy * e, 1e6 * tf²) / 12 + x_e", {{"Fy", 240}, {"e", 1.005}, {"tf", 2}}),
                 QString("min(240.00 * 1.00, 1e6 * 2.00²) / 12 + x_e"));
    }

    // --------------------------------------------------------- solid 10-2-5-11

    // Rectangle B 100, H 200: A 20000, I = 100*200^3/12 = 66666666.67, S 666666.67,
    //   Z = 100*200^2/4 = 1e6, Mp = 240 below 1.6*240*666666.67/1e6 = 256: Mn = 240.
    // Circle D 100: A = 7853.98, I = pi*100^4/64 = 4908738.52, S = 98174.77, Z = 166666.67,
    //   Mp = 40.00 above 1.6*240*98174.77/1e6 = 37.70 = Mn.
    void solid_sections()
    {
        DialogRecorder dialogs;
        Solid w;
        choose(&w, "language_combo", 1);
        // D is given a text that is no number while the rectangle hides it; the same text matters
        // further down, when the circle is chosen.
        type_all(&w, {{"B", "100"}, {"H", "200"}, {"D", "abc"}});
        QVERIFY(w.calculate_button->isEnabled());  // the hidden D does not count
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        // Lb 1000 (default), Cb 1: Lb d/t^2 = 1000*200/100^2 = 20 <= 0.08*2e5/240 = 66.67.
        QCOMPARE(values(w.results_table),
                 (QStringList{"Solid Rectangle", "100.00", "200.00", "240.00", "20000.00", "66666666.67", "666666.67",
                              "1000000.00", "240.00", "256.00", "1000.00", "1.00", "20.00", "66.67", "1583.33", "-",
                              "240.00", "Yielding", "240.00"}));
        // The name of this row depends on the case: "(Mp)" when the bar yields, "(min(Fcr·S, Mp))"
        // when it buckles, as the next test shows.
        QCOMPARE(table_column(w.results_table, 0)[16], QString("Lateral-Torsional Buckling (Mp)"));
        choose(&w, "section_type_combo", 1);
        QVERIFY(!shown(&w, "Lb_edit"));
        QVERIFY(!shown(&w, "Cb_edit"));
        // The circle shows D and its "abc" now counts, so the button is disabled until a number is
        // typed. Together with the check at the start this shows that the selected shape decides
        // which fields are examined.
        QVERIFY(!w.calculate_button->isEnabled());
        type_into(&w, "D_edit", "100");
        w.calculate_button->click();
        // The circle has 11 rows where the rectangle has 19, since the rows for lateral buckling
        // are left out and not filled with "-". Row indexes of the rectangle therefore do not fit
        // the circle.
        QCOMPARE(table_column(w.results_table, 0),
                 (QStringList{"Section Type", "Diameter (D)", "Yield Stress (Fy)", "Section Area (A)",
                              "Moment of Inertia (I)", "Elastic Section Modulus (S)", "Plastic Section Modulus (Z)",
                              "Plastic Moment (Mp)", "Yield Moment Limit (1.6·Fy·S)", "Final Limit State",
                              "Nominal Moment (Mn)"}));
        QCOMPARE(values(w.results_table),
                 (QStringList{"Solid Circle", "100.00", "240.00", "7853.98", "4908738.52", "98174.77", "166666.67",
                              "40.00", "37.70", "Yielding", "37.70"}));
        save_shot(&w, "solid.png");
        // Persian: the circle's rows take their Persian names; the list shows the rectangle.
        choose(&w, "language_combo", 0);
        // Row 1 is the diameter for the circle and the width for the rectangle. The new name has
        // to follow the table's own section, not the list, which goes back to the rectangle.
        QCOMPARE(table_column(w.results_table, 0)[1], QString("قطر (D)"));
        QCOMPARE(w.combos["section_type"]->currentIndex(), 0);
        QVERIFY(shown(&w, "B_edit"));
    }

    // Bar 20 x 200 about its major axis, Lb 3200, Cb 1.3: S = 133333.33, Mp = 48;
    //   Lb d/t^2 = 3200*200/400 = 1600 > 1.9*2e5/240 = 1583.33: Fcr = 1.9*2e5*1.3/1600
    //   = 308.75, Mn = 308.75*133333.33/1e6 = 41.17. On its side (200 x 20) the bar
    //   yields: Mp = 240*20000/1e6 = 4.80, the buckling rows show "-".
    void solid_bar_buckles_laterally()
    {
        DialogRecorder dialogs;
        Solid w;
        QCOMPARE(w.labels["Lb"]->text(), QString("طول مهار نشده (Lb) (mm):"));
        // The default is the text "1.0"; the results table shows the same number as 1.00.
        QCOMPARE(w.findChild<QLineEdit*>("Cb_edit")->text(), QString("1.0"));
        choose(&w, "language_combo", 1);
        QCOMPARE(w.labels["Cb"]->text(), QString("Bending coefficient (Cb):"));
        type_all(&w, {{"B", "20"}, {"H", "200"}, {"Lb", "3200"}, {"Cb", "1.3"}});
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        QStringList v = values(w.results_table);
        // mid(10) starts at the Lb row. Fcr = 308.75 is above Fy = 240, which is allowed because
        // the limit is set on the moment: 41.17 is below Mp = 48, so it stands.
        QCOMPARE(v.mid(10), (QStringList{"3200.00", "1.30", "1600.00", "66.67", "1583.33", "308.75", "41.17",
                                         "Lateral-Torsional Buckling", "41.17"}));
        QCOMPARE(table_column(w.results_table, 0)[16], QString("Lateral-Torsional Buckling (min(Fcr·S, Mp))"));
        // A negative length disables the button. Typing 3200 again in the next line is what makes
        // the following click count.
        type_into(&w, "Lb_edit", "-1");
        QVERIFY(!w.calculate_button->isEnabled());
        type_all(&w, {{"B", "200"}, {"H", "20"}, {"Lb", "3200"}});
        w.calculate_button->click();
        v = values(w.results_table);
        // The height 20 is now less than the width 200, so the bar bends about its minor axis and
        // the buckling rows from index 12 on show "-" even at Lb 3200. The cap of
        // 1.6*240*13333.33/1e6 = 5.12 lies above 4.80 and does not govern.
        QCOMPARE(v.mid(12), (QStringList{"-", "-", "-", "-", "-", "Yielding", "4.80"}));
    }
};

QTEST_MAIN(Flexure3WindowsTest)
#include "flexure3_windows_test.moc"
