/*
 * Fills a text table with the English and Persian wording of the beam, load and material inputs,
 * the option lists and the error messages. Each entry pairs a key with its two wordings, English
 * first. The English option items come from the header's constants, because a selector's position
 * is later turned back into one of those items, so both languages have to list the options in the
 * same order.
 */
#include "calculators/prequalified/rbs/rbs_texts.h"

namespace kelvaron::calc::prequalified::rbs {

// Adds entries to the caller's table and keeps no state of its own.
void add_rbs_input_texts(ui::TextTable& t)
{
    t.add("window_title", "RBS Connection Design", "طراحی اتصال RBS");
    t.add("frame_type_label", "Frame Type:", "نوع قاب:");
    // Position 0 is the intermediate frame and position 1 the special one in both lists;
    // reordering one side alone would show a choice that differs from the one used.
    t.add("frame_type_combo", kFrameTypes, QStringList{"قاب خمشی متوسط", "قاب خمشی ویژه"});
    t.add("section_type_label", "Section Type:", "نوع مقطع:");
    t.add("section_type_combo", kSectionTypes, QStringList{"مقطع I شکل متقارن", "مقطع I شکل نامتقارن"});
    t.add("c_top_bot_equal_label", "c Top and Bottom:", "مقدار c بالا و پایین:");
    t.add("c_top_bot_equal_combo", kCutDepthItems, QStringList{"یکسان", "متفاوت"});
    t.add("mu_label", "Required Moment (Mu) (kN·m):", "لنگر موردنیاز (Mu) (kN·m):");
    t.add("vu_label", "Required Shear Force (Vu) (kN):", "نیروی برشی موردنیاز (Vu) (kN):");
    t.add("bf_label", "Flange Width (bf) (mm):", "عرض بال (bf) (mm):");
    // The top and bottom wordings belong to the fields shown for unequal flanges, the plain bf and
    // tf ones to the pair shown otherwise.
    t.add("bf_top_label", "Top Flange Width (bf_top) (mm):", "عرض بال بالا (bf_top) (mm):");
    t.add("bf_bot_label", "Bottom Flange Width (bf_bot) (mm):", "عرض بال پایین (bf_bot) (mm):");
    t.add("tf_label", "Flange Thickness (tf) (mm):", "ضخامت بال (tf) (mm):");
    t.add("tf_top_label", "Top Flange Thickness (tf_top) (mm):", "ضخامت بال بالا (tf_top) (mm):");
    t.add("tf_bot_label", "Bottom Flange Thickness (tf_bot) (mm):", "ضخامت بال پایین (tf_bot) (mm):");
    t.add("hw_label", "Web Height (hw) (mm):", "ارتفاع جان (hw) (mm):");
    t.add("tw_label", "Web Thickness (tw) (mm):", "ضخامت جان (tw) (mm):");
    t.add("fy_label", "Yield Stress (Fy) (MPa):", "تنش تسلیم (Fy) (MPa):");
    t.add("e_label", "Modulus of Elasticity (E) (MPa):", "مدول الاستیسیته (E) (MPa):");
    t.add("span_label", "Clear Span (m):", "دهانه آزاد (m):");
    t.add("weight_label", "Unit Weight (kg/m):", "جرم واحد طول (kg/m):");
    t.add("stiffener_checkbox", "Has Transverse Stiffener", "دارای سخت\u200cکننده عرضی");
    t.add("stiffener_label", "Has Transverse Stiffener", "دارای سخت\u200cکننده عرضی");
    t.add("language_combo", QStringList{"Persian", "English"}, QStringList{"فارسی", "English"});
    t.add("error_invalid_input", "Please enter positive values.", "لطفاً مقادیر مثبت وارد کنید.");
    // A rule's refusal the window has no words of its own for.
    t.add("error_strength_not_positive",
          "A nominal strength of the section comes out as zero or less: check E, Fy and the section's dimensions.",
          "یک مقاومت اسمی مقطع صفر یا کمتر به دست می\u200cآید: E، Fy و ابعاد مقطع را بررسی کنید.");
    t.add("error_design_failed", "The design could not be computed from these inputs; check them.",
          "طراحی با این ورودی\u200cها محاسبه نشد؛ ورودی\u200cها را بررسی کنید.");
}

}  // namespace kelvaron::calc::prequalified::rbs
