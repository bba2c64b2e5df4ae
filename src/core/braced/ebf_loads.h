#pragma once
// Required forces of one member of an eccentrically braced frame (the brace
// or the link beam), seismic chapter of part 10 (1401).
//
// The forces are typed directly, or combined from the load cases with the
// overstrength factor Ω0 (core/seismic/load_combinations.h):
//   with the vertical earthquake      a1..a8 = 1.2 D + L ± Ω0x Ex ± 0.3 Ω0y Ey ± Ev + 0.2 S
//                                     b1..b8 = 0.9 D     ± Ω0x Ex ± 0.3 Ω0y Ey ± Ev
//   without the vertical earthquake   c1..c4 = 1.41 D + 0.5 L ± Ω0x Ex ± 0.3 Ω0y Ey + 0.2 S
//                                     d1..d4 = 0.69 D     ± Ω0x Ex ± 0.3 Ω0y Ey
// and the same with Y primary (± 0.3 Ω0x Ex ± Ω0y Ey): a9..a16, b9..b16,
// c5..c8, d5..d8. Either direction may govern.
//
// Each required force (axial force, shear, moment) is the combination of
// largest magnitude among all the combinations of the mode, with its sign:
// a member must carry the worst combination whether it pulls or pushes
// (every combination negative: the most negative one governs). Of two
// combinations of equal magnitude the first in the order a1..a16, b1..b16
// (c1..c8, d1..d8) is taken.
//
// Ω0 by the whole system label, "Steel Moment Frame (Ω0=3)" 3,
// "Steel Braced Frame (Ω0=2)" 2, "Dual System (Ω0=2.5)" 2.5; any other label
// is refused (RuleError "unknown_lateral_system", value 0 for X and 1 for Y),
// as the load-combination calculator refuses it. "Without Ω0" takes 1 in
// both directions and reads no label.
#include <string_view>
#include <vector>

#include "core/seismic/load_combinations.h"

namespace kelvaron::braced {

enum class EbfLoadMode { Manual, WithVertical, WithoutVertical };

// "Manual Input", "With Vertical Component", "Without Vertical Component";
// any other text is a manual input.
EbfLoadMode parse_ebf_load_mode(std::string_view english_item);

// The load cases of one member, one set per force kind (kN, kN, kN·m).
struct EbfLoadCases {
    seismic::SeismicLoads axial;
    seismic::SeismicLoads shear;
    seismic::SeismicLoads moment;
};

struct EbfLoadInput {
    EbfLoadMode mode = EbfLoadMode::Manual;
    seismic::EarthquakeType earthquake = seismic::EarthquakeType::WithOverstrength;
    std::string_view system_x;  // whole selector labels
    std::string_view system_y;
    EbfLoadCases cases;
    // Typed required forces of the manual mode.
    double Pu = 0.0;  // kN
    double Vu = 0.0;  // kN
    double Mu = 0.0;  // kN·m
};

struct EbfRequiredForces {
    double Pu = 0.0;  // kN, with its sign
    double Vu = 0.0;  // kN, with its sign
    double Mu = 0.0;  // kN·m, with its sign
    seismic::Overstrength omega;  // 1 and 1 in the manual mode
};

// The combination of largest magnitude, sign kept (the first of equals);
// refuses an empty list (RuleError "no_combinations").
double governing_combination(const std::vector<seismic::Combination>& combinations);

// Throws RuleError "unknown_lateral_system" (see above) and the combination
// rule's "load_not_finite" / "combination_not_finite"; refuses a typed force
// that is not finite ("typed_force_not_finite").
EbfRequiredForces ebf_required_forces(const EbfLoadInput& in);

}  // namespace kelvaron::braced
