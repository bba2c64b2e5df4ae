#pragma once
// Design tensile strength of a bolted plate, clause 10-2-2-5 with 10-2-3:
// yielding on the gross section and rupture on the least net section, the
// least of the straight hole columns, of the staggered paths a genetic
// search explores and of the exact least chain of the tension plates.
//
//   Ag      = t L                     L the plate's dimension across the force
//   An      = t (L - sum d + sum s^2 / (4 g)),  held at 0 or more
//   phiPn1  = 0.9 Fy Ag / 1000        kN (yielding)
//   phiPn2  = 0.75 Fu An_min / 1000   kN (rupture)
//   phiPn   = min(phiPn1, phiPn2);    sufficient when phiPn >= Tu
//
// The section frame: x along the force, y across it, the plate from y = 0
// to y = L. A force along X keeps the plate's own axes (L = its height); a
// force along Y takes sections across the width (L = its width, the plate's
// x and y exchanged); a force along Z puts the bolts in tension and has no
// net section in the plate's plane ("force_along_z").
//
// The genetic search, over paths of points (x, y) sorted by descending y
// from the top edge (y = L) to the bottom edge (y = 0), the points between
// them hole centres:
//   population 200, 500 scored generations (the first population and 499
//   bred from it), a new path: a start hole s, the points (x_s, L) and
//   (x_s, 0) and k distinct holes, k uniform in 0 .. min(n - 1, 3);
//   tournaments of 3; crossover of neighbouring pairs with probability
//   0.85 where both paths have more than 2 points, exchanging the tails
//   after a cut c uniform in 1 .. (shorter length - 2); mutation with
//   probability 0.05 of a path of more than 2 points: one inner point
//   becomes the centre of a hole drawn among all; every child sorted again.
//   The best path met in any scoring is kept (no elitism).
// Scoring of one path (tolerance 1e-6 mm):
//   - invalid (scores Ag): two consecutive points less than the tolerance
//     apart in y, or a vertical step whose both ends stand at hole levels;
//   - a hole is deducted once, where a segment passes through its centre;
//   - every segment with s above the tolerance adds s^2 / (4 g);
//   - the score is An held at 0 or more (a section whose holes take all of
//     it scores 0 and governs with phiPn2 = 0).
// The exact least chain decides wherever it is lower than the search's
// path: a net area too large is unconservative.
#include "core/bolted/bolt_holes.h"
#include "core/optimise/genetic.h"
#include "core/tension/net_area.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvaron::bolted {

inline constexpr double kPhiYielding = 0.9;
inline constexpr double kPhiRupture = 0.75;
inline constexpr double kPathTolerance = 1e-6;  // mm
// Added to the rise of a segment where its x at a hole's level is found.
inline constexpr double kRiseGuard = 1e-10;     // mm

// The genetic search's settings.
inline constexpr std::size_t kPathPopulation = 200;
inline constexpr int kScoredGenerations = 500;
inline constexpr std::size_t kMostInnerHoles = 3;
inline constexpr double kPathCrossoverProbability = 0.85;
inline constexpr double kPathMutationProbability = 0.05;
inline constexpr std::size_t kPathTournament = 3;

using tension::Path;
using tension::PlateHole;

// The numbers of one scored path.
struct PathScore {
    bool valid = false;
    double score = 0.0;       // An (mm^2, 0 or more), Ag for an invalid path
    double deducted = 0.0;    // sum d of the holes the path passes through, mm
    double correction = 0.0;  // sum s^2/(4g), mm; 0 for an invalid path
};

// Scores a path over the holes of a plate of thickness t and height L (in
// the section frame).
PathScore score_path(const Path& path, const std::vector<PlateHole>& holes, double thickness, double height);

// The search's best path.
struct GeneticPath {
    double score = 0.0;       // mm^2
    double correction = 0.0;  // mm
    Path path;
};

// The genetic search (see the top of this file) drawing from `random`.
// Needs two holes or more ("too_few_holes").
GeneticPath genetic_path_search(const std::vector<PlateHole>& holes, double thickness, double height,
                                optimise::RandomEngine& random);

// One search over the holes, t and L of the section frame; what it throws
// is a failure of the search, not of the evaluation.
using GeneticSearcher = std::function<GeneticPath(const std::vector<PlateHole>&, double, double)>;

struct PlateTensionInput {
    double width = 0.0;      // along X, mm
    double height = 0.0;     // along Y, mm
    double thickness = 0.0;  // t, mm
    double fy = 0.0;         // MPa
    double fu = 0.0;         // MPa
    double tu = 0.0;         // the tension to resist, kN
    ForceDirection force = ForceDirection::X;
    std::vector<PlateHole> holes;  // plate coordinates, d the width deducted
};

enum class GoverningSection {
    Gross,              // no hole
    DirectColumn,       // the straight section of column `governing_column`
    GeneticSearch,      // the search's path
    LeastChain,         // the exact least chain, lower than the search and the columns
    DirectSearchFailed, // the search threw: the columns and Ag
};

struct PlateTensionResult {
    ForceDirection force = ForceDirection::X;
    double section_length = 0.0;  // L, mm
    double gross_area = 0.0;      // Ag, mm^2
    // In the section frame (numbered by ascending position along the force).
    std::vector<tension::HoleColumn> columns;
    // The straight sections of the columns in plate coordinates.
    std::vector<Path> column_paths;
    bool search_ran = false;  // the holes stand in two columns or more
    bool search_failed = false;
    std::string search_failure;
    GeneticPath search;       // section frame
    std::optional<tension::StaggeredPath> least;  // section frame
    // The least chain lies below the search's path (false when the search failed).
    bool least_below_search = false;

    double min_an = 0.0;  // mm^2
    GoverningSection governing = GoverningSection::Gross;
    int governing_column = 0;  // for DirectColumn, from 1
    // The governing section in plate coordinates (edge to edge).
    Path governing_path;

    double pn1 = 0.0, pn2 = 0.0;              // nominal, kN
    double phi_pn1 = 0.0, phi_pn2 = 0.0, phi_pn = 0.0;  // kN
    bool sufficient = false;  // phiPn >= Tu
};

// Throws RuleError: "force_along_z", "plate_width_not_positive",
// "plate_height_not_positive", "plate_thickness_not_positive",
// "fy_not_positive", "fu_not_positive", "tu_not_positive",
// "hole_not_finite" {hole number}, "hole_diameter_not_positive" {hole
// number, d}, "result_not_finite". Holes are not held to the plate (a hole
// outside it is evaluated as it stands).
PlateTensionResult evaluate_plate_tension(const PlateTensionInput& input, const GeneticSearcher& search);
// The same with the genetic search drawing from `random`.
PlateTensionResult evaluate_plate_tension(const PlateTensionInput& input, optimise::RandomEngine& random);

}  // namespace kelvaron::bolted
