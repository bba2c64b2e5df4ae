#pragma once
// Plastic section modulus about the strong axis of an I section with unequal
// flanges. Shared by the section, flexure, seismic and connection
// calculators, which call it with their own plate dimensions (flange widths
// reduced by cuts, for example).

namespace kelvaron::sections {

// The three plates of an I with unequal flanges, in mm. y is measured upwards
// from the bottom face; the plates are centred on the web's centre line.
// Total depth h = hw + tf_top + tf_bot.
struct UnequalFlangeI {
    double bf_top = 0;
    double tf_top = 0;
    double bf_bot = 0;
    double tf_bot = 0;
    double hw = 0;
    double tw = 0;
};

struct PlasticAxis {
    double yp = 0;  // plastic neutral axis, mm above the bottom face
    double Zx = 0;  // plastic section modulus, mm³
};

// Every plate dimension a finite number greater than zero.
bool is_valid(const UnequalFlangeI& in);

// The plastic neutral axis halves the gross area. It is searched upwards from
// the bottom face: in the bottom flange when that holds at least half the
// area, else in the web when bottom flange and web together hold at least
// half, else in the top flange. Zx is the sum of the first moments of all the
// plates about that axis, each taken positive; a plate the axis cuts adds its
// two parts, b·(p² + q²)/2 with p and q the heights below and above the axis.
//
// Throws std::invalid_argument for a dimension that is not greater than zero
// and kelvaron::NonFiniteValue when the arithmetic overflows.
PlasticAxis calculate_zx_asymmetric(const UnequalFlangeI& plates);

}  // namespace kelvaron::sections
