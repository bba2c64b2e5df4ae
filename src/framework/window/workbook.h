#pragma once
// Writing result tables to .xlsx workbooks and CSV files, and any other file
// the program saves. A save either completes or leaves the chosen path as it
// was: the file is written beside its target under a short temporary name,
// flushed to the disk and renamed into place only when complete. A save onto
// a symbolic link writes the file the link points to; a file the user may not
// write is never replaced.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <QVector>
#include <optional>
#include <vector>

namespace kelvaron::ui {

struct Sheet {
    QString name;                    // worksheet name
    QStringList headers;             // row 1, bold, thin borders, centred, top-aligned
    std::vector<QStringList> rows;   // every cell written as text, exactly as shown
    // Columns (from 0) whose cells are written as numbers where they read as
    // one (full precision: give the cell the shortest round-trip text).
    QVector<int> number_columns;
};

// Writes the workbook; returns the failure's description, or nothing on success.
// Numbers inside the workbook's parts are written with the "C" conventions
// whatever the process's numeric locale.
std::optional<QString> write_workbook(const QString& path, const std::vector<Sheet>& sheets);

// Comma-separated UTF-8 with a byte-order mark, header row first, fields
// quoted where they hold a comma, a quote or a line break; each line ends
// with the platform's line end (CR LF on Windows, LF elsewhere).
std::optional<QString> write_csv(const QString& path, const QStringList& headers,
                                 const std::vector<QStringList>& rows);

// Saves `bytes` as the file `path` (see the top of this file); returns the
// failure's description, or nothing on success.
std::optional<QString> save_file(const QString& path, const QByteArray& bytes);

// The same for content that a writer puts into a file by its name: `write`
// fills the (empty) temporary file it is given and returns its failure, if any.
std::optional<QString> save_file(const QString& path,
                                 const std::function<std::optional<QString>(const QString& temporary)>& write);

// Whether the user may write the existing file `path`: the system's answer for
// the program's effective user, unless a check is set here. Tests that run as
// root, whom the system lets write every file, set one that answers as an
// ordinary user would. Returns the previous check; an empty one restores the
// system's answer.
using WritePermissionCheck = std::function<bool(const QString& path)>;
WritePermissionCheck set_write_permission_check(WritePermissionCheck check);

}  // namespace kelvaron::ui
