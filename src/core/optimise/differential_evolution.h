#pragma once
// A bounded global minimiser of the differential-evolution kind, for a few
// real variables each within its range [low, high].
//
// The scheme ("best/1/bin" with the population updated in place):
//   - the first population is a Latin hypercube: each variable's range is
//     cut into as many equal strata as there are candidates and every
//     stratum gets one candidate, drawn uniformly inside it;
//   - a generation draws the mutation factor F uniformly in
//     [mutation_low, mutation_high) ("dither"); then, for each candidate i in
//     turn, the mutant is best + F·(r1 − r2) of two other distinct members
//     r1, r2, the trial takes each variable from the mutant with probability
//     `crossover` (one variable, drawn, always), every variable out of its
//     range is brought back to the nearest end, and the trial replaces
//     candidate i when its value is not worse (it becomes the best when it
//     is better than the best);
//   - the search has converged when the standard deviation of the values of
//     the population is at most absolute_tolerance + tolerance·|mean|; it
//     ends there or after `generations` generations;
//   - with `polish`, the best point is then refined by the Nelder-Mead
//     simplex of the GNU Scientific Library (gsl_multimin nmsimplex2) over
//     the function evaluated at points brought into the ranges; the refined
//     point is taken only when it is better.
// `success` says that the population converged within the generations.
//
// A function value that is not a number ranks after every number. Every
// range must have finite ends with low <= high; a range of one point fixes
// its variable. Randomness comes from the caller (RandomEngine of genetic.h;
// process_random() in use, a seeded engine in tests).
#include <cstddef>
#include <functional>
#include <vector>

#include "core/optimise/genetic.h"

namespace kelvaron::optimise {

struct DifferentialEvolutionSettings {
    int generations = 100;
    std::size_t candidates_per_variable = 20;
    double mutation_low = 0.5;   // dither range of F
    double mutation_high = 1.0;
    double crossover = 0.7;      // probability of taking a variable from the mutant
    double tolerance = 0.01;     // relative convergence tolerance
    double absolute_tolerance = 0.0;
    bool polish = true;
    int polish_iterations = 2000;  // simplex steps at most
};

struct MinimiseResult {
    std::vector<double> x;       // the best point, within the ranges
    double value = 0.0;          // the function at x
    bool success = false;        // the population converged
    int generations = 0;         // generations run
    std::size_t evaluations = 0; // function evaluations, the polish included
};

using Objective = std::function<double(const std::vector<double>&)>;

// A minimiser of `f` over `bounds`: the differential-evolution search, or
// in tests a stub that returns a fixed result.
using Minimiser = std::function<MinimiseResult(const Objective& f, const std::vector<Bounds>& bounds)>;

// Minimises f within the ranges. Refuses ("no_variables") an empty range
// list, ("bounds_invalid") a range whose ends are not finite or low > high,
// ("population_too_small") fewer than 4 candidates, ("settings_invalid")
// generations below 0, a crossover outside [0, 1] or a mutation range
// outside (0, 2].
MinimiseResult differential_evolution(const Objective& f, const std::vector<Bounds>& bounds, RandomEngine& random,
                                      const DifferentialEvolutionSettings& settings = {});

// The search above with the given settings, drawing from `random` (which
// must outlive the minimiser).
Minimiser differential_evolution_minimiser(RandomEngine& random, DifferentialEvolutionSettings settings = {});

}  // namespace kelvaron::optimise
