/*
 * Classifies a compression element as slender or not by deriving its width or pair of widths from
 * the state, dividing by a thickness and comparing the ratio with a limit that depends on E/Fy.
 * element_inputs names the dimensions a state needs, and the same list drives the positivity
 * check, so the two stay in step. element_dimensions_valid and classify_compression_element run
 * the same checks in the same order, state, inputs, then widths; the first answers false where the
 * second throws. Nothing is kept between calls.
 */
#include "core/compression/width_thickness.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace kelvaron::compression {

namespace {

constexpr double kKcMin = 0.35;
constexpr double kKcMax = 0.76;

void require_state(int state)
{
    if (state < 1 || state > kElementStateCount) {
        throw std::invalid_argument("Unknown element state " + std::to_string(state) + ".");
    }
}

// "tf" reads the field t. A name that matches no test falls through to D, so a new name in
// element_inputs needs its own test here or it would read the diameter.
double input_value(const ElementDimensions& d, std::string_view name)
{
    if (name == "bf") return d.bf;
    if (name == "tw") return d.tw;
    if (name == "tf") return d.t;
    if (name == "H") return d.H;
    if (name == "B") return d.B;
    return d.D;
}

// The widths of the element: one, or the H and the B wall of States 6 and 8.
struct Widths {
    double first;
    std::optional<double> second;
};

// The default branch stands for State 9, so the state must be range-checked before the call. In
// State 6, H = 200, B = 100 and t = 6 give the widths 182 and 82.
Widths element_widths(int state, FlangeSubsection sub, const ElementDimensions& d)
{
    switch (state) {
    case 1:
        return {sub == FlangeSubsection::IShape || sub == FlangeSubsection::Tee ? d.bf / 2.0
                                                                                : d.bf + d.tw,
                {}};
    case 2: return {(d.bf - d.tw) / 2.0, {}};
    case 3: return {d.bf, {}};
    case 4: return {d.H + d.t, {}};
    case 5: return {d.H, {}};
    case 6: return {d.H - 3.0 * d.t, d.B - 3.0 * d.t};
    case 7: return {d.bf, {}};
    case 8: return {d.H - 2.0 * d.t, d.B - 2.0 * d.t};
    default: return {d.D, {}};
    }
}

bool inputs_positive(int state, FlangeSubsection sub, double E, double Fy,
                     const ElementDimensions& dims)
{
    if (!is_positive(E) || !is_positive(Fy)) return false;
    for (auto name : element_inputs(state, sub)) {
        if (!is_positive(input_value(dims, name))) return false;
    }
    return true;
}

// Positive inputs can still leave no width: H = 18 with t = 6 in State 6 gives 0 and fails. An
// absent second width passes.
bool widths_positive(const Widths& w)
{
    return w.first > 0.0 && (!w.second || *w.second > 0.0);
}

}  // namespace

std::vector<std::string_view> element_inputs(int state, FlangeSubsection sub)
{
    require_state(state);
    switch (state) {
    case 1:
        // Only these two subsections add tw to bf in element_widths, so only they ask for it.
        if (sub == FlangeSubsection::Channel || sub == FlangeSubsection::DoubleAngle) {
            return {"bf", "tw", "tf"};
        }
        return {"bf", "tf"};
    // H plays no part in the width here; it is needed for kc.
    case 2: return {"bf", "tw", "tf", "H"};
    case 3:
    case 7: return {"bf", "tf"};
    case 4: return {"tw", "tf", "H"};
    case 5: return {"tw", "H"};
    case 6:
    case 8: return {"tf", "H", "B"};
    default: return {"tf", "D"};
    }
}

bool element_dimensions_valid(int state, FlangeSubsection sub, double E, double Fy,
                              const ElementDimensions& dims)
{
    // The range test comes first because element_inputs throws for an unknown state, while this
    // function must return false.
    if (state < 1 || state > kElementStateCount) return false;
    return inputs_positive(state, sub, E, Fy, dims) &&
           widths_positive(element_widths(state, sub, dims));
}

ElementClassification classify_compression_element(int state, FlangeSubsection sub, double E,
                                                   double Fy, const ElementDimensions& dims)
{
    require_state(state);
    // Checking before any arithmetic keeps zero out of the divisors Fy, tw and t used below.
    if (!inputs_positive(state, sub, E, Fy, dims)) {
        throw std::invalid_argument("E, Fy and every dimension of the element must be "
                                    "positive numbers.");
    }
    const Widths widths = element_widths(state, sub, dims);
    if (!widths_positive(widths)) {
        throw std::invalid_argument("The width of the element is zero or less.");
    }

    const double root = std::sqrt(E / Fy);
    ElementClassification c;
    c.state = state;
    switch (state) {
    case 1: c.lambda_r = 0.56 * root; break;
    case 2: {
        // H/tw = 100 gives 4/10 = 0.4; H/tw = 25 gives 0.8, held at 0.76; H/tw = 400 gives 0.2,
        // raised to 0.35.
        const double kc = std::clamp(4.0 / std::sqrt(dims.H / dims.tw), kKcMin, kKcMax);
        c.kc = kc;
        c.lambda_r = 0.64 * std::sqrt(kc * E / Fy);
        break;
    }
    case 3: c.lambda_r = 0.45 * root; break;
    case 4: c.lambda_r = 0.75 * root; break;
    case 5: c.lambda_r = 1.49 * root; break;
    case 6:
    case 7: c.lambda_r = 1.40 * root; break;
    case 8: c.lambda_r = 1.49 * root; break;
    // This limit grows with E/Fy itself, not its root: E = 200000 and Fy = 250 give 0.11 x 800 =
    // 88.
    default: c.lambda_r = 0.11 * E / Fy; break;
    }
    require_finite(c.lambda_r, Quantity::SlendernessLimit);

    // The stem of a tee and the webs divide by tw; every other width by t.
    const double thickness = state == 4 || state == 5 ? dims.tw : dims.t;
    c.lambda = require_finite(widths.first / thickness, Quantity::Slenderness);
    // Each wall gets its own flag, then lambda becomes the larger ratio, so the final comparison
    // marks the element slender if either wall is. The 182 and 82 widths with t = 6 give about
    // 30.3 and 13.7, and lambda is 30.3.
    if (widths.second) {
        c.lambda_h = c.lambda;
        c.lambda_b = require_finite(*widths.second / thickness, Quantity::Slenderness);
        c.slender_h = *c.lambda_h > c.lambda_r;
        c.slender_b = *c.lambda_b > c.lambda_r;
        c.lambda = std::max(*c.lambda_h, *c.lambda_b);
    }
    c.slender = c.lambda > c.lambda_r;
    return c;
}

}  // namespace kelvaron::compression
