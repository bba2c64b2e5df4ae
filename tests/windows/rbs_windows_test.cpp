// The reduced beam section connection window driven as a user would.
// Expected figures are worked by hand in the comments.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include "calculators/prequalified/rbs/RBSCalculator.h"
#include "calculators/prequalified/rbs/rbs_calculations.h"
#include "calculators/prequalified/rbs/rbs_gui.h"
#include "framework/registry.h"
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
using kelvaron::test::type_all;

using RbsWindow = kelvaron::calc::prequalified::rbs::rbs_calculator::RBSCalculator;

namespace {

// Text expected in the Reference column of the bending rows; the three shear rows carry kShearRef
// instead. The thickness, depth, weight and ratio rows show a dash there.
const QString kRef = "10-7-3-2";
const QString kShearRef = "Mabhas 10";
// The order fixes the column indexes used on rows below: 1 is the value, 3 the description, 5 the
// worked calculation. The split window shows the first four of these columns, so indexes 0 to 3
// mean the same there.
const QStringList kEnglishHeaders{"Parameter", "Value", "Unit", "Description", "Formula", "Calculation", "Reference"};
const QStringList kPersianHeaders{"پارامتر", "مقدار", "واحد", "توضیحات", "فرمول", "محاسبات", "مرجع"};

using Values = std::map<QString, QString>;

// The equal-flange example: bf 200, tf 15, hw 400, tw 10, Mu 300, Vu 400,
// span 6 m, weight 60 (Fy 345 and E 200000 are the defaults).
Values equal_example()
{
    // Keys are field names without the "_edit" ending, which the split helpers append themselves.
    // A std::map walks its keys in sorted order, so bf is typed first and weight last, not in the
    // order written here. Fy and E are absent, so code that looks them up must bring its own
    // value.
    return {{"mu", "300"}, {"vu", "400"}, {"bf", "200"}, {"tf", "15"}, {"hw", "400"},
            {"tw", "10"},  {"span", "6"}, {"weight", "60"}};
}

// Index 1 is English and index 0 Persian. A fresh window starts in Persian, so a test that
// compares English text has to call this before it calculates: rows already in the table keep the
// language they were calculated in.
void english(RbsWindow& w) { choose(&w, "language_combo", 1); }

// Qt sends the toggled signal only on a change, so setting a box to the state it already has
// triggers nothing in the window.
void tick(RbsWindow& w, CheckField f, bool on) { w.check_box(f)->setChecked(on); }

// Equal flanges, manual, a 120, b 300, c 30, in English.
void manual_equal(RbsWindow& w, int frame)
{
    // frame is the combo index: 0 intermediate, 1 special. The manual box is ticked before a, b
    // and c are typed because their fields are hidden until then, as they would be for a user.
    english(w);
    choose(&w, "frame_type_combo", frame);
    type_all(w, equal_example());
    tick(w, w.manual_rbs, true);
    type_all(w, {{"rbs_a", "120"}, {"rbs_b", "300"}, {"rbs_c", "30"}});
}

// Unequal flanges in English with separate (cuts = 1) or common (0) cuts.
void unequal(RbsWindow& w, int cuts, const Values& plates)
{
    // The section type is chosen before the cuts combo, which is hidden while the flanges are
    // equal. Besides the four flange sizes, plates must bring hw and tw: neither is typed here,
    // and without them Calculate stays disabled.
    english(w);
    choose(&w, "frame_type_combo", 1);
    choose(&w, "section_type_combo", 1);
    choose(&w, "c_top_bot_equal_combo", cuts);
    type_all(w, {{"mu", "300"}, {"vu", "400"}, {"span", "6"}, {"weight", "60"}});
    type_all(w, plates);
}

// Reads the whole table anew on each call, so the index refers to the rows shown at that moment.
// The row is returned by value because the table it comes from is a temporary.
QStringList row_of(const RbsWindow& w, int i) { return table_rows(w.results_table).at(std::size_t(i)); }
// Takes any window type that has a results_table, so it can stand above the SplitGui alias.
template <class W>
QStringList row_of_split(const W& w, int i) { return table_rows(w.results_table).at(std::size_t(i)); }

// A minimiser that answers with a fixed point.
optimise::Minimiser stub(std::vector<double> x, bool success)
{
    // Ignores the objective and the bounds, so the tests decide exactly which point the design
    // receives. The numbers are the cut distance a and then the depth c, as in {150, 20}; b is not
    // part of the search. Both captures are copies, so the returned function stays valid after
    // stub has returned.
    return [x, success](const optimise::Objective&, const std::vector<optimise::Bounds>&) {
        optimise::MinimiseResult r;
        r.x = x;
        r.success = success;
        return r;
    };
}

int count_titled(const DialogRecorder& d, const QString& title)
{
    // Counts exact title matches, so a test can ask about one kind of box whatever other boxes
    // were recorded beside it.
    int n = 0;
    for (const auto& m : d.messages)
        if (m.title == title) ++n;
    return n;
}

using SplitGui = kelvaron::calc::prequalified::rbs::split::RBSGui;

// The split window in English, equal flanges of the example, special frame.
void split_equal(SplitGui& w)
{
    // The language must come first: in this window a language switch puts the frame and section
    // options back on their first item, which would undo the choice of the special frame.
    choose(&w, "language_combo", 1);
    choose(&w, "frame_type_combo", 1);
    for (const auto& [name, text] : equal_example()) type_into(&w, name + "_edit", text);
}

void split_unequal(SplitGui& w, int cuts, const Values& plates)
{
    // Same order as in split_equal and for the same reason: language, then the options the switch
    // would reset, then the numbers. The plates must again include hw and tw. Choosing unequal
    // flanges empties bf and tf, so only the four separate flange sizes count.
    choose(&w, "language_combo", 1);
    choose(&w, "frame_type_combo", 1);
    choose(&w, "section_type_combo", 1);
    choose(&w, "c_top_bot_equal_combo", cuts);
    for (const auto& [name, text] : Values{{"mu", "300"}, {"vu", "400"}, {"span", "6"}, {"weight", "60"}})
        type_into(&w, name + "_edit", text);
    for (const auto& [name, text] : plates) type_into(&w, name + "_edit", text);
}

}  // namespace

// The slots run in the order of their declaration. A slot ending in _data fills a table for the
// slot of the same name, which then runs once per row. Window tests declare their DialogRecorder
// before the window, so that boxes raised by the constructor are recorded too and the recorder
// outlives the window. The first half drives RBSCalculator, the second the split window and its
// calculator class, and the last three the free functions behind the genetic search.
class RbsWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test. The program folder is shared by the whole process and is
    // where the guide picture is looked for, so a test that changes it has to put this value back.
    void initTestCase() { kelvaron::set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    void a_fresh_window_is_persian_with_equal_flanges()
    {
        DialogRecorder dialogs;
        RbsWindow w;
        QCOMPARE(w.language, QString("fa"));
        QCOMPARE(w.windowTitle(), QString("طراحی اتصال RBS"));
        QCOMPARE(w.combo(w.frame_type)->currentText(), QString("قاب خمشی متوسط"));
        QCOMPARE(w.combo(w.section_type)->currentText(), QString("مقطع I شکل متقارن"));
        QCOMPARE(w.edit(w.fy)->text(), QString("345"));
        QCOMPARE(w.edit(w.e)->text(), QString("200000"));
        // The window is never shown, so isVisible would be false for every child. isVisibleTo asks
        // whether the field would appear if the window did, which is the state that the section
        // type and the check boxes control.
        QVERIFY(w.edit(w.bf)->isVisibleTo(&w));
        QVERIFY(w.edit(w.tf)->isVisibleTo(&w));
        // These ten fields belong to unequal flanges, the stiffener or manual cuts, none of which
        // a fresh window has on.
        for (FieldId f : {FieldId(w.bf_top), FieldId(w.bf_bot), FieldId(w.tf_top), FieldId(w.tf_bot), FieldId(w.a),
                          FieldId(w.rbs_a), FieldId(w.rbs_b), FieldId(w.rbs_c), FieldId(w.rbs_c_top),
                          FieldId(w.rbs_c_bot)})
            QVERIFY(!w.edit(f)->isVisibleTo(&w));
        QVERIFY(!w.combo(w.c_top_bot_equal)->isVisibleTo(&w));
        // Calculate is off because the loads and plate sizes are still empty although Fy and E
        // have defaults; Save is off because no design is held yet.
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(!w.save_button->isEnabled());
        QCOMPARE(table_headers(w.results_table), kPersianHeaders);
        QCOMPARE(w.results_table->rowCount(), 0);
        QCOMPARE(w.language_combo->itemText(0), QString("فارسی"));
        QVERIFY(w.guide_image->isVisibleTo(&w));
        // A label can be visible and still hold no picture, so the pixmap is checked apart from
        // the visibility above.
        QVERIFY(!w.guide_image->pixmap(Qt::ReturnByValue).isNull());
    }

    void calculate_needs_every_needed_field_positive()
    {
        // Starts from a complete input and spoils one field at a time, so a disabled button can be
        // blamed on that field alone.
        DialogRecorder dialogs;
        RbsWindow w;
        type_all(w, equal_example());
        QVERIFY(w.calculate_button->isEnabled());
        // The ten fields needed for equal flanges with automatic cuts and no stiffener.
        for (const QString& name : QStringList{"mu", "vu", "bf", "tf", "hw", "tw", "fy", "e", "span", "weight"}) {
            // 1e-300, 4.9e-324 and 0.004 show as 0.00: refused as a zero is.
            for (const QString& bad : QStringList{"0", "-5", "x", "", "1e-300", "4.9e-324", "0.004"}) {
                type_into(&w, name + "_edit", bad);
                QVERIFY2(!w.calculate_button->isEnabled(), qPrintable(name + " = " + bad));
            }
            // Puts the good text back before the next field is tried. Fy and E are not in the
            // example map, so they get the window's default texts; without this the next field
            // would start from an input that is already refused.
            type_into(&w, name + "_edit", equal_example().count(name) ? equal_example().at(name)
                                                                         : (name == "fy" ? "345" : "200000"));
            QVERIFY2(w.calculate_button->isEnabled(), qPrintable(name));
        }
        // The stiffener spacing is needed while the box is ticked.
        tick(w, w.stiffener, true);
        // Ticking the box shows an empty spacing field, and an empty needed field is enough to
        // switch the button off.
        QVERIFY(w.edit(w.a)->isVisibleTo(&w));
        QVERIFY(!w.calculate_button->isEnabled());
        // Unticking takes the spacing out of the needed fields again, so its empty text no longer
        // blocks the design.
        tick(w, w.stiffener, false);
        QVERIFY(w.calculate_button->isEnabled());
        // Manual mode with unequal flanges: Equal shows one depth, Different two.
        choose(&w, "section_type_combo", 1);
        // The unequal section needs its own four flange sizes in place of bf and tf. The web,
        // loads, span and weight typed earlier still count, since they are not typed again before
        // the button is expected to be on.
        type_all(w, {{"bf_top", "200"}, {"bf_bot", "250"}, {"tf_top", "15"}, {"tf_bot", "20"}});
        tick(w, w.manual_rbs, true);
        type_all(w, {{"rbs_a", "120"}, {"rbs_b", "300"}, {"rbs_c", "30"}});
        QVERIFY(w.edit(w.rbs_c)->isVisibleTo(&w));
        QVERIFY(w.calculate_button->isEnabled());
        // Index 1 asks for a depth for each flange. The 30 typed into the single depth field does
        // not stand in for them: both new fields are empty, so the button goes off.
        choose(&w, "c_top_bot_equal_combo", 1);
        QVERIFY(!w.edit(w.rbs_c)->isVisibleTo(&w));
        QVERIFY(w.edit(w.rbs_c_top)->isVisibleTo(&w));
        QVERIFY(w.edit(w.rbs_c_bot)->isVisibleTo(&w));
        QVERIFY(!w.calculate_button->isEnabled());
        type_all(w, {{"rbs_c_top", "30"}});
        // One of the two depths is not enough; the bottom one is still empty.
        QVERIFY(!w.calculate_button->isEnabled());
        type_all(w, {{"rbs_c_bot", "40"}});
        QVERIFY(w.calculate_button->isEnabled());
        // Back to equal flanges: the one depth row again.
        choose(&w, "section_type_combo", 0);
        // The cuts combo was last set to separate depths, but that choice has no say for equal
        // flanges: the section type alone brings the single depth row back.
        QVERIFY(w.edit(w.rbs_c)->isVisibleTo(&w));
        QVERIFY(!w.edit(w.rbs_c_top)->isVisibleTo(&w));
        QVERIFY(!w.edit(w.rbs_c_bot)->isVisibleTo(&w));
    }

    // The split window: a flange of 1e-300 mm or an E of 4.9e-324 MPa shows as
    // 0.00 and is refused where it was typed, marked with its reason; no
    // design is finished and no rule's code is shown.
    void split_window_refuses_values_that_show_as_zero()
    {
        DialogRecorder dialogs;
        SplitGui w;
        // A complete input with one common cut depth, so the button is on before any value is
        // spoiled. Flanges of 200 and 250 do share a depth range, 0.1·250 = 25 to 0.25·200 = 50.
        split_unequal(w, 0, {{"bf_top", "200"}, {"bf_bot", "250"}, {"tf_top", "15"}, {"tf_bot", "20"},
                             {"hw", "400"}, {"tw", "10"}});
        QVERIFY(w.calculate_button->isEnabled());
        // Each entry holds the field name, the tiny value, the good text to restore and the
        // caption by which the button's tooltip must name the field.
        for (const auto& [name, tiny, back, caption] :
             {std::tuple<QString, QString, QString, QString>{"tf_top", "1e-300", "15", "(tf_top)"},
              {"e", "4.9e-324", "200000", "(E)"}}) {
            type_into(&w, name + "_edit", tiny);
            QVERIFY2(!w.calculate_button->isEnabled(), qPrintable(name));
            QLineEdit* edit = w.entries[name];
            // The mark is a dynamic property on the edit. An edit without it would give an invalid
            // QVariant, which reads as false, so a missing mark fails here as well.
            QVERIFY(edit->property("refused").toBool());
            QVERIFY(!edit->toolTip().isEmpty());
            // The disabled button has to say which input holds it back, by the caption the user
            // sees on the form.
            QVERIFY2(w.calculate_button->toolTip().contains(caption), qPrintable(w.calculate_button->toolTip()));
            dialogs.clear();
            // Calls the handler directly, because click does nothing on a disabled button. This
            // covers a calculation started by some other way than the button: a message may
            // appear, but not with a raw rule code such as one ending in _not_positive.
            w.calculate_button_pushed();
            for (const auto& m : dialogs.messages) QVERIFY2(!m.text.contains("_not_positive"), qPrintable(m.text));
            // Restoring the field must clear the refusal, or the second entry would begin with the
            // button already off.
            type_into(&w, name + "_edit", back);
            QVERIFY(w.calculate_button->isEnabled());
        }
    }

    void manual_equal_flanges_special_frame()
    {
        DialogRecorder dialogs;
        RbsWindow w;
        manual_equal(w, 1);
        w.calculate_button->click();
        // No box means that all three manual cuts lie in their ranges: a 120 in 0.5 to 0.75 of bf,
        // 100 to 150; b 300 in 0.65 to 0.85 of h, 279.5 to 365.5; c 30 in 0.1 to 0.25 of bf, 20 to
        // 50.
        QVERIFY(dialogs.messages.empty());
        // h 400 + 2·15 = 430; 6000/430 = 13.95; R (4·900 + 90000)/240 = 390;
        // Sh 120 + 150 = 270; Zx (200 − 60)·15·415 + 10·400²/4 = 1271500;
        // M 1271500·345e-6 = 438.67, Φ 1.0. Web 400/10 = 40 <= 2.24·√(200000/345)
        // = 53.93: a compact rolled web, Cv 1, Φv 1.0; Aw 430·10 = 4300,
        // Vn 0.6·345·4300/1000 = 890.10 = ΦVn.
        const std::vector<QStringList> expected = {
            {"Flange thickness (tf)", "15.00", "mm", "15.00 mm", "-", "-", "-"},
            {"Beam depth (h)", "430.00", "mm", "h = 400.00 + 2*15.00 = 430.00 mm", "h_w + 2*t_f",
             "400.0 + 2*15.0 = 430.00", "-"},
            {"Beam weight (weight)", "60.00", "kg/m", "60.00 kg/m", "-", "-", "-"},
            {"Span-to-depth ratio (L/h)", "13.95", "", "", "L / d", "6000 / 430", "-"},
            {"Value a", "120.00", "mm", "Manual Input", "-", "-", kRef},
            {"Value b", "300.00", "mm", "Manual Input", "-", "-", kRef},
            {"Value c", "30.00", "mm", "Manual Input", "-", "-", kRef},
            {"Cut radius (R)", "390.00", "mm", "", "(4c^2 + b^2) / 8c", "(4*30.0^2 + 300.0^2) / (8*30.0)", kRef},
            {"Plastic hinge distance from column (Sh)", "270.00", "mm", "", "a + b/2", "120.0 + 300.0/2", kRef},
            {"RBS plastic modulus (Zx_rbs)", "1271500.00", "mm³", "", "-", "-", kRef},
            {"RBS moment capacity (M_rbs)", "438.67", "kN·m", "", "Z_RBS * Fy", "1271500 * 345.0", kRef},
            {"Design bending capacity (ΦMn)", "438.67", "kN·m", "", "Phi * M_RBS", "1.0 * 438.7", kRef},
            {"Bending capacity check", "Satisfied", "", "Demand: 300.0", "PhiMn >= Mu", "438.7 >= 300.0", kRef},
            {"Nominal shear capacity (Vn)", "890.10", "kN", "", "0.6 * Fy * Aw * Cv", "0.6*345.0*4300*1.00",
             kShearRef},
            {"Design shear capacity (ΦVn)", "890.10", "kN", "", "Phi * Vn", "1.0 * 890.1", kShearRef},
            {"Shear capacity check", "Satisfied", "", "Demand: 400.0", "PhiVn >= Vu", "890.1 >= 400.0", kShearRef},
        };
        const auto rows = table_rows(w.results_table);
        // The count is checked before the loop because a failed QCOMPARE leaves the test at once,
        // so the indexing below cannot run past a short table. The sixteen rows and their order
        // are relied on by the tests that read row 4 for a, 11 for ΦMn and 12 for the bending
        // check.
        QCOMPARE(int(rows.size()), 16);
        for (std::size_t i = 0; i < expected.size(); ++i) QCOMPARE(rows[i], expected[i]);
        QVERIFY(w.save_button->isEnabled());
    }

    void intermediate_frame_takes_phi_0_9()
    {
        DialogRecorder dialogs;
        RbsWindow w;
        // Index 0 is the intermediate frame. The input is otherwise that of the special frame
        // test, so the factor is the one thing that changes the bending capacity.
        manual_equal(w, 0);
        w.calculate_button->click();
        // 0.9·438.6675 = 394.80.
        QCOMPARE(row_of(w, 11).mid(1, 1), QStringList{"394.80"});
        QCOMPARE(row_of(w, 11).at(5), QString("0.9 * 438.7"));
        QCOMPARE(row_of(w, 12).at(1), QString("Satisfied"));
        // Mu 394.80075 exactly ΦMn: satisfied; 394.81 is not.
        type_into(&w, "mu_edit", "394.80075");
        // ΦMn is shown as 394.80, which is less than the 394.80075 typed. The check still passes,
        // so it compares the capacity before rounding, and equality counts as satisfied.
        w.calculate_button->click();
        QCOMPARE(row_of(w, 12).at(1), QString("Satisfied"));
        type_into(&w, "mu_edit", "394.81");
        // 394.81 is above the capacity by less than 0.01, so the row must turn even though the
        // shown figures almost agree.
        w.calculate_button->click();
        QCOMPARE(row_of(w, 12).at(1), QString("Not satisfied"));
    }

    void the_search_reaches_the_corner_in_every_run()
    {
        DialogRecorder dialogs;
        RbsWindow w;
        english(w);
        choose(&w, "frame_type_combo", 1);
        type_all(w, equal_example());
        // a_max 0.75·200 = 150, c_min 0.1·200 = 20; b 0.65·430 = 279.5, chosen;
        // Zx (200 − 40)·15·415 + 400000 = 1396000, R (1600 + 279.5²)/160 = 498.25,
        // Sh 150 + 139.75 = 289.75. Unseeded: the window's own engine.
        for (int run = 0; run < 100; ++run) {
            // Clicking again searches again with the inputs unchanged, so a hundred clicks test a
            // hundred random starts in one window. In the rows read below, 4 is a, 5 is b, 6 is c
            // and 9 is Zx.
            w.calculate_button->click();
            const auto rows = table_rows(w.results_table);
            QCOMPARE(int(rows.size()), 16);
            // The found a can only come close to its upper bound, so half a millimetre is allowed.
            // The b row needs no tolerance, since it is computed from h and not searched.
            QVERIFY2(std::abs(rows[4][1].toDouble() - 150.0) <= 0.5, qPrintable(rows[4][1]));
            QCOMPARE(rows[5][1], QString("279.50"));
            QVERIFY2(std::abs(rows[6][1].toDouble() - 20.0) <= 0.5, qPrintable(rows[6][1]));
            // The tolerance follows from the one on c: 0.5 mm more cut takes 2·0.5·15·415 = 6225
            // mm³ off the modulus, which is within 0.005·1396000 = 6980.
            QVERIFY2(std::abs(rows[9][1].toDouble() - 1396000.0) <= 1396000.0 * 0.005, qPrintable(rows[9][1]));
        }
        // ΦMn near 481 is far above the demand of 300, so no run may report a failed search.
        QVERIFY(dialogs.messages.empty());
        const auto rows = table_rows(w.results_table);
        // The description column tells searched values from the chosen one: a and c are marked as
        // optimized, b states its rule.
        QCOMPARE(rows[4][3], QString("Optimized"));
        QVERIFY(rows[5][3].startsWith("Chosen as 0.65·h, not searched"));
        QCOMPARE(rows[6][3], QString("Optimized"));
    }

    void optimization_failed_box_needs_no_success_and_a_shortfall_data()
    {
        // The columns must match the values streamed into each row in number, order and type,
        // since QFETCH later reads them by name and type.
        QTest::addColumn<QString>("mu");
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("box");
        QTest::addColumn<QString>("status");
        // The stub answers a 150, c 20: ΦMn 1396000·345e-6 = 481.62.
        QTest::newRow("met, no success") << "300" << false << false << "Satisfied";
        // 1396000·345e-6 is 481.62, so the demand is 0.005 too high. The check row has no
        // tolerance and says not satisfied, while the box stays away: it allows a small shortfall.
        QTest::newRow("short by 0.005, no success") << "481.625" << false << false << "Not satisfied";
        // The demand is missed by 18.38 kN·m, but the minimiser reported success, so no box comes
        // and the check row alone tells of the shortfall.
        QTest::newRow("short, success") << "500" << true << false << "Not satisfied";
        // The one row that has both conditions, a failed search and a clear shortfall, and so the
        // one that expects the box.
        QTest::newRow("short, no success") << "500" << false << true << "Not satisfied";
    }
    void optimization_failed_box_needs_no_success_and_a_shortfall()
    {
        QFETCH(QString, mu);
        QFETCH(bool, success);
        QFETCH(bool, box);
        QFETCH(QString, status);
        DialogRecorder dialogs;
        RbsWindow w;
        english(w);
        choose(&w, "frame_type_combo", 1);
        type_all(w, equal_example());
        type_into(&w, "mu_edit", mu);
        // The search must be replaced before the click, because the click runs it. Mu was typed
        // over the example's 300 just above.
        w.search = stub({150, 20}, success);
        w.calculate_button->click();
        // Counted by title rather than by the number of boxes, so the result depends on this box
        // alone.
        QCOMPARE(count_titled(dialogs, "Optimization Failed"), box ? 1 : 0);
        if (box) QCOMPARE(dialogs.last().text, QString("Could not find valid dimensions to satisfy Moment demand."));
        // The design goes on with the best point.
        QCOMPARE(row_of(w, 4).at(1), QString("150.00"));
        // The check row is judged apart from the box: in three of the four cases it says not
        // satisfied, in one of these with the box.
        QCOMPARE(row_of(w, 12).at(1), status);
    }

    void unequal_flanges_with_different_cuts()
    {
        DialogRecorder dialogs;
        RbsWindow w;
        unequal(w, 1, {{"bf_top", "200"}, {"tf_top", "15"}, {"bf_bot", "250"}, {"tf_bot", "20"}, {"hw", "400"},
                       {"tw", "10"}});
        tick(w, w.manual_rbs, true);
        // The depths have ranges of their own: 20 to 50 for the 200 flange and 25 to 62.5 for the
        // 250 flange. a is judged by the narrower flange, 100 to 150, and b by h 435, 282.75 to
        // 369.75, so no warning is due.
        type_all(w, {{"rbs_a", "120"}, {"rbs_b", "300"}, {"rbs_c_top", "30"}, {"rbs_c_bot", "40"}});
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        const auto rows = table_rows(w.results_table);
        // Three rows more than for equal flanges: a second thickness, a second cut depth and a
        // second radius. Every index after them shifts, so Zx is row 12 here and not 9, and ΦVn is
        // row 17 and not 14.
        QCOMPARE(int(rows.size()), 19);
        // Axis in the web 155 mm up: Zx 1507500, M 520.09; R_top 390,
        // R_bot (6400 + 90000)/320 = 301.25. Built-up web 40 <= 61.20:
        // Cv 1, Φv 0.9; Aw 435·10 = 4350, Vn 900.45, ΦVn 810.41.
        QCOMPARE(rows[0].mid(0, 2), (QStringList{"Top flange thickness (tf_top)", "15.00"}));
        QCOMPARE(rows[1].mid(0, 2), (QStringList{"Bottom flange thickness (tf_bot)", "20.00"}));
        QCOMPARE(rows[2], (QStringList{"Beam depth (h)", "435.00", "mm", "h = 400.00 + 15.00 + 20.00 = 435.00 mm",
                                       "h_w + t_ft + t_fb", "400.0 + 15.0 + 20.0 = 435.00", "-"}));
        QCOMPARE(rows[7].mid(0, 2), (QStringList{"Value top c", "30.00"}));
        QCOMPARE(rows[8].mid(0, 2), (QStringList{"Value bottom c", "40.00"}));
        QCOMPARE(rows[9].mid(0, 2), (QStringList{"Top cut radius (R_top)", "390.00"}));
        QCOMPARE(rows[10].mid(0, 2), (QStringList{"Bottom cut radius (R_bot)", "301.25"}));
        // Moments of area about the axis 155 mm up: bottom flange 170·20·145 = 493000, web below
        // 135·10·67.5 = 91125, web above 265·10·132.5 = 351125, top flange 140·15·272.5 = 572250;
        // together 1507500.
        QCOMPARE(rows[12][1], QString("1507500.00"));
        QCOMPARE(rows[13][1], QString("520.09"));
        QCOMPARE(rows[16][1], QString("900.45"));
        // 0.9·900.45 = 810.405 gives 810.41. Taken from the rounded 900.5 in the calculation cell
        // it would be 810.45, so the value must come from the unrounded Vn.
        QCOMPARE(rows[17][1], QString("810.41"));
        QCOMPARE(rows[17][5], QString("0.9 * 900.5"));
    }

    void axis_in_a_flange_data()
    {
        QTest::addColumn<QString>("bf_top");
        QTest::addColumn<QString>("tf_top");
        QTest::addColumn<QString>("bf_bot");
        QTest::addColumn<QString>("tf_bot");
        QTest::addColumn<QString>("c_top");
        QTest::addColumn<QString>("c_bot");
        // Reduced top 120 x 10, web 300 x 6, bottom 320 x 30: the axis in the
        // bottom flange 6300/320 = 19.6875 up; Zx 745968.75. c_top 15 and
        // c_bot 40 are the low ends of their ranges: no warning.
        QTest::newRow("wide bottom") << "150" << "10" << "400" << "30" << "15" << "40";
        // The same section upside down. The modulus must not change, but the axis now falls in the
        // top flange, so the opposite case of the calculation is exercised.
        QTest::newRow("wide top") << "400" << "30" << "150" << "10" << "40" << "15";
    }
    void axis_in_a_flange()
    {
        QFETCH(QString, bf_top);
        QFETCH(QString, tf_top);
        QFETCH(QString, bf_bot);
        QFETCH(QString, tf_bot);
        QFETCH(QString, c_top);
        QFETCH(QString, c_bot);
        DialogRecorder dialogs;
        RbsWindow w;
        // Choosing separate cuts is needed here: 0.1·400 = 40 is more than 0.25·150 = 37.5, so
        // these flanges have no depth in common.
        unequal(w, 1, {{"bf_top", bf_top}, {"tf_top", tf_top}, {"bf_bot", bf_bot}, {"tf_bot", tf_bot},
                       {"hw", "300"}, {"tw", "6"}});
        tick(w, w.manual_rbs, true);
        // a in [75, 112.5], b in [221, 289].
        type_all(w, {{"rbs_a", "100"}, {"rbs_b", "250"}, {"rbs_c_top", c_top}, {"rbs_c_bot", c_bot}});
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        // Wide bottom case, about the axis 19.6875 mm up: bottom flange below it 6300·9.84375 =
        // 62015.625 and above it 3300·5.15625 = 17015.625, web 1800·160.3125 = 288562.5, top
        // flange 1200·315.3125 = 378375; together 745968.75.
        QCOMPARE(row_of(w, 12).at(1), QString("745968.75"));
    }

    void no_common_cut_depth()
    {
        DialogRecorder dialogs;
        RbsWindow w;
        unequal(w, 0, {{"bf_top", "100"}, {"tf_top", "15"}, {"bf_bot", "300"}, {"tf_bot", "15"}, {"hw", "400"},
                       {"tw", "10"}});
        // Automatic: 0.1·300 = 30 > 0.25·100 = 25, the design stops; the
        // table stays empty and nothing is held.
        w.calculate_button->click();
        // One box and nothing else: the design ends at the missing depth range, before any row is
        // put in the table.
        QCOMPARE(int(dialogs.messages.size()), 1);
        QCOMPARE(dialogs.last().title, QString("Error"));
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().text, QString("No common c value for bf_top and bf_bot"));
        QCOMPARE(w.results_table->rowCount(), 0);
        // Save depends on a held design, and this window has not completed one.
        QVERIFY(!w.save_button->isEnabled());
        // Manual: the c line names [30.0, 25.0] and the design goes on; a in
        // [50, 75], b in [279.5, 365.5].
        dialogs.clear();
        // In manual mode the crossed range is reported and does not stop the design. Nothing can
        // be at least 30 and at most 25, so any c typed here would be named; 28 lies between the
        // two ends.
        tick(w, w.manual_rbs, true);
        type_all(w, {{"rbs_a", "60"}, {"rbs_b", "300"}, {"rbs_c", "28"}});
        w.calculate_button->click();
        QCOMPARE(int(dialogs.messages.size()), 1);
        QCOMPARE(dialogs.last().title, QString("Warnings"));
        QCOMPARE(dialogs.last().text, QString("Warning: 'c' (28.0) is outside range [30.0, 25.0]"));
        // One row more than the sixteen for equal flanges, as both flange thicknesses are listed
        // while the cut depth is common.
        QCOMPARE(w.results_table->rowCount(), 17);
        // Then automatic again in Persian: the Persian message, the rows stay.
        dialogs.clear();
        // Back to automatic with the same flanges, so the same error comes again, this time with a
        // design on show.
        tick(w, w.manual_rbs, false);
        // This window keeps its section choice and typed values through a language switch. Were
        // they emptied as in the split window, the button would be off and the click below would
        // bring no box.
        choose(&w, "language_combo", 0);
        w.calculate_button->click();
        QCOMPARE(dialogs.last().title, QString("Error"));
        QCOMPARE(dialogs.last().text, QString("هیچ مقدار c مشترکی برای bf_top و bf_bot وجود ندارد"));
        // A design that fails must leave the previous one alone, both in the table and for saving.
        QCOMPARE(w.results_table->rowCount(), 17);
        QVERIFY(w.save_button->isEnabled());
    }

    void manual_range_warnings_in_order()
    {
        DialogRecorder dialogs;
        RbsWindow w;
        manual_equal(w, 1);
        // a 99 < 100, b 370 > 365.5, c 19.5 < 20.
        type_all(w, {{"rbs_a", "99"}, {"rbs_b", "370"}, {"rbs_c", "19.5"}});
        w.calculate_button->click();
        // The three warnings are gathered into one box, one line each in the order a, b, c, so the
        // user is not stopped three times.
        QCOMPARE(int(dialogs.messages.size()), 1);
        QCOMPARE(dialogs.last().title, QString("Warnings"));
        QCOMPARE(dialogs.last().text,
                 QString("Warning: 'a' (99.0) is outside recommended range [100.0, 150.0]\n"
                         "Warning: 'b' (370.0) is outside recommended range [279.5, 365.5]\n"
                         "Warning: 'c' (19.5) is outside range [20.0, 50.0]"));
        // Warnings do not block: the full design is shown with the cuts as they were typed.
        QCOMPARE(w.results_table->rowCount(), 16);
    }

    void a_cut_that_leaves_no_flange_is_refused_data()
    {
        // Section 0 reads c and section 1 reads c_top and c_bot; the texts a row does not use are
        // left empty and are not typed.
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("c_top");
        QTest::addColumn<QString>("c_bot");
        QTest::addColumn<QString>("message");
        // bf 200: c 100 leaves 0 mm.
        QTest::newRow("equal, half") << 0 << "100" << "" << ""
                                     << "The cut depth c = 100.0 mm leaves no flange: it must be less than half "
                                        "the flange width, 100.0 mm.";
        // 200 − 2·130 = −60 mm would be left. The message still names half the width, 100.0, as
        // the limit and not the negative rest.
        QTest::newRow("equal, beyond") << 0 << "130" << "" << ""
                                       << "The cut depth c = 130.0 mm leaves no flange: it must be less than half "
                                          "the flange width, 100.0 mm.";
        QTest::newRow("top") << 1 << "" << "100" << "40"
                             << "The top cut depth c_top = 100.0 mm leaves no flange: it must be less than half "
                                "the top flange width, 100.0 mm.";
        // Each flange is held to its own half width: 125 is refused for the 250 flange. The top
        // depth stays at a valid 30, so the message can only be about the bottom.
        QTest::newRow("bottom") << 1 << "" << "30" << "125"
                                << "The bottom cut depth c_bot = 125.0 mm leaves no flange: it must be less than "
                                   "half the bottom flange width, 125.0 mm.";
    }
    void a_cut_that_leaves_no_flange_is_refused()
    {
        QFETCH(int, section);
        QFETCH(QString, c);
        QFETCH(QString, c_top);
        QFETCH(QString, c_bot);
        QFETCH(QString, message);
        DialogRecorder dialogs;
        RbsWindow w;
        // Both branches first complete a valid design, so that there is something the refusal
        // could damage.
        if (section == 0) {
            manual_equal(w, 1);
            w.calculate_button->click();  // a design held first
        } else {
            unequal(w, 1, {{"bf_top", "200"}, {"tf_top", "15"}, {"bf_bot", "250"}, {"tf_bot", "20"},
                           {"hw", "400"}, {"tw", "10"}});
            tick(w, w.manual_rbs, true);
            type_all(w, {{"rbs_a", "120"}, {"rbs_b", "300"}, {"rbs_c_top", "30"}, {"rbs_c_bot", "40"}});
            w.calculate_button->click();
        }
        const auto before = table_rows(w.results_table);
        // Without this check the comparison at the end would also pass on two empty tables.
        QVERIFY(!before.empty());
        dialogs.clear();
        if (section == 0) type_into(&w, "rbs_c_edit", c);
        else type_all(w, {{"rbs_c_top", c_top}, {"rbs_c_bot", c_bot}});
        w.calculate_button->click();
        // A depth of 100 is outside the range 20 to 50 as well, yet just one box appears and it is
        // an error: the refusal comes in place of the range warning.
        QCOMPARE(int(dialogs.messages.size()), 1);
        QCOMPARE(dialogs.last().title, QString("Error"));
        QCOMPARE(dialogs.last().text, message);
        QCOMPARE(table_rows(w.results_table), before);
        // The held data is checked beside the table because saving depends on it, and the table
        // alone would not show that it had been dropped.
        QVERIFY(w.results_table_data.held);
    }

    void web_shear_on_the_shared_ladder_data()
    {
        // An empty a_stiff means no stiffener: the box stays unticked. The two _calc columns are
        // the texts of the calculation cells, the others the values.
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("hw");
        QTest::addColumn<QString>("tw");
        QTest::addColumn<QString>("a_stiff");
        QTest::addColumn<QString>("vn_calc");
        QTest::addColumn<QString>("vn");
        QTest::addColumn<QString>("phi_vn_calc");
        QTest::addColumn<QString>("phi_vn");
        // Equal flanges tf 15, hw 600, tw 10: 60 > 53.93 but <= 1.10·√(5.34·
        // 200000/345) = 61.20: Cv1 1.0, Φv 0.9; Aw 630·10 = 6300, Vn 1304.10,
        // ΦVn 1173.69.
        QTest::newRow("rolled 60") << 0 << "600" << "10" << "" << "0.6*345.0*6300*1.00" << "1304.10"
                                   << "0.9 * 1304.1" << "1173.69";
        // Stiffened at 600 (kv 10): the same.
        QTest::newRow("rolled 60, stiffened") << 0 << "600" << "10" << "600" << "0.6*345.0*6300*1.00" << "1304.10"
                                              << "0.9 * 1304.1" << "1173.69";
        // hw 700: 70 > 61.20: Cv1 61.2024/70 = 0.8743, Aw 7300,
        // Vn 0.6·345·7300·0.8743/1000 = 1321.19, ΦVn 1189.07.
        QTest::newRow("rolled 70") << 0 << "700" << "10" << "" << "0.6*345.0*7300*0.87" << "1321.19"
                                   << "0.9 * 1321.2" << "1189.07";
        // Stiffened at 700 (a/h 1, kv 10, limit 83.75): Cv1 1, Vn 1511.10.
        QTest::newRow("rolled 70, stiffened") << 0 << "700" << "10" << "700" << "0.6*345.0*7300*1.00" << "1511.10"
                                              << "0.9 * 1511.1" << "1359.99";
        // Unequal flanges of 15, hw 800, tw 8: 100 > 61.20: Cv1 0.6120,
        // Aw 830·8 = 6640, Vn 841.22, ΦVn 757.09.
        QTest::newRow("built-up 100") << 1 << "800" << "8" << "" << "0.6*345.0*6640*0.61" << "841.22"
                                      << "0.9 * 841.2" << "757.09";
    }
    void web_shear_on_the_shared_ladder()
    {
        QFETCH(int, section);
        QFETCH(QString, hw);
        QFETCH(QString, tw);
        QFETCH(QString, a_stiff);
        QFETCH(QString, vn_calc);
        QFETCH(QString, vn);
        QFETCH(QString, phi_vn_calc);
        QFETCH(QString, phi_vn);
        DialogRecorder dialogs;
        RbsWindow w;
        if (section == 0) {
            manual_equal(w, 1);
            // b must follow the new depth to stay within 0.65 to 0.85 of h: for hw 600, 0.7·630 =
            // 441 lies in 409.5 to 535.5. a and c depend on bf, which stays at 200, so the values
            // from manual_equal still fit.
            type_all(w, {{"hw", hw}, {"tw", tw}, {"rbs_b", QString::number(0.7 * (hw.toDouble() + 30))}});
        } else {
            // The two flanges are the same size, so the section type alone makes the web count as
            // built-up. The cuts are left to the search: the shear rows compared below come out
            // the same wherever it ends.
            unequal(w, 0, {{"bf_top", "200"}, {"tf_top", "15"}, {"bf_bot", "200"}, {"tf_bot", "15"}, {"hw", hw},
                           {"tw", tw}});
        }
        if (!a_stiff.isEmpty()) {
            tick(w, w.stiffener, true);
            type_into(&w, "a_edit", a_stiff);
        }
        w.calculate_button->click();
        const auto rows = table_rows(w.results_table);
        // size() is unsigned, so subtracting 3 from a shorter table would wrap round to a huge
        // index.
        QVERIFY(rows.size() >= 3);
        // Counted from the end, because the unequal section has more rows before the shear part.
        // The last three are Vn, ΦVn and the shear check.
        const QStringList vn_row = rows[rows.size() - 3], phi_row = rows[rows.size() - 2];
        QCOMPARE(vn_row[1], vn);
        // The cell shows Cv with two decimals, but the value uses the full figure: for the rolled
        // 70 web, 0.87 would give 1314.66 instead of 1321.19.
        QCOMPARE(vn_row[5], vn_calc);
        QCOMPARE(phi_row[1], phi_vn);
        QCOMPARE(phi_row[5], phi_vn_calc);
    }

    void export_writes_the_language_of_the_save()
    {
        DialogRecorder dialogs;
        RbsWindow w;
        // Persian design, then English.
        choose(&w, "frame_type_combo", 1);
        type_all(w, equal_example());
        tick(w, w.manual_rbs, true);
        type_all(w, {{"rbs_a", "120"}, {"rbs_b", "300"}, {"rbs_c", "30"}});
        // The language has not been touched, so this design is made in the Persian of a fresh
        // window.
        w.calculate_button->click();
        QVERIFY(w.save_button->isEnabled());
        QCOMPARE(row_of(w, 12).at(1), QString("تأمین است"));
        QCOMPARE(row_of(w, 4).at(3), QString("مقدار دستی"));
        english(w);
        // The headers follow the switch at once, while the rows below keep the words of the
        // language they were calculated in.
        QCOMPARE(table_headers(w.results_table), kEnglishHeaders);
        QCOMPARE(row_of(w, 0).at(0), QString("ضخامت بال (tf)"));
        // The language box translates its own items too, so item 0 is now spelled in English.
        QCOMPARE(w.language_combo->itemText(0), QString("Persian"));
        QCOMPARE(w.language_combo->currentIndex(), 1);
        // The index chosen before the switch is kept and its text translated, unlike in the split
        // window, which returns to the first item.
        QCOMPARE(w.combo(w.frame_type)->currentText(), QString("Special Moment Frame"));

        // A cancelled dialog writes nothing and shows nothing.
        dialogs.clear();
        // No answer has been queued in save_answers, so the recorder gives the window a cancelled
        // dialog.
        w.save_to_excel_button_pushed();
        QCOMPARE(int(dialogs.save_requests.size()), 1);
        QVERIFY(QFileInfo(dialogs.save_requests[0].proposed_path).fileName() == "RBSDesignResults.xlsx");
        QCOMPARE(dialogs.save_requests[0].filter, QString("Excel Files (*.xlsx)"));
        QCOMPARE(dialogs.save_requests[0].title, QString("Save Results"));
        QVERIFY(dialogs.messages.empty());

        QTemporaryDir dir;
        const QString path = dir.filePath("RBSDesignResults.xlsx");
        // The queued path becomes the answer to the next save dialog, so it must be added before
        // the handler is called.
        dialogs.save_answers << path;
        w.save_to_excel_button_pushed();
        QCOMPARE(dialogs.last().title, QString("Success"));
        QCOMPARE(dialogs.last().text, QString("Results saved to file %1.").arg(QDir::toNativeSeparators(path)));
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(int(sheets.size()), 1);
        const auto rows = sheets[0].rows();
        // One header row and the sixteen rows of the design.
        QCOMPARE(int(rows.size()), 17);
        // The save's language: English headers over the rows calculated again in English.
        QCOMPARE(rows[0], kEnglishHeaders);
        QCOMPARE(rows[1].mid(1, 2), (QStringList{"15.00", "mm"}));
        QCOMPARE(rows[1].at(0), QString("Flange thickness (tf)"));
        // The header takes row 0 of the sheet, so row 10 here is row 9 of the table, the modulus.
        // Its figure must be unchanged by the new calculation for the file.
        QCOMPARE(rows[10].at(1), QString("1271500.00"));
    }

    void nothing_to_save_before_a_design()
    {
        DialogRecorder dialogs;
        RbsWindow w;
        // The button is disabled in a fresh window, so the handler is called directly. The box is
        // in Persian because the window is.
        w.save_to_excel_button_pushed();
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("خطا"));
        QCOMPARE(dialogs.last().text, QString("ابتدا محاسبات را انجام دهید."));
        // The held design is tested for first, so the user is not asked for a path with nothing to
        // write.
        QVERIFY(dialogs.save_requests.empty());
    }

    void without_its_picture_the_frame_hides()
    {
        // An empty folder has no picture in it. It is declared outside the two blocks so that it
        // exists as long as the windows built on it.
        QTemporaryDir empty;
        // Set before the windows are built: the frame is already hidden straight after
        // construction, so the picture is looked for there.
        kelvaron::set_program_folder(empty.path());
        {
            DialogRecorder dialogs;
            RbsWindow w;
            QVERIFY(!w.guide_image->isVisibleTo(&w));
            QVERIFY(dialogs.messages.empty());
            // The picture is only a guide: the inputs and the design must work without it.
            manual_equal(w, 1);
            w.calculate_button->click();
            QCOMPARE(w.results_table->rowCount(), 16);
        }
        {
            // The split window says so in a box, and its frame stays hidden.
            DialogRecorder dialogs;
            SplitGui w;
            QVERIFY(!w.guide_image->isVisibleTo(&w));
            // The box comes from the constructor, so it would be missed if the recorder were
            // declared after the window.
            QCOMPARE(int(dialogs.messages.size()), 1);
            QCOMPARE(dialogs.last().kind, BoxKind::Critical);
            QVERIFY(dialogs.last().text.startsWith("تصویر در مسیر "));
            QVERIFY(dialogs.last().text.contains("RBS.png"));
        }
        // The folder holds for the whole process, and later tests need the picture: the next one
        // expects the split window to open without a box.
        kelvaron::set_program_folder(KELVARON_TEST_PROGRAM_DIR);
    }

    // ---- the split program ------------------------------------------------

    void split_window_runs_by_itself_in_persian()
    {
        // Builds the window from its registry entry of folder, module and class name, so a change
        // to any of the three texts must be made on both sides.
        DialogRecorder dialogs;
        std::unique_ptr<QMainWindow> made(kelvaron::create_window(
            {"SeismicChapter/pre qualified connection-10-3-7/10-3-7-2-RBS", "rbs_gui", "RBSGui"}));
        auto* w = qobject_cast<SplitGui*>(made.get());
        // made owns the window and w is a second pointer to it. qobject_cast gives null if the
        // entry built another class, so this has to hold before w is used.
        QVERIFY(w);
        QCOMPARE(w->language, QString("fa"));
        QCOMPARE(w->windowTitle(), QString("طراحی اتصال RBS"));
        QCOMPARE(w->edit(w->fy)->text(), QString("345"));
        QCOMPARE(w->edit(w->e)->text(), QString("200000"));
        for (FieldId f : {FieldId(w->bf_top), FieldId(w->bf_bot), FieldId(w->tf_top), FieldId(w->tf_bot),
                          FieldId(w->a)})
            QVERIFY(!w->edit(f)->isVisibleTo(w));
        QVERIFY(!w->combo(w->c_top_bot_equal)->isVisibleTo(w));
        QVERIFY(!w->calculate_button->isEnabled());
        QVERIFY(!w->save_button->isEnabled());
        // Four columns: this window shows no formula, calculation or reference.
        QCOMPARE(table_headers(w->results_table), (QStringList{"پارامتر", "مقدار", "واحد", "توضیحات"}));
        QVERIFY(dialogs.messages.empty());
    }

    void split_equal_flanges_design()
    {
        DialogRecorder dialogs;
        SplitGui w;
        split_equal(w);
        QVERIFY(w.calculate_button->isEnabled());
        // The search belongs to the window's calculator here, not to the window itself. A fixed
        // point makes a and c exact, so that every figure and every text below can be compared to
        // the last digit.
        w.calculator.search = stub({150, 20}, true);
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        // a 150, b 0.65·430 = 279.5, c 20: R (1600 + 279.5²)/160 = 498.25,
        // Sh 150 + 139.75 = 289.75, zone 429.50; Zx 160·15·415 + 400000
        // = 1396000, M 481.62, Φ 1.0. Web 40 <= 53.93: rolled compact, Φv 1.0.
        const std::vector<QStringList> expected = {
            {"Flange Thickness", "15.00", "mm", "15.00 mm (user input)"},
            {"Beam Depth", "430.00", "mm", "h = 400.00 + 2*15.00 = 430.00 mm"},
            {"Beam Unit Weight", "60.00", "kg/m", "60.00 kg/m (user input)"},
            {"Span-to-Depth Ratio", "13.95", "", "6000.00 / 430.00 = 13.95"},
            {"Minimum c", "20.00", "mm", "0.1 * 200.00 = 20.00 mm"},
            {"Maximum c", "50.00", "mm", "0.25 * 200.00 = 50.00 mm"},
            {"Optimal a", "150.00", "mm", "Optimized using algorithm"},
            {"Optimal b", "279.50", "mm", "Chosen as 0.65·h, not searched (the plastic hinge nearest the column)"},
            {"Optimal c", "20.00", "mm", "Optimized using algorithm"},
            {"Cut Radius", "498.25", "mm", "(4*20.00^2 + 279.50^2) / (8*20.00) = 498.25 mm"},
            {"Plastic Hinge Distance", "289.75", "mm", "Sh = 150.00 + 279.50/2 = 289.75 mm"},
            {"Protected Zone", "429.50", "mm", "150.00 + 279.50 = 429.50 mm"},
            {"RBS Plastic Modulus", "1396000.00", "mm³", "Zx_rbs = 1396000.00 mm³ (calculated based on RBS section)"},
            {"RBS Moment Capacity", "481.62", "kN·m", "M_rbs = 1396000.00 * 345.00 * 1e-6 = 481.62 kN·m"},
            {"Design Capacity", "481.62", "kN·m", "ΦMn = 1.00 * 481.62 = 481.62 kN·m"},
            {"Moment Capacity Check", "OK", "", "ΦMn (481.62 kN·m) >= Mu (300.00 kN·m)"},
            {"Shear Area", "4300.00", "mm²", "Aw = 430.00 * 10.00 = 4300.00 mm²"},
            {"Web Slenderness", "40.00", "", "h/tw = 400.00/10.00 = 40.00"},
            {"Shear Buckling Coefficient", "5.34", "", "Calculated"},
            {"Compact Limit", "53.93", "", "λ_p = 2.24 * √(200000.00 / 345.00) = 53.93"},
            {"Non-Compact Limit", "53.93", "", "λ_r = λ_p = 53.93"},
            {"Shear Coefficient", "1.00", "", "Cv = 1.00"},
            {"Nominal Shear Strength", "890.10", "kN", "Vn = 0.6 * 345.00 * 4300.00 * 1.00 / 1000 = 890.10 kN"},
            {"Design Shear Strength", "890.10", "kN",
             "ΦVn = φv * Vn = 1.00 * 890.10 = 890.10 kN (φv = 1.00, rolled I with h/tw ≤ 2.24 * √(E/Fy))"},
            {"Section Status", "Compact (Rolled I-Shape)", "", "Compact (Rolled I-Shape)"},
            {"Shear Capacity Check", "OK", "", "ΦVn (890.10 kN) >= Vu (400.00 kN)"},
        };
        const auto rows = table_rows(w.results_table);
        // The tests further down rely on these 26 rows: they take the count as the sign of a
        // complete design and read row 14 as the design moment and row 15 as its check.
        QCOMPARE(int(rows.size()), 26);
        for (std::size_t i = 0; i < expected.size(); ++i) QCOMPARE(rows[i], expected[i]);
        QVERIFY(w.save_button->isEnabled());
    }

    // A rolled web past 2.24·√(E/Fy) = 53.93 is judged by the general line:
    // the rows show its limits, its φv and a state that names it.
    void split_web_past_the_rolled_limit_shows_the_line_it_uses_data()
    {
        // limits carries four texts, the value and description of the compact row and then of the
        // non-compact row; shear carries five. The order must be that of the two lists put
        // together at the end of the test.
        QTest::addColumn<QString>("hw");
        QTest::addColumn<QStringList>("limits");  // λp row, λr row: value and description
        QTest::addColumn<QStringList>("shear");   // Cv, Vn, ΦVn and its description, status
        // √(5.34·200000/345) = 55.64, times 1.10 is 61.20 and times 1.37 is 76.22. Three of the
        // four rows share these texts; the web within the rolled limit has one limit for both
        // lines.
        const QString lp = "λ_p = 1.10 * √(5.34 * 200000.00 / 345.00) = 61.20";
        const QString lr = "λ_r = 1.37 * √(5.34 * 200000.00 / 345.00) = 76.22";
        // hw 600, tw 10: h/tw 60 within 1.10·√(5.34·200000/345) = 61.20: Cv 1,
        // Aw 630·10, Vn = 0.6·345·6300/1000 = 1304.10, φv 0.9: 1173.69.
        QTest::newRow("h/tw 60") << "600" << QStringList{"61.20", lp, "76.22", lr}
                                 << QStringList{"1.00", "1304.10", "1173.69",
                                                "ΦVn = φv * Vn = 0.90 * 1304.10 = 1173.69 kN (φv = 0.90)",
                                                "Compact (Rolled I-Shape, general criteria)"};
        // hw 539: h/tw 53.9 within 53.93: the rolled line, φv 1.0;
        // Vn = 0.6·345·5690/1000 = 1177.83.
        QTest::newRow("h/tw 53.9") << "539"
                                   << QStringList{"53.93", "λ_p = 2.24 * √(200000.00 / 345.00) = 53.93", "53.93",
                                                  "λ_r = λ_p = 53.93"}
                                   << QStringList{"1.00", "1177.83", "1177.83",
                                                  "ΦVn = φv * Vn = 1.00 * 1177.83 = 1177.83 kN (φv = 1.00, rolled I "
                                                  "with h/tw ≤ 2.24 * √(E/Fy))",
                                                  "Compact (Rolled I-Shape)"};
        // hw 540: h/tw 54 just past 53.93: the general line, φv 0.9;
        // Vn = 0.6·345·5700/1000 = 1179.90, ΦVn 1061.91.
        QTest::newRow("h/tw 54") << "540" << QStringList{"61.20", lp, "76.22", lr}
                                 << QStringList{"1.00", "1179.90", "1061.91",
                                                "ΦVn = φv * Vn = 0.90 * 1179.90 = 1061.91 kN (φv = 0.90)",
                                                "Compact (Rolled I-Shape, general criteria)"};
        // hw 613: h/tw 61.3 just past 61.20: Cv = 61.2024/61.3 = 0.9984,
        // Vn = 0.6·345·6430·0.9984/1000 = 1328.89, ΦVn 1196.00.
        QTest::newRow("h/tw 61.3") << "613" << QStringList{"61.20", lp, "76.22", lr}
                                   << QStringList{"1.00", "1328.89", "1196.00",
                                                  "ΦVn = φv * Vn = 0.90 * 1328.89 = 1196.00 kN (φv = 0.90)",
                                                  "Slender (Rolled I-Shape)"};
    }
    void split_web_past_the_rolled_limit_shows_the_line_it_uses()
    {
        QFETCH(QString, hw);
        QFETCH(QStringList, limits);
        QFETCH(QStringList, shear);
        DialogRecorder dialogs;
        SplitGui w;
        split_equal(w);
        // Typed over the example's 400. Even at hw 613 the depth is 643 and the ratio 6000/643 =
        // 9.33, so no prequalification limit cuts the table short.
        type_into(&w, "hw_edit", hw);
        w.calculator.search = stub({150, 20}, true);
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        const auto rows = table_rows(w.results_table);
        // Finds a row by its first cell, so the test does not depend on row positions. A missing
        // row gives an empty list, whose value() returns an empty text, so the comparison fails
        // with a message instead of reading out of range.
        auto named = [&rows](const QString& name) {
            for (const QStringList& r : rows)
                if (r.value(0) == name) return r;
            return QStringList{};
        };
        QCOMPARE((QStringList{named("Compact Limit").value(1), named("Compact Limit").value(3),
                              named("Non-Compact Limit").value(1), named("Non-Compact Limit").value(3)}),
                 limits);
        QCOMPARE((QStringList{named("Shear Coefficient").value(1), named("Nominal Shear Strength").value(1),
                              named("Design Shear Strength").value(1), named("Design Shear Strength").value(3),
                              named("Section Status").value(1)}),
                 shear);
    }

    void split_unequal_flanges_row_counts_data()
    {
        QTest::addColumn<int>("cuts");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("phi_vn");
        // Flanges 200 x 15 and 250 x 20: built-up web, Φv 0.9 whatever Cv:
        // Aw 435·10 = 4350, Vn 900.45, ΦVn 810.41.
        QTest::newRow("one depth") << 0 << 27 << "ΦVn = φv * Vn = 0.90 * 900.45 = 810.41 kN (φv = 0.90)";
        // Separate depths add four rows to the 27 of a common depth, while the shear text stays
        // the same: the cuts do not touch the web.
        QTest::newRow("two depths") << 1 << 31 << "ΦVn = φv * Vn = 0.90 * 900.45 = 810.41 kN (φv = 0.90)";
    }
    void split_unequal_flanges_row_counts()
    {
        QFETCH(int, cuts);
        QFETCH(int, rows);
        QFETCH(QString, phi_vn);
        DialogRecorder dialogs;
        SplitGui w;
        split_unequal(w, cuts, {{"bf_top", "200"}, {"tf_top", "15"}, {"bf_bot", "250"}, {"tf_bot", "20"},
                                {"hw", "400"}, {"tw", "10"}});
        // The window's own search runs here, since the row counts and the web rows do not depend
        // on where it ends.
        w.calculate_button->click();
        const auto shown = table_rows(w.results_table);
        QCOMPARE(int(shown.size()), rows);
        // Counted from the end so that both tables can be read alike: the last three rows are the
        // design shear strength, the section status and the shear check.
        QCOMPARE(shown[shown.size() - 3][3], phi_vn);
        QCOMPARE(shown[shown.size() - 2][1], QString("Compact"));
    }

    void split_prequalification_limits_data()
    {
        // The rows come in pairs around each limit. The limit itself passes and the next hundredth
        // is refused, so replacing a strict comparison by an inclusive one, or the reverse, breaks
        // one row of the pair.
        QTest::addColumn<QString>("hw");
        QTest::addColumn<QString>("tf");
        QTest::addColumn<QString>("span");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("warning");  // empty: a full design
        // h = hw + 2·tf; ratio span·1000/h.
        QTest::newRow("h 1000") << "970" << "15" << "10" << "60" << 1 << "";
        // 970.01 + 2·15 = 1000.01. The 0.01 is the smallest excess that the two decimals of the
        // message can show.
        QTest::newRow("h 1000.01") << "970.01" << "15" << "10" << "60" << 1 << "h = 1000.01 mm > 1000 mm";
        QTest::newRow("weight 450") << "400" << "15" << "6" << "450" << 1 << "";
        QTest::newRow("weight 450.01") << "400" << "15" << "6" << "450.01" << 1 << "weight = 450.01 kg/m > 450 kg/m";
        QTest::newRow("tf 50") << "400" << "50" << "6" << "60" << 1 << "";
        QTest::newRow("tf 50.01") << "400" << "50.01" << "6" << "60" << 1 << "tf = 50.01 mm > 50 mm";
        // h 500: 3500/500 = 7, 3495/500 = 6.99; intermediate 2500/500 = 5, 2495/500 = 4.99.
        QTest::newRow("special 7") << "470" << "15" << "3.5" << "60" << 1 << "";
        QTest::newRow("special 6.99") << "470" << "15" << "3.495" << "60" << 1 << "Span-to-depth ratio (6.99) < 7";
        QTest::newRow("intermediate 5") << "470" << "15" << "2.5" << "60" << 0 << "";
        QTest::newRow("intermediate 4.99") << "470" << "15" << "2.495" << "60" << 0
                                           << "Span-to-depth ratio (4.99) < 5";
        // Every limit at once, in order: h 1100 + 120 = 1220, 5000/1220 = 4.10.
        QTest::newRow("all") << "1100" << "60" << "5" << "500" << 1
                             << "h = 1220.00 mm > 1000 mm\nweight = 500.00 kg/m > 450 kg/m\ntf = 60.00 mm > 50 mm\n"
                                "Span-to-depth ratio (4.10) < 7";
    }
    void split_prequalification_limits()
    {
        QFETCH(QString, hw);
        QFETCH(QString, tf);
        QFETCH(QString, span);
        QFETCH(QString, weight);
        QFETCH(int, frame);
        QFETCH(QString, warning);
        DialogRecorder dialogs;
        SplitGui w;
        split_equal(w);
        // split_equal has chosen the special frame; the two intermediate rows need index 0, where
        // the ratio limit is 5 instead of 7.
        choose(&w, "frame_type_combo", frame);
        type_into(&w, "hw_edit", hw);
        type_into(&w, "tf_edit", tf);
        type_into(&w, "span_edit", span);
        type_into(&w, "weight_edit", weight);
        w.calculate_button->click();
        // A section beyond the limits is reported as a table row and not in a box.
        QVERIFY(dialogs.messages.empty());
        const auto rows = table_rows(w.results_table);
        if (warning.isEmpty()) {
            // 26 rows mean that the design went on to the shear check.
            QCOMPARE(int(rows.size()), 26);
        } else {
            QCOMPARE(int(rows.size()), 5);
            // The design stops after thickness, depth, weight and ratio. The warning row follows
            // with its text in the description cell, one line for each limit that is broken.
            QCOMPARE(rows[4], (QStringList{"Warning", "", "", warning}));
            // A table that ends in a warning still counts as a result and can be saved.
            QVERIFY(w.save_button->isEnabled());
        }
    }

    void split_unequal_warning_row_follows_six_rows()
    {
        DialogRecorder dialogs;
        SplitGui w;
        split_unequal(w, 1, {{"bf_top", "200"}, {"tf_top", "50.01"}, {"bf_bot", "250"}, {"tf_bot", "60"},
                             {"hw", "400"}, {"tw", "10"}});
        w.calculate_button->click();
        const auto rows = table_rows(w.results_table);
        // Both flange thicknesses, the depth, the weight and the ratio make five rows, so the
        // warning is at index 5. The depth of 510.01 and the ratio of 11.76 are within their
        // limits and add no line of their own.
        QCOMPARE(int(rows.size()), 6);
        QCOMPARE(rows[5][3], QString("tf_top = 50.01 mm > 50 mm\ntf_bot = 60.00 mm > 50 mm"));
    }

    void split_failures_keep_the_table()
    {
        DialogRecorder dialogs;
        SplitGui w;
        split_equal(w);
        // Makes a complete design first, so that the failure below has rows it could overwrite.
        w.calculate_button->click();
        const auto before = table_rows(w.results_table);
        QCOMPARE(int(before.size()), 26);
        // One depth on 100 and 300: no common range.
        choose(&w, "section_type_combo", 1);
        // Choosing unequal flanges empties the single flange fields and asks for four new ones,
        // which is why the button goes off.
        QVERIFY(w.edit(w.bf)->text().isEmpty());
        QVERIFY(!w.calculate_button->isEnabled());
        for (const auto& [name, text] : Values{{"bf_top", "100"}, {"bf_bot", "300"}, {"tf_top", "15"}, {"tf_bot", "15"}})
            type_into(&w, name + "_edit", text);
        QVERIFY(w.calculate_button->isEnabled());
        dialogs.clear();
        // The cuts combo is still on one common depth: 0.1·300 = 30 is more than 0.25·100 = 25.
        w.calculate_button->click();
        QCOMPARE(int(dialogs.messages.size()), 1);
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("Error"));
        // This window puts "Calculation Error:" before the reason; the other window shows the
        // reason by itself.
        QCOMPARE(dialogs.last().text, QString("Calculation Error: No common c value for bf_top and bf_bot"));
        QCOMPARE(table_rows(w.results_table), before);
        // The same flanges with two depths are designed.
        choose(&w, "c_top_bot_equal_combo", 1);
        // With a depth for each flange the ranges need not meet: 10 to 25 for the 100 flange and
        // 30 to 75 for the 300 flange.
        w.calculate_button->click();
        QCOMPARE(w.results_table->rowCount(), 31);
    }

    void split_failed_search_is_a_warning_row()
    {
        DialogRecorder dialogs;
        SplitGui w;
        split_equal(w);
        type_into(&w, "mu_edit", "500");  // above 481.62 at the smallest cut
        // An unsuccessful search together with a demand above 481.62 ends the design. In this
        // window the outcome is a row in the table, not the box that the other window shows.
        w.calculator.search = stub({150, 20}, false);
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        const auto rows = table_rows(w.results_table);
        // Thickness, depth, weight, ratio and the two limits of c come before the search, so six
        // rows stand and the warning is the seventh.
        QCOMPARE(int(rows.size()), 7);
        QCOMPARE(rows[6], (QStringList{"Warning", "", "", "Could not find valid dimensions to satisfy Moment demand."}));
        // With success reported the design is shown, its check NG.
        w.calculator.search = stub({150, 20}, true);
        // Same point and same demand, with only the success flag changed: the calculator trusts
        // the flag to go on, and the check row then tells the truth about the capacity.
        w.calculate_button->click();
        QCOMPARE(w.results_table->rowCount(), 26);
        QCOMPARE(row_of_split(w, 15).at(1), QString("NG"));
        QCOMPARE(row_of_split(w, 15).at(3), QString("ΦMn (481.62 kN·m) < Mu (500.00 kN·m)"));
    }

    void split_hidden_fields_are_emptied()
    {
        DialogRecorder dialogs;
        SplitGui w;
        split_equal(w);
        w.check_box(w.stiffener)->setChecked(true);
        QVERIFY(!w.calculate_button->isEnabled());
        type_into(&w, "a_edit", "1300");
        QVERIFY(w.calculate_button->isEnabled());
        w.check_box(w.stiffener)->setChecked(false);
        // The text is removed and not just hidden, so ticking the box again would start with an
        // empty spacing and not with 1300.
        QVERIFY(w.edit(w.a)->text().isEmpty());
        // The emptied field is no longer needed, so it does not hold the button back.
        QVERIFY(w.calculate_button->isEnabled());
        // Persian unequal item: the flange rows shown, bf and tf emptied.
        choose(&w, "language_combo", 0);
        QCOMPARE(w.combo(w.frame_type)->currentIndex(), 0);  // back on the first item
        // The switch to Persian has put the section back on its first item, so the unequal item is
        // chosen afterwards.
        choose(&w, "section_type_combo", 1);
        QCOMPARE(w.combo(w.section_type)->currentText(), QString("مقطع I شکل نامتقارن"));
        QVERIFY(w.edit(w.bf_top)->isVisibleTo(&w));
        QVERIFY(w.edit(w.bf)->text().isEmpty());
        QVERIFY(w.edit(w.tf)->text().isEmpty());
    }

    void split_switch_and_save()
    {
        DialogRecorder dialogs;
        SplitGui w;
        // Nothing held: the warning box.
        w.save_to_excel_button_pushed();
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().text, QString("ابتدا محاسبات را انجام دهید."));
        split_equal(w);
        choose(&w, "section_type_combo", 1);
        choose(&w, "c_top_bot_equal_combo", 1);
        for (const auto& [name, text] : Values{{"bf_top", "200"}, {"bf_bot", "250"}, {"tf_top", "15"}, {"tf_bot", "20"}})
            type_into(&w, name + "_edit", text);
        w.calculate_button->click();
        QCOMPARE(w.results_table->rowCount(), 31);
        // Kept to compare with the table after the switch and with the first data row of the saved
        // file.
        const auto rows = table_rows(w.results_table);
        // To Persian: the headers change, the rows do not, the options go back.
        choose(&w, "language_combo", 0);
        QCOMPARE(table_headers(w.results_table), (QStringList{"پارامتر", "مقدار", "واحد", "توضیحات"}));
        QCOMPARE(table_rows(w.results_table), rows);
        // Both combos stood on index 1 before the switch.
        QCOMPARE(w.combo(w.section_type)->currentIndex(), 0);
        QCOMPARE(w.combo(w.frame_type)->currentIndex(), 0);
        // The section is back on equal flanges, so the separate flange fields are hidden, and
        // hidden fields are emptied.
        QVERIFY(w.edit(w.bf_top)->text().isEmpty());
        QCOMPARE(w.language_combo->itemText(0), QString("فارسی"));
        // A cancelled save: the information box.
        dialogs.clear();
        w.save_to_excel_button_pushed();
        QCOMPARE(dialogs.save_requests.size(), std::size_t(1));
        QCOMPARE(dialogs.save_requests[0].title, QString("Save Excel File"));
        // No file name is proposed, unlike in the other window: the dialog opens with no path or
        // with just a folder.
        QVERIFY(dialogs.save_requests[0].proposed_path.isEmpty() ||
                QFileInfo(dialogs.save_requests[0].proposed_path).isDir());
        // A cancelled save is confirmed in a box here, while the other window stays silent.
        QCOMPARE(dialogs.last().title, QString("اطلاعات"));
        // U+200C is the zero-width non-joiner inside the Persian word. It is invisible in an
        // editor, so it is written as an escape; leaving it out would make the texts differ.
        QCOMPARE(dialogs.last().text, QString("ذخیره\u200cسازی لغو شد."));
        // Saved: the Persian headers above the English rows.
        QTemporaryDir dir;
        const QString path = dir.filePath("split.xlsx");
        dialogs.save_answers << path;
        w.save_to_excel_button_pushed();
        QCOMPARE(dialogs.last().title, QString("موفقیت"));
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(int(sheets.size()), 1);
        QCOMPARE(sheets[0].name, QString("Sheet1"));
        const auto saved = sheets[0].rows();
        // One header row and the 31 rows of the design with separate depths.
        QCOMPARE(int(saved.size()), 32);
        QCOMPARE(saved[0], (QStringList{"پارامتر", "مقدار", "واحد", "توضیحات"}));
        // The rows are written as they are shown, still in English. This window does not calculate
        // again for the file, which is why headers and rows can differ in language.
        QCOMPARE(saved[1], rows[0]);
        // Every shown number below the headers is a number cell, the rest text.
        for (const auto& [at, cell] : sheets[0].cells)
            QCOMPARE(cell.number, at.first > 0 && ui::shown_number(cell.shown()).has_value());
    }

    void split_class_saves_four_columns()
    {
        // Uses the calculator class without any window. It receives the text table by pointer, so
        // the table is declared first and outlives it. The headers are the one text given to it
        // for this save.
        ui::TextTable texts;
        texts.add("table_headers", QStringList{"Parameter", "Value", "Unit", "Description"},
                  QStringList{"پارامتر", "مقدار", "واحد", "توضیحات"});
        kelvaron::calc::prequalified::rbs::split::RBSCalculator c("en", &texts);
        QTemporaryDir dir;
        const QString path = dir.filePath("rows.xlsx");
        c.save_to_excel({{"Beam Depth", "430.00", "mm", "h = 400.00 + 2*15.00 = 430.00 mm"}}, path);
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(int(sheets.size()), 1);
        const auto rows = sheets[0].rows();
        QCOMPARE(int(rows.size()), 2);
        QCOMPARE(rows[0], (QStringList{"Parameter", "Value", "Unit", "Description"}));
        QCOMPARE(rows[1], (QStringList{"Beam Depth", "430.00", "mm", "h = 400.00 + 2*15.00 = 430.00 mm"}));
        // Cells are keyed by row and column, both from 0, so {1, 1} is the value in the first row
        // below the headers.
        QVERIFY(sheets[0].cells.at({1, 1}).number);  // 430.00, shown with two decimals
        QCOMPARE(sheets[0].cells.at({1, 1}).number_format, QString("0.00"));
        // The description contains figures but is not a number as a whole, so it stays text.
        QVERIFY(!sheets[0].cells.at({1, 3}).number);
        // A path that cannot be written passes the failure on.
        bool failed = false;
        try {
            // The folders do not exist under the temporary directory and are not created, so the
            // write fails. The error has to reach the caller, because this class has no window in
            // which to report it.
            c.save_to_excel({}, dir.filePath("no/such/folder/rows.xlsx"));
        } catch (const std::runtime_error&) {
            failed = true;
        }
        // Catches the case where nothing was thrown and the save passed for a success.
        QVERIFY(failed);
    }

    void split_class_frame_of_no_class_and_invalid_inputs()
    {
        ui::TextTable texts;
        texts.add("error_invalid_input", "Please enter positive values.", "لطفاً مقادیر مثبت وارد کنید.");
        kelvaron::calc::prequalified::rbs::split::RBSCalculator c("en", &texts);
        // With the fixed point a 150 and c 20 the moment is 481.62 again, so the factor can be
        // read off the design row.
        c.search = stub({150, 20}, true);
        kelvaron::calc::prequalified::rbs::split::RbsInputs x;
        x.frame_type = "Ordinary";  // neither class: no ratio test, Φm 0.9
        // A Persian section name given to a calculator set to English: the section is still taken
        // as the equal one with bf and tf.
        x.section_type = "مقطع I شکل متقارن";
        x.mu = 300;
        x.vu = 400;
        x.hw = 400;
        x.tw = 10;
        x.fy = 345;
        x.e = 200000;
        x.span = 1;  // 1000/430 = 2.33, no warning for a frame of no class
        x.weight = 60;
        x.bf = 200;
        x.tf = 15;
        const auto rows = c.calculate(x);
        // The full count shows that the ratio of 2.33 added no warning and the unknown frame name
        // stopped nothing.
        QCOMPARE(int(rows.size()), 26);
        // 0.90·481.62 = 433.458, shown as 433.46: a frame of neither class gets the lower factor.
        QCOMPARE(rows[14][3], QString("ΦMn = 0.90 * 481.62 = 433.46 kN·m"));
        // One zero in inputs that have just produced a design, so the refusal can only be due to
        // tw.
        x.tw = 0;
        QString message;
        try {
            c.calculate(x);
        } catch (const kelvaron::calc::prequalified::rbs::split::RbsValueFailure& f) {
            // The failure carries a finished text from the table, ready to be shown. If nothing
            // were thrown, message would stay empty and the comparison below would fail.
            message = f.text;
        }
        QCOMPARE(message, QString("Please enter positive values."));
    }

    // ---- the genetic-search functions ---------------------------------------

    void calculations_validate_inputs_data()
    {
        QTest::addColumn<double>("hw");
        QTest::addColumn<double>("tf");
        QTest::addColumn<double>("span");
        QTest::addColumn<double>("weight");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("warning");  // empty: no warning row
        // This English name is paired with Persian in one row below. There it matches no frame:
        // 3000/500 = 6 is under the limit of 7, yet only the frame name is reported.
        const QString special = "Special Moment Frame";
        // h = hw + 2·tf; ratio span·1000/h.
        QTest::newRow("tf 50") << 400.0 << 50.0 << 6.0 << 60.0 << special << "en" << "";
        QTest::newRow("tf 50.01") << 400.0 << 50.01 << 6.0 << 60.0 << special << "en"
                                  << "Flange thickness (50.01 mm) exceeds 50 mm.";
        QTest::newRow("h 1000") << 970.0 << 15.0 << 10.0 << 60.0 << special << "en" << "";
        QTest::newRow("h 1000.01") << 970.01 << 15.0 << 10.0 << 60.0 << special << "en"
                                   << "Beam depth (1000.01 mm) exceeds 1000 mm.";
        QTest::newRow("weight 450") << 400.0 << 15.0 << 6.0 << 450.0 << special << "en" << "";
        QTest::newRow("weight 450.01") << 400.0 << 15.0 << 6.0 << 450.01 << special << "en"
                                       << "Beam weight (450.01 kg/m) exceeds 450 kg/m.";
        // h 500: 3500/500 = 7 exactly; 3495/500 = 6.99.
        QTest::newRow("ratio 7") << 470.0 << 15.0 << 3.5 << 60.0 << special << "en" << "";
        QTest::newRow("ratio 6.99") << 470.0 << 15.0 << 3.495 << 60.0 << special << "en"
                                    << "Span-to-depth ratio (6.99) is less than 7.";
        QTest::newRow("intermediate 4.99") << 470.0 << 15.0 << 2.495 << 60.0 << "Intermediate Moment Frame" << "en"
                                           << "Span-to-depth ratio (4.99) is less than 5.";
        QTest::newRow("intermediate 5") << 470.0 << 15.0 << 2.5 << 60.0 << "Intermediate Moment Frame" << "en" << "";
        // An English frame text with Persian rows: invalid frame, no ratio test.
        QTest::newRow("other language frame") << 470.0 << 15.0 << 3.0 << 60.0 << special << "fa"
                                              << "نوع قاب نامعتبر: Special Moment Frame";
        // The same beam as in the 6.99 row, with name and language now both Persian, so the frame
        // is recognised and the ratio test applies again.
        QTest::newRow("persian ratio") << 470.0 << 15.0 << 3.495 << 60.0 << "قاب خمشی ویژه" << "fa"
                                       << "نسبت دهانه به عمق (6.99) کمتر از 7 است.";
    }
    void calculations_validate_inputs()
    {
        QFETCH(double, hw);
        QFETCH(double, tf);
        QFETCH(double, span);
        QFETCH(double, weight);
        QFETCH(QString, frame);
        QFETCH(QString, language);
        QFETCH(QString, warning);
        namespace rc = kelvaron::calc::prequalified::rbs::rbs_calculations;
        // The function gets its numbers directly, without the fields of a window. Mu and Vu are
        // set because a value that is not positive would end the check before any limit is looked
        // at.
        rc::ValidationInput in;
        in.mu = 300;
        in.vu = 400;
        in.hw = hw;
        in.tw = 10;
        in.fy = 345;
        in.E = 200000;
        in.span = span;
        in.weight = weight;
        in.frame_type = frame;
        in.plates.bf = 200;
        in.plates.tf = tf;
        const rc::Validation v = rc::validate_inputs(in, language);
        // Flange thickness, depth, weight, ratio, then the warning row.
        QCOMPARE(v.flag, !warning.isEmpty());
        // The four rows are there in both cases; the flag and a fifth row mark a broken limit.
        QCOMPARE(int(v.rows.size()), warning.isEmpty() ? 4 : 5);
        if (!warning.isEmpty()) QCOMPARE(v.rows.back().desc, warning);
        QCOMPARE(v.rows[0].value, QString::fromStdString(format_fixed(tf, 2)));
    }

    void calculations_refuse_zero_and_other_languages()
    {
        namespace rc = kelvaron::calc::prequalified::rbs::rbs_calculations;
        rc::ValidationInput in;
        in.mu = 300;
        in.vu = 0;  // zero: only the error row, whatever else is wrong
        // Depth 2000 + 2·60 = 2120, weight 900, flange 60, ratio 1000/2120 = 0.47 and the frame
        // name would each bring a warning. None may appear, because the test for positive values
        // ends the check first.
        in.hw = 2000;
        in.tw = 10;
        in.fy = 345;
        in.E = 200000;
        in.span = 1;
        in.weight = 900;
        in.frame_type = "x";
        in.plates.bf = 200;
        in.plates.tf = 60;
        const rc::Validation v = rc::validate_inputs(in, "en");
        QVERIFY(v.flag);
        QCOMPARE(int(v.rows.size()), 1);
        // The message stands in the value cell of this row, not in the description cell where the
        // limit warnings go. The extra parentheses keep the commas in the braces from splitting
        // the macro's argument.
        QVERIFY((v.rows[0] == rc::Row{"Error", "Please enter positive values.", "", ""}));
        QCOMPARE(rc::validate_inputs(in, "fa").rows[0].value, QString("لطفاً مقادیر مثبت وارد کنید."));
        bool refused = false;
        try {
            // A language other than "en" and "fa" is refused with an exception instead of falling
            // back to one of them, even though the inputs are wrong as well.
            rc::validate_inputs(in, "de");
        } catch (const std::invalid_argument&) {
            refused = true;
        }
        QVERIFY(refused);
    }

    void calculations_genetic_parameters()
    {
        namespace rc = kelvaron::calc::prequalified::rbs::rbs_calculations;
        rc::ParametersInput in;
        // The cuts choice is left at its default, which is one common depth; it is changed further
        // down for the second run.
        in.section_type = "Asymmetric I-Section";
        in.frame_type = "Special Moment Frame";
        in.mu = 300;
        in.plates.bf_top = 100;
        in.plates.bf_bot = 300;
        in.plates.tf_top = 15;
        in.plates.tf_bot = 15;
        in.hw = 400;
        in.tw = 10;
        in.fy = 345;
        // One depth on 100 and 300: the error row, no values.
        const rc::Parameters none = rc::calculate_rbs_parameters(in, "en");
        QVERIFY(none.flag);
        // The results are optionals and stay empty when the flag is set, so a caller has to look
        // at the flag before reading them.
        QVERIFY(!none.a && !none.Zx_rbs);
        QCOMPARE(int(none.rows.size()), 1);
        QCOMPARE(none.rows[0].value, QString("No common c value exists for bf_top = 100.00 mm and bf_bot = 300.00 mm"));
        QCOMPARE(rc::calculate_rbs_parameters(in, "fa").rows[0].value,
                 QString("هیچ مقدار c مشترکی برای bf_top = 100.00 mm و bf_bot = 300.00 mm وجود ندارد."));
        // Two depths on the same flanges are searched: depth, two radii, a, b,
        // c_top, c_bot, zone, Sh, Zx, M, ΦMn, check.
        in.c_top_bot_equal = false;
        // A fixed seed makes the search repeat the same draws in each test run. The engine is
        // passed in by the caller; the calls above needed none, as they end before the search.
        optimise::RandomEngine random(5);
        const rc::Parameters two = rc::calculate_rbs_parameters(in, "en", random);
        QVERIFY(!two.flag);
        QCOMPARE(int(two.rows.size()), 13);

        // Equal flanges: the search ends near a_max 150 and c_min 20; Zx is
        // (bf − 2c)·tf·(h − tf) + tw·hw²/4 at the found c; b 0.65·430.
        rc::ParametersInput eq;
        eq.section_type = "Symmetric I-Section";
        eq.frame_type = "Special Moment Frame";
        eq.mu = 300;
        eq.plates.bf = 200;
        eq.plates.tf = 15;
        eq.hw = 400;
        eq.tw = 10;
        eq.fy = 345;
        optimise::RandomEngine r1(8);
        const rc::Parameters p = rc::calculate_rbs_parameters(eq, "en", r1);
        QCOMPARE(int(p.rows.size()), 11);
        // Wider than the half millimetre asked of the window: here the result just has to lie near
        // the corner.
        QVERIFY(std::abs(*p.a - 150) <= 3);
        QVERIFY(std::abs(*p.c_top - 20) <= 3);
        QCOMPARE(*p.b, 279.5);
        // Worked again from the c that was found, so the near exact tolerance holds wherever the
        // search stopped. 415 is h − tf = 430 − 15; at c = 20 the sum would be 1396000.
        QVERIFY(std::abs(*p.Zx_rbs - ((200 - 2 * *p.c_top) * 15 * 415 + 10 * 400.0 * 400 / 4)) < 1e-6);
        QCOMPARE(p.rows.back().value, QString("Satisfied"));
        // ΦMn equal to Mu is satisfied, in Persian too: the same draws again.
        eq.mu = *p.Zx_rbs * 345 * 1e-6;
        eq.frame_type = "قاب خمشی ویژه";
        // A new engine with the same seed. r1 has already been used and would go on with other
        // draws, giving another Zx, and the demand set from the first run would no longer equal
        // the capacity.
        optimise::RandomEngine r2(8);
        const rc::Parameters at = rc::calculate_rbs_parameters(eq, "fa", r2);
        QCOMPARE(at.rows.back().value, QString("تأمین است"));
        // A hundredth above the capacity is enough to turn the check, so the comparison has no
        // tolerance of that size. The frame name goes back to English because the language does.
        eq.mu += 0.01;
        eq.frame_type = "Special Moment Frame";
        optimise::RandomEngine r3(8);
        QCOMPARE(rc::calculate_rbs_parameters(eq, "en", r3).rows.back().value, QString("Not Satisfied"));
    }
};

// Supplies main with the QApplication that widgets need and runs the class. The moc include must
// stay below the class: with Q_OBJECT in a .cpp file, the generated meta-object code has to be
// compiled in here.
QTEST_MAIN(RbsWindowsTest)
#include "rbs_windows_test.moc"
