#pragma once
// A small generational genetic algorithm: individuals of bits or of real
// genes, tournament selection, crossover, mutation, a generational loop and
// the best individuals of the last generation.
//
// One generation (the simple generational scheme):
//   1. select as many parents as the population has members, each the best
//      of `tournament_size` members drawn with repetition (the first drawn
//      wins a tie); the parents are independent copies;
//   2. pair neighbouring parents (1st with 2nd, 3rd with 4th, ...) and cross
//      each pair with probability `crossover_probability`;
//   3. mutate each child with probability `mutation_probability`;
//   4. evaluate every child that crossover or mutation changed (the others
//      keep their parent's fitness);
//   5. the children replace the whole population: no elitism.
// The first population is evaluated once before the first generation.
//
// Randomness comes from the caller: every function takes a uniform random
// bit generator (std::mt19937_64, ...), so that a test can fix a seed while a
// window draws from an unseeded source (process_random()).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kelvaron::optimise {

// The engine the rules take; seeded by the caller.
using RandomEngine = std::mt19937_64;

// One engine for the whole process, seeded once from std::random_device at
// its first use: the "not seeded" source of the windows.
RandomEngine& process_random();

enum class Goal { Minimise, Maximise };

using Bit = std::uint8_t;  // 0 or 1

template <typename Gene>
struct Individual {
    std::vector<Gene> genes;
    double fitness = 0.0;
    bool evaluated = false;  // false: changed since its fitness was computed
};
using BitIndividual = Individual<Bit>;
using RealIndividual = Individual<double>;

template <typename Gene>
using Population = std::vector<Individual<Gene>>;

struct Bounds {
    double low = 0.0;
    double high = 0.0;
};

struct GenerationalSettings {
    std::size_t population = 0;
    int generations = 0;
    double crossover_probability = 0.0;  // per pair of neighbouring parents
    double mutation_probability = 0.0;   // per child
    std::size_t tournament_size = 3;
    Goal goal = Goal::Minimise;
};

// ------------------------------------------------------------- draws

// True with probability p (uniform draw in [0, 1) below p).
template <typename URBG>
bool chance(double p, URBG& random)
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(random) < p;
}

// n bits, each 0 or 1 with equal probability.
template <typename URBG>
std::vector<Bit> random_bits(std::size_t n, URBG& random)
{
    std::bernoulli_distribution coin(0.5);
    std::vector<Bit> bits(n);
    for (Bit& b : bits) b = coin(random) ? 1 : 0;
    return bits;
}

// One gene per range, each uniform within its range.
template <typename URBG>
std::vector<double> random_reals(const std::vector<Bounds>& bounds, URBG& random)
{
    std::vector<double> genes;
    genes.reserve(bounds.size());
    for (const Bounds& b : bounds) {
        if (!(b.low <= b.high)) throw std::invalid_argument("gene range with low above high");
        genes.push_back(b.low == b.high ? b.low : std::uniform_real_distribution<double>(b.low, b.high)(random));
    }
    return genes;
}

// `size` individuals made by `make(random)` (not yet evaluated).
template <typename Gene, typename Make, typename URBG>
Population<Gene> random_population(std::size_t size, Make&& make, URBG& random)
{
    Population<Gene> population(size);
    for (auto& individual : population) individual.genes = make(random);
    return population;
}

// ------------------------------------------------------------- ranking

// Whether fitness a ranks strictly before b: less for Minimise, greater for
// Maximise; a NaN ranks after every number.
inline bool ranks_before(double a, double b, Goal goal)
{
    if (std::isnan(a)) return false;
    if (std::isnan(b)) return true;
    return goal == Goal::Minimise ? a < b : a > b;
}

// The `count` best individuals (all when fewer), best first; of equal
// fitness the earlier in the population comes first.
template <typename Gene>
Population<Gene> best_individuals(const Population<Gene>& population, std::size_t count, Goal goal)
{
    std::vector<std::size_t> order(population.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return ranks_before(population[a].fitness, population[b].fitness, goal);
    });
    Population<Gene> best;
    for (std::size_t i = 0; i < order.size() && i < count; ++i) best.push_back(population[order[i]]);
    return best;
}

// ------------------------------------------------------------- operators

// `count` winners of tournaments of `size` members drawn with repetition;
// the best member wins, the first drawn on a tie. Winners are copies.
template <typename Gene, typename URBG>
Population<Gene> tournament_selection(const Population<Gene>& population, std::size_t count, std::size_t size,
                                      Goal goal, URBG& random)
{
    if (population.empty() || size == 0) throw std::invalid_argument("tournament over no individuals");
    std::uniform_int_distribution<std::size_t> pick(0, population.size() - 1);
    Population<Gene> winners;
    winners.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        std::size_t best = pick(random);
        for (std::size_t m = 1; m < size; ++m) {
            const std::size_t other = pick(random);
            if (ranks_before(population[other].fitness, population[best].fitness, goal)) best = other;
        }
        winners.push_back(population[best]);
    }
    return winners;
}

// Two-point crossover: two cut points 1 <= c1 < c2 <= n drawn over the
// shorter length n, and the genes from c1 up to c2 (excluded) swapped.
// Individuals of fewer than two genes are left as they are.
template <typename Gene, typename URBG>
void two_point_crossover(std::vector<Gene>& a, std::vector<Gene>& b, URBG& random)
{
    const std::size_t n = std::min(a.size(), b.size());
    if (n < 2) return;
    std::size_t c1 = std::uniform_int_distribution<std::size_t>(1, n)(random);
    std::size_t c2 = std::uniform_int_distribution<std::size_t>(1, n - 1)(random);
    if (c2 >= c1) ++c2;
    else std::swap(c1, c2);
    for (std::size_t i = c1; i < c2; ++i) std::swap(a[i], b[i]);
}

// Blend crossover: per gene, with gamma uniform in [-alpha, 1 + alpha],
// a' = (1 - gamma) a + gamma b and b' = gamma a + (1 - gamma) b.
template <typename URBG>
void blend_crossover(std::vector<double>& a, std::vector<double>& b, double alpha, URBG& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const double gamma = (1.0 + 2.0 * alpha) * unit(random) - alpha;
        const double x = a[i], y = b[i];
        a[i] = (1.0 - gamma) * x + gamma * y;
        b[i] = gamma * x + (1.0 - gamma) * y;
    }
}

// Flips each bit independently with probability p.
template <typename URBG>
void flip_bits(std::vector<Bit>& bits, double p, URBG& random)
{
    for (Bit& b : bits)
        if (chance(p, random)) b = b ? 0 : 1;
}

// Adds to each gene, with probability p, a normal deviate of mean 0 and
// standard deviation sigma.
template <typename URBG>
void gaussian_mutation(std::vector<double>& genes, double sigma, double p, URBG& random)
{
    std::normal_distribution<double> deviate(0.0, sigma);
    for (double& g : genes)
        if (chance(p, random)) g += deviate(random);
}

// Brings every gene back into its range (the nearest end).
inline void clamp_to_bounds(std::vector<double>& genes, const std::vector<Bounds>& bounds)
{
    for (std::size_t i = 0; i < genes.size() && i < bounds.size(); ++i)
        genes[i] = std::clamp(genes[i], bounds[i].low, bounds[i].high);
}

// ------------------------------------------------------------- the loop

// Computes the fitness of every individual not yet evaluated.
template <typename Gene, typename Fitness>
void evaluate(Population<Gene>& population, Fitness&& fitness)
{
    for (auto& individual : population) {
        if (individual.evaluated) continue;
        individual.fitness = fitness(individual.genes);
        individual.evaluated = true;
    }
}

// Runs the generational loop over `population` (see the top of this file)
// and returns the last generation, every member evaluated.
//   fitness(const std::vector<Gene>&) -> double
//   crossover(std::vector<Gene>&, std::vector<Gene>&, URBG&)
//   mutate(std::vector<Gene>&, URBG&)
template <typename Gene, typename Fitness, typename Crossover, typename Mutate, typename URBG>
Population<Gene> run_generational(Population<Gene> population, Fitness&& fitness, Crossover&& crossover,
                                  Mutate&& mutate, const GenerationalSettings& settings, URBG& random)
{
    if (population.empty()) throw std::invalid_argument("genetic search over an empty population");
    evaluate(population, fitness);
    for (int generation = 0; generation < settings.generations; ++generation) {
        Population<Gene> children = tournament_selection(population, population.size(), settings.tournament_size,
                                                         settings.goal, random);
        for (std::size_t i = 1; i < children.size(); i += 2) {
            if (!chance(settings.crossover_probability, random)) continue;
            crossover(children[i - 1].genes, children[i].genes, random);
            children[i - 1].evaluated = false;
            children[i].evaluated = false;
        }
        for (auto& child : children) {
            if (!chance(settings.mutation_probability, random)) continue;
            mutate(child.genes, random);
            child.evaluated = false;
        }
        evaluate(children, fitness);
        population = std::move(children);
    }
    return population;
}

}  // namespace kelvaron::optimise
