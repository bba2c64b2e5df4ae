/*
 * Lets the tests work a window as a user would and then judge what it shows. Widgets are found by
 * object name, so renaming one in a window breaks its tests. Saved workbooks are read back by an
 * outside script whose tab-separated lines become sheets and cells. Other helpers build PNG bytes
 * by hand and measure whether captions fit their widgets, which needs a window already shown and
 * laid out.
 */
#include "support/window_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <optional>

#ifdef _WIN32
#include <windows.h>
#endif

namespace kelvaron::test {

// A failed QVERIFY2 marks the test as failed but returns from this helper alone; the calling test
// runs on unless it checks for the failure itself.
void type_into(QWidget* window, const QString& edit_name, const QString& text)
{
    auto* edit = window->findChild<QLineEdit*>(edit_name);
    QVERIFY2(edit, qPrintable("no line edit " + edit_name));
    // setText() emits textChanged but not textEdited, and no validator filters the text.
    edit->setText(text);
}

void type_all(QWidget* window, const FieldTexts& fields)
{
    for (const auto& [name, text] : fields) type_into(window, name + "_edit", text);
}

void type_all_text(QWidget* window, const QString& typed)
{
    // Pairs are split at spaces before %20 is turned back into a space, so "L=2%20m bf=-" types "2
    // m" into L_edit and empties bf_edit. Only a lone "-" empties a field; "-5" is typed as it
    // stands.
    for (const QString& pair : typed.split(' ', Qt::SkipEmptyParts)) {
        QString text = pair.section('=', 1).replace("%20", " ");
        if (text == "-") text.clear();
        type_into(window, pair.section('=', 0, 0) + "_edit", text);
    }
}

void choose(QWidget* window, const QString& combo_name, int index)
{
    auto* combo = window->findChild<QComboBox*>(combo_name);
    QVERIFY2(combo, qPrintable("no combo box " + combo_name));
    // currentIndexChanged is emitted only if the index differs from the present one, so choosing
    // the current item triggers nothing.
    combo->setCurrentIndex(index);
}

void click(QWidget* window, const QString& button_name)
{
    auto* button = window->findChild<QPushButton*>(button_name);
    QVERIFY2(button, qPrintable("no button " + button_name));
    // click() on a disabled button silently does nothing, so without this check the test would go
    // on as if the action had run.
    QVERIFY2(button->isEnabled(), qPrintable("button disabled: " + button_name));
    button->click();
}

// Call this before the action that opens the dialog: exec() blocks the caller, and the timer then
// fires inside the dialog's own event loop. There is no time limit; until a visible modal widget
// of the class, or one derived from it, turns up, the timer keeps polling. class_name is kept as a
// bare pointer, so pass a string literal.
void on_next_modal_widget(const char* class_name, std::function<void(QWidget*)> look)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, class_name, look] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !m->isVisible() || !m->inherits(class_name)) return;
        // Stopped before look() runs, since look() may spin an event loop in which the timer would
        // fire again.
        timer->stop();
        timer->deleteLater();
        look(m);
    });
    timer->start(20);
}

// Makes a running timer elapse at once, without the wait. The direct connection means the slots
// have run when this returns.
void run_out(QTimer* timer)
{
    QVERIFY2(timer, "no timer");
    QVERIFY2(timer->isActive(), "the timer is not running");
    // Stopped before the signal, so that the old interval cannot fire a second time and a slot
    // that restarts the timer keeps its restart.
    timer->stop();
    // timeout() is private to QTimer: it is emitted through the meta-object.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
}

// A missing widget gives false just like a disabled one, so a test expecting false does not notice
// a misspelt name.
bool enabled(QWidget* window, const QString& widget_name)
{
    auto* w = window->findChild<QWidget*>(widget_name);
    return w && w->isEnabled();
}

// Each row has columnCount() entries; a cell without an item, such as one holding only a cell
// widget, reads as an empty string.
std::vector<QStringList> table_rows(const QTableWidget* table)
{
    std::vector<QStringList> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) {
            const auto* item = table->item(r, c);
            cells << (item ? item->text() : QString());
        }
        rows.push_back(cells);
    }
    return rows;
}

QStringList table_headers(const QTableWidget* table)
{
    QStringList h;
    for (int c = 0; c < table->columnCount(); ++c) {
        const auto* item = table->horizontalHeaderItem(c);
        h << (item ? item->text() : QString());
    }
    return h;
}

// A column past the last gives one empty string per row; column must not be negative.
QStringList table_column(const QTableWidget* table, int column)
{
    QStringList out;
    for (const auto& r : table_rows(table)) out << (column < r.size() ? r[column] : QString());
    return out;
}

// Rebuilds the text a spreadsheet would display from the stored number and its format: 5.26 with
// "0.0\" kN\"" gives "5.3 kN", 12345 with "0E+00" gives "1E+04". Text cells and General numbers
// come back as stored.
QString WorkbookCell::shown() const
{
    if (!number || number_format.isEmpty() || number_format == "General") return text;
    // The formats the workbook writer gives: digits, an optional exponent and
    // a quoted suffix ("0.00", "0E+00", "0.0\" kN\"").
    const QString digits = number_format.section('"', 0, 0);
    const QString suffix = number_format.section('"', 1, 1);
    const int dot = digits.indexOf('.');
    const bool exponent = digits.contains('E');
    // Counting stops at the E, or the zeros of the exponent would count as decimals: "0.00E+00"
    // has 2, not 4.
    const int decimals = dot < 0 ? 0 : int(digits.mid(dot + 1).section('E', 0, 0).count('0'));
    QString out = QString::number(text.toDouble(), exponent ? 'e' : 'f', decimals);
    // Done before the suffix is added, so the unit keeps its case.
    if (exponent) out = out.toUpper();
    return out + suffix;
}

// Spreads the sparse cells over a full grid that starts at position 0,0, keeping blank leading
// rows and columns: a single cell at (2, 1) gives three rows of two. The -1 start makes a sheet
// without cells give no rows.
std::vector<QStringList> WorkbookSheet::rows() const
{
    int max_row = -1, max_col = -1;
    for (const auto& [pos, cell] : cells) {
        max_row = std::max(max_row, pos.first);
        max_col = std::max(max_col, pos.second);
    }
    std::vector<QStringList> out(static_cast<std::size_t>(max_row + 1));
    for (auto& r : out)
        for (int c = 0; c <= max_col; ++c) r << QString();
    for (const auto& [pos, cell] : cells) out[static_cast<std::size_t>(pos.first)][pos.second] = cell.shown();
    return out;
}

// Works in one pass because an escaped backslash may stand before a t or n: two backslashes and a
// t must give a backslash and a t, not a tab. A single backslash at the very end is kept.
static QString unescape(const QString& s)
{
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const QChar n = s[++i];
            out += n == 't' ? QChar('\t') : n == 'n' ? QChar('\n') : n;
        } else {
            out += s[i];
        }
    }
    return out;
}

namespace {

constexpr int kReaderTimeoutMs = 30000;

#ifdef _WIN32
// Under Wine a Windows program cannot start the reader, a Linux program: the
// test script runs it as a service (tests/wine/xlsx_service.py) that answers
// requests in the folder KELVARON_XLSX_SERVICE. A request NAME.request holds
// the workbook's Linux path; the answer NAME.answer holds the reader's exit
// code on its first line, then what it printed.
std::optional<QByteArray> reader_output(const QString& path)
{
    const QDir service(qEnvironmentVariable("KELVARON_XLSX_SERVICE"));
    // An unset variable gives an empty path, which QDir turns into ".", an existing folder; hence
    // the separate test.
    if (service.path() == "." || !service.exists()) return std::nullopt;
    // Wine's own call for the Linux name of a Windows path.
    using UnixName = char*(__cdecl*)(const wchar_t*);
    const auto unix_name = reinterpret_cast<UnixName>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    // Windows itself does not export this function, so outside Wine the reader yields nothing.
    if (!unix_name) return std::nullopt;
    char* linux_path = unix_name(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString().c_str());
    if (!linux_path) return std::nullopt;
    // Copies the name, which must happen before the heap block Wine allocated for it is freed.
    const QByteArray request_text(linux_path);
    ::HeapFree(::GetProcessHeap(), 0, linux_path);
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Written under another name and renamed once closed, so a file called .request is complete
    // from the moment it appears. The random name keeps parallel tests apart.
    QFile request(service.filePath(name + ".part"));
    if (!request.open(QIODevice::WriteOnly)) return std::nullopt;
    request.write(request_text);
    request.close();
    if (!request.rename(service.filePath(name + ".request"))) return std::nullopt;
    QFile answer(service.filePath(name + ".answer"));
    for (int waited = 0; !answer.exists(); waited += 20) {
        if (waited > kReaderTimeoutMs) return std::nullopt;
        QThread::msleep(20);
    }
    if (!answer.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray code = answer.readLine().trimmed();
    const QByteArray out = answer.readAll();
    answer.close();
    // Removed before the exit code is looked at, so a failed read leaves no answer behind either.
    answer.remove();
    if (code != "0") return std::nullopt;
    return out;
}
#else
std::optional<QByteArray> reader_output(const QString& path)
{
    QProcess p;
    p.start("python3", {QString(KELVARON_TEST_SUPPORT_DIR) + "/read_xlsx.py", path});
    // False also when python3 cannot be started or runs past the time limit.
    if (!p.waitForFinished(kReaderTimeoutMs) || p.exitCode() != 0) return std::nullopt;
    return p.readAllStandardOutput();
}
#endif

}  // namespace

// Fields by line type: sheet, name; cell, row, column, bold, border, horizontal, vertical, text;
// number, row, column, format. An empty result means the reader failed or reported no sheet, so
// tests should check for sheets first.
std::vector<WorkbookSheet> read_workbook(const QString& path)
{
    const std::optional<QByteArray> out = reader_output(path);
    if (!out) return {};
    std::vector<WorkbookSheet> sheets;
    const QStringList lines = QString::fromUtf8(*out).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList f = line.split('\t');
        if (f[0] == "sheet") {
            sheets.push_back(WorkbookSheet{unescape(f.value(1)), {}});
        } else if (f[0] == "cell" && !sheets.empty() && f.size() >= 8) {
            WorkbookCell cell;
            cell.bold = f[3] == "1";
            cell.thin_border = f[4] == "1";
            cell.horizontal = f[5];
            cell.vertical = f[6];
            // Joining the remaining fields puts back tabs that split() took out of the text.
            cell.text = unescape(f.mid(7).join('\t'));
            sheets.back().cells[{f[1].toInt(), f[2].toInt()}] = cell;
        } else if (f[0] == "number" && !sheets.empty() && f.size() >= 3) {
            // Adds to the cell already stored. The number line must follow its cell line, because
            // a cell line replaces the whole entry and would clear the number flag.
            WorkbookCell& cell = sheets.back().cells[{f[1].toInt(), f[2].toInt()}];
            cell.number = true;
            cell.number_format = unescape(f.mid(3).join('\t'));
        }
    }
    return sheets;
}

namespace {

// The CRC of a PNG chunk (type and data), as the file format defines it.
quint32 png_crc(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        crc ^= static_cast<quint8>(ch);
        // The subtraction makes a mask of all ones if the low bit is set and of zeros if not, so
        // the polynomial is applied without a branch. The bytes "IEND" alone give 0xAE426082.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// PNG stores numbers with the highest byte first, whatever the machine does: 13 becomes 00 00 00
// 0D.
QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
    return b;
}

}  // namespace

// Only the header carries the size; the image data chunk is empty. A picture of any claimed size
// is therefore 57 bytes long, with correct checksums, and can be told from its header but not
// decoded to pixels.
QByteArray png_claiming(quint32 width, quint32 height)
{
    const QByteArray ihdr = QByteArray("IHDR") + be32(width) + be32(height) + QByteArray("\x08\x06\x00\x00\x00", 5);
    const QByteArray idat("IDAT");
    const QByteArray iend("IEND");
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + be32(13) + ihdr + be32(png_crc(ihdr)) + be32(0) + idat +
           be32(png_crc(idat)) + be32(0) + iend + be32(png_crc(iend));
}

// A complete picture in one colour. A row takes one byte plus its bits rounded up to bytes, so 10
// x 4 needs 4·(1 + 2) = 12 raw bytes. That product must fit an int.
QByteArray solid_png(quint32 width, quint32 height)
{
    const auto chunk = [](const QByteArray& type, const QByteArray& data) {
        const QByteArray body = type + data;
        // The length counts the data alone, while the checksum covers the type as well.
        return be32(quint32(data.size())) + body + be32(png_crc(body));
    };
    const QByteArray ihdr = be32(width) + be32(height) + QByteArray("\x01\x03\x00\x00\x00", 5);
    // Each row: filter type 0, then width bits of palette index 0.
    const QByteArray raw(int(height) * int(1 + (width + 7) / 8), '\0');
    const QByteArray zlib = qCompress(raw, 9).mid(4);  // qCompress puts the length before the zlib stream
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("PLTE", QByteArray("\x20\xA0\x40", 3)) +
           chunk("IDAT", zlib) + chunk("IEND", {});
}

// Does nothing unless KELVARON_SHOTS names a folder, which must exist. The name needs an
// extension, from which save() picks the image format.
void save_shot(QWidget* window, const QString& name)
{
    if (!qEnvironmentVariableIsSet("KELVARON_SHOTS")) return;
    window->showNormal();
    window->resize(1366, 740);
    // Runs the event loop so that layout and painting catch up with the new size before the grab.
    QTest::qWait(300);
    window->grab().save(QString::fromLocal8Bit(qgetenv("KELVARON_SHOTS")) + "/" + name);
}

namespace {

// A widget on a hidden tab page, or in a window never shown, is not visible and is skipped by the
// checks below. The root itself passes without a test.
bool shown_under(const QWidget* w, const QWidget* root)
{
    for (const QWidget* p = w; p && p != root; p = p->parentWidget())
        if (!p->isVisible()) return false;
    return true;
}

// What a tab asks for, its caption whole.
struct TabSizes : QTabBar {
    using QTabBar::tabSizeHint;
};

QString name_of(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
}

}  // namespace

void show_on_small_screen(QWidget* window)
{
    window->show();
    window->setWindowState(Qt::WindowNoState);
    window->resize(1366, 749);
    // Handling a resize or layout event can post further ones, hence several rounds.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Returns one message per fault, empty if every checked caption fits. Only children of root are
// examined, and a widget can be listed twice, once for its size and once for its text direction.
QStringList unreadable_texts(QWidget* root)
{
    QStringList out;
    for (QTabBar* bar : root->findChildren<QTabBar*>()) {
        if (!shown_under(bar, root)) continue;
        const QString owner = bar->parentWidget() ? name_of(bar->parentWidget()) : name_of(bar);
        // The part of the bar the tabs show in: left of its scroll buttons.
        QRect seen = bar->rect();
        // right() is the last pixel inside a QRect, so the seen part ends one pixel before the
        // button.
        for (const QToolButton* b : bar->findChildren<QToolButton*>())
            if (b->isVisible()) seen.setRight(std::min(seen.right(), b->geometry().left() - 1));
        const QFontMetrics fm(bar->font());
        for (int i = 0; i < bar->count(); ++i) {
            // The size hint less the caption's width is the style's margin. With a hint of 100, a
            // caption of 70 and a tab of 80, the margin is 30 and the room 50, so the caption is
            // cut.
            const QRect r = bar->tabRect(i);
            // The caption's room: the tab less the style's own margins.
            const int room = r.width() - (static_cast<TabSizes*>(bar)->tabSizeHint(i).width() -
                                          fm.horizontalAdvance(bar->tabText(i)));
            if (!seen.contains(r))
                out << QString("tab %1 '%2' of %3 is not wholly in view").arg(i).arg(bar->tabText(i), owner);
            else if (room < fm.horizontalAdvance(bar->tabText(i)))
                out << QString("tab %1 '%2' of %3 is elided").arg(i).arg(bar->tabText(i), owner);
        }
    }
    for (QLabel* l : root->findChildren<QLabel*>()) {
        // Pictures and rich text are passed over because the plain text layout below cannot
        // measure them.
        if (!shown_under(l, root) || l->text().trimmed().isEmpty() || !l->pixmap(Qt::ReturnByValue).isNull() ||
            l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()))
            continue;
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        // Each line as the label breaks it, by the ink it puts down: a glyph
        // may reach past its advance (a bold bracket at the end of a line).
        const QFontMetrics fm(l->font());
        QTextLayout layout(l->text(), l->font());
        QTextOption option;
        option.setTextDirection(l->layoutDirection());
        option.setWrapMode(l->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        int ink = 0, advance = 0, lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room.width());
            // Trimmed so that the space left at a line break does not count as ink.
            const QString part = l->text().mid(line.textStart(), line.textLength()).trimmed();
            ink = std::max(ink, fm.boundingRect(part).width());
            advance = std::max(advance, int(std::ceil(line.naturalTextWidth())));
            ++lines;
        }
        layout.endLayout();
        // Height comes from whole line spacings, and the test below allows one pixel over.
        const int tall = lines * fm.lineSpacing();
        // The ink may reach into the label's margins, the advance may not.
        if (advance > room.width() || ink > l->width() || tall > room.height() + 1)
            out << QString("label %1 '%2' needs %3 x %4 in %5 x %6")
                       .arg(name_of(l), l->text()).arg(std::max(ink, advance)).arg(tall).arg(room.width()).arg(room.height());
        if (l->text().isRightToLeft() && l->layoutDirection() != Qt::RightToLeft)
            out << QString("label %1 '%2' lays its text out left to right").arg(name_of(l), l->text());
    }
    for (QPushButton* b : root->findChildren<QPushButton*>()) {
        if (!shown_under(b, root) || b->text().isEmpty()) continue;
        // The size hint includes the style's frame and padding, so a button at least this large
        // shows its caption whole.
        const QSize need = b->sizeHint();
        if (need.height() > b->height() || need.width() > b->width())
            out << QString("button %1 '%2' needs %3 x %4 in %5 x %6")
                       .arg(name_of(b), b->text()).arg(need.width()).arg(need.height())
                       .arg(b->width()).arg(b->height());
    }
    for (QComboBox* c : root->findChildren<QComboBox*>()) {
        if (!shown_under(c, root) || c->currentText().isEmpty()) continue;
        // The option is filled by hand because the combo box's own initStyleOption() is protected.
        // Editable and frame matter here: the style uses them to place the text field beside the
        // arrow.
        QStyleOptionComboBox option;
        option.initFrom(c);
        option.editable = c->isEditable();
        option.currentText = c->currentText();
        option.frame = c->hasFrame();
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
        // Only the current item is measured; to check the others, select each and call again.
        const int need = QFontMetrics(c->font()).horizontalAdvance(c->currentText());
        if (need > field.width())
            out << QString("selector %1 '%2' needs %3 in %4").arg(name_of(c), c->currentText()).arg(need).arg(field.width());
        if (c->currentText().isRightToLeft() && c->layoutDirection() != Qt::RightToLeft)
            out << QString("selector %1 '%2' lays its item out left to right").arg(name_of(c), c->currentText());
    }
    return out;
}

}  // namespace kelvaron::test
