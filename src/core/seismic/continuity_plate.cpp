/*
 * Sizes a continuity plate in one forward pass: flange force, required area, required thickness,
 * then the limit checks. Later steps read fields set by earlier ones, so their order matters. A
 * limit that is not met is returned as a status, while bad input or overflow throws.
 */
#include "core/seismic/continuity_plate.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/common/rule_error.h"
#include "core/common/units.h"

namespace kelvaron::seismic {

namespace {

double finite(double value) { return require_finite_result(value, "result_not_finite"); }

constexpr double kMillimetresPerMetre = 1000.0;

}  // namespace

ContinuityPlateResult design_continuity_plate(const ContinuityPlateInput& in)
{
    for (auto [value, name] : {std::pair{in.M_f, "M_f"}, {in.d_star, "d_star"}, {in.b, "b"}, {in.t_beam, "t_beam"},
                               {in.Fy, "Fy"}, {in.E, "E"}, {in.Ry, "Ry"}})
        require_positive(value, name);
    const bool single = in.faces == PlateFaces::Single;

    ContinuityPlateResult r;
    r.Phi = in.frame == FrameType::Special ? kContinuityPhiSpecial : kContinuityPhiOther;
    r.P_f = finite(in.M_f / (in.d_star / kMillimetresPerMetre));
    // kN over MPa needs the factor 1000 to give mm²: 900 kN with Phi 0.9 and Fy 250 gives 4000
    // mm².
    r.A_g = finite(r.P_f / (r.Phi * in.Fy) * units::kNewtonsPerKilonewton);
    r.t = finite(r.A_g / in.b);
    r.t_min = (single ? kSingleFaceThicknessRatio : kDoubleFaceThicknessRatio) * in.t_beam;
    r.thickness = check_status(r.t >= r.t_min);
    r.length = in.d_star;
    r.width = check_status(in.b >= (single ? kSingleFaceWidthRatio : kDoubleFaceWidthRatio) * in.t_beam);
    r.weld = r.t <= kFilletWeldMaxThickness ? PlateWeld::FilletAllowed : PlateWeld::FullPenetration;
    // Must stay ahead of the division by r.t below.
    if (!(r.t > 0.0)) throw RuleError("thickness_not_positive", {r.t});  // an area too small for a double
    // Uses the required thickness, as the input carries no plate thickness.
    r.b_over_t = finite(in.b / r.t);
    r.b_over_t_limit = finite((single ? kSingleFaceSlendernessFactor : kDoubleFaceSlendernessFactor) *
                              std::sqrt(in.E / (in.Ry * in.Fy)));
    r.slenderness = check_status(r.b_over_t <= r.b_over_t_limit);
    return r;
}

}  // namespace kelvaron::seismic
