/*
 * Gives the nominal moment of a solid rectangular or round bar. calculate_solid_flexure builds the
 * section properties and takes the capped yielding moment as the starting strength; only for a
 * rectangle deeper than it is wide does bar_lateral_torsional_buckling get the chance to lower it.
 * That helper reads S, Mp_cap and Mn from the shared result, so it must run after they are set.
 */
#include "core/flexure/solid_flexure.h"

#include <algorithm>
#include <cmath>

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"

namespace kelvaron::flexure {

using units::kNm_from_Nmm;

namespace {
constexpr double kPi = 3.14159265358979323846;

// The three ranges of Lb d/t^2 for a rectangle bent about its major axis.
void bar_lateral_torsional_buckling(const SolidInput& in, SolidResult& r)
{
    require_non_negative(in.Lb, "Lb");
    require_positive(in.Cb, "Cb");
    const double e_fy = in.E / in.Fy;
    r.lambda = in.Lb * in.H / (in.B * in.B);
    r.lambda_p = kBarInelasticLimit * e_fy;
    r.lambda_r = kBarElasticLimit * e_fy;
    const double My = kNm_from_Nmm(in.Fy * r.S);
    if (r.lambda <= r.lambda_p) {
        r.range = BarLtbRange::NoBuckling;
        r.Mn_ltb = r.Mp_cap;
    } else if (r.lambda <= r.lambda_r) {
        r.range = BarLtbRange::Inelastic;
        // For B = 20, H = 100, Lb = 2000, Cb = 1 and E/Fy = 833, lambda is 500 and the factor on
        // My is 1.52 - 0.274 * 500/833 = 1.356, below the 1.5 at which Mp_cap would cut in.
        r.Mn_ltb = std::min(in.Cb * (kBarInelasticA - kBarInelasticB * r.lambda / e_fy) * My, r.Mp_cap);
    } else {
        r.range = BarLtbRange::Elastic;
        // At lambda_r with Cb = 1 this is Fy, while the inelastic line ends at 0.9994 My, so the
        // two ranges join closely.
        r.Fcr = kBarElasticFactor * in.E * in.Cb / r.lambda;
        r.Mn_ltb = std::min(kNm_from_Nmm(r.Fcr * r.S), r.Mp_cap);
    }
    r.Mn = std::min(r.Mn, r.Mn_ltb);
}

}  // namespace

SolidResult calculate_solid_flexure(const SolidInput& in)
{
    SolidResult r;
    if (in.shape == SolidShape::Rectangle) {
        require_positive(in.B, "B");
        require_positive(in.H, "H");
        require_positive(in.E, "E");
        require_positive(in.Fy, "Fy");
        r.A = in.B * in.H;
        r.I = in.B * std::pow(in.H, 3) / 12;
        r.S = r.I / (in.H / 2);
        r.Z = in.B * in.H * in.H / 4;
    } else {
        require_positive(in.D, "D");
        require_positive(in.E, "E");
        require_positive(in.Fy, "Fy");
        r.A = kPi * in.D * in.D / 4;
        r.I = kPi * std::pow(in.D, 4) / 64;
        r.S = r.I / (in.D / 2);
        r.Z = std::pow(in.D, 3) / 6;
    }
    r.Mp = kNm_from_Nmm(r.Z * in.Fy);
    r.M_cap = kNm_from_Nmm(kSolidYieldCap * in.Fy * r.S);
    r.Mp_cap = std::min(r.Mp, r.M_cap);
    r.Mn = r.Mp_cap;
    r.major_axis = in.shape == SolidShape::Rectangle && in.H > in.B;
    if (r.major_axis) bar_lateral_torsional_buckling(in, r);
    // The operands are tested as well as Mn, because min can hide an overflow in one of them.
    // Without the buckling check Mn_ltb is still 0 and passes.
    for (auto [v, name] : {std::pair{r.A, Quantity::SectionArea}, {r.I, Quantity::SecondMoment},
                           {r.S, Quantity::SectionModulus}, {r.Z, Quantity::SectionModulus},
                           {r.Mp, Quantity::FlexuralStrength}, {r.Mn_ltb, Quantity::FlexuralStrength},
                           {r.Mn, Quantity::FlexuralStrength}})
        require_finite(v, name);
    return r;
}

}  // namespace kelvaron::flexure
