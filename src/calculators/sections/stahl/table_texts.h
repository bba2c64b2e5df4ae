#pragma once
// Texts both profile-table windows hold: the table's headers and row names.
#include <QStringList>

#include "core/profiles/profile_data.h"
#include "framework/window/text_table.h"

namespace kelvaron::calc::stahl {

inline void add_table_texts(ui::TextTable& texts)
{
    QStringList en, fa;
    for (const auto& f : profiles::value_fields()) {
        en << QString::fromUtf8(f.name_en);
        fa << QString::fromUtf8(f.name_fa);
    }
    texts.add("table_headers", QStringList{"Parameter", "Value", "Unit"}, QStringList{"پارامتر", "مقدار", "واحد"});
    texts.add("param_names", en, fa);
}

}  // namespace kelvaron::calc::stahl
