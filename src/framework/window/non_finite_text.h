#pragma once
// The sentence of a value that cannot be shown (an overflow, a value with no
// defined result, a number too long to read), naming the quantity in the
// window's language. The rules only say which quantity and why.
#include <QString>

#include "core/common/numbers.h"

namespace kelvaron::ui {

// The quantity as a sentence names it: "the section area", "مساحت مقطع".
QString quantity_name(Quantity quantity, const QString& language);

// "The section area cannot be computed for these inputs: a value is too large."
// and its Persian, by the quantity and the cause.
QString non_finite_sentence(Quantity quantity, NonFiniteCause cause, const QString& language);
QString non_finite_sentence(const NonFiniteValue& failure, const QString& language);

// Throws NonFiniteValue for a cell that reads "inf" or "nan" (TooLarge) or
// holds a number with more than kMostShownIntegerDigits digits before its
// point (TooLongToShow): every results table refuses such a row.
void require_showable(const QString& cell);

}  // namespace kelvaron::ui
