/*
 * Checks each bolt of a pretensioned group against slip while tension relieves its clamping force.
 * The equal shares and the force direction are fixed once for the group; each bolt then gets its
 * own pretension, factors and slip resistance. The loop also tracks the critical bolt, with
 * separation outranking any ratio, and that bolt alone settles whether the group passes.
 */
#include "core/bolted/slip_tension.h"

#include "core/bolted/strength.h"
#include "core/common/rule_error.h"

#include <cmath>

namespace kelvaron::bolted {

namespace {

void require_all_finite(const BoltSlip& b)
{
    // A separated bolt has no ratio, so 0 stands in for it in this test.
    for (double v : {b.tb, b.tu, b.vu, b.ksc, b.phi_rnv, b.ratio.value_or(0.0)}) {
        if (!std::isfinite(v)) throw RuleError("slip_not_finite", {v});
    }
}

}  // namespace

double slip_hole_phi(HoleType hole, SlotOrientation slot, ForceDirection direction)
{
    switch (hole) {
    case HoleType::Standard: return kPhiSlipStandard;
    case HoleType::Oversized: return kPhiSlipOversized;
    case HoleType::ShortSlotted: return slot_along_force(slot, direction) ? kPhiSlipOversized : kPhiSlipStandard;
    // Long slots take the same factor in either direction, so slot_along_force is not asked.
    case HoleType::LongSlotted: break;
    }
    return kPhiSlipLongSlot;
}

SlipTensionResult check_slip_tension(const SlipTensionInput& in)
{
    if (in.bolts.empty()) throw RuleError("no_bolts");
    require_non_negative(in.tu, "tensile_force");
    require_non_negative(in.vx, "shear_force_x");
    require_non_negative(in.vy, "shear_force_y");

    const double n = static_cast<double>(in.bolts.size());
    SlipTensionResult result;
    // The forces have been checked as non-negative, so they compare without abs; equal ones count
    // as X.
    result.direction = in.vx >= in.vy ? ForceDirection::X : ForceDirection::Y;
    const double tu = in.tu / n;
    const double vu = std::hypot(in.vx / n, in.vy / n);
    bool critical_separated = false;
    double critical_ratio = 0.0;
    for (std::size_t k = 0; k < in.bolts.size(); ++k) {
        const SlipBolt& bolt = in.bolts[k];
        require_positive(bolt.db, "bolt_diameter");
        if (bolt.slip_planes < 1) throw RuleError("slip_plane_count_not_positive", {double(bolt.slip_planes)});
        BoltSlip b;
        b.fub = bolt.grade == BoltGrade::A325 ? kSlipA325Fub : kSlipA490Fub;
        const Pretension tb = minimum_pretension({bolt.db, bolt.grade, b.fub, bolt.size_from_list},
                                                 PretensionLookup::SizeFromListOnly);
        b.tb = tb.tb;
        b.tb_from_table = tb.from_table;
        b.mu = slip_coefficient(bolt.surface);
        b.hf = filler_factor(bolt.fillers);
        b.du = kDu;
        b.phi = slip_hole_phi(bolt.hole, bolt.slot, result.direction);
        b.ns = bolt.slip_planes;
        b.tu = tu;
        b.vu = vu;
        // With Tb = 142 and Du = 1.13 this is 160.46 kN. A tension share of 40 leaves ksc = 0.751,
        // and with phi 1, mu 0.3, hf 1 and one plane the resistance is 36.1 kN.
        const double clamping = b.du * b.tb * kSlipBoltsPerShare;
        // Tested before dividing: at or past separation the clamping force is
        // gone (and Du Tb > tu >= 0 below it).
        b.separated = !(tu < clamping);
        // Guards the division; a bolt without clamping force is already marked separated, as tu is
        // at least 0.
        b.ksc = clamping > 0.0 ? 1.0 - tu / clamping : 0.0;
        // A separated bolt keeps its defaults: zero resistance, no ratio, not passing.
        if (!b.separated) {
            b.phi_rnv = b.phi * b.mu * b.du * b.hf * b.tb * b.ns * b.ksc;
            b.ratio = b.vu / b.phi_rnv;
            b.passes = *b.ratio <= 1.0;
        }
        require_all_finite(b);
        // The first separated bolt, else the first of the largest ratio.
        if (k == 0) {
            // The first bolt sets the standard. For 0.8, separated, 1.2, separated, the second
            // becomes critical and stays so, because a separated critical bolt closes the branch
            // below. That branch reads the ratio just when the bolt is not separated, so it is
            // present.
            critical_separated = b.separated;
            critical_ratio = b.ratio.value_or(0.0);
        } else if (!critical_separated && (b.separated || *b.ratio > critical_ratio)) {
            result.critical = static_cast<int>(k);
            critical_separated = b.separated;
            critical_ratio = b.ratio.value_or(0.0);
        }
        result.bolts.push_back(b);
    }
    // Both tests are needed, since a separated critical bolt carries a ratio of 0 here.
    result.passes = !critical_separated && critical_ratio <= 1.0;
    return result;
}

}  // namespace kelvaron::bolted
