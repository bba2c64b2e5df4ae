#pragma once
// The reduced beam section cut dimensions found by a genetic search in place
// of the bounded minimiser (rbs_design.h), and the prequalification limits of
// the beam for clause 10-3-7-2.
//
// Search (optimise/genetic.h, the generational scheme): an individual is
// (a, c) for one cut depth or (a, c_top, c_bot) for separate cuts, each gene
// drawn uniformly within its range at the start; 50 individuals, 40
// generations, tournaments of 3, neighbouring parents crossed with
// probability 0.5 by blend crossover (alpha 0.5), each child mutated with
// probability 0.2 by adding to each gene, with probability 0.2, a normal
// deviate of standard deviation 1 mm; a gene carried out of its range is
// brought back to the nearest end. The fitness, maximised, is the negative
// of rbs_objective: 0.6 a/a_max - 0.4 c/c_max (the mean of the two depth
// ratios for separate cuts); the moment does not enter it and is checked on the
// result. b is not searched: it is chosen as 0.65 h, as in rbs_design.h. The
// fittest individual of the last generation is the design.
//
// Prequalification (each limit inclusive):
//   depth h <= 1000 mm, mass <= 450 kg/m, every flange thickness <= 50 mm,
//   span/depth >= 7 for a special and >= 5 for an intermediate moment
//   frame (an ordinary frame, or a frame of no known class, is not tested).
#include <cstddef>
#include <vector>

#include "core/optimise/genetic.h"
#include "core/prequalified/rbs_design.h"

namespace kelvaron::prequalified {

inline constexpr double kRbsMaxDepth = 1000.0;           // mm
inline constexpr double kRbsMaxWeight = 450.0;           // kg/m
inline constexpr double kRbsMaxFlangeThickness = 50.0;   // mm
inline constexpr double kRbsMinSpanDepthSpecial = 7.0;
inline constexpr double kRbsMinSpanDepthIntermediate = 5.0;

enum class RbsLimit { Depth, Weight, FlangeThickness, TopFlangeThickness, BottomFlangeThickness, SpanToDepth };

struct RbsBreach {
    RbsLimit limit = RbsLimit::Depth;
    double value = 0;  // the beam's
    double bound = 0;  // the limit it passes
};

// The breached limits in the order above (equal flanges: FlangeThickness;
// unequal: TopFlangeThickness, then BottomFlangeThickness). Refuses as
// rbs_ranges.
std::vector<RbsBreach> rbs_prequalification(const RbsInput& in);

// The least span/depth ratio of the frame: 7 special, 5 intermediate, 0 (no
// test) otherwise.
double rbs_least_span_to_depth(seismic::FrameType frame);

// The settings above.
optimise::GenerationalSettings rbs_genetic_settings();
inline constexpr double kRbsBlendAlpha = 0.5;
inline constexpr double kRbsMutationSigma = 1.0;       // mm
inline constexpr double kRbsGeneMutationChance = 0.2;  // per gene

struct RbsGeneticResult {
    RbsCut cut;
    double fitness = 0;
    // Evaluations of the first population, then of each generation.
    std::size_t first_evaluations = 0;
    std::vector<std::size_t> evaluations_per_generation;
    // Evaluated individuals with a gene outside its range (none is expected:
    // a check of the search itself).
    std::size_t genes_out_of_range = 0;
};

// The search above. Refuses as rbs_ranges and rbs_search_problem
// ("no_common_cut_depth").
RbsGeneticResult rbs_genetic_search(const RbsInput& in, optimise::RandomEngine& random);

}  // namespace kelvaron::prequalified
