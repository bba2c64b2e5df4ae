#include "core/bolted/net_area.h"

#include "core/common/rule_error.h"
#include "core/tension/net_area.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

namespace kelvaron::bolted {

namespace {

// Holes closer than this along the force stand in one column (mm).
constexpr double kColumnTolerance = 1e-6;
// Relative tolerance under which the critical section counts as equal to a
// straight one.
constexpr double kAreaTieTolerance = 1e-9;

void require_finite_value(double value, const char* what)
{
    require_finite_result(value, std::string(what) + "_not_finite");
}

double along(const HoleRecord& h, ForceDirection f) { return f == ForceDirection::X ? h.x : h.y; }
double across(const HoleRecord& h, ForceDirection f) { return f == ForceDirection::X ? h.y : h.x; }

PathPoint point(double along_force, double across_force, ForceDirection f)
{
    return f == ForceDirection::X ? PathPoint{along_force, across_force}
                                  : PathPoint{across_force, along_force};
}

void finish(NetSection& section, double length, double thickness)
{
    const double net = length - section.deducted + section.stagger_term;
    if (!std::isfinite(net)) throw RuleError("net_area_not_finite", {net});
    section.net_width = std::max(0.0, net);
    section.area = section.net_width * thickness;
}

}  // namespace

double hole_width_across_force(const HoleRecord& hole, ForceDirection force)
{
    const HoleSizes sizes = hole_dimensions(hole.db);
    switch (hole.type) {
    case HoleType::Standard: return sizes.standard;
    case HoleType::Oversized: return sizes.oversized;
    case HoleType::ShortSlotted:
        return slot_along_force(hole.orientation, force) ? sizes.short_slot.width
                                                         : sizes.short_slot.length;
    case HoleType::LongSlotted: break;
    }
    return slot_along_force(hole.orientation, force) ? sizes.long_slot.width
                                                     : sizes.long_slot.length;
}

NetAreaResult calculate_net_area(const NetAreaInput& in)
{
    require_positive(in.thickness, "plate_thickness");
    require_positive(in.width, "plate_width");
    require_positive(in.height, "plate_height");
    if (in.force == ForceDirection::Z) throw RuleError("force_along_z");
    for (const auto& h : in.holes) {
        require_finite_value(h.x, "hole_x");
        require_finite_value(h.y, "hole_y");
        require_positive(h.db, "bolt_diameter");
    }

    const ForceDirection f = in.force;
    NetAreaResult result;
    result.section_length = f == ForceDirection::X ? in.height : in.width;
    result.gross_area = in.thickness * result.section_length;
    result.least_area = result.gross_area;
    const auto& holes = in.holes;
    const std::size_t n = holes.size();
    if (n == 0) return result;

    std::vector<double> w(n);
    for (std::size_t i = 0; i < n; ++i) w[i] = hole_width_across_force(holes[i], f);

    // Straight sections, one per column of holes, in order along the force.
    std::vector<std::size_t> by_along(n);
    std::iota(by_along.begin(), by_along.end(), 0);
    std::stable_sort(by_along.begin(), by_along.end(), [&](std::size_t a, std::size_t b) {
        return along(holes[a], f) < along(holes[b], f);
    });
    for (std::size_t k = 0; k < n;) {
        const double position = along(holes[by_along[k]], f);
        NetSection column;
        std::vector<std::size_t> members;
        while (k < n && along(holes[by_along[k]], f) - position <= kColumnTolerance) {
            members.push_back(by_along[k]);
            ++k;
        }
        std::stable_sort(members.begin(), members.end(), [&](std::size_t a, std::size_t b) {
            return across(holes[a], f) < across(holes[b], f);
        });
        for (std::size_t m : members) {
            column.deducted += w[m];
            column.holes.push_back(static_cast<int>(m) + 1);
        }
        column.path = {point(position, 0.0, f), point(position, result.section_length, f)};
        finish(column, result.section_length, in.thickness);
        result.direct.push_back(column);
    }

    // The least staggered section: the least chain of the tension plates,
    // with the force along their x, each hole deducting its width w. That
    // chain runs down from its top edge; measured from the far edge
    // (L - across), it runs from across = 0 up, as the sections here do.
    const double length = result.section_length;
    std::vector<tension::PlateHole> plate_holes(n);
    for (std::size_t i = 0; i < n; ++i) plate_holes[i] = {along(holes[i], f), length - across(holes[i], f), w[i]};
    const std::optional<tension::StaggeredPath> chain = tension::least_chain(plate_holes, in.thickness, length);
    if (!chain) throw RuleError("no_net_section");

    NetSection critical;
    critical.deducted = chain->deducted;
    critical.stagger_term = chain->correction;
    for (std::size_t i : chain->holes) critical.holes.push_back(static_cast<int>(i) + 1);
    // Edge to edge: (along, 0), the hole centres, (along, L).
    critical.path.push_back(point(chain->points.front().x, 0.0, f));
    for (std::size_t i : chain->holes) critical.path.push_back({holes[i].x, holes[i].y});
    critical.path.push_back(point(chain->points.back().x, length, f));
    finish(critical, result.section_length, in.thickness);
    result.critical = critical;

    // The least of the sections; the critical one on equal areas.
    result.least_kind = NetSectionKind::CriticalPath;
    result.least_area = critical.area;
    for (std::size_t k = 0; k < result.direct.size(); ++k) {
        const double a = result.direct[k].area;
        const double tie = kAreaTieTolerance * std::max(1.0, result.least_area);
        if (a < result.least_area - tie) {
            result.least_kind = NetSectionKind::DirectColumn;
            result.least_column = static_cast<int>(k) + 1;
            result.least_area = a;
        }
    }
    return result;
}

}  // namespace kelvaron::bolted
