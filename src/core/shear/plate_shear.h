#pragma once
// Shear strength of plate elements with a fixed kv, by the shear buckling
// ladder of web_shear.h:  Vn = 0.6·Fy·Aw·Cv2 / 1000  kN.
//
// 10-2-6-3  tee stems and single-angle legs, kv = 1.2:
//     λ = b/t, Aw = b·t (b the stem depth or leg width, t its thickness)
// 10-2-6-4  rectangular hollow sections, boxes and other sections, kv = 5:
//     λ = h/t (h the clear web height as given)
//     HSS or box: two webs, Aw = 2·h·t; other sections: one web, Aw = h·t
// 10-2-6-6  weak-axis shear of I, tee and channel sections, kv = 1.2; the
//     flanges carry the shear:
//     I shape  λ = bf/(2·tf)  Aw = 2·bf·tf
//     tee      λ = bf/(2·tf)  Aw = bf·tf
//     channel  λ = bf/tf      Aw = 2·bf·tf
#include "core/shear/web_shear.h"

#include <string_view>

namespace kelvaron::shear {

// The result of a ladder-based plate shear rule.
struct PlateShearResult {
    double Aw = 0;           // mm²
    double slenderness = 0;  // b/t or h/t
    double kv = 0;
    ShearBucklingLadder ladder;  // λp, λr, Cv2 and its state
    double Vn = 0;               // kN
};

// ---- 10-2-6-3: tees and single angles ----

struct TeeOrAngleShearInput {
    double b = 0, t = 0;   // mm
    double E = 0, Fy = 0;  // MPa
};

// Refuses b, t, E or Fy not positive ("<name>_not_positive").
PlateShearResult tee_or_angle_shear(const TeeOrAngleShearInput& in);

// ---- 10-2-6-4: rectangular hollow, box and other sections ----

enum class HollowSectionKind {
    HssOrBox,  // two webs
    Other,     // one web
};

// "HSS or Box" -> HssOrBox; any other text -> Other.
HollowSectionKind parse_hollow_section_kind(std::string_view english_item);

struct HollowShearInput {
    HollowSectionKind kind = HollowSectionKind::HssOrBox;
    double h = 0, t = 0;  // web height and thickness, mm
    // Flange thickness, mm: enters no formula but must be positive for an
    // HSS or box; ignored for other sections.
    double tf = 0;
    double E = 0, Fy = 0;  // MPa
};

// Refuses h, t, E, Fy, and for an HSS or box tf, not positive
// ("<name>_not_positive").
PlateShearResult hollow_section_shear(const HollowShearInput& in);

// ---- 10-2-6-6: weak-axis shear ----

enum class WeakAxisSectionKind { IShape, Tee, Channel };

// "I-Shape" -> IShape, "Tee" -> Tee, any other text -> Channel.
WeakAxisSectionKind parse_weak_axis_section_kind(std::string_view english_item);

struct WeakAxisShearInput {
    WeakAxisSectionKind kind = WeakAxisSectionKind::IShape;
    double bf = 0, tf = 0;  // mm
    double E = 0, Fy = 0;   // MPa
};

// Refuses bf, tf, E or Fy not positive ("<name>_not_positive").
PlateShearResult weak_axis_shear(const WeakAxisShearInput& in);

}  // namespace kelvaron::shear
