#include "core/shear/web_shear.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"

#include <cmath>

namespace kelvaron::shear {

namespace {

// Two separate terms that happen to be equal: the first is the constant part of kv, the second
// scales the gain from close stiffeners.
constexpr double kStiffenedKvBase = 5.0;   // kv = 5 + 5/(a/h)²
constexpr double kStiffenedKvPanel = 5.0;

void require_material(double E, double Fy)
{
    require_positive(E, "E");
    require_positive(Fy, "Fy");
}

}  // namespace

double panel_aspect_ratio(double a, double h)
{
    require_positive(a, "a");
    require_positive(h, "h");
    const double ratio = a / h;
    // A tiny h can overflow the ratio although both lengths are valid, so this case gets its own
    // refusal carrying a and h.
    if (!std::isfinite(ratio)) throw RuleError("a_over_h_not_finite", {a, h});
    return ratio;
}

// The one place where the spacing boundary is tested. The kv formula, the reported case and the
// tension-field refusal all use it, so they agree at exactly 3.
bool stiffeners_count(double a_over_h) { return a_over_h <= kMaxStiffenedAspectRatio; }

double stiffened_web_kv(double a_over_h)
{
    if (std::isnan(a_over_h) || !(a_over_h > 0.0)) {
        throw RuleError("a_over_h_not_positive", {a_over_h});
    }
    // kv is not continuous here: it falls from 10 at a/h = 1 to about 5.56 at a/h = 3, then drops
    // to 5.34 just above.
    if (!stiffeners_count(a_over_h)) return kKvUnstiffenedWeb;
    return kStiffenedKvBase + kStiffenedKvPanel / (a_over_h * a_over_h);
}

WebKv web_kv(const WebKvInput& in)
{
    WebKv out;
    // The defaults of WebKv already describe an unstiffened web, and a and h are not looked at, so
    // they may be zero.
    if (!in.has_stiffeners) return out;
    out.a_over_h = panel_aspect_ratio(in.a, in.h);
    out.kv = stiffened_web_kv(*out.a_over_h);
    out.kv_case = stiffeners_count(*out.a_over_h) ? WebKvCase::StiffenedPanel
                                                  : WebKvCase::StiffenersTooFarApart;
    return out;
}

ShearLimits shear_slenderness_limits(double kv, double E, double Fy)
{
    require_positive(kv, "kv");
    require_material(E, Fy);
    ShearLimits limits;
    // For kv = 5.34, E = 200000 and Fy = 250 the root is about 65.4, giving λp of about 71.9 and
    // λr of about 89.5.
    limits.sqrt_kv_E_Fy = require_finite(std::sqrt(kv * E / Fy), Quantity::SlendernessLimit);
    limits.lambda_p = require_finite(kCompactLimitFactor * limits.sqrt_kv_E_Fy, Quantity::SlendernessLimit);
    limits.lambda_r = require_finite(kNonCompactLimitFactor * limits.sqrt_kv_E_Fy, Quantity::SlendernessLimit);
    return limits;
}

double rolled_i_compact_limit(double E, double Fy)
{
    require_material(E, Fy);
    return require_finite(kRolledICompactFactor * std::sqrt(E / Fy), Quantity::SlendernessLimit);
}

ShearBucklingLadder shear_buckling_ladder(double lambda, double kv, double E, double Fy)
{
    require_non_negative(lambda, "lambda");
    ShearBucklingLadder out;
    out.limits = shear_slenderness_limits(kv, E, Fy);
    // A λ of zero is settled here, so the branches below never divide by it. With λp = 71.9 and λr
    // = 89.5, λ = 80 gives Cv2 of about 0.90 by the middle range, and λ = 120 gives about 0.45 by
    // the last.
    if (lambda <= out.limits.lambda_p) {
        out.cv2 = 1.0;
        out.state = ShearBucklingState::YieldingCompact;
    } else if (lambda <= out.limits.lambda_r) {
        out.cv2 = out.limits.lambda_p / lambda;
        out.state = ShearBucklingState::BucklingNonCompact;
    } else {
        // λ > λr > 0, so λ² is positive; a λ so large that Cv2 underflows to
        // zero is refused where the strength is formed.
        out.cv2 = require_finite(kElasticBucklingFactor * kv * E / (Fy * lambda * lambda), Quantity::Coefficient);
        out.state = ShearBucklingState::BucklingSlender;
    }
    return out;
}

WebSectionKind parse_web_section_kind(std::string_view english_item)
{
    return english_item == "Rolled I-Shape" ? WebSectionKind::RolledI
                                            : WebSectionKind::OtherIOrChannel;
}

WebCv1 web_shear_cv1(const WebCv1Input& in)
{
    require_non_negative(in.h_tw, "h_tw");
    WebCv1 out;
    out.limits = shear_slenderness_limits(in.kv, in.E, in.Fy);
    out.rolled_limit = rolled_i_compact_limit(in.E, in.Fy);
    const bool rolled = in.kind == WebSectionKind::RolledI;
    out.shown_lambda_p = out.limits.lambda_p;
    out.shown_lambda_r = out.limits.lambda_r;

    if (rolled && in.h_tw <= out.rolled_limit) {
        out.cv1 = 1.0;
        out.branch = Cv1Branch::CompactRolledI;
        out.state = WebShearState::CompactRolledI;
        out.shown_lambda_p = out.shown_lambda_r = out.rolled_limit;
    } else if (in.h_tw <= out.limits.lambda_p) {
        // A rolled I past 2.24·√(E/Fy) but within 1.10·√(kv·E/Fy) still
        // yields in shear (Cv1 = 1) by the general line, whose limits it shows.
        out.cv1 = 1.0;
        out.branch = Cv1Branch::WithinWebLimit;
        out.state = rolled ? WebShearState::CompactRolledIByWebLimit : WebShearState::Compact;
    } else {
        // h/tw exceeds λp here, so the divisor is positive and Cv1 stays below 1. For λp = 71.9
        // and h/tw = 120 it is about 0.60, where the ladder would give about 0.45.
        out.cv1 = out.limits.lambda_p / in.h_tw;
        out.branch = Cv1Branch::Buckling;
        out.state = rolled ? WebShearState::SlenderRolledI : WebShearState::Slender;
    }
    return out;
}

double require_positive_strength(double Vn)
{
    if (!is_positive(Vn)) throw RuleError("strength_not_positive", {Vn});
    return Vn;
}

double nominal_shear_strength(double Fy, double Aw, double Cv)
{
    require_positive(Fy, "Fy");
    require_positive(Aw, "Aw");
    // Written as a negated range so that NaN is refused too.
    if (!(Cv >= 0.0 && Cv <= 1.0)) throw RuleError("cv_out_of_range", {Cv});
    // A Cv of zero (a slenderness so large that Cv2 underflows) leaves no
    // strength: refused below like any strength of zero.
    return require_positive_strength(
        require_finite(units::kN_from_N(kShearYieldFactor * Fy * Aw * Cv), Quantity::ShearStrength));
}

}  // namespace kelvaron::shear
