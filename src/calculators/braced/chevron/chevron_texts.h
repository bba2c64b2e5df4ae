#pragma once
// Shown texts of the chevron designer's options and of the refusals of its
// storey list, shared by its panes and windows. The options travel as enums;
// these are their item texts, in the selectors' order.
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

#include "core/braced/floor_record.h"
#include "core/common/rule_error.h"
#include "core/compression/flexural_buckling.h"

namespace kelvaron::calc::braced::chevron::texts {

// A number as its record text: the shortest form that reads back the same,
// with at least one decimal ("360.0", "5630.5"); empty for none.
QString record_text(const kelvaron::braced::Number& value);
// Two decimals ("5630.50").
QString two(double value);

// The English items of the options, and their enum values.
const QStringList& support_items();        // "Pinned-Pinned", "Fixed-Fixed"
const QStringList& system_items();         // "OCBF", "SCBF"
const QStringList& brace_type_items();     // "V", "Invert V", "Modify Brace"
const QStringList& role_items();           // "lower", "upper"
const QStringList& input_type_items();     // "Single Angle", "Box-HSS", "I-Section", "Channel"
const QStringList& section_type_items();   // "1.15", "1.20", "1.25"
const QStringList& connection_items();     // "Longer Leg - Flat Truss", "Shorter Leg - Flat Truss"
const QStringList& axis_items();           // "X-Axis", "Y-Axis"
const QStringList& qu_type_items();        // "Direct", "Indirect"
const QStringList& length_mode_items();    // "Automatic", "Manual"
const QStringList& load_mode_items();      // "Manual Input", "Without Vertical Component", "With Vertical Component"
const QStringList& earthquake_items();     // "With Ω0", "Without Ω0"
const QStringList& lateral_system_items(); // "Steel Moment Frame (Ω0=3)", ...

QString text_of(kelvaron::braced::SupportType v);
QString text_of(kelvaron::braced::SystemType v);
QString text_of(kelvaron::braced::BraceType v);
QString text_of(kelvaron::braced::ModifyRole v);  // empty for None
QString text_of(kelvaron::braced::InputType v);   // "Manual" for Manual
QString text_of(kelvaron::braced::AngleLeg v);
QString text_of(kelvaron::braced::Axis v);
QString text_of(kelvaron::braced::QuType v);
QString text_of(kelvaron::braced::LengthMode v);
QString text_of(kelvaron::braced::LoadCombinationMode v);
QString text_of(kelvaron::braced::SystemTypeMode v);  // "Same System", "Different Systems"
QString text_of(seismic::EarthquakeType v);
QString text_of(seismic::LateralSystem v);
// "1.15", "1.20", "1.25" for the three ratios, else the shortest form.
QString section_type_text(double ry);

// The Persian text of a computed warning.
QString warning_text(const kelvaron::braced::Warning& w);

// The message of a refusal of the storey list or of a rule, in the
// designer's words; the code itself for one it does not know.
QString failure_text(const RuleError& e);
// The message of any failure: failure_text for a refusal, a sentence for a
// lack of memory, else its own words.
QString failure_of(const std::exception& e);

// The refusals of the storey list's length (kelvaron::braced::kMaxFloors storeys):
// a full list, and a copy count that is no whole number from 1 to `room`.
QString floor_list_full_text();
QString copy_count_refusal(int room);

// The Persian name of a buckling state.
QString state_text(compression::BucklingState s);

}  // namespace kelvaron::calc::braced::chevron::texts
