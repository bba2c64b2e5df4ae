/*
 * Defines a calculator window that takes four plate sizes of an I-section and lists thirteen
 * properties of it. The constructor declares texts and input boxes and then builds the window; the
 * formulas themselves are in the sections library. Validation and calculation both read the inputs
 * through plates(), so they work on the same four values. Names and results are tied together by
 * position in the param_names list.
 */
#include "calculators/cal_section_properties/ISectionCalculator.h"

#include "calculators/cal_section_properties/section_window.h"
#include "core/sections/section_properties.h"
#include "framework/registry.h"

namespace kelvaron::calc::cal_section_properties::i_section_calculator {

using namespace kelvaron::ui;

namespace {

// The braces fill ISectionInput by position, not by name, so the order bf, tf, hw, tw has to match
// its members. Swapping two entries would still compile and give wrong properties.
sections::ISectionInput plates(const Inputs& in)
{
    return {in["bf"], in["tf"], in["hw"], in["tw"]};
}

}  // namespace

// The name ISectionResults becomes both the sheet name and the default file name,
// ISectionResults.xlsx.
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
    // compute picks a name by its index here, counted from 0, so the English and Persian lists
    // must keep the same order and length. Index 7, for example, is the elastic neutral axis in
    // both and goes with p.yc.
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
    // The names given here are the keys that plates() reads back, and each has a label text above:
    // bf goes with bf_label. They are added before build().
    add_input("bf");
    add_input("tf");
    add_input("hw");
    add_input("tw");
    build();
}

// Leaves the whole rule to the library, so a change of the accepted range is made there and not in
// this window.
bool ISectionCalculator::inputs_valid(const Inputs& in) const
{
    return sections::is_valid(plates(in));
}

// Each row joins a name index with a value and its unit: mm² for the area, mm⁴ for the moments of
// inertia, mm³ for the section moduli and mm for distances and radii. A new property needs a row
// here and a name in both language lists.
std::vector<ResultRow> ISectionCalculator::compute(const Inputs& in)
{
    const auto p = sections::calculate_section_properties(plates(in));
    return {
        row("param_names", 0, value_cells(p.area, "mm²")),
        row("param_names", 1, value_cells(p.Ix, "mm⁴")),
        row("param_names", 2, value_cells(p.Iy, "mm⁴")),
        row("param_names", 3, value_cells(p.Sx, "mm³")),
        row("param_names", 4, value_cells(p.Sy, "mm³")),
        row("param_names", 5, value_cells(p.Zx, "mm³")),
        row("param_names", 6, value_cells(p.Zy, "mm³")),
        row("param_names", 7, value_cells(p.yc, "mm")),
        row("param_names", 8, value_cells(p.yp, "mm")),
        row("param_names", 9, value_cells(p.tensile_fibre, "mm")),
        row("param_names", 10, value_cells(p.compressive_fibre, "mm")),
        row("param_names", 11, value_cells(p.rx, "mm")),
        row("param_names", 12, value_cells(p.ry, "mm")),
    };
}

}  // namespace kelvaron::calc::cal_section_properties::i_section_calculator

// The first argument repeats the folder path set by section_window_config.
KELVARON_REGISTER_WINDOW("Cal-Section Properties", "ISectionCalculator", "ISectionCalculator",
                         kelvaron::calc::cal_section_properties::i_section_calculator::ISectionCalculator)
