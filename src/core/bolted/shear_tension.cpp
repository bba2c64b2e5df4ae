/*
 * Checks each bolt of a group against tension and shear acting together and finds the most heavily
 * used one. The group forces are shared equally, turned into stresses on the bolt's own area and
 * divided by the design stresses; the sum of the two ratios decides. Reduced strengths are worked
 * out alongside for reporting and do not enter the pass test.
 */
#include "core/bolted/shear_tension.h"

#include "core/common/rule_error.h"
#include "core/common/units.h"

#include <algorithm>
#include <cmath>

namespace kelvaron::bolted {

namespace {

bool is_slotted(HoleType type) { return type == HoleType::ShortSlotted || type == HoleType::LongSlotted; }

// Positive input can still overflow, or a tiny diameter can give an area of 0. An overflow in fnt
// or fnv shows up in the reduced values tested here.
void require_all_finite(const BoltInteraction& b)
{
    for (double v : {b.fut, b.fuv, b.fnt_reduced, b.fnv_reduced, b.phi_rnt, b.phi_rnv, b.ratio}) {
        if (!std::isfinite(v)) throw RuleError("interaction_not_finite", {v});
    }
}

}  // namespace

// Compares the two components by size alone. A horizontal slot under 30 and 40 kN gets 0.7, under
// 40 and 40 it keeps 1.0.
double hole_shear_factor(HoleType hole, SlotOrientation slot, double vx, double vy)
{
    if (hole == HoleType::Oversized) return kOversizedShearFactor;
    if (!is_slotted(hole)) return 1.0;
    const double ax = std::abs(vx), ay = std::abs(vy);
    const bool vertical = slot == SlotOrientation::Vertical;
    if ((!vertical && ay > ax) || (vertical && ax > ay)) return kSlotAcrossShearFactor;
    return 1.0;
}

InteractionResult check_shear_tension(const InteractionInput& in)
{
    if (in.bolts.empty()) throw RuleError("no_bolts");
    require_positive(in.fu, "bolt_ultimate_strength");
    require_non_negative(in.tu, "tensile_force");
    require_non_negative(in.vx, "shear_force_x");
    require_non_negative(in.vy, "shear_force_y");

    const double n = static_cast<double>(in.bolts.size());
    InteractionResult result;
    for (std::size_t k = 0; k < in.bolts.size(); ++k) {
        const InteractionBolt& bolt = in.bolts[k];
        require_positive(bolt.db, "bolt_diameter");
        BoltInteraction b;
        b.ab = bolt_area(bolt.db);
        b.tu = in.tu / n;
        b.vx = in.vx / n;
        b.vy = in.vy / n;
        b.v = std::hypot(b.vx, b.vy);
        // A share of 60 kN on a 20 mm bolt (314.16 mm^2) gives 191 MPa.
        b.fut = units::N_from_kN(b.tu) / b.ab;
        b.fuv = units::N_from_kN(b.v) / b.ab;
        b.fnt = kFntFactor * in.fu;
        b.fnv_factor = nominal_shear_factor(bolt.bolt_type, bolt.threads);
        const double fnv_base = b.fnv_factor * in.fu;
        b.hole_factor = hole_shear_factor(bolt.hole, bolt.slot, b.vx, b.vy);
        b.fnv = fnv_base * b.hole_factor;
        b.tension_ratio = b.fut / (kPhiInteraction * b.fnt);
        b.shear_ratio = b.fuv / (kPhiInteraction * b.fnv);
        // Each strength is reduced by the other action's ratio. A ratio up to 0.3 costs nothing,
        // and 0.4 leaves a factor of 0.9.
        b.fnt_reduced = b.fnt * std::min(kInteractionIntercept - b.shear_ratio, 1.0);
        b.fnv_reduced = b.fnv * std::min(kInteractionIntercept - b.tension_ratio, 1.0);
        b.phi_rnt = units::kN_from_N(kPhiInteraction * b.fnt_reduced * b.ab);
        b.phi_rnv = units::kN_from_N(kPhiInteraction * b.fnv_reduced * b.ab);
        b.ratio = b.tension_ratio + b.shear_ratio;
        b.passes = b.ratio <= 1.0;
        // Must come before the comparison below, where a NaN ratio would compare false and go
        // unnoticed.
        require_all_finite(b);
        if (k == 0 || b.ratio > result.max_ratio) {
            result.max_ratio = b.ratio;
            result.critical = static_cast<int>(k);
        }
        result.bolts.push_back(b);
    }
    result.passes = result.max_ratio <= 1.0;
    return result;
}

}  // namespace kelvaron::bolted
