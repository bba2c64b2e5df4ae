#pragma once
// Spacing and edge distances of a bolt group on one rectangular plate,
// clause 10-2-9-3 with tables 10-2-9-7 and 10-2-9-8, as the bolt-group
// windows check them (their own one-value hole sizes and increments).
//
// One hole size per bolt (mm), the diameter compared exactly:
//   db          16  20  22  24  27  30  other
//   oversized   20  24  26  30  33  36  db + 6
//   otherwise   18  22  24  27  30  33  db + 3   (a slot takes its width)
//
// Checks, always in five groups in this order (pairs (1,2), (1,3) ... (n-1,n);
// d the smaller diameter of a pair; e = min(x, W - x, y, H - y)):
//   1 centre distance     s >= 3 d                          every pair
//   2 net distance        s - (h1/2 + h2/2) >= d            every pair
//   3 minimum edge        e >= 1.5 db + C                   every bolt
//        C = 5 short slot, 10 long slot when the nearest edge lies in the
//        slot's direction (along X: e is x or W - x; along Y: e is y or
//        H - y; a tie counts for both), 2 oversized, else 0. With the
//        oversized-hole rule on (pretensioned bearing connections), an
//        oversized bolt gets a failing hole-type check instead.
//   4 maximum centre      s <= min(24 t, 300), corrosive min(14 t, 180),
//        between each bolt and its nearest neighbours (10-2-9-3: the
//        distance of neighbouring bolts)
//   5 maximum edge        e <= min(12 t, 150), corrosive min(8 t, 125)
// Equality passes everywhere.
#include "core/bolted/bolt_holes.h"
#include "core/bolted/spacing.h"

#include <vector>

namespace kelvaron::bolted {

inline constexpr double kGroupEdgeFactor = 1.5;          // 1.5 db
inline constexpr double kGroupOversizedIncrement = 2.0;  // mm
inline constexpr double kGroupShortSlotIncrement = 5.0;  // mm
inline constexpr double kGroupLongSlotIncrement = 10.0;  // mm
inline constexpr double kGroupOversizedAddition = 6.0;   // mm, other diameters
inline constexpr double kGroupStandardAddition = 3.0;    // mm, other diameters

// The one hole size of a bolt of diameter db with its hole type.
double group_hole_size(double db, HoleType type);

struct GroupSpacingInput {
    // x, y from the plate's lower-left corner; orientation Horizontal = slot
    // along X, Vertical = along Y (read for slotted holes only).
    std::vector<HoleRecord> bolts;
    double width = 0.0;      // W, mm
    double height = 0.0;     // H, mm
    double thickness = 0.0;  // t, mm
    Environment environment = Environment::NonCorrosive;
    // Oversized holes refused (a pretensioned connection).
    bool refuse_oversized = false;
};

enum class GroupCheckKind {
    NoBolts,
    CentreDistance,
    NetDistance,
    MinEdgeDistance,
    HoleType,
    MaxCentreDistance,
    MaxEdgeDistance,
};

struct GroupSpacingCheck {
    GroupCheckKind kind = GroupCheckKind::NoBolts;
    SpacingStatus status = SpacingStatus::Fail;
    int bolt = 0;   // from 1; 0 for NoBolts
    int other = 0;  // second bolt of a pair, from 1; else 0
    double value = 0.0;  // s, c or e, mm
    double limit = 0.0;  // the requirement or limit, mm
    double db = 0.0;     // smaller diameter of a pair, or the bolt's own
    double increment = 0.0;  // C of a minimum-edge check, mm
    HoleType hole_type = HoleType::Standard;  // of `bolt`
};

struct GroupSpacingResult {
    std::vector<GroupSpacingCheck> checks;
    bool failed = false;  // any Fail or Excessive
    Environment environment = Environment::NonCorrosive;
};

// The edge increment C of a bolt (mm) on a W x H plate.
double group_edge_increment(const HoleRecord& bolt, double width, double height);

// Every check of the layout in the order above; no bolts gives the one
// failing NoBolts check. Throws RuleError for a non-finite plate size or
// coordinate ("<what>_not_finite"), a negative thickness
// ("plate_thickness_negative"), a diameter that is not positive
// ("bolt_diameter_not_positive") and a distance that overflows
// ("spacing_not_finite").
GroupSpacingResult check_bolt_spacing(const GroupSpacingInput& input);

}  // namespace kelvaron::bolted
