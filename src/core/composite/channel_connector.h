#pragma once
// Channel shear connectors of a composite beam, clause 10-2-8-8 of the
// national building regulations, part 10 (1401).
//
//   Qn = 0.3 (tf + 0.5 tw) La sqrt(f'c Ec) / 1000     kN, one channel
//   Vn = n Qn                                         kN, all channels
//
// with tf and tw the flange and web thickness of the channel and La its
// length across the beam. The demand Vu is that of the slab (slab.h); the
// strength is not reduced by a resistance factor here.
#include "core/composite/slab.h"

namespace kelvaron::composite {

inline constexpr double kChannelStrengthFactor = 0.3;
inline constexpr double kChannelWebShare = 0.5;

struct ChannelConnector {
    double tf = 0;  // flange thickness, mm
    double tw = 0;  // web thickness, mm
    double La = 0;  // length, mm
};

// Qn of one channel, kN. Throws RuleError for a non-positive dimension,
// f'c or Ec.
double channel_connector_strength(const ChannelConnector& channel, double fc, double Ec);

struct ChannelShearInput {
    CompositeSlab slab;
    ChannelConnector channel;
    double n = 0;  // number of channels, a whole number
};

struct ChannelShearResult {
    CompositeSlabResult slab;
    double Qn = 0;  // one channel, kN
    int n = 0;
    double Vn = 0;  // n Qn, kN
};

// The demand of the slab and the strength of the channels side by side;
// no verdict. Throws RuleError "channel_count_not_whole" unless n is a
// whole number of at least 1, and the slab rules' refusals.
ChannelShearResult channel_shear_strength(const ChannelShearInput& in);

// A whole number of at least one (3.0 counts).
bool is_whole_count(double n);

}  // namespace kelvaron::composite
