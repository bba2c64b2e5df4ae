/*
 * Checks a column base plate's bearing on concrete in one pass: bad input is refused first, then
 * the support area, the strength and the verdict are built up in the result. Each step reads
 * fields set by the steps before it, so their order matters. The load is turned into N because the
 * strengths come out in N.
 */
#include "core/baseplate/bearing.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"

#include <algorithm>
#include <cmath>

namespace kelvaron::baseplate {

namespace {

bool non_negative(double v) { return std::isfinite(v) && v >= 0.0; }

}  // namespace

PlateType parse_plate_type(std::string_view english_text)
{
    return english_text == "Attached to Edge" ? PlateType::AttachedToEdge
                                              : PlateType::DetachedFromEdge;
}

BasePlateResult base_plate_bearing(const BasePlateInput& in)
{
    if (!(is_positive(in.B) && is_positive(in.H) && is_positive(in.fc) && is_positive(in.h) &&
          non_negative(in.Pu))) {
        throw RuleError("invalid_input", {in.B, in.H, in.fc, in.h, in.Pu});
    }
    const bool detached = in.type == PlateType::DetachedFromEdge;
    // An attached plate may carry any x and L: they are not checked and the result reports them as
    // 0.
    if (detached && !(non_negative(in.x) && non_negative(in.L))) {
        throw RuleError("invalid_detached", {in.x, in.L});
    }

    BasePlateResult r;
    r.type = in.type;
    r.B = in.B;
    r.H = in.H;
    r.fc = in.fc;
    r.h = in.h;
    r.x = detached ? in.x : 0.0;
    r.L = detached ? in.L : 0.0;
    r.Pu = in.Pu;
    r.Pu_N = require_finite(units::N_from_kN(in.Pu), Quantity::Force);

    r.A1 = require_finite(in.B * in.H, Quantity::SectionArea);
    // An attached plate keeps the defaults, PlateArea and spread 0. With h = 500, x = 300 and L =
    // 600, full = 1000 and edge = 300, so the rule is EdgeLimited and the spread 300.
    if (detached) {
        const double full = kSpreadPerDepth * in.h;
        const double edge = std::min(in.x, in.L);
        r.rule = edge >= full ? BearingAreaRule::FullSpread : BearingAreaRule::EdgeLimited;
        r.spread = std::min(edge, full);
    }
    r.A2 = require_finite((in.B + 2.0 * r.spread) * (in.H + 2.0 * r.spread), Quantity::SectionArea);

    r.area_ratio_root = require_finite(std::sqrt(r.A2 / r.A1), Quantity::Ratio);
    r.Pp_spread = require_finite(kBearingCoefficient * in.fc * r.A1 * r.area_ratio_root, Quantity::BearingStrength);
    r.Pp_cap = require_finite(kBearingCap * in.fc * r.A1, Quantity::BearingStrength);
    // The cap governs once sqrt(A2/A1) passes 1.7/0.85 = 2; on a tie, capped stays false.
    r.capped = r.Pp_cap < r.Pp_spread;
    r.Pp = std::min(r.Pp_spread, r.Pp_cap);
    r.phi_Pp = kPhiBearing * r.Pp;

    r.status = r.Pu_N <= r.phi_Pp ? BearingStatus::Safe : BearingStatus::Unsafe;
    r.exceeds = r.status == BearingStatus::Unsafe;
    return r;
}

}  // namespace kelvaron::baseplate
