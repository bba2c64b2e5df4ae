#pragma once
// The nominal flexural strength of a composite beam, clause 10-2-8-3-3 of
// the national building regulations, part 10 (1401): a steel I-section
// acting with the concrete slab on its top flange.
//
//   web compact when h/tw <= 3.76 sqrt(E/Fy)   (E = 200000 MPa)
//
// Compact web: the plastic stress distribution. The slab carries at most
// C = 0.85 f'c be ts, the steel T = As Fy.
//   C >= T: the axis lies in the slab, a = T / (0.85 f'c be),
//           Mn = moments of the block 0.85 f'c be a and the yielded steel
//           about the axis;
//   C <  T: the steel in compression Asc = (T - C) / (2 Fy) places the axis
//           in the top flange (Asc <= Aft), the web (Asc <= Aft + h tw) or
//           the bottom flange; Mn = sum of force x lever about the axis.
//
// Web not compact: the elastic transformed section, n = E / Ec,
// Ec = 4700 sqrt(f'c), be' = be / n, depths y from the top of the slab,
// ys the depth of the steel centroid:
//   cracked slab, axis in the slab:  be' y²/2 = As (ys - y),  0 < y <= ts,
//       Itr = Is + As (ys - y)² + be' y³/3;
//   otherwise the whole slab compressed, axis in the steel:
//       y = (be' ts²/2 + As ys) / (be' ts + As),
//       Itr = Is + As (ys - y)² + be' ts³/12 + be' ts (y - ts/2)²;
//   Mn1 = Fy Itr / (d + ts - y)        steel yields at its underside
//   Mn2 = 0.7 f'c n Itr / y            concrete at 0.7 f'c at the slab top
//   Mn = min(Mn1, Mn2)                 (no slab, be = 0: Mn = Mn1).
// Is is the steel's own second moment about its centroid; the slab is
// counted only within its thickness.
#include <optional>
#include <vector>

#include "core/composite/slab.h"

namespace kelvaron::composite {

// Modulus of elasticity of the steel, MPa.
inline constexpr double kSteelModulus = 200000.0;
// The web is compact up to h/tw = kWebCompactFactor sqrt(E/Fy).
inline constexpr double kWebCompactFactor = 3.76;
// Elastic limit of the concrete at the top of the slab: 0.7 f'c.
inline constexpr double kConcreteElasticStress = 0.7;

enum class PlasticAxis { InSlab, InTopFlange, InWeb, InBottomFlange };
enum class ElasticAxis { InSlab, InSteel };

struct CompositeSectionInput {
    ISectionPlates plates;
    double be = 0;  // effective slab width, mm (0: no slab)
    double fc = 0;  // MPa
    double Fy = 0;  // MPa
    double ts = 0;  // slab thickness, mm
};

struct PlasticMoment {
    PlasticAxis axis = PlasticAxis::InSlab;
    double C = 0;             // slab force 0.85 f'c be ts, N
    double T = 0;             // steel force As Fy, N
    std::optional<double> a;  // depth of the stress block T/(0.85 f'c be), mm; none without a slab
    std::optional<double> Asc;   // steel area in compression, mm² (axis in the steel)
    // Axis in the steel: its depth below the top of the plate it lies in
    // (top flange: below the top of the steel; web: below the underside of
    // the top flange; bottom flange: below the top of the bottom flange).
    std::optional<double> x;
    // Axis in the steel: its depth below the top of the steel, mm.
    std::optional<double> depth_below_top_steel;
    double ybar = 0;          // height of the axis above the underside of the steel, mm
    double Mn = 0;            // kN·m
};

struct ElasticMoment {
    ElasticAxis axis = ElasticAxis::InSlab;
    double Ec = 0, n = 0;     // MPa, E/Ec
    double be_tr = 0;         // be / n, mm
    double ys = 0;            // depth of the steel centroid below the top of the slab, mm
    double Is = 0;            // steel about its own centroid, mm⁴
    double ybar = 0;          // depth of the axis below the top of the slab, mm
    double Itr = 0;           // mm⁴
    double ct = 0, cc = 0;    // axis to the underside of the steel / to the top of the slab, mm
    double Mn1 = 0;           // steel yield, kN·m
    std::optional<double> Mn2;  // concrete at 0.7 f'c, kN·m; none without a slab
    double Mn = 0;            // kN·m
};

struct SectionMoment {
    double As = 0;            // mm²
    double h = 0;             // clear web height, mm
    double h_tw = 0;
    double compact_limit = 0; // 3.76 sqrt(E/Fy)
    bool compact = false;
    std::optional<PlasticMoment> plastic;  // compact web
    std::optional<ElasticMoment> elastic;  // web not compact
    double Mn = 0;            // kN·m
};

// The nominal moment of the section. Throws RuleError "fc_not_positive",
// "fy_not_positive", "d_not_positive", "tw_not_positive", "ts_not_positive",
// "effective_width_negative", the plates' codes of manual_steel_area and
// "web_height_not_positive".
SectionMoment composite_section_moment(const CompositeSectionInput& in);

// The positive root y of (be'/2) y² + As y - As ys = 0: the depth of the
// cracked elastic axis below the top of the slab (be' = 0: y = ys).
double cracked_axis_depth(double be_tr, double As, double ys);

// The same root found numerically by Newton's method from `start`.
double cracked_axis_depth_numeric(double be_tr, double As, double ys, double start);

struct CompositeBeamInput {
    SlabWidthInput width;  // the edge rule as the caller chooses
    ISectionPlates plates;
    double fc = 0, Fy = 0, ts = 0;
};

struct CompositeBeamResult {
    SlabWidth width;
    SectionMoment moment;
};

// Checks f'c, Fy, d, tw, ts, then the width inputs, then the plates, the
// first failure refusing (codes as above and of slab_effective_width);
// then the effective width and the nominal moment.
CompositeBeamResult composite_beam_moment(const CompositeBeamInput& in);

// The same strength with the cracked elastic axis found numerically from
// ts/2, and the depth of the axis as the numeric routine reports it.
struct NumericCompositeResult {
    CompositeBeamResult beam;
    // Plastic: in the slab ts - a (the axis below the underside of the
    // slab), in the steel ybar; elastic: the depth below the slab top.
    double axis_depth = 0;
    // Plastic: a (none without a slab or, symmetric section, in the steel);
    // elastic: the axis depth below the slab top.
    std::optional<double> block_depth;
};
NumericCompositeResult composite_beam_moment_numeric(const CompositeBeamInput& in);

}  // namespace kelvaron::composite
