/*
 * Calculates the properties of a square box section from its outer width and wall thickness. The
 * constructor loads the shared section texts, adds this window's own and declares the two inputs
 * before building. inputs_valid() and compute() both pass the inputs to the core as a BoxInput,
 * and the shared helper turns the result into table rows.
 */
#include "calculators/sections/cal_section_properties/BoxSectionCalculator.h"

#include "calculators/sections/cal_section_properties/section_window.h"
#include "core/sections/section_properties.h"
#include "framework/registry.h"

namespace kelvaron::calc::sections::cal_section_properties::box_section_calculator {

using namespace kelvaron::ui;

BoxSectionCalculator::BoxSectionCalculator()
    : CalculatorWindow(section_window_config("BoxSectionResults"))
{
    add_section_window_texts(texts);
    texts.add("window_title", "Square Box Section Calculator", "محاسبه مقطع قوطی مربع");
    texts.add("b_label", "Outer Width (B) (mm):", "عرض خارجی (B) (mm):");
    texts.add("t_label", "Thickness (t) (mm):", "ضخامت دیواره (t) (mm):");
    // For B = 100 mm the thickness has to stay below 50 mm; at 50 the opposite walls meet and no
    // hollow is left.
    texts.add("error_invalid_input",
              "Please enter positive values and ensure the thickness is less than half the outer "
              "width.",
              "لطفاً مقادیر مثبت وارد کنید و اطمینان حاصل کنید که ضخامت کمتر از نصف عرض خارجی "
              "باشد.");
    // Nine names in row order. The Persian list comes from a shared helper, so a name added or
    // moved here needs the same change there.
    texts.add("param_names",
              QStringList{"Section Area",
                          "Moment of Inertia (Ix = Iy)",
                          "Elastic Section Modulus (Sx = Sy)",
                          "Plastic Section Modulus (Zx = Zy)",
                          "Distance from Neutral Axis to Outer Edge (Elastic)",
                          "Distance from Neutral Axis to Outer Edge (Plastic)",
                          "Distance from Neutral Axis to Furthest Tensile Fiber",
                          "Distance from Neutral Axis to Furthest Compressive Fiber",
                          "Radius of Gyration (rx = ry)"},
              hollow_section_names_fa());
    outer_ = add_input("b");
    t_ = add_input("t");
    build();
}

bool BoxSectionCalculator::inputs_valid(const Inputs& in) const
{
    // Outer width first, then thickness, as in compute(); a swap would still compile.
    return kelvaron::sections::is_valid(kelvaron::sections::BoxInput{in[outer_], in[t_]});
}

std::vector<ResultRow> BoxSectionCalculator::compute(const Inputs& in)
{
    const auto p = kelvaron::sections::calculate_section_properties(kelvaron::sections::BoxInput{in[outer_], in[t_]});
    return hollow_section_rows(p);
}

}  // namespace kelvaron::calc::sections::cal_section_properties::box_section_calculator

KELVARON_REGISTER_WINDOW("Cal-Section Properties", "BoxSectionCalculator", "BoxSectionCalculator",
                         kelvaron::calc::sections::cal_section_properties::box_section_calculator::BoxSectionCalculator)
