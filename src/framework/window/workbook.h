#pragma once
// Writing result tables to .xlsx workbooks and CSV files. A write either
// completes or leaves the chosen path as it was: the file is written beside
// it under a temporary name and renamed into place only when complete.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kelvaron::ui {

struct Sheet {
    QString name;                    // worksheet name
    QStringList headers;             // row 1, bold, thin borders, centred, top-aligned
    std::vector<QStringList> rows;   // every cell written as text, exactly as shown
};

// Writes the workbook; returns the failure's description, or nothing on success.
std::optional<QString> write_workbook(const QString& path, const std::vector<Sheet>& sheets);

// Comma-separated UTF-8 with a byte-order mark, header row first, fields
// quoted where they hold a comma, a quote or a line break; each line ends
// with the platform's line end (CR LF on Windows, LF elsewhere).
std::optional<QString> write_csv(const QString& path, const QStringList& headers,
                                 const std::vector<QStringList>& rows);

}  // namespace kelvaron::ui
