// The composite-beam windows driven as a user would: the effective slab
// width, the channel connectors and the headed studs.
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "calculators/composite/channel_shear_connector_calculator/channel_shear_ui.h"
#include "calculators/composite/composite_section/composite_beam_ui.h"
#include "calculators/composite/composite_section/ui.h"
#include "calculators/composite/shear_stud_calculations/ShearStudCalculatorGUI.h"
#include "framework/dialogs.h"
#include "framework/program_folder.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using namespace kelvaron::ui;
using kelvaron::test::choose;
using kelvaron::test::DialogRecorder;
using kelvaron::test::table_column;
using kelvaron::test::table_rows;
using kelvaron::test::type_into;
using kelvaron::test::type_all;
using CompositeBeamGUI = kelvaron::calc::composite::composite_section::composite_beam_ui::CompositeBeamGUI;
using ChannelShearCalculator =
    kelvaron::calc::composite::channel_shear_connector_calculator::channel_shear_ui::ChannelShearCalculator;
using ChannelShearConnectorUI = kelvaron::calc::composite::composite_section::ui::ChannelShearConnectorUI;
using ShearStudCalculatorGUI = kelvaron::calc::composite::shear_stud_calculations::shear_stud_calculator_gui::ShearStudCalculatorGUI;

namespace {

// The channel example: f'c 25, Fy 240, As 5000, L 8000, s1 3000, ts 100,
// channel 8 / 5 / 100, n 4.
const QList<QPair<QString, QString>> kChannelExample = {
    {"span", "8000"}, {"beam_spacing_left", "3000"}, {"fc", "25"},    {"fy", "240"},    {"as", "5000"},
    {"ts", "100"},    {"tf_ch", "8"},                {"tw_ch", "5"}, {"la", "100"},    {"n", "4"}};

// The stud example: L 8000, s1 2000, ts 100, f'c 25, Fy 240, As 5000, Asa 200, Fu 400, n 20.
const QList<QPair<QString, QString>> kStudExample = {
    {"L", "8000"}, {"s1", "2000"}, {"ts", "100"}, {"fc", "25"}, {"Fy", "240"},
    {"As", "5000"}, {"Asa", "200"}, {"Fu", "400"}, {"nStud", "20"}};

}  // namespace

// Drives three composite-beam windows and one inert frame by typing into named fields, choosing
// combo entries and clicking buttons, then compares the result tables as text. Tests build their
// own window and DialogRecorder, so results do not carry over between them; what they share is the
// program folder set once at the start and the two example input lists. The usual path is type,
// check that Calculate is enabled, click, read the table and confirm which message boxes were
// recorded. Refusals are reached by calling the calculate slot directly where bad input has
// disabled the button.
class CompositeWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot once before the first test, so the program folder is already set when
    // a window is constructed.
    void initTestCase() { kelvaron::set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    // ------------------------------------------------------ effective width
    void width_window_starts_empty_in_persian()
    {
        // The recorder is declared before the window so that it exists while the window is built
        // and outlives it. The empty-messages check at the end therefore covers construction as
        // well.
        DialogRecorder dialogs;
        CompositeBeamGUI w;
        QCOMPARE(w.windowTitle(), QString("محاسبه\u200cگر عرض مؤثر تیر مرکب"));
        QVERIFY(!w.calculate_button->isEnabled());
        // This window has no save button, so the member itself is tested for null; the channel
        // window further down does have one.
        QVERIFY(!w.save_button);
        // The check box carries no text of its own. The question stands in a separate label under
        // the same key, which is why both are compared.
        QCOMPARE(w.checks["unequal_spacing"]->text(), QString());
        QCOMPARE(w.labels["unequal_spacing"]->text(), QString("فاصله نامساوی در دو طرف؟"));
        // isVisibleTo asks whether the field would show if the window were shown. The window is
        // not shown in this test, so isVisible would be false for each field and prove nothing.
        QVERIFY(!w.entries["beam_spacing_right"]->isVisibleTo(&w));
        QVERIFY(!w.entries["slab_edge"]->isVisibleTo(&w));
        QCOMPARE(w.results_table->maximumWidth(), 433);  // the widest it takes; it shares a narrower panel
        QCOMPARE(w.language_combo->itemText(0), QString("فارسی"));
        QVERIFY(dialogs.messages.empty());
    }

    // Qt Test pairs this with the slot of the same name without _data and runs that slot once per
    // row, each time with a new window. The left spacing is not a column because the test body
    // types 3000 for it throughout.
    void width_window_cases_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("span");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("edge");
        // The expected value column from top to bottom. Its length is part of the check: four rows
        // for equal spacing, six for unequal, five for an edge beam.
        QTest::addColumn<QStringList>("shown");
        // L/8 = 1000 against s1/2 = 1500.
        QTest::newRow("internal, equal") << 0 << false << "8000" << "" << ""
                                         << QStringList{"8000.0", "3000.0", "1000.0", "2000.0"};
        // The left side is min(1000, 1500) = 1000 and the right side min(1000, 1600/2) = 800,
        // giving 1800 in total. The right spacing and a second side width add the two extra rows.
        QTest::newRow("internal, unequal") << 0 << true << "8000" << "1600" << ""
                                           << QStringList{"8000.0", "3000.0", "1600.0", "1000.0", "800.0", "1800.0"};
        // With the box ticked but no right spacing typed, the left value stands in for it: 3000 is
        // shown twice and both sides come to 1000.
        QTest::newRow("unequal, right empty") << 0 << true << "8000" << "" << ""
                                              << QStringList{"8000.0", "3000.0", "3000.0", "1000.0", "1000.0", "2000.0"};
        // Two-sided: min(1000, 400) + min(1000, 1500).
        QTest::newRow("edge 400") << 1 << false << "8000" << "" << "400"
                                  << QStringList{"8000.0", "3000.0", "400.0", "400.0", "1400.0"};
        // An empty edge distance is 0; a letter in the hidden right spacing blocks nothing.
        QTest::newRow("edge empty") << 1 << true << "8000" << "x" << ""
                                    << QStringList{"8000.0", "3000.0", "0.0", "0.0", "1000.0"};
        // Shortest texts take the exponent form below 0.0001: L/8 = 1e-05.
        QTest::newRow("tiny span") << 0 << false << "0.00008" << "" << ""
                                   << QStringList{"8e-05", "3000.0", "1e-05", "2e-05"};
    }
    // Runs one row: sets the tick, types the texts, picks the beam type, calculates and compares
    // the value column.
    void width_window_cases()
    {
        QFETCH(int, type);
        QFETCH(bool, ticked);
        QFETCH(QString, span);
        QFETCH(QString, right);
        QFETCH(QString, edge);
        QFETCH(QStringList, shown);
        DialogRecorder dialogs;
        CompositeBeamGUI w;
        w.checks["unequal_spacing"]->setChecked(ticked);
        type_all(&w, {{"span", span}, {"beam_spacing_left", "3000"}, {"beam_spacing_right", right}, {"slab_edge", edge}});
        // The beam type is chosen after the typing, so the slab edge text is entered while that
        // field is still hidden. The 400 of the edge row must survive the switch to be used in the
        // calculation.
        choose(&w, "beam_type_combo", type);
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        // Column 1 holds the values and column 0 their names. The comparison is on the shown text,
        // so a change from "1000.0" to "1000" fails here too.
        QCOMPARE(table_column(w.results_table, 1), shown);
        // An accepted input must calculate without a message box; a row that was refused would
        // leave its message here.
        QVERIFY(dialogs.messages.empty());
    }

    // Breaks two inputs at once and repairs them one by one, which fixes the order of the checks:
    // span first, then left spacing, then slab edge. Only the first broken rule is reported at a
    // time.
    void width_window_refuses_in_order_and_keeps_the_table()
    {
        DialogRecorder dialogs;
        CompositeBeamGUI w;
        type_all(&w, {{"span", "8000"}, {"beam_spacing_left", "3000"}});
        w.calculate_button->click();
        // The table of a good calculation, kept to prove that the three refusals below leave it as
        // it was.
        const auto before = table_rows(w.results_table);
        type_into(&w, "span_edit", "0");
        type_into(&w, "beam_spacing_left_edit", "abc");
        QVERIFY(!w.calculate_button->isEnabled());
        // click() does nothing on a disabled button, so the slot is called directly to reach its
        // own check of the inputs.
        w.calculate_button_pushed();
        QCOMPARE(dialogs.last().text, QString("طول دهانه باید یک عدد مثبت باشد!"));
        type_into(&w, "span_edit", "8000");
        w.calculate_button_pushed();
        QCOMPARE(dialogs.last().text, QString("فاصله تیر سمت چپ باید یک عدد مثبت باشد!"));
        type_into(&w, "beam_spacing_left_edit", "3000");
        choose(&w, "beam_type_combo", 1);
        // A negative edge distance is refused, while an empty one counts as 0 in the cases above.
        // The limit is therefore "not negative" rather than "positive", as the message says.
        type_into(&w, "slab_edge_edit", "-1");
        w.calculate_button_pushed();
        QCOMPARE(dialogs.last().text, QString("فاصله لبه دال باید یک عدد غیرمنفی باشد!"));
        QCOMPARE(dialogs.last().title, QString("خطا"));
        // The table still shows the four rows of the internal beam although the edge beam is now
        // selected. Neither the refusals nor the change of beam type touches it.
        QCOMPARE(table_rows(w.results_table), before);
    }

    // Switches the language with a result on show, then clears. The names and headers must follow
    // the language while the selection and the numbers stay.
    void width_window_follows_the_language_and_clears()
    {
        DialogRecorder dialogs;
        CompositeBeamGUI w;
        choose(&w, "beam_type_combo", 1);
        type_all(&w, {{"span", "8000"}, {"beam_spacing_left", "3000"}, {"slab_edge", "400"}});
        w.calculate_button->click();
        QCOMPARE(table_column(w.results_table, 0),
                 (QStringList{"طول دهانه", "فاصله تیر", "فاصله لبه دال", "عرض مؤثر (be_side)", "عرض مؤثر کل (be)"}));
        choose(&w, "language_combo", 1);
        // The selected entry keeps its position through the translation: index 1 was chosen in
        // Persian and must still be the edge beam in English.
        QCOMPARE(w.combos["beam_type"]->currentText(), QString("Edge Beam"));
        QCOMPARE(table_column(w.results_table, 0),
                 (QStringList{"Span Length", "Beam Spacing", "Slab Edge Distance", "Effective Width (be_side)",
                              "Total Effective Width (be)"}));
        QCOMPARE(w.results_table->horizontalHeaderItem(1)->text(), QString("Value (mm)"));
        // The total is min(1000, 400) + min(1000, 1500) = 1400 and is the last row. It stays after
        // the switch without a new calculation.
        QCOMPARE(table_column(w.results_table, 1).last(), QString("1400.0"));
        w.clear_button->click();
        // Clear removes the rows altogether and puts the beam type back to its first entry. The
        // span becomes an empty text, which disables Calculate again.
        QCOMPARE(w.results_table->rowCount(), 0);
        QCOMPARE(w.combos["beam_type"]->currentIndex(), 0);
        QCOMPARE(w.entries["span"]->text(), QString());
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(dialogs.messages.empty());
    }

    // ---------------------------------------------------- channel connectors
    void channel_example_shows_its_21_rows_in_english_in_both_languages()
    {
        // Checks the full table of one internal beam with automatic width and a directly typed
        // steel area. The texts are expected in English although the window starts in Persian.
        DialogRecorder dialogs;
        ChannelShearCalculator w;
        // Hidden line fields hold "0"; shown ones start empty.
        QCOMPARE(w.entries["d"]->text(), QString("0"));
        QCOMPARE(w.entries["span"]->text(), QString());
        QVERIFY(!w.calculate_button->isEnabled());
        // Save is enabled from the start, before there is a result. Pressing it then brings a
        // warning, which the saving test below checks.
        QVERIFY(w.save_button->isEnabled());
        type_all(&w, kChannelExample);
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        // Qn = 0.3·(8 + 2.5)·100·√(25·23500)/1000 = 241.44; Vn = 4·Qn = 965.77.
        const std::vector<QStringList> expected = {
            {"Section Input Mode", "Direct As Input"},
            {"Effective Width Mode", "Automatic"},
            {"Span Length (L, mm)", "8000.00"},
            {"Beam Spacing Left (s1, mm)", "3000.00"},
            {"Effective Width per Side (be_side, mm)", "1000.00"},
            {"Total Effective Width (be, mm)", "2000.00"},
            {"Concrete f'c (MPa)", "25.00"},
            {"Concrete Ec (MPa)", "23500.00"},
            {"Steel Fy (MPa)", "240.00"},
            {"Steel Area As (mm²)", "5000.00"},
            {"Slab Thickness ts (mm)", "100.00"},
            {"Concrete Area Ac (mm²)", "200000.00"},
            {"Channel Flange Thickness tf_ch (mm)", "8.00"},
            {"Channel Web Thickness tw_ch (mm)", "5.00"},
            {"Channel Length La (mm)", "100.00"},
            {"Number of Channels n", "4"},
            {"Vu (Concrete Crushing, kN)", "4250.00"},
            {"Vu (Steel Yielding, kN)", "1200.00"},
            {"Required Shear Strength Vu (kN)", "1200.00"},
            {"Nominal Shear Strength per Channel Qn (kN)", "241.44"},
            {"Total Shear Strength Vn (kN)", "965.77"},
        };
        // Compares names and values of the 21 rows in order, so a row inserted or moved fails
        // here. Vu is the smaller of 0.85·25·200000/1000 = 4250 and 240·5000/1000 = 1200.
        QCOMPARE(table_rows(w.results_table), expected);
        choose(&w, "language_combo", 1);
        // The language switch leaves these rows untouched, while the input label checked next does
        // change.
        QCOMPARE(table_rows(w.results_table), expected);
        QCOMPARE(w.labels["fc"]->text(), QString("Concrete f'c (MPa):"));
        QVERIFY(dialogs.messages.empty());
    }

    // The channel count has to be a whole positive number. This is enforced twice, by disabling
    // Calculate while typing and again in the slot itself.
    void channel_counts_must_be_whole()
    {
        DialogRecorder dialogs;
        ChannelShearCalculator w;
        type_all(&w, kChannelExample);
        for (const char* bad : {"2.5", "0", ""}) {
            type_into(&w, "n_edit", bad);
            // The bad text is passed as the failure message, so a failing run names which of the
            // three entries was let through.
            QVERIFY2(!w.calculate_button->isEnabled(), bad);
        }
        // A whole number written with a decimal point is accepted and shown as "3". The rule is
        // about the value and not about how it is typed.
        type_into(&w, "n_edit", "3.0");
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        // Row 15, counted from zero, is the channel count in the internal-beam layout. Other modes
        // add rows ahead of it and shift this index.
        QCOMPARE(table_rows(w.results_table)[15], (QStringList{"Number of Channels n", "3"}));
        // 3·241.443 = 724.33.
        QCOMPARE(table_rows(w.results_table).back(), (QStringList{"Total Shear Strength Vn (kN)", "724.33"}));
        // Refused at Calculate: the box only, the table stays.
        const auto before = table_rows(w.results_table);
        type_into(&w, "n_edit", "2.5");
        // The button is disabled by "2.5", so the slot is called directly. The table must keep the
        // result for three channels.
        w.calculate_button_pushed();
        QCOMPARE(dialogs.last().text,
                 QString("لطفاً مقادیر معتبر و مثبت برای همه فیلدها وارد کنید! فاصله لبه دال می\u200cتواند صفر باشد."));
        QCOMPARE(table_rows(w.results_table), before);
    }

    void channel_edge_beam_at_the_slab_edge_keeps_the_slab_on_its_other_side()
    {
        DialogRecorder dialogs;
        ChannelShearCalculator w;
        // The edge beam is chosen before the example is typed, so the slab edge field is already
        // on show when its held "0" is read.
        choose(&w, "beam_type_combo", 1);
        // A field that shows again shows the "0" it held while hidden.
        QCOMPARE(w.entries["slab_edge"]->text(), QString("0"));
        type_all(&w, kChannelExample);
        // Zero is typed on purpose, because the example list has no slab edge. It is a valid
        // distance, unlike a zero span or count, so Calculate must stay enabled.
        type_into(&w, "slab_edge_edit", "0");
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        const auto rows = table_rows(w.results_table);
        // be = min(1000, 0) + min(1000, 1500) = 1000; Ac = 100000;
        // 0.85·25·100000/1000 = 2125; Vu = min(2125, 1200) = 1200.
        QCOMPARE(rows[4], (QStringList{"Slab Edge Distance (mm)", "0.00"}));
        // Rows after the slab edge sit one place lower than in the internal example, where the
        // side width is row 4 and the crushing force row 16 instead of 17.
        QCOMPARE(rows[5], (QStringList{"Effective Width per Side (be_side, mm)", "0.00"}));
        QCOMPARE(rows[6], (QStringList{"Total Effective Width (be, mm)", "1000.00"}));
        QCOMPARE(rows[17], (QStringList{"Vu (Concrete Crushing, kN)", "2125.00"}));
        QCOMPARE(rows[19], (QStringList{"Required Shear Strength Vu (kN)", "1200.00"}));
        QVERIFY(dialogs.messages.empty());
    }

    // Covers the two input modes the other channel tests leave out, steel plates instead of a
    // typed area and a typed slab width. Switching a mode resets the fields it hides to "0", so
    // going back needs new typing.
    void channel_plates_and_typed_width()
    {
        DialogRecorder dialogs;
        ChannelShearCalculator w;
        type_all(&w, kChannelExample);
        // Ticking the plate input hides As and sets it to "0"; unticking shows "0".
        w.checks["manual_section"]->setChecked(true);
        QCOMPARE(w.entries["as"]->text(), QString("0"));
        // At this point the plate fields are on show but hold no usable sizes, so the complete
        // example typed before the tick no longer satisfies Calculate.
        QVERIFY(!w.calculate_button->isEnabled());
        QCOMPARE(w.checks["manual_section"]->text(), QString("ورودی دستی مقطع I؟"));
        choose(&w, "section_type_combo", 1);
        type_all(&w, {{"d", "400"}, {"tw", "8"}, {"bft", "200"}, {"tft", "12"}, {"bfb", "250"}, {"tfb", "15"}});
        choose(&w, "be_mode_combo", 1);
        // The typed width makes the span unnecessary. It is hidden and set to "0", and that zero
        // must not block Calculate, as the check two lines down shows.
        QCOMPARE(w.entries["span"]->text(), QString("0"));
        type_into(&w, "be_manual_edit", "1500");
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        const auto rows = table_rows(w.results_table);
        // 3 mode rows, the two typed halves 750, total, 4 material rows, 6
        // plates, ts, Ac, 3 channel rows, n, 5 forces.
        QCOMPARE(int(rows.size()), 27);
        QCOMPARE(rows[0], (QStringList{"Section Input Mode", "Manual I-Section"}));
        QCOMPARE(rows[1], (QStringList{"Section Type", "Asymmetric I-Section"}));
        QCOMPARE(rows[2], (QStringList{"Effective Width Mode", "Manual"}));
        QCOMPARE(rows[3], (QStringList{"Effective Width Left (be_side1, mm)", "750.00"}));
        QCOMPARE(rows[4], (QStringList{"Effective Width Right (be_side2, mm)", "750.00"}));
        // 200·12 + 373·8 + 250·15 = 9134; Fy·As = 2192.16 kN; the slab 0.85·25·150000/1000 = 3187.5.
        QCOMPARE(rows[9], (QStringList{"Steel Area As (mm²)", "9134.00"}));
        QCOMPARE(rows[22], (QStringList{"Vu (Concrete Crushing, kN)", "3187.50"}));
        QCOMPARE(rows[23], (QStringList{"Vu (Steel Yielding, kN)", "2192.16"}));
        // Steel governs here, because 2192.16 is below the 3187.50 of the slab.
        QCOMPARE(rows[24], (QStringList{"Required Shear Strength Vu (kN)", "2192.16"}));
        w.checks["manual_section"]->setChecked(false);
        // The 5000 typed at the start is gone once the plates have been used. The area must be
        // typed again before Calculate is enabled.
        QCOMPARE(w.entries["as"]->text(), QString("0"));
        QVERIFY(!w.calculate_button->isEnabled());
        // The left spacing is "Left" only beside a right one.
        choose(&w, "be_mode_combo", 0);
        w.checks["unequal_spacing"]->setChecked(true);
        QCOMPARE(w.labels["beam_spacing_left"]->text(), QString("فاصله تیرها سمت چپ (mm):"));
        w.checks["unequal_spacing"]->setChecked(false);
        QCOMPARE(w.labels["beam_spacing_left"]->text(), QString("فاصله تیرها (mm):"));
        QVERIFY(dialogs.messages.empty());
    }

    // Follows the save button through its outcomes: no result, cancelled dialog, written file, and
    // no result again after Clear. The guide picture is opened on the way.
    void channel_saves_clears_and_shows_its_picture()
    {
        DialogRecorder dialogs;
        ChannelShearCalculator w;
        w.save_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().text, QString("هیچ نتیجه\u200cای برای ذخیره وجود ندارد!"));
        // The missing result is noticed before a file name is asked for, so no save dialog may
        // have been requested.
        QVERIFY(dialogs.save_requests.empty());

        type_all(&w, kChannelExample);
        w.calculate_button->click();
        // A cancelled dialog writes and shows nothing.
        dialogs.clear();
        // No answer is queued in the recorder, which stands for a cancelled dialog. The request is
        // counted but no message follows.
        w.save_button->click();
        QCOMPARE(int(dialogs.save_requests.size()), 1);
        QVERIFY(dialogs.messages.empty());
        QTemporaryDir dir;
        const QString path = dir.filePath("channel.xlsx");
        // Queues the path that the next save dialog returns, so the click below writes a real
        // file. The temporary folder is removed when the test ends.
        dialogs.save_answers << path;
        w.save_button->click();
        QCOMPARE(dialogs.save_requests.back().title, QString("Save Excel File"));
        QCOMPARE(dialogs.last().text, QString("نتایج با موفقیت ذخیره شد!"));
        const auto book = kelvaron::test::read_workbook(path);
        QCOMPARE(int(book.size()), 1);
        const auto sheet = book.front().rows();
        QCOMPARE(sheet.front(), (QStringList{"پارامتر", "مقدار"}));
        // One header row and the 21 result rows. The header is in the window's Persian while the
        // rows keep their English texts.
        QCOMPARE(int(sheet.size()), 22);
        QCOMPARE(sheet.back(), (QStringList{"Total Shear Strength Vn (kN)", "965.77"}));

        // The count of message boxes is taken first, to prove that the picture opens as a window
        // of its own and not as a message.
        const int boxes = int(dialogs.messages.size());
        w.buttons["show_image_button"]->click();
        QCOMPARE(int(dialogs.messages.size()), boxes);
        QWidget* picture = nullptr;
        // The picture is a separate top-level window, so it is looked up by title among the
        // application's windows. Hidden ones are passed over.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowTitle() == "تصویر راهنما" && top->isVisible()) picture = top;
        QVERIFY(picture);
        QCOMPARE(picture->size(), QSize(850, 650));

        w.clear_button->click();
        QCOMPARE(w.results_table->rowCount(), 0);
        // Clear writes "0" into the fields here, even those that started empty, whereas the width
        // window empties them. A zero span is not valid, so Calculate is disabled again.
        QCOMPARE(w.entries["span"]->text(), QString("0"));
        QCOMPARE(w.entries["n"]->text(), QString("0"));
        QVERIFY(!w.calculate_button->isEnabled());
        // Clear also drops the result held for saving: the same button that wrote a file above
        // must warn again.
        w.save_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
    }

    // The earlier frame: built, never shown, nothing connected.
    void channel_shell_is_inert()
    {
        DialogRecorder dialogs;
        ChannelShearConnectorUI w;
        QVERIFY(!w.isVisible());
        QCOMPARE(w.windowTitle(), QString("محاسبه‌گر اتصال برشی کانال"));
        QCOMPARE(w.geometry(), QRect(10, 50, 1450, 750));
        QCOMPARE(w.results_table->rowCount(), 21);
        QCOMPARE(kelvaron::test::table_headers(w.results_table),
                 (QStringList{"پارامتر", "مقدار", "واحد", "توضیحات محاسبات", "وضعیت"}));
        QCOMPARE(w.results_table->maximumWidth(), 650);  // the widest it takes; it shares a narrower panel
        QCOMPARE(w.results_table->columnWidth(2), 60);
        QVERIFY(w.auto_compact_check->isChecked());
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(!w.save_excel_button->isEnabled());
        QCOMPARE(w.texts.text("fa", "n_label"), QString("تعداد کانال‌ها n:"));
        QCOMPARE(w.texts.text("en", "beam_spacing_left_label"), QString("Beam Spacing Left (mm):"));
        // isVisible is true only once the window itself is shown. From here on, the checks tell
        // fields that stay hidden from those that are on show.
        w.show();
        QVERIFY(!w.n_edit->isVisible());
        QVERIFY(!w.manual_isection_check->isVisible());
        QVERIFY(w.results_table->isVisible());
        w.language_combo->setCurrentIndex(1);
        w.manual_isection_check->setChecked(true);
        // The language entry and the tick were both changed just above, yet the language, the
        // title and the section type field stay as they were.
        QCOMPARE(w.language, QString("fa"));
        QCOMPARE(w.windowTitle(), QString("محاسبه‌گر اتصال برشی کانال"));
        QVERIFY(!w.section_type_combo->isVisible());
        QVERIFY(!w.results_table_data);
        QVERIFY(dialogs.messages.empty());
    }

    // ------------------------------------------------------------ headed studs
    void stud_window_starts_with_its_row_names()
    {
        DialogRecorder dialogs;
        ShearStudCalculatorGUI w;
        // The table starts with its 35 row names in place and no values, unlike the width window,
        // which has no rows after Clear.
        QCOMPARE(w.results_table->rowCount(), 35);
        QCOMPARE(w.results_table->item(0, 0)->text(), QString("حالت ورودی مقطع"));
        QCOMPARE(w.results_table->item(34, 0)->text(), QString("کفایت برشگیر"));
        // A value cell may be absent or present with empty text. Both count as blank, and testing
        // the item first avoids reading through a null pointer.
        QVERIFY(!w.results_table->item(0, 1) || w.results_table->item(0, 1)->text().isEmpty());
        QVERIFY(!w.calculate_button->isEnabled());
        type_all(&w, kStudExample);
        QVERIFY(w.calculate_button->isEnabled());
        // The ribs across the beam need Wr/hr and N as well.
        choose(&w, "deck_type_combo", 2);
        QVERIFY(!w.calculate_button->isEnabled());
        type_all(&w, {{"WrHr", "1.5"}, {"N", "2"}});
        QVERIFY(w.calculate_button->isEnabled());
        // A lone minus sign or a word, even in a hidden field, blocks Calculate.
        type_into(&w, "be_manual_edit", "-");
        QVERIFY(!w.calculate_button->isEnabled());
        // The stray text is removed before the next one is tried, so the refusal that follows can
        // only come from the slab thickness.
        type_into(&w, "be_manual_edit", "");
        type_into(&w, "ts_edit", "abc");
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(dialogs.messages.empty());
    }

    // Deck, Wr/hr, N, n; Rg, Rp, Qn, the count shown, Vn, verdict (English).
    void stud_decks_data()
    {
        // Each row sets the deck inputs on top of the stud example, so beam, slab and steel stay
        // the same and Vu is 1200 in each. In these rows the steel side Rg·Rp·80 is below 76.65
        // and so sets Qn.
        QTest::addColumn<int>("deck");
        QTest::addColumn<QString>("wr");
        QTest::addColumn<QString>("per_rib");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("shown");
        // Vu = min(0.85·25·2000·100/1000 = 4250, 240·5000/1000 = 1200) = 1200;
        // Qn = min(0.5·200·√(25·23500)/1000 = 76.65, Rg·Rp·200·400/1000).
        QTest::newRow("plain, Vn = Vu") << 0 << "" << "" << "20"
                                        << QStringList{"1.00", "0.75", "60.00", "20", "1200.00", "Adequate"};
        // 19 studs give 19·60 = 1140, below the 1200 needed. With the row before it, where 20·60
        // equals Vu, this fixes the verdict at "at least Vu" and not "more than Vu".
        QTest::newRow("plain, one short") << 0 << "" << "" << "19"
                                          << QStringList{"1.00", "0.75", "60.00", "19", "1140.00", "Inadequate"};
        // Parallel ribs: Rg 1.0 from Wr/hr 1.5; at 1.49 0.85·0.75·80 = 51.
        QTest::newRow("parallel 1.5") << 1 << "1.5" << "" << "20"
                                      << QStringList{"1.00", "0.75", "60.00", "20", "1200.00", "Adequate"};
        QTest::newRow("parallel 1.49") << 1 << "1.49" << "" << "20"
                                       << QStringList{"0.85", "0.75", "51.00", "20", "1020.00", "Inadequate"};
        // Ribs across with 2 per rib: 0.85·0.6·80 = 40.8; 10 ribs: 816; 15 ribs: 1224.
        QTest::newRow("across, 10 ribs") << 2 << "1.5" << "2" << "20"
                                         << QStringList{"0.85", "0.60", "40.80", "20 (10 × 2)", "816.00", "Inadequate"};
        // Ten more studs in the same ribs lift Vn from 816 to 30·40.8 = 1224. The count is shown
        // with its split, 15 ribs of 2.
        QTest::newRow("across, 15 ribs") << 2 << "1.5" << "2" << "30"
                                         << QStringList{"0.85", "0.60", "40.80", "30 (15 × 2)", "1224.00", "Adequate"};
        // Three per rib: 0.7·0.6·80 = 33.6; 12 ribs: 36·33.6 = 1209.6.
        QTest::newRow("across, 3 per rib") << 2 << "1" << "3" << "36"
                                           << QStringList{"0.70", "0.60", "33.60", "36 (12 × 3)", "1209.60", "Adequate"};
    }
    void stud_decks()
    {
        QFETCH(int, deck);
        QFETCH(QString, wr);
        QFETCH(QString, per_rib);
        QFETCH(QString, count);
        QFETCH(QStringList, shown);
        DialogRecorder dialogs;
        ShearStudCalculatorGUI w;
        // The language is chosen first because the expected verdicts are English, and the
        // calculation writes the verdict in the language of that moment.
        choose(&w, "language_combo", 1);
        type_all(&w, kStudExample);
        choose(&w, "deck_type_combo", deck);
        // Typed after the example so that the row's count replaces its 20. For the plain deck the
        // two rib texts are empty, and Calculate must be enabled all the same.
        type_all(&w, {{"WrHr", wr}, {"N", per_rib}, {"nStud", count}});
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        const QStringList values = table_column(w.results_table, 1);
        QCOMPARE(values.size(), 35);
        // Picks six cells out of the 35 and puts them in the order of the expected list: Rg, Rp,
        // Qn, count, Vn and verdict. Moving a row in the window means changing these indices.
        QCOMPARE((QStringList{values[27], values[28], values[32], values[26], values[33], values[34]}), shown);
        QCOMPARE(values[31], QString("1200.00"));
        QVERIFY(dialogs.messages.empty());
    }

    // Works through the width and section modes in one window, one change at a time, so that text
    // left over from an earlier mode would show up in a later result.
    void stud_widths_and_sections()
    {
        DialogRecorder dialogs;
        ShearStudCalculatorGUI w;
        type_all(&w, kStudExample);
        // Unequal spacing: s2 3000 gives min(1000, 1500) on the right too.
        w.checks["unequal_spacing"]->setChecked(true);
        QCOMPARE(w.labels["s1"]->text(), QString("فاصله تیرها (چپ) (mm):"));
        type_into(&w, "s2_edit", "3000");
        w.calculate_button->click();
        QStringList v = table_column(w.results_table, 1);
        // Rows 0 and 2 are the two modes, then come L, s1, s2, the slab edge, the side width and
        // the total. The slab edge has no meaning for an internal beam and shows a dash.
        QCOMPARE((QStringList{v[0], v[2], v[3], v[4], v[5], v[6], v[7], v[8]}),
                 (QStringList{"ورودی مساحت فولاد", "اتوماتیک", "8000.00", "2000.00", "3000.00", "-", "1000.00",
                              "2000.00"}));
        QCOMPARE(v[10], QString("23500.00"));
        QCOMPARE(v[26], QString("20"));
        QCOMPARE(v[34], QString("کافی"));
        // Unticked, the right spacing keeps its text but is not read.
        w.checks["unequal_spacing"]->setChecked(false);
        QCOMPARE(w.labels["s1"]->text(), QString("فاصله تیرها (mm):"));
        w.calculate_button->click();
        QCOMPARE(table_column(w.results_table, 1)[5], QString("-"));
        // Edge beam 300 from the slab edge: 300 + min(1000, 1000) = 1300.
        choose(&w, "beam_type_combo", 1);
        // The unequal spacing box belongs to the internal beam and must disappear for an edge
        // beam. isVisibleTo is used because the window is not shown.
        QVERIFY(!w.checks["unequal_spacing"]->isVisibleTo(&w));
        type_into(&w, "edgeDist_edit", "300");
        w.calculate_button->click();
        v = table_column(w.results_table, 1);
        QCOMPARE((QStringList{v[6], v[7], v[8]}), (QStringList{"300.00", "300.00", "1300.00"}));
        // Symmetric plates 200 / 10 / 300 / 6: As = 4000 + 1680 = 5680.
        w.checks["manual_isection"]->setChecked(true);
        // The clear web height is 300 - 2·10 = 280, so the web adds 280·6 = 1680 to the 2·200·10 =
        // 4000 of the flanges.
        type_all(&w, {{"bf", "200"}, {"tf", "10"}, {"d", "300"}, {"tw", "6"}});
        w.calculate_button->click();
        v = table_column(w.results_table, 1);
        QCOMPARE((QStringList{v[0], v[1], v[12], v[13], v[15], v[19]}),
                 (QStringList{"ورودی دستی مقطع I", "مقطع I متقارن", "5680.00", "200.00", "-", "300.00"}));
        // Typed width 1500 on an edge beam: all of it on one side.
        choose(&w, "be_mode_combo", 1);
        type_into(&w, "be_manual_edit", "1500");
        w.calculate_button->click();
        v = table_column(w.results_table, 1);
        // Span, spacings and slab edge show a dash although their fields still hold text, because
        // the typed width makes them irrelevant.
        QCOMPARE((QStringList{v[3], v[4], v[5], v[6], v[7], v[8]}),
                 (QStringList{"-", "-", "-", "-", "1500.00", "1500.00"}));
        QVERIFY(dialogs.messages.empty());
    }

    void stud_refusals_language_and_clear()
    {
        DialogRecorder dialogs;
        ShearStudCalculatorGUI w;
        type_all(&w, kStudExample);
        w.calculate_button->click();
        const auto before = table_rows(w.results_table);
        // A fractional count leaves Calculate enabled in this window and is refused only during
        // the calculation, so an ordinary click reaches the message. The channel window disables
        // its button instead.
        type_into(&w, "nStud_edit", "2.7");
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        QCOMPARE(dialogs.last().title, QString("Error"));
        QCOMPARE(dialogs.last().text, QString("خطا در محاسبات: تعداد برشگیرها (n) باید عدد صحیح مثبت باشد!"));
        // A refused calculation keeps the earlier table, so what is shown may belong to older
        // inputs than the ones typed.
        QCOMPARE(table_rows(w.results_table), before);
        choose(&w, "deck_type_combo", 2);
        // 21 studs cannot be divided into ribs of 2, since 21/2 = 10.5. The refusal has to name N.
        type_all(&w, {{"nStud", "21"}, {"WrHr", "1.5"}, {"N", "2"}});
        w.calculate_button->click();
        QCOMPARE(dialogs.last().title, QString("Error"));
        QVERIFY(dialogs.last().text.contains("(N)"));

        choose(&w, "language_combo", 1);
        QCOMPARE(w.combos["deck_type"]->currentText(), QString("Formed Deck (Perpendicular)"));
        QCOMPARE(w.results_table->item(0, 0)->text(), QString("Section Input Mode"));
        QCOMPARE(w.results_table->item(33, 0)->text(), QString("Total Shear Strength Vn (kN) = n·Qn"));
        // The language switch gives the rows their English names but drops the values of the
        // earlier calculation. The inputs stay, as the count of 21 shows.
        QVERIFY(!w.results_table->item(0, 1) || w.results_table->item(0, 1)->text().isEmpty());
        QCOMPARE(w.entries["nStud"]->text(), QString("21"));

        w.clear_button->click();
        QCOMPARE(w.results_table->rowCount(), 0);
        QCOMPARE(w.entries["L"]->text(), QString());
        QCOMPARE(w.combos["deck_type"]->currentIndex(), 0);
        QVERIFY(!w.calculate_button->isEnabled());
        // Clear has left the table without rows. Choosing a language builds the 35 named rows
        // again.
        choose(&w, "language_combo", 0);
        QCOMPARE(w.results_table->rowCount(), 35);
        QCOMPARE(w.results_table->item(0, 0)->text(), QString("حالت ورودی مقطع"));
    }
};

QTEST_MAIN(CompositeWindowsTest)
#include "composite_windows_test.moc"
