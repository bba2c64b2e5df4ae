// Beam and column forces of chevron bracing.
#include "core/braced/beam_forces.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kelvaron::braced {

namespace {

// Works out what the braces put on each storey's top beam and on the columns. frame_storeys
// reduces the records to plain StoreyBraces values, and calculate_frame_beam_forces then visits
// them from the top down. For each storey storey_forces checks the inputs, gets the brace forces
// meeting at the beam from braces_of, and passes them to force_case, once or, under SCBF, twice.
// The order of the visit matters, because a storey's column shear is added to the one already
// stored for the storey above. Bad input ends in a warning and empty values for that storey, not
// in an exception.
constexpr double kMmPerM = 1000.0;

bool meets_at_top(const StoreyBraces& s)
{
    return s.brace_type == BraceType::InvertV ||
           (s.brace_type == BraceType::ModifyBrace && s.modify_role == ModifyRole::Lower);
}

bool meets_at_bottom(const StoreyBraces& s)
{
    return s.brace_type == BraceType::V ||
           (s.brace_type == BraceType::ModifyBrace && s.modify_role == ModifyRole::Upper);
}

// The forces one storey's braces can deliver, or nothing (with the reason in
// `warnings`).
std::optional<BraceForces> braces_of(const StoreyBraces& s, std::vector<Warning>& warnings)
{
    // storey_forces has already refused a storey with fixed supports of its own, so this test
    // matters for the storey above, whose braces also come through here.
    if (s.support != SupportType::PinnedPinned) {
        warnings.push_back({WarningKind::fixed_supports_not_computed, {}});
        return std::nullopt;
    }
    const auto length = automatic_brace_length(s.H, s.L_beam);
    if (!length) return std::nullopt;  // the storey's own height or span warning says why
    BraceForces f;
    f.H = s.H;
    f.L_beam = s.L_beam;
    f.L_brace = *length;
    f.system = s.system;
    f.Ry = s.Ry;
    f.Fy = s.Fy;
    f.Ag = s.Ag;
    const double expected = expected_tensile_force(s.Ry, s.Fy, s.Ag);
    if (s.system == SystemType::OCBF) {
        // The negated comparison refuses NaN as well as zero and negative strengths.
        if (!s.Pn || !(*s.Pn > 0)) {
            warnings.push_back({WarningKind::brace_strength_not_computed, {}});
            return std::nullopt;
        }
        f.Pu_tension = s.Pu_tension;
        f.Pn = *s.Pn;
        f.T = std::min(expected, s.Pu_tension);
        f.C = kOcbfCompressionFactor * *s.Pn;
    } else {
        if (!s.Fcre || !(*s.Fcre > 0)) {
            warnings.push_back({WarningKind::scbf_fcre_not_positive, {s.Fcre.value_or(0.0)}});
            return std::nullopt;
        }
        f.Fcre = *s.Fcre;
        f.T = expected;
        // MPa times mm² gives newtons, hence the division. With Fcre = 100 and Ag = 2000, C is
        // 1.14·100·2000/1000 = 228 kN and C_reduced is 68.4 kN.
        f.C = kExpectedCompressionFactor * *s.Fcre * s.Ag / units::kNewtonsPerKilonewton;
        f.C_reduced = kPostBucklingFactor * f.C;
    }
    return f;
}

// Adds up the vertical and horizontal parts of the braces at one beam. With H = 3000, L_beam =
// 8000 and L_brace = 5000, own braces of T = 500 and C = 100 give F = 400·0.6 = 240 and Nu =
// 600·0.8 = 480. With qu = 10 and L = 8, Mb_req is 480 + 80 = 560 and Vu is 40 + 120 = 160.
ForceCase force_case(const StoreyBraces& s, const std::optional<BraceForces>& own,
                     const std::optional<BraceForces>& above, bool reduced)
{
    double F = 0;
    double horizontal = 0;
    if (own) {
        const double C = reduced ? own->C_reduced : own->C;
        F += (own->T - C) * own->H / own->L_brace;
        horizontal += (own->T + C) * (own->L_beam / 2) / own->L_brace;
    }
    if (above) {
        const double C = reduced ? above->C_reduced : above->C;
        // The signs are opposite to those of the own braces, so equal braces above and below the
        // beam cancel in both F and the horizontal sum.
        F += (C - above->T) * above->H / above->L_brace;
        horizontal -= (above->T + C) * (above->L_beam / 2) / above->L_brace;
    }
    const double L = s.L_beam / kMmPerM;
    ForceCase c;
    c.F = F;
    c.Mb_req = F * L / 4 + s.qu * L * L / 8;
    c.Vu = s.qu * L / 2 + F / 2;
    c.Nu = std::abs(horizontal);
    return c;
}

// The value of larger magnitude, the first on a tie.
double larger_magnitude(double a, double b) { return std::abs(b) > std::abs(a) ? b : a; }

BeamForceResult storey_forces(const std::vector<StoreyBraces>& storeys, std::size_t i)
{
    BeamForceResult r;
    const StoreyBraces& s = storeys[i];
    // Height and span are both tested so that one run can report both; the later checks are
    // skipped once ok is false.
    bool ok = true;
    if (!is_positive(s.H)) {
        r.warnings.push_back({WarningKind::height_not_positive, {s.H}});
        ok = false;
    }
    if (!is_positive(s.L_beam)) {
        r.warnings.push_back({WarningKind::beam_span_not_positive, {s.L_beam}});
        ok = false;
    }
    if (ok && s.support != SupportType::PinnedPinned) {
        r.warnings.push_back({WarningKind::fixed_supports_not_computed, {}});
        ok = false;
    }
    if (ok && s.brace_type == BraceType::ModifyBrace && s.modify_role == ModifyRole::None) {
        r.warnings.push_back({WarningKind::modify_role_missing, {}});
        ok = false;
    }
    // A storey whose braces meet at its bottom leaves own empty without losing ok. Its beam then
    // carries qu and whatever the storey above brings.
    if (ok && meets_at_top(s)) {
        r.own = braces_of(s, r.warnings);
        if (!r.own) ok = false;
    }
    if (ok && i + 1 < storeys.size() && meets_at_bottom(storeys[i + 1])) {
        // The upper storey's warnings go to a local list that is dropped, so this storey reports a
        // single warning of its own instead of another storey's details.
        std::vector<Warning> upper;
        r.above = braces_of(storeys[i + 1], upper);
        if (!r.above) {
            r.warnings.push_back({WarningKind::upper_brace_forces_not_computed, {}});
            ok = false;
        }
    }
    if (!ok) return r;

    r.case_a = force_case(s, r.own, r.above, false);
    ForceCase taken = r.case_a;
    if (s.system == SystemType::SCBF) {
        r.case_b = force_case(s, r.own, r.above, true);
        // Each value picks its case separately, so the values taken need not belong together. With
        // T = 500, C = 100 and the geometry H/L_brace = 0.6, case A gives F = 240 and Nu = 480,
        // case B gives F = 282 and Nu = 424: F comes from B and Nu from A.
        taken.F = larger_magnitude(r.case_a.F, r.case_b->F);
        taken.Mb_req = larger_magnitude(r.case_a.Mb_req, r.case_b->Mb_req);
        taken.Vu = larger_magnitude(r.case_a.Vu, r.case_b->Vu);
        taken.Nu = std::max(r.case_a.Nu, r.case_b->Nu);
        if (r.case_b->Nu > r.case_a.Nu) r.Nu_case = BraceForceCase::PostBuckling;
    }
    // Tested before the values are copied into the result, so an overflow leaves them empty and
    // computed false.
    for (double v : {taken.F, taken.Mb_req, taken.Vu, taken.Nu}) {
        if (!std::isfinite(v)) {
            r.failure = Failure{"beam_forces_not_finite", {}};
            return r;
        }
    }
    r.computed = true;
    r.F = taken.F;
    r.Mb_req = taken.Mb_req;
    r.Vu = taken.Vu;
    r.Nu = taken.Nu;
    return r;
}

}  // namespace

// Absent numbers become 0, which the later positive checks can refuse, while Pn and Fcre stay
// optional. Both are taken from the strength passed in, not from the copies kept in the record,
// which may stem from an earlier run.
StoreyBraces storey_braces(const FloorRecord& floor, const BraceBuckling& strength)
{
    StoreyBraces s;
    s.brace_type = floor.brace.brace_type;
    s.modify_role = floor.brace.modify_role;
    s.system = floor.brace.system;
    s.support = floor.brace.support;
    s.H = floor.beam.h.value_or(0.0);
    s.L_beam = floor.beam.L_beam.value_or(0.0);
    s.qu = floor.beam.qu.value_or(0.0);
    s.Ry = floor.brace.Ry.value_or(kRyDefault);
    s.Fy = floor.brace.Fy.value_or(0.0);
    s.Ag = floor.brace.Ag.value_or(0.0);
    s.Pu_tension = floor.loads.Pu_tension.value_or(0.0);
    s.Pn = strength.Pn;
    s.Fcre = strength.Fcre;
    return s;
}

std::vector<BeamForceResult> calculate_frame_beam_forces(const std::vector<StoreyBraces>& storeys)
{
    std::vector<BeamForceResult> results(storeys.size());
    // From the top storey down, so that each column shear adds the one above.
    for (std::size_t k = storeys.size(); k-- > 0;) {
        BeamForceResult r = storey_forces(storeys, k);
        const bool has_upper = k + 1 < storeys.size();
        // An empty Vcol above is passed on as empty, so one storey without a column shear leaves
        // those below it without one too. With Vu of 60, 80 and 100 from the top down, Vcol is 60,
        // 140 and 240.
        const Number upper = has_upper ? results[k + 1].Vcol : Number{0.0};
        if (r.computed) {
            if (!upper) {
                r.warnings.push_back({WarningKind::upper_column_shear_unavailable, {}});
            } else {
                r.Vcol_upper = *upper;
                const double vcol = *r.Vu + *upper;
                if (std::isfinite(vcol)) {
                    r.Vcol = vcol;
                } else {
                    r.failure = Failure{"beam_forces_not_finite", {}};
                }
            }
            if (*r.Mb_req == 0 && *r.Vu == 0 && *r.Nu == 0 && r.Vcol.value_or(0.0) == 0) {
                r.warnings.push_back({WarningKind::zero_forces, {}});
            }
        }
        results[k] = std::move(r);
    }
    return results;
}

std::vector<StoreyBraces> frame_storeys(const DataManager& data_manager)
{
    std::vector<StoreyBraces> storeys;
    storeys.reserve(data_manager.size());
    for (const FloorRecord& floor : data_manager.floors()) {
        // The strength uses the length from brace_length, which can be a typed one; braces_of
        // still takes the geometric length for the force directions.
        storeys.push_back(storey_braces(floor, brace_strength(floor, brace_length(floor).L_brace)));
    }
    return storeys;
}

BeamForceResult calculate_beam_forces(const DataManager& data_manager, int floor_index)
{
    (void)data_manager.floor(floor_index);  // refuses an index outside the list
    // The whole frame is computed even for one storey, since its column shear needs the storeys
    // above. The index check has to come before the cast, which would turn a negative index into a
    // huge position.
    return calculate_frame_beam_forces(frame_storeys(data_manager))[static_cast<std::size_t>(floor_index)];
}

}  // namespace kelvaron::braced
