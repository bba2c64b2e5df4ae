/*
 * Fills a window's text table with two entries in English and Persian, the column headers and the
 * parameter names. The lists carry no keys of their own: a name is tied to its value by position
 * alone, so both languages must keep the same length and order as the value list.
 */
#pragma once
// Texts both profile-table windows hold: the table's headers and the row
// names of the 33 values of profiles::value_fields(), in their order.
#include <QStringList>

#include "core/profiles/profile_data.h"
#include "framework/window/text_table.h"

namespace kelvaron::calc::sections::stahl {

// Being defined in a header, the function needs inline so that several source files can include it
// without clashing definitions at link time.
inline void add_table_texts(ui::TextTable& texts)
{
    // Counting from 0, position 7 is the unit weight and positions 20 to 25 are the critical
    // lengths, Lp before Lr for ST37, ST44 and ST52. A swapped pair would still look plausible in
    // the table but label the wrong number.
    const QStringList en{
        "Section Height (d)",
        "Flange Width (bf)",
        "Web Thickness (tw)",
        "Flange Thickness (tf)",
        "Corner Radius (k)",
        "Web Height (h)",
        "Section Area (A)",
        "Unit Weight (G)",
        "Moment of Inertia X-axis (Ix)",
        "Elastic Section Modulus X-axis (Sx)",
        "Plastic Section Modulus X-axis (Zx)",
        "Radius of Gyration X-axis (rx)",
        "Moment of Inertia Y-axis (Iy)",
        "Elastic Section Modulus Y-axis (Sy)",
        "Plastic Section Modulus Y-axis (Zy)",
        "Radius of Gyration Y-axis (ry)",
        "Distance from Neutral Axis to Edge (a)",
        "Torsion Constant (J)",
        "Warping Constant (Cw)",
        "Effective Radius of Gyration (rts)",
        "Critical Length ST37 (Lp)",
        "Critical Length ST37 (Lr)",
        "Critical Length ST44 (Lp)",
        "Critical Length ST44 (Lr)",
        "Critical Length ST52 (Lp)",
        "Critical Length ST52 (Lr)",
        "Shear Modulus (Qx)",
        "Distance from Shear Center to Edge (ge)",
        "Distance from Plastic Center to Edge (gp)",
        "Outer Corner Radius (r2)",
        "Edge Hole Distance (dl)",
        "Edge Hole Width (wl)",
        "Additional Unit Weight (W3)",
    };
    // The symbol in brackets is the same as in the English entry at that position, which is a
    // quick way to check the two lists against each other.
    const QStringList fa{
        "ارتفاع مقطع (d)",
        "عرض بال (bf)",
        "ضخامت جان (tw)",
        "ضخامت بال (tf)",
        "شعاع گوشه (k)",
        "ارتفاع جان (h)",
        "مساحت مقطع (A)",
        "وزن واحد طول (G)",
        "ممان اینرسی محور X (Ix)",
        "مدول مقطع الاستیک محور X (Sx)",
        "مدول مقطع پلاستیک محور X (Zx)",
        "شعاع ژیراسیون محور X (rx)",
        "ممان اینرسی محور Y (Iy)",
        "مدول مقطع الاستیک محور Y (Sy)",
        "مدول مقطع پلاستیک محور Y (Zy)",
        "شعاع ژیراسیون محور Y (ry)",
        "فاصله محور خنثی از لبه (a)",
        "ثابت پیچش (J)",
        "ثابت تابیدگی (Cw)",
        "شعاع ژیراسیون موثر (rts)",
        "طول بحرانی ST37 (Lp)",
        "طول بحرانی ST37 (Lr)",
        "طول بحرانی ST44 (Lp)",
        "طول بحرانی ST44 (Lr)",
        "طول بحرانی ST52 (Lp)",
        "طول بحرانی ST52 (Lr)",
        "مدول برشی (Qx)",
        "فاصله مرکز برش تا لبه (ge)",
        "فاصله مرکز پلاستیک تا لبه (gp)",
        "شعاع گوشه خارجی (r2)",
        "فاصله سوراخ لبه (dl)",
        "عرض سوراخ لبه (wl)",
        "وزن واحد طول اضافی (W3)",
    };
    texts.add("table_headers", QStringList{"Parameter", "Value", "Unit"}, QStringList{"پارامتر", "مقدار", "واحد"});
    texts.add("param_names", en, fa);
}

}  // namespace kelvaron::calc::sections::stahl
