/*
 * Measures a bolt layout on a rectangular plate against minimum and maximum distances and returns
 * one record per comparison. Input is validated first, then five passes over the bolts append
 * their records in a fixed order. Records enter the list through one lambda, which refuses
 * non-finite distances and keeps the overall failed flag in step with the list. The hole sizes
 * feed the net-distance pass and the edge increments the minimum-edge pass, while the two maximum
 * passes share limits derived from the environment and the thickness. Bolts are indexed from 0 in
 * the loops and numbered from 1 in the records.
 */
#include "core/bolted/group_spacing.h"

#include "core/common/rule_error.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kelvaron::bolted {

namespace {

struct GroupHoleRow {
    double db;
    double standard;
    double oversized;
};

// The rows for 16, 20 and 22 give smaller holes than the additions used for other diameters; from
// 24 up both give the same size.
constexpr GroupHoleRow kGroupHoleTable[] = {
    {16, 18, 20}, {20, 22, 24}, {22, 24, 26}, {24, 27, 30}, {27, 30, 33}, {30, 33, 36},
};

void require_finite_value(double value, const char* what)
{
    require_finite_result(value, std::string(what) + "_not_finite");
}

// Width and height need only be finite. A plate size of zero or less therefore gets past this
// point and ends as failing edge checks.
void validate(const GroupSpacingInput& in)
{
    require_finite_value(in.width, "plate_width");
    require_finite_value(in.height, "plate_height");
    require_finite_value(in.thickness, "plate_thickness");
    require_non_negative(in.thickness, "plate_thickness");
    for (const auto& b : in.bolts) {
        require_finite_value(b.x, "hole_x");
        require_finite_value(b.y, "hole_y");
        require_positive(b.db, "bolt_diameter");
    }
}

double centre_distance(const HoleRecord& a, const HoleRecord& b) { return std::hypot(b.x - a.x, b.y - a.y); }

double nearest_edge(const HoleRecord& b, double width, double height)
{
    // A bolt at (40, 30) on a 200 x 100 plate gives min(40, 160, 30, 70) = 30. A centre outside
    // the plate gives a negative distance, which fails the minimum-edge check.
    return std::min({b.x, width - b.x, b.y, height - b.y});
}

bool is_slotted(HoleType type) { return type == HoleType::ShortSlotted || type == HoleType::LongSlotted; }

// Passing j = -1 makes other 0, the mark of a check on a single bolt. The status stays at its
// default Fail until the caller sets it, and pair checks replace db with the smaller diameter.
GroupSpacingCheck check_of(GroupCheckKind kind, int i, int j, const HoleRecord& bi)
{
    GroupSpacingCheck c;
    c.kind = kind;
    c.bolt = i + 1;
    c.other = j + 1;
    c.db = bi.db;
    c.hole_type = bi.type;
    return c;
}

SpacingStatus at_least(double value, double limit) { return value >= limit ? SpacingStatus::Pass : SpacingStatus::Fail; }
// Too large a distance is reported as Excessive rather than Fail, so a reader can tell it from one
// that is too small; both set the failed flag.
SpacingStatus at_most(double value, double limit)
{
    return value <= limit ? SpacingStatus::Pass : SpacingStatus::Excessive;
}

}  // namespace

double group_hole_size(double db, HoleType type)
{
    const bool oversized = type == HoleType::Oversized;
    // A diameter of 20 gives 22, or 24 oversized. A diameter of 20.5 matches no row and gives
    // 23.5, or 26.5 oversized.
    for (const auto& row : kGroupHoleTable) {
        if (db == row.db) return oversized ? row.oversized : row.standard;
    }
    return db + (oversized ? kGroupOversizedAddition : kGroupStandardAddition);
}

double group_edge_increment(const HoleRecord& b, double width, double height)
{
    if (b.type == HoleType::Oversized) return kGroupOversizedIncrement;
    if (!is_slotted(b.type)) return 0.0;
    const double e = nearest_edge(b, width, height);
    const bool along_x = b.orientation != SlotOrientation::Vertical;
    // Exact comparison works because e is a copy of one of these same four expressions. A short
    // slot along X at (30, 50) on a 200 x 100 plate has e = 30 = x and gets 5; at (50, 30) the
    // nearest edge is across the slot and it gets 0.
    const bool edge_in_direction = along_x ? (e == b.x || e == width - b.x) : (e == b.y || e == height - b.y);
    if (!edge_in_direction) return 0.0;
    return b.type == HoleType::ShortSlotted ? kGroupShortSlotIncrement : kGroupLongSlotIncrement;
}

GroupSpacingResult check_bolt_spacing(const GroupSpacingInput& in)
{
    validate(in);
    GroupSpacingResult result;
    result.environment = in.environment;
    auto add = [&result](const GroupSpacingCheck& c) {
        // Coordinates near the largest doubles can overflow a distance.
        if (!std::isfinite(c.value) || !std::isfinite(c.limit)) throw RuleError("spacing_not_finite", {c.value, c.limit});
        if (c.status != SpacingStatus::Pass) result.failed = true;
        result.checks.push_back(c);
    };

    const auto& bolts = in.bolts;
    const int n = static_cast<int>(bolts.size());
    if (n == 0) {
        // The default record is already a failing NoBolts check with finite zeros, so it passes
        // the finiteness test and sets failed.
        add(GroupSpacingCheck{});
        return result;
    }

    // 1. Centre-to-centre: 3 d of the smaller bolt.
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            GroupSpacingCheck c = check_of(GroupCheckKind::CentreDistance, i, j, bolts[i]);
            c.db = std::min(bolts[i].db, bolts[j].db);
            c.value = centre_distance(bolts[i], bolts[j]);
            c.limit = kMinCentreFactor * c.db;
            c.status = at_least(c.value, c.limit);
            add(c);
        }
    }
    // 2. Net distance between the hole edges: d of the smaller bolt.
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            GroupSpacingCheck c = check_of(GroupCheckKind::NetDistance, i, j, bolts[i]);
            c.db = std::min(bolts[i].db, bolts[j].db);
            // Half of each hole lies between the two centres. Two 20 mm bolts in standard holes 60
            // mm apart leave 60 - (11 + 11) = 38, against a limit of 20.
            c.value = centre_distance(bolts[i], bolts[j]) -
                      (group_hole_size(bolts[i].db, bolts[i].type) / 2.0 +
                       group_hole_size(bolts[j].db, bolts[j].type) / 2.0);
            c.limit = c.db;
            c.status = at_least(c.value, c.limit);
            add(c);
        }
    }
    // 3. Minimum edge distance (or the refused oversized hole), bolt by bolt.
    for (int i = 0; i < n; ++i) {
        // The refusal takes the place of the edge check, so this pass still adds one record per
        // bolt. The maximum-edge pass below does not skip such a bolt.
        if (in.refuse_oversized && bolts[i].type == HoleType::Oversized) {
            GroupSpacingCheck c = check_of(GroupCheckKind::HoleType, i, -1, bolts[i]);
            c.status = SpacingStatus::Fail;
            add(c);
            continue;
        }
        GroupSpacingCheck c = check_of(GroupCheckKind::MinEdgeDistance, i, -1, bolts[i]);
        c.value = nearest_edge(bolts[i], in.width, in.height);
        c.increment = group_edge_increment(bolts[i], in.width, in.height);
        c.limit = kGroupEdgeFactor * bolts[i].db + c.increment;
        c.status = at_least(c.value, c.limit);
        add(c);
    }
    // 4. Maximum centre distance of neighbouring bolts.
    const SpacingLimits limits = spacing_limits(in.environment);
    const double max_centre = std::min(limits.centre_factor * in.thickness, limits.centre_cap);
    const double max_edge = std::min(limits.edge_factor * in.thickness, limits.edge_cap);
    const auto nearest = nearest_neighbours(bolts);
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            // Being nearest need not be mutual, so a pair counts if either bolt names the other.
            // As j runs above i, it is still recorded once.
            if (!nearest[i][j] && !nearest[j][i]) continue;
            GroupSpacingCheck c = check_of(GroupCheckKind::MaxCentreDistance, i, j, bolts[i]);
            c.db = std::min(bolts[i].db, bolts[j].db);
            c.value = centre_distance(bolts[i], bolts[j]);
            c.limit = max_centre;
            c.status = at_most(c.value, c.limit);
            add(c);
        }
    }
    // 5. Maximum edge distance (the nearest edge).
    for (int i = 0; i < n; ++i) {
        GroupSpacingCheck c = check_of(GroupCheckKind::MaxEdgeDistance, i, -1, bolts[i]);
        c.value = nearest_edge(bolts[i], in.width, in.height);
        c.limit = max_edge;
        c.status = at_most(c.value, c.limit);
        add(c);
    }
    return result;
}

}  // namespace kelvaron::bolted
