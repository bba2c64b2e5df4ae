#include "core/optimise/differential_evolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "known_optima.h"
#include "rule_test_support.h"

using namespace kelvaron::optimise;
using kelvaron::test_support::refusal;
using kelvaron::test_support::rastrigin;
using kelvaron::test_support::rosenbrock;

namespace {

struct KnownOptimum {
    std::string name;
    Objective f;
    std::vector<Bounds> bounds;
    std::vector<double> x;  // the known minimiser
    double value;           // the known least value
    double x_tolerance;
};

}  // namespace

TEST(DifferentialEvolution, FindsKnownOptima)
{
    // Each optimum is known in closed form:
    //   bowl (x - 3)² + (y + 1)² over [0, 10] x [-5, 5]: 0 at (3, -1);
    //   a plane -x + 2y over [0, 1] x [-1, 1]: its corner (1, -1), value -3;
    //   Rosenbrock in 3 and 4 variables over [-5, 5]: 0 at (1, ..., 1);
    //   Rastrigin in 3 variables over [-5.12, 5.12]: 0 at the origin;
    //   a bowl whose centre (12, 0) lies outside x <= 10: its edge (10, 0), value 4.
    const std::vector<KnownOptimum> cases = {
        {"bowl", [](const std::vector<double>& x) { return std::pow(x[0] - 3, 2) + std::pow(x[1] + 1, 2); },
         {{0, 10}, {-5, 5}}, {3, -1}, 0.0, 1e-6},
        {"plane corner", [](const std::vector<double>& x) { return -x[0] + 2 * x[1]; }, {{0, 1}, {-1, 1}}, {1, -1},
         -3.0, 0.0},
        {"rosenbrock 3", rosenbrock, {{-5, 5}, {-5, 5}, {-5, 5}}, {1, 1, 1}, 0.0, 1e-4},
        {"rosenbrock 4", rosenbrock, {{-5, 5}, {-5, 5}, {-5, 5}, {-5, 5}}, {1, 1, 1, 1}, 0.0, 1e-4},
        {"rastrigin 3", rastrigin, {{-5.12, 5.12}, {-5.12, 5.12}, {-5.12, 5.12}}, {0, 0, 0}, 0.0, 1e-6},
        {"bowl beyond its bound", [](const std::vector<double>& x) { return std::pow(x[0] - 12, 2) + x[1] * x[1]; },
         {{0, 10}, {-5, 5}}, {10, 0}, 4.0, 1e-6},
    };
    for (const KnownOptimum& c : cases) {
        SCOPED_TRACE(c.name);
        RandomEngine random(20261226);
        const MinimiseResult r = differential_evolution(c.f, c.bounds, random);
        ASSERT_EQ(r.x.size(), c.x.size());
        for (std::size_t i = 0; i < c.x.size(); ++i) EXPECT_NEAR(r.x[i], c.x[i], c.x_tolerance);
        EXPECT_NEAR(r.value, c.value, 1e-8);
        EXPECT_EQ(r.value, c.f(r.x));
        EXPECT_LE(r.generations, 100);
    }
}

TEST(DifferentialEvolution, KeepsItsBudgetAndItsRanges)
{
    // 3 variables, 20 candidates each: 60 evaluations for the first
    // population and 60 per generation; without the polish nothing else.
    // A Rastrigin value spreads too widely to converge in 5 generations:
    // 60 + 5·60 = 360 evaluations, success false.
    const std::vector<Bounds> bounds = {{-5.12, 5.12}, {0, 1}, {2, 2}};
    std::size_t calls = 0;
    bool outside = false, moved_fixed = false;
    const Objective f = [&](const std::vector<double>& x) {
        ++calls;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (x[i] < bounds[i].low || x[i] > bounds[i].high) outside = true;
        if (x[2] != 2.0) moved_fixed = true;
        return rastrigin({x[0], x[1]});
    };
    DifferentialEvolutionSettings s;
    s.generations = 5;
    s.polish = false;
    RandomEngine random(7);
    const MinimiseResult r = differential_evolution(f, bounds, random, s);
    EXPECT_EQ(calls, 360u);
    EXPECT_EQ(r.evaluations, 360u);
    EXPECT_EQ(r.generations, 5);
    EXPECT_FALSE(r.success);
    EXPECT_FALSE(outside);
    EXPECT_FALSE(moved_fixed);

    // The full budget: at most 60 + 100·60 evaluations before the polish.
    calls = 0;
    s.generations = 100;
    const MinimiseResult full = differential_evolution(f, bounds, random, s);
    EXPECT_LE(full.generations, 100);
    EXPECT_EQ(calls, 60u + 60u * std::size_t(full.generations));
    EXPECT_FALSE(outside);
}

TEST(DifferentialEvolution, ConvergenceIsItsSuccess)
{
    // A constant function: every value equal, the deviation 0 <= 0.01·|5|,
    // converged before the first generation.
    RandomEngine random(1);
    const MinimiseResult flat =
        differential_evolution([](const std::vector<double>&) { return 5.0; }, {{0, 1}, {0, 1}}, random);
    EXPECT_TRUE(flat.success);
    EXPECT_EQ(flat.generations, 0);
    EXPECT_EQ(flat.value, 5.0);

    // The bowl converges well within 100 generations.
    const MinimiseResult bowl = differential_evolution(
        [](const std::vector<double>& x) { return 1.0 + x[0] * x[0] + x[1] * x[1]; }, {{-1, 1}, {-1, 1}}, random);
    EXPECT_TRUE(bowl.success);
    EXPECT_LT(bowl.generations, 100);
}

TEST(DifferentialEvolution, ValuesThatAreNoNumberRankLast)
{
    // NaN below x = 0.5, x above: the least number is at the edge x = 0.5.
    RandomEngine random(3);
    const MinimiseResult r = differential_evolution(
        [](const std::vector<double>& x) { return x[0] < 0.5 ? std::numeric_limits<double>::quiet_NaN() : x[0]; },
        {{0, 1}}, random);
    EXPECT_NEAR(r.x[0], 0.5, 1e-6);
    EXPECT_TRUE(std::isfinite(r.value));
}

TEST(DifferentialEvolution, TheSameSeedGivesTheSameResult)
{
    RandomEngine a(42), b(42);
    const auto ra = differential_evolution(rastrigin, {{-5.12, 5.12}, {-5.12, 5.12}}, a);
    const auto rb = differential_evolution(rastrigin, {{-5.12, 5.12}, {-5.12, 5.12}}, b);
    EXPECT_EQ(ra.x, rb.x);
    EXPECT_EQ(ra.evaluations, rb.evaluations);
}

TEST(DifferentialEvolution, TheMinimiserDrawsFromItsEngine)
{
    RandomEngine random(9);
    const Minimiser m = differential_evolution_minimiser(random);
    const auto r = m([](const std::vector<double>& x) { return std::abs(x[0] - 0.25); }, {{0, 1}});
    EXPECT_NEAR(r.x[0], 0.25, 1e-6);
}

TEST(DifferentialEvolution, RefusesWhatItCannotSearch)
{
    const Objective f = [](const std::vector<double>& x) { return x[0]; };
    const double inf = std::numeric_limits<double>::infinity();
    auto run = [&](std::vector<Bounds> bounds, DifferentialEvolutionSettings s = {}) {
        return refusal([&] {
            RandomEngine random(1);
            differential_evolution(f, bounds, random, s);
        });
    };
    DifferentialEvolutionSettings one_each;
    one_each.candidates_per_variable = 1;
    DifferentialEvolutionSettings two_each = one_each;
    two_each.candidates_per_variable = 2;  // 2·2 = 4 candidates: enough
    DifferentialEvolutionSettings bad_crossover;
    bad_crossover.crossover = 1.5;
    DifferentialEvolutionSettings bad_mutation;
    bad_mutation.mutation_low = 0.0;
    DifferentialEvolutionSettings bad_generations;
    bad_generations.generations = -1;
    EXPECT_EQ(run({}), "no_variables");
    EXPECT_EQ(run({{1, 0}}), "bounds_invalid");
    EXPECT_EQ(run({{0, inf}}), "bounds_invalid");
    EXPECT_EQ(run({{std::nan(""), 1}}), "bounds_invalid");
    EXPECT_EQ(run({{0, 1}, {0, 1}, {0, 1}}, one_each), "population_too_small");
    EXPECT_EQ(run({{0, 1}, {0, 1}}, two_each), "none");
    EXPECT_EQ(run({{0, 1}}, bad_crossover), "settings_invalid");
    EXPECT_EQ(run({{0, 1}}, bad_mutation), "settings_invalid");
    EXPECT_EQ(run({{0, 1}}, bad_generations), "settings_invalid");
    EXPECT_EQ(run({{0, 0}}), "none");  // a fixed variable
}
