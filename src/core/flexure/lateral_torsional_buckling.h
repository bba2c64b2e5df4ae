#pragma once
// Plastic moment and lateral-torsional buckling of compact doubly symmetric I
// members and channels bent about the strong axis, clause 10-2-5-2 of the
// national building regulations, part 10 (1401).
//
// Compactness (table 10-2-2-3), flange ratio bf/(2 tf) for an I, bf/tf for a
// channel; web ratio h/tw:
//   lambda_pf = 0.38 sqrt(E/Fy)   lambda_rf = 1.0 sqrt(E/Fy)
//   lambda_pw = 3.76 sqrt(E/Fy)   lambda_rw = 5.7 sqrt(E/Fy)
// Only sections with a compact flange and a compact web are covered.
//
//   Mp  = Fy Zx / 10^6                                   kN.m
//   Lp  = 1.76 ry sqrt(E/Fy)
//   rts = sqrt(sqrt(Iy Cw) / Sx),  h0 = d - tf
//   c   = 1 for an I, (h0/2) sqrt(Iy/Cw) for a channel
//   Lr  = 1.95 rts E/(0.7 Fy) sqrt(Jc/(Sx h0) + sqrt((Jc/(Sx h0))^2 + 6.76 (0.7 Fy/E)^2))
//   Mr  = 0.7 Fy Sx / 10^6
//   Lb <= Lp:       Mn = Mp                                         (yielding)
//   Lp < Lb <= Lr:  Mn = min(Cb (Mp - (Mp - Mr)(Lb - Lp)/(Lr - Lp)), Mp)
//   Lb > Lr:        Fcr = Cb pi^2 E/(Lb/rts)^2 sqrt(1 + 0.078 Jc/(Sx h0) (Lb/rts)^2)
//                   Mn = min(Fcr Sx / 10^6, Mp)
// Lengths in mm, stresses in MPa. No resistance factor is applied here.
#include <optional>
#include <vector>

#include "core/common/rule_error.h"
#include "core/flexure/element_status.h"
#include "core/flexure/profile_tables.h"

namespace kelvaron::flexure {

inline constexpr double kFlangeCompactFactor = 0.38;   // lambda_pf / sqrt(E/Fy)
inline constexpr double kFlangeNoncompactFactor = 1.0;  // lambda_rf / sqrt(E/Fy)
inline constexpr double kWebCompactFactor = 3.76;       // lambda_pw / sqrt(E/Fy)
inline constexpr double kWebNoncompactFactor = 5.7;     // lambda_rw / sqrt(E/Fy)
inline constexpr double kLpFactor = 1.76;
inline constexpr double kLrFactor = 1.95;
inline constexpr double kResidualStressFactor = 0.7;  // Mr = 0.7 Fy Sx
inline constexpr double kLrRootTerm = 6.76;
inline constexpr double kFcrTorsionTerm = 0.078;
inline constexpr double kNmmPerkNm = 1.0e6;

enum class LimitState { Yielding, InelasticBuckling, ElasticBuckling };

enum class SectionKind { RolledI, BuiltUpI, Channel };

// ---- Compactness gate ------------------------------------------------------

struct CompactnessInput {
    double bf = 0.0, tf = 0.0, h = 0.0, tw = 0.0;
    double E = 0.0, Fy = 0.0;
    bool is_channel = false;
};

struct Compactness {
    double flange_ratio = 0.0;  // bf/tf (channel) or bf/(2 tf)
    double lambda_pf = 0.0, lambda_rf = 0.0;
    double web_ratio = 0.0;  // h/tw
    double lambda_pw = 0.0, lambda_rw = 0.0;
    ElementStatus flange = ElementStatus::Slender;
    ElementStatus web = ElementStatus::Slender;
    bool compact = false;  // both compact
};

// Classifies flange and web. Refuses with "zero_division" when a thickness,
// E or Fy is not greater than zero or bf, h are negative.
Compactness check_compactness(const CompactnessInput& in);

// The refusal of a section that is not compact: code "not_compact", values
// {flange status, web status} as numbers of ElementStatus.
class NotCompactError : public RuleError {
public:
    explicit NotCompactError(const Compactness& c)
        : RuleError("not_compact", {static_cast<double>(c.flange), static_cast<double>(c.web)}),
          compactness_(c) {}
    const Compactness& compactness() const { return compactness_; }

private:
    Compactness compactness_;
};

// ---- Section quantities ----------------------------------------------------

// What the rule reads of a section. ry_row and rts_row are a channel row's
// own values (unused for the I kinds).
struct LtbSection {
    SectionKind kind = SectionKind::RolledI;
    double bf = 0.0, tf = 0.0, h = 0.0, tw = 0.0, d = 0.0;
    double A = 0.0, Zx = 0.0, Sx = 0.0, Iy = 0.0, J = 0.0, Cw = 0.0;
    double Ix = 0.0;  // built-up I only (Sx = Ix/(d/2)); 0 where not computed
    double ry_row = 0.0, rts_row = 0.0;
};

// An I built up from two equal flange plates bf x tf and a web plate h x tw
// (h the web height between the flanges).
struct PlateI {
    double bf = 0.0, tf = 0.0, h = 0.0, tw = 0.0;
};

LtbSection rolled_i_section(const IProfileRow& row);
// False for a section whose Iy, Cw or (a channel) table ry or rts is absent
// from its table row: its lateral-torsional buckling cannot be evaluated.
bool has_lateral_torsional_values(const LtbSection& s);
LtbSection channel_section(const ChannelRow& row);
// d = h + 2 tf; A, Ix, Sx, Zx and Iy of the I of core/sections
// (A = 2 bf tf + h tw, Ix = bf tf^3/6 + tw h^3/12 + 2 bf tf (h/2 + tf/2)^2,
// Sx = Ix/(d/2), Zx = bf tf (h + tf) + tw h^2/4, Iy = (2 tf bf^3 + h tw^3)/12);
// J = (2 bf tf^3 + h tw^3)/3, Cw = Iy h0^2/4 with h0 = d - tf, the distance
// between the flange centroids.
// Refuses with "<name>_not_positive" for a plate dimension not above zero.
LtbSection built_up_i_section(const PlateI& plates);

// ---- The rule ----------------------------------------------------------------

struct LtbInput {
    LtbSection section;
    double E = 0.0, Fy = 0.0, Cb = 1.0, Lb = 0.0;
};

// 1.76 ry sqrt(E/Fy): the limiting unbraced length for yielding, mm.
// Refuses with "zero_division" unless ry, E and Fy are greater than zero.
double Lp(double ry, double E, double Fy);

// Fy Zx / 10^6, kN.m, multiplied before dividing.
double plastic_moment(double Fy, double Zx);

// Everything of one evaluation, for the result rows and the charts. The
// input is held with the result so that a chart drawn later uses exactly
// the values of the result.
struct LtbResult {
    LtbInput input;
    Compactness compactness;
    double h0 = 0.0;   // d - tf
    double c = 1.0;    // torsion term factor
    double ry = 0.0;   // sqrt(Iy/A), or the channel row's ry
    double Lp = 0.0;   // mm
    double rts = 0.0;  // sqrt(sqrt(Iy Cw)/Sx), mm
    double term1 = 0.0;  // J c/(Sx h0)
    double term2 = 0.0;  // sqrt(term1^2 + 6.76 (0.7 Fy/E)^2)
    double Lr = 0.0;   // mm
    double Mp = 0.0;   // kN.m
    double Mr = 0.0;   // kN.m
    std::optional<double> Fcr;  // MPa, in the elastic range only
    double Mn = 0.0;   // kN.m
    LimitState state = LimitState::Yielding;
};

// The rule with its guards and compactness gate. Refuses with
//   "E_not_positive", "Fy_not_positive", "Cb_not_positive", "Lb_negative";
//   "zero_division" when Sx, h0, Iy, Cw or A is not greater than zero (a
//   channel also its row's rts or ry, or c), or when rts, term1 or term2
//   come out not greater than zero;
//   NotCompactError when flange or web is not compact;
//   "non_finite_result" when a result overflows.
LtbResult calculate_ltb(const LtbInput& in);

// calculate_ltb without the compactness gate (the classes are still given in
// `compactness`), for callers that treat flange local buckling themselves.
LtbResult lateral_torsional_strength(const LtbInput& in);

// ---- The strength curve -----------------------------------------------------

// Mn and its limit state at any Lb >= 0 with the Lp, Lr, Mp, Mr, rts, term1,
// Sx, E and Cb of `r` (the three ranges of calculate_ltb). Refuses a
// negative Lb with "Lb_negative".
struct CurvePoint {
    double Lb = 0.0;      // mm
    double lambda = 0.0;  // Lb/rts
    double Mn = 0.0;      // kN.m
    LimitState state = LimitState::Yielding;
};
CurvePoint nominal_moment_at(const LtbResult& r, double Lb);

// Largest difference of the two sides at Lr taken as continuous, kN.m.
inline constexpr double kCurveStepTolerance = 1e-6;

// The curves of strength against unbraced length (Lb) and against
// slenderness (lambda = Lb/rts) of one held result.
struct LtbCurve {
    std::vector<CurvePoint> points;
    // At Lr, when Lr > Lp: the end of the inelastic line min(Cb Mr, Mp) and
    // the elastic value min(Fcr(Lr) Sx/10^6, Mp). Lr's constants 1.95 and
    // 6.76 round pi/sqrt(2.6) and 2.6^2, so the two differ slightly.
    double inelastic_at_Lr = 0.0;
    double elastic_at_Lr = 0.0;
    // Set when they differ by more than kCurveStepTolerance: the point nearest
    // to Lr (the first of two equally near) then takes the elastic value.
    std::optional<std::size_t> adjusted_point;
};

// `count` points evenly spaced from Lb = 0 to Lb = 2 Lr, both ends included,
// by nominal_moment_at. Refuses count < 2 with "count_too_small".
LtbCurve ltb_curve(const LtbResult& r, int count = 200);

}  // namespace kelvaron::flexure
