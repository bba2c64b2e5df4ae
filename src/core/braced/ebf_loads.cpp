/*
 * Derives the axial force, shear and moment that one member must resist. Manual forces are checked
 * for finiteness and passed through. Otherwise one pair of overstrength factors and one
 * vertical-earthquake setting are applied to the three load-case sets, and each resulting list is
 * reduced to a single signed value. The three values are picked independently, so they may come
 * from different combinations.
 */
#include "core/braced/ebf_loads.h"

#include "core/common/rule_error.h"

#include <cmath>

namespace kelvaron::braced {

namespace {

using seismic::Combination;
using seismic::SeismicLoads;

// Every combination of the mode with each direction primary in turn:
// a1..a16, b1..b16 (c1..c8, d1..d8).
std::vector<Combination> all_of(seismic::VerticalEarthquake vertical, const SeismicLoads& loads,
                                const seismic::Overstrength& omega)
{
    return seismic::listed(seismic::calculate_orthogonal_sets(loads, omega, vertical));
}

}  // namespace

EbfLoadMode parse_ebf_load_mode(std::string_view english_item)
{
    if (english_item == "With Vertical Component") return EbfLoadMode::WithVertical;
    if (english_item == "Without Vertical Component") return EbfLoadMode::WithoutVertical;
    return EbfLoadMode::Manual;
}

double governing_combination(const std::vector<Combination>& combinations)
{
    if (combinations.empty()) throw RuleError("no_combinations");
    double best = combinations.front().value;
    // The strict comparison keeps the earlier of two equal magnitudes: 250, -250 gives 250, while
    // 100, -300, 200 gives -300.
    for (const Combination& c : combinations)
        if (std::abs(c.value) > std::abs(best)) best = c.value;
    return best;
}

EbfRequiredForces ebf_required_forces(const EbfLoadInput& in)
{
    EbfRequiredForces r;
    // This branch returns before any system label or load case is read, so an unknown label cannot
    // make manual input fail; omega keeps its default.
    if (in.mode == EbfLoadMode::Manual) {
        for (double v : {in.Pu, in.Vu, in.Mu})
            if (!std::isfinite(v)) throw RuleError("typed_force_not_finite", {v});
        r.Pu = in.Pu;
        r.Vu = in.Vu;
        r.Mu = in.Mu;
        return r;
    }
    seismic::OverstrengthSelection selection;
    selection.earthquake = in.earthquake;
    selection.same_system = false;
    selection.system_x = in.system_x;
    selection.system_y = in.system_y;
    r.omega = seismic::overstrength_factors(selection, {seismic::SystemLabelMatch::WholeLabel, std::nullopt});

    const seismic::VerticalEarthquake vertical = in.mode == EbfLoadMode::WithVertical
                                                     ? seismic::VerticalEarthquake::Included
                                                     : seismic::VerticalEarthquake::LeftOut;
    r.Pu = governing_combination(all_of(vertical, in.cases.axial, r.omega));
    r.Vu = governing_combination(all_of(vertical, in.cases.shear, r.omega));
    r.Mu = governing_combination(all_of(vertical, in.cases.moment, r.omega));
    return r;
}

}  // namespace kelvaron::braced
