#pragma once
// Spacing and edge distances of bolt holes in one plate, clause 10-2-9-3
// with tables 10-2-9-7 and 10-2-9-8.
//
//   permitted holes   oversized holes only in slip-critical connections;
//                     slotted holes across the force unless slip-critical
//                     (10-2-9-3-2)
//   centre distance   s >= 3 db                 (db the smaller of the pair)
//   clear distance    s - (dh_i + dh_j)/2 >= db (dh the standard hole size,
//                     or the hole's own diameter: ClearDistanceBasis)
//   edge distance     e >= 1.5 db rolled, 2 db sheared (table 10-2-9-7),
//                     + 3 mm oversized, + 5 mm short slot, + 0.75 db long
//                     slot (table 10-2-9-8); e = distance to the nearest of
//                     the four plate edges
//   maximum centre    min(24 t, 300) non-corrosive, min(14 t, 180) corrosive,
//                     between each hole and its nearest neighbour
//   maximum edge      min(12 t, 150) non-corrosive, min(8 t, 125) corrosive
//
// The checks come in a fixed order: hole types; centre distances of every
// pair (i < j); clear distances of every pair; per hole its edge distance and
// its slot orientation; per hole i its maximum centre distance to every hole
// j > i of which one is a nearest neighbour of the other (holes at equal
// least distance all count), then its maximum edge distance.
#include "core/bolted/bolt_holes.h"

#include <vector>

namespace kelvaron::bolted {

inline constexpr double kMinCentreFactor = 3.0;       // 3 db
inline constexpr double kRolledEdgeFactor = 1.5;      // 1.5 db
inline constexpr double kShearedEdgeFactor = 2.0;     // 2 db
inline constexpr double kOversizedEdgeAddition = 3.0;       // mm
inline constexpr double kShortSlotEdgeAddition = 5.0;       // mm
inline constexpr double kLongSlotEdgeAdditionFactor = 0.75;  // times db

struct SpacingLimits {
    double centre_factor;  // times t
    double centre_cap;     // mm
    double edge_factor;    // times t
    double edge_cap;       // mm
};
inline constexpr SpacingLimits kNonCorrosiveLimits{24.0, 300.0, 12.0, 150.0};
inline constexpr SpacingLimits kCorrosiveLimits{14.0, 180.0, 8.0, 125.0};

// What a hole's clear distance to its neighbour takes off its centre
// distance: half the standard hole of its bolt (db the bolt diameter), or
// half its diameter as given (layouts of holes given by their own diameter,
// which is then db in every rule).
enum class ClearDistanceBasis { StandardHoleOfBolt, GivenDiameter };

struct SpacingInput {
    std::vector<HoleRecord> holes;
    double width = 0.0;      // along X, mm
    double height = 0.0;     // along Y, mm
    double thickness = 0.0;  // t, mm
    ForceDirection force = ForceDirection::X;
    ConnectionType connection = ConnectionType::Bearing;
    Environment environment = Environment::NonCorrosive;
    EdgeType edge = EdgeType::Rolled;
    ClearDistanceBasis clear_basis = ClearDistanceBasis::StandardHoleOfBolt;
};

enum class SpacingCheckKind {
    NoHoles,
    HoleType,
    CentreDistance,
    ClearDistance,
    EdgeDistance,
    SlotOrientation,
    MaxCentreDistance,
    MaxEdgeDistance,
};

enum class SpacingStatus { Pass, Fail, Excessive };

struct SpacingCheck {
    SpacingCheckKind kind = SpacingCheckKind::NoHoles;
    SpacingStatus status = SpacingStatus::Fail;
    int hole = 0;   // hole number, from 1; 0 for NoHoles
    int other = 0;  // second hole of a pair, from 1; 0 otherwise
    // Distances in mm: the measured value and the limit it is held to
    // (minimum or maximum). Unused for NoHoles, HoleType, SlotOrientation.
    double value = 0.0;
    double limit = 0.0;
    // The bolt diameter the limit is built from: the smaller of a pair, or
    // the hole's own.
    double db = 0.0;
    HoleType hole_type = HoleType::Standard;  // of `hole`
    SlotOrientation orientation = SlotOrientation::NotApplicable;  // of `hole`
    SlotOrientation required_orientation = SlotOrientation::NotApplicable;
};

struct SpacingResult {
    std::vector<SpacingCheck> checks;
    bool failed = false;  // any Fail or Excessive
    // What the rows' texts name.
    EdgeType edge = EdgeType::Rolled;
    Environment environment = Environment::NonCorrosive;
    ForceDirection force = ForceDirection::X;
};

// The minimum edge distance of a hole: the edge factor times db plus the
// addition of its hole type.
double required_edge_distance(const HoleRecord& hole, EdgeType edge);

// Distance from a hole's centre to the nearest of the four plate edges.
double edge_distance(const HoleRecord& hole, double width, double height);

SpacingLimits spacing_limits(Environment environment);

// For every hole i the holes j at the least centre distance from it
// (nearest[i][j]); distances within a relative 1e-9 of the least count as
// equal, so every hole of a tie is a nearest neighbour.
std::vector<std::vector<bool>> nearest_neighbours(const std::vector<HoleRecord>& holes);

// All spacing and edge-distance checks of a layout. An empty layout gives
// the single NoHoles check, failed. Throws RuleError for a non-finite width,
// height, thickness or hole coordinate ("<what>_not_finite"), a negative
// thickness ("plate_thickness_negative") or a bolt diameter that is not
// positive ("bolt_diameter_not_positive"), and a distance that overflows
// ("spacing_not_finite").
SpacingResult check_spacing(const SpacingInput& input);

}  // namespace kelvaron::bolted
