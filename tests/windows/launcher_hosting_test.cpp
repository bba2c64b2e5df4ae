// Opening, wrapping and closing calculator windows from the launcher, with
// stand-in windows that behave as the real ones do when they are built.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>
#include <stdexcept>

#include "framework/bar_holder.h"
#include "framework/dialogs.h"
#include "framework/launcher/clickable_card.h"
#include "framework/launcher/main_menu.h"
#include "framework/launcher/theme.h"
#include "framework/launcher/top_bar.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"

using namespace kelvaron;

// QTest stores each table cell in a QVariant, so ProgramEntry has to be a known metatype before
// addColumn<ProgramEntry>() and QFETCH(ProgramEntry, ...) compile. The macro specialises a Qt
// template and therefore has to stand at global scope, outside hosting_test.
Q_DECLARE_METATYPE(kelvaron::ProgramEntry)

namespace hosting_test {

// Counts what happens to every stand-in window.
struct Counts {
    // Raised as the first act of the TestWindow constructor. If a derived constructor throws
    // later, the finished TestWindow part is still destroyed, so constructed and destroyed agree
    // for a window that failed half way: 1 and 1.
    int constructed = 0;
    int destroyed = 0;
    int hidden = 0;
    // Counts runs of the window's own closeEvent. The close-route test expects 0 here, which shows
    // that the launcher handled the close before the window did.
    int own_close = 0;
};
Counts counts;

class TestWindow : public QMainWindow {
public:
    TestWindow()
    {
        ++counts.constructed;
        auto* central = new QWidget(this);
        central->setObjectName("calculatorContent");
        auto* layout = new QVBoxLayout(central);
        value_edit = new QLineEdit("10", central);
        value_edit->setObjectName("value_edit");
        layout->addWidget(value_edit);
        setCentralWidget(central);
    }
    // The count has to go up exactly once per window; cleanup() compares it with constructed after
    // the deferred deletes have run, so a leaked window shows up as a difference.
    ~TestWindow() override { ++counts.destroyed; }

    QLineEdit* value_edit = nullptr;
    // Runs inside the window's hide event, for re-entrancy cases.
    static inline std::function<void(QMainWindow*)> on_hide;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // Counted before the base handler runs, so the call is recorded whatever the base handler
        // then does with the event.
        ++counts.own_close;
        QMainWindow::closeEvent(e);
    }
    void hideEvent(QHideEvent* e) override
    {
        ++counts.hidden;
        QMainWindow::hideEvent(e);
        // The hook runs last, when the hide is already counted and the base class has handled the
        // event. It is static and outlives a window, which is why both init() and cleanup() clear
        // it.
        if (on_hide) on_hide(this);
    }
};

// Shows itself maximised at the end of its constructor, as most calculators do.
class PlainWindow : public TestWindow {
public:
    PlainWindow() { showMaximized(); }
};

// Places itself and shows itself at that size.
class SizesItself : public TestWindow {
public:
    SizesItself()
    {
        setGeometry(100, 100, 1200, 600);
        show();
    }
};

// Inherits a constructor that does not call show(), so the window becomes visible only if the
// launcher shows it.
class NotShown : public TestWindow {};

// Maximises itself by a zero-delay timer once the event loop runs.
class TimerMaximised : public TestWindow {
public:
    TimerMaximised()
    {
        setMinimumSize(640, 480);
        // The window is the timer's context object, so a window destroyed before the event loop
        // runs takes the pending call with it. Tests must process events before they look at the
        // final state of this window.
        QTimer::singleShot(0, this, [this] { showMaximized(); });
    }
};

// Reports a failure while building its fields in its own box and passes it on.
class ThrowsAfterBox : public TestWindow {
public:
    ThrowsAfterBox()
    {
        // The recorder keeps this box as the first message; the launcher's own report of the
        // exception below becomes the second. The failure test counts on this order and on a total
        // of two.
        ui::show_message(this, ui::BoxKind::Critical, "Error", "Error initializing input fields: broken field");
        throw std::runtime_error("broken field");
    }
};

// Fails when it is shown, after the launcher has built it.
class ThrowsOnShow : public TestWindow {
protected:
    // The constructor shows nothing, so construction succeeds and the exception comes out of the
    // later show. That takes the launcher through its failure path with a complete window to
    // dispose of, unlike ThrowsAfterBox.
    void showEvent(QShowEvent*) override { throw std::runtime_error("cannot show"); }
};

// Fails once while it hides.
class HideThrows : public TestWindow {
public:
    // Set before the throw, so a second hide of the same window, for example during the launcher's
    // recovery, goes through normally.
    bool thrown = false;

protected:
    void hideEvent(QHideEvent* e) override
    {
        // The base handler runs first, so the hide is counted and on_hide is called even on the
        // occasion that throws.
        TestWindow::hideEvent(e);
        if (!thrown) {
            thrown = true;
            throw std::runtime_error("hide failed");
        }
    }
};

// A failed start-up check of its own ends the whole program with exit code 1.
class EndsProgram : public TestWindow {
public:
    EndsProgram()
    {
        ui::show_message(this, ui::BoxKind::Critical, "Error", "Data Error: a table is empty");
        // exit() acts on a running event loop, so the test opens this window from a timer inside
        // run_launcher(). The call returns at once and the constructor finishes normally; the loop
        // ends afterwards with code 1.
        QCoreApplication::exit(1);
    }
};

// Sets a window-wide style of its own, as the calculators do.
class StyledWindow : public TestWindow {
public:
    StyledWindow()
    {
        // A rule without a selector applies to the window and all its descendants, so it also
        // reaches a bar that is later placed inside the window. The background test depends on
        // this.
        setStyleSheet("background-color: #F0F4F8;");
        showMaximized();
    }
};

// Notes, from its construction on, every parent its content gets and the
// style changes its field goes through; styled as the calculators are.
struct ContentMoves {
    // A detour through no parent would be listed as a null entry, so the list shows the path of
    // the content and not just where it ended.
    QList<QObject*> parents;  // at each parent change of the content
    int field_style_changes = 0;
};
// Set back by the constructors of RecordsHosting and BuiltInHolder, not by init(). Its values mean
// something only after one of these two windows has been opened in the same test.
ContentMoves moves;

// Passive event filter on two widgets. It is a child of the content, so it is deleted with it and
// needs no owner elsewhere.
class MoveRecorder : public QObject {
public:
    MoveRecorder(QWidget* content, QWidget* field) : QObject(content), content_(content), field_(field)
    {
        content->installEventFilter(this);
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Qt sends ParentChange after the new parent is in place, so parent() already gives the
        // new one here.
        if (watched == content_ && e->type() == QEvent::ParentChange) moves.parents.append(content_->parent());
        if (watched == field_ && e->type() == QEvent::StyleChange) ++moves.field_style_changes;
        // False lets the event go on to its widget; true would swallow it and change the behaviour
        // being measured.
        return false;
    }

private:
    QWidget* content_;
    QWidget* field_;
};

class RecordsHosting : public TestWindow {
public:
    RecordsHosting()
    {
        setStyleSheet("background-color: #F0F4F8;");
        showMaximized();
        // The reset and the recorder come after the style sheet and the show, so the restyling
        // caused by the window's own set-up is left out and the numbers cover what the launcher
        // does later.
        moves = ContentMoves();
        new MoveRecorder(centralWidget(), value_edit);
    }
};

// Builds its content in a holder ready for the bar, as the calculator
// windows do.
class BuiltInHolder : public QMainWindow {
public:
    BuiltInHolder()
    {
        setStyleSheet("background-color: #F0F4F8;");
        // make_bar_holder() returns the widget to fill, and this class does not call
        // setCentralWidget() itself. The test later finds that same widget at position 1 of the
        // central widget's layout, under the bar.
        content = make_bar_holder(this);
        content->setObjectName("calculatorContent");
        auto* layout = new QVBoxLayout(content);
        value_edit = new QLineEdit("10", content);
        layout->addWidget(value_edit);
        showMaximized();
        // Starts the record once the content is already in its holder, so the expected result of
        // hosting is an empty parent list and zero style changes.
        moves = ContentMoves();
        new MoveRecorder(content, value_edit);
    }
    QWidget* content = nullptr;
    QLineEdit* value_edit = nullptr;
};

// Handles the events waiting for it while it builds itself, as a window does
// that shows a box or lays itself out in its constructor.
class HandlesEventsWhileBuilding : public TestWindow {
public:
    HandlesEventsWhileBuilding()
    {
        // Runs while the launcher is still inside its first run_program() call and still visible.
        // A second click already in the queue is delivered here, which is the re-entrant case the
        // two-click test needs.
        QCoreApplication::processEvents();
        showMaximized();
    }
};

// Two bolt folders, each with a companion unit ExcelExporter of its own; the
// first one's export takes the language as a sixth argument.
namespace shear_tension_etekaei {
namespace excel_exporter {
// Writes one line of plain text that names its folder, so a test can tell which exporter ran.
// Returns an empty string on success and a message on failure. For the values used below the line
// ends in "4 1.5 2.5 0.5 fa".
QString export_results(const QString& path, int bolts, double shear, double tension, double ratio,
                       const QString& language)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return "cannot write";
    f.write(QString("Shear-Tension-Etekaei ExcelExporter %1 %2 %3 %4 %5\n")
                .arg(bolts).arg(shear).arg(tension).arg(ratio).arg(language).toUtf8());
    return QString();
}
}  // namespace excel_exporter

class ShearTensionCalculator : public TestWindow {
public:
    ShearTensionCalculator()
    {
        auto* save = new QPushButton("Save to Excel", centralWidget());
        save->setObjectName("save_excel_button");
        centralWidget()->layout()->addWidget(save);
        QObject::connect(save, &QPushButton::clicked, this, [this] {
            // The answer comes from the recorder's save_answers in the tests. An empty path skips
            // the export, so no file is created.
            const QString path = ui::get_save_file_name(this, "Save Results", "", "Excel Files (*.xlsx)");
            // The unqualified excel_exporter is looked up from the enclosing namespace outwards,
            // so it finds the one in shear_tension_etekaei. Moving the class out of that namespace
            // would break the pairing.
            if (!path.isEmpty()) excel_exporter::export_results(path, 4, 1.5, 2.5, 0.5, "fa");
        });
        showMaximized();
    }
};
}  // namespace shear_tension_etekaei

namespace shear_tension_friction {
namespace excel_exporter {
// Same function and namespace name as in the other bolt folder, but with five arguments and no
// language at the end. The line written for the test values ends in "4 1.5 2.5 0.5".
QString export_results(const QString& path, int bolts, double shear, double tension, double ratio)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return "cannot write";
    f.write(QString("Shear-Tension-Friction ExcelExporter %1 %2 %3 %4\n")
                .arg(bolts).arg(shear).arg(tension).arg(ratio).toUtf8());
    return QString();
}
}  // namespace excel_exporter

class TensionShear : public TestWindow {
public:
    TensionShear()
    {
        auto* save = new QPushButton("Save to Excel", centralWidget());
        save->setObjectName("save_excel_button");
        centralWidget()->layout()->addWidget(save);
        QObject::connect(save, &QPushButton::clicked, this, [this] {
            const QString path = ui::get_save_file_name(this, "Save Results", "", "Excel Files (*.xlsx)");
            // Resolves to the excel_exporter of shear_tension_friction, again through the
            // enclosing namespace.
            if (!path.isEmpty()) excel_exporter::export_results(path, 4, 1.5, 2.5, 0.5);
        });
        showMaximized();
    }
};
}  // namespace shear_tension_friction

// Each line ties a folder key, a unit name and a class name to a C++ type; an entry in the
// catalogue has to match these strings exactly to open. The last line reuses PlainWindow for the
// unit whose folder name contains U+200C, since that case is about the lookup and not about the
// window.
KELVARON_REGISTER_WINDOW("kelvaron-test/Windows", "PlainWindow", "PlainWindow", PlainWindow)
KELVARON_REGISTER_WINDOW("kelvaron-test/Windows", "SizesItself", "SizesItself", SizesItself)
KELVARON_REGISTER_WINDOW("kelvaron-test/Windows", "NotShown", "NotShown", NotShown)
KELVARON_REGISTER_WINDOW("kelvaron-test/Windows", "TimerMaximised", "TimerMaximised", TimerMaximised)
KELVARON_REGISTER_WINDOW("kelvaron-test/Windows", "ThrowsAfterBox", "ThrowsAfterBox", ThrowsAfterBox)
KELVARON_REGISTER_WINDOW("kelvaron-test/Windows", "ThrowsOnShow", "ThrowsOnShow", ThrowsOnShow)
KELVARON_REGISTER_WINDOW("kelvaron-test/Windows", "HideThrows", "HideThrows", HideThrows)
KELVARON_REGISTER_WINDOW("kelvaron-test/Windows", "EndsProgram", "EndsProgram", EndsProgram)
KELVARON_REGISTER_WINDOW("kelvaron-test/Windows", "StyledWindow", "StyledWindow", StyledWindow)
KELVARON_REGISTER_WINDOW("kelvaron-test/Windows", "RecordsHosting", "RecordsHosting", RecordsHosting)
KELVARON_REGISTER_WINDOW("kelvaron-test/Windows", "BuiltInHolder", "BuiltInHolder", BuiltInHolder)
KELVARON_REGISTER_WINDOW("kelvaron-test/Windows", "HandlesEventsWhileBuilding", "HandlesEventsWhileBuilding",
                         HandlesEventsWhileBuilding)
KELVARON_REGISTER_WINDOW("kelvaron-test/Shear-Tension-Etekaei", "ShearTensionCalculator", "ShearTensionCalculator",
                         shear_tension_etekaei::ShearTensionCalculator)
KELVARON_REGISTER_WINDOW("kelvaron-test/Shear-Tension-Friction", "TensionShear", "TensionShear",
                         shear_tension_friction::TensionShear)
KELVARON_REGISTER_WINDOW("kelvaron-test/10-3-7-4 \u200cBFP", "bfp_connection_gui", "BFPConnectionGui", PlainWindow)

ProgramEntry window_entry(const QString& name, const QString& unit)
{
    return program_entry(name, "kelvaron-test/Windows", unit, unit);
}

// Appends a folder and returns a reference to its node. The node lives on the heap behind a
// unique_ptr, so the reference stays valid when more folders are added to the same parent; the
// catalogue code holds on to such references while it adds siblings. A repeated key is not looked
// for and would give a second folder.
CatalogueNode& add_folder(CatalogueNode& parent, const QString& key)
{
    auto node = std::make_unique<CatalogueNode>();
    node->name = key;
    parent.folders.emplace_back(key, std::move(node));
    return *parent.folders.back().second;
}

// A small tree shaped like the built-in one, over the stand-in windows.
const CatalogueNode& test_catalogue()
{
    // Built on the first call and kept until the program ends. The menus and the entries returned
    // by catalogue_entry() refer to this one tree, so those references remain valid from test to
    // test.
    static const CatalogueNode root = [] {
        CatalogueNode r;
        r.name = "root";
        // Together with "Deep" below, this gives a path three folders under the root, so the menu
        // stack has four pages when a window there is opened.
        CatalogueNode& bolt = add_folder(add_folder(r, "Connection"), "Bolt");
        add_folder(bolt, "Shear-Tension-Etekaei")
            .programs.push_back(program_entry("Shear Tension Calculator", "kelvaron-test/Shear-Tension-Etekaei",
                                      "ShearTensionCalculator", "ShearTensionCalculator"));
        add_folder(bolt, "Shear-Tension-Friction")
            .programs.push_back(program_entry("Tension Shear", "kelvaron-test/Shear-Tension-Friction", "TensionShear",
                                      "TensionShear"));
        add_folder(bolt, "Deep").programs.push_back(window_entry("Plain Window", "PlainWindow"));
        CatalogueNode& windows = add_folder(r, "Windows");
        // Title and unit are the same word here, which lets the tests find a card by its unit
        // name.
        for (const char* unit : {"PlainWindow", "SizesItself", "NotShown", "TimerMaximised", "ThrowsAfterBox",
                                 "ThrowsOnShow", "HideThrows", "EndsProgram", "StyledWindow", "RecordsHosting",
                                 "HandlesEventsWhileBuilding", "BuiltInHolder"})
            windows.programs.push_back(window_entry(unit, unit));
        // A real calculator window, with the light style of the calculators.
        windows.programs.push_back(
            program_entry("Box Section Calculator", "Cal-Section Properties", "BoxSectionCalculator", "BoxSectionCalculator"));
        return r;
    }();
    return root;
}

// Returns a reference into the static catalogue, to the first entry with this exact display name.
// A misspelt name throws and so stops the test with a clear reason instead of passing on an empty
// entry.
const ProgramEntry& catalogue_entry(const QString& name)
{
    for (const ProgramEntry* e : all_entries(test_catalogue()))
        if (e->name == name) return *e;
    throw std::logic_error("no such test entry");
}

}  // namespace hosting_test

using namespace hosting_test;

namespace {

// Looks through the cards the menu has at the moment and gives null if none has the exact title. A
// folder therefore has to be opened before a card inside it can be found.
ClickableCard* card_titled(const MainMenu& m, const QString& title)
{
    for (ClickableCard* c : m.cards())
        if (c->title() == title) return c;
    return nullptr;
}

QStringList stack_titles(const MainMenu& m)
{
    // The root comes first and the open page last, for example "Main Menu", "Connection", "Bolt",
    // "Deep".
    QStringList out;
    for (const MenuPage& p : m.menu_stack()) out << p.title;
    return out;
}

// Searches all descendants by type and object name, so it works wherever the bar sits in the
// window; null means that the window was not wrapped.
TopBar* bar_of(QMainWindow* w) { return w->findChild<TopBar*>("TopBar"); }

// Carries out pending deleteLater() calls at once. Test functions mostly run outside an event
// loop, where such objects would otherwise stay alive past the checks on QPointer and
// counts.destroyed.
void delete_later_now() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QString unit_path(const QString& folder_path, const QString& file_name)
{
    // Uses the same base folder that init() passes to set_program_folder(), so the result can be
    // compared literally with the path in the launcher's message.
    return QStringLiteral(KELVARON_TEST_PROGRAM_DIR) + "/" + folder_path + "/" + file_name;
}

}  // namespace

// QTest calls init() and cleanup() around each test and each data row, so every row starts with a
// new menu on its root page, an empty dialog record and zeroed counts. The theme is the state that
// carries over, because it belongs to the application.
class LauncherHostingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DialogRecorder> dialogs;
    // Declared after dialogs and therefore destroyed before it, so boxes raised while the menu
    // goes down still reach the recorder. cleanup() keeps the same order.
    std::unique_ptr<MainMenu> menu;

    // Opens Connection / Bolt / Deep and its "Plain Window" from the card.
    QMainWindow* open_deep_window()
    {
        // Each click changes the page, so the next card can be looked up only after the previous
        // click has been handled. The last click opens the window; value(0) gives null if it did
        // not open.
        card_titled(*menu, "Connection")->button()->click();
        card_titled(*menu, "Bolt")->button()->click();
        card_titled(*menu, "Deep")->button()->click();
        card_titled(*menu, "Plain Window")->button()->click();
        return menu->active_windows().value(0);
    }

    QString expect_console(const QString& line)
    {
        // Has to be called before the message is printed. QTest then swallows that one warning,
        // and fails the test if it does not come, so this is a check as well as a filter. The line
        // is returned so that callers can compare it with the text of the box.
        QTest::ignoreMessage(QtWarningMsg, line.toUtf8().constData());
        return line;
    }

private slots:
    void initTestCase()
    {
        register_application_fonts();
        // Applied to the whole application once. A test that switches the theme has to put the
        // dark one back, since a new menu alone does not take care of it here.
        apply_theme(*qApp, Theme::Dark);
    }

    void init()
    {
        set_program_folder(KELVARON_TEST_PROGRAM_DIR);
        // Zeroed before the menu exists, so no window of this test can be missed and none of the
        // previous test is counted.
        counts = Counts{};
        TestWindow::on_hide = nullptr;
        dialogs = std::make_unique<test::DialogRecorder>();
        menu = std::make_unique<MainMenu>(test_catalogue());
    }

    void cleanup()
    {
        // Has to come before menu.reset(). The reset clears the pointer before it deletes the
        // menu, so a hook still in place would reach a null menu if a window hid while the
        // launcher was being destroyed.
        TestWindow::on_hide = nullptr;
        menu.reset();
        dialogs.reset();
        // Windows may be waiting for a deferred delete; without this step the comparison below
        // could count them as leaked.
        delete_later_now();
        set_program_folder(QString());
        // Nothing is left alive, nothing was destroyed twice.
        QCOMPARE(counts.destroyed, counts.constructed);
    }

    // Follows one window from the card to its hosted state: registered as active, launcher hidden,
    // and the central widget replaced by a holder with the bar at position 0 and the old content
    // at position 1.
    void an_opened_window_is_wrapped_maximised_and_the_launcher_hides()
    {
        QMainWindow* w = open_deep_window();
        QVERIFY(w);
        QCOMPARE(menu->active_windows(), QList<QMainWindow*>{w});
        QVERIFY(!menu->isVisible());
        QVERIFY(w->isVisible());
        QVERIFY(w->windowState() & Qt::WindowMaximized);

        // The bar stands above the window's own content, which is untouched.
        auto* layout = qobject_cast<QVBoxLayout*>(w->centralWidget()->layout());
        QVERIFY(layout);
        QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
        TopBar* bar = bar_of(w);
        QVERIFY(bar);
        QCOMPARE(layout->itemAt(0)->widget(), bar);
        QWidget* content = layout->itemAt(1)->widget();
        QCOMPARE(content->objectName(), QString("calculatorContent"));
        QVERIFY(content->isVisible());
        // The field still has its original parent, so the content was moved as a whole and not
        // rebuilt.
        QCOMPARE(static_cast<TestWindow*>(w)->value_edit->parentWidget(), content);
        QCOMPARE(bar->previous_button()->text(), QString("  Previous Menu"));
        QCOMPARE(bar->main_menu_button()->text(), QString("  Main Menu"));
        QCOMPARE(bar->close_button()->text(), QString("  Close Program"));
        QCOMPARE(bar->layout()->contentsMargins(), QMargins(10, 10, 10, 10));
        QCOMPARE(bar->layout()->spacing(), 10);
        for (QPushButton* b : {bar->previous_button(), bar->main_menu_button(), bar->close_button()})
            QVERIFY(!b->icon().isNull());
    }

    // The content goes from the window straight into the bar's holder: it
    // never stands without a parent, and its widgets are re-polished once.
    void hosting_moves_the_content_straight_into_the_holder()
    {
        menu->run_program(catalogue_entry("RecordsHosting"));
        QCOMPARE(menu->active_windows().size(), 1);
        QMainWindow* w = menu->active_windows().first();
        QWidget* holder = w->centralWidget();
        QCOMPARE(holder->layout()->itemAt(1)->widget()->objectName(), QString("calculatorContent"));
        // Exactly one entry, the holder. Taking the central widget out first and adding it later
        // would put a null entry before it and fail here.
        QCOMPARE(moves.parents, QList<QObject*>{holder});
        QCOMPARE(moves.field_style_changes, 1);
        QVERIFY(static_cast<TestWindow*>(w)->value_edit->isVisible());
    }

    // A window built in a holder of its own gets the bar above its content,
    // which does not move and is not styled again.
    void hosting_leaves_a_held_content_in_place()
    {
        menu->run_program(catalogue_entry("BuiltInHolder"));
        QCOMPARE(menu->active_windows().size(), 1);
        // The cast is valid because the registry builds a BuiltInHolder for this entry. This class
        // is not a TestWindow, so the cast used in the other tests would be wrong for it.
        auto* w = static_cast<BuiltInHolder*>(menu->active_windows().first());
        auto* layout = qobject_cast<QVBoxLayout*>(w->centralWidget()->layout());
        QVERIFY(layout);
        // Two items, the bar and the content: the existing holder was used and not wrapped in a
        // second one.
        QCOMPARE(layout->count(), 2);
        QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(layout->itemAt(0)->widget(), bar_of(w));
        QCOMPARE(layout->itemAt(1)->widget(), w->content);
        QVERIFY(moves.parents.isEmpty());
        QCOMPARE(moves.field_style_changes, 0);
        QVERIFY(w->value_edit->isVisible());
        QCOMPARE(w->value_edit->text(), QString("10"));
    }

    // Two windows times two click targets give four rows. The windows differ in when the second
    // click arrives, the targets in which widget receives it.
    void two_quick_clicks_open_one_window_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("on_button");
        // The second click reaches the card once the window is open and the
        // launcher hidden, or while the window's constructor handles events.
        QTest::newRow("on the card, window opened") << "PlainWindow" << false;
        QTest::newRow("on the button, window opened") << "PlainWindow" << true;
        QTest::newRow("on the card, window building") << "HandlesEventsWhileBuilding" << false;
        QTest::newRow("on the button, window building") << "HandlesEventsWhileBuilding" << true;
    }

    void two_quick_clicks_open_one_window()
    {
        QFETCH(QString, unit);
        QFETCH(bool, on_button);
        card_titled(*menu, "Windows")->button()->click();
        ClickableCard* card = card_titled(*menu, unit);
        QVERIFY(card);
        // The button is a child of the card with a mouse handling of its own, so both are tried as
        // receivers.
        QWidget* target = on_button ? static_cast<QWidget*>(card->button()) : card;
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        // Posts the events instead of using QTest::mouseClick(), which would handle the first
        // click fully before the second one exists. The queue takes ownership of each event, so
        // nothing is deleted here. A release reports no button as still held, as a real one does.
        auto post = [&](QEvent::Type type) {
            QCoreApplication::postEvent(
                target, new QMouseEvent(type, at, Qt::LeftButton,
                                        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                                        Qt::NoModifier));
        };
        // Both clicks wait in the queue before the first one is handled.
        for (int click = 0; click < 2; ++click) {
            post(QEvent::MouseButtonPress);
            post(QEvent::MouseButtonRelease);
        }
        const int built_before = counts.constructed;
        QApplication::processEvents();
        // A second pass picks up whatever the handling of the first one posted.
        QApplication::processEvents();
        QCOMPARE(counts.constructed - built_before, 1);
        QCOMPARE(menu->active_windows().size(), 1);

        // Once the window has closed, the card opens it again.
        bar_of(menu->active_windows().first())->close_button()->click();
        delete_later_now();
        QVERIFY(menu->isVisible());
        // The card is looked up again because the page may have been rebuilt on return. The count
        // of 2 shows that the guard against double clicks was lifted when the window closed.
        card_titled(*menu, unit)->button()->click();
        QCOMPARE(counts.constructed - built_before, 2);
        QCOMPARE(menu->active_windows().size(), 1);
    }

    // Four routes leave the stack as it was, so the launcher comes back on "Deep", where the
    // window was opened; this includes "Previous Menu", which does not go up a folder. The other
    // three cut the stack to the root page.
    void every_close_route_destroys_the_window_once_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("stack_after");
        const QStringList deep{"Main Menu", "Connection", "Bolt", "Deep"};
        const QStringList root{"Main Menu"};
        QTest::newRow("title bar") << "title bar" << deep;
        QTest::newRow("Previous Menu") << "previous" << deep;
        QTest::newRow("Close Program") << "close" << deep;
        QTest::newRow("Main Menu") << "main" << root;
        QTest::newRow("Ctrl+Q in the window") << "ctrl+q" << root;
        QTest::newRow("launcher go_to_main_menu") << "launcher main" << root;
        QTest::newRow("launcher closes") << "launcher close" << deep;
    }

    void every_close_route_destroys_the_window_once()
    {
        QFETCH(QString, route);
        QFETCH(QStringList, stack_after);
        // Both spies have to exist before the window opens, so that no signal of the whole open
        // and close cycle is missed.
        QSignalSpy last_window(qApp, &QGuiApplication::lastWindowClosed);
        QSignalSpy closed(menu.get(), &MainMenu::closed);
        QPointer<QMainWindow> w = open_deep_window();
        QVERIFY(w);
        TopBar* bar = bar_of(w);

        if (route == "title bar") w->close();
        else if (route == "previous") bar->previous_button()->click();
        else if (route == "close") bar->close_button()->click();
        else if (route == "main") bar->main_menu_button()->click();
        else if (route == "ctrl+q") {
            // Key shortcuts of a window fire only while it is the active one, and in a test run
            // nothing else makes it active.
            QApplication::setActiveWindow(w);
            QTest::keyClick(w.data(), Qt::Key_Q, Qt::ControlModifier);
        } else if (route == "launcher main") menu->go_to_main_menu();
        else if (route == "launcher close") menu->close();

        // The window leaves the list as soon as the route returns, while the object itself may
        // live on until the deferred delete below.
        QVERIFY(menu->active_windows().isEmpty());
        delete_later_now();
        QVERIFY(!w);
        QCOMPARE(counts.destroyed, 1);
        QCOMPARE(counts.hidden, 1);
        QCOMPARE(counts.own_close, 0);  // the launcher's close handling replaced the window's
        QCOMPARE(stack_titles(*menu), stack_after);
        // Closing the launcher is the one route after which it stays hidden. The checks below are
        // about a launcher that comes back, so this row ends here.
        if (route == "launcher close") {
            QVERIFY(!menu->isVisible());
            QCOMPARE(closed.count(), 1);
            return;
        }
        QCOMPARE(last_window.count(), 0);  // the application does not end
        QVERIFY(menu->isVisible());
        QVERIFY(menu->windowState() & Qt::WindowMaximized);
        QCOMPARE(menu->page_title(), stack_after.last());
        // The back button exists exactly when there is a page to go back to: a stack of 4 has one,
        // a stack of 1 has none.
        QCOMPARE(menu->back_button() != nullptr, stack_after.size() > 1);
    }

    // Covers re-entry while the window hides and repeated calls after the close is complete.
    // Counts of one hide and one destruction show that the extra calls found nothing left to do.
    void closing_again_and_from_inside_a_close_changes_nothing_more()
    {
        // The window's hide, inside its close, calls back into the launcher.
        TestWindow::on_hide = [this](QMainWindow* w) {
            menu->go_to_main_menu();
            menu->return_to_menu(w, false, true);
            menu->program_close_event(w, nullptr);
        };
        QPointer<QMainWindow> w = open_deep_window();
        bar_of(w)->previous_button()->click();
        TestWindow::on_hide = nullptr;
        menu->program_close_event(w, nullptr);
        // The deletion may still be pending, in which case the object exists and can be closed
        // once more; if it is gone, the QPointer is null.
        if (w) w->close();
        menu->go_to_main_menu();
        delete_later_now();
        QVERIFY(!w);
        QCOMPARE(counts.destroyed, 1);
        QCOMPARE(counts.hidden, 1);
        QVERIFY(menu->isVisible());
        // "Previous Menu" alone would have kept the four pages; the go_to_main_menu() calls cut
        // the stack to the root.
        QCOMPARE(stack_titles(*menu), QStringList{"Main Menu"});
        QCOMPARE(menu->page_title(), QString("Main Menu"));
    }

    // Search results are shown without becoming a page of the stack. When the window closes, the
    // launcher therefore shows "Connection", the top of the stack, and not the results again.
    void a_window_opened_from_search_results_returns_to_the_stack_top()
    {
        card_titled(*menu, "Connection")->button()->click();
        menu->filter_programs("plain");
        QCOMPARE(menu->page_title(), QString("نتایج جستجو: 'plain'"));
        // A press on the card itself, away from its button.
        QTest::mousePress(card_titled(*menu, "Plain Window"), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        QCOMPARE(menu->active_windows().size(), 1);
        bar_of(menu->active_windows().first())->close_button()->click();
        QCOMPARE(menu->page_title(), QString("Connection"));
        QCOMPARE(stack_titles(*menu), QStringList({"Main Menu", "Connection"}));
        QVERIFY(menu->back_button());
    }

    void ctrl_q_three_folders_deep_shows_the_root_page()
    {
        QMainWindow* w = open_deep_window();
        // The root page and three folders; Ctrl+Q has to drop all three at once.
        QCOMPARE(menu->menu_stack().size(), 4);
        QApplication::setActiveWindow(w);
        QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(menu->page_title(), QString("Main Menu"));
        QVERIFY(!menu->back_button());
        QVERIFY(menu->isVisible());
    }

    void windows_end_maximised_under_the_bar_however_they_show_themselves_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("shows itself maximised") << "PlainWindow";
        QTest::newRow("shows itself at 1200 x 600") << "SizesItself";
        QTest::newRow("does not show itself") << "NotShown";
        QTest::newRow("maximises by a zero-delay timer") << "TimerMaximised";
    }

    void windows_end_maximised_under_the_bar_however_they_show_themselves()
    {
        QFETCH(QString, name);
        menu->run_program(catalogue_entry(name));
        // Lets the zero-delay timer of TimerMaximised fire; for the other rows it makes no
        // difference to the expected result.
        QApplication::processEvents();
        QCOMPARE(menu->active_windows().size(), 1);
        QMainWindow* w = menu->active_windows().first();
        QVERIFY(w->isVisible());
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        // Resizing to the screen can arrive after the state flag is set, so this check retries for
        // a while. It is what catches SizesItself if it kept 1200 x 600 despite being marked as
        // maximised.
        QTRY_COMPARE(w->frameGeometry().size(), w->screen()->availableGeometry().size());
        QCOMPARE(w->centralWidget()->layout()->itemAt(0)->widget(), bar_of(w));
        QVERIFY(static_cast<TestWindow*>(w)->value_edit->isVisible());
        QVERIFY(!menu->isVisible());
    }

    void reopening_gives_a_fresh_window_with_defaults()
    {
        const ProgramEntry& plain = catalogue_entry("PlainWindow");
        menu->run_program(plain);
        auto* first = static_cast<TestWindow*>(menu->active_windows().first());
        // Changes the field so that a window kept and shown again would betray itself with "99" in
        // place of "10".
        first->value_edit->setText("99");
        bar_of(first)->close_button()->click();
        delete_later_now();
        menu->run_program(plain);
        auto* second = static_cast<TestWindow*>(menu->active_windows().first());
        QCOMPARE(second->value_edit->text(), QString("10"));
        QCOMPARE(counts.constructed, 2);
        // One destroyed out of two built: the second window is still open and goes with the menu
        // in cleanup().
        QCOMPARE(counts.destroyed, 1);
    }

    // The two folders have exporters of the same name, so a mix-up could depend on which window is
    // opened first; both orders are run.
    void bolt_windows_use_their_own_folders_exporter_data()
    {
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Shear Tension first") << QStringList{"Shear Tension Calculator", "Tension Shear"};
        QTest::newRow("Tension Shear first") << QStringList{"Tension Shear", "Shear Tension Calculator"};
    }

    void bolt_windows_use_their_own_folders_exporter()
    {
        QFETCH(QStringList, order);
        QTemporaryDir dir;
        for (const QString& name : order) {
            menu->run_program(catalogue_entry(name));
            QMainWindow* w = menu->active_windows().first();
            const QString path = dir.filePath(name + ".xlsx");
            // Set before the click, because the save dialog is answered from this list while the
            // click is being handled.
            dialogs->save_answers = QStringList{path};
            w->findChild<QPushButton*>("save_excel_button")->click();
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString written = QString::fromUtf8(f.readAll());
            if (name == "Tension Shear")
                QCOMPARE(written, QString("Shear-Tension-Friction ExcelExporter 4 1.5 2.5 0.5\n"));
            else
                QCOMPARE(written, QString("Shear-Tension-Etekaei ExcelExporter 4 1.5 2.5 0.5 fa\n"));
            bar_of(w)->close_button()->click();
            // Each window is fully gone before the next one opens, so first() in the next round is
            // the new window.
            delete_later_now();
        }
    }

    void opening_failures_leave_the_launcher_as_it_was_data()
    {
        // The reason is the part after the program's name. For the first row the full line reads
        // "Error running program Continuity Plate : Program file not found: ...", with the
        // trailing blank of the name kept. In the class row the slashes of the folder become dots,
        // so kelvaron-test/Windows and PlainWindow give 'kelvaron-test.Windows.PlainWindow'.
        QTest::addColumn<ProgramEntry>("program");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unit missing, name with its trailing blank")
            << program_entry("Continuity Plate ", "kelvaron-test/continuity plate10-3-3-2-8", "ContinuityPlateApp",
                     "ContinuityPlateApp")
            << "Program file not found: " +
                   unit_path("kelvaron-test/continuity plate10-3-3-2-8", "ContinuityPlateApp");
        QTest::newRow("BFP unit looked up by the key without U+200C")
            << program_entry("Bfp Connection", "kelvaron-test/10-3-7-4 BFP", "bfp_connection_gui", "BFPConnectionGui")
            << "Program file not found: " + unit_path("kelvaron-test/10-3-7-4 BFP", "bfp_connection_gui");
        QTest::newRow("class missing in the unit")
            << program_entry("Wrong Class", "kelvaron-test/Windows", "PlainWindow", "NoSuchWindow")
            << "module 'kelvaron-test.Windows.PlainWindow' has no window class 'NoSuchWindow'";
        QTest::newRow("constructor fails after its own box") << window_entry("Throws After Box", "ThrowsAfterBox")
                                                             << "broken field";
        QTest::newRow("failure after the window was built") << window_entry("Throws On Show", "ThrowsOnShow")
                                                            << "cannot show";
    }

    void opening_failures_leave_the_launcher_as_it_was()
    {
        QFETCH(ProgramEntry, program);
        QFETCH(QString, reason);
        card_titled(*menu, "Windows")->button()->click();
        // Kept as a pointer, so the later comparison asks for the very same page widget and not
        // for a rebuilt one that looks alike.
        QWidget* page_before = menu->page();
        const QList<MenuPage> stack = menu->menu_stack();
        // The expectation has to be set before run_program(), which prints the line. The same text
        // is then expected in the box.
        const QString line = expect_console("Error running program " + program.name + ": " + reason);

        menu->run_program(program);
        delete_later_now();

        QVERIFY(!dialogs->messages.empty());
        // The launcher's report is the last box in every row; ThrowsAfterBox puts its own one
        // before it.
        const ui::MessageRequest box = dialogs->last();
        QCOMPARE(box.kind, ui::BoxKind::Critical);
        QCOMPARE(box.title, QString("Error"));
        QCOMPARE(box.text, line);
        QCOMPARE(box.parent, menu.get());
        if (program.file_name == "ThrowsAfterBox") {
            QCOMPARE(int(dialogs->messages.size()), 2);
            QCOMPARE(dialogs->messages[0].text, QString("Error initializing input fields: broken field"));
        } else {
            QCOMPARE(int(dialogs->messages.size()), 1);
        }
        QVERIFY(menu->active_windows().isEmpty());
        // A unit or class that is not found builds nothing, so 0 equals 0; the two throwing
        // windows give 1 and 1, which shows that the failed window was disposed of.
        QCOMPARE(counts.destroyed, counts.constructed);
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->page(), page_before);
        QCOMPARE(menu->menu_stack(), stack);
    }

    void the_bfp_unit_opens_from_the_folder_spelled_with_u200c()
    {
        // Counterpart of the failing BFP row: the same entry with U+200C in the folder name
        // matches the registered key, so the lookup compares the names character by character.
        menu->run_program(program_entry("Bfp Connection", "kelvaron-test/10-3-7-4 \u200cBFP", "bfp_connection_gui",
                                "BFPConnectionGui"));
        QCOMPARE(menu->active_windows().size(), 1);
        QVERIFY(dialogs->messages.empty());
    }

    // The route decides which handler reports the failure and where the launcher ends. After a
    // failed hide "Previous Menu" lands on the root page, whereas without a failure it keeps the
    // page; "Close Program" and closing the launcher stay on "Windows".
    void close_handling_failures_are_reported_and_the_launcher_recovers_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("page_after");
        QTest::newRow("Close Program") << "close" << "Error in program_close_event: hide failed" << "Windows";
        QTest::newRow("Previous Menu") << "previous" << "Error returning to menu: hide failed" << "Main Menu";
        QTest::newRow("Main Menu") << "main" << "Error returning to menu: hide failed" << "Main Menu";
        QTest::newRow("launcher go_to_main_menu")
            << "launcher main" << "Error closing window in go_to_main_menu: hide failed" << "Main Menu";
        QTest::newRow("launcher closes") << "launcher close" << "Error closing window: hide failed" << "Windows";
    }

    void close_handling_failures_are_reported_and_the_launcher_recovers()
    {
        QFETCH(QString, route);
        QFETCH(QString, line);
        QFETCH(QString, page_after);
        card_titled(*menu, "Windows")->button()->click();
        card_titled(*menu, "HideThrows")->button()->click();
        QPointer<QMainWindow> w = menu->active_windows().value(0);
        QVERIFY(w);
        expect_console(line);
        TopBar* bar = bar_of(w);
        if (route == "close") bar->close_button()->click();
        else if (route == "previous") bar->previous_button()->click();
        else if (route == "main") bar->main_menu_button()->click();
        else if (route == "launcher main") menu->go_to_main_menu();
        else if (route == "launcher close") menu->close();
        delete_later_now();
        // The window is destroyed although its hide threw, so the recovery does not leave it
        // behind, neither as an object nor in the active list.
        QVERIFY(!w);
        QVERIFY(menu->active_windows().isEmpty());
        QCOMPARE(menu->page_title(), page_after);
        QCOMPARE(menu->isVisible(), route != "launcher close");
    }

    // The bar stands on the window's own background; its buttons keep the
    // theme's colours over it (the theme's grey caption on a light window
    // background read 2.0 : 1), in the light theme too.
    void the_bar_takes_the_windows_own_background_data()
    {
        // The unit column holds the display name that catalogue_entry() looks for, which is why
        // the calculator stands there with blanks in its name.
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("background");
        QTest::addColumn<bool>("light");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::newRow("window with its own style") << "StyledWindow" << "#f0f4f8" << false << "#2d3748" << "#a0aec0";
        QTest::newRow("window without a style") << "PlainWindow" << "#1a202c" << false << "#2d3748" << "#a0aec0";
        // Its own buttons are green; the bar's keep the theme's colours.
        QTest::newRow("calculator in the light style")
            << "Box Section Calculator" << "#f0f4f8" << false << "#2d3748" << "#a0aec0";
        QTest::newRow("calculator, light theme")
            << "Box Section Calculator" << "#f0f4f8" << true << "#4a5568" << "#ffffff";
    }

    void the_bar_takes_the_windows_own_background()
    {
        QFETCH(QString, unit);
        QFETCH(QString, background);
        QFETCH(bool, light);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        // Each test starts in the dark theme, so one toggle gives the light one. It comes before
        // the window is opened, so that the bar is built under the theme being tested.
        if (light) menu->toggle_theme();
        menu->run_program(catalogue_entry(unit));
        TopBar* bar = bar_of(menu->active_windows().first());
        QPushButton* b = bar->close_button();
        const QImage img = b->grab().toImage();
        // Two pixels below the top edge lies above the caption, so the sample is the plain button
        // colour.
        QCOMPARE(QColor(img.pixel(b->width() / 2, 2)).name(), button);
        // The bar has a margin of 10 pixels, so a point 3 pixels down lies above the buttons and
        // shows the background.
        QCOMPARE(QColor(bar->grab().toImage().pixel(bar->width() / 2, 3)).name(), background);
        QCOMPARE(b->palette().color(QPalette::ButtonText).name(), caption);
        QVERIFY(b->font().bold());
        QCOMPARE(b->font().pixelSize(), 13);
        // The theme belongs to the application and would otherwise carry over into the following
        // tests.
        if (light) apply_theme(*qApp, Theme::Dark);
    }

    void closing_the_launcher_ends_the_event_loop_with_zero()
    {
        QPointer<QMainWindow> w = open_deep_window();
        // The timer fires once run_launcher() has its loop running, so the close happens inside
        // the loop and can end it. Closing before that call would test something else.
        QTimer::singleShot(0, menu.get(), [this] { menu->close(); });
        QCOMPARE(run_launcher(*qApp, *menu), 0);
        delete_later_now();
        QVERIFY(!w);
        QCOMPARE(counts.destroyed, 1);
        QCOMPARE(counts.hidden, 1);
    }

    // In the running event loop, a calculator window closed while the
    // launcher is hidden is the last visible window for a moment: that must
    // not end the program, whichever way the window is left.
    void leaving_a_window_in_the_event_loop_keeps_the_program_running_data()
    {
        QTest::addColumn<QString>("route");
        // The row name doubles as the route, so a failing row names the way the window was left.
        for (const char* r : {"title bar", "previous", "main", "close", "ctrl+q"})
            QTest::newRow(r) << QString(r);
    }

    void leaving_a_window_in_the_event_loop_keeps_the_program_running()
    {
        QFETCH(QString, route);
        // Captured by reference in both timers. That works because run_launcher() blocks in this
        // function until the loop has ended. If the program quit too early, the second timer would
        // not fire and this would stay false, even with an exit code of 0.
        bool launcher_back = false;
        QTimer::singleShot(0, menu.get(), [&] {
            QPointer<QMainWindow> w = open_deep_window();
            TopBar* bar = bar_of(w);
            if (route == "title bar") w->close();
            else if (route == "previous") bar->previous_button()->click();
            else if (route == "main") bar->main_menu_button()->click();
            else if (route == "close") bar->close_button()->click();
            else if (route == "ctrl+q") {
                QApplication::setActiveWindow(w);
                QTest::keyClick(w.data(), Qt::Key_Q, Qt::ControlModifier);
            }
            // Events posted by the close (a quit among them, were it sent)
            // are handled before this timer fires.
            QTimer::singleShot(50, menu.get(), [&] {
                launcher_back = menu->isVisible() && menu->active_windows().isEmpty();
                // Ends the loop on purpose; without it run_launcher() would not return after a
                // successful route.
                menu->close();
            });
        });
        QCOMPARE(run_launcher(*qApp, *menu), 0);
        QVERIFY(launcher_back);
        delete_later_now();
    }

    void a_window_that_ends_the_program_ends_it_with_one()
    {
        // Opened from inside the loop, because the exit code set by the window has an effect only
        // on a running loop.
        QTimer::singleShot(0, menu.get(), [this] { menu->run_program(catalogue_entry("EndsProgram")); });
        QCOMPARE(run_launcher(*qApp, *menu), 1);
        QCOMPARE(dialogs->last().text, QString("Data Error: a table is empty"));
    }

    // --- Separate programs ---

    void a_separate_program_runs_in_its_folder_and_the_launcher_returns()
    {
        QTemporaryDir dir;
        set_program_folder(dir.path());
        QVERIFY(QDir(dir.path()).mkpath("Tools/Child"));
        // The blank in the file name checks that the path is passed on as one piece.
        const QString script = dir.filePath("Tools/Child/run me");
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The script records its working folder and then stays alive for a second, so the checks
        // below still find it running. pwd -P resolves symbolic links, which is why the result is
        // compared with canonicalPath().
        f.write("#!/bin/sh\npwd -P > started_in.txt\nsleep 1\n");
        // The file has to be written out and closed before it is started; a script still open in
        // the test could be incomplete.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        menu->run_program(program_entry("Child Tool", "Tools/Child", "run me", "", EntryType::SeparateProgram));
        QVERIFY(!menu->isVisible());
        QVERIFY(menu->child_process());
        // The timer repeats every 500 ms. The script runs for at least a second, so a single tick
        // would come before its end.
        QCOMPARE(menu->process_timer()->interval(), 500);
        QVERIFY(!menu->process_timer()->isSingleShot());
        QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 10000);
        // Process and timer are both given up once the child has ended, so the launcher is not
        // left with a stale process.
        QVERIFY(!menu->child_process());
        QVERIFY(!menu->process_timer());
        QFile started(dir.filePath("Tools/Child/started_in.txt"));
        QVERIFY(started.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(started.readAll()).trimmed(), QDir(dir.filePath("Tools/Child")).canonicalPath());
        QVERIFY(dialogs->messages.empty());
    }

    void separate_program_failures_data()
    {
        QTest::addColumn<bool>("file_exists");
        QTest::addColumn<QString>("text_start");
        QTest::newRow("file missing") << false << "Program file not found: ";
        QTest::newRow("file cannot start") << true << "Failed to launch program Broken Tool: ";
    }

    void separate_program_failures()
    {
        QFETCH(bool, file_exists);
        QFETCH(QString, text_start);
        QTemporaryDir dir;
        set_program_folder(dir.path());
        QVERIFY(QDir(dir.path()).mkpath("Tools"));
        if (file_exists) {
            QFile f(dir.filePath("Tools/tool"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a program\n");
            f.close();
            // No execute permission, so the file is found but the system refuses to start it. That
            // separates this row from the missing file.
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        menu->run_program(program_entry("Broken Tool", "Tools", "tool", "", EntryType::SeparateProgram));
        QCOMPARE(int(dialogs->messages.size()), 1);
        QCOMPARE(dialogs->last().kind, ui::BoxKind::Critical);
        QCOMPARE(dialogs->last().title, QString("Error"));
        QVERIFY2(dialogs->last().text.startsWith(text_start), qPrintable(dialogs->last().text));
        // The missing file has a text that is fully known. For the other row the rest is a reason
        // from the system that can vary, so it is enough that something follows the prefix.
        if (!file_exists) QCOMPARE(dialogs->last().text, text_start + dir.filePath("Tools/tool"));
        else QVERIFY(dialogs->last().text.size() > text_start.size());
        QVERIFY(menu->isVisible());
        QVERIFY(!menu->child_process());
    }
};

QTEST_MAIN(LauncherHostingTest)
#include "launcher_hosting_test.moc"
