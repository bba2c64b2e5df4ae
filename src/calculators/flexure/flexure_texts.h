#pragma once
// Texts that the moment windows of the folder "Mp-Moment/10-2-5" repeat: the
// element classes and limit states of the lateral-torsional rule, the common
// refusal, the results headers and the inputs of the I sections with unequal
// flanges.
#include <QString>

#include "core/flexure/element_status.h"
#include "core/flexure/lateral_torsional_buckling.h"
#include "framework/window/text_table.h"

namespace kelvaron::calc::mp_moment {

// "Compact" / "فشرده", "Non-compact" / "غیرفشرده", "Slender" / "لاغر"
// (`capital_c`: "Non-Compact", as the classification window writes it).
QString element_status_word(flexure::ElementStatus s, const QString& language, bool capital_c = false);

// "Yielding" / "تسلیم", "Inelastic Lateral-Torsional Buckling" / ..., as the
// plastic moment calculator names the three ranges.
QString limit_state_word(flexure::LimitState s, const QString& language);

// The three ranges as the built-up I windows name them ("Lateral-torsional
// buckling (inelastic)").
QString lateral_state_word(flexure::LimitState s, const QString& language);

// "Please enter positive and valid values." and the three column headers.
void add_moment_texts(ui::TextTable& t);

// Refusals of the core rules that the moment windows show with texts of their
// own (key "error_" + code).
void add_rule_refusal_texts(ui::TextTable& t);

}  // namespace kelvaron::calc::mp_moment
