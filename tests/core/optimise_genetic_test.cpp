#include "core/optimise/genetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

using namespace kelvaron::optimise;

namespace {

// The settings of the tension path search, the engine's main user.
GenerationalSettings path_like(std::size_t population, Goal goal)
{
    GenerationalSettings s;
    s.population = population;
    s.generations = 100;
    s.crossover_probability = 0.8;
    s.mutation_probability = 0.2;
    s.tournament_size = 3;
    s.goal = goal;
    return s;
}

BitIndividual with_fitness(double f, Bit tag)
{
    BitIndividual i;
    i.genes = {tag};
    i.fitness = f;
    i.evaluated = true;
    return i;
}

}  // namespace

TEST(GeneticEngine, OneMaxReachesAllOnes)
{
    // Maximise the number of ones of 30 bits: the optimum is 30.
    RandomEngine random(20240517);
    const std::size_t n = 30;
    const GenerationalSettings s = path_like(100, Goal::Maximise);
    auto population = random_population<Bit>(s.population, [&](RandomEngine& r) { return random_bits(n, r); }, random);
    const auto ones = [](const std::vector<Bit>& bits) { return double(std::accumulate(bits.begin(), bits.end(), 0)); };
    population = run_generational(
        std::move(population), ones, [](auto& a, auto& b, RandomEngine& r) { two_point_crossover(a, b, r); },
        [](auto& bits, RandomEngine& r) { flip_bits(bits, 0.2, r); }, s, random);
    const auto best = best_individuals(population, 1, s.goal);
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best.front().fitness, 30.0);
    EXPECT_EQ(ones(best.front().genes), 30.0);
}

TEST(GeneticEngine, RealGenesFindTheMinimumOfABowlWithinTheirRanges)
{
    // (x - 3)^2 + (y + 1)^2 over x in [0, 10], y in [-5, 5]: least 0 at (3, -1).
    // A search shaped as the reduced beam section one: 50 individuals, 40
    // generations, blend crossover 0.5 with alpha 0.5, Gaussian mutation.
    RandomEngine random(7);
    const std::vector<Bounds> bounds{{0.0, 10.0}, {-5.0, 5.0}};
    GenerationalSettings s;
    s.population = 50;
    s.generations = 40;
    s.crossover_probability = 0.5;
    s.mutation_probability = 0.2;
    s.goal = Goal::Minimise;
    auto population =
        random_population<double>(s.population, [&](RandomEngine& r) { return random_reals(bounds, r); }, random);
    bool stayed_inside = true;
    const auto bowl = [&](const std::vector<double>& g) {
        stayed_inside = stayed_inside && g[0] >= 0.0 && g[0] <= 10.0 && g[1] >= -5.0 && g[1] <= 5.0;
        return (g[0] - 3.0) * (g[0] - 3.0) + (g[1] + 1.0) * (g[1] + 1.0);
    };
    population = run_generational(
        std::move(population), bowl,
        [&](auto& a, auto& b, RandomEngine& r) {
            blend_crossover(a, b, 0.5, r);
            clamp_to_bounds(a, bounds);
            clamp_to_bounds(b, bounds);
        },
        [&](auto& g, RandomEngine& r) {
            gaussian_mutation(g, 1.0, 0.2, r);
            clamp_to_bounds(g, bounds);
        },
        s, random);
    const auto best = best_individuals(population, 1, s.goal).front();
    EXPECT_TRUE(stayed_inside);
    EXPECT_NEAR(best.genes[0], 3.0, 0.25);
    EXPECT_NEAR(best.genes[1], -1.0, 0.25);
}

TEST(GeneticEngine, ChangedChildrenAloneAreEvaluatedAgain)
{
    // 10 individuals, 7 generations. Without crossover and mutation every
    // child is a copy: only the first population is evaluated (10). With
    // crossover always and no mutation every child of a pair is re-evaluated,
    // even where one-bit genes leave it unchanged: 10 + 7 * 10 = 80.
    struct Case {
        double crossover, mutation;
        int evaluations;
    };
    const Case cases[] = {{0.0, 0.0, 10}, {1.0, 0.0, 80}, {0.0, 1.0, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.evaluations);
        RandomEngine random(3);
        GenerationalSettings s = path_like(10, Goal::Minimise);
        s.generations = 7;
        s.crossover_probability = c.crossover;
        s.mutation_probability = c.mutation;
        int evaluations = 0;
        auto population = random_population<Bit>(10, [](RandomEngine& r) { return random_bits(1, r); }, random);
        population = run_generational(
            std::move(population), [&](const std::vector<Bit>& b) { ++evaluations; return double(b[0]); },
            [](auto& a, auto& b, RandomEngine& r) { two_point_crossover(a, b, r); },
            [](auto& bits, RandomEngine& r) { flip_bits(bits, 0.0, r); }, s, random);
        EXPECT_EQ(evaluations, c.evaluations);
        EXPECT_EQ(population.size(), 10u);
        for (const auto& i : population) EXPECT_TRUE(i.evaluated);
    }
}

TEST(GeneticEngine, TwoPointCrossoverSwapsOneInnerBlock)
{
    // Parents of 4 zeros and 4 ones: the children swap genes c1 .. c2 - 1
    // with 1 <= c1 < c2 <= 4, so gene 0 never moves and every one of the
    // six blocks (1,2) (1,3) (1,4) (2,3) (2,4) (3,4) occurs.
    RandomEngine random(11);
    std::set<std::pair<int, int>> blocks;
    for (int draw = 0; draw < 2000; ++draw) {
        std::vector<Bit> a(4, 0), b(4, 1);
        two_point_crossover(a, b, random);
        int first = -1, end = -1;
        for (int i = 0; i < 4; ++i) {
            ASSERT_NE(a[i], b[i]);  // the two children stay complementary
            if (a[i] == 1 && first < 0) first = i;
            if (a[i] == 1) end = i + 1;
        }
        ASSERT_GE(first, 1);
        for (int i = first; i < end; ++i) ASSERT_EQ(a[i], 1);  // one block
        blocks.insert({first, end});
    }
    EXPECT_EQ(blocks.size(), 6u);

    // Fewer than two genes: nothing to cut.
    std::vector<Bit> one{0}, other{1};
    two_point_crossover(one, other, random);
    EXPECT_EQ(one, std::vector<Bit>{0});
    EXPECT_EQ(other, std::vector<Bit>{1});
}

TEST(GeneticEngine, BitFlipsFollowTheirProbability)
{
    RandomEngine random(5);
    std::vector<Bit> bits(1000, 0);
    flip_bits(bits, 0.0, random);
    EXPECT_EQ(std::accumulate(bits.begin(), bits.end(), 0), 0);
    flip_bits(bits, 1.0, random);
    EXPECT_EQ(std::accumulate(bits.begin(), bits.end(), 0), 1000);
    std::vector<Bit> some(10000, 0);
    flip_bits(some, 0.2, random);
    EXPECT_NEAR(std::accumulate(some.begin(), some.end(), 0) / 10000.0, 0.2, 0.02);
    const auto drawn = random_bits(10000, random);
    EXPECT_NEAR(std::accumulate(drawn.begin(), drawn.end(), 0) / 10000.0, 0.5, 0.02);
}

TEST(GeneticEngine, BlendCrossoverKeepsTheSumAndStaysBetweenWithoutAlpha)
{
    // a' + b' = a + b for any gamma; with alpha 0 both lie between a and b.
    RandomEngine random(9);
    for (int draw = 0; draw < 200; ++draw) {
        std::vector<double> a{1.0, -4.0}, b{3.0, 6.0};
        blend_crossover(a, b, 0.0, random);
        EXPECT_NEAR(a[0] + b[0], 4.0, 1e-12);
        EXPECT_NEAR(a[1] + b[1], 2.0, 1e-12);
        for (double g : {a[0], b[0]}) EXPECT_TRUE(g >= 1.0 && g <= 3.0);
        for (double g : {a[1], b[1]}) EXPECT_TRUE(g >= -4.0 && g <= 6.0);
    }
    std::vector<double> g{-1.0, 12.0};
    clamp_to_bounds(g, {{0.0, 10.0}, {0.0, 10.0}});
    EXPECT_EQ(g, (std::vector<double>{0.0, 10.0}));
    EXPECT_THROW(random_reals({{2.0, 1.0}}, random), std::invalid_argument);
    EXPECT_EQ(random_reals({{2.0, 2.0}}, random), std::vector<double>{2.0});
}

TEST(GeneticEngine, TournamentsPickTheBestOfTheirDrawsByGoal)
{
    // Tournaments of 60 over three members: the best member is drawn in each
    // (a miss has probability (2/3)^60, about 3e-11) and always wins.
    const Population<Bit> population{with_fitness(5.0, 0), with_fitness(1.0, 1), with_fitness(3.0, 2)};
    struct Case {
        Goal goal;
        Bit winner;
    };
    for (const Case& c : {Case{Goal::Minimise, 1}, Case{Goal::Maximise, 0}}) {
        RandomEngine random(13);
        const auto winners = tournament_selection(population, 20, 60, c.goal, random);
        ASSERT_EQ(winners.size(), 20u);
        for (const auto& w : winners) EXPECT_EQ(w.genes.front(), c.winner);
    }
    // Tournaments of one are uniform draws: every member wins some.
    RandomEngine random(17);
    std::set<Bit> seen;
    for (const auto& w : tournament_selection(population, 60, 1, Goal::Minimise, random)) seen.insert(w.genes.front());
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_THROW(tournament_selection(Population<Bit>{}, 1, 3, Goal::Minimise, random), std::invalid_argument);
}

TEST(GeneticEngine, BestIndividualsAreOrderedStablyWithNaNLast)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Population<Bit> population{with_fitness(nan, 0), with_fitness(2.0, 1), with_fitness(inf, 2),
                                     with_fitness(1.0, 3), with_fitness(2.0, 4)};
    const auto tags = [](const Population<Bit>& p) {
        std::vector<int> t;
        for (const auto& i : p) t.push_back(i.genes.front());
        return t;
    };
    EXPECT_EQ(tags(best_individuals(population, 5, Goal::Minimise)), (std::vector<int>{3, 1, 4, 2, 0}));
    EXPECT_EQ(tags(best_individuals(population, 3, Goal::Maximise)), (std::vector<int>{2, 1, 4}));
    EXPECT_EQ(best_individuals(population, 9, Goal::Minimise).size(), 5u);
    EXPECT_FALSE(ranks_before(nan, 1.0, Goal::Minimise));
    EXPECT_TRUE(ranks_before(1.0, nan, Goal::Maximise));
}

TEST(GeneticEngine, TheProcessSourceIsOneEngine)
{
    EXPECT_EQ(&process_random(), &process_random());
}
