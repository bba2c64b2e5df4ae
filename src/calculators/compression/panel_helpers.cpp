/*
 * Two free functions that adjust widgets a window already has: one fits grid row heights to what
 * is shown, the other styles scroll bars.
 */
#include "calculators/compression/panel_helpers.h"

#include <QGridLayout>
#include <QLayoutItem>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QWidget>

namespace kelvaron::calc::compression {

void compact_hidden_rows(QGridLayout* grid, int height)
{
    if (!grid) return;
    for (int r = 0; r < grid->rowCount(); ++r) {
        bool shown = false;
        for (int c = 0; c < grid->columnCount() && !shown; ++c) {
            QLayoutItem* item = grid->itemAtPosition(r, c);
            // isHidden() reports an explicit hide, so this also works before the window is first
            // shown, when isVisible() would still be false.
            shown = item && item->widget() && !item->widget()->isHidden();
        }
        // Zero also cancels the height set by an earlier call: with height 30, a row whose widgets
        // have since been hidden drops from 30 to 0.
        grid->setRowMinimumHeight(r, shown ? height : 0);
    }
}

void style_panel_scroll_bars(QWidget* window)
{
    // A null window, or one without a scroll area named leftScroll, is left untouched.
    auto* scroll = window ? window->findChild<QScrollArea*>("leftScroll") : nullptr;
    if (!scroll) return;
    // Only the bars get a style sheet of their own: one on the scroll area
    // would stop the window's font from reaching the panel's labels.
    const QString bar =
        "QScrollBar { background: #E2E8F0; border-radius: 6px; }\n"
        "QScrollBar:vertical { width: 12px; }\n"
        "QScrollBar:horizontal { height: 12px; }\n"
        "QScrollBar::handle { background: #6B7280; border-radius: 6px; min-height: 20px; "
        "min-width: 20px; }\n"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }\n"
        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }";
    scroll->verticalScrollBar()->setStyleSheet(bar);
    scroll->horizontalScrollBar()->setStyleSheet(bar);
}

}  // namespace kelvaron::calc::compression
