/*
 * Supplies the rules that the weld calculations share: weld metal strength, size limits, effective
 * length, throat, design stress and status. The functions keep no state; a caller computes limits
 * or a reduction first and passes that result to the matching add function, which appends to the
 * caller's warning list. Unusable numbers are refused, while a rule that is not met only leaves a
 * warning.
 */
#include "core/welded/weld_rules.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kelvaron::welded {

namespace {

// A value outside the table falls back to the first row, so the returned reference is valid for
// every argument.
const ElectrodeStrength& entry(Electrode electrode)
{
    for (const auto& e : kElectrodeStrengths) {
        if (e.electrode == electrode) return e;
    }
    return kElectrodeStrengths.front();
}

}  // namespace

double electrode_strength(Electrode electrode) { return entry(electrode).Fue; }

std::string_view electrode_name(Electrode electrode) { return entry(electrode).name; }

std::optional<Electrode> find_electrode(std::string_view name)
{
    for (const auto& e : kElectrodeStrengths) {
        if (e.name == name) return e.electrode;
    }
    return std::nullopt;
}

Electrode parse_electrode(std::string_view name)
{
    return find_electrode(name).value_or(kElectrodeStrengths.front().electrode);
}

double weld_metal_strength(const FueChoice& choice, std::string_view refusal_code)
{
    if (!choice.custom) return electrode_strength(choice.electrode);
    if (!is_positive(choice.custom_Fue)) {
        throw RuleError(std::string(refusal_code), {choice.custom_Fue});
    }
    return choice.custom_Fue;
}

WeldSizeLimits weld_size_limits(const PlateThickness& plate, bool dynamic_loading)
{
    WeldSizeLimits limits;
    if (!plate.ignored) {
        const double t = require_positive(plate.t, "plate_thickness");
        // Tested from the thickest class down, so the first hit is the right one. t = 20 is not
        // above the top limit and gets 6; t up to 6 keeps the default 3.
        if (t > kThickPlateLimit) limits.min_size = kMinSizeVeryThick;
        else if (t > kMediumPlateLimit) limits.min_size = kMinSizeThick;
        else if (t > kThinPlateLimit) limits.min_size = kMinSizeMedium;
        // The maximum drops at the step: t = 5.9 allows 5.9, but t = 6 allows 4.
        limits.max_size = t < kThinPlateLimit ? t : t - kEdgeClearance;
    }
    // Raises the minimum without lowering it: 3 becomes 5, while the 8 of a 25 mm plate stays.
    if (dynamic_loading) limits.min_size = std::max(limits.min_size, kMinSizeDynamic);
    return limits;
}

bool has_warning(const std::vector<WeldWarning>& warnings, WarningKind kind,
                 std::optional<WarningSubject> subject)
{
    return std::any_of(warnings.begin(), warnings.end(), [&](const WeldWarning& w) {
        return w.kind == kind && (!subject || w.subject == *subject);
    });
}

bool has_size_warning(const std::vector<WeldWarning>& warnings,
                      std::optional<WarningSubject> subject)
{
    return has_warning(warnings, WarningKind::TooSmall, subject) ||
           has_warning(warnings, WarningKind::ExceedsThickness, subject) ||
           has_warning(warnings, WarningKind::TooLarge, subject);
}

// limits must come from the same plate, since both are read. On t = 15 a leg of 16 draws
// ExceedsThickness (15) and TooLarge (13); a leg of 14 draws only TooLarge.
void add_size_warnings(std::vector<WeldWarning>& warnings, const WeldSizeLimits& limits,
                       const PlateThickness& plate, const std::vector<WeldLeg>& legs)
{
    for (const auto& leg : legs) {
        if (leg.a < limits.min_size) {
            warnings.push_back({WarningKind::TooSmall, leg.subject, limits.min_size});
        }
    }
    // The minimum is tested before this exit because it applies even with the thickness ignored.
    if (plate.ignored || !limits.max_size) return;
    for (const auto& leg : legs) {
        if (leg.a > plate.t) {
            warnings.push_back({WarningKind::ExceedsThickness, leg.subject, plate.t});
        }
    }
    for (const auto& leg : legs) {
        if (leg.a > *limits.max_size) {
            warnings.push_back({WarningKind::TooLarge, leg.subject, *limits.max_size});
        }
    }
}

double min_effective_length(double a) { return kMinLengthRatio * a; }

void add_length_warning(std::vector<WeldWarning>& warnings, WarningSubject subject,
                        double length, double a)
{
    const double minimum = min_effective_length(a);
    if (length > 0.0 && length < minimum) {
        warnings.push_back({WarningKind::TooShort, subject, minimum});
    }
}

LongWeldReduction long_weld_reduction(double L, double a)
{
    LongWeldReduction r;
    r.a = require_positive(a, "weld_size");
    r.L = require_non_negative(L, "weld_length");
    r.max_length = kMaxEffectiveLengthRatio * a;
    r.Le = L;
    // With a = 10, L = 1500 gives beta 0.9 and Le 1350. L = 4000 gives 0.4, held at 0.6, so Le
    // would be 2400; the cap makes it 1800 and beta 0.45.
    if (L > kLongWeldRatio * a) {
        r.reduced = true;
        r.beta_rule = std::clamp(kBetaIntercept - kBetaSlope * L / a, kBetaMin, kBetaMax);
        r.Le = r.beta_rule * L;
        r.beta = r.beta_rule;
        // A weld longer than 300 a counts as 180 a (10-2-9, long fillet welds).
        if (r.Le > r.max_length) {
            r.capped = true;
            r.Le = r.max_length;
            r.beta = r.max_length / L;
        }
    }
    require_finite(r.Le, Quantity::Length);
    return r;
}

void add_reduction_warning(std::vector<WeldWarning>& warnings, WarningSubject subject,
                           const LongWeldReduction& reduction)
{
    if (!reduction.reduced) return;
    warnings.push_back({reduction.capped ? WarningKind::Capped : WarningKind::Reduced, subject, reduction.beta});
}

double effective_throat(double a) { return kThroatRatio * a; }

// Legs 6 and 8 give 6 / 10 * 8 = 4.8. Dividing before multiplying keeps the product a1 a2 from
// overflowing.
double effective_throat_unequal(double a1, double a2)
{
    require_positive(a1, "weld_size");
    require_positive(a2, "weld_size");
    // hypot keeps a1^2 + a2^2 from overflowing.
    return require_finite(a1 / std::hypot(a1, a2) * a2, Quantity::Length);
}

double design_stress(double Fue) { return kPhiWeld * kShearStrengthRatio * Fue; }

// Fue 430 on 1000 mm^2 gives 193500 N, returned as 193.5.
double design_strength_kN(double Fue, double effective_area)
{
    return require_finite(units::kN_from_N(kPhiWeld * (kShearStrengthRatio * Fue * effective_area)), Quantity::Strength);
}

StressStatus stress_status(double sigma, double allowable)
{
    // A NaN sigma compares false and so comes out Unsafe.
    return sigma <= allowable ? StressStatus::Safe : StressStatus::Unsafe;
}

}  // namespace kelvaron::welded
