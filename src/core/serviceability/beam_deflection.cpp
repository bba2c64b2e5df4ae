/*
 * Works out a beam's largest elastic deflection twice, for the live load alone and for the dead
 * load plus a quarter of the live load, and judges each against a fraction of the span. The second
 * deflection then yields the natural frequency, so its check must come before the square root.
 * check_beam_serviceability drives this: it validates, calls beam_deflection for both loads, and
 * leaves the verdicts to the small status functions. The functions taking a position turn list
 * indexes into the enums that the check reads. Nothing is stored between calls.
 */
#include "core/serviceability/beam_deflection.h"

#include <cmath>

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

namespace kelvaron::serviceability {

namespace {

// δ = c·load·L^n / (k·E·I): the factor c and divisor k of each case (kept
// apart, so that 5/384 stays exact where the inputs are).
struct DeflectionCase {
    double factor, divisor;
};

DeflectionCase deflection_case(Support support, LoadType type)
{
    if (type == LoadType::Point) {
        switch (support) {
            case Support::SimplySupported: return {1.0, 48.0};
            case Support::FixedEnds: return {1.0, 192.0};
            case Support::Cantilever: return {1.0, 3.0};
        }
    }
    switch (support) {
        case Support::SimplySupported: return {5.0, 384.0};
        case Support::FixedEnds: return {1.0, 384.0};
        case Support::Cantilever: return {1.0, 8.0};
    }
    // Reached only when support holds no named enumerator. The switches have no default, so this
    // return keeps the function from ending without a value.
    return {1.0, 48.0};
}

}  // namespace

// The list order is fixed by these comparisons rather than by enumerator values, so reordering the
// enum does not change what a position means. A negative position also ends at the last item.
Support support_at(int position)
{
    if (position == 0) return Support::SimplySupported;
    if (position == 1) return Support::FixedEnds;
    return Support::Cantilever;
}

LoadType load_type_at(int position) { return position == 0 ? LoadType::Point : LoadType::Distributed; }

Usage usage_at(int position)
{
    switch (position) {
        case 0: return Usage::ResidentialOffice;
        case 1: return Usage::CommercialRetail;
        case 2: return Usage::AssemblyFixed;
        case 3: return Usage::AssemblyMovable;
        case 4: return Usage::SportsWorkshop;
        default: return Usage::Parking;
    }
}

double minimum_frequency(Usage usage)
{
    switch (usage) {
        case Usage::ResidentialOffice: return 5.0;
        case Usage::CommercialRetail: return 4.0;
        case Usage::AssemblyFixed: return 4.0;
        case Usage::AssemblyMovable: return 8.5;
        case Usage::SportsWorkshop: return 9.5;
        case Usage::Parking: return 4.0;
    }
    return 4.0;
}

// A comparison with NaN is false and would read as Satisfactory, so the deflection must be known
// to be finite before it gets here; the check below passes it through require_finite first.
DeflectionStatus deflection_status(double deflection, double allowance)
{
    return deflection > allowance ? DeflectionStatus::Exceeds : DeflectionStatus::Satisfactory;
}

FrequencyStatus frequency_status(double f, double f_min)
{
    return f < f_min ? FrequencyStatus::BelowMinimum : FrequencyStatus::Satisfactory;
}

double beam_deflection(Support support, LoadType type, double load, double E, double I, double L)
{
    // A point load in N needs L³ and a distributed load in N/mm needs L⁴ for the result to come
    // out in mm. Simply supported, 10000 N at L = 6000, E = 200000, I = 1e8: 2.16e15 / 9.6e14 =
    // 2.25 mm.
    const double span_power = type == LoadType::Point ? L * L * L : L * L * L * L;
    const DeflectionCase c = deflection_case(support, type);
    return c.factor * load * span_power / (c.divisor * E * I);
}

BeamServiceResult check_beam_serviceability(const BeamServiceInput& in)
{
    if (!(is_positive(in.E) && is_positive(in.I) && is_positive(in.L)))
        throw RuleError("section_not_positive", {in.E, in.I, in.L});
    // Only the load that matches the type is tested, so the other may stay at zero. The negated
    // comparison also refuses NaN, which a plain P <= 0 would let through.
    if (in.load == LoadType::Point && !(in.P > 0.0)) throw RuleError("point_load_not_positive", {in.P});
    if (in.load == LoadType::Distributed && !(in.q > 0.0)) throw RuleError("distributed_load_not_positive", {in.q});

    const double live = in.load == LoadType::Point ? in.P : in.q;
    const double relative = in.D + kLiveShareOfRelative * live;
    BeamServiceResult r;
    r.delta_max = require_finite(beam_deflection(in.support, in.load, live, in.E, in.I, in.L), Quantity::Deflection);
    r.delta_is = require_finite(beam_deflection(in.support, in.load, relative, in.E, in.I, in.L), Quantity::Deflection);
    // D has no check of its own and may be negative. With P = 10000 and D = -2500 the relative
    // load is zero, and the frequency below would divide by zero; a negative δis would put a
    // negative number under the root.
    if (!(r.delta_is > 0.0)) throw RuleError("relative_deflection_not_positive", {r.delta_is});

    const bool cantilever = in.support == Support::Cantilever;
    r.delta_max_allow = in.L / (cantilever ? kCantileverOverLiveLimit : kSpanOverLiveLimit);
    r.delta_is_allow = in.L / (cantilever ? kCantileverOverRelativeLimit : kSpanOverRelativeLimit);
    r.delta_max_status = deflection_status(r.delta_max, r.delta_max_allow);
    r.delta_is_status = deflection_status(r.delta_is, r.delta_is_allow);

    // A stiffer beam deflects less and so has a higher frequency: δis = 7.3125 mm gives
    // 0.18·√(9810/7.3125), about 6.59 Hz, which passes a minimum of 5 but fails 8.5.
    r.f = require_finite(kFrequencyFactor * std::sqrt(kGravity_mm_s2 / r.delta_is), Quantity::Frequency);
    r.f_min = minimum_frequency(in.usage);
    r.f_status = frequency_status(r.f, r.f_min);
    return r;
}

}  // namespace kelvaron::serviceability
