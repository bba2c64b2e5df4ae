#pragma once
// Sections of an eccentrically braced frame: the brace and the link beam,
// each a doubly symmetric I built from plates or a square box, with their
// flexural-buckling strength (clause 10-2-4-3).
//
//   I:   h = hw + 2 tf, the properties of core/sections (ISectionInput):
//        Ag = 2 bf tf + hw tw, Ix = (bf h³ − (bf − tw) hw³)/12,
//        Iy = (2 tf bf³ + hw tw³)/12, Zx = bf tf (h − tf) + tw hw²/4,
//        Zy = bf² tf/2 + tw² hw/4
//        web: height hw, area Alw = hw tw
//   Box: the properties of core/sections (BoxInput): Ag = 4 t (B − t),
//        Ix = Iy = (B⁴ − (B − 2t)⁴)/12, Zx = Zy = (B³ − (B − 2t)³)/4
//        webs: height B − 2t, area Alw = 2 (B − 2t) t
//   r = min(rx, ry), KL/r = K L / r (the link: K = 1 and L = e)
//   Fe = π² E/(KL/r)², Fcr = 0.658^(Fy/Fe) Fy for KL/r <= 4.71 sqrt(E/Fy),
//   else 0.877 Fe; Pn = Fcr Ag/1000 kN, φPn = 0.9 Pn; KL/r above 200 has
//   no strength (φPn = 0).
//
// Lengths mm, areas mm², second moments mm⁴, moduli mm³, stresses MPa,
// forces kN.
#include <optional>
#include <string_view>

#include "core/compression/flexural_buckling.h"
#include "core/braced/resistance_factors.h"

namespace kelvaron::braced {

enum class EbfShape { IShape, Box };

// "I-Shape" or "Box"; any other text is refused (RuleError "unknown_shape").
EbfShape parse_ebf_shape(std::string_view english_item);

struct EbfSectionInput {
    EbfShape shape = EbfShape::IShape;
    // I-Shape
    double bf = 0, tf = 0, tw = 0, hw = 0;
    // Box
    double B = 0, t = 0;
};

struct EbfSectionProperties {
    double Ag = 0, Ix = 0, Iy = 0, rx = 0, ry = 0, Zx = 0, Zy = 0;
    double h = 0;           // total depth: hw + 2 tf, B for a box
    double web_height = 0;  // hw, B − 2t for a box
    double web_thickness = 0;  // tw, t for a box
    double web_area = 0;    // Alw
    double r_min = 0;       // min(rx, ry)
};

// Refuses dimensions that are not positive: "i_dimensions_not_positive" for
// an I (bf, tf, tw, hw), "box_dimensions_not_positive" for a box (B and t,
// with t < B/2 so that the box has a hole).
EbfSectionProperties ebf_section_properties(const EbfSectionInput& in);

struct EbfMaterial {
    double Fy = 0;  // MPa
    double E = 0;   // MPa
    double Ry = 0;  // expected-yield ratio
};

// Refuses Fy, E or Ry that are not positive ("yield_stress_not_positive",
// "modulus_not_positive", "expected_yield_ratio_not_positive").
void require_material(const EbfMaterial& m);

struct EbfBuckling {
    double KLr = 0;
    std::optional<double> Fe;  // empty at KL/r = 0 and above 200
    std::optional<double> Fcr;
    std::optional<double> Pn;  // kN
    double phiPn = 0;          // 0 when there is no strength
    compression::BucklingState state = compression::BucklingState::Invalid;
};

// Flexural buckling of a member of length L (mm) with factor K (0 or more).
// Refuses a negative K or L ("effective_length_factor_negative",
// "length_negative").
EbfBuckling ebf_buckling(const EbfSectionProperties& p, const EbfMaterial& m, double K, double L);

}  // namespace kelvaron::braced
