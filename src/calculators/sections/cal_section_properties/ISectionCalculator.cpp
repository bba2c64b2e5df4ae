#include "calculators/sections/cal_section_properties/ISectionCalculator.h"

#include "calculators/sections/cal_section_properties/section_window.h"
#include "core/sections/section_properties.h"
#include "framework/registry.h"

namespace kelvaron::calc::sections::cal_section_properties::i_section_calculator {

using namespace kelvaron::ui;

ISectionCalculator::ISectionCalculator()
    : CalculatorWindow(section_window_config("ISectionResults"))
{
    add_section_window_texts(texts);
    texts.add("window_title", "I-Section Properties Calculator", "محاسبه مقطع I شکل");
    texts.add("bf_label", "Flange Width (bf) (mm):", "عرض بال (bf) (mm):");
    texts.add("tf_label", "Flange Thickness (tf) (mm):", "ضخامت بال (tf) (mm):");
    texts.add("hw_label", "Web Height (hw) (mm):", "ارتفاع جان (hw) (mm):");
    texts.add("tw_label", "Web Thickness (tw) (mm):", "ضخامت جان (tw) (mm):");
    texts.add("error_invalid_input", "Please enter positive values for all inputs.",
              "لطفاً مقادیر مثبت برای تمام ورودی\u200cها وارد کنید.");
    // Names and values meet by position alone: param_rows() counts from 0, so Sy takes name 4, Zx
    // name 5 and ry name 12. The seven names here plus the six tail names must therefore keep the
    // order of the values, in both languages.
    texts.add("param_names",
              QStringList{"Gross Area",
                          "Moment of Inertia (Ix)",
                          "Moment of Inertia (Iy)",
                          "Elastic Section Modulus (Sx)",
                          "Elastic Section Modulus (Sy)",
                          "Plastic Section Modulus (Zx)",
                          "Plastic Section Modulus (Zy)"} + i_section_tail_names(true),
              QStringList{"مساحت مقطع",
                          "ممان اینرسی محور قوی (Ix)",
                          "ممان اینرسی محور ضعیف (Iy)",
                          "مدول مقطع الاستیک محور قوی (Sx)",
                          "مدول مقطع الاستیک محور ضعیف (Sy)",
                          "مدول مقطع پلاستیک محور قوی (Zx)",
                          "مدول مقطع پلاستیک محور ضعیف (Zy)"} + i_section_tail_names(false));
    bf_ = add_input("bf");
    tf_ = add_input("tf");
    hw_ = add_input("hw");
    tw_ = add_input("tw");
    build();
}

kelvaron::sections::ISectionInput ISectionCalculator::plates(const Inputs& in) const
{
    // Filled by position, so the order must follow ISectionInput; two swapped dimensions would
    // still compile.
    return {in[bf_], in[tf_], in[hw_], in[tw_]};
}

bool ISectionCalculator::inputs_valid(const Inputs& in) const
{
    return kelvaron::sections::is_valid(plates(in));
}

std::vector<ResultRow> ISectionCalculator::compute(const Inputs& in)
{
    const auto p = kelvaron::sections::calculate_section_properties(plates(in));
    // Zx and Zy are absent here although their names stand in the constructor's own list, because
    // i_section_rows() starts its eight values with them.
    return i_section_rows({{p.area, "mm²"},
                       {p.Ix, "mm⁴"},
                       {p.Iy, "mm⁴"},
                       {p.Sx, "mm³"},
                       {p.Sy, "mm³"}},
                          p);
}

}  // namespace kelvaron::calc::sections::cal_section_properties::i_section_calculator

KELVARON_REGISTER_WINDOW("Cal-Section Properties", "ISectionCalculator", "ISectionCalculator",
                         kelvaron::calc::sections::cal_section_properties::i_section_calculator::ISectionCalculator)
