/*
 * Judges the brace and the link beam of an eccentrically braced frame, filling a result record
 * with strengths, limits and pass flags. Bad input stops a check by an exception, while a failed
 * test sets its flag, adds a note and lets the calculation go on. The link check runs in a fixed
 * order: plain strengths set the width-to-thickness limits, the axial reduction follows, and the
 * reduced Mp/Vp then drives shear, length, rotation and stiffeners. Member flexure returns to the
 * plain Mp. No overall verdict is formed, so a caller has to read the separate flags.
 */
#include "core/braced/ebf_checks.h"

#include "core/common/rule_error.h"
#include "core/flexure/lateral_torsional_buckling.h"
#include "core/welded/weld_rules.h"

#include <algorithm>
#include <cmath>

namespace kelvaron::braced {

namespace {

constexpr double kInteractionAxialLimit = 0.2;
constexpr double kInteractionMomentFactor = 8.0 / 9.0;
constexpr double kShearYieldFactor = 0.6;  // Vp = 0.6 Fy Alw
constexpr double kMomentReductionDivisor = 0.85;
constexpr double kRhoLimit = 0.5;
constexpr double kRhoIntercept = 1.15;
constexpr double kRhoSlope = 0.3;
// 0.06 rad, the divisor of two interpolations: the allowed rotation over link length and the
// stiffener spacing over γp.
constexpr double kRotationSpan = kRotationShortLink - kRotationFlexuralLink;

// Width-to-thickness factors of the link (times sqrt(E/(Ry Fy))).
constexpr double kIWebFactorLowAxial = 2.45;
constexpr double kIWebAxialSlopeLow = 1.04;
// The two web formulas nearly meet at Ca = 0.113: 2.45·(1 − 1.04·0.113) = 2.162 and 2.26·(1 −
// 0.38·0.113) = 2.163. The floor of 1.56 takes over from about Ca = 0.815.
constexpr double kIWebFactorHighAxial = 2.26;
constexpr double kIWebAxialSlopeHigh = 0.38;
constexpr double kIWebFactorLeast = 1.56;
constexpr double kIFlangeHighDuctility = 0.30;
constexpr double kIFlangeModerateDuctility = 0.38;
constexpr double kBoxWallHighDuctility = 0.55;
constexpr double kBoxWallModerateDuctility = 0.64;
// Higher than both box wall limits (0.55 and 0.64), so a box link that gets intermediate
// stiffeners has web_ok false as well.
constexpr double kBoxStiffenerSlenderness = 0.67;

// Stiffeners.
constexpr double kEndStiffenerLeastThicknessI = 10.0;
constexpr double kEndStiffenerThicknessRatio = 0.75;
constexpr double kIntermediateLeastThicknessI = 10.0;
constexpr double kEndStiffenerLeastThicknessBox = 12.0;
constexpr double kSpacingShortLink = 30.0;   // 30 tw − h/5 at γp >= 0.08
constexpr double kSpacingFlexural = 52.0;    // 52 tw − h/5 at γp <= 0.02
constexpr double kSpacingDepthDivisor = 5.0;
constexpr double kEndDistanceRatio = 1.5;    // 1.5 bf
constexpr double kBoxSpacingWall = 20.0;     // 20 t − (B − 2t)/8
constexpr double kBoxSpacingDepthDivisor = 8.0;
constexpr double kFlangeWeldShare = 0.25;

// The values carry no labels; their order must match the comment beside the EbfNote entry.
void note(std::vector<EbfNoteEntry>& notes, EbfNote n, std::vector<double> values = {})
{
    notes.push_back({n, std::move(values)});
}

// Sizes the weld for the plate's own strength, not for a demand from the frame. With Fy_stif 240,
// Ew 490, a 90 × 10 plate and share 1: min(240, 294)·900/1000 = 216 kN; over 300 mm the size is
// 216000/(1.0605·300·294) ≈ 2.3 mm.
EbfWeld stiffener_weld(double Fy_stif, double Ew, double width, double thickness, double share, double length)
{
    EbfWeld w;
    w.strength = share * std::min(Fy_stif, kShearYieldFactor * Ew) * width * thickness / 1000.0;
    w.length = length;
    // A length of 0 would divide by zero and a negative one give a negative size, so size stays
    // empty; the strength is still reported.
    if (length > 0) w.size = w.strength * 1000.0 / (kWeldSizeFactor * length * kShearYieldFactor * Ew);
    return w;
}

double require_finite_result(double v, const char* what)
{
    // The qualified name is needed: unqualified lookup would find this wrapper first.
    return kelvaron::require_finite_result(v, std::string(what) + "_not_finite");
}

}  // namespace

bool is_listed_electrode(double Ew)
{
    // Exact comparison of doubles: a strength that was converted or rounded on its way here does
    // not match. The link check then only adds a note and keeps using the value.
    for (const auto& e : welded::kElectrodeStrengths)
        if (e.Fue == Ew) return true;
    return false;
}

// With n = 0.3 and m = 0.5 the ratio is 0.3 + 0.444 = 0.744; with n = 0.1 it is 0.05 + 0.5 = 0.55.
// At n = 0.2 both forms reach 1.0 at m = 0.9, so the pass limit has no jump there.
EbfInteraction ebf_interaction(double Pu, double phiPn, double Mu, double phiMn)
{
    EbfInteraction r;
    // Written as !(x > 0) so that NaN also ends here, with ok false and no ratio.
    if (!(phiPn > 0) || !(phiMn > 0)) return r;  // a capacity of 0 fails
    const double n = std::abs(Pu) / phiPn;
    const double m = std::abs(Mu) / phiMn;
    r.large_axial = n >= kInteractionAxialLimit;
    r.ratio = r.large_axial ? n + kInteractionMomentFactor * m : n / 2 + m;
    r.ok = *r.ratio <= 1.0;
    return r;
}

// The sign of Pu is dropped, so a tensile force is judged against the compressive strength too.
EbfBraceResult check_ebf_brace(const EbfBraceInput& in)
{
    require_material(in.material);
    EbfBraceResult r;
    r.props = ebf_section_properties(in.section);
    r.buckling = ebf_buckling(r.props, in.material, in.K, in.L);
    r.forces = in.forces;
    if (r.buckling.state == compression::BucklingState::Invalid)
        note(r.notes, EbfNote::BraceSlendernessAbove200, {r.buckling.KLr});
    const double Pu = std::abs(in.forces.Pu);
    // Without the φPn > 0 term, a brace with no capacity and no load would pass as 0 <= 0.
    r.compression_ok = r.buckling.phiPn > 0 && Pu <= r.buckling.phiPn;
    if (!r.compression_ok) note(r.notes, EbfNote::BraceCompression, {Pu, r.buckling.phiPn});
    r.Mn = flexure::plastic_moment(in.material.Fy, r.props.Zx);
    r.phiMn = kPhiFlexure * r.Mn;
    r.interaction = ebf_interaction(in.forces.Pu, r.buckling.phiPn, in.forces.Mu, r.phiMn);
    if (!r.interaction.ratio)
        note(r.notes, EbfNote::BraceInteractionNoCapacity, {r.buckling.phiPn, r.phiMn});
    else if (!r.interaction.ok)
        note(r.notes, EbfNote::BraceInteraction, {*r.interaction.ratio});
    return r;
}

EbfLinkResult check_ebf_link(const EbfLinkInput& in)
{
    const EbfMaterial& m = in.material;
    require_material(m);
    require_positive(in.e, "link_length");
    require_positive(in.H, "storey_height");
    require_positive(in.L_beam, "beam_span");
    require_positive(in.Fy_stif, "stiffener_yield");
    require_positive(in.Ew, "electrode_strength");
    // Zero and negative values are accepted, as magnitudes are taken later. NaN must be stopped: a
    // NaN drift would fail delta_e > 0 and pass as zero rotation.
    for (double v : {in.delta_e, in.forces.Pu, in.forces.Vu, in.forces.Mu})
        if (!std::isfinite(v)) throw RuleError("link_input_not_finite", {v});

    EbfLinkResult r;
    r.forces = in.forces;
    auto& notes = r.notes;
    if (!is_listed_electrode(in.Ew)) note(notes, EbfNote::ElectrodeNotListed, {in.Ew});

    const bool is_i = in.section.shape == EbfShape::IShape;
    const EbfSectionInput& s = in.section;
    r.props = ebf_section_properties(s);
    const EbfSectionProperties& p = r.props;
    if (is_i && !(0.5 * s.bf - s.tw > 0)) throw RuleError("stiffener_width_not_positive", {0.5 * s.bf - s.tw});

    // The buckling length is the link's own e with K = 1, not the beam span.
    r.buckling = ebf_buckling(p, m, 1.0, in.e);
    if (r.buckling.state == compression::BucklingState::Invalid)
        note(notes, EbfNote::LinkSlendernessAbove200, {r.buckling.KLr});

    const double Pu = std::abs(in.forces.Pu);
    const double Vu = std::abs(in.forces.Vu);
    const double Mu = std::abs(in.forces.Mu);
    r.root = std::sqrt(m.E / (m.Ry * m.Fy));
    r.e_m = in.e / 1000.0;

    // Plastic strengths before the axial reduction and the short-link bound.
    r.Mp_plain = flexure::plastic_moment(m.Fy, p.Zx);
    r.Vp_plain = kShearYieldFactor * m.Fy * p.web_area / 1000.0;
    // kN·m over kN gives metres, hence the comparison with e_m. Mp = 400 and Vp = 800 give 1.6·0.5
    // = 0.8 m.
    r.short_link_bound = kShortLinkRatio * r.Mp_plain / r.Vp_plain;
    // Used for the width-to-thickness limits only; rotation and stiffeners compare with e1, from
    // the reduced strengths. At Pu/Py = 0.5 the ratio Mp/Vp falls to 0.588/0.866 = 0.679 of its
    // plain value, so a bound of 0.8 m becomes e1 = 0.543 m and a 0.7 m link is short here but
    // Intermediate there.
    r.short_link = r.e_m <= r.short_link_bound;

    // Width-to-thickness.
    r.Ca = Pu / (m.Ry * m.Fy * p.Ag / 1000.0);
    r.web_slenderness = p.web_height / p.web_thickness;
    if (is_i) {
        r.web_lambda_hd = r.Ca <= kCaWebLimit
                              ? kIWebFactorLowAxial * (1 - kIWebAxialSlopeLow * r.Ca) * r.root
                              : std::max(kIWebFactorHighAxial * (1 - kIWebAxialSlopeHigh * r.Ca) * r.root,
                                         kIWebFactorLeast * r.root);
        r.web_ok = r.web_slenderness <= r.web_lambda_hd;
        r.flange_slenderness = s.bf / (2 * s.tf);
        r.flange_lambda_hd = kIFlangeHighDuctility * r.root;
        r.flange_lambda_md = kIFlangeModerateDuctility * r.root;
        if (r.short_link) {
            r.flange_ok = *r.flange_slenderness <= *r.flange_lambda_md;
            note(notes, EbfNote::FlangeShortLinkException, {*r.flange_lambda_md, r.e_m, r.short_link_bound});
        } else {
            r.flange_ok = *r.flange_slenderness <= *r.flange_lambda_hd;
        }
        r.inertia_ratio = p.Iy / p.Ix;
        r.inertia_ok = true;
    } else {
        r.web_lambda_hd = kBoxWallHighDuctility * r.root;
        r.web_lambda_md = kBoxWallModerateDuctility * r.root;
        if (r.short_link) {
            r.web_ok = r.web_slenderness <= *r.web_lambda_md;
            note(notes, EbfNote::WebShortLinkException, {*r.web_lambda_md, r.e_m, r.short_link_bound});
        } else {
            r.web_ok = r.web_slenderness <= r.web_lambda_hd;
        }
        r.inertia_ratio = p.Iy / p.Ix;
        r.inertia_ok = r.inertia_ratio > kBoxInertiaRatio;
        if (!r.inertia_ok) note(notes, EbfNote::InertiaRatio, {r.inertia_ratio});
    }
    // The warnings name the limit that judged the element.
    const double web_limit = (!is_i && r.short_link) ? *r.web_lambda_md : r.web_lambda_hd;
    if (!r.web_ok) note(notes, EbfNote::WebSlenderness, {r.web_slenderness, web_limit});
    if (r.flange_ok && !*r.flange_ok)
        note(notes, EbfNote::FlangeSlenderness,
             {*r.flange_slenderness, r.short_link ? *r.flange_lambda_md : *r.flange_lambda_hd});

    // Axial reduction of the plastic strengths.
    r.Py = m.Fy * p.Ag / 1000.0;
    r.axial_ratio = Pu / r.Py;
    // Must precede the reduction: at a ratio of 1 Vp would be 0 and Mp/Vp undefined, and above 1
    // the root would be NaN.
    if (r.axial_ratio >= 1.0) throw RuleError("link_axial_above_yield", {r.axial_ratio, Pu, r.Py});
    r.axial_reduced = r.axial_ratio > kAxialReductionLimit;
    // At a ratio of 0.15 the Mp factor is 0.85/0.85 = 1, so Mp has no jump, while Vp drops at once
    // by about 1.1 %.
    if (r.axial_reduced) {
        r.Vp = r.Vp_plain * std::sqrt(1 - r.axial_ratio * r.axial_ratio);
        r.Mp = r.Mp_plain * (1 - r.axial_ratio) / kMomentReductionDivisor;
    } else {
        r.Vp = r.Vp_plain;
        r.Mp = r.Mp_plain;
    }
    const double Mp_Vp = r.Mp / r.Vp;  // m; Vp > 0 as Pu/Py < 1

    // Shear.
    r.Vn = std::min(r.Vp, 2 * r.Mp / r.e_m);
    r.phiVn = kPhiShear * r.Vn;
    r.shear_ok = Vu <= r.phiVn;
    if (!r.shear_ok) note(notes, EbfNote::ShearDemand, {Vu, r.phiVn});

    // Link length under a large axial force.
    if (r.axial_reduced) {
        r.length_tested = true;
        const double base = kShortLinkRatio * Mp_Vp;
        // Uses the plain Vp, not the reduced one. Pu/Py = 0.3 with Vu/Vp_plain = 0.5 gives ρ′ =
        // 0.6 and a factor of 1.15 − 0.18 = 0.97. The factor is exactly 1 at ρ′ = 0.5 and would
        // turn negative beyond about 3.83.
        if (Vu > 0) r.rho = r.axial_ratio / (Vu / r.Vp_plain);
        if (r.rho && *r.rho <= kRhoLimit) {
            r.length_limit = base;
        } else {
            // ρ′ unbounded (no shear demand) takes the reduced limit at its end: 0.
            const double factor = r.rho ? kRhoIntercept - kRhoSlope * *r.rho : 0.0;
            r.length_limit = base * std::max(0.0, factor);
            if (!r.rho) note(notes, EbfNote::LinkLengthUnboundedRho);
        }
        r.length_ok = r.e_m <= r.length_limit;
        if (!r.length_ok) note(notes, EbfNote::LinkLength, {r.e_m, r.length_limit});
    }

    // Plastic rotation.
    if (in.delta_e > 0) {
        r.delta_p = (kDeflectionAmplification - 1) * in.delta_e;
        r.gamma_p = (in.L_beam / in.e) * (r.delta_p / in.H);
    } else {
        note(notes, EbfNote::DriftNotPositive);
    }
    // Finite inputs can still overflow here, for instance with a tiny e, so γp is tested before it
    // is compared and clamped.
    require_finite_result(r.gamma_p, "rotation");
    r.e1 = kShortLinkRatio * Mp_Vp;
    r.e2 = kFlexuralLinkRatio * Mp_Vp;
    r.e3 = kLongLinkRatio * Mp_Vp;
    if (r.e_m <= r.e1) {
        r.link_class = EbfLinkClass::Shear;
        r.gamma_allowed = kRotationShortLink;
    } else if (r.e_m >= r.e2) {
        r.link_class = EbfLinkClass::Flexural;
        r.gamma_allowed = kRotationFlexuralLink;
    } else {
        r.link_class = EbfLinkClass::Intermediate;
        // With Mp/Vp = 0.5 (e1 = 0.8, e2 = 1.3) a 1.0 m link gets 0.02 + 0.3/0.5·0.06 = 0.056 rad.
        r.gamma_allowed = kRotationFlexuralLink + (r.e2 - r.e_m) / Mp_Vp * (kRotationSpan / (kFlexuralLinkRatio - kShortLinkRatio));
    }
    r.rotation_ok = r.gamma_p <= r.gamma_allowed;
    if (!r.rotation_ok) note(notes, EbfNote::Rotation, {r.gamma_p, r.gamma_allowed});

    // Stiffeners and their welds.
    if (is_i) {
        r.end_width = 0.5 * s.bf - s.tw;
        r.end_thickness = std::max(kEndStiffenerLeastThicknessI, kEndStiffenerThicknessRatio * s.tw);
        r.intermediate_width = r.end_width;
        r.intermediate_thickness = std::max(kIntermediateLeastThicknessI, s.tw);
        const double at_short = kSpacingShortLink * s.tw - p.h / kSpacingDepthDivisor;
        const double at_flexural = kSpacingFlexural * s.tw - p.h / kSpacingDepthDivisor;
        // Follows the computed rotation, not the allowed one; the clamp prevents extrapolation.
        // For tw = 8 and h = 300 the ends are 180 and 356 mm, and γp = 0.05 gives 268 mm. Zero
        // drift yields the widest spacing.
        const double g = std::clamp(r.gamma_p, kRotationFlexuralLink, kRotationShortLink);
        const double spacing = at_flexural + (g - kRotationFlexuralLink) / kRotationSpan * (at_short - at_flexural);
        if (r.e_m <= r.e1) r.stiffening = IntermediateStiffening::Spacing;
        else if (r.e_m <= r.e2) r.stiffening = IntermediateStiffening::EndDistanceAndSpacing;
        else if (r.e_m <= r.e3) r.stiffening = IntermediateStiffening::EndDistance;
        else r.stiffening = IntermediateStiffening::NotNeeded;
        const bool uses_spacing = r.stiffening == IntermediateStiffening::Spacing ||
                                  r.stiffening == IntermediateStiffening::EndDistanceAndSpacing;
        if (uses_spacing) {
            // A deep, thin web can make this negative: tw = 5 and h = 800 at γp = 0.08 give 150 −
            // 160 = −10. The spacing then stays empty.
            if (spacing > 0) r.intermediate_spacing = spacing;
            else note(notes, EbfNote::IntermediateSpacingNotPositive, {spacing});
        }
        if (r.stiffening == IntermediateStiffening::EndDistanceAndSpacing ||
            r.stiffening == IntermediateStiffening::EndDistance)
            r.end_to_intermediate = kEndDistanceRatio * s.bf;
        r.stiffener_sides = s.hw > kDoubleSidedWebHeight ? 2 : 1;

        const double web_length = p.h - 2 * s.tf - kWeldFreeLength;
        const double flange_length = s.bf - s.tw - kWeldFreeLength;
        r.weld_web_end = stiffener_weld(in.Fy_stif, in.Ew, r.end_width, r.end_thickness, 1.0, web_length);
        r.weld_flange_end =
            stiffener_weld(in.Fy_stif, in.Ew, r.end_width, r.end_thickness, kFlangeWeldShare, flange_length);
        // Filled in even when stiffening is EndDistance or NotNeeded, so read stiffening before
        // using the intermediate sizes.
        r.weld_web_intermediate = stiffener_weld(in.Fy_stif, in.Ew, *r.intermediate_width,
                                                 *r.intermediate_thickness, 1.0, web_length);
        r.weld_flange_intermediate = stiffener_weld(in.Fy_stif, in.Ew, *r.intermediate_width,
                                                    *r.intermediate_thickness, kFlangeWeldShare, flange_length);
        if (web_length <= 0) note(notes, EbfNote::WeldLengthNotPositive, {0, web_length});
        if (flange_length <= 0) note(notes, EbfNote::WeldLengthNotPositive, {1, flange_length});
    } else {
        r.end_width = 0.5 * s.B;
        r.end_thickness = std::max(kEndStiffenerLeastThicknessBox, kEndStiffenerThicknessRatio * s.t);
        r.end_length = s.B - 2 * s.t;
        // end_length is the full plate; the weld is 100 mm shorter.
        const double length = s.B - 2 * s.t - kWeldFreeLength;
        r.weld_web_end = stiffener_weld(in.Fy_stif, in.Ew, r.end_width, r.end_thickness, 1.0, length);
        if (length <= 0) note(notes, EbfNote::WeldLengthNotPositive, {0, length});
        if (r.e_m <= r.e1 && r.web_slenderness > kBoxStiffenerSlenderness * r.root) {
            r.stiffening = IntermediateStiffening::Spacing;
            const double spacing = kBoxSpacingWall * s.t - (s.B - 2 * s.t) / kBoxSpacingDepthDivisor;
            if (spacing > 0) r.intermediate_spacing = spacing;
            else note(notes, EbfNote::IntermediateSpacingNotPositive, {spacing});
            // Copies the optional, so it is empty too when the end weld has no length.
            r.box_intermediate_weld_size = r.weld_web_end.size;
        }
    }

    // Strength of the link as a member.
    r.compression_ok = r.buckling.phiPn > 0 && Pu <= r.buckling.phiPn;
    if (!r.compression_ok) note(notes, EbfNote::LinkCompression, {Pu, r.buckling.phiPn});
    r.Lp = flexure::Lp(p.ry, m.E, m.Fy);
    // Both sides are in mm; only the note converts to metres.
    r.lateral_ok = in.e <= r.Lp;
    if (!r.lateral_ok) note(notes, EbfNote::LateralBracing, {r.e_m, r.Lp / 1000.0});
    // Deliberately the plain Mp: the axial force enters through the interaction below instead.
    r.Mn = r.Mp_plain;
    r.phiMn = kPhiFlexure * r.Mn;
    r.flexural_ok = r.lateral_ok && Mu <= r.phiMn;
    // Tests the moment alone, although flexural_ok also needs lateral_ok; a bracing failure has
    // already been noted and is not reported as a moment failure.
    if (Mu > r.phiMn) note(notes, EbfNote::LinkFlexure, {Mu, r.phiMn});
    r.interaction = ebf_interaction(Pu, r.buckling.phiPn, Mu, r.phiMn);
    if (!r.interaction.ratio)
        note(notes, EbfNote::LinkInteractionNoCapacity, {r.buckling.phiPn, r.phiMn});
    else if (!r.interaction.ok)
        note(notes, EbfNote::LinkInteraction, {*r.interaction.ratio});
    return r;
}

}  // namespace kelvaron::braced
