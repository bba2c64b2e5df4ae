#include "core/compression/lacing.h"

#include "core/common/numbers.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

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
    const double limit = lacing_angle_limit(type);
    return alpha >= limit && alpha <= 180.0 - limit;
}

std::string lacing_angle_note(LacingType type, std::string_view language)
{
    if (is_persian(language)) {
        return type == LacingType::single ? " (باید ≥ 60° برای بست تکی)"
                                          : " (باید ≥ 45° برای بست ضربدری)";
    }
    return type == LacingType::single ? " (must be ≥ 60° for single brace)"
                                      : " (must be ≥ 45° for cross brace)";
}

bool lacing_sides_allowed(double n) { return n == 1.0 || n == 2.0; }

LacingResult design_lacing(const LacingInput& in, std::string_view language)
{
    if (!lacing_angle_allowed(in.alpha, in.type)) {
        throw std::invalid_argument(
            fmt::format("Brace angle {}°{}", format_shortest(in.alpha),
                        lacing_angle_note(in.type, language)));
    }
    if (!lacing_sides_allowed(in.n)) {
        throw std::invalid_argument("The number of brace sides must be 1 or 2.");
    }

    LacingResult r;
    r.section = two_i_properties(in.profile, in.e, language);
    const int m = in.type == LacingType::single ? 1 : 2;
    const double sin_alpha = std::sin(in.alpha * degrees_to_radians);

    r.V_design = require_finite(
        0.02 * in.Pcol + in.VcolX + (std::fabs(in.Muy2) + std::fabs(in.Muy1)) / in.Ly, "V_design");
    r.Pu = require_finite(r.V_design / (m * in.n * sin_alpha), "Pu");
    r.S = require_finite(in.b / sin_alpha, "S");
    const double factor = in.type == LacingType::single ? 10.0 : 7.0;
    r.lambda = require_finite((factor * in.b) / (3 * in.t * sin_alpha), "λ_max");
    r.phi_Pn = require_finite(0.9 * in.Fcr * in.t * in.h * 0.001, "Φ*Pn");
    r.compression_ok = r.Pu <= r.phi_Pn;

    r.descriptions = two_i_property_descriptions(in.profile, in.e, r.section);
    r.descriptions.push_back(fmt::format("0.02 * {} + {} + (abs({}) + abs({})) / {}", f2(in.Pcol),
                                         f2(in.VcolX), f2(in.Muy2), f2(in.Muy1), f2(in.Ly)));
    r.descriptions.push_back(fmt::format("{} / ({} * {} * sin({}°))", f2(r.V_design), m,
                                         format_shortest(in.n), f2(in.alpha)));
    r.descriptions.push_back(fmt::format("{} / sin({}°)", f2(in.b), f2(in.alpha)));
    r.descriptions.push_back(fmt::format("({} * {}) / (3 * {} * sin({}°))",
                                         in.type == LacingType::single ? 10 : 7, f2(in.b),
                                         f2(in.t), f2(in.alpha)));
    r.descriptions.push_back(
        fmt::format("0.9 * {} * {} * {} * 10^(-3)", f2(in.Fcr), f2(in.t), f2(in.h)));
    r.descriptions.push_back(fmt::format("{} ≤ {}", f2(r.Pu), f2(r.phi_Pn)));

    if (r.lambda > lacing_slenderness_limit(in.type)) {
        const bool fa = is_persian(language);
        if (in.type == LacingType::single) {
            r.warnings.push_back(fmt::format(
                fa ? "نسبت لاغری بست تکی (λ_max = {}) از 140 بیشتر است."
                   : "Slenderness ratio of single brace (λ_max = {}) exceeds 140.",
                f2(r.lambda)));
        } else {
            r.warnings.push_back(fmt::format(
                fa ? "نسبت لاغری بست ضربدری (λ_max = {}) از 200 بیشتر است."
                   : "Slenderness ratio of cross brace (λ_max = {}) exceeds 200.",
                f2(r.lambda)));
        }
    }
    return r;
}

std::vector<std::string> LacingResult::value_texts() const
{
    std::vector<std::string> out = two_i_value_texts(section, {V_design, Pu, S, lambda, phi_Pn});
    out.push_back(compression_ok ? "True" : "False");
    return out;
}

}  // namespace kelvaron::compression
