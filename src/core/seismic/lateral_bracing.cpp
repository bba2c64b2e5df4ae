#include "core/seismic/lateral_bracing.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"
#include "core/sections/section_properties.h"

namespace kelvaron::seismic {

namespace {

constexpr double kTorsionalLengthFactor = 2.4;
constexpr double kWebStiffnessFactor = 3.3;
constexpr double kWebEffectiveDepth = 1.5;  // 1.5 h0 of the web in beta_sec

double finite(double value) { return require_finite_result(value, "result_not_finite"); }

double cube(double x) { return x * x * x; }

// The gross properties the bracing rules need, from the one geometry of each
// I section.
struct BeamSection {
    double Ag = 0, Iy = 0, Zx = 0, h = 0, h0 = 0, yc = 0, yp = 0;
};

// Checks only the flange plates the chosen layout reads, so the fields of the other layout may
// stay zero.
void require_plates(const BracedBeam& b)
{
    if (b.section == BracedSection::EqualFlanges) {
        require_positive(b.bf, "bf");
        require_positive(b.tf, "tf");
    } else {
        require_positive(b.bf_top, "bf_top");
        require_positive(b.tf_top, "tf_top");
        require_positive(b.bf_bot, "bf_bot");
        require_positive(b.tf_bot, "tf_bot");
    }
    require_positive(b.hw, "hw");
    require_positive(b.tw, "tw");
}

BeamSection beam_section(const BracedBeam& b)
{
    require_plates(b);
    BeamSection s;
    try {
        if (b.section == BracedSection::EqualFlanges) {
            const auto p = sections::calculate_section_properties(sections::ISectionInput{b.bf, b.tf, b.hw, b.tw});
            s.Ag = p.area;
            s.Iy = p.Iy;
            s.Zx = p.Zx;
            s.h = b.hw + 2 * b.tf;
            // Distance between flange centroids: hw 400 and tf 20 give h0 420 against a full depth
            // h of 440.
            s.h0 = b.hw + b.tf;
            s.yc = p.yc;
            s.yp = p.yp;
        } else {
            const auto p = sections::calculate_section_properties(
                sections::UnequalFlangeI{b.bf_top, b.tf_top, b.bf_bot, b.tf_bot, b.hw, b.tw});
            s.Ag = p.area;
            s.Iy = p.Iy;
            s.Zx = p.Zx;
            s.h = b.hw + b.tf_top + b.tf_bot;
            s.h0 = b.hw + b.tf_top / 2 + b.tf_bot / 2;
            s.yc = p.yc;
            s.yp = p.yp;
        }
    } catch (const NonFiniteValue&) {
        // Converts the section code's own exception into the RuleError callers expect; no
        // offending value is at hand here, so the list is empty.
        throw RuleError("result_not_finite", {});
    }
    for (double v : {s.Ag, s.Iy, s.Zx, s.h, s.h0, s.yc, s.yp}) finite(v);
    return s;
}

// The caller must have checked that n, tst and bs are above zero, since n is a divisor in beta_t.
TorsionalBracing torsional_bracing(const BracedBeam& b, const BeamSection& s, const LateralBraceInput& in,
                                   double Mu)
{
    TorsionalBracing t;
    if (b.section == BracedSection::EqualFlanges) {
        t.Iyc = t.Iyt = b.tf * cube(b.bf) / 12;
        t.fibre_ratio = 1.0;
    } else {
        // The top flange taken as the compression flange; t/c the distances
        // from the elastic centroid to the top face over the bottom face.
        t.Iyc = b.tf_top * cube(b.bf_top) / 12;
        t.Iyt = b.tf_bot * cube(b.bf_bot) / 12;
        // With h 440 and yc 176 the ratio is 264 / 176 = 1.5, so the bottom flange counts one and
        // a half times in I_yeff.
        t.fibre_ratio = (s.h - s.yc) / s.yc;
    }
    t.I_yeff = finite(t.Iyc + t.fibre_ratio * t.Iyt);
    const double n = in.torsional.n;
    // Taken in N·mm to agree with E in MPa and lengths in mm; beta_t uses its square.
    const double moment = units::Nmm_from_kNm(Mu) / in.Cb;
    t.beta_t = finite((1.0 / kTorsionalBracePhi) * (kTorsionalLengthFactor * in.L / (n * in.E * t.I_yeff)) *
                      moment * moment);
    const double tst = in.torsional.tst;
    const double bs = in.torsional.bs;
    t.beta_sec = finite(kWebStiffnessFactor * (in.E / s.h0) *
                        (kWebEffectiveDepth * s.h0 * cube(b.tw) / 12 + tst * cube(bs) / 12));
    t.beta_ratio = finite(t.beta_t / t.beta_sec);
    // At a ratio of 1 the divisor is zero and above it negative: the web distorts too easily for a
    // brace of any stiffness to work, so ktheta stays empty. A ratio of 0.5 doubles beta_t.
    if (t.beta_ratio < 1.0) t.ktheta = finite(t.beta_t / (1.0 - t.beta_ratio));
    return t;
}

}  // namespace

BracedSection parse_braced_section(std::string_view english_item)
{
    return english_item == "Symmetric I-Section" ? BracedSection::EqualFlanges : BracedSection::UnequalFlanges;
}

Ductility parse_ductility(std::string_view english_item)
{
    return english_item == "High Ductility" ? Ductility::High : Ductility::Moderate;
}

double brace_spacing_factor(Ductility ductility)
{
    return ductility == Ductility::High ? kHighSpacingFactor : kModerateSpacingFactor;
}

WeakAxisBuckling calculate_fcr(const BeamBucklingInput& in)
{
    // Runs first, so a bad plate is reported before a bad K, L, E or Fy.
    const BeamSection s = beam_section(in.beam);
    require_positive(in.K, "K");
    require_positive(in.L, "L");
    require_positive(in.E, "E");
    require_positive(in.Fy, "Fy");

    WeakAxisBuckling w;
    w.Ag = s.Ag;
    w.Iy = s.Iy;
    w.ry = finite(std::sqrt(s.Iy / s.Ag));
    w.slenderness = finite(in.K * in.L / w.ry);
    // The column curve of clause 10-2-4-3 with no upper limit on KL/r.
    const compression::CompressiveStrength c = compression::compressive_strength_from_slenderness(
        w.slenderness, s.Ag, in.E, in.Fy, compression::kNoSlendernessLimit);
    w.state = c.state;
    // A stress the column curve leaves empty is reported as 0, not as an error.
    w.Fe = finite(c.fe.value_or(0.0));
    w.Fcr = finite(c.fcr.value_or(0.0));
    return w;
}

LateralBraceResult calculate_braces(const LateralBraceInput& in)
{
    const BracedBeam& b = in.beam;
    const BeamSection s = beam_section(b);
    for (auto [value, name] : {std::pair{in.E, "E"}, {in.Fy, "Fy"}, {in.L, "L"}, {in.Cb, "Cb"}, {in.K, "K"},
                               {in.Fcr, "Fcr"}})
        require_positive(value, name);
    // Zero is accepted here because a zero in any of the three switches the torsional part off
    // further down.
    require_non_negative(in.torsional.n, "n");
    require_non_negative(in.torsional.tst, "tst");
    require_non_negative(in.torsional.bs, "bs");

    LateralBraceResult r;
    r.Ag = s.Ag;
    r.h0 = s.h0;
    r.Zx = s.Zx;
    r.h = s.h;
    r.yc = s.yc;
    r.yp = s.yp;

    // r.Ry still holds its default kBraceRy; the input has no field for it. With Fy 250 the
    // expected stress is 300 MPa, and Zx 2,000,000 mm³ then gives Mu = 600 kN·m.
    const double expected = r.Ry * in.Fy;
    r.Mu = finite(units::kNm_from_Nmm(expected * s.Zx));
    r.Mr = r.Mu;

    // Only ry is kept. The Fcr found there belongs to the beam, whereas in.Fcr is that of the
    // brace member.
    r.ry = calculate_fcr({b, in.K, in.L, in.E, in.Fy}).ry;
    r.spacing_factor = brace_spacing_factor(in.ductility);
    // For ry 50, E 200000 and an expected stress of 300, moderate ductility allows about 5667 mm
    // and high ductility about 2867 mm.
    r.Lb = finite(r.spacing_factor * r.ry * in.E / expected);

    // The factor turns kN·m into kN·mm: 600 kN·m over h0 400 mm is 1500 kN, so Pbrace is 30 kN.
    const double flange_force_kN = r.Mr * units::kNewtonsPerKilonewton / s.h0;  // Mr / h0 in kN
    r.Pbrace = finite(kPointBraceForceFactor * flange_force_kN);
    // N·mm over mm² is N/mm, numerically equal to kN/m, so no further conversion is needed. The
    // spacing is the Lb just derived, not the input L, so Lb must be set first.
    r.Kbrace = finite((1.0 / kBraceStiffnessPhi) * kPointBraceStiffnessFactor * units::Nmm_from_kNm(r.Mu) /
                      (r.Lb * s.h0));
    r.Mbrace = finite(kPointBraceForceFactor * r.Mr);

    if (in.torsional.n > 0 && in.torsional.tst > 0 && in.torsional.bs > 0)
        r.torsional = torsional_bracing(b, s, in, r.Mu);

    if (in.plastic_hinge) {
        PlasticHingeBrace hinge;
        // Same flange force as for Pbrace but with 0.06 in place of 0.02, hence three times as
        // large.
        hinge.P = finite(units::kN_from_N(kHingeBraceFactor * expected * s.Zx / s.h0));
        hinge.M = finite(units::kNm_from_Nmm(kHingeBraceFactor * expected * s.Zx));
        r.hinge = hinge;
    }

    // Flange force in N over MPa gives mm²: 30 kN with Fcr 150 needs 30000 / (0.9 · 150), about
    // 222 mm².
    r.Agm = finite(kPointBraceForceFactor * (units::Nmm_from_kNm(r.Mr) / s.h0) / (kBracePhi * in.Fcr));
    r.Fcr = in.Fcr;
    return r;
}

}  // namespace kelvaron::seismic
