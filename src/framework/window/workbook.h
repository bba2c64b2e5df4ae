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
    // The cells as shown. A cell that shows a number, alone or followed by one
    // unit word ("12.35", "6.6 mm", "1.5e-05"), is written as that number in a
    // number format that shows it exactly so ("0.00", "0.0\" mm\"", "0.0E+00");
    // every other cell (a state, a formula, a message) is written as text.
    std::vector<QStringList> rows;
    // Columns (from 0) whose cells are written as numbers where they read as
    // one, in the General format (full precision: give the cell the shortest
    // round-trip text).
    QVector<int> number_columns;
};

// A shown number as the workbook holds it: the value it shows and the number
// format that shows it the same way.
struct ShownNumber {
    double value = 0.0;
    QString format;  // "0", "0.00", "0.00\" kN\"", "0.0E+00"
};
// The number `text` shows ("12.35", "-3", "6.6 mm", "1.2e+06 mm⁴"), or none
// for any other text. A number of more than 15 significant digits, one with
// a sign "+", a bare decimal point or a unit holding a quote is no shown number.
std::optional<ShownNumber> shown_number(const QString& text);

// Why a save failed: what went wrong, what it names and the system's or the
// workbook library's reason, told as a sentence in a window's language by
// text(). The English sentences are those the program always gave.
struct SaveFailure {
    enum class Code {
        NoFileName,            // no path was given
        NameTooLong,           // `length` units of `unit_is_bytes`, at most `limit`: `path`
        NoSuchFolder,          // the folder `path`
        NotAFile,              // `path` is a folder or a device
        CannotReplace,         // `path` may not be replaced, or the move onto it failed
        CannotWriteIn,         // no temporary file could be made in the folder `path`
        CannotWrite,           // `path` cannot be written (a chain of links without end, a failed write)
        CannotFlush,           // `path` could not be put on the disk
        CannotSetPermissions,  // of `path`
        NoOpenableName,        // neither `path` nor the temporary folder `other_path` has a name the library opens
        CannotCreateWorkbook,
        InvalidSheetName,      // `path` is the sheet's name; the library's `library_error` says why
        CannotAddSheet,        // `path` is the sheet's name
        NotEnoughMemory,
        WorkbookNotWritten,    // with the system's reason, when it gave one
        WorkbookRefused,       // the library's `library_error` says why
    };
    Code code = Code::CannotWrite;
    QString path;
    QString other_path;
    int system_error = 0;   // the system's error number (errno), or 0
    QString system_text;    // the system's own words where it gave no number (Windows, Qt)
    int library_error = 0;  // the workbook library's error code
    long length = 0, limit = 0;
    bool unit_is_bytes = true;  // of a name's length (else characters)

    // The sentence, in "en" or "fa".
    QString text(const QString& language = QStringLiteral("en")) const;
};

// Writes the workbook; returns the failure's description, or nothing on success.
// Numbers inside the workbook's parts are written with the "C" conventions
// whatever the process's numeric locale.
std::optional<SaveFailure> write_workbook(const QString& path, const std::vector<Sheet>& sheets);

// Comma-separated UTF-8 with a byte-order mark, header row first, fields
// quoted where they hold a comma, a quote or a line break; each line ends
// with the platform's line end (CR LF on Windows, LF elsewhere).
std::optional<SaveFailure> write_csv(const QString& path, const QStringList& headers,
                                    const std::vector<QStringList>& rows);

// Saves `bytes` as the file `path` (see the top of this file); returns the
// failure's description, or nothing on success.
std::optional<SaveFailure> save_file(const QString& path, const QByteArray& bytes);

// The same for content that a writer puts into a file by its name: `write`
// fills the (empty) temporary file it is given and returns its failure, if any.
std::optional<SaveFailure> save_file(const QString& path,
                                     const std::function<std::optional<SaveFailure>(const QString& temporary)>& write);

// Whether the user may write the existing file `path`: the system's answer for
// the program's effective user, unless a check is set here. Tests that run as
// root, whom the system lets write every file, set one that answers as an
// ordinary user would. Returns the previous check; an empty one restores the
// system's answer.
using WritePermissionCheck = std::function<bool(const QString& path)>;
WritePermissionCheck set_write_permission_check(WritePermissionCheck check);

}  // namespace kelvaron::ui
