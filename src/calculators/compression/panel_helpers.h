#pragma once
// Small layout helpers shared by the compression windows.
class QGridLayout;
class QWidget;

namespace kelvaron::calc::compression {

// Gives each row of the grid that shows a widget at least `height` pixels and
// collapses rows whose widgets are all hidden, so that hiding the inputs of
// another option leaves no gaps.
void compact_hidden_rows(QGridLayout* grid, int height);

// The scroll bars of the left panel's scroll area in the look of the results
// table's: a 12-pixel track "#E2E8F0", a handle "#6B7280", no arrow buttons.
void style_panel_scroll_bars(QWidget* window);

}  // namespace kelvaron::calc::compression
