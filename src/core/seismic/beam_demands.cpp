/*
 * Works out the design moments and shears of a beam in an ordinary, intermediate or special
 * seismic frame, from typed plastic moments or from plate dimensions and a yield stress.
 * calculate_seismic settles Ry, then the plastic moments, then qu, and passes the half-filled
 * result to the routine for the chosen frame, which reads those three and adds its own demands.
 * Along the way each step appends rows that pair a value with the numbers behind it. Moments are
 * in kN·m, section dimensions and beam lengths in mm. A failed check throws, so the caller never
 * receives a partial result.
 */
#include "core/seismic/beam_demands.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"

#include <cmath>
#include <initializer_list>

namespace kelvaron::seismic {

namespace {

// Beam lengths arrive in mm while moments are in kN·m: a load per metre times a length takes the
// first factor, a moment divided by a length takes the second.
constexpr double kMetresPerMillimetre = 0.001;
constexpr double kMillimetresPerMetre = 1000.0;

bool all_positive(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!is_positive(v)) return false;
    }
    return true;
}

double finite_result(double v) { return require_finite_result(v, "result_not_finite"); }

// Sums the flange couple bf·tf·(h − tf) and the web's tw·hw²/4. With bf = 200, tf = 10, hw = 300,
// tw = 8 and Fy = 250, h is 320, Zx = 620000 + 180000 = 800000 mm³ and Mp = 200 kN·m.
SectionMoment symmetric_moment(const SymmetricIPlates& p, double Fy)
{
    SectionMoment s;
    s.h = p.hw + 2.0 * p.tf;
    if (!all_positive({s.h, p.bf, p.tf, p.hw, p.tw, Fy})) {
        throw RuleError("invalid_section_dimensions", {s.h, p.bf, p.tf, p.hw, p.tw, Fy});
    }
    s.Zx = p.bf * p.tf * (s.h - p.tf) + p.tw * (p.hw * p.hw) / 4.0;
    // Positive dimensions do not guarantee a usable product: extreme values can still overflow to
    // infinity or underflow to zero.
    if (!is_positive(s.Zx)) throw RuleError("invalid_zx", {s.Zx, p.bf, p.tf, p.hw, p.tw});
    s.Mp = finite_result(units::kNm_from_Nmm(Fy * s.Zx));
    return s;
}

SectionMoment unequal_moment(const sections::UnequalFlangeI& p, double Fy)
{
    SectionMoment s;
    s.h = p.hw + p.tf_top + p.tf_bot;
    s.A_top = p.bf_top * p.tf_top;
    s.A_bot = p.bf_bot * p.tf_bot;
    s.A_web = p.hw * p.tw;
    s.A = s.A_top + s.A_bot + s.A_web;
    // The areas are tested along with the dimensions, so a product that overflowed or vanished is
    // refused here. The six plate dimensions are also what calculate_zx_asymmetric requires, which
    // leaves overflow as the failure to catch below.
    if (!all_positive({s.h, s.A_top, s.A_bot, s.A_web, s.A, p.bf_top, p.bf_bot, p.tf_top,
                       p.tf_bot, p.hw, p.tw, Fy})) {
        throw RuleError("invalid_section_dimensions",
                        {s.h, s.A_top, s.A_bot, s.A_web, s.A, p.bf_top, p.bf_bot, p.tf_top,
                         p.tf_bot, p.hw, p.tw, Fy});
    }
    sections::PlasticAxis axis;
    try {
        axis = sections::calculate_zx_asymmetric(p);
    } catch (const NonFiniteValue&) {
        // With finite areas the axis stays within the section; only the sum
        // of first moments can overflow.
        throw RuleError("invalid_zx", {HUGE_VAL, p.bf_top, p.bf_bot, p.tf_top, p.tf_bot, p.hw,
                                       p.tw});
    }
    if (!std::isfinite(axis.yp)) throw RuleError("invalid_plastic_axis", {axis.yp});
    if (!is_positive(axis.Zx)) {
        throw RuleError("invalid_zx",
                        {axis.Zx, p.bf_top, p.bf_bot, p.tf_top, p.tf_bot, p.hw, p.tw});
    }
    s.yp = axis.yp;
    s.Zx = axis.Zx;
    s.Mp = finite_result(units::kNm_from_Nmm(Fy * s.Zx));
    return s;
}

// Takes the code from the caller, so that the error tells which plastic moment was unusable.
double require_moment(double v, const char* code) { return require_finite_result(v, code); }

// Uses Mp1 and the length Lcf only; Lcf must be positive because both shears divide by it.
void ordinary_frame(const BeamDemandInput& in, BeamDemandResult& r)
{
    const double Mp1 = require_moment(r.moments.Mp1, "invalid_mp1");
    const double Lcf = require_positive(in.Lcf, "lcf");
    r.VECL = finite_result(2.0 * kOrdinaryOverstrength * r.Ry * Mp1 * kMillimetresPerMetre / Lcf);
    r.Mr = finite_result(kOrdinaryOverstrength * r.Ry * Mp1);
    // Needs Mr from the line above. The second term equals VECL, so Vr is VECL plus the load
    // share: qu = 20 kN/m, Lcf = 8000 mm and Mr = 400 kN·m give 80 + 100 = 180 kN.
    r.Vr = finite_result((r.qu * Lcf * kMetresPerMillimetre) / 2.0 +
                         2.0 * r.Mr * kMillimetresPerMetre / Lcf);
    // In every row the list of numbers ends with the result itself, after the inputs it came from.
    r.rows.push_back({"mp1", Mp1, {Mp1}});
    r.rows.push_back({"vecl_ordinary", r.VECL, {r.Ry, Mp1, Lcf, r.VECL}});
    r.rows.push_back({"mr_ordinary", r.Mr, {r.Ry, Mp1, r.Mr}});
    r.rows.push_back({"vr", r.Vr, {r.qu, Lcf, r.Mr, r.Vr}});
}

// qu Lh / 2 + 2 M / Lh + qu Sh, lengths in mm.
double hinge_shear(double qu, double Lh, double M, double Sh)
{
    // For qu = 20 kN/m, Lh = 7000 mm, M = 420 kN·m and Sh = 300 mm this is 70 + 120 + 6 = 196 kN.
    // Lh must already be known to be positive.
    return (qu * Lh * kMetresPerMillimetre) / 2.0 + 2.0 * M * kMillimetresPerMetre / Lh +
           qu * Sh * kMetresPerMillimetre;
}

void intermediate_frame(const BeamDemandInput& in, BeamDemandResult& r)
{
    // A typed Cpr needs only to be finite and leaves r.cpr unset; a computed one keeps its full
    // result there as well.
    if (in.cpr.manual) {
        if (!std::isfinite(in.cpr.typed)) throw RuleError("cpr_not_finite", {in.cpr.typed});
        r.Cpr = in.cpr.typed;
    } else {
        r.cpr = cpr_from_stresses(in.cpr.Fy, in.cpr.Fu);
        r.Cpr = r.cpr->value;
    }
    const double Mp2 = require_moment(r.moments.Mp2, "invalid_mp2");
    const double Mp = require_moment(r.moments.Mp, "invalid_mp");
    const double Lh = require_positive(in.Lh, "lh");
    const double Sh = require_non_negative(in.Sh, "sh");
    // In metres, so that the products with Vr and qu below come out in kN·m and can be added to
    // the moment. Sh may be zero, in which case Mr is just Cpr·Ry·Mp.
    const double sh_m = Sh * kMetresPerMillimetre;
    r.Mpb = Mp2;
    r.Mpr = finite_result(r.Cpr * r.Ry * r.Mpb);
    // Takes the fixed factor instead of Cpr, so a change of Cpr moves Mpr, Vr and Mr but not VECL.
    r.VECL = finite_result(2.0 * kOrdinaryOverstrength * r.Ry * Mp2 * kMillimetresPerMetre / Lh);
    r.Vr = finite_result(hinge_shear(r.qu, Lh, r.Mpr, Sh));
    r.Mr = finite_result(r.Cpr * r.Ry * Mp + r.Vr * sh_m + (r.qu * (sh_m * sh_m)) / 2.0);

    if (in.cpr.manual) {
        r.rows.push_back({"cpr_manual", r.Cpr, {r.Cpr}});
    } else {
        r.rows.push_back({"cpr_computed", r.Cpr, {in.cpr.Fy, in.cpr.Fu, r.Cpr}});
    }
    r.rows.push_back({"mp2", Mp2, {Mp2}});
    r.rows.push_back({"mp", Mp, {Mp}});
    r.rows.push_back({"mpb", r.Mpb, {r.Mpb}});
    r.rows.push_back({"mpr_intermediate", r.Mpr, {r.Cpr, r.Ry, r.Mpb, r.Mpr}});
    r.rows.push_back({"vecl_intermediate", r.VECL, {r.Ry, Mp2, Lh, r.VECL}});
    r.rows.push_back({"vpr", r.Vr, {r.qu, Lh, r.Mpr, Sh, r.Vr}});
    r.rows.push_back({"mr_intermediate", r.Mr, {r.Cpr, r.Ry, Mp, r.Vr, Sh, r.qu, r.Mr}});
}

// Two moments run side by side: Mpr, from Mp2, drives VECL, while Mhr, from Mp, drives Vr. They
// differ only when the typed Mp2 and Mp differ, since a computed section sets both to the same
// value. Unlike the intermediate frame, Mr gets no addition for Sh.
void special_frame(const BeamDemandInput& in, BeamDemandResult& r)
{
    const double Mp2 = require_moment(r.moments.Mp2, "invalid_mp2");
    const double Mp = require_moment(r.moments.Mp, "invalid_mp");
    const double Lh = require_positive(in.Lh, "lh");
    const double Sh = require_non_negative(in.Sh, "sh");
    r.Mpb = Mp2;
    r.Mpr = finite_result(kOrdinaryOverstrength * r.Ry * r.Mpb);
    r.Mhr = finite_result(kOrdinaryOverstrength * r.Ry * Mp);
    r.VECL = finite_result(2.0 * r.Mpr * kMillimetresPerMetre / Lh);
    r.Vr = finite_result(hinge_shear(r.qu, Lh, r.Mhr, Sh));
    r.Mr = finite_result(kOrdinaryOverstrength * r.Ry * Mp);

    r.rows.push_back({"mp2", Mp2, {Mp2}});
    r.rows.push_back({"mp", Mp, {Mp}});
    r.rows.push_back({"mpb", r.Mpb, {r.Mpb}});
    r.rows.push_back({"mpr_special", r.Mpr, {r.Ry, r.Mpb, r.Mpr}});
    r.rows.push_back({"mhr", r.Mhr, {r.Ry, Mp, r.Mhr}});
    r.rows.push_back({"vecl_special", r.VECL, {r.Mpr, Lh, r.VECL}});
    r.rows.push_back({"vhr", r.Vr, {r.qu, Lh, r.Mhr, Sh, r.Vr}});
    r.rows.push_back({"mr_special", r.Mr, {r.Ry, Mp, r.Mr}});
}

}  // namespace

// The match is exact, including case; any other text, even an empty one, means typed moments and
// raises no error.
PlasticMomentSource parse_plastic_moment_source(std::string_view english_item)
{
    if (english_item == "I-Section Symmetric") return PlasticMomentSource::SymmetricI;
    if (english_item == "I-Section Asymmetric") return PlasticMomentSource::UnequalFlangeI;
    return PlasticMomentSource::Typed;
}

BeamDemandResult calculate_seismic(const BeamDemandInput& in)
{
    BeamDemandResult r;
    r.Ry = in.section ? expected_yield_ratio(*in.section) : kRyUnknownBeamSection;
    r.rows.push_back({"ry", r.Ry, {r.Ry}});

    r.moments = in.typed;
    if (in.source != PlasticMomentSource::Typed) {
        const bool symmetric = in.source == PlasticMomentSource::SymmetricI;
        const SectionMoment s = symmetric ? symmetric_moment(in.symmetric, in.Fy_section)
                                          : unequal_moment(in.unequal, in.Fy_section);
        if (symmetric) {
            const auto& p = in.symmetric;
            r.rows.push_back({"zx_symmetric", s.Zx, {p.bf, p.tf, s.h, p.tw, p.hw, s.Zx}});
        } else {
            r.rows.push_back({"zx_unequal", s.Zx, {s.Zx}});
        }
        r.rows.push_back({"mp_section", s.Mp, {in.Fy_section, s.Zx, s.Mp}});
        // The computed moment takes the place of the typed ones.
        const bool ordinary = in.frame == FrameType::Ordinary;
        // An ordinary frame reads the first moment and the other frames the second, so the one not
        // used is zeroed. With no frame chosen the comparison is false and the second is filled.
        r.moments = {ordinary ? s.Mp : 0.0, ordinary ? 0.0 : s.Mp, s.Mp};
        r.section = s;
    }

    if (in.qu.manual) {
        if (!std::isfinite(in.qu.typed)) throw RuleError("qu_not_finite", {in.qu.typed});
        r.qu = in.qu.typed;
        r.rows.push_back({"qu_manual", r.qu, {r.qu}});
    } else {
        const auto& q = in.qu;
        // One check on the sum is enough, because an infinite or NaN load carries through to it.
        r.qu = kQuDead * q.D + kQuLive * q.L + kQuSnow * q.S;
        if (!std::isfinite(r.qu)) throw RuleError("qu_not_finite", {r.qu});
        r.rows.push_back({"qu_combined", r.qu, {q.D, q.L, q.S, r.qu}});
    }

    // Must come last, as the frame routines read r.Ry, r.moments and r.qu. Without a frame the
    // result stops at these values and their rows.
    if (in.frame) {
        switch (*in.frame) {
        case FrameType::Ordinary: ordinary_frame(in, r); break;
        case FrameType::Intermediate: intermediate_frame(in, r); break;
        case FrameType::Special: special_frame(in, r); break;
        }
    }
    return r;
}

}  // namespace kelvaron::seismic
