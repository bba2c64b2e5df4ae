#include "core/tension/net_area.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kelvaron::bolted;
using namespace kelvaron::tension;
using kelvaron::format_fixed;

namespace {

HoleRecord m(double x, double y, double db = 20, HoleType t = HoleType::Standard,
             SlotOrientation o = SlotOrientation::NotApplicable)
{
    return {x, y, db, t, o};
}

NetAreaInput plate(std::vector<HoleRecord> holes, ForceDirection f = ForceDirection::X,
                   double w = 200, double h = 100)
{
    NetAreaInput in;
    in.holes = std::move(holes);
    in.thickness = 10;
    in.width = w;
    in.height = h;
    in.force = f;
    return in;
}

std::string f2(double v) { return format_fixed(v); }

}  // namespace

TEST(NetArea, NoHolesGivesTheGrossSection)
{
    // Force along X: sections across the height, Ag = 10 x 100.
    const NetAreaResult r = calculate_net_area(plate({}));
    EXPECT_EQ(r.least_kind, NetSectionKind::Gross);
    EXPECT_EQ(f2(r.gross_area), "1000.00");
    EXPECT_EQ(f2(r.least_area), "1000.00");
    EXPECT_FALSE(r.critical);
    EXPECT_TRUE(r.direct.empty());
    // Along Y: across the width, Ag = 10 x 200.
    EXPECT_EQ(f2(calculate_net_area(plate({}, ForceDirection::Y)).gross_area), "2000.00");
}

TEST(NetArea, StaggeredChainAgainstStraightColumns)
{
    struct Case {
        const char* name;
        std::vector<HoleRecord> holes;
        const char* critical;       // critical net area, mm^2
        const char* stagger;        // sum s^2/(4g), mm
        std::vector<int> chain;
        std::vector<const char*> direct;
    };
    const Case cases[] = {
        // Each M20 standard hole deducts its 22 mm plus 2: 24 mm.
        // One column at x = 50 (y 30 and 70): 100 - 2 x 24 = 52 -> 520; the
        // critical section is that column (s = 0), the label stays critical.
        {"one column", {m(50, 30), m(50, 70)}, "520.00", "0.00", {1, 2}, {"520.00"}},
        // Stagger s = 50, g = 50: 100 - 48 + 2500/200 = 64.5 -> 645, less
        // than each column 100 - 24 = 76 -> 760.
        {"stagger 50", {m(50, 25), m(100, 75)}, "645.00", "12.50", {1, 2}, {"760.00", "760.00"}},
        // Stagger s = 150: 52 + 22500/200 = 164.5 > 76: the section through
        // one hole is critical (760), holes off the section are not deducted.
        {"stagger 150", {m(50, 25), m(200, 75)}, "760.00", "0.00", {1}, {"760.00", "760.00"}},
        // Listed in reverse order across the plate: the chain runs bottom to top.
        {"reverse order", {m(100, 75), m(50, 25)}, "645.00", "12.50", {2, 1}, {"760.00", "760.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NetAreaResult r = calculate_net_area(plate(c.holes));
        ASSERT_TRUE(r.critical);
        EXPECT_EQ(f2(r.critical->area), c.critical);
        EXPECT_EQ(f2(r.critical->stagger_term), c.stagger);
        EXPECT_EQ(r.critical->holes, c.chain);
        ASSERT_EQ(r.direct.size(), c.direct.size());
        for (std::size_t k = 0; k < c.direct.size(); ++k) {
            EXPECT_EQ(f2(r.direct[k].area), c.direct[k]);
        }
        EXPECT_EQ(r.least_kind, NetSectionKind::CriticalPath);
        EXPECT_EQ(f2(r.least_area), c.critical);
    }
    // A staggered plate of four M20 holes (150 x 300 x 10, force along X):
    // the zig-zag through all four, 10 (300 - 4 x (22 + 2) + 3 x 30^2 /
    // (4 x 60)) = 10 (300 - 96 + 11.25) = 2152.50 (with the nominal 22 it
    // would be 2232.50); the column x = 50: 10 (300 - 48) = 2520.00.
    const NetAreaResult zig =
        calculate_net_area(plate({m(50, 240), m(80, 180), m(50, 120), m(80, 60)}, ForceDirection::X, 150, 300));
    ASSERT_TRUE(zig.critical);
    EXPECT_EQ(f2(zig.critical->deducted), "96.00");
    EXPECT_EQ(f2(zig.critical->stagger_term), "11.25");
    EXPECT_EQ(f2(zig.least_area), "2152.50");
    EXPECT_EQ(zig.least_kind, NetSectionKind::CriticalPath);
    EXPECT_EQ(zig.critical->holes, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(f2(zig.direct[0].area), "2520.00");

    // The path of the staggered chain runs from edge to edge through the holes.
    const NetAreaResult s = calculate_net_area(plate({m(50, 25), m(100, 75)}));
    ASSERT_EQ(s.critical->path.size(), 4u);
    EXPECT_DOUBLE_EQ(s.critical->path[0].x, 50);
    EXPECT_DOUBLE_EQ(s.critical->path[0].y, 0);
    EXPECT_DOUBLE_EQ(s.critical->path[3].x, 100);
    EXPECT_DOUBLE_EQ(s.critical->path[3].y, 100);
    EXPECT_DOUBLE_EQ(s.direct[0].path[1].y, 100);
}

TEST(NetArea, HoleWidthAlongTheSectionByHoleType)
{
    // Force along X, section along Y: M20 standard 22, oversized 24, short
    // slot 22 wide / 26 long, long slot 22 wide / 50 long; each deducted
    // 2 mm wider.
    using T = HoleType;
    const auto H = SlotOrientation::Horizontal, V = SlotOrientation::Vertical;
    const struct {
        HoleRecord hole;
        ForceDirection force;
        const char* nominal;  // mm
        const char* net;
    } cases[] = {
        {m(50, 50), ForceDirection::X, "22.00", "760.00"},                      // 100 - 24
        {m(50, 50, 20, T::Oversized), ForceDirection::X, "24.00", "740.00"},    // 100 - 26
        {m(50, 50, 20, T::ShortSlotted, H), ForceDirection::X, "22.00", "760.00"},  // along: width
        {m(50, 50, 20, T::ShortSlotted, V), ForceDirection::X, "26.00", "720.00"},  // across: length
        {m(50, 50, 20, T::LongSlotted, V), ForceDirection::X, "50.00", "480.00"},   // 100 - 52
        {m(50, 50, 20, T::LongSlotted, V), ForceDirection::Y, "22.00", "1760.00"},  // 200 - 24
        {m(50, 50, 20, T::LongSlotted, H), ForceDirection::Y, "50.00", "1480.00"},  // 200 - 52
    };
    for (const auto& c : cases) {
        const NetAreaResult r = calculate_net_area(plate({c.hole}, c.force));
        EXPECT_EQ(f2(hole_width_across_force(c.hole, c.force)), c.nominal);
        EXPECT_EQ(f2(net_hole_width(c.hole, c.force) - hole_width_across_force(c.hole, c.force)), "2.00");
        EXPECT_EQ(f2(r.least_area), c.net);
    }
    // Holes wider than the plate (2 x (63 + 2) = 130 of 100): the net width
    // is held at 0.
    const NetAreaResult over = calculate_net_area(plate({m(50, 20, 60), m(50, 80, 60)}));
    EXPECT_EQ(f2(over.least_area), "0.00");
}

TEST(NetArea, RefusesWhatHasNoSection)
{
    const struct {
        NetAreaInput in;
        const char* code;
    } cases[] = {
        {plate({m(50, 50)}, ForceDirection::Z), "force_along_z"},
        {plate({m(50, 50)}, ForceDirection::X, 0), "plate_width_not_positive"},
        {plate({m(50, 50)}, ForceDirection::X, 200, std::numeric_limits<double>::quiet_NaN()),
         "plate_height_not_positive"},
        {plate({m(std::numeric_limits<double>::infinity(), 50)}), "hole_x_not_finite"},
        {plate({m(50, 50, -20)}), "bolt_diameter_not_positive"},
    };
    for (const auto& c : cases) {
        try {
            calculate_net_area(c.in);
            ADD_FAILURE() << c.code;
        } catch (const kelvaron::RuleError& e) {
            EXPECT_EQ(e.code(), c.code);
        }
    }
}
