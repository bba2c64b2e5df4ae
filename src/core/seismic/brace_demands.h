#pragma once
// Design forces of a brace from the seismic load combinations with
// overstrength (load_combinations.h). Compression is positive in the
// combinations, tension negative:
//
//   Pu compression = the greatest combination of all sets, 0 when none is
//                    compressive (max(0, max_k));
//   Pu tension     = the magnitude of the most tensile combination of all
//                    sets, 0 when none is tensile (max(0, -min_k)).
//
// Both are magnitudes, as the brace strength checks compare them with φPn in
// compression and in tension.
#include "core/seismic/load_combinations.h"

namespace kelvaron::seismic {

struct BraceDemands {
    double compression;  // kN, >= 0
    double tension;      // kN, >= 0
};

// From the extremes over every combination formed.
BraceDemands brace_demands(const Extremes& all);

}  // namespace kelvaron::seismic
