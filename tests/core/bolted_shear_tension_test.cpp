#include "core/bolted/shear_tension.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace kelvaron::bolted;
using kelvaron::format_fixed;

namespace {

using HT = HoleType;
using SO = SlotOrientation;

InteractionBolt bolt(double db = 16, HT hole = HT::Standard, SO slot = SO::Horizontal,
                     ThreadStatus threads = ThreadStatus::InShearPlane)
{
    return {db, hole, slot, threads};
}

InteractionInput group(std::vector<InteractionBolt> bolts, double tu = 50, double vx = 20, double vy = 20,
                       double fu = 400)
{
    return {std::move(bolts), tu, vx, vy, fu};
}

std::string f2(double v) { return format_fixed(v); }

}  // namespace

TEST(ShearTension, BoltByBoltAgainstHandCalculations)
{
    // Defaults, one M16: Ab = pi 8^2 = 201.06; fut = 50000/201.06 = 248.68;
    // v = sqrt(20^2 + 20^2) = 28.28, fuv = 140.67; Fnt = 0.75 x 400 = 300,
    // Fnv = 0.45 x 400 = 180; ratios 248.68/225 = 1.105 + 140.67/135 = 1.042
    // = 2.15; F'nt = 300 (1.3 - 1.042) = 77.39, phi Rnt = 0.75 x 77.39 x 201.06
    // / 1000 = 11.67; F'nv = 180 (1.3 - 1.105) = 35.06, phi Rnv = 5.29.
    struct Case {
        const char* name;
        InteractionInput in;
        const char *ab, *fut, *fuv, *fnt, *fnv, *ratio, *rnt, *rnv;
        bool passes;
    };
    const Case cases[] = {
        {"defaults", group({bolt()}), "201.06", "248.68", "140.67", "300.00", "180.00", "2.15", "11.67", "5.29", false},
        // Tu = 0: F'nv = Fnv (1.3 capped at 1), the ratio is the shear ratio alone.
        {"no tension", group({bolt()}, 0), "201.06", "0.00", "140.67", "300.00", "180.00", "1.04", "11.67", "27.14",
         false},
        // Vx = Vy = 0: F'nt = Fnt, phi Rnt = 0.75 x 300 x 201.06 / 1000 = 45.24.
        {"no shear", group({bolt()}, 50, 0, 0), "201.06", "248.68", "0.00", "300.00", "180.00", "1.11", "45.24",
         "5.29", false},
        // Threads excluded, M20, Vx = 30 alone: Fnv = 0.55 x 400 = 220; fuv =
        // 30000/314.16 = 95.49, ratio 95.49/165 = 0.58; phi Rnv = 0.75 x 220 x
        // 314.16 / 1000 = 51.84; phi Rnt = 0.75 x 300 (1.3 - 0.579) x 314.16 / 1000 = 50.98.
        {"threads excluded", group({bolt(20, HT::Standard, SO::Horizontal, ThreadStatus::ExcludedFromShearPlane)}, 0,
                                   30, 0),
         "314.16", "0.00", "95.49", "300.00", "220.00", "0.58", "50.98", "51.84", true},
        // Oversized: Fnv = 0.85 x 0.45 x 400 = 153; ratio 95.49/114.75 = 0.83.
        {"oversized", group({bolt(20, HT::Oversized)}, 0, 30, 0), "314.16", "0.00", "95.49", "300.00", "153.00",
         "0.83", "33.07", "36.05", true},
        // Vertical slot under Vx > Vy lies across the shear: 0.7 x 180 = 126,
        // ratio 95.49/94.5 = 1.01 (just fails).
        {"vertical slot, Vx", group({bolt(20, HT::ShortSlotted, SO::Vertical)}, 0, 30, 0), "314.16", "0.00", "95.49",
         "300.00", "126.00", "1.01", "20.46", "29.69", false},
        // A horizontal slot under Vx > Vy lies along it: no factor.
        {"horizontal slot, Vx", group({bolt(20, HT::LongSlotted, SO::Horizontal)}, 0, 30, 0), "314.16", "0.00",
         "95.49", "300.00", "180.00", "0.71", "41.89", "42.41", true},
        // Both orientations under Vy > Vx: horizontal takes 0.7, vertical not.
        {"horizontal slot, Vy", group({bolt(20, HT::ShortSlotted, SO::Horizontal)}, 0, 0, 30), "314.16", "0.00",
         "95.49", "300.00", "126.00", "1.01", "20.46", "29.69", false},
        {"vertical slot, Vy", group({bolt(20, HT::LongSlotted, SO::Vertical)}, 0, 0, 30), "314.16", "0.00", "95.49",
         "300.00", "180.00", "0.71", "41.89", "42.41", true},
        // Vx = Vy: no slot factor either way.
        {"slot, equal shears", group({bolt(16, HT::ShortSlotted, SO::Vertical)}), "201.06", "248.68", "140.67",
         "300.00", "180.00", "2.15", "11.67", "5.29", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InteractionResult r = check_shear_tension(c.in);
        ASSERT_EQ(r.bolts.size(), 1u);
        const BoltInteraction& b = r.bolts[0];
        EXPECT_EQ(f2(b.ab), c.ab);
        EXPECT_EQ(f2(b.fut), c.fut);
        EXPECT_EQ(f2(b.fuv), c.fuv);
        EXPECT_EQ(f2(b.fnt), c.fnt);
        EXPECT_EQ(f2(b.fnv), c.fnv);
        EXPECT_EQ(f2(b.ratio), c.ratio);
        EXPECT_EQ(f2(b.phi_rnt), c.rnt);
        EXPECT_EQ(f2(b.phi_rnv), c.rnv);
        EXPECT_EQ(b.passes, c.passes);
        EXPECT_EQ(r.passes, c.passes);
    }
}

TEST(ShearTension, RatioOfOnePassesJustAboveFails)
{
    // Shear only, M16, Fu 400: ratio = 1000 V / (201.06 x 135); V = 27.1434 kN
    // gives 1.0000; 1 % more fails.
    const double v_at_one = 135.0 * bolt_area(16) / 1000.0;
    EXPECT_TRUE(check_shear_tension(group({bolt()}, 0, v_at_one * (1 - 1e-12), 0)).passes);
    EXPECT_FALSE(check_shear_tension(group({bolt()}, 0, v_at_one * 1.01, 0)).passes);
}

TEST(ShearTension, PastTheInterceptTheReducedStrengthHasNoResistanceLeft)
{
    // Shear ratio above 1.3: F'nt < 0. V = 40 kN on M16: fuv = 198.94, ratio
    // 1.474; F'nt = 300 (1.3 - 1.474) = -52.1 -> phi Rnt = -7.86.
    const InteractionResult r = check_shear_tension(group({bolt()}, 0, 40, 0));
    EXPECT_EQ(f2(r.bolts[0].phi_rnt), "-7.86");
    EXPECT_FALSE(r.bolts[0].has_tension_resistance());
    EXPECT_TRUE(r.bolts[0].has_shear_resistance());
    EXPECT_FALSE(r.bolts[0].passes);
    // Exactly at 1.3 the strength is zero: no resistance either.
    const double v_at_13 = 1.3 * 135.0 * bolt_area(16) / 1000.0;
    const BoltInteraction at = check_shear_tension(group({bolt()}, 0, v_at_13, 0)).bolts[0];
    EXPECT_LE(at.phi_rnt, 1e-9);
}

TEST(ShearTension, EqualSharesAndTheCriticalBolt)
{
    // Two M16 share the defaults: tu = 25, v = 14.14; ratio 0.553 + 0.521 = 1.07.
    const InteractionResult two = check_shear_tension(group({bolt(), bolt()}));
    EXPECT_EQ(f2(two.bolts[1].tu), "25.00");
    EXPECT_EQ(f2(two.bolts[1].v), "14.14");
    EXPECT_EQ(f2(two.bolts[0].ratio), "1.07");
    // Equal ratios: the first stays critical.
    EXPECT_EQ(two.critical, 0);
    // Different diameters: the smallest carries the largest stresses.
    const InteractionResult mixed = check_shear_tension(group({bolt(24), bolt(16), bolt(20), bolt(16)}));
    EXPECT_EQ(mixed.critical, 1);
    EXPECT_DOUBLE_EQ(mixed.max_ratio, mixed.bolts[1].ratio);
}

TEST(ShearTension, Refusals)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        InteractionInput in;
        const char* code;
    };
    const Case cases[] = {
        {group({}), "no_bolts"},
        {group({bolt()}, 50, 20, 20, 0), "bolt_ultimate_strength_not_positive"},
        {group({bolt()}, 50, 20, 20, nan), "bolt_ultimate_strength_not_positive"},
        {group({bolt()}, -1), "tensile_force_negative"},
        {group({bolt()}, 50, -0.1), "shear_force_x_negative"},
        {group({bolt()}, 50, 20, -5), "shear_force_y_negative"},
        {group({bolt(0)}), "bolt_diameter_not_positive"},
        {group({bolt(1e-200)}), "interaction_not_finite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        try {
            check_shear_tension(c.in);
            ADD_FAILURE() << "no refusal";
        } catch (const kelvaron::RuleError& e) {
            EXPECT_EQ(e.code(), c.code);
        }
    }
}
