#include "core/bolted/slip_tension.h"

#include "core/bolted/strength.h"
#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace kelvaron::bolted;
using kelvaron::format_fixed;

namespace {

using HT = HoleType;
using SO = SlotOrientation;

SlipBolt bolt(double db = 16, bool listed = true, BoltGrade grade = BoltGrade::A325)
{
    SlipBolt b;
    b.db = db;
    b.size_from_list = listed;
    b.grade = grade;
    return b;
}

SlipBolt with_hole(HT hole, SO slot)
{
    SlipBolt b = bolt();
    b.hole = hole;
    b.slot = slot;
    return b;
}

SlipTensionInput group(std::vector<SlipBolt> bolts, double tu = 50, double vx = 20, double vy = 20)
{
    return {std::move(bolts), tu, vx, vy};
}

std::string f2(double v) { return format_fixed(v); }

}  // namespace

TEST(SlipTension, BoltByBoltAgainstHandCalculations)
{
    // One M16 A325, class A, no filler, one plane, standard hole, the
    // defaults Tu 50, Vx = Vy = 20: Tb = 91; ksc = 1 - 50/(1.13 x 91) = 0.514;
    // phi Rnv = 1.0 x 0.3 x 1.13 x 1.0 x 91 x 1 x 0.514 = 15.85;
    // Vu = sqrt(20^2 + 20^2) = 28.28; ratio 1.78.
    SlipBolt class_b = bolt();
    class_b.surface = SurfaceClass::B;
    SlipBolt two_fillers = bolt(), one_filler = bolt();
    two_fillers.fillers = FillerPlates::TwoOrMore;
    one_filler.fillers = FillerPlates::One;
    SlipBolt two_planes = bolt();
    two_planes.slip_planes = 2;
    struct Case {
        const char* name;
        SlipTensionInput in;
        const char *tb, *ksc, *phi, *rnv, *vu, *ratio;
        bool passes;
    };
    const Case cases[] = {
        {"defaults", group({bolt()}), "91.00", "0.51", "1.00", "15.85", "28.28", "1.78", false},
        // Custom 20 mm: 0.55 x 830 x 314.16 / 1000 = 143.41; ksc 1 - 50/162.06
        // = 0.69, phi Rnv = 0.339 x 143.41 x 0.6915 = 33.62, ratio 0.84.
        {"custom 20, A325", group({bolt(20, false)}), "143.41", "0.69", "1.00", "33.62", "28.28", "0.84", true},
        // A490: 0.55 x 1040 x 314.16 / 1000 = 179.70; ksc 0.754, phi Rnv 45.92.
        {"custom 20, A490", group({bolt(20, false, BoltGrade::A490)}), "179.70", "0.75", "1.00", "45.92", "28.28",
         "0.62", true},
        // The listed M20 takes the table: 142 and 179.
        {"M20, A325", group({bolt(20)}), "142.00", "0.69", "1.00", "33.14", "28.28", "0.85", true},
        {"M20, A490", group({bolt(20, true, BoltGrade::A490)}), "179.00", "0.75", "1.00", "45.68", "28.28", "0.62",
         true},
        // Class B: mu 0.5, phi Rnv = 15.849 x 0.5/0.3 = 26.41, ratio 1.07.
        {"class B", group({class_b}), "91.00", "0.51", "1.00", "26.41", "28.28", "1.07", false},
        // Two fillers hf = 0.85: 13.47; one filler hf = 1.0.
        {"two fillers", group({two_fillers}), "91.00", "0.51", "1.00", "13.47", "28.28", "2.10", false},
        {"one filler", group({one_filler}), "91.00", "0.51", "1.00", "15.85", "28.28", "1.78", false},
        {"two slip planes", group({two_planes}), "91.00", "0.51", "1.00", "31.70", "28.28", "0.89", true},
        // Hole factors: oversized 0.85; long slot 0.7 either way.
        {"oversized", group({with_hole(HT::Oversized, SO::Horizontal)}), "91.00", "0.51", "0.85", "13.47", "28.28",
         "2.10", false},
        {"long slot", group({with_hole(HT::LongSlotted, SO::Vertical)}), "91.00", "0.51", "0.70", "11.09", "28.28",
         "2.55", false},
        // Short slots: Vx = Vy counts as a force along X, so a horizontal
        // slot lies along it (0.85), a vertical one across it (1.0).
        {"short horizontal, Vx = Vy", group({with_hole(HT::ShortSlotted, SO::Horizontal)}), "91.00", "0.51", "0.85",
         "13.47", "28.28", "2.10", false},
        {"short vertical, Vx = Vy", group({with_hole(HT::ShortSlotted, SO::Vertical)}), "91.00", "0.51", "1.00",
         "15.85", "28.28", "1.78", false},
        // Vy just above Vx: the force runs along Y, the vertical slot along it.
        {"short vertical, Vy > Vx", group({with_hole(HT::ShortSlotted, SO::Vertical)}, 50, 20, 20.01), "91.00",
         "0.51", "0.85", "13.47", "28.29", "2.10", false},
        {"short horizontal, Vy > Vx", group({with_hole(HT::ShortSlotted, SO::Horizontal)}, 50, 20, 20.01), "91.00",
         "0.51", "1.00", "15.85", "28.29", "1.79", false},
        // No tension: ksc = 1, phi Rnv = 0.339 x 91 = 30.85.
        {"no tension", group({bolt()}, 0), "91.00", "1.00", "1.00", "30.85", "28.28", "0.92", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SlipTensionResult r = check_slip_tension(c.in);
        ASSERT_EQ(r.bolts.size(), std::size_t(1));
        const BoltSlip& b = r.bolts[0];
        EXPECT_EQ(f2(b.tb), c.tb);
        EXPECT_EQ(f2(b.ksc), c.ksc);
        EXPECT_EQ(f2(b.phi), c.phi);
        EXPECT_EQ(f2(b.phi_rnv), c.rnv);
        EXPECT_EQ(f2(b.vu), c.vu);
        ASSERT_TRUE(b.ratio.has_value());
        EXPECT_EQ(f2(*b.ratio), c.ratio);
        EXPECT_EQ(b.passes, c.passes);
        EXPECT_EQ(r.passes, c.passes);
        EXPECT_FALSE(b.separated);
    }
}

TEST(SlipTension, TwoBoltsShareTheForces)
{
    // tu = 25, ksc = 1 - 25/102.83 = 0.757, phi Rnv = 30.85 x 0.757 = 23.35,
    // Vu = 14.14, ratio 0.61; equal ratios keep bolt 1 critical.
    const SlipTensionResult r = check_slip_tension(group({bolt(), bolt()}));
    ASSERT_EQ(r.bolts.size(), std::size_t(2));
    for (const BoltSlip& b : r.bolts) {
        EXPECT_EQ(f2(b.tu), "25.00");
        EXPECT_EQ(f2(b.ksc), "0.76");
        EXPECT_EQ(f2(b.phi_rnv), "23.35");
        EXPECT_EQ(f2(b.vu), "14.14");
        EXPECT_EQ(format_fixed(*b.ratio, 3), "0.606");
        EXPECT_TRUE(b.passes);
    }
    EXPECT_EQ(r.critical, 0);
    EXPECT_TRUE(r.passes);
}

TEST(SlipTension, TheWeakerBoltIsCriticalInEitherOrder)
{
    SlipBolt b_class = bolt();
    b_class.surface = SurfaceClass::B;
    EXPECT_EQ(check_slip_tension(group({b_class, bolt()})).critical, 1);
    EXPECT_EQ(check_slip_tension(group({bolt(), b_class})).critical, 0);
}

TEST(SlipTension, ABoltAtOrPastSeparationFails)
{
    // Du Tb = 1.13 x 91 = 102.83 kN for one M16 A325.
    struct Case {
        const char* name;
        double tu;
        bool separated;
        const char* ksc;
    };
    const Case cases[] = {
        {"just below", 102.82, false, "0.00"},  // ksc 9.7e-5: a sliver of resistance left
        {"at", kDu * 91.0, true, "0.00"},
        {"just above", 102.84, true, "0.00"},
        {"far above", 150.0, true, "-0.46"},    // 1 - 150/102.83
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SlipTensionResult r = check_slip_tension(group({bolt()}, c.tu));
        const BoltSlip& b = r.bolts[0];
        EXPECT_EQ(b.separated, c.separated);
        EXPECT_FALSE(b.passes);
        EXPECT_FALSE(r.passes);
        if (c.separated) {
            EXPECT_FALSE(b.ratio.has_value());
            EXPECT_EQ(b.phi_rnv, 0.0);
            EXPECT_LE(b.ksc, 0.0);
        } else {
            // 28.28 / (30.85 x 9.7e-5) = 9428
            EXPECT_EQ(format_fixed(*b.ratio, 0), "9428");
        }
    }
    EXPECT_EQ(format_fixed(check_slip_tension(group({bolt()}, 150.0)).bolts[0].ksc), "-0.46");
}

TEST(SlipTension, ASeparatedBoltIsCriticalBeforeAnyRatio)
{
    // Tu = 220 on M20 + M16: tu = 110 is past 102.83 for the M16 but below
    // 1.13 x 142 = 160.46 for the M20 (ksc 0.31, phi Rnv 15.14, ratio 0.93).
    for (bool m16_first : {false, true}) {
        SCOPED_TRACE(m16_first ? "M16 first" : "M16 second");
        const SlipTensionResult r =
            check_slip_tension(group(m16_first ? std::vector<SlipBolt>{bolt(16), bolt(20)}
                                               : std::vector<SlipBolt>{bolt(20), bolt(16)},
                                     220));
        const int m16 = m16_first ? 0 : 1;
        EXPECT_EQ(r.critical, m16);
        EXPECT_TRUE(r.bolts[m16].separated);
        const BoltSlip& m20 = r.bolts[1 - m16];
        EXPECT_EQ(f2(m20.ksc), "0.31");
        EXPECT_EQ(f2(m20.phi_rnv), "15.14");
        EXPECT_EQ(f2(*m20.ratio), "0.93");
        EXPECT_TRUE(m20.passes);
        EXPECT_FALSE(r.passes);
    }
    // Two separated bolts: the first stays critical.
    EXPECT_EQ(check_slip_tension(group({bolt(16), bolt(16)}, 300)).critical, 0);
}

TEST(SlipTension, Refusals)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    SlipBolt no_planes = bolt();
    no_planes.slip_planes = 0;
    struct Case {
        const char* name;
        SlipTensionInput in;
        const char* code;
    };
    const Case cases[] = {
        {"no bolts", group({}), "no_bolts"},
        {"negative tension", group({bolt()}, -1), "tensile_force_negative"},
        {"negative Vx", group({bolt()}, 50, -1), "shear_force_x_negative"},
        {"negative Vy", group({bolt()}, 50, 20, -0.01), "shear_force_y_negative"},
        {"NaN tension", group({bolt()}, nan), "tensile_force_negative"},
        {"zero diameter", group({bolt(0, false)}), "bolt_diameter_not_positive"},
        {"no slip plane", group({no_planes}), "slip_plane_count_not_positive"},
        {"overflowing diameter", group({bolt(1e200, false)}), "pretension_not_finite"},
        {"overflowing shear", group({bolt()}, 0, 1.5e308, 1.5e308), "slip_not_finite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            check_slip_tension(c.in);
            ADD_FAILURE() << "no refusal";
        } catch (const kelvaron::RuleError& e) {
            EXPECT_EQ(e.code(), c.code);
        }
    }
}
