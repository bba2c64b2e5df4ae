#include "core/compression/batten.h"

#include "core/common/numbers.h"
#include "core/common/units.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace kelvaron::compression {

namespace {

std::string f2(double x) { return format_fixed(x); }

}  // namespace

BattenResult design_batten_plates(const BattenInput& in)
{
    BattenResult r;
    r.section = two_i_properties(in.profile, in.e);
    const auto& p = r.section;
    // Filled by position: a, ri, Ky, Ly, ry_total, connector. ri belongs to one profile and
    // ry_total to the pair, so swapping them would still compile.
    r.slenderness = modified_slenderness({in.a, p.ri, in.Ky, in.Ly, p.ry_total, in.connector});
    const auto& m = r.slenderness;
    r.min_KLr = std::min(m.KLr_0, m.KLr_m);
    r.VcolX = in.VcolX;

    const ColumnLoads loads{in.Pcol, in.VcolX, in.Muy1, in.Muy2, in.Ly};
    r.V_design = column_design_shear(loads);
    // With V = 50 kN, a = 300 and bBrace = 200 the plate shear is 37.5 kN and the moment below
    // 3750 kN-mm. A zero bBrace gives a non-finite value, which is refused here.
    r.Vu = require_finite(r.V_design * in.a / (2 * in.bBrace), Quantity::Force);
    r.Mu = require_finite(r.V_design * in.a / 4, Quantity::Moment);
    // t h²/4 is the plastic modulus of the rectangular plate: 10 x 150 mm gives 56250 mm³, at Fy =
    // 240 a moment of 13.5e6 N·mm, and after φ 12150 kN-mm.
    const double Mn = in.tBrace * std::pow(in.hBrace, 2) / 4 * in.Fy;  // N·mm
    r.phi_Mn = require_finite(units::kNmm_from_Nmm(batten_phi * Mn), Quantity::FlexuralStrength);
    // The unrounded values are compared and equality passes, so a failed check can show two equal
    // numbers in its text.
    r.bending_ok = r.Mu <= r.phi_Mn;
    const double Vn = 0.6 * in.Fy * in.Cv * in.hBrace * in.tBrace;  // N
    r.phi_Vn = require_finite(units::kN_from_N(batten_phi * Vn), Quantity::ShearStrength);
    r.shear_ok = r.Vu <= r.phi_Vn;

    // Nine section rows come first, then twelve pushed below. The order must match value_texts,
    // since rows are paired only by index.
    r.descriptions = two_i_property_descriptions(in.profile, in.e, p);
    r.descriptions.push_back(fmt::format("{} / {}", f2(in.a), f2(p.ri)));
    r.descriptions.push_back(fmt::format("{} * {} / {}", f2(in.Ky), f2(in.Ly), f2(p.ry_total)));
    r.descriptions.push_back(m.description);
    r.descriptions.push_back(fmt::format("min({}, {})", f2(m.KLr_0), f2(m.KLr_m)));
    r.descriptions.push_back(f2(in.VcolX));
    r.descriptions.push_back(column_design_shear_description(loads));
    r.descriptions.push_back(
        fmt::format("{} * {} / (2 * {})", f2(r.V_design), f2(in.a), f2(in.bBrace)));
    r.descriptions.push_back(fmt::format("{} * {} / 4", f2(r.V_design), f2(in.a)));
    r.descriptions.push_back(fmt::format("{} * ({} * {}^2 / 4) * {} * 10^(-3)", f2(batten_phi),
                                         f2(in.tBrace), f2(in.hBrace), f2(in.Fy)));
    r.descriptions.push_back(fmt::format("{} ≤ {}", f2(r.Mu), f2(r.phi_Mn)));
    r.descriptions.push_back(fmt::format("{} * 0.6 * {} * {} * {} * {} * 10^(-3)", f2(batten_phi),
                                         f2(in.Fy), f2(in.Cv), f2(in.hBrace), f2(in.tBrace)));
    r.descriptions.push_back(fmt::format("{} ≤ {}", f2(r.Vu), f2(r.phi_Vn)));

    // Warnings leave both checks untouched. The limits are strict: a spacing of exactly 400 does
    // not warn, while a/ri = 60 against min_KLr = 70 does, as 60 exceeds 52.5.
    if (m.a_ri > 0.75 * r.min_KLr) {
        r.warnings.push_back(BattenWarning::spacing_slenderness_above_three_quarters);
    }
    if (r.min_KLr > 140) r.warnings.push_back(BattenWarning::slenderness_above_140);
    if (in.a > 400) r.warnings.push_back(BattenWarning::spacing_above_400);
    return r;
}

std::vector<std::string> BattenResult::value_texts() const
{
    const auto& m = slenderness;
    // The helper puts the nine section values ahead of this list. The check results are text, so
    // they and phi_Vn between them are appended separately to keep the row order.
    std::vector<std::string> out = two_i_value_texts(
        section, {m.a_ri, m.KLr_0, m.KLr_m, min_KLr, VcolX, V_design, Vu, Mu, phi_Mn});
    out.push_back(bending_ok ? "True" : "False");
    out.push_back(f2(phi_Vn));
    out.push_back(shear_ok ? "True" : "False");
    return out;
}

}  // namespace kelvaron::compression
