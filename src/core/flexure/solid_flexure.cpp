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
}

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
    r.Mn = std::min(r.Mp, r.M_cap);
    for (auto [v, name] : {std::pair{r.A, "Section Area (A)"}, {r.I, "Moment of Inertia (I)"},
                           {r.S, "Elastic Section Modulus (S)"}, {r.Z, "Plastic Section Modulus (Z)"},
                           {r.Mp, "Plastic Moment (Mp)"}, {r.Mn, "Nominal Moment (Mn)"}})
        require_finite(v, name);
    return r;
}

}  // namespace kelvaron::flexure
