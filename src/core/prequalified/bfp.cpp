/*
 * Checks a bolted flange plate moment connection and returns both the numbers and an ordered list
 * of rows. The input is tested first, then one result record is filled step by step, each step
 * reading fields that earlier ones stored: beam depth feeds the flange force, and pretension and
 * friction feed the bolt strengths. The web shear plate comes last and only if its data is
 * complete, because it reuses the slip decision, friction and pretension settled for the flange
 * bolts. A limit that is not met becomes a row status and the run goes on; bad input or a
 * non-finite result throws.
 */
#include "core/prequalified/bfp.h"

#include <algorithm>
#include <cmath>

#include "core/bolted/spacing.h"
#include "core/common/rule_error.h"
#include "core/prequalified/check_rows.h"

namespace kelvaron::prequalified {

namespace {

using seismic::CheckUnit;

// The plate fields have a code of their own because zero is allowed there. Without this test a NaN
// length would compare as not greater than zero, and the plate would be dropped silently.
void require_finite_plate(double v) { require_finite_result(v, "shear_plate_not_finite"); }

double fnv_factor(bolted::ThreadStatus threads)
{
    return threads == bolted::ThreadStatus::InShearPlane ? kBfpShearThreadsIn : kBfpShearThreadsOut;
}

// Sum of y^2 over a line of nb bolts at spacing p about its middle, times
// the bolt area: with n_c = nb/2 (even) A p^2/6 n_c (2 n_c + 1)(2 n_c - 1),
// with n_c = (nb - 1)/2 (odd) 2 A p^2 n_c (n_c + 1)(2 n_c + 1)/6.
double line_polar_moment(double nb, double area, double p, double& n_c, bool& even)
{
    // nb reaches this point as a whole number of at least 2, so the remainder test is exact and
    // the sum is above zero. For 4 bolts n_c = 2 and the factor on A p^2 is 2 x 5 x 3 / 6 = 5,
    // matching 2 (0.5^2 + 1.5^2); for 3 bolts n_c = 1 and it is 2.
    even = std::fmod(nb, 2.0) == 0.0;
    if (even) {
        n_c = nb / 2.0;
        return area * p * p / 6.0 * n_c * (2.0 * n_c + 1.0) * (2.0 * n_c - 1.0);
    }
    n_c = (nb - 1.0) / 2.0;
    return 2.0 * area * p * p * n_c * (n_c + 1.0) * (2.0 * n_c + 1.0) / 6.0;
}

void shear_plate_rows(const BfpInput& in, BfpResult& r, CheckRows& rows)
{
    const BfpShearPlate& sp = in.plate;
    const double d_s = in.d_s;
    // Shear yielding of the plate over its length.
    r.t_plate = finite_result(in.V_u / (kPhiShearPlate * kShearYieldRatio * sp.F_ypv * sp.L_w / 1000.0));
    rows.quantity("shear_plate_thickness", r.t_plate, CheckUnit::Millimetre, {in.V_u, sp.F_ypv, sp.L_w, r.t_plate});
    r.T_uc = finite_result(in.V_u * (sp.L_w / 2.0) / 1000.0);
    rows.quantity("torsional_shear", r.T_uc, CheckUnit::KilonewtonMetre, {in.V_u, sp.L_w, r.T_uc});

    // The area is needed in both units: MPa times m^2 times 1000 gives kN for the strength, while
    // the stresses and J below work in N and mm.
    const double A_m2 = M_PI * (d_s / 1000.0) * (d_s / 1000.0) / 4.0;
    const double A = A_m2 * 1e6;  // mm^2
    // Strength of a single bolt. The slip branch reads mu, h_f and T_b from the result, so
    // check_bfp must have set them before calling.
    r.R_nv = r.slip_flange ? finite_result(r.mu * kBfpDu * r.h_f * r.T_b * in.n_s)
                           : finite_result(fnv_factor(in.threads) * in.Fu * A_m2 * 1000.0);
    const double T_uc_kNmm = r.T_uc * 1000.0;
    // A zero strength would put a zero under the square root's fraction and end in a
    // "result_not_finite" refusal, so that case gets a failed row instead and the layout rows
    // still follow.
    if (r.R_nv > 0.0) {
        // Sized for the torque alone. With V_u = 200 kN and L_w = 300 mm the torque is 30000
        // kN·mm; for R_nv = 100 kN and p = 75 mm the root of 6 x 30000 / 7500 = 24 is 4.9, so 5
        // bolts.
        const double count = std::ceil(std::sqrt(kBoltLineFactor * T_uc_kNmm / (kPhiShearPlate * r.R_nv * sp.p)));
        // The floor of two also protects the division by J: for one bolt both Y and J would be
        // zero.
        r.nb = finite_result(std::max(kLeastShearPlateBolts, count));
        rows.quantity("num_shear_bolts", r.nb, CheckUnit::None, {T_uc_kNmm, r.R_nv, sp.p, r.nb});
        double n_c = 0;
        bool even = false;
        r.J = finite_result(line_polar_moment(r.nb, A, sp.p, n_c, even));
        rows.quantity(even ? "polar_moment_even" : "polar_moment_odd", r.J, CheckUnit::None, {A, sp.p, n_c, r.J});
        r.f_uv = finite_result(in.V_u * 1000.0 / (r.nb * A));
        rows.quantity("shear_stress_direct", r.f_uv, CheckUnit::Megapascal, {in.V_u, r.nb, A, r.f_uv});
        // Distance from the middle of the line to its outermost bolt, where the torque stress
        // peaks: 5 bolts at 75 mm give 150 mm.
        const double Y = (r.nb - 1.0) * sp.p / 2.0;
        r.f_ut = finite_result(r.T_uc * 1e6 * Y / r.J);
        rows.quantity("torsional_stress", r.f_ut, CheckUnit::Megapascal, {T_uc_kNmm, Y, r.J, r.f_ut});
        // The two stresses act at right angles. Direct shear did not enter the bolt count, so this
        // comparison can still fail. In the example above, f_uv = 40000 / A and f_ut = 80000 / A
        // combine to about 89400 / A, under the limit of 100000 / A.
        r.f_ur = finite_result(std::hypot(r.f_uv, r.f_ut));
        rows.quantity("resultant_stress", r.f_ur, CheckUnit::Megapascal, {r.f_uv, r.f_ut, r.f_ur});
        r.stress_limit = finite_result(kPhiShearPlate * r.R_nv * 1000.0 / A);
        rows.check("shear_bolt_stress_check", r.f_ur, r.stress_limit, CheckUnit::Megapascal,
                   at_most(r.f_ur, r.stress_limit), {r.f_ur, r.R_nv, A, r.stress_limit});
    } else {
        // No bolt strength: no count can carry the torque.
        rows.failed("num_shear_bolts_none", CheckUnit::None, {T_uc_kNmm, r.R_nv, sp.p});
    }

    // Layout of the shear plate, clause 10-2-9-3, with t the plate thickness.
    const double least_spacing = std::max(bolted::kMinCentreFactor * d_s, d_s);
    rows.check("shear_center_to_center", sp.p, least_spacing, CheckUnit::Millimetre, at_least(sp.p, least_spacing),
               {d_s, least_spacing});
    bolted::HoleRecord hole;
    hole.db = d_s;
    hole.type = sp.hole;
    const double least_edge = bolted::required_edge_distance(hole, sp.edge);
    // Recovers the part of the least edge distance beyond the diameter multiple, purely as an
    // operand to show; the comparison uses least_edge.
    const double addition = least_edge - (sp.edge == bolted::EdgeType::Sheared ? bolted::kShearedEdgeFactor
                                                                                 : bolted::kRolledEdgeFactor) * d_s;
    rows.check(sp.edge == bolted::EdgeType::Sheared ? "shear_min_edge_sheared" : "shear_min_edge_rolled", in.edge,
               least_edge, CheckUnit::Millimetre, at_least(in.edge, least_edge), {d_s, addition, least_edge});
    const bolted::SpacingLimits lim = bolted::spacing_limits(sp.environment);
    // Both upper limits grow with the thickness computed from shear yielding, not with a typed
    // one, until the fixed cap takes over.
    const double max_edge = finite_result(std::min(lim.edge_factor * r.t_plate, lim.edge_cap));
    rows.check("shear_max_edge", in.edge, max_edge, CheckUnit::Millimetre, at_most(in.edge, max_edge),
               {lim.edge_factor, r.t_plate, lim.edge_cap, max_edge});
    const double max_spacing = finite_result(std::min(lim.centre_factor * r.t_plate, lim.centre_cap));
    rows.check("shear_max_center_to_center", sp.p, max_spacing, CheckUnit::Millimetre, at_most(sp.p, max_spacing),
               {lim.centre_factor, r.t_plate, lim.centre_cap, max_spacing});
}

}  // namespace

// L_c enters no formula, yet leaving it at zero switches the whole plate part off. Zero or
// negative values count as absent and are not refused.
bool BfpShearPlate::present() const { return L_w > 0.0 && L_c > 0.0 && F_ypv > 0.0 && p > 0.0; }

double bfp_least_span_depth_ratio(seismic::FrameType frame)
{
    return frame == seismic::FrameType::Special ? kBfpMinSpanDepthSpecial : kBfpMinSpanDepthIntermediate;
}

BfpResult check_bfp(const BfpInput& in)
{
    require_positive(in.h_w, "h_w");
    require_positive(in.t_w, "t_w");
    require_positive(in.b_bf, "b_bf");
    require_positive(in.t_bf, "t_bf");
    require_positive(in.span, "span");
    require_positive(in.M_u, "M_u");
    require_positive(in.V_u, "V_u");
    require_positive(in.d_f, "d_f");
    require_positive(in.d_s, "d_s");
    require_positive(in.Fu, "Fu");
    require_positive(in.n, "n");
    require_positive(in.s_b, "s_b");
    require_positive(in.edge, "edge");
    // Zero is accepted because the bearing route needs neither value. On the slip route it makes
    // V_n zero, and the flange bolt check then fails since T_u is positive.
    require_non_negative(in.T_b, "T_b");
    require_non_negative(in.n_s, "n_s");
    for (double v : {in.plate.L_w, in.plate.L_c, in.plate.F_ypv, in.plate.p}) require_finite_plate(v);

    BfpResult r;
    CheckRows rows;

    // Beam limits, clause 10-3-7-3-1.
    r.d_b = finite_result(in.h_w + 2.0 * in.t_bf);
    rows.quantity("beam_depth", r.d_b, CheckUnit::Millimetre, {in.h_w, in.t_bf, r.d_b});
    rows.check("beam_depth_limit", r.d_b, kBfpMaxBeamDepth, CheckUnit::Millimetre, at_most(r.d_b, kBfpMaxBeamDepth),
               {r.d_b});
    rows.check("flange_thickness_limit", in.t_bf, kBfpMaxFlangeThickness, CheckUnit::Millimetre,
               at_most(in.t_bf, kBfpMaxFlangeThickness), {in.t_bf});
    // The span is in metres and the depth in millimetres, hence the 1000: 6 m over 600 mm gives
    // 10, which passes both frame limits.
    r.span_depth = finite_result(in.span * 1000.0 / r.d_b);
    r.least_ratio = bfp_least_span_depth_ratio(in.frame);
    rows.check("span_depth_ratio", r.span_depth, r.least_ratio, CheckUnit::None, at_least(r.span_depth, r.least_ratio),
               {r.span_depth, r.least_ratio});

    // Plastic hinge and protected zone, welds.
    r.S_h = finite_result(in.edge + (in.n / 2.0 - 1.0) * in.s_b);
    // n bolts stand in n/2 rows with one gap fewer than rows: 8 bolts at 75 mm with a 40 mm edge
    // give 40 + 3 x 75 = 265 mm.
    rows.quantity("plastic_hinge", r.S_h, CheckUnit::Millimetre, {in.edge, in.n, in.s_b, r.S_h});
    r.protected_zone = finite_result(r.S_h + r.d_b);
    rows.quantity("protected_zone", r.protected_zone, CheckUnit::Millimetre, {r.S_h, r.d_b, r.protected_zone});
    r.weld_distance = std::min(r.d_b, kBfpWeldDistanceFlanges * in.b_bf);
    rows.quantity("weld_distance", r.weld_distance, CheckUnit::Millimetre, {r.d_b, in.b_bf, r.weld_distance});
    // The 6 mm floor governs for webs thinner than 8 mm.
    r.weld_size = std::max(kBfpWeldSizeRatio * in.t_w, kBfpLeastWeldSize);
    rows.quantity("weld_thickness", r.weld_size, CheckUnit::Millimetre, {in.t_w, r.weld_size});

    // The flange force and the pretension of the flange-plate bolts.
    const double d_bm = r.d_b / 1000.0;
    r.T_u = finite_result(in.M_u / d_bm);
    rows.quantity("shear_force", r.T_u, CheckUnit::Kilonewton, {in.M_u, d_bm, r.T_u});
    // A typed pretension is used as it stands and leaves T_b_from_table false; the other standards
    // ignore the typed value.
    if (in.standard == BoltStandard::Manual) {
        r.T_b = in.T_b;
    } else {
        const auto grade = in.standard == BoltStandard::A325 ? bolted::BoltGrade::A325 : bolted::BoltGrade::A490;
        const bolted::Pretension tb =
            bolted::minimum_pretension({in.d_f, grade, in.Fu, false}, bolted::PretensionLookup::WholeMillimetres);
        r.T_b = tb.tb;
        r.T_b_from_table = tb.from_table;
    }
    rows.quantity("pretension_force", r.T_b, CheckUnit::Kilonewton, {r.T_b});

    const bool slip = in.connection == bolted::ConnectionType::SlipCritical;
    if (slip) {
        r.mu = bolted::slip_coefficient(in.surface);
        r.h_f = bolted::filler_factor(in.fillers);
        rows.quantity("friction_coefficient", r.mu, CheckUnit::None, {r.mu});
        rows.quantity("filler_plate_factor", r.h_f, CheckUnit::None, {r.h_f});
    }
    // Both conditions are needed. Slip-critical with ordinary bolts still gets the friction rows
    // above but is checked in bearing, here and in the shear plate.
    r.slip_flange = slip && in.bolt_type == bolted::BoltType::HighStrength;

    // Flange-plate bolts against the flange force.
    const double A_f = in.n * M_PI * (in.d_f / 1000.0) * (in.d_f / 1000.0) / 4.0;
    if (r.slip_flange) {
        // Shown as a row only; it does not enter the slip resistance.
        const double F_nt = kBfpTensionRatio * in.Fu;
        rows.quantity("tensile_stress", F_nt, CheckUnit::Megapascal, {in.Fu, F_nt});
        r.phi_flange = kPhiBfpSlip;
        r.V_n = finite_result(r.mu * kBfpDu * r.h_f * r.T_b * in.n_s * in.n);
        const double design = r.phi_flange * r.V_n;
        // The row shows V_n and its design value, but the status comes from comparing T_u with the
        // design value.
        rows.check("bolt_shear_flange_slip", r.V_n, design, CheckUnit::Kilonewton, at_most(r.T_u, design),
                   {r.mu, kBfpDu, r.h_f, r.T_b, in.n_s, in.n, design});
    } else {
        const double k = fnv_factor(in.threads);
        const double F_nv = k * in.Fu;
        rows.quantity("shear_stress", F_nv, CheckUnit::Megapascal, {k, in.Fu, F_nv});
        r.phi_flange = kPhiBfpBearing;
        // Example: Fu = 800 MPa with threads in the shear plane gives 360 MPa; 8 bolts of 20 mm
        // have 0.002513 m^2, so V_n is about 905 kN and the design value 814 kN.
        r.V_n = finite_result(F_nv * A_f * 1000.0);
        const double design = r.phi_flange * r.V_n;
        rows.check("bolt_shear_flange_bearing", r.V_n, design, CheckUnit::Kilonewton, at_most(r.T_u, design),
                   {F_nv, A_f, design});
    }

    r.plate_present = in.plate.present();
    if (r.plate_present) shear_plate_rows(in, r, rows);
    r.rows = rows.take();
    return r;
}

}  // namespace kelvaron::prequalified
