#include "core/shear/tension_field.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace kelvaron::shear;
using kelvaron::format_fixed;
using kelvaron::RuleError;

namespace {

constexpr double kE = 200000.0;
constexpr double kFy = 240.0;

}  // namespace

TEST(TensionField, WorkedExamples)
{
    using S = ShearBucklingState;
    using C = TensionFieldCase;
    struct Case {
        TensionFieldInput in;
        const char *h, *Aw, *h_tw, *a_h, *kv, *lp, *lr;
        const char *h_bfc, *h_bft, *ratio, *cv2;
        S state;
        C field;
        const char *coefficient, *Vn;
    };
    // d 800, tw 6, tf 15, a 1540: h = 770, a/h = 2, kv = 6.25, λp 79.386, λr 98.871,
    //   h/tw = 128.33 > λr: Cv2 = 1.51·6.25·200000/(240·128.33²) = 0.47753, Aw = 4800.
    //   bf 250: h/b = 3.08, 2·4800/(2·3750) = 1.28 -> b-1:
    //     0.47753 + 0.52247/(1.15·√5) = 0.68071, Vn = 0.6·240·4800·0.68071/1000 = 470.50.
    //   bf 100: h/b = 7.70, 9600/3000 = 3.20 -> b-2:
    //     0.47753 + 0.52247/(1.15·(2 + √5)) = 0.58478, Vn = 691.2·0.58478 = 404.20.
    //   Fy 345: λp = 66.212, λr = 82.464, Cv2 = 1887500/(345·16469.4) = 0.33219,
    //     b-1: 0.33219 + 0.66781/2.57148 = 0.59189, Vn = 0.6·345·4800·0.59189/1000 = 588.10.
    // d 800, tw 8.5: h/tw = 90.588 between λp and λr: Cv2 = 79.386/90.588 = 0.87634,
    //   ratio 13600/7500 = 1.8133 -> b-1: 0.87634 + 0.12366/2.57148 = 0.92443,
    //   Vn = 0.6·240·6800·0.92443/1000 = 905.20.
    // d 400, tw 5, tf 10, bf 200, a 760: h/tw 76 <= 79.386: no tension field, Vn = 288;
    //   ratios 380/200 = 1.90 and 4000/4000 = 1.00 still given.
    // a 1140 = 3·h: accepted; kv 5.5556, λp 74.846, Cv2 = 74.846/76 = 0.98481,
    //   b-1: 0.98481 + 0.01519/(1.15·√10) = 0.98899, Vn = 288·0.98899 = 284.83.
    const Case cases[] = {
        {{800, 6, 15, 250, 250, 1540, kE, kFy}, "770.00", "4800.00", "128.33", "2.00", "6.25",
         "79.39", "98.87", "3.08", "3.08", "1.28", "0.48", S::BucklingSlender, C::B1, "0.68",
         "470.50"},
        {{800, 6, 15, 100, 100, 1540, kE, kFy}, "770.00", "4800.00", "128.33", "2.00", "6.25",
         "79.39", "98.87", "7.70", "7.70", "3.20", "0.48", S::BucklingSlender, C::B2, "0.58",
         "404.20"},
        {{800, 6, 15, 250, 250, 1540, kE, 345}, "770.00", "4800.00", "128.33", "2.00", "6.25",
         "66.21", "82.46", "3.08", "3.08", "1.28", "0.33", S::BucklingSlender, C::B1, "0.59",
         "588.10"},
        {{800, 8.5, 15, 250, 250, 1540, kE, kFy}, "770.00", "6800.00", "90.59", "2.00", "6.25",
         "79.39", "98.87", "3.08", "3.08", "1.81", "0.88", S::BucklingNonCompact, C::B1, "0.92",
         "905.20"},
        {{400, 5, 10, 200, 200, 760, kE, kFy}, "380.00", "2000.00", "76.00", "2.00", "6.25",
         "79.39", "98.87", "1.90", "1.90", "1.00", "1.00", S::YieldingCompact, C::None, "1.00",
         "288.00"},
        {{400, 5, 10, 200, 200, 1140, kE, kFy}, "380.00", "2000.00", "76.00", "3.00", "5.56",
         "74.85", "93.22", "1.90", "1.90", "1.00", "0.98", S::BucklingNonCompact, C::B1, "0.99",
         "284.83"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.d << " " << c.in.tw << " " << c.in.bfc << " a "
                                        << c.in.a << " Fy " << c.in.Fy);
        const auto r = tension_field_shear(c.in);
        EXPECT_EQ(format_fixed(r.h), c.h);
        EXPECT_EQ(format_fixed(r.Aw), c.Aw);
        EXPECT_EQ(format_fixed(r.h_tw), c.h_tw);
        EXPECT_EQ(format_fixed(r.a_over_h), c.a_h);
        EXPECT_EQ(format_fixed(r.kv), c.kv);
        EXPECT_EQ(format_fixed(r.ladder.limits.lambda_p), c.lp);
        EXPECT_EQ(format_fixed(r.ladder.limits.lambda_r), c.lr);
        EXPECT_EQ(format_fixed(r.h_bfc), c.h_bfc);
        EXPECT_EQ(format_fixed(r.h_bft), c.h_bft);
        EXPECT_EQ(format_fixed(r.web_to_flange_ratio), c.ratio);
        EXPECT_EQ(format_fixed(r.ladder.cv2), c.cv2);
        EXPECT_EQ(r.ladder.state, c.state);
        EXPECT_EQ(r.tension_field, c.field);
        EXPECT_EQ(format_fixed(r.coefficient), c.coefficient);
        EXPECT_EQ(format_fixed(r.Vn), c.Vn);
        EXPECT_EQ(format_fixed(r.Afc), format_fixed(c.in.bfc * c.in.tf));
        EXPECT_EQ(format_fixed(r.Aft), format_fixed(c.in.bft * c.in.tf));
    }
}

TEST(TensionField, CaseB1HoldsItsBoundsAndEachLimitAloneSendsToB2)
{
    // d 1000, tw 8, tf 20, a 1920: h = 960, a/h = 2, kv 6.25, h/tw = 120 > λr,
    //   Cv2 = 1.51·6.25·200000/(240·14400) = 0.54615, Aw = 8000.
    // bf 160 both: h/bfc = h/bft = 6 and 2·8000/(20·320) = 2.5, all at their bounds: b-1,
    //   0.54615 + 0.45385/(1.15·√5) = 0.72264, Vn = 1152·0.72264 = 832.49.
    // One limit passed, the other two held: b-2, 0.54615 + 0.45385/(1.15·(2 + √5)) = 0.63932,
    //   Vn = 1152·0.63932 = 736.49. (tw 8.001: ratio 2.0003·... = 2.5003, Vn 736.71.)
    struct Case {
        double tw, bfc, bft;
        TensionFieldCase field;
        const char* Vn;
    };
    const Case cases[] = {
        {8.0, 160.0, 160.0, TensionFieldCase::B1, "832.49"},
        {8.001, 160.0, 160.0, TensionFieldCase::B2, "736.71"},   // 2Aw/(Afc+Aft) above 2.5
        {8.0, 159.9, 160.1, TensionFieldCase::B2, "736.49"},     // h/bfc above 6
        {8.0, 160.1, 159.9, TensionFieldCase::B2, "736.49"},     // h/bft above 6
        {8.0, 160.1, 160.1, TensionFieldCase::B1, "832.49"},     // all within: ratio 2.4984
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tw << " " << c.bfc << " " << c.bft);
        const auto r = tension_field_shear({1000, c.tw, 20, c.bfc, c.bft, 1920, kE, kFy});
        EXPECT_EQ(r.tension_field, c.field);
        EXPECT_EQ(format_fixed(r.Vn), c.Vn);
    }
    const auto at = tension_field_shear({1000, 8, 20, 160, 160, 1920, kE, kFy});
    EXPECT_EQ(at.h_bfc, 6.0);
    EXPECT_EQ(at.web_to_flange_ratio, 2.5);
    // The coefficient sits between Cv2 and 1.
    EXPECT_GT(at.coefficient, at.ladder.cv2);
    EXPECT_LT(at.coefficient, 1.0);
}

TEST(TensionField, Refusals)
{
    struct Case {
        TensionFieldInput in;
        const char* code;
        std::vector<double> values;
    };
    const Case cases[] = {
        {{0, 5, 10, 200, 200, 760, kE, kFy}, "d_not_positive", {0}},
        {{400, 0, 10, 200, 200, 760, kE, kFy}, "tw_not_positive", {0}},
        {{400, 5, -1, 200, 200, 760, kE, kFy}, "tf_not_positive", {-1}},
        {{400, 5, 10, 0, 200, 760, kE, kFy}, "bfc_not_positive", {0}},
        {{400, 5, 10, 200, 0, 760, kE, kFy}, "bft_not_positive", {0}},
        {{400, 5, 10, 200, 200, 0, kE, kFy}, "a_not_positive", {0}},
        {{400, 5, 10, 200, 200, 760, 0, kFy}, "E_not_positive", {0}},
        {{400, 5, 10, 200, 200, 760, kE, 0}, "Fy_not_positive", {0}},
        // d = 2·tf: a/h would divide by zero, whatever the spacing.
        {{20, 5, 10, 200, 200, 760, kE, kFy}, "web_height_zero", {20, 10}},
        {{20, 5, 10, 200, 200, 1e6, kE, kFy}, "web_height_zero", {20, 10}},
        // d < 2·tf: a negative a/h never passes as a/h <= 3.
        {{15, 5, 10, 200, 200, 760, kE, kFy}, "web_height_not_positive", {15, 10, -5}},
        // a/h above 3: 1141/380 = 3.00263.
        {{400, 5, 10, 200, 200, 1141, kE, kFy}, "a_over_h_above_limit", {1141.0 / 380.0, 3.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        try {
            tension_field_shear(c.in);
            ADD_FAILURE() << "accepted";
        } catch (const RuleError& e) {
            EXPECT_EQ(e.code(), c.code);
            EXPECT_EQ(e.values(), c.values);
        }
    }
    // Just past a = 3·h is refused; 3·h itself passes (WorkedExamples).
    EXPECT_THROW(tension_field_shear({400, 5, 10, 200, 200, std::nextafter(1140.0, 2000.0), kE,
                                      kFy}),
                 RuleError);
}
