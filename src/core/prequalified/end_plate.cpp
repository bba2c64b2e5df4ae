/*
 * Checks the bolts of an end-plate moment connection for layout, tension and shear, and returns
 * the numbers with their rows. The connection type fixes the bolt counts, which set the shear and
 * tension areas. Tension is found from the moment and the mean lever arm of the bolt rows. Shear
 * then takes one of two exclusive routes, bearing with an early return or slip resistance, so the
 * fields of the route not taken keep their initial values.
 */
#include "core/prequalified/end_plate.h"

#include <cmath>

#include "core/common/rule_error.h"
#include "core/prequalified/check_rows.h"

namespace kelvaron::prequalified {

namespace {

using seismic::CheckUnit;

// pi d^2 / 4 per bolt, d in m.
double bolt_area_m2(double d_m) { return M_PI * d_m * d_m / 4.0; }

}  // namespace

// Text that matches neither of the first two names falls through to the eight-bolt type without an
// error, so a new item needs its own line here.
EndPlateType parse_end_plate_type(std::string_view english_item)
{
    if (english_item == "BUEEP") return EndPlateType::Unstiffened;
    if (english_item == "BSEEP-4Bolt") return EndPlateType::Stiffened4Bolt;
    return EndPlateType::Stiffened8Bolt;
}

// Unmatched text is likewise taken as slip-critical Class B.
EndPlateShear parse_end_plate_shear(std::string_view english_item)
{
    if (english_item == "Bearing") return EndPlateShear::Bearing;
    if (english_item == "Slip-Critical Class A") return EndPlateShear::SlipClassA;
    return EndPlateShear::SlipClassB;
}

// The total is split evenly: one half is counted on for tension and the other for shear, so no
// bolt is used in both checks.
EndPlateBolts end_plate_bolts(EndPlateType type)
{
    if (type == EndPlateType::Stiffened8Bolt) return {8, 8, 16};
    return {4, 4, 8};
}

double end_plate_bolt_fu(bolted::BoltGrade grade)
{
    return grade == bolted::BoltGrade::A325 ? kEndPlateBoltFuA325 : kEndPlateBoltFuA490;
}

EndPlateResult check_end_plate(const EndPlateInput& in)
{
    require_positive(in.h_w, "h_w");
    require_positive(in.t_bf, "t_bf");
    require_positive(in.M_u, "M_u");
    require_positive(in.V_u, "V_u");
    require_positive(in.d, "bolt_diameter");
    require_positive(in.p_fi, "p_fi");
    require_positive(in.p_fo, "p_fo");
    require_positive(in.g, "g");
    const bool slip = in.shear != EndPlateShear::Bearing;
    // Slip planes matter only to the slip route, and p_b below only to the eight-bolt layout, so
    // each is demanded just where it is used.
    if (slip) require_positive(in.n_s, "n_s");
    const bool eight = in.type == EndPlateType::Stiffened8Bolt;
    if (eight) require_positive(in.p_b, "p_b");

    EndPlateResult r;
    CheckRows rows;
    r.bolts = end_plate_bolts(in.type);
    const double n_t = r.bolts.tension, n_v = r.bolts.shear;

    r.d_b = finite_result(in.h_w + 2.0 * in.t_bf);
    rows.quantity("beam_depth", r.d_b, CheckUnit::Millimetre, {in.h_w, in.t_bf, r.d_b});
    r.d = in.d;
    rows.quantity("bolt_diameter", r.d, CheckUnit::Millimetre, {r.d});
    rows.quantity("n_b", r.bolts.total, CheckUnit::None, {double(r.bolts.total)});
    rows.quantity("n_b_tension", n_t, CheckUnit::None, {n_t});
    rows.quantity("n_b_shear", n_v, CheckUnit::None, {n_v});
    rows.option("surface_class");
    rows.option("thread_position");

    r.Fu = end_plate_bolt_fu(in.grade);
    rows.quantity("f_u_bolt", r.Fu, CheckUnit::Megapascal, {r.Fu});
    // Areas are in m^2, so MPa times area times 1000 gives kN further down.
    const double d_m = r.d / 1000.0;
    r.A_shear = finite_result(n_v * bolt_area_m2(d_m));
    r.A_tension = finite_result(n_t * bolt_area_m2(d_m));
    rows.quantity("a_nb_shear", r.A_shear, CheckUnit::None, {n_v, d_m, r.A_shear});
    rows.quantity("a_nb_tension", r.A_tension, CheckUnit::None, {n_t, d_m, r.A_tension});

    // Layout, clause 10-2-9-3: least edge distance and spacing.
    r.e_min = finite_result(kEndPlateEdgeFactor * r.d);
    r.s_min = finite_result(kEndPlateSpacingFactor * r.d);
    // The distances from bolt to flange are held to the edge minimum, while the gauge and pitch
    // between bolts are held to the spacing minimum.
    rows.check("p_fi", in.p_fi, r.e_min, CheckUnit::Millimetre, at_least(in.p_fi, r.e_min), {in.p_fi, r.d, r.e_min});
    rows.check("p_fo", in.p_fo, r.e_min, CheckUnit::Millimetre, at_least(in.p_fo, r.e_min), {in.p_fo, r.d, r.e_min});
    rows.check("g", in.g, r.s_min, CheckUnit::Millimetre, at_least(in.g, r.s_min), {in.g, r.d, r.s_min});
    if (eight)
        rows.check("p_b", in.p_b, r.s_min, CheckUnit::Millimetre, at_least(in.p_b, r.s_min), {in.p_b, r.d, r.s_min});

    // Bolts in tension, clause 10-3-7-3: the rows of bolts resist M_u about
    // the centre of the compression flange, each row at its own distance.
    const double outer = r.d_b - in.t_bf / 2.0 + in.p_fo;
    // Arms run from mid-thickness of the compression flange. With d_b = 600, t_bf = 20 and both
    // p_fo and p_fi = 50 mm, the outer row is at 600 - 10 + 50 = 640 mm and the inner at 600 - 30
    // - 50 = 520 mm.
    const double inner = r.d_b - 1.5 * in.t_bf - in.p_fi;
    if (eight) r.row_arms = {outer + in.p_b, outer, inner, inner - in.p_b};
    else r.row_arms = {outer, inner};
    // The arms are listed from farthest to nearest, so testing the last one covers them all. A row
    // at or beyond the compression flange centre would have no positive arm, and the check stops
    // before dividing by the mean.
    const double innermost = r.row_arms.back();
    if (!(innermost > 0.0)) throw RuleError("bolt_row_below_compression_flange", {innermost});
    double sum = 0.0;
    for (const double h : r.row_arms) sum += finite_result(h);
    // Each row holds two bolts and is taken at equal force, so total tension is the moment over
    // the mean arm. For the arms above the mean is 580 mm, and M_u = 580 kN·m gives 1000 kN. With
    // eight bolts p_b is added to one arm and taken from another, so the mean stays the same.
    r.lever_arm = finite_result(sum / static_cast<double>(r.row_arms.size()));
    r.T_u = finite_result(in.M_u / (r.lever_arm / 1000.0));
    // The operand list grows with the number of rows, which is why the eight-bolt case has a
    // separate key. Arms are shown in metres, between the moment and the resulting force.
    std::vector<double> operands{in.M_u};
    for (double h : r.row_arms) operands.push_back(h / 1000.0);
    operands.push_back(r.T_u);
    rows.quantity(eight ? "t_u_eight" : "t_u", r.T_u, CheckUnit::Kilonewton, std::move(operands));
    r.F_nt = kEndPlateTensionRatio * r.Fu;
    r.T_n = finite_result(r.F_nt * r.A_tension * 1000.0);
    const double phi_T_n = kPhiEndPlateBolt * r.T_n;
    // As in the shear checks below, the row shows strengths, while the status compares the demand
    // with the reduced strength.
    rows.check("bolt_tension", r.T_n, phi_T_n, CheckUnit::Kilonewton, at_most(r.T_u, phi_T_n),
               {r.F_nt, r.A_tension, phi_T_n});
    rows.quantity("f_nt", r.F_nt, CheckUnit::Megapascal, {r.Fu, r.F_nt});

    if (!slip) {
        // The end-plate bolts are high-strength (A325 or A490).
        const double k = bolted::nominal_shear_factor(bolted::BoltType::HighStrength, in.threads);
        r.F_nv = k * r.Fu;
        rows.quantity("f_nv", r.F_nv, CheckUnit::Megapascal, {k, r.Fu, r.F_nv});
        r.R_n = finite_result(r.F_nv * r.A_shear * 1000.0);
        const double phi_R_n = kPhiEndPlateBolt * r.R_n;
        rows.check("bolt_shear_bearing", r.R_n, phi_R_n, CheckUnit::Kilonewton, at_most(in.V_u, phi_R_n),
                   {r.F_nv, r.A_shear, phi_R_n});
        // Bearing ends here; friction, filler and pretension play no part in it.
        r.rows = rows.take();
        return r;
    }

    // Slip resistance, clause 10-2-9-3-5.
    r.mu = bolted::slip_coefficient(in.shear == EndPlateShear::SlipClassA ? bolted::SurfaceClass::A
                                                                         : bolted::SurfaceClass::B);
    r.h_f = bolted::filler_factor(in.fillers);
    // The last member tells the lookup whether the diameter is a listed size, so a custom diameter
    // must keep its flag set.
    const bolted::Pretension tb = bolted::minimum_pretension({r.d, in.grade, r.Fu, !in.custom_diameter},
                                                             bolted::PretensionLookup::SizeFromListOnly);
    r.T_b = tb.tb;
    r.T_b_from_table = tb.from_table;
    rows.quantity("phi_slip", kPhiEndPlateBolt, CheckUnit::None, {kPhiEndPlateBolt});
    rows.quantity("mu", r.mu, CheckUnit::None, {r.mu});
    rows.quantity("h_f", r.h_f, CheckUnit::None, {r.h_f});
    rows.quantity("t_b", r.T_b, CheckUnit::Kilonewton, {r.T_b});
    rows.quantity("du", kEndPlateDu, CheckUnit::None, {kEndPlateDu});
    // Only the shear half of the bolts is counted, each over n_s slip planes.
    r.R_slip = finite_result(n_v * r.mu * kEndPlateDu * r.h_f * r.T_b * in.n_s);
    const double phi_R = kPhiEndPlateBolt * r.R_slip;
    rows.check("shear_slip", r.R_slip, phi_R, CheckUnit::Kilonewton, at_most(in.V_u, phi_R),
               {n_v, r.mu, r.h_f, r.T_b, in.n_s, phi_R});
    r.rows = rows.take();
    return r;
}

}  // namespace kelvaron::prequalified
