/*
 * Derives nine section properties of a round tube from its outer diameter and wall thickness. The
 * constructor prepares the texts and the two inputs, then builds the window. inputs_valid() and
 * compute() each make a PipeInput from the same two fields, and hollow_section_rows() turns the
 * calculated properties into table rows.
 */
#include "calculators/sections/cal_section_properties/PipeSectionCalculator.h"

#include "calculators/sections/cal_section_properties/section_window.h"
#include "core/sections/section_properties.h"
#include "framework/registry.h"

namespace kelvaron::calc::sections::cal_section_properties::pipe_section_calculator {

using namespace kelvaron::ui;

PipeSectionCalculator::PipeSectionCalculator()
    : CalculatorWindow(section_window_config("PipeSectionResults"))
{
    add_section_window_texts(texts);
    texts.add("window_title", "Pipe Section Properties Calculator", "محاسبه مقطع لوله");
    texts.add("D_label", "Outer Diameter (D) (mm):", "قطر خارجی (D) (mm):");
    texts.add("t_label", "Wall Thickness (t) (mm):", "ضخامت دیواره (t) (mm):");
    // The thickness limit keeps the tube hollow: with D = 100 mm, a wall of 50 mm leaves an inner
    // diameter of 100 - 2 * 50 = 0.
    texts.add("error_invalid_input",
              "Please enter positive values and ensure thickness is less than half the outer "
              "diameter.",
              "لطفاً مقادیر مثبت وارد کنید و اطمینان حاصل کنید که ضخامت کمتر از نصف قطر خارجی "
              "باشد.");
    // One row serves both axes because a round tube has equal values about x and y. The nine names
    // must follow the order in hollow_section_rows(); the Persian list is shared with the square
    // box window, so reordering it changes both.
    texts.add("param_names",
              QStringList{"Gross Area",
                          "Moment of Inertia (Ix = Iy)",
                          "Elastic Section Modulus (Sx = Sy)",
                          "Plastic Section Modulus (Zx = Zy)",
                          "Elastic Neutral Axis from Outer Edge",
                          "Plastic Neutral Axis from Outer Edge",
                          "Distance to Extreme Tensile Fiber",
                          "Distance to Extreme Compressive Fiber",
                          "Radius of Gyration (rx = ry)"},
              hollow_section_names_fa());
    outer_ = add_input("D");
    t_ = add_input("t");
    build();
}

bool PipeSectionCalculator::inputs_valid(const Inputs& in) const
{
    return kelvaron::sections::is_valid(kelvaron::sections::PipeInput{in[outer_], in[t_]});
}

std::vector<ResultRow> PipeSectionCalculator::compute(const Inputs& in)
{
    // The braces take the diameter first and the thickness second, as in inputs_valid(); the two
    // places must change together.
    const auto p = kelvaron::sections::calculate_section_properties(kelvaron::sections::PipeInput{in[outer_], in[t_]});
    return hollow_section_rows(p);
}

}  // namespace kelvaron::calc::sections::cal_section_properties::pipe_section_calculator

KELVARON_REGISTER_WINDOW("Cal-Section Properties", "PipeSectionCalculator", "PipeSectionCalculator",
                         kelvaron::calc::sections::cal_section_properties::pipe_section_calculator::PipeSectionCalculator)
