#pragma once
// Width-to-thickness classification of compression elements, table
// 10-2-2-1: for each of the nine element states the width, the ratio lambda
// and the limit lambda_r between non-slender and slender elements. An
// element is non-slender when lambda <= lambda_r (a ratio equal to the limit
// is non-slender).
//
//   State 1  flanges of rolled I and tees (b = bf/2); flanges of channels and
//            outstanding legs of double angles (b = bf + tw)   0.56 sqrt(E/Fy)
//   State 2  flanges of built-up I, b = (bf - tw)/2            0.64 sqrt(kc E/Fy),
//            kc = 4/sqrt(H/tw) held between 0.35 and 0.76
//   State 3  single-angle legs, other unstiffened, b = bf      0.45 sqrt(E/Fy)
//   State 4  stems of tees, d = H + t, lambda = d/tw           0.75 sqrt(E/Fy)
//   State 5  webs of doubly symmetric I and channels, H/tw     1.49 sqrt(E/Fy)
//   State 6  walls of rectangular hollow sections, H - 3t and B - 3t
//                                                              1.40 sqrt(E/Fy)
//   State 7  cover plates, diaphragms between fasteners, bf   1.40 sqrt(E/Fy)
//   State 8  other stiffened elements, box walls H - 2t, B - 2t
//                                                              1.49 sqrt(E/Fy)
//   State 9  circular hollow sections, D/t                     0.11 E/Fy
//
// t is the element thickness (the flange, leg or wall thickness).
#include <optional>
#include <string_view>
#include <vector>

namespace kelvaron::compression {

inline constexpr int kElementStateCount = 9;

// Subsections of State 1.
enum class FlangeSubsection { IShape, Tee, Channel, DoubleAngle };

// The dimensions of an element; t is the thickness of the element.
struct ElementDimensions {
    double bf = 0, tw = 0, t = 0, H = 0, B = 0, D = 0;
};

// The inputs a state needs besides E and Fy, by the names "bf", "tw", "tf"
// (the thickness t), "H", "B", "D", in the calculator's input order.
// Throws std::invalid_argument for a state outside 1 to 9.
std::vector<std::string_view> element_inputs(int state, FlangeSubsection subsection);

struct ElementClassification {
    int state = 0;
    double lambda = 0;  // for States 6 and 8 the larger of lambda_h and lambda_b
    // The two walls of States 6 and 8 (H side and B side).
    std::optional<double> lambda_h, lambda_b;
    double lambda_r = 0;
    std::optional<double> kc;  // State 2 only
    bool slender = false;      // the element as a whole
    bool slender_h = false, slender_b = false;  // States 6 and 8
};

// True when every needed dimension, E and Fy are finite and above 0 and
// every width the state derives from them is above 0.
bool element_dimensions_valid(int state, FlangeSubsection subsection, double E, double Fy,
                              const ElementDimensions& dims);

// Classifies the element. Throws std::invalid_argument for a state outside
// 1 to 9, a needed value that is not a positive number, or a width of zero
// or less (bf <= tw in State 2, H or B <= 3t in State 6, H or B <= 2t in
// State 8), and std::domain_error for a result that is not finite.
ElementClassification classify_compression_element(int state, FlangeSubsection subsection,
                                                   double E, double Fy,
                                                   const ElementDimensions& dims);

}  // namespace kelvaron::compression
