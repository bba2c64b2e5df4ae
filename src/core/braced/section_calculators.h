#pragma once
// The chevron designer's rules under one include: brace sections and
// strengths, the brace-type pairing, and the beam and column forces.
#include "core/braced/beam_forces.h"
#include "core/braced/section_properties.h"

namespace kelvaron::braced::section_calculators {

using braced::calculate_beam_forces;
using braced::calculate_box_properties;
using braced::calculate_channel_properties;
using braced::calculate_compressive_strength;
using braced::calculate_i_section_properties;
using braced::calculate_single_angle_properties;
using braced::update_brace_types;

}  // namespace kelvaron::braced::section_calculators
