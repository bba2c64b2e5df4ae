// The moment windows of the folder "Mp-Moment/10-2-5", driven as a user
// drives them: the plastic moment calculator (10-2-5-2) with its charts and
// export, the flexural width-to-thickness classification (table 10-2-2-3),
// the I with plates (10-2-5-3) and the I sections with unequal flanges
// (10-2-5-4, 10-2-5-5).
//
// Expected figures are hand calculations with E = 200000 MPa (r = sqrt(E/Fy)):
//   IPE 200 at Fy 235 (d 200, bf 100, tf 8.5, A 2850, Zx 221000, Sx 194000,
//   Iy 1420000, J 70200, Cw 1.299e10):
//     Mp = 235 * 221000 / 10^6 = 51.935 -> "51.94" (multiplied before dividing;
//     51935000 / 10^6 is the double just above 51.935)
//     ry = sqrt(1420000/2850) = 22.3214, Lp = 1.76 * 22.3214 * 29.1730 = 1146.08
//     rts = sqrt(sqrt(1420000 * 1.299e10) / 194000) = 26.4590, h0 = 191.5
//     term1 = 70200/(194000 * 191.5) = 1.88962e-3,
//     term2 = sqrt(term1^2 + 6.76 (0.7 * 235/200000)^2) = 2.43045e-3
//     Lr = 1.95 * 26.459 * (200000/164.5) * sqrt(4.32007e-3) = 4320.29
//     Mr = 0.7 * 235 * 194000 / 10^6 = 31.913
//     Lb 3000: 51.935 - (51.935 - 31.913)(3000 - 1146.08)/(4320.29 - 1146.08) = 40.24
//     Lb 8000: Fcr = pi^2 E/(302.355)^2 sqrt(1 + 0.078 * 1.88962e-3 * 302.355^2) = 82.15 MPa,
//              Mn = 82.15 * 194000/10^6 = 15.94
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <qcustomplot.h>

#include "calculators/flexure/NominalMomentCalc_10_2_5_4_AsymmetricI.h"
#include "calculators/flexure/NominalMomentCalc_10_2_5_5_AsymmetricI.h"
#include "calculators/flexure/PlasticMomentCalc_10_2_5_2.h"
#include "calculators/flexure/PlasticMomentCalc_10_2_5_3_CustomI.h"
#include "calculators/flexure/SectionSlendernessAppMoment.h"
#include "core/flexure/profile_tables.h"
#include "framework/catalogue.h"
#include "framework/chart/chart_view.h"
#include "framework/launcher/main_menu.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using kelvaron::test::choose;
using kelvaron::test::DialogRecorder;
using kelvaron::test::read_workbook;
using kelvaron::test::table_column;
using kelvaron::test::table_headers;
using kelvaron::test::type_into;
using kelvaron::test::type_all;
using kelvaron::ui::BoxKind;
using kelvaron::ui::ChartWindow;
namespace pm = kelvaron::calc::flexure::plastic_moment_calc_10_2_5_2;
namespace fx = kelvaron::flexure;
using CustomI = kelvaron::calc::flexure::plastic_moment_calc_10_2_5_3_custom_i::PlasticMomentCalcCustomI;
using Slenderness = kelvaron::calc::flexure::section_slenderness_app_moment::SectionSlendernessMoment;
using SinglySymmetric = kelvaron::calc::flexure::nominal_moment_calc_10_2_5_4_asymmetric_i::NominalMomentCalcAsymmetricI;
using SlenderWeb = kelvaron::calc::flexure::nominal_moment_calc_10_2_5_5_asymmetric_i::NominalMomentCalcAsymmetricI;

namespace {

// Folder part of the key given to create_window, together with a file name and a class name. The
// overflow test also compares it with folder_path of the registered windows, so it has to be
// spelled exactly as the registry spells it.
const QString kFolder = "Mp-Moment/10-2-5";

// The result tables have three columns: name, value and unit, counted from 0. This takes the
// middle one, so an index into the returned list is the row number of the table.
QStringList values(const QTableWidget* t) { return table_column(t, 1); }

// Both this and program_picture convert to RGB32, so that comparing two images with QCOMPARE
// compares their pixels and cannot fail merely because the label and the file loader chose
// different formats. ReturnByValue selects the overload of pixmap() that returns an object and not
// a pointer.
QImage shown_picture(const QLabel* frame)
{
    return frame->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32);
}

// Reads the expected picture straight from the guide folder below KELVARON_TEST_PROGRAM_DIR, the
// same folder that initTestCase hands to set_program_folder. A file renamed there has to be
// renamed in the tests that name it too.
QImage program_picture(const QString& name)
{
    return QImage(QDir(KELVARON_TEST_PROGRAM_DIR).filePath("Mp-Moment/10-2-5/Guide-Pic/" + name))
        .convertToFormat(QImage::Format_RGB32);
}

// Finds the charts through Qt parentage: findChildren walks the whole tree below the owner, so a
// chart is counted from its creation until it is deleted, not until it is closed. The order of the
// list carries no meaning, and callers tell charts apart by their titles.
QList<ChartWindow*> charts_of(QWidget* owner) { return owner->findChildren<ChartWindow*>(); }

void close_charts(QWidget* owner)
{
    for (ChartWindow* c : charts_of(owner)) c->close();
    // Deferred deletions wait for control to return to an event loop, which does not happen
    // between two statements of a test. Sending them by hand makes the closed charts vanish from
    // the owner's children now, so that a later charts_of(owner).isEmpty() speaks only of charts
    // opened since.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A size of the size list by its text.
void choose_text(QWidget* w, const QString& combo, const QString& text)
{
    auto* c = w->findChild<QComboBox*>(combo);
    // A failed check inside this helper returns from the helper only. The test is marked as
    // failed, but its slot runs on with the earlier selection, so the first message in the log is
    // the one to read.
    QVERIFY2(c, qPrintable(combo));
    // findText by default matches the whole text and the case, so "80" does not find "180". It
    // gives -1 when there is no such item, which the next check turns into a message naming the
    // list and the text.
    const int i = c->findText(text);
    QVERIFY2(i >= 0, qPrintable(combo + " has no " + text));
    choose(w, combo, i);
}

QStringList items(QWidget* w, const QString& combo)
{
    QStringList out;
    auto* c = w->findChild<QComboBox*>(combo);
    // The test of c stands in the loop condition, so a list that does not exist gives an empty
    // result and no crash. The callers then fail on the expected size or on the first item.
    for (int i = 0; c && i < c->count(); ++i) out << c->itemText(i);
    return out;
}

// The limit state between Lp and Lr as the window writes it in Persian, the language the windows
// open in. The English text below belongs to the same state and is expected after language_combo
// is set to index 1.
const QString kInelasticFa = "کمانش جانبی-پیچشی (غیرالاستیک)";
const QString kInelasticEn = "Inelastic Lateral-Torsional Buckling";

// With KELVARON_SHOTS set to a folder, saves a picture of the window there.
void save_shot(QWidget* w, const QString& name, bool screen = true)
{
    // In an ordinary run the variable is not set and the function does nothing, so the waits below
    // cost no time and no window is shown by it.
    if (!qEnvironmentVariableIsSet("KELVARON_SHOTS")) return;
    QTest::qWait(50);  // a window that maximises itself by a timer has done so
    // Ends a maximised state first, because a resize is meant for a window in its normal state.
    // The fixed 1366 x 768 lets pictures of different windows be compared. Charts are passed with
    // screen = false and keep the size they chose themselves.
    w->showNormal();
    if (screen) w->resize(1366, 768);
    QTest::qWait(200);
    qInfo() << name << "least size" << w->minimumSizeHint() << "shown" << w->size();
    w->grab().save(QString::fromLocal8Bit(qgetenv("KELVARON_SHOTS")) + "/" + name);
    // Windows without a language list, such as the charts, get just the one picture. Where the
    // list exists, a second picture is taken in English and the former language is put back,
    // because some callers go on to compare Persian texts.
    if (auto* l = w->findChild<QComboBox*>("language_combo")) {
        const int before = l->currentIndex();
        l->setCurrentIndex(1);
        QTest::qWait(100);
        qInfo() << name << "English least size" << w->minimumSizeHint();
        w->grab().save(QString::fromLocal8Bit(qgetenv("KELVARON_SHOTS")) + "/en_" + name);
        // Putting the language back does not undo everything a switch does: the plastic moment
        // window returns its lists to the first items, for example from IPE 200 to IPE 80. Checks
        // after a shot can therefore rely on the held result and the typed texts, but not on the
        // selected size.
        l->setCurrentIndex(before);
    }
}

}  // namespace

// Qt Test runs the private slots one after another. A slot whose name ends in _data fills a table
// of rows, and the slot of the same name without the ending runs once for each row and reads it
// with QFETCH. Windows are created anew inside the slots, so selections and results do not carry
// over. What the slots do share is the program folder, the current directory, the temporary folder
// out_ and the tables set by pm::use_tables.
class FlexureWindowsTest : public QObject {
    Q_OBJECT
    QTemporaryDir out_;

private Q_SLOTS:
    // Qt Test calls this slot by its name, once, before the first test. The program folder has to
    // be set before a window is created, as the windows show guide pictures that the tests compare
    // with files from that folder.
    void initTestCase()
    {
        QVERIFY(out_.isValid());
        kelvaron::set_program_folder(KELVARON_TEST_PROGRAM_DIR);
        // From here on a relative file name leads into the temporary folder, so a file written by
        // a window under such a name does not end up where the test was started. QTemporaryDir
        // removes the folder together with its contents when the test object is destroyed.
        QDir::setCurrent(out_.path());
    }

    // ------------------------------------------------ plastic moment 10-2-5-2

    void plastic_moment_opens_with_its_defaults()
    {
        // The recorder has to exist before the window: a box raised in the constructor is then
        // recorded and can be checked, as the failed table check further down does. Without it
        // such a box would wait for a click.
        DialogRecorder dialogs;
        std::unique_ptr<QMainWindow> opened(
            kelvaron::create_window({kFolder, "PlasticMomentCalc_10_2_5_2", "PlasticMomentCalcApp"}));
        // create_window gives a plain QMainWindow. The cast proves that the three names of the key
        // lead to this very class and gives access to its public widgets. The unique_ptr remains
        // the owner, and w must not be deleted.
        auto* w = dynamic_cast<pm::PlasticMomentCalcApp*>(opened.get());
        QVERIFY(w);
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(w->windowTitle(), QString("محاسبه لنگر خمشی - 10_2_5_2"));
        QCOMPARE(w->combos["profile_type"]->currentText(), QString("IPE"));
        const QStringList sizes = items(w, "profile_size_combo");
        QCOMPARE(sizes.size(), 18);
        QCOMPARE(sizes.first(), QString("80"));
        QCOMPARE(sizes.last(), QString("600"));
        QCOMPARE(w->entries["E"]->text(), QString("200000"));
        QCOMPARE(w->entries["Fy"]->text(), QString("235"));
        QCOMPARE(w->entries["Cb"]->text(), QString("1.0"));
        QCOMPARE(w->entries["Lb"]->text(), QString("0"));
        QVERIFY(w->calculate_button->isEnabled());
        // Save is enabled although nothing has been calculated, because it answers with a warning
        // of its own in that case. Plot is the button that waits for a held result.
        QVERIFY(w->save_button->isEnabled());
        QVERIFY(!w->plot_button->isEnabled());
        QCOMPARE(w->results_table->rowCount(), 10);
        // The window has not been shown yet, so isVisible() would be false for every widget in it.
        // isHidden() reports whether the widget itself was hidden, which is what the choice of a
        // section decides.
        QVERIFY(!w->guide_image->isHidden());
        QVERIFY(w->entries["bf"]->isHidden());
        QVERIFY(w->combos["channel_size"]->isHidden());
        save_shot(w, "plastic_moment.png");

        // The defaults: IPE 80 at Lb = 0 yields, Mn = Mp = 235 * 23200/10^6 = 5.45.
        w->calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        // Rows from 0: flange word, web word, Lb, Lp, Lr, Zx, Sx, Mp, Mn, limit state. The indexes
        // 7, 8 and 9 used here and in the following tests are Mp, Mn and the limit state.
        const QStringList v = values(w->results_table);
        QCOMPARE(v[7], QString("5.45"));
        QCOMPARE(v[8], v[7]);
        QCOMPARE(v[9], QString("تسلیم"));
        QVERIFY(w->plot_button->isEnabled());
    }

    void plastic_moment_ipe_200_in_the_three_ranges_data()
    {
        QTest::addColumn<QString>("Lb");
        QTest::addColumn<QString>("Mn");
        QTest::addColumn<QString>("state");
        // The three lengths fall on the three sides of Lp = 1146.08 and Lr = 4320.29: 0 is below
        // both, 3000 lies between them and 8000 is beyond both. Changing a length across one of
        // these values changes the expected state as well as Mn.
        QTest::newRow("braced: yielding") << "0" << "51.94" << "تسلیم";
        QTest::newRow("3 m: inelastic") << "3000" << "40.24" << kInelasticFa;
        QTest::newRow("8 m: elastic") << "8000" << "15.94" << "کمانش جانبی-پیچشی (الاستیک)";
    }

    void plastic_moment_ipe_200_in_the_three_ranges()
    {
        QFETCH(QString, Lb);
        QFETCH(QString, Mn);
        QFETCH(QString, state);
        DialogRecorder dialogs;
        pm::PlasticMomentCalcApp w;
        choose_text(&w, "profile_size_combo", "200");
        type_into(&w, "Lb_edit", Lb);
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        if (Lb == "3000") save_shot(&w, "plastic_moment_result.png");
        // The whole value column is compared, so a row added, removed or moved in the window shows
        // up here at once. Just Lb, Mn and the state depend on the data row; the lengths Lp and Lr
        // and the moduli belong to the section. A typed 3000 comes back as "3000.00".
        QCOMPARE(values(w.results_table),
                 (QStringList{"فشرده", "فشرده", Lb + ".00", "1146.08", "4320.29", "221000.00", "194000.00", "51.94", Mn,
                              state}));
        // Rows that hold words have an empty unit. Stress in MPa times a modulus in mm³ gives
        // N.mm, and dividing by 10^6 gives the kN.m shown for the moments.
        QCOMPARE(table_column(w.results_table, 2),
                 (QStringList{"", "", "mm", "mm", "mm", "mm³", "mm³", "kN.m", "kN.m", ""}));
    }

    void plastic_moment_language_switch_re_texts_the_words_of_the_calculation()
    {
        DialogRecorder dialogs;
        pm::PlasticMomentCalcApp w;
        choose_text(&w, "profile_size_combo", "200");
        type_into(&w, "Lb_edit", "3000");
        w.calculate_button->click();
        // The switch comes after the calculation on purpose. The names and words must change to
        // English while 40.24 stays, and nothing is calculated again in between.
        choose(&w, "language_combo", 1);
        QCOMPARE(w.windowTitle(), QString("Plastic Moment Calculator - 10_2_5_2"));
        QCOMPARE(table_column(&*w.results_table, 0).first(), QString("Flange Status"));
        QCOMPARE(table_column(w.results_table, 0)[8], QString("Nominal Moment (Mn)"));
        QCOMPARE(values(w.results_table)[9], kInelasticEn);
        QCOMPARE(values(w.results_table)[0], QString("Compact"));
        QCOMPARE(values(w.results_table)[8], QString("40.24"));
        QCOMPARE(table_headers(w.results_table), (QStringList{"Parameter", "Value", "Unit"}));
        // The lists come back on IPE with its first size, the typed texts stay.
        QCOMPARE(w.combos["section_type"]->currentText(), QString("I-Section (Standard)"));
        QCOMPARE(w.combos["profile_type"]->currentText(), QString("IPE"));
        QCOMPARE(w.combos["profile_size"]->currentText(), QString("80"));
        QCOMPARE(w.entries["Lb"]->text(), QString("3000"));
        // The size list now reads 80 while the table still shows the result of IPE 200. Plot stays
        // enabled because it depends on the held result and not on what the lists show.
        QVERIFY(w.plot_button->isEnabled());
    }

    void plastic_moment_built_up_and_the_compactness_refusals_data()
    {
        // Limits at Fy 235: lambda_pf = 0.38 * 29.173 = 11.09, lambda_rf = 29.17,
        // lambda_pw = 3.76 * 29.173 = 109.69, lambda_rw = 166.29.
        QTest::addColumn<QStringList>("plates");  // bf, tf, h, tw
        QTest::addColumn<QString>("flange");
        QTest::addColumn<QString>("web");
        // Each row puts one plate out of the compact range and leaves the other inside it, so that
        // both words of the message are checked. Here the flange has (300/2)/8 = 18.75, between
        // 11.09 and 29.17, while the web has 300/6 = 50, below 109.69. In the web rows the flange
        // has (200/2)/10 = 10, below 11.09.
        QTest::newRow("flange 300/16 = 18.75: non-compact") << QStringList{"300", "8", "300", "6"} << "غیرفشرده"
                                                            << "فشرده";
        QTest::newRow("flange 300/8 = 37.5: slender") << QStringList{"300", "4", "300", "6"} << "لاغر" << "فشرده";
        QTest::newRow("web 900/6 = 150: non-compact") << QStringList{"200", "10", "900", "6"} << "فشرده"
                                                      << "غیرفشرده";
        QTest::newRow("web 1200/6 = 200: slender") << QStringList{"200", "10", "1200", "6"} << "فشرده" << "لاغر";
    }

    void plastic_moment_built_up_and_the_compactness_refusals()
    {
        QFETCH(QStringList, plates);
        QFETCH(QString, flange);
        QFETCH(QString, web);
        DialogRecorder dialogs;
        pm::PlasticMomentCalcApp w;
        choose(&w, "section_type_combo", 1);
        // Item 1 of the section list is the built-up I. Its dimensions come from the typed plates,
        // so the list of rolled sizes is disabled.
        QVERIFY(!w.combos["profile_size"]->isEnabled());
        QVERIFY(!w.calculate_button->isEnabled());  // the plate fields are empty
        // bf 200, tf 10, h 300, tw 6 (compact): Zx = 200*10*310 + 6*300^2/4 = 755000,
        // Ix = 200*1000/6 + 6*300^3/12 + 2*2000*155^2 = 1.10283e8, Sx = Ix/160 = 685208.33,
        // Mp = 177.43; ry = sqrt(Iy/A) = sqrt(13338733.3/5800) = 47.956, Lp = 2462.28;
        // Cw = Iy*h0^2/4 = 13338733.3*310^2/4 = 3.20463e11 (h0 = d - tf between the flange
        // centroids), rts = 54.930, Lr = 7119.73;
        // Lb 6000: 177.425 - (177.425 - 112.717)(6000 - 2462.28)/(7119.73 - 2462.28) = 128.27,
        // as the I-with-plates window gives for the same plates.
        type_all(&w, {{"bf", "200"}, {"tf", "10"}, {"hw", "300"}, {"tw", "6"}, {"Lb", "6000"}});
        // A compact section is calculated first, so that a held result and ten filled rows exist
        // for the later refusal to drop. Without this step the empty table at the end would prove
        // nothing.
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(values(w.results_table),
                 (QStringList{"فشرده", "فشرده", "6000.00", "2462.28", "7119.73", "755000.00", "685208.33", "177.43",
                              "128.27", kInelasticFa}));
        CustomI same;
        type_all(&same, {{"bf", "200"}, {"tf", "10"}, {"hw", "300"}, {"tw", "6"}, {"Lb", "6000"}});
        same.calculate_button->click();
        // Mn is row 10 in the I-with-plates window and row 8 in this one. The two windows can be
        // compared because the flange is compact, (200/2)/10 = 10 below 11.09, so flange local
        // buckling does not lower the strength there.
        QCOMPARE(values(same.results_table)[10], QString("128.27"));

        // Just the four plates are typed anew and Lb stays at 6000. The earlier calculation raised
        // no message, so the one message counted next belongs to this refusal.
        type_all(&w, {{"bf", plates[0]}, {"tf", plates[1]}, {"hw", plates[2]}, {"tw", plates[3]}});
        w.calculate_button->click();
        QCOMPARE(int(dialogs.messages.size()), 1);
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("خطا"));
        QCOMPARE(dialogs.last().text,
                 "خطا در محاسبات: این برنامه نمی\u200cتواند استفاده شود زیرا مقطع فشرده نیست. بال: " + flange +
                     "، جان: " + web + ".");
        // The ten rows stay, emptied; no result is held and nothing can be plotted.
        QCOMPARE(w.results_table->rowCount(), 10);
        QCOMPARE(values(w.results_table), (QStringList{"", "", "", "", "", "", "", "", "", ""}));
        QVERIFY(!w.results_table_data.held);
        QVERIFY(!w.plot_button->isEnabled());
    }

    void plastic_moment_validation_of_the_typed_values_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        // The rows for Lb mark where the permitted range begins: -1 is refused and 0 is accepted,
        // as a length of zero means a fully braced beam. For Cb, 0 is already refused.
        QTest::newRow("Lb -1") << "Lb" << "-1" << false;
        QTest::newRow("Lb 0") << "Lb" << "0" << true;
        QTest::newRow("Cb 0") << "Cb" << "0" << false;
        QTest::newRow("Cb 3") << "Cb" << "3" << true;
        QTest::newRow("E empty") << "E" << "" << false;
        QTest::newRow("Fy not a number") << "Fy" << "abc" << false;
    }

    void plastic_moment_validation_of_the_typed_values()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        DialogRecorder dialogs;
        pm::PlasticMomentCalcApp w;
        // The edit fields are found by object name, which is the field name with "_edit" added.
        // Typing must update the Calculate button by itself, since no other action follows before
        // the check.
        type_into(&w, field + "_edit", text);
        QCOMPARE(w.calculate_button->isEnabled(), enabled);
        QVERIFY(w.save_button->isEnabled());  // always: it answers for itself
    }

    void plastic_moment_large_cb_caps_at_mp()
    {
        // Just beyond Lp with Cb 3: 3 * (51.935 - ...) > Mp, so Mn = Mp while the
        // state reads inelastic.
        DialogRecorder dialogs;
        pm::PlasticMomentCalcApp w;
        choose_text(&w, "profile_size_combo", "200");
        // 1200 lies between Lp = 1146.08 and Lr = 4320.29. The line gives 51.935 - 20.022 *
        // 53.92/3174.21 = 51.595, and three times this is 154.78, far above Mp. Mn is therefore
        // cut to 51.94, while the state keeps the name of the length range.
        type_all(&w, {{"Lb", "1200"}, {"Cb", "3"}});
        w.calculate_button->click();
        QCOMPARE(values(w.results_table)[8], QString("51.94"));
        QCOMPARE(values(w.results_table)[9], kInelasticFa);
    }

    void plastic_moment_channels()
    {
        // UPE 200 (d 200, bf 80, tf 11, Iy 1870000, Cw 1.157e10, J 88800, Sx 191000,
        // Zx 204000, ry 25.4): h0 = 189, c = 94.5 sqrt(1870000/1.157e10) = 1.2014;
        // Lp = 1.76 * 25.4 * 29.173 = 1304.15; rts = 27.751; Lr = 5346.30;
        // Mp = 47.94; Lb 4000: 47.94 - (47.94 - 31.42)(2695.85/4042.15) = 36.92.
        DialogRecorder dialogs;
        pm::PlasticMomentCalcApp w;
        QCOMPARE(shown_picture(w.guide_image), program_picture("ISection.png"));
        choose(&w, "section_type_combo", 2);
        QCOMPARE(shown_picture(w.guide_image), program_picture("Channel.png"));
        QCOMPARE(w.combos["channel_type"]->currentText(), QString("UPE"));
        // isVisibleTo asks whether the list would be visible if the window were shown, so it also
        // works on a window that is never shown.
        QVERIFY(!w.combos["profile_type"]->isVisibleTo(&w));
        choose_text(&w, "channel_size_combo", "200");
        type_into(&w, "Lb_edit", "4000");
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(values(w.results_table),
                 (QStringList{"فشرده", "فشرده", "4000.00", "1304.15", "5346.30", "204000.00", "191000.00", "47.94",
                              "36.92", kInelasticFa}));
        // 9000 is beyond Lr = 5346.30, so the elastic formula applies. Lb/rts = 9000/27.751 =
        // 324.31 and the torsion term is 88800 * 1.2014/(191000 * 189) = 2.955e-3, which gives Fcr
        // = 18.77 * sqrt(1 + 24.25) = 94.30 MPa and Mn = 94.30 * 191000/10^6 = 18.01.
        type_into(&w, "Lb_edit", "9000");
        w.calculate_button->click();
        QCOMPARE(values(w.results_table)[8], QString("18.01"));

        // UNP from 30 to 400 in ascending order, 65 among them; every channel's web is compact.
        choose(&w, "channel_type_combo", 2);
        const QStringList unp = items(&w, "channel_size_combo");
        QCOMPARE(unp.size(), 21);
        QCOMPARE(unp.first(), QString("30"));
        QCOMPARE(unp.last(), QString("400"));
        QVERIFY(unp.contains("65"));
        for (int i = 0; i < unp.size(); ++i) {
            // Cleared for each size, so that a message found below belongs to the size just
            // calculated. The messages are searched for the web's word and not counted, because a
            // refusal on account of the flange would not contradict what is tested here.
            dialogs.clear();
            choose(&w, "channel_size_combo", i);
            w.calculate_button->click();
            for (const auto& m : dialogs.messages) QVERIFY2(!m.text.contains("جان: غیر"), qPrintable(m.text));
        }
        // UNP 40 shows its own Zx and Sx and Mp = 235*13400/1e6 = 3.15; its Iy and Cw are
        // not in the table, so Lp, Lr and Mn at Lb 4000 show a dash (not UNP 60's 431.29
        // and its strength); at Lb 0 Mn = Mp within any Lp. The chart has nothing to draw.
        choose(&w, "channel_size_combo", unp.indexOf("40"));
        type_into(&w, "Lb_edit", "4000");
        dialogs.clear();
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        QStringList v = values(w.results_table);
        // mid(2) leaves out the two compactness words and compares the remaining eight rows, from
        // Lb to the limit state. The last text says in Persian that the profile table has no Iy
        // and Cw for this profile.
        QCOMPARE(v.mid(2), (QStringList{"4000.00", "\u2014", "\u2014", "13400.00", "8400.00", "3.15", "\u2014",
                                        "— (جدول نیم\u200cرخ\u200cها Iy و Cw این نیم\u200cرخ را ندارد)"}));
        // A result is shown, yet Plot stays disabled: the curve needs Lp and Lr, and neither is
        // known for this size.
        QVERIFY(!w.plot_button->isEnabled());
        type_into(&w, "Lb_edit", "0");
        w.calculate_button->click();
        v = values(w.results_table);
        QCOMPARE(v[8], QString("3.15"));
        QVERIFY(!v[3].contains("431"));
        // The counterpart of the check above: 431.29 is the Lp of UNP 60 itself, so the value
        // belongs in this row and must not appear for UNP 40.
        choose(&w, "channel_size_combo", unp.indexOf("60"));
        w.calculate_button->click();
        QCOMPARE(values(w.results_table)[3], QString("431.29"));
        type_into(&w, "Lb_edit", "4000");

        // A language switch brings the channel family back to UPE.
        choose(&w, "channel_type_combo", 1);
        choose(&w, "language_combo", 1);
        QCOMPARE(w.combos["channel_type"]->currentText(), QString("UPE"));
        QCOMPARE(w.combos["section_type"]->currentIndex(), 0);
    }

    void plastic_moment_every_rolled_profile_calculates_or_is_refused_by_words()
    {
        // Every size of every family either shows its ten rows or is refused as
        // not compact (with IPB 800 to 1000 at their real 300 mm flanges compact).
        DialogRecorder dialogs;
        pm::PlasticMomentCalcApp w;
        QStringList refused;
        for (int family = 1; family <= 5; ++family) {
            choose(&w, "profile_type_combo", family);
            const QStringList sizes = items(&w, "profile_size_combo");
            for (int i = 0; i < sizes.size(); ++i) {
                // Messages are cleared before each size, so a non-empty list after the click means
                // that this one size was refused. The others must report a compact flange in row
                // 0.
                dialogs.clear();
                choose(&w, "profile_size_combo", i);
                w.calculate_button->click();
                // The position in sizes equals the index in the list, as items() copies the texts
                // in order. The name is joined as family, blank, size, which is the form the four
                // IPB names below are looked up in.
                if (!dialogs.messages.empty()) refused << w.combos["profile_type"]->currentText() + " " + sizes[i];
                else QCOMPARE(values(w.results_table)[0], QString("فشرده"));
            }
        }
        for (const char* s : {"IPB 700", "IPB 800", "IPB 900", "IPB 1000"}) QVERIFY2(!refused.contains(s), s);
        // This reads the size list of the family that the loop left selected, number 5. Another
        // selection placed between the loop and this line would change which list is checked.
        QCOMPARE(items(&w, "profile_size_combo").last(), QString("1000"));  // IPBV
        choose(&w, "profile_type_combo", 4);
        QCOMPARE(items(&w, "profile_size_combo").last(), QString("900"));  // IPBL
    }

    void plastic_moment_export_of_the_held_values()
    {
        DialogRecorder dialogs;
        pm::PlasticMomentCalcApp w;
        // Nothing is calculated yet. The button can be pushed all the same and has to answer with
        // a warning; no file dialog is expected before a result exists.
        w.save_button->click();
        QCOMPARE(int(dialogs.messages.size()), 1);
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().text, QString("لطفاً ابتدا محاسبات را انجام دهید."));

        choose_text(&w, "profile_size_combo", "200");
        type_into(&w, "Lb_edit", "3000");
        w.calculate_button->click();
        dialogs.clear();
        // With no path queued in save_answers, the recorder answers the file dialog as a user who
        // cancels it. The request itself is still recorded, so its title, filter and proposed path
        // can be checked.
        w.save_button->click();  // cancelled: nothing written, nothing said
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(int(dialogs.save_requests.size()), 1);
        QCOMPARE(dialogs.save_requests.front().title, QString("Save Excel File"));
        QCOMPARE(dialogs.save_requests.front().filter, QString("Excel Files (*.xlsx)"));
        QVERIFY(dialogs.save_requests.front().proposed_path.isEmpty());

        // Saved in English after the switch, which put the selectors back on
        // their first items: names and words in English all the same.
        choose(&w, "language_combo", 1);
        const QString path = QDir(out_.path()).filePath("plastic.xlsx");
        // The path has to be queued before the click, because the dialog opens and takes its
        // answer while the click is being handled.
        dialogs.save_answers << path;
        w.save_button->click();
        QCOMPARE(dialogs.last().title, QString("Success"));
        // The message shows the path with the separators of the platform, while QDir builds it
        // with forward slashes. The expected text has to be converted, or the comparison would
        // fail on Windows.
        QCOMPARE(dialogs.last().text, "Results saved to " + QDir::toNativeSeparators(path) + ".");
        const auto book = read_workbook(path);
        QCOMPARE(int(book.size()), 1);
        QCOMPARE(book[0].name, QString("Sheet1"));
        const auto rows = book[0].rows();
        // One header row and the ten rows of the table. A row of the sheet is therefore one
        // further down than in the window: Mp is row 7 there and row 8 here.
        QCOMPARE(int(rows.size()), 11);
        QCOMPARE(rows[0], (QStringList{"Parameter", "Value", "Unit"}));
        QCOMPARE(rows[8], (QStringList{"Plastic Moment (Mp)", "51.94", "kN.m"}));
        QCOMPARE(rows[1], (QStringList{"Flange Status", "Compact", ""}));
        QCOMPARE(rows[10], (QStringList{"Limit State", kInelasticEn, ""}));
    }

    void plastic_moment_charts_come_from_the_held_result()
    {
        DialogRecorder dialogs;
        pm::PlasticMomentCalcApp w;
        // Called directly and not by a click, since the button is disabled without a result and
        // click() does nothing on a disabled button. The function has to check for the held result
        // itself.
        w.plot_pushed();  // nothing held yet
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QVERIFY(charts_of(&w).isEmpty());

        choose_text(&w, "profile_size_combo", "200");
        type_into(&w, "Lb_edit", "3000");
        w.calculate_button->click();
        // An edit after the calculation changes nothing the charts draw.
        type_all(&w, {{"Fy", "355"}, {"Lb", "500"}});
        choose_text(&w, "profile_size_combo", "400");
        dialogs.clear();
        // Has to be announced before the click that causes it. Qt Test then accepts the warning,
        // and also fails the test if the warning does not come. The size appears as "200.0"
        // because it is printed as a decimal number, as in the chart titles.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Warning: Discontinuity detected at Lb = Lr for IPE 200.0"));
        w.plot_button->click();
        QVERIFY(dialogs.messages.empty());
        const QList<ChartWindow*> charts = charts_of(&w);
        for (ChartWindow* c : charts) save_shot(c, c->windowTitle().contains("λ") ? "chart_lambda.png" : "chart_lb.png", false);
        QCOMPARE(charts.size(), 2);
        ChartWindow* by_lambda = nullptr;
        ChartWindow* by_length = nullptr;
        // The conditional yields one of the two pointers itself and the chart is assigned to it,
        // so the order in which the charts were found does not matter. If both titles fell on the
        // same side, the other pointer would stay null and the next check would fail.
        for (ChartWindow* c : charts) (c->windowTitle().contains("λ") ? by_lambda : by_length) = c;
        QVERIFY(by_lambda && by_length);
        QCOMPARE(by_lambda->windowTitle(), QString("نمودار سه\u200cخطی Mn در برابر λ برای IPE 200.0"));
        QCOMPARE(by_length->windowTitle(), QString("نمودار سه\u200cخطی Mn در برابر Lb برای IPE 200.0"));

        // 200 points from 0 to 2 Lr = 8640.58 mm; Mp of Fy 235 at the start.
        QCustomPlot* p = by_length->view->plot;
        // Graph 0 is the curve, with the length as key and Mn in kN.m as value. Point 199 is the
        // last of the 200. The numbers are compared as rounded text, so that the last digits of
        // the doubles play no part.
        QCOMPARE(p->graph(0)->dataCount(), 200);
        QCOMPARE(QString::number(p->graph(0)->data()->at(0)->value, 'f', 3), QString("51.935"));
        QCOMPARE(QString::number(p->graph(0)->data()->at(199)->key, 'f', 2), QString("8640.58"));
        // Dashed lines at Lp, Lr and the held Lb.
        QCOMPARE(p->graphCount(), 4);
        QCOMPARE(p->graph(1)->name(), QString("L_p"));
        QCOMPARE(QString::number(p->graph(1)->data()->at(0)->key, 'f', 2), QString("1146.08"));
        QCOMPARE(QString::number(p->graph(3)->data()->at(0)->key, 'f', 0), QString("3000"));
        QCOMPARE(p->graph(3)->name(), QString("L_b"));
        // Against lambda = Lb/rts: lambda_p = 1146.08/26.459 = 43.32.
        QCustomPlot* q = by_lambda->view->plot;
        // One graph fewer than in the chart over Lb: the curve and two limit lines, with no line
        // for the held length.
        QCOMPARE(q->graphCount(), 3);
        QCOMPARE(q->graph(1)->name(), QString("λ_p"));
        QCOMPARE(QString::number(q->graph(1)->data()->at(0)->key, 'f', 2), QString("43.32"));
        QCOMPARE(q->xAxis->label(), QString("پارامتر لاغری (λ = Lb / rts)"));
        // The navigation toolbar: pan, zoom, reset and a picture saved whole.
        QVERIFY(by_length->view->pan_action && by_length->view->zoom_action && by_length->view->reset_action);
        const QString png = QDir(out_.path()).filePath("chart.png");
        // The picture goes through the same file dialog as the export, so its answer is queued
        // first. The test is satisfied with a file that is not empty and does not look at the
        // drawing.
        dialogs.save_answers << png;
        by_length->view->save_action->trigger();
        QVERIFY(QFileInfo(png).size() > 0);
        // The two charts must be gone before the last part, which checks that no chart exists
        // after a refused plot.
        close_charts(&w);

        // A failed calculation drops the result: no chart can be drawn.
        choose(&w, "section_type_combo", 1);
        // Fy still reads 355 from the edit above. The flange limit is then 0.38 * sqrt(200000/355)
        // = 9.02, and (300/2)/8 = 18.75 lies above it, so the calculation is refused and the held
        // result dropped.
        type_all(&w, {{"bf", "300"}, {"tf", "8"}, {"hw", "300"}, {"tw", "6"}});
        w.calculate_button->click();
        QVERIFY(!w.plot_button->isEnabled());
        w.plot_pushed();
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QVERIFY(charts_of(&w).isEmpty());
    }

    void plastic_moment_channel_chart_draws_the_lr_of_its_result()
    {
        // UNP 30: the row holds rts 8.45, the rule computes sqrt(sqrt(Iy Cw)/Sx) = 9.14;
        // the chart is drawn from the held result, so its Lr line stands at the
        // table's Lr, not at one of the row's rts.
        DialogRecorder dialogs;
        pm::PlasticMomentCalcApp w;
        choose(&w, "section_type_combo", 2);
        choose(&w, "channel_type_combo", 2);
        choose_text(&w, "channel_size_combo", "30");
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        // held_ltb() is tested before it is dereferenced in the next line. It exposes the values
        // the charts are drawn from, which is how the computed rts can be told from the one in the
        // table row.
        QVERIFY(w.held_ltb());
        QCOMPARE(QString::number(w.held_ltb()->rts, 'f', 2), QString("9.14"));
        // Taken from the table as text with two decimals. The position of the line in the chart is
        // later rounded the same way, so both come from one value or the test fails.
        const QString Lr = values(w.results_table)[4];
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Warning: Discontinuity detected"));
        w.plot_pushed();
        for (ChartWindow* c : charts_of(&w)) {
            // The chart against λ has its limit lines at ratios and not at lengths, so it cannot
            // be compared with Lr in mm.
            if (c->windowTitle().contains("λ")) continue;
            QCOMPARE(c->windowTitle(), QString("نمودار سه\u200cخطی Mn در برابر Lb برای UNP 30.0"));
            QCOMPARE(c->view->plot->graph(2)->name(), QString("L_r"));
            QCOMPARE(QString::number(c->view->plot->graph(2)->data()->at(0)->key, 'f', 2), Lr);
        }
        // The loop would also pass if there were no chart to look at. The count makes sure that
        // both were drawn.
        QCOMPARE(charts_of(&w).size(), 2);
        close_charts(&w);
    }

    void plastic_moment_failed_table_check_ends_the_opening_data()
    {
        // The number selects which change the test makes to its copies of the tables, and the text
        // is the error expected for it. The two must be kept in step with the three conditions at
        // the start of the test.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("text");
        QTest::newRow("IPE without sizes") << 0 << "Error in profile data: No data found for profile type IPE.";
        QTest::newRow("UPE rts one short") << 1 << "Error in channel data: Inconsistent data length for rts in channel_type UPE.";
        QTest::newRow("UAP A with a zero") << 2 << "Error in channel data: Invalid zero or negative value for A in channel type UAP.";
    }

    void plastic_moment_failed_table_check_ends_the_opening()
    {
        QFETCH(int, fault);
        QFETCH(QString, text);
        // Declared as values, so these are copies. The damage done below does not reach the
        // compiled-in tables, which the end of the test needs intact.
        fx::ProfileTable profiles = fx::profile_data();
        fx::ProfileTable channels = fx::channel_data();
        // Looks up a column by family and name and returns a reference into the copy. The return
        // type is written out because a deduced one would give a copy of the vector, and clear()
        // or pop_back() would then change nothing in the table.
        auto column = [](fx::ProfileTable& t, const char* family, const char* name) -> std::vector<double>& {
            for (auto& f : t)
                if (f.name == family)
                    for (auto& c : f.columns)
                        if (c.name == name) return c.values;
            throw std::logic_error("no such column");
        };
        // The three faults are of different kinds: a family without any size, a column one value
        // shorter than its family, and a single zero among the areas. In each data row exactly one
        // of them is made.
        if (fault == 0) column(profiles, "IPE", "sizes").clear();
        if (fault == 1) column(channels, "UPE", "rts").pop_back();
        if (fault == 2) column(channels, "UAP", "A")[3] = 0.0;
        // A shortened Lr column passes unnoticed.
        column(channels, "UPE", "Lr_ST37").pop_back();
        // The window code is given the addresses of two local variables. The call with null
        // pointers near the end of this test belongs to this one, as the tables live no longer
        // than this function.
        pm::use_tables(&profiles, &channels);

        // Through the registry: the constructor reports in its own box and throws.
        {
            // The inner block gives this part its own recorder, which is gone before the launcher
            // part creates the next one. The counts of messages thus start at zero in each part.
            DialogRecorder dialogs;
            bool thrown = false;
            try {
                std::unique_ptr<QMainWindow> w(
                    kelvaron::create_window({kFolder, "PlasticMomentCalc_10_2_5_2", "PlasticMomentCalcApp"}));
            } catch (const fx::TableCheckError& e) {
                thrown = true;
                QCOMPARE(QString::fromUtf8(e.what()), text);
            }
            // Needed because a constructor that did not throw would skip the catch block together
            // with the comparison in it, and the test would otherwise go on without noticing.
            QVERIFY(thrown);
            QCOMPARE(int(dialogs.messages.size()), 1);
            QCOMPARE(dialogs.last().title, QString("خطا"));
            QCOMPARE(dialogs.last().text, "خطا در داده\u200cها: " + text);
        }
        // Through the launcher: the opening fails, the launcher stays.
        {
            DialogRecorder dialogs;
            kelvaron::MainMenu menu;
            const kelvaron::ProgramEntry* entry = nullptr;
            // The launcher is handed an entry from the folder structure and not a registry key, so
            // the entry is searched by its class name. Its display name is also needed for the
            // expected message.
            for (const auto* e : kelvaron::all_entries(kelvaron::folder_structure()))
                if (e->class_name == "PlasticMomentCalcApp") entry = e;
            QVERIFY(entry);
            const QString line = "Error running program " + entry->name + ": " + text;
            // The same sentence is expected twice, once as a logged warning and once in the box.
            // Given as plain text and not as a pattern, it has to match the logged message
            // completely.
            QTest::ignoreMessage(QtWarningMsg, line.toUtf8().constData());
            menu.run_program(*entry);
            // Objects of the failed opening that wait for deferred deletion are removed here, so
            // that active_windows() is read in its final state.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(dialogs.last().kind, BoxKind::Critical);
            QCOMPARE(dialogs.last().text, line);
            QVERIFY(menu.active_windows().isEmpty());
            QVERIFY(menu.isVisible());
        }
        // Null pointers bring back the compiled-in tables. The tests that follow depend on this,
        // as the setting outlasts the window it was made for.
        pm::use_tables(nullptr, nullptr);
        DialogRecorder dialogs;
        pm::PlasticMomentCalcApp w;  // the compiled-in tables pass
        QVERIFY(dialogs.messages.empty());
    }

    // ------------------------------------------------ section slenderness

    void slenderness_opens_with_its_defaults()
    {
        DialogRecorder dialogs;
        std::unique_ptr<QMainWindow> opened(
            kelvaron::create_window({kFolder, "SectionSlendernessAppMoment", "SectionSlendernessMoment"}));
        auto* w = dynamic_cast<Slenderness*>(opened.get());
        QVERIFY(w);
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(w->windowTitle(), QString("بررسی لاغری مقاطع خمشی (جدول 10-2-2-3)"));
        QCOMPARE(w->combos["section_type"]->currentText(), QString("حالت 10"));
        // Twelve cases, 10 to 21, in ascending order. The index in this list is the case number
        // less ten, so case 15 is index 5 in the data rows below.
        QCOMPARE(w->combos["section_type"]->count(), 12);
        QCOMPARE(w->entries["E"]->text(), QString("200000"));
        QCOMPARE(w->entries["Fy"]->text(), QString("240"));
        QVERIFY(!w->entries["b"]->isHidden());
        QVERIFY(!w->entries["t"]->isHidden());
        QVERIFY(w->entries["B"]->isHidden());
        QVERIFY(w->entries["hw"]->isHidden());
        // The fields b and t of the first case are still empty, so there is nothing to classify. E
        // and Fy alone do not enable the button.
        QVERIFY(!w->calculate_button->isEnabled());
        QCOMPARE(w->results_table->rowCount(), 0);
        QVERIFY(!w->guide_image->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!w->save_button);
        save_shot(w, "slenderness.png");
    }

    void slenderness_cases_data()
    {
        // r = sqrt(200000/240) = 28.8675.
        QTest::addColumn<int>("index");
        // The fields to type differ from case to case, so each is given together with its name and
        // split at the equals sign in the test.
        QTest::addColumn<QStringList>("typed");  // name=value
        // Four rows come first: the ratio, its two limits and the word. Case 11 adds kc, FL, Sxt
        // and Sxc, in this order. Cases 17 and 19 add the ratio of the second wall and its word,
        // judged by limits of its own; for case 19 that is (200 - 8)/4 = 48.
        QTest::addColumn<QStringList>("expected");
        // Case 10: (200/2)/10 = 10 <= 0.38 r = 10.97; lambda_r = 28.87.
        QTest::newRow("10 flange of a rolled I") << 0 << QStringList{"b=200", "t=10"}
                                                << QStringList{"10.00", "10.97", "28.87", "فشرده"};
        // Case 12: 100/8 = 12.5 <= 0.54 r = 15.59; 0.91 r = 26.27.
        QTest::newRow("12 angle leg") << 2 << QStringList{"b=100", "t=8"}
                                     << QStringList{"12.50", "15.59", "26.27", "فشرده"};
        // Case 14: 300/10 = 30 between 0.84 r = 24.25 and 1.52 r = 43.88.
        QTest::newRow("14 tee stem") << 4 << QStringList{"b=300", "t=10"}
                                    << QStringList{"30.00", "24.25", "43.88", "غیرفشرده"};
        // Case 15: 1000/5 = 200 > 5.70 r = 164.54.
        QTest::newRow("15 slender web") << 5 << QStringList{"hw=1000", "tw=5"}
                                       << QStringList{"200.00", "108.54", "164.54", "لاغر"};
        // Case 20: 300/5 = 60 between 0.07 E/Fy = 58.33 and 0.31 E/Fy = 258.33.
        QTest::newRow("20 round hollow") << 10 << QStringList{"b=300", "t=5"}
                                        << QStringList{"60.00", "58.33", "258.33", "غیرفشرده"};
        // Case 11, equal flanges 200 x 10, web 400 x 8: yc = 210, Ix = 2.108e8,
        // Sxc = Sxt = 1003809.52, FL = 0.7 * 240 = 168, kc = 4/sqrt(50) = 0.5657,
        // lambda_r = 0.95 sqrt(0.5657 * 200000/168) = 24.65.
        QTest::newRow("11 equal flanges")
            << 1 << QStringList{"bf_top=200", "tf_top=10", "bf_bot=200", "tf_bot=10", "hw=400", "tw=8"}
            << QStringList{"10.00", "10.97", "24.65", "فشرده", "0.57", "168.00", "1003809.52", "1003809.52"};
        // Case 11, top 300 x 12, bottom 150 x 10, web 600 x 6: yc = 384.03,
        // Sxc = 2256617.66, Sxt = 1398304.62, Sxt/Sxc = 0.620 so FL = 240 * 0.620 = 148.72;
        // kc = 4/sqrt(100) = 0.40; lambda = 12.5, lambda_r = 0.95 sqrt(0.4 * 200000/148.72) = 22.03.
        QTest::newRow("11 unequal flanges")
            << 1 << QStringList{"bf_top=300", "tf_top=12", "bf_bot=150", "tf_bot=10", "hw=600", "tw=6"}
            << QStringList{"12.50", "10.97", "22.03", "غیرفشرده", "0.40", "148.72", "1398304.62", "2256617.66"};
        // Case 19: (300 - 8)/4 = 73 between 2.42 r = 69.86 and 164.54; (200 - 8)/4 = 48 compact.
        QTest::newRow("19 box web") << 9 << QStringList{"B=300", "H=200", "t=4"}
                                   << QStringList{"73.00", "69.86", "164.54", "غیرفشرده", "48.00", "فشرده"};
        // Case 17: (200 - 30)/10 = 17 and (100 - 30)/10 = 7, both below 1.12 r = 32.33.
        QTest::newRow("17 hollow flanges") << 7 << QStringList{"B=200", "H=100", "t=10"}
                                          << QStringList{"17.00", "32.33", "40.41", "فشرده", "7.00", "فشرده"};
    }

    void slenderness_cases()
    {
        QFETCH(int, index);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, expected);
        DialogRecorder dialogs;
        Slenderness w;
        // The case is chosen before typing, because it decides which fields are shown and which of
        // them count for the Calculate button.
        choose(&w, "section_type_combo", index);
        for (const QString& pair : typed) type_into(&w, pair.section('=', 0, 0) + "_edit", pair.section('=', 1));
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(values(w.results_table), expected);
        // Fixes the number of rows too, so that rows left over from another case would be noticed.
        QCOMPARE(w.results_table->rowCount(), expected.size());
        if (QByteArray(QTest::currentDataTag()).startsWith("11 unequal")) save_shot(&w, "slenderness_case_11.png");
    }

    void slenderness_case_16_and_its_rows()
    {
        DialogRecorder dialogs;
        Slenderness w;
        choose(&w, "section_type_combo", 6);
        type_all(&w, {{"bf_top", "300"}, {"tf_top", "12"}, {"bf_bot", "150"}, {"tf_bot", "10"}, {"hw", "600"}, {"tw", "6"}});
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(table_column(w.results_table, 0),
                 (QStringList{"نسبت لاغری (λ)", "حد فشرده (λ_p)", "حد غیرفشرده (λ_r)", "وضعیت مقطع",
                              "مودول مقطع الاستیک (Sxt)", "مودول مقطع الاستیک (Sxc)"}));
        // hc = 2 (622 - 384.03 - 12) = 451.93, hc/tw = 75.32; lambda_r = 164.54.
        QCOMPARE(values(w.results_table)[0], QString("75.32"));
        QCOMPARE(values(w.results_table)[2], QString("164.54"));
    }

    void slenderness_refusals_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("typed");
        // Compared with the start of the message only, so the words after it can change. The ratio
        // in the first two rows is part of what is checked, down to the sign of -0.50.
        QTest::addColumn<QString>("starts");
        // B = H = 50 with t = 20: (50 - 60)/20 = -0.5, no flat width left.
        QTest::newRow("17 walls without width") << 7 << QStringList{"B=50", "H=50", "t=20"}
                                               << "پهنای تخت یک دیواره صفر یا کمتر است (نسبت -0.50)";
        // B = 2 t exactly: (40 - 40)/20 = 0.
        QTest::newRow("21 walls at two thicknesses") << 11 << QStringList{"B=40", "H=100", "t=20"}
                                                    << "پهنای تخت یک دیواره صفر یا کمتر است (نسبت 0.00)";
        // A top flange so heavy that the centroid lies inside it.
        QTest::newRow("16 axis in the flange")
            << 6 << QStringList{"bf_top=1000", "tf_top=100", "bf_bot=50", "tf_bot=5", "hw=100", "tw=5"}
            << "تار خنثی در بال فشاری قرار دارد";
    }

    void slenderness_refusals()
    {
        QFETCH(int, index);
        QFETCH(QStringList, typed);
        QFETCH(QString, starts);
        DialogRecorder dialogs;
        Slenderness w;
        // A valid case comes first: (200/2)/10 = 10 gives four rows. This way the test can show
        // that the refusal removes an existing result and not just that none appears.
        choose(&w, "section_type_combo", 0);
        type_all(&w, {{"b", "200"}, {"t", "10"}});
        w.calculate_button->click();
        QCOMPARE(w.results_table->rowCount(), 4);
        choose(&w, "section_type_combo", index);
        QCOMPARE(w.results_table->rowCount(), 4);  // the old result stays until the next calculation
        for (const QString& pair : typed) type_into(&w, pair.section('=', 0, 0) + "_edit", pair.section('=', 1));
        w.calculate_button->click();
        QCOMPARE(int(dialogs.messages.size()), 1);
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QVERIFY2(dialogs.last().text.startsWith(starts), qPrintable(dialogs.last().text));
        // After a refusal this window shows no rows at all. The windows with unequal flanges
        // differ here, as they keep a single row for the error.
        QCOMPARE(w.results_table->rowCount(), 0);
        QVERIFY(!w.results_table_data.held);
    }

    void slenderness_validation_and_language()
    {
        DialogRecorder dialogs;
        Slenderness w;
        // Zero, a negative number and a text that is no number are tried in turn on t, which
        // divides the width. Then 10 shows that the button comes back once the value is valid.
        type_all(&w, {{"b", "200"}, {"t", "0"}});
        QVERIFY(!w.calculate_button->isEnabled());
        type_into(&w, "t_edit", "-1");
        QVERIFY(!w.calculate_button->isEnabled());
        type_into(&w, "t_edit", "x");
        QVERIFY(!w.calculate_button->isEnabled());
        type_into(&w, "t_edit", "10");
        QVERIFY(w.calculate_button->isEnabled());
        // A value left in a hidden field has no effect.
        choose(&w, "section_type_combo", 5);
        type_all(&w, {{"hw", "400"}, {"tw", "8"}});
        type_into(&w, "b_edit", "0");
        QVERIFY(w.calculate_button->isEnabled());
        // Back to case 10, where b counts again. It holds the 0 typed while it was hidden, so it
        // needs a valid value before the calculation.
        choose(&w, "section_type_combo", 0);
        type_into(&w, "b_edit", "200");
        w.calculate_button->click();
        choose(&w, "language_combo", 1);
        QCOMPARE(w.combos["section_type"]->currentText(), QString("State 10"));
        QCOMPARE(w.entries["b"]->text(), QString("200"));
        QCOMPARE(table_headers(w.results_table), (QStringList{"Parameter", "Value", "Unit"}));
        // Unlike the plastic moment window, this one turns the headers to English at once but
        // leaves the rows of the last result in Persian. They follow with the next calculation, as
        // the lines below check.
        QCOMPARE(table_column(w.results_table, 0).first(), QString("نسبت لاغری (λ)"));
        QCOMPARE(values(w.results_table)[3], QString("فشرده"));
        w.calculate_button->click();
        QCOMPARE(table_column(w.results_table, 0).first(), QString("Slenderness Ratio (λ)"));
        // Case 15 at a non-compact web: the English word is written "Non-Compact".
        choose(&w, "section_type_combo", 5);
        type_all(&w, {{"hw", "1200"}, {"tw", "8"}});
        w.calculate_button->click();
        QCOMPARE(values(w.results_table)[3], QString("Non-Compact"));
    }

    // ------------------------------------------------ I with plates 10-2-5-3

    void custom_i_cases_data()
    {
        // Hand calculations of the header of this file, E 200000, Fy 235, Cb 1:
        // bf 200, tf 10, hw 400, tw 8: Zx = 2000 * 410 + 8 * 400^2/4 = 1140000,
        // Ix = 200000/6 + 8 * 400^3/12 + 2 * 2000 * 205^2 = 2.108e8, Sx = 1003809.52,
        // Mp = 267.90; Iy = (2*10*200^3 + 400*8^3)/12 = 13350400, ry = sqrt(Iy/7200) = 43.061,
        // Lp = 1.76 * 43.061 * 29.173 = 2210.93; Cw = 0.25 Iy 410^2, rts = 58.36, Lr = 6413.07;
        // lambda_f = 10, lambda_pf = 11.09, kc = 0.5657, lambda_rf = 0.95 sqrt(kc E/164.5) = 24.91.
        // Lb 3000: 267.9 - (267.9 - 165.15)(789.07/4202.14) = 248.60; Lb 8000: elastic 116.26.
        // bf 300, tf 8, hw 600, tw 6: lambda_f = 18.75, kc = 0.4, lambda_rf = 20.95,
        // Mp = 469.81, Mn_LB = 469.81 - (469.81 - 294.62)(7.664/9.864) = 333.69.
        // bf 400: lambda_f = 25 > 20.95, Mn_LB = 0.9 E 0.4 Sx/625 = 261.63.
        QTest::addColumn<QStringList>("typed");  // bf, tf, hw, tw, Lb
        QTest::addColumn<QString>("Mn");
        QTest::addColumn<QString>("flange");
        // The state names two things in brackets, the range of lateral-torsional buckling and the
        // class of the flange. Mn is the smaller of the two strengths, so the word for one of them
        // can read yielding while the other governs.
        QTest::addColumn<QString>("state");
        QTest::newRow("braced") << QStringList{"200", "10", "400", "8", "0"} << "267.90" << "فشرده"
                                << "حداکثر (تسلیم, فشرده)";
        QTest::newRow("3 m") << QStringList{"200", "10", "400", "8", "3000"} << "248.60" << "فشرده"
                             << "حداکثر (کمانش جانبی-پیچشی (غیرالاستیک), فشرده)";
        QTest::newRow("8 m") << QStringList{"200", "10", "400", "8", "8000"} << "116.26" << "فشرده"
                             << "حداکثر (کمانش جانبی-پیچشی (الاستیک), فشرده)";
        // In this row and the next the span of 2000 is short enough for lateral-torsional buckling
        // to read yielding. The reduction comes from the flange alone: from Mp = 469.81 down to
        // 333.69 here.
        QTest::newRow("non-compact flange") << QStringList{"300", "8", "600", "6", "2000"} << "333.69" << "غیرفشرده"
                                            << "حداکثر (تسلیم, غیرفشرده)";
        QTest::newRow("slender flange") << QStringList{"400", "8", "600", "6", "2000"} << "261.63" << "لاغر"
                                        << "حداکثر (تسلیم, لاغر)";
    }

    void custom_i_cases()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, Mn);
        QFETCH(QString, flange);
        QFETCH(QString, state);
        DialogRecorder dialogs;
        CustomI w;
        type_all(&w, {{"bf", typed[0]}, {"tf", typed[1]}, {"hw", typed[2]}, {"tw", typed[3]}, {"Lb", typed[4]}});
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        const QStringList v = values(w.results_table);
        QCOMPARE(v.size(), 12);
        QCOMPARE(v[0], flange);
        // Rows 0, 10 and 11 are the class of the flange, Mn and the state. The ten rows between
        // the ends of the table are compared in the test of the opening.
        QCOMPARE(v[10], Mn);
        QCOMPARE(v[11], state);
    }

    void custom_i_opens_and_charts()
    {
        DialogRecorder dialogs;
        std::unique_ptr<QMainWindow> opened(
            kelvaron::create_window({kFolder, "PlasticMomentCalc_10_2_5_3_CustomI", "PlasticMomentCalcCustomI"}));
        auto* w = dynamic_cast<CustomI*>(opened.get());
        QVERIFY(w);
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(w->entries["Cb"]->text(), QString("1.0"));
        QVERIFY(!w->calculate_button->isEnabled());
        QVERIFY(!w->plot_button->isEnabled());
        QCOMPARE(w->results_table->rowCount(), 12);
        save_shot(w, "custom_i.png");
        type_all(w, {{"bf", "200"}, {"tf", "10"}, {"hw", "400"}, {"tw", "8"}});
        QVERIFY(w->calculate_button->isEnabled());
        // Valid fields are enough for Calculate but not for Plot, which becomes enabled only after
        // a calculation.
        QVERIFY(!w->plot_button->isEnabled());
        w->calculate_button->click();
        // The first ten rows: flange word, its ratio and the two limits, then Lb, Lp, Lr, Zx, Sx
        // and Mp. Lb was not typed, so the default of zero appears as "0.00".
        QCOMPARE(values(w->results_table).mid(0, 10),
                 (QStringList{"فشرده", "10.00", "11.09", "24.91", "0.00", "2210.93", "6413.07", "1140000.00",
                              "1003809.52", "267.90"}));
        QVERIFY(w->plot_button->isEnabled());

        // 130 points from 0 to 12.9 m (2 Lr = 12826.1, every length below 12926.1),
        // the local-buckling line at Mp.
        ChartWindow* chart = w->plot_button_pushed();
        QVERIFY(chart);
        QCustomPlot* p = chart->view->plot;
        // The lengths advance by 100 mm from 0, so point 129 stands at 12900. The next one, 13000,
        // would lie above 2 * 6413.07 + 100 = 12926.1 and is left out.
        QCOMPARE(p->graph(0)->dataCount(), 130);
        QCOMPARE(p->graph(0)->data()->at(129)->key, 12900.0);
        QCOMPARE(p->graph(1)->name(), QString("کمانش موضعی بال"));
        // Point 77 is at 7700 mm, beyond Lr = 6413.07, where the strength against
        // lateral-torsional buckling has already fallen. The line for the flange must still read
        // Mp there, as local buckling does not depend on the length.
        QCOMPARE(QString::number(p->graph(1)->data()->at(77)->value, 'f', 2), QString("267.90"));
        QCOMPARE(p->graph(2)->name(), QString("L_p"));
        QCOMPARE(p->graph(3)->name(), QString("L_r"));
        QCOMPARE(chart->windowTitle(), QString("نمودار لنگر خمشی برای Custom I-Section (بخش 10-2-5-3)"));
        close_charts(w);

        // A field emptied after the calculation: the chart is refused, the table stays.
        type_into(w, "tf_edit", "");
        QVERIFY(!w->calculate_button->isEnabled());
        // Plot stays enabled because a result is held, yet the chart of this window reads the
        // fields again and so refuses an empty one. The plastic moment window draws from its held
        // result instead.
        QVERIFY(w->plot_button->isEnabled());
        QVERIFY(!w->plot_button_pushed());
        QCOMPARE(dialogs.last().text, QString("خطا در محاسبات: لطفاً مقادیر مثبت و معتبر وارد کنید."));
        QCOMPARE(values(w->results_table)[9], QString("267.90"));

        // Switching to English renames the rows and re-texts the words.
        choose(w, "language_combo", 1);
        QCOMPARE(table_column(w->results_table, 0)[10], QString("Nominal moment (Mn)"));
        QCOMPARE(values(w->results_table)[0], QString("Compact"));

        // The refusal at Calculate: its box, the error row, nothing held.
        type_into(w, "tf_edit", "0");
        // Called directly, so that the window's own check is reached whether or not the field's
        // value leaves the button enabled. The refusal must not depend on the button alone.
        w->calculate_button_pushed();
        QCOMPARE(dialogs.last().text, QString("Please enter positive and valid values."));
        QCOMPARE(w->results_table->rowCount(), 1);
        QCOMPARE(table_column(w->results_table, 0), QStringList{"Error"});
        QVERIFY(!w->plot_button->isEnabled());
    }

    // ------------------------------------------------ unequal flanges 10-2-5-4 / 10-2-5-5

    void singly_symmetric_cases_data()
    {
        QTest::addColumn<QStringList>("typed");  // bf_top, tf_top, bf_bot, tf_bot, hw, tw, Lb, Cb
        // The last eight of the seventeen rows, in this order. Sxc stands before Sxt here, while
        // the classification window lists them the other way round, which matters as soon as the
        // flanges differ.
        QTest::addColumn<QStringList>("tail");   // Zx, Sxc, Sxt, Mp, Myc, Myt, state, Mn
        // Equal flanges 200 x 10, web 400 x 8, Fy 240, Lb 1000: Zx = 1140000, Sxc = Sxt
        // = 1003809.52, Mp = 273.60, Myc = Myt = 240.91; a compact web with Iyc/Iy = 0.4998:
        // Rpc = Mp/Myc = 1.1357, so CY = Mp; Lb = 1000 < Lp = 1.1 rts r = 1657.13: LT = Mp;
        // compact flange: LB = Mp; the four tie and the first, CY, governs.
        QTest::newRow("equal flanges: a four-way tie")
            << QStringList{"200", "10", "200", "10", "400", "8", "1000", "1"}
            << QStringList{"1140000.00", "1003809.52", "1003809.52", "273.60", "240.91", "240.91", "تسلیم بال فشاری",
                           "273.60"};
        // Top 300 x 12, bottom 150 x 10, web 600 x 6, Lb 4000: yp in the web at
        // 10 + (5400 - 1500)/6 = 660 > 610? no: A/2 = 4350, yp = 10 + (4350 - 1500)/6 = 485;
        // Zx = 1915350, Myt = 240 * 1398304.62/10^6 = 335.59 with Rpt = 1 (Iyt/Iy = 0.111):
        // tension-flange yielding governs (CY 459.68, LB 442.52, LT 438.08).
        QTest::newRow("small bottom flange: tension yielding")
            << QStringList{"300", "12", "150", "10", "600", "6", "4000", "1"}
            << QStringList{"1915350.00", "2256617.66", "1398304.62", "459.68", "541.59", "335.59", "تسلیم بال کششی",
                           "335.59"};
        // Equal flanges 300 x 15, web 800 x 8, Lb 12000 beyond Lr = 9006.22, Cb 1.3:
        // Fcr = 1.3 pi^2 E/(Lb/rts)^2 sqrt(1 + 0.078 j (Lb/rts)^2), LT = 581.38 governs.
        QTest::newRow("long span: elastic lateral-torsional buckling")
            << QStringList{"300", "15", "300", "15", "800", "8", "12000", "1.3"}
            << QStringList{"4947500.00", "4424116.47", "4424116.47", "1187.40", "1061.79", "1061.79",
                           "کمانش جانبی-پیچشی (الاستیک)", "581.38"};
    }

    void singly_symmetric_cases()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, tail);
        DialogRecorder dialogs;
        SinglySymmetric w;
        // In the same order as the values of a data row. E and Fy are not among them and keep the
        // defaults of the window, so the figures belong to Fy 240 and not to the 235 of the
        // plastic moment window.
        const char* names[] = {"bf_top", "tf_top", "bf_bot", "tf_bot", "hw", "tw", "Lb", "Cb"};
        for (int i = 0; i < 8; ++i) type_into(&w, QString(names[i]) + "_edit", typed[i]);
        w.calculate_button->click();
        // The description may be evaluated even when the check passes, so last() is asked only if
        // there is a message to take.
        QVERIFY2(dialogs.messages.empty(), dialogs.messages.empty() ? "" : qPrintable(dialogs.last().text));
        const QStringList v = values(w.results_table);
        QCOMPARE(v.size(), 17);
        // The tail starts at row 9. The first row is checked on its own below and repeats the
        // typed width of the top flange with two decimals.
        QCOMPARE(v.mid(9), tail);
        QCOMPARE(v[0], typed[0] + ".00");
    }

    void singly_symmetric_refusals_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("text");
        // hw/tw = 1000/5 = 200 above 5.7 r = 164.54.
        QTest::newRow("slender web") << QStringList{"300", "15", "300", "15", "1000", "5"}
                                     << "خطا در محاسبات: جان لاغر است (hw/tw = 200.00 بزرگ\u200cتر از λrw = 164.54): "
                                        "چنین جانی خارج از بند 10-2-5-4 است؛ از محاسبه\u200cگر بند 10-2-5-5 استفاده کنید.";
        // yc inside the top flange: d = 205, yc = (100000 * 155 + 500 * 55 + 250 * 2.5)/100750 = 154.125 > 105,
        // hc = 2 (205 - 154.125 - 100) = -98.25.
        QTest::newRow("centroid in the top flange") << QStringList{"1000", "100", "50", "5", "100", "5"}
                                                    << "خطا در محاسبات: مرکز سطح درون بال فشاری قرار دارد (hc = -98.25 mm): "
                                                       "مقطع جان فشاری ندارد.";
    }

    void singly_symmetric_refusals()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, text);
        DialogRecorder dialogs;
        SinglySymmetric w;
        const char* names[] = {"bf_top", "tf_top", "bf_bot", "tf_bot", "hw", "tw"};
        // Just the six plates are typed. Lb and Cb keep the defaults of the window, which have no
        // bearing on these refusals.
        for (int i = 0; i < 6; ++i) type_into(&w, QString(names[i]) + "_edit", typed[i]);
        w.calculate_button->click();
        QCOMPARE(int(dialogs.messages.size()), 1);
        QVERIFY2(dialogs.last().text == text, qPrintable(dialogs.last().text));
        // A single row remains for the error in place of the seventeen, and no result is held.
        QCOMPARE(w.results_table->rowCount(), 1);
        QVERIFY(!w.results_table_data.held);
    }

    void slender_web_rows_and_rpg()
    {
        DialogRecorder dialogs;
        std::unique_ptr<QMainWindow> opened(
            kelvaron::create_window({kFolder, "NominalMomentCalc_10_2_5_5_AsymmetricI", "NominalMomentCalcAsymmetricI"}));
        auto* w = dynamic_cast<SlenderWeb*>(opened.get());
        QVERIFY(w);
        QVERIFY(dialogs.messages.empty());
        // One row more than in the window for 10-2-5-4: the factor Rpg at row 15, followed by the
        // limit state and Mn.
        QCOMPARE(w->results_table->rowCount(), 18);
        QCOMPARE(w->entries["Lb"]->text(), QString("1000"));
        QVERIFY(!w->calculate_button->isEnabled());
        save_shot(w, "slender_web.png");
        // A stocky web (hc/tw = 50): Rpg = 1.00 and the compact flange ties CY, LB, LT at
        // Fy Sxc = 240.91, below TY? TY = Fy Sxt = 240.91 too: CY governs.
        type_all(w, {{"bf_top", "200"}, {"tf_top", "10"}, {"bf_bot", "200"}, {"tf_bot", "10"}, {"hw", "400"}, {"tw", "8"}});
        w->calculate_button->click();
        QCOMPARE(table_column(w->results_table, 0)[15], QString("ضریب Rpg"));
        // hc/tw = 400/8 = 50 is far below the limit of 164.54, so Rpg must stay at 1.00 and not
        // rise above it. The strength is then 240 * 1003809.52/10^6 = 240.91.
        QCOMPARE(values(w->results_table).mid(15), (QStringList{"1.00", "تسلیم بال فشاری", "240.91"}));
        // A slender web 1500 x 6 between flanges 300 x 16, Lb 6000: hc/tw = 250,
        // aw = 1500 * 6/4800 = 1.875, Rpg = 1 - 1.875/1762.5 (250 - 164.54) = 0.9091;
        // Lp = 2419.08, Lr = pi rts sqrt(E/168) = 8257.70; Fcr = 240 - 72 (3580.92/5838.62)
        // = 195.84, LT = Rpg Fcr Sxc = 0.9091 * 195.84 * 9404072.06/10^6 = 1674.28.
        type_all(w, {{"bf_top", "300"}, {"tf_top", "16"}, {"bf_bot", "300"}, {"tf_bot", "16"}, {"hw", "1500"},
                     {"tw", "6"}, {"Lb", "6000"}});
        w->calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(values(w->results_table).mid(15),
                 (QStringList{"0.91", "کمانش جانبی-پیچشی (غیرالاستیک)", "1674.28"}));
        // So slender a web that Rpg is not above zero: hc/tw = 6000/1 = 6000,
        // aw = 6000/3000 = 2, Rpg = 1 - 2/1800 (6000 - 164.54) < 0.
        type_all(w, {{"bf_top", "300"}, {"tf_top", "10"}, {"bf_bot", "300"}, {"tf_bot", "10"}, {"hw", "6000"}, {"tw", "1"}});
        // Lb still holds the 6000 of the previous calculation. The reduction is 2/1800 * 5835.46 =
        // 6.48, so Rpg = 1 - 6.48 = -5.48, the number the message has to show.
        w->calculate_button->click();
        QCOMPARE(int(dialogs.messages.size()), 1);
        QVERIFY2(dialogs.last().text.startsWith("خطا در محاسبات: جان چنان لاغر است که Rpg = -5.48"),
                 qPrintable(dialogs.last().text));
        // The eighteen rows of the earlier result give way to one row for the error, so an old
        // strength cannot be taken for that of the refused section.
        QCOMPARE(w->results_table->rowCount(), 1);
    }
    // ------------------------------------------------ every window

    void an_overflow_is_refused_in_words_data()
    {
        // Plates of 1e200 mm: their second moments overflow a double.
        QTest::addColumn<QString>("unit");
        // Values are given as name=value. The name section_type is an exception: its value is an
        // index in the section list and not a text for a field.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("says");
        // The part of the message the four calculating windows have in common, searched for within
        // the full text. With plates of 1e200 the area alone is 1e400, beyond the largest double
        // of about 1.8e308, and becomes infinite.
        const QString overflow = "نتیجه بزرگ\u200cتر از آن است که عددی متناهی باشد";
        QTest::newRow("plastic moment, built-up I")
            << "PlasticMomentCalc_10_2_5_2" << QStringList{"section_type=1", "bf=1e200", "tf=1e200", "hw=1e200", "tw=1e200"}
            << overflow;
        QTest::newRow("I with plates") << "PlasticMomentCalc_10_2_5_3_CustomI"
                                       << QStringList{"bf=1e200", "tf=1e200", "hw=1e200", "tw=1e200"} << overflow;
        QTest::newRow("unequal flanges")
            << "NominalMomentCalc_10_2_5_4_AsymmetricI"
            << QStringList{"bf_top=1e200", "tf_top=1e200", "bf_bot=1e200", "tf_bot=1e200", "hw=1e200", "tw=1e200"}
            << overflow;
        QTest::newRow("slender web")
            << "NominalMomentCalc_10_2_5_5_AsymmetricI"
            << QStringList{"bf_top=1e200", "tf_top=1e200", "bf_bot=1e200", "tf_bot=1e200", "hw=1e200", "tw=1e200"}
            << overflow;
        // (b/2)/t = 5e307/0.01 overflows: the classification refuses it as an input it cannot take.
        QTest::newRow("classification") << "SectionSlendernessAppMoment" << QStringList{"b=1e308", "t=0.01"}
                                        << "لطفاً مقادیر معتبر و مثبت برای ورودی\u200cها وارد کنید.";
    }

    void an_overflow_is_refused_in_words()
    {
        QFETCH(QString, unit);
        QFETCH(QStringList, typed);
        QFETCH(QString, says);
        DialogRecorder dialogs;
        QString class_name;
        // The data row names just the file, so the class name is taken from the registry. If no
        // window were registered under this folder and file, the name would stay empty.
        for (const auto& k : kelvaron::registered_windows())
            if (k.folder_path == kFolder && k.file_name == unit) class_name = k.class_name;
        std::unique_ptr<QMainWindow> w(kelvaron::create_window({kFolder, unit, class_name}));
        QVERIFY(w);
        for (const QString& pair : typed) {
            const QString name = pair.section('=', 0, 0), value = pair.section('=', 1);
            // The choice of the built-up section stands first in its data row, as the plate fields
            // typed after it count only for that section.
            if (name == "section_type") choose(w.get(), "section_type_combo", value.toInt());
            else type_into(w.get(), name + "_edit", value);
        }
        // The widgets are found by object name, because this test treats windows of five different
        // classes alike, through their common base QMainWindow.
        auto* calculate = w->findChild<QPushButton*>("calculate_button");
        // The huge values are positive numbers and pass the check of the fields. The refusal has
        // to come from the calculation, which is what this test is about.
        QVERIFY(calculate->isEnabled());
        calculate->click();
        QCOMPARE(int(dialogs.messages.size()), 1);
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QVERIFY2(dialogs.last().text.contains(says), qPrintable(dialogs.last().text));
        // Every cell is searched, whether the window emptied its table or left a row for the
        // error. Neither an infinite value nor one that is not a number may be shown as a result.
        for (const QStringList& r : kelvaron::test::table_rows(w->findChild<QTableWidget*>("results_table")))
            for (const QString& c : r) QVERIFY2(!c.contains("inf") && !c.contains("nan"), qPrintable(c));
    }
};

// Supplies main() with a QApplication, which widgets need, and runs the slots of the class. The
// .moc file is included below because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(FlexureWindowsTest)
#include "flexure_windows_test.moc"
