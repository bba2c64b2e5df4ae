#pragma once
// A C-shaped fillet weld group under shear and torsion, elastic method
// (clause 10-2-9): two flange lines of length b along x at y = +-d/2, joined
// by a web line of length d; the centroid lies e from the web.
//
//   te  = 0.707 a
//   L   = 2 b + d;  Le = beta L         (long-weld rule, at most 180 a)
//   e   = b^2 / (2 b + d), or typed
//   J   = te ((2b + d)^3 / 12 - b^2 (b + d)^2 / (2b + d))   from b and d
//   Aw  = te Le                          (the one group whose J is taken)
//   Fuvx = Pux 1000 / Aw,  Fuvy = Puy 1000 / Aw
//   at an extreme point with arms (xA, yA), xA = b - e (flange tip) or -e
//   (web corner), yA = +-d/2:
//     Futx = Tu 1000 yA / J,  Futy = Tu 1000 xA / J
//     sigma = sqrt((Futx + Fuvx)^2 + (Fuvy + Futy)^2)
//   sigma_total = the largest sigma of the four points, against phi 0.6 Fue
//
// Signs as for the parallel lines (parallel_lines.h): Tu counter-clockwise,
// Pux along +x (toward the flange tips), Puy along +y; the point with the arms
// (xA, yA) lies at (xA, -yA). Every extreme point is evaluated, so loads of
// opposite signs cannot hide the most stressed one.
#include "core/welded/parallel_lines.h"
#include "core/welded/weld_rules.h"

#include <array>
#include <cstddef>
#include <vector>

namespace kelvaron::welded {

struct CGroupInput {
    double a = 0.0;  // leg, mm
    double b = 0.0;  // flange line length, mm
    double d = 0.0;  // web line length, mm
    PlateThickness plate;
    double Pux = 0.0;          // kN
    bool use_Puy = false;
    double Puy = 0.0;          // kN, read while use_Puy
    double Tu = 0.0;           // kN-mm
    bool manual_eccentricity = false;
    double e = 0.0;            // mm, read while manual_eccentricity
    FueChoice fue;
};

enum class CGroupPoint { FlangeTip, WebCorner };

// The weld groups that the area counts: one, the group of J.
inline constexpr double kCGroupCount = 1.0;

struct CGroupResult {
    // The inputs as used: Puy 0 without the Y shear.
    double a = 0.0, b = 0.0, d = 0.0, Pux = 0.0, Puy = 0.0, Tu = 0.0;
    bool use_Puy = false;
    bool manual_eccentricity = false;
    PlateThickness plate;
    WeldSizeLimits limits;
    double L = 0.0;               // 2 b + d
    LongWeldReduction reduction;
    double Le = 0.0;
    double e = 0.0;               // mm
    double n = kCGroupCount;      // groups counted in Aw
    double te = 0.0;
    double Aw = 0.0;              // mm^2
    double J = 0.0;               // mm^4
    double Fue = 0.0;
    double Fuvx = 0.0, Fuvy = 0.0;  // MPa
    // Flange tips (b - e, +d/2 and -d/2 arms), then web corners (-e, ...):
    // the first point has the arms the formulas name A.
    std::array<StressPoint, 4> points{};
    std::array<CGroupPoint, 4> point_kinds{CGroupPoint::FlangeTip, CGroupPoint::FlangeTip,
                                           CGroupPoint::WebCorner, CGroupPoint::WebCorner};
    std::size_t governing = 0;    // the first on a tie
    StressPoint critical;
    CGroupPoint critical_kind = CGroupPoint::FlangeTip;
    double sigma_total = 0.0;
    double phi = kPhiWeld;
    double allowable = 0.0;
    StressStatus status = StressStatus::Unsafe;
    std::vector<WeldWarning> warnings;  // sizes, then the reduction
};

// The check. Refuses with RuleError("invalid_input") when a, b or d is not
// above zero, a counted t is not above zero, Pux, Puy (when used) and Tu are
// all zero, a typed e is negative, or a custom Fue is not above zero.
// Throws NonFiniteValue on overflow.
CGroupResult c_group_shear_torsion(const CGroupInput& in);

}  // namespace kelvaron::welded
