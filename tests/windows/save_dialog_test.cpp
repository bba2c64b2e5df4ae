// The save dialog as the user meets it: the Box Section window opened from the
// launcher, calculated, its Save pressed. The real dialog (Qt's own) opens in
// the documents folder, or in the folder of the last save, never in the
// program's folder; in a Persian window its texts and the question before a
// file is replaced are Persian and it runs right to left; an English window
// gets Qt's English texts back. The messages after a save show the path with
// the system's separators.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "framework/catalogue.h"
#include "framework/dialogs.h"
#include "framework/launcher/main_menu.h"
#include "framework/launcher/theme.h"
#include "framework/program_folder.h"
#include "framework/window/calculator_window.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using kelvaron::test::on_next_modal;

namespace {


const ProgramEntry& box_section_entry()
{
    for (const ProgramEntry* e : all_entries(folder_structure()))
        if (e->class_name == "BoxSectionCalculator") return *e;
    throw std::logic_error("no Box Section entry");
}

// What the dialog showed when it opened.
struct Seen {
    QString folder;
    QString name;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QString accept_text, cancel_text, name_label, type_label;
};

Seen look_at(QFileDialog* d)
{
    Seen s;
    s.folder = d->directory().absolutePath();
    if (auto* edit = d->findChild<QLineEdit*>("fileNameEdit")) s.name = edit->text();
    s.direction = d->layoutDirection();
    if (auto* box = d->findChild<QDialogButtonBox*>("buttonBox")) {
        if (auto* b = box->button(QDialogButtonBox::Save)) s.accept_text = b->text();
        if (s.accept_text.isEmpty())
            if (auto* b = box->button(QDialogButtonBox::Open)) s.accept_text = b->text();
        if (auto* b = box->button(QDialogButtonBox::Cancel)) s.cancel_text = b->text();
    }
    if (auto* l = d->findChild<QLabel*>("fileNameLabel")) s.name_label = l->text();
    if (auto* l = d->findChild<QLabel*>("fileTypeLabel")) s.type_label = l->text();
    return s;
}

bool has_latin_letters(const QString& text)
{
    for (QChar c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return false;
}

}  // namespace

class SaveDialogTest : public QObject {
    Q_OBJECT
    QTemporaryDir out_;
    std::unique_ptr<MainMenu> menu_;
    QString previous_folder_;

    // The Box Section window from its card, in its starting language
    // (Persian), calculated.
    ui::CalculatorWindow* open_calculated(test::DialogRecorder& dialogs)
    {
        menu_ = std::make_unique<MainMenu>();
        menu_->run_program(box_section_entry());
        auto* w = qobject_cast<ui::CalculatorWindow*>(menu_->active_windows().value(0));
        if (!w) return nullptr;
        test::type_into(w, "b_edit", "100");
        test::type_into(w, "t_edit", "10");
        w->calculate_button->click();
        dialogs.clear();
        return w;
    }

    // Presses Save with the real dialog: `answer` looks at it and ends it.
    Seen save_with_real_dialog(ui::CalculatorWindow* w, test::DialogRecorder& dialogs,
                               std::function<void(QFileDialog*)> answer)
    {
        // The boxes stay recorded; the save dialog is the real one.
        ui::DialogHandler only_boxes = ui::set_dialog_handler({});
        ui::DialogHandler real_dialog = only_boxes;
        real_dialog.save_file = nullptr;
        ui::set_dialog_handler(real_dialog);
        Seen seen;
        on_next_modal<QFileDialog>([&](QFileDialog* d) {
            seen = look_at(d);
            answer(d);
        });
        w->save_button->click();
        ui::set_dialog_handler(only_boxes);
        (void)dialogs;
        return seen;
    }

private Q_SLOTS:
    void initTestCase()
    {
        set_program_folder(KELVARON_TEST_PROGRAM_DIR);
        previous_folder_ = QDir::currentPath();
    }
    void cleanup()
    {
        menu_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(previous_folder_);
    }

    // Started from its icon the program's working folder is its own folder:
    // the dialog opens in the documents folder with the window's file name,
    // and after a save in the folder of that save.
    void opens_in_the_documents_folder_then_in_the_last_one()
    {
        QDir::setCurrent(program_folder());
        test::DialogRecorder dialogs;
        auto* w = open_calculated(dialogs);
        QVERIFY(w);
        QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QFileInfo(documents).isDir()) documents = QDir::homePath();
        const QString chosen = QDir(out_.path()).filePath("first.xlsx");
        const Seen first = save_with_real_dialog(w, dialogs, [&](QFileDialog* d) {
            d->selectFile(chosen);
            static_cast<QDialog*>(d)->accept();
        });
        QCOMPARE(QFileInfo(first.folder).canonicalFilePath(), QFileInfo(documents).canonicalFilePath());
        QVERIFY(QFileInfo(first.folder).canonicalFilePath() != QFileInfo(program_folder()).canonicalFilePath());
        QCOMPARE(first.name, QString("BoxSectionResults.xlsx"));
        QVERIFY(QFile::exists(chosen));

        const Seen second = save_with_real_dialog(w, dialogs, [](QFileDialog* d) { d->reject(); });
        QCOMPARE(QFileInfo(second.folder).canonicalFilePath(), QFileInfo(out_.path()).canonicalFilePath());
        QCOMPARE(second.name, QString("BoxSectionResults.xlsx"));
    }

    // A Persian window: Qt's texts of the dialog in Persian, right to left,
    // and the question before replacing a file in Persian with Persian
    // buttons; switched to English, the same dialog is English again.
    void follows_the_window_language()
    {
        test::DialogRecorder dialogs;
        auto* w = open_calculated(dialogs);
        QVERIFY(w);
        QCOMPARE(w->language, QString("fa"));
        const QString existing = QDir(out_.path()).filePath("existing.xlsx");
        {
            QFile f(existing);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QString question;
        Qt::LayoutDirection question_direction = Qt::LeftToRight;
        QStringList question_buttons;
        const Seen persian = save_with_real_dialog(w, dialogs, [&](QFileDialog* d) {
            // The user picks the existing file and presses Save: the dialog
            // asks; "No" keeps the dialog open, which is then cancelled.
            on_next_modal<QMessageBox>([&, d](QMessageBox* box) {
                question = box->text();
                question_direction = box->layoutDirection();
                for (QAbstractButton* b : box->buttons()) question_buttons << b->text();
                box->button(QMessageBox::No)->click();
                QTimer::singleShot(50, d, [d] { d->reject(); });
            });
            d->selectFile(existing);
            QTimer::singleShot(0, d, [d] { static_cast<QDialog*>(d)->accept(); });
        });
        QVERIFY(!question.isEmpty());
        // Only the dialog turns: Qt's Persian texts leave the windows (and
        // the program's direction) as they were laid out.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(w->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(menu_->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(persian.direction, Qt::RightToLeft);
        QCOMPARE(question_direction, Qt::RightToLeft);
        for (const QString& text : {persian.accept_text, persian.cancel_text, persian.name_label, persian.type_label})
            QVERIFY2(!text.isEmpty() && !has_latin_letters(text), qPrintable(text));
        // The file's name stands in the question; the rest is Persian.
        QVERIFY2(question.contains("existing.xlsx"), qPrintable(question));
        QVERIFY2(!has_latin_letters(QString(question).remove("existing.xlsx")), qPrintable(question));
        QCOMPARE(question_buttons.size(), 2);
        for (const QString& b : question_buttons) QVERIFY2(!has_latin_letters(b), qPrintable(b));
        QCOMPARE(QFile(existing).size(), qint64(0));  // not replaced

        w->language_combo->setCurrentIndex(1);
        QCOMPARE(w->language, QString("en"));
        Seen english = save_with_real_dialog(w, dialogs, [](QFileDialog* d) { d->reject(); });
        QCOMPARE(english.direction, Qt::LeftToRight);
        QCOMPARE(english.accept_text.remove('&'), QString("Save"));
        QCOMPARE(english.cancel_text.remove('&'), QString("Cancel"));
        QCOMPARE(english.name_label.remove('&'), QString("File name:"));
    }

    // The messages after a save name the path with the system's separators
    // (back slashes on Windows), the written one and a failed one.
    void messages_show_paths_with_the_systems_separators()
    {
        test::DialogRecorder dialogs;
        auto* w = open_calculated(dialogs);
        QVERIFY(w);
        w->language_combo->setCurrentIndex(1);
        const QString written = QDir(out_.path()).filePath("written.xlsx");
        const QString missing = QDir(out_.path()).filePath("no such folder/results.xlsx");
        for (const QString& path : {written, missing}) {
            dialogs.clear();
            dialogs.save_answers = QStringList{path};
            w->save_button->click();
            QCOMPARE(dialogs.messages.size(), std::size_t(1));
            const QString text = dialogs.last().text;
            const QString native = QDir::toNativeSeparators(path == written ? path : QFileInfo(path).absolutePath());
            QVERIFY2(text.contains(native), qPrintable(text + " | " + native));
            if (native != QDir::fromNativeSeparators(native))
                QVERIFY2(!text.contains(QDir::fromNativeSeparators(native)), qPrintable(text));
        }
        QVERIFY(QFile::exists(written));
    }
};

QTEST_MAIN(SaveDialogTest)
#include "save_dialog_test.moc"
