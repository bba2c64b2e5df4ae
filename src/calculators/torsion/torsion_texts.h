#pragma once
// What the two torsion windows of the folder "Torsion" share (10-2-7-4): the
// labels, captions and headers they repeat, the guide pictures of the two
// frames and the placeholder rows they show before a calculation.
#include <QString>
#include <QStringList>

#include "framework/window/calculator_window.h"

namespace kelvaron::calc::torsion {

struct Words {
    QString en, fa;
};

extern const Words kTabInputs, kThicknessLabel, kLengthLabel, kELabel, kFyLabel, kResultsLabel;

// Starting texts of E and Fy.
inline const QString kDefaultE = "200000";
inline const QString kDefaultFy = "235";

// The two pictures, one above the other: the round section, then the
// rectangular one.
inline const QString kRoundPicture = "Circular.png";
inline const QString kRectPicture = "HSS.png";

// The texts every torsion window has besides its own: tab caption, results
// label, headers "Parameter", "Value", "Unit".
void add_torsion_texts(ui::TextTable& texts);

// Placeholder rows: each name, "0" and its unit, shown as they stand.
std::vector<ui::ResultRow> placeholder_rows(const QStringList& names, const QStringList& units);

}  // namespace kelvaron::calc::torsion
