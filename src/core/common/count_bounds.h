#pragma once
// The most items of the lists a user grows one by one: far above what an
// engineer lays out by hand, and small enough that every calculation, table
// and drawing over a full list answers at once. (The storeys of the chevron
// designers: braced::kMaxFloors.)

namespace kelvaron {

// Bolts of one bolt group or bolted connection, each with its own forces.
inline constexpr int kMaxBoltsInGroup = 100;
// Holes of one plate whose net section or spacing is checked.
inline constexpr int kMaxPlateHoles = 200;

}  // namespace kelvaron
