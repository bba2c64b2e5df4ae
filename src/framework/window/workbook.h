#pragma once
// Writing result tables to .xlsx workbooks and CSV files. A write either
// completes or leaves the chosen path as it was: the file is written beside
// it under a temporary name and renamed into place only when complete.
#include <QString>
#include <QStringList>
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
std::optional<QString> write_workbook(const QString& path, const std::vector<Sheet>& sheets);

// Comma-separated UTF-8 with a byte-order mark, header row first, fields
// quoted where they hold a comma, a quote or a line break.
std::optional<QString> write_csv(const QString& path, const QStringList& headers,
                                 const std::vector<QStringList>& rows);

}  // namespace kelvaron::ui
