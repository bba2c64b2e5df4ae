#pragma once
// Nominal shear strength of a web, or of another plate element in shear,
// clause 10-2-6 of the national building regulations, part 10 (1401).
//
// Web plate shear buckling coefficient kv:
//   I and channel webs without transverse stiffeners   kv = 5.34
//   with transverse stiffeners at clear spacing a      kv = 5 + 5/(a/h)²  when a/h <= 3
//                                                       kv = 5.34          when a/h > 3
//   tee stems, single-angle legs, weak-axis shear       kv = 1.2
//   rectangular hollow sections, boxes, other sections  kv = 5
//   (round hollow sections use no kv; see round_hollow.h)
//
// Limits of the slenderness λ (h/tw, b/t or h/t):
//   λp = 1.10·√(kv·E/Fy)      λr = 1.37·√(kv·E/Fy)
//
// Web shear coefficient Cv2, the shear buckling ladder (10-2-6-2-2, 10-2-6-3,
// 10-2-6-4, 10-2-6-6); both bounds belong to the lower range:
//   λ <= λp          Cv2 = 1.0                       shear yielding
//   λp < λ <= λr     Cv2 = 1.10·√(kv·E/Fy) / λ       inelastic shear buckling
//   λ > λr           Cv2 = 1.51·kv·E / (Fy·λ²)       elastic shear buckling
//
// Web shear coefficient Cv1 of I and channel webs without tension-field
// action (10-2-6-2-1):
//   rolled I with h/tw <= 2.24·√(E/Fy)               Cv1 = 1.0
//   otherwise h/tw <= 1.10·√(kv·E/Fy)                Cv1 = 1.0
//             h/tw >  1.10·√(kv·E/Fy)                Cv1 = 1.10·√(kv·E/Fy) / (h/tw)
//   (there is no elastic range: Cv1 never takes the 1.51 form)
//
// Nominal strength:  Vn = 0.6·Fy·Aw·Cv / 1000   kN   (Fy in MPa, Aw in mm²)
//
// Lengths in mm, stresses in MPa. No resistance factor is applied here.
#include <optional>
#include <string_view>

namespace kelvaron::shear {

inline constexpr double kKvUnstiffenedWeb = 5.34;
inline constexpr double kKvTeeOrAngle = 1.2;
inline constexpr double kKvWeakAxis = 1.2;
inline constexpr double kKvHollowOrBox = 5.0;
// Largest stiffener spacing ratio a/h that still stiffens the panel.
inline constexpr double kMaxStiffenedAspectRatio = 3.0;

inline constexpr double kCompactLimitFactor = 1.10;     // λp = 1.10·√(kv·E/Fy)
inline constexpr double kNonCompactLimitFactor = 1.37;  // λr = 1.37·√(kv·E/Fy)
inline constexpr double kElasticBucklingFactor = 1.51;  // Cv2 = 1.51·kv·E/(Fy·λ²)
inline constexpr double kRolledICompactFactor = 2.24;   // h/tw <= 2.24·√(E/Fy)
inline constexpr double kShearYieldFactor = 0.6;        // Vn = 0.6·Fy·Aw·Cv

// a/h of a web panel between transverse stiffeners. Refuses a or h not
// positive ("a_not_positive", "h_not_positive") and a ratio that overflows
// ("a_over_h_not_finite").
double panel_aspect_ratio(double a, double h);

// kv of a stiffened I or channel web from a/h: 5 + 5/(a/h)² up to and with
// a/h = 3, else 5.34. Refuses a/h not positive ("a_over_h_not_positive").
double stiffened_web_kv(double a_over_h);

// True when the stiffeners at a/h count (a/h <= 3), so kv takes the
// 5 + 5/(a/h)² form.
bool stiffeners_count(double a_over_h);

// Where the kv of an I or channel web came from.
enum class WebKvCase {
    Unstiffened,            // no transverse stiffeners: 5.34
    StiffenedPanel,         // a/h <= 3: 5 + 5/(a/h)²
    StiffenersTooFarApart,  // a/h > 3: 5.34
};

struct WebKvInput {
    bool has_stiffeners = false;
    double a = 0;  // clear stiffener spacing, mm; read only with stiffeners
    double h = 0;  // clear web height, mm; read only with stiffeners
};

struct WebKv {
    double kv = kKvUnstiffenedWeb;
    WebKvCase kv_case = WebKvCase::Unstiffened;
    std::optional<double> a_over_h;  // with stiffeners only
};

// kv of an I or channel web, with or without transverse stiffeners. With
// stiffeners refuses a or h not positive and an a/h that overflows
// (see panel_aspect_ratio).
WebKv web_kv(const WebKvInput& in);

struct ShearLimits {
    double sqrt_kv_E_Fy = 0;  // √(kv·E/Fy)
    double lambda_p = 0;      // 1.10·√(kv·E/Fy)
    double lambda_r = 0;      // 1.37·√(kv·E/Fy)
};

// λp and λr. Refuses kv, E or Fy not positive ("kv_not_positive",
// "E_not_positive", "Fy_not_positive"); throws NonFiniteValue on overflow.
ShearLimits shear_slenderness_limits(double kv, double E, double Fy);

// 2.24·√(E/Fy), the web slenderness up to which a rolled I web is compact.
double rolled_i_compact_limit(double E, double Fy);

// The three ranges of the ladder.
enum class ShearBucklingState {
    YieldingCompact,      // λ <= λp
    BucklingNonCompact,   // λp < λ <= λr
    BucklingSlender,      // λ > λr
};

struct ShearBucklingLadder {
    ShearLimits limits;
    double cv2 = 0;
    ShearBucklingState state = ShearBucklingState::YieldingCompact;
};

// Cv2 and its range for slenderness `lambda`. Refuses a negative λ
// ("lambda_negative") and kv, E or Fy not positive.
ShearBucklingLadder shear_buckling_ladder(double lambda, double kv, double E, double Fy);

// The section kinds of 10-2-6-2-1.
enum class WebSectionKind {
    RolledI,         // rolled I shape: compact up to h/tw = 2.24·√(E/Fy)
    OtherIOrChannel, // built-up I and channel sections
};

// "Rolled I-Shape" -> RolledI; any other text -> OtherIOrChannel.
WebSectionKind parse_web_section_kind(std::string_view english_item);

// Which line of Cv1 applies.
enum class Cv1Branch {
    CompactRolledI,   // rolled I with h/tw <= 2.24·√(E/Fy): 1.0
    WithinWebLimit,   // h/tw <= 1.10·√(kv·E/Fy): 1.0
    Buckling,         // 1.10·√(kv·E/Fy) / (h/tw)
};

// The state of a web without tension-field action.
enum class WebShearState {
    CompactRolledI,         // rolled I with h/tw <= 2.24·√(E/Fy)
    Compact,                // other I or channel, h/tw <= 1.10·√(kv·E/Fy)
    CompactRolledIByWebLimit,  // rolled I past 2.24·√(E/Fy), h/tw <= 1.10·√(kv·E/Fy)
    SlenderRolledI,         // rolled I beyond both limits
    Slender,                // other I or channel beyond 1.10·√(kv·E/Fy)
};

struct WebCv1Input {
    WebSectionKind kind = WebSectionKind::OtherIOrChannel;
    double h_tw = 0;  // h/tw, h the clear web height d − 2·tf
    double kv = kKvUnstiffenedWeb;
    double E = 0, Fy = 0;
};

struct WebCv1 {
    ShearLimits limits;             // 1.10 and 1.37 ·√(kv·E/Fy)
    double rolled_limit = 0;        // 2.24·√(E/Fy)
    // The limits of the line that decided, as a result shows them: both
    // 2.24·√(E/Fy) for a rolled I within it, else λp and λr above (a rolled
    // I past 2.24·√(E/Fy) is judged against 1.10·√(kv·E/Fy) like any web).
    double shown_lambda_p = 0, shown_lambda_r = 0;
    double cv1 = 0;
    Cv1Branch branch = Cv1Branch::WithinWebLimit;
    WebShearState state = WebShearState::Compact;
};

// Cv1 of an I or channel web without tension-field action. Refuses a negative
// h/tw ("h_tw_negative") and kv, E or Fy not positive.
WebCv1 web_shear_cv1(const WebCv1Input& in);

// 0.6·Fy·Aw·Cv/1000 in kN. Refuses Fy or Aw not positive, Cv outside [0, 1]
// ("cv_out_of_range") and a strength of zero, from Cv = 0 or an underflow
// ("strength_not_positive"); throws NonFiniteValue on overflow.
double nominal_shear_strength(double Fy, double Aw, double Cv);

// Refuses ("strength_not_positive") a strength that is not a positive
// finite number; returns it. Every shear strength passes this before it is
// returned.
double require_positive_strength(double Vn);

}  // namespace kelvaron::shear
