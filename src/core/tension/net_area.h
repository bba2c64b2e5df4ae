#pragma once
// Net area of a flat plate in tension crossed by bolt holes, with the
// critical staggered path through the holes, clause 10-2-2-5 of the national
// building regulations, part 10 (1401).
//
// The plate: width W along x (the direction of the force), height h along y
// (across the force), thickness t; the origin at its bottom-left corner.
// Each hole: its centre (x, y) and the width d deducted for it, as the
// caller gives it (for a bolt hole its nominal size plus 2 mm, clause 10-2-3).
//
//   Ag = t h
//   An = t (h - sum d + sum s^2 / (4 g))
//
// over a path from the top edge (y = h) to the bottom edge (y = 0): the
// point (x1, h), the centres of the path's holes from high to low y, and the
// point (xm, 0) below the last one. For each segment s = |dx| is the stagger
// (along the force) and g = |dy| the gauge (across it); segments with s = 0
// or g = 0 (the vertical end segments) add nothing.
//
// A path is admissible for a set of holes when
//   - no segment is horizontal (its holes stand at distinct heights, so a
//     hole is counted once);
//   - every point between its ends is the centre of a hole;
//   - no segment passes through the centre of a hole the path does not
//     count (that hole would be cut without being deducted).
// Holes of one column may follow each other on a path: the zig-zag chain of
// a staggered pattern (column 1, column 2, back to column 1) is a path.
//
// Sections (the least net area governs, An held at 0 or more):
//   - direct column k: the holes of exactly one x (columns numbered from 1
//     by ascending x), An_k = t (h - sum d);
//   - the genetic search: the staggered path the search of
//     find_critical_path returns;
//   - the least chain: the admissible path of least net area, found exactly
//     (a shortest chain over the holes ordered by height), which governs
//     where it is lower than both, since a net area too large is
//     unconservative.
//   Pn1 = Fy Ag / 1000, Pn2 = Fu An_min / 1000, Pn = min(Pn1, Pn2)   kN
// Values are nominal: no resistance factor is applied here.
#include "core/bolted/bolt_holes.h"
#include "core/optimise/genetic.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvaron::tension {

// One point of a path in plate coordinates (mm).
struct PathPoint {
    double x = 0.0;
    double y = 0.0;
};
using Path = std::vector<PathPoint>;

struct PlateHole {
    double x = 0.0;  // centre, mm from the left edge
    double y = 0.0;  // centre, mm from the bottom edge
    double d = 0.0;  // diameter deducted, mm
};

struct TensionPlate {
    double width = 0.0;      // W, along the force, mm
    double height = 0.0;     // h, across the force, mm
    double thickness = 0.0;  // t, mm
};

struct TensionPathInput {
    TensionPlate plate;
    double fy = 0.0;  // MPa
    double fu = 0.0;  // MPa
    std::vector<PlateHole> holes;  // in the order of entry
};

// A hole centre closer than this to a segment stands on it (mm).
inline constexpr double kOnPathTolerance = 1e-6;
// A net area lower than another by less than this share of Ag is equal to it.
inline constexpr double kAreaTieShare = 1e-9;

// ------------------------------------------------------------ formulas

// t h, mm^2.
double gross_area(double thickness, double height);
// t (h - deducted + correction), held at 0 or more, mm^2.
double net_area(double thickness, double height, double deducted, double correction);
// s^2 / (4 g) of one step; 0 when s or g is 0 (or less).
double stagger_term(double s, double g);
// Sum of s^2 / (4 g) over the segments of the path, mm.
double correction_term(const Path& path);

// ------------------------------------------------------------ paths

// A staggered path with its numbers.
struct StaggeredPath {
    double net_area = 0.0;    // mm^2, 0 or more
    double deducted = 0.0;    // sum d, mm
    double correction = 0.0;  // sum s^2/(4g), mm
    std::vector<std::size_t> holes;  // places in the hole list, top to bottom
    Path points;              // top edge, hole centres, bottom edge
};

// The path through the holes at `order` (places in the list, from high to
// low y): (x of the first, h), their centres, (x of the last, 0). Empty for
// an empty order.
Path path_through(const std::vector<PlateHole>& holes, const std::vector<std::size_t>& order, double height);

// The path through the holes at `order` with its net area.
StaggeredPath staggered_path(const std::vector<PlateHole>& holes, std::vector<std::size_t> order,
                             double thickness, double height);

// Whether the path is admissible for these holes (see the top of this file).
// A path of fewer than two points is admissible; a segment of length zero
// from an edge point to a hole centre there joins nothing and is passed over
// (two holes at one point are never both on a path).
bool is_valid_path(const Path& path, const std::vector<PlateHole>& holes);

// The admissible path of least net area (exact), or nothing when no hole
// gives one. Throws RuleError "no_holes" for an empty list.
std::optional<StaggeredPath> least_chain(const std::vector<PlateHole>& holes, double thickness, double height);

// ------------------------------------------------------------ columns

struct HoleColumn {
    int number = 0;            // from 1, by ascending x
    double x = 0.0;            // mm
    std::vector<std::size_t> holes;  // places in the list, in list order
    double deducted = 0.0;     // sum d, mm
    double net_area = 0.0;     // t (h - sum d), held at 0 or more, mm^2
    Path points;               // (x, h) and (x, 0)
};

// The columns of holes of exactly equal x, by ascending x.
std::vector<HoleColumn> hole_columns(const std::vector<PlateHole>& holes, double thickness, double height);

// ------------------------------------------------------------ genetic search

// The settings of the search over n holes: one bit per hole (a set bit
// selects its hole), max(100, min(200, 2^n)) individuals, 100 generations,
// tournaments of 3, two-point crossover of neighbouring pairs with
// probability 0.8, mutation of a child with probability 0.2 flipping each bit
// with probability 0.2, minimising the fitness.
optimise::GenerationalSettings path_search_settings(std::size_t hole_count);
inline constexpr double kBitFlipProbability = 0.2;
// The best individuals of the last generation looked at for a path.
inline constexpr std::size_t kPathCandidates = 5;

// The fitness of one individual (bits in list order): the net area of the
// path through the selected holes, t h when none is selected. Of selected
// holes at one height the path takes the first in list order only, so that
// every individual stands for a path (no path holds two holes of one
// height); +infinity only for a net area that overflows.
double path_fitness(const std::vector<optimise::Bit>& bits, const std::vector<PlateHole>& holes, double thickness,
                    double height);

enum class SearchOutcome {
    NotRun,    // fewer than two holes: (t h, no path, 0)
    Found,     // the first admissible path of the best individuals
    Fallback,  // none admissible: the column of the first hole of the list
    Failed,    // an error inside the search: (t h, no path, 0)
};

struct PathSearch {
    StaggeredPath path;
    SearchOutcome outcome = SearchOutcome::NotRun;
    std::string failure;  // the reason, for Failed
};

// The genetic search for the staggered path of least net area: the first
// admissible path of the five best individuals of the last generation,
// preceded by the best individual met in any generation where that is
// better (the generations keep no elite and may lose it).
PathSearch find_critical_path(const std::vector<PlateHole>& holes, double thickness, double height,
                              optimise::RandomEngine& random);

// ------------------------------------------------------------ evaluation

enum class GoverningPath {
    DirectColumn,       // the column `governing_column`
    GeneticSearch,      // "Critical Path (GA)"
    ExactSearch,        // the least chain, lower than the search and the columns
    DirectSearchFailed, // "Direct (GA Failed)": the search threw
};

struct TensionPathResult {
    double gross_area = 0.0;  // Ag, mm^2
    std::vector<HoleColumn> columns;
    // The search runs when the holes stand in two columns or more.
    bool search_ran = false;
    PathSearch search;
    // The search threw (the evaluation goes on with the columns).
    bool search_failed = false;
    std::string search_failure;
    double search_net_area = 0.0;  // the search's net area; Ag when none ran or it failed
    // The least chain, when the search ran; shown when lower than the search's.
    std::optional<StaggeredPath> least;
    bool least_below_search = false;
    // The staggered path to draw: the least chain where it is below the
    // search's, else the search's (empty when none ran or it failed).
    Path critical_path;
    double critical_correction = 0.0;  // its sum s^2/(4g), mm
    bool critical_is_least_chain = false;

    double min_an = 0.0;  // mm^2
    GoverningPath governing = GoverningPath::DirectColumn;
    int governing_column = 0;  // for DirectColumn, from 1
    double pn1 = 0.0, pn2 = 0.0, pn = 0.0;  // kN
};

// Runs one search over the holes, t and h.
using PathSearcher = std::function<PathSearch(const std::vector<PlateHole>&, double, double)>;

// Checks the input and evaluates every section. Throws RuleError:
// "plate_width_not_positive", "plate_height_not_positive",
// "plate_thickness_not_positive", "fy_not_positive", "fu_not_positive",
// "no_holes", "hole_diameter_not_positive" {hole number, d},
// "hole_outside_plate" {hole number, x, y}, "result_not_finite".
// An exception escaping `search` is not one: the result carries it
// (search_failed) and the columns govern.
TensionPathResult evaluate_tension_path(const TensionPathInput& input, const PathSearcher& search);
// The same with the genetic search drawing from `random`.
TensionPathResult evaluate_tension_path(const TensionPathInput& input, optimise::RandomEngine& random);

// ------------------------------------------------------------ bolted plate layouts
//
// Net area of a bolted plate in tension, clause 10-2-3: the least section
// across the plate, normal to the force, through its bolt holes.
//
//   Ag = t L                      L the plate's dimension normal to the force
//   An = t (L - sum w + sum s^2 / (4 g))
//
// w is the width deducted for each hole the section passes through: its
// nominal width along the section plus 2 mm (clause 10-2-3: a hole counts
// 2 mm wider than its nominal size). The nominal width is the standard or
// oversized size, the slot width of a slot lying along the force and the
// slot length of any other slot (from the hole sizes of 10-2-9-3). s is the
// spacing of two consecutive holes of the section along the force, g their
// spacing across it. A section runs from one plate edge to the other and
// meets its holes in order across the plate; two holes at the same position
// across the force (g = 0) are never consecutive.
//
// The least staggered section is found exactly: the least chain above
// (least_chain, with the force along its x), so a section never passes
// through a hole it does not deduct. The straight sections through each
// column of holes (all holes at one position along the force) are given as
// well; the critical section is never larger than any of them.

using bolted::ForceDirection;
using bolted::HoleRecord;

struct NetAreaInput {
    std::vector<HoleRecord> holes;
    double thickness = 0.0;  // t, mm
    double width = 0.0;      // along X, mm
    double height = 0.0;     // along Y, mm
    ForceDirection force = ForceDirection::X;  // X or Y; Z is refused
};

struct NetSection {
    double net_width = 0.0;     // L - sum w + sum s^2/(4g), held at 0 or more, mm
    double area = 0.0;          // net_width t, mm^2
    double deducted = 0.0;      // sum w (each hole's nominal width + 2), mm
    double stagger_term = 0.0;  // sum s^2/(4g), mm
    std::vector<int> holes;     // hole numbers from 1, in order across the plate
    std::vector<PathPoint> path;  // plate coordinates, edge to edge
};

enum class NetSectionKind { Gross, CriticalPath, DirectColumn };

struct NetAreaResult {
    double section_length = 0.0;  // L, mm
    double gross_area = 0.0;      // Ag, mm^2
    std::optional<NetSection> critical;  // empty without holes
    std::vector<NetSection> direct;      // one per column, in order along the force
    NetSectionKind least_kind = NetSectionKind::Gross;
    int least_column = 0;      // for DirectColumn: its place from 1
    double least_area = 0.0;   // mm^2
};

// Added to a hole's nominal width where a net section deducts it (mm).
inline constexpr double kNetHoleAllowance = 2.0;

// Nominal width of a hole along a section normal to the force.
double hole_width_across_force(const HoleRecord& hole, ForceDirection force);
// The width a net section deducts for the hole: its nominal width plus
// kNetHoleAllowance.
double net_hole_width(const HoleRecord& hole, ForceDirection force);

// Throws RuleError for a thickness, width or height that is not positive,
// a force along Z ("force_along_z"), a hole with non-finite coordinates or a
// bolt diameter that is not positive; "no_net_section" guards a chain search
// that finds no section (every list of holes has one).
NetAreaResult calculate_net_area(const NetAreaInput& input);

}  // namespace kelvaron::tension
