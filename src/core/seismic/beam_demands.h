#pragma once
// Seismic demands of a moment-frame beam by frame class (moment frames,
// 10-3-3), from its plastic moment, its expected-yield ratio Ry and its
// factored distributed load.
//
// Plastic moment, typed or from the plates (Fy of the section, mm, MPa):
//   symmetric I:  h = hw + 2 tf,  Zx = bf tf (h - tf) + tw hw² / 4
//   unequal I:    Zx of the shared unequal-flange rule (sections/plastic_modulus.h)
//   Mp = Fy Zx / 10^6 kN·m
// Distributed load: qu typed, or qu = 1.2 D + 1.0 L + 0.2 S (kN/m).
// Lengths Lcf, Lh, Sh in mm (hence the factors 1000 and 0.001).
//
// Ordinary frame (Mp1 at the connection, full length Lcf):
//   VECL = 2·1.1 Ry Mp1 / Lcf        Mr = 1.1 Ry Mp1
//   Vr   = qu Lcf / 2 + 2 Mr / Lcf
// Intermediate frame (Mp2 at the hinge, Lh between hinges, hinge offset Sh):
//   Cpr typed, or (Fy + Fu)/(2 Fy) held within [1.1, 1.2] (cpr.h)
//   Mpb = Mp2     Mpr = Cpr Ry Mpb     VECL = 2·1.1 Ry Mp2 / Lh
//   Vpr = qu Lh / 2 + 2 Mpr / Lh + qu Sh
//   Mr  = Cpr Ry Mp + Vpr Sh + qu Sh² / 2
// Special frame:
//   Mpb = Mp2     Mpr = 1.1 Ry Mpb     Mhr = 1.1 Ry Mp     VECL = 2 Mpr / Lh
//   Vhr = qu Lh / 2 + 2 Mhr / Lh + qu Sh      Mr = 1.1 Ry Mp
#include "core/seismic/cpr.h"
#include "core/seismic/seismic_options.h"
#include "core/sections/plastic_modulus.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaron::seismic {

inline constexpr double kOrdinaryOverstrength = 1.1;  // the 1.1 of 1.1 Ry Mp
inline constexpr double kQuDead = 1.2;
inline constexpr double kQuLive = 1.0;
inline constexpr double kQuSnow = 0.2;

// Where the plastic moment comes from: "User Input (Mp Direct)",
// "I-Section Symmetric", "I-Section Asymmetric".
enum class PlasticMomentSource { Typed, SymmetricI, UnequalFlangeI };

// Any text but the two section modes is the typed mode.
PlasticMomentSource parse_plastic_moment_source(std::string_view english_item);

struct SymmetricIPlates {
    double bf = 0;
    double tf = 0;
    double hw = 0;  // clear web height
    double tw = 0;
};

struct TypedMoments {
    double Mp1 = 0;  // at the connection (ordinary frames)
    double Mp2 = 0;  // at the hinge (intermediate and special frames)
    double Mp = 0;
};

struct CprChoice {
    bool manual = false;
    double typed = 0;  // used unchanged, no bounds
    double Fy = 0;
    double Fu = 0;
};

struct QuChoice {
    bool manual = false;
    double typed = 0;
    double D = 0;
    double L = 0;
    double S = 0;
};

struct BeamDemandInput {
    PlasticMomentSource source = PlasticMomentSource::Typed;
    std::optional<FrameType> frame;          // empty: no frame rows
    std::optional<SectionFamily> section;    // empty: Ry 1.2
    SymmetricIPlates symmetric;
    sections::UnequalFlangeI unequal;
    double Fy_section = 0;
    TypedMoments typed;
    CprChoice cpr;
    double Lcf = 0;
    double Lh = 0;
    double Sh = 0;
    QuChoice qu;
};

// One result row: its key, its value and the numbers of its symbolic formula
// in the order listed with the keys below.
struct DemandRow {
    std::string key;
    double value = 0;
    std::vector<double> operands;
};

// The plastic moment computed from plates.
struct SectionMoment {
    double h = 0;
    double Zx = 0;
    double Mp = 0;
    // Unequal flanges only: areas and the plastic axis above the bottom face.
    double A_top = 0, A_bot = 0, A_web = 0, A = 0;
    double yp = 0;
};

struct BeamDemandResult {
    double Ry = 0;
    std::optional<SectionMoment> section;  // in the two section modes
    TypedMoments moments;                  // Mp1, Mp2, Mp after the section replaces them
    double qu = 0;
    std::optional<CprResult> cpr;          // intermediate frame, computed Cpr
    double Cpr = 0;                        // intermediate frame: the Cpr used
    double Mpb = 0, Mpr = 0, Mhr = 0;
    double VECL = 0;
    double Vr = 0;   // ordinary: Vr; intermediate: Vpr; special: Vhr
    double Mr = 0;
    // Rows in order, keys and operands:
    //   ry              {Ry}
    //   zx_symmetric    {bf, tf, h, tw, hw, Zx}       section modes:
    //   zx_unequal      {Zx}                            one of these two
    //   mp_section      {Fy, Zx, Mp}
    //   qu_manual       {qu}   or   qu_combined {D, L, S, qu}
    // ordinary:
    //   mp1 {Mp1}; vecl_ordinary {Ry, Mp1, Lcf, VECL}; mr_ordinary {Ry, Mp1, Mr};
    //   vr {qu, Lcf, Mr, Vr}
    // intermediate:
    //   cpr_manual {Cpr}  or  cpr_computed {Fy, Fu, Cpr};
    //   mp2 {Mp2}; mp {Mp}; mpb {Mpb}; mpr_intermediate {Cpr, Ry, Mpb, Mpr};
    //   vecl_intermediate {Ry, Mp2, Lh, VECL}; vpr {qu, Lh, Mpr, Sh, Vpr};
    //   mr_intermediate {Cpr, Ry, Mp, Vpr, Sh, qu, Mr}
    // special:
    //   mp2 {Mp2}; mp {Mp}; mpb {Mpb}; mpr_special {Ry, Mpb, Mpr};
    //   mhr {Ry, Mp, Mhr}; vecl_special {Mpr, Lh, VECL}; vhr {qu, Lh, Mhr, Sh, Vhr};
    //   mr_special {Ry, Mp, Mr}
    std::vector<DemandRow> rows;
};

// Refusals (RuleError), all before any row is made:
//  - unequal flanges: "invalid_section_dimensions" unless h, A_top, A_bot,
//    A_web, A, the six plates and Fy are finite and above zero; values
//    {h, A_top, A_bot, A_web, A, bf_top, bf_bot, tf_top, tf_bot, hw, tw, Fy};
//    "invalid_plastic_axis" {yp}; "invalid_zx" {Zx, bf_top, bf_bot, tf_top,
//    tf_bot, hw, tw};
//  - symmetric I: "invalid_section_dimensions" {h, bf, tf, hw, tw, Fy} unless
//    all are finite and above zero; "invalid_zx" {Zx, bf, tf, hw, tw};
//  - "invalid_mp1" / "invalid_mp2" / "invalid_mp" {value} for a moment the
//    frame uses that is not finite;
//  - "<name>_not_positive" for a length the frame divides by (lcf, lh),
//    "sh_negative", "qu_not_finite", a computed Cpr's "fy_not_positive" /
//    "fu_not_positive", "cpr_not_finite" for a typed Cpr;
//  - "result_not_finite" {value} when a demand overflows.
BeamDemandResult calculate_seismic(const BeamDemandInput& input);

}  // namespace kelvaron::seismic
