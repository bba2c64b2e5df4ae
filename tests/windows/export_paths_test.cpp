// Saving under the names and locales users have, on Linux and on Windows
// alike: folders and files with Persian letters and spaces, replacing a file
// that is there, the workbook's numbers under a locale whose decimal mark is
// not ".", and names at the system's length limit. Every workbook is read
// back by the independent reader (tests/support/read_xlsx.py), which also
// refuses a workbook whose numbers a spreadsheet program would not read.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <string>

#include "framework/window/workbook.h"
#include "support/window_helpers.h"

using namespace kelvaron;

namespace {

ui::Sheet sheet(const QString& value)
{
    ui::Sheet s;
    s.name = QStringLiteral("نتایج");
    s.headers = QStringList{QStringLiteral("پارامتر"), QStringLiteral("مقدار")};
    s.rows = {{QStringLiteral("مساحت مقطع"), value}};
    s.number_columns = {1};
    return s;
}

QStringList files_in(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

class ExportPathsTest : public QObject {
    Q_OBJECT
    QTemporaryDir out_;
    int folders_ = 0;

    QString fresh_folder(const QString& name)
    {
        const QString dir = out_.filePath(QString::number(++folders_) + " " + name);
        return QDir().mkpath(dir) ? dir : QString();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(out_.isValid()); }

    // A save into a folder with Persian letters and spaces, then a second save
    // over the first: the second's value is read back, and nothing else is
    // left in the folder.
    void persian_names_and_a_replaced_file()
    {
        const QString dir = fresh_folder(QStringLiteral("علی رضایی"));
        QVERIFY(!dir.isEmpty());
        const QString path = dir + QStringLiteral("/نتایج محاسبه.xlsx");
        for (const QString& value : QStringList{"7600.5", "7601.25"}) {
            const auto failure = ui::write_workbook(path, {sheet(value)});
            QVERIFY2(!failure, qPrintable(failure ? failure->text() : QString()));
            const auto sheets = test::read_workbook(path);
            QCOMPARE(sheets.size(), std::size_t(1));
            QCOMPARE(sheets[0].name, QStringLiteral("نتایج"));
            QCOMPARE(sheets[0].rows().at(1), (QStringList{QStringLiteral("مساحت مقطع"), value}));
            QVERIFY(sheets[0].cells.at({1, 1}).number);
        }
        QCOMPARE(files_in(dir), QStringList{QStringLiteral("نتایج محاسبه.xlsx")});
        // The CSV writer takes the same path.
        const QString csv = dir + QStringLiteral("/جدول.csv");
        QVERIFY(!ui::write_csv(csv, {QStringLiteral("مقدار")}, {{QStringLiteral("۱۲")}}));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().endsWith(QStringLiteral("۱۲").toUtf8() + (QDir::separator() == '\\' ? "\r\n" : "\n")));
    }

    // The workbook's own numbers (page margins, widths) are written with "."
    // under any numeric locale, and the process's locale is left as it was.
    void numbers_under_other_locales_data()
    {
        QTest::addColumn<QString>("locale");
#ifdef Q_OS_WIN
        QTest::newRow("Persian") << "Persian_Iran.1256";
        QTest::newRow("German") << "German_Germany.1252";
#else
        QTest::newRow("German") << "de_DE.UTF-8";
#endif
    }
    void numbers_under_other_locales()
    {
        QFETCH(QString, locale);
        const std::string before = std::setlocale(LC_NUMERIC, nullptr);
        const char* set = std::setlocale(LC_NUMERIC, locale.toLatin1().constData());
        if (!set) QSKIP("the locale is not installed");
        const std::string chosen = set;
        const QString path = fresh_folder("locale") + "/book.xlsx";
        const auto failure = ui::write_workbook(path, {sheet("2.5")});
        const std::string after = std::setlocale(LC_NUMERIC, nullptr);
        std::setlocale(LC_NUMERIC, before.c_str());
        QVERIFY2(!failure, qPrintable(failure ? failure->text() : QString()));
        QCOMPARE(after, chosen);
        const auto sheets = test::read_workbook(path);
        QCOMPARE(sheets.size(), std::size_t(1));
        QCOMPARE(sheets[0].rows().at(1).at(1), QString("2.5"));
    }

    // The longest name the system takes is saved; one more unit is refused
    // with the reason, and nothing is left behind. Windows counts UTF-16
    // units (255), Linux file systems bytes of UTF-8 (255).
    void names_at_the_length_limit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("reason");
        QTest::newRow("255 Latin") << QString(250, 'a') + ".xlsx" << true << "";
        QTest::newRow("256 Latin") << QString(251, 'c') + ".xlsx" << false << "(256 ";
#ifdef Q_OS_WIN
        // (Under Wine a long Persian name that Windows takes exceeds the 255
        // bytes of the Linux file system below it: only the refusal is shown.)
        QTest::newRow("256 Persian") << QString(251, QChar(0x0628)) + ".xlsx" << false << "(256 characters";
#else
        QTest::newRow("255 bytes of Persian") << QString(125, QChar(0x0628)) + ".xlsx" << true << "";
        QTest::newRow("256 bytes of Persian") << QString(125, QChar(0x0628)) + "x.xlsx" << false << "(256 bytes";
#endif
    }
    void names_at_the_length_limit()
    {
        QFETCH(QString, name);
        QFETCH(bool, saved);
        QFETCH(QString, reason);
        const QString dir = fresh_folder("long");
        const auto failure = ui::write_workbook(dir + "/" + name, {sheet("1")});
        if (saved) {
            QVERIFY2(!failure, qPrintable(failure ? failure->text() : QString()));
            QCOMPARE(test::read_workbook(dir + "/" + name).size(), std::size_t(1));
        } else {
            QVERIFY(failure);
            QVERIFY2(failure->text().contains("too long") && failure->text().contains(reason), qPrintable(failure->text()));
        }
        QCOMPARE(files_in(dir), saved ? QStringList{name} : QStringList{});
    }
};

QTEST_MAIN(ExportPathsTest)
#include "export_paths_test.moc"
