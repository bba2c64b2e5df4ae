#pragma once
// Batten plates of a built-up column of two I profiles: plates perpendicular
// to the column axis at the spacing a. From the built-up section and its
// modified slenderness it derives the design shear of the column, the shear
// and moment of one plate and the plate's design bending and shear strength
// (φ = 0.9), checks both and warns where slenderness or spacing are too large.
// Lengths in mm, forces in kN, moments in kN-mm, stresses in MPa.
#include "core/compression/built_up.h"

#include <string>
#include <vector>

namespace kelvaron::compression {

struct BattenInput {
    IProfile profile;
    double e = 0;       // centre distance of the two profiles
    double a = 0;       // spacing of the plates along the column
    double bBrace = 0;  // plate length
    double hBrace = 0;  // plate height
    double tBrace = 0;  // plate thickness
    double Pcol = 0;    // column compression, kN
    double VcolX = 0;   // column shear, kN
    double Muy1 = 0;    // smaller end moment about y, kN-mm
    double Muy2 = 0;    // larger end moment about y, kN-mm
    double Ky = 0;
    double Ly = 0;
    double Cv = 0;      // shear coefficient of the plate
    double Fy = 0;      // yield stress of the plate
    ConnectorType connector = ConnectorType::bearing_bolts;
};

// What a result warns of, in this order.
enum class BattenWarning {
    // a/ri above 3/4 of min_KLr; the warning names a/ri and min_KLr.
    spacing_slenderness_above_three_quarters,
    // min_KLr above 140.
    slenderness_above_140,
    // The spacing a above 400 mm.
    spacing_above_400,
};

struct BattenResult {
    TwoIProperties section;
    ModifiedSlenderness slenderness;
    double min_KLr = 0;  // the smaller of KLr_0 and KLr_m
    double VcolX = 0;
    double V_design = 0;
    double Vu = 0;      // shear of one plate
    double Mu = 0;      // moment of one plate
    double phi_Mn = 0;
    bool bending_ok = false;  // Mu ≤ ΦMn
    double phi_Vn = 0;
    bool shear_ok = false;    // Vu ≤ ΦVn
    std::vector<std::string> descriptions;  // twenty-one, in row order
    std::vector<BattenWarning> warnings;    // none to three

    // The twenty-one values as shown: two decimals, the checks as "True"/"False".
    std::vector<std::string> value_texts() const;
};

inline constexpr double batten_phi = 0.9;

// The batten-plate design. Throws RuleError "web_height_not_positive" for
// d ≤ 2·tf and NonFiniteValue on overflow.
BattenResult design_batten_plates(const BattenInput& in);

}  // namespace kelvaron::compression
