/*
 * Finds the shear strength of a round tube from its design wall thickness. The wall fixes the area
 * and D/t, these give two buckling stresses, and the larger one is capped by the yield stress
 * before it is multiplied by the area. The geometry check has to come first, because the later
 * formulas rely on a wall thinner than the radius.
 */
#include "core/shear/round_hollow.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"
#include "core/shear/web_shear.h"

#include <cmath>

namespace kelvaron::shear {

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

TubeWeld parse_tube_weld(std::string_view english_item)
{
    return english_item == "Electric Arc" ? TubeWeld::ElectricArc : TubeWeld::SubmergedArc;
}

double design_wall_thickness(TubeWeld weld, double t_nominal)
{
    return weld == TubeWeld::ElectricArc ? kElectricArcThicknessFactor * t_nominal : t_nominal;
}

RoundHollowShearResult round_hollow_shear(const RoundHollowShearInput& in)
{
    require_positive(in.D, "D");
    require_positive(in.t_nominal, "t_nominal");
    require_positive(in.Lv, "Lv");
    require_positive(in.E, "E");
    require_positive(in.Fy, "Fy");
    // Testing the nominal wall is enough, because the weld factor can only thin it. This keeps D −
    // t positive in the area.
    if (!(2.0 * in.t_nominal < in.D)) {
        throw RuleError("wall_not_below_half_diameter", {in.t_nominal, in.D});
    }

    RoundHollowShearResult out;
    out.t = design_wall_thickness(in.weld, in.t_nominal);
    out.Ag = require_finite(kPi * out.t * (in.D - out.t), Quantity::SectionArea);
    out.D_t = require_finite(in.D / out.t, Quantity::Slenderness);  // above 2: the wall is below D/2

    // A longer Lv lowers Fcr1 but leaves Fcr2 alone, so Fcr2 acts as a floor for long spans. With
    // D = 200, t = 10, Lv = 800 and E = 200000, Fcr1 is about 3783 and Fcr2 about 1744 MPa; Fy =
    // 250 then caps Fcr at 150.
    const double span_root = std::sqrt(in.Lv / in.D);
    out.Fcr1 = require_finite(kShortSpanBucklingFactor * in.E /
                                  (span_root * std::pow(out.D_t, kShortSpanExponent)), Quantity::Stress);
    out.Fcr2 =
        require_finite(kLongSpanBucklingFactor * in.E / std::pow(out.D_t, kLongSpanExponent), Quantity::Stress);
    out.Fcr_max = require_finite(kRoundShearYieldFactor * in.Fy, Quantity::Stress);

    const bool short_span = out.Fcr1 >= out.Fcr2;
    const double buckling = short_span ? out.Fcr1 : out.Fcr2;
    // A tie with the cap is reported as yielding, and a tie between the two buckling stresses as
    // short span. Neither tie changes Fcr.
    if (buckling < out.Fcr_max) {
        out.Fcr = buckling;
        out.governing = short_span ? RoundShearGoverning::ShortSpanBuckling
                                   : RoundShearGoverning::LongSpanBuckling;
    } else {
        out.Fcr = out.Fcr_max;
        out.governing = RoundShearGoverning::ShearYielding;
    }
    out.Vn = require_positive_strength(
        require_finite(units::kN_from_N(kRoundShearAreaFactor * out.Fcr * out.Ag), Quantity::ShearStrength));
    return out;
}

}  // namespace kelvaron::shear
