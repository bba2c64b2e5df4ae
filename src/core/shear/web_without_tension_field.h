#pragma once
// Shear strength of the web of a rolled I, another I or a channel section
// without tension-field action, with or without transverse stiffeners,
// clause 10-2-6-2-1:
//
//   h    = d − 2·tf           clear web height
//   Aw   = d·tw               the total depth times the web thickness
//   kv   by web_kv (web_shear.h): 5.34 without stiffeners, else by a/h
//   Cv1  by web_shear_cv1 (web_shear.h) on h/tw
//   Vn   = 0.6·Fy·Aw·Cv1 / 1000   kN
#include "core/shear/web_shear.h"

namespace kelvaron::shear {

struct WebShearInput {
    WebSectionKind kind = WebSectionKind::OtherIOrChannel;
    double d = 0, tw = 0, tf = 0;  // mm
    bool has_stiffeners = false;
    double a = 0;                  // clear stiffener spacing, mm; read only with stiffeners
    double E = 0, Fy = 0;          // MPa
};

struct WebShearResult {
    double h = 0;                      // d − 2·tf, mm
    double Aw = 0;                     // mm²
    double h_tw = 0;
    WebKv kv;                          // kv, where it came from, a/h with stiffeners
    WebCv1 cv;                         // limits, shown limits, Cv1, branch and state
    double Vn = 0;                     // kN
};

// Refuses, in this order: d, tw, tf, E or Fy not positive ("<name>_not_positive");
// with stiffeners a not positive ("a_not_positive"); a web height d − 2·tf of
// zero or less ("web_height_not_positive", values d, tf, h). Throws
// NonFiniteValue on overflow and "strength_not_positive" when Vn underflows.
WebShearResult web_shear_without_tension_field(const WebShearInput& in);

}  // namespace kelvaron::shear
