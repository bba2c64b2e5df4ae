#pragma once
// Reduced beam section (RBS) moment connection, clause 10-3-7-2 of the
// seismic chapter: a circular cut out of both edges of each beam flange,
// starting a from the column face, b long and c deep at its middle.
//
//   Depth                h = hw + tf_top + tf_bot   (hw + 2 tf for equal flanges)
//   Cut start            0.5 bf <= a <= 0.75 bf     (bf the narrower flange)
//   Cut length           0.65 h <= b <= 0.85 h
//   Cut depth            0.1 bf <= c <= 0.25 bf     (one depth for both flanges of
//                        unequal width: 0.1 max(bf) <= c <= 0.25 min(bf); or one
//                        depth per flange within that flange's range)
//   Reduced section      each flange bf - 2 c wide, web and thicknesses as they
//                        are; Zx_rbs its plastic modulus (sections::
//                        calculate_zx_asymmetric, the closed form (bf - 2c) tf
//                        (h - tf) + tw hw²/4 for equal flanges)
//   Moment               M_rbs = Zx_rbs Fy 1e-6 kN·m, phi_m M_rbs >= Mu with
//                        phi_m = 1.0 for a special moment frame, else 0.9
//   Cut radius           R = (4 c² + b²) / (8 c)
//   Plastic hinge        Sh = a + b/2 from the column face; protected zone a + b
//   Web shear            Vn = 0.6 Fy Aw Cv1 / 1000 kN (10-2-6-2-1, shear::
//                        web_shear_without_tension_field) with d = h, Aw = h tw
//                        and the clear web hw; equal flanges count as a rolled I,
//                        unequal ones as built up; phi_v = 1.0 for a rolled I web
//                        with h/tw <= 2.24 sqrt(E/Fy), else 0.9; phi_v Vn >= Vu
//
// The search (automatic dimensions) minimises
//   -(0.6 a/a_max - 0.4 c/c_max)   (separate cuts: the mean of c_top/c_top_max
//                                    and c_bot/c_bot_max in place of c/c_max)
//   + 1e6 max(0, Mu - phi_m M_rbs)
// over a and the cut depths within their ranges with a bounded minimiser
// (optimise::differential_evolution in use). b does not enter that value,
// so it is not searched: it is chosen as 0.65 h, the shortest admissible cut,
// whose plastic hinge a + b/2 lies nearest the column face for a given a
// (the least moment carried to the face).
//
// Every range includes its ends (a value that matches an end up to rounding
// counts as inside). Strengths equal to their demands are adequate, up to
// rounding of the last bits (strength_adequate of wuf_w.h).
// Lengths in mm, the span in m, the weight in kg/m, forces in kN, moments in
// kN·m, stresses in MPa.
#include <optional>
#include <string_view>
#include <vector>

#include "core/optimise/differential_evolution.h"
#include "core/seismic/seismic_options.h"
#include "core/shear/web_without_tension_field.h"

namespace kelvaron::prequalified {

inline constexpr double kRbsAMinFactor = 0.5, kRbsAMaxFactor = 0.75;    // of bf
inline constexpr double kRbsBMinFactor = 0.65, kRbsBMaxFactor = 0.85;   // of h
inline constexpr double kRbsCMinFactor = 0.1, kRbsCMaxFactor = 0.25;    // of bf
inline constexpr double kRbsPhiMomentSpecial = 1.0;
inline constexpr double kRbsPhiMomentOther = 0.9;
inline constexpr double kRbsPhiShearCompactRolled = 1.0;  // rolled I, h/tw <= 2.24 sqrt(E/Fy)
inline constexpr double kRbsPhiShear = 0.9;
inline constexpr double kRbsDistanceWeight = 0.6;  // of a/a_max in the search value
inline constexpr double kRbsDepthWeight = 0.4;     // of c/c_max
inline constexpr double kRbsMomentPenalty = 1e6;   // per kN·m of moment shortfall
// A search whose best point falls short of the moment by more than this
// (kN·m), without the minimiser's success, has failed.
inline constexpr double kRbsSearchShortfall = 0.01;
// Relative allowance of the range tests (rounding of the range ends only).
inline constexpr double kRbsRangeTolerance = 1e-9;

enum class RbsFlanges { Equal, Unequal };
// How unequal flanges are cut: one depth for both, or one per flange.
enum class RbsCuts { Common, Separate };

// An item containing "Asymmetric" gives Unequal; any other Equal.
RbsFlanges parse_rbs_flanges(std::string_view english_item);
// An item containing "Equal" gives Common; any other Separate.
RbsCuts parse_rbs_cuts(std::string_view english_item);
// An item containing "Special" gives Special; any other Intermediate.
seismic::FrameType parse_rbs_frame(std::string_view english_item);

struct RbsInput {
    RbsFlanges flanges = RbsFlanges::Equal;
    RbsCuts cuts = RbsCuts::Common;  // read for unequal flanges only
    seismic::FrameType frame = seismic::FrameType::Intermediate;
    double Mu = 0, Vu = 0;           // kN·m, kN
    // Equal flanges: bf_top = bf_bot = bf and tf_top = tf_bot = tf.
    double bf_top = 0, tf_top = 0, bf_bot = 0, tf_bot = 0;
    double hw = 0, tw = 0;           // mm
    double Fy = 0, E = 0;            // MPa
    bool has_stiffeners = false;
    double a_stiff = 0;              // mm, read with stiffeners only
    double span = 0;                 // m
    double weight = 0;               // kg/m
};

// True when the flanges carry one cut depth (equal flanges, or common cuts).
bool one_cut_depth(const RbsInput& in);

struct RbsRanges {
    double h = 0;               // mm
    double tf_shear = 0;        // tf, or the mean (tf_top + tf_bot)/2
    double span_mm = 0;
    double span_to_depth = 0;   // span_mm / h
    double phi_m = 0;
    optimise::Bounds a, b;
    optimise::Bounds c;         // one cut depth (low may exceed high: no common depth)
    optimise::Bounds c_top, c_bot;  // a depth per flange, each 0.1 .. 0.25 of its width
};

// The derived quantities. Refuses ("<name>_not_positive") any of Mu, Vu,
// bf_top, tf_top, bf_bot, tf_bot, hw, tw, Fy, E, span, weight and, with
// stiffeners, a_stiff that is not a finite number above zero.
RbsRanges rbs_ranges(const RbsInput& in);

// Whether v lies in r (the ends included, up to rounding).
bool within(double v, const optimise::Bounds& r);

struct RbsCut {
    double a = 0, b = 0;
    double c_top = 0, c_bot = 0;  // both the one depth c when there is one
};

struct RbsReducedSection {
    double bf_top_rbs = 0, bf_bot_rbs = 0;
    double yp = 0;      // plastic axis above the bottom face, mm
    double Zx = 0;      // mm³
    double M = 0;       // Zx Fy 1e-6, kN·m
    double PhiMn = 0;   // phi_m M
};

// The reduced section with the cut depths c_top and c_bot. Refuses a cut
// that leaves no flange: with one cut depth ("cut_too_deep" {c, half the
// narrower flange}), else ("top_cut_too_deep" {c_top, bf_top/2}) and
// ("bottom_cut_too_deep" {c_bot, bf_bot/2}); a depth not above zero
// ("c_not_positive").
RbsReducedSection rbs_reduced_section(const RbsInput& in, const RbsRanges& r, double c_top, double c_bot);

// The search value at (a, c_top, c_bot) without the penalty, and the moment
// shortfall Mu - phi_m M_rbs (zero or below when the section carries Mu).
double rbs_objective(const RbsInput& in, const RbsRanges& r, double a, double c_top, double c_bot);
double rbs_moment_shortfall(const RbsInput& in, const RbsRanges& r, double c_top, double c_bot);

// The searched problem: the variables (a, c) for one cut depth, (a, c_top,
// c_bot) for separate cuts, their ranges and the penalised value.
struct RbsSearchProblem {
    std::vector<optimise::Bounds> bounds;
    optimise::Objective value;
    RbsCut cut_at(const std::vector<double>& x) const;  // b the chosen 0.65 h
    bool separate = false;
    double b = 0;
};
// Refuses ("no_common_cut_depth" {c_min, c_max}) unequal flanges with one
// cut depth when 0.1 max(bf) exceeds 0.25 min(bf). The problem keeps
// copies of the input and ranges.
RbsSearchProblem rbs_search_problem(const RbsInput& in, const RbsRanges& r);

enum class RbsDimension { A, B, C, CTop, CBot };

// A typed dimension outside its range.
struct RbsRangeWarning {
    RbsDimension dimension = RbsDimension::A;
    double value = 0;
    optimise::Bounds range;
};

struct RbsShear {
    shear::WebShearResult web;  // h (clear web), Aw, h/tw, kv, Cv1 and its limits, Vn
    double phi_v = 0;
    double PhiVn = 0;           // kN
    bool adequate = false;      // PhiVn >= Vu
};

// The web shear strength of the beam (see the top of this file).
RbsShear rbs_shear(const RbsInput& in, const RbsRanges& r);

enum class RbsMode { Manual, Searched };

struct RbsDesign {
    RbsRanges ranges;
    RbsMode mode = RbsMode::Manual;
    RbsCut cut;
    std::vector<RbsRangeWarning> warnings;  // manual: a, b, then c or c_top, c_bot
    // Searched: the minimiser's success flag, the moment shortfall at its
    // best point, and whether the search failed (no success and a shortfall
    // above kRbsSearchShortfall).
    bool search_success = false;
    double search_shortfall = 0;
    bool search_failed = false;
    RbsReducedSection section;
    bool moment_adequate = false;  // PhiMn >= Mu
    double R_top = 0, R_bot = 0;   // cut radii; the one radius twice with one depth
    double Sh = 0;                 // a + b/2
    double protected_zone = 0;     // a + b
    RbsShear shear;
};

// The design with typed dimensions (the ranges only warn). Refuses as
// rbs_ranges, ("a_not_positive", "b_not_positive", "c_not_positive") a
// dimension not above zero, and a cut that leaves no flange (see
// rbs_reduced_section).
RbsDesign design_rbs_manual(const RbsInput& in, const RbsCut& cut);

// The design with searched dimensions: the minimiser's best point is the
// design whatever its success. Refuses as rbs_ranges and rbs_search_problem,
// and ("search_point_invalid") a best point that is not one value per
// variable within the ranges.
RbsDesign design_rbs_searched(const RbsInput& in, const optimise::Minimiser& minimise);

}  // namespace kelvaron::prequalified
