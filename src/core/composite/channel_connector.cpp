/*
 * Rates a row of channels as one channel's strength times their count, beside the slab's own
 * result. The slab is evaluated first because its Ec enters the strength.
 */
#include "core/composite/channel_connector.h"

#include <cmath>

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"

namespace kelvaron::composite {

// The upper bound keeps the later cast to int in range.
bool is_whole_count(double n) { return std::isfinite(n) && n >= 1.0 && n <= 1e9 && std::floor(n) == n; }

double channel_connector_strength(const ChannelConnector& channel, double fc, double Ec)
{
    const double tf = require_positive(channel.tf, "channel_tf");
    const double tw = require_positive(channel.tw, "channel_tw");
    const double La = require_positive(channel.La, "channel_length");
    const double root = std::sqrt(require_positive(fc, "fc") * require_positive(Ec, "ec"));
    // MPa times mm² gives N, hence the conversion: tf 10, tw 8, La 100, f'c 25 and Ec 25000 give
    // about 332 kN.
    return require_finite(units::kN_from_N(kChannelStrengthFactor * (tf + kChannelWebShare * tw) * La * root), Quantity::ConnectorStrength);
}

ChannelShearResult channel_shear_strength(const ChannelShearInput& in)
{
    if (!is_whole_count(in.n)) throw RuleError("channel_count_not_whole", {in.n});
    ChannelShearResult r;
    r.slab = evaluate_slab(in.slab);
    r.Qn = channel_connector_strength(in.channel, in.slab.fc, r.slab.Ec);
    r.n = static_cast<int>(in.n);
    r.Vn = require_finite(r.n * r.Qn, Quantity::ConnectorStrength);
    return r;
}

}  // namespace kelvaron::composite
