#include "framework/window/workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <locale.h>

#include <xlsxwriter.h>

#include "core/common/numbers.h"

namespace kelvaron::ui {

namespace {

// The longest chain of symbolic links followed, as the system's own limit.
constexpr int kMaxLinkHops = 40;
// The temporary file's name beside the target: a fixed prefix and six random
// characters, short enough beside any legal file name.
constexpr const char* kTemporaryName = "/.kvsave-XXXXXX";

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

QString system_error(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

WritePermissionCheck& permission_check()
{
    static WritePermissionCheck check;
    return check;
}

bool may_write(const QString& path)
{
    if (permission_check()) return permission_check()(path);
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

// The libxlsxwriter parts format their numbers (page margins, row heights)
// with printf, which follows the numeric locale: under a comma-decimal locale
// they would read "0,7", which no spreadsheet program accepts. For as long as
// it lives, this thread formats with the "C" numeric conventions; the rest of
// its locale and every other thread are left as they are.
class CNumericLocale {
public:
    CNumericLocale()
    {
        locale_t base = duplocale(LC_GLOBAL_LOCALE);
        if (base) c_ = newlocale(LC_NUMERIC_MASK, "C", base);
        if (!c_ && base) freelocale(base);
        if (c_) previous_ = uselocale(c_);
    }
    ~CNumericLocale()
    {
        if (!c_) return;
        uselocale(previous_);
        freelocale(c_);
    }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    locale_t c_ = static_cast<locale_t>(nullptr);
    locale_t previous_ = static_cast<locale_t>(nullptr);
};

// The number format of a shown number: its decimals, its exponent and its unit.
QString number_format_of(int decimals, bool exponent, const QString& unit)
{
    QString f = "0";
    if (decimals > 0) f += "." + QString(decimals, '0');
    if (exponent) f += "E+00";
    if (!unit.isEmpty()) f += "\" " + unit + "\"";
    return f;
}

struct WorkbookCloser {
    lxw_workbook* wb;
    ~WorkbookCloser()
    {
        if (wb) workbook_close(wb);
    }
};

// A failed step of the workbook writer as a sentence: for a failed write of
// the file (a full disk, a file-size limit) the system's reason, else what
// the writer says (never its own code, such as "ZIP_ERRNO").
QString workbook_failure(lxw_error e)
{
    const int saved = errno;
    switch (e) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return QString("there was not enough memory to write the workbook");
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        if (saved == ENOSPC) return QString("the workbook could not be written: the disk is full");
        if (saved != 0) return QString("the workbook could not be written: %1").arg(system_error(saved));
        return QString("the workbook could not be written");
    default: break;
    }
    QString reason = QString::fromUtf8(lxw_strerror(e)).trimmed();
    if (reason.endsWith('.')) reason.chop(1);
    return QString("the workbook could not be written (%1)").arg(reason);
}

std::optional<QString> write_workbook_to(const QByteArray& file, const std::vector<Sheet>& sheets)
{
    errno = 0;
    const CNumericLocale c_numbers;
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb) return QString("cannot create the workbook");
    WorkbookCloser closer{wb};

    lxw_format* header = workbook_add_format(wb);
    format_set_bold(header);
    format_set_border(header, LXW_BORDER_THIN);
    format_set_align(header, LXW_ALIGN_CENTER);
    format_set_align(header, LXW_ALIGN_VERTICAL_TOP);

    // One format for each number format code met.
    QHash<QString, lxw_format*> number_formats;
    auto number_format = [&](const QString& code) {
        auto it = number_formats.constFind(code);
        if (it != number_formats.cend()) return it.value();
        lxw_format* f = workbook_add_format(wb);
        format_set_num_format(f, code.toUtf8().constData());
        number_formats.insert(code, f);
        return f;
    };

    for (const Sheet& s : sheets) {
        const QByteArray name = s.name.toUtf8();
        const lxw_error valid = workbook_validate_sheet_name(wb, name.constData());
        if (valid != LXW_NO_ERROR)
            return QString("invalid worksheet name \"%1\": %2").arg(s.name, lxw_strerror(valid));
        lxw_worksheet* ws = workbook_add_worksheet(wb, name.constData());
        if (!ws) return QString("cannot add the worksheet \"%1\"").arg(s.name);
        for (int c = 0; c < s.headers.size(); ++c) {
            const QByteArray t = s.headers[c].toUtf8();
            worksheet_write_string(ws, 0, static_cast<lxw_col_t>(c), t.constData(), header);
        }
        for (std::size_t r = 0; r < s.rows.size(); ++r) {
            const QStringList& row = s.rows[r];
            for (int c = 0; c < row.size(); ++c) {
                if (row[c].isEmpty()) continue;
                const QByteArray t = row[c].toUtf8();
                if (s.number_columns.contains(c)) {
                    if (const auto v = read_number(t.toStdString())) {
                        const lxw_error e = worksheet_write_number(ws, static_cast<lxw_row_t>(r + 1),
                                                                   static_cast<lxw_col_t>(c), *v, nullptr);
                        if (e != LXW_NO_ERROR) return workbook_failure(e);
                        continue;
                    }
                }
                if (const auto shown = shown_number(row[c])) {
                    const lxw_error e = worksheet_write_number(ws, static_cast<lxw_row_t>(r + 1),
                                                               static_cast<lxw_col_t>(c), shown->value,
                                                               number_format(shown->format));
                    if (e != LXW_NO_ERROR) return QString(lxw_strerror(e));
                    continue;
                }
                const lxw_error e = worksheet_write_string(ws, static_cast<lxw_row_t>(r + 1),
                                                           static_cast<lxw_col_t>(c), t.constData(), nullptr);
                if (e != LXW_NO_ERROR) return workbook_failure(e);
            }
        }
    }
    closer.wb = nullptr;
    errno = 0;
    const lxw_error e = workbook_close(wb);
    if (e != LXW_NO_ERROR) return workbook_failure(e);
    return std::nullopt;
}

// Read and write for everyone, less what the umask takes away, as for a file
// the program opens anew.
mode_t new_file_mode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file a save of `path` writes: `path` itself, or the end of the chain of
// symbolic links that starts there (the last link may point to a file yet to
// be made). Returns nothing and sets `error` for a chain that does not end.
std::optional<QString> resolve_links(const QString& path, QString& error)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        const QFileInfo info(current);
        if (!info.isSymLink()) return current;
        // The target, made absolute against the link's own folder.
        current = QFileInfo(info.symLinkTarget()).absoluteFilePath();
    }
    error = QString("cannot write %1: %2").arg(native(path), system_error(ELOOP));
    return std::nullopt;
}

// Flushes a written file, or a folder's entries, to the disk.
bool sync_to_disk(const QString& path, bool folder)
{
    const int fd = ::open(QFile::encodeName(path).constData(), (folder ? O_RDONLY | O_DIRECTORY : O_WRONLY) | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

std::optional<ShownNumber> shown_number(const QString& text)
{
    // Digits, an optional decimal part, an optional exponent, then one unit
    // word that does not start with a digit.
    static const QRegularExpression re(
        QStringLiteral("^(-?\\d+)(?:\\.(\\d+))?(?:[eE]([-+]?\\d+))?(?: ([^\\s\\d\"][^\\s\"]{0,11}))?$"),
        QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const QString whole = m.captured(1), fraction = m.captured(2);
    QString digits = whole + fraction;
    digits.remove('-');
    while (digits.size() > 1 && digits.startsWith('0')) digits.remove(0, 1);
    if (digits.size() > 15) return std::nullopt;  // more than a double holds
    QString number = whole;
    if (!fraction.isEmpty()) number += "." + fraction;
    if (m.capturedLength(3) > 0) number += "e" + m.captured(3);
    const std::optional<double> value = read_number(number.toStdString());
    if (!value) return std::nullopt;
    return ShownNumber{*value, number_format_of(fraction.size(), m.capturedLength(3) > 0, m.captured(4))};
}

WritePermissionCheck set_write_permission_check(WritePermissionCheck check)
{
    WritePermissionCheck old = std::move(permission_check());
    permission_check() = std::move(check);
    return old;
}

std::optional<QString> save_file(const QString& path,
                                 const std::function<std::optional<QString>(const QString& temporary)>& write)
{
    if (path.isEmpty()) return QString("no file name");
    QString error;
    const std::optional<QString> resolved = resolve_links(path, error);
    if (!resolved) return error;
    const QFileInfo target(*resolved);
    const QString target_path = target.absoluteFilePath();
    const QString dir = target.absolutePath();

    // A name longer than the folder's limit can never be made; say so rather
    // than let a later step fail with a less telling reason.
    const QByteArray dir_name = QFile::encodeName(dir);
    const long limit = ::pathconf(dir_name.constData(), _PC_NAME_MAX);
    const long name_max = limit > 0 ? limit : NAME_MAX;
    const int name_bytes = QFile::encodeName(target.fileName()).size();
    if (name_bytes > name_max)
        return QString("the file name is too long (%1 bytes; at most %2): %3")
            .arg(name_bytes)
            .arg(name_max)
            .arg(native(target_path));
    if (!QFileInfo(dir).isDir()) return QString("the folder %1 does not exist").arg(native(dir));

    struct stat existing {};
    const bool exists = ::stat(QFile::encodeName(target_path).constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) return QString("%1 is not a file").arg(native(target_path));
    if (exists && !may_write(target_path))
        return QString("cannot replace %1: %2").arg(native(target_path), system_error(EACCES));

    QTemporaryFile tmp(dir + kTemporaryName);
    tmp.setAutoRemove(false);
    if (!tmp.open()) return QString("cannot write in %1: %2").arg(native(dir), tmp.errorString());
    const QString tmp_path = tmp.fileName();
    tmp.close();
    const QByteArray tmp_file = QFile::encodeName(tmp_path);

    std::optional<QString> failure = write(tmp_path);
    // The temporary file is private to its owner; the saved file gets the
    // permissions of the file it replaces, or those of any newly made file.
    if (!failure) {
        const mode_t mode = exists ? (existing.st_mode & 0777) : new_file_mode();
        if (::chmod(tmp_file.constData(), mode) != 0)
            failure = QString("cannot set the permissions of %1: %2").arg(native(tmp_path), system_error(errno));
    }
    // On the disk before it takes the old file's place: a power cut leaves
    // either the old file or the whole new one, never an empty file.
    if (!failure && !sync_to_disk(tmp_path, false))
        failure = QString("cannot write %1 to the disk: %2").arg(native(tmp_path), system_error(errno));
    if (!failure && std::rename(tmp_file.constData(), QFile::encodeName(target_path).constData()) != 0)
        failure = QString("cannot replace %1: %2").arg(native(target_path), system_error(errno));
    if (failure) {
        QFile::remove(tmp_path);
        return failure;
    }
    sync_to_disk(dir, true);  // the rename itself; a failure here loses nothing written
    return std::nullopt;
}

std::optional<QString> save_file(const QString& path, const QByteArray& bytes)
{
    return save_file(path, [&bytes](const QString& temporary) -> std::optional<QString> {
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return file.errorString();
        if (file.write(bytes) != bytes.size() || !file.flush()) return file.errorString();
        file.close();
        if (file.error() != QFileDevice::NoError) return file.errorString();
        return std::nullopt;
    });
}

std::optional<QString> write_workbook(const QString& path, const std::vector<Sheet>& sheets)
{
    return save_file(path, [&sheets](const QString& temporary) {
        return write_workbook_to(QFile::encodeName(temporary), sheets);
    });
}

namespace {
// The platform's line end.
#ifdef Q_OS_WIN
constexpr const char* kLineEnd = "\r\n";
#else
constexpr const char* kLineEnd = "\n";
#endif
}  // namespace

std::optional<QString> write_csv(const QString& path, const QStringList& headers,
                                 const std::vector<QStringList>& rows)
{
    auto field = [](const QString& f) {
        if (f.contains(',') || f.contains('"') || f.contains('\n') || f.contains('\r')) {
            QString q = f;
            q.replace("\"", "\"\"");
            return "\"" + q + "\"";
        }
        return f;
    };
    QByteArray out("\xEF\xBB\xBF");
    auto line = [&](const QStringList& cells) {
        QStringList quoted;
        for (const QString& c : cells) quoted << field(c);
        out += quoted.join(',').toUtf8();
        out += kLineEnd;
    };
    line(headers);
    for (const auto& r : rows) line(r);
    return save_file(path, out);
}

}  // namespace kelvaron::ui
