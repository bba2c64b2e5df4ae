/*
 * Checks the column web between the beam flanges of a moment-frame joint for shear strength and
 * for thickness. The inputs are validated first, then moments and forces become a shear demand and
 * a load ratio, and that ratio together with the inelastic option picks one of four strength
 * formulas. No state is kept between calls.
 */
#include "core/seismic/panel_zone.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/common/rule_error.h"
#include "core/common/units.h"

namespace kelvaron::seismic {

namespace {

double finite(double value) { return require_finite_result(value, "result_not_finite"); }

// Values the chosen frame and option do not use go unchecked, so a zero Zcx is accepted for an
// ordinary frame.
void require_inputs(const PanelZoneInput& in)
{
    const PanelColumn& c = in.column;
    const PanelDemands& d = in.demands;
    for (auto [value, name] : {std::pair{c.Fy, "Fy"}, {c.dc, "dc"}, {c.tw, "tw"}, {c.Ag, "Ag"}, {d.db1, "db1"},
                               {d.db2, "db2"}, {d.Mr1, "Mr1"}, {d.Mr2, "Mr2"}, {d.Vr, "Vr"}, {d.Pr, "Pr"},
                               {in.dz, "dz"}, {in.wz, "wz"}})
        require_positive(value, name);
    if (in.inelastic) {
        require_positive(c.bcf, "bcf");
        require_positive(c.tcf, "tcf");
    }
    if (in.frame == FrameType::Special) {
        require_positive(d.Prc, "Prc");
        require_positive(d.Mrby, "Mrby");
        require_positive(c.Zcx, "Zcx");
    }
}

}  // namespace

PanelZoneResult check_panel_zone(const PanelZoneInput& in)
{
    require_inputs(in);
    const PanelColumn& c = in.column;
    const PanelDemands& d = in.demands;
    const bool special = in.frame == FrameType::Special;

    PanelZoneResult r;
    // A moment in kN·m times 1000 over a depth in mm gives kN: 300 kN·m on a 500 mm beam adds 600
    // kN.
    r.Vrp = finite(d.Mr1 * units::kNewtonsPerKilonewton / d.db1 + d.Mr2 * units::kNewtonsPerKilonewton / d.db2 -
                   d.Vr);
    r.Py = finite(units::kN_from_N(c.Ag * c.Fy));
    if (special) {
        r.Mpcx = finite(units::kNm_from_Nmm(c.Fy * c.Zcx));
        r.r = finite(d.Prc / r.Py + d.Mrby / *r.Mpcx);
    } else {
        r.r = finite(d.Pr / r.Py);
    }
    // A ratio of exactly 1 still passes and leaves a reduction of 0.4 (elastic) or 0.7
    // (inelastic).
    if (r.r > kPanelMaxLoadRatio) throw RuleError("load_ratio_above_one", {r.r});

    if (in.inelastic) {
        r.F = finite(1.0 + kPanelFlangeFactor * c.bcf * c.tcf * c.tcf / (d.db1 * c.dc * c.tw));
        if (r.r <= kPanelInelasticLimit) {
            r.strength_case = PanelStrengthCase::Inelastic;
        } else {
            r.strength_case = PanelStrengthCase::InelasticReduced;
            r.reduction = kPanelInelasticBase - kPanelInelasticSlope * r.r;
        }
    } else if (r.r <= kPanelElasticLimit) {
        r.strength_case = PanelStrengthCase::Elastic;
    } else {
        r.strength_case = PanelStrengthCase::ElasticReduced;
        // For r = 0.6 this gives 0.8.
        r.reduction = kPanelElasticBase - r.r;
    }
    // F and reduction stay at their default 1 in the branches that do not set them, so one
    // expression serves all four cases.
    r.Rn = finite(units::kN_from_N(kPanelShearFactor * c.Fy * c.dc * c.tw * r.F * r.reduction));
    r.Phi = special ? kPanelPhiSpecial : kPanelPhiOther;
    r.PhiRn = finite(r.Phi * r.Rn);
    r.adequate = r.PhiRn >= r.Vrp;
    r.tz_min = finite((in.dz + in.wz) / kPanelThicknessDivisor);
    r.thick_enough = c.tw >= r.tz_min;
    return r;
}

}  // namespace kelvaron::seismic
