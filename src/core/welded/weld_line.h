#pragma once
// A straight fillet weld line of length L (or n equal lines side by side)
// under a force P and a moment M = P·d (or a typed M), elastic method
// (clause 10-2-9).
//
//   te      = 0.707 a
//   Le      = beta L                    (long-weld rule, at most 180 a)
//   Aw      = n te Le                   mm^2
//   sigma_p = P 1000 / Aw               direct stress, MPa
//   I       = n te L^3 / 12             about mid-length, full L; c = L/2
//   sigma_m = M 1000 c / I              MPa
//   shear and bending:   sigma_total = sqrt(sigma_m^2 + sigma_p^2)
//   tension and bending: sigma_total = sigma_m + sigma_p  (same direction)
//   against phi 0.6 Fue (phi = 0.75)
//
// Warnings: the size limits, the minimum length 4 a and the reduction.
#include "core/welded/weld_rules.h"

#include <vector>

namespace kelvaron::welded {

struct WeldLineInput {
    double a = 0.0;       // leg, mm
    double L = 0.0;       // line length, mm
    double P = 0.0;       // shear (shear and bending) or tension force, kN
    bool manual_moment = false;
    double lever = 0.0;   // distance d / eccentricity e of P, mm; read while !manual_moment
    double M = 0.0;       // typed moment, kN-mm; read while manual_moment
    PlateThickness plate;
    double n = 1.0;       // number of lines (>= 1, may be fractional)
    FueChoice fue;
};

enum class LineCombination { VectorSum, PlainSum };

struct WeldLineResult {
    // The inputs as used: lever 0 with a typed moment.
    double a = 0.0, L = 0.0, P = 0.0, lever = 0.0, n = 1.0;
    bool manual_moment = false;
    PlateThickness plate;
    WeldSizeLimits limits;
    double min_effective_length = 0.0;  // 4 a
    LongWeldReduction reduction;
    double Le = 0.0;         // mm
    double M = 0.0;          // used moment, kN-mm (P lever, or typed)
    double te = 0.0;         // mm
    double Aw = 0.0;         // n te Le, mm^2
    double I = 0.0;          // n te L^3 / 12, mm^4
    double c = 0.0;          // L / 2, mm
    double sigma_p = 0.0;    // P 1000 / Aw: sigma_v or sigma_t, MPa
    double sigma_m = 0.0;    // MPa
    LineCombination combination = LineCombination::VectorSum;
    double sigma_total = 0.0;
    double Fue = 0.0;
    double phi = kPhiWeld;
    double allowable = 0.0;  // phi 0.6 Fue
    StressStatus status = StressStatus::Unsafe;
    std::vector<WeldWarning> warnings;  // sizes, too short, reduction
};

// Shear P with bending: the vector sum. Refuses with
// RuleError("invalid_input") when n < 1, a <= 0, L <= 0, P < 0, a typed
// M < 0 or (without it) d < 0, a counted t <= 0 or a custom Fue <= 0.
// Throws NonFiniteValue on overflow.
WeldLineResult weld_line_shear_bending(const WeldLineInput& in);

// Tension P with bending: the plain sum; the same refusals.
WeldLineResult weld_line_tension_bending(const WeldLineInput& in);

}  // namespace kelvaron::welded
