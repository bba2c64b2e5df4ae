/*
 * Finds the tensile strength of a plate with holes from its gross area and the least net area
 * among several candidate sections. Input is checked first. The holes are then turned so that the
 * force runs along x, and from there the working code knows one orientation; paths are turned back
 * when stored for display. Straight columns set the first minimum, and the path search and the
 * exact chain follow if there are two columns or more, each taking over if it is clearly lower.
 * The search breeds paths with the operators below, which share one random engine, so changing the
 * number or order of draws changes the path found.
 */
#include "core/bolted/plate_tension.h"

#include "core/common/rule_error.h"
#include "core/common/units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace kelvaron::bolted {

namespace {

using tension::PathPoint;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Whether some hole stands at the level y.
bool at_hole_level(double y, const std::vector<PlateHole>& holes)
{
    return std::any_of(holes.begin(), holes.end(),
                       [y](const PlateHole& h) { return std::abs(h.y - y) <= kPathTolerance; });
}

// Consecutive points need a real rise, because the stagger term divides by it and the
// interpolation in passes_through relies on it. With holes at levels 200 and 100 in a plate 300
// high, a vertical step from 300 to 200 is accepted and one from 200 to 100 is refused. That
// straight section can still be scored as a path of its two edge points, since passes_through
// picks up both holes.
bool valid_path(const Path& path, const std::vector<PlateHole>& holes)
{
    if (path.size() < 2) return false;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const PathPoint& a = path[i - 1];
        const PathPoint& b = path[i];
        if (std::abs(a.y - b.y) < kPathTolerance) return false;
        // A vertical step from one hole level to another.
        if (std::abs(a.x - b.x) < kPathTolerance && at_hole_level(a.y, holes) && at_hole_level(b.y, holes))
            return false;
    }
    return true;
}

// Whether the segment a-b passes through the centre of hole h (h's level
// lies between the ends).
bool passes_through(const PathPoint& a, const PathPoint& b, const PlateHole& h)
{
    // Both ends count, so a hole at a shared vertex is found by both segments; score_path sees to
    // it that it is deducted once.
    if (h.y < std::min(a.y, b.y) || h.y > std::max(a.y, b.y)) return false;
    if (std::abs(b.x - a.x) < kPathTolerance) return std::abs(a.x - h.x) <= kPathTolerance;
    // For a = (0, 100), b = (60, 40) and a hole at level 70, x is 0 + 60 * (-30) / (-60) = 30. A
    // valid path rises or falls by at least 1e-6 here, so the guard of 1e-10 can neither cancel
    // the divisor nor shift x noticeably.
    const double x_at_level = a.x + (b.x - a.x) * (h.y - a.y) / (b.y - a.y + kRiseGuard);
    return std::abs(x_at_level - h.x) <= kPathTolerance;
}

void sort_by_descending_y(Path& path)
{
    // Stability matters for a hole centre lying exactly on an edge: the edge point was placed
    // outside it and keeps its place as first or last point.
    std::stable_sort(path.begin(), path.end(), [](const PathPoint& a, const PathPoint& b) { return a.y > b.y; });
}

PathPoint centre(const PlateHole& h) { return {h.x, h.y}; }

// Both bounds can be drawn, hence the n - 1 and size - 2 at the callers, and low must not exceed
// high.
template <typename T>
T uniform_int(T low, T high, optimise::RandomEngine& random)
{
    return std::uniform_int_distribution<T>(low, high)(random);
}

// A new path: a start hole, k distinct holes between its two edge points.
Path random_path(const std::vector<PlateHole>& holes, double height, optimise::RandomEngine& random)
{
    const std::size_t n = holes.size();
    // Needs at least one hole, or n - 1 would wrap around; genetic_path_search refuses fewer than
    // two. Two holes give k of 0 or 1, four or more give 0 to 3.
    const std::size_t k = uniform_int<std::size_t>(0, std::min(n - 1, kMostInnerHoles), random);
    const PlateHole& start = holes[uniform_int<std::size_t>(0, n - 1, random)];
    // k distinct places by a partial shuffle.
    std::vector<std::size_t> places(n);
    std::iota(places.begin(), places.end(), 0);
    Path path;
    path.reserve(k + 2);
    // Both edge points take the x of the start hole, so k = 0 gives the straight section through
    // it. The start hole is not itself added as an inner point, though the draw below may pick it.
    path.push_back({start.x, height});
    for (std::size_t i = 0; i < k; ++i) {
        // Places before i are settled and out of the draw. From 0 1 2 3, drawing place 2 first
        // gives 2 1 0 3, and the next draw from places 1 to 3 cannot return hole 2.
        std::swap(places[i], places[uniform_int<std::size_t>(i, n - 1, random)]);
        path.push_back(centre(holes[places[i]]));
    }
    path.push_back({start.x, 0.0});
    sort_by_descending_y(path);
    return path;
}

// Exchanges the tails of two paths after a common cut.
void exchange_tails(Path& a, Path& b, optimise::RandomEngine& random)
{
    // Without an inner point in both paths the range of the cut would be empty, and the unsigned
    // subtraction below could not express it.
    if (a.size() <= 2 || b.size() <= 2) return;
    // The cut leaves the first point with its own path and hands over at least the last two
    // points. Lengths 5 and 3 allow just cut 1, and the children have lengths 3 and 5. A child may
    // hold the same hole twice; the copies then have no rise between them and valid_path rejects
    // it.
    const std::size_t cut = uniform_int<std::size_t>(1, std::min(a.size(), b.size()) - 2, random);
    Path first(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(cut));
    first.insert(first.end(), b.begin() + static_cast<std::ptrdiff_t>(cut), b.end());
    Path second(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(cut));
    second.insert(second.end(), a.begin() + static_cast<std::ptrdiff_t>(cut), a.end());
    sort_by_descending_y(first);
    sort_by_descending_y(second);
    // Assigned after both children are built, since each child reads from both parents.
    a = std::move(first);
    b = std::move(second);
}

// One inner point becomes the centre of a hole drawn among all.
void move_inner_point(Path& path, const std::vector<PlateHole>& holes, optimise::RandomEngine& random)
{
    if (path.size() <= 2) return;
    // The draw leaves out the first and last positions, so the edge points stay. The new hole may
    // repeat one already in the path, which scoring then treats as invalid, or lie at another
    // level, which is why the path is sorted again.
    const std::size_t at = uniform_int<std::size_t>(1, path.size() - 2, random);
    path[at] = centre(holes[uniform_int<std::size_t>(0, holes.size() - 1, random)]);
    sort_by_descending_y(path);
}

// The call is qualified because the plain name would find this function itself and recurse.
void require_finite_result(double value) { kelvaron::require_finite_result(value); }

void check_input(const PlateTensionInput& in)
{
    // Tested before the sizes, so a force along Z is reported as such whatever else is wrong with
    // the input.
    if (in.force == ForceDirection::Z) throw RuleError("force_along_z");
    require_positive(in.width, "plate_width");
    require_positive(in.height, "plate_height");
    require_positive(in.thickness, "plate_thickness");
    require_positive(in.fy, "fy");
    require_positive(in.fu, "fu");
    require_positive(in.tu, "tu");
    for (std::size_t i = 0; i < in.holes.size(); ++i) {
        const PlateHole& h = in.holes[i];
        // Errors number the holes from 1, as a double because it travels with the other error
        // values.
        const double number = static_cast<double>(i + 1);
        if (!std::isfinite(h.x) || !std::isfinite(h.y)) throw RuleError("hole_not_finite", {number});
        if (!is_positive(h.d)) throw RuleError("hole_diameter_not_positive", {number, h.d});
    }
}

// Plate coordinates <-> the section frame: the same for X, exchanged for Y.
PathPoint to_plate(const PathPoint& p, ForceDirection force)
{
    // The exchange undoes itself, so one function serves both directions.
    return force == ForceDirection::Y ? PathPoint{p.y, p.x} : p;
}

Path to_plate(const Path& path, ForceDirection force)
{
    Path out;
    out.reserve(path.size());
    for (const PathPoint& p : path) out.push_back(to_plate(p, force));
    return out;
}

}  // namespace

// The result starts as invalid with the gross area as its score, and both early returns leave it
// so. A bad path therefore remains in the population but ranks no better than a section without
// holes.
PathScore score_path(const Path& path, const std::vector<PlateHole>& holes, double thickness, double height)
{
    PathScore s;
    const double gross = tension::gross_area(thickness, height);
    s.score = gross;
    if (!valid_path(path, holes)) return s;
    // The holes already deducted; on the stack for the usual few holes (the
    // search scores 100,000 paths on a click).
    constexpr std::size_t kFewHoles = 64;
    std::array<bool, kFewHoles> few{};
    // Stays empty up to 64 holes, which spares an allocation for each scored path.
    std::vector<bool> many(holes.size() > kFewHoles ? holes.size() : 0, false);
    const auto counted = [&](std::size_t k) -> bool { return holes.size() > kFewHoles ? many[k] : few[k]; };
    const auto count = [&](std::size_t k) {
        if (holes.size() > kFewHoles) many[k] = true;
        else few[k] = true;
    };
    double deducted = 0.0, correction = 0.0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const PathPoint& a = path[i - 1];
        const PathPoint& b = path[i];
        for (std::size_t k = 0; k < holes.size(); ++k) {
            // The flag keeps a hole at the joint of two segments, or on several segments, from
            // being deducted twice.
            if (counted(k) || !passes_through(a, b, holes[k])) continue;
            count(k);
            deducted += holes[k].d;
        }
        const double stagger = std::abs(b.x - a.x);
        if (stagger > kPathTolerance) correction += tension::stagger_term(stagger, std::abs(b.y - a.y));
    }
    // With t = 10, height 300 and 22 mm holes at (0, 200) and (60, 100), the path (0, 300), (0,
    // 200), (60, 100), (60, 0) deducts 44 and adds 60 * 60 / (4 * 100) = 9, so An = 10 * (300 - 44
    // + 9) = 2650.
    const double an = thickness * (height - deducted + correction);
    // An overflowing area leaves the path invalid, so it cannot be taken for a minimum.
    if (!std::isfinite(an)) return s;
    s.valid = true;
    s.score = std::max(0.0, an);
    s.deducted = deducted;
    s.correction = correction;
    return s;
}

GeneticPath genetic_path_search(const std::vector<PlateHole>& holes, double thickness, double height,
                                optimise::RandomEngine& random)
{
    if (holes.size() < 2) throw RuleError("too_few_holes", {static_cast<double>(holes.size())});
    optimise::GenerationalSettings settings;
    settings.population = kPathPopulation;
    settings.generations = kScoredGenerations - 1;  // the first population is scored too
    settings.crossover_probability = kPathCrossoverProbability;
    settings.mutation_probability = kPathMutationProbability;
    settings.tournament_size = kPathTournament;
    settings.goal = optimise::Goal::Minimise;

    // The best path met in any scoring: the first of equal scores stays.
    GeneticPath best;
    // Starts at infinity so that the first finite score is taken, even that of an invalid path;
    // the result then has a path to show.
    best.score = kInfinity;
    // The best path is recorded here, outside the population, because breeding may lose it again.
    const auto scoring = [&](const Path& path) {
        const PathScore s = score_path(path, holes, thickness, height);
        if (s.score < best.score) {
            best.score = s.score;
            best.correction = s.correction;
            best.path = path;
        }
        return s.score;
    };
    auto population = optimise::random_population<PathPoint>(
        settings.population, [&](optimise::RandomEngine& r) { return random_path(holes, height, r); }, random);
    optimise::run_generational(
        std::move(population), scoring, [](Path& a, Path& b, optimise::RandomEngine& r) { exchange_tails(a, b, r); },
        [&](Path& p, optimise::RandomEngine& r) { move_inner_point(p, holes, r); }, settings, random);
    return best;
}

PlateTensionResult evaluate_plate_tension(const PlateTensionInput& in, const GeneticSearcher& search)
{
    check_input(in);
    PlateTensionResult r;
    r.force = in.force;
    const double t = in.thickness;
    const double L = in.force == ForceDirection::Y ? in.width : in.height;
    std::vector<PlateHole> holes = in.holes;
    // Exchanged in the copy, so the caller's holes keep their plate coordinates.
    if (in.force == ForceDirection::Y)
        for (PlateHole& h : holes) std::swap(h.x, h.y);
    r.section_length = L;
    r.gross_area = tension::gross_area(t, L);
    require_finite_result(r.gross_area);
    // The search and the chain must beat the current minimum by more than this margin, so that
    // rounding does not change which section is named.
    const double tie = tension::kAreaTieShare * r.gross_area;

    r.min_an = r.gross_area;
    r.governing = GoverningSection::Gross;
    r.governing_path = to_plate(Path{{0.0, L}, {0.0, 0.0}}, in.force);
    // Straight columns: of equal net areas the column nearer the origin.
    r.columns = tension::hole_columns(holes, t, L);
    for (std::size_t i = 0; i < r.columns.size(); ++i) {
        const tension::HoleColumn& c = r.columns[i];
        require_finite_result(c.net_area);
        r.column_paths.push_back(to_plate(c.points, in.force));
        // The first column takes over from the gross section unconditionally, so a plate with
        // holes is never reported as governed by Gross. Later ones must be strictly lower: net
        // areas 2600, 2400, 2400 leave the second governing.
        if (i == 0 || c.net_area < r.min_an) {
            r.min_an = c.net_area;
            r.governing = GoverningSection::DirectColumn;
            r.governing_column = c.number;
            r.governing_path = r.column_paths.back();
        }
    }

    // With a single column there is no other to step to. Two columns also imply the two holes that
    // genetic_path_search demands.
    r.search_ran = r.columns.size() >= 2;
    if (r.search_ran) {
        double search_area = r.gross_area;
        try {
            r.search = search(holes, t, L);
            require_finite_result(r.search.score);
            require_finite_result(r.search.correction);
            // The searcher is supplied by the caller and may return a negative area.
            search_area = std::max(0.0, r.search.score);
            if (search_area < r.min_an - tie) {
                r.min_an = search_area;
                r.governing = GoverningSection::GeneticSearch;
                r.governing_column = 0;
                r.governing_path = to_plate(r.search.path, in.force);
            }
        } catch (const RuleError&) {
            // Rule errors, such as those of the searcher itself, reach the caller; other
            // exceptions become a recorded search failure below.
            throw;
        } catch (const std::exception& e) {
            r.search_failed = true;
            r.search_failure = e.what();
            r.search = GeneticPath{};
            r.min_an = std::min(r.min_an, r.gross_area);
            // The column number and path set above stay in place, since they still describe the
            // section behind min_an.
            r.governing = GoverningSection::DirectSearchFailed;
        }
        // Runs after a failed search too, and may then replace DirectSearchFailed as the governing
        // section.
        r.least = tension::least_chain(holes, t, L);
        if (r.least) {
            require_finite_result(r.least->net_area);
            // Compared with the search alone, unlike the next test. With search 2700, column 2500,
            // chain 2500 and a margin under 200, the flag is set while the column goes on
            // governing.
            r.least_below_search = !r.search_failed && r.least->net_area < search_area - tie;
            if (r.least->net_area < r.min_an - tie) {
                r.min_an = r.least->net_area;
                r.governing = GoverningSection::LeastChain;
                r.governing_column = 0;
                r.governing_path = to_plate(r.least->points, in.force);
            }
        }
    }

    r.min_an = std::max(0.0, r.min_an);
    // MPa times mm^2 gives N. For Fy = 250 and Ag = 3000 this is 750 kN, or 675 after phi; Fu =
    // 400 on 2650 mm^2 gives 1060 and 795, so yielding decides with 675.
    r.pn1 = units::kN_from_N(in.fy * r.gross_area);
    r.pn2 = units::kN_from_N(in.fu * r.min_an);
    r.phi_pn1 = kPhiYielding * r.pn1;
    r.phi_pn2 = kPhiRupture * r.pn2;
    r.phi_pn = std::min(r.phi_pn1, r.phi_pn2);
    require_finite_result(r.phi_pn1);
    require_finite_result(r.phi_pn2);
    r.sufficient = r.phi_pn >= in.tu;
    return r;
}

PlateTensionResult evaluate_plate_tension(const PlateTensionInput& in, optimise::RandomEngine& random)
{
    // The engine is held by reference and advances in the caller's hands, so a second call goes on
    // with the sequence instead of repeating it. It is not touched when the search is not run.
    return evaluate_plate_tension(in, [&random](const std::vector<PlateHole>& holes, double t, double h) {
        return genetic_path_search(holes, t, h, random);
    });
}

}  // namespace kelvaron::bolted
