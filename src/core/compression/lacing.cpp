/*
 * Turns one set of lacing inputs into numbers and into the text rows that show how they were
 * obtained. The bar angle and the number of laced sides are refused before anything is computed;
 * after that the design shear feeds the bar force, and the force is compared with the strength. A
 * failed strength check or a high slenderness does not throw, it is only recorded in the result.
 */
#include "core/compression/lacing.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"

#include <fmt/format.h>

#include <cmath>

namespace kelvaron::compression {

namespace {

std::string f2(double x) { return format_fixed(x); }

constexpr double degrees_to_radians = 3.14159265358979323846 / 180.0;

}  // namespace

double lacing_slenderness_limit(LacingType type)
{
    return type == LacingType::single ? 140.0 : 200.0;
}

double lacing_angle_limit(LacingType type) { return type == LacingType::single ? 60.0 : 45.0; }

bool lacing_angle_allowed(double alpha, LacingType type)
{
    // A NaN angle fails both comparisons and is refused as well.
    const double limit = lacing_angle_limit(type);
    return alpha >= limit && alpha <= 180.0 - limit;
}

bool lacing_sides_allowed(double n) { return n == 1.0 || n == 2.0; }

LacingResult design_lacing(const LacingInput& in)
{
    if (!lacing_angle_allowed(in.alpha, in.type)) {
        throw RuleError("lacing_angle_out_of_range", {in.alpha, lacing_angle_limit(in.type)});
    }
    if (!lacing_sides_allowed(in.n)) throw RuleError("lacing_sides_not_one_or_two", {in.n});

    LacingResult r;
    r.section = two_i_properties(in.profile, in.e);
    // Bars sharing the shear in one laced plane. Cross lacing on two sides has 2 · 2 = 4, so 100
    // kN at 45° gives 100 / (4 · 0.7071) = 35.36 kN per bar.
    const int m = in.type == LacingType::single ? 1 : 2;
    const double sin_alpha = std::sin(in.alpha * degrees_to_radians);

    const ColumnLoads loads{in.Pcol, in.VcolX, in.Muy1, in.Muy2, in.Ly};
    r.V_design = column_design_shear(loads);
    r.Pu = require_finite(r.V_design / (m * in.n * sin_alpha), Quantity::Force);
    r.S = require_finite(in.b / sin_alpha, Quantity::Length);
    // With b = 300, t = 10 and 60°, single lacing gives 3000 / (30 · 0.8660) = 115.5, below its
    // limit of 140.
    const double factor = in.type == LacingType::single ? 10.0 : 7.0;
    r.lambda = require_finite((factor * in.b) / (3 * in.t * sin_alpha), Quantity::Slenderness);
    // MPa times mm² gives N, hence the conversion. Fcr is used as given and does not follow from
    // lambda.
    r.phi_Pn = require_finite(units::kN_from_N(kLacingPhi * in.Fcr * in.t * in.h), Quantity::AxialStrength);
    r.compression_ok = r.Pu <= r.phi_Pn;

    r.descriptions = two_i_property_descriptions(in.profile, in.e, r.section);
    r.descriptions.push_back(column_design_shear_description(loads));
    r.descriptions.push_back(fmt::format("{} / ({} * {} * sin({}°))", f2(r.V_design), m,
                                         format_shortest(in.n), f2(in.alpha)));
    r.descriptions.push_back(fmt::format("{} / sin({}°)", f2(in.b), f2(in.alpha)));
    // The 10 or 7 repeats factor from above; change both together.
    r.descriptions.push_back(fmt::format("({} * {}) / (3 * {} * sin({}°))",
                                         in.type == LacingType::single ? 10 : 7, f2(in.b),
                                         f2(in.t), f2(in.alpha)));
    // The 0.9 is literal text and does not follow kLacingPhi.
    r.descriptions.push_back(
        fmt::format("0.9 * {} * {} * {} * 10^(-3)", f2(in.Fcr), f2(in.t), f2(in.h)));
    r.descriptions.push_back(fmt::format("{} ≤ {}", f2(r.Pu), f2(r.phi_Pn)));

    if (r.lambda > lacing_slenderness_limit(in.type)) {
        r.warnings.push_back(LacingWarning::slenderness_above_limit);
    }
    return r;
}

std::vector<std::string> LacingResult::value_texts() const
{
    // The order must match that of the descriptions, with the check last.
    std::vector<std::string> out = two_i_value_texts(section, {V_design, Pu, S, lambda, phi_Pn});
    out.push_back(compression_ok ? "True" : "False");
    return out;
}

}  // namespace kelvaron::compression
