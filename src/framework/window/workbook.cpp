#include "framework/window/workbook.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <xlsxwriter.h>

namespace kelvaron::ui {

namespace {

struct WorkbookCloser {
    lxw_workbook* wb;
    ~WorkbookCloser()
    {
        if (wb) workbook_close(wb);
    }
};

std::optional<QString> write_workbook_to(const QByteArray& file, const std::vector<Sheet>& sheets)
{
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb) return QString("cannot create the workbook");
    WorkbookCloser closer{wb};

    lxw_format* header = workbook_add_format(wb);
    format_set_bold(header);
    format_set_border(header, LXW_BORDER_THIN);
    format_set_align(header, LXW_ALIGN_CENTER);
    format_set_align(header, LXW_ALIGN_VERTICAL_TOP);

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
                const lxw_error e = worksheet_write_string(ws, static_cast<lxw_row_t>(r + 1),
                                                           static_cast<lxw_col_t>(c), t.constData(), nullptr);
                if (e != LXW_NO_ERROR) return QString(lxw_strerror(e));
            }
        }
    }
    closer.wb = nullptr;
    const lxw_error e = workbook_close(wb);
    if (e != LXW_NO_ERROR) return QString(lxw_strerror(e));
    return std::nullopt;
}

// Read, write for the owner and read for the others, less what the umask takes away,
// as for a file the program opens anew.
QFileDevice::Permissions new_file_permissions()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions p;
    if (mode & S_IRUSR) p |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & S_IWUSR) p |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & S_IRGRP) p |= QFileDevice::ReadGroup;
    if (mode & S_IWGRP) p |= QFileDevice::WriteGroup;
    if (mode & S_IROTH) p |= QFileDevice::ReadOther;
    if (mode & S_IWOTH) p |= QFileDevice::WriteOther;
    return p;
}

}  // namespace

std::optional<QString> write_workbook(const QString& path, const std::vector<Sheet>& sheets)
{
    const QFileInfo target(path);
    const QString dir = target.absolutePath();
    if (!QFileInfo(dir).isDir()) return QString("the folder %1 does not exist").arg(QDir::toNativeSeparators(dir));
    if (target.exists() && !target.isFile())
        return QString("%1 is not a file").arg(QDir::toNativeSeparators(target.absoluteFilePath()));

    QTemporaryFile tmp(dir + "/." + target.fileName() + ".XXXXXX");
    tmp.setAutoRemove(false);
    if (!tmp.open()) return QString("cannot write in %1: %2").arg(QDir::toNativeSeparators(dir), tmp.errorString());
    const QString tmp_path = tmp.fileName();
    tmp.close();
    const QByteArray tmp_file = QFile::encodeName(tmp_path);

    std::optional<QString> error = write_workbook_to(tmp_file, sheets);
    // The temporary file is private to its owner; the saved workbook gets the
    // permissions of the file it replaces, or those of any newly made file.
    if (!error) QFile::setPermissions(tmp_path, target.exists() ? target.permissions() : new_file_permissions());
    if (!error) {
        if (std::rename(tmp_file.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
            error = QString("cannot replace %1: %2")
                        .arg(QDir::toNativeSeparators(target.absoluteFilePath()), QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (error) QFile::remove(tmp_path);
    return error;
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

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(out) != out.size()) {
        const QString e = file.errorString();
        file.cancelWriting();
        return e;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace kelvaron::ui
