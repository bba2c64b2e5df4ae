#pragma once
// Strong column / weak beam at a joint of a special moment frame, clause
// 10-3-3-3: the columns above and below the joint, their plastic moments
// reduced by their axial stress, must be stronger than the beams that frame
// into it when those reach their peak moments.
//
//   Mpb   = Zb Fyb / 10^6                        kN·m   (10-3-3-3-3)
//   Mpr   = Cpr Ry Mpb                           kN·m
//   Mv    = Vb L / 1000                          kN·m   (shear times lever arm)
//   Mq    = qu1 Sh1² / 2 - qu2 Sh2² / 2          kN·m   (Sh in m; 1 right, 2 left)
//   ΣMpb* = Mpr,left + Mv,left + Mpr,right + Mv,right + Mq
//   Mpc   = Zc (Fyc - Pr·1000 / Ag) / 10^6       kN·m   (10-3-3-3-2)
//   ΣMpc* = Mpc,top + Mpc,bot
//   ΣMpc* / ΣMpb* > 1.0                                 (10-3-3-3-1)
//
// Zb, Zc in mm³, stresses in MPa, Vb and Pr in kN, L and Sh in mm, qu in kN/m,
// Ag in mm². Cpr by the beam connection (cpr.h), Ry by the section family.
// A ratio of exactly 1.0 does not pass.
#include "core/seismic/cpr.h"
#include "core/seismic/design_check_row.h"
#include "core/seismic/seismic_options.h"

#include <vector>

namespace kelvaron::seismic {

inline constexpr double kStrongColumnRatioLimit = 1.0;

struct JointColumn {
    double Zc = 0;   // plastic section modulus, mm³
    double Fyc = 0;  // yield stress, MPa
    double Pr = 0;   // required axial force, kN
    double Ag = 0;   // gross area, mm²
};

struct JointBeam {
    double Zb = 0;   // plastic section modulus, mm³
    double Fyb = 0;  // yield stress, MPa
    double Fub = 0;  // ultimate stress, MPa (not read for WUF-W)
    double Vb = 0;   // shear at the plastic hinge, kN
    double L = 0;    // lever arm of that shear to the column face, mm
    double Sh = 0;   // span taken by the gravity term, mm
    double qu = 0;   // factored distributed load, kN/m
};

struct JointInput {
    JointColumn top;
    JointColumn bottom;
    JointBeam left;
    JointBeam right;
    bool same_columns = false;  // the bottom column takes every top value
    bool same_beams = false;    // the right beam takes every left value
    BeamConnection connection = BeamConnection::WufW;
    SectionFamily section = SectionFamily::RolledTubularBox;
};

struct BeamMoments {
    CprResult cpr;
    double Mpb = 0;
    double Mpr = 0;
    double Mv = 0;
    double gravity = 0;  // qu Sh² / 2 of this beam, kN·m
};

struct ColumnMoments {
    double axial_stress = 0;  // Pr·1000 / Ag, MPa
    double Mpc = 0;
};

struct StrongColumnResult {
    JointInput used;  // the input after the same-member substitutions
    double Ry = 0;
    BeamMoments left;
    BeamMoments right;
    double Mq = 0;  // right gravity term minus left
    double beam_sum = 0;
    ColumnMoments top;
    ColumnMoments bottom;
    double column_sum = 0;
    double ratio = 0;
    CheckStatus status = CheckStatus::NotOk;
    // The fourteen rows, keys and operands:
    //   Ry          {Ry}
    //   C_pr_left   {Cpr}                      (C_pr_right alike)
    //   M_pb_left   {Zb, Fyb, Mpb}             (M_pb_right alike)
    //   M_pr_left   {Cpr, Ry, Mpb, Mpr}        (M_pr_right alike)
    //   M_v_left    {Vb, L, Mv}                (M_v_right alike)
    //   M_pb_star   {Mpr,l, Mv,l, Mpr,r, Mv,r, Mq, ΣMpb*}
    //   M_pc_top    {Zc, Fyc, Pr, Ag, Mpc}     (M_pc_bot alike)
    //   M_pc_star   {Mpc,top, Mpc,bot, ΣMpc*}
    //   Ratio       {ΣMpc*, ΣMpb*, ratio}, design 1.0, with the status
    // Every row but Ratio only reports a value and has no design value (the
    // Cpr rows show their band as text); the moment rows are in kN·m.
    std::vector<DesignCheckRow> rows;
};

// Applies the same-member substitutions (and Fub = 0 for WUF-W), then
// refuses, in this order, a value that is not a finite number above zero:
// RuleError "<field>_not_positive" with the field keys z_c_top, f_yc_top,
// p_r_top, a_g_top, z_c_bot, f_yc_bot, p_r_bot, a_g_bot, z_b_left,
// f_yb_left, f_ub_left (connection Other only), v_b_left, l_left, sh2, qu2,
// z_b_right, f_yb_right, f_ub_right (Other only), v_b_right, l_right, sh1,
// qu1. A beam sum of zero or less (the gravity term cancelling the beam
// moments) gives no meaningful ratio and is refused with
// "beam_moment_sum_not_positive" {ΣMpb*}; a result that is not finite with
// "result_not_finite".
StrongColumnResult check_strong_column_weak_beam(const JointInput& input);

}  // namespace kelvaron::seismic
