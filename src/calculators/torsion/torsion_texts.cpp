/*
 * Holds the wording the torsion windows share and builds their rows of zeros.
 */
#include "calculators/torsion/torsion_texts.h"

namespace kelvaron::calc::torsion {

using namespace kelvaron::ui;

// These are built during static initialisation, so another file's static initialiser must not read
// them; the window constructors do so later.
const Words kTabInputs{"Inputs", "ورودی\u200cها"};
const Words kThicknessLabel{"Wall Thickness t (mm):", "ضخامت دیواره t (mm):"};
const Words kLengthLabel{"Length L (mm):", "طول L (mm):"};
const Words kELabel{"Modulus of Elasticity E (MPa):", "مدول الاستیسیته E (MPa):"};
const Words kFyLabel{"Yield Stress Fy (MPa):", "تنش تسلیم Fy (MPa):"};
const Words kResultsLabel{"Results:", "نتایج:"};

void add_torsion_texts(TextTable& texts)
{
    texts.add("tab_inputs", kTabInputs.en, kTabInputs.fa);
    texts.add("results_label", kResultsLabel.en, kResultsLabel.fa);
    texts.add("calculate_button", "Calculate", "محاسبه");
    texts.add("language_label", "Language:", "زبان:");
    texts.add("table_headers", QStringList{"Parameter", "Value", "Unit"}, QStringList{"پارامتر", "مقدار", "واحد"});
}

std::vector<ResultRow> placeholder_rows(const QStringList& names, const QStringList& units)
{
    std::vector<ResultRow> rows;
    // The units set the number of rows. If there are fewer names than units, value(i) gives an
    // empty string instead of reading past the end.
    for (int i = 0; i < units.size(); ++i) rows.push_back(plain_row({names.value(i), "0", units[i]}));
    return rows;
}

}  // namespace kelvaron::calc::torsion
