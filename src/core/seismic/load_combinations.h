#pragma once
// Strength load combinations with the overstrength factor Ω0, as the seismic
// chapter of part 10 (1401) asks for members that must stay elastic:
//
//   a_k = 1.2 D + L    ± 1.0 Ex Ω0x ± 0.3 Ey Ω0y ± Ev + 0.2 S   k = 1..8
//   b_k = 0.9 D        ± 1.0 Ex Ω0x ± 0.3 Ey Ω0y ± Ev           k = 1..8
//   c_k = 1.41 D + 0.5 L ± 1.0 Ex Ω0x ± 0.3 Ey Ω0y + 0.2 S       k = 1..4
//   d_k = 0.69 D       ± 1.0 Ex Ω0x ± 0.3 Ey Ω0y                k = 1..4
//
// Both orthogonal cases: the sets above take X as the primary direction
// (100 % Ex + 30 % Ey); with Y primary the earthquake terms are
// ± 0.3 Ex Ω0x ± 1.0 Ey Ω0y (30 % Ex + 100 % Ey), the rest unchanged.
//
// The c and d sets leave out the vertical earthquake Ev (they carry its
// effect in their dead-load factors). The signs of (Ex, Ey, Ev) run
//   k: 1 (+,+,+)  2 (+,-,+)  3 (-,+,+)  4 (-,-,+)
//      5 (+,+,-)  6 (+,-,-)  7 (-,+,-)  8 (-,-,-)
// and the four-term sets use the first four patterns without Ev.
//
// Ω0 by lateral system: steel moment frame 3, steel braced frame 2, dual
// system 2.5; without overstrength both factors are 1.
//
// Each combination is summed left to right as written above, in double
// precision, without rounding. Loads in kN (or any one force or moment unit).
#include <optional>
#include <string_view>
#include <vector>

namespace kelvaron::seismic {

// ---- Overstrength ---------------------------------------------------------

enum class LateralSystem { SteelMomentFrame, SteelBracedFrame, DualSystem };

inline constexpr double kOmega0MomentFrame = 3.0;
inline constexpr double kOmega0BracedFrame = 2.0;
inline constexpr double kOmega0DualSystem = 2.5;
// Both directions without overstrength.
inline constexpr double kOmega0None = 1.0;

double overstrength_factor(LateralSystem system);

// "With Ω0" / "Without Ω0". Returns nothing for any other text: the
// load-combination calculator then combines without overstrength, the
// eccentrically braced frame designer with it.
enum class EarthquakeType { WithOverstrength, WithoutOverstrength };
std::optional<EarthquakeType> parse_earthquake_type(std::string_view english_item);

// How a selector label names its lateral system.
//  SystemName: the label's text before the first " (" is one of
//    "Steel Moment Frame", "Steel Braced Frame", "Dual/Combined System"
//    (labels such as "Steel Moment Frame (Ω0=3)"); a label without " (" is
//    its own system name.
//  WholeLabel: the whole label is one of "Steel Moment Frame (Ω0=3)",
//    "Steel Braced Frame (Ω0=2)", "Dual System (Ω0=2.5)" (the eccentrically
//    braced frame designer's labels).
enum class SystemLabelMatch { SystemName, WholeLabel };

std::optional<LateralSystem> parse_lateral_system(std::string_view label,
                                                  SystemLabelMatch match = SystemLabelMatch::SystemName);

// The label look-up of a calculator and what it does with a label it does not
// know: with no `unknown_factor` the look-up refuses (RuleError
// "unknown_lateral_system"), otherwise the label takes that factor.
struct OverstrengthLookup {
    SystemLabelMatch match = SystemLabelMatch::SystemName;
    std::optional<double> unknown_factor;
};

// The earthquake choices of a combination window.
struct OverstrengthSelection {
    EarthquakeType earthquake = EarthquakeType::WithOverstrength;
    // Ω0y follows Ω0x ("Same Structural System in X and Y"); the Y label is
    // then not read at all.
    bool same_system = true;
    std::string_view system_x;
    std::string_view system_y;
};

struct Overstrength {
    double x = kOmega0None;
    double y = kOmega0None;
};

// Ω0x and Ω0y of a selection. Without overstrength both are 1 and no label is
// read. Throws RuleError "unknown_lateral_system" (value 0 for X, 1 for Y)
// for a label the look-up refuses.
Overstrength overstrength_factors(const OverstrengthSelection& selection,
                                  const OverstrengthLookup& lookup = {});

// ---- Combinations ---------------------------------------------------------

struct SeismicLoads {
    double D = 0;   // dead
    double L = 0;   // live
    double S = 0;   // snow
    double Ex = 0;  // horizontal earthquake, X
    double Ey = 0;  // horizontal earthquake, Y
    double Ev = 0;  // vertical earthquake
};

enum class CombinationSet { A, B, C, D };

// Load factors of a set; the earthquake terms are 1.0 Ex Ω0x and 0.3 Ey Ω0y in
// every set.
struct SetFactors {
    double dead;
    double live;  // 0: the set has no live-load term
    double snow;  // 0: the set has no snow term
    bool vertical;  // the set carries ± Ev
    int count;      // number of sign patterns: 8 with Ev, 4 without
};

inline constexpr double kExFactor = 1.0;
inline constexpr double kEyFactor = 0.3;
// The factors of the primary and the orthogonal direction.
inline constexpr double kPrimaryFactor = 1.0;
inline constexpr double kOrthogonalFactor = 0.3;

// The direction taken at 100 %: X (1.0 Ex + 0.3 Ey) or Y (0.3 Ex + 1.0 Ey).
enum class PrimaryDirection { X, Y };

struct DirectionFactors {
    double ex;  // the factor of Ex Ω0x
    double ey;  // the factor of Ey Ω0y
};
DirectionFactors direction_factors(PrimaryDirection primary);

SetFactors set_factors(CombinationSet set);

// Sign (+1 or -1) of each earthquake term; ev is 0 in the sets without Ev.
struct TermSigns {
    int ex;
    int ey;
    int ev;
};

// The signs of pattern k (1-based) of a set.
TermSigns term_signs(CombinationSet set, int k);

struct Combination {
    CombinationSet set;
    int k;  // 1-based number within its set: a1 ... a8
    TermSigns signs;
    double value;
    PrimaryDirection primary = PrimaryDirection::X;
};

// The combinations of one set, k = 1 .. count, with X (by default) or Y as
// the primary direction. Throws RuleError "load_not_finite" for a load or
// factor that is not finite and "combination_not_finite" (value: k) when a
// sum overflows.
std::vector<Combination> combine(CombinationSet set, const SeismicLoads& loads,
                                 const Overstrength& omega,
                                 PrimaryDirection primary = PrimaryDirection::X);

struct Extremes {
    double min;
    double max;
};

// Least and greatest value; refuses an empty list (RuleError "no_combinations").
Extremes extremes(const std::vector<Combination>& combinations);

// The sixteen combinations with the vertical earthquake and their extremes:
// rows a1..a8, b1..b8, min(a), max(a), min(b), max(b), min(a1:b8), max(a1:b8).
struct SeismicCombinations {
    SeismicLoads loads;  // as received, for the calculation texts
    Overstrength omega;
    std::vector<Combination> a;
    std::vector<Combination> b;
    Extremes a_extremes;
    Extremes b_extremes;
    Extremes all;
};

SeismicCombinations calculate_load_combinations(const SeismicLoads& loads,
                                                const Overstrength& omega);

// The a and b sets with each direction primary in turn, and their extremes
// over both: wherever two directions combine, either may govern.
struct OrthogonalCombinations {
    SeismicLoads loads;
    Overstrength omega;
    std::vector<Combination> a_x, a_y;  // X primary, then Y primary
    std::vector<Combination> b_x, b_y;
    Extremes a_extremes;  // over a_x and a_y
    Extremes b_extremes;  // over b_x and b_y
    Extremes all;
};

OrthogonalCombinations calculate_orthogonal_load_combinations(const SeismicLoads& loads,
                                                              const Overstrength& omega);

// Both orthogonal cases of either pair of sets: a and b with the vertical
// earthquake, c and d without it. The combinations of a set are listed X
// primary first, then Y primary, numbered on: a1..a8 (X) and a9..a16 (Y),
// c1..c4 (X) and c5..c8 (Y).
enum class VerticalEarthquake { Included, LeftOut };

struct OrthogonalSets {
    SeismicLoads loads;
    Overstrength omega;
    VerticalEarthquake vertical = VerticalEarthquake::Included;
    std::vector<Combination> first_x, first_y;    // a (or c): X primary, then Y primary
    std::vector<Combination> second_x, second_y;  // b (or d)
    Extremes first_extremes;   // over first_x and first_y
    Extremes second_extremes;  // over second_x and second_y
    Extremes all;
};

OrthogonalSets calculate_orthogonal_sets(const SeismicLoads& loads, const Overstrength& omega,
                                         VerticalEarthquake vertical);

// Every combination in its listed order: first_x, first_y, second_x, second_y.
std::vector<Combination> listed(const OrthogonalSets& sets);

// The number a combination is listed under: k with X primary, the set's
// count + k with Y primary.
int listed_number(const Combination& c);

// The eight combinations without the vertical earthquake (c1..c4, d1..d4)
// and their extremes, as calculate_load_combinations.
struct SeismicCombinationsWithoutVertical {
    SeismicLoads loads;
    Overstrength omega;
    std::vector<Combination> c;
    std::vector<Combination> d;
    Extremes c_extremes;
    Extremes d_extremes;
    Extremes all;
};

SeismicCombinationsWithoutVertical calculate_load_combinations_without_vertical(
    const SeismicLoads& loads, const Overstrength& omega);

}  // namespace kelvaron::seismic
