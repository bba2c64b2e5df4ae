#include "calculators/sections/cal_section_properties/ISectionCalculatorAsymmetric.h"

#include "calculators/sections/cal_section_properties/section_window.h"
#include "core/sections/section_properties.h"
#include "framework/registry.h"

namespace kelvaron::calc::sections::cal_section_properties::i_section_calculator_asymmetric {

using namespace kelvaron::ui;

// The name given to the configuration also becomes the worksheet name, which Excel limits to 31
// characters; this one has 25.
ISectionCalculatorAsymmetric::ISectionCalculatorAsymmetric()
    : CalculatorWindow(section_window_config("ISectionAsymmetricResults"))
{
    add_section_window_texts(texts);
    texts.add("window_title", "Asymmetric I-Section Properties Calculator",
              "محاسبه مقطع I شکل نامتقارن");
    texts.add("bf_top_label", "Top Flange Width (bf_top) (mm):", "عرض بال بالا (bf_top) (mm):");
    texts.add("bf_bot_label", "Bottom Flange Width (bf_bot) (mm):",
              "عرض بال پایین (bf_bot) (mm):");
    texts.add("tf_top_label", "Top Flange Thickness (tf_top) (mm):",
              "ضخامت بال بالا (tf_top) (mm):");
    texts.add("tf_bot_label", "Bottom Flange Thickness (tf_bot) (mm):",
              "ضخامت بال پایین (tf_bot) (mm):");
    texts.add("hw_label", "Web Height (hw) (mm):", "ارتفاع جان (hw) (mm):");
    texts.add("tw_label", "Web Thickness (tw) (mm):", "ضخامت جان (tw) (mm):");
    texts.add("error_invalid_input", "Please enter positive values for all inputs.",
              "لطفاً مقادیر مثبت برای تمام ورودی\u200cها وارد کنید.");
    // Sx_top and Sx_bot take a place each, so Zx is name 6 and ry is name 13. A row added to
    // compute() needs a name at the same place in both language lists, or the names after it would
    // label the wrong values.
    texts.add("param_names",
              QStringList{"Gross Area",
                          "Moment of Inertia (Ix)",
                          "Moment of Inertia (Iy)",
                          "Elastic Section Modulus (Top) (Sx_top)",
                          "Elastic Section Modulus (Bottom) (Sx_bot)",
                          "Elastic Section Modulus (Sy)",
                          "Plastic Section Modulus (Zx)",
                          "Plastic Section Modulus (Zy)"} + i_section_tail_names(true),
              QStringList{"مساحت مقطع",
                          "ممان اینرسی محور قوی (Ix)",
                          "ممان اینرسی محور ضعیف (Iy)",
                          "مدول مقطع الاستیک محور قوی (بالا) (Sx_top)",
                          "مدول مقطع الاستیک محور قوی (پایین) (Sx_bot)",
                          "مدول مقطع الاستیک محور ضعیف (Sy)",
                          "مدول مقطع پلاستیک محور قوی (Zx)",
                          "مدول مقطع پلاستیک محور ضعیف (Zy)"} + i_section_tail_names(false));
    // Widths come first here and thicknesses after them, while plates() goes flange by flange. The
    // stored handles keep the two orders independent.
    bf_top_ = add_input("bf_top");
    bf_bot_ = add_input("bf_bot");
    tf_top_ = add_input("tf_top");
    tf_bot_ = add_input("tf_bot");
    hw_ = add_input("hw");
    tw_ = add_input("tw");
    build();
}

kelvaron::sections::UnequalFlangeI ISectionCalculatorAsymmetric::plates(const Inputs& in) const
{
    // Assigned by member name, so the result does not depend on the order in which UnequalFlangeI
    // declares its members.
    kelvaron::sections::UnequalFlangeI s;
    s.bf_top = in[bf_top_];
    s.tf_top = in[tf_top_];
    s.bf_bot = in[bf_bot_];
    s.tf_bot = in[tf_bot_];
    s.hw = in[hw_];
    s.tw = in[tw_];
    return s;
}

bool ISectionCalculatorAsymmetric::inputs_valid(const Inputs& in) const
{
    return kelvaron::sections::is_valid(plates(in));
}

std::vector<ResultRow> ISectionCalculatorAsymmetric::compute(const Inputs& in)
{
    const auto p = kelvaron::sections::calculate_section_properties(plates(in));
    // Unequal flanges move the neutral axis off mid-height, so Ix divided by the edge distance
    // differs between top and bottom. With Ix = 6,000,000 mm⁴ and the axis 120 mm below the top
    // and 80 mm above the bottom, Sx_top is 50,000 mm³ and Sx_bot 75,000 mm³.
    return i_section_rows({{p.area, "mm²"},
                       {p.Ix, "mm⁴"},
                       {p.Iy, "mm⁴"},
                       {p.Sx_top, "mm³"},
                       {p.Sx_bot, "mm³"},
                       {p.Sy, "mm³"}},
                          p);
}

}  // namespace kelvaron::calc::sections::cal_section_properties::i_section_calculator_asymmetric

KELVARON_REGISTER_WINDOW(
    "Cal-Section Properties", "ISectionCalculatorAsymmetric", "ISectionCalculatorAsymmetric",
    kelvaron::calc::sections::cal_section_properties::i_section_calculator_asymmetric::ISectionCalculatorAsymmetric)
