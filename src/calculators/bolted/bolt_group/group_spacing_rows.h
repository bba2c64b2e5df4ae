#pragma once
// The rows of a bolt group's spacing table (check type, status, value (mm),
// requirement, condition/rule) in the language of the calculation, from the
// core's checks; the wording differs a little between the four windows.
#include <QString>
#include <QStringList>
#include <vector>

#include "calculators/bolted/bolt_group/bolt_group_window.h"
#include "core/bolted/group_spacing.h"

namespace kelvaron::calc::bolted::bolt_group {

// The status words of the variant: passing, failing, above a maximum.
QString pass_word(GroupVariant variant, const QString& language);
QString fail_word(GroupVariant variant, const QString& language);
QString excessive_word(const QString& language);

// The rows of a check in English and in Persian, made in one pass.
struct SpacingRowTexts {
    QStringList en, fa;
};
// `hole_types_*`: each language's bolt_types list (the hole-type row names the hole).
std::vector<SpacingRowTexts> group_spacing_rows_in_both(const kelvaron::bolted::GroupSpacingResult& result,
                                                        GroupVariant variant, const QStringList& hole_types_en,
                                                        const QStringList& hole_types_fa);
// The rows in one language; `hole_types`: its bolt_types list.
std::vector<QStringList> group_spacing_rows(const kelvaron::bolted::GroupSpacingResult& result,
                                            GroupVariant variant, const QString& language,
                                            const QStringList& hole_types);

// The column titles of the spacing table.
QStringList spacing_headers(const QString& language);

}  // namespace kelvaron::calc::bolted::bolt_group
