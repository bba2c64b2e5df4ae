#pragma once
// The names of the flexural buckling states that the compression windows
// show, under the key "buckling_states" in the order Inelastic, Elastic,
// Invalid.
#include <QStringList>

#include "core/compression/flexural_buckling.h"
#include "framework/window/calculator_window.h"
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

// The state as the value of a result row, in both languages.
inline ui::RowValue buckling_state_value(const ui::TextTable& texts, ::kelvaron::compression::BucklingState state)
{
    return ui::state_text(buckling_state_text(texts, "en", state), buckling_state_text(texts, "fa", state));
}

}  // namespace kelvaron::calc::compression
