#pragma once
// The two-sheet workbook of the bolt-group windows: sheet "Spacing Checks"
// then sheet "Bolt Resistances", written through the window base's save
// (TwoSheets flow). One implementation in three variants:
//   A (shear-tension):  messages in the window's language, default name
//       "ShearTension_Results.xlsx", each sheet under the headers held with
//       its table, tick "✓ " + the caption in the normal look;
//   B (slip-critical):  Persian messages, no default name, the current
//       language's headers over the held rows, tick "✓ Export to Excel" /
//       "✓ ذخیره در اکسل" on green;
//   C (torsion windows): as B with messages in the window's language.
#include <QStringList>
#include <vector>

#include "framework/window/calculator_window.h"

namespace kelvaron::calc::bolted::bolt_group {

enum class ExportVariant { A, B, C };

// Flow, save texts, default name and tick of the variant.
void configure_export(ui::WindowConfig& config, ExportVariant variant);
// The variant's message texts (keys export_cancelled, export_success,
// export_error, export_tick).
void add_export_texts(ui::TextTable& texts, ExportVariant variant);

struct HeldTable {
    QStringList headers;            // as held with the table (the calculation's language)
    std::vector<QStringList> rows;  // as shown
};

// The two sheets; `spacing_now`, `pn_now`: the column titles of the current language.
std::vector<ui::Sheet> bolt_result_sheets(ExportVariant variant, const HeldTable& spacing, const HeldTable& pn,
                                          const QStringList& spacing_now, const QStringList& pn_now);

}  // namespace kelvaron::calc::bolted::bolt_group
