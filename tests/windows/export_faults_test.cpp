// Exports, saves, boxes and pictures driven with what hostile users, locales and
// files bring: a comma-decimal locale, targets the user may not write, symbolic
// links, names at the length limit, a window closed under its own open box,
// pictures of absurd size, and the save dialog's memory.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>
#include <string>

#include <qcustomplot.h>
#include <xlsxwriter.h>
#include <cerrno>

#include "framework/chart/chart_view.h"
#include "framework/dialogs.h"
#include "framework/file_size_signal.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "framework/window/calculator_window.h"
#include "framework/window/guide_picture.h"
#include "framework/window/workbook.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using namespace kelvaron::ui;
using kelvaron::test::DialogRecorder;
using kelvaron::test::png_claiming;

namespace {

WindowConfig sum_config()
{
    WindowConfig c;
    c.folder_path = "TestFolder";
    c.ending = WindowEnding::NotShown;
    c.default_file_name = "Sum.xlsx";
    c.sheet_name = "Sum";
    return c;
}

// Two lengths and their sum, in the held-table form.
class SumWindow : public CalculatorWindow {
public:
    SumWindow() : CalculatorWindow(sum_config())
    {
        add_common_texts(texts, CommonKeys::HeldTable, LanguageItems::PersianEnglish);
        texts.add("window_title", "Sum Window", "پنجره مجموع");
        texts.add("a_label", "Length (a) (mm):", "طول (a) (mm):");
        texts.add("b_label", "Width (b) (mm):", "عرض (b) (mm):");
        texts.add("error_invalid_input", "Please enter positive values.", "لطفاً مقادیر مثبت وارد کنید.");
        texts.add("table_headers", QStringList{"Parameter", "Value", "Unit"}, QStringList{"پارامتر", "مقدار", "واحد"});
        texts.add("param_names", QStringList{"Sum"}, QStringList{"مجموع"});
        add_input("a");
        add_input("b");
        build();
    }
    QString picture = "Guide.png";

protected:
    bool inputs_valid(const Inputs& in) const override { return in["a"] > 0 && in["b"] > 0; }
    std::vector<ResultRow> compute(const Inputs& in) override
    {
        return {row("param_names", 0, {num(in["a"] + in["b"]), "mm"})};
    }
    QString picture_name() const override { return picture; }
};

// The user the permission check answers for: uid 1000, in none of the files'
// groups. Root may write every file, so the tests that run as root ask this
// rule instead, which is the system's rule for such a user.
constexpr uid_t kUser = 1000;

bool ordinary_user_may_write(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    if (st.st_uid == kUser) return st.st_mode & S_IWUSR;
    return st.st_mode & S_IWOTH;
}

class OrdinaryUser {
public:
    OrdinaryUser() : previous_(set_write_permission_check(ordinary_user_may_write)) {}
    ~OrdinaryUser() { set_write_permission_check(previous_); }

private:
    WritePermissionCheck previous_;
};

QByteArray read_bytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Every file in `dir` (hidden ones too): no temporary file may stay behind.
QStringList files_in(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A window with a result held, in English or in Persian.
std::unique_ptr<SumWindow> calculated_sum_window(bool persian)
{
    auto w = std::make_unique<SumWindow>();
    w->language_combo->setCurrentIndex(persian ? 0 : 1);
    kelvaron::test::type_into(w.get(), "a_edit", "3");
    kelvaron::test::type_into(w.get(), "b_edit", "4");
    w->calculate_button->click();
    return w;
}

// The argument on which this program, started again by itself, saves the sum
// window's result to <path> in <language> ("en" or "fa") and prints the
// sentence of the box that followed; with <course> "default" it leaves
// SIGXFSZ at the course it was started with instead of ignoring it as every
// program of the suite does.
constexpr const char* kSaveInChild = "--save-in-child";

int save_in_child(const QString& path, const QString& language)
{
    DialogRecorder dialogs;
    auto w = calculated_sum_window(language == "fa");
    dialogs.save_answers << path;
    w->save_button->click();
    std::fputs(dialogs.messages.empty() ? "no box" : qUtf8Printable(dialogs.last().text), stdout);
    std::fflush(stdout);
    return 0;
}

struct ChildRun {
    bool exited = false;  // ended by exit(), not by a signal
    int code = -1;        // its exit code
    int signal = 0;       // the signal that ended it
    QByteArray out;       // its standard output (when not sent to a file)
};

// Runs `program` with `args` as a shell with "ulimit -f" would: in a child
// process that starts with SIGXFSZ at its default course (whatever this
// process does with it) under a file-size limit of `limit` bytes, set by
// setrlimit in the child. Its standard output goes to `out_file` when given,
// else it is collected.
ChildRun run_under_file_size_limit(const QString& program, const QStringList& args, rlim_t limit,
                                   const QString& out_file = {})
{
    std::vector<QByteArray> held{QFile::encodeName(program)};
    for (const QString& a : args) held.push_back(a.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& a : held) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out_fd = -1;
    int pipe_fds[2] = {-1, -1};
    if (!out_file.isEmpty()) out_fd = ::open(QFile::encodeName(out_file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    else if (::pipe(pipe_fds) != 0) return {};
    struct rlimit lowered {};
    ::getrlimit(RLIMIT_FSIZE, &lowered);
    lowered.rlim_cur = limit;
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only calls that are safe between fork and exec.
        ::signal(SIGXFSZ, SIG_DFL);
        ::setrlimit(RLIMIT_FSIZE, &lowered);
        const int to = out_fd >= 0 ? out_fd : pipe_fds[1];
        ::dup2(to, STDOUT_FILENO);
        if (pipe_fds[0] >= 0) ::close(pipe_fds[0]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ChildRun run;
    if (out_fd >= 0) ::close(out_fd);
    if (pipe_fds[1] >= 0) {
        ::close(pipe_fds[1]);
        char buffer[4096];
        for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) != 0;) {
            if (n < 0) {
                if (errno == EINTR) continue;
                break;
            }
            run.out.append(buffer, static_cast<int>(n));
        }
        ::close(pipe_fds[0]);
    }
    if (pid < 0) return run;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    run.exited = WIFEXITED(status);
    run.code = run.exited ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return run;
}

}  // namespace

class ExportFaultsTest : public QObject {
    Q_OBJECT
    QTemporaryDir program_;
    QTemporaryDir out_;
    int folders_ = 0;

    QString guide(const QString& name) const { return program_.filePath("TestFolder/Guide-Pic/" + name); }
    // A fresh, empty folder that everyone may write (as the folder of an
    // ordinary user's files is writable by that user).
    QString fresh_folder()
    {
        const QString name = QString("case-%1").arg(++folders_);
        QDir(out_.path()).mkdir(name);
        const QString path = out_.filePath(name);
        ::chmod(QFile::encodeName(path).constData(), 0777);
        return path;
    }
    // A window with a result held, in English or in Persian.
    std::unique_ptr<SumWindow> calculated_window(bool persian = false) { return calculated_sum_window(persian); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(program_.isValid() && out_.isValid());
        QVERIFY(QDir(program_.path()).mkpath("TestFolder/Guide-Pic"));
        QImage img(70, 10, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QVERIFY(img.save(guide("Guide.png"), "PNG"));
        set_program_folder(program_.path());
        QDir::setCurrent(out_.path());
    }

    // Under a comma-decimal locale printf writes "0,7"; the workbook's page
    // margins must still read "0.7", or no spreadsheet program opens the file.
    // The workbook is read back by the independent reader, which checks them.
    void export_under_a_comma_decimal_locale()
    {
        const std::string before = std::setlocale(LC_NUMERIC, nullptr);
        QVERIFY2(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"),
                 "the locale de_DE.UTF-8 is missing: scripts/setup.sh makes it");
        char printed[16];
        std::snprintf(printed, sizeof printed, "%g", 0.7);
        const QString comma = printed;
        const QString path = out_.filePath("comma-locale.xlsx");
        DialogRecorder dialogs;
        {
            auto w = calculated_window();
            dialogs.save_answers << path;
            w->save_button->click();
        }
        const std::string after = std::setlocale(LC_NUMERIC, nullptr);
        std::setlocale(LC_NUMERIC, before.c_str());
        QCOMPARE(comma, QString("0,7"));
        QCOMPARE(dialogs.last().title, QString("Success"));
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(sheets.size(), std::size_t(1));
        QCOMPARE(sheets[0].rows()[1].mid(0, 3), (QStringList{"Sum", "7.00", "mm"}));
        // The process's own locale is left as it was.
        QCOMPARE(QString::fromStdString(after), QString("de_DE.UTF-8"));
    }

    // Each case: what the save path is, and whether the save replaces the file
    // it leads to. Run through the window's export (workbook) and through the
    // CSV writer, both with the permission check of an ordinary user.
    void saves_respect_the_file_they_replace_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("reason");
        QTest::newRow("own writable file") << "own" << true << "";
        QTest::newRow("read-only own file") << "read-only" << false << "Permission denied";
        QTest::newRow("root-owned file") << "root-owned" << false << "Permission denied";
        QTest::newRow("link to a file") << "link" << true << "";
        QTest::newRow("link into another folder") << "far link" << true << "";
        QTest::newRow("chain of links") << "chain" << true << "";
        QTest::newRow("link to a file yet to be made") << "dangling" << true << "";
        QTest::newRow("link to a read-only file") << "read-only link" << false << "Permission denied";
        QTest::newRow("links in a loop") << "loop" << false << "Too many levels of symbolic links";
    }
    void saves_respect_the_file_they_replace()
    {
        QFETCH(QString, kind);
        QFETCH(bool, saved);
        QFETCH(QString, reason);
        const OrdinaryUser user;
        for (const bool csv : {false, true}) {
            const QString dir = fresh_folder();
            const QString other = fresh_folder();
            // `path` is what the user chose, `real` the file a save writes.
            QString path = dir + "/results.xlsx";
            QString real = path;
            const QByteArray old_content = "old content";
            auto make_file = [&](const QString& file, uid_t owner, mode_t mode) {
                write_bytes(file, old_content);
                QCOMPARE(::chown(QFile::encodeName(file).constData(), owner, 0), 0);
                QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode), 0);
            };
            auto link = [](const QString& target, const QString& at) {
                QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0);
            };
            if (kind == "own") {
                make_file(real, kUser, 0644);
            } else if (kind == "read-only") {
                make_file(real, kUser, 0444);
            } else if (kind == "root-owned") {
                make_file(real, 0, 0644);
            } else if (kind == "link") {
                real = dir + "/target";
                make_file(real, kUser, 0644);
                link("target", path);
            } else if (kind == "far link") {
                real = other + "/target";
                make_file(real, kUser, 0644);
                link("../" + QFileInfo(other).fileName() + "/target", path);
            } else if (kind == "chain") {
                real = other + "/target";
                make_file(real, kUser, 0644);
                link(real, dir + "/middle");
                link("middle", path);
            } else if (kind == "dangling") {
                real = other + "/new";
                link(real, path);
            } else if (kind == "read-only link") {
                real = other + "/target";
                make_file(real, kUser, 0444);
                link(real, path);
            } else if (kind == "loop") {
                link("second", path);
                link("results.xlsx", dir + "/second");
            }
            const bool was_link = QFileInfo(path).isSymLink();

            QString failure;
            if (csv) {
                if (const auto e = write_csv(path, {"Parameter", "Value"}, {{"Sum", "7.00"}})) failure = e->text();
            } else {
                DialogRecorder dialogs;
                auto w = calculated_window();
                dialogs.save_answers << path;
                w->save_button->click();
                const QString text = dialogs.last().text;
                if (dialogs.last().kind == BoxKind::Critical) {
                    QVERIFY2(text.startsWith("Error saving file: "), qPrintable(text));
                    failure = text;
                } else {
                    QCOMPARE(dialogs.last().title, QString("Success"));
                }
                QVERIFY(w->results_table_data.held);  // a refused save can be repeated
            }
            QVERIFY2(failure.isEmpty() == saved, qPrintable(failure));
            QVERIFY2(failure.contains(reason), qPrintable(failure));
            // A link stays a link; what it leads to holds the new content, or
            // the old one when the save was refused.
            QCOMPARE(QFileInfo(path).isSymLink(), was_link);
            // The platform's line end.
#ifdef _WIN32
            const QByteArray written = "\xEF\xBB\xBFParameter,Value\r\nSum,7.00\r\n";
#else
            const QByteArray written = "\xEF\xBB\xBFParameter,Value\nSum,7.00\n";
#endif
            if (saved && csv) QVERIFY(read_bytes(real).startsWith(written));
            if (saved && !csv) QCOMPARE(kelvaron::test::read_workbook(real).size(), std::size_t(1));
            if (!saved && kind != "loop") QCOMPARE(read_bytes(real), old_content);
            // No temporary file is left, beside the link or beside its target.
            for (const QString& folder : {dir, other}) {
                for (const QString& f : files_in(folder))
                    QVERIFY2(!f.startsWith('.'), qPrintable(folder + "/" + f));
            }
        }
    }

    // A legal name of up to 255 bytes is saved; a longer one is refused with
    // the reason. Persian letters take two bytes each.
    void names_at_the_length_limit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saved");
        QTest::newRow("255 bytes") << QString(250, 'a') + ".xlsx" << true;
        QTest::newRow("255 bytes of Persian") << QString(125, QChar(0x0628)) + ".xlsx" << true;
        QTest::newRow("248 bytes") << QString(243, 'b') + ".xlsx" << true;
        QTest::newRow("256 bytes") << QString(251, 'c') + ".xlsx" << false;
    }
    void names_at_the_length_limit()
    {
        QFETCH(QString, name);
        QFETCH(bool, saved);
        const QString dir = fresh_folder();
        const QString path = dir + "/" + name;
        DialogRecorder dialogs;
        auto w = calculated_window();
        dialogs.save_answers << path;
        w->save_button->click();
        if (saved) {
            QCOMPARE(dialogs.last().title, QString("Success"));
            QCOMPARE(kelvaron::test::read_workbook(path).size(), std::size_t(1));
        } else {
            QCOMPARE(dialogs.last().kind, BoxKind::Critical);
            const QString bytes = QString("%1 bytes").arg(QFile::encodeName(name).size());
            QVERIFY2(dialogs.last().text.contains("too long") && dialogs.last().text.contains(bytes),
                     qPrintable(dialogs.last().text));
        }
        QCOMPARE(files_in(dir), saved ? QStringList{name} : QStringList{});
    }

    // The chart's picture save goes the same way: through a link to its
    // target, never over a file the user may not write.
    void chart_picture_save()
    {
        const OrdinaryUser user;
        const QString dir = fresh_folder();
        const QString target = dir + "/chart.png";
        const QString link = dir + "/link.png";
        const QString read_only = dir + "/read-only.png";
        write_bytes(target, "old");
        write_bytes(read_only, "old");
        QCOMPARE(::chown(QFile::encodeName(target).constData(), kUser, 0), 0);
        QCOMPARE(::chown(QFile::encodeName(read_only).constData(), kUser, 0), 0);
        QCOMPARE(::chmod(QFile::encodeName(read_only).constData(), 0444), 0);
        QCOMPARE(::symlink("chart.png", QFile::encodeName(link).constData()), 0);

        ChartView view;
        view.resize(400, 300);
        view.add_curve({0, 1, 2}, {0, 1, 4}, Qt::red, 1, Qt::SolidLine, "y");
        DialogRecorder dialogs;
        dialogs.save_answers << link << read_only;
        view.save_picture();
        QVERIFY(dialogs.messages.empty());
        QVERIFY(QFileInfo(link).isSymLink());
        QImage saved;
        QVERIFY(saved.load(target, "PNG"));
        view.save_picture();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QVERIFY2(dialogs.last().text.startsWith("Error saving file: ") &&
                     dialogs.last().text.contains("Permission denied"),
                 qPrintable(dialogs.last().text));
        QCOMPARE(read_bytes(read_only), QByteArray("old"));
    }

    // The window is closed (and so deleted later) while its own error box is
    // open: the box ends, the calculation goes on to show its error row in a
    // window that still exists, and the window goes after that.
    void window_closed_under_its_open_box()
    {
        auto* w = new SumWindow;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        QPointer<SumWindow> alive(w);
        kelvaron::test::type_into(w, "a_edit", "0");
        kelvaron::test::type_into(w, "b_edit", "4");
        QObject timers;
        QString seen;
        QTimer::singleShot(0, &timers, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) seen = box->text();
            if (alive) alive->close();
        });
        // Should the box stay open, the test ends it rather than hang.
        QTimer::singleShot(5000, &timers, [] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->reject();
        });
        w->calculate_button_pushed();  // inputs break the rule: the error box, then the error row
        QCOMPARE(seen, QString("لطفاً مقادیر مثبت وارد کنید."));
        QVERIFY(alive);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(alive->results_table->item(0, 0)->text(), QString("خطا"));
        QTRY_VERIFY(!alive);
    }

    // Deleted outright while the box is open, the window takes the box with it
    // and the call returns.
    void window_deleted_under_an_open_box_through_the_dialog_seam()
    {
        auto* parent = new QWidget;
        parent->show();
        QPointer<QWidget> alive(parent);
        QObject timers;
        QString seen;
        QTimer::singleShot(0, &timers, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) seen = box->text();
            delete alive.data();
        });
        QTimer::singleShot(5000, &timers, [] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->reject();
        });
        show_message(parent, BoxKind::Critical, "Error", "the box");
        QCOMPARE(seen, QString("the box"));
        QVERIFY(!alive);
        QVERIFY(!QApplication::activeModalWidget());
        // The same for the rich box, closed through the deferred deletion.
        auto* second = new QWidget;
        second->setAttribute(Qt::WA_DeleteOnClose);
        second->show();
        QPointer<QWidget> second_alive(second);
        QTimer::singleShot(0, &timers, [&] {
            if (second_alive) second_alive->close();
        });
        show_rich_message(second, "About", "<b>the box</b>");
        QVERIFY(second_alive);
        QTRY_VERIFY(!second_alive);
    }

    // A picture up to 8000 pixels along each side and 64 MB decoded (four
    // bytes a pixel) shows; one above 8000 pixels is refused from its header,
    // without being decoded, with the "not an image" message. Between the
    // two, a JPEG is decoded scaled within the 64 MB and a PNG (whose reader
    // decodes the whole picture before any scaling) is refused. The fixtures
    // are real pictures of small files: a one-colour PNG of 8000 x 8000
    // pixels takes a few kilobytes.
    void oversized_pictures_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QSize>("shown");  // invalid: refused
        QTest::newRow("8000 wide") << 8000 << 1 << "png" << QSize(8000, 1);
        QTest::newRow("8000 high") << 1 << 8000 << "png" << QSize(1, 8000);
        QTest::newRow("8001 wide") << 8001 << 1 << "png" << QSize();
        QTest::newRow("8001 high") << 1 << 8001 << "png" << QSize();
        QTest::newRow("4096 x 4096 PNG, 64 MB decoded") << 4096 << 4096 << "png" << QSize(4096, 4096);
        QTest::newRow("4097 x 4096 PNG") << 4097 << 4096 << "png" << QSize();
        QTest::newRow("8000 x 8000 PNG of a few kilobytes") << 8000 << 8000 << "png" << QSize();
        QTest::newRow("8000 x 8000 JPEG, decoded at half its sides") << 8000 << 8000 << "jpeg" << QSize(4000, 4000);
        QTest::newRow("8000 x 2000 JPEG, whole") << 8000 << 2000 << "jpeg" << QSize(8000, 2000);
        QTest::newRow("50000 x 50000 claimed") << 50000 << 50000 << "png" << QSize();
    }
    void oversized_pictures()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, format);
        QFETCH(QSize, shown);
        const QString name = QString("Big-%1x%2.%3").arg(width).arg(height).arg(format);
        if (width > 10000) {
            write_bytes(guide(name), png_claiming(width, height));
        } else if (format == "png") {
            write_bytes(guide(name), kelvaron::test::solid_png(width, height));
            QCOMPARE(QImageReader(guide(name)).size(), QSize(width, height));
        } else {
            QImage img(width, height, QImage::Format_Grayscale8);
            img.fill(128);
            QVERIFY(img.save(guide(name), "JPEG"));
        }
        DialogRecorder dialogs;
        SumWindow w;
        dialogs.clear();
        w.picture = name;
        w.update_guide_image();
        if (shown.isValid()) {
            QVERIFY(dialogs.messages.empty());
            QVERIFY(!w.guide_image->isHidden());
            const QPixmap pixmap = w.guide_image->pixmap(Qt::ReturnByValue);
            QCOMPARE(pixmap.size(), shown);
            QVERIFY(qint64(pixmap.width()) * pixmap.height() * 4 <= kMaxPictureBytes);
            const QImage read = read_guarded_picture(guide(name), QSize());
            QCOMPARE(read.size(), shown);
            QVERIFY(read.sizeInBytes() <= kMaxPictureBytes);
        } else {
            QCOMPARE(dialogs.last().text, QString("خطا در بارگذاری تصویر: Invalid image file"));
            QVERIFY(w.guide_image->isHidden());
            QVERIFY(read_guarded_picture(guide(name), QSize()).isNull());
        }
        // The picture window: the same limits, decoded to fit 800 x 600.
        std::unique_ptr<QWidget> window(open_picture_window(nullptr, guide(name), "Guide"));
        QCOMPARE(window != nullptr, shown.isValid());
        if (window) {
            const QPixmap in_window = window->findChild<QLabel*>("picture_window_image")->pixmap(Qt::ReturnByValue);
            QVERIFY(in_window.width() <= 800 && in_window.height() <= 600);
        }
    }

    // A write the file system refuses part-way (a file-size limit here, as a
    // full disk refuses one): the old file stays whole, no temporary file
    // stays, and the reason is a sentence, never the writer's code
    // ("Zip generic error ZIP_ERRNO").
    void a_write_refused_part_way_is_told_in_a_sentence()
    {
        const QString dir = fresh_folder();
        const QString path = dir + "/results.xlsx";
        write_bytes(path, "old");
        Sheet sheet;
        sheet.name = "Sheet1";
        sheet.headers = QStringList{"Row", "Text"};
        for (int i = 0; i < 20000; ++i)
            sheet.rows.push_back({QString::number(i), QString("row %1: %2").arg(i).arg(quint64(i) * 2654435761u)});
        struct rlimit before {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        struct rlimit small = before;
        small.rlim_cur = 4096;  // the whole workbook takes about 11 KB
        // SIGXFSZ is ignored as the program ignores it (main()); the
        // signal's own course is taken in a child process below.
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const std::optional<SaveFailure> failure = write_workbook(path, {sheet});
        ::setrlimit(RLIMIT_FSIZE, &before);
        QVERIFY(failure);
        QVERIFY2(failure->text().startsWith("the workbook could not be written") && !failure->text().contains("ZIP"),
                 qPrintable(failure->text()));
        QCOMPARE(read_bytes(path), QByteArray("old"));
        QCOMPARE(files_in(dir), QStringList{"results.xlsx"});
    }

    // Under a file-size limit the signal's own course ends a program that
    // writes past it (exit 153, a scratch file left beside the target).
    // The program ignores it: a save started in a process that sets its limit
    // as "ulimit -f" does and leaves SIGXFSZ at its default course ends
    // normally, its window tells the failure in its sentence, the old file
    // stays whole and no scratch file is left.
    void a_file_size_limit_fails_the_save_in_its_sentence_and_ends_nothing_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("English") << "en" << "Error saving file: the workbook could not be written: File too large";
        QTest::newRow("Persian") << "fa"
                                 << "خطا در ذخیره فایل: کارپوشه نوشته نشد: فایل از بیشترین اندازه مجاز "
                                    "بزرگ\u200cتر می\u200cشود";
    }
    void a_file_size_limit_fails_the_save_in_its_sentence_and_ends_nothing()
    {
        QFETCH(QString, language);
        QFETCH(QString, sentence);
        const QString dir = fresh_folder();
        const QString path = dir + "/results.xlsx";
        write_bytes(path, "old");
        const ChildRun run = run_under_file_size_limit(QCoreApplication::applicationFilePath(),
                                                       {kSaveInChild, path, language, "program"}, 1024);
        QVERIFY2(run.exited, qPrintable(QString("ended by signal %1").arg(run.signal)));
        QCOMPARE(run.code, 0);
        QCOMPARE(QString::fromUtf8(run.out), sentence);
        QCOMPARE(read_bytes(path), QByteArray("old"));
        QCOMPARE(files_in(dir), QStringList{"results.xlsx"});
    }

    // The same child with the signal left at its course: the limit is really
    // met, and without the program's ignoring it the save is killed.
    void without_ignoring_it_the_signal_kills_the_save()
    {
        const QString dir = fresh_folder();
        const QString path = dir + "/results.xlsx";
        write_bytes(path, "old");
        const ChildRun run = run_under_file_size_limit(QCoreApplication::applicationFilePath(),
                                                       {kSaveInChild, path, "en", "default"}, 1024);
        QVERIFY(!run.exited);
        QCOMPARE(run.signal, SIGXFSZ);
        QCOMPARE(read_bytes(path), QByteArray("old"));
    }

    // The stand-alone starter ignores the signal before it writes anything:
    // its listing sent to a file under a limit of 64 bytes is cut short, and
    // the program ends as usual.
    void the_starter_writes_on_under_a_file_size_limit()
    {
        const QString out = fresh_folder() + "/list.txt";
        const ChildRun run = run_under_file_size_limit(QString(KELVARON_TEST_PROGRAM_DIR) + "/kelvaron-calculator",
                                                       {"--list"}, 64, out);
        QVERIFY2(run.exited, qPrintable(QString("ended by signal %1").arg(run.signal)));
        QCOMPARE(run.code, 0);
        QVERIFY(QFileInfo(out).size() <= 64);
        QVERIFY(QFileInfo(out).size() > 0);
    }

    // A refused save tells its reason in the window's language: the same
    // fault, through a Persian and an English window, each sentence whole in
    // its language (the path kept left to right inside the Persian one).
    void save_failures_read_in_the_windows_language_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("english");  // %1: the path named
        QTest::addColumn<QString>("persian");
        QTest::newRow("read-only file") << "read-only" << "cannot replace %1: Permission denied"
                                        << "جایگزین کردن %1 ممکن نیست: اجازه دسترسی وجود ندارد";
        QTest::newRow("links in a loop") << "loop" << "cannot write %1: Too many levels of symbolic links"
                                         << "نوشتن %1 ممکن نیست: پیوندهای نمادین بیش از حد تودرتو هستند";
        QTest::newRow("no such folder") << "no folder" << "the folder %1 does not exist" << "پوشه %1 وجود ندارد";
        QTest::newRow("a folder in its place") << "folder" << "%1 is not a file" << "%1 فایل نیست";
        QTest::newRow("name of 256 bytes") << "long name" << "the file name is too long (256 bytes; at most 255): %1"
                                           << "نام فایل بیش از حد بلند است (256 بایت؛ حداکثر 255): %1";
        QTest::newRow("file-size limit") << "size limit" << "the workbook could not be written: File too large"
                                         << "کارپوشه نوشته نشد: فایل از بیشترین اندازه مجاز بزرگ\u200cتر می\u200cشود";
    }
    void save_failures_read_in_the_windows_language()
    {
        QFETCH(QString, kind);
        QFETCH(QString, english);
        QFETCH(QString, persian);
        const OrdinaryUser user;
        for (const bool in_persian : {true, false}) {
            const QString dir = fresh_folder();
            QString path = dir + "/results.xlsx";
            QString named = path;
            if (kind == "read-only") {
                write_bytes(path, "old");
                QCOMPARE(::chown(QFile::encodeName(path).constData(), kUser, 0), 0);
                QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);
            } else if (kind == "loop") {
                QCOMPARE(::symlink("second", QFile::encodeName(path).constData()), 0);
                QCOMPARE(::symlink("results.xlsx", QFile::encodeName(dir + "/second").constData()), 0);
            } else if (kind == "no folder") {
                path = dir + "/none/results.xlsx";
                named = dir + "/none";
            } else if (kind == "folder") {
                QVERIFY(QDir(dir).mkdir("results.xlsx"));
            } else if (kind == "long name") {
                path = dir + "/" + QString(251, 'c') + ".xlsx";
                named = path;
            }
            DialogRecorder dialogs;
            auto w = calculated_window(in_persian);
            dialogs.save_answers << path;
            struct rlimit before {};
            QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
            if (kind == "size limit") {
                struct rlimit small = before;
                small.rlim_cur = 1024;  // the workbook takes about 5 KB
                QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
            }
            w->save_button->click();
            ::setrlimit(RLIMIT_FSIZE, &before);
            QCOMPARE(dialogs.last().kind, BoxKind::Critical);
            const QString shown_path = in_persian ? QChar(0x2066) + named + QChar(0x2069) : named;
            const QString reason = (in_persian ? persian : english).arg(shown_path);
            QCOMPARE(dialogs.last().text,
                     (in_persian ? QString("خطا در ذخیره فایل: ") : QString("Error saving file: ")) + reason);
            QVERIFY(w->results_table_data.held);
        }
    }

    // Every reason reads as a sentence in Persian: no word of English outside
    // the paths, names and the system's own words kept left to right; the
    // English ones are the sentences the program always gave.
    void every_save_failure_has_its_persian_sentence()
    {
        using Code = SaveFailure::Code;
        const auto latin_outside_isolates = [](const QString& text) {
            int depth = 0;
            for (const QChar c : text) {
                if (c.unicode() == 0x2066) ++depth;
                else if (c.unicode() == 0x2069) --depth;
                else if (depth == 0 && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return true;
            }
            return false;
        };
        for (const Code code : {Code::NoFileName, Code::NameTooLong, Code::NoSuchFolder, Code::NotAFile,
                                Code::CannotReplace, Code::CannotWriteIn, Code::CannotWrite, Code::CannotFlush,
                                Code::CannotSetPermissions, Code::NoOpenableName, Code::CannotCreateWorkbook,
                                Code::InvalidSheetName, Code::CannotAddSheet, Code::NotEnoughMemory,
                                Code::WorkbookNotWritten, Code::WorkbookRefused}) {
            for (const int error : {0, ENOSPC, EACCES, EROFS, EIO, ENOTSUP}) {
                SaveFailure f;
                f.code = code;
                f.path = "/home/user/results.xlsx";
                f.other_path = "/tmp";
                f.system_error = error;
                f.library_error = LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED;
                f.length = 256;
                f.limit = 255;
                const QString fa = f.text("fa");
                QVERIFY2(!latin_outside_isolates(fa), qPrintable(fa));
                QVERIFY2(fa.contains(QChar(0x0646)) || fa.contains(QChar(0x06A9)), qPrintable(fa));  // Persian letters
                QVERIFY(!f.text("en").isEmpty());
            }
        }
        // A full disk, as the workbook writer meets it, in both languages.
        SaveFailure full;
        full.code = Code::WorkbookNotWritten;
        full.system_error = ENOSPC;
        QCOMPARE(full.text(), QString("the workbook could not be written: the disk is full"));
        QCOMPARE(full.text("fa"), QString("کارپوشه نوشته نشد: دیسک پر است"));
        // A library refusal keeps the library's words in English, in Persian
        // its own.
        SaveFailure refused;
        refused.code = Code::WorkbookRefused;
        refused.library_error = LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED;
        QVERIFY2(refused.text().startsWith("the workbook could not be written (") && !refused.text().endsWith(".)"),
                 qPrintable(refused.text()));
        QCOMPARE(refused.text("fa"), QString("کارپوشه نوشته نشد (متن یک خانه بیش از 32767 نویسه است)"));
    }

    // The designers' own picture buttons read through the same guard: a PNG
    // claiming 50000 x 50000 pixels (gigabytes once decoded) is refused from
    // its header, and the refusal says so.
    void designer_picture_buttons_refuse_a_picture_bomb()
    {
        DialogRecorder dialogs;
        const UnitKey chevron_key{"SeismicChapter/Brace/CBF", "main", "ChevronBraceApp"};
        const UnitKey channel_key{"composite section/ChannelShearConnectorCalculator", "channel_shear_ui",
                                  "ChannelShearCalculator"};
        std::unique_ptr<QWidget> chevron(create_window(chevron_key));
        std::unique_ptr<QWidget> channel(create_window(channel_key));
        QVERIFY(chevron && channel);
        for (const auto& [folder, name] : {std::pair<QString, QString>{chevron_key.folder_path, "section_guide.png"},
                                           {channel_key.folder_path, "Shear-Composite.png"}}) {
            QVERIFY(QDir(program_.path()).mkpath(folder + "/Guide-Pic"));
            write_bytes(program_.filePath(folder + "/Guide-Pic/" + name), png_claiming(50000, 50000));
        }
        // The chevron designer's "Show Section Guide" (the default storey's
        // input type names no section: its general guide).
        dialogs.clear();
        chevron->findChild<QPushButton*>("show_section_guide_button")->click();
        const QString refused = QString("The section guide section_guide.png cannot be shown: the file is not a "
                                        "picture, or it is too large to read (more than 8000 pixels a side, or more "
                                        "than 64 MB once decoded).");
        QCOMPARE(dialogs.last().text, refused);
        QWidget* guide = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == "section_guide_window" && t->isVisible()) guide = t;
        QVERIFY(guide);
        QCOMPARE(guide->findChild<QLabel*>("guide_picture")->text(), refused);
        guide->close();
        // The channel shear connector's "Show Guide Image": no window, a box
        // naming the file.
        dialogs.clear();
        channel->findChild<QPushButton*>("show_image_button")->click();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QVERIFY2(dialogs.last().text.contains("Shear-Composite.png") && dialogs.last().text.contains("8000"),
                 qPrintable(dialogs.last().text));
    }

    void picture_window_shows_the_picture_fitted()
    {
        QImage img(4000, 3000, QImage::Format_RGB32);
        img.fill(Qt::yellow);
        QVERIFY(img.save(guide("Large.png"), "PNG"));
        std::unique_ptr<QWidget> window(open_picture_window(nullptr, guide("Large.png"), "Guide"));
        QVERIFY(window);
        const auto* label = window->findChild<QLabel*>("picture_window_image");
        QVERIFY(label);
        QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(800, 600));
    }

    // The real save dialog remembers the last folder for the run, and writes
    // nothing to the user's configuration folder (set to an empty folder of
    // the test's own before the application starts).
    void save_dialog_keeps_its_state_in_memory()
    {
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(!config.isEmpty() && QDir(config).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        const QString dir = fresh_folder();
        const QString chosen = dir + "/chosen.xlsx";
        QWidget parent;
        parent.show();
        QObject timers;
        QString opened_in;
        QTimer::singleShot(0, &timers, [&] {
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                d->selectFile(chosen);
                static_cast<QDialog*>(d)->accept();  // QFileDialog::accept, which takes the name
            }
        });
        QTimer::singleShot(5000, &timers, [] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->reject();
        });
        QCOMPARE(get_save_file_name(&parent, "Save Results", QString(), "Excel Files (*.xlsx)"), chosen);
        QTimer::singleShot(0, &timers, [&] {
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                opened_in = d->directory().absolutePath();
                d->reject();
            }
        });
        QCOMPARE(get_save_file_name(&parent, "Save Results", QString(), "Excel Files (*.xlsx)"), QString());
        QCOMPARE(opened_in, dir);
        // A proposed name is filled in, in the folder of the last save: a
        // folder in it is not used.
        const QString proposed = out_.filePath("Proposed.xlsx");
        QTimer::singleShot(0, &timers, [&] {
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                static_cast<QDialog*>(d)->accept();
        });
        QCOMPARE(get_save_file_name(&parent, "Save Results", proposed, "Excel Files (*.xlsx)"), dir + "/Proposed.xlsx");
        QStringList written;
        QDirIterator it(config, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) written << it.next();
        QCOMPARE(written, QStringList{});
    }
};

int main(int argc, char** argv)
{
    const bool child = argc == 5 && std::strcmp(argv[1], kSaveInChild) == 0;
    // As every program of the suite does, unless a child is asked to keep the
    // signal's course.
    if (!child || std::strcmp(argv[4], "default") != 0) kelvaron::ignore_file_size_signal();
    if (child) {
        QApplication app(argc, argv);
        QTemporaryDir program;
        set_program_folder(program.path());
        return save_in_child(QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3]));
    }
    // The user's configuration folder: an empty one, so that anything written
    // there shows.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    ExportFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "export_faults_test.moc"
