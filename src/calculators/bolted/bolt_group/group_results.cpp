#include "calculators/bolted/bolt_group/group_results.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/window/calculator_window.h"
#include "framework/window/further_table.h"

namespace kelvaron::calc::bolted::bolt_group {

namespace {
constexpr int kDetailsWidth = 200;
constexpr int kTitleRoom = 36;  // the header cell's padding around its title
}  // namespace

GroupResultWidgets add_group_results(QVBoxLayout* layout, QTableWidget* spacing_table, const QStringList& headers,
                                     const QFont& bold, int narrow, const QString& prompt, bool bold_summary)
{
    GroupResultWidgets w;
    // Made in the panel they stand in, so that nothing is styled twice.
    QWidget* panel = layout->parentWidget();
    const QFontMetrics metrics(bold);
    QVector<int> widths;
    for (int c = 0; c < headers.size(); ++c) {
        const int least = c + 1 < headers.size() ? narrow : kDetailsWidth;
        widths << std::max(least, metrics.horizontalAdvance(headers[c]) + kTitleRoom);
    }
    // The first column names the bolt; the columns share the panel's width
    // as the results table's do.
    w.pn_table = ui::further_table(panel, "pn_table", headers, widths);
    layout->addWidget(w.pn_table, 2);
    if (spacing_table) layout->setStretchFactor(spacing_table, 3);
    w.result_label = new QLabel(prompt);
    w.result_label->setObjectName("result_label");
    w.result_label->setWordWrap(true);
    w.result_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (bold_summary) w.result_label->setStyleSheet("font-weight: bold;");
    auto* summary = new QScrollArea(panel);
    summary->setObjectName("result_scroll");
    summary->setWidgetResizable(true);
    summary->setFrameShape(QFrame::NoFrame);
    summary->setWidget(w.result_label);
    summary->setMinimumHeight(110);
    summary->setMaximumHeight(150);
    layout->addWidget(summary, 0);
    return w;
}

}  // namespace kelvaron::calc::bolted::bolt_group
