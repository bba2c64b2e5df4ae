// A window written only as a declaration of the window base: the effective
// slab width of a composite beam (10-2-8-3-1) with a selector, four number
// fields of which two may stay empty, a check box beside its label,
// Calculate and Clear, a two-column table and no export. The tests drive it
// as a user would.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>

#include "core/common/numbers.h"
#include "framework/dialogs.h"
#include "framework/window/calculator_window.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using namespace kelvaron::ui;
using kelvaron::test::DialogRecorder;
using kelvaron::test::table_rows;
using kelvaron::test::type_into;

namespace {

// The settings that the tests below rely on. Changing one of them, such as the export flow, the 85
// pixel button limit or the empty starting table, changes what a test expects.
WindowConfig width_config()
{
    WindowConfig c;
    c.folder_path = "TestFolder";
    c.language_items = LanguageItems::PersianEnglish;
    c.ending = WindowEnding::NotShown;
    c.flow = Flow::NoExport;
    c.clear_button = true;
    // A refused calculation leaves the earlier rows in place; the refusal test compares the table
    // before and after.
    c.refusal_keeps_table = true;
    // A language switch runs the calculation again, so the row names come back in the new language
    // without a click on Calculate.
    c.recalculate_on_switch = true;
    c.layout.frame = Frame::TwoPanels;
    c.layout.panel_widths = {100, 433};
    c.layout.scroll_left_panel = true;
    c.layout.button_max_width = 85;
    c.layout.column_widths = {300, 100};
    c.layout.table_width = 433;
    c.layout.initial_rows = 0;
    return c;
}

// Whole numbers keep one decimal, so 8000 is shown as "8000.0"; the expected strings below are
// written that way.
QString mm(double v) { return QString::fromStdString(format_shortest(v)); }

class EffectiveWidthWindow : public CalculatorWindow {
public:
    // Registers the texts, then declares the fields that name the error texts by key, and calls
    // build() last. The visibility lambdas capture this, so they read the selector and the check
    // box when they are called, not when the fields are declared.
    EffectiveWidthWindow() : CalculatorWindow(width_config())
    {
        texts.add("window_title", "Effective Width Calculator for Composite Beam", "محاسبه\u200cگر عرض مؤثر تیر مرکب");
        texts.add("table_headers", QStringList{"Parameter", "Value (mm)"}, QStringList{"پارامتر", "مقدار (mm)"});
        texts.add("error_span", "Span Length must be a positive number!", "طول دهانه باید یک عدد مثبت باشد!");
        texts.add("error_spacing_left", "Beam Spacing Left must be a positive number!",
                  "فاصله تیر سمت چپ باید یک عدد مثبت باشد!");
        texts.add("error_spacing_right", "Beam Spacing Right must be a positive number!",
                  "فاصله تیر سمت راست باید یک عدد مثبت باشد!");
        texts.add("error_slab_edge", "Slab Edge Distance must be non-negative!", "فاصله لبه دال باید یک عدد غیرمنفی باشد!");
        // The item order matters: internal() takes index 0 as the internal beam, so a new type
        // must not be put before it.
        beam_type = option("beam_type").label("Beam Type:", "نوع تیر:")
                        .items({"Internal Beam", "Edge Beam"}, {"تیر داخلی", "تیر لبه\u200cای"});
        span = number("span").label("Span Length (mm):", "طول دهانه (mm):").positive("error_span");
        spacing = number("beam_spacing_left").label("Beam Spacing (mm):", "فاصله تیر (mm):").positive("error_spacing_left");
        unequal = check("unequal_spacing").label("Unequal Spacing on Both Sides?", "فاصله نامساوی در دو طرف؟")
                      .visible_when([this] { return internal(); });
        // Shown only for an internal beam with the box ticked. When it is left empty, compute()
        // receives the beam spacing instead: with 3000 typed there, both sides become min(1000,
        // 1500) = 1000 for a span of 8000.
        spacing_right = number("beam_spacing_right").label("Beam Spacing Right (mm):", "فاصله تیر سمت راست (mm):")
                            .positive("error_spacing_right").empty_means(spacing)
                            .visible_when([this] { return internal() && is_checked(unequal); });
        // Zero is accepted here, unlike the spacings, because a slab may end at the beam; an empty
        // field counts as that zero.
        edge = number("slab_edge").label("Slab Edge Distance (mm):", "فاصله لبه دال (mm):")
                   .non_negative("error_slab_edge").empty_means(0.0).visible_when([this] { return !internal(); });
        build();
    }

    // These handles do double duty: the constructor sets them up, and compute() uses them as keys
    // to read the checked values from Inputs.
    OptionField beam_type;
    NumberField span, spacing, spacing_right, edge;
    CheckField unequal;

protected:
    bool internal() const { return index(beam_type) == 0; }
    // Echoes the inputs first, then adds the widths of the case in hand: five rows for an edge
    // beam, six for unequal spacing, four for equal spacing. The tests compare the whole value
    // column, so adding or moving a row changes their expected lists.
    std::vector<ResultRow> compute(const Inputs& in) override
    {
        // An eighth of the span is the upper limit for the width on either side in all three
        // cases.
        const double L = in[span], s1 = in[spacing], side = L / 8;
        std::vector<ResultRow> rows{row("Span Length", "طول دهانه", {mm(L)}), row("Beam Spacing", "فاصله تیر", {mm(s1)})};
        // The edge case is tested before the check box, so a tick left over from an internal beam
        // has no effect once the box is hidden.
        if (!internal()) {
            // The slab edge distance is used whole, while the spacing is halved. Span 8000, edge
            // 400 and spacing 3000 give 400 + min(1000, 1500) = 1400.
            const double a = std::min(side, in[edge]), b = std::min(side, s1 / 2);
            rows.push_back(row("Slab Edge Distance", "فاصله لبه دال", {mm(in[edge])}));
            rows.push_back(row("Effective Width (be_side)", "عرض مؤثر (be_side)", {mm(a)}));
            rows.push_back(row("Total Effective Width (be)", "عرض مؤثر کل (be)", {mm(a + b)}));
        } else if (in[unequal]) {
            // Each side is limited on its own: spacings 3000 and 1600 under a span of 8000 give
            // 1000 and 800, in total 1800.
            const double a = std::min(side, s1 / 2), b = std::min(side, in[spacing_right] / 2);
            rows.push_back(row("Beam Spacing Right", "فاصله تیر سمت راست", {mm(in[spacing_right])}));
            rows.push_back(row("Effective Width Left (be_side1)", "عرض مؤثر سمت چپ (be_side1)", {mm(a)}));
            rows.push_back(row("Effective Width Right (be_side2)", "عرض مؤثر سمت راست (be_side2)", {mm(b)}));
            rows.push_back(row("Total Effective Width (be)", "عرض مؤثر کل (be)", {mm(a + b)}));
        } else {
            // Both sides are alike, so one is worked out and doubled: min(1000, 1500) = 1000 gives
            // 2000.
            const double a = std::min(side, s1 / 2);
            rows.push_back(row("Effective Width per Side (be_side)", "عرض مؤثر هر طرف (be_side)", {mm(a)}));
            rows.push_back(row("Total Effective Width (be)", "عرض مؤثر کل (be)", {mm(2 * a)}));
        }
        return rows;
    }
};

QStringList values(const QTableWidget* t) { return kelvaron::test::table_column(t, 1); }

}  // namespace

// Each test makes its own window, so no typed value carries over to the next. The recorder is
// created before the window and therefore outlives it.
class DeclaredWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void starts_empty_with_the_fields_of_an_internal_beam()
    {
        // No language is chosen here, so the Persian texts compared below are those the window
        // starts with.
        DialogRecorder dialogs;
        EffectiveWidthWindow w;
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(!w.save_button);
        // isVisibleTo(&w) tells whether the field would appear if the window were shown, so the
        // test need not open it.
        QVERIFY(!w.entries["beam_spacing_right"]->isVisibleTo(&w));
        QVERIFY(!w.entries["slab_edge"]->isVisibleTo(&w));
        QVERIFY(w.checks["unequal_spacing"]->isVisibleTo(&w));
        QCOMPARE(w.labels["unequal_spacing"]->text(), QString("فاصله نامساوی در دو طرف؟"));
        QCOMPARE(w.checks["unequal_spacing"]->text(), QString());
        QCOMPARE(w.clear_button->text(), QString("پاک کردن"));
        QVERIFY(w.clear_button->maximumWidth() <= 85);
        QCOMPARE(w.results_table->maximumWidth(), 433);  // the widest it takes; it shares a narrower panel
        QVERIFY(dialogs.messages.empty());
    }

    // Each case: beam type, span, spacing, unequal ticked, right spacing, edge; the values shown.
    void calculates_each_case_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("edge");
        QTest::addColumn<QStringList>("shown");
        // L 8000: L/8 = 1000; s1 3000: s1/2 = 1500.
        QTest::newRow("internal, equal") << 0 << false << "" << "" << QStringList{"8000.0", "3000.0", "1000.0", "2000.0"};
        QTest::newRow("internal, unequal") << 0 << true << "1600" << ""
                                           << QStringList{"8000.0", "3000.0", "1600.0", "1000.0", "800.0", "1800.0"};
        // An empty right spacing counts as equal to the beam spacing.
        QTest::newRow("unequal, right empty") << 0 << true << "" << ""
                                              << QStringList{"8000.0", "3000.0", "3000.0", "1000.0", "1000.0", "2000.0"};
        QTest::newRow("edge") << 1 << false << "" << "400" << QStringList{"8000.0", "3000.0", "400.0", "400.0", "1400.0"};
        // An empty slab edge counts as 0; a letter in the hidden right spacing blocks nothing.
        QTest::newRow("edge, empty") << 1 << true << "x" << "" << QStringList{"8000.0", "3000.0", "0.0", "0.0", "1000.0"};
    }
    void calculates_each_case()
    {
        QFETCH(int, type);
        QFETCH(bool, ticked);
        QFETCH(QString, right);
        QFETCH(QString, edge);
        QFETCH(QStringList, shown);
        DialogRecorder dialogs;
        EffectiveWidthWindow w;
        // The tick is set while the internal beam is still selected; the type is chosen last.
        // Values can thus sit in fields that are hidden when Calculate is clicked.
        w.checks["unequal_spacing"]->setChecked(ticked);
        type_into(&w, "span_edit", "8000");
        type_into(&w, "beam_spacing_left_edit", "3000");
        type_into(&w, "beam_spacing_right_edit", right);
        type_into(&w, "slab_edge_edit", edge);
        kelvaron::test::choose(&w, "beam_type_combo", type);
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        QCOMPARE(values(w.results_table), shown);
        QVERIFY(dialogs.messages.empty());
    }

    void refuses_with_the_first_failing_field_and_keeps_the_table()
    {
        DialogRecorder dialogs;
        EffectiveWidthWindow w;
        type_into(&w, "span_edit", "8000");
        type_into(&w, "beam_spacing_left_edit", "3000");
        w.calculate_button->click();
        const auto before = table_rows(w.results_table);
        type_into(&w, "span_edit", "-1");
        type_into(&w, "beam_spacing_left_edit", "abc");
        QVERIFY(!w.calculate_button->isEnabled());
        // click() does nothing on a disabled button, so the handler is called directly to reach
        // the refusal.
        w.calculate_button_pushed();
        QCOMPARE(dialogs.last().text, QString("طول دهانه باید یک عدد مثبت باشد!"));
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        // With the span repaired, the spacing is the first field that fails, and its message takes
        // over.
        type_into(&w, "span_edit", "8000");
        w.calculate_button_pushed();
        // A text that is no number fails its field's check like a value out of range.
        QCOMPARE(dialogs.last().text, QString("فاصله تیر سمت چپ باید یک عدد مثبت باشد!"));
        QCOMPARE(table_rows(w.results_table), before);
        QVERIFY(w.results_table_data.held);
    }

    void language_switch_calculates_again_and_clear_starts_over()
    {
        DialogRecorder dialogs;
        EffectiveWidthWindow w;
        kelvaron::test::choose(&w, "beam_type_combo", 1);
        type_into(&w, "span_edit", "8000");
        type_into(&w, "beam_spacing_left_edit", "3000");
        type_into(&w, "slab_edge_edit", "400");
        w.calculate_button->click();
        // Item 1 is English. The row names change while the selected edge beam and the total of
        // 1400.0 stay, which shows that the inputs were read again.
        kelvaron::test::choose(&w, "language_combo", 1);
        QCOMPARE(w.combos["beam_type"]->currentIndex(), 1);
        QCOMPARE(kelvaron::test::table_column(w.results_table, 0),
                 (QStringList{"Span Length", "Beam Spacing", "Slab Edge Distance", "Effective Width (be_side)",
                              "Total Effective Width (be)"}));
        QCOMPARE(values(w.results_table).last(), QString("1400.0"));

        // Clear goes further than emptying the table: the selector returns to its first item, the
        // span is emptied and Calculate is disabled again, as in a new window.
        w.clear_button->click();
        QCOMPARE(w.results_table->rowCount(), 0);
        QVERIFY(!w.results_table_data.held);
        QCOMPARE(w.combos["beam_type"]->currentIndex(), 0);
        QCOMPARE(w.entries["span"]->text(), QString());
        QVERIFY(!w.checks["unequal_spacing"]->isChecked());
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(dialogs.messages.empty());
    }
};

QTEST_MAIN(DeclaredWindowTest)
#include "declared_window_test.moc"
