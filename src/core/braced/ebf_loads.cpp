#include "core/braced/ebf_loads.h"

#include "core/common/rule_error.h"

#include <cmath>

namespace kelvaron::braced {

namespace {

using seismic::Combination;
using seismic::CombinationSet;
using seismic::SeismicLoads;

std::vector<Combination> all_of(CombinationSet first, CombinationSet second, const SeismicLoads& loads,
                                const seismic::Overstrength& omega)
{
    std::vector<Combination> out = seismic::combine(first, loads, omega);
    const std::vector<Combination> more = seismic::combine(second, loads, omega);
    out.insert(out.end(), more.begin(), more.end());
    return out;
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
    for (const Combination& c : combinations)
        if (std::abs(c.value) > std::abs(best)) best = c.value;
    return best;
}

EbfRequiredForces ebf_required_forces(const EbfLoadInput& in)
{
    EbfRequiredForces r;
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

    const bool vertical = in.mode == EbfLoadMode::WithVertical;
    const CombinationSet first = vertical ? CombinationSet::A : CombinationSet::C;
    const CombinationSet second = vertical ? CombinationSet::B : CombinationSet::D;
    r.Pu = governing_combination(all_of(first, second, in.cases.axial, r.omega));
    r.Vu = governing_combination(all_of(first, second, in.cases.shear, r.omega));
    r.Mu = governing_combination(all_of(first, second, in.cases.moment, r.omega));
    return r;
}

}  // namespace kelvaron::braced
