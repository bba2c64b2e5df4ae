#pragma once
// What the pieces of the calculator window base share among themselves (not
// for the windows: they use calculator_window.h).
#include <QString>

#include "framework/window/calculator_window.h"
#include "framework/window/record_list.h"

namespace kelvaron::ui::detail {

// The parts of `custom` that are set, over the save texts of the flow.
SaveTexts merged_save_texts(Flow flow, const SaveTexts& custom);
// The word cells of a declared row (a state value, the cells in both
// languages) in `language`; `on_screen`: the cells shown in English on the
// screen stay English.
void retext_value(ResultRow& r, const QString& language, bool on_screen);
// The columns of those cells a switch re-texts (after the name of a named
// row; not the cells that stay on the screen).
std::vector<int> word_cells(const ResultRow& r);

}  // namespace kelvaron::ui::detail
