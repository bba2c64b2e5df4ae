#include "calculators/sections/cal_section_properties/ISectionCalculator.h"

#include "calculators/sections/cal_section_properties/section_window.h"
#include "core/sections/section_properties.h"
#include "framework/registry.h"

namespace kelvaron::calc::cal_section_properties::i_section_calculator {

using namespace kelvaron::ui;

namespace {

sections::ISectionInput plates(const Inputs& in)
{
    return {in["bf"], in["tf"], in["hw"], in["tw"]};
}

}  // namespace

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
    texts.add("param_names",
              QStringList{"Gross Area",
                          "Moment of Inertia (Ix)",
                          "Moment of Inertia (Iy)",
                          "Elastic Section Modulus (Sx)",
                          "Elastic Section Modulus (Sy)",
                          "Plastic Section Modulus (Zx)",
                          "Plastic Section Modulus (Zy)",
                          "Elastic Neutral Axis from Bottom",
                          "Plastic Neutral Axis from Bottom",
                          "Distance to Extreme Tensile Fiber",
                          "Distance to Extreme Compressive Fiber",
                          "Radius of Gyration (rx)",
                          "Radius of Gyration (ry)"},
              QStringList{"مساحت مقطع",
                          "ممان اینرسی محور قوی (Ix)",
                          "ممان اینرسی محور ضعیف (Iy)",
                          "مدول مقطع الاستیک محور قوی (Sx)",
                          "مدول مقطع الاستیک محور ضعیف (Sy)",
                          "مدول مقطع پلاستیک محور قوی (Zx)",
                          "مدول مقطع پلاستیک محور ضعیف (Zy)",
                          "فاصله محور خنثی الاستیک از پایین",
                          "فاصله محور خنثی پلاستیک از پایین",
                          "فاصله دورترین تار کششی از محور خنثی",
                          "فاصله دورترین تار فشاری از محور خنثی",
                          "شعاع ژیراسیون محور قوی (rx)",
                          "شعاع ژیراسیون محور ضعیف (ry)"});
    add_input("bf");
    add_input("tf");
    add_input("hw");
    add_input("tw");
    build();
}

bool ISectionCalculator::inputs_valid(const Inputs& in) const
{
    return sections::is_valid(plates(in));
}

std::vector<ResultRow> ISectionCalculator::compute(const Inputs& in)
{
    const auto p = sections::calculate_section_properties(plates(in));
    return param_rows({{p.area, "mm²"},
                       {p.Ix, "mm⁴"},
                       {p.Iy, "mm⁴"},
                       {p.Sx, "mm³"},
                       {p.Sy, "mm³"},
                       {p.Zx, "mm³"},
                       {p.Zy, "mm³"},
                       {p.yc, "mm"},
                       {p.yp, "mm"},
                       {p.tensile_fibre, "mm"},
                       {p.compressive_fibre, "mm"},
                       {p.rx, "mm"},
                       {p.ry, "mm"}});
}

}  // namespace kelvaron::calc::cal_section_properties::i_section_calculator

KELVARON_REGISTER_WINDOW("Cal-Section Properties", "ISectionCalculator", "ISectionCalculator",
                         kelvaron::calc::cal_section_properties::i_section_calculator::ISectionCalculator)
