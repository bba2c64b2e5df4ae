// The channel and I-profile table windows of the folder "Stahl": what they
// read, the order of their sizes, the table they show and save, and how they
// answer missing or unusable data files.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QApplication>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "calculators/sections/stahl/ChannelCalculator.h"
#include "calculators/sections/stahl/ProfileCalculator.h"
#include "framework/catalogue.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using kelvaron::calc::sections::stahl::channel_calculator::ChannelCalculator;
using kelvaron::calc::sections::stahl::profile_calculator::ProfileCalculator;
using kelvaron::test::DialogRecorder;
using kelvaron::test::table_rows;
using kelvaron::ui::BoxKind;

namespace {

// Each subfolder here is one set of data files, named in the calls of program_with().
const QString kFixtures = QStringLiteral(KELVARON_TEST_FIXTURES "/profiles");

// Gives the entries in the order the user sees them, so comparing the list also tests the sorting.
QStringList items(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
    return out;
}

// Column 1 (the values) of the shown table.
QStringList shown_values(const QTableWidget* table) { return kelvaron::test::table_column(table, 1); }

// The values "3.00" to "35.00" that most fixture lines hold in fields 3 to 35.
QStringList field_numbers()
{
    // In the fixtures a field holds its own position, so a reader one field off would begin with
    // "4.00" and fail. From 3 to 35 makes 33 values, one for each table row.
    QStringList v;
    for (int i = 3; i <= 35; ++i) v << QString("%1.00").arg(i);
    return v;
}

}  // namespace

// Each test points the program at a folder, the shipped data or a temporary one filled from a
// fixture, and only then builds a window, because the windows read their files while being built.
// The two windows are checked on the same points: family box, size box, results table, messages
// and saved sheet. Files written by the tests go to out_, which lives as long as the test object.
class ProfileWindowsTest : public QObject {
    Q_OBJECT

    QTemporaryDir out_;

    // A program folder whose "Stahl" holds the files of one fixture folder.
    std::unique_ptr<QTemporaryDir> program_with(const QString& fixture)
    {
        // The caller must keep the returned pointer for as long as it uses the window: the folder
        // is deleted with it. The program folder setting is left as it is afterwards, so each test
        // sets its own.
        auto dir = std::make_unique<QTemporaryDir>();
        QDir root(dir->path());
        root.mkpath("Stahl");
        // An empty name leaves "Stahl" in place without files, which is the case of missing data.
        if (!fixture.isEmpty()) {
            const QDir source(kFixtures + "/" + fixture);
            for (const QString& name : source.entryList(QDir::Files))
                QFile::copy(source.filePath(name), root.filePath("Stahl/" + name));
        }
        set_program_folder(dir->path());
        return dir;
    }

    // Choosing goes by the visible text, so a test does not depend on positions. If the text is
    // not there the test is marked failed, but QVERIFY2 leaves only this helper. Choosing the
    // entry that is already current sends no change signal.
    void choose_text(QComboBox* combo, const QString& text)
    {
        const int at = combo->findText(text);
        QVERIFY2(at >= 0, qPrintable(text));
        combo->setCurrentIndex(at);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(out_.isValid());
        // The current directory is moved to the output folder, which holds no data files. A window
        // that finds its data must therefore have found it through the program folder.
        QDir::setCurrent(out_.path());
    }

    // Follows the window from opening to saving on the shipped data: the first family and its
    // first size are shown without a click, and the saved sheet must repeat that table cell for
    // cell.
    void channel_window_opens_on_the_first_upe_and_saves_it()
    {
        set_program_folder(KELVARON_TEST_PROGRAM_DIR);  // the shipped data files
        DialogRecorder dialogs;
        ChannelCalculator w;
        QVERIFY(dialogs.messages.empty());
        QVERIFY(w.windowState() & Qt::WindowMaximized);
        QCOMPARE(w.windowTitle(), QString("محاسبه مشخصات مقاطع ناودانی UPE، UAP و UNP"));
        QCOMPARE(w.findChild<QLabel*>("channel_type_label")->text(), QString("نوع مقطع:"));
        QCOMPARE(w.findChild<QLabel*>("channel_size_label")->text(), QString("اندازه مقطع:"));
        QCOMPARE(items(w.channel_type_combo), (QStringList{"UPE", "UAP", "UNP"}));
        QCOMPARE(w.channel_type_combo->currentText(), QString("UPE"));
        QCOMPARE(w.channel_size_combo->currentIndex(), 0);
        QCOMPARE(w.channel_size_combo->currentText(), QString("80"));

        // No language row, Calculate or picture; the save button is enabled.
        QVERIFY(!w.language_combo->isVisible());
        QVERIFY(!w.calculate_button->isVisible());
        QVERIFY(!w.findChild<QLabel*>("guide_image"));
        // A size is shown as soon as the window opens, so there is something to save from the
        // start.
        QVERIFY(w.findChild<QPushButton*>("save_excel_button")->isEnabled());

        // On a laptop's screen, where its columns have their widths.
        w.showNormal();
        w.resize(1366, 718);
        // Pending layout events must be handled before widths are read; until then the columns may
        // still have the sizes of the maximised window.
        QApplication::processEvents();
        const QTableWidget* table = w.results_table;
        QCOMPARE(kelvaron::test::table_headers(table), (QStringList{"پارامتر", "مقدار", "واحد"}));
        QVERIFY(table->width() >= 400);
        // 200, 100 and 50 are the least widths: the columns widen to their
        // numbers where the table has room.
        QVERIFY(table->columnWidth(0) >= 200 && table->columnWidth(1) >= 100 && table->columnWidth(2) >= 50);
        const auto rows = table_rows(table);
        // The table has 33 rows, one for each of the fields 3 to 35 of a data line.
        QCOMPARE(rows.size(), std::size_t(33));
        QCOMPARE(rows[0], (QStringList{"ارتفاع مقطع (d)", "80.00", "mm"}));
        QCOMPARE(rows[6], (QStringList{"مساحت مقطع (A)", "1010.00", "mm²"}));
        QCOMPARE(rows[7], (QStringList{"وزن واحد طول (G)", "7.90", "kg/m"}));
        QCOMPARE(rows[18], (QStringList{"ثابت تابیدگی (Cw)", "220000000.00", "mm⁶"}));
        // No source gives W3: a dash, not 0.00.
        QCOMPARE(rows[32], (QStringList{"وزن واحد طول اضافی (W3)", "—", "kg/m"}));

        const QString path = out_.filePath("channel.xlsx");
        // The answer is queued before the click, since the file dialog is opened and answered
        // while the click is being handled.
        dialogs.save_answers << path;
        kelvaron::test::click(&w, "save_excel_button");
        QCOMPARE(dialogs.save_requests.size(), std::size_t(1));
        QCOMPARE(dialogs.save_requests[0].title, QString("ذخیره نتایج"));
        QCOMPARE(dialogs.save_requests[0].proposed_path, QString("ChannelResults.xlsx"));
        QCOMPARE(dialogs.save_requests[0].filter, QString("Excel Files (*.xlsx)"));
        QCOMPARE(dialogs.last().title, QString("موفقیت"));
        // U+2066 and U+2069 isolate the path as left-to-right text. Without them its parts could
        // be shown in the wrong order inside the right-to-left Persian sentence.
        QCOMPARE(dialogs.last().text, QString("نتایج در فایل %1 ذخیره شد.").arg(QChar(0x2066) + QDir::toNativeSeparators(path) + QChar(0x2069)));

        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(sheets.size(), std::size_t(1));
        QCOMPARE(sheets[0].name, QString("Sheet1"));
        auto saved = sheets[0].rows();
        QCOMPARE(saved.size(), std::size_t(34));
        QCOMPARE(saved[0], (QStringList{"پارامتر", "مقدار", "واحد"}));
        QVERIFY(sheets[0].cells.at({0, 0}).bold && sheets[0].cells.at({0, 0}).thin_border);
        // The header row is checked first and then removed, so that the remaining 33 rows can be
        // compared with the table as it was read from the screen.
        saved.erase(saved.begin());
        QCOMPARE(saved, rows);
    }

    // Besides the order of sizes, this tests how single data lines are read: a repeated size,
    // fields that are not numbers and a line longer than usual. None of them may raise a message.
    void channel_sizes_follow_the_channel_order()
    {
        const auto program = program_with("channels");
        DialogRecorder dialogs;
        ChannelCalculator w;
        QVERIFY(dialogs.messages.empty());
        // Numbers are sorted by value, with the size that is no number before them. Sorted as text
        // the list would be 100, 65, 80, A1.
        QCOMPARE(items(w.channel_size_combo), (QStringList{"A1", "65", "80", "100"}));

        // Two rows of UPE 100: the first is shown.
        choose_text(w.channel_size_combo, "100");
        // The first of the two rows is the one that holds the field numbers; if the later row
        // replaced it, these values would differ.
        QCOMPARE(shown_values(w.results_table), field_numbers());

        // Letters and an empty field show 0.00, " 5 " its number.
        choose_text(w.channel_size_combo, "80");
        // Just the first four values are compared, the fields 3 to 6 in which this line has its
        // odd entries. The spaces around the 5 are dropped before it is read.
        QCOMPARE(shown_values(w.results_table).mid(0, 4), (QStringList{"0.00", "0.00", "5.00", "6.00"}));

        // A line of 36 fields shows fields 3 to 35.
        choose_text(w.channel_type_combo, "UNP");
        QCOMPARE(items(w.channel_size_combo), (QStringList{"120"}));
        // The extra field of the longer line neither shifts the values nor adds a row.
        QCOMPARE(shown_values(w.results_table), field_numbers());
        QVERIFY(dialogs.messages.empty());
    }

    void channel_family_without_rows_keeps_the_table_last_shown()
    {
        const auto program = program_with("channels");  // holds no UAP
        DialogRecorder dialogs;
        ChannelCalculator w;
        // This is the table on opening, that of the first UPE size; with this fixture the size
        // list begins with A1.
        const auto upe80 = table_rows(w.results_table);
        choose_text(w.channel_type_combo, "UAP");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("خطا"));
        QCOMPARE(dialogs.last().text, QString("هیچ اندازه\u200cای برای نوع مقطع UAP یافت نشد."));
        QCOMPARE(w.channel_size_combo->count(), 0);
        // The visible table is emptied, but the results held for saving are not: the save below
        // still writes the table shown before the failed choice.
        QCOMPARE(w.results_table->rowCount(), 0);

        const QString path = out_.filePath("earlier.xlsx");
        dialogs.save_answers << path;
        kelvaron::test::click(&w, "save_excel_button");
        auto saved = kelvaron::test::read_workbook(path).at(0).rows();
        saved.erase(saved.begin());
        QCOMPARE(saved, upe80);

        // Another family shows its first size again.
        choose_text(w.channel_type_combo, "UNP");
        QCOMPARE(w.channel_size_combo->currentText(), QString("120"));
        // 3.00 is the first value of a fixture line, so the table has been filled again after the
        // empty family.
        QCOMPARE(w.results_table->item(0, 1)->text(), QString("3.00"));
    }

    // The shipped file holds the nine UAP sizes, derived from their plates;
    // a value no source gives shows as a dash, never as 0.00.
    void channel_window_shows_uap_and_dashes_for_values_not_given()
    {
        set_program_folder(KELVARON_TEST_PROGRAM_DIR);
        DialogRecorder dialogs;
        ChannelCalculator w;
        choose_text(w.channel_type_combo, "UAP");
        QVERIFY(dialogs.messages.empty());
        // The shipped sizes must also come in rising order, 80 before 100, which sorting by text
        // would reverse.
        QCOMPARE(items(w.channel_size_combo),
                 (QStringList{"80", "100", "130", "150", "175", "200", "220", "250", "300"}));
        auto rows = table_rows(w.results_table);
        QCOMPARE(rows.size(), std::size_t(33));
        // UAP 80 (80 x 45 x 5 x 8, r 8): A = 2 x 45 x 8 + 64 x 5 + 2 x (1 - pi/4) x 64 = 1067.5 mm2.
        QCOMPARE(rows[0], (QStringList{"ارتفاع مقطع (d)", "80.00", "mm"}));
        // The area worked out above is stored as a whole number, so the two decimals shown are
        // zeros.
        QCOMPARE(rows[6], (QStringList{"مساحت مقطع (A)", "1067.00", "mm²"}));
        // The weight fits the area at the usual 7850 kg/m3 for steel: 1067.47 x 0.00785 = 8.38
        // kg/m.
        QCOMPARE(rows[7], (QStringList{"وزن واحد طول (G)", "8.38", "kg/m"}));
        QCOMPARE(rows[8][1], QString("1071000.00"));  // Ix
        // The last four values, rows 29 to 32, are not given for this family. The loop after it
        // requires the other 29 to be real figures, neither a dash nor a zero.
        for (int i = 29; i < 33; ++i) QCOMPARE(rows[i][1], QString("—"));
        for (int i = 0; i < 29; ++i) QVERIFY2(rows[i][1] != "0.00" && rows[i][1] != "—", qPrintable(rows[i][0]));

        // UNP 50: the catalogue gives no Sy and its centroid a is not derived.
        choose_text(w.channel_type_combo, "UNP");
        choose_text(w.channel_size_combo, "50");
        rows = table_rows(w.results_table);
        QCOMPARE(rows[13][1], QString("—"));  // Sy
        QCOMPARE(rows[16][1], QString("—"));  // a
        // Row 14 stands between the two dashes and has a figure, so a missing value is marked one
        // by one and does not blank its neighbours.
        QCOMPARE(rows[14][1], QString("6780.00"));  // Zy is given

        // The saved sheet holds what is shown.
        const QString path = out_.filePath("unp50.xlsx");
        dialogs.save_answers << path;
        kelvaron::test::click(&w, "save_excel_button");
        auto saved = kelvaron::test::read_workbook(path).at(0).rows();
        saved.erase(saved.begin());
        // The dashes are part of this comparison: they must reach the sheet as dashes and not as
        // empty cells or zeros.
        QCOMPARE(saved, rows);
    }

    // Each block is a separate case with its own folder, recorder and window. At the closing brace
    // they go in reverse order, the window first and the folder last, so no window outlives its
    // data.
    void channel_window_when_the_data_file_is_unusable()
    {
        {
            const auto program = program_with("");
            DialogRecorder dialogs;
            ChannelCalculator w;
            // Exactly one message: the missing file is reported, and the empty size list that
            // follows from it is not reported a second time.
            QCOMPARE(dialogs.messages.size(), std::size_t(1));
            QCOMPARE(dialogs.last().kind, BoxKind::Critical);
            QCOMPARE(dialogs.last().title, QString("خطا"));
            QCOMPARE(dialogs.last().text, QString("نمی\u200cتوان فایل ChannelData.txt را باز کرد. مطمئن شوید "
                                                  "فایل در دایرکتوری جاری وجود دارد."));
            // The families do not come from the data file, so they can be chosen even when nothing
            // was read.
            QCOMPARE(items(w.channel_type_combo), (QStringList{"UPE", "UAP", "UNP"}));
            QCOMPARE(w.channel_size_combo->count(), 0);
            QCOMPARE(w.results_table->rowCount(), 0);
            QVERIFY(w.channel_data.empty());

            choose_text(w.channel_type_combo, "UAP");
            QCOMPARE(dialogs.last().text, QString("هیچ اندازه\u200cای برای نوع مقطع UAP یافت نشد."));
            kelvaron::test::click(&w, "save_excel_button");
            QCOMPARE(dialogs.last().kind, BoxKind::Critical);
            QCOMPARE(dialogs.last().text, QString("ابتدا نوع و اندازه مقطع را انتخاب کنید."));
            // The refusal comes before the file dialog: the user is not asked for a path when
            // there is nothing to write.
            QVERIFY(dialogs.save_requests.empty());
        }
        {
            const auto program = program_with("channels_no_rows");
            DialogRecorder dialogs;
            ChannelCalculator w;
            QCOMPARE(dialogs.last().text, QString("هیچ داده معتبری در ChannelData.txt یافت نشد."));
        }
        {
            // Not UTF-8: the decoding fault is shown as it is.
            const auto program = program_with("channels_latin1");
            DialogRecorder dialogs;
            ChannelCalculator w;
            QCOMPARE(dialogs.messages.size(), std::size_t(1));
            // Only "UTF-8" is looked for, because the rest of the text is the decoder's own
            // wording.
            QVERIFY2(dialogs.last().text.contains("UTF-8"), qPrintable(dialogs.last().text));
            QCOMPARE(w.results_table->rowCount(), 0);
        }
    }

    // The rows of both data files are merged into one list of families and sizes. The test covers
    // sorting, a short line, a size found in both files and a file that is not UTF-8.
    void profile_window_reads_both_files()
    {
        const auto program = program_with("profiles_both");
        DialogRecorder dialogs;
        ProfileCalculator w;
        QVERIFY(dialogs.messages.empty());
        QVERIFY(w.isVisible());
        QVERIFY(!(w.windowState() & Qt::WindowMaximized));
        // Placed at 10, 50 and 1000 by 600, widened only as far as its layout's
        // minimum (two panels of 400 with margins).
        QCOMPARE(w.geometry().topLeft(), QPoint(10, 50));
        QCOMPARE(w.height(), 600);
        // The minimum width depends on fonts and style, so a fixed 1000 could fail on another
        // machine.
        QCOMPARE(w.width(), std::max(1000, w.minimumSizeHint().width()));
        QCOMPARE(w.windowTitle(), QString("IPE, INP, IPB, IPBL و IPBV محاسبه\u200cگر پروفیل"));
        QCOMPARE(items(w.profile_type_combo), (QStringList{"IPE", "INP", "IPB", "IPBL", "IPBV"}));
        // 8.5 sorts by its value before 80, and the size that is no number comes last; in the
        // channel window such a size comes first.
        QCOMPARE(items(w.profile_size_combo), (QStringList{"8.5", "80", "100", "HE 100"}));
        QCOMPARE(shown_values(w.results_table), field_numbers());

        // "IPE,80" alone: 33 values of 0.00.
        choose_text(w.profile_size_combo, "80");
        // Fields that a line lacks are shown as 0.00, and the table keeps its full 33 rows.
        QCOMPARE(shown_values(w.results_table), QStringList(QVector<QString>(33, "0.00").toList()));

        // IPB 300 stands in both files: the row of ProfileData.txt. IPB 320 comes
        // from the Latin-1 file.
        choose_text(w.profile_type_combo, "IPB");
        // Size 300 is listed once although both files hold it.
        QCOMPARE(items(w.profile_size_combo), (QStringList{"300", "320"}));
        QCOMPARE(shown_values(w.results_table), field_numbers());
        choose_text(w.profile_size_combo, "320");
        // Here a Latin-1 file is read without a message, whereas the channel window reports such a
        // file.
        QCOMPARE(shown_values(w.results_table), field_numbers());

        const QString path = out_.filePath("profile.xlsx");
        dialogs.save_answers << path;
        w.save_to_excel_button_pushed();
        QCOMPARE(dialogs.save_requests.back().proposed_path, QString("ProfileResults.xlsx"));
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(sheets.at(0).name, QString("Sheet1"));
        QCOMPARE(sheets.at(0).rows().size(), std::size_t(34));
        // Sheet row 11 is table row 10 below the header, which shows field 10 + 3 = 13 and
        // therefore 13.00. This ties a name in the middle of the table to its own field.
        QCOMPARE(sheets.at(0).rows()[11], (QStringList{"مدول مقطع پلاستیک محور X (Zx)", "13.00", "mm³"}));
    }

    // Both windows open unclipped: the page and the table need no sideways
    // scrolling, and the Persian table runs from the right, its names
    // right-aligned, like Persian text.
    void profile_windows_open_whole_and_read_from_the_right()
    {
        set_program_folder(KELVARON_TEST_PROGRAM_DIR);
        DialogRecorder dialogs;
        // Both windows are held through their common base class, so the same checks run on each
        // and use only what that base offers.
        for (int which = 0; which < 2; ++which) {
            std::unique_ptr<kelvaron::ui::CalculatorWindow> w;
            if (which == 0) w = std::make_unique<ProfileCalculator>();
            else w = std::make_unique<ChannelCalculator>();
            if (which == 1) {
                w->setWindowState(Qt::WindowNoState);
                w->resize(1366, 640);  // the channel window opens maximised; here on the small screen
            }
            // The layout and the scroll bars have their final values only after the pending events
            // have been handled.
            QApplication::processEvents();
            const QString name = w->metaObject()->className();
            auto* page = w->findChild<QScrollArea*>("page_scroll");
            QVERIFY(page);
            // A scroll bar whose maximum is 0 has nothing to scroll, so this is how a page that
            // fits its width is recognised.
            QVERIFY2(page->horizontalScrollBar()->maximum() == 0, qPrintable(name));
            QTableWidget* table = w->results_table;
            QVERIFY(table->rowCount() == 33);
            QVERIFY2(table->horizontalScrollBar()->maximum() == 0, qPrintable(name));
            QCOMPARE(table->layoutDirection(), Qt::RightToLeft);
            // The names' column stands right of the values, the units' left of them.
            const QRect names = table->visualItemRect(table->item(0, 0));
            const QRect values = table->visualItemRect(table->item(0, 1));
            const QRect units = table->visualItemRect(table->item(0, 2));
            // Columns are still numbered 0, 1, 2, but from right to left, so their left edges must
            // fall from one to the next.
            QVERIFY(names.left() > values.left() && values.left() > units.left());
            // The rectangles are in viewport coordinates: the outermost columns must lie between 0
            // and the viewport's width, or part of a column would be cut off.
            QVERIFY(units.left() >= 0 && names.right() <= table->viewport()->width());
        }
    }

    void profile_window_when_the_data_files_are_unusable()
    {
        {
            const auto program = program_with("");
            DialogRecorder dialogs;
            ProfileCalculator w;
            QCOMPARE(dialogs.messages.size(), std::size_t(1));
            QCOMPARE(dialogs.last().title, QString("خطا"));
            QCOMPARE(dialogs.last().text,
                     QString("هیچ فایل داده پروفیلی یافت نشد. لطفاً مطمئن شوید که 'ProfileData.txt' یا "
                             "'ProfileData2.txt' در همان دایرکتوری اسکریپت هستند."));
            // With no rows, choosing a family does nothing.
            choose_text(w.profile_type_combo, "INP");
            // The count is still 1, so the choice was silent. The channel window, by contrast,
            // reports each family without sizes even when it has no data at all.
            QCOMPARE(dialogs.messages.size(), std::size_t(1));
            QCOMPARE(w.profile_size_combo->count(), 0);
            w.save_to_excel_button_pushed();
            QCOMPARE(dialogs.last().text, QString("لطفاً ابتدا نوع و اندازه پروفیل را انتخاب کنید."));
            QVERIFY(dialogs.save_requests.empty());
        }
        {
            const auto program = program_with("profiles_headings_only");
            DialogRecorder dialogs;
            ProfileCalculator w;
            QCOMPARE(dialogs.last().text, QString("داده معتبری در فایل\u200cهای داده پروفیل یافت نشد."));
        }
        {
            // Only ProfileData2.txt, without IPE, the first family.
            const auto program = program_with("profiles_only2");
            DialogRecorder dialogs;
            ProfileCalculator w;
            // Data was found, so the only complaint is about the family selected on opening. The
            // window stays usable, as the choice of IPBL then shows.
            QCOMPARE(dialogs.messages.size(), std::size_t(1));
            QCOMPARE(dialogs.last().text, QString("هیچ اندازه\u200cای برای نوع پروفیل 'IPE' یافت نشد."));
            QCOMPARE(w.results_table->rowCount(), 0);
            choose_text(w.profile_type_combo, "IPBL");
            QCOMPARE(items(w.profile_size_combo), (QStringList{"200"}));
            QCOMPARE(shown_values(w.results_table), field_numbers());
        }
    }

    void save_cancelled_or_failed()
    {
        const auto program = program_with("profiles_both");
        DialogRecorder dialogs;
        ProfileCalculator w;
        w.save_to_excel_button_pushed();  // no answer queued: cancelled
        QCOMPARE(dialogs.last().kind, BoxKind::Information);
        QCOMPARE(dialogs.last().title, QString("اطلاعات"));
        QCOMPARE(dialogs.last().text, QString("ذخیره\u200cسازی لغو شد."));

        // The folder in this path does not exist, so the dialog is answered but writing the file
        // must fail.
        dialogs.save_answers << out_.filePath("no such folder/profile.xlsx");
        w.save_to_excel_button_pushed();
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        // Only the fixed beginning is compared; the text after it describes the particular fault
        // and may vary.
        QVERIFY2(dialogs.last().text.startsWith("خطا در ذخیره فایل: "), qPrintable(dialogs.last().text));
        QVERIFY(!QFile::exists(out_.filePath("no such folder/profile.xlsx")));
    }

    void both_units_are_registered_and_only_the_channel_table_is_catalogued()
    {
        set_program_folder(KELVARON_TEST_PROGRAM_DIR);
        DialogRecorder dialogs;
        for (const char* name : {"ChannelCalculator", "ProfileCalculator"}) {
            // The window is asked for by folder, file and class name, the last two being the same
            // here. The unique_ptr takes ownership, so each window is destroyed before the next is
            // created.
            std::unique_ptr<QMainWindow> w(create_window({"Stahl", name, name}));
            QVERIFY2(w, name);
            // The table is looked up by its object name, since the pointer is only a QMainWindow.
            // A full 33 rows means the window also found its data.
            QCOMPARE(w->findChild<QTableWidget*>("results_table")->rowCount(), 33);
        }
        QVERIFY(dialogs.messages.empty());

        const auto entries = all_entries(folder_structure());
        // The profile window can be created by name, as above, yet must not appear among the
        // catalogue's entries. With an empty catalogue this loop checks nothing.
        for (const ProgramEntry* e : entries) QVERIFY2(e->class_name != "ProfileCalculator", qPrintable(e->name));
        // QSKIP ends the test here, so the checks for the channel entry run only when the
        // catalogue has entries.
        if (entries.empty()) QSKIP("the catalogue holds no entries yet");
        const auto channel = std::find_if(entries.begin(), entries.end(),
                                          [](const ProgramEntry* e) { return e->name == "Channel Calculator"; });
        // This must come before the next lines, which dereference the iterator.
        QVERIFY(channel != entries.end());
        QCOMPARE((*channel)->folder_path, QString("Stahl"));
        QCOMPARE((*channel)->file_name, QString("ChannelCalculator"));
        QCOMPARE((*channel)->class_name, QString("ChannelCalculator"));
    }
};

QTEST_MAIN(ProfileWindowsTest)
#include "profiles_windows_test.moc"
