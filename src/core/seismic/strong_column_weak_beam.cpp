/*
 * Compares the plastic moments of the columns at a joint with the peak moments of the beams
 * framing into it. The input is first copied into the result and normalised there, then validated,
 * and both the calculation and the report rows read that copy. Each beam and column is worked out
 * by the same helper, and the sums, the ratio and the status follow. The rows are built last, from
 * the finished result.
 */
#include "core/seismic/strong_column_weak_beam.h"

#include "core/common/rule_error.h"
#include "core/common/units.h"

#include <cmath>
#include <string>

namespace kelvaron::seismic {

namespace {

constexpr double kMillimetresPerMetre = 1000.0;

// The suffix completes the key named in a refusal: with "top", a zero Zc is reported under
// z_c_top.
void require_column(const JointColumn& c, const char* suffix)
{
    const std::string s(suffix);
    require_positive(c.Zc, "z_c_" + s);
    require_positive(c.Fyc, "f_yc_" + s);
    require_positive(c.Pr, "p_r_" + s);
    require_positive(c.Ag, "a_g_" + s);
}

// Sh and qu are keyed by beam number instead of side: "2" for the left beam, "1" for the right.
// Fub is required only for connection Other, as WUF-W has it set to zero beforehand.
void require_beam(const JointBeam& b, const char* side, const char* span_index,
                  BeamConnection connection)
{
    const std::string s(side);
    require_positive(b.Zb, "z_b_" + s);
    require_positive(b.Fyb, "f_yb_" + s);
    if (connection == BeamConnection::Other) require_positive(b.Fub, "f_ub_" + s);
    require_positive(b.Vb, "v_b_" + s);
    require_positive(b.L, "l_" + s);
    require_positive(b.Sh, std::string("sh") + span_index);
    require_positive(b.qu, std::string("qu") + span_index);
}

BeamMoments beam_moments(const JointBeam& b, BeamConnection connection, double Ry)
{
    BeamMoments m;
    m.cpr = cpr_for_connection(connection, b.Fyb, b.Fub);
    m.Mpb = units::kNm_from_Nmm(b.Zb * b.Fyb);
    m.Mpr = m.cpr.value * Ry * m.Mpb;
    m.Mv = b.Vb * b.L / kMillimetresPerMetre;
    // The load is per metre, so the span must be in metres before squaring: 20 kN/m over 500 mm
    // gives 20 · 0.25 / 2 = 2.5 kN·m.
    const double sh_m = b.Sh / kMillimetresPerMetre;
    m.gravity = b.qu * (sh_m * sh_m) / 2.0;
    return m;
}

ColumnMoments column_moments(const JointColumn& c)
{
    ColumnMoments m;
    // With Pr = 2000 kN on 20000 mm² the stress is 100 MPa; Fyc = 350 MPa then leaves 250 MPa, and
    // Zc = 4,000,000 mm³ gives Mpc = 1000 kN·m. A stress above Fyc makes Mpc negative and so
    // lowers the column sum.
    m.axial_stress = units::N_from_kN(c.Pr) / c.Ag;
    m.Mpc = units::kNm_from_Nmm(c.Zc * (c.Fyc - m.axial_stress));
    return m;
}

// Design value and status are left at the row's defaults; only the Ratio row fills them in
// afterwards.
DesignCheckRow report(std::string key, double nominal, CheckUnit unit,
                      std::vector<double> operands)
{
    DesignCheckRow row;
    row.key = std::move(key);
    row.nominal = nominal;
    row.unit = unit;
    row.operands = std::move(operands);
    return row;
}

// Needs the ratio and status already set, since it copies values and computes nothing.
void add_rows(StrongColumnResult& r)
{
    const auto& u = r.used;
    const auto kNm = CheckUnit::KilonewtonMetre;
    auto& rows = r.rows;
    rows.push_back(report("Ry", r.Ry, CheckUnit::None, {r.Ry}));
    rows.push_back(report("C_pr_left", r.left.cpr.value, CheckUnit::None, {r.left.cpr.value}));
    rows.push_back(report("C_pr_right", r.right.cpr.value, CheckUnit::None, {r.right.cpr.value}));
    rows.push_back(report("M_pb_left", r.left.Mpb, kNm, {u.left.Zb, u.left.Fyb, r.left.Mpb}));
    rows.push_back(report("M_pb_right", r.right.Mpb, kNm, {u.right.Zb, u.right.Fyb, r.right.Mpb}));
    rows.push_back(report("M_pr_left", r.left.Mpr, kNm,
                          {r.left.cpr.value, r.Ry, r.left.Mpb, r.left.Mpr}));
    rows.push_back(report("M_pr_right", r.right.Mpr, kNm,
                          {r.right.cpr.value, r.Ry, r.right.Mpb, r.right.Mpr}));
    rows.push_back(report("M_v_left", r.left.Mv, kNm, {u.left.Vb, u.left.L, r.left.Mv}));
    rows.push_back(report("M_v_right", r.right.Mv, kNm, {u.right.Vb, u.right.L, r.right.Mv}));
    rows.push_back(report("M_pb_star", r.beam_sum, kNm,
                          {r.left.Mpr, r.left.Mv, r.right.Mpr, r.right.Mv, r.Mq, r.beam_sum}));
    rows.push_back(report("M_pc_top", r.top.Mpc, kNm,
                          {u.top.Zc, u.top.Fyc, u.top.Pr, u.top.Ag, r.top.Mpc}));
    rows.push_back(report("M_pc_bot", r.bottom.Mpc, kNm,
                          {u.bottom.Zc, u.bottom.Fyc, u.bottom.Pr, u.bottom.Ag, r.bottom.Mpc}));
    rows.push_back(report("M_pc_star", r.column_sum, kNm,
                          {r.top.Mpc, r.bottom.Mpc, r.column_sum}));
    DesignCheckRow ratio = report("Ratio", r.ratio, CheckUnit::None,
                                  {r.column_sum, r.beam_sum, r.ratio});
    ratio.design = kStrongColumnRatioLimit;
    ratio.status = r.status;
    rows.push_back(std::move(ratio));
}

}  // namespace

StrongColumnResult check_strong_column_weak_beam(const JointInput& input)
{
    StrongColumnResult r;
    // A reference into the result, so the substitutions below also show in the operands of the
    // rows.
    JointInput& u = r.used;
    u = input;
    // Substituting before validation means that the replaced member's own entries are never
    // checked and may be left at zero.
    if (u.same_columns) u.bottom = u.top;
    if (u.same_beams) u.right = u.left;
    if (u.connection == BeamConnection::WufW) {
        u.left.Fub = 0.0;
        u.right.Fub = 0.0;
    }

    require_column(u.top, "top");
    require_column(u.bottom, "bot");
    require_beam(u.left, "left", "2", u.connection);
    require_beam(u.right, "right", "1", u.connection);

    r.Ry = expected_yield_ratio(u.section);
    r.left = beam_moments(u.left, u.connection, r.Ry);
    r.right = beam_moments(u.right, u.connection, r.Ry);
    // The right beam's gravity moment adds to the demand, the left one's
    // relieves it.
    r.Mq = r.right.gravity - r.left.gravity;
    r.beam_sum = r.left.Mpr + r.left.Mv + r.right.Mpr + r.right.Mv + r.Mq;
    r.top = column_moments(u.top);
    r.bottom = column_moments(u.bottom);
    r.column_sum = r.top.Mpc + r.bottom.Mpc;

    // Tested before the sign of the beam sum, so that a NaN is refused as not finite and not as a
    // sum that is not positive.
    for (double v : {r.left.Mpr, r.left.Mv, r.right.Mpr, r.right.Mv, r.Mq, r.beam_sum, r.top.Mpc,
                     r.bottom.Mpc, r.column_sum}) {
        if (!std::isfinite(v)) throw RuleError("result_not_finite", {v});
    }
    if (!(r.beam_sum > 0.0)) throw RuleError("beam_moment_sum_not_positive", {r.beam_sum});
    r.ratio = r.column_sum / r.beam_sum;
    // Two finite sums can still overflow here when the beam sum is tiny.
    if (!std::isfinite(r.ratio)) throw RuleError("result_not_finite", {r.ratio});
    r.status = check_status(r.ratio > kStrongColumnRatioLimit);
    add_rows(r);
    return r;
}

}  // namespace kelvaron::seismic
