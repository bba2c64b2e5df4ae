// The base's record list, on a small declared window: pegs (a place x and a
// diameter d) on a bar of typed length, at most three. The window declares
// the list in either of its two shapes: in the middle panel, rebuilt after
// every change and acting on the current line (as the bolt and hole
// layouts), or under the fields, changed in place and acting on a selected
// line (as the tension plate). The tests drive it as a user would.
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <optional>
#include <vector>

#include "core/common/numbers.h"
#include "framework/window/calculator_window.h"
#include "framework/window/record_list.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using namespace kelvaron::ui;
using kelvaron::test::click;
using kelvaron::test::DialogRecorder;
using kelvaron::test::type_into;

namespace {

struct Peg {
    double x = 0.0;
    double d = 0.0;
};

constexpr int kMostPegs = 3;

WindowConfig peg_config(ListPlace place)
{
    WindowConfig c;
    c.folder_path = "TestFolder";
    c.start_language = "en";
    c.language_items = LanguageItems::EnglishFarsi;
    c.ending = WindowEnding::NotShown;
    c.flow = Flow::NoExport;
    c.loader = PictureLoader::None;
    c.layout.frame = place == ListPlace::Middle ? Frame::ThreePanelsOwnMiddle : Frame::TwoPanels;
    c.layout.further_buttons_above_calculate = 3;
    c.layout.initial_rows = 0;
    return c;
}

class PegWindow : public CalculatorWindow {
public:
    // `drop_down`: the middle list as a drop-down under a summary of the
    // window's own, acting without a box.
    explicit PegWindow(ListPlace place, bool drop_down = false)
        : CalculatorWindow(peg_config(place)), drop_down_(drop_down)
    {
        texts.add("window_title", "Pegs", "میخ\u200cها");
        texts.add("table_headers", QStringList{"Check"}, QStringList{"کنترل"});
        texts.add("peg_list_label", "Pegs:", "میخ\u200cها:");
        texts.add("add_peg_button", "Add Peg", "افزودن میخ");
        texts.add("edit_peg_button", "Edit Peg", "ویرایش میخ");
        texts.add("delete_peg_button", "Delete Peg", "حذف میخ");
        texts.add("error_not_a_number", "Please type numbers!", "لطفاً عدد وارد کنید!");
        texts.add("error_outside", "The peg must stand on the bar!", "میخ باید روی میله باشد!");
        texts.add("error_no_pegs", "No pegs to edit or delete!", "میخی برای ویرایش یا حذف نیست!");
        texts.add("error_no_peg_chosen", "Please select a peg!", "لطفاً یک میخ انتخاب کنید!");
        length = number("length").label("Bar Length (mm):", "طول میله (mm):").starts("100");
        x = number("x").label("X (mm):", "X (mm):").starts("0");
        d = number("d").label("Diameter (mm):", "قطر (mm):").starts("10");
        RecordListSpec list = bounded_list("peg", kMostPegs, "pegs", "میخ");
        list.no_choice_key = "error_no_peg_chosen";
        list.place = place;
        if (place == ListPlace::Middle) {
            list.drawing = [this](QWidget* panel) {
                drawing = new QLabel(panel);
                drawing->setObjectName("peg_drawing");
                return drawing;
            };
            if (drop_down) {
                list.drop_down = true;
                list.below_own_widgets = true;
                list.no_choice_key.clear();
            }
        } else {
            list.empty_key = "error_no_pegs";
            list.choice = ListChoice::Selected;
            list.refresh = ListRefresh::InPlace;
        }
        editor = &record_list(pegs, std::move(list))
                      .reads([this] { return read_peg(); })
                      .lines([this](int i) {
                          const Peg& p = pegs[static_cast<std::size_t>(i)];
                          return tr2("Peg ", "میخ ") + QString::number(i + 1) + ": x=" + num(p.x) + ", d=" + num(p.d);
                      })
                      .after([this](ListChange change) { changes.push_back(change); });
        build();
    }

    std::vector<Peg> pegs;
    std::vector<ListChange> changes;
    RecordList<Peg>* editor = nullptr;
    QLabel* drawing = nullptr;
    QLabel* summary = nullptr;
    NumberField length, x, d;

protected:
    void fill_panel(PanelPart part, QVBoxLayout* layout) override
    {
        if (part != PanelPart::Middle || !drop_down_) return;
        summary = new QLabel(middle_panel);
        layout->addWidget(summary);
    }

private:
    bool drop_down_ = false;
    std::optional<Peg> read_peg()
    {
        const auto L = read_number(edit(length)->text().toStdString());
        const auto at = read_number(edit(x)->text().toStdString());
        const auto dia = read_number(edit(d)->text().toStdString());
        if (!L || !at || !dia) {
            error_box(t("error_not_a_number"));
            return std::nullopt;
        }
        if (*at < 0 || *at > *L) {
            error_box(t("error_outside"));
            return std::nullopt;
        }
        return Peg{*at, *dia};
    }
};

QStringList lines(const PegWindow& w)
{
    QStringList out;
    for (int i = 0; i < w.editor->list->count(); ++i) out << w.editor->list->item(i)->text();
    return out;
}

void add_peg(PegWindow& w, const QString& x)
{
    type_into(&w, "x_edit", x);
    click(&w, "add_peg_button");
}

// Makes line `row` the one a user clicked: current and selected.
void pick_line(PegWindow& w, int row)
{
    w.editor->list->setCurrentRow(row);
    w.editor->list->item(row)->setSelected(true);
}

}  // namespace

Q_DECLARE_METATYPE(kelvaron::ui::ListPlace)

class RecordListTest : public QObject {
    Q_OBJECT

    static void both_shapes()
    {
        QTest::addColumn<ListPlace>("place");
        QTest::newRow("middle, rebuilt, current line") << ListPlace::Middle;
        QTest::newRow("below the fields, in place, selected line") << ListPlace::BelowFields;
    }

private Q_SLOTS:
    void stands_where_it_is_declared_data() { both_shapes(); }
    void stands_where_it_is_declared()
    {
        QFETCH(ListPlace, place);
        DialogRecorder dialogs;
        PegWindow w(place);
        QListWidget* list = w.findChild<QListWidget*>("peg_list");
        QVERIFY(list && list == w.editor->list);
        QCOMPARE(w.findChild<QLabel*>("peg_list_label")->text(), QString("Pegs:"));
        QCOMPARE(w.findChild<QPushButton*>("delete_peg_button")->text(), QString("Delete Peg"));
        if (place == ListPlace::Middle) {
            // The list with its drawing under it in the middle panel; the
            // buttons are further buttons, standing above Calculate.
            QVERIFY(w.drawing && w.drawing == w.editor->drawing);
            QVERIFY(list->parentWidget()->objectName() == "middlePanel");
            QVERIFY(w.drawing->parentWidget() == list->parentWidget());
            QVERIFY(w.buttons.contains("add_peg_button"));
        } else {
            // Under the three fields: Add across both columns, Edit and Delete
            // side by side, the label and the list.
            auto* grid = qobject_cast<QGridLayout*>(list->parentWidget()->layout());
            QVERIFY(grid);
            int row = -1, column = -1, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(w.editor->add_button), &row, &column, &rows, &columns);
            QCOMPARE(row, 3);
            QCOMPARE(columns, 2);
            grid->getItemPosition(grid->indexOf(w.editor->delete_button), &row, &column, &rows, &columns);
            QCOMPARE(row, 4);
            QCOMPARE(column, 1);
            grid->getItemPosition(grid->indexOf(list), &row, &column, &rows, &columns);
            QCOMPARE(row, 6);
            QVERIFY(!w.buttons.contains("add_peg_button"));
        }
        QVERIFY(dialogs.messages.empty());
    }

    // The fourth peg is refused in the bound's sentence before any field is
    // read (the bad X below would have its own box); a deletion makes room.
    void add_past_the_bound_is_refused_data() { both_shapes(); }
    void add_past_the_bound_is_refused()
    {
        QFETCH(ListPlace, place);
        DialogRecorder dialogs;
        PegWindow w(place);
        for (const char* at : {"10", "20", "30"}) add_peg(w, at);
        QCOMPARE(int(w.pegs.size()), kMostPegs);
        QVERIFY(dialogs.messages.empty());
        add_peg(w, "500");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().text, QString("The list holds at most 3 pegs: delete one before adding another."));
        QCOMPARE(int(w.pegs.size()), kMostPegs);
        QCOMPARE(lines(w), (QStringList{"Peg 1: x=10.00, d=10.00", "Peg 2: x=20.00, d=10.00", "Peg 3: x=30.00, d=10.00"}));
        QCOMPARE(int(w.changes.size()), 3);

        w.language_combo->setCurrentIndex(1);
        add_peg(w, "40");
        QCOMPARE(dialogs.last().text, QString("فهرست حداکثر 3 میخ دارد: برای افزودن، ابتدا یکی را حذف کنید."));
        QCOMPARE(int(w.pegs.size()), kMostPegs);

        pick_line(w, 0);
        click(&w, "delete_peg_button");
        add_peg(w, "40");
        QCOMPARE(int(w.pegs.size()), kMostPegs);
        QCOMPARE(w.pegs.back().x, 40.0);
        QCOMPARE(dialogs.messages.size(), std::size_t(2));
    }

    // A refused edit shows the window's own box and changes nothing: the
    // record, its line, the other records and the line chosen stay.
    void edit_with_a_bad_value_is_refused_and_nothing_lost_data()
    {
        QTest::addColumn<ListPlace>("place");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("box");
        QTest::newRow("middle: X beyond the bar") << ListPlace::Middle << "100.01" << "The peg must stand on the bar!";
        QTest::newRow("middle: X no number") << ListPlace::Middle << "1O" << "Please type numbers!";
        QTest::newRow("below: X below 0") << ListPlace::BelowFields << "-0.01" << "The peg must stand on the bar!";
        QTest::newRow("below: X empty") << ListPlace::BelowFields << "" << "Please type numbers!";
    }
    void edit_with_a_bad_value_is_refused_and_nothing_lost()
    {
        QFETCH(ListPlace, place);
        QFETCH(QString, typed);
        QFETCH(QString, box);
        DialogRecorder dialogs;
        PegWindow w(place);
        add_peg(w, "10");
        add_peg(w, "100");  // on the end of the bar: accepted
        const QStringList before = lines(w);
        const std::size_t changes = w.changes.size();
        pick_line(w, 1);
        type_into(&w, "x_edit", typed);
        click(&w, "edit_peg_button");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().text, box);
        QCOMPARE(int(w.pegs.size()), 2);
        QCOMPARE(w.pegs[0].x, 10.0);
        QCOMPARE(w.pegs[1].x, 100.0);
        QCOMPARE(lines(w), before);
        QCOMPARE(w.editor->chosen(), 1);
        QCOMPARE(w.changes.size(), changes);

        // Corrected, the same press replaces the record under its number.
        type_into(&w, "x_edit", "55");
        click(&w, "edit_peg_button");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(lines(w), (QStringList{"Peg 1: x=10.00, d=10.00", "Peg 2: x=55.00, d=10.00"}));
        QCOMPARE(w.changes.back(), ListChange::Edited);
        // Rebuilt: no line is current afterwards; in place: the line stays chosen.
        QCOMPARE(w.editor->chosen(), place == ListPlace::Middle ? -1 : 1);
    }

    // After a deletion no line is chosen, so a second press cannot take
    // another record; the later records move up one number.
    void delete_keeps_the_choice_sane_data() { both_shapes(); }
    void delete_keeps_the_choice_sane()
    {
        QFETCH(ListPlace, place);
        DialogRecorder dialogs;
        PegWindow w(place);
        for (const char* at : {"10", "20", "30"}) add_peg(w, at);
        pick_line(w, 1);
        click(&w, "delete_peg_button");
        QCOMPARE(lines(w), (QStringList{"Peg 1: x=10.00, d=10.00", "Peg 2: x=30.00, d=10.00"}));
        QCOMPARE(w.changes.back(), ListChange::Deleted);
        QCOMPARE(w.editor->list->currentRow(), -1);
        QVERIFY(w.editor->list->selectedItems().isEmpty());
        QVERIFY(dialogs.messages.empty());

        for (const char* button : {"delete_peg_button", "edit_peg_button"}) {
            click(&w, button);
            QCOMPARE(dialogs.last().text, QString("Please select a peg!"));
            QCOMPARE(int(w.pegs.size()), 2);
        }

        // The last line deleted, then Delete on the empty list.
        pick_line(w, 1);
        click(&w, "delete_peg_button");
        pick_line(w, 0);
        click(&w, "delete_peg_button");
        QVERIFY(w.pegs.empty());
        QCOMPARE(w.editor->list->count(), 0);
        dialogs.clear();
        click(&w, "delete_peg_button");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().text,
                 QString(place == ListPlace::Middle ? "Please select a peg!" : "No pegs to edit or delete!"));
    }

    // Acting on a selected line: a line that is current but no longer
    // selected is none; in place, Add and Edit keep the selection.
    void a_selected_line_is_what_counts()
    {
        DialogRecorder dialogs;
        PegWindow w(ListPlace::BelowFields);
        add_peg(w, "10");
        add_peg(w, "20");
        pick_line(w, 0);
        w.editor->list->clearSelection();
        QCOMPARE(w.editor->list->currentRow(), 0);
        click(&w, "edit_peg_button");
        QCOMPARE(dialogs.last().text, QString("Please select a peg!"));
        QCOMPARE(w.pegs[0].x, 10.0);

        pick_line(w, 0);
        add_peg(w, "30");
        QCOMPARE(w.editor->chosen(), 0);
        type_into(&w, "x_edit", "15");
        click(&w, "edit_peg_button");
        QCOMPARE(w.pegs[0].x, 15.0);
        QCOMPARE(w.editor->chosen(), 0);
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
    }

    // A drop-down acts on the line it shows, the first after every change
    // and switch; with nothing to act on Edit and Delete do nothing.
    void a_drop_down_shows_the_line_it_acts_on()
    {
        DialogRecorder dialogs;
        PegWindow w(ListPlace::Middle, true);
        QComboBox* selector = w.editor->selector;
        QVERIFY(selector && !w.editor->list);
        QCOMPARE(w.findChild<QComboBox*>("peg_list"), selector);
        // The summary, then the label, the drop-down and the drawing.
        auto* middle = qobject_cast<QVBoxLayout*>(w.summary->parentWidget()->layout());
        QVERIFY(middle);
        QVERIFY(middle->indexOf(w.summary) < middle->indexOf(w.editor->label));
        QVERIFY(middle->indexOf(w.editor->label) < middle->indexOf(selector));
        QVERIFY(middle->indexOf(selector) < middle->indexOf(w.drawing));
        click(&w, "edit_peg_button");
        click(&w, "delete_peg_button");
        QVERIFY(dialogs.messages.empty());
        QVERIFY(w.changes.empty());
        add_peg(w, "10");
        add_peg(w, "20");
        add_peg(w, "30");
        QCOMPARE(selector->count(), 3);
        QCOMPARE(selector->currentIndex(), 0);
        // The second line shown: Edit replaces the second peg.
        selector->setCurrentIndex(1);
        type_into(&w, "x_edit", "25");
        click(&w, "edit_peg_button");
        QCOMPARE(w.pegs[1].x, 25.0);
        QCOMPARE(w.pegs[0].x, 10.0);
        QCOMPARE(selector->currentIndex(), 0);
        // The third deleted; the first is shown again.
        selector->setCurrentIndex(2);
        click(&w, "delete_peg_button");
        QCOMPARE(w.pegs.size(), std::size_t(2));
        QCOMPARE(selector->itemText(1), QString("Peg 2: x=25.00, d=10.00"));
        selector->setCurrentIndex(1);
        w.language_combo->setCurrentIndex(1);
        QCOMPARE(selector->itemText(1), QString("میخ 2: x=25.00, d=10.00"));
        QCOMPARE(w.editor->chosen(), 0);
        QVERIFY(dialogs.messages.empty());
    }

    // The lines follow the language; the records keep their values.
    void lines_follow_the_language_data() { both_shapes(); }
    void lines_follow_the_language()
    {
        QFETCH(ListPlace, place);
        DialogRecorder dialogs;
        PegWindow w(place);
        add_peg(w, "10");
        add_peg(w, "20");
        pick_line(w, 1);
        w.language_combo->setCurrentIndex(1);
        QCOMPARE(lines(w), (QStringList{"میخ 1: x=10.00, d=10.00", "میخ 2: x=20.00, d=10.00"}));
        QCOMPARE(w.findChild<QLabel*>("peg_list_label")->text(), QString("میخ\u200cها:"));
        QCOMPARE(w.editor->add_button->text(), QString("افزودن میخ"));
        QCOMPARE(w.editor->chosen(), place == ListPlace::Middle ? -1 : 1);
        QVERIFY(dialogs.messages.empty());
    }
};

QTEST_MAIN(RecordListTest)
#include "record_list_test.moc"
