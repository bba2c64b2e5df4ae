/*
 * Searches a box of real variables for the lowest value of a caller's function by evolving a
 * population, then optionally refines the winner with a GSL simplex. Settings are checked before
 * the first random draw, and generations run until the spread of values is small or the limit is
 * reached. Candidates are replaced in place, so the population, its values and the index of the
 * best must change together. A seeded engine repeats a run only while the order of the draws stays
 * the same.
 */
#include "core/optimise/differential_evolution.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_multimin.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>

#include "core/common/rule_error.h"

namespace kelvaron::optimise {

namespace {

// Values are compared with a NaN ranking after every number.
bool better(double a, double b) { return ranks_before(a, b, Goal::Minimise); }
// Equal values pass, and so do two NaNs; a NaN against a number does not.
bool not_worse(double a, double b) { return !better(b, a); }

void check_settings(const std::vector<Bounds>& bounds, const DifferentialEvolutionSettings& s)
{
    if (bounds.empty()) throw RuleError("no_variables");
    for (const Bounds& b : bounds)
        if (!std::isfinite(b.low) || !std::isfinite(b.high) || b.low > b.high)
            throw RuleError("bounds_invalid", {b.low, b.high});
    // With fewer than three members the redraws of r1 and r2 in the search could not end.
    if (s.candidates_per_variable * bounds.size() < 4)
        throw RuleError("population_too_small", {double(s.candidates_per_variable * bounds.size())});
    // The negated comparisons also refuse a NaN, which a test such as crossover < 0.0 would let
    // through.
    if (s.generations < 0 || !(s.crossover >= 0.0 && s.crossover <= 1.0) || !(s.mutation_low > 0.0) ||
        !(s.mutation_low <= s.mutation_high) || !(s.mutation_high <= 2.0) || s.polish_iterations < 0)
        throw RuleError("settings_invalid");
}

// Latin hypercube: for each variable the strata 0 .. n-1 in a random order,
// one uniform draw inside each.
std::vector<std::vector<double>> latin_hypercube(std::size_t n, const std::vector<Bounds>& bounds,
                                                 RandomEngine& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<std::vector<double>> population(n, std::vector<double>(bounds.size()));
    std::vector<std::size_t> strata(n);
    for (std::size_t j = 0; j < bounds.size(); ++j) {
        std::iota(strata.begin(), strata.end(), std::size_t{0});
        // A fresh shuffle for each variable keeps the strata of different variables from lining
        // up.
        std::shuffle(strata.begin(), strata.end(), random);
        const double width = bounds[j].high - bounds[j].low;
        for (std::size_t i = 0; i < n; ++i) {
            // With n = 4, stratum 2 and a draw of 0.5 give u = 2.5/4 = 0.625, inside [0.5, 0.75).
            const double u = (double(strata[i]) + unit(random)) / double(n);
            population[i][j] = std::clamp(bounds[j].low + u * width, bounds[j].low, bounds[j].high);
        }
    }
    return population;
}

bool converged(const std::vector<double>& values, const DifferentialEvolutionSettings& s)
{
    double mean = 0.0;
    for (double v : values) {
        if (!std::isfinite(v)) return false;
        mean += v;
    }
    mean /= double(values.size());
    double variance = 0.0;
    for (double v : values) variance += (v - mean) * (v - mean);
    const double deviation = std::sqrt(variance / double(values.size()));
    // Values 99.5 and 100.5 have mean 100 and deviation 0.5, under the default limit of 0.01 * 100
    // = 1. Around a mean of zero only the absolute tolerance is left.
    return std::isfinite(deviation) && deviation <= s.absolute_tolerance + s.tolerance * std::abs(mean);
}

// The function seen by the simplex: evaluated at the point brought into the
// ranges, a value that is not finite read as the largest number (the simplex
// then moves away from it).
struct PolishContext {
    const Objective* f = nullptr;
    const std::vector<Bounds>* bounds = nullptr;
    std::vector<double> point;
    std::size_t evaluations = 0;
};

// GSL calls back through a plain function pointer, so the objective, the ranges and the counter
// travel in params. The point is a buffer reused between calls, and the simplex's own vector is
// left unclamped.
double polish_value(const gsl_vector* v, void* params)
{
    auto* c = static_cast<PolishContext*>(params);
    for (std::size_t i = 0; i < c->point.size(); ++i)
        c->point[i] = std::clamp(gsl_vector_get(v, i), (*c->bounds)[i].low, (*c->bounds)[i].high);
    ++c->evaluations;
    const double y = (*c->f)(c->point);
    // Negative infinity also becomes the largest number, so it cannot win the simplex.
    return std::isfinite(y) ? y : std::numeric_limits<double>::max();
}

struct VectorFree {
    void operator()(gsl_vector* v) const { gsl_vector_free(v); }
};
struct MinimizerFree {
    void operator()(gsl_multimin_fminimizer* m) const { gsl_multimin_fminimizer_free(m); }
};

// Nelder-Mead from `x`, first steps a tenth of each range (ranges of one
// point stay fixed by the clamping). Returns the best point met, within the
// ranges, and its value.
std::pair<std::vector<double>, double> polish(const Objective& f, const std::vector<Bounds>& bounds,
                                              const std::vector<double>& x, int iterations,
                                              std::size_t& evaluations)
{
    const std::size_t n = x.size();
    PolishContext context{&f, &bounds, std::vector<double>(n), 0};
    gsl_multimin_function function{&polish_value, n, &context};
    std::unique_ptr<gsl_vector, VectorFree> start(gsl_vector_alloc(n));
    std::unique_ptr<gsl_vector, VectorFree> steps(gsl_vector_alloc(n));
    for (std::size_t i = 0; i < n; ++i) {
        gsl_vector_set(start.get(), i, x[i]);
        const double width = bounds[i].high - bounds[i].low;
        // A range of 50 starts with a step of 5. A zero step would flatten the simplex, so a fixed
        // variable gets 1.0, which the clamping cancels before f sees it.
        gsl_vector_set(steps.get(), i, width > 0.0 ? 0.1 * width : 1.0);
    }
    std::unique_ptr<gsl_multimin_fminimizer, MinimizerFree> simplex(
        gsl_multimin_fminimizer_alloc(gsl_multimin_fminimizer_nmsimplex2, n));
    // GSL's default handler aborts the process on an error; with it off, failures come back as
    // status codes. The handler is global, so the old one must be restored before returning.
    gsl_error_handler_t* old = gsl_set_error_handler_off();
    std::vector<double> best_x = x;
    // If the simplex cannot be set up, this NaN makes the caller keep the search's own point.
    double best_value = std::numeric_limits<double>::quiet_NaN();
    if (gsl_multimin_fminimizer_set(simplex.get(), &function, start.get(), steps.get()) == GSL_SUCCESS) {
        for (int k = 0; k < iterations; ++k) {
            if (gsl_multimin_fminimizer_iterate(simplex.get()) != GSL_SUCCESS) break;
            const double size = gsl_multimin_fminimizer_size(simplex.get());
            if (gsl_multimin_test_size(size, 1e-12) == GSL_SUCCESS) break;
        }
        const gsl_vector* found = gsl_multimin_fminimizer_x(simplex.get());
        for (std::size_t i = 0; i < n; ++i)
            best_x[i] = std::clamp(gsl_vector_get(found, i), bounds[i].low, bounds[i].high);
        // The simplex may hold coordinates outside the ranges, so the clamped point is evaluated
        // again to pair it with its true value.
        best_value = f(best_x);
        ++context.evaluations;
    }
    gsl_set_error_handler(old);
    evaluations += context.evaluations;
    return {best_x, best_value};
}

}  // namespace

MinimiseResult differential_evolution(const Objective& f, const std::vector<Bounds>& bounds, RandomEngine& random,
                                      const DifferentialEvolutionSettings& settings)
{
    check_settings(bounds, settings);
    const std::size_t dims = bounds.size();
    const std::size_t n = settings.candidates_per_variable * dims;

    MinimiseResult result;
    std::vector<std::vector<double>> population = latin_hypercube(n, bounds, random);
    std::vector<double> values(n);
    std::size_t best = 0;
    for (std::size_t i = 0; i < n; ++i) {
        values[i] = f(population[i]);
        if (better(values[i], values[best])) best = i;
    }
    result.evaluations = n;
    // A first population already within tolerance skips the loop and leaves generations at 0.
    result.success = converged(values, settings);

    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<std::size_t> member(0, n - 1);
    std::uniform_int_distribution<std::size_t> variable(0, dims - 1);
    std::vector<double> trial(dims);
    for (int g = 0; g < settings.generations && !result.success; ++g) {
        const double F = settings.mutation_low + (settings.mutation_high - settings.mutation_low) * unit(random);
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t r1, r2;
            // If r1 equalled r2 the difference would vanish and the mutant would just copy the
            // best. Either may still be the best member itself.
            do r1 = member(random); while (r1 == i);
            do r2 = member(random); while (r2 == i || r2 == r1);
            const std::size_t forced = variable(random);
            for (std::size_t j = 0; j < dims; ++j) {
                // The forced variable makes even a crossover of 0 take one mutant value. It also
                // skips a draw, so swapping the operands would change seeded runs.
                if (j == forced || unit(random) < settings.crossover) {
                    // A best of 4, F = 0.5 and members at 9 and 3 give 4 + 0.5 * 6 = 7, cut to 6
                    // in a range ending there.
                    const double v = population[best][j] + F * (population[r1][j] - population[r2][j]);
                    trial[j] = std::clamp(v, bounds[j].low, bounds[j].high);
                } else {
                    trial[j] = population[i][j];
                }
            }
            const double value = f(trial);
            ++result.evaluations;
            // Accepting ties lets candidates drift across flat regions. Later candidates of the
            // same generation already draw on the replacement.
            if (not_worse(value, values[i])) {
                population[i] = trial;
                values[i] = value;
                if (better(value, values[best])) best = i;
            }
        }
        result.generations = g + 1;
        result.success = converged(values, settings);
    }

    result.x = population[best];
    result.value = values[best];
    if (settings.polish) {
        auto [x, value] = polish(f, bounds, result.x, settings.polish_iterations, result.evaluations);
        // The strict test rejects a tie or a NaN from the polish; success still describes the
        // population alone.
        if (better(value, result.value)) {
            result.x = std::move(x);
            result.value = value;
        }
    }
    return result;
}

// The engine is captured by reference and the settings by copy, so successive calls continue one
// random sequence.
Minimiser differential_evolution_minimiser(RandomEngine& random, DifferentialEvolutionSettings settings)
{
    return [&random, settings](const Objective& f, const std::vector<Bounds>& bounds) {
        return differential_evolution(f, bounds, random, settings);
    };
}

}  // namespace kelvaron::optimise
