#include "calculators/bolted/bolt_check_rows.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <string_view>

namespace kelvaron::calc::bolted {

namespace core = ::kelvaron::bolted;

namespace {

using core::SpacingCheckKind;

bool functional(RowWording w) { return w != RowWording::Comprehensive; }

std::string num(double v) { return format_fixed(v, 2); }
std::string whole(double v) { return format_fixed(v, 0); }
std::string hole_no(int i) { return std::to_string(i); }

const char* kPhi = "\u03a6";  // capital phi
const char* kMu = "\u03bc";

std::string edge_condition(const core::SpacingCheck& c, core::EdgeType edge, RowWording w)
{
    const bool f = functional(w);
    const bool in_db = f && w != RowWording::HoleSpacing;
    std::string text;
    if (edge == core::EdgeType::Sheared) {
        text = in_db ? "Sheared edge: 2db" : "Sheared edge: 2 times hole diameter";
    } else {
        text = in_db ? "Rolled edge: 1.5db" : "Rolled edge: 1.5 times hole diameter";
    }
    text += " (Table 10-2-9-7)";
    switch (c.hole_type) {
    case core::HoleType::Oversized:
        text += f ? " + 3 mm for oversized holes (Table 10-2-9-8)"
                  : " + 3 mm for oversized hole (Table 10-2-9-8)";
        break;
    case core::HoleType::ShortSlotted:
        text += f ? " + 5 mm for short slotted holes (Table 10-2-9-8)"
                  : " + 5 mm for short slotted hole (Table 10-2-9-8)";
        break;
    case core::HoleType::LongSlotted:
        text += f ? " + 0.75db for long slotted holes (Table 10-2-9-8)"
                  : " + 0.75db for long slotted hole (Table 10-2-9-8)";
        break;
    case core::HoleType::Standard: break;
    }
    return text;
}

std::string environment_text(core::Environment env, RowWording w)
{
    const bool f = functional(w) && w != RowWording::HoleSpacing;
    if (env == core::Environment::Corrosive) {
        return f ? "Corrosive: max 8t or 125 mm (edge), 14t or 180 mm (center)"
                 : "Corrosive: max 8t or 125 mm (edge), 14t or 180 mm (center-to-center)";
    }
    return f ? "Non-corrosive: max 12t or 150 mm (edge), 24t or 300 mm (center)"
             : "Non-corrosive: max 12t or 150 mm (edge), 24t or 300 mm (center-to-center)";
}

SpacingRow spacing_row(const core::SpacingCheck& c, const core::SpacingResult& r, RowWording w)
{
    const bool f = functional(w);
    const bool holes = w == RowWording::HoleSpacing;  // rules named by hole diameters
    const std::string status = spacing_status_text(c.status);
    const std::string i = hole_no(c.hole), j = hole_no(c.other);
    switch (c.kind) {
    case SpacingCheckKind::NoHoles:
        return {"No holes", status, "-", "-", "Add at least one hole"};
    case SpacingCheckKind::HoleType:
        return {"Hole Type Check (Hole " + i + ")", status, hole_type_text(c.hole_type),
                holes ? "Oversized holes only in slip-critical"
                : f   ? "Oversized only in slip-critical"
                      : "Oversized holes only allowed in slip-critical",
                f ? "Oversized holes allowed only in slip-critical connections (Clause 10-2-9-3-2)"
                  : "Oversized holes only allowed in slip-critical connections (Clause 10-2-9-3-2)"};
    case SpacingCheckKind::CentreDistance:
        return {(f ? "Center-to-Center (Hole " : "Center-to-Center Distance (Hole ") + i + " to " +
                    j + ")",
                status, num(c.value), "\u2265 " + num(c.limit) + " (3db)",
                holes ? "Minimum center-to-center distance: 3 times smaller hole diameter (Clause "
                        "10-2-9-3)"
                : f ? "Minimum center-to-center distance: 3 times smaller bolt diameter (Clause "
                      "10-2-9-3)"
                  : "Min center-to-center distance: 3 times smaller hole diameter (Clause "
                    "10-2-9-3)"};
    case SpacingCheckKind::ClearDistance:
        return {"Net Distance (Hole " + i + " to " + j + ")", status, num(c.value),
                "\u2265 " + num(c.limit) + " (db)",
                holes ? "Minimum net distance between holes: Equal to smaller hole diameter (Clause "
                        "10-2-9-3)"
                : f ? "Minimum net distance between holes: Equal to smaller bolt diameter (Clause "
                      "10-2-9-3)"
                  : "Min net distance between holes: equal to smaller hole diameter (Clause "
                    "10-2-9-3)"};
    case SpacingCheckKind::EdgeDistance:
        return {"Edge Distance (Hole " + i + ")", status, num(c.value), "\u2265 " + num(c.limit),
                edge_condition(c, r.edge, w)};
    case SpacingCheckKind::SlotOrientation:
        return {(f ? "Slotted Hole Orientation (Hole " : "Slot Orientation (Hole ") + i + ")",
                status, slot_orientation_text(c.orientation),
                std::string("Must be ") + slot_orientation_text(c.required_orientation) +
                    (f ? " for force along " : " for force in ") + force_direction_text(r.force),
                f && !holes
                    ? "Slotted holes must be perpendicular to force direction (Clause 10-2-9-3-2)"
                  : "Slotted holes in bearing/pretensioned must be perpendicular to force "
                    "direction (Clause 10-2-9-3-2)"};
    case SpacingCheckKind::MaxCentreDistance:
        return {(f ? "Max Center-to-Center (Hole " : "Max Center-to-Center Distance (Hole ") + i +
                    " to " + j + ")",
                status, num(c.value), "\u2264 " + num(c.limit),
                (f ? "Maximum center-to-center distance (Clause 10-2-9-3): "
                   : "Max center-to-center distance (Clause 10-2-9-3): ") +
                    environment_text(r.environment, w)};
    case SpacingCheckKind::MaxEdgeDistance:
        return {"Max Edge Distance (Hole " + i + ")", status, num(c.value),
                "\u2264 " + num(c.limit),
                (f ? "Maximum edge distance (Clause 10-2-9-3): "
                   : "Max edge distance (Clause 10-2-9-3): ") +
                    environment_text(r.environment, w)};
    }
    return {};
}

std::string pass_fail(bool pass) { return pass ? "Pass" : "Fail"; }

std::string per_bolt_status(bool pass, double fn)
{
    return pass_fail(pass) + " (F_h/n = " + num(fn) + " kN)";
}

std::string whole_force_status(bool pass, double f)
{
    return pass_fail(pass) + " (F_h = " + num(f) + " kN)";
}

std::string slip_condition(const core::BoltShear& s, core::BoltGrade grade, RowWording w)
{
    const std::string mu = std::string(kMu) + "=" + format_fixed(s.mu, 1);
    std::string text;
    if (s.tb_from_table) {
        text = std::string(bolt_grade_text(grade)) + ", " + mu + ", Table 10-2-9-5";
    } else {
        text = "Non-standard diameter, " + mu +
               (w == RowWording::Comprehensive ? ", Calculated" : ", calculated formula");
    }
    switch (s.slip_case) {
    case core::SlipFactorCase::StandardOrShortAcross:
        return text + ", Standard or Short Slotted (perpendicular to force)";
    case core::SlipFactorCase::OversizedOrShortAlong:
        return text + ", Oversized or Short Slotted (parallel to force)";
    case core::SlipFactorCase::LongSlotted: break;
    }
    return text + ", Long Slotted";
}

StrengthRow shear_row(int i, const core::HoleStrength& h, const core::StrengthInput& in,
                      RowWording w)
{
    const bool f = functional(w);
    const core::BoltShear& s = h.shear;
    std::string formula, condition;
    switch (s.kind) {
    case core::ShearCase::Slip:
        formula = "Rnv = " + num(s.mu) + " * " + num(s.du) + " * " + num(s.hf) + " * " +
                  num(s.tb) + " * " + whole(s.ns);
        condition = slip_condition(s, in.slip.grade, w);
        break;
    case core::ShearCase::HighStrengthThreadsExcluded:
        condition = f ? "High strength bolt, threads excluded from shear plane"
                      : "High-strength bolt, threads excluded from shear plane";
        break;
    case core::ShearCase::HighStrengthThreadsIncluded:
        condition = f ? "High strength bolt, threads in shear plane"
                      : "High-strength bolt, threads in shear plane";
        break;
    case core::ShearCase::Ordinary:
        condition = f ? "Standard bolt" : "Ordinary bolt";
        break;
    }
    // Bearing-type: Rn = Fnv/Fub x Fub x Ab, the factor of the one table.
    if (s.kind != core::ShearCase::Slip) {
        formula = "Rn = " + num(s.fnv_factor) + " * " + whole(in.bolt_fu) + " * " + num(h.ab);
    }
    return {"Shear Strength (Bolt " + hole_no(i) + ")",
            "N/A",
            num(s.rn),
            num(s.design),
            formula,
            std::string(kPhi) + " = " + num(s.phi) + ", " + condition + ", db = " + num(h.db) +
                (f ? " mm (Clause 10-2-9-3-3)" : " mm (Clause 10-2-9-3-5)"),
            ""};
}

std::string part_condition(const core::PartStrength& p, RowWording w)
{
    if (p.long_slot_across) {
        return functional(w) ? "Long slotted hole (slot perpendicular to force)"
                             : "Long Slotted hole (slot perpendicular to force)";
    }
    return "Standard/Oversized/Short Slotted, or Long Slotted along force";
}

// The hole's length along the force from which lc is measured: its size,
// or the length of a slot lying along the force.
std::string hole_length_text(const core::HoleStrength& h)
{
    return (h.slot_along ? ", slot length = " : ", dh = ") + num(h.hole_along) + " mm";
}

std::string part_formula(const core::PartStrength& p, const core::StrengthInput& in)
{
    return "Rn = " + format_fixed(p.factor, 1) + " * " + num(p.length) + " * " +
           num(in.thickness) + " * " + whole(in.fu);
}

StrengthRow part_row(const std::string& name, const core::PartStrength& p,
                     const std::string& requirement_tail, double fn,
                     const core::StrengthInput& in, RowWording w)
{
    return {name,
            per_bolt_status(p.passes, fn),
            num(p.rn),
            num(p.design),
            part_formula(p, in),
            std::string(kPhi) + " = 0.75, " + part_condition(p, w) + requirement_tail,
            ""};
}

}  // namespace

const char* hole_type_text(core::HoleType type)
{
    switch (type) {
    case core::HoleType::Standard: return "Standard";
    case core::HoleType::Oversized: return "Oversized";
    case core::HoleType::ShortSlotted: return "Short Slotted";
    case core::HoleType::LongSlotted: break;
    }
    return "Long Slotted";
}

const char* slot_orientation_text(core::SlotOrientation orientation)
{
    switch (orientation) {
    case core::SlotOrientation::NotApplicable: return "N/A";
    case core::SlotOrientation::Horizontal: return "Horizontal (X-axis)";
    case core::SlotOrientation::Vertical: break;
    }
    return "Vertical (Y-axis)";
}

const char* force_direction_text(core::ForceDirection force)
{
    switch (force) {
    case core::ForceDirection::X: return "X-axis";
    case core::ForceDirection::Y: return "Y-axis";
    case core::ForceDirection::Z: break;
    }
    return "Z-axis";
}

const char* bolt_grade_text(core::BoltGrade grade)
{
    switch (grade) {
    case core::BoltGrade::A325: return "A325/8.8";
    case core::BoltGrade::A490: return "A490/10.9";
    case core::BoltGrade::Other: break;
    }
    return "Custom";
}

const char* governing_type_text(core::GoverningPart part)
{
    switch (part) {
    case core::GoverningPart::Bearing: return "Bearing";
    case core::GoverningPart::EdgeTearOut: return "Block Shear - Edge";
    case core::GoverningPart::HoleTearOut: break;
    }
    return "Block Shear - Hole";
}

const char* spacing_status_text(core::SpacingStatus status)
{
    switch (status) {
    case core::SpacingStatus::Pass: return "Pass";
    case core::SpacingStatus::Fail: return "Fail";
    case core::SpacingStatus::Excessive: break;
    }
    return "Excessive";
}

std::vector<SpacingRow> spacing_rows(const core::SpacingResult& result, RowWording wording)
{
    std::vector<SpacingRow> rows;
    rows.reserve(result.checks.size());
    for (const auto& c : result.checks) rows.push_back(spacing_row(c, result, wording));
    return rows;
}

std::vector<StrengthRow> strength_rows(const core::StrengthInput& in,
                                       const core::StrengthResult& result, RowWording w)
{
    const bool f = functional(w);
    const double fn = result.force_per_bolt;
    std::vector<StrengthRow> rows;
    for (std::size_t k = 0; k < result.holes.size(); ++k) {
        const core::HoleStrength& h = result.holes[k];
        const int i = static_cast<int>(k) + 1;
        const std::string n = hole_no(i);
        rows.push_back(shear_row(i, h, in, w));
        if (!f) {
            rows.push_back({"Tensile Strength (Bolt " + n + ")", "N/A", num(h.tension.rn),
                            num(h.tension.design),
                            "Rn = 0.75 * " + whole(in.bolt_fu) + " * " + num(h.ab),
                            std::string(kPhi) + " = 0.75, db = " + num(h.db) +
                                " mm (Clause 10-2-9-3-3)",
                            ""});
        }
        const std::size_t bearing_at = rows.size();
        rows.push_back(part_row("Bearing Strength (Hole " + n + ")", h.bearing,
                                ", db = " + num(h.db) + " mm (Clause 10-2-9-3-7)", fn, in, w));
        const std::size_t edge_at = rows.size();
        rows.push_back(part_row("Block Shear - Edge (Hole " + n + ")", h.edge_tear_out,
                                hole_length_text(h) + ", lc_edge = " +
                                    num(h.edge_tear_out.length) + " mm (Clause 10-2-9-3-8)",
                                fn, in, w));
        std::size_t hole_at = 0;
        if (h.hole_tear_out) {
            hole_at = rows.size();
            rows.push_back(part_row("Block Shear - Hole (Hole " + n + ")", *h.hole_tear_out,
                                    hole_length_text(h) + ", lc_hole = " +
                                        num(h.hole_tear_out->length) + " mm (Clause 10-2-9-3-8)",
                                    fn, in, w));
        }
        const std::string type = governing_type_text(h.governing);
        if (f) {
            const std::size_t at = h.governing == core::GoverningPart::Bearing ? bearing_at
                                   : h.governing == core::GoverningPart::EdgeTearOut ? edge_at
                                                                                     : hole_at;
            rows[at].governing = type;
        }
        if (w != RowWording::FunctionalLean) {
            rows.push_back({"Min Strength (Hole " + n + ")", per_bolt_status(h.governing_passes, fn),
                            "", num(h.governing_design), "",
                            "Minimum of Bearing, Block Shear - Edge, Block Shear - Hole for Hole " + n,
                            type});
        }
    }

    const std::string force = num(result.force);
    const std::string per_bolt = num(fn);
    if (result.shear) {
        rows.push_back({"Total Shear Strength", whole_force_status(result.shear->passes, result.force),
                        num(result.shear->nominal), num(result.shear->design),
                        "Sum of individual shear strengths",
                        (f ? "Total shear strength, F_h = " : "Sum of shear strengths, F_h = ") +
                            force + " kN",
                        ""});
    }
    if (result.tension && !f) {
        rows.push_back({"Total Tensile Strength",
                        whole_force_status(result.tension->passes, result.force),
                        num(result.tension->nominal), num(result.tension->design),
                        "Sum of individual tensile strengths",
                        "Sum of tensile strengths, F_h = " + force + " kN", ""});
    }
    if (result.bearing) {
        rows.push_back({"Total Bearing Strength", per_bolt_status(result.bearing->passes, fn),
                        num(result.bearing->nominal), num(result.bearing->design),
                        "Sum of individual bearing strengths",
                        (f ? "Total bearing strength, F_h/n = " : "Sum of bearing strengths, F_h/n = ") +
                            per_bolt + " kN",
                        ""});
    }
    if (result.edge_tear_out) {
        rows.push_back({"Total Block Shear - Edge",
                        per_bolt_status(result.edge_tear_out->passes, fn),
                        num(result.edge_tear_out->nominal), num(result.edge_tear_out->design),
                        w == RowWording::FunctionalLean
                            ? "Sum of individual block shear strengths (edge)"
                            : "Sum of individual block shear (edge) strengths",
                        (f ? "Total block shear strength (edge), F_h/n = "
                           : "Sum of block shear strengths (edge), F_h/n = ") +
                            per_bolt + " kN",
                        ""});
    }
    if (result.hole_tear_out) {
        std::string sixth;
        switch (w) {
        case RowWording::Comprehensive:
            sixth = "Sum of block shear strengths (hole-to-hole), F_h/n = ";
            break;
        case RowWording::FunctionalLean: sixth = "Total block shear strength (hole), F_h/n = "; break;
        case RowWording::FunctionalFull:
        case RowWording::HoleSpacing:  // no strength rows of its own
            sixth = "Total block shear strength (hole-to-hole), F_h/n = ";
            break;
        }
        rows.push_back({"Total Block Shear - Hole",
                        per_bolt_status(result.hole_tear_out->passes, fn),
                        num(result.hole_tear_out->nominal), num(result.hole_tear_out->design),
                        w == RowWording::FunctionalLean
                            ? "Sum of individual block shear strengths (hole-to-hole)"
                            : "Sum of individual block shear (hole) strengths",
                        sixth + per_bolt + " kN", ""});
    }
    return rows;
}

namespace {

std::string refusal_message(const RuleError& e)
{
    const std::string& code = e.code();
    if (code == "plate_not_positive") {
        return "Plate dimensions, thickness, and strengths must be positive!";
    }
    if (code == "bolt_strength_or_force_not_positive") {
        return "Bolt ultimate strength and horizontal force must be positive!";
    }
    if (code == "bolt_strength_force_or_slip_planes_not_positive") {
        return "Bolt ultimate strength, horizontal force, and slip plane count must be positive!";
    }
    if (code == "slip_plane_count_not_positive") return "Slip plane count must be positive!";
    if (code == "no_holes") return "No holes to check!";
    if (code == "force_along_z") return "Horizontal force is not applicable for Z-axis direction!";
    if (code == "hole_x_not_finite" || code == "hole_y_not_finite" ||
        code == "bolt_diameter_not_positive") {
        return "Hole positions must be numbers and bolt diameters positive!";
    }
    return "The calculation gives no finite number for these inputs!";
}

}  // namespace

FunctionalCheckMap check_spacing_and_strength(const FunctionalCheckArguments& a,
                                              core::FunctionalForm form)
{
    const auto vocabulary = core::Vocabulary::Functional;
    core::FunctionalCheckInput in;
    for (const auto& h : a.holes) {
        in.holes.push_back({h.x, h.y, h.db, core::parse_hole_type(h.hole_type),
                            core::parse_slot_orientation(h.orientation)});
    }
    in.plate_width = a.plate_width;
    in.plate_height = a.plate_height;
    in.plate_thickness = a.plate_thickness;
    in.fy = a.fy;
    in.fu = a.fu;
    in.bolt_fu = a.bolt_fu;
    in.force = a.horizontal_force;
    in.force_dir = core::parse_force_direction(a.force_dir);
    in.bolt_type = core::parse_bolt_type(a.bolt_type, vocabulary);
    in.threads = core::parse_thread_status(a.thread_status, vocabulary);
    in.connection = core::parse_connection_type(a.connection_type);
    in.environment = core::parse_environment(a.environment, vocabulary);
    in.edge = core::parse_edge_type(a.edge_type);
    in.grade = core::parse_bolt_grade(a.bolt_standard);
    in.surface = core::parse_surface_class(a.surface_class);
    in.fillers = core::parse_filler_plates(a.filler_plate_status);
    in.slip_planes = a.slip_plane_count;

    FunctionalCheckMap map;
    try {
        const core::FunctionalCheckResult r = core::check_spacing_and_strength(in, form);
        const RowWording wording = form == core::FunctionalForm::Full ? RowWording::FunctionalFull
                                                                      : RowWording::FunctionalLean;
        map.spacing_data = spacing_rows(r.spacing, wording);
        map.calc_data = strength_rows(r.strength_input, r.strength, wording);
        map.spacing_failed = r.spacing.failed;
        map.strength_failed = r.strength.failed;
        map.force_per_bolt = r.strength.force_per_bolt;
        if (r.strength.minimum) {
            map.overall_min_strength = r.strength.minimum->design;
            map.overall_min_hole = r.strength.minimum->hole;
            map.overall_min_type = governing_type_text(r.strength.minimum->part);
        }
    } catch (const RuleError& e) {
        map = FunctionalCheckMap{};
        map.error = refusal_message(e);
    } catch (const NonFiniteValue&) {
        map = FunctionalCheckMap{};
        map.error = "The calculation gives no finite number for these inputs!";
    }
    return map;
}

std::string net_section_label(const ::kelvaron::tension::NetAreaResult& result)
{
    switch (result.least_kind) {
    case ::kelvaron::tension::NetSectionKind::Gross: return "Gross Area";
    case ::kelvaron::tension::NetSectionKind::CriticalPath: return "Critical Path (GA)";
    case ::kelvaron::tension::NetSectionKind::DirectColumn: break;
    }
    return "Direct Column " + std::to_string(result.least_column);
}

}  // namespace kelvaron::calc::bolted
