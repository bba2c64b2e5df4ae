#pragma once
// The parts of a bolt-group window's results panel below the spacing table:
// the resistance table (one row per bolt) and the summary of the critical
// bolt in a strip of its own, so that both tables keep their rows in sight.
#include <QFont>
#include <QString>
#include <QStringList>

class QLabel;
class QTableWidget;
class QVBoxLayout;

namespace kelvaron::calc::bolted::bolt_group {

struct GroupResultWidgets {
    QTableWidget* pn_table = nullptr;
    QLabel* result_label = nullptr;
};

// `narrow`: the width of every column but the last (the calculation
// details, 200 pixels); each at least as wide as its title in `bold`.
GroupResultWidgets add_group_results(QVBoxLayout* layout, QTableWidget* spacing_table, const QStringList& headers,
                                     const QFont& bold, int narrow, const QString& prompt, bool bold_summary);

}  // namespace kelvaron::calc::bolted::bolt_group
