/*
 * Supplies the words and the window shape that turn the shared weld line window into the
 * tension-and-bending one; nothing is calculated here. The words are built once and handed to the
 * base constructor, which declares the fields and texts from them. Their tension flag later
 * selects the field order, the stress routine and the formulas in the result rows. The macro at
 * the end registers the window under its folder and name.
 */
#include "calculators/welded/connection_welded/WeldTensionBendingStressCalculator.h"

#include "framework/registry.h"

namespace kelvaron::calc::welded::connection_welded::weld_tension_bending_stress_calculator {

namespace {

WeldLineWords tension_words()
{
    WeldLineWords w;
    w.title = {"Weld Tension and Bending Stress Calculator", "محاسبه تنش کششی و خمشی جوش"};
    w.tension = true;
    w.force_label = {"Tension Force (P, kN):", "نیروی کششی (P, kN):"};
    // The field names stay the same in both languages, unlike the labels, because the base window
    // declares its inputs under them.
    w.force_name = "tension_force";
    w.lever_label = {"Eccentricity (e, mm):", "خروج از مرکز (e, mm):"};
    w.lever_name = "eccentricity";
    w.lever_default = "200";
    // The position in these lists is the row index that weld_line_rows uses: 0 is a, 9 the tensile
    // stress, 12 the allowable stress. Both lists must keep the same thirteen entries in the same
    // order, or values appear beside the wrong names.
    w.names_en = QStringList{"Weld Size (a)",       "Weld Length (L)",         "Effective Length (Le)",
                  "Tension Force (P)",   "Moment (M)",              "Plate Thickness (t)",
                  "Number of Weld Lines (n)", "Effective Throat (te)", "Electrode Strength (Fue)",
                  "Tensile Stress (σ_t)", "Bending Stress (σ_m)",   "Total Stress (σ_total)",
                  "Allowable Stress"};
    w.names_fa = QStringList{"اندازه جوش (a)",      "طول جوش (L)",          "طول موثر (Le)",
                  "نیروی کششی (P)",      "ممان (M)",             "ضخامت ورق (t)",
                  "تعداد خطوط جوش (n)",  "ضخامت موثر گلو (te)",  "مقاومت الکترود (Fue)",
                  "تنش کششی (σ_t)",      "تنش خمشی (σ_m)",       "تنش کل (σ_total)",
                  "تنش مجاز"};
    w.invalid_input = {"Input values must be valid: weld size, weld length, and number of weld lines must be "
                       "positive; tension force, moment (if manual), and eccentricity (if not manual) cannot be "
                       "negative.",
                       "مقادیر ورودی باید معتبر باشند: اندازه جوش، طول جوش و تعداد خطوط جوش باید مثبت باشند؛ "
                       "نیروی کششی و ممان (در صورت استفاده دستی) و خروج از مرکز (در صورت عدم استفاده از ممان "
                       "دستی) نمی\u200cتوانند منفی باشند."};
    w.description = Words{"Calculates stresses due to tension force and bending moment",
                          "محاسبه تنش\u200cهای ناشی از نیروی کششی و ممان خمشی"};
    return w;
}

}  // namespace

// Without a picture the window has two panels; the 13 empty rows match the thirteen row names and
// the five widths the five table headers.
WeldTensionBendingStressCalculator::WeldTensionBendingStressCalculator()
    : WeldLineWindow(tension_words(), StressWindowShape{false, 13, {150, 130, 110, 200, 220}})
{
}

}  // namespace kelvaron::calc::welded::connection_welded::weld_tension_bending_stress_calculator

KELVARON_REGISTER_WINDOW("Connection/Welded", "WeldTensionBendingStressCalculator", "WeldTensionBendingStressCalculator",
                         kelvaron::calc::welded::connection_welded::weld_tension_bending_stress_calculator::
                             WeldTensionBendingStressCalculator)
