#pragma once
// Block shear rupture of a bolted plate, clause 10-2-9-4-3 of the national
// building regulations, part 10 (1401): a block torn out along one shear
// plane (a plate edge) or two shear planes, plus one tension plane.
//
//   shear planes   length a parallel to the force, n bolts in each line
//   tension plane  length b across the force, n' bolts across it
//   D              the mean of the bolt diameters deducted per hole
//
//                 one shear plane              two shear planes
//   Agv           a tw                         2 a tw
//   Anv           (a - (n - 0.5) D) tw         2 (a - (n - 0.5) D) tw
//   Ant           (b - (n' - 0.5) D) tw        (b - k D) tw,  k = max(n' - 1, 1)
//
// (with two shear planes the tension plane runs between the two outer bolt
// lines: it crosses n' - 2 whole holes and two half holes, so it loses
// (n' - 1) D; a single line across still loses one diameter.)
//
//   Rn   = min(0.6 Fu Anv + Ubs Fu Ant, 0.6 Fy Agv + Ubs Fu Ant) / 1000   kN
//   phi Rn with phi = 0.75; safe when phi Rn >= Tu
//   Ubs  = 1.0 for a uniform tension stress, 0.5 for a non-uniform one
#include <vector>

namespace kelvaron::bolted {

inline constexpr double kPhiBlockShear = 0.75;
inline constexpr double kShearRuptureFactor = 0.6;   // 0.6 Fu Anv and 0.6 Fy Agv
inline constexpr double kHalfHole = 0.5;             // the end hole counts half
inline constexpr double kUbsUniform = 1.0;
inline constexpr double kUbsNonUniform = 0.5;

enum class BlockShearPlanes { One, Two };
enum class TensionStress { Uniform, NonUniform };

// 1.0 for a uniform tension stress, 0.5 for a non-uniform one.
double ubs_factor(TensionStress stress);

struct BlockShearInput {
    double tw = 0.0;        // plate thickness, mm
    double a = 0.0;         // length of a shear plane, along the force, mm
    double b = 0.0;         // length of the tension plane, across the force, mm
    double fy = 0.0;        // MPa
    double fu = 0.0;        // MPa
    double tu = 0.0;        // applied force, kN
    std::vector<double> diameters;  // bolt diameters, mm; their mean is deducted per hole
    double n = 1.0;         // bolts in a line along the force, a whole number >= 1
    double n_across = 1.0;  // bolts across the force (n'), a whole number >= 1
    TensionStress stress = TensionStress::Uniform;
    BlockShearPlanes planes = BlockShearPlanes::One;
};

struct BlockShearResult {
    double d = 0.0;                 // mean bolt diameter, mm
    double holes_across = 0.0;      // diameters deducted from the tension plane
    double ubs = 0.0;
    double agv = 0.0, anv = 0.0, ant = 0.0;  // mm^2
    double shear_rupture = 0.0;     // 0.6 Fu Anv / 1000, kN
    double tension_rupture = 0.0;   // Ubs Fu Ant / 1000, kN
    double shear_yield = 0.0;       // 0.6 Fy Agv / 1000, kN
    double rn = 0.0;                // kN
    double design = 0.0;            // phi Rn, kN
    bool safe = false;              // phi Rn >= Tu
};

// The mean of the diameters. Throws RuleError "no_bolt_diameters" for an
// empty list and "bolt_diameter_not_positive" for a diameter that is not a
// finite number above zero.
double mean_diameter(const std::vector<double>& diameters);

// Whether a bolt count is a whole number of at least 1.
bool valid_bolt_count(double n);

// Throws RuleError, in this order:
//   "block_shear_input_not_positive"  tw, a, b, Fy, Fu or Tu not a finite
//                                     number above zero
//   "bolt_count_invalid"              n or n' not a whole number >= 1
//   the codes of mean_diameter
//   "holes_exceed_shear_plane"        {(n - 0.5) D, a}: the holes take the
//                                     whole shear plane (Anv <= 0)
//   "holes_exceed_tension_plane"      {deducted diameters x D, b}: the holes
//                                     take the whole tension plane (Ant <= 0)
// and NonFiniteValue when an area or strength overflows.
BlockShearResult block_shear_strength(const BlockShearInput& input);

}  // namespace kelvaron::bolted
