/*
 * Tests a beam against the prequalification limits and, separately, looks for its cut with a
 * genetic algorithm. The search borrows the bounds and the conversion to a cut from
 * rbs_search_problem, but uses its own fitness, the negated rbs_objective. An evaluated random
 * population passes through crossover, mutation and selection one generation at a time, and the
 * fittest member of the last one becomes the cut. Random draws come from the caller's engine, so
 * its state on entry affects the outcome.
 */
#include "core/prequalified/rbs_genetic.h"

namespace kelvaron::prequalified {

std::vector<RbsBreach> rbs_prequalification(const RbsInput& in)
{
    const RbsRanges r = rbs_ranges(in);
    std::vector<RbsBreach> out;
    if (r.h > kRbsMaxDepth) out.push_back({RbsLimit::Depth, r.h, kRbsMaxDepth});
    if (in.weight > kRbsMaxWeight) out.push_back({RbsLimit::Weight, in.weight, kRbsMaxWeight});
    if (in.flanges == RbsFlanges::Equal) {
        if (in.tf_top > kRbsMaxFlangeThickness)
            out.push_back({RbsLimit::FlangeThickness, in.tf_top, kRbsMaxFlangeThickness});
    } else {
        if (in.tf_top > kRbsMaxFlangeThickness)
            out.push_back({RbsLimit::TopFlangeThickness, in.tf_top, kRbsMaxFlangeThickness});
        if (in.tf_bot > kRbsMaxFlangeThickness)
            out.push_back({RbsLimit::BottomFlangeThickness, in.tf_bot, kRbsMaxFlangeThickness});
    }
    const double least = rbs_least_span_to_depth(in.frame);
    // A least ratio of zero, as for an ordinary frame, means that no span limit applies.
    if (least > 0.0 && r.span_to_depth < least) out.push_back({RbsLimit::SpanToDepth, r.span_to_depth, least});
    return out;
}

double rbs_least_span_to_depth(seismic::FrameType frame)
{
    switch (frame) {
    case seismic::FrameType::Special: return kRbsMinSpanDepthSpecial;
    case seismic::FrameType::Intermediate: return kRbsMinSpanDepthIntermediate;
    case seismic::FrameType::Ordinary: break;
    }
    return 0.0;
}

optimise::GenerationalSettings rbs_genetic_settings()
{
    optimise::GenerationalSettings s;
    s.population = 50;
    s.generations = 40;
    s.crossover_probability = 0.5;
    s.mutation_probability = 0.2;
    s.tournament_size = 3;
    s.goal = optimise::Goal::Maximise;
    return s;
}

RbsGeneticResult rbs_genetic_search(const RbsInput& in, optimise::RandomEngine& random)
{
    const RbsRanges r = rbs_ranges(in);
    const RbsSearchProblem problem = rbs_search_problem(in, r);
    const std::vector<optimise::Bounds>& bounds = problem.bounds;
    const bool separate = problem.separate;

    RbsGeneticResult result;
    std::size_t evaluations = 0;
    const auto fitness = [&](const std::vector<double>& g) {
        ++evaluations;
        for (std::size_t i = 0; i < g.size(); ++i)
            if (!(g[i] >= bounds[i].low && g[i] <= bounds[i].high)) {
                // This counts individuals, not genes, because the break leaves at the first gene
                // outside. The comparison has no rounding allowance, unlike within.
                ++result.genes_out_of_range;
                break;
            }
        // The sign is turned because the settings maximise: a at its upper end with c at half of
        // its own scores 0.4. The moment penalty is not part of this value.
        return -rbs_objective(in, r, g[0], g[1], separate ? g[2] : g[1]);
    };
    const auto crossover = [&](std::vector<double>& x, std::vector<double>& y, optimise::RandomEngine& rnd) {
        optimise::blend_crossover(x, y, kRbsBlendAlpha, rnd);
        optimise::clamp_to_bounds(x, bounds);
        optimise::clamp_to_bounds(y, bounds);
    };
    const auto mutate = [&](std::vector<double>& g, optimise::RandomEngine& rnd) {
        optimise::gaussian_mutation(g, kRbsMutationSigma, kRbsGeneMutationChance, rnd);
        // A Gaussian step has no limit of its own, so clamping is what keeps mutated genes within
        // the ranges that cut_at later insists on.
        optimise::clamp_to_bounds(g, bounds);
    };

    optimise::GenerationalSettings settings = rbs_genetic_settings();
    auto population = optimise::random_population<double>(
        settings.population, [&](optimise::RandomEngine& rnd) { return optimise::random_reals(bounds, rnd); },
        random);
    optimise::evaluate(population, fitness);
    result.first_evaluations = evaluations;
    // One generation at a time, to count the evaluations of each.
    const int generations = settings.generations;
    // The full count is saved before this overwrites it, so the loop makes 40 calls of one
    // generation each, and the counter restarts before each call.
    settings.generations = 1;
    for (int g = 0; g < generations; ++g) {
        evaluations = 0;
        population = optimise::run_generational(std::move(population), fitness, crossover, mutate, settings, random);
        result.evaluations_per_generation.push_back(evaluations);
    }
    const auto best = optimise::best_individuals(population, 1, settings.goal);
    // cut_at also supplies b, which is not a gene, and copies a shared depth to both flanges.
    result.cut = problem.cut_at(best.front().genes);
    result.fitness = best.front().fitness;
    return result;
}

}  // namespace kelvaron::prequalified
