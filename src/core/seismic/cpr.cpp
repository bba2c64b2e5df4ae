/*
 * Gets Cpr from the beam's stresses and holds it within its bounds, or takes the fixed WUF-W
 * value, reporting which bound acted.
 */
#include "core/seismic/cpr.h"

#include "core/common/rule_error.h"

#include <cmath>

namespace kelvaron::seismic {

CprResult cpr_from_stresses(double Fy, double Fu)
{
    require_positive(Fy, "fy");
    require_positive(Fu, "fu");
    CprResult r;
    r.raw = (Fy + Fu) / (2.0 * Fy);
    if (!std::isfinite(r.raw)) throw RuleError("cpr_not_finite", {Fy, Fu});
    // Fy 345 and Fu 450 give 1.152, kept; 250 and 400 give 1.3, lowered to 1.2. A ratio exactly on
    // a bound stays Within.
    if (r.raw < kCprMin) {
        r.value = kCprMin;
        r.bound = CprBound::RaisedToMin;
    } else if (r.raw > kCprMax) {
        r.value = kCprMax;
        r.bound = CprBound::LoweredToMax;
    } else {
        r.value = r.raw;
    }
    return r;
}

BeamConnection parse_beam_connection(std::string_view english_item)
{
    return english_item == "WUF-W" ? BeamConnection::WufW : BeamConnection::Other;
}

CprResult cpr_for_connection(BeamConnection connection, double Fy, double Fu)
{
    if (connection == BeamConnection::WufW) return {0.0, kCprWufW, CprBound::Within};
    return cpr_from_stresses(Fy, Fu);
}

}  // namespace kelvaron::seismic
