/*
 * Forms the signed gravity and earthquake combinations of a member and finds their extremes.
 * combine does the central work: set_factors supplies the load factors and the number of sign
 * patterns, term_signs turns a combination number into signs, and direction_factors weights the
 * two horizontal directions. The calculate functions pick the sets and primary directions, run
 * combine on each, then merge the extremes with both. Overstrength factors are worked out
 * beforehand from the chosen labels by overstrength_factors and enter as plain numbers.
 */
#include "core/seismic/load_combinations.h"

#include "core/common/rule_error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace kelvaron::seismic {

namespace {

constexpr std::string_view kLabelOpen = " (";

struct NamedSystem {
    std::string_view name;
    LateralSystem system;
};

// System names of the moment-frame and chevron calculators' selectors.
constexpr std::array<NamedSystem, 3> kSystemNames = {{
    {"Steel Moment Frame", LateralSystem::SteelMomentFrame},
    {"Steel Braced Frame", LateralSystem::SteelBracedFrame},
    {"Dual/Combined System", LateralSystem::DualSystem},
}};

// Whole labels of the eccentrically braced frame designer.
constexpr std::array<NamedSystem, 3> kWholeLabels = {{
    {"Steel Moment Frame (\u03A90=3)", LateralSystem::SteelMomentFrame},
    {"Steel Braced Frame (\u03A90=2)", LateralSystem::SteelBracedFrame},
    {"Dual System (\u03A90=2.5)", LateralSystem::DualSystem},
}};

// Exact, case-sensitive comparison; a label with different spacing or capitals is not found.
std::optional<LateralSystem> find(const std::array<NamedSystem, 3>& table, std::string_view text)
{
    for (const auto& entry : table) {
        if (entry.name == text) return entry.system;
    }
    return std::nullopt;
}

// A recognised label wins, then the caller's fallback factor if one is given, and only then an
// error. direction does not affect the factor; it tells the error which label failed, 0 for x and
// 1 for y.
double lookup_factor(std::string_view label, const OverstrengthLookup& lookup, double direction)
{
    if (const auto system = parse_lateral_system(label, lookup.match)) {
        return overstrength_factor(*system);
    }
    if (lookup.unknown_factor) return *lookup.unknown_factor;
    throw RuleError("unknown_lateral_system", {direction});
}

void require_finite_load(double v) { require_finite_result(v, "load_not_finite"); }

}  // namespace

double overstrength_factor(LateralSystem system)
{
    switch (system) {
    case LateralSystem::SteelMomentFrame: return kOmega0MomentFrame;
    case LateralSystem::SteelBracedFrame: return kOmega0BracedFrame;
    case LateralSystem::DualSystem: return kOmega0DualSystem;
    }
    // A value that matches no case above gets the factor for no system.
    return kOmega0None;
}

std::optional<EarthquakeType> parse_earthquake_type(std::string_view english_item)
{
    if (english_item == "With \u03A90") return EarthquakeType::WithOverstrength;
    if (english_item == "Without \u03A90") return EarthquakeType::WithoutOverstrength;
    return std::nullopt;
}

std::optional<LateralSystem> parse_lateral_system(std::string_view label, SystemLabelMatch match)
{
    if (match == SystemLabelMatch::WholeLabel) return find(kWholeLabels, label);
    // Drops a trailing note in brackets before the lookup. Without " (" find returns npos and
    // substr keeps the whole text, so bare names match too.
    return find(kSystemNames, label.substr(0, label.find(kLabelOpen)));
}

Overstrength overstrength_factors(const OverstrengthSelection& selection,
                                  const OverstrengthLookup& lookup)
{
    Overstrength omega;
    // Leaves the default factors and reads no label, so an unknown system cannot throw on this
    // path.
    if (selection.earthquake == EarthquakeType::WithoutOverstrength) return omega;
    omega.x = lookup_factor(selection.system_x, lookup, 0);
    // With same_system set, the y label is ignored, even if it would not be recognised.
    omega.y = selection.same_system ? omega.x : lookup_factor(selection.system_y, lookup, 1);
    return omega;
}

// The last number is the count of sign patterns and must equal 2 to the number of signed terms: 8
// with the vertical term, 4 without. Otherwise term_signs would repeat patterns or miss some.
SetFactors set_factors(CombinationSet set)
{
    switch (set) {
    case CombinationSet::A: return {1.2, 1.0, 0.2, true, 8};
    case CombinationSet::B: return {0.9, 0.0, 0.0, true, 8};
    case CombinationSet::C: return {1.41, 0.5, 0.2, false, 4};
    case CombinationSet::D: return {0.69, 0.0, 0.0, false, 4};
    }
    throw RuleError("unknown_combination_set");
}

TermSigns term_signs(CombinationSet set, int k)
{
    const SetFactors f = set_factors(set);
    if (k < 1 || k > f.count) throw RuleError("combination_out_of_range", {double(k)});
    // Ey alternates fastest, then Ex, then Ev (the second half of eight).
    const int i = k - 1;
    TermSigns s;
    // Each bit of i flips one sign. For k = 6, i is 5 (binary 101), giving ey -1, ex +1 and ev -1.
    s.ey = (i & 1) ? -1 : 1;
    s.ex = (i & 2) ? -1 : 1;
    // Zero marks a set with no vertical term, so the sign cannot be mistaken for a plus.
    s.ev = f.vertical ? ((i & 4) ? -1 : 1) : 0;
    return s;
}

DirectionFactors direction_factors(PrimaryDirection primary)
{
    if (primary == PrimaryDirection::Y) return {kOrthogonalFactor, kPrimaryFactor};
    return {kPrimaryFactor, kOrthogonalFactor};
}

// Returns the combinations in order of k, which listed_number relies on. Loads and factors are all
// checked first, even those the set does not use.
std::vector<Combination> combine(CombinationSet set, const SeismicLoads& loads,
                                 const Overstrength& omega, PrimaryDirection primary)
{
    for (double v : {loads.D, loads.L, loads.S, loads.Ex, loads.Ey, loads.Ev, omega.x, omega.y}) {
        require_finite_load(v);
    }
    const SetFactors f = set_factors(set);
    const DirectionFactors dir = direction_factors(primary);
    std::vector<Combination> out;
    out.reserve(static_cast<std::size_t>(f.count));
    for (int k = 1; k <= f.count; ++k) {
        const TermSigns s = term_signs(set, k);
        // Left to right as the combination is written: a subtraction of a
        // term is the same double as adding its negative.
        double v = f.dead * loads.D;
        if (f.live != 0.0) v += f.live * loads.L;
        // Take set B with D 100, factored horizontal terms of 60 and 18, and Ev 10: k = 1 gives 90
        // + 60 + 18 + 10 = 178 and k = 8 gives 90 - 60 - 18 - 10 = 2.
        v += s.ex * (dir.ex * loads.Ex * omega.x);
        v += s.ey * (dir.ey * loads.Ey * omega.y);
        if (f.vertical) v += s.ev * loads.Ev;
        if (f.snow != 0.0) v += f.snow * loads.S;
        // Finite loads can still overflow once multiplied and added; the error carries the number
        // of the combination.
        if (!std::isfinite(v)) throw RuleError("combination_not_finite", {double(k)});
        out.push_back({set, k, s, v, primary});
    }
    return out;
}

Extremes extremes(const std::vector<Combination>& combinations)
{
    // Needed before the search: on an empty list both iterators would be the end and could not be
    // read.
    if (combinations.empty()) throw RuleError("no_combinations");
    // Compares signed values, not magnitudes, so the minimum is the most tensile combination when
    // compression is positive.
    const auto [lo, hi] = std::minmax_element(
        combinations.begin(), combinations.end(),
        [](const Combination& l, const Combination& r) { return l.value < r.value; });
    return {lo->value, hi->value};
}

namespace {

Extremes both(const Extremes& l, const Extremes& r)
{
    return {std::min(l.min, r.min), std::max(l.max, r.max)};
}

}  // namespace

SeismicCombinations calculate_load_combinations(const SeismicLoads& loads,
                                                const Overstrength& omega)
{
    SeismicCombinations r;
    r.loads = loads;
    r.omega = omega;
    // No primary direction is passed, so both sets use combine's default.
    r.a = combine(CombinationSet::A, loads, omega);
    r.b = combine(CombinationSet::B, loads, omega);
    r.a_extremes = extremes(r.a);
    r.b_extremes = extremes(r.b);
    r.all = both(r.a_extremes, r.b_extremes);
    return r;
}

// Runs two sets with each direction as primary in turn: A and B with the vertical earthquake, C
// and D without it. That makes four lists, 32 combinations with it or 16 without.
OrthogonalSets calculate_orthogonal_sets(const SeismicLoads& loads, const Overstrength& omega,
                                         VerticalEarthquake vertical)
{
    const bool with_ev = vertical == VerticalEarthquake::Included;
    const CombinationSet first = with_ev ? CombinationSet::A : CombinationSet::C;
    const CombinationSet second = with_ev ? CombinationSet::B : CombinationSet::D;
    OrthogonalSets r;
    r.loads = loads;
    r.omega = omega;
    r.vertical = vertical;
    r.first_x = combine(first, loads, omega, PrimaryDirection::X);
    r.first_y = combine(first, loads, omega, PrimaryDirection::Y);
    r.second_x = combine(second, loads, omega, PrimaryDirection::X);
    r.second_y = combine(second, loads, omega, PrimaryDirection::Y);
    // Covers both primary directions, so the governing value may come from either list.
    r.first_extremes = both(extremes(r.first_x), extremes(r.first_y));
    r.second_extremes = both(extremes(r.second_x), extremes(r.second_y));
    r.all = both(r.first_extremes, r.second_extremes);
    return r;
}

std::vector<Combination> listed(const OrthogonalSets& sets)
{
    std::vector<Combination> out;
    // X comes before Y within each set; listed_number counts on this order.
    for (const auto* part : {&sets.first_x, &sets.first_y, &sets.second_x, &sets.second_y})
        out.insert(out.end(), part->begin(), part->end());
    return out;
}

int listed_number(const Combination& c)
{
    // Y-primary numbers continue after the X list: k = 3 becomes 11 in set A but 7 in set C.
    // Numbering starts again with the second set, so a number is unique only within its set.
    return c.primary == PrimaryDirection::Y ? set_factors(c.set).count + c.k : c.k;
}

OrthogonalCombinations calculate_orthogonal_load_combinations(const SeismicLoads& loads,
                                                              const Overstrength& omega)
{
    OrthogonalSets s = calculate_orthogonal_sets(loads, omega, VerticalEarthquake::Included);
    OrthogonalCombinations r;
    r.loads = loads;
    r.omega = omega;
    // The lists are moved, not copied, and s must not be read for them afterwards. The extremes
    // were found before the move and hold plain values.
    r.a_x = std::move(s.first_x);
    r.a_y = std::move(s.first_y);
    r.b_x = std::move(s.second_x);
    r.b_y = std::move(s.second_y);
    r.a_extremes = s.first_extremes;
    r.b_extremes = s.second_extremes;
    r.all = s.all;
    return r;
}

SeismicCombinationsWithoutVertical calculate_load_combinations_without_vertical(
    const SeismicLoads& loads, const Overstrength& omega)
{
    SeismicCombinationsWithoutVertical r;
    r.loads = loads;
    r.omega = omega;
    // Neither C nor D adds Ev, yet combine still rejects an Ev that is not finite.
    r.c = combine(CombinationSet::C, loads, omega);
    r.d = combine(CombinationSet::D, loads, omega);
    r.c_extremes = extremes(r.c);
    r.d_extremes = extremes(r.d);
    r.all = both(r.c_extremes, r.d_extremes);
    return r;
}

}  // namespace kelvaron::seismic
