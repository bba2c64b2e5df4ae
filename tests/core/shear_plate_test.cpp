/*
 * Checks three shear strength calculations that share one result type: tees or angles, hollow
 * sections, and I-shapes, tees and channels about their weak axis. Each turns dimensions into an
 * area and a slenderness, places the slenderness against two limits that follow from kv, E and Fy,
 * and scales 0.6·Fy·Aw/1000 by the resulting Cv2. One helper compares these stages as displayed at
 * two decimals. The tests also expect bad input to be refused under a fixed code, and two of them
 * cover text parsers.
 */
#include "core/shear/plate_shear.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <string>

#include "rule_test_support.h"

using namespace kelvaron::shear;
using kelvaron::format_fixed;
using kelvaron::RuleError;

namespace {

// The limits rest on E/Fy: for kv 1.2, √(1.2·200000/240) = 31.62, and 1.10 and 1.37 times that
// give 34.79 and 43.32. Changing either constant alone moves them.
constexpr double kE = 200000.0;
constexpr double kFy = 240.0;

using kelvaron::test_support::refusal;

// The tables fill this by position, so reordering the fields means reordering the rows. Numbers
// are held as displayed text.
struct Expected {
    const char *Aw, *slenderness, *kv, *lp, *lr, *cv2;
    ShearBucklingState state;
    const char* Vn;
};

// EXPECT macros carry on after a mismatch, so one run lists each stage that is off; a wrong kv
// would show again in both limits.
void expect_result(const PlateShearResult& r, const Expected& e)
{
    EXPECT_EQ(format_fixed(r.Aw), e.Aw);
    EXPECT_EQ(format_fixed(r.slenderness), e.slenderness);
    EXPECT_EQ(format_fixed(r.kv), e.kv);
    EXPECT_EQ(format_fixed(r.ladder.limits.lambda_p), e.lp);
    EXPECT_EQ(format_fixed(r.ladder.limits.lambda_r), e.lr);
    EXPECT_EQ(format_fixed(r.ladder.cv2), e.cv2);
    EXPECT_EQ(r.ladder.state, e.state);
    EXPECT_EQ(format_fixed(r.Vn), e.Vn);
}

using S = ShearBucklingState;

}  // namespace

// At Fy 240 the b/t values 15, 40 and 50 land below λp, between the limits and above λr, one case
// for each state. Raising Fy to 345 shrinks the limits by √(240/345) = 0.834, so b/t 30, compact
// at Fy 240, now exceeds λp 29.01 and buckles.
TEST(TeeOrAngleShear, WorkedExamples)
{
    // kv 1.2, Fy 240: λp 34.785, λr 43.323; Aw = b·t.
    //   b 150, t 10: 15 -> Cv2 1, Vn = 0.6·240·1500/1000 = 216.
    //   b 400: 40 -> 34.785/40 = 0.86963, Vn = 0.6·240·4000·0.86963/1000 = 500.90.
    //   b 500: 50 -> 1.51·1.2·200000/(240·2500) = 0.604, Vn = 720·0.604 = 434.88.
    // Fy 345: λp 29.013, λr 36.134; b 300: 30 -> 0.96709, Vn = 0.6·345·3000·0.96709/1000 = 600.56.
    struct Case {
        TeeOrAngleShearInput in;
        Expected out;
    };
    const Case cases[] = {
        {{150, 10, kE, kFy}, {"1500.00", "15.00", "1.20", "34.79", "43.32", "1.00", S::YieldingCompact, "216.00"}},
        {{400, 10, kE, kFy}, {"4000.00", "40.00", "1.20", "34.79", "43.32", "0.87", S::BucklingNonCompact, "500.90"}},
        {{500, 10, kE, kFy}, {"5000.00", "50.00", "1.20", "34.79", "43.32", "0.60", S::BucklingSlender, "434.88"}},
        {{300, 10, kE, 345}, {"3000.00", "30.00", "1.20", "29.01", "36.13", "0.97", S::BucklingNonCompact, "600.56"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.b << " " << c.in.t << " Fy " << c.in.Fy);
        expect_result(tee_or_angle_shear(c.in), c.out);
    }
    EXPECT_EQ(refusal([] { tee_or_angle_shear({0, 10, kE, kFy}); }), "b_not_positive");
    EXPECT_EQ(refusal([] { tee_or_angle_shear({150, -1, kE, kFy}); }), "t_not_positive");
    EXPECT_EQ(refusal([] { tee_or_angle_shear({150, 10, 0, kFy}); }), "E_not_positive");
    EXPECT_EQ(refusal([] { tee_or_angle_shear({150, 10, kE, 0}); }), "Fy_not_positive");
    // An area that underflows would give a zero strength: refused, never shown.
    EXPECT_EQ(refusal([] { tee_or_angle_shear({1e-160, 1e-160, kE, 1e-10}); }),
              "strength_not_positive");
}

// The first two rows share h/t 40 and so the same Cv2; only the area differs, because HssOrBox
// counts two walls and Other one. That alone doubles Vn from 144 to 288.
TEST(HollowSectionShear, WorkedExamples)
{
    // kv 5, Fy 240: λp 71.005, λr 88.433; λ = h/t.
    //   HSS h 200, t 5: 40 -> Cv2 1, Aw = 2·200·5 = 2000, Vn = 288; other sections Aw 1000, Vn 144.
    //   HSS h 400: 80 -> 71.005/80 = 0.88756, Vn = 0.6·240·4000·0.88756/1000 = 511.23.
    //   HSS h 500: 100 -> 1.51·5·200000/(240·10⁴) = 0.62917, Vn = 720·0.62917 = 453.
    // Fy 345, other, h 450, t 5: 90 > λr 73.758: Cv2 = 1510000/(345·8100) = 0.54035,
    //   Vn = 0.6·345·2250·0.54035/1000 = 251.67.
    using K = HollowSectionKind;
    struct Case {
        HollowShearInput in;
        Expected out;
    };
    // λp shows as 71.00, not 71.01: the unrounded value is 71.0047, and the note's 71.005 is
    // already rounded up.
    const Case cases[] = {
        {{K::HssOrBox, 200, 5, 10, kE, kFy}, {"2000.00", "40.00", "5.00", "71.00", "88.43", "1.00", S::YieldingCompact, "288.00"}},
        {{K::Other, 200, 5, 0, kE, kFy}, {"1000.00", "40.00", "5.00", "71.00", "88.43", "1.00", S::YieldingCompact, "144.00"}},
        {{K::HssOrBox, 400, 5, 10, kE, kFy}, {"4000.00", "80.00", "5.00", "71.00", "88.43", "0.89", S::BucklingNonCompact, "511.23"}},
        {{K::HssOrBox, 500, 5, 10, kE, kFy}, {"5000.00", "100.00", "5.00", "71.00", "88.43", "0.63", S::BucklingSlender, "453.00"}},
        {{K::Other, 450, 5, 0, kE, 345}, {"2250.00", "90.00", "5.00", "59.22", "73.76", "0.54", S::BucklingSlender, "251.67"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.h << " " << c.in.t << " Fy " << c.in.Fy);
        expect_result(hollow_section_shear(c.in), c.out);
    }
    // tf enters no formula.
    EXPECT_EQ(hollow_section_shear({K::HssOrBox, 400, 5, 1, kE, kFy}).Vn,
              hollow_section_shear({K::HssOrBox, 400, 5, 30, kE, kFy}).Vn);

    // A flange thickness of 0 is refused for HssOrBox only. The Other rows above pass tf 0 and
    // still get a strength, and the Other refusals below name h or t, not tf.
    EXPECT_EQ(refusal([] { hollow_section_shear({K::HssOrBox, 200, 5, 0, kE, kFy}); }),
              "tf_not_positive");
    EXPECT_EQ(refusal([] { hollow_section_shear({K::Other, 0, 5, 0, kE, kFy}); }),
              "h_not_positive");
    EXPECT_EQ(refusal([] { hollow_section_shear({K::Other, 200, 0, 0, kE, kFy}); }),
              "t_not_positive");
    EXPECT_EQ(refusal([] { hollow_section_shear({K::HssOrBox, 200, 5, 10, kE, -1}); }),
              "Fy_not_positive");

    EXPECT_EQ(parse_hollow_section_kind("HSS or Box"), K::HssOrBox);
    EXPECT_EQ(parse_hollow_section_kind("Other Sections"), K::Other);
    EXPECT_EQ(parse_hollow_section_kind(""), K::Other);
}

// The kind picks both formulas: slenderness is bf/(2·tf) for I-shapes and tees but bf/tf for
// channels, while the area is 2·bf·tf for I-shapes and channels but bf·tf for tees. So a channel
// with bf 500 and a tee with bf 1000 both reach 50, Aw 10000 and Vn 869.76.
TEST(WeakAxisShear, WorkedExamples)
{
    // kv 1.2, Fy 240: λp 34.785, λr 43.323.
    //   I bf 200, tf 10: 200/20 = 10, Aw = 2·200·10 = 4000, Vn = 0.6·240·4000/1000 = 576;
    //   tee: Aw 2000, Vn 288; channel bf 100, tf 8: 12.5, Aw 1600, Vn 230.40.
    //   I bf 760: 38 -> 34.785/38 = 0.91540, Aw 15200, Vn = 2188.8·0.91540 = 2003.62.
    //   I bf 1000: 50 -> 0.604, Aw 20000, Vn = 2880·0.604 = 1739.52;
    //   channel bf 500, tf 10: 50, Aw 10000, Vn 869.76; tee bf 1000: 50, Aw 10000, 869.76.
    // Fy 345, channel bf 300, tf 12: 25 <= λp 29.013, Aw 7200, Vn = 0.6·345·7200/1000 = 1490.40.
    using K = WeakAxisSectionKind;
    struct Case {
        WeakAxisShearInput in;
        Expected out;
    };
    const Case cases[] = {
        {{K::IShape, 200, 10, kE, kFy}, {"4000.00", "10.00", "1.20", "34.79", "43.32", "1.00", S::YieldingCompact, "576.00"}},
        {{K::Tee, 200, 10, kE, kFy}, {"2000.00", "10.00", "1.20", "34.79", "43.32", "1.00", S::YieldingCompact, "288.00"}},
        {{K::Channel, 100, 8, kE, kFy}, {"1600.00", "12.50", "1.20", "34.79", "43.32", "1.00", S::YieldingCompact, "230.40"}},
        {{K::IShape, 760, 10, kE, kFy}, {"15200.00", "38.00", "1.20", "34.79", "43.32", "0.92", S::BucklingNonCompact, "2003.62"}},
        {{K::IShape, 1000, 10, kE, kFy}, {"20000.00", "50.00", "1.20", "34.79", "43.32", "0.60", S::BucklingSlender, "1739.52"}},
        {{K::Channel, 500, 10, kE, kFy}, {"10000.00", "50.00", "1.20", "34.79", "43.32", "0.60", S::BucklingSlender, "869.76"}},
        {{K::Tee, 1000, 10, kE, kFy}, {"10000.00", "50.00", "1.20", "34.79", "43.32", "0.60", S::BucklingSlender, "869.76"}},
        {{K::Channel, 300, 12, kE, 345}, {"7200.00", "25.00", "1.20", "29.01", "36.13", "1.00", S::YieldingCompact, "1490.40"}},
    };
    for (const auto& c : cases) {
        // The kind is printed as its integer because the I-shape and tee rows with bf 200 and tf
        // 10 would otherwise trace alike.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.in.kind) << " " << c.in.bf << " "
                                        << c.in.tf << " Fy " << c.in.Fy);
        expect_result(weak_axis_shear(c.in), c.out);
    }
    EXPECT_EQ(refusal([] { weak_axis_shear({K::IShape, 0, 10, kE, kFy}); }), "bf_not_positive");
    EXPECT_EQ(refusal([] { weak_axis_shear({K::Tee, 200, 0, kE, kFy}); }), "tf_not_positive");
    EXPECT_EQ(refusal([] { weak_axis_shear({K::Channel, 200, 10, -5, kFy}); }), "E_not_positive");

    EXPECT_EQ(parse_weak_axis_section_kind("I-Shape"), K::IShape);
    EXPECT_EQ(parse_weak_axis_section_kind("Tee"), K::Tee);
    EXPECT_EQ(parse_weak_axis_section_kind("Channel"), K::Channel);
    // Channel is also the fallback: unknown text is not refused.
    EXPECT_EQ(parse_weak_axis_section_kind("anything"), K::Channel);
}
