/*
 * Turns one description of a bolted plate into a spacing input and a strength input, runs the two
 * calculations in that order and returns both results together. Its own refusals all come before
 * either calculation, so bad plate, bolt or force values end the call early. The form changes the
 * refusal codes, whether the slip planes are tested for a bearing connection, and which pretension
 * look-up is used.
 */
#include "core/bolted/functional_checks.h"

#include "core/common/rule_error.h"

namespace kelvaron::bolted {

FunctionalCheckResult check_spacing_and_strength(const FunctionalCheckInput& in,
                                                 FunctionalForm form)
{
    const bool full = form == FunctionalForm::Full;
    if (!is_positive(in.plate_width) || !is_positive(in.plate_height) ||
        !is_positive(in.plate_thickness) || !is_positive(in.fy) || !is_positive(in.fu)) {
        throw RuleError("plate_not_positive",
                        {in.plate_width, in.plate_height, in.plate_thickness, in.fy, in.fu});
    }
    if (!is_positive(in.bolt_fu) || !is_positive(in.force)) {
        throw RuleError(full ? "bolt_strength_force_or_slip_planes_not_positive"
                             : "bolt_strength_or_force_not_positive",
                        {in.bolt_fu, in.force});
    }
    // The lean form checks the slip planes only where it reads them.
    const bool reads_slip = full || in.connection == ConnectionType::SlipCritical;
    // A lean bearing connection with slip_planes = 0 goes on, and the 0 is still copied into the
    // strength input; the full form refuses the same values.
    if (reads_slip && !is_positive(in.slip_planes)) {
        throw RuleError(full ? "bolt_strength_force_or_slip_planes_not_positive"
                             : "slip_plane_count_not_positive",
                        {in.slip_planes});
    }
    if (in.holes.empty()) throw RuleError("no_holes");
    if (in.force_dir == ForceDirection::Z) throw RuleError("force_along_z");

    FunctionalCheckResult result;
    SpacingInput spacing;
    spacing.holes = in.holes;
    spacing.width = in.plate_width;
    spacing.height = in.plate_height;
    spacing.thickness = in.plate_thickness;
    spacing.force = in.force_dir;
    spacing.connection = in.connection;
    spacing.environment = in.environment;
    spacing.edge = in.edge;
    result.spacing = check_spacing(spacing);

    // This is a reference into the result, so filling it also records what the strength was
    // computed from.
    StrengthInput& strength = result.strength_input;
    strength.holes = in.holes;
    strength.width = in.plate_width;
    strength.height = in.plate_height;
    strength.thickness = in.plate_thickness;
    strength.fu = in.fu;
    strength.bolt_fu = in.bolt_fu;
    strength.threads = in.threads;
    strength.bolt_type = in.bolt_type;
    strength.connection = in.connection;
    strength.slip.grade = in.grade;
    strength.slip.surface = in.surface;
    strength.slip.fillers = in.fillers;
    strength.slip.slip_planes = in.slip_planes;
    // For a 22.5 mm bolt the full form looks up 22, the lean form 22.5.
    strength.slip.lookup =
        full ? PretensionLookup::WholeMillimetres : PretensionLookup::ExactDiameter;
    strength.force = in.force;
    strength.force_dir = in.force_dir;
    result.strength = calculate_strength(strength);
    return result;
}

}  // namespace kelvaron::bolted
