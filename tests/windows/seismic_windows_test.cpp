// The seismic windows driven as a user would: the load combinations with Ω0,
// the seismic demands of a moment-frame beam, and the strong-column /
// weak-beam check of a joint. Expected figures are worked by hand in the
// comments.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

#include "calculators/seismic/load_combination/LoadCombination.h"
#include "calculators/seismic/moment_frame10_3_3/SeismicBeamCalculator.h"
#include "calculators/seismic/strong_col_weak_beam/WeakBeamStrongColumnGUI.h"
#include "core/common/numbers.h"
#include "framework/dialogs.h"
#include "framework/program_folder.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using namespace kelvaron::ui;
using kelvaron::test::choose;
using kelvaron::test::DialogRecorder;
using kelvaron::test::table_column;
using kelvaron::test::table_headers;
using kelvaron::test::table_rows;
using kelvaron::test::type_into;

using LoadCombinationWindow = kelvaron::calc::seismic::load_combination::load_combination::LoadCombination;
using BeamWindow = kelvaron::calc::seismic::moment_frame10_3_3::seismic_beam_calculator::SeismicBeamCalculatorGUI;
using JointWindow = kelvaron::calc::seismic::strong_col_weak_beam::weak_beam_strong_column_gui::WeakBeamStrongColumnGUI;

namespace {

// The zero-width non-joiner, which keeps two halves of a Persian word from joining and has no
// width of its own. Texts are compared exactly, so an expected text without it fails although both
// texts look alike on screen. The name makes the character visible where a long text is put
// together.
const QString kZwnj = QStringLiteral("\u200c");

// The names of the shown line edits, in the window's field order.
QStringList shown_edits(CalculatorWindow& w, const QStringList& order)
{
    // isVisibleTo answers whether a field would be on screen if the window were shown. Most tests
    // don't show their window, so isVisible would be false for each field and this list would come
    // out empty. The result keeps the order of the list passed in, so expected lists must follow
    // that same order.
    QStringList out;
    for (const QString& name : order)
        if (w.entries[name]->isVisibleTo(&w)) out << name;
    return out;
}

void type_loads(LoadCombinationWindow& w, const QStringList& values)
{
    // The position in this list ties each text to its field, and kExampleLoads follows the same
    // order: index 3 is Ex, which one test replaces on its own. QStringList::value gives an empty
    // text past the end, so a short list of values empties the remaining fields instead of
    // stopping the test.
    const QStringList names{"D", "L", "S", "Ex", "Ey", "Ev"};
    for (int i = 0; i < names.size(); ++i) type_into(&w, names[i] + "_edit", values.value(i));
}

// D 100, L 50, S 10, Ex 20, Ey 30, Ev 5 (kN).
const QStringList kExampleLoads{"100", "50", "10", "20", "30", "5"};

// The keys of the edits for every mode and frame class together, hidden ones included. Adding
// "_edit" gives the name that type_into takes. Expected lists of shown fields have to name them in
// this order, since shown_edits walks this list and the comparison counts the order.
const QStringList kBeamFields{"bf", "tf", "hw", "tw", "bf_top", "bf_bot", "tf_top", "tf_bot", "hw_asym",
                              "tw_asym", "fy_i_section", "mp1", "mp2", "mp", "fy", "fu", "cpr", "lcf",
                              "lh", "sh", "qu", "d_load", "l_load", "s_load"};

// The symmetric I of the worked example: bf 200, tf 15, hw 400, tw 10, Fy 240;
// loads D 10, L 5, S 1 kN/m.
void type_symmetric_example(BeamWindow& w)
{
    // Mode 1 asks for the four plates and one yield stress in place of typed moments. The frame
    // class and the lengths are left to the caller, who adds Lcf for an ordinary frame or Lh and
    // Sh for the other two; a length still at 0 keeps Calculate disabled.
    choose(&w, "calc_mode_combo", 1);
    type_into(&w, "bf_edit", "200");
    type_into(&w, "tf_edit", "15");
    type_into(&w, "hw_edit", "400");
    type_into(&w, "tw_edit", "10");
    type_into(&w, "fy_i_section_edit", "240");
    type_into(&w, "d_load_edit", "10");
    type_into(&w, "l_load_edit", "5");
    type_into(&w, "s_load_edit", "1");
}

// The default texts of the joint window's fields, for comparing after a switch.
QStringList joint_texts(JointWindow& w)
{
    // Reads what the fields hold at the moment of the call, so two calls can be compared around a
    // switch. It is a sample of six: both column moduli, both ultimate stresses, which stay hidden
    // until the connection is "Other", and two fields of the beams.
    QStringList out;
    for (const char* n : {"z_c_top", "z_c_bot", "f_ub_left", "f_ub_right", "sh1", "qu1"}) out << w.entries[n]->text();
    return out;
}

}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". Each test builds its own window, so typed texts and held results don't carry over;
// the program folder is the one setting the tests share.
class SeismicWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test. The beam window looks up its guide pictures
    // under this folder while it is being built, so the folder must be set before a window exists.
    void initTestCase() { kelvaron::set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    // ------------------------------------------------------------ load combinations

    void combinations_start_empty_with_one_system()
    {
        // The recorder stands before the window in each test, so it also catches a box opened by
        // the window's constructor, as happens with a missing guide picture. Locals are destroyed
        // in reverse order, so it outlives the window too.
        DialogRecorder dialogs;
        LoadCombinationWindow w;
        QCOMPARE(w.windowTitle(), QString("Load Combination per MBH10-1401"));
        // The loads start as empty texts, not as "0" like the fields of the beam window. An empty
        // text is no number, so Calculate stays disabled until all six loads are typed.
        for (const char* n : {"D", "L", "S", "Ex", "Ey", "Ev"}) QCOMPARE(w.entries[n]->text(), QString());
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(!w.save_button->isEnabled());
        QVERIFY(!w.language_combo->isVisibleTo(&w));
        // With one system for both directions the Y selector is hidden and the label of the X
        // selector names no direction. Unticking the box shows the Y selector and adds "(X)" to
        // that label, which combinations_follow_the_systems checks.
        QVERIFY(w.checks["same_system"]->isChecked());
        QVERIFY(!w.combos["system_y"]->isVisibleTo(&w));
        QCOMPARE(w.labels["system_x"]->text(), QString("Structural System Type:"));
        QCOMPARE(w.combos["system_x"]->itemText(2), QString("Dual/Combined System (Ω0=2.5)"));
        QCOMPARE(table_headers(w.results_table), (QStringList{"Combination", "Value", "Unit", "Calculation"}));
        // The table holds one row before any calculation, where the other two windows start with
        // none. A count of one is therefore no sign of a result here; the held flag of the table
        // data is.
        QCOMPARE(w.results_table->rowCount(), 1);
        QVERIFY(dialogs.messages.empty());
    }

    // Each case: the six typed texts, whether Calculate is enabled.
    void combinations_validate_each_edit_data()
    {
        QTest::addColumn<QStringList>("loads");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("the example") << kExampleLoads << true;
        // Zero is allowed for the gravity loads, so the limit includes it. The rows with -0.01 and
        // 0.01 stand on either side of it and would catch a rule that asks for more than zero.
        QTest::newRow("D = L = S = 0") << QStringList{"0", "0", "0", "20", "30", "5"} << true;
        QTest::newRow("D just below 0") << QStringList{"-0.01", "50", "10", "20", "30", "5"} << false;
        QTest::newRow("L just below 0") << QStringList{"100", "-0.01", "10", "20", "30", "5"} << false;
        QTest::newRow("S just below 0") << QStringList{"100", "50", "-0.01", "20", "30", "5"} << false;
        QTest::newRow("S just above 0") << QStringList{"100", "50", "0.01", "20", "30", "5"} << true;
        // Earthquake forces act either way, so Ex, Ey and Ev may be negative; the sign rule covers
        // D, L and S alone.
        QTest::newRow("negative earthquakes") << QStringList{"100", "50", "10", "-20", "-30", "-5"} << true;
        QTest::newRow("an empty Ev") << QStringList{"100", "50", "10", "20", "30", ""} << false;
        QTest::newRow("a letter in Ex") << QStringList{"100", "50", "10", "x", "30", "5"} << false;
    }
    void combinations_validate_each_edit()
    {
        QFETCH(QStringList, loads);
        QFETCH(bool, enabled);
        DialogRecorder dialogs;
        LoadCombinationWindow w;
        type_loads(w, loads);
        QCOMPARE(w.calculate_button->isEnabled(), enabled);
        // Save stays disabled even where the row's loads are valid, because no result is held yet.
        // It needs both: valid loads and a finished calculation.
        QVERIFY(!w.save_button->isEnabled());
    }

    void combinations_of_the_moment_frame_example_byte_for_byte()
    {
        DialogRecorder dialogs;
        LoadCombinationWindow w;
        // The loads are chosen so that the 32 combinations give 32 different values. A swapped
        // sign, factor or direction therefore changes a figure in the table and not just the text
        // beside it.
        type_loads(w, kExampleLoads);
        w.calculate_button->click();
        // Ω0 = 3 both ways. X primary: 1.0·Ex·Ω0 = 60, 0.3·Ey·Ω0 = 27; a = 1.2·100 + 50 ± 60 ± 27 ± 5 + 2
        // = 172 ± 60 ± 27 ± 5: 264, 210, 144, 90, 254, 200, 134, 80; b = 90 ± 60 ± 27 ± 5:
        // 182, 128, 62, 8, 172, 118, 52, -2.
        // Y primary: 0.3·Ex·Ω0 = 18, 1.0·Ey·Ω0 = 90; a = 172 ± 18 ± 90 ± 5: 285, 105, 249, 69,
        // 275, 95, 239, 59; b = 90 ± 18 ± 90 ± 5: 203, 23, 167, -13, 193, 13, 157, -23.
        // Over both: min(a) 59, max(a) 285, min(b) -23, max(b) 203 (X alone: 264 and -2).
        const QString d = "1.2 * 100.00 + 50.00", e = " 1.0 * 20.00 * 3.0 ", y = " 0.3 * 30.00 * 3.0 ";
        // The fragments of the Y-primary rows: the factor 0.3 moves to Ex and 1.0 to Ey. Each
        // fragment brings a blank at both ends, so joining it with a bare "+" or "-" leaves
        // exactly one blank on either side of the sign.
        const QString ey = " 0.3 * 20.00 * 3.0 ", yy = " 1.0 * 30.00 * 3.0 ";
        // The b rows start from 0.9·D = 90 and leave out the live and snow loads, so their texts
        // end with the vertical earthquake term.
        const QString b = "0.9 * 100.00";
        // Rows 0 to 15 are a1 to a16, rows 16 to 31 are b1 to b16, and six extremes follow: 38
        // rows. In each group of eight the sign of Ey changes every row, that of Ex every two rows
        // and that of Ev after four. So a6 takes +Ex, -Ey, -Ev: 172 + 60 - 27 - 5 = 200.
        const std::vector<QStringList> expected{
            {"a1", "264.00", "kN", d + " +" + e + "+" + y + "+ 5.00 + 0.2 * 10.00"},
            {"a2", "210.00", "kN", d + " +" + e + "-" + y + "+ 5.00 + 0.2 * 10.00"},
            {"a3", "144.00", "kN", d + " -" + e + "+" + y + "+ 5.00 + 0.2 * 10.00"},
            {"a4", "90.00", "kN", d + " -" + e + "-" + y + "+ 5.00 + 0.2 * 10.00"},
            {"a5", "254.00", "kN", d + " +" + e + "+" + y + "- 5.00 + 0.2 * 10.00"},
            {"a6", "200.00", "kN", d + " +" + e + "-" + y + "- 5.00 + 0.2 * 10.00"},
            {"a7", "134.00", "kN", d + " -" + e + "+" + y + "- 5.00 + 0.2 * 10.00"},
            {"a8", "80.00", "kN", d + " -" + e + "-" + y + "- 5.00 + 0.2 * 10.00"},
            {"a9", "285.00", "kN", d + " +" + ey + "+" + yy + "+ 5.00 + 0.2 * 10.00"},
            {"a10", "105.00", "kN", d + " +" + ey + "-" + yy + "+ 5.00 + 0.2 * 10.00"},
            {"a11", "249.00", "kN", d + " -" + ey + "+" + yy + "+ 5.00 + 0.2 * 10.00"},
            {"a12", "69.00", "kN", d + " -" + ey + "-" + yy + "+ 5.00 + 0.2 * 10.00"},
            {"a13", "275.00", "kN", d + " +" + ey + "+" + yy + "- 5.00 + 0.2 * 10.00"},
            {"a14", "95.00", "kN", d + " +" + ey + "-" + yy + "- 5.00 + 0.2 * 10.00"},
            {"a15", "239.00", "kN", d + " -" + ey + "+" + yy + "- 5.00 + 0.2 * 10.00"},
            {"a16", "59.00", "kN", d + " -" + ey + "-" + yy + "- 5.00 + 0.2 * 10.00"},
            {"b1", "182.00", "kN", b + " +" + e + "+" + y + "+ 5.00"},
            {"b2", "128.00", "kN", b + " +" + e + "-" + y + "+ 5.00"},
            {"b3", "62.00", "kN", b + " -" + e + "+" + y + "+ 5.00"},
            {"b4", "8.00", "kN", b + " -" + e + "-" + y + "+ 5.00"},
            {"b5", "172.00", "kN", b + " +" + e + "+" + y + "- 5.00"},
            {"b6", "118.00", "kN", b + " +" + e + "-" + y + "- 5.00"},
            {"b7", "52.00", "kN", b + " -" + e + "+" + y + "- 5.00"},
            {"b8", "-2.00", "kN", b + " -" + e + "-" + y + "- 5.00"},
            {"b9", "203.00", "kN", b + " +" + ey + "+" + yy + "+ 5.00"},
            {"b10", "23.00", "kN", b + " +" + ey + "-" + yy + "+ 5.00"},
            {"b11", "167.00", "kN", b + " -" + ey + "+" + yy + "+ 5.00"},
            {"b12", "-13.00", "kN", b + " -" + ey + "-" + yy + "+ 5.00"},
            {"b13", "193.00", "kN", b + " +" + ey + "+" + yy + "- 5.00"},
            {"b14", "13.00", "kN", b + " +" + ey + "-" + yy + "- 5.00"},
            {"b15", "157.00", "kN", b + " -" + ey + "+" + yy + "- 5.00"},
            {"b16", "-23.00", "kN", b + " -" + ey + "-" + yy + "- 5.00"},
            {"min(a)", "59.00", "kN", "min(a1:a16)"},
            {"max(a)", "285.00", "kN", "max(a1:a16)"},
            {"min(b)", "-23.00", "kN", "min(b1:b16)"},
            {"max(b)", "203.00", "kN", "max(b1:b16)"},
            {"min", "-23.00", "kN", "min(a1:b16)"},
            {"max", "285.00", "kN", "max(a1:b16)"},
        };
        QCOMPARE(table_rows(w.results_table), expected);
        // The rows above are joined from fragments, so a wrong blank in a fragment would be hard
        // to spot. This literal gives the text of a1 in one piece, as it should stand on screen.
        QCOMPARE(table_rows(w.results_table)[0][3],
                 QString("1.2 * 100.00 + 50.00 + 1.0 * 20.00 * 3.0 + 0.3 * 30.00 * 3.0 + 5.00 + 0.2 * 10.00"));
        // Row 8 is a9, the first row with Y primary, where the 0.3 has moved from Ey to Ex.
        QCOMPARE(table_rows(w.results_table)[8][3],
                 QString("1.2 * 100.00 + 50.00 + 0.3 * 20.00 * 3.0 + 1.0 * 30.00 * 3.0 + 5.00 + 0.2 * 10.00"));
        QVERIFY(w.save_button->isEnabled());
        QVERIFY(dialogs.messages.empty());
    }

    // Each case: earthquake type, same system ticked, X and Y positions, Ex;
    // a1, its text, b8, min and max over both directions.
    void combinations_follow_the_systems_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("same");
        // Positions in the system lists, not factors. The worked figures of the rows give Ω0 = 3
        // at position 0, 2 at position 1 and 2.5 at position 2.
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("ex");
        QTest::addColumn<QStringList>("shown");  // a1, b8, min, max
        QTest::addColumn<QString>("a_text");     // the text of a1, or of a3 for Ex < 0
        // Braced X (2), dual Y (2.5): a1 = 170 + 40 + 22.5 + 5 + 2 = 239.5; b8 = 90 - 40 - 22.5 - 5 = 22.5;
        // Y primary: 0.3·20·2 = 12, 1.0·30·2.5 = 75: a9 = 172 + 12 + 75 + 5 = 264, b16 = 90 - 92 = -2.
        QTest::newRow("mixed systems") << 0 << false << 1 << 2 << "20"
                                       << QStringList{"239.50", "22.50", "-2.00", "264.00"}
                                       << "1.2 * 100.00 + 50.00 + 1.0 * 20.00 * 2.0 + 0.3 * 30.00 * 2.5 + 5.00 + 0.2 * 10.00";
        // Ticked again, Ω0y follows X (2) whatever Y shows: a1 = 170 + 40 + 18 + 7 = 235; b8 = 90 - 40 - 18 - 5 = 27;
        // Y primary 12 and 60: a9 = 172 + 12 + 60 + 5 = 249, b16 = 90 - 12 - 60 - 5 = 13.
        QTest::newRow("same ticked, Y ignored") << 0 << true << 1 << 2 << "20"
                                                << QStringList{"235.00", "27.00", "13.00", "249.00"}
                                                << "1.2 * 100.00 + 50.00 + 1.0 * 20.00 * 2.0 + 0.3 * 30.00 * 2.0 + 5.00 + 0.2 * 10.00";
        // Without Ω0 both are 1: a1 = 170 + 20 + 9 + 7 = 206; b8 = 90 - 20 - 9 - 5 = 56;
        // Y primary 6 and 30: a9 = 172 + 6 + 30 + 5 = 213, b16 = 90 - 6 - 30 - 5 = 49.
        QTest::newRow("without overstrength") << 1 << false << 1 << 2 << "20"
                                              << QStringList{"206.00", "56.00", "49.00", "213.00"}
                                              << "1.2 * 100.00 + 50.00 + 1.0 * 20.00 * 1.0 + 0.3 * 30.00 * 1.0 + 5.00 + 0.2 * 10.00";
        // Ex = -20 with Ω0 3, so 1.0·Ex·Ω0 = -60: a3 = 172 + 60 + 27 + 5 = 264, written with the
        // pattern's minus and then -20.00; a1 = 172 - 60 + 32 = 144; b8 = 90 + 60 - 27 - 5 = 118;
        // X alone: the least b6 = 90 - 60 - 27 - 5 = -2, the greatest a3 = 264. Y primary,
        // 0.3·Ex·Ω0 = -18: a11 = 172 + 18 + 90 + 5 = 285, b14 = 90 - 18 - 90 - 5 = -23.
        QTest::newRow("negative Ex") << 0 << true << 0 << 0 << "-20"
                                     << QStringList{"144.00", "118.00", "-23.00", "285.00"}
                                     << "1.2 * 100.00 + 50.00 - 1.0 * -20.00 * 3.0 + 0.3 * 30.00 * 3.0 + 5.00 + 0.2 * 10.00";
    }
    void combinations_follow_the_systems()
    {
        QFETCH(int, type);
        QFETCH(bool, same);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, ex);
        QFETCH(QStringList, shown);
        QFETCH(QString, a_text);
        DialogRecorder dialogs;
        LoadCombinationWindow w;
        // The steps run as a user would take them: X first, then the box is cleared so that the Y
        // selector appears, then Y, and then the box goes to the row's state. The ticked row thus
        // passes through a Y choice of its own, which must have no effect on the figures.
        choose(&w, "system_x_combo", x);
        w.checks["same_system"]->setChecked(false);
        QVERIFY(w.combos["system_y"]->isVisibleTo(&w));
        QCOMPARE(w.labels["system_x"]->text(), QString("Structural System Type (X):"));
        choose(&w, "system_y_combo", y);
        w.checks["same_system"]->setChecked(same);
        QCOMPARE(w.combos["system_y"]->isVisibleTo(&w), !same);
        QCOMPARE(w.combos["system_y"]->currentIndex(), y);  // kept while hidden
        // The earthquake type comes last, so that hiding the selectors is checked after real
        // choices have been made in them.
        choose(&w, "earthquake_type_combo", type);
        QCOMPARE(w.checks["same_system"]->isVisibleTo(&w), type == 0);
        QCOMPARE(w.combos["system_x"]->isVisibleTo(&w), type == 0);
        QCOMPARE(w.labels["system_x"]->isVisibleTo(&w), type == 0);
        // Without overstrength the Y selector is hidden even though the box is clear, as in the
        // "without overstrength" row. The type overrides the box; the check two steps earlier
        // covers the box alone.
        QVERIFY(type == 0 || !w.combos["system_y"]->isVisibleTo(&w));
        QStringList loads = kExampleLoads;
        // Index 3 is Ex in the order that type_loads uses. The copy keeps the shared example loads
        // unchanged for the other tests.
        loads[3] = ex;
        type_loads(w, loads);
        w.calculate_button->click();
        const QStringList values = table_column(w.results_table, 1);
        QCOMPARE(values.size(), 38);
        // The b rows begin at index 16, so b8 stands at 16 + 7 = 23. The minimum and the maximum
        // over all combinations are the last two of the 38 rows, 36 and 37.
        QCOMPARE((QStringList{values[0], values[23], values[36], values[37]}), shown);
        // For a negative Ex the text of a3 is compared, at index 2, because that row subtracts Ex.
        // It must keep both signs, "- 1.0 * -20.00", and not fold them into one plus.
        QCOMPARE(table_column(w.results_table, 3)[ex.startsWith('-') ? 2 : 0], a_text);
        QVERIFY(dialogs.messages.empty());
    }

    void combinations_refuse_negative_gravity_loads_with_the_box_only()
    {
        DialogRecorder dialogs;
        LoadCombinationWindow w;
        type_loads(w, kExampleLoads);
        w.calculate_button->click();
        // The table after a good calculation, kept to show that a refusal leaves each row as it
        // was.
        const auto before = table_rows(w.results_table);
        type_into(&w, "L_edit", "-1");
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(!w.save_button->isEnabled());
        // A click on a disabled button does nothing, so the slot is called directly. That reaches
        // the check inside the calculation, which must hold on its own whatever state the button
        // is in.
        w.calculate_button_pushed();
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("Error"));
        QCOMPARE(dialogs.last().text, QString("Please enter non-negative values for D, L, S."));
        QCOMPARE(table_rows(w.results_table), before);
        // A negative load is refused before anything is replaced, so both the rows on show and the
        // held result survive. A load that doesn't read as a number, in the next test, drops the
        // result.
        QVERIFY(w.results_table_data.held);
        // The held result stays and saves once the inputs are valid again.
        type_into(&w, "L_edit", "5");
        // L is now 5 while the held figures were worked with 50. Save asks whether the loads are
        // valid and whether a result is held, not whether the two belong together.
        QVERIFY(w.save_button->isEnabled());
    }

    void combinations_report_an_unreadable_load_and_drop_the_result()
    {
        DialogRecorder dialogs;
        LoadCombinationWindow w;
        type_loads(w, kExampleLoads);
        w.calculate_button->click();
        type_into(&w, "D_edit", "abc");
        // Called directly because the text "abc" has disabled the button. Unlike a negative load,
        // this one fails while the value is being read.
        w.calculate_button_pushed();
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().text, QString::fromUtf8("Calculation Error: “Dead Load D (kN)” holds no number (it reads “abc”)."));
        // One row takes the place of the whole table: "Error" in the first cell, the reason in the
        // second, the other two empty. The reason stands there without the "Calculation Error: "
        // that opens the text of the box.
        QCOMPARE(table_rows(w.results_table),
                 (std::vector<QStringList>{{"Error", QString::fromUtf8("“Dead Load D (kN)” holds no number (it reads “abc”)."), "", ""}}));
        // With the result dropped, Save has nothing to write and is disabled; the rows on show are
        // an error text, not figures to export.
        QVERIFY(!w.results_table_data.held);
        QVERIFY(!w.save_button->isEnabled());
    }

    void combinations_save_the_held_table()
    {
        DialogRecorder dialogs;
        LoadCombinationWindow w;
        type_loads(w, kExampleLoads);
        // Save is still disabled at this point, so the slot is called directly to reach its own
        // check for a held result.
        w.save_to_excel_button_pushed();
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().title, QString("Warning"));
        QCOMPARE(dialogs.last().text, QString("Please perform calculations first."));
        w.calculate_button->click();
        // The warning above is cleared from the recorder, so that the check for no messages speaks
        // of the cancelled save alone.
        dialogs.clear();
        w.save_button->click();  // cancelled: nothing written, nothing shown
        QCOMPARE(dialogs.save_requests.size(), std::size_t(1));
        QCOMPARE(dialogs.save_requests[0].title, QString("Save Excel File"));
        QCOMPARE(dialogs.save_requests[0].proposed_path, QString());
        QCOMPARE(dialogs.save_requests[0].filter, QString("Excel Files (*.xlsx)"));
        QVERIFY(dialogs.messages.empty());

        // An edit keeps the held result: the save writes the last calculation.
        const auto shown = table_rows(w.results_table);
        // D is changed from 100 to 1 without a new calculation. If the save read the fields again,
        // the rows in the file would differ from those taken from the table just before.
        type_into(&w, "D_edit", "1");
        QTemporaryDir dir;
        const QString path = dir.filePath("combinations.xlsx");
        // A queued path answers the next save dialog. With the queue empty, as in the first save
        // above, the dialog counts as cancelled.
        dialogs.save_answers << path;
        w.save_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Information);
        QCOMPARE(dialogs.last().title, QString("Success"));
        QCOMPARE(dialogs.last().text, QString("Results saved to %1.").arg(QDir::toNativeSeparators(path)));
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(sheets.size(), std::size_t(1));
        QCOMPARE(sheets[0].name, QString("Sheet1"));
        const auto rows = sheets[0].rows();
        // The header and the 38 rows of the table.
        QCOMPARE(rows.size(), std::size_t(39));
        QCOMPARE(rows[0], (QStringList{"Combination", "Value", "Unit", "Calculation"}));
        // Row 0 of the sheet is the header, so table row r is sheet row r + 1. Every cell must
        // read the same as on screen.
        for (std::size_t r = 0; r < shown.size(); ++r) QCOMPARE(rows[r + 1], shown[r]);
    }

    // ------------------------------------------------------------ seismic beam

    void beam_window_starts_in_persian_on_the_typed_ordinary_frame()
    {
        DialogRecorder dialogs;
        BeamWindow w;
        QCOMPARE(w.windowTitle(), QString("محاسبات لرزه") + kZwnj + "ای تیر - استاندارد 10 (1401)");
        QCOMPARE(w.combos["calc_mode"]->currentIndex(), 0);
        QCOMPARE(w.combos["frame_type"]->currentIndex(), 0);
        // The section list opens on its second item in Persian, with Ry 1.2. A language switch
        // puts it on the first item, Ry 1.25, so tests that switch and expect Ry 1.2 choose item 1
        // again afterwards.
        QCOMPARE(w.combos["section_type"]->currentIndex(), 1);
        QCOMPARE(w.combos["section_type"]->currentText(),
                 QString("سایر مقاطع نوردشده شامل I، H، کانال، زاویه و سری") + kZwnj + "ها (Ry=1.2)");
        // Five of the 24 fields belong to a typed moment on an ordinary frame: the moment, the
        // length and three loads. The other fields are there but hidden.
        QCOMPARE(shown_edits(w, kBeamFields), (QStringList{"mp1", "lcf", "d_load", "l_load", "s_load"}));
        // Hidden fields start at "0" like the shown ones. Zero is a number but not a positive one,
        // so Calculate is disabled while the hidden zeros by themselves would block nothing.
        for (const QString& n : kBeamFields) QCOMPARE(w.entries[n]->text(), QString("0"));
        QVERIFY(!w.checks["cpr_manual"]->isVisibleTo(&w));
        QCOMPARE(w.checks["qu_manual"]->text(), QString("ورود دستی qu"));
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(w.clear_button->isEnabled());
        // Save is enabled from the start here. With nothing held, pressing it opens a box that
        // asks for a calculation, which beam_clear_resets_the_edits_before_the_check_boxes checks.
        QVERIFY(w.save_button->isEnabled());
        QCOMPARE(w.save_button->text(), QString("خروجی به اکسل"));
        QCOMPARE(w.results_table->rowCount(), 0);
        QCOMPARE(table_headers(w.results_table),
                 (QStringList{"پارامتر", "مقدار", "واحد", "روش", "رابطه نمادین"}));
        QVERIFY(dialogs.messages.empty());
    }

    // Each case: mode, frame, Cpr ticked, qu ticked; the shown edits.
    void beam_window_shows_the_fields_of_each_choice_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("cpr");
        QTest::addColumn<bool>("qu");
        QTest::addColumn<QStringList>("shown");
        // On an intermediate frame Fy and Fu serve to work out Cpr. The next row types Cpr itself,
        // and the two stresses give way to that one field.
        QTest::newRow("typed, intermediate") << 0 << 1 << false << false
                                             << QStringList{"mp2", "mp", "fy", "fu", "lh", "sh", "d_load", "l_load", "s_load"};
        QTest::newRow("typed, intermediate, Cpr typed") << 0 << 1 << true << false
                                                        << QStringList{"mp2", "mp", "cpr", "lh", "sh", "d_load", "l_load", "s_load"};
        // On a special frame the ticked Cpr box is hidden and asks for nothing.
        QTest::newRow("typed, special, Cpr ticked") << 0 << 2 << true << true << QStringList{"mp2", "mp", "lh", "sh", "qu"};
        // With a computed section the typed-moment fields go away: the plates and their yield
        // stress give the moment. A typed qu replaces all three loads by one field.
        QTest::newRow("symmetric, ordinary, qu typed") << 1 << 0 << false << true
                                                       << QStringList{"bf", "tf", "hw", "tw", "fy_i_section", "lcf", "qu"};
        QTest::newRow("unequal, special") << 2 << 2 << false << false
                                          << QStringList{"bf_top", "bf_bot", "tf_top", "tf_bot", "hw_asym", "tw_asym",
                                                         "fy_i_section", "lh", "sh", "d_load", "l_load", "s_load"};
    }
    void beam_window_shows_the_fields_of_each_choice()
    {
        QFETCH(int, mode);
        QFETCH(int, frame);
        QFETCH(bool, cpr);
        QFETCH(bool, qu);
        QFETCH(QStringList, shown);
        DialogRecorder dialogs;
        BeamWindow w;
        // The frame class goes to intermediate first, the one class that shows the Cpr box, and
        // the box is ticked there. The row's own class follows last, so a ticked box can end up
        // hidden, which is the state one of the rows is about.
        choose(&w, "frame_type_combo", 1);
        w.checks["cpr_manual"]->setChecked(cpr);
        w.checks["qu_manual"]->setChecked(qu);
        choose(&w, "calc_mode_combo", mode);
        choose(&w, "frame_type_combo", frame);
        // The comparison covers the whole list, so it fails for a field wrongly on show as well as
        // for a missing one.
        QCOMPARE(shown_edits(w, kBeamFields), shown);
        for (const QString& n : shown) QVERIFY(w.labels[n]->isVisibleTo(&w));
        QCOMPARE(w.checks["cpr_manual"]->isVisibleTo(&w), frame == 1);
        QCOMPARE(w.checks["cpr_manual"]->isChecked(), cpr);  // kept while hidden
        // Every shown edit positive enables Calculate; one at 0 disables it.
        for (const QString& n : shown) type_into(&w, QString(n) + "_edit", "1.5");
        QVERIFY(w.calculate_button->isEnabled());
        // The field at the end and the one at the start of the list are tried in turn. The first
        // is set back to 0.01 in between, so that the second refusal can come from nothing but the
        // -1.
        type_into(&w, shown.last() + "_edit", "0");
        QVERIFY(!w.calculate_button->isEnabled());
        type_into(&w, shown.last() + "_edit", "0.01");
        QVERIFY(w.calculate_button->isEnabled());
        type_into(&w, shown.first() + "_edit", "-1");
        QVERIFY(!w.calculate_button->isEnabled());
        // Only typing into a typed Cpr on an intermediate frame warns.
        QCOMPARE(dialogs.messages.empty(), !(cpr && frame == 1));
    }

    // The symmetric I: h = 430, Zx = 200·15·415 + 10·400²/4 = 1245000 + 400000 = 1645000 mm³,
    // Mp = 240·1.645 = 394.80 kN·m, qu = 1.2·10 + 5 + 0.2·1 = 17.20 kN/m, Ry 1.2.
    void beam_demands_of_the_symmetric_example_data()
    {
        // The lengths list has one entry for the ordinary frame, two for the special and four for
        // the intermediate, which also needs Fy and Fu. The values are the whole second column of
        // the table, so a missing or an extra row fails too.
        QTest::addColumn<int>("frame");
        QTest::addColumn<QStringList>("lengths");  // lcf or lh, sh; fy, fu
        QTest::addColumn<QStringList>("values");
        // Ordinary, Lcf 6000: VECL = 2.2·1.2·394.8/6 = 173.712; Mr = 1.32·394.8 = 521.136;
        // Vr = 17.2·6/2 + 2·521.136/6 = 51.6 + 173.712 = 225.312.
        QTest::newRow("ordinary") << 0 << QStringList{"6000"}
                                  << QStringList{"1.20", "1645000.00", "394.80", "17.20", "394.80", "173.71", "521.14", "225.31"};
        // Intermediate, Lh 5000, Sh 300, Fy 240, Fu 370: (240 + 370)/480 = 1.27 -> Cpr 1.20;
        // Mpr = 1.44·394.8 = 568.512; VECL = 2.64·394.8/5 = 208.4544;
        // Vpr = 17.2·2.5 + 2·568.512/5 + 17.2·0.3 = 43 + 227.4048 + 5.16 = 275.5648;
        // Mr = 568.512 + 275.5648·0.3 + 17.2·0.09/2 = 568.512 + 82.66944 + 0.774 = 651.95544.
        QTest::newRow("intermediate") << 1 << QStringList{"5000", "300", "240", "370"}
                                      << QStringList{"1.20", "1645000.00", "394.80", "17.20", "1.20", "394.80", "394.80",
                                                     "394.80", "568.51", "208.45", "275.56", "651.96"};
        // Special, Lh 5000, Sh 300: Mpr = Mhr = Mr = 1.32·394.8 = 521.136; VECL = 2·521.136/5 = 208.4544;
        // Vhr = 43 + 208.4544 + 5.16 = 256.6144.
        QTest::newRow("special") << 2 << QStringList{"5000", "300"}
                                 << QStringList{"1.20", "1645000.00", "394.80", "17.20", "394.80", "394.80", "394.80",
                                                "521.14", "521.14", "208.45", "256.61", "521.14"};
    }
    void beam_demands_of_the_symmetric_example()
    {
        QFETCH(int, frame);
        QFETCH(QStringList, lengths);
        QFETCH(QStringList, values);
        DialogRecorder dialogs;
        BeamWindow w;
        // The English texts of the rows; the switch puts the selectors back on
        // their first items, the section family back on "Other Rolled Sections".
        choose(&w, "language_combo", 1);
        // The language switch before this must come first: it resets the selectors, so a mode or a
        // frame class chosen earlier would be lost. Without this choice Ry would be 1.25, and the
        // ordinary VECL 2.2·1.25·394.8/6 = 180.95 instead of 173.71.
        choose(&w, "section_type_combo", 1);
        type_symmetric_example(w);
        choose(&w, "frame_type_combo", frame);
        if (frame == 0) {
            type_into(&w, "lcf_edit", lengths[0]);
        } else {
            type_into(&w, "lh_edit", lengths[0]);
            type_into(&w, "sh_edit", lengths[1]);
            // Entries 2 and 3 exist in the intermediate row of the data alone, so they may be read
            // in this branch and not outside it.
            if (frame == 1) {
                type_into(&w, "fy_edit", lengths[2]);
                type_into(&w, "fu_edit", lengths[3]);
            }
        }
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        QCOMPARE(table_column(w.results_table, 1), values);
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows[0], (QStringList{"Yield Strength Amplification Factor (Ry)", "1.20", "Dimensionless",
                                       "Based on section type",
                                       "Ry = 1.20 (Other Rolled Sections including I, H, Channel, Angle, and Series)"}));
        // The full height in the text is the web and both flanges, 400 + 2·15 = 430. The lever arm
        // between the flange centres is then 430 - 15 = 415 mm.
        QCOMPARE(rows[1], (QStringList{"Plastic Section Modulus (Zx)", "1645000.00", "mm³", "bf*tf*(h-tf) + tw*hw^2/4",
                                       "Zx = 200.00 * 15.00 * (430.00 - 15.00)+10.00 * 400.00^2 / 4 = 1645000.00"}));
        // Mp comes in kN·m: N/mm² times mm³ gives N·mm, and the division by 1000000 turns that
        // into kN·m.
        QCOMPARE(rows[2][4], QString("Mp = 240.00 * 1645000.00 / 1000000 = 394.80"));
        QCOMPARE(rows[3][4], QString("qu = 1.2 * 10.00 + 1.0 * 5.00 + 0.2 * 1.00 = 17.20"));
        // The computed plastic moment stands among the frame rows as "calculated".
        const int moment_row = frame == 1 ? 5 : 4;
        QCOMPARE(rows[moment_row][3], QString("Fy*Zx/1000000"));
        QVERIFY(rows[moment_row][4].endsWith("= 394.80 (calculated)") || rows[moment_row][4].endsWith(" 394.80 (calculated)"));
        // The raw value (240 + 370)/480 = 1.27 lies above the band from 1.1 to 1.2 and is cut to
        // 1.20. The text shows both bounds, so the cut can be followed.
        if (frame == 1)
            QCOMPARE(rows[4][4], QString("Cpr = max(1.1, min(1.2, (240.00 + 370.00)/(2 * 240.00))) = 1.20"));
        QVERIFY(dialogs.messages.empty());
    }

    // Unequal flanges, Fy 240, heights from the bottom face.
    void beam_zx_of_unequal_flanges_data()
    {
        // The neutral axis of full plasticity splits the area in two equal halves, and Zx sums
        // each part of the area times its distance from that axis. The formula changes with the
        // plate the axis falls in, so the first three rows put it once in the web and once in each
        // flange.
        QTest::addColumn<QStringList>("plates");  // bf_top, bf_bot, tf_top, tf_bot, hw, tw
        QTest::addColumn<QString>("zx");
        QTest::addColumn<QString>("mp");
        // A_top 1800, A_bot 5000, A_web 4000, A/2 5400: axis in the web at 20 + 400/10 = 60;
        // Zx = 5000·50 + 10·(40² + 360²)/2 + 1800·366 = 250000 + 656000 + 658800 = 1564800; Mp = 375.552.
        QTest::newRow("axis in the web") << QStringList{"150", "250", "12", "20", "400", "10"} << "1564800.00" << "375.55";
        // A_top 7500, A_bot 1500, A_web 2400, A/2 5700: axis in the top flange at 310 + 1800/300 = 316;
        // Zx = 1500·311 + 2400·156 + 300·(6² + 19²)/2 = 466500 + 374400 + 59550 = 900450; Mp = 216.108.
        QTest::newRow("axis in the top flange") << QStringList{"300", "150", "25", "10", "300", "8"} << "900450.00" << "216.11";
        // A_top 1500, A_bot 12000, A_web 2400, A/2 7950: axis in the bottom flange at 7950/400 = 19.875;
        // Zx = 400·(19.875² + 10.125²)/2 + 2400·160.125 + 1500·315.125 = 99506.25 + 384300 + 472687.5
        // = 956493.75; Mp = 229.5585.
        QTest::newRow("axis in the bottom flange") << QStringList{"150", "400", "10", "30", "300", "8"} << "956493.75" << "229.56";
        // Equal flanges give the symmetric Zx.
        QTest::newRow("equal flanges") << QStringList{"200", "200", "15", "15", "400", "10"} << "1645000.00" << "394.80";
    }
    void beam_zx_of_unequal_flanges()
    {
        QFETCH(QStringList, plates);
        QFETCH(QString, zx);
        QFETCH(QString, mp);
        DialogRecorder dialogs;
        BeamWindow w;
        choose(&w, "calc_mode_combo", 2);
        // In the order of the plates in the data: flange widths, flange thicknesses, then the web.
        // The loop pairs the two lists by index.
        const QStringList names{"bf_top", "bf_bot", "tf_top", "tf_bot", "hw_asym", "tw_asym"};
        for (int i = 0; i < names.size(); ++i) type_into(&w, names[i] + "_edit", plates[i]);
        type_into(&w, "fy_i_section_edit", "240");
        // Calculate needs a positive number in each shown field. The length and the loads have no
        // part in Zx or Mp, so any positive number will do.
        for (const char* n : {"lcf", "d_load", "l_load", "s_load"}) type_into(&w, QString(n) + "_edit", "1000");
        w.calculate_button->click();
        const auto rows = table_rows(w.results_table);
        // Four rows for Ry, Zx, Mp and qu, then the four of an ordinary frame.
        QCOMPARE(rows.size(), std::size_t(8));
        // The window opens in Persian: its rows read in Persian.
        QCOMPARE(rows[1], (QStringList{"مدول مقطع پلاستیک (Zx)", zx, "mm³", "محاسبه مقطع I نامتقارن",
                                       "Zx = " + zx + " (محاسبه\u200cشده برای مقطع نامتقارن)"}));
        QCOMPARE(rows[2][1], mp);
        // The moment at the connection repeats the computed Mp and says so in brackets. On a typed
        // moment the same place reads as an input, so a reader of the table can tell where the
        // figure came from.
        QCOMPARE(rows[4], (QStringList{"لنگر پلاستیک در محل اتصال (Mp1)", mp, "kN·m", "Fy*Zx/1000000",
                                       "Mp1 = " + mp + " (محاسبه\u200cشده)"}));
    }

    // Typed moments on an intermediate frame: Mp2 300, Mp 280, Lh 6000, Sh 500, Fy 345,
    // Fu 450, D 10, L 5, S 1. Cpr = 795/690 = 1.15217 (inside the band); Mpr = 1.15217·1.2·300
    // = 414.783; VECL = 2.2·1.2·300/6 = 132; Vpr = 17.2·3 + 2·414.783/6 + 17.2·0.5 = 51.6 +
    // 138.261 + 8.6 = 198.461; Mr = 1.15217·1.2·280 + 198.461·0.5 + 17.2·0.25/2 = 387.130 +
    // 99.230 + 2.15 = 488.511.
    void beam_typed_moments_give_the_same_rows_in_both_languages()
    {
        DialogRecorder dialogs;
        BeamWindow w;
        // Run once in each language, because the switch in between puts the frame class back on
        // its first item. Choosing the class inside the lambda makes the second run ask for the
        // same fields as the first.
        auto type_case = [&] {
            choose(&w, "frame_type_combo", 1);
            const QStringList names{"mp2", "mp", "lh", "sh", "fy", "fu", "d_load", "l_load", "s_load"};
            const QStringList values{"300", "280", "6000", "500", "345", "450", "10", "5", "1"};
            for (int i = 0; i < names.size(); ++i) type_into(&w, names[i] + "_edit", values[i]);
        };
        type_case();
        w.calculate_button->click();
        const auto persian = table_rows(w.results_table);
        // Ten rows: in the typed mode the rows for Zx and the computed Mp are missing, so qu
        // follows Ry directly. Mp2 and Mp are typed as different numbers, which would show the two
        // being mixed up: Mpr uses 300, the moment at the column face uses 280.
        QCOMPARE(table_column(w.results_table, 1),
                 (QStringList{"1.20", "17.20", "1.15", "300.00", "280.00", "300.00", "414.78", "132.00", "198.46", "488.51"}));
        QCOMPARE(persian[3][4], QString("Mp2 = 300.00 (ورودی)"));
        QCOMPARE(persian[4][4], QString("Mp = 280.00 (ورودی)"));
        // The switch keeps the rows on show and puts every selector on its first item.
        choose(&w, "language_combo", 1);
        // The headers change at once, but the rows keep their Persian words until the next
        // calculation. The joint window behaves differently and works its table out again on a
        // switch.
        QCOMPARE(table_rows(w.results_table), persian);
        QCOMPARE(table_headers(w.results_table), (QStringList{"Parameter", "Value", "Unit", "Method", "Symbolic Relation"}));
        QCOMPARE(w.combos["section_type"]->currentIndex(), 0);
        QCOMPARE(w.combos["frame_type"]->currentText(), QString("Ordinary Moment Frame"));
        type_case();
        // The switch left the section list on the tubular item. Without this choice Ry would be
        // 1.25 and the English figures would differ from the Persian ones.
        choose(&w, "section_type_combo", 1);
        w.calculate_button->click();
        // The same numbers, the words in English.
        const auto english = table_rows(w.results_table);
        QCOMPARE(english.size(), persian.size());
        // Just the value column is compared across the languages; the other columns may carry
        // words.
        for (std::size_t r = 0; r < english.size(); ++r) QCOMPARE(english[r][1], persian[r][1]);
        QCOMPARE(english[3][4], QString("Mp2 = 300.00 (input)"));
        QCOMPARE(english[4][4], QString("Mp = 280.00 (input)"));
        // Position 0 is the tubular family, Ry 1.25.
        choose(&w, "section_type_combo", 0);
        w.calculate_button->click();
        QCOMPARE(table_rows(w.results_table)[0][4], QString("Ry = 1.25 (Rolled Tubular and Box Sections)"));
        QVERIFY(dialogs.messages.empty());
    }

    void beam_typed_cpr_is_used_as_typed_and_each_change_warns()
    {
        DialogRecorder dialogs;
        BeamWindow w;
        choose(&w, "frame_type_combo", 1);
        // Ticking the box raises no warning by itself. Typing does, as the lines below show.
        w.checks["cpr_manual"]->setChecked(true);
        QVERIFY(dialogs.messages.empty());
        QLineEdit* cpr = w.entries["cpr"];
        // Emptying the field is a change of text as well, so the recorder is cleared right after
        // it. The count that follows then covers the keystrokes alone.
        cpr->clear();
        dialogs.clear();
        // The text passes through "1", "1." and "1.4", and each of them warns. The last warning
        // comes with 1.4 on show, so it is a reminder that doesn't look at the number typed.
        QTest::keyClicks(cpr, "1.4");  // three keystrokes, three changes
        QCOMPARE(dialogs.messages.size(), std::size_t(3));
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().title, QString("هشدار"));
        QCOMPARE(dialogs.last().text, QString("برای اتصالات WUF-W، مقدار Cpr باید 1.4 باشد."));
        // Mp2 = Mp = 100, Lh 5000, Sh 0.01: Mpr = 1.4·1.2·100 = 168 (no band on a typed Cpr).
        for (const char* n : {"mp2", "mp", "lh", "sh", "d_load", "l_load", "s_load"}) type_into(&w, QString(n) + "_edit", "100");
        // Written over the 100 that the loop has just typed, to leave a very small Sh. Mpr, the
        // figure checked below, takes neither Sh nor the loads.
        type_into(&w, "sh_edit", "0.01");
        w.calculate_button->click();
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows[2], (QStringList{"ضریب تشدید لنگر پلاستیک (Cpr)", "1.40", "بدون بعد", "ورودی دستی",
                                       "Cpr = 1.40 (ورودی دستی)"}));
        // Row 6 is Mpr. Had the typed 1.4 been cut to the band's upper bound of 1.2, this would
        // read 1.2·1.2·100 = 144.00.
        QCOMPARE(rows[6][1], QString("168.00"));
        // Cleared box, or another frame class: no warning.
        dialogs.clear();
        // Two ways to stay silent are tried: typing with the box clear on an intermediate frame,
        // and typing with the box ticked on a special one. Ticking the box and changing the class
        // in between must not warn either.
        w.checks["cpr_manual"]->setChecked(false);
        type_into(&w, "cpr_edit", "1.3");
        w.checks["cpr_manual"]->setChecked(true);
        choose(&w, "frame_type_combo", 2);
        type_into(&w, "cpr_edit", "1.2");
        QVERIFY(dialogs.messages.empty());
    }

    void beam_snow_of_zero_keeps_calculate_disabled_until_qu_is_typed()
    {
        DialogRecorder dialogs;
        BeamWindow w;
        // Four of the five shown fields are filled and the snow load is left at its opening 0. The
        // rule asks for more than zero, and it covers the snow load like the others.
        for (const char* n : {"mp1", "lcf", "d_load", "l_load"}) type_into(&w, QString(n) + "_edit", "10");
        QVERIFY(!w.calculate_button->isEnabled());  // S is still 0
        // The typed qu takes the place of D, L and S, so the zero snow load no longer counts. The
        // new field opens at 0 itself, which is why Calculate stays disabled for one step more.
        w.checks["qu_manual"]->setChecked(true);
        QVERIFY(!w.calculate_button->isEnabled());  // qu is 0
        type_into(&w, "qu_edit", "12.5");
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        // Mp1 10, Lcf 10 mm, qu 12.5: VECL = 2.2·1.2·10·1000/10 = 2640; Mr = 13.2;
        // Vr = 12.5·0.01/2 + 2·13.2·1000/10 = 0.0625 + 2640 = 2640.0625.
        QCOMPARE(table_column(w.results_table, 1), (QStringList{"1.20", "12.50", "10.00", "2640.00", "13.20", "2640.06"}));
        QCOMPARE(table_rows(w.results_table)[1][4], QString("qu = 12.50 (ورودی دستی)"));
        QCOMPARE(table_rows(w.results_table)[2][4], QString("Mp1 = 10.00 (ورودی)"));
    }

    void beam_refusals_keep_the_table()
    {
        DialogRecorder dialogs;
        BeamWindow w;
        for (const char* n : {"mp1", "lcf", "d_load", "l_load", "s_load"}) type_into(&w, QString(n) + "_edit", "10");
        w.calculate_button->click();
        const auto before = table_rows(w.results_table);
        // A hidden edit that does not read as a number.
        type_into(&w, "bf_edit", "12a");
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("خطا"));
        QCOMPARE(dialogs.last().text, QString("لطفاً تمام ورودی") + kZwnj + "ها را به" + kZwnj + "صورت مثبت وارد کنید.");
        QCOMPARE(table_rows(w.results_table), before);
        // A refusal keeps both the rows on show and the held result, so the last good figures can
        // still be exported.
        QVERIFY(w.results_table_data.held);
        // A demand too large to show: Mp1 1e308 over Lcf 0.01 mm. The rule's reason follows.
        type_into(&w, "bf_edit", "0");
        // 1e308 is still a finite double, whose limit is near 1.8e308. VECL multiplies it by
        // 2.2·1.2 = 2.64 and divides by a tiny length, so the result overflows although each input
        // is positive and readable.
        type_into(&w, "mp1_edit", "1e308");
        type_into(&w, "lcf_edit", "0.01");
        w.calculate_button->click();
        // The same sentence as before, then a line break and the reason. A text that can't be read
        // gives the sentence alone, so the two refusals can be told apart.
        QCOMPARE(dialogs.last().text, QString("لطفاً تمام ورودی") + kZwnj + "ها را به" + kZwnj +
                                          "صورت مثبت وارد کنید.\nیک نتیجه بزرگ" + kZwnj +
                                          "تر از آن است که نمایش داده شود. ورودی" + kZwnj + "ها را بررسی کنید.");
        QCOMPARE(table_rows(w.results_table), before);
    }

    void beam_language_switch_brings_back_the_first_options()
    {
        DialogRecorder dialogs;
        BeamWindow w;
        // Both selectors are moved off their first items before the switch; otherwise the reset
        // could not be seen.
        choose(&w, "frame_type_combo", 2);
        choose(&w, "calc_mode_combo", 1);
        choose(&w, "language_combo", 1);
        QCOMPARE(w.windowTitle(), QString("Seismic Beam Calculations - Standard 10 (1401)"));
        QCOMPARE(w.combos["calc_mode"]->currentText(), QString("User Input (Mp Direct)"));
        QCOMPARE(w.combos["frame_type"]->currentIndex(), 0);
        // The window opened on the item with Ry 1.2, so the switch changes the Ry of the next
        // calculation even for a user who had not touched this list.
        QCOMPARE(w.combos["section_type"]->currentText(), QString("Rolled Tubular and Box Sections (Ry=1.25)"));
        // The fields on show follow the reset selectors. With a special frame and the symmetric
        // section still in force, the plates, Lh and Sh would stand here instead.
        QCOMPARE(shown_edits(w, kBeamFields), (QStringList{"mp1", "lcf", "d_load", "l_load", "s_load"}));
        QCOMPARE(w.labels["mp1"]->text(), QString("Plastic Moment at Connection (Mp1, kN·m):"));
        QCOMPARE(w.save_button->text(), QString("Export to Excel"));
        QCOMPARE(w.clear_button->text(), QString("Clear"));
        QCOMPARE(w.language_combo->itemText(0), QString("فارسی"));
    }

    void beam_clear_resets_the_edits_before_the_check_boxes()
    {
        DialogRecorder dialogs;
        BeamWindow w;
        choose(&w, "frame_type_combo", 1);
        // The frame class and the section family are set to items other than the opening ones, so
        // that the checks at the end can show that Clear leaves the selectors alone.
        choose(&w, "section_type_combo", 2);
        w.checks["cpr_manual"]->setChecked(true);
        w.checks["qu_manual"]->setChecked(true);
        for (const char* n : {"mp2", "mp", "lh", "sh", "qu"}) type_into(&w, QString(n) + "_edit", "100");
        type_into(&w, "cpr_edit", "1.3");
        w.calculate_button->click();
        QVERIFY(w.results_table_data.held);
        // Typing the Cpr above has warned already. Clearing the recorder here leaves just what the
        // Clear button causes.
        dialogs.clear();
        w.clear_button->click();
        // The Cpr edit went back to "0" while its box was still ticked: one warning.
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().text, QString("برای اتصالات WUF-W، مقدار Cpr باید 1.4 باشد."));
        // All the fields go back to "0", the hidden ones too, so that no forgotten text waits in a
        // field that another mode or class would show.
        for (const QString& n : kBeamFields) QCOMPARE(w.entries[n]->text(), QString("0"));
        QVERIFY(!w.checks["cpr_manual"]->isChecked());
        QVERIFY(!w.checks["qu_manual"]->isChecked());
        QCOMPARE(w.results_table->rowCount(), 0);
        QVERIFY(!w.results_table_data.held);
        QCOMPARE(w.combos["frame_type"]->currentIndex(), 1);
        QCOMPARE(w.combos["section_type"]->currentIndex(), 2);
        // The boxes are clear again, so Fy and Fu are back in place of Cpr and the three loads in
        // place of qu. The frame class is still intermediate, hence Lh and Sh.
        QCOMPARE(shown_edits(w, kBeamFields), (QStringList{"mp2", "mp", "fy", "fu", "lh", "sh", "d_load", "l_load", "s_load"}));
        QVERIFY(!w.calculate_button->isEnabled());
        // Nothing held after Clear: the export says so.
        dialogs.clear();
        w.save_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().text, QString("لطفاً ابتدا محاسبات را انجام دهید!"));
        // The check for a held result comes before the question for a path, so the user isn't
        // asked to name a file that could not be filled.
        QVERIFY(dialogs.save_requests.empty());
    }

    void beam_pictures_follow_the_frame_class_at_500_by_300()
    {
        DialogRecorder dialogs;
        BeamWindow w;
        const QStringList pictures{"OMF.png", "IMF.png", "SMF.png"};
        for (int frame : {0, 1, 2}) {
            choose(&w, "frame_type_combo", frame);
            const QString path = QDir(unit_folder("SeismicChapter/Moment Frame10-3-3")).absoluteFilePath("Guide-Pic/" + pictures[frame]);
            // Checked before decoding, so that a missing picture fails with its path in the
            // message instead of as an unequal image further down.
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
            // Decoded at the size shown, as the resampling loader reads it.
            QImageReader reader(path);
            // The expected image takes the reader's own scaling to 500 by 300. Reading at full
            // size and scaling afterwards could give slightly different pixels, and the comparison
            // below is exact.
            reader.setScaledSize(QSize(500, 300));
            const QImage expected = reader.read()
                                        .scaled(500, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                        .convertToFormat(QImage::Format_RGBA8888);
            const QPixmap shown = w.guide_image->pixmap(Qt::ReturnByValue);
            QCOMPARE(shown.size(), QSize(500, 300));
            // Both sides are brought to one pixel format first: QImage counts two different
            // formats as unequal even where they look the same.
            QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGBA8888), expected);
        }
        QCOMPARE(w.guide_image->size(), QSize(500, 300));
        QVERIFY(dialogs.messages.empty());
    }

    void beam_missing_picture_is_reported_and_the_window_stays_usable()
    {
        QTemporaryDir empty;
        // Set before the window is built, since the constructor already looks for the first
        // picture. The temporary folder is empty, so that lookup must fail.
        kelvaron::set_program_folder(empty.path());
        DialogRecorder dialogs;
        {
            // The inner block destroys the window before the program folder is set back below.
            BeamWindow w;
            QCOMPARE(dialogs.messages.size(), std::size_t(1));
            QCOMPARE(dialogs.last().kind, BoxKind::Critical);
            const QString path = QDir(empty.path()).absoluteFilePath("SeismicChapter/Moment Frame10-3-3/Guide-Pic/OMF.png");
            // The path stands between U+2066 and U+2069, which isolate it as left-to-right text.
            // Without them the slashes and names of the path could be shown in a mixed-up order
            // inside the Persian sentence.
            QCOMPARE(dialogs.last().text, QString("تصویر راهنما (\u2066%1\u2069) یافت نشد!").arg(QDir::toNativeSeparators(path)));
            QVERIFY(w.guide_image->pixmap(Qt::ReturnByValue).isNull());
            for (const char* n : {"mp1", "lcf", "d_load", "l_load", "s_load"}) type_into(&w, QString(n) + "_edit", "10");
            w.calculate_button->click();
            // A typed moment on an ordinary frame gives six rows: Ry, qu, Mp1, VECL, Mr and Vr.
            // The calculation goes through without the picture.
            QCOMPARE(w.results_table->rowCount(), 6);
        }
        // The tests that follow need the real folder again, and the setting would otherwise last
        // to the end of the run.
        kelvaron::set_program_folder(KELVARON_TEST_PROGRAM_DIR);
    }

    void beam_export_writes_numeric_values_under_the_current_headers()
    {
        DialogRecorder dialogs;
        BeamWindow w;
        type_symmetric_example(w);
        type_into(&w, "lcf_edit", "6000");
        w.calculate_button->click();
        // Taken before the switch, so these are the Persian rows. The switch leaves them on show,
        // and the export has to put the held result into English by itself.
        const auto shown = table_rows(w.results_table);
        choose(&w, "language_combo", 1);
        dialogs.clear();
        w.save_button->click();  // cancelled
        QCOMPARE(dialogs.save_requests.size(), std::size_t(1));
        QCOMPARE(dialogs.save_requests[0].title, QString("Save Results As"));
        // This window proposes a file name, where the load combinations and the joint window pass
        // an empty path.
        QVERIFY(dialogs.save_requests[0].proposed_path == "SeismicBeamResults.xlsx");
        QCOMPARE(dialogs.save_requests[0].filter, QString("Excel Files (*.xlsx)"));
        // A cancelled export is reported here with a warning. The other two windows stay silent in
        // the same case.
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().title, QString("Warning"));
        QCOMPARE(dialogs.last().text, QString("Export cancelled by user."));

        QTemporaryDir dir;
        const QString path = dir.filePath("beam.xlsx");
        dialogs.save_answers << path;
        w.save_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Information);
        QCOMPARE(dialogs.last().title, QString("Success"));
        QCOMPARE(dialogs.last().text, QString("Results successfully exported to %1.").arg(QDir::toNativeSeparators(path)));
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(sheets.size(), std::size_t(1));
        const auto rows = sheets[0].rows();
        QCOMPARE(rows.size(), shown.size() + 1);
        QCOMPARE(rows[0], (QStringList{"Parameter", "Value", "Unit", "Method", "Symbolic Relation"}));
        for (std::size_t r = 0; r < shown.size(); ++r) {
            // The cells are looked up by row and column, both from 0. Row 0 is the header, hence r
            // + 1, and column 1 is the value.
            const auto& cell = sheets[0].cells.at({int(r) + 1, 1});
            QVERIFY2(cell.number, qPrintable(cell.text));
            // The English export names the rows shown in Persian in English.
            QVERIFY2(!rows[r + 1][0].contains(QRegularExpression("[\u0600-\u06FF]")), qPrintable(rows[r + 1][0]));
            QVERIFY2(!rows[r + 1][4].contains(QRegularExpression("[\u0600-\u06FF]")), qPrintable(rows[r + 1][4]));
            // The word before the first blank is the symbol of the relation, such as "Zx" in "Zx =
            // ...". Symbols are the same in both languages, so this shows that the rows kept their
            // order while their words changed.
            QCOMPARE(rows[r + 1][4].section(' ', 0, 0), shown[r][4].section(' ', 0, 0));  // the same symbol
            QVERIFY(!sheets[0].cells.at({int(r) + 1, 0}).number);
        }
        QCOMPARE(rows[1][0], QString("Yield Strength Amplification Factor (Ry)"));
        QCOMPARE(rows[1][4], QString("Ry = 1.20 (Other Rolled Sections including I, H, Channel, Angle, and Series)"));
        // Full precision: VECL 173.712 and Mr 521.136, not the shown 173.71 and 521.14.
        QCOMPARE(read_number(rows[6][1].toStdString()).value_or(0), 173.712);
        QCOMPARE(read_number(rows[7][1].toStdString()).value_or(0), 521.136);
    }

    // ------------------------------------------------------------ strong column / weak beam

    void joint_window_is_built_with_the_defaults()
    {
        DialogRecorder dialogs;
        JointWindow w;
        QCOMPARE(w.windowTitle(), QString("بررسی تیر ضعیف - ستون قوی (SMF)"));
        auto* tabs = w.findChild<QTabWidget*>("field_tabs");
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QString("ستون") + kZwnj + "ها");
        QCOMPARE(tabs->tabText(2), QString("عمومی"));
        // isHidden tells whether the field itself was hidden. The fields lie on tabs, and a field
        // on a tab that isn't in front is not visible to the window even when it is needed, so
        // isVisibleTo would mislead here.
        QVERIFY(w.entries["f_ub_left"]->isHidden());
        QVERIFY(w.entries["f_ub_right"]->isHidden());
        QCOMPARE(w.entries["f_ub_left"]->text(), QString("0"));
        QCOMPARE(w.entries["f_ub_right"]->text(), QString("0"));
        QCOMPARE(w.entries["z_c_top"]->text(), QString("1000000"));
        // The other fields open with usable numbers, so this window can calculate at once. The two
        // hidden ultimate stresses stand at 0 and don't count while the connection doesn't need
        // them.
        QVERIFY(w.calculate_button->isEnabled());
        QVERIFY(w.save_button->isEnabled());
        QCOMPARE(w.results_table->rowCount(), 0);
        QCOMPARE(table_headers(w.results_table),
                 (QStringList{"پارامتر", "مقدار اسمی", "مقدار طراحی", "واحد", "وضعیت", "فرمول", "فرمول با مقادیر",
                              "توضیحات", "مرجع"}));
        // Buttons under the table, in the results panel.
        auto* results_panel = w.findChild<QFrame*>("rightPanel");
        QVERIFY(results_panel->isAncestorOf(w.calculate_button));
        QVERIFY(results_panel->isAncestorOf(w.save_button));
        // Save before any calculation does nothing.
        w.save_button->click();
        QVERIFY(dialogs.messages.empty());
        QVERIFY(dialogs.save_requests.empty());
    }

    // Ry 1.25, Cpr 1.4: Mpb = 10^6·250/10^6 = 250; Mpr = 1.4·1.25·250 = 437.5; Mv = 100·1000/1000
    // = 100; Mq = 10·5²/2 - 10·5²/2 = 0; ΣMpb* = 2·437.5 + 2·100 = 1075; Mpc = 10^6·(250 -
    // 1000·1000/10000)/10^6 = 150; ΣMpc* = 300; ratio 300/1075 = 0.279.
    void joint_default_check_fails_with_the_warning()
    {
        DialogRecorder dialogs;
        JointWindow w;
        w.calculate_button->click();
        // Fourteen rows: Ry, two Cpr, two Mpb, two Mpr, two Mv, their sum, two Mpc, their sum, and
        // the ratio. The tests below pick rows by these positions, with the left beam and the top
        // column first in each pair.
        QCOMPARE(w.results_table->rowCount(), 14);
        QCOMPARE(table_column(w.results_table, 1),
                 (QStringList{"1.25", "1.40", "1.40", "250.00", "250.00", "437.50", "437.50", "100.00", "100.00",
                              "1075.00", "150.00", "150.00", "300.00", "0.28"}));
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows[0], (QStringList{"نسبت تنش تسلیم مورد انتظار به مشخص" + kZwnj + "شده", "1.25", "-", "", "-",
                                       "بر اساس نوع مقطع", "1.25",
                                       "نسبت تنش تسلیم مورد انتظار به مشخص" + kZwnj + "شده", "مبحث 10-3-3-3"}));
        QCOMPARE(rows[1][2], QString("1.1 تا 1.2 یا 1.4"));
        QCOMPARE(rows[1][5], QString("WUF-W: 1.4, سایر: (F_y + F_u)/(2*F_y)"));
        QCOMPARE(rows[3][5], QString("Z_b_left * F_yb_left"));
        QCOMPARE(rows[4][5], QString("Z_b_right * F_yb_right"));
        QCOMPARE(rows[3][6], QString("1000000 mm³ * 250 MPa / 1000000 = 250.00 kN·m"));
        QCOMPARE(rows[3][3], QString("kN·m"));
        QCOMPARE(rows[5][6], QString("1.40 * 1.25 * 250.00 kN·m = 437.50 kN·m"));
        QCOMPARE(rows[7][6], QString("100.00 kN * 1000 mm / 1000 = 100.00 kN·m"));
        // The terms are the left Mpr and Mv, the right Mpr and Mv, and the gravity term. With
        // equal loads and offsets on both sides the last one cancels: 125 - 125 = 0.
        QCOMPARE(rows[9][6], QString("437.50 + 100.00 + 437.50 + 100.00 + 0.00 = 1075.00 kN·m"));
        // The axial stress 1000·1000/10000 = 100 MPa comes off the yield stress first, which
        // leaves 150 of the 250 MPa for bending.
        QCOMPARE(rows[10][6], QString("1000000 mm³ * (250 MPa - 1000.00 kN * 1000 / 10000 mm²) / 1000000 = 150.00 kN·m"));
        QCOMPARE(rows[10][8], QString("مبحث 10-3-3-3-2"));
        QCOMPARE(rows[12][6], QString("150.00 + 150.00 = 300.00 kN·m"));
        // The design column of this row holds the limit, 1.0, beside the ratio itself. It is the
        // row whose status carries the verdict; the warning below goes with it.
        QCOMPARE(rows[13], (QStringList{"نسبت تیر ضعیف - ستون قوی", "0.28", "1.0", "", "نامناسب", "ΣM_pc^* / ΣM_pb^* > 1.0",
                                        "300.00 / 1075.00 = 0.28", "نسبت تیر ضعیف - ستون قوی", "مبحث 10-3-3-3-1"}));
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().title, QString("هشدار"));
        QCOMPARE(dialogs.last().text, QString("هشدار: شرط تیر ضعیف - ستون قوی (ΣM_pc^* / ΣM_pb^* > 1.0) برقرار نیست!"));
    }

    // Each case: section family position; Ry, Mpr, ΣMpb*, ratio.
    void joint_follows_the_section_family_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("tubular box") << 0 << QStringList{"1.25", "437.50", "1075.00", "0.28"};
        // Mpr = 1.4·1.2·250 = 420; ΣMpb* = 840 + 200 = 1040; 300/1040 = 0.288.
        QTest::newRow("other rolled") << 1 << QStringList{"1.20", "420.00", "1040.00", "0.29"};
        // Mpr = 1.4·1.15·250 = 402.5; ΣMpb* = 805 + 200 = 1005; 300/1005 = 0.2985.
        QTest::newRow("built-up") << 2 << QStringList{"1.15", "402.50", "1005.00", "0.30"};
    }
    void joint_follows_the_section_family()
    {
        QFETCH(int, family);
        QFETCH(QStringList, shown);
        DialogRecorder dialogs;
        JointWindow w;
        choose(&w, "section_type_combo", family);
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        const QStringList v = table_column(w.results_table, 1);
        // Row 0 is Ry, row 6 the right Mpr, row 9 the beam sum and row 13 the ratio. A lower Ry
        // lowers the beam moments and raises the ratio, but none of the families gets near the
        // limit with the default sizes.
        QCOMPARE((QStringList{v[0], v[6], v[9], v[13]}), shown);
        QCOMPARE(table_column(w.results_table, 4)[13], QString("نامناسب"));  // "NG" in Persian
    }

    // Each case: left Fy, Fu and right Fy, Fu with the connection "Other"; both Cpr.
    void joint_other_connection_takes_cpr_from_the_stresses_data()
    {
        QTest::addColumn<QStringList>("stresses");
        QTest::addColumn<QStringList>("cpr");
        // (250 + 400)/500 = 1.3 -> 1.20; (240 + 250)/480 = 1.02 -> 1.10.
        QTest::newRow("left lowered, right raised") << QStringList{"250", "400", "240", "250"} << QStringList{"1.20", "1.10"};
        QTest::newRow("left raised, right lowered") << QStringList{"240", "250", "250", "400"} << QStringList{"1.10", "1.20"};
        // (345 + 450)/690 = 1.152 within the band.
        QTest::newRow("within the band") << QStringList{"345", "450", "345", "450"} << QStringList{"1.15", "1.15"};
        // Exactly on the bounds: 550/500 = 1.1 and 600/500 = 1.2.
        QTest::newRow("on the bounds") << QStringList{"250", "300", "250", "350"} << QStringList{"1.10", "1.20"};
    }
    void joint_other_connection_takes_cpr_from_the_stresses()
    {
        QFETCH(QStringList, stresses);
        QFETCH(QStringList, cpr);
        DialogRecorder dialogs;
        JointWindow w;
        // Position 1 is the "Other" connection. It brings up the ultimate stresses, which the
        // fixed 1.4 of the first connection had no use for, and their opening zeros now disable
        // Calculate.
        choose(&w, "connection_type_combo", 1);
        QVERIFY(!w.entries["f_ub_left"]->isHidden());
        QVERIFY(!w.entries["f_ub_right"]->isHidden());
        QCOMPARE(w.entries["f_ub_left"]->text(), QString("0"));
        QVERIFY(!w.calculate_button->isEnabled());
        type_into(&w, "f_yb_left_edit", stresses[0]);
        type_into(&w, "f_ub_left_edit", stresses[1]);
        QVERIFY(!w.calculate_button->isEnabled());  // the right ultimate stress is still 0
        type_into(&w, "f_yb_right_edit", stresses[2]);
        type_into(&w, "f_ub_right_edit", stresses[3]);
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        const QStringList v = table_column(w.results_table, 1);
        // Row 1 is the Cpr of the left beam and row 2 that of the right.
        QCOMPARE((QStringList{v[1], v[2]}), cpr);
    }

    void joint_same_beams_take_the_left_values()
    {
        DialogRecorder dialogs;
        JointWindow w;
        choose(&w, "connection_type_combo", 1);
        type_into(&w, "f_ub_left_edit", "400");
        // Typed while the beams still differ, so that the copy from the left side has something to
        // replace: the field must read 10 again afterwards, the value of the left beam.
        type_into(&w, "qu1_edit", "50");  // hidden once the beams are the same
        // Choosing equal beams hides the right-hand fields and writes the left values into them.
        // The 400 reaches the right ultimate stress in this way, without being typed there.
        choose(&w, "beam_config_combo", 1);
        QVERIFY(w.entries["f_ub_right"]->isHidden());
        QVERIFY(w.entries["qu1"]->isHidden());
        QCOMPARE(w.entries["f_ub_right"]->text(), QString("400"));
        QCOMPARE(w.entries["qu1"]->text(), QString("10"));
        // Whatever the hidden right fields hold, the right beam is the left one: Mq = 0.
        type_into(&w, "qu1_edit", "77");
        // These texts go in after the copy was made. The calculation must take the left values
        // again at that moment: a right modulus of 5 would give a beam moment of almost nothing
        // instead of 250.00.
        type_into(&w, "z_b_right_edit", "5");
        w.calculate_button->click();
        const QStringList v = table_column(w.results_table, 1);
        // Cpr (250 + 400)/500 = 1.3 -> 1.2 both; Mpr = 1.2·1.25·250 = 375; ΣMpb* = 750 + 200 = 950.
        QCOMPARE((QStringList{v[1], v[2], v[4], v[9]}), (QStringList{"1.20", "1.20", "250.00", "950.00"}));
        QCOMPARE(table_column(w.results_table, 6)[9], QString("375.00 + 100.00 + 375.00 + 100.00 + 0.00 = 950.00 kN·m"));
    }

    // Beams "Different", Sh1 = Sh2 = 5000 mm; Mq = qu1·25/2 - qu2·25/2 kN·m.
    void joint_gravity_term_of_each_side_data()
    {
        QTest::addColumn<QString>("qu1");
        QTest::addColumn<QString>("qu2");
        QTest::addColumn<QString>("sum_text");
        QTest::addColumn<QString>("ratio");
        // 250 - 125 = 125 added: ΣMpb* = 1200, ratio 0.25.
        QTest::newRow("right heavier") << "20" << "10" << "437.50 + 100.00 + 437.50 + 100.00 + 125.00 = 1200.00 kN·m" << "0.25";
        // 125 - 250 = -125, written after its plus sign: ΣMpb* = 950, ratio 0.316.
        QTest::newRow("left heavier") << "10" << "20" << "437.50 + 100.00 + 437.50 + 100.00 + -125.00 = 950.00 kN·m" << "0.32";
        // qu2 95.99: 125 - 1199.875 = -1074.875; ΣMpb* = 0.125 (both ties, to even); ratio 2400, "OK".
        QTest::newRow("sum just above zero") << "10" << "95.99" << "437.50 + 100.00 + 437.50 + 100.00 + -1074.88 = 0.12 kN·m"
                                             << "2400.00";
    }
    void joint_gravity_term_of_each_side()
    {
        QFETCH(QString, qu1);
        QFETCH(QString, qu2);
        QFETCH(QString, sum_text);
        QFETCH(QString, ratio);
        DialogRecorder dialogs;
        JointWindow w;
        // English is chosen before anything is typed or worked out, since the row name compared at
        // the end is the English one.
        choose(&w, "language_combo", 1);
        type_into(&w, "qu1_edit", qu1);
        type_into(&w, "qu2_edit", qu2);
        w.calculate_button->click();
        QCOMPARE(table_column(w.results_table, 6)[9], sum_text);
        QCOMPARE(table_column(w.results_table, 1)[13], ratio);
        QCOMPARE(table_column(w.results_table, 0)[9], QString("Sum of beam moments"));
    }

    // Each case: the yield stress of both columns; the ratio and its status. With Pr/Ag = 100 MPa,
    // Mpc = Fyc - 100 kN·m per column; ΣMpb* 1075.
    void joint_ratio_limit_data()
    {
        QTest::addColumn<QString>("fyc");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("warnings");
        // 2·537.5 = 1075 exactly: a ratio of exactly 1.0 fails. The window opens in
        // Persian: "OK" reads «مناسب», "NG" «نامناسب».
        const QString ok = "مناسب", ng = "نامناسب";
        // The columns give 2·(637.5 - 100) = 1075, equal to the beam sum. The condition is
        // "greater than 1.0", so equality fails and warns.
        QTest::newRow("at the limit") << "637.5" << "1.00" << ng << 1;
        // 2·537.4 = 1074.8 gives 0.9998 and the next row 1075.2 gives 1.0002. Both are shown as
        // 1.00, so the differing status proves that the verdict is taken from the ratio before
        // rounding.
        QTest::newRow("just below") << "637.4" << "1.00" << ng << 1;
        QTest::newRow("just above") << "637.6" << "1.00" << ok << 0;
        // 2·(50 - 100)·... an axial stress above the yield stress: Mpc = -50, ratio -100/1075.
        QTest::newRow("axial stress above yield") << "50" << "-0.09" << ng << 1;
    }
    void joint_ratio_limit()
    {
        QFETCH(QString, fyc);
        QFETCH(QString, ratio);
        QFETCH(QString, status);
        QFETCH(int, warnings);
        DialogRecorder dialogs;
        JointWindow w;
        // Both columns get the same stress, because the sum in the worked figures counts the
        // moment twice.
        type_into(&w, "f_yc_top_edit", fyc);
        type_into(&w, "f_yc_bot_edit", fyc);
        w.calculate_button->click();
        QCOMPARE(table_column(w.results_table, 1)[13], ratio);
        QCOMPARE(table_column(w.results_table, 4)[13], status);
        QCOMPARE(int(dialogs.messages.size()), warnings);
    }

    void joint_refuses_a_beam_sum_of_zero_or_less_with_the_error_row()
    {
        DialogRecorder dialogs;
        JointWindow w;
        w.calculate_button->click();
        QVERIFY(w.results_table_data.held);
        // The size of the good result, to compare with after the refusal: the table on show is
        // replaced, the held rows are not.
        const auto held = w.results_table_data.rows.size();
        // The default figures fail the check and have warned already; that box must not count
        // against the refusal.
        dialogs.clear();
        // qu2 96: Mq = 125 - 96·12.5 = -1075, so ΣMpb* = 0 exactly.
        type_into(&w, "qu2_edit", "96");
        w.calculate_button->click();
        // A single row of nine cells, with the reason in the second. At a sum of zero the ratio
        // would be a division by zero, and below zero it could not be read as a strength check.
        QCOMPARE(table_rows(w.results_table),
                 (std::vector<QStringList>{{"پارامتر", "خطا: جمع گشتاورهای تیرها ΣM_pb^* = 0.00 kN·m مثبت نیست (جمله بار ثقلی "
                                                        "گشتاورهای تیرها را خنثی می" + kZwnj + "کند) و نسبت معنایی ندارد",
                                            "", "", "", "", "", "", ""}}));
        // The refusal is shown in the table alone, without a box, unlike a failed ratio.
        QVERIFY(dialogs.messages.empty());
        QVERIFY(w.results_table_data.held);
        QCOMPARE(w.results_table_data.rows.size(), held);
        // A large left-beam gravity term makes the sum negative: refused alike, in English.
        // qu2 1000: Mq = 125 - 12500 = -12375, ΣMpb* = 1075 - 12375 = -11300.
        choose(&w, "language_combo", 1);
        type_into(&w, "qu2_edit", "1000");
        w.calculate_button->click();
        QCOMPARE(table_rows(w.results_table)[0][1],
                 QString("Error: the sum of beam moments ΣM_pb^* = -11300.00 kN·m is not positive (the gravity term cancels "
                         "the beam moments), so the ratio has no meaning"));
    }

    void joint_same_columns_take_the_top_values_and_still_read_hidden_fields()
    {
        DialogRecorder dialogs;
        JointWindow w;
        // Equal columns hide the lower column's fields. Labels are hidden along with their edits,
        // hence the check on a label beside the one on an edit.
        choose(&w, "column_config_combo", 1);
        QVERIFY(w.entries["z_c_bot"]->isHidden());
        QVERIFY(w.labels["p_r_bot"]->isHidden());
        type_into(&w, "z_c_bot_edit", "5");
        type_into(&w, "p_r_bot_edit", "9000");
        w.calculate_button->click();
        // Row 11 is the moment of the lower column. It equals the upper one's 150.00, so neither
        // the modulus of 5 nor the axial force of 9000 typed into the hidden fields was used.
        QCOMPARE(table_column(w.results_table, 1)[11], QString("150.00"));
        const auto shown = table_rows(w.results_table);
        dialogs.clear();
        // A hidden field's value is not used, but its text is still read. A text that is no number
        // therefore refuses the calculation, while the button, which follows the shown fields,
        // stays enabled.
        type_into(&w, "p_r_bot_edit", "abc");
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        QCOMPARE(table_rows(w.results_table),
                 (std::vector<QStringList>{{"پارامتر", "ورودی" + kZwnj + "ها باید اعداد مثبت باشند!", "", "", "", "", "", "", ""}}));
        QVERIFY(dialogs.messages.empty());
        QVERIFY(w.results_table_data.held);
        // A shown value of zero, pressed anyway: the same row.
        type_into(&w, "p_r_bot_edit", "1");
        type_into(&w, "v_b_left_edit", "0");
        QVERIFY(!w.calculate_button->isEnabled());
        // The zero has disabled the button, so the slot is called directly. Its own check refuses
        // with the same row that the unreadable text gave.
        w.calculate_button_pushed();
        QCOMPARE(table_rows(w.results_table)[0][1], QString("ورودی") + kZwnj + "ها باید اعداد مثبت باشند!");
        Q_UNUSED(shown);
    }

    void joint_language_switch_keeps_the_options_and_recalculates()
    {
        DialogRecorder dialogs;
        JointWindow w;
        // Items other than the first are chosen, so that a switch which put the lists back would
        // be noticed. The beam window does put them back; this one keeps them.
        choose(&w, "section_type_combo", 1);
        choose(&w, "beam_config_combo", 1);
        w.calculate_button->click();
        const QStringList numbers = table_column(w.results_table, 1);
        const QStringList before = joint_texts(w);
        dialogs.clear();
        choose(&w, "language_combo", 1);
        QCOMPARE(w.combos["section_type"]->currentText(), QString("Other Rolled Sections"));
        QCOMPARE(w.combos["beam_config"]->currentText(), QString("Left and Right Same"));
        QCOMPARE(w.findChild<QTabWidget*>("field_tabs")->tabText(1), QString("Beams"));
        // The switch works the table out again. Equal numbers show that the options and the typed
        // values went into the new calculation unchanged.
        QCOMPARE(table_column(w.results_table, 1), numbers);
        QCOMPARE(table_column(w.results_table, 0)[13], QString("Weak beam-strong column ratio"));
        QCOMPARE(table_headers(w.results_table)[6], QString("Formula with Values"));
        QCOMPARE(joint_texts(w), before);
        // The failing ratio warns again, in English.
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().title, QString("Warning"));
        QCOMPARE(dialogs.last().text,
                 QString("Warning: Weak beam-strong column condition (ΣM_pc^* / ΣM_pb^* > 1.0) is not satisfied!"));
    }

    void joint_export_writes_the_field_keys_and_the_rows()
    {
        DialogRecorder dialogs;
        JointWindow w;
        w.calculate_button->click();
        const auto shown = table_rows(w.results_table);
        dialogs.clear();
        w.save_button->click();  // cancelled: nothing shown
        QCOMPARE(dialogs.save_requests.size(), std::size_t(1));
        QCOMPARE(dialogs.save_requests[0].title, QString("Save Excel File"));
        QCOMPARE(dialogs.save_requests[0].proposed_path, QString());
        QVERIFY(dialogs.messages.empty());
        QTemporaryDir dir;
        const QString path = dir.filePath("joint.xlsx");
        dialogs.save_answers << path;
        w.save_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Information);
        QCOMPARE(dialogs.last().title, QString("موفقیت"));
        QCOMPARE(dialogs.last().text, QString("نتایج با موفقیت در اکسل ذخیره شد!"));
        // The sheet as texts, header first: 1 + 14 = 15 rows.
        const auto rows = kelvaron::test::read_workbook(path).at(0).rows();
        QCOMPARE(rows.size(), std::size_t(15));
        // The header holds fixed English keys even though the window is in Persian, while the rows
        // below keep the words shown on screen. The beam export instead takes its header from the
        // current language.
        QCOMPARE(rows[0], (QStringList{"Parameter", "Nominal", "Design", "Unit", "Status", "Formula", "Formula_with_Values",
                                       "Description", "Reference"}));
        for (std::size_t r = 0; r < shown.size(); ++r) QCOMPARE(rows[r + 1], shown[r]);
        // A path that cannot be written: the box without the reason.
        dialogs.save_answers << dir.filePath("no/such/folder/joint.xlsx");
        w.save_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().text, QString("خطا در ذخیره فایل اکسل!"));
    }

    // ------------------------------------------------------------ screens

    void each_window_fits_a_1366_by_768_screen_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("language");
        // The load combinations have a single row because their language selector is hidden; the
        // other two windows are measured in both languages, whose texts differ in length.
        QTest::newRow("load combination") << 0 << 0;
        QTest::newRow("seismic beam, Persian") << 1 << 0;
        QTest::newRow("seismic beam, English") << 1 << 1;
        QTest::newRow("joint, Persian") << 2 << 0;
        QTest::newRow("joint, English") << 2 << 1;
    }
    void each_window_fits_a_1366_by_768_screen()
    {
        QFETCH(int, which);
        QFETCH(int, language);
        DialogRecorder dialogs;
        std::unique_ptr<CalculatorWindow> w;
        if (which == 0) w = std::make_unique<LoadCombinationWindow>();
        else if (which == 1) w = std::make_unique<BeamWindow>();
        else w = std::make_unique<JointWindow>();
        // Before any input is given: on the beam window a later switch would throw away the frame
        // class chosen below and change which fields must be filled.
        if (language == 1) w->language_combo->setCurrentIndex(1);
        // Inputs that calculate, so the table shows its longest texts.
        if (which == 0) type_loads(static_cast<LoadCombinationWindow&>(*w), kExampleLoads);
        if (which == 1) {
            // The intermediate frame gives the longest table of the three classes, 12 rows with
            // computed plates, and it asks for the most fields. The joint window needs nothing
            // here, as its defaults calculate.
            w->combos["frame_type"]->setCurrentIndex(1);
            type_symmetric_example(static_cast<BeamWindow&>(*w));
            for (const char* n : {"lh", "sh", "fy", "fu"}) type_into(w.get(), QString(n) + "_edit", "300");
        }
        // The launcher's bar takes about 50 pixels above the window's content.
        w->showNormal();
        w->resize(1366, 718);
        w->calculate_button->click();
        QTest::qWait(50);  // the layouts settle over a few rounds of events
        // When this variable names a folder, a picture of each window is saved there under the
        // name of its data row. Without it the test writes no file.
        const QString shots = qEnvironmentVariable("KELVARON_SHOT_DIR");
        if (!shots.isEmpty()) w->grab().save(QDir(shots).filePath(QString("%1.png").arg(QTest::currentDataTag())));
        // The smallest size the layout can accept. If it were larger than the screen, the window
        // could not be made to fit, whatever size is asked for.
        QVERIFY2(w->minimumSizeHint().width() <= 1366, qPrintable(QString::number(w->minimumSizeHint().width())));
        QVERIFY2(w->minimumSizeHint().height() <= 718, qPrintable(QString::number(w->minimumSizeHint().height())));
        // A widget with a larger minimum size would have taken that instead of the size asked for
        // above.
        QCOMPARE(w->size(), QSize(1366, 718));
        // More than one row means a real result: an error takes a single row, and the load
        // combination table has a single row before it calculates.
        QVERIFY(w->results_table->rowCount() > 1);
        // No value is cut off: the columns of numbers are as wide as each of
        // their words (a long formula wraps at its blanks).
        const QFontMetrics metrics(w->results_table->font());
        // One list per window, in the order of the variable which: the columns whose words must
        // stay whole. Formula columns without a place here may wrap or be cut.
        const QVector<QVector<int>> value_columns{{0, 1, 3}, {1, 4}, {0, 1, 2, 6}};
        for (int r = 0; r < w->results_table->rowCount(); ++r)
            for (int c : value_columns[which]) {
                // A cell may have no item. It then counts as empty and gives no words to measure.
                const QString text = w->results_table->item(r, c) ? w->results_table->item(r, c)->text() : QString();
                // A text may break at its blanks, so the widest single word sets the width a
                // column needs. The comparison is strict, which leaves at least one pixel to
                // spare.
                for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
                    QVERIFY2(metrics.horizontalAdvance(word) < w->results_table->columnWidth(c), qPrintable(text));
            }
        for (QWidget* b : {static_cast<QWidget*>(w->calculate_button), static_cast<QWidget*>(w->save_button)}) {
            // On screen, or inside a scroll area that is.
            QWidget* area = b;
            while (area->parentWidget() && !qobject_cast<QScrollArea*>(area)) area = area->parentWidget();
            // No scroll area was found, so the button itself has to lie inside the window.
            if (!qobject_cast<QScrollArea*>(area)) area = b;
            // The position is mapped into the window's coordinates, because a widget's own
            // position is relative to its parent. contains then asks for the whole rectangle, not
            // just a corner of it.
            const QRect r(area->mapTo(w.get(), QPoint(0, 0)), area->size());
            QVERIFY2(QRect(QPoint(0, 0), w->size()).contains(r), qPrintable(b->objectName()));
        }
    }
};

// Supplies the main function with the application object that widgets need. The generated include
// after it is required because a class with Q_OBJECT is defined in a source file instead of a
// header.
QTEST_MAIN(SeismicWindowsTest)
#include "seismic_windows_test.moc"
