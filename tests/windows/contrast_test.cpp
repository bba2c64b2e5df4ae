// Every text a calculator window shows is readable: a contrast of at least
// 4.5 : 1 between its letters and what stands behind them, under the
// launcher's dark and light themes and with no theme (started by itself).
// Measured on the drawn pixels of each label, button, check box, tab, table
// header section, message box and chart toolbar, so that whichever style
// sheet wins is what is judged.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDir>
#include <QListWidget>
#include <QTimer>
#include <functional>
#include <utility>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <map>
#include <memory>

#include "framework/catalogue.h"
#include "framework/dialogs.h"
#include "framework/chart/chart_view.h"
#include "framework/launcher/main_menu.h"
#include "framework/launcher/theme.h"
#include "framework/launcher/top_bar.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"
#include "support/window_walk.h"

using namespace kelvaron;
using kelvaron::test::on_next_modal;

namespace {

double channel(double c)
{
    c /= 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb p)
{
    return 0.2126 * channel(qRed(p)) + 0.7152 * channel(qGreen(p)) + 0.0722 * channel(qBlue(p));
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The contrast between the most common colour of the widget's drawing (what
// stands behind the letters) and the pixel farthest from it in luminance (the
// letters' core). Anti-aliased edges lie between the two and do not count.
double drawn_contrast(QWidget* w, QWidget* top, const QRect& part = QRect())
{
    // Drawn as part of its window, so that what stands behind a transparent
    // widget is drawn too.
    // Only the part on view: a scroll area may hide the rest.
    const QRect shown = part.isNull() ? w->visibleRegion().boundingRect() : w->visibleRegion().boundingRect() & part;
    const QImage img = top->grab(QRect(w->mapTo(top, shown.topLeft()), shown.size())).toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ++counts[img.pixel(x, y)];
    QRgb back = 0;
    int most = -1;
    for (const auto& [rgb, n] : counts)
        if (n > most) most = n, back = rgb;
    const double lb = luminance(back);
    double best = 1.0;
    for (const auto& [rgb, n] : counts) best = std::max(best, contrast(lb, luminance(rgb)));
    return best;
}

bool has_text(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) return !l->text().trimmed().isEmpty() && l->pixmap(Qt::ReturnByValue).isNull();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return !b->text().trimmed().isEmpty();
    return false;
}

QStringList unreadable(QWidget* top, const QString& where)
{
    QStringList out;
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    // Each tab and each header section is judged by itself: a selected tab
    // and the others have backgrounds of their own.
    const auto judge_part = [&](QWidget* w, const QRect& part, const QString& text) {
        const QRect on_view = w->visibleRegion().boundingRect() & part;
        if (text.trimmed().isEmpty() || on_view.width() < part.width() || on_view.height() < part.height()) return;
        const double c = drawn_contrast(w, top, part);
        if (c < 4.5) out << QString("%1 %2 '%3' %4:1").arg(where, test::widget_name(w), text).arg(c, 0, 'f', 2);
    };
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(top)) continue;
        if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabEnabled(i) && tabs->isTabVisible(i)) judge_part(tabs, tabs->tabRect(i), tabs->tabText(i));
        } else if (auto* header = qobject_cast<QHeaderView*>(w); header && header->orientation() == Qt::Horizontal) {
            const QPoint at = header->viewport()->mapTo(header, QPoint(0, 0));
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i) || !header->model()) continue;
                const QRect section(at.x() + header->sectionViewportPosition(i), at.y(), header->sectionSize(i),
                                    header->viewport()->height());
                judge_part(header, section, header->model()->headerData(i, Qt::Horizontal).toString());
            }
        }
    }
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(top) || !w->isEnabled() || !has_text(w)) continue;
        const QRect shown = w->visibleRegion().boundingRect();
        if (shown.width() < w->width() || shown.height() < w->height() / 2) continue;  // scrolled out of view
        const double c = drawn_contrast(w, top);
        if (c < 4.5) out << QString("%1 %2 '%3' %4:1").arg(where, test::widget_name(w),
                                                            qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                                                     : qobject_cast<QAbstractButton*>(w)->text())
                                .arg(c, 0, 'f', 2);
    }
    return out;
}

// Each list with rows: what its rows show against its background (the
// viewport drawn with what stands behind it).
QStringList unreadable_lists(QWidget* top, const QString& where)
{
    QStringList out;
    for (QAbstractItemView* v : top->findChildren<QAbstractItemView*>()) {
        if (!v->isVisibleTo(top) || qobject_cast<QHeaderView*>(v) || !v->model()) continue;
        if (v->model()->rowCount(v->rootIndex()) == 0) continue;
        // The letters alone: a coloured icon (a blue folder) would stand
        // out from a background that the letters do not.
        const QSize icons = v->iconSize();
        v->setIconSize(QSize(0, 0));
        QApplication::processEvents();
        const double c = drawn_contrast(v->viewport(), top);
        v->setIconSize(icons);
        if (c < 4.5) out << QString("%1 list %2 %3:1").arg(where, test::widget_name(v)).arg(c, 0, 'f', 2);
    }
    return out;
}


}  // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    void every_text_is_readable_data()
    {
        QTest::addColumn<QString>("folder_path");
        QTest::addColumn<QString>("file_name");
        QTest::addColumn<QString>("class_name");
        QTest::addColumn<int>("theme");  // 0 none, 1 dark, 2 light
        for (const UnitKey& k : registered_windows()) {
            for (int theme : {0, 1, 2}) {
                const char* names[] = {"by itself", "dark", "light"};
                QTest::newRow(qPrintable(k.folder_path + "/" + k.class_name + " " + names[theme]))
                    << k.folder_path << k.file_name << k.class_name << theme;
            }
        }
    }
    void every_text_is_readable()
    {
        QFETCH(QString, folder_path);
        QFETCH(QString, file_name);
        QFETCH(QString, class_name);
        QFETCH(int, theme);
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        if (theme == 0) app->setStyleSheet(QString());
        else apply_theme(*app, theme == 1 ? Theme::Dark : Theme::Light);
        test::DialogRecorder dialogs;
        std::unique_ptr<QMainWindow> w(create_window({folder_path, file_name, class_name}));
        QVERIFY(w);
        w->setWindowState(Qt::WindowNoState);
        w->resize(1366, 700);
        w->show();
        QApplication::processEvents();
        QStringList problems = unreadable(w.get(), "window");

        QMessageBox box(QMessageBox::Critical, "Error", "Calculation Error: something", QMessageBox::Ok, w.get());
        box.show();
        QApplication::processEvents();
        problems << unreadable(&box, "message box");
        box.hide();

        auto* chart = new ui::ChartWindow("chart", w.get());
        chart->show();
        QApplication::processEvents();
        problems << unreadable(chart->view->toolbar, "chart toolbar");
        chart->close();
        app->setStyleSheet(QString());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }

    // The save dialog as the program opens it: Qt's own, a child of a
    // calculator window the launcher opened, under the launcher's dark theme
    // (the default) and its light one, in every window (each brings its own
    // style sheet). Its file list, its side bar, its labels and its buttons
    // read, and so does the box shown on the same window after a save.
    void the_save_dialog_is_readable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("theme");  // 1 dark, 2 light
        for (const ProgramEntry* e : all_entries(folder_structure())) {
            if (e->type != EntryType::Window || !has_window({e->folder_path, e->file_name, e->class_name})) continue;
            for (int theme : {1, 2})
                QTest::newRow(qPrintable(e->folder_path + "/" + e->class_name + (theme == 1 ? " dark" : " light")))
                    << e->name << theme;
        }
    }
    void the_save_dialog_is_readable()
    {
        QFETCH(QString, name);
        QFETCH(int, theme);
        const ProgramEntry* entry = nullptr;
        for (const ProgramEntry* e : all_entries(folder_structure()))
            if (e->name == name) entry = e;
        QVERIFY(entry);
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        apply_theme(*app, Theme::Dark);
        QTemporaryDir dir;
        for (const char* file : {"results.xlsx", "نتایج قبلی.xlsx"}) {
            QFile f(dir.filePath(QString::fromUtf8(file)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(dir.path()).mkdir("project"));
        test::DialogRecorder dialogs;
        // The dialogs are the real ones.
        ui::set_dialog_handler({});
        QStringList problems;
        {
            MainMenu menu;
            if (theme == 2) menu.toggle_theme();
            menu.run_program(*entry);
            QMainWindow* w = menu.active_windows().value(0);
            QVERIFY(w);
            w->resize(1366, 700);
            QApplication::processEvents();
            bool seen = false;
            on_next_modal<QFileDialog>([&](QFileDialog* d) {
                d->setDirectory(dir.path());  // a folder with files in it
                QTRY_VERIFY(d->findChild<QAbstractItemView*>("treeView")->model()->rowCount(
                                d->findChild<QAbstractItemView*>("treeView")->rootIndex()) == 3);
                QApplication::processEvents();
                problems << unreadable(d, "save dialog") << unreadable_lists(d, "save dialog");
                seen = true;
                d->reject();
            });
            ui::get_save_file_name(w, "Save Results", "NewResults.xlsx", "Excel Files (*.xlsx)");
            QVERIFY(seen);
            on_next_modal<QMessageBox>([&](QMessageBox* box) {
                problems << unreadable(box, "message box");
                box->accept();
            });
            ui::show_message(w, ui::BoxKind::Information, "Success",
                             "Results saved to file " + QDir::toNativeSeparators(dir.filePath("results.xlsx")) + ".");
            menu.go_to_main_menu();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app->setStyleSheet(QString());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }

    // The hole list of the bolt hole spacing checker, with holes added as
    // the user adds them, reads in both launcher themes.
    void the_hole_list_is_readable_data()
    {
        QTest::addColumn<int>("theme");  // 1 dark, 2 light
        QTest::newRow("dark") << 1;
        QTest::newRow("light") << 2;
    }
    void the_hole_list_is_readable()
    {
        QFETCH(int, theme);
        const ProgramEntry* entry = nullptr;
        for (const ProgramEntry* e : all_entries(folder_structure()))
            if (e->class_name == "BoltHoleSpacingChecker") entry = e;
        QVERIFY(entry);
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        apply_theme(*app, Theme::Dark);
        test::DialogRecorder dialogs;
        QStringList problems;
        {
            MainMenu menu;
            if (theme == 2) menu.toggle_theme();
            menu.run_program(*entry);
            QMainWindow* w = menu.active_windows().value(0);
            QVERIFY(w);
            w->resize(1366, 700);
            for (const auto& [x, y] : {std::pair{"20", "25"}, std::pair{"80", "25"}}) {
                test::type_into(w, "x_coord_edit", x);
                test::type_into(w, "y_coord_edit", y);
                test::click(w, "add_hole_button");
            }
            QApplication::processEvents();
            auto* list = w->findChild<QListWidget*>("hole_list");
            QVERIFY(list);
            QCOMPARE(list->count(), 2);
            problems << unreadable_lists(w, "window");
            menu.go_to_main_menu();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app->setStyleSheet(QString());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }

    // The bar the launcher puts above a window it opens keeps its captions
    // readable over the window's own background, in both themes.
    void the_bar_above_a_hosted_window_is_readable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("theme");  // 1 dark, 2 light
        for (const ProgramEntry* e : all_entries(folder_structure())) {
            if (e->type != EntryType::Window || !has_window({e->folder_path, e->file_name, e->class_name})) continue;
            for (int theme : {1, 2})
                QTest::newRow(qPrintable(e->folder_path + "/" + e->class_name + (theme == 1 ? " dark" : " light")))
                    << e->name << theme;
        }
    }
    void the_bar_above_a_hosted_window_is_readable()
    {
        QFETCH(QString, name);
        QFETCH(int, theme);
        const ProgramEntry* entry = nullptr;
        for (const ProgramEntry* e : all_entries(folder_structure()))
            if (e->name == name) entry = e;
        QVERIFY(entry);
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        apply_theme(*app, Theme::Dark);
        test::DialogRecorder dialogs;
        QStringList problems;
        {
            MainMenu menu;
            if (theme == 2) menu.toggle_theme();
            menu.run_program(*entry);
            QMainWindow* w = menu.active_windows().value(0);
            QVERIFY(w);
            w->resize(1366, 700);
            QApplication::processEvents();
            auto* bar = w->findChild<TopBar*>("TopBar");
            QVERIFY(bar);
            for (QPushButton* b : {bar->previous_button(), bar->main_menu_button(), bar->close_button()}) {
                const double c = drawn_contrast(b, w);
                if (c < 4.5) problems << QString("'%1' %2:1").arg(b->text()).arg(c, 0, 'f', 2);
            }
            menu.go_to_main_menu();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app->setStyleSheet(QString());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
