// Brace sections: properties, seismic width-to-thickness limits and
// strengths.
#include "core/braced/section_properties.h"

#include "core/compression/single_angle.h"
#include "core/sections/section_properties.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace kelvaron::braced {

namespace {

// Stresses in MPa times areas in mm² give newtons, while the member forces here are in kN. Both
// tension formulas below take this factor as their last multiplier.
constexpr double kKilonewtonsPerNewton = 1.0 / units::kNewtonsPerKilonewton;

// Works on a copy of the partial result and clears the stresses and strengths, so a caller cannot
// read a number beside a failure. The radius, KLr, the slenderness limit and warnings already
// gathered stay, to show how far the check got.
BraceBuckling failed(BraceBuckling out, const char* code, std::vector<double> values)
{
    out.failure = Failure{code, std::move(values)};
    out.Fe.reset();
    out.Fcr.reset();
    out.Fcre.reset();
    out.Pn.reset();
    out.phiPn.reset();
    out.state = compression::BucklingState::Invalid;
    out.status = CheckStatus::NotComputed;
    return out;
}

ElementCheck element_check(double ratio, double factor_md, double factor_hd, double root, SystemType system)
{
    ElementCheck c;
    c.ratio = ratio;
    c.lambda_md = factor_md * root;
    c.lambda_hd = factor_hd * root;
    c.limit = system == SystemType::OCBF ? c.lambda_md : c.lambda_hd;
    return c;
}

// A ratio exactly at its limit passes without a warning. A NaN ratio would also compare as not
// exceeding, which is why checked_element tests for finiteness before calling this.
void warn_if_exceeds(std::vector<Warning>& warnings, WarningKind kind, const ElementCheck& c)
{
    if (c.exceeds()) warnings.push_back({kind, {c.ratio, c.limit}});
}

void append(std::vector<Warning>& to, const std::vector<Warning>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

compression::AngleConnection angle_connection(AngleLeg leg)
{
    return leg == AngleLeg::ShorterLeg ? compression::AngleConnection::ShorterLeg
                                       : compression::AngleConnection::LongerLegPlanarTruss;
}

// Catches overflow in derived geometry even when each dimension was a valid number.
void require_finite_result(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!std::isfinite(v)) throw RuleError("section_property_not_finite");
    }
}

// Single-angle geometry after the refusals of the section function.
compression::SingleAngleProperties angle_properties(const AngleDims& dims)
{
    require_positive(dims.bl, "bl");
    require_positive(dims.bs, "bs");
    require_positive(dims.t, "t");
    // A leg as long as the thickness is refused too, since nothing would stand out beyond the
    // other leg. Equal legs pass the order test below.
    if (!(dims.bl > dims.t)) throw RuleError("angle_leg_too_short", {dims.bl, dims.t});
    if (!(dims.bs > dims.t)) throw RuleError("angle_leg_too_short", {dims.bs, dims.t});
    if (dims.bl < dims.bs) throw RuleError("angle_legs_swapped", {dims.bl, dims.bs});
    const auto p = compression::single_angle_properties(dims.bl, dims.bs, dims.t, angle_connection(dims.leg));
    require_finite_result({p.Ag, p.Ix, p.Iy, p.rx, p.ry, p.rz, p.ra, p.x_c, p.y_c});
    // Finiteness alone would let a zero radius through, and both radii go into the effective
    // slenderness.
    if (!is_positive(p.rz) || !is_positive(p.ra)) throw RuleError("section_property_not_finite");
    return p;
}

// The clause 10-2-4-5 strength of an angle of length L.
BraceBuckling angle_strength(const compression::SingleAngleProperties& p, const AngleDims& dims, double L,
                             const BraceMaterial& material, double Pu_compression, Number* effective)
{
    BraceBuckling out;
    out.r = p.ra;
    // The length is tested here because the shared strength function starts from a finished
    // slenderness and never sees L.
    if (!is_positive(L)) return failed(out, "brace_length_not_positive", {L});
    compression::AngleSlendernessInput in;
    in.L = L;
    in.ra = p.ra;
    in.rz = p.rz;
    in.bl = dims.bl;
    in.bs = dims.bs;
    in.connection = angle_connection(dims.leg);
    const double klr = compression::single_angle_effective_slenderness(in);
    if (!std::isfinite(klr)) return failed(out, "slenderness_not_finite", {});
    // Written before the strength is attempted, so the section result still shows the effective
    // slenderness when it is refused for being above the maximum.
    if (effective) *effective = klr;
    // This assignment replaces the whole result, including the radius set at the top, so the
    // radius has to be written again afterwards.
    out = compressive_strength_from_slenderness(klr, p.Ag, material, Pu_compression);
    out.r = p.ra;
    return out;
}

// The properties an I-section or a channel takes from its plates.
template <class PlateProperties>
BraceSectionResult plate_section(InputType family, const PlateProperties& p)
{
    BraceSectionResult out;
    out.family = family;
    out.Ag = p.area;
    out.Ix = p.Ix;
    out.Iy = p.Iy;
    out.rx = p.rx;
    out.ry = p.ry;
    out.Zx = p.Zx;
    out.Zy = p.Zy;
    return out;
}

// An element's seismic check: refused when its ratio is not finite, warned
// (as `kind`) beyond its limit.
ElementCheck checked_element(BraceSectionResult& out, WarningKind kind, double ratio, double factor_md,
                             double factor_hd, double root, SystemType system)
{
    // The order matters: the ratio must be known to be finite before it is compared and possibly
    // reported, otherwise a NaN would pass silently as within the limit.
    const ElementCheck c = element_check(ratio, factor_md, factor_hd, root, system);
    require_finite_result({c.ratio});
    warn_if_exceeds(out.warnings, kind, c);
    return c;
}

// The checks of the web (h/tw) and the flange (b/tf) of an I-section or a
// channel.
void check_web_and_flange(BraceSectionResult& out, double h_tw, double b_tf, double root, SystemType system)
{
    // The web goes first because the warnings are listed in the order of the checks. Both factors
    // are the same here, so the system type does not change the web limit.
    out.web = checked_element(out, WarningKind::web_slenderness, h_tw, kWebLimitFactor, kWebLimitFactor, root, system);
    out.element = checked_element(out, WarningKind::flange_slenderness, b_tf, kFlangeLimitFactorMd,
                                  kFlangeLimitFactorHd, root, system);
}

// The compressive strength of the member about `axis`, its warnings joining
// the section's.
void add_compressive_strength(BraceSectionResult& out, const BraceMember& member, Axis axis)
{
    // Positional initialisation: the values must follow the field order of BraceBucklingInput. The
    // area and radii must already be in the section result, so this runs after the geometry has
    // been filled in.
    BraceBucklingInput in{member.L, member.K, out.rx, out.ry, out.Ag, axis, member.material, member.Pu_compression};
    out.strength = calculate_compressive_strength(in);
    append(out.warnings, out.strength.warnings);
}

}  // namespace

double seismic_root(double E, double Ry, double Fy)
{
    require_positive(E, "elastic_modulus");
    require_positive(Ry, "expected_yield_ratio");
    require_positive(Fy, "yield_stress");
    const double root = std::sqrt(E / (Ry * Fy));
    // Three positive inputs can still give an infinite quotient when Ry·Fy is extremely small, and
    // an infinite limit would make every ratio pass.
    if (!std::isfinite(root)) throw RuleError("seismic_limit_not_finite", {E, Ry, Fy});
    return root;
}

BraceBuckling compressive_strength_from_slenderness(double KLr, double Ag, const BraceMaterial& material,
                                                    double Pu_compression)
{
    BraceBuckling out;
    out.KLr = KLr;
    // Tested first so that the failure names the real cause: infinity would otherwise be reported
    // as above 200, and NaN as not positive.
    if (!std::isfinite(KLr)) return failed(out, "slenderness_not_finite", {});
    if (KLr > compression::kMaxSlenderness) return failed(out, "slenderness_above_200", {KLr});
    if (!(KLr > 0)) return failed(out, "slenderness_not_positive", {KLr});
    const double E = material.E;
    const double Fy = material.Fy;
    const double Ry = material.Ry;
    if (!is_positive(Fy)) return failed(out, "yield_stress_not_positive", {Fy});
    if (!is_positive(E)) return failed(out, "elastic_modulus_not_positive", {E});
    // With E = 200000 and Fy = 360 the limit is 4·23.57 = 94.3, so a slenderness of 100 is warned
    // of and still gets a strength. The limit and its warning remain in the result even if a later
    // check fails.
    const double limit = kSlendernessWarningFactor * std::sqrt(E / Fy);
    if (std::isfinite(limit)) {
        out.slenderness_limit = limit;
        if (KLr > limit) out.warnings.push_back({WarningKind::slenderness_above_limit, {KLr, limit}});
    }
    if (!is_positive(Ry)) return failed(out, "expected_yield_ratio_not_positive", {Ry});
    if (!is_positive(Ag)) return failed(out, "area_not_positive", {Ag});
    // A NaN demand would make the final comparison false and report an overstressed brace where
    // there is really no usable demand.
    if (!std::isfinite(Pu_compression)) return failed(out, "required_strength_not_finite", {});

    try {
        const auto cs = compression::compressive_strength_from_slenderness(KLr, Ag, E, Fy);
        if (!cs.valid() || !cs.fe || !cs.fcr || !cs.pn) return failed(out, "strength_not_finite", {});
        // Kept in a local, like Fcre and phiPn, until all three have proved finite, so that a
        // refusal does not leave a half-filled result.
        const double lambda_c = compression::slenderness_branch_limit(E, Fy);
        // Fcre keeps the boundary formed with Fy, the expected yield stress
        // Ry·Fy entering the inelastic formula only.
        const double Fcre = cs.state == compression::BucklingState::Inelastic
                                ? compression::inelastic_critical_stress(*cs.fe, Ry * Fy)
                                : compression::elastic_critical_stress(*cs.fe);
        // The design strength comes from the nominal Fcr through Pn. Fcre does not enter it: at
        // KL/r = 80 with E = 200000, Fy = 360 and Ry = 1.15, Fe is 308 MPa, Fcr about 221 MPa and
        // Fcre about 236 MPa.
        const double phiPn = kPhiCompression * *cs.pn;
        for (double v : {lambda_c, Fcre, phiPn}) {
            if (!std::isfinite(v)) return failed(out, "strength_not_finite", {});
        }
        out.lambda_c = lambda_c;
        out.Fe = cs.fe;
        out.Fcr = cs.fcr;
        out.Fcre = Fcre;
        out.Pn = cs.pn;
        out.phiPn = phiPn;
        out.state = cs.state;
        // Does not undo the strength, because the status below rests on φPn alone.
        if (!(Fcre > 0)) out.warnings.push_back({WarningKind::fcre_not_positive, {Fcre}});
        // A demand equal to the strength passes, and so does a zero demand.
        out.status = phiPn >= Pu_compression ? CheckStatus::Ok : CheckStatus::NotOk;
    } catch (const std::exception&) {
        // Exceptions from the compression formulas become an ordinary failure, so callers looping
        // over storeys need not guard each brace.
        return failed(out, "strength_not_finite", {});
    }
    return out;
}

BraceBuckling calculate_compressive_strength(const BraceBucklingInput& in)
{
    BraceBuckling out;
    if (!is_positive(in.L)) return failed(out, "brace_length_not_positive", {in.L});
    if (!is_positive(in.K)) return failed(out, "effective_length_factor_not_positive", {in.K});
    // The radius of the other axis is not examined, so a caller that knows one radius may leave
    // the other at 0.
    const double r = in.axis == Axis::X ? in.rx : in.ry;
    out.r = r;
    if (!is_positive(r)) return failed(out, "radius_of_gyration_not_positive", {r});
    // For example, L = 4000 mm, K = 1 and r = 50 mm give 80.
    const double klr = in.K * in.L / r;
    BraceBuckling result = compressive_strength_from_slenderness(klr, in.Ag, in.material, in.Pu_compression);
    // The slenderness function returns a fresh result that knows nothing of the radius, so it is
    // added here, on failure as well as on success.
    result.r = r;
    return result;
}

// Each refusal returns at once, leaving the strength empty and the status NotComputed; the area is
// tested before the yield stress.
BraceTension calculate_tensile_strength(const BraceTensionInput& in)
{
    BraceTension out;
    if (!is_positive(in.Ag)) {
        out.failure = Failure{"area_not_positive", {in.Ag}};
        return out;
    }
    if (!is_positive(in.Fy)) {
        out.failure = Failure{"yield_stress_not_positive", {in.Fy}};
        return out;
    }
    // For Fy = 360 MPa and Ag = 5000 mm² this is 0.9·360·5000/1000 = 1620 kN.
    const double phiPn = kPhiTension * in.Fy * in.Ag * kKilonewtonsPerNewton;
    if (!std::isfinite(phiPn) || !std::isfinite(in.Pu_tension)) {
        out.failure = Failure{"strength_not_finite", {}};
        return out;
    }
    out.phiPn_tension = phiPn;
    out.status = phiPn >= in.Pu_tension ? CheckStatus::Ok : CheckStatus::NotOk;
    return out;
}

// Carries no resistance factor, since it is a force imposed on the neighbouring members and not a
// strength. The brace with 1620 kN of design strength delivers 1.15·360·5000/1000 = 2070 kN.
// Inputs are not checked, so a NaN passes straight through.
double expected_tensile_force(double Ry, double Fy, double Ag) { return Ry * Fy * Ag * kKilonewtonsPerNewton; }

BraceSectionResult calculate_i_section_properties(const ISectionDims& dims, const BraceMember& member)
{
    require_positive(dims.d, "d");
    require_positive(dims.bf, "bf");
    require_positive(dims.tw, "tw");
    require_positive(dims.tf, "tf");
    // The clear web between the flanges, used both for the geometry and for h/tw. A depth of
    // exactly 2·tf gives zero and is refused below.
    const double hw = dims.d - 2 * dims.tf;
    if (!(hw > 0)) throw RuleError("web_height_not_positive", {dims.d, dims.tf});
    const double root = seismic_root(member.material.E, member.material.Ry, member.material.Fy);

    BraceSectionResult out = plate_section(
        InputType::ISection,
        sections::calculate_section_properties(sections::ISectionInput{dims.bf, dims.tf, hw, dims.tw}));
    out.x_c = dims.bf / 2;
    out.y_c = dims.d / 2;
    // With d = 300, bf = 200, tw = 8 and tf = 12 the ratios are 276/8 = 34.5 and 100/12 = 8.33.
    // For Fy = 360 and Ry = 1.15 the web is warned of under either system, and the flange under
    // SCBF but not under OCBF (8.33 against 6.59 and 8.35).
    check_web_and_flange(out, hw / dims.tw, dims.bf / 2 / dims.tf, root, member.system);
    add_compressive_strength(out, member, Axis::Y);
    return out;
}

BraceSectionResult calculate_channel_properties(const ChannelDims& dims, const BraceMember& member)
{
    require_positive(dims.hw, "hw");
    require_positive(dims.tw, "tw");
    require_positive(dims.bf, "bf");
    require_positive(dims.tf, "tf");
    const double root = seismic_root(member.material.E, member.material.Ry, member.material.Fy);

    // The height is passed on unchanged because a channel is already described by its clear web,
    // unlike the I-section, whose depth includes the flanges.
    const auto p = sections::calculate_section_properties(sections::ChannelInput{dims.bf, dims.tf, dims.hw, dims.tw});
    BraceSectionResult out = plate_section(InputType::Channel, p);
    out.x_c = p.xc;
    out.y_c = 0.0;
    // A channel flange stands out from the web on one side only: b = bf.
    check_web_and_flange(out, dims.hw / dims.tw, dims.bf / dims.tf, root, member.system);
    add_compressive_strength(out, member, Axis::Y);
    return out;
}

BraceSectionResult calculate_single_angle_properties(const AngleDims& dims, const BraceMember& member)
{
    // Geometry is refused before material, so an angle with bad legs and a bad yield stress
    // reports the legs.
    const auto p = angle_properties(dims);
    const double root = seismic_root(member.material.E, member.material.Ry, member.material.Fy);

    BraceSectionResult out;
    out.family = InputType::SingleAngle;
    out.Ag = p.Ag;
    out.Ix = p.Ix;
    out.Iy = p.Iy;
    out.rx = p.rx;
    out.ry = p.ry;
    out.rz = p.rz;
    out.Iz = p.Iz;
    out.x_c = p.x_c;
    out.y_c = p.y_c;
    out.bl_t = dims.bl / dims.t;
    out.bs_t = dims.bs / dims.t;
    // Since legs with bl < bs have been refused, the larger ratio is that of the longer leg.
    out.element = checked_element(out, WarningKind::angle_leg_slenderness, std::max(*out.bl_t, *out.bs_t),
                                  kFlangeLimitFactorMd, kFlangeLimitFactorHd, root, member.system);

    // Bypasses add_compressive_strength because an angle uses neither K nor the rx and ry of the
    // section; its slenderness is formed from L, ra, rz and the legs.
    out.strength = angle_strength(p, dims, member.L, member.material, member.Pu_compression,
                                  &out.effective_slenderness);
    append(out.warnings, out.strength.warnings);
    return out;
}

BraceSectionResult calculate_box_properties(const BoxDims& dims, const BraceMember& member)
{
    require_positive(dims.B, "B");
    require_positive(dims.t, "t");
    // At t = B/2 opposite walls meet and the box has no opening left, so equality is refused too.
    if (!(dims.t < dims.B / 2)) throw RuleError("box_wall_too_thick", {dims.B, dims.t});
    const double root = seismic_root(member.material.E, member.material.Ry, member.material.Fy);

    const auto p = sections::calculate_section_properties(sections::BoxInput{dims.B, dims.t});
    BraceSectionResult out;
    out.family = InputType::BoxHSS;
    out.Ag = p.area;
    out.Ix = out.Iy = p.inertia;
    out.rx = out.ry = p.radius_of_gyration;
    out.Zx = out.Zy = p.plastic_modulus;
    out.x_c = out.y_c = dims.B / 2;
    // The flat width is taken between the inner wall faces: B = 150 and t = 8 give 134/8 = 16.75,
    // just above the OCBF limit of 16.70 for Fy = 360 and Ry = 1.15.
    out.element = checked_element(out, WarningKind::box_wall_slenderness, (dims.B - 2 * dims.t) / dims.t,
                                  kBoxWallLimitFactorMd, kBoxWallLimitFactorHd, root, member.system);
    add_compressive_strength(out, member, dims.axis);
    return out;
}

// Overwrites results of an earlier section, including with empty values when the new strength
// failed, so the record never mixes two sections. The dimensions, material and brace type are left
// alone.
void store_section_result(BraceSection& b, const BraceSectionResult& r)
{
    b.Ag = r.Ag;
    b.Ix = r.Ix;
    b.Iy = r.Iy;
    b.rx = r.rx;
    b.ry = r.ry;
    b.Zx = r.Zx;
    b.Zy = r.Zy;
    b.x_c = r.x_c;
    b.y_c = r.y_c;
    b.c_tensile.reset();
    b.c_compressive.reset();
    // A failed result may still hold the slenderness that caused the refusal; it is withheld here
    // so the record shows no slenderness without a strength. The stresses need no such test, as
    // failed() has emptied them.
    b.KLr = r.strength.valid() ? r.strength.KLr : Number{};
    b.Fe = r.strength.Fe;
    b.Fcr = r.strength.Fcr;
    b.Fcre = r.strength.Fcre;
    b.Pn = r.strength.Pn;
    b.phiPn = r.strength.phiPn;
    b.state = r.strength.state;
    b.compression_status = r.strength.status;
    b.warnings = r.warnings;
    b.lambda_md = r.element.lambda_md;
    b.lambda_hd = r.element.lambda_hd;
    // All four ratios are cleared before the family fills in its own; otherwise a storey changed
    // from an I-section to an angle would keep its old web and flange ratios.
    b.h_tw.reset();
    b.b_tf.reset();
    b.bl_t.reset();
    b.bs_t.reset();
    switch (r.family) {
    case InputType::ISection:
    case InputType::Channel:
        b.h_tw = r.web ? Number{r.web->ratio} : Number{};
        b.b_tf = r.element.ratio;
        break;
    case InputType::SingleAngle:
        b.bl_t = r.bl_t;
        b.bs_t = r.bs_t;
        break;
    case InputType::BoxHSS:
        b.h_tw = r.element.ratio;
        break;
    case InputType::Manual:
        break;
    }
}

BraceBuckling brace_strength(const FloorRecord& floor, double L_brace)
{
    const BraceSection& b = floor.brace;
    // A missing yield stress becomes 0 and has no default, so it surfaces as the failure
    // "yield_stress_not_positive" instead of a strength for an assumed steel.
    const BraceMaterial material{b.E.value_or(units::kSteelE), b.Fy.value_or(0.0), b.Ry.value_or(kRyDefault)};
    const double Pu = floor.loads.Pu_compression.value_or(0.0);
    const double bl = b.bl.value_or(0.0);
    const double bs = b.bs.value_or(0.0);
    const double t = b.t_box.value_or(0.0);
    // An angle lacking any of the three dimensions falls through to the K·L/ry route below,
    // relying on the radius and area held in the record.
    if (b.input_type == InputType::SingleAngle && is_positive(bl) && is_positive(bs) && is_positive(t)) {
        const AngleDims dims{bl, bs, t, b.connection};
        try {
            // The geometry is worked out again because the record is not given the radii ra and rz
            // by store_section_result.
            const auto p = angle_properties(dims);
            return angle_strength(p, dims, L_brace, material, Pu, nullptr);
        } catch (const RuleError& e) {
            BraceBuckling out;
            // Impossible legs are turned into a failure carrying the same code and values, so this
            // function reports them the way it reports a bad length or stress.
            return failed(out, e.code().c_str(), e.values());
        }
    }
    BraceBucklingInput in;
    in.L = L_brace;
    in.K = b.K.value_or(1.0);
    in.rx = b.rx.value_or(0.0);
    in.ry = b.ry.value_or(0.0);
    in.Ag = b.Ag.value_or(0.0);
    // The stored radius ry is used whatever the family; for a square box it equals rx.
    in.axis = Axis::Y;
    in.material = material;
    in.Pu_compression = Pu;
    return calculate_compressive_strength(in);
}

BraceTypeUpdate update_brace_types(DataManager& data_manager)
{
    BraceTypeUpdate out;
    // Stopping one short keeps i + 1 within range, so an empty building or a single storey gives
    // no pairs.
    for (int i = 0; i + 1 < static_cast<int>(data_manager.size()); ++i) {
        // Types are read afresh from the manager on each pass, so they include pairs already
        // stored. "Invert V", "Invert V", "V" pairs floors 2 and 3, and a second run over the same
        // storeys finds nothing more to pair.
        if (data_manager.floor(i).brace.brace_type != BraceType::InvertV ||
            data_manager.floor(i + 1).brace.brace_type != BraceType::V) {
            continue;
        }
        // Both records are copied before either is stored, then written back whole, so their other
        // fields are carried over unchanged.
        FloorRecord lower = data_manager.floor(i);
        FloorRecord upper = data_manager.floor(i + 1);
        lower.brace.brace_type = BraceType::ModifyBrace;
        lower.brace.modify_role = ModifyRole::Lower;
        upper.brace.brace_type = BraceType::ModifyBrace;
        upper.brace.modify_role = ModifyRole::Upper;
        data_manager.update_floor(i, std::move(lower));
        data_manager.update_floor(i + 1, std::move(upper));
        // Indices count from 0 and floor numbers from 1: a pair found at i = 0 is reported as
        // floors 1 and 2.
        out.modified_floors.emplace_back(i + 1, i + 2);
        out.warnings.push_back({WarningKind::modify_pair_formed, {double(i + 1), double(i + 2)}});
    }
    return out;
}

}  // namespace kelvaron::braced
