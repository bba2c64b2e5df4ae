#pragma once
// Design strength of a fillet weld, clause 10-2-9 (equation 10-2-9-5):
// n parallel longitudinal lines of length L and, optionally, one transverse
// line of length L_trans, with equal legs a1 or unequal legs a1, a2.
//
//   Le_long  = n beta L    (beta of the long-weld rule for L against a1;
//                           each line at most 180 a1)
//   Le_trans = L_trans     (once, unreduced)
//   Le_total = Le_long + Le_trans
//   te       = 0.707 a1, or a1 a2 / sqrt(a1^2 + a2^2) with unequal legs
//   phi Rn   = 0.75 (0.6 Fue te Le_total) / 1000     kN
//
// The size and length rules of weld_rules.h add warnings (legs a1 then a2,
// the longitudinal length before the transverse one); none stops the design.
#include "core/welded/weld_rules.h"

#include <vector>

namespace kelvaron::welded {

struct FilletWeldInput {
    double a1 = 0.0;           // first leg, mm
    bool asymmetric = false;   // unequal legs
    double a2 = 0.0;           // second leg, mm; read only while `asymmetric`
    double L = 0.0;            // length of one longitudinal line, mm (0: none)
    bool transverse = false;   // a transverse line is welded
    double L_trans = 0.0;      // its length, mm; read only while `transverse`
    double n = 1.0;            // number of longitudinal lines (>= 1, may be fractional)
    PlateThickness plate;      // t is always needed; `ignored` drops the size bounds
    bool dynamic_loading = false;
    FueChoice fue;
};

struct FilletWeldResult {
    // The inputs as used: a2 = a1 with equal legs, L_trans = 0 without a
    // transverse line.
    double a1 = 0.0, a2 = 0.0;
    bool asymmetric = false;
    double L = 0.0, L_trans = 0.0, n = 1.0, t = 0.0;
    bool thickness_ignored = false;
    bool transverse = false;

    WeldSizeLimits limits;
    double min_effective_length = 0.0;  // 4 a1
    LongWeldReduction reduction;        // of L against a1
    double Le_long = 0.0;               // n beta L, mm
    double Le_trans = 0.0;              // mm
    double Le_total = 0.0;              // mm
    double te = 0.0;                    // mm
    double Fue = 0.0;                   // MPa
    double phi = kPhiWeld;
    double Awe = 0.0;                   // te Le_total, mm^2
    double phi_Rn = 0.0;                // kN
    std::vector<WeldWarning> warnings;  // in the order of the rules
};

// The design strength. Refuses with RuleError("invalid_input", {...}) when
// n < 1, a1 <= 0, a2 <= 0 with unequal legs, a length is negative (L, or
// L_trans with a transverse line), no line carries load (L = 0 without a
// transverse line of positive length), or t <= 0. A custom Fue of zero or
// less is refused as "invalid_input" too. Throws NonFiniteValue on overflow.
FilletWeldResult fillet_weld_strength(const FilletWeldInput& in);

}  // namespace kelvaron::welded
