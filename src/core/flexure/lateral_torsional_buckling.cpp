#include "core/flexure/lateral_torsional_buckling.h"

#include <algorithm>
#include <cmath>

#include "core/common/numbers.h"
#include "core/sections/section_properties.h"

namespace kelvaron::flexure {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Being noreturn, it can end a guard as a plain statement; the values given travel with the error
// to show what was refused.
[[noreturn]] void zero_division(std::vector<double> values = {})
{
    throw RuleError("zero_division", std::move(values));
}

double checked(double value) { return require_finite_result(value, "non_finite_result"); }

// The plates and properties that the I and channel tables both list.
template <class Row>
LtbSection table_section(SectionKind kind, const Row& row)
{
    // Ix, ry_row and rts_row keep their zero defaults here, and channel_section fills them in
    // afterwards.
    LtbSection s;
    s.kind = kind;
    s.bf = row.bf, s.tf = row.tf, s.h = row.h, s.tw = row.tw, s.d = row.d;
    s.A = row.A, s.Zx = row.Zx, s.Sx = row.Sx, s.Iy = row.Iy, s.J = row.J, s.Cw = row.Cw;
    return s;
}

}  // namespace

Compactness check_compactness(const CompactnessInput& in)
{
    if (!is_positive(in.tf) || !is_positive(in.tw) || !is_positive(in.E) || !is_positive(in.Fy))
        zero_division({in.tf, in.tw, in.E, in.Fy});
    // A zero bf or h is accepted and gives a ratio of 0, since neither is a divisor. The isfinite
    // test is what stops infinity, which would pass the comparison.
    if (!(std::isfinite(in.bf) && in.bf >= 0.0) || !(std::isfinite(in.h) && in.h >= 0.0))
        zero_division({in.bf, in.h});
    const double root = std::sqrt(in.E / in.Fy);
    Compactness c;
    c.flange_ratio = in.is_channel ? in.bf / in.tf : in.bf / (2.0 * in.tf);
    c.lambda_pf = kFlangeCompactFactor * root;
    c.lambda_rf = kFlangeNoncompactFactor * root;
    c.web_ratio = in.h / in.tw;
    c.lambda_pw = kWebCompactFactor * root;
    c.lambda_rw = kWebNoncompactFactor * root;
    c.flange = classify_element(c.flange_ratio, c.lambda_pf, c.lambda_rf);
    c.web = classify_element(c.web_ratio, c.lambda_pw, c.lambda_rw);
    c.compact = c.flange == ElementStatus::Compact && c.web == ElementStatus::Compact;
    return c;
}

LtbSection rolled_i_section(const IProfileRow& row) { return table_section(SectionKind::RolledI, row); }

LtbSection channel_section(const ChannelRow& row)
{
    LtbSection s = table_section(SectionKind::Channel, row);
    s.Ix = row.Ix;
    s.ry_row = row.ry, s.rts_row = row.rts;
    return s;
}

bool has_lateral_torsional_values(const LtbSection& s)
{
    // Lets a caller ask before running the rule, because prepare refuses a section whose Iy or Cw
    // is not above zero. The row's ry and rts matter for channels only.
    for (double v : {s.Iy, s.Cw}) if (is_absent(v)) return false;
    if (s.kind == SectionKind::Channel)
        for (double v : {s.ry_row, s.rts_row}) if (is_absent(v)) return false;
    return true;
}

LtbSection built_up_i_section(const PlateI& p)
{
    const double bf = require_positive(p.bf, "bf");
    const double tf = require_positive(p.tf, "tf");
    const double h = require_positive(p.h, "h");
    const double tw = require_positive(p.tw, "tw");
    LtbSection s;
    s.kind = SectionKind::BuiltUpI;
    s.bf = bf, s.tf = tf, s.h = h, s.tw = tw;
    s.d = h + 2.0 * tf;
    // The one geometry of a doubly symmetric I in the program.
    sections::ISectionProperties g;
    // Overflow in the shared geometry is turned into the same refusal code that checked uses, so
    // callers handle one kind of error.
    try {
        g = sections::calculate_section_properties(sections::ISectionInput{bf, tf, h, tw});
    } catch (const NonFiniteValue&) {
        throw RuleError("non_finite_result", {});
    }
    s.A = g.area, s.Ix = g.Ix, s.Zx = g.Zx, s.Sx = g.Sx, s.Iy = g.Iy;
    // Sums length * thickness^3 / 3 over the three plates.
    s.J = (2.0 * bf * std::pow(tf, 3) + h * std::pow(tw, 3)) / 3.0;
    // With h = 300 and tf = 10, d is 320 and h0 is 310, the web height plus one flange thickness.
    const double h0 = s.d - tf;  // between the flange centroids
    s.Cw = s.Iy * h0 * h0 / 4.0;
    for (double v : {s.d, s.A, s.Ix, s.Zx, s.Sx, s.Iy, s.J, s.Cw}) checked(v);
    return s;
}

double Lp(double ry, double E, double Fy)
{
    if (!is_positive(ry) || !is_positive(E) || !is_positive(Fy)) zero_division({ry, E, Fy});
    // With ry = 40 and E/Fy = 900 this gives 1.76 * 40 * 30 = 2112 mm.
    return checked(kLpFactor * ry * std::sqrt(E / Fy));
}

double plastic_moment(double Fy, double Zx)
{
    return checked(Fy * Zx / kNmmPerkNm);
}

namespace {

// Mn in the three ranges, the state with it; Fcr in the elastic range.
struct RangeValue {
    double Mn;
    LimitState state;
    std::optional<double> Fcr;
};

// The elastic range at Lb > 0.
RangeValue elastic_at(const LtbResult& r, double Lb)
{
    const double Cb = r.input.Cb;
    const double slenderness = Lb / r.rts;
    const double E = r.input.E;
    // pi^2 E/s^2 sqrt(1 + 0.078 term1 s^2), written with 1/s so that a very long
    // unbraced length gives a small stress instead of an overflow.
    const double inv = 1.0 / slenderness;
    const double Fcr = checked(Cb * kPi * kPi * E *
                               std::sqrt(inv * inv * inv * inv + kFcrTorsionTerm * r.term1 * inv * inv));
    // A large Cb can lift the buckling moment above the plastic one, so Mn is capped at Mp. The
    // Fcr returned beside it is not capped, and Fcr Sx may therefore exceed Mn.
    const double Mn = checked(std::min(Fcr * r.input.section.Sx / kNmmPerkNm, r.Mp));
    return {Mn, LimitState::ElasticBuckling, Fcr};
}

RangeValue in_range(const LtbResult& r, double Lb)
{
    // Both boundaries belong to the lower range. If Lr is not above Lp the middle range is empty,
    // and a length beyond Lp goes straight to the elastic formula.
    if (Lb <= r.Lp) return {r.Mp, LimitState::Yielding, std::nullopt};
    if (Lb <= r.Lr) {
        // Lp < Lb <= Lr, so Lr - Lp > 0.
        const double line = r.Mp - (r.Mp - r.Mr) * (Lb - r.Lp) / (r.Lr - r.Lp);
        // Cb scales the line before the cap. With Mp = 500, Mr = 300 and Lb halfway, the line
        // gives 400; Cb = 1.1 makes it 440, while Cb = 1.3 would make 520 and is held at 500.
        return {checked(std::min(r.input.Cb * line, r.Mp)), LimitState::InelasticBuckling,
                std::nullopt};
    }
    return elastic_at(r, Lb);  // Lb > Lr > 0
}

}  // namespace

namespace {

// Input checks, the guards before the compactness gate and the classes.
LtbResult prepare(const LtbInput& in)
{
    const double E = require_positive(in.E, "E");
    const double Fy = require_positive(in.Fy, "Fy");
    require_positive(in.Cb, "Cb");
    require_non_negative(in.Lb, "Lb");
    const LtbSection& s = in.section;
    const bool channel = s.kind == SectionKind::Channel;

    LtbResult r;
    r.input = in;
    r.h0 = s.d - s.tf;
    // These values become divisors or sit under roots here and in finish. J is not tested here,
    // but a J of zero or less makes term1 fail its own check later.
    if (!is_positive(s.Sx) || !is_positive(r.h0) || !is_positive(s.Iy) || !is_positive(s.Cw) ||
        !is_positive(s.A))
        zero_division({s.Sx, r.h0, s.Iy, s.Cw, s.A});
    if (channel) {
        if (!is_positive(s.rts_row) || !is_positive(s.ry_row)) zero_division({s.rts_row, s.ry_row});
        r.c = (r.h0 / 2.0) * std::sqrt(s.Iy / s.Cw);
        if (!is_positive(r.c)) zero_division({r.c});
    }
    r.compactness = check_compactness({s.bf, s.tf, s.h, s.tw, E, Fy, channel});
    return r;
}

// Steps after the gate: Mp, Lp, rts, Lr, Mr and the range of Lb.
LtbResult& finish(LtbResult& r)
{
    const LtbSection& s = r.input.section;
    const double E = r.input.E, Fy = r.input.Fy;
    r.Mp = plastic_moment(Fy, s.Zx);
    // Only ry comes from the channel row; rts is computed below from Iy, Cw and Sx for every kind.
    r.ry = s.kind == SectionKind::Channel ? s.ry_row : std::sqrt(s.Iy / s.A);
    r.Lp = Lp(r.ry, E, Fy);
    r.rts = std::sqrt(std::sqrt(s.Iy * s.Cw) / s.Sx);
    if (!is_positive(r.rts)) zero_division({r.rts});
    r.term1 = s.J * r.c / (s.Sx * r.h0);
    const double yield_term = kResidualStressFactor * Fy / E;
    // With E = 200000 and Fy = 250, yield_term is 0.000875, so even a tiny term1 leaves term2 near
    // 0.002275 and Lr well above zero.
    r.term2 = std::sqrt(r.term1 * r.term1 + kLrRootTerm * yield_term * yield_term);
    if (!is_positive(r.term1) || !is_positive(r.term2)) zero_division({r.term1, r.term2});
    r.Lr = checked(kLrFactor * r.rts * (E / (kResidualStressFactor * Fy)) *
                   std::sqrt(r.term1 + r.term2));
    r.Mr = checked(kResidualStressFactor * Fy * s.Sx / kNmmPerkNm);

    // Must stay last: in_range reads Lp, Lr, Mp, Mr, rts and term1 from the result being filled.
    const RangeValue v = in_range(r, r.input.Lb);
    r.Mn = v.Mn;
    r.state = v.state;
    r.Fcr = v.Fcr;
    return r;
}

}  // namespace

LtbResult calculate_ltb(const LtbInput& in)
{
    LtbResult r = prepare(in);
    // The exception carries the whole classification, so a handler can show the ratios and limits
    // as well as the two classes.
    if (!r.compactness.compact) throw NotCompactError(r.compactness);
    return finish(r);
}

LtbResult lateral_torsional_strength(const LtbInput& in)
{
    LtbResult r = prepare(in);
    return finish(r);
}

CurvePoint nominal_moment_at(const LtbResult& r, double Lb)
{
    require_non_negative(Lb, "Lb");
    const RangeValue v = in_range(r, Lb);
    return CurvePoint{Lb, Lb / r.rts, v.Mn, v.state};
}

LtbCurve ltb_curve(const LtbResult& r, int count)
{
    if (count < 2) throw RuleError("count_too_small", {static_cast<double>(count)});
    LtbCurve curve;
    curve.points.reserve(static_cast<std::size_t>(count));
    const double end = 2.0 * r.Lr;
    for (int i = 0; i < count; ++i) {
        // The last point is set to end directly, so rounding cannot move it off 2 Lr. With count =
        // 5 and Lr = 4000 the lengths are 0, 2000, 4000, 6000 and 8000.
        const double Lb = (i == count - 1) ? end : end * i / (count - 1);
        curve.points.push_back(nominal_moment_at(r, Lb));
    }
    if (r.Lr > r.Lp) {
        curve.inelastic_at_Lr = in_range(r, r.Lr).Mn;
        // elastic_at is called directly because in_range would put a length of exactly Lr in the
        // inelastic range.
        curve.elastic_at_Lr = elastic_at(r, r.Lr).Mn;
        if (std::fabs(curve.inelastic_at_Lr - curve.elastic_at_Lr) > kCurveStepTolerance) {
            std::size_t nearest = 0;
            for (std::size_t i = 1; i < curve.points.size(); ++i)
                if (std::fabs(curve.points[i].Lb - r.Lr) < std::fabs(curve.points[nearest].Lb - r.Lr))
                    nearest = i;
            // Only the moment and state change; the point keeps its own Lb and lambda, although
            // the moment is the one at Lr.
            curve.points[nearest].Mn = curve.elastic_at_Lr;
            curve.points[nearest].state = LimitState::ElasticBuckling;
            curve.adjusted_point = nearest;
        }
    }
    return curve;
}

}  // namespace kelvaron::flexure
