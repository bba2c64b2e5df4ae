#pragma once
// Elastic and plastic properties about the strong axis of an I built from
// three plates whose flanges may differ, the top flange in compression.
// Heights are measured from the bottom face; the flanges are centred on the
// web.
//
//   d  = hw + tf_top + tf_bot
//   yc = (A_top (d - tf_top/2) + A_web (tf_bot + hw/2) + A_bot tf_bot/2) / A
//   Ix = sum of b t^3/12 + A (y - yc)^2 over the three plates
//   Sxc = Ix/(d - yc) (top fibre), Sxt = Ix/yc (bottom fibre)
//   Iyc = tf_top bf_top^3/12, Iyt = tf_bot bf_bot^3/12, Iy = Iyc + Iyt + hw tw^3/12
//   yp, Zx: the plastic axis halving the area (sections::calculate_zx_asymmetric)
//   hc = 2 (d - yc - tf_top), hp = 2 (d - yp - tf_top): twice the distance
//        from the elastic and the plastic neutral axis to the inner face of
//        the compression flange (table 10-2-2-3)
#include "core/sections/plastic_modulus.h"

namespace kelvaron::flexure {

using sections::UnequalFlangeI;

struct UnequalISection {
    UnequalFlangeI plates;
    double d = 0.0;
    double h0 = 0.0;  // d - tf_top/2 - tf_bot/2, between the flange centroids
    double A_top = 0.0, A_bot = 0.0, A_web = 0.0, A = 0.0;
    double yc = 0.0;
    double Ix = 0.0, Sxc = 0.0, Sxt = 0.0;
    double Iyc = 0.0, Iyt = 0.0, Iy = 0.0;
    double yp = 0.0, Zx = 0.0;
    double hc = 0.0, hp = 0.0;  // may be zero or negative for a heavy top flange
};

// Refuses with "<plate>_not_positive" (bf_top, tf_top, bf_bot, tf_bot, hw,
// tw) for a dimension that is not a finite number above zero, and with
// "non_finite_result" when the arithmetic overflows.
UnequalISection unequal_i_section(const UnequalFlangeI& plates);

}  // namespace kelvaron::flexure
