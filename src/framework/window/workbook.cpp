#include "framework/window/workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <QTemporaryDir>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <xlsxwriter.h>

#include "core/common/numbers.h"
#include "framework/window/text_table.h"

namespace kelvaron::ui {

namespace {

// The longest chain of symbolic links followed, as the system's own limit.
constexpr int kMaxLinkHops = 40;
// The temporary file's name beside the target: a fixed prefix and six random
// characters, short enough beside any legal file name.
constexpr const char* kTemporaryName = "/.kvsave-XXXXXX";

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

using Code = SaveFailure::Code;

SaveFailure failure_of(Code code, const QString& path = {}, int error = 0)
{
    SaveFailure f;
    f.code = code;
    f.path = path;
    f.system_error = error;
    return f;
}

// A failed write of the temporary file `file`: the system's number where it
// left one, else Qt's words. The save names the file it was to replace.
SaveFailure file_failure(const QFile& file)
{
    SaveFailure f = failure_of(Code::CannotWrite, QString(), errno);
    if (f.system_error == 0) f.system_text = file.errorString();
    return f;
}

WritePermissionCheck& permission_check()
{
    static WritePermissionCheck check;
    return check;
}

// --- What differs between Windows and POSIX systems -------------------------

// What is at a save's target path before the save.
struct Existing {
    bool exists = false;
    bool is_file = false;
    unsigned mode = 0;  // POSIX permission bits
};

#ifdef _WIN32
// The path as the wide calls of Windows take it; a long one (a name at the
// length limit in a deep folder) with the prefix that lifts MAX_PATH.
std::wstring wide(const QString& path)
{
    QString p = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (p.size() >= MAX_PATH - 12 && !p.startsWith("\\\\?\\"))
        p = p.startsWith("\\\\") ? "\\\\?\\UNC\\" + p.mid(2) : "\\\\?\\" + p;
    return p.toStdWString();
}

// The last failure of the system with `path`, in the system's own words.
SaveFailure last_failure(Code code, const QString& path)
{
    SaveFailure f = failure_of(code, path);
    f.system_text = qt_error_string(static_cast<int>(::GetLastError()));
    return f;
}

bool system_may_write(const QString& path) { return ::_waccess(wide(path).c_str(), 2) == 0; }

// A file name is at most 255 UTF-16 units on the file systems Windows writes.
constexpr bool kNameInBytes = false;  // in characters
long name_limit(const QString&) { return 255; }
int name_length(const QString& name) { return name.size(); }

Existing look_at(const QString& path)
{
    const QFileInfo info(path);
    return {info.exists(), info.isFile() && !info.isSymLink(), 0};
}

// A new file takes the access rights of its folder, as every file made there:
// the replaced file's read-only mark was checked before.
std::optional<SaveFailure> give_permissions(const QString&, const Existing&) { return std::nullopt; }

bool sync_to_disk(const QString& path, bool folder)
{
    if (folder) return true;  // the move itself is written through
    const HANDLE h = ::CreateFileW(wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    const bool ok = ::FlushFileBuffers(h) != 0;
    ::CloseHandle(h);
    return ok;
}

// Replaces `target` with `from` in one step, on the disk before it returns.
bool replace_file(const QString& from, const QString& target)
{
    return ::MoveFileExW(wide(from).c_str(), wide(target).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// The C runtime's printf follows the thread's locale once the thread has a
// locale of its own.
class CNumericLocale {
public:
    CNumericLocale() : config_(::_configthreadlocale(_ENABLE_PER_THREAD_LOCALE))
    {
        if (const char* current = std::setlocale(LC_NUMERIC, nullptr)) previous_ = current;
        std::setlocale(LC_NUMERIC, "C");
    }
    ~CNumericLocale()
    {
        if (!previous_.empty()) std::setlocale(LC_NUMERIC, previous_.c_str());
        if (config_ != -1) ::_configthreadlocale(config_);
    }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    int config_;
    std::string previous_;
};
#else
// The last failure of the system with `path`, by its number.
SaveFailure last_failure(Code code, const QString& path) { return failure_of(code, path, errno); }

bool system_may_write(const QString& path)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

constexpr bool kNameInBytes = true;
long name_limit(const QString& dir)
{
    const long limit = ::pathconf(QFile::encodeName(dir).constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : NAME_MAX;
}
int name_length(const QString& name) { return QFile::encodeName(name).size(); }

Existing look_at(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {true, S_ISREG(st.st_mode), static_cast<unsigned>(st.st_mode & 0777)};
}

// Read and write for everyone, less what the umask takes away, as for a file
// the program opens anew.
mode_t new_file_mode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The temporary file is private to its owner; the saved file gets the
// permissions of the file it replaces, or those of any newly made file.
std::optional<SaveFailure> give_permissions(const QString& tmp_path, const Existing& existing)
{
    const mode_t mode = existing.exists ? static_cast<mode_t>(existing.mode) : new_file_mode();
    if (::chmod(QFile::encodeName(tmp_path).constData(), mode) != 0)
        return failure_of(Code::CannotSetPermissions, native(tmp_path), errno);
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

bool replace_file(const QString& from, const QString& target)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(target).constData()) == 0;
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
#endif

bool may_write(const QString& path)
{
    if (permission_check()) return permission_check()(path);
    return system_may_write(path);
}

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

// A failed step of the workbook writer: for a failed write of the file (a
// full disk, a file-size limit) the system's reason, else the writer's own
// (never shown as its code, such as "ZIP_ERRNO").
SaveFailure workbook_failure(lxw_error e)
{
    const int saved = errno;
    switch (e) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return failure_of(Code::NotEnoughMemory);
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE: return failure_of(Code::WorkbookNotWritten, QString(), saved);
    default: break;
    }
    SaveFailure f = failure_of(Code::WorkbookRefused);
    f.library_error = static_cast<int>(e);
    return f;
}

// Writes the workbook as `file`; its parts wait in `parts_folder` (or the
// library's choice when there is none) until it is closed.
std::optional<SaveFailure> write_workbook_to(const QByteArray& file, const std::vector<Sheet>& sheets,
                                         QByteArray parts_folder = {})
{
    errno = 0;
    const CNumericLocale c_numbers;
    lxw_workbook_options options{};
    options.tmpdir = parts_folder.isEmpty() ? nullptr : parts_folder.data();
    lxw_workbook* wb = parts_folder.isEmpty() ? workbook_new(file.constData()) : workbook_new_opt(file.constData(), &options);
    if (!wb) return failure_of(Code::CannotCreateWorkbook);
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
        if (valid != LXW_NO_ERROR) {
            SaveFailure f = failure_of(Code::InvalidSheetName, s.name);
            f.library_error = static_cast<int>(valid);
            return f;
        }
        lxw_worksheet* ws = workbook_add_worksheet(wb, name.constData());
        if (!ws) return failure_of(Code::CannotAddSheet, s.name);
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
                    if (e != LXW_NO_ERROR) return workbook_failure(e);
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

// The file a save of `path` writes: `path` itself, or the end of the chain of
// symbolic links that starts there (the last link may point to a file yet to
// be made). Returns nothing and sets `error` for a chain that does not end.
std::optional<QString> resolve_links(const QString& path, std::optional<SaveFailure>& error)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        const QFileInfo info(current);
        if (!info.isSymLink()) return current;
        // The target, made absolute against the link's own folder.
        current = QFileInfo(info.symLinkTarget()).absoluteFilePath();
    }
    error = failure_of(Code::CannotWrite, native(path), ELOOP);
    return std::nullopt;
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

std::optional<SaveFailure> save_file(const QString& path,
                                     const std::function<std::optional<SaveFailure>(const QString& temporary)>& write)
{
    if (path.isEmpty()) return failure_of(Code::NoFileName);
    std::optional<SaveFailure> error;
    const std::optional<QString> resolved = resolve_links(path, error);
    if (!resolved) return error;
    const QFileInfo target(*resolved);
    const QString target_path = target.absoluteFilePath();
    const QString dir = target.absolutePath();

    // A name longer than the folder's limit can never be made; say so rather
    // than let a later step fail with a less telling reason.
    const long name_max = name_limit(dir);
    const int name_size = name_length(target.fileName());
    if (name_size > name_max) {
        SaveFailure f = failure_of(Code::NameTooLong, native(target_path));
        f.length = name_size;
        f.limit = name_max;
        f.unit_is_bytes = kNameInBytes;
        return f;
    }
    if (!QFileInfo(dir).isDir()) return failure_of(Code::NoSuchFolder, native(dir));

    const Existing existing = look_at(target_path);
    if (existing.exists && !existing.is_file) return failure_of(Code::NotAFile, native(target_path));
    if (existing.exists && !may_write(target_path)) return failure_of(Code::CannotReplace, native(target_path), EACCES);

    // Made, named and let go: no handle of it stays open while it is written,
    // flushed and moved (Windows refuses those on a file still open).
    QString tmp_path;
    {
        QTemporaryFile tmp(dir + kTemporaryName);
        tmp.setAutoRemove(false);
        errno = 0;
        if (!tmp.open()) {
            SaveFailure f = failure_of(Code::CannotWriteIn, native(dir), errno);
            if (f.system_error == 0) f.system_text = tmp.errorString();
            return f;
        }
        tmp_path = tmp.fileName();
    }

    std::optional<SaveFailure> failure = write(tmp_path);
    if (!failure) failure = give_permissions(tmp_path, existing);
    // On the disk before it takes the old file's place: a power cut leaves
    // either the old file or the whole new one, never an empty file.
    if (!failure && !sync_to_disk(tmp_path, false)) failure = last_failure(Code::CannotFlush, native(tmp_path));
    if (!failure && !replace_file(tmp_path, target_path))
        failure = last_failure(Code::CannotReplace, native(target_path));
    if (failure) {
        if (failure->code == Code::CannotWrite && failure->path.isEmpty()) failure->path = native(target_path);
        QFile::remove(tmp_path);
        return failure;
    }
    sync_to_disk(dir, true);  // the rename itself; a failure here loses nothing written
    return std::nullopt;
}

std::optional<SaveFailure> save_file(const QString& path, const QByteArray& bytes)
{
    return save_file(path, [&bytes](const QString& temporary) -> std::optional<SaveFailure> {
        QFile file(temporary);
        errno = 0;
        bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
                       file.flush();
        if (written) {
            file.close();
            written = file.error() == QFileDevice::NoError;
        }
        if (written) return std::nullopt;
        return file_failure(file);
    });
}

namespace {
#ifdef _WIN32
// libxlsxwriter, built with MinGW, opens its files through the C runtime by
// names in the ANSI code page: a path with letters that page lacks (Persian
// letters under a Western one) is out of its reach. The name to give it for
// `path`: the path itself, or its short (8.3) form, when the page spells it.
std::optional<QByteArray> ansi_name(const QString& path)
{
    auto spelled = [](const QString& p) -> std::optional<QByteArray> {
        const QByteArray a = p.toLocal8Bit();
        if (QString::fromLocal8Bit(a) == p) return a;
        return std::nullopt;
    };
    if (auto a = spelled(QDir::toNativeSeparators(path))) return a;
    wchar_t buffer[MAX_PATH];
    const DWORD n = ::GetShortPathNameW(wide(path).c_str(), buffer, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return std::nullopt;
    return spelled(QString::fromWCharArray(buffer, static_cast<int>(n)));
}

// Writes the workbook as `temporary` (a file that exists). Where the library
// cannot open it by name, the workbook is written in a fresh folder of the
// system's temporary folder and copied into it.
std::optional<SaveFailure> write_workbook_as(const QString& temporary, const std::vector<Sheet>& sheets)
{
    const std::optional<QByteArray> direct = ansi_name(temporary);
    const std::optional<QByteArray> direct_folder = ansi_name(QFileInfo(temporary).absolutePath());
    if (direct && direct_folder) return write_workbook_to(*direct, sheets, *direct_folder);

    const QTemporaryDir scratch(QDir::tempPath() + "/kelvaron-XXXXXX");
    const std::optional<QByteArray> folder = scratch.isValid() ? ansi_name(scratch.path()) : std::nullopt;
    if (!folder) {
        SaveFailure f = failure_of(Code::NoOpenableName, native(QFileInfo(temporary).absolutePath()));
        f.other_path = native(QDir::tempPath());
        return f;
    }
    if (auto failure = write_workbook_to(*folder + "\\book.xlsx", sheets, *folder)) return failure;
    QFile made(scratch.filePath("book.xlsx"));
    QFile out(temporary);
    errno = 0;
    if (!made.open(QIODevice::ReadOnly)) return file_failure(made);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return file_failure(out);
    const QByteArray bytes = made.readAll();
    if (made.error() != QFileDevice::NoError) return file_failure(made);
    if (out.write(bytes) != bytes.size() || !out.flush()) return file_failure(out);
    out.close();
    if (out.error() != QFileDevice::NoError) return file_failure(out);
    return std::nullopt;
}
#else
std::optional<SaveFailure> write_workbook_as(const QString& temporary, const std::vector<Sheet>& sheets)
{
    return write_workbook_to(QFile::encodeName(temporary), sheets);
}
#endif
}  // namespace

std::optional<SaveFailure> write_workbook(const QString& path, const std::vector<Sheet>& sheets)
{
    return save_file(path, [&sheets](const QString& temporary) { return write_workbook_as(temporary, sheets); });
}

namespace {
// The platform's line end.
#ifdef Q_OS_WIN
constexpr const char* kLineEnd = "\r\n";
#else
constexpr const char* kLineEnd = "\n";
#endif
}  // namespace

std::optional<SaveFailure> write_csv(const QString& path, const QStringList& headers,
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
