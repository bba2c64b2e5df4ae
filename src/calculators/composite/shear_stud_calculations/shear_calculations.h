#pragma once
// The headed-stud check (10-2-8-8) in English only, for a caller that brings
// numbers and the English option texts: it validates its input itself and
// answers with a map keyed by English row names (an empty text where a row
// does not apply). No window calls it.
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace kelvaron::calc::composite::shear_stud_calculations::shear_calculations {

struct ShearCalculationsInput {
    QString be_mode = "Automatic";        // "Automatic" or "Manual"
    QString beam_type = "Internal Beam";  // "Internal Beam" or "Edge Beam"
    QString deck_type = "Plain Slab";     // "Plain Slab", "Formed Deck (Parallel)", "Formed Deck (Perpendicular)"
    QString section_type = "Symmetric I-Section";
    bool manual_i_section = false;
    double L = 0, s1 = 0;
    std::optional<double> s2;  // none: equal spacing
    double edge_dist = 0, be_manual = 0;
    double fc = 0, Fy = 0, As = 0, ts = 0, Asa = 0, Fu = 0;
    double nStud = 0, WrHr = 0, N = 0;
    double bf = 0, tf = 0, bft = 0, tft = 0, bfb = 0, tfb = 0, d = 0, tw = 0;
};

struct ShearCalculationsAnswer {
    bool valid = false;
    std::vector<std::pair<QString, QString>> results;  // 38 entries when valid
    QString message;                                   // why not, when invalid
};

ShearCalculationsAnswer calculate_shear_strength(const ShearCalculationsInput& in);

}  // namespace kelvaron::calc::composite::shear_stud_calculations::shear_calculations
