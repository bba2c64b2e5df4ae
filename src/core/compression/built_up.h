#pragma once
// Built-up compression members of two identical doubly symmetric I profiles
// standing side by side with parallel webs (clause 10-2-4-6 and the modified
// slenderness of built-up members joined by intermittent connectors).
//
// Axes: x is the common strong axis of both profiles; y is parallel to the
// webs, midway between them. Lengths in mm, areas in mm², second moments in
// mm⁴, stresses in MPa, forces in kN.
//
// Every rule here returns unrounded values and the description texts of its
// result rows with the numbers filled in (two decimals, as shown). A rule that
// cannot be evaluated throws kelvaron::RuleError (a clip too deep for its
// flanges: code "web_height_not_positive" with the web height) or
// kelvaron::NonFiniteValue; the window words the reason.
#include "core/compression/flexural_buckling.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace kelvaron::compression {

// Plate dimensions of one I profile.
struct IProfile {
    double d = 0;   // total depth
    double tw = 0;  // web thickness
    double bf = 0;  // flange width
    double tf = 0;  // flange thickness
};

// Properties of one profile and of the pair of two profiles e apart.
struct TwoIProperties {
    double h_web = 0;     // clear web height d - 2·tf
    double A0 = 0;        // area of one profile
    double Ix = 0;        // one profile, strong axis
    double Iy = 0;        // one profile, own axis parallel to the web
    double Ag = 0;        // area of the pair
    double Ix_total = 0;  // pair about x
    double Iy_total = 0;  // pair about y
    double rx_total = 0;
    double ry_total = 0;
    double ri = 0;        // one profile about its own axis parallel to the web
};

// Connectors that join the two profiles, in the order of the window's list.
enum class ConnectorType { bearing_bolts, welded_or_pretensioned };

// a/ri from which welds and pretensioned bolts modify the slenderness (included).
inline constexpr double welded_a_ri_limit = 40.0;
// Factor on a/ri for welds and pretensioned bolts.
inline constexpr double welded_ki = 0.86;

// Properties of one profile and of the pair at centre distance e. Throws
// RuleError "web_height_not_positive" {d - 2·tf} when d ≤ 2·tf, and
// NonFiniteValue when a property overflows.
TwoIProperties two_i_properties(const IProfile& profile, double e);

// Description texts of the nine section rows A0, Ag, Ix, Iy, Ix_total,
// Iy_total, rx_total, ry_total, ri, in this order.
std::vector<std::string> two_i_property_descriptions(const IProfile& profile, double e,
                                                     const TwoIProperties& p);

// The values of those nine section rows as shown (two decimals), followed by
// `more` in the same form.
std::vector<std::string> two_i_value_texts(const TwoIProperties& p, std::initializer_list<double> more);

// The modified slenderness about y of the pair joined at spacing a.
struct ModifiedSlenderness {
    double a_ri = 0;   // a / ri
    double KLr_0 = 0;  // Ky·Ly / ry_total
    double KLr_m = 0;  // by connector type, never below KLr_0
    std::string description;  // the description of the KLr_m row
};

// The connectors at spacing a on a pair of slenderness Ky·Ly/ry_total.
struct ModifiedSlendernessInput {
    double a = 0;         // connector spacing
    double ri = 0;        // one profile about its own axis parallel to the web
    double Ky = 1;
    double Ly = 0;
    double ry_total = 0;  // the pair about y
    ConnectorType connector = ConnectorType::bearing_bolts;
};

// Bearing bolts: √(KLr_0² + a_ri²). Welds or pretensioned bolts: KLr_0 while
// a_ri < 40, from 40 on √(KLr_0² + (0.86·a_ri)²).
ModifiedSlenderness modified_slenderness(const ModifiedSlendernessInput& in);

// Section properties and slenderness of a built-up two-I column: the rows
// A0, Ag, Ix, Iy, Ix_total, Iy_total, rx_total, ry_total, ri, a/ri,
// (KL/r)_0, (KL/r)_m and max((KL/r)_0, (KL/r)_m).
struct BuiltUpResult {
    TwoIProperties section;
    ModifiedSlenderness slenderness;
    double governing = 0;  // max(KLr_0, KLr_m)
    std::vector<std::string> descriptions;  // thirteen, in row order

    // The thirteen values as shown, two decimals.
    std::vector<std::string> value_texts() const;
};

// A built-up column of two profiles e apart joined at spacing a.
struct BuiltUpInput {
    IProfile profile;
    double e = 0;   // centre distance of the two profiles
    double a = 0;   // connector spacing
    double Ky = 1;
    double Ly = 0;  // unbraced length about y
    ConnectorType connector = ConnectorType::bearing_bolts;
};

BuiltUpResult built_up_two_i(const BuiltUpInput& in);

// The loads of a built-up column that its lacing or batten plates carry.
struct ColumnLoads {
    double Pcol = 0;   // column compression, kN
    double VcolX = 0;  // column shear, kN
    double Muy1 = 0;   // smaller end moment about y, kN-mm
    double Muy2 = 0;   // larger end moment about y, kN-mm
    double Ly = 0;     // unbraced length about y, mm
};

// Share of the column compression taken as shear by the lacing or battens.
inline constexpr double kDesignShearShare = 0.02;

// Design shear of the lacing or battens of a built-up column:
// V = 0.02·Pcol + VcolX + (|Muy2| + |Muy1|)/Ly, kN. Throws NonFiniteValue
// when it overflows.
double column_design_shear(const ColumnLoads& loads);

// The formula with values of that shear, two decimals:
// "0.02 * Pcol + VcolX + (abs(Muy2) + abs(Muy1)) / Ly".
std::string column_design_shear_description(const ColumnLoads& loads);

// ---------------------------------------------------------------------------
// Two profiles acting together as one section: the centre distance is bf, so
// the flange tips of the two profiles meet.

struct DoubleISection {
    double Ag = 0;
    double x_c = 0;  // bf/2, half the centre distance
    double y_c = 0;  // d/2
    double Ix_total = 0;
    double Iy_total = 0;
    double rx_total = 0;
    double ry_total = 0;
};

DoubleISection double_i_section(const IProfile& profile);

// Design compressive strength of the pair (clauses 10-2-4-3 and 10-2-4-6):
// the larger slenderness of the two axes on the column curve, φ = 0.9.
struct DoubleIStrength {
    double lambda_x = 0;  // Kx·Lx / rx_total
    double lambda_y = 0;  // Ky·Ly / ry_total
    double lambda_max = 0;
    // Fe = π²E/λmax²; empty when λmax is 0 (both K zero): no finite value,
    // and the column curve gives Fcr = Fy there.
    std::optional<double> Fe;
    double Fcr = 0;
    double Pn = 0;
    double phi_Pn = 0;
    BucklingState state = BucklingState::Invalid;
    // False when λmax exceeds 200: then only the slenderness values are set.
    bool valid() const { return state != BucklingState::Invalid; }
};

inline constexpr double double_i_phi = 0.9;

// The pair's section and its member data.
struct DoubleIStrengthInput {
    double Ag = 0;
    double rx_total = 0;
    double ry_total = 0;
    double Kx = 1, Ky = 1;
    double Lx = 0, Ly = 0;
    double E = 0, Fy = 0;
};

// Throws NonFiniteValue when a slenderness or the strength overflows.
DoubleIStrength double_i_compressive_strength(const DoubleIStrengthInput& in);

}  // namespace kelvaron::compression
