#!/usr/bin/env python3
"""Compares the differential-evolution search with SciPy's at the same settings.

    de_compare.py KELVARON_DE_COMPARE [--runs N]

Runs the C++ search (kelvaron-de-compare) and scipy.optimize.differential_evolution
on the same problems: the reduced beam section search with one cut depth and
with separate cuts, and bounded Rosenbrock and Rastrigin in 3 and 4 variables.
Both use 100 generations, 20 candidates per variable, best/1/bin with the
mutation factor dithered in [0.5, 1), crossover 0.7, relative tolerance 0.01,
a Latin hypercube start, immediate updating and a local polish of the best
point. Prints the median time and median best value of each, and fails unless
the C++ search is at least 10 times faster with a median value equal (up to
1e-9) or better on every problem. Without SciPy it says so and passes.
"""
import argparse
import json
import math
import statistics
import subprocess
import sys
import time

SPEEDUP = 10.0
VALUE_ALLOWANCE = 1e-9


def rosenbrock(x):
    return sum(100.0 * (x[i + 1] - x[i] ** 2) ** 2 + (1.0 - x[i]) ** 2 for i in range(len(x) - 1))


def rastrigin(x):
    return 10.0 * len(x) + sum(v * v - 10.0 * math.cos(2.0 * math.pi * v) for v in x)


def plastic_modulus(bt, tt, bb, tb, hw, tw):
    """Zx of an I with unequal flanges: the axis halves the area."""
    h = tb + hw + tt
    a_t, a_w, a_b = bt * tt, hw * tw, bb * tb
    half = (a_t + a_w + a_b) / 2.0
    if a_b >= half:
        yp = half / bb
        return bb * yp ** 2 / 2 + bb * (tb - yp) ** 2 / 2 + a_w * (tb + hw / 2 - yp) + a_t * (h - tt / 2 - yp)
    if a_b + a_w >= half:
        yp = tb + (half - a_b) / tw
        return a_t * (h - tt / 2 - yp) + a_b * (yp - tb / 2) + tw * (yp - tb) ** 2 / 2 + tw * (h - tt - yp) ** 2 / 2
    yp = h - half / bt
    return bt * (h - yp) ** 2 / 2 + bt * (yp - h + tt) ** 2 / 2 + a_w * (yp - tb - hw / 2) + a_b * (yp - tb / 2)


def rbs_problem(bf_top, tf_top, bf_bot, tf_bot, hw, tw, fy, mu, separate):
    """The penalised search value over (a, c) or (a, c_top, c_bot); b does not enter it."""
    narrow, wide = min(bf_top, bf_bot), max(bf_top, bf_bot)
    a_bounds = (0.5 * narrow, 0.75 * narrow)
    if separate:
        bounds = [a_bounds, (0.1 * bf_top, 0.25 * bf_top), (0.1 * bf_bot, 0.25 * bf_bot)]
    else:
        bounds = [a_bounds, (0.1 * wide, 0.25 * narrow)]

    def value(x):
        a, c_top = x[0], x[1]
        c_bot = x[2] if separate else x[1]
        if separate:
            depth = (c_top / bounds[1][1] + c_bot / bounds[2][1]) / 2.0
        else:
            depth = c_top / bounds[1][1]
        zx = plastic_modulus(bf_top - 2 * c_top, tf_top, bf_bot - 2 * c_bot, tf_bot, hw, tw)
        shortfall = mu - 1.0 * zx * fy * 1e-6
        return -(0.6 * a / a_bounds[1] - 0.4 * depth) + 1e6 * max(0.0, shortfall)

    return value, bounds


PROBLEMS = {
    "rbs_one_depth": rbs_problem(200, 15, 200, 15, 400, 10, 345, 400, False),
    "rbs_separate_cuts": rbs_problem(200, 15, 250, 20, 400, 10, 345, 300, True),
    "rosenbrock_3": (rosenbrock, [(-5, 5)] * 3),
    "rosenbrock_4": (rosenbrock, [(-5, 5)] * 4),
    "rastrigin_3": (rastrigin, [(-5.12, 5.12)] * 3),
    "rastrigin_4": (rastrigin, [(-5.12, 5.12)] * 4),
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--runs", type=int, default=11)
    args = parser.parse_args()
    try:
        from scipy.optimize import differential_evolution
    except ImportError:
        print("scipy is not installed (Debian: python3-scipy): comparison skipped")
        return 0

    ours = json.loads(subprocess.run([args.program, str(args.runs)], check=True, capture_output=True,
                                     text=True, timeout=600).stdout)
    failed = []
    print(f"{'problem':<20} {'ours ms':>10} {'scipy ms':>10} {'speed-up':>9} {'ours median':>14} {'scipy median':>14}")
    for name, (f, bounds) in PROBLEMS.items():
        values, seconds = [], []
        for _ in range(args.runs):
            start = time.perf_counter()
            r = differential_evolution(f, bounds, strategy="best1bin", maxiter=100, popsize=20, tol=0.01,
                                       mutation=(0.5, 1.0), recombination=0.7, polish=True,
                                       init="latinhypercube", updating="immediate")
            seconds.append(time.perf_counter() - start)
            values.append(float(r.fun))
        our_time = statistics.median(ours[name]["seconds"])
        their_time = statistics.median(seconds)
        our_value = statistics.median(ours[name]["values"])
        their_value = statistics.median(values)
        speedup = their_time / our_time if our_time > 0 else math.inf
        print(f"{name:<20} {our_time * 1e3:>10.3f} {their_time * 1e3:>10.1f} {speedup:>8.0f}x "
              f"{our_value:>14.6g} {their_value:>14.6g}")
        if speedup < SPEEDUP:
            failed.append(f"{name}: only {speedup:.1f} times faster")
        if our_value > their_value + VALUE_ALLOWANCE * max(1.0, abs(their_value)):
            failed.append(f"{name}: median {our_value:.6g} worse than SciPy's {their_value:.6g}")
    if failed:
        print("FAILED: " + "; ".join(failed))
        return 1
    print("the search is at least 10 times faster with an equal or better median value on every problem")
    return 0


if __name__ == "__main__":
    sys.exit(main())
