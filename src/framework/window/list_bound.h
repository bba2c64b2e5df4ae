#pragma once
// The refusal of one more item of a list the user grows (holes, bolts) once
// it holds its most (core/common/count_bounds.h).
#include <QString>

namespace kelvaron::ui {

// The sentence in `language` ("en" or "fa"); `items_en` / `items_fa` name
// the items in the plural ("holes", "سوراخ").
QString list_full_text(const QString& language, int bound, const QString& items_en, const QString& items_fa);

}  // namespace kelvaron::ui
