#pragma once
// Texts the headed-stud window and the functional stud check share: the
// refusals of the stud rules, the verdict and the stud count as shown.
#include <QString>

#include "core/common/rule_error.h"
#include "core/composite/headed_stud.h"
#include "framework/window/text_table.h"

namespace kelvaron::calc::composite::shear_stud_calculations {

// The texts "error_<code>" of the refusals the stud rules can still give
// after the fields' own checks.
void add_stud_count_texts(ui::TextTable& t);

// The window's text for a rule's refusal, or its code when it has none.
QString rule_error_text(const ui::TextTable& t, const QString& language, const RuleError& e);

// "Adequate" / "کافی" or "Inadequate" / "ناکافی".
QString verdict_text(kelvaron::composite::ConnectorVerdict v, const QString& language);

// The studs in all: "20"; with the ribs across the beam also the ribs times
// the studs per rib: "20 (10 × 2)".
QString stud_count_text(const kelvaron::composite::HeadedStudResult& r);

}  // namespace kelvaron::calc::composite::shear_stud_calculations
