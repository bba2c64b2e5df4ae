/*
 * Finds the nominal moment of a steel I-section acting with a concrete slab. Inputs are checked,
 * the steel is laid out as three stacked plates, and the web's slenderness then selects a plastic
 * or an elastic calculation. Depths run downward from the top of the slab unless a result is
 * converted to another reference. The closed-form and numeric entry points share this path and
 * differ only in how the cracked elastic axis is solved.
 */
#include "core/composite/composite_section.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_poly.h>
#include <gsl/gsl_roots.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"

namespace kelvaron::composite {

namespace {

// One plate of the steel section: its width and its depth range below the
// top of the slab.
struct Plate {
    double width = 0, top = 0, bottom = 0;
    double area() const { return width * (bottom - top); }
    double centroid() const { return (top + bottom) / 2.0; }
};

struct SteelShape {
    std::array<Plate, 3> plates;  // top flange, web, bottom flange
    double As = 0, h = 0;
};

// The plates of the chosen shape, measured from the top of the slab.
SteelShape steel_shape(const ISectionPlates& p, double ts)
{
    const bool symmetric = p.shape == ISectionShape::Symmetric;
    const double bt = symmetric ? p.bf : p.bft, tt = symmetric ? p.tf : p.tft;
    const double bb = symmetric ? p.bf : p.bfb, tb = symmetric ? p.tf : p.tfb;
    SteelShape s;
    s.As = manual_steel_area(p);  // refuses the plates and a web of no height
    s.h = p.d - tt - tb;
    // The ranges must touch and keep this order, since later code picks plates by index. With ts
    // 100, d 300 and 10 mm flanges they are 100-110, 110-390 and 390-400.
    s.plates = {Plate{bt, ts, ts + tt}, Plate{p.tw, ts + tt, ts + tt + s.h}, Plate{bb, ts + tt + s.h, ts + p.d}};
    return s;
}

// The moment of the yielded steel about an axis at depth z: compression
// above it, tension below, each part's force times its distance, N·mm.
double steel_moment_about(const SteelShape& s, double Fy, double z)
{
    double m = 0.0;
    for (const Plate& p : s.plates) {
        // Clamping z to the plate handles all positions at once: a plate wholly above the axis has
        // no tensioned length, one wholly below no compressed length, and a cut plate has both.
        // Neither lever arm is negative, so the contributions add.
        const double above = std::clamp(z, p.top, p.bottom) - p.top;     // compressed length
        const double below = p.bottom - std::clamp(z, p.top, p.bottom);  // tensioned length
        m += Fy * p.width * above * (z - (p.top + above / 2.0));
        m += Fy * p.width * below * ((p.bottom - below / 2.0) - z);
    }
    return m;
}

// Compares the full slab compression C with the full steel tension T. The weaker one fixes the
// internal force, and the axis goes where compression and tension balance.
PlasticMoment plastic_moment(const SteelShape& s, const CompositeSectionInput& in)
{
    PlasticMoment r;
    const double block = kConcreteStressBlock * in.fc * in.be;  // N per mm of block depth
    r.C = block * in.ts;
    r.T = s.As * in.Fy;
    // Without a slab the block force is zero and the division has no meaning, so a stays empty.
    // When C is below T, a comes out deeper than the slab and is only the depth that T would need.
    if (in.be > 0.0) r.a = require_finite(r.T / block, Quantity::NeutralAxis);
    const double d = s.plates[2].bottom - in.ts;
    double z = 0.0;  // depth of the axis below the top of the slab
    if (r.C >= r.T) {
        r.axis = PlasticAxis::InSlab;
        // C >= T means a is at most ts, so all the steel lies below the axis and is in tension.
        z = *r.a;
        // The stress block carries T with its centroid at a/2.
        r.Mn = units::kNm_from_Nmm(r.T * (z / 2.0) + steel_moment_about(s, in.Fy, z));
        r.ybar = d + in.ts - z;
        return r;
    }
    // Balance requires C + Asc Fy = (As - Asc) Fy. With T 2000 kN, C 1500 kN and Fy 250 MPa, Asc
    // is 1000 mm²; a top flange 200 mm wide then has its axis 5 mm down.
    const double Asc = (r.T - r.C) / (2.0 * in.Fy);
    r.Asc = Asc;
    const Plate& top = s.plates[0];
    const Plate& web = s.plates[1];
    const Plate& bottom = s.plates[2];
    if (Asc <= top.area()) {
        r.axis = PlasticAxis::InTopFlange;
        r.x = Asc / top.width;
        z = top.top + *r.x;
    } else if (Asc <= top.area() + web.area()) {
        r.axis = PlasticAxis::InWeb;
        r.x = (Asc - top.area()) / web.width;
        z = web.top + *r.x;
    } else {
        // Asc is at most half of As, so the axis gets here only when the bottom flange holds more
        // than half of the steel.
        r.axis = PlasticAxis::InBottomFlange;
        r.x = (Asc - top.area() - web.area()) / bottom.width;
        z = bottom.top + *r.x;
    }
    r.depth_below_top_steel = z - in.ts;
    r.ybar = in.ts + d - z;
    // The whole slab is compressed here, so C acts at its mid-depth.
    r.Mn = units::kNm_from_Nmm(r.C * (z - in.ts / 2.0) + steel_moment_about(s, in.Fy, z));
    return r;
}

// Works on a section turned into steel by dividing the slab width by n, with concrete below the
// axis ignored as cracked.
ElasticMoment elastic_moment(const SteelShape& s, const CompositeSectionInput& in, bool numeric)
{
    ElasticMoment r;
    r.Ec = concrete_modulus(in.fc);
    r.n = kSteelModulus / r.Ec;
    r.be_tr = in.be / r.n;
    double first = 0.0;
    for (const Plate& p : s.plates) first += p.area() * p.centroid();
    r.ys = first / s.As;
    for (const Plate& p : s.plates) {
        const double t = p.bottom - p.top;
        r.Is += p.width * t * t * t / 12.0 + p.area() * std::pow(p.centroid() - r.ys, 2);
    }
    const double ts = in.ts;
    const double y = numeric ? cracked_axis_depth_numeric(r.be_tr, s.As, r.ys, ts / 2.0)
                             : cracked_axis_depth(r.be_tr, s.As, r.ys);
    // The cracked equation counts concrete down to y, which holds only within the slab. Beyond ts
    // the full slab is compressed, so the axis is found again as the centroid of slab and steel.
    if (y > 0.0 && y <= ts) {
        r.axis = ElasticAxis::InSlab;
        r.ybar = y;
        // The last term is the compressed concrete about its own lower edge, which is the axis.
        r.Itr = r.Is + s.As * std::pow(r.ys - y, 2) + r.be_tr * y * y * y / 3.0;
    } else {
        r.axis = ElasticAxis::InSteel;
        r.ybar = (r.be_tr * ts * ts / 2.0 + s.As * r.ys) / (r.be_tr * ts + s.As);
        r.Itr = r.Is + s.As * std::pow(r.ys - r.ybar, 2) + r.be_tr * ts * ts * ts / 12.0 +
                r.be_tr * ts * std::pow(r.ybar - ts / 2.0, 2);
    }
    r.ct = s.plates[2].bottom - r.ybar;
    r.cc = r.ybar;
    // Written as a negation so that NaN is refused too.
    if (!(r.ct > 0.0)) throw RuleError("elastic_axis_below_steel", {r.ybar});
    r.Mn1 = units::kNm_from_Nmm(r.Itr / r.ct * in.Fy);
    r.Mn = r.Mn1;
    if (in.be > 0.0) {
        // Concrete stress is the transformed stress divided by n, so n multiplies the moment at
        // which the concrete reaches its limit.
        r.Mn2 = units::kNm_from_Nmm(r.Itr / r.cc * kConcreteElasticStress * in.fc * r.n);
        r.Mn = std::min(r.Mn1, *r.Mn2);
    }
    return r;
}

SectionMoment section_moment(const CompositeSectionInput& in, bool numeric)
{
    require_positive(in.fc, "fc");
    const double Fy = require_positive(in.Fy, "fy");
    require_positive(in.plates.d, "d");
    const double tw = require_positive(in.plates.tw, "tw");
    require_positive(in.ts, "ts");
    require_non_negative(in.be, "effective_width");
    const SteelShape s = steel_shape(in.plates, in.ts);

    SectionMoment m;
    m.As = s.As;
    m.h = s.h;
    m.h_tw = s.h / tw;
    m.compact_limit = kWebCompactFactor * std::sqrt(kSteelModulus / Fy);
    // Exactly one of the plastic and elastic results is filled; callers tell the method by which
    // one is present.
    m.compact = m.h_tw <= m.compact_limit;
    if (m.compact) {
        m.plastic = plastic_moment(s, in);
        m.Mn = m.plastic->Mn;
    } else {
        m.elastic = elastic_moment(s, in, numeric);
        m.Mn = m.elastic->Mn;
    }
    require_finite(m.Mn, Quantity::FlexuralStrength);
    return m;
}

CompositeBeamResult beam_moment(const CompositeBeamInput& in, bool numeric)
{
    // The order in which the inputs are refused.
    require_positive(in.fc, "fc");
    require_positive(in.Fy, "fy");
    require_positive(in.plates.d, "d");
    require_positive(in.plates.tw, "tw");
    require_positive(in.ts, "ts");
    CompositeBeamResult r;
    // The width rules run after the checks above, so a bad beam value is reported before a bad
    // width.
    r.width = slab_effective_width(in.width);
    r.moment = section_moment({in.plates, r.width.be, in.fc, in.Fy, in.ts}, numeric);
    return r;
}

double newton_f(double y, void* p)
{
    const double* c = static_cast<const double*>(p);  // be', As, ys
    // Zero where the first moments balance: be' y²/2 of concrete above the axis equals As (ys - y)
    // of steel.
    return c[0] * y * y / 2.0 + c[1] * y - c[1] * c[2];
}
double newton_df(double y, void* p)
{
    const double* c = static_cast<const double*>(p);
    return c[0] * y + c[1];
}
void newton_fdf(double y, void* p, double* f, double* df)
{
    *f = newton_f(y, p);
    *df = newton_df(y, p);
}

constexpr int kNewtonIterations = 100;
constexpr double kNewtonRelativeTolerance = 1e-12;

}  // namespace

SectionMoment composite_section_moment(const CompositeSectionInput& in) { return section_moment(in, false); }

double cracked_axis_depth(double be_tr, double As, double ys)
{
    require_positive(As, "steel_area");
    require_non_negative(be_tr, "transformed_width");
    // No slab: the equation is linear, As y = As ys.
    if (be_tr == 0.0) return ys;
    double y0 = 0.0, y1 = 0.0;
    // With be' 250, As 5000 and ys 250 the positive root is about 82 mm: inside a 100 mm slab,
    // below an 80 mm one.
    const int roots = gsl_poly_solve_quadratic(be_tr / 2.0, As, -As * ys, &y0, &y1);
    // The product of the roots, -2 As ys / be', is negative: one root is
    // positive, the larger.
    if (roots != 2 || !(y1 > 0.0)) throw RuleError("elastic_axis_not_found", {be_tr, As, ys});
    return require_finite(y1, Quantity::NeutralAxis);
}

double cracked_axis_depth_numeric(double be_tr, double As, double ys, double start)
{
    require_positive(As, "steel_area");
    require_non_negative(be_tr, "transformed_width");
    double c[3] = {be_tr, As, ys};
    gsl_function_fdf fdf{&newton_f, &newton_df, &newton_fdf, c};
    // GSL's default handler aborts the program. The setting is global, so the old handler must be
    // restored before the throw below.
    gsl_error_handler_t* old = gsl_set_error_handler_off();
    std::unique_ptr<gsl_root_fdfsolver, decltype(&gsl_root_fdfsolver_free)> solver(
        gsl_root_fdfsolver_alloc(gsl_root_fdfsolver_newton), &gsl_root_fdfsolver_free);
    bool converged = false;
    double y = start;
    if (solver && gsl_root_fdfsolver_set(solver.get(), &fdf, start) == GSL_SUCCESS) {
        // For positive y the function rises and curves upward, so from a positive start the first
        // step lands at or above the root and later steps descend to it.
        for (int i = 0; i < kNewtonIterations && !converged; ++i) {
            if (gsl_root_fdfsolver_iterate(solver.get()) != GSL_SUCCESS) break;
            const double previous = y;
            y = gsl_root_fdfsolver_root(solver.get());
            converged = gsl_root_test_delta(y, previous, 0.0, kNewtonRelativeTolerance) == GSL_SUCCESS;
        }
    }
    gsl_set_error_handler(old);
    if (!converged || !std::isfinite(y) || !(y > 0.0))
        throw RuleError("elastic_axis_not_found", {be_tr, As, ys});
    return y;
}

CompositeBeamResult composite_beam_moment(const CompositeBeamInput& in) { return beam_moment(in, false); }

NumericCompositeResult composite_beam_moment_numeric(const CompositeBeamInput& in)
{
    NumericCompositeResult r;
    r.beam = beam_moment(in, true);
    const SectionMoment& m = r.beam.moment;
    if (m.plastic) {
        const PlasticMoment& p = *m.plastic;
        // The reference changes with the case: height above the slab's underside (ts 100, a 60
        // gives 40), height above the steel's bottom, or, in the elastic branch, depth below the
        // slab's top.
        r.axis_depth = p.axis == PlasticAxis::InSlab ? in.ts - *p.a : p.ybar;
        const bool symmetric_in_steel = in.plates.shape == ISectionShape::Symmetric && p.axis != PlasticAxis::InSlab;
        // The depth is left empty for a symmetric shape with its axis in the steel, and also when
        // there is no slab to give a.
        if (!symmetric_in_steel) r.block_depth = p.a;
    } else {
        r.axis_depth = m.elastic->ybar;
        r.block_depth = m.elastic->ybar;
    }
    return r;
}

}  // namespace kelvaron::composite
