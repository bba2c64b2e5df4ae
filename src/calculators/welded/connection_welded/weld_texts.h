#pragma once
// Texts that the weld windows of the folder Connection/Welded repeat: the
// labels of the weld size, plate thickness and electrode inputs, the words of
// the weld-rule warnings, the effective-length formula and the messages of
// their exports. The core returns warning kinds and values; these turn them
// into the windows' words.
#include <QString>
#include <QStringList>

#include "core/welded/parallel_lines.h"
#include "core/welded/weld_rules.h"

namespace kelvaron::calc::welded::connection_welded {

struct Words {
    const char* en;
    const char* fa;
};

// Labels of the inputs every weld window has.
inline constexpr Words kWeldSizeLabel{"Weld Size (a, mm):", "اندازه جوش (a, mm):"};
inline constexpr Words kThicknessLabel{"Plate Thickness (t, mm):", "ضخامت ورق (t, mm):"};
inline constexpr Words kIgnoreThicknessLabel{"Ignore Plate Thickness:", "نادیده گرفتن ضخامت ورق:"};
inline constexpr Words kElectrodeLabel{"Electrode Type:", "نوع الکترود:"};
inline constexpr Words kCustomFueLabel{"Custom Fue (MPa):", "مقاومت سفارشی (Fue, MPa):"};
inline constexpr Words kUseCustomFueLabel{"Use Custom Fue:", "استفاده از Fue سفارشی:"};
inline constexpr Words kCalculate{"Calculate", "محاسبه"};
inline constexpr Words kResults{"Results:", "نتایج:"};
inline constexpr Words kNegativeWeldSize{"Weld size cannot be negative.", "اندازه جوش نمی\u200cتواند منفی باشد."};
inline constexpr Words kInvalidFue{"Custom Fue must be positive.", "مقاومت سفارشی (Fue) باید مثبت باشد."};
inline constexpr Words kNoResultsToExport{
    "No results to export. Please calculate first.",
    "هیچ نتیجه\u200cای برای خروجی وجود ندارد. لطفاً ابتدا محاسبه کنید."};

// The electrodes in the order of the core's table (the selector's items).
QStringList electrode_items();

// The weld metal strength chosen by the inputs: the typed value while
// `custom`, else the electrode of the selector's item `electrode_index`.
kelvaron::welded::FueChoice fue_choice(bool custom, int electrode_index, double custom_Fue);

// Whose words a warning takes.
enum class WarningVoice {
    FilletWeld,  // the fillet weld calculator: "Weld size a1 ...", "Longitudinal ..."
    WeldGroup,   // the parallel lines and the stress windows: "Weld size ...", "Weld length ..."
};

// The text of one warning; the weld-group voice speaks Persian for "fa"
// (the fillet weld calculator is English only).
QString warning_text(const kelvaron::welded::WeldWarning& w, WarningVoice voice, const QString& language = "en");

// "L, or β·L if L > 100a (at most 180a)": the long-weld rule of 10-2-9 with
// its cap of 180 a for welds longer than 300 a.
QString effective_length_formula();

// The effective length with its values: "β·L = 0.93·400.0 = 372.0",
// "180·a = 180·6.0 = 1080.0" once capped, else "L = 100.0 = 100.0".
QString effective_length_values(const kelvaron::welded::LongWeldReduction& r);

// The weld windows' look over the common one (WindowConfig::extra_style):
// disabled fields grey ("#6B7280" on "#E2E8F0"), the export button blue
// ("#3B82F6", hover "#2563EB") where `blue_export`, the reset button red
// ("#EF4444", hover "#DC2626") where `red_reset`.
QString weld_look(bool blue_export, bool red_reset);

// The torsional stresses of a weld group at a point (x, y) from its centroid,
// Tu counter-clockwise, taken as one rotation: Futx = -Tu·1000·y/J and
// Futy = Tu·1000·x/J. The formula texts and their values, and the point as
// "x = 80.0, y = -150.0".
QString torsion_x_formula();
QString torsion_y_formula();
QString torsion_x_values(const kelvaron::welded::StressPoint& p, double Tu, const QString& J);
QString torsion_y_values(const kelvaron::welded::StressPoint& p, double Tu, const QString& J);
QString point_text(const kelvaron::welded::StressPoint& p);

// Numbers with one, two or no decimals, as the weld windows show them.
QString one(double x);
QString two(double x);
QString whole(double x);

}  // namespace kelvaron::calc::welded::connection_welded
