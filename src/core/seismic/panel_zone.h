#pragma once
// Shear strength of the panel zone of a moment-frame joint, the column web
// between the beam flanges, clause 10-2-9-10-6 (mm, MPa, kN, kN·m).
//
//   Vrp = Mr1 1000 / db1 + Mr2 1000 / db2 - Vr          required shear, kN
//   Py  = Ag Fy / 1000                                    column yield strength, kN
//   r   = Pr / Py                                         ordinary and intermediate frames
//   r   = Prc / Py + Mrby / Mpcx,  Mpcx = Fy Zcx / 10^6  special frames
//
// Without the inelastic deformation of the panel in the analysis:
//   Rn = 0.6 Fy dc tw / 1000                 r <= 0.4
//   Rn = 0.6 Fy dc tw (1.4 - r) / 1000       r >  0.4
// With it (F = 1 + 3 bcf tcf² / (db1 dc tw), the left beam's depth):
//   Rn = 0.6 Fy dc tw F / 1000               r <= 0.75
//   Rn = 0.6 Fy dc tw F (1.9 - 1.2 r) / 1000 r >  0.75
// Both pairs meet at their limit (1.4 - 0.4 = 1, 1.9 - 1.2·0.75 = 1).
//
//   Phi = 1.0 for special frames, 0.9 otherwise; adequate when Phi Rn >= Vrp
//   tz_min = (dz + wz) / 90; the web is thick enough when tw >= tz_min
//
// The formulas hold for a column that carries its axial load (r <= 1); a
// larger ratio is refused, as a reduction factor would give a strength that
// drops towards and below zero.
#include <optional>

#include "core/seismic/seismic_options.h"

namespace kelvaron::seismic {

inline constexpr double kPanelShearFactor = 0.6;
inline constexpr double kPanelElasticLimit = 0.4;
inline constexpr double kPanelElasticBase = 1.4;
inline constexpr double kPanelInelasticLimit = 0.75;
inline constexpr double kPanelInelasticBase = 1.9;
inline constexpr double kPanelInelasticSlope = 1.2;
inline constexpr double kPanelFlangeFactor = 3.0;
inline constexpr double kPanelPhiSpecial = 1.0;
inline constexpr double kPanelPhiOther = 0.9;
inline constexpr double kPanelThicknessDivisor = 90.0;
inline constexpr double kPanelMaxLoadRatio = 1.0;

struct PanelColumn {
    double Fy = 0;   // MPa
    double dc = 0;   // depth
    double tw = 0;   // web thickness
    double Ag = 0;   // gross area, mm²
    double bcf = 0;  // flange width (inelastic option)
    double tcf = 0;  // flange thickness (inelastic option)
    double Zcx = 0;  // plastic modulus, mm³ (special frames)
};

struct PanelDemands {
    double db1 = 0, db2 = 0;  // beam depths, left and right
    double Mr1 = 0, Mr2 = 0;  // beam moments, kN·m
    double Vr = 0;            // column shear, kN
    double Pr = 0;            // column axial force, kN
    double Prc = 0;           // column axial force, X direction (special frames)
    double Mrby = 0;          // beam moment, Y direction (special frames)
};

struct PanelZoneInput {
    FrameType frame = FrameType::Ordinary;
    bool inelastic = false;
    PanelColumn column;
    PanelDemands demands;
    double dz = 0;  // panel depth
    double wz = 0;  // panel width
};

// Which of the four strength formulas applies.
enum class PanelStrengthCase { Elastic, ElasticReduced, Inelastic, InelasticReduced };

struct PanelZoneResult {
    double Vrp = 0;
    double Py = 0;
    std::optional<double> Mpcx;  // special frames
    double r = 0;
    double F = 1;                // flange factor (1 without the inelastic option)
    PanelStrengthCase strength_case = PanelStrengthCase::Elastic;
    double reduction = 1;        // 1, (1.4 - r) or (1.9 - 1.2 r)
    double Rn = 0;
    double Phi = 0;
    double PhiRn = 0;
    bool adequate = false;
    double tz_min = 0;
    bool thick_enough = false;
};

// Refusals (RuleError): "<name>_not_positive" for an input the frame and
// option use that is not greater than zero (Fy, dc, tw, Ag, db1, db2, Mr1,
// Mr2, Vr, Pr, dz, wz; bcf, tcf with the inelastic option; Prc, Mrby, Zcx
// for special frames); "load_ratio_above_one" {r} for r > 1;
// "result_not_finite" {value} when a value overflows.
PanelZoneResult check_panel_zone(const PanelZoneInput& input);

}  // namespace kelvaron::seismic
