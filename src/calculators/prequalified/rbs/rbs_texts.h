#pragma once
// Texts the reduced beam section windows share: the option lists and the
// labels of the beam, load and material inputs.
#include <QStringList>

#include "framework/window/text_table.h"

namespace kelvaron::calc::prequalified::rbs {

// The English items of the three option lists, at the selector positions.
inline const QStringList kFrameTypes{"Intermediate Moment Frame", "Special Moment Frame"};
inline const QStringList kSectionTypes{"Symmetric I-Section", "Asymmetric I-Section"};
inline const QStringList kCutDepthItems{"Equal", "Different"};

// frame_type_combo, section_type_combo, c_top_bot_equal_combo with their
// labels; the labels of mu, vu, bf, bf_top, bf_bot, tf, tf_top, tf_bot, hw,
// tw, fy, e, span and weight; stiffener_checkbox, stiffener_label; window_title;
// language_combo; error_invalid_input.
void add_rbs_input_texts(ui::TextTable& texts);

}  // namespace kelvaron::calc::prequalified::rbs
