#pragma once
// Two parallel fillet weld lines under shear and torsion, elastic method
// (clause 10-2-9). The lines, each of length b, run along x at y = +d/2 and
// y = -d/2; the shear Puy acts along y, the torsion Tu about the centroid.
//
//   te  = 0.707 a
//   Le  = beta b                     (long-weld rule with L = b)
//   J   = te (b^3 + 3 b d^2) / 6     (polar moment of the two lines, full b)
//   Aw  = 2 te Le
//   at a line end with arms (xA, yA) = (+-b/2, +-d/2):
//     Futx = Tu 1000 yA / J,  Futy = Tu 1000 xA / J,
//     Fuvx = 0,               Fuvy = Puy 1000 / Aw
//     sigma = sqrt((Futx + Fuvx)^2 + (Futy + Fuvy)^2)
//   sigma_total = the largest sigma of the four line ends, against phi 0.6 Fue
//
// Signs: Tu counter-clockwise and Puy along +y are positive. A
// counter-clockwise twist stresses the point (x, y) by Tu 1000 (-y, x) / J,
// so the arms are taken as xA = x, yA = -y to keep Futx = Tu 1000 yA / J and
// Futy = Tu 1000 xA / J literal: the end with the arms (xA, yA) lies at
// (xA, -yA). Every line end is evaluated, so loads of opposite signs cannot
// hide the most stressed end.
#include "core/welded/weld_rules.h"

#include <array>
#include <cstddef>
#include <vector>

namespace kelvaron::welded {

// The torsional and direct stresses at one extreme point of a weld group.
struct StressPoint {
    double x = 0.0, y = 0.0;    // the point from the centroid, mm
    double xA = 0.0, yA = 0.0;  // signed arms: Futx = Tu 1000 yA / J, Futy = Tu 1000 xA / J
    double Futx = 0.0, Futy = 0.0;  // MPa
    double Fuvx = 0.0, Fuvy = 0.0;  // MPa
    double sigma = 0.0;             // sqrt((Futx + Fuvx)^2 + (Futy + Fuvy)^2), MPa
};

struct ParallelLinesInput {
    double a = 0.0;    // leg, mm
    double b = 0.0;    // line length, mm
    double d = 0.0;    // distance between the lines, mm
    PlateThickness plate;
    double Puy = 0.0;  // shear across the lines, kN
    double Tu = 0.0;   // torsion, kN-mm
    FueChoice fue;
};

inline constexpr double kParallelLineCount = 2.0;

struct ParallelLinesResult {
    double a = 0.0, b = 0.0, d = 0.0, Puy = 0.0, Tu = 0.0;
    PlateThickness plate;
    double n = kParallelLineCount;
    WeldSizeLimits limits;
    double L = 0.0;               // = b
    LongWeldReduction reduction;  // of b against a
    double Le = 0.0;              // mm
    double te = 0.0;              // mm
    double J = 0.0;               // mm^4
    double Aw = 0.0;              // mm^2
    double Fue = 0.0;             // MPa
    // The four line ends; the first is the end with both arms positive.
    std::array<StressPoint, 4> points{};
    std::size_t governing = 0;    // index of the most stressed end (the first on a tie)
    StressPoint critical;         // points[governing]
    double sigma_total = 0.0;     // critical.sigma
    double phi = kPhiWeld;
    double allowable = 0.0;       // phi 0.6 Fue
    StressStatus status = StressStatus::Unsafe;
    std::vector<WeldWarning> warnings;  // sizes, then the reduction
};

// The check. Refuses with RuleError("invalid_input") when a, b or d is not
// above zero, a counted t is not above zero, or Puy and Tu are both zero; a
// custom Fue of zero or less with RuleError("invalid_fue"). Throws
// NonFiniteValue on overflow.
ParallelLinesResult parallel_lines_shear_torsion(const ParallelLinesInput& in);

// sqrt((Futx + Fuvx)^2 + (Futy + Fuvy)^2) of a point, filled in; the one
// formula of every weld group under shear and torsion.
StressPoint stress_at(double xA, double yA, double Tu, double J, double Fuvx, double Fuvy);

// The index of the most stressed of four points (the first on a tie).
std::size_t most_stressed(const std::array<StressPoint, 4>& points);

}  // namespace kelvaron::welded
