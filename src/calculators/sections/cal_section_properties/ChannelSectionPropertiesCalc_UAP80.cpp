/*
 * Calculates the area, centroid, second moments, radii of gyration and section moduli of a channel
 * from its four plate dimensions. The constructor loads the shared and own texts, declares the
 * inputs and builds the window. plates() gathers the inputs for both inputs_valid() and compute(),
 * so the check and the calculation work on the same section. The result names and the values are
 * kept in two separate lists that have to agree in order.
 */
#include "calculators/sections/cal_section_properties/ChannelSectionPropertiesCalc_UAP80.h"

#include "calculators/sections/cal_section_properties/section_window.h"
#include "core/sections/section_properties.h"
#include "framework/registry.h"

namespace kelvaron::calc::sections::cal_section_properties::channel_section_properties_calc_uap80 {

using namespace kelvaron::ui;

ChannelSectionPropertiesCalc_UAP80::ChannelSectionPropertiesCalc_UAP80()
    : CalculatorWindow(section_window_config("ChannelSectionResults"))
{
    add_section_window_texts(texts);
    texts.add("window_title", "Channel Section (UAP) Properties Calculator",
              "محاسبه مشخصات مقطع ناودانی (UAP)");
    texts.add("bf_label", "Flange Width (b_f) (mm):", "عرض بال (b_f) (mm):");
    texts.add("tf_label", "Flange Thickness (t_f) (mm):", "ضخامت بال (t_f) (mm):");
    texts.add("hw_label", "Web Height (h_w) (mm):", "ارتفاع جان (h_w) (mm):");
    texts.add("tw_label", "Web Thickness (t_w) (mm):", "ضخامت جان (t_w) (mm):");
    texts.add("error_invalid_input", "Please enter positive values for all inputs.",
              "لطفاً مقادیر مثبت برای تمام ورودی\u200cها وارد کنید.");
    // Eleven names in each language, in the order of the values that compute() lists. Moving one
    // without the other would put a right number under a wrong name.
    texts.add("param_names",
              QStringList{"Gross Area (A_g)",
                          "Centroid (x_c)",
                          "Centroid (y_c)",
                          "Moment of Inertia (I_x)",
                          "Moment of Inertia (I_y)",
                          "Radius of Gyration (r_x)",
                          "Radius of Gyration (r_y)",
                          "Elastic Section Modulus (S_x)",
                          "Elastic Section Modulus (S_y)",
                          "Plastic Section Modulus (Z_x)",
                          "Plastic Section Modulus (Z_y)"},
              QStringList{"مساحت مقطع (A_g)",
                          "مرکز ثقل (x_c)",
                          "مرکز ثقل (y_c)",
                          "ممان اینرسی (I_x)",
                          "ممان اینرسی (I_y)",
                          "شعاع ژیراسیون (r_x)",
                          "شعاع ژیراسیون (r_y)",
                          "مدول مقطع الاستیک (S_x)",
                          "مدول مقطع الاستیک (S_y)",
                          "مدول مقطع پلاستیک (Z_x)",
                          "مدول مقطع پلاستیک (Z_y)"});
    bf_ = add_input("bf");
    tf_ = add_input("tf");
    hw_ = add_input("hw");
    tw_ = add_input("tw");
    build();
}

// The one place that fixes the order b_f, t_f, h_w, t_w. The values are positional and of one
// type, so the compiler would not notice a swap.
kelvaron::sections::ChannelInput ChannelSectionPropertiesCalc_UAP80::plates(const Inputs& in) const
{
    return {in[bf_], in[tf_], in[hw_], in[tw_]};
}

bool ChannelSectionPropertiesCalc_UAP80::inputs_valid(const Inputs& in) const
{
    return kelvaron::sections::is_valid(plates(in));
}

std::vector<ResultRow> ChannelSectionPropertiesCalc_UAP80::compute(const Inputs& in)
{
    const auto p = kelvaron::sections::calculate_section_properties(plates(in));
    // Units follow from the quantities: a radius of gyration is the root of mm⁴ / mm², hence mm,
    // and a section modulus is mm⁴ / mm, hence mm³. A new value needs its unit here and a name in
    // both param_names lists.
    return param_rows({{p.area, "mm²"},
                       {p.xc, "mm"},
                       {p.yc, "mm"},
                       {p.Ix, "mm⁴"},
                       {p.Iy, "mm⁴"},
                       {p.rx, "mm"},
                       {p.ry, "mm"},
                       {p.Sx, "mm³"},
                       {p.Sy, "mm³"},
                       {p.Zx, "mm³"},
                       {p.Zy, "mm³"}});
}

}  // namespace kelvaron::calc::sections::cal_section_properties::channel_section_properties_calc_uap80

// Placed at global scope, so the class is named with its full namespace path.
KELVARON_REGISTER_WINDOW(
    "Cal-Section Properties", "ChannelSectionPropertiesCalc_UAP80",
    "ChannelSectionPropertiesCalc_UAP80",
    kelvaron::calc::sections::cal_section_properties::channel_section_properties_calc_uap80::ChannelSectionPropertiesCalc_UAP80)
