#include "core/compression/built_up.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kelvaron::compression {

namespace {

std::string f2(double x) { return format_fixed(x); }

}  // namespace

TwoIProperties two_i_properties(const IProfile& s, double e)
{
    TwoIProperties p;
    p.h_web = s.d - 2 * s.tf;
    // Only the web height is tested here, not each dimension's sign. d = 2 tf leaves no web and is
    // refused, as is NaN.
    if (!(p.h_web > 0)) throw RuleError("web_height_not_positive", {p.h_web});

    p.A0 = require_finite(2 * (s.bf * s.tf) + p.h_web * s.tw, Quantity::SectionArea);
    // Each flange adds its own inertia plus its area times the squared distance to mid-depth. For
    // d = 200, bf = 100, tf = 10 and tw = 6 that distance is 95 mm and Ix is about 20.98e6 mm⁴.
    p.Ix = require_finite((s.tw * std::pow(p.h_web, 3)) / 12 +
                              2 * ((s.bf * std::pow(s.tf, 3)) / 12 +
                                   s.bf * s.tf * std::pow((s.d - s.tf) / 2, 2)), Quantity::SecondMoment);
    // The web and both flanges are centred on the y axis, so no distance term appears. The same
    // profile gives about 1.67e6 mm⁴.
    p.Iy = require_finite((p.h_web * std::pow(s.tw, 3)) / 12 + 2 * (s.tf * std::pow(s.bf, 3)) / 12, Quantity::SecondMoment);
    p.Ag = require_finite(2 * p.A0, Quantity::SectionArea);
    p.Ix_total = require_finite(2 * p.Ix, Quantity::SecondMoment);
    // The profiles share the x axis, so Ix just doubles, but about y each centroid lies e/2 away.
    // With A0 = 3080 and e = 100 this adds 3080 x 50² per profile, for a total of about 18.74e6
    // mm⁴.
    p.Iy_total = require_finite(2 * (p.Iy + p.A0 * std::pow(e / 2, 2)), Quantity::SecondMoment);
    p.rx_total = require_finite(std::sqrt(p.Ix_total / (2 * p.A0)), Quantity::RadiusOfGyration);
    p.ry_total = require_finite(std::sqrt(p.Iy_total / (2 * p.A0)), Quantity::RadiusOfGyration);
    // The radius of a single profile about its own y axis, needed for its slenderness between
    // connectors; it does not depend on e.
    p.ri = require_finite(std::sqrt(p.Iy / p.A0), Quantity::RadiusOfGyration);
    return p;
}

std::vector<std::string> two_i_property_descriptions(const IProfile& s, double e,
                                                     const TwoIProperties& p)
{
    // The entries follow the order of two_i_value_texts and must change with it. They print
    // rounded intermediates, so recomputing a formula by hand may differ slightly from the shown
    // value.
    return {
        fmt::format("2 * ({} * {}) + ({} - 2 * {}) * {}", f2(s.bf), f2(s.tf), f2(s.d), f2(s.tf),
                    f2(s.tw)),
        fmt::format("2 * {}", f2(p.A0)),
        fmt::format("({} * {}^3) / 12 + 2 * (({} * {}^3) / 12 + {} * {} * (({} - {}) / 2)^2)",
                    f2(s.tw), f2(p.h_web), f2(s.bf), f2(s.tf), f2(s.bf), f2(s.tf), f2(s.d),
                    f2(s.tf)),
        fmt::format("({} * {}^3) / 12 + 2 * ({} * {}^3) / 12", f2(p.h_web), f2(s.tw), f2(s.tf),
                    f2(s.bf)),
        fmt::format("2 * {}", f2(p.Ix)),
        fmt::format("2 * ({} + {} * ({}/2)^2)", f2(p.Iy), f2(p.A0), f2(e)),
        fmt::format("sqrt({} / (2 * {}))", f2(p.Ix_total), f2(p.A0)),
        fmt::format("sqrt({} / (2 * {}))", f2(p.Iy_total), f2(p.A0)),
        fmt::format("sqrt({} / {})", f2(p.Iy), f2(p.A0)),
    };
}

ModifiedSlenderness modified_slenderness(const ModifiedSlendernessInput& in)
{
    ModifiedSlenderness m;
    m.a_ri = require_finite(in.a / in.ri, Quantity::Slenderness);
    m.KLr_0 = require_finite(in.Ky * in.Ly / in.ry_total, Quantity::Slenderness);
    // A connector other than bearing bolts goes to the two branches below.
    if (in.connector == ConnectorType::bearing_bolts) {
        // KLr_0 = 60 and a/ri = 30 combine to sqrt(3600 + 900) = 67.08.
        m.KLr_m = std::sqrt(std::pow(m.KLr_0, 2) + std::pow(m.a_ri, 2));
        m.description = fmt::format("sqrt(({})^2 + ({})^2)", f2(m.KLr_0), f2(m.a_ri));
    } else if (m.a_ri < welded_a_ri_limit) {
        // Below the limit the spacing has no effect. A ratio equal to the limit already takes the
        // combined formula, so the result can jump there.
        m.KLr_m = m.KLr_0;
        m.description = f2(m.KLr_0);
    } else {
        m.KLr_m = std::sqrt(std::pow(m.KLr_0, 2) + std::pow(welded_ki * m.a_ri, 2));
        m.description = fmt::format("sqrt(({})^2 + ({} * {})^2)", f2(m.KLr_0), f2(welded_ki),
                                    f2(m.a_ri));
    }
    // Squaring can overflow even when both ratios are finite, so the combined value needs its own
    // check.
    require_finite(m.KLr_m, Quantity::Slenderness);
    return m;
}

BuiltUpResult built_up_two_i(const BuiltUpInput& in)
{
    BuiltUpResult r;
    r.section = two_i_properties(in.profile, in.e);
    const auto& p = r.section;
    r.slenderness = modified_slenderness({in.a, p.ri, in.Ky, in.Ly, p.ry_total, in.connector});
    const auto& m = r.slenderness;
    // The larger slenderness governs here, whereas the batten design keeps the smaller one for its
    // limits.
    r.governing = std::max(m.KLr_0, m.KLr_m);

    r.descriptions = two_i_property_descriptions(in.profile, in.e, p);
    r.descriptions.push_back(fmt::format("{} / {}", f2(in.a), f2(p.ri)));
    r.descriptions.push_back(fmt::format("{} * {} / {}", f2(in.Ky), f2(in.Ly), f2(p.ry_total)));
    r.descriptions.push_back(m.description);
    r.descriptions.push_back(fmt::format("max({}, {})", f2(m.KLr_0), f2(m.KLr_m)));
    return r;
}

double column_design_shear(const ColumnLoads& c)
{
    // Absolute values keep end moments of opposite sign from cancelling: 3000 and -2000 kN-mm over
    // Ly = 2000 mm add 2.5 kN, not 0.5. A zero Ly gives a non-finite value and is refused.
    return require_finite(
        kDesignShearShare * c.Pcol + c.VcolX + (std::fabs(c.Muy2) + std::fabs(c.Muy1)) / c.Ly, Quantity::Force);
}

std::string column_design_shear_description(const ColumnLoads& c)
{
    // The share is printed unrounded, unlike the other numbers, which go through f2.
    return fmt::format("{} * {} + {} + (abs({}) + abs({})) / {}", kDesignShearShare, f2(c.Pcol),
                       f2(c.VcolX), f2(c.Muy2), f2(c.Muy1), f2(c.Ly));
}

std::vector<std::string> two_i_value_texts(const TwoIProperties& p, std::initializer_list<double> more)
{
    std::vector<std::string> out;
    // These nine values always lead, and callers append their own through `more`, so their
    // description lists must start with the nine section texts.
    for (double v : {p.A0, p.Ag, p.Ix, p.Iy, p.Ix_total, p.Iy_total, p.rx_total, p.ry_total, p.ri})
        out.push_back(f2(v));
    for (double v : more) out.push_back(f2(v));
    return out;
}

std::vector<std::string> BuiltUpResult::value_texts() const
{
    const auto& m = slenderness;
    return two_i_value_texts(section, {m.a_ri, m.KLr_0, m.KLr_m, governing});
}

DoubleISection double_i_section(const IProfile& profile)
{
    // A centre distance of bf places the two profiles with their flange tips touching.
    const auto p = two_i_properties(profile, profile.bf);
    DoubleISection s;
    s.Ag = p.Ag;
    s.x_c = profile.bf / 2;
    s.y_c = profile.d / 2;
    s.Ix_total = p.Ix_total;
    s.Iy_total = p.Iy_total;
    s.rx_total = p.rx_total;
    s.ry_total = p.ry_total;
    return s;
}

DoubleIStrength double_i_compressive_strength(const DoubleIStrengthInput& in)
{
    DoubleIStrength s;
    s.lambda_x = require_finite(in.Kx * in.Lx / in.rx_total, Quantity::Slenderness);
    s.lambda_y = require_finite(in.Ky * in.Ly / in.ry_total, Quantity::Slenderness);
    s.lambda_max = std::max(s.lambda_x, s.lambda_y);
    const auto curve = compressive_strength_from_slenderness(s.lambda_max, in.Ag, in.E, in.Fy);
    s.state = curve.state;
    // When the curve is not valid, only the slendernesses and the state are filled and the
    // strengths keep their defaults, so callers must look at the state first. The return also
    // guards the dereferences of fcr and pn below.
    if (!curve.valid()) return s;
    s.Fe = curve.fe;
    s.Fcr = *curve.fcr;
    s.Pn = *curve.pn;
    s.phi_Pn = require_finite(double_i_phi * s.Pn, Quantity::AxialStrength);
    return s;
}

}  // namespace kelvaron::compression
