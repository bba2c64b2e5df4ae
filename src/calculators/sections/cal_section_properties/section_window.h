#pragma once
// What the five section windows of this folder share: the three-panel frame
// with its reference look, the held-table export, the common texts, the five
// result columns, of which the last two stay empty, and the building of the
// result rows.
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/sections/section_properties.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::sections::cal_section_properties {

inline ui::WindowConfig section_window_config(const QString& results_name)
{
    ui::WindowConfig c;
    c.folder_path = "Cal-Section Properties";
    c.language_items = ui::LanguageItems::PersianEnglish;
    c.default_file_name = results_name + ".xlsx";
    c.sheet_name = results_name;
    return c;
}

inline void add_section_window_texts(ui::TextTable& texts)
{
    texts.add("table_headers",
              QStringList{"Parameter", "Value", "Unit", "Calculation Details", "Status"},
              QStringList{"پارامتر", "مقدار", "واحد", "توضیحات محاسبات", "وضعیت"});
}

// Persian row names of a hollow section (square box or pipe), the same in both windows.
inline QStringList hollow_section_names_fa()
{
    return {"مساحت مقطع",
            "ممان اینرسی (Ix = Iy)",
            "مدول مقطع الاستیک (Sx = Sy)",
            "مدول مقطع پلاستیک (Zx = Zy)",
            "فاصله محور خنثی الاستیک از لبه خارجی",
            "فاصله محور خنثی پلاستیک از لبه خارجی",
            "فاصله دورترین تار کششی از محور خنثی",
            "فاصله دورترین تار فشاری از محور خنثی",
            "شعاع ژیراسیون (rx = ry)"};
}

// The last six row names of the I-section windows: neutral axes, extreme
// fibres and radii of gyration.
inline QStringList i_section_tail_names(bool english)
{
    if (english)
        return {"Elastic Neutral Axis from Bottom", "Plastic Neutral Axis from Bottom",
                "Distance to Extreme Tensile Fiber", "Distance to Extreme Compressive Fiber",
                "Radius of Gyration (rx)", "Radius of Gyration (ry)"};
    return {"فاصله محور خنثی الاستیک از پایین", "فاصله محور خنثی پلاستیک از پایین",
            "فاصله دورترین تار کششی از محور خنثی", "فاصله دورترین تار فشاری از محور خنثی",
            "شعاع ژیراسیون محور قوی (rx)", "شعاع ژیراسیون محور ضعیف (ry)"};
}

using Values = std::vector<std::pair<double, QString>>;

// One row per value and unit, named by the items of param_names in order;
// the details and status cells stay empty.
inline std::vector<ui::ResultRow> param_rows(const Values& values)
{
    std::vector<ui::ResultRow> rows;
    int index = 0;
    for (const auto& [value, unit] : values)
        rows.push_back(ui::result("param_names", index++, ui::quantity(value), unit, {QString(), QString()}));
    return rows;
}

// The rows both I-section windows end with: plastic moduli, neutral axes,
// extreme fibres and radii of gyration, after `first`.
template <typename IProperties>
std::vector<ui::ResultRow> i_section_rows(Values first, const IProperties& p)
{
    const Values rest = {{p.Zx, "mm³"}, {p.Zy, "mm³"}, {p.yc, "mm"}, {p.yp, "mm"},
                         {p.tensile_fibre, "mm"}, {p.compressive_fibre, "mm"}, {p.rx, "mm"}, {p.ry, "mm"}};
    first.insert(first.end(), rest.begin(), rest.end());
    return param_rows(first);
}

// The nine rows of a hollow section (square box or pipe).
inline std::vector<ui::ResultRow> hollow_section_rows(const kelvaron::sections::HollowSectionProperties& p)
{
    return param_rows({{p.area, "mm²"},
                       {p.inertia, "mm⁴"},
                       {p.elastic_modulus, "mm³"},
                       {p.plastic_modulus, "mm³"},
                       {p.elastic_axis, "mm"},
                       {p.plastic_axis, "mm"},
                       {p.tensile_fibre, "mm"},
                       {p.compressive_fibre, "mm"},
                       {p.radius_of_gyration, "mm"}});
}

}  // namespace kelvaron::calc::sections::cal_section_properties
