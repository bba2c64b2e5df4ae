#pragma once
// The two-sheet workbook of the bolt-group windows: sheet "Spacing Checks"
// then sheet "Bolt Resistances", written through the window base's save
// (TwoSheets flow), both in the language of the save. One implementation in
// three variants:
//   A (shear-tension):  messages in the window's language, default name
//       "ShearTension_Results.xlsx", tick "✓ " + the caption in the normal look;
//   B (slip-critical):  Persian messages, no default name, tick
//       "✓ Export to Excel" / "✓ ذخیره در اکسل" on green;
//   C (torsion windows): as B with messages in the window's language.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::bolted::bolt_group {

enum class ExportVariant { A, B, C };

// Flow, save texts, default name and tick of the variant.
void configure_export(ui::WindowConfig& config, ExportVariant variant);
// The variant's message texts (keys export_cancelled, export_success,
// export_error, export_tick).
void add_export_texts(ui::TextTable& texts, ExportVariant variant);

}  // namespace kelvaron::calc::bolted::bolt_group
