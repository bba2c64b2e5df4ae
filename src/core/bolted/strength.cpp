/*
 * Computes the strength of each bolt and of the plate around its hole, then compares them with the
 * applied force. calculate_strength validates the input, shares the force equally among the bolts
 * and, hole by hole, gathers shear, tension, bearing and tear-out to the plate edge and to the
 * next hole in the row. The plate checks go through part_strength, fed with clear distances from
 * the geometry helpers, and the least of them governs the hole. Running sums over the holes become
 * the totals after the loop. Lengths are in mm and stresses in MPa, so products in N are converted
 * to kN before they meet the force.
 */
#include "core/bolted/strength.h"

#include "core/common/rule_error.h"
#include "core/common/units.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kelvaron::bolted {

namespace {

// Holes whose centres lie closer across the force than this share of the
// mean of their hole sizes (times 2) stand in one row: |dy| < (dh + dhj)/4.
constexpr double kRowFactor = 0.25;

void require_finite_value(double value, const char* what)
{
    require_finite_result(value, std::string(what) + "_not_finite");
}

void validate(const StrengthInput& in)
{
    require_finite_value(in.width, "plate_width");
    require_finite_value(in.height, "plate_height");
    require_non_negative(in.thickness, "plate_thickness");
    require_non_negative(in.fu, "plate_ultimate_strength");
    require_non_negative(in.bolt_fu, "bolt_ultimate_strength");
    require_non_negative(in.force, "force");
    for (const auto& h : in.holes) {
        require_finite_value(h.x, "hole_x");
        require_finite_value(h.y, "hole_y");
        require_positive(h.db, "bolt_diameter");
    }
    // The number of slip planes is read only by the slip formula, so a bearing-type input may
    // carry any value there.
    if (in.connection == ConnectionType::SlipCritical) {
        require_positive(in.slip.slip_planes, "slip_plane_count");
    }
}

// Hands the value back, so a formula can be wrapped in place and an overflow stops the calculation
// instead of reaching a comparison.
double finite(double v) { return require_finite_result(v, "strength_not_finite"); }

// Position along the force and across it.
double along(const HoleRecord& h, ForceDirection f) { return f == ForceDirection::X ? h.x : h.y; }
// A force along Z takes the second branch in both functions: Y is then the direction along and X
// the one across, in step with measuring_axis.
double across(const HoleRecord& h, ForceDirection f) { return f == ForceDirection::X ? h.y : h.x; }

// The axis the clear distances are measured on: X for a force along X, Y
// for every other force (Z included).
ForceDirection measuring_axis(ForceDirection f) { return f == ForceDirection::X ? ForceDirection::X : ForceDirection::Y; }

bool is_slotted(HoleType t) { return t == HoleType::ShortSlotted || t == HoleType::LongSlotted; }

// Serves bearing and tear-out alike, which differ only in factor and length. With factor 2.4, db
// 20 mm, t 10 mm and Fu 400 MPa, Rn is 192000 N = 192 kN and the design strength 0.75 x 192 = 144
// kN. A negative length gives a negative strength, which cannot pass because the force is never
// negative.
PartStrength part_strength(double factor, double length, bool long_across, const StrengthInput& in,
                           double force_per_bolt)
{
    PartStrength p;
    p.factor = factor;
    p.length = length;
    p.long_slot_across = long_across;
    p.rn = finite(units::kN_from_N(factor * length * in.thickness * in.fu));
    p.design = kPhiBolt * p.rn;
    p.passes = force_per_bolt <= p.design;
    return p;
}

// Orientation matters only for short slots. A long slot is one case whichever way it lies.
SlipFactorCase slip_factor_case(const HoleRecord& h, ForceDirection f)
{
    switch (h.type) {
    case HoleType::Standard: return SlipFactorCase::StandardOrShortAcross;
    case HoleType::Oversized: return SlipFactorCase::OversizedOrShortAlong;
    case HoleType::ShortSlotted:
        return slot_along_force(h.orientation, f) ? SlipFactorCase::OversizedOrShortAlong
                                                  : SlipFactorCase::StandardOrShortAcross;
    case HoleType::LongSlotted: break;
    }
    return SlipFactorCase::LongSlotted;
}

double slip_phi(SlipFactorCase c)
{
    switch (c) {
    case SlipFactorCase::StandardOrShortAcross: return kPhiSlipStandard;
    case SlipFactorCase::OversizedOrShortAlong: return kPhiSlipOversized;
    case SlipFactorCase::LongSlotted: break;
    }
    return kPhiSlipLongSlot;
}

// Adds one check to a running total.
struct Sum {
    double nominal = 0.0;
    double design = 0.0;
    // Starts true, so a sum nothing was added to still reads as passing; total_if_positive drops
    // such a sum because its design value is zero.
    bool all_pass = true;
    void add(const PartStrength& p)
    {
        nominal += p.rn;
        design += p.design;
        all_pass = all_pass && p.passes;
    }
};

std::optional<StrengthTotal> total_if_positive(double nominal, double design, bool passes)
{
    // A zero or negative sum yields no total at all rather than a failing one.
    if (!(design > 0.0)) return std::nullopt;
    return StrengthTotal{finite(nominal), finite(design), passes};
}

}  // namespace

// Fills only the fields of the branch taken; the others keep their defaults, so kind has to be
// read before the slip or thread values.
BoltShear bolt_shear_strength(const HoleRecord& hole, const StrengthInput& in)
{
    BoltShear s;
    const double ab = bolt_area(hole.db);
    if (in.connection == ConnectionType::SlipCritical) {
        const Pretension tb = minimum_pretension({hole.db, in.slip.grade, in.bolt_fu, false},
                                                 in.slip.lookup);
        s.kind = ShearCase::Slip;
        s.mu = slip_coefficient(in.slip.surface);
        s.du = kDu;
        s.hf = filler_factor(in.slip.fillers);
        s.tb = tb.tb;
        s.tb_from_table = tb.from_table;
        s.ns = in.slip.slip_planes;
        s.slip_case = slip_factor_case(hole, in.force_dir);
        s.phi = slip_phi(s.slip_case);
        // Tb is already in kN, so no conversion is applied here. With mu 0.3, hf 1, Tb 100 kN and
        // two planes, Rn is 0.3 x 1.13 x 100 x 2 = 67.8 kN.
        s.rn = finite(s.mu * s.du * s.hf * s.tb * s.ns);
    } else {
        if (in.bolt_type == BoltType::HighStrength) {
            s.kind = in.threads == ThreadStatus::ExcludedFromShearPlane ? ShearCase::HighStrengthThreadsExcluded
                                                                        : ShearCase::HighStrengthThreadsIncluded;
        } else {
            s.kind = ShearCase::Ordinary;
        }
        s.fnv_factor = nominal_shear_factor(in.bolt_type, in.threads);
        s.phi = kPhiBolt;
        // A single shear plane is counted. An ordinary 20 mm bolt with Fub 400 MPa gives 0.45 x
        // 400 x 314.16 = 56549 N, about 56.5 kN, and a design strength of 42.4 kN.
        s.rn = finite(units::kN_from_N(s.fnv_factor * in.bolt_fu * ab));
    }
    s.design = s.phi * s.rn;
    return s;
}

BoltTension bolt_tension_strength(double db, double bolt_fu)
{
    BoltTension t;
    // kTensionFactor belongs to the nominal strength and kPhiBolt to the design step. Both are
    // 0.75 but they are applied separately: a 20 mm bolt with Fub 400 MPa has Rn of about 94.2 kN
    // and a design strength of 70.7 kN.
    t.rn = finite(units::kN_from_N(kTensionFactor * bolt_fu * bolt_area(db)));
    t.design = kPhiBolt * t.rn;
    return t;
}

double hole_length_along_force(const HoleRecord& hole, ForceDirection force)
{
    const HoleSizes sizes = hole_dimensions(hole.db);
    // Goes through measuring_axis so that the length is taken on the same axis as the clear
    // distances it is subtracted from.
    const bool lengthwise = slot_along_force(hole.orientation, measuring_axis(force));
    switch (hole.type) {
    case HoleType::Standard: return sizes.standard;
    case HoleType::Oversized: return sizes.oversized;
    case HoleType::ShortSlotted: return lengthwise ? sizes.short_slot.length : sizes.short_slot.width;
    case HoleType::LongSlotted: break;
    }
    return lengthwise ? sizes.long_slot.length : sizes.long_slot.width;
}

bool long_slot_across_force(const HoleRecord& hole, ForceDirection force)
{
    return hole.type == HoleType::LongSlotted && !slot_along_force(hole.orientation, measuring_axis(force));
}

// Takes the nearer of the two edges on the measuring axis, then removes half the hole. In a plate
// 200 mm wide, a 22 mm hole at x = 40 leaves min(40, 160) - 11 = 29 mm. The result is negative
// when the hole runs over the edge.
double clear_distance_to_edge(const HoleRecord& hole, double width, double height,
                              ForceDirection force)
{
    const double length = force == ForceDirection::X ? width : height;
    const double a = along(hole, force);
    return std::min(a, length - a) - hole_length_along_force(hole, force) / 2.0;
}

// Scans all other holes on both sides and keeps the smallest gap. The index must be valid, as it
// is not checked. An empty result means no neighbour in the row, which differs from a gap of zero
// or less.
std::optional<double> clear_distance_to_hole(const std::vector<HoleRecord>& holes,
                                             std::size_t index, ForceDirection force)
{
    const HoleRecord& h = holes[index];
    const double dh = standard_hole_size(h.db);
    const double length = hole_length_along_force(h, force);
    std::optional<double> least;
    for (std::size_t j = 0; j < holes.size(); ++j) {
        if (j == index) continue;
        const double dhj = standard_hole_size(holes[j].db);
        // Row membership uses standard hole sizes even for slots. Two 22 mm holes are in one row
        // below an offset of 0.25 x 44 = 11 mm; at exactly 11 they are not.
        if (!(std::abs(across(h, force) - across(holes[j], force)) < kRowFactor * (dh + dhj))) {
            continue;
        }
        // The gap itself uses the real lengths along the force: centres 70 mm apart with two 22 mm
        // lengths leave 70 - 22 = 48 mm.
        const double lc = std::abs(along(h, force) - along(holes[j], force)) -
                          (length + hole_length_along_force(holes[j], force)) / 2.0;
        if (!least || lc < *least) least = lc;
    }
    return least;
}

StrengthResult calculate_strength(const StrengthInput& in)
{
    validate(in);
    StrengthResult result;
    result.force = in.force;
    result.force_dir = in.force_dir;
    const auto& holes = in.holes;
    // Returning here avoids a division by zero below. The result has no holes, totals or minimum,
    // and failed stays false.
    if (holes.empty()) return result;

    const double n = static_cast<double>(holes.size());
    // Every bolt takes the same share whatever its diameter or position: 120 kN on four bolts is
    // 30 kN each.
    result.force_per_bolt = in.force / n;
    const double fn = result.force_per_bolt;

    double shear_nominal = 0.0, shear_design = 0.0;
    double tension_nominal = 0.0, tension_design = 0.0;
    Sum bearing, edge, hole_sum;

    for (std::size_t i = 0; i < holes.size(); ++i) {
        const HoleRecord& h = holes[i];
        HoleStrength s;
        s.db = h.db;
        s.ab = bolt_area(h.db);
        s.dh = standard_hole_size(h.db);
        s.hole_along = hole_length_along_force(h, in.force_dir);
        s.slot_along = is_slotted(h.type) && slot_along_force(h.orientation, measuring_axis(in.force_dir));
        s.shear = bolt_shear_strength(h, in);
        s.tension = bolt_tension_strength(h.db, in.bolt_fu);

        const bool long_across = long_slot_across_force(h, in.force_dir);
        // Bearing and tear-out must use the same long_across flag, since both of their factors are
        // reduced together.
        s.bearing = part_strength(long_across ? kBearingLongSlotFactor : kBearingFactor, h.db,
                                  long_across, in, fn);
        const double tear = long_across ? kTearOutLongSlotFactor : kTearOutFactor;
        s.edge_tear_out = part_strength(
            tear, clear_distance_to_edge(h, in.width, in.height, in.force_dir), long_across, in, fn);
        // A hole alone in its row has no such check; the field stays empty and can neither govern
        // nor fail.
        if (const auto lc = clear_distance_to_hole(holes, i, in.force_dir)) {
            s.hole_tear_out = part_strength(tear, *lc, long_across, in, fn);
        }

        // The least of bearing, edge and hole tear-out; the first wins a tie.
        s.governing = GoverningPart::Bearing;
        s.governing_design = s.bearing.design;
        if (s.edge_tear_out.design < s.governing_design) {
            s.governing = GoverningPart::EdgeTearOut;
            s.governing_design = s.edge_tear_out.design;
        }
        if (s.hole_tear_out && s.hole_tear_out->design < s.governing_design) {
            s.governing = GoverningPart::HoleTearOut;
            s.governing_design = s.hole_tear_out->design;
        }
        // The governing value is the least of the checks, so this holds exactly when each of them
        // passes.
        s.governing_passes = s.governing_design >= fn;

        // The strict comparison keeps the first hole on a tie; the stored number counts from 1.
        if (!result.minimum || s.governing_design < result.minimum->design) {
            result.minimum = OverallMinimum{s.governing_design, static_cast<int>(i) + 1,
                                            s.governing};
        }

        shear_nominal += s.shear.rn;
        shear_design += s.shear.design;
        tension_nominal += s.tension.rn;
        tension_design += s.tension.design;
        bearing.add(s.bearing);
        edge.add(s.edge_tear_out);
        // This total may therefore cover fewer holes than the others.
        if (s.hole_tear_out) hole_sum.add(*s.hole_tear_out);
        // One failing hole fails the layout, however large the summed strengths are.
        if (!s.bearing.passes || !s.edge_tear_out.passes ||
            (s.hole_tear_out && !s.hole_tear_out->passes)) {
            result.failed = true;
        }
        result.holes.push_back(s);
    }

    // Shear and tension compare the summed design strength with the whole force, so a weak bolt
    // can be made up for by stronger ones. Bearing and tear-out totals below instead pass only if
    // each hole passed on its own share.
    result.shear = total_if_positive(shear_nominal, shear_design, in.force <= shear_design);
    // Tension is computed for every hole in any direction, but only a force along Z turns it into
    // a total that can fail the layout.
    if (in.force_dir == ForceDirection::Z) {
        result.tension =
            total_if_positive(tension_nominal, tension_design, in.force <= tension_design);
    }
    result.bearing = total_if_positive(bearing.nominal, bearing.design, bearing.all_pass);
    result.edge_tear_out = total_if_positive(edge.nominal, edge.design, edge.all_pass);
    result.hole_tear_out = total_if_positive(hole_sum.nominal, hole_sum.design, hole_sum.all_pass);
    // Bearing and tear-out need no test here, because the loop has already set failed for them.
    if ((result.shear && !result.shear->passes) || (result.tension && !result.tension->passes)) {
        result.failed = true;
    }
    return result;
}

}  // namespace kelvaron::bolted
