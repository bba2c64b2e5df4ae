// The differential-evolution search on the problems that de_compare.py also
// gives SciPy: the reduced beam section search (one cut depth, and separate
// cuts) and bounded Rosenbrock and Rastrigin in 3 and 4 variables, with the
// search's own budget (100 generations, 20 candidates per variable).
//   kelvaron-de-compare [RUNS]
// prints one JSON object: for each problem the best value and the time of
// every run (seconds), each run from the process's unseeded engine.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/optimise/differential_evolution.h"
#include "core/prequalified/rbs_design.h"
#include "known_optima.h"

using namespace kelvaron;
using kelvaron::test_support::rastrigin;
using kelvaron::test_support::rosenbrock;

namespace {

struct Problem {
    std::string name;
    optimise::Objective f;
    std::vector<optimise::Bounds> bounds;
};

// Web 400 x 10, Fy 345, E 200000, special frame, Vu 400, span 6, weight 60,
// with the flanges and the moment each problem names.
prequalified::RbsInput rbs_beam(double Mu, double bf_top, double tf_top, double bf_bot, double tf_bot)
{
    prequalified::RbsInput in;
    in.frame = seismic::FrameType::Special;
    in.Mu = Mu;
    in.Vu = 400;
    in.bf_top = bf_top;
    in.tf_top = tf_top;
    in.bf_bot = bf_bot;
    in.tf_bot = tf_bot;
    in.hw = 400;
    in.tw = 10;
    in.Fy = 345;
    in.E = 200000;
    in.span = 6;
    in.weight = 60;
    return in;
}

prequalified::RbsSearchProblem rbs_search(const prequalified::RbsInput& in)
{
    return prequalified::rbs_search_problem(in, prequalified::rbs_ranges(in));
}

std::vector<optimise::Bounds> box(std::size_t n, double low, double high)
{
    return std::vector<optimise::Bounds>(n, optimise::Bounds{low, high});
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    // Equal flanges bf 200, tf 15, Mu 400: the moment bounds the cut depth from above.
    const auto one = rbs_search(rbs_beam(400, 200, 15, 200, 15));
    // Flanges 200 x 15 (top) and 250 x 20, separate cuts, Mu 300.
    auto separate = rbs_beam(300, 200, 15, 250, 20);
    separate.flanges = prequalified::RbsFlanges::Unequal;
    separate.cuts = prequalified::RbsCuts::Separate;
    const auto two = rbs_search(separate);
    const std::vector<Problem> problems = {
        {"rbs_one_depth", one.value, one.bounds},
        {"rbs_separate_cuts", two.value, two.bounds},
        {"rosenbrock_3", rosenbrock, box(3, -5, 5)},
        {"rosenbrock_4", rosenbrock, box(4, -5, 5)},
        {"rastrigin_3", rastrigin, box(3, -5.12, 5.12)},
        {"rastrigin_4", rastrigin, box(4, -5.12, 5.12)},
    };
    std::printf("{");
    for (std::size_t p = 0; p < problems.size(); ++p) {
        std::string values, times;
        for (int r = 0; r < runs; ++r) {
            const auto start = std::chrono::steady_clock::now();
            const auto result =
                optimise::differential_evolution(problems[p].f, problems[p].bounds, optimise::process_random());
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%s%.17g", r ? ", " : "", result.value);
            values += buffer;
            std::snprintf(buffer, sizeof buffer, "%s%.9g", r ? ", " : "", seconds);
            times += buffer;
        }
        std::printf("%s\"%s\": {\"values\": [%s], \"seconds\": [%s]}", p ? ", " : "", problems[p].name.c_str(),
                    values.c_str(), times.c_str());
    }
    std::printf("}\n");
    return 0;
}
