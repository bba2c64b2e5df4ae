#pragma once
// Headed stud shear connectors of a composite beam, clause 10-2-8-8 of the
// national building regulations, part 10 (1401).
//
//   Qn = min(0.5 Asa sqrt(f'c Ec), Rg Rp Asa Fu) / 1000    kN, one stud
//   Vn = n Qn                                              kN, all studs
//
//   deck                          Rg                               Rp
//   plain slab                    1.0                              0.75
//   formed deck, ribs parallel    1.0 when Wr/hr >= 1.5, else 0.85  0.75
//   formed deck, ribs across      1.0 (N = 1), 0.85 (N = 2),        0.6
//                                 0.7 (N >= 3)
//
// n is the number of studs between the points of zero and maximum moment;
// with the ribs across the beam it is the studs per rib N times the ribs.
// The connectors suffice when Vn >= Vu (equality included); a demand of
// zero has no verdict.
#include <string_view>

#include "core/composite/slab.h"

namespace kelvaron::composite {

inline constexpr double kStudConcreteFactor = 0.5;
inline constexpr double kRgFull = 1.0;
inline constexpr double kRgNarrowRib = 0.85;   // parallel ribs with Wr/hr < 1.5; two studs per rib
inline constexpr double kRgManyStuds = 0.7;    // three or more studs per rib
inline constexpr double kRpSolid = 0.75;       // plain slab and parallel ribs
inline constexpr double kRpRibsAcross = 0.6;
inline constexpr double kWideRibRatio = 1.5;   // Wr/hr from which parallel ribs take Rg 1.0

enum class DeckType { PlainSlab, FormedParallel, FormedPerpendicular };

// "Plain Slab", "Formed Deck (Parallel)"; any other text the ribs across.
DeckType parse_deck_type(std::string_view english);

struct StudCoefficients {
    double Rg = 1.0;
    double Rp = 0.75;
};

// Rg and Rp of the deck; Wr/hr is read for parallel ribs, the studs per rib
// for ribs across.
StudCoefficients stud_coefficients(DeckType deck, double wr_hr, double studs_per_rib);

struct HeadedStud {
    double Asa = 0;  // shank area, mm²
    double Fu = 0;   // ultimate tensile strength, MPa
};

struct StudStrength {
    double concrete = 0;  // 0.5 Asa sqrt(f'c Ec), kN
    double steel = 0;     // Rg Rp Asa Fu, kN
    double Qn = 0;        // the smaller, kN
};

// Qn of one stud. Throws RuleError for a non-positive Asa, Fu, f'c or Ec.
StudStrength stud_strength(const HeadedStud& stud, double fc, double Ec, const StudCoefficients& k);

enum class ConnectorVerdict { Adequate, Inadequate };

struct HeadedStudInput {
    CompositeSlab slab;
    HeadedStud stud;
    DeckType deck = DeckType::PlainSlab;
    double n = 0;              // studs in all, a whole number
    double wr_hr = 0;          // formed decks, positive
    double studs_per_rib = 0;  // ribs across: N, a whole number
};

struct HeadedStudResult {
    CompositeSlabResult slab;
    StudCoefficients k;
    StudStrength strength;
    int n = 0;
    int ribs = 0;  // ribs across: n / N; else 0
    double Vn = 0;
    ConnectorVerdict verdict = ConnectorVerdict::Inadequate;
};

// What refuses the counts and ratios of a stud check before it runs.
enum class StudInputFault {
    None,
    StudCountNotWhole,        // n not a whole number of at least 1
    RibRatioNotPositive,      // a formed deck without a positive Wr/hr
    StudsPerRibNotWhole,      // ribs across: N not a whole number of at least 1
    StudCountNotRibMultiple,  // ribs across: n not a whole multiple of N
};
StudInputFault check_stud_counts(DeckType deck, double n, double wr_hr, double studs_per_rib);

// The whole check. Throws RuleError "stud_count_not_whole",
// "rib_ratio_not_positive", "studs_per_rib_not_whole",
// "stud_count_not_rib_multiple" (with n and N), "shear_demand_not_positive"
// and the slab rules' refusals.
HeadedStudResult headed_stud_check(const HeadedStudInput& in);

}  // namespace kelvaron::composite
