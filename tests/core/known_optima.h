#pragma once
// Functions whose least value and place are known, for trying a minimiser:
// the tests check the search finds them, the comparison bench times it on
// them against SciPy.
#include <cmath>
#include <cstddef>
#include <vector>

namespace kelvaron::test_support {

// Least value 0 at (1, 1, ..., 1): a long curved valley.
inline double rosenbrock(const std::vector<double>& x)
{
    double s = 0.0;
    for (std::size_t i = 0; i + 1 < x.size(); ++i)
        s += 100.0 * std::pow(x[i + 1] - x[i] * x[i], 2) + std::pow(1.0 - x[i], 2);
    return s;
}

// Least value 0 at the origin, among a grid of local minima.
inline double rastrigin(const std::vector<double>& x)
{
    constexpr double kPi = 3.14159265358979323846;
    double s = 10.0 * double(x.size());
    for (double v : x) s += v * v - 10.0 * std::cos(2.0 * kPi * v);
    return s;
}

}  // namespace kelvaron::test_support
