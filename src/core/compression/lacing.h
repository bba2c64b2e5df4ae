#pragma once
// Lacing of a built-up column of two I profiles: diagonal flat bars in one or
// two planes. From the built-up section it derives the design shear carried
// by the lacing, the force, length and slenderness of one bar and its design
// compressive strength from a typed critical stress, and checks the force.
// Lengths in mm, forces in kN, moments in kN-mm, stresses in MPa, the angle
// between bar and column axis in degrees.
#include "core/compression/built_up.h"

#include <string>
#include <vector>

namespace kelvaron::compression {

// Resistance factor of a lacing bar in compression.
inline constexpr double kLacingPhi = 0.9;

// Single lacing: one bar across each panel; cross lacing: two bars crossing.
enum class LacingType { single, cross };

struct LacingInput {
    IProfile profile;
    double e = 0;      // centre distance of the two profiles
    double b = 0;      // distance the bar crosses (centre to centre of the sections)
    double h = 0;      // bar height
    double t = 0;      // bar thickness
    double alpha = 0;  // bar angle to the column axis, degrees
    double Pcol = 0;   // column compression, kN
    double VcolX = 0;  // column shear, kN
    double Muy1 = 0;   // smaller end moment about y, kN-mm
    double Muy2 = 0;   // larger end moment about y, kN-mm
    double Ly = 0;     // unbraced length about y
    double Fcr = 0;    // critical stress of one bar, MPa
    LacingType type = LacingType::single;
    double n = 1;      // laced sides, 1 or 2
};

// What a result warns of.
enum class LacingWarning {
    // λ above lacing_slenderness_limit(type) (140 single, 200 cross); the
    // warning names λ.
    slenderness_above_limit,
};

struct LacingResult {
    TwoIProperties section;
    double V_design = 0;
    double Pu = 0;
    double S = 0;
    double lambda = 0;
    double phi_Pn = 0;
    bool compression_ok = false;  // Pu ≤ ΦPn
    std::vector<std::string> descriptions;  // fifteen, in row order
    std::vector<LacingWarning> warnings;    // none or one

    // The fifteen values as shown: two decimals, the check as "True"/"False".
    std::vector<std::string> value_texts() const;
};

// Slenderness above which a bar gets a warning: 140 single, 200 cross.
double lacing_slenderness_limit(LacingType type);

// Smallest angle allowed: 60° single, 45° cross. An angle α enters only
// through sin α, so the angles allowed are [limit, 180° − limit], limits
// included; 120° acts like 60°.
double lacing_angle_limit(LacingType type);
bool lacing_angle_allowed(double alpha_degrees, LacingType type);

// Whether n names one or two laced sides.
bool lacing_sides_allowed(double n);

// The lacing design. Throws RuleError "lacing_angle_out_of_range" {α, limit}
// for an angle outside the allowed range and "lacing_sides_not_one_or_two"
// {n} (the window refuses both before), "web_height_not_positive" for
// d ≤ 2·tf, and NonFiniteValue on overflow.
LacingResult design_lacing(const LacingInput& in);

}  // namespace kelvaron::compression
