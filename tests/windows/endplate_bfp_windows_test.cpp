// The bolted prequalified connection windows driven as a user would: the
// extended end plates (BUEEP, BSEEP) and the bolted flange plate. Expected
// figures are worked by hand in the comments.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "calculators/prequalified/bfp/BFPConnectionGui.h"
#include "calculators/prequalified/bueep_bseep/EndPlateGui.h"
#include "framework/dialogs.h"
#include "framework/program_folder.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using namespace kelvaron::ui;
using kelvaron::test::choose;
using kelvaron::test::DialogRecorder;
using kelvaron::test::read_workbook;
using kelvaron::test::table_column;
using kelvaron::test::table_headers;
using kelvaron::test::table_rows;
using kelvaron::test::type_into;
using kelvaron::test::type_all;

using BfpWindow = kelvaron::calc::prequalified::bfp::bfp_connection_gui::BFPConnectionGui;

namespace {

// The end-plate window with its picture choice in reach.
struct EndPlateWindow : kelvaron::calc::prequalified::bueep_bseep::endplate_gui::EndPlateGui {
    using EndPlateGui::picture_name;
};

// The zero-width non-joiner is invisible in most editors, so the Persian expectations join it in
// by name. Leaving it out of a literal makes QCOMPARE fail on two strings that look the same.
const QString kZwnj = QStringLiteral("\u200c");
// The order of these headers is the order of the table's columns and must match the enum Col
// below, since rows are read by that index. The exported workbook is compared with the same list.
const QStringList kEnglishHeaders{"Parameter", "Nominal", "Design", "Unit", "Status", "Formula",
                                  "Formula with Values", "Description", "Reference"};
const QStringList kPersianHeaders{"پارامتر", "مقدار اسمی", "مقدار طراحی", "واحد", "وضعیت", "فرمول",
                                  "فرمول با مقادیر", "توضیحات", "مرجع"};
// Column indexes into one table row. They are plain enumerators, so they serve directly as
// QStringList indexes: rows[14][kDesign] is the third cell of the fifteenth row.
enum Col { kParam, kNominal, kDesign, kUnit, kStatus, kFormula, kValues, kDescription, kReference };

using Values = std::map<QString, QString>;

// The end plate: h_w 400, t_bf 15, M_u 200, V_u 150, p_fi 40, p_fo 40, g 100;
// the fields that enter no check hold ordinary values.
Values end_plate_example()
{
    // The keys are field names without the "_edit" ending that type_into needs. n_s and e are left
    // out because the window opens with 1 and 200000 in them; the stiffener fields and p_b are
    // left out because BUEEP hides them.
    return {{"b_bf", "200"}, {"t_bf", "15"}, {"h_w", "400"}, {"t_w", "10"}, {"f_yb", "240"}, {"span", "6"},
            {"d_c", "300"},  {"f_ys", "240"}, {"m_u", "200"}, {"v_u", "150"}, {"b_p", "220"}, {"t_p", "20"},
            {"f_u", "370"},  {"p_fi", "40"},  {"p_fo", "40"}, {"g", "100"}};
}

// The flange plate: h_w 400, t_w 10, b_bf 200, t_bf 15, span 6, M_u 300,
// V_u 200, d_f = d_s = 20, F_u 800, A325/8.8, n 8, s_b 75, edge 50; shear
// plate L_w 100, L_c 300, F_ypv 240, p 75.
Values bfp_example()
{
    // b_p and f_yp are missing on purpose: the window calculates without them, and
    // bfp_plate_groups_may_stand_in_part fills them to reach the refusals. n_s and t_b are missing
    // because they are hidden in the opening state.
    return {{"h_w", "400"}, {"t_w", "10"}, {"b_bf", "200"}, {"t_bf", "15"}, {"span", "6"}, {"m_u", "300"},
            {"v_u", "200"}, {"d_bolt_flange", "20"}, {"d_bolt_shear", "20"}, {"f_u", "800"}, {"n", "8"},
            {"s_b", "75"}, {"edge_distance", "50"}, {"l_w", "100"}, {"l_c", "300"}, {"f_ypv", "240"}, {"p", "75"}};
}

// Shown once its tab is chosen (the pages of the other tabs are hidden).
bool shown(QWidget& w, const QString& name) { return !w.findChild<QWidget*>(name)->isHidden(); }

// The edit is looked up by its full object name, ending included. The result of findChild is used
// unchecked, so a misspelt name crashes the run instead of failing one check.
QString text_of(QWidget& w, const QString& edit) { return w.findChild<QLineEdit*>(edit)->text(); }

QTabWidget* tabs(QWidget& w) { return w.findChild<QTabWidget*>("field_tabs"); }

// Item 1 is English and item 0 Persian, in both windows. The index is used because the items' own
// texts change with the language: item 0 reads «فارسی» in Persian and "Persian" in English.
void to_english(CalculatorWindow& w) { w.language_combo->setCurrentIndex(1); }

}  // namespace

// Qt Test runs each private slot as one test and pairs a slot with the one of the same name ending
// in _data, which supplies its rows. Each test builds its own recorder and window, so the tests
// share nothing but the program folder.
class EndPlateBfpWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test. The folder has to be set before a window is
    // built, because the end-plate window looks for its picture while it is being constructed.
    void initTestCase() { kelvaron::set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    // ------------------------------------------------------------ end plate

    void end_plate_starts_in_persian_with_bueep()
    {
        // The recorder is declared before the window in every test: a message box raised by the
        // constructor, such as the one for a missing picture, is caught only if the recorder
        // already stands.
        DialogRecorder dialogs;
        EndPlateWindow w;
        QVERIFY(dialogs.messages.empty());  // the picture was found
        QCOMPARE(w.language, QString("fa"));
        QCOMPARE(w.windowTitle(), QString("طراحی اتصال End Plate"));
        QCOMPARE(w.picture_name(), QString("BUEEP.png"));
        QVERIFY(!w.guide_image->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(w.guide_image->size(), QSize(300, 400));
        // These two fields are filled from the start, so a test that leaves them alone calculates
        // with one slip plane and a modulus of 200000.
        QCOMPARE(text_of(w, "n_s_edit"), QString("1"));
        QCOMPARE(text_of(w, "e_edit"), QString("200000"));
        QVERIFY(shown(w, "stiffener_default_label"));
        QVERIFY(shown(w, "thread_position_combo"));
        // The opening state is BUEEP with a listed bolt size, so the custom diameter, the outer
        // pitch p_b and the four stiffener fields are hidden. The name is passed as the failure
        // message, since the loop would not otherwise tell which field showed.
        for (const char* hidden : {"d_bolt_edit", "p_b_edit", "l_st_edit", "h_st_edit", "t_s_edit", "f_ys_stiff_edit"})
            QVERIFY2(!shown(w, hidden), hidden);
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(!w.save_button->isEnabled());
        QCOMPARE(table_headers(w.results_table), kPersianHeaders);
        QCOMPARE(tabs(w)->tabText(4), "پیچ" + kZwnj + "ها");
        QCOMPARE(w.language_combo->itemText(0), QString("فارسی"));
    }

    // Calculate that stays grey says why: every empty field it waits for is
    // marked on its tab, and the button's tool tip names them; once the last
    // is typed, nothing is marked and the tip is gone.
    void calculate_that_stays_grey_names_the_fields_it_waits_for()
    {
        // The end plate is checked first with one field missing, then the flange plate in the same
        // way, because the two windows have their own field lists and labels.
        DialogRecorder dialogs;
        EndPlateWindow w;
        to_english(w);
        Values all = end_plate_example();
        // One field is removed from a full example, so the tool tip has exactly one name to give
        // and can be compared as a whole.
        all.erase("t_p");
        type_all(w, all);
        QVERIFY(!w.calculate_button->isEnabled());
        // The window's entries map uses the bare field name, while type_into below takes the
        // widget's object name with "_edit". Both reach the same line edit.
        QLineEdit* t_p = w.entries["t_p"];
        // The mark is a dynamic property on the edit. property() on a name that was never set
        // returns an invalid QVariant, whose toBool() is false, so the later check for "no mark"
        // holds in that case too.
        QVERIFY(t_p->property("refused").toBool());
        QCOMPARE(t_p->toolTip(), QString("Type a number here"));
        QCOMPARE(w.calculate_button->toolTip(),
                 QString("Calculate needs a number, or another one, in: Plate Thickness (t_p) (mm)"));
        type_into(&w, "t_p_edit", "20");
        QVERIFY(w.calculate_button->isEnabled());
        QVERIFY(!t_p->property("refused").toBool());
        QCOMPARE(w.calculate_button->toolTip(), QString());
        BfpWindow b;
        to_english(b);
        Values plates = bfp_example();
        plates.erase("span");
        type_all(b, plates);
        QVERIFY(!b.calculate_button->isEnabled());
        // Only the end of the tip is compared: with span the one empty field the window waits for,
        // nothing may follow its label. The whole tip is printed on failure.
        QVERIFY2(b.calculate_button->toolTip().endsWith("in: Span (m)"), qPrintable(b.calculate_button->toolTip()));
        QVERIFY(b.entries["span"]->property("refused").toBool());
    }

    void end_plate_bearing_example_gives_eighteen_rows()
    {
        // The bearing path is worked through row by row here; later end-plate tests rely on these
        // row numbers and check just the rows their own case changes.
        DialogRecorder dialogs;
        EndPlateWindow w;
        to_english(w);
        type_all(w, end_plate_example());
        choose(&w, "bolt_diameter_combo", 1);  // M20
        QVERIFY(w.calculate_button->isEnabled());
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        QVERIFY(dialogs.messages.empty());
        const auto rows = table_rows(w.results_table);
        // The size is checked before rows are indexed. QCOMPARE leaves the test function on
        // failure, so a short table gives a failed check and not a read past the end.
        QCOMPARE(rows.size(), std::size_t(18));
        // d_b = 400 + 2*15 = 430.
        QCOMPARE(rows[0], (QStringList{"Beam Depth", "430", "-", "mm", "-", "h_w + 2 * t_bf",
                                       "400 mm + 2 * 15 mm = 430 mm", "Beam Depth", "AISC D2"}));
        QCOMPARE(rows[1][kNominal], QString("20"));
        // Rows 2 to 4 hold the bolt counts. The areas that follow use them: eight bolts in row 8,
        // 8 * 314.16 = 2513.3 mm^2, and four in row 9, 4 * 314.16 = 1256.6 mm^2.
        QCOMPARE(table_column(w.results_table, kNominal).mid(2, 3), (QStringList{"4", "4", "8"}));
        QCOMPARE(rows[5], (QStringList{"Surface Class", "-", "-", "", "Bearing", "", "Bearing", "Surface Class", ""}));
        QCOMPARE(rows[6][kStatus], QString("Threads in Shear Plane"));
        // F_u of 800 MPa is where both nominal stresses come from: 600.00 in row 15 is 0.75 * 800,
        // and 360.00 in row 16 is 0.45 * 800.
        QCOMPARE(rows[7][kNominal], QString("800"));
        // A = 8 pi 0.02^2/4 = 0.0025, 4 pi 0.02^2/4 = 0.0013 m^2.
        QCOMPARE(rows[8][kValues], QString("8 * π * (0.020 m)^2 / 4 = 0.0025 m^2"));
        QCOMPARE(rows[9][kNominal], QString("0.0013"));
        // p_fi 40.0 against 1.5*20 = 30.0; g 100.0 against 2.67*20 = 53.4.
        QCOMPARE(rows[10], (QStringList{"Edge Distance (p_fi)", "40.0", "30.0", "mm", "OK", "p_fi ≥ 1.5 * d_bolt",
                                        "40.0 mm ≥ 1.5 * 20.0 mm = 30.0 mm", "Edge Distance (p_fi)",
                                        "AISC Table J3.4"}));
        // 2.67 * 20 = 53.4, against g = 100. Row 12 is the spacing check; the two pitch checks
        // p_fi and p_fo stand before it and use the factor 1.5.
        QCOMPARE(rows[12][kDesign], QString("53.4"));
        // The bolt rows at h_0 = 430 - 7.5 + 40 = 462.5 and h_1 = 430 - 22.5 - 40 = 367.5 mm
        // from the compression flange's centre, mean 415 = d_b - t_bf with equal pitches:
        // T_u = 200/0.415 = 481.93; 0.9 * 600 * 0.0012566 * 1000 = 678.58 of 753.98.
        QCOMPARE(rows[13][kNominal], QString("481.93"));
        QCOMPARE(rows[13][kFormula],
                 QString("M_u / ((h_0 + h_1) / 2), h_0 = d_b - t_bf/2 + p_fo, h_1 = d_b - 3 * t_bf/2 - p_fi"));
        QCOMPARE(rows[13][kValues], QString("200.00 kN·m / ((0.4625 m + 0.3675 m) / 2) = 481.93 kN"));
        // Nominal is the strength before the factor and Design the one after it: 600 * 0.0012566 *
        // 1000 = 753.98 and 0.9 times that is 678.58. The status compares the design value with
        // T_u = 481.93, hence OK.
        QCOMPARE(rows[14][kNominal], QString("753.98"));
        QCOMPARE(rows[14][kDesign], QString("678.58"));
        QCOMPARE(rows[14][kStatus], QString("OK"));
        QCOMPARE(rows[15][kNominal], QString("600.00"));
        // F_nv = 0.45*800 = 360; 0.9 * 360 * 0.0025133 * 1000 = 814.30 of 904.78.
        QCOMPARE(rows[16][kFormula], QString("0.45 * F_u"));
        QCOMPARE(rows[16][kNominal], QString("360.00"));
        QCOMPARE(rows[17], (QStringList{"Bolt Shear (Bearing)", "904.78", "814.30", "kN", "OK",
                                        "Phi * F_nv * A_nb_shear", "0.9 * 360.00 MPa * 0.0025 m^2 * 1000 = 814.30 kN",
                                        "Bolt Shear (Bearing)", "AISC J3.6"}));
        // Save becomes available once there is a result to save; in the opening state it was grey.
        QVERIFY(w.save_button->isEnabled());
        // BSEEP-4Bolt gives the same rows (its stiffener fields filled).
        choose(&w, "conn_type_combo", 1);
        // BSEEP shows four stiffener fields that are still empty, and Calculate waits for them.
        // The values typed next enter none of the rows, which is why the whole table can be
        // compared with the BUEEP one.
        QVERIFY(!w.calculate_button->isEnabled());
        type_all(w, {{"l_st", "150"}, {"h_st", "100"}, {"t_s", "10"}, {"f_ys_stiff", "240"}});
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        QCOMPARE(table_rows(w.results_table), rows);
    }

    // Unequal pitches: BUEEP, M20 A325, h_w 400, t_bf 15, p_fi 100, p_fo 45, M_u 270.
    //   h_0 = 430 - 7.5 + 45 = 467.5, h_1 = 430 - 22.5 - 100 = 307.5, mean 387.5:
    //   T_u = 270/0.3875 = 696.77 > 678.58, NG (on d_b - t_bf = 415 it would be 650.60, OK).
    //   Equal pitches 40 give 270/0.415 = 650.60, OK. Eight bolts, p_b 60: h_1..h_4 = 527.5,
    //   467.5, 307.5, 247.5, the same mean: 696.77 of 1357.17, OK; p_b 400 puts the last row
    //   at 307.5 - 400 = -92.5 mm, below the compression flange: refused, the table kept.
    void end_plate_bolt_rows_take_their_own_distances()
    {
        // The mean bolt distance is d_b - t_bf + (p_fo - p_fi) / 2, so only unequal pitches tell
        // it apart from the distance between the flange centres: 415 + (45 - 100) / 2 = 387.5 mm.
        DialogRecorder dialogs;
        EndPlateWindow w;
        to_english(w);
        // The pitches and the moment are chosen so that the status turns on the lever arm: the
        // capacity of 678.58 lies between 650.60 and 696.77.
        Values values = end_plate_example();
        values["p_fi"] = "100";
        values["p_fo"] = "45";
        values["m_u"] = "270";
        type_all(w, values);
        choose(&w, "bolt_diameter_combo", 1);  // M20
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        QVERIFY(dialogs.messages.empty());
        // The formula text is kept in one place because it must read the same in both languages;
        // only the row's name and its status are translated.
        const QString four = "M_u / ((h_0 + h_1) / 2), h_0 = d_b - t_bf/2 + p_fo, h_1 = d_b - 3 * t_bf/2 - p_fi";
        auto rows = table_rows(w.results_table);
        QCOMPARE(rows[13], (QStringList{"Tension Force", "696.77", "-", "kN", "-", four,
                                        "270.00 kN·m / ((0.4675 m + 0.3075 m) / 2) = 696.77 kN", "Tension Force",
                                        "AISC J3.6"}));
        QCOMPARE(rows[14][kDesign], QString("678.58"));
        // 696.77 exceeds the design strength of 678.58, so the row fails. The same moment with
        // equal pitches passes further down, with no other input changed.
        QCOMPARE(rows[14][kStatus], QString("NG"));
        // Equal pitches, second Calculate: the distance between the flange centres.
        type_into(&w, "p_fi_edit", "45");
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        rows = table_rows(w.results_table);
        QCOMPARE(rows[13][kNominal], QString("650.60"));
        // With p_fi 45, h_1 = 430 - 22.5 - 45 = 362.5 mm, and the mean of 467.5 and 362.5 is 415
        // mm again.
        QCOMPARE(rows[13][kValues], QString("270.00 kN·m / ((0.4675 m + 0.3625 m) / 2) = 650.60 kN"));
        QCOMPARE(rows[14][kStatus], QString("OK"));
        // In Persian the row has its Persian name and the same formula.
        type_into(&w, "p_fi_edit", "100");
        // The switch alone leaves the shown rows in their old language, so Calculate has to be
        // pressed again before the Persian name can be read.
        w.language_combo->setCurrentIndex(0);
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        rows = table_rows(w.results_table);
        QCOMPARE(rows[13][kParam], QString("نیروی کششی"));
        QCOMPARE(rows[13][kFormula], four);
        QCOMPARE(rows[13][kNominal], QString("696.77"));
        QCOMPARE(rows[14][kStatus], QString("نامناسب"));
        // Eight bolts: four rows, the same mean distance.
        to_english(w);
        // Item 2 is the eight-bolt type. It brings its own p_b row into the table after the one
        // for g, so the tension rows move down by one: force in row 14, strength in row 15.
        choose(&w, "conn_type_combo", 2);
        type_all(w, {{"l_st", "150"}, {"h_st", "100"}, {"t_s", "10"}, {"f_ys_stiff", "240"}, {"p_b", "60"}});
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        QVERIFY(dialogs.messages.empty());
        rows = table_rows(w.results_table);
        // Nineteen rows are the eighteen of the bearing table and the p_b check.
        QCOMPARE(rows.size(), std::size_t(19));
        QCOMPARE(rows[14], (QStringList{"Tension Force", "696.77", "-", "kN", "-",
                                        "M_u / ((h_1 + h_2 + h_3 + h_4) / 4), h_1 = d_b - t_bf/2 + p_fo + p_b, "
                                        "h_2 = d_b - t_bf/2 + p_fo, h_3 = d_b - 3 * t_bf/2 - p_fi, h_4 = h_3 - p_b",
                                        "270.00 kN·m / ((0.5275 m + 0.4675 m + 0.3075 m + 0.2475 m) / 4) = 696.77 kN",
                                        "Tension Force", "AISC J3.6"}));
        // Eight tension bolts carry twice what four do: 0.9 * 600 * 8 * 314.16 / 1000 = 1357.17
        // kN. The force stays at 696.77, because the outer row lies p_b higher and the inner one
        // p_b lower, which leaves the mean at 387.5 mm.
        QCOMPARE(rows[15][kDesign], QString("1357.17"));
        QCOMPARE(rows[15][kStatus], QString("OK"));
        // The last row below the compression flange: refused in the window's
        // language, the table as it was.
        type_into(&w, "p_b_edit", "400");
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        // The value is a positive number, so the button stays live and the geometry is refused at
        // Calculate itself: 430 - 22.5 - 100 - 400 = -92.5 mm.
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().text,
                 QString("The inner bolts must lie above the centre of the compression flange: their distance from "
                         "it, d_b - 3 * t_bf/2 - p_fi (less p_b with eight bolts), is -92.50 mm."));
        // A refused calculation must leave the table of the last good one in place, down to each
        // cell.
        QCOMPARE(table_rows(w.results_table), rows);
        w.language_combo->setCurrentIndex(0);
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        QCOMPARE(dialogs.last().text, "پیچ" + kZwnj + "های داخلی باید بالاتر از مرکز بال فشاری باشند: فاصله آن" +
                                          kZwnj + "ها از این مرکز، d_b - 3 * t_bf/2 - p_fi (با هشت پیچ منهای p_b)، "
                                                  "برابر -92.50 mm است.");
    }

    void end_plate_slip_critical_cases_data()
    {
        // The first four columns are combo box items to choose; the rest are expected cell texts.
        // They are strings because the table is compared as shown, so the number of decimals is
        // part of the expectation.
        QTest::addColumn<int>("surface");
        QTest::addColumn<int>("grade");
        QTest::addColumn<int>("diameter");  // item; 7 = custom 20 mm
        QTest::addColumn<int>("filler");
        QTest::addColumn<QString>("mu");
        QTest::addColumn<QString>("h_f");
        QTest::addColumn<QString>("t_b");
        QTest::addColumn<QString>("nominal");
        QTest::addColumn<QString>("design");
        // 8 * 0.3 * 1.13 * 1 * 142 * 1 = 385.10, * 0.9 = 346.59.
        QTest::newRow("class A M20") << 1 << 0 << 1 << 0 << "0.30" << "1.00" << "142.00" << "385.10" << "346.59";
        // Custom 20 mm: 0.55*800*pi*0.01^2*1000 = 138.23 -> 8*0.3*1.13*138.23 = 374.88, 337.39.
        QTest::newRow("custom 20 A325") << 1 << 0 << 7 << 0 << "0.30" << "1.00" << "138.23" << "374.88" << "337.39";
        // A490: 0.55*1000*pi*0.01^2*1000 = 172.79 -> 468.60, 421.74.
        QTest::newRow("custom 20 A490") << 1 << 1 << 7 << 0 << "0.30" << "1.00" << "172.79" << "468.60" << "421.74";
        // Class B, two or more fillers: 8*0.5*1.13*0.85*142 = 545.56, 491.01.
        QTest::newRow("class B fillers") << 2 << 0 << 1 << 2 << "0.50" << "0.85" << "142.00" << "545.56" << "491.01";
    }
    // Each row of data is run on a fresh window. The two slip classes, a listed and a custom bolt,
    // both bolt grades and two filler choices are covered between them.
    void end_plate_slip_critical_cases()
    {
        QFETCH(int, surface);
        QFETCH(int, grade);
        QFETCH(int, diameter);
        QFETCH(int, filler);
        DialogRecorder dialogs;
        EndPlateWindow w;
        to_english(w);
        type_all(w, end_plate_example());
        // The second thread position is chosen first so that the reset to item 0 further down has
        // something to undo. With the opening choice left alone that check would pass without a
        // reset.
        choose(&w, "thread_position_combo", 1);
        choose(&w, "bolt_type_combo", grade);
        choose(&w, "bolt_diameter_combo", diameter);
        // The custom diameter field appears only with item 7. A listed size such as M20 takes its
        // pretension of 142 from a table, while a custom 20 mm bolt gets 0.55 * F_u * A = 138.23
        // kN, so the two give different strengths.
        if (diameter == 7) type_into(&w, "d_bolt_edit", "20");
        choose(&w, "filler_combo", filler);
        choose(&w, "surface_class_combo", surface);
        // The slip classes hide the thread row and put it back on its first item.
        QVERIFY(!shown(w, "thread_position_combo"));
        // The hidden combo box is reached through the combos map, whose keys carry no "_combo"
        // ending, and not through what is on screen.
        QCOMPARE(w.combos["thread_position"]->currentIndex(), 0);
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        const auto rows = table_rows(w.results_table);
        // Slip replaces the two bearing rows 16 and 17 with six, phi, mu, h_f, T_b, the factor
        // 1.13 and the strength: 18 - 2 + 6 = 22.
        QCOMPARE(rows.size(), std::size_t(22));
        QCOMPARE(rows[6][kStatus], QString("Threads in Shear Plane"));
        QCOMPARE(rows[16][kNominal], QString("0.90"));
        // QTEST compares the cell with the column of that name in the current data row.
        QTEST(rows[17][kNominal], "mu");
        // The description is built from the chosen item's text, so it is compared with the combo
        // box and not with a fixed string.
        QCOMPARE(rows[17][kDescription],
                 "Friction Coefficient for " + w.combos["surface_class"]->currentText());
        QTEST(rows[18][kNominal], "h_f");
        QTEST(rows[19][kNominal], "t_b");
        QCOMPARE(rows[20][kNominal], QString("1.13"));
        QTEST(rows.back()[kNominal], "nominal");
        QTEST(rows.back()[kDesign], "design");
        // V_u is 150 kN, below the smallest design strength of the data, 337.39 kN, so the status
        // is OK in all four rows.
        QCOMPARE(rows.back()[kStatus], QString("OK"));
    }

    void end_plate_eight_bolts_need_p_b()
    {
        DialogRecorder dialogs;
        EndPlateWindow w;
        to_english(w);
        type_all(w, end_plate_example());
        // The example is complete for BUEEP. That makes it certain that the button goes grey below
        // because of the type chosen and not because of a field forgotten here.
        QVERIFY(w.calculate_button->isEnabled());
        choose(&w, "conn_type_combo", 2);
        QCOMPARE(w.picture_name(), QString("BSEEP_8Bolt.png"));
        QVERIFY(!shown(w, "stiffener_default_label"));
        for (const char* f : {"p_b_edit", "l_st_edit", "h_st_edit", "t_s_edit", "f_ys_stiff_edit"}) QVERIFY(shown(w, f));
        QVERIFY(!w.calculate_button->isEnabled());
        // The four stiffener values are not enough: p_b is the fifth field of this type, and
        // Calculate goes on waiting for it.
        type_all(w, {{"l_st", "150"}, {"h_st", "100"}, {"t_s", "10"}, {"f_ys_stiff", "240"}});
        QVERIFY(!w.calculate_button->isEnabled());
        // Zero is a number but not a positive one, and the fields need positive values, so it
        // counts as not filled in.
        type_into(&w, "p_b_edit", "0");
        QVERIFY(!w.calculate_button->isEnabled());
        // Pressed anyway: the refusal's own text, the table as it was.
        w.calculate_button_pushed();
        // The slot was called directly because a click on a disabled button does nothing. The slot
        // repeats the validation itself, so it cannot calculate with bad input even when reached
        // by another way.
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("Error"));
        QCOMPARE(dialogs.last().text, QString("Please enter positive values."));
        // Nothing has been calculated yet in this window, so an unchanged table means an empty
        // one.
        QCOMPARE(w.results_table->rowCount(), 0);
        // With a valid p_b, from another tab: 19 rows, 8 / 8 / 16 bolts, p_b after g.
        type_into(&w, "p_b_edit", "60");
        // Calculate reads its fields whichever tab is in front; the last tab is chosen here to
        // show that the p_b page need not be visible.
        tabs(w)->setCurrentIndex(6);
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows.size(), std::size_t(19));
        QCOMPARE(table_column(w.results_table, kNominal).mid(2, 3), (QStringList{"8", "8", "16"}));
        // The bolt size was never chosen, so it is the first item, 16 mm: 2.67 * 16 = 42.72, shown
        // as 42.7. The row takes index 13, which pushes the later rows down by one.
        QCOMPARE(rows[13], (QStringList{"Bolt Spacing (p_b)", "60.0", "42.7", "mm", "OK", "p_b ≥ 2.67 * d_bolt",
                                        "60.0 mm ≥ 2.67 * 16.0 mm = 42.7 mm", "Bolt Spacing (p_b)", "AISC J3.3"}));
        // Back to BUEEP: the five rows hidden and emptied, the note back.
        choose(&w, "conn_type_combo", 0);
        QCOMPARE(w.picture_name(), QString("BUEEP.png"));
        QVERIFY(shown(w, "stiffener_default_label"));
        // The fields are emptied as well as hidden, so a value typed for one type cannot come back
        // unseen when the stiffened type is chosen again.
        for (const char* f : {"p_b_edit", "l_st_edit", "h_st_edit", "t_s_edit", "f_ys_stiff_edit"}) {
            QVERIFY(!shown(w, f));
            QVERIFY(text_of(w, f).isEmpty());
        }
        // Hidden fields are not waited for: the five are empty now and Calculate is live all the
        // same.
        QVERIFY(w.calculate_button->isEnabled());
    }

    // Most fields switch both buttons off when refused. The modulus e is the exception: text or
    // nothing in it leaves both buttons as they were.
    void end_plate_refused_values_disable_both_buttons_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("zero t_bf") << "t_bf" << "0" << false;
        QTest::newRow("negative p_fo") << "p_fo" << "-5" << false;
        QTest::newRow("text n_s") << "n_s" << "abc" << false;
        QTest::newRow("empty d_c") << "d_c" << "" << false;
        QTest::newRow("modulus as text") << "e" << "abc" << true;
        QTest::newRow("modulus empty") << "e" << "" << true;
    }
    void end_plate_refused_values_disable_both_buttons()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        DialogRecorder dialogs;
        EndPlateWindow w;
        type_all(w, end_plate_example());
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        // Save has to be live before the bad value is typed, or the check that it goes grey would
        // prove nothing.
        QVERIFY(w.save_button->isEnabled());
        type_into(&w, field + "_edit", text);
        QCOMPARE(w.calculate_button->isEnabled(), enabled);
        QCOMPARE(w.save_button->isEnabled(), enabled);
        // The held results outlive the refused input: only the buttons change, so typing a good
        // value again does not find the old results gone.
        QVERIFY(w.results_table_data.held);
    }

    void end_plate_language_switch_keeps_choices_and_values()
    {
        DialogRecorder dialogs;
        EndPlateWindow w;
        // The window is filled while still in Persian, with nearly every choice moved off its
        // opening item; a choice that the switch lost would fall back and show.
        type_all(w, end_plate_example());
        choose(&w, "conn_type_combo", 2);
        choose(&w, "bolt_diameter_combo", 3);  // M24
        choose(&w, "surface_class_combo", 2);
        choose(&w, "hole_type_combo", 1);
        w.findChild<QCheckBox*>("concrete_slab_check")->setChecked(true);
        type_all(w, {{"l_st", "150"}, {"h_st", "100"}, {"t_s", "10"}, {"f_ys_stiff", "240"}, {"p_b", "80"}});
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        // The Persian rows are kept for two comparisons: the switch must not touch them, and a new
        // calculation in English must reach the same numbers.
        const auto persian = table_rows(w.results_table);
        // Twenty-two rows of a slip class and one for p_b, which the eight-bolt type adds.
        QCOMPARE(persian.size(), std::size_t(23));
        QCOMPARE(persian[2][kParam], "تعداد کل پیچ" + kZwnj + "ها");
        to_english(w);
        QCOMPARE(w.language, QString("en"));
        QCOMPARE(w.windowTitle(), QString("End Plate Connection Design"));
        QCOMPARE(w.combos["conn_type"]->currentText(), QString("BSEEP-8Bolt"));
        QCOMPARE(w.combos["bolt_diameter"]->currentText(), QString("M24"));
        QCOMPARE(w.combos["surface_class"]->currentIndex(), 2);
        QCOMPARE(w.combos["hole_type"]->currentText(), QString("Oversized"));
        QVERIFY(w.findChild<QCheckBox*>("concrete_slab_check")->isChecked());
        QCOMPARE(text_of(w, "p_b_edit"), QString("80"));
        QCOMPARE(text_of(w, "l_st_edit"), QString("150"));
        QVERIFY(shown(w, "p_b_edit"));
        // Rebuilding the texts must not bring back rows that the chosen type and surface class
        // hide, nor the note that belongs to BUEEP.
        QVERIFY(!shown(w, "thread_position_combo"));
        QVERIFY(!shown(w, "stiffener_default_label"));
        QCOMPARE(w.picture_name(), QString("BSEEP_8Bolt.png"));
        // The language names are translated too, so the same item read «فارسی» before the switch.
        QCOMPARE(w.language_combo->itemText(0), QString("Persian"));
        QCOMPARE(w.language_combo->currentIndex(), 1);
        // The shown rows keep their language; the headers follow the switch.
        QCOMPARE(table_rows(w.results_table), persian);
        QCOMPARE(table_headers(w.results_table), kEnglishHeaders);
        QVERIFY(w.results_table_data.held);
        QVERIFY(w.save_button->isEnabled());
        // Calculating again in English gives the same numbers under English names.
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        const auto english = table_rows(w.results_table);
        // Equal sizes are settled before the loop, which indexes both tables with one counter.
        QCOMPARE(english.size(), persian.size());
        QCOMPARE(english[2][kParam], QString("Total Number of Bolts"));
        for (std::size_t i = 0; i < english.size(); ++i) {
            // Only the Nominal and Design columns are compared: names, statuses and descriptions
            // are expected to differ between the languages.
            QCOMPARE(english[i][kNominal], persian[i][kNominal]);
            QCOMPARE(english[i][kDesign], persian[i][kDesign]);
        }
    }

    void end_plate_export_writes_the_current_headers()
    {
        DialogRecorder dialogs;
        EndPlateWindow w;
        // Nothing held: the warning.
        w.save_to_excel_button_pushed();
        // The save slot is called directly because the button is grey without results. It warns in
        // the window's language and asks for no file.
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().text, QString("ابتدا محاسبات را انجام دهید."));
        type_all(w, end_plate_example());
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        // Kept for its row count alone. Its texts are Persian, while the workbook is written after
        // the switch to English.
        const auto shown_rows = table_rows(w.results_table);
        // Cancelled: the info box, nothing written.
        dialogs.clear();
        QTest::mouseClick(w.save_button, Qt::LeftButton);
        // The recorder has no answer queued, which it returns as a cancelled file dialog. The
        // request is still recorded, so its title, filter and empty proposed path can be checked.
        QCOMPARE(dialogs.save_requests.size(), std::size_t(1));
        QCOMPARE(dialogs.save_requests[0].title, QString("Save Excel File"));
        QCOMPARE(dialogs.save_requests[0].filter, QString("Excel Files (*.xlsx)"));
        QVERIFY(dialogs.save_requests[0].proposed_path.isEmpty());
        QCOMPARE(dialogs.last().title, QString("اطلاعات"));
        QCOMPARE(dialogs.last().text, "ذخیره" + kZwnj + "سازی لغو شد.");
        // After a switch: English headers over the rows calculated again in English.
        to_english(w);
        // The folder and the workbook in it are removed when dir goes out of scope, also when a
        // check fails and leaves the test early.
        QTemporaryDir dir;
        const QString path = dir.filePath("end_plate.xlsx");
        // The answer must be queued before the click, because the file dialog is answered while
        // the click is being handled.
        dialogs.save_answers << path;
        QTest::mouseClick(w.save_button, Qt::LeftButton);
        QCOMPARE(dialogs.last().title, QString("Success"));
        // The message shows the path with the platform's own separators, while filePath returns
        // forward slashes, so the expected text is converted first.
        QCOMPARE(dialogs.last().text, QString("Results saved to file %1.").arg(QDir::toNativeSeparators(path)));
        const auto book = read_workbook(path);
        QCOMPARE(book.size(), std::size_t(1));
        QCOMPARE(book[0].name, QString("Sheet1"));
        const auto rows = book[0].rows();
        // One row more than the table, for the headers; table row i is therefore sheet row i + 1.
        QCOMPARE(rows.size(), shown_rows.size() + 1);
        QCOMPARE(rows[0], kEnglishHeaders);
        // The switch left the Persian rows in the table, so Calculate is pressed to obtain English
        // ones to compare with. The workbook was read before this press and must already hold
        // them.
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        const auto english_rows = table_rows(w.results_table);
        QCOMPARE(rows[1], english_rows[0]);
        QCOMPARE(rows.back(), english_rows.back());
    }

    void end_plate_missing_pictures_leave_the_window_usable()
    {
        // An empty temporary folder stands in for the program folder, so the picture cannot be
        // found there.
        QTemporaryDir dir;
        kelvaron::set_program_folder(dir.path());
        DialogRecorder dialogs;
        EndPlateWindow w;
        // The real folder is put back as soon as the window is built and before any check. A
        // failed check returns from the test, and the later tests would then look for their
        // pictures in a deleted folder.
        kelvaron::set_program_folder(KELVARON_TEST_PROGRAM_DIR);
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QVERIFY(dialogs.last().text.startsWith("تصویر در مسیر "));
        QVERIFY(dialogs.last().text.contains(QDir::toNativeSeparators("Guide-Pic/BUEEP.png")));
        // The window itself is never shown, so isVisible() would be false for every widget in it.
        // isVisibleTo asks whether the label would appear if the window did.
        QVERIFY(!w.guide_image->isVisibleTo(&w));
        type_all(w, end_plate_example());
        QVERIFY(w.calculate_button->isEnabled());
    }

    // ---------------------------------------------------------- flange plate

    void bfp_starts_in_persian_with_bearing_and_manual()
    {
        // The flange-plate window has no picture, so its guide_image pointer stays null. The other
        // end of the opening state is the bolt rows: bearing shows the thread position and hides
        // whatever only slip needs.
        DialogRecorder dialogs;
        BfpWindow w;
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(w.windowTitle(), QString("طراحی اتصال BFP"));
        QCOMPARE(w.combos["connection_type"]->currentText(), QString("Bearing"));
        QCOMPARE(w.combos["bolt_standard"]->currentText(), QString("Manual"));
        QVERIFY(shown(w, "thread_position_combo"));
        for (const char* hidden : {"t_b_edit", "surface_class_combo", "filler_plates_combo", "n_s_edit"})
            QVERIFY2(!shown(w, hidden), hidden);
        QVERIFY(!w.guide_image);
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(!w.save_button->isEnabled());
        QCOMPARE(tabs(w)->count(), 6);
    }

    void bfp_full_example_with_the_plate_thickness_from_shear_yielding()
    {
        // The whole table of one bearing case is followed here, and the later flange-plate tests
        // use its row numbers. Rows 0 to 11 cover the beam and the flange plate, rows 12 to 23 the
        // shear plate.
        DialogRecorder dialogs;
        BfpWindow w;
        to_english(w);
        type_all(w, bfp_example());
        choose(&w, "bolt_standard_combo", 1);  // A325/8.8
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        QVERIFY(dialogs.messages.empty());
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows.size(), std::size_t(24));
        QCOMPARE(rows[0][kNominal], QString("430"));
        QCOMPARE(rows[1], (QStringList{"Beam Depth Limit", "430", "1000", "mm", "OK", "d_b <= 1000",
                                       "430 mm <= 1000 mm", "Beam Depth Limit", "Mabhas 10-3-7-3-1"}));
        // The flange thickness of 15 mm is under its limit; bfp_beam_limits tries both sides of
        // that limit.
        QCOMPARE(rows[2][kStatus], QString("OK"));
        // 6000/430 = 13.95 >= 9.
        QCOMPARE(rows[3][kNominal], QString("13.95"));
        QCOMPARE(rows[3][kDesign], QString("9"));
        QCOMPARE(rows[3][kFormula], QString("Span/d_b >= 9"));
        // S_h = 50 + (8/2 - 1)*75 = 275; zone 705; weld 430; size max(7.5, 6) -> "8".
        QCOMPARE(rows[4][kValues], QString("50 mm + ((8/2) - 1) * 75 mm = 275 mm"));
        // The protected zone adds the beam depth to S_h: 275 + 430 = 705 mm.
        QCOMPARE(rows[5][kNominal], QString("705"));
        QCOMPARE(rows[6][kNominal], QString("430"));
        QCOMPARE(rows[7][kNominal], QString("8"));
        // T_u = 300/0.430 = 697.67; T_b 142; F_nv 360; 814.30 of 904.78.
        QCOMPARE(rows[8][kNominal], QString("697.67"));
        QCOMPARE(rows[9][kNominal], QString("142.00"));
        QCOMPARE(rows[10][kNominal], QString("360"));
        QCOMPARE(rows[11], (QStringList{"Bolt Shear (Flange Plate)", "904.78", "814.30", "kN", "OK",
                                        "Phi * F_nv * A_nb", "0.9 * 360 MPa * 0.0025 m^2 * 1000 = 814.30 kN",
                                        "Bolt Shear (Flange Plate)", "Mabhas 10-3-7-4"}));
        // t = 200 / (1.0 * 0.6 * 240 * 100 / 1000) = 13.89 mm.
        QCOMPARE(rows[12][kNominal], QString("13.89"));
        QCOMPARE(rows[12][kValues], QString("200.00 kN / (1.0 * 0.6 * 240 MPa * 100 mm / 1000) = 13.89 mm"));
        // 10.00 kN·m is V_u at half the plate width: 200 kN * 50 mm = 10000 kN·mm, the figure that
        // enters the bolt count in the next row.
        QCOMPARE(rows[13][kNominal], QString("10.00"));
        // nb = max(2, ceil(sqrt(60000 / (113.10 * 75)))) = 3; J = 2*314.16*75^2 = 3.53e+06.
        QCOMPARE(rows[14][kNominal], QString("3"));
        QCOMPARE(rows[14][kValues],
                 QString("max(2, ceil(sqrt(6 * 10000.00 kN·mm / (1.0 * 113.10 kN * 75 mm)))) = 3"));
        // Three bolts at 75 mm have one on the centre line, which adds nothing, and two at 75 mm:
        // 2 * 314.16 * 5625 = 3.53e+06.
        QCOMPARE(rows[15][kNominal], QString("3.53e+06"));
        QVERIFY(rows[15][kValues].endsWith("= 3.53e+06 mm^4"));
        // Moment and direct shear happen to give the same stress: 10e6 * 75 / 3.534e6 and 200000 /
        // (3 * 314.16) are both 212.21 MPa. They combine as the root of the sum of squares, 212.21
        // * sqrt(2) = 300.11.
        QCOMPARE(rows[16][kNominal], QString("212.21"));
        QCOMPARE(rows[17][kNominal], QString("212.21"));
        QCOMPARE(rows[18][kNominal], QString("300.11"));
        // The combined 300.11 MPa is under 360.00, so the bolts of the shear plate pass.
        QCOMPARE(rows[19][kDesign], QString("360.00"));
        QCOMPARE(rows[19][kStatus], QString("OK"));
        // The least distances follow the 20 mm bolt: 3 * 20 = 60 between centres and 2 * 20 = 40
        // to the edge. The example has 75 and 50.
        QCOMPARE(rows[20][kDesign], QString("60"));
        QCOMPARE(rows[21][kDesign], QString("40.0"));
        // min(12 * 13.89, 150) = 150 and min(24 * 13.89, 300) = 300: both met.
        QCOMPARE(rows[22], (QStringList{"Shear Max Edge Distance", "50", "150.0", "mm", "OK", "min(12 * t_c, 150)",
                                        "min(12 * 13.89 mm, 150 mm) = 150.0 mm", "Shear Max Edge Distance",
                                        "Mabhas 10-2-9-3-2"}));
        QCOMPARE(rows[23][kDesign], QString("300.0"));
        QCOMPARE(rows[23][kStatus], QString("OK"));
        // "Pre-tensioned" gives the same table.
        choose(&w, "connection_type_combo", 1);
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        QCOMPARE(table_rows(w.results_table), rows);
    }

    void bfp_shear_plate_bolt_lines_data()
    {
        // Only V_u, L_w and the corrosion item are inputs; the other four are cell texts of rows
        // 14, 15, 22 and 23. A thinner plate lowers the largest distances allowed, which is how
        // shear and width reach the last two columns.
        QTest::addColumn<QString>("v_u");
        QTest::addColumn<QString>("l_w");
        QTest::addColumn<int>("corrosion");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("polar");
        QTest::addColumn<QString>("max_edge");
        QTest::addColumn<QString>("max_spacing");
        // V_u 400: sqrt(120000/8482.3) = 3.76 -> 4; J = 314.16*75^2/6 * 2*5*3 = 8.84e+06;
        // t = 400/14.4 = 27.78: min(333.3, 150), min(666.7, 300).
        QTest::newRow("V_u 400") << "400" << "100" << 0 << "4" << "8.84e+06" << "OK" << "OK";
        // V_u 20: sqrt(6000/8482.3) = 0.84 -> 1, two bolts at least: J = 314.16*75^2/2 = 8.84e+05;
        // t = 20/14.4 = 1.39: 50 > min(16.7, 150), 75 > min(33.3, 300).
        QTest::newRow("small shear") << "20" << "100" << 0 << "2" << "8.84e+05" << "Warning" << "Warning";
        // L_w 400, corrosive: t = 200/57.6 = 3.47; T_uc 40, sqrt(240000/8482.3) = 5.32 -> 6;
        // J = 314.16*75^2/6 * 3*7*5 = 3.09e+07; 50 > min(27.8, 125), 75 > min(48.6, 180).
        QTest::newRow("long corrosive plate") << "200" << "400" << 1 << "6" << "3.09e+07" << "Warning" << "Warning";
    }
    // The count is the larger of two and the rounded-up root, so the data has a row where the root
    // decides above two and one where the minimum does.
    void bfp_shear_plate_bolt_lines()
    {
        QFETCH(QString, v_u);
        QFETCH(QString, l_w);
        QFETCH(int, corrosion);
        DialogRecorder dialogs;
        BfpWindow w;
        to_english(w);
        auto values = bfp_example();
        values["v_u"] = v_u;
        values["l_w"] = l_w;
        type_all(w, values);
        choose(&w, "corrosion_status_shear_combo", corrosion);
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        // Too large a distance is a status in its row and not a refusal: two of the data rows end
        // in "Warning" and still raise no message box.
        QVERIFY(dialogs.messages.empty());
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows.size(), std::size_t(24));
        QTEST(rows[14][kNominal], "count");
        QTEST(rows[15][kNominal], "polar");
        // In these data rows n_count is half the number of bolts: 4 bolts give 2 * 5 * 3 and 6
        // give 3 * 7 * 5. For 4 bolts it matches the sum over the distances 37.5 and 112.5 mm: 2 *
        // (37.5^2 + 112.5^2) = 5 * 75^2.
        QCOMPARE(rows[15][kFormula],
                 QString("(A_nb * p^2 / 6) * n_count * (2 * n_count + 1) * (2 * n_count - 1)"));
        QTEST(rows[22][kStatus], "max_edge");
        QTEST(rows[23][kStatus], "max_spacing");
    }

    void bfp_beam_limits_data()
    {
        QTest::addColumn<QString>("h_w");
        QTest::addColumn<QString>("t_bf");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("flange");
        // d_b = h_w + 2 t_bf; span 12 m keeps the ratio above 9. The window
        // opens in Persian: "OK" reads «مناسب», "NG" «نامناسب».
        const QString ok = "مناسب", ng = "نامناسب";
        // 970 + 2 * 15 = 1000, exactly on the depth limit, which is still allowed; the next row is
        // one millimetre over it.
        QTest::newRow("d_b 1000") << "970" << "15" << ok << ok;
        QTest::newRow("d_b 1001") << "971" << "15" << ng << ok;
        // Exactly 30 mm of flange passes and 31 fails. The depths here are 460 and 462, far from
        // their own limit, so one status moves at a time.
        QTest::newRow("t_bf 30") << "400" << "30" << ok << ok;
        QTest::newRow("t_bf 31") << "400" << "31" << ok << ng;
    }
    void bfp_beam_limits()
    {
        QFETCH(QString, h_w);
        QFETCH(QString, t_bf);
        DialogRecorder dialogs;
        BfpWindow w;
        auto values = bfp_example();
        values["h_w"] = h_w;
        values["t_bf"] = t_bf;
        // With the example's 6 m a beam of 1000 mm would have a ratio of 6, under the 9 required;
        // 12 m gives 12 and keeps that check out of the picture.
        values["span"] = "12";
        type_all(w, values);
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        const auto rows = table_rows(w.results_table);
        // A beam outside the limits is still calculated to the end: the failed limit is a status,
        // and the table keeps its full length.
        QCOMPARE(rows.size(), std::size_t(24));
        QTEST(rows[1][kStatus], "depth");
        QTEST(rows[2][kStatus], "flange");
    }

    void bfp_slip_rows_and_pretension_rule()
    {
        DialogRecorder dialogs;
        BfpWindow w;
        to_english(w);
        type_all(w, bfp_example());
        // Moved off the first item so that the reset made by Slip-Critical can be seen below.
        choose(&w, "thread_position_combo", 1);
        choose(&w, "connection_type_combo", 2);  // Slip-Critical, "Manual" chosen
        for (const char* f : {"surface_class_combo", "filler_plates_combo", "n_s_edit", "t_b_edit"}) QVERIFY(shown(w, f));
        QVERIFY(!shown(w, "thread_position_combo"));
        QCOMPARE(w.combos["thread_position"]->currentIndex(), 0);
        // n_s and T_b may stay empty, but must be positive numbers when typed.
        QVERIFY(w.calculate_button->isEnabled());
        // An optional field is either empty or a positive number; text in it is refused like text
        // in a required one.
        type_into(&w, "n_s_edit", "abc");
        QVERIFY(!w.calculate_button->isEnabled());
        type_into(&w, "n_s_edit", "");
        // T_b is typed while "Manual" is still chosen, so that choosing a standard has a value to
        // clear. A standard brings its own pretension, and the field is then hidden and emptied.
        type_into(&w, "t_b_edit", "150");
        choose(&w, "bolt_standard_combo", 1);
        QVERIFY(!shown(w, "t_b_edit"));
        QVERIFY(text_of(w, "t_b_edit").isEmpty());
        // High-strength bolts with n_s empty: the flange bolts carry nothing
        // (NG) and the shear-plate bolt count fails with its own row.
        choose(&w, "bolt_type_combo", 1);
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        // An empty n_s is not an error at Calculate: the strength comes out as zero and the table
        // reports it.
        QVERIFY(dialogs.messages.empty());
        auto rows = table_rows(w.results_table);
        // The full slip table has 26 rows. Without a bolt count the five rows that need one, from
        // J to the combined stress check, are left out, so the minimum centre distance follows the
        // count directly, in row 17.
        QCOMPARE(rows.size(), std::size_t(21));
        QCOMPARE(rows[10][kNominal], QString("0.30"));
        QCOMPARE(rows[11][kNominal], QString("1.00"));
        QCOMPARE(rows[12][kParam], QString("Tensile Stress"));
        QCOMPARE(rows[13][kNominal], QString("0.00"));
        QCOMPARE(rows[13][kStatus], QString("NG"));
        QCOMPARE(rows[16][kParam], QString("Number of Shear Plate Bolts"));
        QCOMPARE(rows[16][kNominal], QString("-"));
        QCOMPARE(rows[16][kStatus], QString("NG"));
        QCOMPARE(rows[17][kParam], QString("Shear Min Center-to-Center Distance"));
        // n_s 1, class B, two or more fillers: V_n = 0.5*1.13*0.85*142*1*8 = 545.56
        // (phi 1.0); per bolt 68.20 kN.
        type_into(&w, "n_s_edit", "1");
        // Item 1 is class B here, while the end-plate window has it at item 2, because its list
        // begins with "Bearing".
        choose(&w, "surface_class_combo", 1);
        choose(&w, "filler_plates_combo", 2);
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        rows = table_rows(w.results_table);
        // Two rows more than the bearing table: slip shows the friction coefficient and the filler
        // factor in rows 10 and 11, where bearing has the single shear stress.
        QCOMPARE(rows.size(), std::size_t(26));
        QCOMPARE(rows[11][kNominal], QString("0.85"));
        QCOMPARE(rows[13][kNominal], QString("545.56"));
        QCOMPARE(rows[13][kDesign], QString("545.56"));
        QCOMPARE(rows[13][kValues], QString("1.0 * 0.50 * 1.13 * 0.85 * 142.00 kN * 1 * 8 = 545.56 kN"));
        // T_u is 300 / 0.430 = 697.67 kN, above 545.56, so the flange bolts still fail although
        // the calculation now runs to the end.
        QCOMPARE(rows[13][kStatus], QString("NG"));
        // A language switch keeps the type and its rows, the values typed.
        w.language_combo->setCurrentIndex(0);
        // The connection types have the same text in both languages, while the filler items are
        // translated; the choice must survive either way.
        QCOMPARE(w.combos["connection_type"]->currentText(), QString("Slip-Critical"));
        QVERIFY(shown(w, "n_s_edit"));
        QCOMPARE(text_of(w, "n_s_edit"), QString("1"));
        QCOMPARE(w.combos["filler_plates"]->currentText(), QString("دو یا بیشتر"));
        // Back to bearing: the slip rows hidden and reset, n_s emptied.
        choose(&w, "connection_type_combo", 0);
        QVERIFY(!shown(w, "n_s_edit"));
        QVERIFY(text_of(w, "n_s_edit").isEmpty());
        // The filler choice goes back to its first item with n_s emptied, so a later return to
        // Slip-Critical starts clean.
        QCOMPARE(w.combos["filler_plates"]->currentIndex(), 0);
        QVERIFY(shown(w, "thread_position_combo"));
    }

    void bfp_plate_groups_may_stand_in_part()
    {
        DialogRecorder dialogs;
        BfpWindow w;
        auto values = bfp_example();
        // The shear plate's group is left incomplete, with L_w and p still typed. An incomplete
        // group is skipped and not refused.
        values.erase("l_c");
        values.erase("f_ypv");
        type_all(w, values);
        QVERIFY(w.calculate_button->isEnabled());
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        const auto rows = table_rows(w.results_table);
        // Rows 0 to 11 remain; the twelve rows of the shear plate, 12 to 23 in the full table, are
        // gone.
        QCOMPARE(rows.size(), std::size_t(12));
        // "Manual" with bearing shows the pretension as 0.00.
        QCOMPARE(rows[9][kNominal], QString("0.00"));
        // A text that is no number before the first empty field refuses.
        type_into(&w, "b_p_edit", "abc");
        // Checking of a plate group goes field by field and ends at the first empty one. b_p comes
        // before that point here, so its text is seen and the button goes grey.
        QVERIFY(!w.calculate_button->isEnabled());
        // After it, it passes validation and fails at Calculate, the table kept.
        type_into(&w, "b_p_edit", "");
        type_into(&w, "f_yp_edit", "abc");
        // b_p is now the first empty field and ends the check before f_yp is looked at, so the
        // button is live although f_yp holds text.
        QVERIFY(w.calculate_button->isEnabled());
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("خطا"));
        // The message names the field by its label in the window's language and quotes what was
        // typed, so the user can find it without a marked field.
        QCOMPARE(dialogs.last().text, QString("خطا در محاسبات: «تنش تسلیم صفحه فلنج (F_yp) (MPa)» عدد نیست (نوشته شده: «abc»)."));
        QCOMPARE(table_rows(w.results_table), rows);
        QVERIFY(w.results_table_data.held);
    }

    void bfp_export_writes_nine_columns_under_the_current_headers()
    {
        DialogRecorder dialogs;
        BfpWindow w;
        type_all(w, bfp_example());
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        const auto shown_rows = table_rows(w.results_table);
        QTemporaryDir dir;
        const QString path = dir.filePath("bfp.xlsx");
        // Queued before the click for the same reason as in the end-plate export: the dialog is
        // answered during the click.
        dialogs.save_answers << path;
        QTest::mouseClick(w.save_button, Qt::LeftButton);
        QCOMPARE(dialogs.last().title, QString("موفقیت"));
        const auto book = read_workbook(path);
        QCOMPARE(book.size(), std::size_t(1));
        QCOMPARE(book[0].name, QString("Sheet1"));
        const auto rows = book[0].rows();
        QCOMPARE(rows[0], kPersianHeaders);
        // The header row and the 24 rows of the full table.
        QCOMPARE(rows.size(), std::size_t(25));
        QCOMPARE(rows[1].size(), 9);
        // Sheet row 15 is table row 14, one further down because of the headers. It is the bolt
        // count, with a long formula and its values, so all nine cells are compared on a full row.
        QCOMPARE(rows[15], shown_rows[14]);
    }
};

// Supplies main() with a QApplication, which widgets need. The class with Q_OBJECT is defined in
// this .cpp, so its generated meta-object code has to be included after it.
QTEST_MAIN(EndPlateBfpWindowsTest)
#include "endplate_bfp_windows_test.moc"
