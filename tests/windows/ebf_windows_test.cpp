// The eccentrically braced frame designer driven as a user would: its
// defaults, the fields each selector shows, the brace and link checks, the
// load combinations, the saves, the export and the frame sketch. Expected
// figures are worked by hand in the comments.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "calculators/braced/ebf/EBFApp.h"
#include "calculators/braced/ebf/ebf_sketch.h"
#include "framework/dialogs.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using namespace kelvaron::ui;
using kelvaron::test::choose;
using kelvaron::test::click;
using kelvaron::test::DialogRecorder;
using kelvaron::test::table_column;
using kelvaron::test::table_headers;
using kelvaron::test::table_rows;
using kelvaron::test::type_into;

using Window = kelvaron::calc::braced::ebf::main::EBFApp;
namespace sketch = kelvaron::calc::braced::ebf::main;

namespace {

// The cells of the row named `parameter`; empty when there is none.
QStringList row_of(const Window& w, const QString& parameter)
{
    // The first column is compared exactly and the first match wins, so a name that occurs twice
    // would yield its upper row only.
    for (const QStringList& r : table_rows(w.results_table))
        if (!r.isEmpty() && r[0] == parameter) return r;
    // An empty list makes value(1) and value(3) return an empty string, so a missing row fails a
    // comparison with expected text instead of reading out of range.
    return {};
}

// Columns 1 and 3 are Value and Status, an order that the header comparison in the first test pins
// down.
QString value_of(const Window& w, const QString& parameter) { return row_of(w, parameter).value(1); }
QString status_of(const Window& w, const QString& parameter) { return row_of(w, parameter).value(3); }

// Brace I 150/10/8/300 and link I 150/10/8/300 (bf 150 over the link's default 200).
void type_sections(Window& w)
{
    // Both members need their plates before Calculate, since the brace plates and the link web
    // height start empty. The other inputs keep their defaults unless a test types over them.
    for (const char* prefix : {"brace_", "link_"}) {
        type_into(&w, QString(prefix) + "bf_edit", "150");
        type_into(&w, QString(prefix) + "tf_edit", "10");
        type_into(&w, QString(prefix) + "tw_edit", "8");
        type_into(&w, QString(prefix) + "hw_edit", "300");
    }
}

// The table shows one member at a time: index 0 is the brace and index 1 the link.
void show_link(Window& w) { w.section_combo->setCurrentIndex(1); }

// Used as the failure text of the checks that expect no dialog, so a failing run prints the boxes
// that did appear.
QStringList texts_of(const DialogRecorder& d)
{
    QStringList out;
    for (const auto& m : d.messages) out << m.title + ": " + m.text;
    return out;
}

}  // namespace

// Each test that drives the designer makes its own window and recorder, so typed values and
// recorded boxes do not leak between tests. A function ending in _data supplies the rows for the
// test of the same name.
class EbfWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the other tests, so the program folder is set before the first
    // window is made.
    void initTestCase() { kelvaron::set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    void opens_from_its_catalogue_key_with_its_defaults()
    {
        DialogRecorder dialogs;
        // The window is made through the catalogue key rather than its constructor, and the
        // unique_ptr deletes it at the end. If the key led to another class, the cast would give
        // null and the test would stop there.
        std::unique_ptr<QMainWindow> made(create_window({"Braces/02-EBF", "main", "EBFApp"}));
        auto* w = qobject_cast<Window*>(made.get());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Eccentrically Braced Frame Design"));
        // The texts are compared literally, so "360.0" and "360" differ. An empty text marks a
        // field without a default; the four brace plates are among them, which is why most
        // calculations here begin with type_sections().
        const std::pair<const char*, const char*> edits[] = {
            {"brace_Fy", "360.0"}, {"brace_E", "200000.0"}, {"brace_K", "1.0"}, {"brace_L", "3000.0"},
            {"brace_hw", ""}, {"brace_bf", ""}, {"brace_tf", ""}, {"brace_tw", ""},
            {"link_Fy", "360.0"}, {"link_L_beam", "7500.0"}, {"link_e", "1000.0"}, {"link_H", "4200.0"},
            {"link_Delta_e", ""}, {"link_hw", ""}, {"link_bf", "200.0"}, {"link_tf", "10.0"}, {"link_tw", "8.0"},
            {"link_Fy_Stif", "360.0"}, {"brace_loads_Pu", ""}, {"brace_loads_Vu", "200.0"},
            {"brace_loads_Mu", "150.0"}, {"link_loads_Vu", "200.0"}, {"link_loads_P_Dead", "0.0"},
        };
        for (const auto& [name, text] : edits) QCOMPARE(w->entries[name]->text(), QString(text));
        QCOMPARE(w->combos["brace_InputType"]->currentText(), QString("I-Shape"));
        QCOMPARE(w->combos["link_SectionType"]->currentText(), QString("1.15"));
        QCOMPARE(w->combos["link_Ew"]->currentText(), QString("E60 (430 MPa)"));
        QCOMPARE(w->combos["link_loads_LoadCombinationMode"]->currentText(), QString("Manual Input"));
        QCOMPARE(w->combos["brace_loads_SystemTypeY"]->currentText(), QString("Steel Moment Frame (\u03A90=3)"));
        QCOMPARE(w->combos["link_loads_EarthquakeType"]->currentText(), QString("With \u03A90"));
        QCOMPARE(w->section_combo->currentText(), QString("brace"));
        QCOMPARE(w->results_table->rowCount(), 0);
        // This order is relied on elsewhere: value_of() reads column 1, status_of() column 3, and
        // the axial force test reads the formula values in column 5.
        QCOMPARE(table_headers(w->results_table),
                 (QStringList{"Parameter", "Value", "Unit", "Status", "Formula", "Formula Values", "Description"}));
    }

    void selectors_show_their_fields_data()
    {
        // Each row names a selector, the item to choose, and samples of the fields that must then
        // be shown or hidden. The lists are not complete, so a new field is covered only when it
        // is added to them.
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        // The K factor is listed as shown to prove that the box shape replaces the plate fields
        // and leaves the member's other inputs alone.
        QTest::newRow("brace box") << "brace_InputType" << 1 << QStringList{"brace_B", "brace_t", "brace_K"}
                                   << QStringList{"brace_hw", "brace_bf", "brace_tf", "brace_tw"};
        QTest::newRow("link I") << "link_InputType" << 0 << QStringList{"link_hw", "link_bf", "link_Delta_e"}
                                << QStringList{"link_B", "link_t"};
        // Item 1 swaps the three direct forces for separate load cases of axial force, moment and
        // shear.
        QTest::newRow("with Ev") << "brace_loads_LoadCombinationMode" << 1
                                 << QStringList{"brace_loads_P_Ev", "brace_loads_M_Dead", "brace_loads_V_Snow"}
                                 << QStringList{"brace_loads_Pu", "brace_loads_Vu", "brace_loads_Mu"};
        // Item 2 shows load cases too, but leaves out the vertical earthquake fields for all three
        // forces.
        QTest::newRow("without Ev") << "link_loads_LoadCombinationMode" << 2
                                    << QStringList{"link_loads_P_Ex", "link_loads_M_Ey"}
                                    << QStringList{"link_loads_P_Ev", "link_loads_V_Ev", "link_loads_M_Ev", "link_loads_Pu"};
        QTest::newRow("manual") << "link_loads_LoadCombinationMode" << 0 << QStringList{"link_loads_Pu", "link_loads_Mu"}
                                << QStringList{"link_loads_P_Dead", "link_loads_M_Ev"};
    }

    void selectors_show_their_fields()
    {
        QFETCH(QString, combo);
        QFETCH(int, item);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        DialogRecorder dialogs;
        Window w;
        // Widgets are found by object name with the suffix "_combo", while the entries map uses
        // the bare field name.
        choose(&w, combo + "_combo", item);
        // Each on its own tab page: visible to the page.
        for (const QString& name : shown)
            QVERIFY2(!w.entries[name]->isHidden(), qPrintable(name));
        // isHidden() reports the state of the field itself, so neither the window nor its tab page
        // has to be on screen.
        for (const QString& name : hidden)
            QVERIFY2(w.entries[name]->isHidden(), qPrintable(name));
    }

    void brace_and_link_show_their_rows_in_order()
    {
        DialogRecorder dialogs;
        Window w;
        type_sections(w);
        // One click calculates both members. Choosing the link afterwards only changes which
        // result the table shows, with no second click.
        click(&w, "calculate_button");
        QVERIFY2(dialogs.messages.empty(), qPrintable(texts_of(dialogs).join("\n")));
        const QStringList brace = table_column(w.results_table, 0);
        // The counts and positions fix the row order, not just the content: a row added near the
        // top shifts the link's indexes 23 and 45 below as well.
        QCOMPARE(brace.size(), 27);
        QCOMPARE(brace.first(), QString("Pu"));
        QCOMPARE(brace.last(), QString("warnings"));
        // These two belong to the link: its table gives the plastic moment and the rotation, and
        // the brace table must not.
        QVERIFY(!brace.contains("Mp") && !brace.contains("gamma_p"));
        // The brace's own plastic modulus: Zx 645000 (I 150/10/8/300).
        QCOMPARE(value_of(w, "Zx"), QString("645000.00"));
        QCOMPARE(value_of(w, "inertia_ratio"), QString("-"));
        show_link(w);
        const QStringList link = table_column(w.results_table, 0);
        QCOMPARE(link.size(), 51);
        QCOMPARE(link.indexOf("Vp (Shear Strength)"), 23);
        QCOMPARE(link.indexOf("aw_flange_intermediate"), 45);
        QCOMPARE(link.last(), QString("warnings"));
    }

    // The window speaks English only: its buckling states, warnings and
    // refusals hold no Persian word (KL/r = 3000/32.31 = 92.85 for the brace
    // of the default length: inelastic buckling).
    void every_shown_text_is_english()
    {
        DialogRecorder dialogs;
        Window w;
        type_sections(w);
        type_into(&w, "link_e_edit", "1000");  // the flange slenderness warning
        click(&w, "calculate_button");
        // Tests for the Unicode range U+0600 to U+06FF, where the Persian letters lie. One such
        // character anywhere in the text is enough.
        const auto persian = [](const QString& t) {
            for (const QChar c : t)
                if (c.unicode() >= 0x0600 && c.unicode() <= 0x06FF) return true;
            return false;
        };
        QStringList shown;
        // Cells of both tables go into one list, so buckling states, formulas, descriptions and
        // warnings are all checked together.
        for (int member : {0, 1}) {
            w.section_combo->setCurrentIndex(member);
            for (const QStringList& r : table_rows(w.results_table)) shown << r;
        }
        // These two checks make sure that the texts of interest really were shown; an empty table
        // would otherwise pass the language check.
        QVERIFY(shown.contains("Inelastic buckling"));
        QVERIFY(std::any_of(shown.begin(), shown.end(),
                            [](const QString& t) { return t.contains("Flange slenderness b/tf"); }));
        // A refused section and an overflowing one.
        type_into(&w, "brace_tf_edit", "0");
        // A flange thickness of 0 is refused on saving, which adds the dimension warning to the
        // recorded boxes.
        click(&w, "save_brace_button");
        type_into(&w, "brace_tf_edit", "10");
        // The width is cubed in the moment of inertia: (1e200)³ = 1e600 is far above the largest
        // double, about 1.8e308, so the result overflows.
        type_into(&w, "brace_bf_edit", "1e200");
        click(&w, "save_brace_button");
        click(&w, "calculate_button");
        for (const auto& m : dialogs.messages) shown << m.title << m.text;
        // Two refused saves and one failed calculation must have left at least three boxes, so
        // their titles and texts are part of the check.
        QVERIFY(dialogs.messages.size() >= 3);
        for (const QString& t : shown) QVERIFY2(!persian(t), qPrintable(t));
    }

    void link_strengths_and_the_flange_exception_data()
    {
        // Both rows use the same link section and differ in e alone. The change lies at 716.7 mm:
        // at 700 the flange is measured against 8.35, at 1000 against 6.59.
        QTest::addColumn<QString>("e");
        QTest::addColumn<QString>("flange_status");
        QTest::addColumn<QString>("warning");
        // 1.6·Mp/Vp = 1.6·232.20/518.40 = 0.7167 m; b/tf = 150/20 = 7.50 between λhd 6.59 and λmd 8.35
        QTest::newRow("e 700: short link, λmd") << "700" << "OK"
                                                << QString::fromUtf8("Exception: λ_md = 8.35 is used for the flange because e = 0.7000 m <= 0.7167 m");
        // With e = 1.0 m above 0.7167 m the exception does not apply, and 7.50 exceeds 6.59. The
        // status is Reject, and the warning gives the two compared figures.
        QTest::newRow("e 1000: λhd") << "1000" << "Reject" << QString::fromUtf8("Flange slenderness b/tf = 7.50 > λ = 6.59");
    }

    void link_strengths_and_the_flange_exception()
    {
        QFETCH(QString, e);
        QFETCH(QString, flange_status);
        QFETCH(QString, warning);
        DialogRecorder dialogs;
        Window w;
        type_sections(w);
        type_into(&w, "link_e_edit", e);
        show_link(w);
        click(&w, "calculate_button");
        // Even the rejected flange opens no box on Calculate; the table alone reports it, in the
        // status column and the warnings row.
        QVERIFY2(dialogs.messages.empty(), qPrintable(texts_of(dialogs).join("\n")));
        // Zx = 150·10·310 + 8·300²/4 = 645000; Mp = 360·645000/10⁶ = 232.20; Vp = 0.6·360·2400/1000 = 518.40
        QCOMPARE(value_of(w, "Zx"), QString("645000.00"));
        QCOMPARE(value_of(w, "Mp"), QString("232.20"));
        QCOMPARE(value_of(w, "Vp (Shear Strength)"), QString("518.40"));
        // The flange ratio uses half the width: 150/(2·10) = 7.50.
        QCOMPARE(value_of(w, "flange_slenderness"), QString("7.50"));
        QCOMPARE(status_of(w, "flange_slenderness"), flange_status);
        // Both limits are listed whatever e is, so these expected values are the same for the two
        // rows; the status shows which one was applied.
        QCOMPARE(value_of(w, "flange_lambda_hd"), QString("6.59"));
        QCOMPARE(value_of(w, "flange_lambda_md"), QString("8.35"));
        // The warnings cell can hold several lines. Splitting it asks for the whole line to match,
        // not just a part of it.
        QVERIFY2(value_of(w, "warnings").split("\n").contains(warning), qPrintable(value_of(w, "warnings")));
    }

    // Four calculations follow on one window with the same section, and only the link forces
    // change between them. The steps build on each other, so moving one changes the inputs of
    // those after it.
    void axial_force_reduces_the_link()
    {
        DialogRecorder dialogs;
        Window w;
        type_sections(w);
        // Link 200/10/8/300 (the default bf 200): Ag 6400; Pu 600:
        // Ca = 600/(1.15·360·6.4) = 0.226 → λhd = 2.26·(1 − 0.38·0.226)·21.98 = 45.40;
        // Pu/Py = 600/2304 = 0.26 > 0.15: Vp = 518.4·sqrt(1 − 0.0678) = 500.51,
        // Zx = 800000, Mp = 288·(1 − 0.2604)/0.85 = 250.59
        type_into(&w, "link_bf_edit", "200");
        type_into(&w, "link_loads_Pu_edit", "600");
        show_link(w);
        click(&w, "calculate_button");
        QVERIFY2(dialogs.messages.empty(), qPrintable(texts_of(dialogs).join("\n")));
        // 2·200·10 + 8·300 = 6400 mm², which gives Py = 360·6400/1000 = 2304 kN, the value the
        // later cases are measured against.
        QCOMPARE(value_of(w, "Ag"), QString("6400.00"));
        QCOMPARE(value_of(w, "web_lambda_hd"), QString("45.40"));
        QCOMPARE(value_of(w, "Vp (Shear Strength)"), QString("500.51"));
        QCOMPARE(value_of(w, "Mp"), QString("250.59"));
        // Pu 0: the limit is 2.45·21.98 = 53.85, Vp and Mp unreduced.
        type_into(&w, "link_loads_Pu_edit", "0");
        click(&w, "calculate_button");
        QCOMPARE(value_of(w, "web_lambda_hd"), QString("53.85"));
        // Without axial force the full plastic moment returns: 360·800000/10⁶ = 288.00.
        QCOMPARE(value_of(w, "Mp"), QString("288.00"));
        // Pu 3000 > Py 2304: the link is rejected with a message, no result.
        type_into(&w, "link_loads_Pu_edit", "3000");
        // Dropping the earlier records lets the count below speak for this click alone.
        dialogs.clear();
        click(&w, "calculate_button");
        QCOMPARE(int(dialogs.messages.size()), 1);
        // 3000/2304 = 1.302, shown with two decimals.
        QVERIFY2(dialogs.messages[0].text.contains("Pu/Py = 1.30"), qPrintable(dialogs.messages[0].text));
        // The single error row replaces the earlier results, and the table no longer counts as
        // holding any.
        QCOMPARE(w.results_table->rowCount(), 1);
        QVERIFY(!w.results_table_data.held);
        // Vu 0 with Pu 1000 (Pu/Py 0.43): ρ′ unbounded, the length limit 0.
        type_into(&w, "link_loads_Pu_edit", "1000");
        type_into(&w, "link_loads_Vu_edit", "0");
        dialogs.clear();
        click(&w, "calculate_button");
        QVERIFY2(dialogs.messages.empty(), qPrintable(texts_of(dialogs).join("\n")));
        QCOMPARE(value_of(w, "link_length_status"), QString("Reject"));
        // Column 5 holds the formula values. The escapes spell ρ′, which is reported in words
        // because no finite number fits a shear force of zero.
        QVERIFY(row_of(w, "link_length_status").value(5).contains("\u03C1\u2032=unbounded"));
    }

    // The first row works with a real drift, the next three put e at the limits of the allowed
    // rotation with no drift, and the last three keep e at 700 and move the rotation through the
    // stiffener range.
    void rotation_and_stiffener_spacing_data()
    {
        QTest::addColumn<QString>("e");
        QTest::addColumn<QString>("L_beam");
        QTest::addColumn<QString>("delta_e");
        QTest::addColumn<QString>("gamma_p");
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<QString>("spacing");
        // Mp/Vp = 232.2/518.4 = 0.447917 m: e1 = 0.716667, 2 Mp/Vp = 0.895833, e2 = 1.164583.
        // γp = (7500/1000)·(3·10/4200) = 0.0536; e_m 1.0: 0.02 + 0.164583/0.447917·0.06 = 0.0420;
        // spacing 52·8 − 320/5 = 352 + (0.053571 − 0.02)/0.06·(176 − 352) = 253.52
        QTest::newRow("drift 10") << "1000" << "7500" << "10" << "0.0536" << "0.0420" << "253.52";
        // 716.6667 lies a hair above e1 = 716.66667, yet the allowed rotation still rounds to
        // 0.0800. With no drift the stiffener spacing stays at its upper value, 352.
        QTest::newRow("at e1") << "716.6667" << "7500" << "0" << "0.0000" << "0.0800" << "352.00";
        // Partway between the limits: 0.02 + (1.164583 − 0.895833)/0.447917·0.06 = 0.02 + 0.6·0.06
        // = 0.0560.
        QTest::newRow("at 2 Mp/Vp") << "895.8333" << "7500" << "0" << "0.0000" << "0.0560" << "352.00";
        // 1164.5834 is just past e2 = 1164.58333. The allowed rotation has reached its floor of
        // 0.02, and no intermediate stiffener spacing is given.
        QTest::newRow("at e2") << "1164.5834" << "7500" << "0" << "0.0000" << "0.0200" << "-";
        // e 700, L 7000, H 4200: γp = Δe/140; spacing 352 at 0.02, 264 at 0.05, 176 at 0.08
        QTest::newRow("γp 0.02") << "700" << "7000" << "2.8" << "0.0200" << "0.0800" << "352.00";
        // Halfway between 0.02 and 0.08, so the spacing is the mean of its two ends: (352 + 176)/2
        // = 264.
        QTest::newRow("γp 0.05") << "700" << "7000" << "7" << "0.0500" << "0.0800" << "264.00";
        // The far end of the range: 30·8 − 320/5 = 176, the closest spacing among these cases.
        QTest::newRow("γp 0.08") << "700" << "7000" << "11.2" << "0.0800" << "0.0800" << "176.00";
    }

    void rotation_and_stiffener_spacing()
    {
        QFETCH(QString, e);
        QFETCH(QString, L_beam);
        QFETCH(QString, delta_e);
        QFETCH(QString, gamma_p);
        QFETCH(QString, allowed);
        QFETCH(QString, spacing);
        DialogRecorder dialogs;
        Window w;
        type_sections(w);
        type_into(&w, "link_e_edit", e);
        type_into(&w, "link_L_beam_edit", L_beam);
        type_into(&w, "link_Delta_e_edit", delta_e);
        show_link(w);
        click(&w, "calculate_button");
        // In the first row the rotation of 0.0536 exceeds the allowed 0.0420, and still no box
        // opens; like the flange check, this result stays in the table.
        QVERIFY2(dialogs.messages.empty(), qPrintable(texts_of(dialogs).join("\n")));
        // The results are compared as displayed text, rotations with four decimals and the spacing
        // with two, so a difference below that rounding goes unnoticed.
        QCOMPARE(value_of(w, "gamma_p"), gamma_p);
        QCOMPARE(value_of(w, "gamma_p_alb"), allowed);
        QCOMPARE(value_of(w, "intermediate_stiffener_spacing"), spacing);
    }

    void box_link_takes_the_true_plastic_modulus()
    {
        DialogRecorder dialogs;
        Window w;
        type_sections(w);
        choose(&w, "link_InputType_combo", 1);
        type_into(&w, "link_B_edit", "100");
        type_into(&w, "link_t_edit", "10");
        type_into(&w, "link_e_edit", "300");
        type_into(&w, "link_loads_Vu_edit", "100");
        type_into(&w, "link_loads_Mu_edit", "20");
        show_link(w);
        click(&w, "calculate_button");
        QVERIFY2(dialogs.messages.empty(), qPrintable(texts_of(dialogs).join("\n")));
        // Z = (100³ − 80³)/4 = 122000; Ag = 4·10·90 = 3600; I = (100⁴ − 80⁴)/12 = 4920000
        QCOMPARE(value_of(w, "Zx"), QString("122000.00"));
        // A square box has the same plastic modulus about both axes.
        QCOMPARE(value_of(w, "Zy"), QString("122000.00"));
        // The same area follows from the outer square less the hole: 100² − 80² = 3600.
        QCOMPARE(value_of(w, "Ag"), QString("3600.00"));
        QCOMPARE(value_of(w, "Ix"), QString("4920000.00"));
        QCOMPARE(value_of(w, "end_stiffener_length"), QString("80.00"));  // B − 2t
        QCOMPARE(value_of(w, "end_stiffener_thickness"), QString("12.00"));  // max(12, 7.5)
        // The flange rows stay in the table of a box link and read N/A, so the row order does not
        // depend on the shape.
        QCOMPARE(status_of(w, "flange_slenderness"), QString("N/A"));
        QCOMPARE(value_of(w, "web_lambda_md"), QString("14.07"));  // 0.64·21.98
        QCOMPARE(value_of(w, "flange_lambda_hd"), QString("N/A"));
        QCOMPARE(value_of(w, "aw_web_end"), QString("-"));  // weld length 80 − 100 < 0
        // With a negative weld length there is no weld to rate, so the strength shows a dash like
        // the weld size above.
        QCOMPARE(value_of(w, "weld_strength_flange_end"), QString("-"));
    }

    // Mode 1 includes the vertical earthquake load and gives the a and b combinations; mode 2
    // leaves it out and gives c and d. The second column picks the Y system: item 0 is the moment
    // frame with factor 3, item 1 the braced frame with 2, item 2 the dual system with 2.5.
    void load_combinations_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("system_y");
        QTest::addColumn<QStringList>("cases");
        QTest::addColumn<QString>("Pu");
        // In the order dead, live, snow, Ex, Ey, Ev, which must match the list of names in the
        // test function. With Ex 40 above Ey 20, the combinations with X primary govern; the later
        // rows turn this round.
        const QStringList loads{"100", "50", "10", "40", "20", "5"};
        // a1 = 120 + 50 + 2·40 + 0.3·20·2 + 5 + 2 = 269
        QTest::newRow("braced both, with Ev") << 1 << 1 << loads << "269.00";
        // c1 = 141 + 25 + 80 + 12 + 2 = 260
        QTest::newRow("braced both, without Ev") << 2 << 1 << loads << "260.00";
        // Ω0y = 2.5: 120 + 50 + 80 + 15 + 5 + 2 = 272
        QTest::newRow("braced X, dual Y") << 1 << 2 << loads << "272.00";
        // Ω0y = 3: 120 + 50 + 80 + 18 + 5 + 2 = 275
        QTest::newRow("braced X, moment Y") << 1 << 0 << loads << "275.00";
        // D −100 alone: every a value −120, every b −90: the largest magnitude −120
        QTest::newRow("dead −100, with Ev") << 1 << 1 << QStringList{"-100", "0", "0", "0", "0", "0"} << "-120.00";
        // c values −141, d values −69
        QTest::newRow("dead −100, without Ev") << 2 << 1 << QStringList{"-100", "0", "0", "0", "0", "0"} << "-141.00";
        // Y primary: a9 = 172 + 0.3·20·2 + 40·2 + 5 = 269 (X primary alone 241)
        QTest::newRow("braced both, with Ev, Y governs") << 1 << 1 << QStringList{"100", "50", "10", "20", "40", "5"}
                                                         << "269.00";
        // Y primary: c5 = 168 + 12 + 80 = 260 (X primary alone 232)
        QTest::newRow("braced both, without Ev, Y governs") << 2 << 1 << QStringList{"100", "50", "10", "20", "40", "5"}
                                                            << "260.00";
        // Ω0y 3: a9 = 172 + 0.3·40·2 + 30·3 + 5 = 291 over a1 = 172 + 80 + 27 + 5 = 284
        QTest::newRow("braced X, moment Y, Y governs") << 1 << 0 << QStringList{"100", "50", "10", "40", "30", "5"}
                                                       << "291.00";
    }

    void load_combinations()
    {
        QFETCH(int, mode);
        QFETCH(int, system_y);
        QFETCH(QStringList, cases);
        QFETCH(QString, Pu);
        DialogRecorder dialogs;
        Window w;
        type_sections(w);
        choose(&w, "brace_loads_LoadCombinationMode_combo", mode);
        // X is the braced frame in all rows, with factor 2, so the expected values differ through
        // the mode, the Y system and the loads alone.
        choose(&w, "brace_loads_SystemTypeX_combo", 1);
        choose(&w, "brace_loads_SystemTypeY_combo", system_y);
        const QStringList names{"Dead", "Live", "Snow", "Ex", "Ey", "Ev"};
        // Only the axial load cases are filled. The shear and moment cases are left untouched.
        for (int i = 0; i < names.size(); ++i) type_into(&w, "brace_loads_P_" + names[i] + "_edit", cases[i]);
        click(&w, "calculate_button");
        QVERIFY2(dialogs.messages.empty(), qPrintable(texts_of(dialogs).join("\n")));
        // The force of largest magnitude is reported with its sign: −120 wins over −90 and is
        // shown as −120.00, not as 120.00.
        QCOMPARE(value_of(w, "Pu"), Pu);
        // The manual field still holds its default of 200, so 0.00 shows that the shear comes from
        // the empty load cases and not from that field.
        QCOMPARE(value_of(w, "Vu"), QString("0.00"));
        // The values name the combinations of both cases.
        const QString values = row_of(w, "Pu").join(" | ");
        // The name range tells which set was searched: a and b with the vertical component, c and
        // d without it.
        QVERIFY2(values.contains(mode == 1 ? ", a1..b16" : ", c1..d8"), qPrintable(values));
    }

    // The boxes are counted after each click, and the recorder is cleared in between. An invalid
    // section gives a warning alone, a valid one its success, and a slender one both.
    void section_saves_refuse_invalid_dimensions()
    {
        DialogRecorder dialogs;
        Window w;
        // The brace plates are empty: the dimension warning, and no "saved".
        click(&w, "save_brace_button");
        QCOMPARE(int(dialogs.messages.size()), 1);
        // Bad dimensions are a warning, while the overflow further down is a critical box: the
        // first is caught by checking the input, the second comes out of the calculation.
        QCOMPARE(dialogs.messages[0].kind, BoxKind::Warning);
        QCOMPARE(dialogs.messages[0].title, QString("Warning"));
        QCOMPARE(dialogs.messages[0].text, QString("The dimensions bf, tf, tw and hw of an I-Shape section must be positive."));
        dialogs.clear();
        type_sections(w);
        click(&w, "save_brace_button");
        QCOMPARE(int(dialogs.messages.size()), 1);
        QCOMPARE(dialogs.messages[0].title, QString("Success"));
        QCOMPARE(dialogs.messages[0].text, QString("The brace data were saved."));
        // A link of L 8000 mm: KL/r = 8000/32.31 = 247.6 > 200 warns, then saves.
        dialogs.clear();
        type_into(&w, "link_e_edit", "8000");
        click(&w, "save_link_button");
        // The order matters: the slenderness warning comes first and the success after it, so this
        // warning does not stop the save.
        QCOMPARE(int(dialogs.messages.size()), 2);
        QCOMPARE(dialogs.messages[0].text, QString("The slenderness ratio (KL/r = 247.59) is above 200: the calculation is not allowed."));
        QCOMPARE(dialogs.messages[1].title, QString("Success"));
        // bf 1e200: Iy = (2·10·bf³ + ...)/12 overflows: a failure box, no "saved", and
        // Calculate reports it in its box and error row.
        dialogs.clear();
        type_into(&w, "brace_bf_edit", "1e200");
        click(&w, "save_brace_button");
        QCOMPARE(int(dialogs.messages.size()), 1);
        QCOMPARE(dialogs.messages[0].kind, BoxKind::Critical);
        QCOMPARE(dialogs.messages[0].text, QString("The brace data were not saved: a value is too large or too small for the "
                                                           "calculation; check the inputs."));
        dialogs.clear();
        click(&w, "calculate_button");
        QCOMPARE(int(dialogs.messages.size()), 1);
        // The failed calculation leaves one row in the table, the error row, in place of the
        // member's results.
        QCOMPARE(w.results_table->rowCount(), 1);
        type_into(&w, "brace_bf_edit", "150");
        // A load save shows the member's warnings, then its success.
        dialogs.clear();
        // Back to 1000, which removes the slenderness warning but is still above 716.7 mm, so the
        // flange is again measured against 6.59 and its warning is the one expected.
        type_into(&w, "link_e_edit", "1000");
        click(&w, "save_link_loads_button");
        QCOMPARE(int(dialogs.messages.size()), 2);
        QVERIFY(dialogs.messages[0].text.contains(QString::fromUtf8("Flange slenderness b/tf = 7.50 > λ = 6.59")));
        QCOMPARE(dialogs.messages[1].text, QString("The link beam loads were saved."));
    }

    void export_writes_the_table_and_says_so()
    {
        DialogRecorder dialogs;
        Window w;
        // Nothing calculated: the button answers with its box.
        w.save_button->setEnabled(true);
        // A disabled button ignores click(), so it was enabled by hand to reach the answer for an
        // empty table.
        click(&w, "save_excel_button");
        QCOMPARE(int(dialogs.messages.size()), 1);
        QCOMPARE(dialogs.messages[0].text, QString("Please perform calculations first."));
        type_sections(w);
        // The export writes the table on display. With the link selected, the workbook holds the
        // 51 link rows in one sheet and none of the brace's.
        show_link(w);
        click(&w, "calculate_button");
        // The folder and what was written to it are removed when this object goes out of scope.
        QTemporaryDir dir;
        const QString path = dir.filePath("ebf.xlsx");
        dialogs.clear();
        // Stands in for the user's choice in the save dialog: the recorder hands this path back
        // instead of opening one.
        dialogs.save_answers = QStringList{path};
        click(&w, "save_excel_button");
        QCOMPARE(int(dialogs.messages.size()), 1);
        // The message shows the path with the separators of the platform, so the expected text is
        // converted in the same way.
        QCOMPARE(dialogs.messages[0].text, QString("Results saved to %1.").arg(QDir::toNativeSeparators(path)));
        const auto sheets = test::read_workbook(path);
        QCOMPARE(int(sheets.size()), 1);
        QCOMPARE(sheets[0].name, QString("Sheet1"));
        const auto rows = sheets[0].rows();
        QCOMPARE(int(rows.size()), 52);  // header + 51 link rows
        QCOMPARE(rows[0], table_headers(w.results_table));
        // The header takes sheet row 0, so sheet row 15 is table row 14.
        QCOMPARE(rows[15], table_rows(w.results_table)[14]);  // the Zx row as shown
        // A folder that does not exist: the failure box, no file.
        dialogs.clear();
        // The subfolder "missing" is never created, so the file cannot be opened for writing and
        // the export must report it.
        dialogs.save_answers = QStringList{dir.filePath("missing/ebf.xlsx")};
        click(&w, "save_excel_button");
        QCOMPARE(int(dialogs.messages.size()), 1);
        QCOMPARE(dialogs.messages[0].kind, BoxKind::Critical);
        // Only the beginning is compared; the reason that follows is left open.
        QVERIFY(dialogs.messages[0].text.startsWith("Error saving file: "));
        QVERIFY(!QFile::exists(dir.filePath("missing/ebf.xlsx")));
    }

    void sketch_refuses_invalid_values_data()
    {
        // Each row spoils one of three otherwise valid defaults, and the message must list all
        // three values as they were read.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // An empty height is read as 0.0 and then fails as not positive; there is no separate
        // message for a missing value.
        QTest::newRow("H empty") << "link_H_edit" << ""
                                 << "Invalid input values: L=7500.0, e=1000.0, H=0.0. Ensure all values are positive and e <= L.";
        // All three values are positive here, so this row tests the other condition alone: a link
        // of 8000 cannot fit into a beam of 7500.
        QTest::newRow("e above L") << "link_e_edit" << "8000"
                                   << "Invalid input values: L=7500.0, e=8000.0, H=4200.0. Ensure all values are positive and e <= L.";
        QTest::newRow("L negative") << "link_L_beam_edit" << "-1"
                                    << "Invalid input values: L=-1.0, e=1000.0, H=4200.0. Ensure all values are positive and e <= L.";
    }

    void sketch_refuses_invalid_values()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        DialogRecorder dialogs;
        Window w;
        // A valid sketch is opened first, so that the refusal below has an earlier window to
        // close.
        click(&w, "show_frame_button");
        QVERIFY(w.ebf_window);
        // A QPointer turns null when its object is deleted, which makes the deletion visible to
        // the check below.
        QPointer<QMainWindow> first = w.ebf_window;
        type_into(&w, field, text);
        click(&w, "show_frame_button");
        // Deletions requested with deleteLater() wait for the event loop, which does not run
        // inside a test function, so they are delivered here by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);  // the earlier sketch is closed all the same
        QCOMPARE(int(dialogs.messages.size()), 1);
        QCOMPARE(dialogs.messages[0].title, QString("Invalid Input"));
        QCOMPARE(dialogs.messages[0].text, message);
    }

    void sketch_of_the_default_frame()
    {
        DialogRecorder dialogs;
        Window w;
        click(&w, "show_frame_button");
        QVERIFY(w.ebf_window);
        QCOMPARE(w.ebf_window->windowTitle(), QString("EBF Frame Visualization"));
        QCOMPARE(w.ebf_window->size(), QSize(600, 400));
        // Looked up by type and object name together, so renaming the sketch widget makes this
        // null.
        auto* area = w.ebf_window->findChild<sketch::FrameSketch*>("ebf_sketch");
        QVERIFY(area);
        QCOMPARE(area->size(), QSize(500, 300));
        // L 7500, e 1000, H 4200: s = min(400/7500, 250/4200) = 0.05333; columns 400 px apart
        // and 4200·0.05333 = 224 px high; brace ends 1000/2·0.05333 = 26.67 px either side of 250.
        const auto g = sketch::sketch_geometry(7500, 1000, 4200);
        // The geometry is computed apart from the widget, so the figures can be checked without
        // reading pixels. The width governs the scale, since 400/7500 = 0.0533 is below 250/4200 =
        // 0.0595.
        QVERIFY(g);
        QCOMPARE(g->right - g->left, 400.0);
        QVERIFY(qAbs(g->ground - g->beam - 224.0) < 1e-9);
        QVERIFY(qAbs(g->brace_end_left.x() - (250 - 80.0 / 3)) < 1e-9);
        QVERIFY(qAbs(g->brace_end_right.x() - (250 + 80.0 / 3)) < 1e-9);
        // grab() renders the widget into a picture, so the colours can be read without a visible
        // window.
        const QImage picture = area->grab().toImage();
        if (qEnvironmentVariableIsSet("KELVARON_EBF_SHOTS")) picture.save(qEnvironmentVariable("KELVARON_EBF_SHOTS") + "/sketch.png");
        // Black columns at x 50 and 450, the link's circles blue.
        QCOMPARE(picture.pixelColor(50, 200), QColor(Qt::black));
        QCOMPARE(picture.pixelColor(450, 200), QColor(Qt::black));
        // The point is taken 2 px below the beam line at the left brace end, inside the circle but
        // off its centre line. Limits on the colour parts allow a slightly different blue.
        const QColor circle = picture.pixelColor(int(g->brace_end_left.x()), int(g->beam) + 2);
        QVERIFY2(circle.blue() > 200 && circle.red() < 60 && circle.green() < 60, qPrintable(circle.name()));
        QVERIFY(dialogs.messages.empty());
    }

    void guide_comes_forward_when_open()
    {
        DialogRecorder dialogs;
        Window w;
        click(&w, "guide_brace_button");
        // Held as a QPointer so that the test keeps no stale address once the guide is closed and
        // deleted.
        QPointer<QMainWindow> guide = w.guide_window;
        QVERIFY(guide);
        // English, as the rest of the designer: no Persian letter anywhere.
        QCOMPARE(guide->windowTitle(), QString("Load Combination Guide"));
        QStringList lines;
        // Gathers the text of every label in the guide; both the language check and the search for
        // fixed lines work on this list.
        for (const QLabel* l : guide->findChildren<QLabel*>()) lines << l->text();
        for (const QString& line : lines)
            for (const QChar c : line) QVERIFY2(c.unicode() < 0x0600 || c.unicode() > 0x06FF, qPrintable(line));
        for (const char* line : {"Load Combination Guide", "Combinations for With Vertical Component:",
                                 "Combinations for Without Vertical Component:", "Descriptions:", "D: Dead Load",
                                 "Ev: Vertical Earthquake Load"})
            QVERIFY2(lines.contains(QString::fromUtf8(line)), line);
        // Each set with X primary and then Y primary.
        for (const char* line : {"a8: 1.2D + L - Ω₀·1.0Ex - Ω₀·0.3Ey - Ev + 0.2S",
                                 "a9: 1.2D + L + Ω₀·0.3Ex + Ω₀·1.0Ey + Ev + 0.2S", "b16: 0.9D - Ω₀·0.3Ex - Ω₀·1.0Ey - Ev",
                                 "c5: 1.41D + 0.5L + Ω₀·0.3Ex + Ω₀·1.0Ey + 0.2S", "d8: 0.69D - Ω₀·0.3Ex - Ω₀·1.0Ey"})
            QVERIFY2(lines.contains(QString::fromUtf8(line)), line);
        // The link's button must bring up the same window, not a second one, so the two pointers
        // are compared.
        click(&w, "guide_link_button");
        QCOMPARE(w.guide_window.data(), guide.data());
        guide->close();
        // Carries out a deletion that close() may have left waiting, so that the next click meets
        // the state after closing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        click(&w, "guide_brace_button");
        // After closing, the button has to open a guide again and not hold on to the one that is
        // gone.
        QVERIFY(w.guide_window);
    }

    void looks_at_the_small_screen()
    {
        // This test compares nothing: it writes two pictures for a person to look at, and is
        // skipped unless a folder is named in the environment.
        if (!qEnvironmentVariableIsSet("KELVARON_EBF_SHOTS")) QSKIP("set KELVARON_EBF_SHOTS to a folder for pictures");
        DialogRecorder dialogs;
        Window w;
        type_sections(w);
        w.resize(1366, 640);
        w.show();
        show_link(w);
        click(&w, "calculate_button");
        // Lets the pending layout and paint events run before the picture is taken, since the
        // window was only just shown and filled.
        QApplication::processEvents();
        w.grab().save(qEnvironmentVariable("KELVARON_EBF_SHOTS") + "/window.png");
        choose(&w, "link_loads_LoadCombinationMode_combo", 1);
        // Turns to the fourth tab page, so that the load case fields revealed by the line above
        // are in the second picture.
        w.findChild<QTabWidget*>("field_tabs")->setCurrentIndex(3);
        QApplication::processEvents();
        w.grab().save(qEnvironmentVariable("KELVARON_EBF_SHOTS") + "/loads.png");
    }
};

// Supplies main() with the application object that widgets need. The .moc file is included below
// because the test class, with its Q_OBJECT macro, is defined in a source file and not in a
// header.
QTEST_MAIN(EbfWindowsTest)
#include "ebf_windows_test.moc"
