/*
 * Judges whether the studs of a composite beam can carry its horizontal shear. headed_stud_check
 * has the counts checked first, then evaluates the slab for the demand and Ec, picks Rg and Rp for
 * the deck, and gives both to stud_strength for one stud; that strength times the count is
 * compared with the demand. Nothing is stored between calls, and a refusal leaves as an exception,
 * so a returned result is completely filled.
 */
#include "core/composite/headed_stud.h"

#include <algorithm>
#include <cmath>

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"
#include "core/composite/channel_connector.h"

namespace kelvaron::composite {

// The comparison is exact, so a difference in case or spacing also ends at ribs across, the deck
// with the lowest Rp.
DeckType parse_deck_type(std::string_view english)
{
    if (english == "Plain Slab") return DeckType::PlainSlab;
    if (english == "Formed Deck (Parallel)") return DeckType::FormedParallel;
    return DeckType::FormedPerpendicular;
}

StudCoefficients stud_coefficients(DeckType deck, double wr_hr, double studs_per_rib)
{
    switch (deck) {
    case DeckType::PlainSlab: return {kRgFull, kRpSolid};
    case DeckType::FormedParallel: return {wr_hr >= kWideRibRatio ? kRgFull : kRgNarrowRib, kRpSolid};
    case DeckType::FormedPerpendicular: break;
    }
    // Comparing doubles with == relies on a whole N, which check_stud_counts ensures for
    // headed_stud_check. A direct caller passing 0 or 1.5 gets 0.7.
    const double Rg = studs_per_rib == 1.0 ? kRgFull : studs_per_rib == 2.0 ? kRgNarrowRib : kRgManyStuds;
    return {Rg, kRpRibsAcross};
}

StudStrength stud_strength(const HeadedStud& stud, double fc, double Ec, const StudCoefficients& k)
{
    const double Asa = require_positive(stud.Asa, "stud_area");
    const double Fu = require_positive(stud.Fu, "stud_fu");
    const double root = std::sqrt(require_positive(fc, "fc") * require_positive(Ec, "ec"));
    StudStrength s;
    // mm² times MPa gives N, hence the conversion. With Asa = 284, f'c = 25 and Ec = 23500 the
    // root is 766.5 and the concrete side 108.8 kN; with Fu = 450, Rg = 1 and Rp = 0.75 the steel
    // side is 95.85 kN and governs.
    s.concrete = require_finite(units::kN_from_N(kStudConcreteFactor * Asa * root), Quantity::ConnectorStrength);
    s.steel = require_finite(units::kN_from_N(k.Rg * k.Rp * Asa * Fu), Quantity::ConnectorStrength);
    s.Qn = std::min(s.concrete, s.steel);
    return s;
}

StudInputFault check_stud_counts(DeckType deck, double n, double wr_hr, double studs_per_rib)
{
    if (!is_whole_count(n)) return StudInputFault::StudCountNotWhole;
    if (deck == DeckType::PlainSlab) return StudInputFault::None;
    if (!is_positive(wr_hr)) return StudInputFault::RibRatioNotPositive;
    if (deck == DeckType::FormedParallel) return StudInputFault::None;
    if (!is_whole_count(studs_per_rib)) return StudInputFault::StudsPerRibNotWhole;
    // N is known to be at least 1 here, so the remainder is defined; n = 10 with N = 3 leaves 1
    // and is refused.
    if (std::fmod(n, studs_per_rib) != 0.0) return StudInputFault::StudCountNotRibMultiple;
    return StudInputFault::None;
}

HeadedStudResult headed_stud_check(const HeadedStudInput& in)
{
    switch (check_stud_counts(in.deck, in.n, in.wr_hr, in.studs_per_rib)) {
    case StudInputFault::None: break;
    case StudInputFault::StudCountNotWhole: throw RuleError("stud_count_not_whole", {in.n});
    case StudInputFault::RibRatioNotPositive: throw RuleError("rib_ratio_not_positive", {in.wr_hr});
    case StudInputFault::StudsPerRibNotWhole: throw RuleError("studs_per_rib_not_whole", {in.studs_per_rib});
    case StudInputFault::StudCountNotRibMultiple:
        throw RuleError("stud_count_not_rib_multiple", {in.n, in.studs_per_rib});
    }
    HeadedStudResult r;
    r.slab = evaluate_slab(in.slab);
    // A slab of zero width has zero demand, which any Vn would satisfy. The negated test refuses
    // NaN as well.
    if (!(r.slab.demand.Vu > 0.0)) throw RuleError("shear_demand_not_positive", {r.slab.demand.Vu});
    r.k = stud_coefficients(in.deck, in.wr_hr, in.studs_per_rib);
    r.strength = stud_strength(in.stud, in.slab.fc, r.slab.Ec, r.k);
    r.n = static_cast<int>(in.n);
    // The multiple check above makes this division exact: 12 studs at 2 per rib give 6 ribs.
    if (in.deck == DeckType::FormedPerpendicular) r.ribs = static_cast<int>(in.n / in.studs_per_rib);
    r.Vn = require_finite(r.n * r.strength.Qn, Quantity::ConnectorStrength);
    r.verdict = r.Vn >= r.slab.demand.Vu ? ConnectorVerdict::Adequate : ConnectorVerdict::Inadequate;
    return r;
}

}  // namespace kelvaron::composite
