#pragma once
// Checks of an eccentrically braced frame: the link beam as the yielding
// element (seismic chapter of part 10, 1401, and AISC 341 F3) and the brace
// that meets it.
//
// Link beam (e link length, e_m = e/1000 m, root = sqrt(E/(Ry Fy))):
//   width-to-thickness   I web  h/tw = hw/tw <= λhd: Ca = |Pu|/(Ry Fy Ag/1000);
//                               Ca <= 0.113: 2.45 (1 − 1.04 Ca) root, else
//                               max(2.26 (1 − 0.38 Ca) root, 1.56 root)
//                        I flange bf/(2 tf) <= 0.30 root (λhd), a short link
//                               (e_m <= 1.6 Mp/Vp) 0.38 root (λmd)
//                        box walls (B − 2t)/t <= 0.55 root, a short link 0.64 root;
//                               Iy/Ix > 0.67
//   strengths            Mp = Fy Zx/10⁶, Vp = 0.6 Fy Alw/1000 (Alw: hw tw, box 2 (B − 2t) t)
//   axial reduction      Py = Fy Ag/1000; Pu/Py > 0.15: Vp·sqrt(1 − (Pu/Py)²),
//                        Mp·(1 − Pu/Py)/0.85; Pu/Py >= 1 leaves the link no
//                        strength and is refused (RuleError "link_axial_above_yield")
//   shear                |Vu| <= φVn = 0.9 min(Vp, 2 Mp/e_m)
//   length (Pu/Py > 0.15) ρ′ = (|Pu|/Py)/(|Vu|/Vy), Vy = 0.6 Fy Alw/1000;
//                        e_m <= 1.6 Mp/Vp (ρ′ <= 0.5), else 1.6 Mp/Vp (1.15 − 0.3 ρ′),
//                        held at 0 or more; Vu = 0 makes ρ′ unbounded and the
//                        limit 0
//   rotation             γp = (L_beam/e)(Δp/H), Δp = (Cd − 1) Δe, Cd = 4;
//                        allowed 0.08 for e_m <= 1.6 Mp/Vp, 0.02 for e_m >= 2.6 Mp/Vp,
//                        straight between them
//   stiffeners (I)       end: both sides, width 0.5 bf − tw, thickness max(10, 0.75 tw);
//                        intermediate: width 0.5 bf − tw, thickness max(10, tw), spacing
//                        30 tw − h/5 at γp >= 0.08, 52 tw − h/5 at γp <= 0.02, straight
//                        between; 1.5 bf from each end for e_m in (1.6, 5] Mp/Vp;
//                        none beyond 5 Mp/Vp; both web sides when hw > 650 mm
//   stiffeners (box)     end: width 0.5 B, thickness max(12, 0.75 t), length B − 2t;
//                        intermediate for a short link with h/tw > 0.67 root:
//                        spacing 20 t − (B − 2t)/8
//   stiffener welds      W = min(Fy_stif, 0.6 Ew)·width·thickness/1000 kN on the web,
//                        0.25 W on a flange; size a = W·1000/(0.75·0.707·2·ℓ·0.6 Ew)
//                        with ℓ = h − 2 tf − 100 (web), bf − tw − 100 (flange),
//                        B − 2t − 100 (box); no length, no size
//   lateral bracing      e <= Lp = 1.76 ry sqrt(E/Fy) (10-2-5)
//   flexure              |Mu| <= φMn = 0.9 Fy Zx/10⁶ (without the axial reduction)
//   interaction (H1-1)   n = |Pu|/φPn; n >= 0.2: n + 8/9 |Mu|/φMn, else n/2 + |Mu|/φMn,
//                        <= 1; a capacity of 0 fails the check without a ratio
// Brace: |Pu| <= φPn and the interaction with its own φMn = 0.9 Fy Zx/10⁶.
#include <optional>
#include <vector>

#include "core/braced/ebf_loads.h"
#include "core/braced/ebf_section.h"

namespace kelvaron::braced {

inline constexpr double kPhiShear = 0.9;
inline constexpr double kAxialReductionLimit = 0.15;   // Pu/Py above it reduces Vp and Mp
inline constexpr double kCaWebLimit = 0.113;
inline constexpr double kShortLinkRatio = 1.6;         // e1 = 1.6 Mp/Vp
inline constexpr double kFlexuralLinkRatio = 2.6;      // e2 = 2.6 Mp/Vp
inline constexpr double kLongLinkRatio = 5.0;          // e3 = 5 Mp/Vp
inline constexpr double kRotationShortLink = 0.08;     // rad
inline constexpr double kRotationFlexuralLink = 0.02;  // rad
inline constexpr double kDeflectionAmplification = 4.0;  // Cd
inline constexpr double kBoxInertiaRatio = 0.67;
inline constexpr double kDoubleSidedWebHeight = 650.0;  // mm
inline constexpr double kWeldFreeLength = 100.0;        // 50 mm left free at each end
inline constexpr double kWeldSizeFactor = 0.75 * 0.707 * 2;  // φ, throat, two fillets

// The electrodes the designer offers (E60, E70, E80 of core/welded).
bool is_listed_electrode(double Ew);

struct EbfInteraction {
    std::optional<double> ratio;  // empty when a capacity is 0
    bool large_axial = false;     // |Pu|/φPn >= 0.2
    bool ok = false;
};

// The interaction of H1-1 with magnitudes |Pu| and |Mu|.
EbfInteraction ebf_interaction(double Pu, double phiPn, double Mu, double phiMn);

// What a check adds to the warnings, with its numbers in the order named.
enum class EbfNote {
    ElectrodeNotListed,         // Ew
    BraceSlendernessAbove200,   // KL/r
    LinkSlendernessAbove200,    // KL/r
    FlangeShortLinkException,   // λmd, e_m, 1.6 Mp/Vp
    WebShortLinkException,      // λmd, e_m, 1.6 Mp/Vp (box)
    InertiaRatio,               // Iy/Ix
    WebSlenderness,             // h/tw, the limit that judged it (λhd, or λmd of a short box)
    FlangeSlenderness,          // b/tf, the limit that judged it (λhd, or λmd of a short link)
    ShearDemand,                // |Vu|, φVn
    LinkLength,                 // e_m, limit (m)
    LinkLengthUnboundedRho,     // (Vu = 0 with Pu != 0)
    DriftNotPositive,           // (γp = 0)
    Rotation,                   // γp, allowed
    IntermediateSpacingNotPositive,  // s
    WeldLengthNotPositive,      // 0 web / 1 flange, ℓ
    BraceCompression,           // |Pu|, φPn
    LinkCompression,            // |Pu|, φPn
    LateralBracing,             // e_m, Lp (m)
    LinkFlexure,                // |Mu|, φMn
    LinkInteraction,            // ratio
    BraceInteraction,           // ratio
    LinkInteractionNoCapacity,  // φPn, φMn
    BraceInteractionNoCapacity, // φPn, φMn
};

struct EbfNoteEntry {
    EbfNote note;
    std::vector<double> values;
};

struct EbfBraceInput {
    EbfSectionInput section;
    EbfMaterial material;
    double K = 1.0;
    double L = 0.0;  // mm
    EbfRequiredForces forces;
};

struct EbfBraceResult {
    EbfSectionProperties props;
    EbfBuckling buckling;
    EbfRequiredForces forces;
    bool compression_ok = false;
    double Mn = 0, phiMn = 0;  // kN·m
    EbfInteraction interaction;
    std::vector<EbfNoteEntry> notes;
};

EbfBraceResult check_ebf_brace(const EbfBraceInput& in);

struct EbfLinkInput {
    EbfSectionInput section;
    EbfMaterial material;
    double e = 0;        // link length, mm
    double H = 0;        // storey height, mm
    double L_beam = 0;   // span of the beam holding the link, mm
    double delta_e = 0;  // elastic storey drift, mm (0 or less: no rotation)
    double Fy_stif = 0;  // stiffener plates, MPa
    double Ew = 0;       // electrode tensile strength, MPa
    EbfRequiredForces forces;
};

enum class EbfLinkClass {
    Shear,         // e_m <= e1
    Intermediate,  // e1 < e_m < e2 (allowed rotation between the two)
    Flexural,      // e_m >= e2
};

// Intermediate web stiffeners of an I link by its length.
enum class IntermediateStiffening {
    Spacing,                // e_m <= e1: at most the spacing
    EndDistanceAndSpacing,  // e1 < e_m <= e2: 1.5 bf from each end and the spacing
    EndDistance,            // e2 < e_m <= e3: 1.5 bf from each end
    NotNeeded,              // e_m > e3 (a box link without them)
};

struct EbfWeld {
    double strength = 0;          // kN
    double length = 0;            // mm, the weld length ℓ
    std::optional<double> size;   // mm; empty where ℓ <= 0
};

struct EbfLinkResult {
    EbfSectionProperties props;
    EbfBuckling buckling;
    EbfRequiredForces forces;
    double root = 0;  // sqrt(E/(Ry Fy))
    double e_m = 0;   // m

    // width-to-thickness
    double Ca = 0;
    double web_slenderness = 0;
    double web_lambda_hd = 0;
    std::optional<double> web_lambda_md;     // box
    std::optional<double> flange_slenderness;  // I
    std::optional<double> flange_lambda_hd;    // I
    std::optional<double> flange_lambda_md;    // I
    double Mp_plain = 0, Vp_plain = 0;  // before the axial reduction
    double short_link_bound = 0;        // 1.6 Mp/Vp before the reduction, m
    bool short_link = false;
    bool web_ok = false;
    std::optional<bool> flange_ok;  // I
    double inertia_ratio = 0;
    bool inertia_ok = false;

    // strengths
    double Py = 0, axial_ratio = 0;
    bool axial_reduced = false;
    double Vp = 0, Mp = 0;  // after the reduction, kN and kN·m
    double Vn = 0, phiVn = 0;
    bool shear_ok = false;

    // length
    bool length_tested = false;
    std::optional<double> rho;  // ρ′; empty: unbounded (Vu = 0)
    double length_limit = 0;    // m
    bool length_ok = true;

    // rotation
    double delta_p = 0, gamma_p = 0;
    double e1 = 0, e2 = 0, e3 = 0;  // m
    EbfLinkClass link_class = EbfLinkClass::Shear;
    double gamma_allowed = 0;
    bool rotation_ok = false;

    // stiffeners
    double end_width = 0, end_thickness = 0;
    std::optional<double> end_length;  // box
    std::optional<double> intermediate_width, intermediate_thickness;  // I
    std::optional<double> intermediate_spacing;
    std::optional<double> end_to_intermediate;  // 1.5 bf (I)
    IntermediateStiffening stiffening = IntermediateStiffening::NotNeeded;
    int stiffener_sides = 1;  // I: 2 when hw > 650 mm
    EbfWeld weld_web_end;
    std::optional<EbfWeld> weld_flange_end, weld_web_intermediate, weld_flange_intermediate;
    // box with intermediate stiffeners: their weld size (from the end weld)
    std::optional<double> box_intermediate_weld_size;

    // strength checks
    bool compression_ok = false;
    double Lp = 0;  // mm
    bool lateral_ok = false;
    double Mn = 0, phiMn = 0;
    bool flexural_ok = false;
    EbfInteraction interaction;

    std::vector<EbfNoteEntry> notes;
};

// Refuses: the section and material refusals of ebf_section.h, a link length,
// storey height or beam span that is not positive ("link_length_not_positive",
// "storey_height_not_positive", "beam_span_not_positive"), a stiffener yield
// stress or electrode strength that is not positive
// ("stiffener_yield_not_positive", "electrode_strength_not_positive"), a
// stiffener width 0.5 bf − tw that is not positive
// ("stiffener_width_not_positive"), Pu/Py >= 1 ("link_axial_above_yield").
EbfLinkResult check_ebf_link(const EbfLinkInput& in);

}  // namespace kelvaron::braced
