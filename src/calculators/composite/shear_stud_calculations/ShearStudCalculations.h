#pragma once
// The headed-stud check (10-2-8-8) as plain functions for a caller with a
// text table of its own: the field texts as typed in, a verdict with the
// caller's message, and the result as ordered (name, value) rows holding only
// the rows that apply, in Persian or English. No window calls it.
#include <QHash>
#include <QString>
#include <utility>
#include <vector>

#include "framework/window/text_table.h"

namespace kelvaron::calc::composite::shear_stud_calculations::shear_stud_calculations {

// The field keys, in the order a fault is looked for.
extern const char* const kFieldKeys[22];

struct StudTexts {
    // Option texts, recognised by their position in the caller's lists
    // be_mode_combo, beam_type_combo, deck_type_combo, section_type_combo.
    QString be_mode, beam_type, deck_type, section_type;
    bool manual_isection = false;
    bool unequal_spacing = false;
    // Field texts by key (kFieldKeys); a missing key reads as empty.
    QHash<QString, QString> fields;
};

struct Verdict {
    bool ok = false;
    QString message;  // the caller's text under error_<field>, or "Invalid input"
};

// The first fault of the inputs as the caller's texts name it.
Verdict validate_inputs(const StudTexts& in, const QString& language, const ui::TextTable& texts);

// The rows of the check. The caller validates first; a text of f'c, Fy, ts,
// Asa or Fu that is no number, and a refusal of the stud rules, throw.
std::vector<std::pair<QString, QString>> calculate_shear_strength(const StudTexts& in, const QString& language,
                                                                  const ui::TextTable& texts);

}  // namespace kelvaron::calc::composite::shear_stud_calculations::shear_stud_calculations
