#pragma once
// Shear strength of round hollow sections, clause 10-2-6-5. No kv and no
// shear buckling ladder: the critical stress is the larger of two shell
// buckling stresses, capped at shear yielding.
//
//   t    = 0.93·t_nominal (electric arc welded) or t_nominal (submerged arc)
//   Ag   = π·t·(D − t)
//   Fcr1 = 1.60·E / (√(Lv/D)·(D/t)^1.25)     short shear spans
//   Fcr2 = 0.78·E / (D/t)^1.5                 long shear spans
//   Fcr  = min(max(Fcr1, Fcr2), 0.6·Fy)
//   Vn   = 0.5·Fcr·Ag / 1000   kN
//
// Lv is the distance from the section of largest shear to that of zero shear.
#include <string_view>

namespace kelvaron::shear {

inline constexpr double kElectricArcThicknessFactor = 0.93;
inline constexpr double kShortSpanBucklingFactor = 1.60;
inline constexpr double kLongSpanBucklingFactor = 0.78;
inline constexpr double kShortSpanExponent = 1.25;
inline constexpr double kLongSpanExponent = 1.5;
inline constexpr double kRoundShearYieldFactor = 0.6;  // Fcr <= 0.6·Fy
inline constexpr double kRoundShearAreaFactor = 0.5;   // Vn = 0.5·Fcr·Ag

enum class TubeWeld {
    ElectricArc,    // design wall 0.93·t_nominal
    SubmergedArc,   // design wall t_nominal
};

// "Electric Arc" -> ElectricArc; any other text -> SubmergedArc.
TubeWeld parse_tube_weld(std::string_view english_item);

// t_nominal reduced by the weld: the design wall thickness.
double design_wall_thickness(TubeWeld weld, double t_nominal);

struct RoundHollowShearInput {
    TubeWeld weld = TubeWeld::ElectricArc;
    double D = 0, t_nominal = 0, Lv = 0;  // mm
    double E = 0, Fy = 0;                 // MPa
};

// Which stress governs Fcr.
enum class RoundShearGoverning {
    ShortSpanBuckling,  // Fcr1
    LongSpanBuckling,   // Fcr2
    ShearYielding,      // 0.6·Fy
};

struct RoundHollowShearResult {
    double t = 0;       // design wall thickness, mm
    double Ag = 0;      // mm²
    double D_t = 0;     // D/t with the design thickness
    double Fcr1 = 0, Fcr2 = 0;  // MPa
    double Fcr_max = 0;         // 0.6·Fy, MPa
    double Fcr = 0;             // MPa
    RoundShearGoverning governing = RoundShearGoverning::ShearYielding;
    double Vn = 0;              // kN
};

// Refuses D, t_nominal, Lv, E or Fy not positive ("<name>_not_positive") and a
// wall of half the diameter or more, 2·t_nominal >= D, which leaves no bore
// ("wall_not_below_half_diameter", values t_nominal, D). Throws NonFiniteValue
// on overflow and "strength_not_positive" when Vn underflows.
RoundHollowShearResult round_hollow_shear(const RoundHollowShearInput& in);

}  // namespace kelvaron::shear
