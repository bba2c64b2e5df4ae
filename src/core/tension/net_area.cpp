/*
 * Finds the least net area of a plate with holes by comparing straight columns, paths from a
 * random search over bit strings, and the least chain from dynamic programming.
 * evaluate_tension_path takes them in that order, and a later kind governs only when it is lower
 * by more than a tie margin. calculate_net_area turns bolt holes into distances along and across
 * the force, reuses least_chain and sets its columns against that chain. Paths travel as indexes
 * into the caller's list and must run from high to low y before staggered_path gets them.
 */
#include "core/tension/net_area.h"

#include "core/common/rule_error.h"
#include "core/common/units.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <numeric>
#include <string>

namespace kelvaron::tension {

namespace {

constexpr double kStaggerDenominator = 4.0;  // s^2 / (4 g)
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::size_t kLeastPopulation = 100;
constexpr std::size_t kMostPopulation = 200;
constexpr int kGenerations = 100;
constexpr double kCrossoverProbability = 0.8;
constexpr double kMutationProbability = 0.2;
constexpr std::size_t kTournamentSize = 3;

bool same_point(const PathPoint& a, const PathPoint& b) { return a.x == b.x && a.y == b.y; }

double distance(const PathPoint& a, double x, double y) { return std::hypot(a.x - x, a.y - y); }

// Whether the centre (x, y) lies on the segment from a to b (a != b).
bool on_segment(double x, double y, const PathPoint& a, const PathPoint& b)
{
    const double low = std::min(a.y, b.y) - kOnPathTolerance;
    const double high = std::max(a.y, b.y) + kOnPathTolerance;
    if (y < low || y > high) return false;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (!(length > 0.0)) return false;
    // Distance to the line, then to the nearer end beyond the segment.
    const double along = ((x - a.x) * dx + (y - a.y) * dy) / length;
    if (along < -kOnPathTolerance || along > length + kOnPathTolerance) return false;
    // The cross product over the length is the distance from the line. For a = (0, 0), b = (30,
    // 40) and the point (30, 0): length 50, along = 900 / 50 = 18, across = 1200 / 50 = 24, so the
    // point lies beside the segment but 24 away.
    const double across = std::abs((x - a.x) * dy - (y - a.y) * dx) / length;
    return across <= kOnPathTolerance;
}

// Whether the segment a-b passes through a hole centre that stands at
// neither of its ends (for a segment between two holes, its ends are their
// centres; an edge end is no hole, so a hole there is cut uncounted).
bool crosses_uncounted_hole(const PathPoint& a, bool a_is_hole, const PathPoint& b, bool b_is_hole,
                            const std::vector<PlateHole>& holes)
{
    for (const PlateHole& h : holes) {
        if (!on_segment(h.x, h.y, a, b)) continue;
        // A hole is excused by its position, not its index, so a second hole on the same centre as
        // a counted end is passed over too.
        if (a_is_hole && distance(a, h.x, h.y) <= kOnPathTolerance) continue;
        if (b_is_hole && distance(b, h.x, h.y) <= kOnPathTolerance) continue;
        return true;
    }
    return false;
}

// Whether the segment a-b may stand on an admissible path.
bool admissible_segment(const PathPoint& a, bool a_is_hole, const PathPoint& b, bool b_is_hole,
                        const std::vector<PlateHole>& holes)
{
    // An edge point on a hole centre joins nothing; two holes at one point
    // are never both on a path (one height, so one is counted).
    if (same_point(a, b)) return !(a_is_hole && b_is_hole);
    // A level segment has gauge g = 0, for which s^2/(4g) has no value.
    if (a.y == b.y) return false;
    return !crosses_uncounted_hole(a, a_is_hole, b, b_is_hole, holes);
}

// Places in the list from high to low y (stable: list order on equal y).
std::vector<std::size_t> by_height(const std::vector<PlateHole>& holes)
{
    std::vector<std::size_t> order(holes.size());
    std::iota(order.begin(), order.end(), 0);
    // PathFitness relies on the stable order: of selected holes at equal y it keeps the first it
    // meets.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return holes[a].y > holes[b].y; });
    return order;
}

// The qualified call reaches the shared check; without the namespace the name would find this
// function and recurse.
void require_finite_result(double value) { kelvaron::require_finite_result(value); }

double tie_tolerance(double gross) { return kAreaTieShare * gross; }

}  // namespace

// ------------------------------------------------------------ formulas

double gross_area(double thickness, double height) { return thickness * height; }

// With thickness 10, height 200, deducted 44 and correction 12 the area is 10 * 168 = 1680.
// Deductions that exceed the height plus the correction give 0, not a negative area.
double net_area(double thickness, double height, double deducted, double correction)
{
    return std::max(0.0, thickness * (height - deducted + correction));
}

// s is the offset in x between neighbouring points and g the offset in y: s = 60 and g = 45 give
// 3600 / 180 = 20.
double stagger_term(double s, double g)
{
    // s = 0 is a straight cut and adds nothing; g = 0 would divide by zero. The negated form
    // returns 0 for NaN too.
    if (!(s > 0.0) || !(g > 0.0)) return 0.0;
    return s * s / (kStaggerDenominator * g);
}

// Adds up neighbouring pairs, the edge pieces included. path_through gives those the x of their
// hole, so their s is 0 and they add nothing.
double correction_term(const Path& path)
{
    double c = 0.0;
    for (std::size_t i = 1; i < path.size(); ++i)
        c += stagger_term(std::abs(path[i].x - path[i - 1].x), std::abs(path[i].y - path[i - 1].y));
    return c;
}

// ------------------------------------------------------------ paths

Path path_through(const std::vector<PlateHole>& holes, const std::vector<std::size_t>& order, double height)
{
    // The edge points take the x of the first and last hole, so the cut meets both edges at right
    // angles. Without holes there are no points at all.
    Path path;
    if (order.empty()) return path;
    path.reserve(order.size() + 2);
    path.push_back({holes[order.front()].x, height});
    for (std::size_t i : order) path.push_back({holes[i].x, holes[i].y});
    path.push_back({holes[order.back()].x, 0.0});
    return path;
}

// order must already run from high to low y, as nothing here sorts it. An empty order gives the
// full thickness times height.
StaggeredPath staggered_path(const std::vector<PlateHole>& holes, std::vector<std::size_t> order, double thickness,
                             double height)
{
    StaggeredPath p;
    for (std::size_t i : order) p.deducted += holes[i].d;
    p.points = path_through(holes, order, height);
    p.correction = correction_term(p.points);
    p.net_area = net_area(thickness, height, p.deducted, p.correction);
    p.holes = std::move(order);
    return p;
}

// Checks that the inner points are hole centres, then that no segment cuts a hole it does not
// count. The fitness makes no such test, so the search relies on this one.
bool is_valid_path(const Path& path, const std::vector<PlateHole>& holes)
{
    if (path.size() < 2) return true;
    const std::size_t last = path.size() - 1;
    for (std::size_t i = 1; i < last; ++i) {
        const bool a_hole = std::any_of(holes.begin(), holes.end(),
                                        [&](const PlateHole& h) { return h.x == path[i].x && h.y == path[i].y; });
        if (!a_hole) return false;
    }
    for (std::size_t i = 1; i <= last; ++i) {
        // The first and last points are edge points and the rest are holes; i - 1 > 0 and i < last
        // tell which ends count as holes.
        if (!admissible_segment(path[i - 1], i - 1 > 0, path[i], i < last, holes)) return false;
    }
    return true;
}

// Thickness and height are the same for all chains, so the least sum of -d and stagger terms gives
// the least net area, and the best chain to a hole builds on the best chains to the holes above
// it. Example with height 200, d = 20 and holes A (0, 150), B (50, 90), C (0, 30): best is -20 at
// A, -40 + 2500/240 = -29.6 at B, and -40 at C straight from A, since by way of B it is -39.2. The
// chain A, C leaves a width of 160.
std::optional<StaggeredPath> least_chain(const std::vector<PlateHole>& holes, double thickness, double height)
{
    if (holes.empty()) throw RuleError("no_holes");
    const std::vector<std::size_t> order = by_height(holes);
    const std::size_t n = order.size();
    auto centre = [&](std::size_t k) { return PathPoint{holes[order[k]].x, holes[order[k]].y}; };

    // best[k]: the least of -sum d + sum s^2/(4g) over the admissible chains
    // from the top edge down to the hole order[k].
    std::vector<double> best(n, kInfinity);
    std::vector<long> previous(n, -1);
    for (std::size_t k = 0; k < n; ++k) {
        const PathPoint c = centre(k);
        const double d = holes[order[k]].d;
        if (admissible_segment({c.x, height}, false, c, true, holes)) best[k] = -d;
        for (std::size_t j = 0; j < k; ++j) {
            if (best[j] == kInfinity) continue;
            const PathPoint a = centre(j);
            if (!(a.y > c.y)) continue;  // g = 0: never consecutive
            if (!admissible_segment(a, true, c, true, holes)) continue;
            const double candidate = best[j] - d + stagger_term(std::abs(c.x - a.x), a.y - c.y);
            // The strict test keeps the first of equal chains: the straight start from the edge,
            // then the predecessor that comes earlier in order.
            if (candidate < best[k]) {
                best[k] = candidate;
                previous[k] = static_cast<long>(j);
            }
        }
    }
    long end = -1;
    for (std::size_t k = 0; k < n; ++k) {
        if (best[k] == kInfinity) continue;
        const PathPoint c = centre(k);
        // The last hole needs a free drop to the bottom edge; in the example above A has none,
        // because C lies below it at the same x.
        if (!admissible_segment(c, true, {c.x, 0.0}, false, holes)) continue;
        if (end < 0 || best[k] < best[static_cast<std::size_t>(end)]) end = static_cast<long>(k);
    }
    if (end < 0) return std::nullopt;
    std::vector<std::size_t> chain;
    // The walk goes up from the lowest hole and turns places in order into places in the list; the
    // reversal then gives the high-to-low run that staggered_path needs.
    for (long k = end; k >= 0; k = previous[static_cast<std::size_t>(k)]) chain.push_back(order[static_cast<std::size_t>(k)]);
    std::reverse(chain.begin(), chain.end());
    return staggered_path(holes, std::move(chain), thickness, height);
}

// ------------------------------------------------------------ columns

std::vector<HoleColumn> hole_columns(const std::vector<PlateHole>& holes, double thickness, double height)
{
    std::vector<std::size_t> by_x(holes.size());
    std::iota(by_x.begin(), by_x.end(), 0);
    std::stable_sort(by_x.begin(), by_x.end(), [&](std::size_t a, std::size_t b) { return holes[a].x < holes[b].x; });
    std::vector<HoleColumn> columns;
    // The inner loop moves k on. It relies on finite x: the first hole then equals column.x and is
    // taken, whereas NaN equals nothing and k would stand still. evaluate_tension_path checks this
    // beforehand.
    for (std::size_t k = 0; k < by_x.size();) {
        HoleColumn column;
        // Numbered from 1 in rising x, which leaves 0 free to mean that no column governs.
        column.number = static_cast<int>(columns.size()) + 1;
        column.x = holes[by_x[k]].x;
        while (k < by_x.size() && holes[by_x[k]].x == column.x) column.holes.push_back(by_x[k++]);
        std::sort(column.holes.begin(), column.holes.end());
        for (std::size_t i : column.holes) column.deducted += holes[i].d;
        column.net_area = net_area(thickness, height, column.deducted, 0.0);
        column.points = {{column.x, height}, {column.x, 0.0}};
        columns.push_back(std::move(column));
    }
    return columns;
}

// ------------------------------------------------------------ genetic search

optimise::GenerationalSettings path_search_settings(std::size_t hole_count)
{
    optimise::GenerationalSettings s;
    // max(100, min(200, 2^n)): 2^n stays below 200 only up to n = 7.
    const std::size_t power = hole_count < 8 ? (std::size_t{1} << hole_count) : kMostPopulation;
    s.population = std::max(kLeastPopulation, std::min(kMostPopulation, power));
    s.generations = kGenerations;
    s.crossover_probability = kCrossoverProbability;
    s.mutation_probability = kMutationProbability;
    s.tournament_size = kTournamentSize;
    s.goal = optimise::Goal::Minimise;
    return s;
}

namespace {

// The fitness over holes already ordered by height. An individual selects
// the holes of its set bits; of selected holes at one height the path takes
// the first in list order and leaves the others out, so that every
// individual stands for a path.
class PathFitness {
public:
    PathFitness(const std::vector<PlateHole>& holes, double thickness, double height)
        : holes_(holes), order_(by_height(holes)), t_(thickness), h_(height)
    {
    }

    // Gives the area staggered_path would find for the holes of path_holes, but without building
    // points. Holes cut uncounted are not looked for here.
    double operator()(const std::vector<optimise::Bit>& bits) const
    {
        double deducted = 0.0, correction = 0.0;
        const PlateHole* above = nullptr;
        for (std::size_t i : order_) {
            if (i >= bits.size() || !bits[i]) continue;
            const PlateHole& h = holes_[i];
            if (above) {
                // Skipped before the deduction, and above stays where it is, so the next stagger
                // is measured from the hole that is on the path.
                if (above->y == h.y) continue;
                correction += stagger_term(std::abs(h.x - above->x), above->y - h.y);
            }
            deducted += h.d;
            above = &h;
        }
        if (!above) return gross_area(t_, h_);
        const double an = net_area(t_, h_, deducted, correction);
        // A result that is not finite ranks last in the minimisation.
        return std::isfinite(an) ? an : kInfinity;
    }

    // The holes of the individual's path, from high to low y.
    std::vector<std::size_t> path_holes(const std::vector<optimise::Bit>& bits) const
    {
        // Must choose by the same rules as operator(), or the path built from an individual would
        // not have the area it was ranked by.
        std::vector<std::size_t> chosen;
        for (std::size_t i : order_) {
            if (i >= bits.size() || !bits[i]) continue;
            if (!chosen.empty() && holes_[chosen.back()].y == holes_[i].y) continue;
            chosen.push_back(i);
        }
        return chosen;
    }

private:
    // A reference, not a copy: the caller's list must outlive this object.
    const std::vector<PlateHole>& holes_;
    std::vector<std::size_t> order_;
    double t_, h_;
};

// The column of the first hole of the list, through its holes from high to
// low y: t (h - sum d), no stagger.
StaggeredPath first_hole_column(const std::vector<PlateHole>& holes, double thickness, double height)
{
    std::vector<std::size_t> column;
    for (std::size_t i = 0; i < holes.size(); ++i)
        if (holes[i].x == holes.front().x) column.push_back(i);
    std::stable_sort(column.begin(), column.end(), [&](std::size_t a, std::size_t b) { return holes[a].y > holes[b].y; });
    return staggered_path(holes, std::move(column), thickness, height);
}

}  // namespace

double path_fitness(const std::vector<optimise::Bit>& bits, const std::vector<PlateHole>& holes, double thickness,
                    double height)
{
    return PathFitness(holes, thickness, height)(bits);
}

PathSearch find_critical_path(const std::vector<PlateHole>& holes, double thickness, double height,
                              optimise::RandomEngine& random)
{
    PathSearch result;
    result.path.net_area = gross_area(thickness, height);
    if (holes.size() < 2) return result;
    try {
        const PathFitness fitness(holes, thickness, height);
        const optimise::GenerationalSettings settings = path_search_settings(holes.size());
        const std::size_t n = holes.size();
        // The best individual met in any generation: without elitism the
        // generations may lose it again.
        optimise::BitIndividual best_met;
        best_met.fitness = kInfinity;
        // best_met is captured by reference, so copies of this function object still write to the
        // same one. The strict test keeps the earliest of equal individuals.
        const auto remembering = [&](const std::vector<optimise::Bit>& bits) {
            const double f = fitness(bits);
            if (f < best_met.fitness) {
                best_met.genes = bits;
                best_met.fitness = f;
            }
            return f;
        };
        auto population = optimise::random_population<optimise::Bit>(
            settings.population, [n](optimise::RandomEngine& r) { return optimise::random_bits(n, r); }, random);
        population = optimise::run_generational(
            std::move(population), remembering,
            [](std::vector<optimise::Bit>& a, std::vector<optimise::Bit>& b, optimise::RandomEngine& r) {
                optimise::two_point_crossover(a, b, r);
            },
            [](std::vector<optimise::Bit>& bits, optimise::RandomEngine& r) {
                optimise::flip_bits(bits, kBitFlipProbability, r);
            },
            settings, random);
        auto candidates = optimise::best_individuals(population, kPathCandidates, settings.goal);
        // Empty genes mean that no finite fitness was met. Otherwise the remembered individual
        // goes in front when it beats the first candidate, and so is tried first.
        if (!best_met.genes.empty() && best_met.fitness < candidates.front().fitness)
            candidates.insert(candidates.begin(), best_met);
        for (const auto& candidate : candidates) {
            std::vector<std::size_t> chosen = fitness.path_holes(candidate.genes);
            if (chosen.empty()) continue;
            StaggeredPath path = staggered_path(holes, std::move(chosen), thickness, height);
            // The lowest area may belong to a path that runs over a hole it does not count; the
            // next candidate is then tried.
            if (!is_valid_path(path.points, holes)) continue;
            result.path = std::move(path);
            result.outcome = SearchOutcome::Found;
            return result;
        }
        result.path = first_hole_column(holes, thickness, height);
        result.outcome = SearchOutcome::Fallback;
    } catch (const std::exception& e) {
        // Starts afresh, since the failed run may have written part of the result.
        result = PathSearch{};
        result.path.net_area = gross_area(thickness, height);
        result.outcome = SearchOutcome::Failed;
        result.failure = e.what();
    }
    return result;
}

// ------------------------------------------------------------ evaluation

namespace {

void check_input(const TensionPathInput& in)
{
    require_positive(in.plate.width, "plate_width");
    require_positive(in.plate.height, "plate_height");
    require_positive(in.plate.thickness, "plate_thickness");
    require_positive(in.fy, "fy");
    require_positive(in.fu, "fu");
    if (in.holes.empty()) throw RuleError("no_holes");
    for (std::size_t i = 0; i < in.holes.size(); ++i) {
        const PlateHole& h = in.holes[i];
        const double number = static_cast<double>(i + 1);
        if (!is_positive(h.d)) throw RuleError("hole_diameter_not_positive", {number, h.d});
        // The bounds are included: a centre right on an edge is accepted, and admissible_segment
        // lets the zero-length edge piece pass.
        const bool inside = std::isfinite(h.x) && std::isfinite(h.y) && h.x >= 0.0 && h.x <= in.plate.width &&
                            h.y >= 0.0 && h.y <= in.plate.height;
        if (!inside) throw RuleError("hole_outside_plate", {number, h.x, h.y});
    }
}

}  // namespace

TensionPathResult evaluate_tension_path(const TensionPathInput& in, const PathSearcher& search)
{
    check_input(in);
    const double t = in.plate.thickness, h = in.plate.height;
    TensionPathResult r;
    r.gross_area = gross_area(t, h);
    require_finite_result(r.gross_area);
    const double tie = tie_tolerance(r.gross_area);

    // Direct columns: the first of equal net areas (smaller x) governs.
    r.columns = hole_columns(in.holes, t, h);
    r.min_an = kInfinity;
    for (const HoleColumn& c : r.columns) {
        require_finite_result(c.net_area);
        if (c.net_area < r.min_an) {
            r.min_an = c.net_area;
            r.governing = GoverningPath::DirectColumn;
            r.governing_column = c.number;
        }
    }

    r.search_net_area = r.gross_area;
    r.search_ran = r.columns.size() >= 2;
    if (r.search_ran) {
        try {
            r.search = search(in.holes, t, h);
            // A failed search counts as the full area without points, so it cannot undercut a
            // column.
            if (r.search.outcome == SearchOutcome::Failed) r.search.path = StaggeredPath{r.gross_area, 0, 0, {}, {}};
            r.search_net_area = std::max(0.0, r.search.path.net_area);
            require_finite_result(r.search_net_area);
            require_finite_result(r.search.path.correction);
            if (r.search_net_area < r.min_an - tie) {
                r.min_an = r.search_net_area;
                r.governing = GoverningPath::GeneticSearch;
                r.governing_column = 0;
            }
            // Kept even when a column governs: these describe the search's path, not the governing
            // section.
            r.critical_path = r.search.path.points;
            r.critical_correction = r.search.path.correction;
        } catch (const RuleError&) {
            // Handlers are tried in order, so a RuleError goes on to the caller, while another
            // std::exception becomes a failed-search result below.
            throw;
        } catch (const std::exception& e) {
            r.search_failed = true;
            r.search_failure = e.what();
            r.search = PathSearch{};
            r.search_net_area = r.gross_area;
            r.min_an = std::min(r.min_an, r.gross_area);
            r.governing = GoverningPath::DirectSearchFailed;
            r.governing_column = 0;
            r.critical_path.clear();
            r.critical_correction = 0.0;
        }

        // The exact least chain, where it is lower than the search's path.
        r.least = least_chain(in.holes, t, h);
        if (r.least) {
            require_finite_result(r.least->net_area);
            require_finite_result(r.least->correction);
            // Which path is shown and which section governs are separate questions. With a column
            // at 1600, a search path at 1700 and a chain at 1600, the chain is shown but the
            // column goes on governing.
            r.least_below_search = r.least->net_area < r.search_net_area - tie;
            if (r.least_below_search) {
                r.critical_path = r.least->points;
                r.critical_correction = r.least->correction;
                r.critical_is_least_chain = true;
            }
            if (r.least->net_area < r.min_an - tie) {
                r.min_an = r.least->net_area;
                r.governing = GoverningPath::ExactSearch;
                r.governing_column = 0;
            }
        }
    }

    r.min_an = std::max(0.0, r.min_an);
    // With fy = 250, gross area 2000, fu = 400 and least net area 1600 the two strengths are
    // 500000 N and 640000 N, so pn is 500 kN.
    r.pn1 = units::kN_from_N(in.fy * r.gross_area);
    r.pn2 = units::kN_from_N(in.fu * r.min_an);
    r.pn = std::min(r.pn1, r.pn2);
    require_finite_result(r.min_an);
    require_finite_result(r.pn1);
    require_finite_result(r.pn2);
    return r;
}

TensionPathResult evaluate_tension_path(const TensionPathInput& in, optimise::RandomEngine& random)
{
    return evaluate_tension_path(in, [&random](const std::vector<PlateHole>& holes, double t, double h) {
        return find_critical_path(holes, t, h, random);
    });
}

// ------------------------------------------------------------ bolted plate layouts

namespace {

using bolted::HoleSizes;
using bolted::HoleType;
using bolted::hole_dimensions;
using bolted::slot_along_force;

// Holes closer than this along the force stand in one column (mm).
constexpr double kColumnTolerance = 1e-6;

void require_finite_value(double value, const char* what)
{
    if (!std::isfinite(value)) throw RuleError(std::string(what) + "_not_finite", {value});
}

double along(const HoleRecord& h, ForceDirection f) { return f == ForceDirection::X ? h.x : h.y; }
double across(const HoleRecord& h, ForceDirection f) { return f == ForceDirection::X ? h.y : h.x; }

// Goes back to plate coordinates: 30 along and 80 across is (30, 80) for force X and (80, 30) for
// force Y. Z would be treated as Y; calculate_net_area refuses it beforehand.
PathPoint point(double along_force, double across_force, ForceDirection f)
{
    return f == ForceDirection::X ? PathPoint{along_force, across_force}
                                  : PathPoint{across_force, along_force};
}

void finish(NetSection& section, double length, double thickness)
{
    const double net = length - section.deducted + section.stagger_term;
    // Must come before the clamp, which would turn minus infinity or NaN into a net width of 0.
    if (!std::isfinite(net)) throw RuleError("net_area_not_finite", {net});
    section.net_width = std::max(0.0, net);
    section.area = section.net_width * thickness;
}

}  // namespace

// A slot deducts its width when it lies along the force and its length otherwise; the standard and
// oversized types have one size for both directions.
double hole_width_across_force(const HoleRecord& hole, ForceDirection force)
{
    const HoleSizes sizes = hole_dimensions(hole.db);
    switch (hole.type) {
    case HoleType::Standard: return sizes.standard;
    case HoleType::Oversized: return sizes.oversized;
    case HoleType::ShortSlotted:
        return slot_along_force(hole.orientation, force) ? sizes.short_slot.width
                                                         : sizes.short_slot.length;
    case HoleType::LongSlotted: break;
    }
    return slot_along_force(hole.orientation, force) ? sizes.long_slot.width
                                                     : sizes.long_slot.length;
}

// The allowance is added once, here; calculate_net_area passes this width on to least_chain as the
// hole's d, and nothing later adds to it.
double net_hole_width(const HoleRecord& hole, ForceDirection force)
{
    return hole_width_across_force(hole, force) + kNetHoleAllowance;
}

NetAreaResult calculate_net_area(const NetAreaInput& in)
{
    require_positive(in.thickness, "plate_thickness");
    require_positive(in.width, "plate_width");
    require_positive(in.height, "plate_height");
    if (in.force == ForceDirection::Z) throw RuleError("force_along_z");
    for (const auto& h : in.holes) {
        require_finite_value(h.x, "hole_x");
        require_finite_value(h.y, "hole_y");
        require_positive(h.db, "bolt_diameter");
    }

    const ForceDirection f = in.force;
    NetAreaResult result;
    // The cut runs across the force: a plate 300 wide and 200 high has a section length of 200 for
    // force X and 300 for force Y.
    result.section_length = f == ForceDirection::X ? in.height : in.width;
    result.gross_area = in.thickness * result.section_length;
    result.least_area = result.gross_area;
    const auto& holes = in.holes;
    const std::size_t n = holes.size();
    // Without holes the gross area is the answer; least_chain below would throw on an empty list.
    if (n == 0) return result;

    std::vector<double> w(n);
    for (std::size_t i = 0; i < n; ++i) w[i] = net_hole_width(holes[i], f);

    // Straight sections, one per column of holes, in order along the force.
    std::vector<std::size_t> by_along(n);
    std::iota(by_along.begin(), by_along.end(), 0);
    std::stable_sort(by_along.begin(), by_along.end(), [&](std::size_t a, std::size_t b) {
        return along(holes[a], f) < along(holes[b], f);
    });
    for (std::size_t k = 0; k < n;) {
        const double position = along(holes[by_along[k]], f);
        NetSection column;
        std::vector<std::size_t> members;
        // Measured from the first hole of the group, not from the neighbour, so a column cannot
        // creep: holes at 0, 0.8e-6 and 1.6e-6 make two columns.
        while (k < n && along(holes[by_along[k]], f) - position <= kColumnTolerance) {
            members.push_back(by_along[k]);
            ++k;
        }
        std::stable_sort(members.begin(), members.end(), [&](std::size_t a, std::size_t b) {
            return across(holes[a], f) < across(holes[b], f);
        });
        for (std::size_t m : members) {
            column.deducted += w[m];
            column.holes.push_back(static_cast<int>(m) + 1);
        }
        column.path = {point(position, 0.0, f), point(position, result.section_length, f)};
        finish(column, result.section_length, in.thickness);
        result.direct.push_back(column);
    }

    // The least staggered section: the least chain of the tension plates,
    // with the force along their x, each hole deducting its width w. That
    // chain runs down from its top edge; measured from the far edge
    // (L - across), it runs from across = 0 up, as the sections here do.
    const double length = result.section_length;
    std::vector<PlateHole> plate_holes(n);
    // With length 200 a hole 50 across gets y = 150 and one 150 across gets y = 50, so the
    // top-down chain meets the first one first. The index is kept, so chain->holes also points
    // into holes.
    for (std::size_t i = 0; i < n; ++i) plate_holes[i] = {along(holes[i], f), length - across(holes[i], f), w[i]};
    const std::optional<StaggeredPath> chain = least_chain(plate_holes, in.thickness, length);
    if (!chain) throw RuleError("no_net_section");

    NetSection critical;
    critical.deducted = chain->deducted;
    critical.stagger_term = chain->correction;
    for (std::size_t i : chain->holes) critical.holes.push_back(static_cast<int>(i) + 1);
    // Edge to edge: (along, 0), the hole centres, (along, L).
    critical.path.push_back(point(chain->points.front().x, 0.0, f));
    // Taken from holes, not from the chain's own points, whose y is measured from the far edge.
    for (std::size_t i : chain->holes) critical.path.push_back({holes[i].x, holes[i].y});
    critical.path.push_back(point(chain->points.back().x, length, f));
    finish(critical, result.section_length, in.thickness);
    result.critical = critical;

    // The least of the sections; the critical one on equal areas.
    result.least_kind = NetSectionKind::CriticalPath;
    result.least_area = critical.area;
    for (std::size_t k = 0; k < result.direct.size(); ++k) {
        const double a = result.direct[k].area;
        // The margin follows the least area so far but is never less than that for an area of 1,
        // so it does not vanish when the critical area is 0.
        const double tie = kAreaTieShare * std::max(1.0, result.least_area);
        // A tie stays with the critical path here, the reverse of evaluate_tension_path, where it
        // stays with the column.
        if (a < result.least_area - tie) {
            result.least_kind = NetSectionKind::DirectColumn;
            result.least_column = static_cast<int>(k) + 1;
            result.least_area = a;
        }
    }
    return result;
}

}  // namespace kelvaron::tension
