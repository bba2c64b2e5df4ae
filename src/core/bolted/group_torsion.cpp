/*
 * Finds the stress and force in each bolt of a group loaded by an in-plane torque and a shear
 * force, and compares the force with the bolt's design resistance. A first pass validates the
 * bolts and sums their areas, which gives the centroid; a second sums the polar moment about it.
 * The last pass needs both totals, since a bolt's share depends on the whole group.
 */
#include "core/bolted/group_torsion.h"

#include "core/bolted/bolt_holes.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"

#include <cmath>

namespace kelvaron::bolted {

namespace {

// Coordinates are compared exactly, so bolts a tiny distance apart count as separate points and
// take the general route.
bool all_at_one_point(const std::vector<TorsionBolt>& bolts)
{
    for (const TorsionBolt& b : bolts)
        if (b.x != bolts.front().x || b.y != bolts.front().y) return false;
    return true;
}

void require_finite_value(double v) { require_finite_result(v, "torsion_not_finite"); }

}  // namespace

GroupTorsionResult check_group_torsion(const GroupTorsionInput& in)
{
    if (in.bolts.empty()) throw RuleError("no_bolts");
    if (!std::isfinite(in.torque)) throw RuleError("torque_not_finite", {in.torque});
    if (!std::isfinite(in.px) || !std::isfinite(in.py)) throw RuleError("shear_force_not_finite", {in.px, in.py});
    require_positive(in.fn_factor, "nominal_shear_factor");

    GroupTorsionResult r;
    double sum_ax = 0.0, sum_ay = 0.0;
    for (const TorsionBolt& b : in.bolts) {
        require_positive(b.db, "bolt_diameter");
        require_positive(b.fu, "bolt_ultimate_strength");
        if (!std::isfinite(b.x) || !std::isfinite(b.y)) throw RuleError("bolt_coordinate_not_finite", {b.x, b.y});
        const double ab = require_positive(bolt_area(b.db), "bolt_area");
        r.area += ab;
        sum_ax += ab * b.x;
        sum_ay += ab * b.y;
    }
    require_finite_value(r.area);
    r.one_point = all_at_one_point(in.bolts);
    if (r.one_point) {
        // The point is the centroid, exactly: no rounding leaves a J above zero.
        r.xc = in.bolts.front().x;
        r.yc = in.bolts.front().y;
        r.j = 0.0;
    } else {
        r.xc = sum_ax / r.area;
        r.yc = sum_ay / r.area;
        for (const TorsionBolt& b : in.bolts) {
            const double dx = b.x - r.xc, dy = b.y - r.yc;
            r.j += bolt_area(b.db) * (dx * dx + dy * dy);
        }
    }
    require_finite_value(r.xc);
    require_finite_value(r.yc);
    require_finite_value(r.j);
    const bool torque = in.torque != 0.0;
    // J can also come out as zero for distinct points so close that their squared distances
    // underflow. The test stands before the loop that divides by J.
    if (torque && !(r.j > 0.0)) throw RuleError("polar_moment_zero", {in.torque});

    // Direct shear is one stress for the whole group, so a larger bolt takes more force, in
    // proportion to its area.
    const double fnvx = units::N_from_kN(in.px) / r.area;
    const double fnvy = units::N_from_kN(in.py) / r.area;
    const double t_nmm = units::Nmm_from_kNmm(in.torque);
    double largest = 0.0;
    r.safe = true;
    for (std::size_t k = 0; k < in.bolts.size(); ++k) {
        const TorsionBolt& bolt = in.bolts[k];
        BoltTorsion b;
        b.ab = bolt_area(bolt.db);
        b.fnvx = fnvx;
        b.fnvy = fnvy;
        if (torque) {
            // Two 20 mm bolts at x = 0 and 100 have J = 314.16 x 2 x 50^2 = 1.571e6. A torque of
            // 1000 kN-mm then gives futy = -31.8 and +31.8 MPa, or 10 kN each, and 2 x 10 x 50
            // restores the 1000.
            b.futx = -t_nmm * (bolt.y - r.yc) / r.j;
            b.futy = t_nmm * (bolt.x - r.xc) / r.j;
        }
        b.fut = std::hypot(b.futx + b.fnvx, b.futy + b.fnvy);
        b.force = units::kN_from_N(b.fut * b.ab);
        b.fn = in.fn_factor * bolt.fu;
        b.phi_rn = units::kN_from_N(kPhiGroupShear * b.fn * b.ab);
        for (double v : {b.fnvx, b.fnvy, b.futx, b.futy, b.fut, b.force, b.phi_rn}) require_finite_value(v);
        // A diameter so small that its resistance rounds to nothing has no ratio.
        if (!(b.phi_rn > 0.0)) throw RuleError("design_resistance_not_positive", {bolt.db});
        b.safe = b.force <= b.phi_rn;
        r.safe = r.safe && b.safe;
        // The critical bolt is chosen by stress alone, not by its ratio to resistance. With mixed
        // fu, a weaker bolt may be unsafe while another is critical, so read each bolt's own safe
        // flag.
        if (b.fut > largest) {
            largest = b.fut;
            r.critical = static_cast<int>(k);
        }
        r.bolts.push_back(b);
    }
    return r;
}

}  // namespace kelvaron::bolted
