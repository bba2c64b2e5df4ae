#pragma once
// Fillet weld design rules, clause 10-2-9 of the national building
// regulations, part 10 (1401).
//
//   Weld metal       Fue from the electrode (E60 430, E70 490, E80 550 MPa)
//                    or a typed value
//   Minimum size     3 mm for t <= 6, 5 mm for 6 < t <= 12, 6 mm for
//                    12 < t <= 20, 8 mm for t > 20; at least 5 mm under
//                    dynamic loading (also with the thickness ignored)
//   Maximum size     t for t < 6 mm, t - 2 for t >= 6 mm; a leg above t is
//                    reported on its own as well
//   Minimum length   4 a
//   Long welds       L > 100 a: beta = 1.2 - 0.002 L/a, held in [0.6, 1.0],
//                    Le = beta L; beyond L = 300 a the effective length is
//                    180 a, so Le never exceeds 180 a
//   Throat           te = 0.707 a; unequal legs a1, a2: a1 a2 / sqrt(a1^2 + a2^2)
//   Strength         phi Rn = phi 0.6 Fue te Le, phi = 0.75; as a stress the
//                    design stress phi 0.6 Fue
//
// A rule that is not met never stops a design: it adds a WeldWarning and the
// calculation goes on. Lengths in mm, stresses in MPa, forces in kN.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace kelvaron::welded {

inline constexpr double kPhiWeld = 0.75;
inline constexpr double kShearStrengthRatio = 0.6;  // nominal weld stress 0.6 Fue
inline constexpr double kThroatRatio = 0.707;       // equal-leg throat / leg

// Minimum fillet size by the thicker part joined (mm).
inline constexpr double kMinSizeThin = 3.0;       // t <= 6
inline constexpr double kMinSizeMedium = 5.0;     // 6 < t <= 12
inline constexpr double kMinSizeThick = 6.0;      // 12 < t <= 20
inline constexpr double kMinSizeVeryThick = 8.0;  // t > 20
inline constexpr double kThinPlateLimit = 6.0;
inline constexpr double kMediumPlateLimit = 12.0;
inline constexpr double kThickPlateLimit = 20.0;
inline constexpr double kMinSizeDynamic = 5.0;
// Plates of kThinPlateLimit and more: the weld stays this far below the edge.
inline constexpr double kEdgeClearance = 2.0;

inline constexpr double kMinLengthRatio = 4.0;         // L >= 4 a
inline constexpr double kLongWeldRatio = 100.0;        // reduction for L > 100 a
inline constexpr double kBetaIntercept = 1.2;
inline constexpr double kBetaSlope = 0.002;
inline constexpr double kBetaMin = 0.6;
inline constexpr double kBetaMax = 1.0;
inline constexpr double kMaxEffectiveLengthRatio = 180.0;  // Le <= 180 a (L > 300 a)

// ---------------------------------------------------------------- electrodes

enum class Electrode { E60, E70, E80 };

struct ElectrodeStrength {
    Electrode electrode;
    std::string_view name;  // as listed: "E60", "E70", "E80"
    double Fue;             // ultimate strength of the weld metal, MPa
};

// The electrode table in its list order.
inline constexpr std::array<ElectrodeStrength, 3> kElectrodeStrengths{{
    {Electrode::E60, "E60", 430.0},
    {Electrode::E70, "E70", 490.0},
    {Electrode::E80, "E80", 550.0},
}};

double electrode_strength(Electrode electrode);
std::string_view electrode_name(Electrode electrode);

// The electrode named exactly `name`, or nothing.
std::optional<Electrode> find_electrode(std::string_view name);

// The electrode of a list item; an unknown text takes E60, the item that the
// list selects by default.
Electrode parse_electrode(std::string_view name);

// Which weld metal strength a design uses: the typed value while `custom` is
// set, else the electrode's.
struct FueChoice {
    Electrode electrode = Electrode::E60;
    bool custom = false;
    double custom_Fue = 0.0;  // MPa, read only while `custom`
};

// Fue of `choice`. A typed value that is not a finite number above zero is
// refused with RuleError(`refusal_code`, {value}).
double weld_metal_strength(const FueChoice& choice, std::string_view refusal_code);

// ------------------------------------------------------------ size and length

// The plate thickness that bounds the weld size. While `ignored` the
// thickness sets no maximum and no minimum beyond the 3 mm (or dynamic
// 5 mm) of every weld.
struct PlateThickness {
    double t = 0.0;  // mm, read only while not ignored
    bool ignored = false;
};

struct WeldSizeLimits {
    double min_size = kMinSizeThin;   // mm
    std::optional<double> max_size;   // mm; empty while the thickness is ignored
};

// Minimum and maximum fillet size. Refuses a counted thickness that is not a
// finite number above zero ("plate_thickness_not_positive").
WeldSizeLimits weld_size_limits(const PlateThickness& plate, bool dynamic_loading = false);

enum class WarningKind {
    TooSmall,          // value: the minimum size
    ExceedsThickness,  // value: t
    TooLarge,          // value: the maximum size
    TooShort,          // value: the minimum length 4 a
    Reduced,           // value: beta (1.2 - 0.002 L/a)
    Capped,            // value: 180 a / L, the share of L that counts once Le = 180 a
};

// What a warning is about: the single leg or length of a window, or one of
// the two legs (a1, a2) and two lengths (longitudinal, transverse) of a
// fillet weld that has them.
enum class WarningSubject { Weld, LegA1, LegA2, Longitudinal, Transverse };

struct WeldWarning {
    WarningKind kind;
    WarningSubject subject;
    double value;

    bool operator==(const WeldWarning& o) const
    {
        return kind == o.kind && subject == o.subject && value == o.value;
    }
};

// True when `warnings` holds one of `kind` (about `subject`, when given).
bool has_warning(const std::vector<WeldWarning>& warnings, WarningKind kind,
                 std::optional<WarningSubject> subject = std::nullopt);

// True when `warnings` holds a size warning (too small, exceeds thickness,
// too large) about `subject`, or about any leg when none is given.
bool has_size_warning(const std::vector<WeldWarning>& warnings,
                      std::optional<WarningSubject> subject = std::nullopt);

struct WeldLeg {
    WarningSubject subject;
    double a;  // mm
};

// Appends the size warnings of `legs` in the rule order: every too-small
// warning, then every exceeds-thickness warning, then every too-large one,
// each kind in the order of `legs`. A leg equal to a limit passes.
void add_size_warnings(std::vector<WeldWarning>& warnings, const WeldSizeLimits& limits,
                       const PlateThickness& plate, const std::vector<WeldLeg>& legs);

// 4 a, the shortest effective length of a fillet of leg a.
double min_effective_length(double a);

// Appends the too-short warning when 0 < length < 4 a (a length equal to 4 a
// passes; a length of 0 is no weld and is not tested).
void add_length_warning(std::vector<WeldWarning>& warnings, WarningSubject subject,
                        double length, double a);

struct LongWeldReduction {
    double L = 0.0;             // weld length, mm
    double a = 0.0;             // leg, mm
    bool reduced = false;       // L > 100 a
    double beta_rule = 1.0;     // 1.2 - 0.002 L/a held in [0.6, 1.0]; 1 when not reduced
    bool capped = false;        // L > 300 a: Le = 180 a
    double max_length = 0.0;    // 180 a
    // The factor applied, Le / L: beta_rule, or 180 a / L once capped (below
    // 0.6), so that Le = beta L holds for every length.
    double beta = 1.0;
    double Le = 0.0;            // effective length, mm
};

// The long-weld reduction of a length L (>= 0) welded with leg a (> 0).
// Refuses a leg that is not above zero ("weld_size_not_positive") and a
// negative length ("weld_length_negative").
LongWeldReduction long_weld_reduction(double L, double a);

// Appends the reduction warning when the length was reduced: Reduced (beta)
// while beta L counts, Capped (180 a / L) once the length is held at 180 a.
void add_reduction_warning(std::vector<WeldWarning>& warnings, WarningSubject subject,
                           const LongWeldReduction& reduction);

// ------------------------------------------------------------ throat, strength

// 0.707 a.
double effective_throat(double a);

// a1 a2 / sqrt(a1^2 + a2^2): the distance from the root to the face of a
// fillet with legs a1 and a2 (both > 0).
double effective_throat_unequal(double a1, double a2);

// phi 0.6 Fue, the design stress of the weld metal, MPa.
double design_stress(double Fue);

// phi 0.6 Fue te Le / 1000, the design strength in kN of an effective area
// te Le (mm^2).
double design_strength_kN(double Fue, double effective_area);

enum class StressStatus { Safe, Unsafe };

// Safe when sigma <= allowable (equality passes).
StressStatus stress_status(double sigma, double allowable);

}  // namespace kelvaron::welded
