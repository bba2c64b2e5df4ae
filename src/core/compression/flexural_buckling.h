#pragma once
// Compressive strength in flexural buckling, clause 10-2-4-3 of the national
// building regulations, part 10 (1401).
//
//   Fe  = pi^2 E / (KL/r)^2
//   Fcr = 0.658^(Fy/Fe) Fy   when KL/r <= 4.71 sqrt(E/Fy)  (inelastic buckling)
//   Fcr = 0.877 Fe           otherwise                    (elastic buckling)
//   Pn  = Fcr Ag / 1000      kN
//
// The branch follows the slenderness alone, so the column curve has a small
// step at the branch limit. A slenderness above 200 gives no strength.
// No resistance factor is applied here.
#include <limits>
#include <optional>
#include <vector>

namespace kelvaron::compression {

// Largest slenderness KL/r that still has a strength (200 itself allowed).
inline constexpr double kMaxSlenderness = 200.0;
// A limit no finite slenderness passes: the stress of a member whose
// slenderness is not limited (the weak-axis buckling stress of a braced beam).
inline constexpr double kNoSlendernessLimit = std::numeric_limits<double>::infinity();

enum class BucklingState { Inelastic, Elastic, Invalid };

enum class BucklingAxis { X, Y };

struct CompressiveStrength {
    double slenderness = 0.0;  // KL/r
    // Elastic buckling stress in MPa. Empty when it does not apply: at KL/r = 0
    // (K = 0), where it has no finite value, and in the Invalid state.
    std::optional<double> fe;
    std::optional<double> fcr;  // critical stress, MPa; empty in the Invalid state
    std::optional<double> pn;   // nominal strength, kN; empty in the Invalid state
    BucklingState state = BucklingState::Invalid;

    bool valid() const { return state != BucklingState::Invalid; }
};

// 4.71 sqrt(E/Fy): the slenderness that separates the two branches.
double slenderness_branch_limit(double E, double Fy);

// pi^2 E / (KL/r)^2 for KL/r > 0.
double elastic_buckling_stress(double slenderness, double E);

// 0.658^(Fy/Fe) Fy, the inelastic branch.
double inelastic_critical_stress(double Fe, double Fy);

// 0.877 Fe, the elastic branch.
double elastic_critical_stress(double Fe);

// Critical stress from an elastic buckling stress Fe on the branch `state`
// (Inelastic or Elastic).
double critical_stress(double Fe, double Fy, BucklingState state);

// The flexural buckling strength from a slenderness already computed.
// KL/r = 0 takes the inelastic branch with Fcr = Fy and no Fe. A slenderness
// above `max_slenderness` is the Invalid state (kNoSlendernessLimit: every
// finite slenderness has a strength).
// Throws std::invalid_argument for a negative or non-finite slenderness, a
// non-positive area, E or Fy; throws std::domain_error when a result
// overflows.
CompressiveStrength compressive_strength_from_slenderness(double slenderness, double Ag,
                                                          double E, double Fy,
                                                          double max_slenderness = kMaxSlenderness);

// A member buckling about one axis.
struct FlexuralBucklingInput {
    BucklingAxis axis = BucklingAxis::X;
    double Ag = 0;  // mm²
    double rx = 0;  // mm
    double ry = 0;  // mm
    double K = 1;   // effective-length factor, 0 or more
    double L = 0;   // unbraced length, mm
    double E = 0;   // MPa
    double Fy = 0;  // MPa
};

// The flexural buckling strength about `axis`: r is rx for X, ry for Y and
// KL/r = K L / r. Throws std::invalid_argument unless Ag, rx, ry, L, E and
// Fy are positive and K is zero or positive (all finite).
CompressiveStrength calculate_compressive_strength(const FlexuralBucklingInput& in);

// One point of the column curve.
struct CurvePoint {
    double slenderness;
    double fcr;
};

// The column curve Fcr(KL/r) of a material at `count` evenly spaced
// slenderness values from 0 to `max_slenderness`, both ends included, the
// branch chosen by the slenderness; Fcr = Fy at KL/r = 0.
// Throws std::invalid_argument for count < 2 or non-positive E, Fy or limit.
std::vector<CurvePoint> column_curve(double E, double Fy,
                                     double max_slenderness = kMaxSlenderness,
                                     int count = 500);

}  // namespace kelvaron::compression
