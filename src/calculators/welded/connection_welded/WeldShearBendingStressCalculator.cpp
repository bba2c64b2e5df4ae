/*
 * Supplies the wording and the table shape that make a shear and bending window out of
 * WeldLineWindow. shear_words fills one WeldLineWords in both languages, and the constructor hands
 * it to the base class, which does the rest; no field, check or formula is declared here.
 */
#include "calculators/welded/connection_welded/WeldShearBendingStressCalculator.h"

#include "framework/registry.h"

namespace kelvaron::calc::welded::connection_welded::weld_shear_bending_stress_calculator {

namespace {

WeldLineWords shear_words()
{
    WeldLineWords w;
    w.title = {"Weld Shear and Bending Stress Calculator", "محاسبه تنش برشی و خمشی جوش"};
    // The words describe a shear force, so the tension switch of the shared window is off.
    w.tension = false;
    w.force_label = {"Shear Force (P, kN):", "نیروی برشی (P, kN):"};
    w.force_name = "shear_force";
    w.lever_label = {"Distance (d, mm):", "فاصله (d, mm):"};
    w.lever_name = "distance";
    w.lever_default = "200";
    // Thirteen names, paired by position with names_fa below. The order has to stay the same in
    // both lists, and the count matches the 13 given to StressWindowShape in the constructor.
    w.names_en = QStringList{"Weld Size (a)",       "Weld Length (L)",         "Effective Length (Le)",
                  "Shear Force (P)",     "Moment (M)",              "Plate Thickness (t)",
                  "Number of Weld Lines (n)", "Effective Throat (te)", "Electrode Strength (Fue)",
                  "Shear Stress (σ_v)",  "Bending Stress (σ_m)",    "Total Stress (σ_total)",
                  "Allowable Stress"};
    w.names_fa = QStringList{"اندازه جوش (a)",      "طول جوش (L)",          "طول موثر (Le)",
                  "نیروی برشی (P)",      "ممان (M)",             "ضخامت ورق (t)",
                  "تعداد خطوط جوش (n)",  "ضخامت موثر گلو (te)",  "مقاومت الکترود (Fue)",
                  "تنش برشی (σ_v)",      "تنش خمشی (σ_m)",       "تنش کل (σ_total)",
                  "تنش مجاز"};
    w.invalid_input = {"Input values must be valid: weld size, weld length, and number of weld lines must be "
                       "positive; shear force and moment (or distance) cannot be negative.",
                       "مقادیر ورودی باید معتبر باشند: اندازه جوش، طول جوش، و تعداد خطوط جوش باید مثبت باشند؛ "
                       "نیروی برشی و ممان (یا فاصله) نمی\u200cتوانند منفی باشند."};
    return w;
}

}  // namespace

// The body is empty because the base constructor gets everything it needs: the words, the 13 rows
// and five column widths.
WeldShearBendingStressCalculator::WeldShearBendingStressCalculator()
    : WeldLineWindow(shear_words(), StressWindowShape{true, 13, {150, 130, 110, 150, 170}})
{
}

}  // namespace kelvaron::calc::welded::connection_welded::weld_shear_bending_stress_calculator

KELVARON_REGISTER_WINDOW("Connection/Welded", "WeldShearBendingStressCalculator", "WeldShearBendingStressCalculator",
                         kelvaron::calc::welded::connection_welded::weld_shear_bending_stress_calculator::
                             WeldShearBendingStressCalculator)
