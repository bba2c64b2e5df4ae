#pragma once
// Brace sections of the chevron braced-frame designer: properties, seismic
// width-to-thickness limits, compressive and tensile strength.
//
// Sections (mm): I with equal flanges (d, bf, tw, tf), channel (hw clear web,
// tw, bf from the inner face of the web, tf), single angle (bl, bs, t) and
// square box (B, t). The geometry is the program's one geometry of each shape
// (core/sections, core/compression/single_angle.h).
//
// Seismic width-to-thickness limits, factor·√(E/(Ry·Fy)); "OCBF" takes the
// moderate-ductility limit λmd, "SCBF" the high-ductility limit λhd:
//
//   element            ratio                     λmd    λhd
//   I or channel web   h/tw (h = d − 2tf or hw)  1.49   1.49
//   I flange           b/tf, b = bf/2            0.38   0.30
//   channel flange     b/tf, b = bf (outstanding leg)  0.38   0.30
//   angle legs         max(bl/t, bs/t)           0.38   0.30
//   box walls          (B − 2t)/t                0.76   0.65
//
// With E = 200000, Fy = 360, Ry = 1.15 the root is 21.98: 32.75 (webs),
// 8.35 / 6.59 (flanges, legs), 16.70 / 14.29 (box walls). A ratio above its
// limit is a warning; it never stops the computation.
//
// Compression, clause 10-2-4-3 (core/compression/flexural_buckling.h):
//   KL/r = K·L/r, at most 200; Fe = π²E/(KL/r)²; λc = 4.71·√(E/Fy)
//   Fcr  = 0.658^(Fy/Fe)·Fy       KL/r ≤ λc,  else 0.877·Fe
//   Fcre = 0.658^(Ry·Fy/Fe)·Ry·Fy KL/r ≤ λc (the same boundary), else 0.877·Fe
//   Pn = Fcr·Ag/1000 kN, φPn = 0.9·Pn, checked against Pu_compression;
//   KL/r above 4·√(E/Fy) is a warning.
// A single angle takes the effective slenderness of clause 10-2-4-5 in place
// of K·L/r (core/compression/single_angle.h); K does not enter.
//
// Tension: φPn = 0.9·Fy·Ag/1000 kN, checked against Pu_tension. The expected
// tensile force Ry·Fy·Ag/1000 serves the capacity design of the beam and
// columns (beam_forces.h).
#include "core/braced/braced_common.h"
#include "core/braced/floor_record.h"
#include "core/braced/resistance_factors.h"
#include "core/common/units.h"
#include "core/compression/flexural_buckling.h"

#include <optional>
#include <utility>
#include <vector>

namespace kelvaron::braced {

// Slenderness above 4·√(E/Fy) is warned of.
inline constexpr double kSlendernessWarningFactor = 4.0;

inline constexpr double kWebLimitFactor = 1.49;         // λmd and λhd alike
inline constexpr double kFlangeLimitFactorMd = 0.38;    // flanges and angle legs
inline constexpr double kFlangeLimitFactorHd = 0.30;
inline constexpr double kBoxWallLimitFactorMd = 0.76;
inline constexpr double kBoxWallLimitFactorHd = 0.65;

// √(E/(Ry·Fy)). Refuses E, Ry or Fy not above 0 ("elastic_modulus_not_positive",
// "expected_yield_ratio_not_positive", "yield_stress_not_positive").
double seismic_root(double E, double Ry, double Fy);

// One element's ratio against its two limits and the limit the system takes.
struct ElementCheck {
    double ratio = 0;
    double lambda_md = 0;
    double lambda_hd = 0;
    double limit = 0;  // λmd for OCBF, λhd for SCBF
    bool exceeds() const { return ratio > limit; }
};

// ---- Compression ---------------------------------------------------------------

struct BraceMaterial {
    double E = units::kSteelE;  // MPa
    double Fy = 0;              // MPa
    double Ry = kRyDefault;     // expected-yield ratio
};

struct BraceBucklingInput {
    double L = 0;   // brace length, mm
    double K = 1;   // effective-length factor
    double rx = 0;  // mm
    double ry = 0;  // mm
    double Ag = 0;  // mm²
    Axis axis = Axis::X;  // X takes rx, Y takes ry
    BraceMaterial material;
    double Pu_compression = 0;  // kN
};

struct BraceBuckling {
    double r = 0;              // radius used, mm (ra of an angle; 0 when not reached)
    Number KLr;                // K·L/r, or the effective slenderness of an angle
    Number slenderness_limit;  // 4·√(E/Fy)
    Number lambda_c;           // 4.71·√(E/Fy)
    Number Fe, Fcr, Fcre;      // MPa
    Number Pn, phiPn;          // kN
    compression::BucklingState state = compression::BucklingState::Invalid;
    CheckStatus status = CheckStatus::NotComputed;  // φPn against Pu_compression
    std::vector<Warning> warnings;  // slenderness_above_limit, fcre_not_positive
    // Why there is no strength, checked in this order:
    // "brace_length_not_positive" {L}, "effective_length_factor_not_positive"
    // {K}, "radius_of_gyration_not_positive" {r}, "slenderness_above_200"
    // {KL/r} (200 itself is computed), "yield_stress_not_positive" {Fy},
    // "elastic_modulus_not_positive" {E}, "expected_yield_ratio_not_positive"
    // {Ry}, "area_not_positive" {Ag}. Empty when the strength was computed.
    std::optional<Failure> failure;

    bool valid() const { return !failure.has_value(); }
};

// Never throws for numbers: a failed check gives the result with `failure`.
BraceBuckling calculate_compressive_strength(const BraceBucklingInput& in);

// The same from a slenderness already formed (the effective slenderness of an
// angle): the checks from "slenderness_above_200" on.
BraceBuckling compressive_strength_from_slenderness(double KLr, double Ag, const BraceMaterial& material,
                                                    double Pu_compression);

// ---- Tension -------------------------------------------------------------------

struct BraceTensionInput {
    double Ag = 0;          // mm²
    double Fy = 0;          // MPa
    double Pu_tension = 0;  // kN
};

struct BraceTension {
    Number phiPn_tension;  // 0.9·Fy·Ag/1000, kN
    CheckStatus status = CheckStatus::NotComputed;
    // "area_not_positive" {Ag}, "yield_stress_not_positive" {Fy}.
    std::optional<Failure> failure;
};

BraceTension calculate_tensile_strength(const BraceTensionInput& in);

// Ry·Fy·Ag/1000 kN: the force a yielding brace delivers.
double expected_tensile_force(double Ry, double Fy, double Ag);

// ---- Sections ------------------------------------------------------------------

// What every section function takes besides the dimensions.
struct BraceMember {
    double L = 0;  // brace length, mm
    double K = 1;  // effective-length factor (not used by the angle)
    BraceMaterial material;
    SystemType system = SystemType::SCBF;
    double Pu_compression = 0;  // kN
};

struct ISectionDims {
    double d = 0;   // total depth
    double bf = 0;  // flange width
    double tw = 0;
    double tf = 0;
};

struct ChannelDims {
    double hw = 0;  // clear web height between the flanges
    double tw = 0;
    double bf = 0;  // flange width from the inner face of the web
    double tf = 0;
};

struct AngleDims {
    double bl = 0;  // longer leg
    double bs = 0;  // shorter leg
    double t = 0;
    AngleLeg leg = AngleLeg::LongerLeg;
};

struct BoxDims {
    double B = 0;
    double t = 0;
    Axis axis = Axis::X;  // rx = ry: either gives the same strength
};

struct BraceSectionResult {
    InputType family = InputType::Manual;
    double Ag = 0;          // mm²
    double Ix = 0, Iy = 0;  // mm⁴
    double rx = 0, ry = 0;  // mm
    Number Zx, Zy;          // mm³ (I and box; empty for channel and angle)
    double x_c = 0, y_c = 0;  // mm: I bf/2, d/2; channel x_c, 0; angle x_c, y_c; box B/2, B/2
    Number rz;              // mm, least radius of an angle
    Number Iz;              // mm⁴, least second moment of an angle
    // The angle's clause 10-2-4-5 effective slenderness (also strength.KLr).
    Number effective_slenderness;
    std::optional<ElementCheck> web;  // I and channel
    ElementCheck element;             // flange (I, channel), larger leg (angle), wall (box)
    Number bl_t, bs_t;                // angle leg ratios
    BraceBuckling strength;
    // The local warnings (web first, then the flange, leg or wall), then the
    // strength's.
    std::vector<Warning> warnings;
};

// Each refuses (RuleError) dimensions that are not finite numbers above 0
// ("<name>_not_positive": "d", "bf", "tw", "tf", "hw", "bl", "bs", "t", "B"),
// a section whose plates do not fit ("web_height_not_positive" {d, tf} for
// d ≤ 2·tf, "box_wall_too_thick" {B, t} for t ≥ B/2, "angle_leg_too_short"
// {leg, t} for a leg not wider than t, "angle_legs_swapped" {bl, bs} for
// bl < bs), and E, Fy or Ry not above 0 (seismic_root). A strength that
// cannot be computed (L, K, KL/r above 200) leaves the properties and ratios
// in place with strength.failure set.
// The I and the channel buckle about their weak axis (ry).
BraceSectionResult calculate_i_section_properties(const ISectionDims& dims, const BraceMember& member);
BraceSectionResult calculate_channel_properties(const ChannelDims& dims, const BraceMember& member);
BraceSectionResult calculate_single_angle_properties(const AngleDims& dims, const BraceMember& member);
BraceSectionResult calculate_box_properties(const BoxDims& dims, const BraceMember& member);

// Writes a section result into the brace section of a record: Ag, Ix, Iy, rx,
// ry, Zx, Zy, x_c, y_c, KLr, Fe, Fcr, Fcre, Pn, phiPn, state,
// compression_status, warnings, lambda_md, lambda_hd and the ratios (h_tw and
// b_tf, or bl_t and bs_t, or h_tw holding the box's h/t); c_tensile and
// c_compressive are cleared.
void store_section_result(BraceSection& brace, const BraceSectionResult& result);

// ---- The brace of a stored storey ------------------------------------------------

// The compressive strength of a storey's brace with the length `L_brace`, the
// one every rule uses (brace forces and per-floor results alike): a single
// angle whose bl, bs and t_box are above 0 takes the effective slenderness
// of clause 10-2-4-5 from its own dimensions; every other brace K·L/ry from
// the record's radius (the weak axis). K defaults to 1, E to 200000, Ry to
// 1.15; Pu_compression is the storey's.
BraceBuckling brace_strength(const FloorRecord& floor, double L_brace);

// ---- Brace-type pairing ----------------------------------------------------------

struct BraceTypeUpdate {
    std::vector<std::pair<int, int>> modified_floors;  // floor numbers from 1
    std::vector<Warning> warnings;                     // one modify_pair_formed per pair
};

// From the lowest storey up: an "Invert V" storey directly under a "V"
// storey makes both "Modify Brace", the lower with the role Lower and the
// upper with Upper. A storey joins at most one pair ("Invert V", "V", "V"
// pairs floors 1 and 2 only). Nothing is turned back. Stores through
// update_floor.
BraceTypeUpdate update_brace_types(DataManager& data_manager);

}  // namespace kelvaron::braced
