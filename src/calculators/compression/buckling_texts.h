#pragma once
// The names of the flexural buckling states that the compression windows
// show, under the key "buckling_states" in the order Inelastic, Elastic,
// Invalid.
#include <QStringList>

#include "core/compression/flexural_buckling.h"
#include "framework/window/text_table.h"

namespace kelvaron::calc::compression {

inline void add_buckling_state_texts(ui::TextTable& texts)
{
    texts.add("buckling_states", QStringList{"Inelastic Buckling", "Elastic Buckling", "Invalid"},
              QStringList{"کمانش غیرالاستیک", "کمانش الاستیک", "نامعتبر"});
}

// The shown name of `state` in `language` ("fa" or "en").
inline QString buckling_state_text(const ui::TextTable& texts, const QString& language,
                                   ::kelvaron::compression::BucklingState state)
{
    using ::kelvaron::compression::BucklingState;
    const int index = state == BucklingState::Inelastic ? 0 : state == BucklingState::Elastic ? 1 : 2;
    return texts.item(language, "buckling_states", index);
}

}  // namespace kelvaron::calc::compression
