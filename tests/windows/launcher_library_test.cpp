// The launcher as it is shipped: built without the calculator windows, which
// come from their library (kelvaron-windows) once a window is needed. This
// program is linked as the launcher is, and loads the library the build made.
#include <QApplication>
#include <QFile>
#include <QLayout>
#include <QLibrary>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <vector>

#include "framework/catalogue.h"
#include "framework/dialogs.h"
#include "framework/launcher/clickable_card.h"
#include "framework/launcher/main_menu.h"
#include "framework/launcher/theme.h"
#include "framework/launcher/top_bar.h"
#include "framework/program_folder.h"
#include "framework/registry.h"

using namespace kelvaron;

namespace {

// Whether a shared library whose file name starts with `name` is mapped
// into this process.
bool loaded(const QString& name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return false;
    const QByteArray needle = "/" + name.toUtf8();
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains(needle)) return true;
    return false;
}

// What only the calculator windows need.
const QStringList window_only_libraries{"libxlsxwriter", "libQCustomPlot", "libQt5PrintSupport", "libgsl",
                                        "kelvaron-windows"};

std::function<QString()> library_loader(const QString& path)
{
    return [path] {
        QLibrary windows(path);
        windows.setLoadHints(QLibrary::PreventUnloadHint | QLibrary::ResolveAllSymbolsHint);
        return windows.load() ? QString() : windows.errorString();
    };
}

CatalogueNode one_entry(const UnitKey& key)
{
    CatalogueNode root;
    root.name = "root";
    root.programs.push_back(program_entry(key.class_name, key.folder_path, key.file_name, key.class_name));
    return root;
}

}  // namespace

class LauncherLibraryTest : public QObject {
    Q_OBJECT

    std::vector<ui::MessageRequest> boxes;
    ui::DialogHandler previous;

private slots:
    void initTestCase()
    {
        set_program_folder(KELVARON_TEST_PROGRAM_DIR);
        previous = ui::set_dialog_handler(ui::DialogHandler{
            [this](const ui::MessageRequest& r) { boxes.push_back(r); },
            [](const ui::SaveFileRequest&) { return QString(); }, {}, {}});
        register_application_fonts();
        apply_theme(*qApp, Theme::Dark);
    }

    void cleanupTestCase() { ui::set_dialog_handler(previous); }

    void cleanup()
    {
        boxes.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // First, while nothing is loaded: a library that is not there.
    void a_missing_library_fails_the_opening_and_the_launcher_stays()
    {
        set_window_library(library_loader(QStringLiteral(KELVARON_WINDOW_LIBRARY) + ".missing"));
        const UnitKey key{"Cal-Section Properties", "BoxSectionCalculator", "BoxSectionCalculator"};
        const CatalogueNode root = one_entry(key);
        MainMenu menu(root);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^The calculator windows could not be loaded: .*missing"));
        const QString line = "Error running program BoxSectionCalculator: Cannot load module spec for " +
                             unit_folder(key.folder_path) + "/" + key.file_name;
        QTest::ignoreMessage(QtWarningMsg, line.toUtf8().constData());
        menu.cards().first()->button()->click();
        QVERIFY(menu.active_windows().isEmpty());
        QVERIFY(menu.isVisible());
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes[0].kind, ui::BoxKind::Critical);
        QCOMPARE(boxes[0].title, QString("Error"));
        QCOMPARE(boxes[0].text, line);
        // It is tried once; a second opening fails the same way without trying again.
        QVERIFY(!load_window_library().isEmpty());
    }

    void the_launcher_paints_its_root_page_without_the_window_libraries()
    {
        set_window_library(library_loader(KELVARON_WINDOW_LIBRARY));
        MainMenu menu;
        menu.repaint();
        QApplication::processEvents();
        for (const QString& name : window_only_libraries) QVERIFY2(!loaded(name), qPrintable(name));
        QVERIFY(registered_windows().size() > 0);
        for (const QString& name : window_only_libraries) QVERIFY2(loaded(name), qPrintable(name));
    }

    // Every window of the library opens from its card under the bar and
    // closes again, with no box on the way.
    void every_window_of_the_library_opens_from_its_card()
    {
        const std::vector<UnitKey> keys = registered_windows();
        QVERIFY(keys.size() >= 10);
        for (const UnitKey& key : keys) {
            const CatalogueNode root = one_entry(key);
            MainMenu menu(root);
            menu.cards().first()->button()->click();
            QCOMPARE(menu.active_windows().size(), 1);
            QMainWindow* w = menu.active_windows().first();
            QVERIFY2(boxes.empty(), qPrintable(key.file_name + ": " + (boxes.empty() ? "" : boxes[0].text)));
            auto* bar = w->findChild<TopBar*>("TopBar");
            QVERIFY(bar);
            QCOMPARE(w->centralWidget()->layout()->itemAt(0)->widget(), bar);
            bar->close_button()->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(menu.active_windows().isEmpty());
            QVERIFY(menu.isVisible());
        }
    }
};

QTEST_MAIN(LauncherLibraryTest)
#include "launcher_library_test.moc"
