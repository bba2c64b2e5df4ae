#pragma once
// What the pieces of the calculator window base share among themselves (not
// for the windows: they use calculator_window.h).
#include <QString>

#include "framework/window/calculator_window.h"
#include "framework/window/record_list.h"

namespace kelvaron::ui::detail {

// The parts of `custom` that are set, over the save texts of the flow.
SaveTexts merged_save_texts(Flow flow, const SaveTexts& custom);
// The value cell of a declared row in `language` (after the name of a named row).
void retext_value(ResultRow& r, const QString& language);

}  // namespace kelvaron::ui::detail
