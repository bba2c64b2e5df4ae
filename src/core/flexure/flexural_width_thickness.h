#pragma once
// Width-to-thickness classification of the elements of flexural members,
// table 10-2-2-3, cases 10 to 21, with the flange buckling coefficient kc and
// the flange stress FL. r = sqrt(E/Fy).
//
//   case element                                ratio               lambda_p   lambda_r
//   10   flanges of rolled I, channels, tees    (b/2)/t             0.38 r     1.0 r
//   11   flanges of built-up I                  bf_top/(2 tf_top)   0.38 r     0.95 sqrt(kc E/FL)
//   12   legs of single angles                  b/t                 0.54 r     0.91 r
//   13   flanges of I and channels, minor axis  (b/2)/t             0.38 r     1.0 r
//   14   stems of tees (b = stem depth d)       d/t                 0.84 r     1.52 r
//   15   webs of doubly symmetric I, channels   hw/tw               3.76 r     5.70 r
//   16   webs of singly symmetric I             hc/tw               see below  5.70 r
//   17   flanges of rectangular hollow sections (B-3t)/t, (H-3t)/t  1.12 r     1.40 r
//   18   cover plates, diaphragm plates         b/t                 1.12 r     1.40 r
//   19   webs of rectangular hollow and boxes   (B-2t)/t, (H-2t)/t  2.42 r     5.70 r
//   20   round hollow sections (b = D)          D/t                 0.07 E/Fy  0.31 E/Fy
//   21   flanges of box sections                (B-2t)/t, (H-2t)/t  1.12 r     1.49 r
//
// Case 16: lambda_p = (hc/hp) r / (0.54 Mp/My - 0.09)^2, at most lambda_r,
// with My = Fy Sxc and Mp = Fy Zx of the plates (top flange in compression).
// Cases 17, 19, 21 classify both wall pairs against the same limits; the
// section takes the worse class.
//   kc = 4/sqrt(hw/tw), held between 0.35 and 0.76
//   FL = 0.7 Fy when Sxt/Sxc > 0.7, else Fy Sxt/Sxc but at least 0.5 Fy
#include <optional>

#include "core/flexure/element_status.h"
#include "core/flexure/unequal_i_section.h"

namespace kelvaron::flexure {

inline constexpr int kFirstFlexuralCase = 10;
inline constexpr int kLastFlexuralCase = 21;
inline constexpr double kKcMin = 0.35;
inline constexpr double kKcMax = 0.76;
inline constexpr double kFLRatioLimit = 0.7;  // Sxt/Sxc above which FL = 0.7 Fy
inline constexpr double kFLHigh = 0.7;        // FL / Fy
inline constexpr double kFLLow = 0.5;         // least FL / Fy

// 4/sqrt(hw/tw) held between 0.35 and 0.76. Refuses hw or tw not above zero
// with "hw_not_positive" / "tw_not_positive".
double kc(double hw, double tw);

// Refuses Fy, Sxt or Sxc not above zero ("<name>_not_positive").
double FL(double Fy, double Sxt, double Sxc);

// The dimensions a case reads (mm): b, t for cases 10, 12, 13, 14, 18, 20
// (14: b is the stem depth d; 20: b is the outside diameter D); B, H, t for
// 17, 19, 21; the six plates for 11 and 16; hw, tw (in `plates`) for 15.
struct FlexuralElementInput {
    int table_case = kFirstFlexuralCase;
    double E = 0.0, Fy = 0.0;
    double b = 0.0, t = 0.0;
    double B = 0.0, H = 0.0;
    UnequalFlangeI plates;
};

struct FlexuralClassification {
    int table_case = 0;
    double lambda = 0.0, lambda_p = 0.0, lambda_r = 0.0;
    ElementStatus status = ElementStatus::Compact;  // of the section (the worse pair)
    // Cases 17, 19, 21: the second wall pair and the class of each pair.
    std::optional<double> lambda_h;
    std::optional<ElementStatus> status_b, status_h;
    // Case 11.
    std::optional<double> kc, FL;
    // Cases 11 and 16.
    std::optional<double> Sxt, Sxc;
    // Case 16: the web depths and moments of its compact limit (N.mm), and
    // whether lambda_p was held at lambda_r.
    std::optional<double> hc, hp, Mp, My;
    bool lambda_p_capped = false;
};

// Refuses with
//   "case_out_of_range" (values: the case) for a case outside 10 to 21;
//   "<name>_not_positive" for a needed dimension, E or Fy that is not a
//   finite number above zero;
//   "width_not_positive" (values: the ratio) when a wall of cases 17, 19, 21
//   has no flat width left (B or H at most 3 t, or 2 t);
//   "web_height_not_positive" (values: hc, hp) in case 16 when the elastic or
//   plastic neutral axis lies in the compression flange;
//   "no_compact_limit" in case 16 when 0.54 Mp/My - 0.09 is zero;
//   "non_finite_result" when the arithmetic overflows.
FlexuralClassification width_thickness_limits(const FlexuralElementInput& in);

}  // namespace kelvaron::flexure
