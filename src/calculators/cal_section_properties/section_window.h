#pragma once
// What the five section windows of this folder share: the three-panel frame
// with its reference look, the held-table export, the common texts and the
// five result columns, of which the last two stay empty.
#include <QString>
#include <QStringList>

#include "framework/window/calculator_window.h"

namespace kelvaron::calc::cal_section_properties {

inline ui::WindowConfig section_window_config(const QString& results_name)
{
    ui::WindowConfig c;
    c.folder_path = "Cal-Section Properties";
    c.default_file_name = results_name + ".xlsx";
    c.sheet_name = results_name;
    return c;
}

inline void add_section_window_texts(ui::TextTable& texts)
{
    ui::add_common_texts(texts, ui::CommonKeys::HeldTable, ui::LanguageItems::PersianEnglish);
    texts.add("table_headers",
              QStringList{"Parameter", "Value", "Unit", "Calculation Details", "Status"},
              QStringList{"پارامتر", "مقدار", "واحد", "توضیحات محاسبات", "وضعیت"});
}

// The cells after the row name: value, unit, and the empty details and status.
inline QStringList value_cells(double value, const QString& unit)
{
    return {ui::CalculatorWindow::num(value), unit, QString(), QString()};
}

}  // namespace kelvaron::calc::cal_section_properties
