/*
 * Turns the signed extremes into two magnitudes, each held at zero.
 */
#include "core/seismic/brace_demands.h"

#include <algorithm>

namespace kelvaron::seismic {

BraceDemands brace_demands(const Extremes& all)
{
    return {std::max(0.0, all.max), std::max(0.0, -all.min)};
}

}  // namespace kelvaron::seismic
