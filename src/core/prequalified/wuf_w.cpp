/*
 * Checks a welded beam-to-column moment connection in one pass: accepted input gives the beam
 * depth, then the shear per plate, the plate thickness, the fillet size and the weld strength,
 * each step feeding the next. The small helpers build the report rows, pick the limits and stop
 * overflow. A limit that is not met only marks its row, while input or results that cannot be
 * calculated with are thrown as errors. Nothing is kept between calls.
 */
#include "core/prequalified/wuf_w.h"

#include <cmath>
#include <string>

#include "core/common/rule_error.h"
#include "core/welded/fillet_weld.h"

namespace kelvaron::prequalified {

namespace {

using seismic::CheckStatus;
using seismic::CheckUnit;
using seismic::DesignCheckRow;

// Hands the value back so that it can wrap an expression in place and stop an overflow before
// later steps use it.
double finite(double value) { return require_finite_result(value, "result_not_finite"); }

// Both ends count as inside; a NaN fails the comparisons and so reads as outside.
bool within(double x, double lo, double hi) { return x >= lo && x <= hi; }

// A row that only informs: design and status stay empty, so there is nothing to pass or fail.
DesignCheckRow value_row(std::string key, double nominal, CheckUnit unit, std::vector<double> operands)
{
    return DesignCheckRow{std::move(key), nominal, std::nullopt, unit, std::nullopt, std::move(operands)};
}

DesignCheckRow check_row(std::string key, double nominal, double design, CheckUnit unit, bool passes,
                         std::vector<double> operands)
{
    return DesignCheckRow{std::move(key), nominal, design, unit, seismic::check_status(passes), std::move(operands)};
}

}  // namespace

// The match is exact and case-sensitive: "two" falls to one plate, which then carries the whole
// V_u.
ShearPlates parse_shear_plates(std::string_view english_item)
{
    return english_item == "Two" ? ShearPlates::Two : ShearPlates::One;
}

double wuf_expected_yield_ratio(std::string_view english_item)
{
    const auto family = seismic::parse_joint_section_family(english_item);
    return seismic::expected_yield_ratio(family.value_or(seismic::SectionFamily::BuiltUp));
}

// Every frame type other than Special gets the intermediate ratio, so no frame goes untested here,
// unlike in rbs_least_span_to_depth.
double least_span_depth_ratio(seismic::FrameType frame)
{
    return frame == seismic::FrameType::Special ? kMinSpanDepthSpecial : kMinSpanDepthIntermediate;
}

// The allowance scales with the demand: at 500 kN it is 5e-10 kN, enough for rounding but no real
// shortfall.
bool strength_adequate(double strength, double demand)
{
    return strength >= demand - kAdequacyTolerance * std::fabs(demand);
}

WufWResult check_wuf_w(const WufWInput& in)
{
    // These tests must come before the arithmetic, since d_b, h_p and F_yp end up in divisors. Ry
    // is only copied to the result and is not tested.
    require_positive(in.h_w, "h_w");
    require_positive(in.t_w, "t_w");
    require_positive(in.t_bf, "t_bf");
    require_positive(in.span, "span");
    require_positive(in.V_u, "V_u");
    require_positive(in.h_p, "h_p");
    require_positive(in.F_yp, "F_yp");
    require_positive(in.hole.a, "a");
    require_positive(in.hole.C, "C");
    require_positive(in.hole.e, "e");
    require_positive(in.hole.b, "b");
    require_positive(in.hole.d, "d");

    WufWResult r;
    r.Ry = in.Ry;
    r.d_b = finite(in.h_w + 2.0 * in.t_bf);
    r.span_depth = finite(in.span * 1000.0 / r.d_b);
    r.least_ratio = least_span_depth_ratio(in.frame);
    r.V = in.plates == ShearPlates::Two ? in.V_u / 2.0 : in.V_u;

    // Shear yielding of the plate: V = phi h_p t_p 0.6 F_yp / 1000.
    const double capacity_per_mm = kPhiPlateShear * in.h_p * kPlateShearRatio * in.F_yp / 1000.0;
    // With h_p = 400 mm and F_yp = 240 MPa a plate carries 57.6 kN per mm, so V = 288 kN needs 5
    // mm. The capacity is tested by itself because an infinite one would divide to a finite 0.
    r.t_p_required = finite(r.V / finite(capacity_per_mm));
    // From here on t_p is at least t_w, which is why the "t_p_check" row passes a constant true.
    r.plate_raised = r.t_p_required < in.t_w;
    r.t_p = r.plate_raised ? in.t_w : r.t_p_required;

    r.t_weld = r.t_p - kWeldSizeBelowPlate;
    if (!(r.t_weld > 0.0)) throw RuleError("weld_size_not_positive", {r.t_p, r.t_weld});

    // The weld is worked out for one plate, to match V, which is already the share of one plate.
    welded::FilletWeldInput weld;
    weld.a1 = r.t_weld;
    weld.L = in.h_p;
    weld.n = 1.0;
    weld.plate.t = r.t_p;
    weld.fue.electrode = in.electrode;
    const welded::FilletWeldResult w = welded::fillet_weld_strength(weld);
    r.Fue = w.Fue;
    r.throat = w.te;
    r.weld_length = w.Le_total;
    r.weld_beta = w.reduction.beta;
    r.weld_phi_Rn = finite(w.phi_Rn);

    const AccessHole& h = in.hole;
    // The row order is fixed by the key list in the header. For a, C and e the design value shows
    // only the lower limit while the status tests both: a = 130 mm fails although 60 is shown.
    r.rows = {
        value_row("d_b", r.d_b, CheckUnit::Millimetre, {in.h_w, in.t_bf, r.d_b}),
        check_row("d_b_limit", r.d_b, kMaxBeamDepth, CheckUnit::Millimetre, r.d_b <= kMaxBeamDepth, {r.d_b}),
        check_row("t_bf_limit", in.t_bf, kMaxFlangeThickness, CheckUnit::Millimetre,
                  in.t_bf <= kMaxFlangeThickness, {in.t_bf}),
        check_row("span_depth", r.span_depth, r.least_ratio, CheckUnit::None, r.span_depth >= r.least_ratio,
                  {r.span_depth, r.least_ratio}),
        value_row("protected_zone", r.d_b, CheckUnit::Millimetre, {r.d_b}),
        value_row("V_per_plate", r.V, CheckUnit::Kilonewton, {in.V_u, r.V}),
        value_row("t_p_required", r.t_p_required, CheckUnit::Millimetre, {r.V, in.h_p, in.F_yp, r.t_p_required}),
        check_row("t_p_check", r.t_p, in.t_w, CheckUnit::Millimetre, true, {r.t_p, in.t_w}),
        check_row("weld_strength", r.weld_phi_Rn, r.V, CheckUnit::Kilonewton,
                  strength_adequate(r.weld_phi_Rn, r.V), {r.Fue, r.t_weld, r.weld_length, r.weld_phi_Rn}),
        value_row("t_weld", r.t_weld, CheckUnit::Millimetre, {r.t_p, r.t_weld}),
        check_row("a", h.a, kAccessOverlapMin, CheckUnit::Millimetre,
                  within(h.a, kAccessOverlapMin, kAccessOverlapMax), {h.a}),
        check_row("C", h.C, kTaperAngleMin, CheckUnit::None, within(h.C, kTaperAngleMin, kTaperAngleMax), {h.C}),
        check_row("e", h.e, kWeldToHoleMin, CheckUnit::Millimetre, within(h.e, kWeldToHoleMin, kWeldToHoleMax),
                  {h.e}),
        check_row("b", h.b, kMinVerticalReturn, CheckUnit::Millimetre, h.b >= kMinVerticalReturn, {h.b}),
        check_row("d", h.d, kMinHoleEndDistance, CheckUnit::Millimetre, h.d >= kMinHoleEndDistance, {h.d}),
    };
    return r;
}

}  // namespace kelvaron::prequalified
