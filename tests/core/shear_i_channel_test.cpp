#include "core/shear/web_without_tension_field.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace kelvaron::shear;
using kelvaron::format_fixed;
using kelvaron::RuleError;

namespace {

constexpr double kE = 200000.0;
constexpr double kFy = 240.0;

}  // namespace

TEST(WebShearWithoutTensionField, WorkedExamples)
{
    using K = WebSectionKind;
    using KC = WebKvCase;
    using S = WebShearState;
    using B = Cv1Branch;
    struct Case {
        K kind;
        double d, tw, tf;
        bool stiffened;
        double a, Fy;
        const char *h, *Aw, *h_tw, *a_h, *kv;
        KC kv_case;
        const char *shown_p, *shown_r, *cv;
        B branch;
        S state;
        const char* Vn;
    };
    // d 400, tw 5, tf 10: h = 380, Aw = 2000, h/tw = 76.
    //   no stiffeners: kv 5.34, λp 73.379, λr 91.390, Cv = 73.379/76 = 0.96552,
    //     Vn = 0.6·240·2000·0.96552/1000 = 278.07; a rolled I, past 2.24·√(E/Fy) = 64.66, is judged
    //     by 73.38 as well and shows 73.38 and 91.39.
    //   a 760: a/h 2, kv 6.25, λp 79.386 >= 76: Cv 1, Vn 288.
    //   a 1140: a/h 3, kv 5.5556, λp 74.846: Cv = 74.846/76 = 0.98481, Vn = 288·0.98481 = 283.63.
    //   a 1141: a/h 3.0026 > 3: kv 5.34 again, as without stiffeners.
    // d 300, tw 8, tf 10: h/tw = 280/8 = 35 <= 64.66, compact rolled I, Vn = 0.6·240·2400/1000
    //   = 345.60, stiffeners or not.
    // Fy 345, rolled d 400, tw 6, tf 10: h/tw = 63.333 > 53.93, λp = 61.202, λr = 76.22:
    //   Cv = 61.202/63.333 = 0.96635, Vn = 0.6·345·2400·0.96635/1000 = 480.08.
    const Case cases[] = {
        {K::OtherIOrChannel, 400, 5, 10, false, 0, kFy, "380.00", "2000.00", "76.00", "-", "5.34",
         KC::Unstiffened, "73.38", "91.39", "0.97", B::Buckling, S::Slender, "278.07"},
        {K::RolledI, 400, 5, 10, false, 0, kFy, "380.00", "2000.00", "76.00", "-", "5.34",
         KC::Unstiffened, "73.38", "91.39", "0.97", B::Buckling, S::SlenderRolledI, "278.07"},
        // Rolled, d 400, tw 5.5, tf 10: h/tw = 380/5.5 = 69.09, past 64.66 but within 73.38:
        // Cv 1 by the general line, whose limits it shows; Vn = 0.6·240·2200/1000 = 316.80.
        {K::RolledI, 400, 5.5, 10, false, 0, kFy, "380.00", "2200.00", "69.09", "-", "5.34",
         KC::Unstiffened, "73.38", "91.39", "1.00", B::WithinWebLimit, S::CompactRolledIByWebLimit, "316.80"},
        {K::OtherIOrChannel, 400, 5, 10, true, 760, kFy, "380.00", "2000.00", "76.00", "2.00",
         "6.25", KC::StiffenedPanel, "79.39", "98.87", "1.00", B::WithinWebLimit, S::Compact,
         "288.00"},
        {K::OtherIOrChannel, 400, 5, 10, true, 1140, kFy, "380.00", "2000.00", "76.00", "3.00",
         "5.56", KC::StiffenedPanel, "74.85", "93.22", "0.98", B::Buckling, S::Slender, "283.63"},
        {K::OtherIOrChannel, 400, 5, 10, true, 1141, kFy, "380.00", "2000.00", "76.00", "3.00",
         "5.34", KC::StiffenersTooFarApart, "73.38", "91.39", "0.97", B::Buckling, S::Slender,
         "278.07"},
        // A spacing typed while the stiffener box is off takes no part.
        {K::OtherIOrChannel, 400, 5, 10, false, 760, kFy, "380.00", "2000.00", "76.00", "-",
         "5.34", KC::Unstiffened, "73.38", "91.39", "0.97", B::Buckling, S::Slender, "278.07"},
        {K::RolledI, 300, 8, 10, false, 0, kFy, "280.00", "2400.00", "35.00", "-", "5.34",
         KC::Unstiffened, "64.66", "64.66", "1.00", B::CompactRolledI, S::CompactRolledI,
         "345.60"},
        {K::RolledI, 300, 8, 10, true, 560, kFy, "280.00", "2400.00", "35.00", "2.00", "6.25",
         KC::StiffenedPanel, "64.66", "64.66", "1.00", B::CompactRolledI, S::CompactRolledI,
         "345.60"},
        {K::RolledI, 400, 6, 10, false, 0, 345.0, "380.00", "2400.00", "63.33", "-", "5.34",
         KC::Unstiffened, "61.20", "76.22", "0.97", B::Buckling, S::SlenderRolledI, "480.08"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d << " " << c.tw << " " << c.tf << " a " << c.a);
        const auto r =
            web_shear_without_tension_field({c.kind, c.d, c.tw, c.tf, c.stiffened, c.a, kE, c.Fy});
        EXPECT_EQ(format_fixed(r.h), c.h);
        EXPECT_EQ(format_fixed(r.Aw), c.Aw);
        EXPECT_EQ(format_fixed(r.h_tw), c.h_tw);
        EXPECT_EQ(r.kv.a_over_h ? format_fixed(*r.kv.a_over_h) : "-", c.a_h);
        EXPECT_EQ(format_fixed(r.kv.kv), c.kv);
        EXPECT_EQ(r.kv.kv_case, c.kv_case);
        EXPECT_EQ(format_fixed(r.cv.shown_lambda_p), c.shown_p);
        EXPECT_EQ(format_fixed(r.cv.shown_lambda_r), c.shown_r);
        EXPECT_EQ(format_fixed(r.cv.cv1), c.cv);
        EXPECT_EQ(r.cv.branch, c.branch);
        EXPECT_EQ(r.cv.state, c.state);
        EXPECT_EQ(format_fixed(r.Vn), c.Vn);
    }
}

TEST(WebShearWithoutTensionField, StrengthUsesTheUnroundedCv)
{
    const auto r = web_shear_without_tension_field(
        {WebSectionKind::OtherIOrChannel, 400, 5, 10, false, 0, kE, kFy});
    // Cv 0.96552 shows as 0.97; 0.6·240·2000·0.97/1000 would be 279.36.
    EXPECT_NEAR(r.cv.cv1, 0.965515, 1e-6);
    EXPECT_NEAR(r.Vn, 278.0684, 1e-4);
}

TEST(WebShearWithoutTensionField, Refusals)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    using K = WebSectionKind;
    struct Case {
        WebShearInput in;
        const char* code;
        std::vector<double> values;
    };
    const Case cases[] = {
        {{K::RolledI, 0, 5, 10, false, 0, kE, kFy}, "d_not_positive", {0}},
        {{K::RolledI, 400, -5, 10, false, 0, kE, kFy}, "tw_not_positive", {-5}},
        {{K::RolledI, 400, 5, 0, false, 0, kE, kFy}, "tf_not_positive", {0}},
        {{K::RolledI, 400, 5, 10, false, 0, 0, kFy}, "E_not_positive", {0}},
        {{K::RolledI, 400, 5, 10, false, 0, kE, -240}, "Fy_not_positive", {-240}},
        {{K::OtherIOrChannel, 400, 5, 10, true, 0, kE, kFy}, "a_not_positive", {0}},
        {{K::OtherIOrChannel, 400, 5, 10, true, -760, kE, kFy}, "a_not_positive", {-760}},
        // The inputs are refused before the spacing.
        {{K::OtherIOrChannel, 0, 5, 10, true, 0, kE, kFy}, "d_not_positive", {0}},
        // No web: d = 2·tf and d < 2·tf.
        {{K::OtherIOrChannel, 20, 5, 10, false, 0, kE, kFy}, "web_height_not_positive", {20, 10, 0}},
        {{K::OtherIOrChannel, 20, 5, 10, true, 760, kE, kFy}, "web_height_not_positive", {20, 10, 0}},
        {{K::RolledI, 15, 5, 10, false, 0, kE, kFy}, "web_height_not_positive", {15, 10, -5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        try {
            web_shear_without_tension_field(c.in);
            ADD_FAILURE() << "accepted";
        } catch (const RuleError& e) {
            EXPECT_EQ(e.code(), c.code);
            EXPECT_EQ(e.values(), c.values);
        }
    }
    EXPECT_THROW(web_shear_without_tension_field({K::RolledI, nan, 5, 10, false, 0, kE, kFy}),
                 RuleError);
    // A web just deeper than the flanges still has a strength.
    EXPECT_NO_THROW(web_shear_without_tension_field(
        {K::OtherIOrChannel, std::nextafter(20.0, 30.0), 5, 10, false, 0, kE, kFy}));
}
