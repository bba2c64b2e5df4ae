/*
 * Checks a layout of bolt holes in one plate against minimum and maximum distances and collects
 * the outcome as a list of rows. check_spacing validates the input first, then walks the holes and
 * hole pairs rule by rule. Each row is built by pair_check or hole_check, given its value, limit
 * and status, and handed to the local add, which rejects non-finite numbers and keeps the overall
 * failed flag. Distance rules write a row whether they pass or not, while hole type and slot
 * orientation write one only on a violation. Rows are appended as they are found, so the loop
 * order is the output order.
 */
#include "core/bolted/spacing.h"

#include "core/common/rule_error.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace kelvaron::bolted {

namespace {

// Two centre distances closer than this (relative) are one nearest distance.
constexpr double kNeighbourTieTolerance = 1e-9;

// The suffix completes the error code, so "hole_x" is reported as "hole_x_not_finite".
void require_finite_value(double value, const char* what)
{
    require_finite_result(value, std::string(what) + "_not_finite");
}

void validate(const SpacingInput& in)
{
    require_finite_value(in.width, "plate_width");
    require_finite_value(in.height, "plate_height");
    require_finite_value(in.thickness, "plate_thickness");
    require_non_negative(in.thickness, "plate_thickness");
    for (const auto& h : in.holes) {
        require_finite_value(h.x, "hole_x");
        require_finite_value(h.y, "hole_y");
        require_positive(h.db, "bolt_diameter");
    }
}

double centre_distance(const HoleRecord& a, const HoleRecord& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

bool is_slotted(HoleType type)
{
    return type == HoleType::ShortSlotted || type == HoleType::LongSlotted;
}

// Takes zero-based indices and stores hole numbers from 1. Type and orientation come from the
// first hole of the pair only. The status stays at its default Fail until the caller sets it, and
// db is left for the caller too.
SpacingCheck pair_check(SpacingCheckKind kind, int i, int j, const HoleRecord& hi)
{
    SpacingCheck c;
    c.kind = kind;
    c.hole = i + 1;
    c.other = j + 1;
    c.hole_type = hi.type;
    c.orientation = hi.orientation;
    return c;
}

SpacingCheck hole_check(SpacingCheckKind kind, int i, const HoleRecord& h)
{
    // An index of -1 becomes other = 0, the mark of a row that concerns a single hole.
    SpacingCheck c = pair_check(kind, i, -1, h);
    c.db = h.db;
    return c;
}

}  // namespace

// Two passes per hole: the first finds the least distance, the second marks every hole within the
// tolerance of it. The relation is not symmetric: with holes at x = 0, 50 and 150, the third has
// the second as nearest, but the second has only the first. A lone hole gets a row of false.
std::vector<std::vector<bool>> nearest_neighbours(const std::vector<HoleRecord>& holes)
{
    const std::size_t n = holes.size();
    std::vector<std::vector<bool>> nearest(n, std::vector<bool>(n, false));
    for (std::size_t i = 0; i < n; ++i) {
        double least = std::numeric_limits<double>::infinity();
        for (std::size_t j = 0; j < n; ++j) {
            if (j != i) least = std::min(least, centre_distance(holes[i], holes[j]));
        }
        // The tolerance is relative above 1 mm and a fixed 1e-9 below, so it does not shrink to
        // zero for coincident holes. A least distance of 70 gives 7e-8.
        const double tie = kNeighbourTieTolerance * std::max(1.0, least);
        for (std::size_t j = 0; j < n; ++j) {
            if (j != i && centre_distance(holes[i], holes[j]) - least <= tie) nearest[i][j] = true;
        }
    }
    return nearest;
}

double required_edge_distance(const HoleRecord& hole, EdgeType edge)
{
    const double factor = edge == EdgeType::Sheared ? kShearedEdgeFactor : kRolledEdgeFactor;
    // A long slot with db 20 at a sheared edge needs 2 x 20 + 0.75 x 20 = 55 mm; a short slot at a
    // rolled edge needs 1.5 x 20 + 5 = 35 mm.
    double required = factor * hole.db;
    switch (hole.type) {
    case HoleType::Oversized: required += kOversizedEdgeAddition; break;
    case HoleType::ShortSlotted: required += kShortSlotEdgeAddition; break;
    case HoleType::LongSlotted: required += kLongSlotEdgeAdditionFactor * hole.db; break;
    case HoleType::Standard: break;
    }
    return required;
}

double edge_distance(const HoleRecord& hole, double width, double height)
{
    // Negative when the centre lies outside the plate, which then fails the minimum edge check
    // because the required distance is positive.
    return std::min({hole.x, width - hole.x, hole.y, height - hole.y});
}

SpacingLimits spacing_limits(Environment environment)
{
    return environment == Environment::Corrosive ? kCorrosiveLimits : kNonCorrosiveLimits;
}

SpacingResult check_spacing(const SpacingInput& in)
{
    validate(in);
    SpacingResult result;
    result.edge = in.edge;
    result.environment = in.environment;
    result.force = in.force;

    const auto& holes = in.holes;
    const int n = static_cast<int>(holes.size());
    auto add = [&result](SpacingCheck c) {
        // Coordinates near the largest doubles can overflow a distance.
        if (!std::isfinite(c.value) || !std::isfinite(c.limit)) {
            throw RuleError("spacing_not_finite", {c.value, c.limit});
        }
        // Fail and Excessive both mark the whole layout as failed.
        if (c.status != SpacingStatus::Pass) result.failed = true;
        result.checks.push_back(c);
    };

    if (n == 0) {
        // A default SpacingCheck is already kind NoHoles with status Fail, so add also sets the
        // failed flag.
        add(SpacingCheck{});
        return result;
    }

    const bool slip_critical = in.connection == ConnectionType::SlipCritical;

    // Permitted hole types (10-2-9-3-2).
    if (!slip_critical) {
        for (int i = 0; i < n; ++i) {
            // Only oversized holes are refused here; slots are judged by orientation further down,
            // next to their edge distance.
            if (holes[i].type != HoleType::Oversized) continue;
            SpacingCheck c = hole_check(SpacingCheckKind::HoleType, i, holes[i]);
            c.status = SpacingStatus::Fail;
            add(c);
        }
    }

    // Minimum centre distance: 3 db of the smaller bolt.
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            SpacingCheck c = pair_check(SpacingCheckKind::CentreDistance, i, j, holes[i]);
            c.db = std::min(holes[i].db, holes[j].db);
            c.value = centre_distance(holes[i], holes[j]);
            // Bolts of 20 and 24 mm are held to 3 x 20 = 60 mm, and exactly 60 passes.
            c.limit = kMinCentreFactor * c.db;
            c.status = c.value >= c.limit ? SpacingStatus::Pass : SpacingStatus::Fail;
            add(c);
        }
    }

    // Minimum clear distance between hole edges: db of the smaller bolt.
    const auto taken_off = [&in](double db) {
        return in.clear_basis == ClearDistanceBasis::GivenDiameter ? db : standard_hole_size(db);
    };
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            SpacingCheck c = pair_check(SpacingCheckKind::ClearDistance, i, j, holes[i]);
            c.db = std::min(holes[i].db, holes[j].db);
            // Half of each hole comes off the centre distance, so overlapping holes give a
            // negative value and fail. With given diameters of 20 mm at 60 mm centres, 60 - 20 =
            // 40 mm is left against a limit of 20.
            c.value = centre_distance(holes[i], holes[j]) -
                      (taken_off(holes[i].db) / 2.0 + taken_off(holes[j].db) / 2.0);
            c.limit = c.db;
            c.status = c.value >= c.limit ? SpacingStatus::Pass : SpacingStatus::Fail;
            add(c);
        }
    }

    // Minimum edge distance, then the slot orientation, hole by hole.
    const SlotOrientation across = orientation_across(in.force);
    for (int i = 0; i < n; ++i) {
        SpacingCheck c = hole_check(SpacingCheckKind::EdgeDistance, i, holes[i]);
        c.value = edge_distance(holes[i], in.width, in.height);
        c.limit = required_edge_distance(holes[i], in.edge);
        c.status = c.value >= c.limit ? SpacingStatus::Pass : SpacingStatus::Fail;
        add(c);

        // Any orientation other than the one across the force is a violation, including a slot
        // with none recorded.
        if (!slip_critical && is_slotted(holes[i].type) && holes[i].orientation != across) {
            SpacingCheck o = hole_check(SpacingCheckKind::SlotOrientation, i, holes[i]);
            o.required_orientation = across;
            o.status = SpacingStatus::Fail;
            add(o);
        }
    }

    // Maxima: the centre distance of each hole to its nearest neighbours, the
    // edge distance of each hole.
    const SpacingLimits limits = spacing_limits(in.environment);
    // Thickness governs until the cap takes over: non-corrosive, 10 mm gives min(240, 300) = 240,
    // while 20 mm gives min(480, 300) = 300.
    const double max_centre = std::min(limits.centre_factor * in.thickness, limits.centre_cap);
    const double max_edge = std::min(limits.edge_factor * in.thickness, limits.edge_cap);
    const auto nearest = nearest_neighbours(holes);
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            // One direction is enough, since nearest is not symmetric; j > i then keeps the pair
            // from being listed twice.
            if (!nearest[i][j] && !nearest[j][i]) continue;
            SpacingCheck c = pair_check(SpacingCheckKind::MaxCentreDistance, i, j, holes[i]);
            c.db = std::min(holes[i].db, holes[j].db);
            c.value = centre_distance(holes[i], holes[j]);
            c.limit = max_centre;
            // Here the limit is an upper bound, and going over it is reported as Excessive to keep
            // it apart from a Fail of a minimum.
            c.status = c.value <= c.limit ? SpacingStatus::Pass : SpacingStatus::Excessive;
            add(c);
        }
        // Written for every hole, even one with no neighbour pair in the loop above.
        SpacingCheck e = hole_check(SpacingCheckKind::MaxEdgeDistance, i, holes[i]);
        e.value = edge_distance(holes[i], in.width, in.height);
        e.limit = max_edge;
        e.status = e.value <= e.limit ? SpacingStatus::Pass : SpacingStatus::Excessive;
        add(e);
    }
    return result;
}

}  // namespace kelvaron::bolted
