#pragma once
// The row texts of the bolt spacing and strength checks, built from the
// structured results of core/bolted. Plain C++: no window, no Qt. The rows
// are English on screen in both languages of every bolt window; the Persian
// wording serves the workbooks saved in Persian. Numbers, symbols, formulas,
// clause numbers and units are the same in both languages.
//
// Four wordings share the rules: the comprehensive bolt-connection
// calculator's, the two forms of the functional checks (lean and full),
// which word some rows differently and put the governing type of each hole
// into its governing row, and the hole spacing checker's (spacing rows only:
// holes given by their own diameter).
#include "core/bolted/functional_checks.h"
#include "core/tension/net_area.h"

#include <optional>
#include <string>
#include <vector>

namespace kelvaron::calc::bolted {

enum class RowWording { Comprehensive, FunctionalLean, FunctionalFull, HoleSpacing };

// The language of the texts; English unless asked.
enum class RowLanguage { English, Persian };

// Check, status, value (mm), requirement, condition or rule.
struct SpacingRow {
    std::string check, status, value, requirement, rule;
    bool operator==(const SpacingRow& o) const
    {
        return check == o.check && status == o.status && value == o.value &&
               requirement == o.requirement && rule == o.rule;
    }
};

// Calculation, status, nominal (kN), design (kN), formula, requirement,
// governing type.
struct StrengthRow {
    std::string calculation, status, nominal, design, formula, requirement, governing;
    bool operator==(const StrengthRow& o) const
    {
        return calculation == o.calculation && status == o.status && nominal == o.nominal &&
               design == o.design && formula == o.formula && requirement == o.requirement &&
               governing == o.governing;
    }
};

// The option texts of the bolt rules (the English ones are the texts the
// functional checks parse).
const char* hole_type_text(kelvaron::bolted::HoleType type,
                           RowLanguage language = RowLanguage::English);
const char* slot_orientation_text(kelvaron::bolted::SlotOrientation orientation,
                                  RowLanguage language = RowLanguage::English);
const char* force_direction_text(kelvaron::bolted::ForceDirection force,
                                 RowLanguage language = RowLanguage::English);
const char* bolt_grade_text(kelvaron::bolted::BoltGrade grade,
                            RowLanguage language = RowLanguage::English);
// "Bearing", "Block Shear - Edge", "Block Shear - Hole".
const char* governing_type_text(kelvaron::bolted::GoverningPart part,
                                RowLanguage language = RowLanguage::English);
// "Pass", "Fail", "Excessive".
const char* spacing_status_text(kelvaron::bolted::SpacingStatus status,
                                RowLanguage language = RowLanguage::English);

std::vector<SpacingRow> spacing_rows(const kelvaron::bolted::SpacingResult& result,
                                     RowWording wording,
                                     RowLanguage language = RowLanguage::English);

// The strength rows of `result`, computed from `input`.
std::vector<StrengthRow> strength_rows(const kelvaron::bolted::StrengthInput& input,
                                       const kelvaron::bolted::StrengthResult& result,
                                       RowWording wording,
                                       RowLanguage language = RowLanguage::English);

// One hole as the functional checks receive it: the option texts in English.
struct HoleEntry {
    double x = 0.0;
    double y = 0.0;
    double db = 0.0;
    std::string hole_type = "Standard";
    std::string orientation = "N/A";
};

// The arguments of the functional checks, the option texts in English; the
// lean form reads the slip texts only in a slip-critical connection.
struct FunctionalCheckArguments {
    std::vector<HoleEntry> holes;
    double plate_width = 0.0;
    double plate_height = 0.0;
    double plate_thickness = 0.0;
    double fy = 0.0;
    double fu = 0.0;
    double bolt_fu = 0.0;
    double horizontal_force = 0.0;
    std::string force_dir = "X-axis";
    std::string bolt_type = "Standard";
    std::string thread_status = "Threads in Shear Plane";
    std::string connection_type = "Bearing";
    std::string environment = "Non-corrosive (painted or no corrosion)";
    std::string edge_type = "Rolled";
    std::string bolt_standard = "A325/8.8";
    std::string surface_class = "Class A (\u03bc=0.3)";
    std::string filler_plate_status = "No filler plate (hf=1)";
    double slip_plane_count = 1.0;
};

// The result map of the functional checks.
struct FunctionalCheckMap {
    std::string error;  // empty, or the refusal message
    std::vector<SpacingRow> spacing_data;
    std::vector<StrengthRow> calc_data;
    bool spacing_failed = false;
    bool strength_failed = false;
    double force_per_bolt = 0.0;  // kN; 0 when refused
    // Least governing design strength of all holes (kN), its hole number
    // and type; empty, 0 and "" when refused.
    std::optional<double> overall_min_strength;
    int overall_min_hole = 0;
    std::string overall_min_type;
};

// Never throws for a refused input: the refusal fills `error` and leaves the
// lists empty. `language` words the rows, the governing type and the
// refusal; the arguments' option texts stay English in either language.
FunctionalCheckMap check_spacing_and_strength(const FunctionalCheckArguments& arguments,
                                              kelvaron::bolted::FunctionalForm form,
                                              RowLanguage language = RowLanguage::English);

// "Gross Area", "Critical Path (GA)" or "Direct Column {k}".
std::string net_section_label(const kelvaron::tension::NetAreaResult& result,
                              RowLanguage language = RowLanguage::English);

}  // namespace kelvaron::calc::bolted
