#include "core/composite/composite_section.h"

#include <gtest/gtest.h>

#include <string>

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

using namespace kelvaron::composite;
using kelvaron::format_fixed;
using kelvaron::RuleError;

namespace {

ISectionPlates symmetric(double bf, double tf, double d, double tw)
{
    ISectionPlates p;
    p.shape = ISectionShape::Symmetric;
    p.bf = bf;
    p.tf = tf;
    p.d = d;
    p.tw = tw;
    return p;
}

ISectionPlates unequal(double bft, double tft, double bfb, double tfb, double d, double tw)
{
    ISectionPlates p;
    p.shape = ISectionShape::Asymmetric;
    p.bft = bft;
    p.tft = tft;
    p.bfb = bfb;
    p.tfb = tfb;
    p.d = d;
    p.tw = tw;
    return p;
}

std::string f2(double v) { return format_fixed(v, 2); }

}  // namespace

// Plastic cases, a row at and on both sides of each limit of the axis.
TEST(CompositeSectionMoment, PlasticAxisOnEachSideOfEveryLimit)
{
    struct Case {
        const char* what;
        ISectionPlates plates;
        double be, ts, fc, Fy;
        PlasticAxis axis;
        const char *x, *Mn;
    };
    const auto S = symmetric(150, 10, 300, 7);  // As = 3000 + 280·7 = 4960, T = 1190400 N at Fy 240
    const auto S140 = symmetric(140, 10, 300, 7);  // As 4760, T = 1190000 at Fy 250
    const auto S200 = symmetric(200, 12, 364, 10); // h 340, Fy h tw = 850000
    const auto U2 = unequal(100, 10, 248, 25, 335, 6);
    const auto U3 = unequal(200, 10, 144, 25, 335, 6);
    const auto U4 = unequal(100, 10, 160, 25, 335, 6);  // As 6800, T = 1700000 at Fy 250
    const Case cases[] = {
        // C = 0.85·25·2000·100 = 4.25e6 >= T: a = 1190400/42500 = 28.01;
        // Mn = 1190400·(150 + 100 - 14.005)/1e6 = 280.93.
        {"symmetric in slab", S, 2000, 100, 25, 240, PlasticAxis::InSlab, "-", "280.93"},
        // C = 850000: Asc = (1190400 - 850000)/480 = 709.17, x = 4.728;
        // Mn = [850000·(50 + 2.364) + 1190400·(150 - 2.364)]/1e6 = 220.26.
        {"symmetric in flange", S, 400, 100, 25, 240, PlasticAxis::InTopFlange, "4.73", "220.26"},
        // C = 212500: Asc = 2037.29, x = (2037.29 - 1500)/7 = 76.756;
        // Mn = [212500·111.756 + 360000·81.756 + 1680·76.756²/2 + 1680·203.244²/2
        //       + 360000·208.244]/1e6 = 167.80.
        {"symmetric in web", S, 200, 50, 25, 240, PlasticAxis::InWeb, "76.76", "167.80"},
        // C = 17·1000·70 = 1190000 = T: a = ts = 70, Mn = 1190000·(150 + 70 - 35)/1e6.
        {"slab/flange at", S140, 1000, 70, 20, 250, PlasticAxis::InSlab, "-", "220.15"},
        // ts 69.9: Asc = 1700/500 = 3.4, x = 0.0243.
        {"slab/flange below", S140, 1000, 69.9, 20, 250, PlasticAxis::InTopFlange, "0.02", "220.03"},
        {"slab/flange above", S140, 1000, 70.1, 20, 250, PlasticAxis::InSlab, "-", "220.27"},
        // C = 850000 = Fy h tw: Asc = bf tf, x = tf = 12.
        {"flange/web at", S200, 1000, 50, 20, 250, PlasticAxis::InTopFlange, "12.00", "387.15"},
        {"flange/web below", S200, 1000, 49.9, 20, 250, PlasticAxis::InWeb, "0.34", "387.04"},
        {"flange/web above", S200, 1000, 50.1, 20, 250, PlasticAxis::InTopFlange, "11.98", "387.26"},
        // Unequal flanges, C = 1700000 = T: a = 100,
        // Mn = [1.7e6·50 + 250000·5 + 450000·160 + 1e6·322.5]/1e6 = 480.75.
        {"unequal slab/top at", U4, 1000, 100, 20, 250, PlasticAxis::InSlab, "-", "480.75"},
        {"unequal slab/top below", U4, 1000, 99.9, 20, 250, PlasticAxis::InTopFlange, "0.03", "480.58"},
        {"unequal slab/top above", U4, 1000, 100.1, 20, 250, PlasticAxis::InSlab, "-", "480.92"},
        // C = 850000 = Fy (Aw + Afb - Aft) = 250·3400: x = tft = 10.
        {"unequal top/web at", U3, 1000, 50, 20, 250, PlasticAxis::InTopFlange, "10.00", "381.00"},
        {"unequal top/web below", U3, 1000, 49.9, 20, 250, PlasticAxis::InWeb, "0.57", "380.90"},
        {"unequal top/web above", U3, 1000, 50.1, 20, 250, PlasticAxis::InTopFlange, "9.98", "381.10"},
        // C = 850000 = Fy (Afb - Aft - Aw) = 250·3400: the axis at the top of
        // the bottom flange, x = h = 300 in the web.
        {"unequal web/bottom at", U2, 1000, 50, 20, 250, PlasticAxis::InWeb, "300.00", "447.88"},
        {"unequal web/bottom below", U2, 1000, 49.9, 20, 250, PlasticAxis::InBottomFlange, "0.01", "447.26"},
        {"unequal web/bottom above", U2, 1000, 50.1, 20, 250, PlasticAxis::InWeb, "299.43", "448.49"},
        // bft 100×10, bfb 400×25, h 300, tw 6: C = 212500; the web formula
        // gives x = 2379500/2880 = 826.22 > h. In the bottom flange:
        // z = (2400000 - 212500 - 240000 - 432000)/(2·240·400) = 7.893;
        // Mn = [212500·342.893 + 240000·312.893 + 432000·157.893
        //       + 96000·7.893²/2 + 96000·17.107²/2]/1e6 = 233.21.
        {"bottom flange", unequal(100, 10, 400, 25, 335, 6), 200, 50, 25, 240, PlasticAxis::InBottomFlange, "7.89",
         "233.21"},
        // The same section upside down: Asc = (12800·240 - 212500)/480 =
        // 5957.29 <= 400·25, x = 5957.29/400 = 14.89 in the top flange.
        {"bottom flange flipped", unequal(400, 25, 100, 10, 335, 6), 200, 50, 25, 240, PlasticAxis::InTopFlange,
         "14.89", "168.82"},
        // No slab: symmetric Mp = 240·(1500·290 + 7·280²/4)/1e6 = 137.33, x = h/2.
        {"symmetric, be = 0", S, 0, 100, 25, 240, PlasticAxis::InWeb, "140.00", "137.33"},
        // No slab, unequal: Asc = As/2 = 6400 > 1000 + 1800, z = 3600/400 = 9.
        {"unequal, be = 0", unequal(100, 10, 400, 25, 335, 6), 0, 50, 25, 240, PlasticAxis::InBottomFlange, "9.00",
         "160.22"},
        {"unequal flipped, be = 0", unequal(400, 25, 100, 10, 335, 6), 0, 50, 25, 240, PlasticAxis::InTopFlange,
         "16.00", "160.22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SectionMoment m = composite_section_moment({c.plates, c.be, c.fc, c.Fy, c.ts});
        ASSERT_TRUE(m.compact);
        ASSERT_TRUE(m.plastic.has_value());
        EXPECT_EQ(m.plastic->axis, c.axis);
        EXPECT_EQ(m.plastic->x ? f2(*m.plastic->x) : "-", c.x);
        EXPECT_EQ(f2(m.Mn), c.Mn);
        EXPECT_EQ(m.plastic->a.has_value(), c.be > 0);
    }
}

TEST(CompositeSectionMoment, WebCompactnessLimit)
{
    // 3.76·sqrt(200000/240) = 108.54: h/tw 108.54 compact, 108.55 not.
    struct Case {
        double d;
        bool compact;
        const char* Mn;
    };
    const Case cases[] = {
        // h = 1085.4, slab in compression: a = 16855·240/42500... Mn 2447.65.
        {1105.4, true, "2447.65"},
        // h = 1085.5: the elastic section, Itr = 6.452e9, ct = 1205.5 - 301.75,
        // Mn = 6.452e9/903.75·240/1e6 = 1713.30.
        {1105.5, false, "1713.30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        const SectionMoment m = composite_section_moment({symmetric(300, 10, c.d, 10), 2000, 25, 240, 100});
        EXPECT_EQ(f2(m.compact_limit), "108.54");
        EXPECT_EQ(m.compact, c.compact);
        EXPECT_EQ(f2(m.Mn), c.Mn);
    }
}

TEST(CompositeSectionMoment, ElasticTransformedSection)
{
    struct Case {
        const char* what;
        ISectionPlates plates;
        double be, ts, fc, Fy;
        ElasticAxis axis;
        const char *ybar, *Itr_e9, *Mn1, *Mn2, *Mn;
    };
    const Case cases[] = {
        // bf 200, tf 10, d 1000, tw 6, be 2000, ts 100, f'c 25, Fy 240:
        // n = 200000/23500 = 8.511, be' = 235, As = 9880, ys = 600.
        // Cracked root 236.0 > ts, so the whole slab: ybar = (235·5000 +
        // 9880·600)/(23500 + 9880) = 212.79; Is = 1.4507e9;
        // Itr = Is + 9880·387.21² + 235·1e6/12 + 23500·112.79² = 3.574e9;
        // Mn1 = 3.574e9/887.21·240/1e6 = 966.92; Mn2 = 3.574e9/212.79·0.7·25·8.511/1e6 = 2501.77.
        {"axis in steel", symmetric(200, 10, 1000, 6), 2000, 100, 25, 240, ElasticAxis::InSteel, "212.79", "3.574",
         "966.92", "2501.77", "966.92"},
        // No slab: ybar = ys = 600, Itr = Is, Mn = 1.4507e9/500·240/1e6.
        {"be = 0", symmetric(200, 10, 1000, 6), 0, 100, 25, 240, ElasticAxis::InSteel, "600.00", "1.451", "696.35",
         "-", "696.35"},
        // bf 100, tf 5, d 600, tw 4: As 3360, ys 450, be' = 352.5:
        // y = (-3360 + sqrt(3360² + 2·352.5·3360·450))/352.5 = 83.58 <= 150;
        // Itr = 1.5697e8 + 3360·366.42² + 352.5·83.58³/3 = 6.767e8.
        {"axis in slab", symmetric(100, 5, 600, 4), 3000, 150, 25, 240, ElasticAxis::InSlab, "83.58", "0.677",
         "243.70", "1205.87", "243.70"},
        // Unequal flanges with their real centroid: ys = 100 + 688.45.
        {"unequal, big bottom", unequal(100, 10, 300, 20, 1000, 6), 2000, 100, 25, 240, ElasticAxis::InSteel,
         "310.65", "6.230", "1894.18", "2986.79", "1894.18"},
        {"unequal, big top", unequal(300, 20, 100, 10, 1000, 6), 2000, 100, 25, 240, ElasticAxis::InSteel, "177.62",
         "2.791", "726.19", "2340.25", "726.19"},
        // The concrete at 0.7 f'c governs. I 1000/200/10/6, be 1000 (span 4000,
        // spacing 1500), ts 80, f'c 20: Ec = 4700·√20 = 21019.04, n = 9.5152,
        // be' = 105.10; cracked root 249.3 > 80, so ybar = (105.10·3200 +
        // 9880·580)/(105.10·80 + 9880) = 331.74, ct = 1080 - 331.74 = 748.26,
        // Itr = 1.4507e9 + 9880·248.26² + 105.10·80³/12 + 8407.6·291.74² = 2.780e9.
        // Mn1 = Itr/ct·Fy and Mn2 = Itr/ybar·0.7·20·9.5152 = 1116.23 meet at
        // Fy = 0.7·20·9.5152·748.26/331.74 = 300.47.
        // Fy 355: Mn1 = 3.7149e6·355/1e6 = 1318.80 > Mn2, the concrete governs.
        {"concrete limit, Fy 355", symmetric(200, 10, 1000, 6), 1000, 80, 20, 355, ElasticAxis::InSteel, "331.74",
         "2.780", "1318.80", "1116.23", "1116.23"},
        // Fy 301, just above where they meet: Mn1 = 1118.19 > 1116.23.
        {"concrete limit, Fy 301", symmetric(200, 10, 1000, 6), 1000, 80, 20, 301, ElasticAxis::InSteel, "331.74",
         "2.780", "1118.19", "1116.23", "1116.23"},
        // Fy 300, just below: Mn1 = 3.7149e6·300/1e6 = 1114.48 < 1116.23, the steel governs.
        {"steel limit, Fy 300", symmetric(200, 10, 1000, 6), 1000, 80, 20, 300, ElasticAxis::InSteel, "331.74",
         "2.780", "1114.48", "1116.23", "1114.48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SectionMoment m = composite_section_moment({c.plates, c.be, c.fc, c.Fy, c.ts});
        ASSERT_FALSE(m.compact);
        ASSERT_TRUE(m.elastic.has_value());
        EXPECT_EQ(m.elastic->axis, c.axis);
        EXPECT_EQ(f2(m.elastic->ybar), c.ybar);
        EXPECT_EQ(format_fixed(m.elastic->Itr / 1e9, 3), c.Itr_e9);
        EXPECT_EQ(f2(m.elastic->Mn1), c.Mn1);
        EXPECT_EQ(m.elastic->Mn2 ? f2(*m.elastic->Mn2) : "-", c.Mn2);
        EXPECT_EQ(f2(m.Mn), c.Mn);
    }
}

TEST(CompositeSectionMoment, CrackedAxisRootsAgree)
{
    // be' 352.5, As 3360, ys 450: 83.5787 both ways; be' = 0: ys.
    EXPECT_EQ(format_fixed(cracked_axis_depth(352.5, 3360, 450), 4), "83.5787");
    EXPECT_EQ(format_fixed(cracked_axis_depth_numeric(352.5, 3360, 450, 75), 4), "83.5787");
    EXPECT_EQ(f2(cracked_axis_depth(0, 3360, 450)), "450.00");
    EXPECT_EQ(f2(cracked_axis_depth_numeric(0, 3360, 450, 75)), "450.00");
}

TEST(CompositeBeamMoment, RefusesInTheOrderOfItsInputs)
{
    const auto base = [] {
        CompositeBeamInput in;
        in.width.mode = WidthMode::Automatic;
        in.width.beam = BeamPosition::Internal;
        in.width.L = 8000;
        in.width.s1 = 3000;
        in.plates = symmetric(150, 10, 300, 7);
        in.fc = 25;
        in.Fy = 240;
        in.ts = 100;
        return in;
    };
    const auto refusal = [](const CompositeBeamInput& in) -> std::string {
        try {
            composite_beam_moment(in);
        } catch (const RuleError& e) {
            return e.code();
        }
        return "none";
    };
    struct Case {
        const char* what;
        void (*change)(CompositeBeamInput&);
        const char* code;
    };
    const Case cases[] = {
        {"fc and ts 0: fc first", [](CompositeBeamInput& in) { in.fc = 0; in.ts = 0; }, "fc_not_positive"},
        {"Fy", [](CompositeBeamInput& in) { in.Fy = -1; }, "fy_not_positive"},
        {"ts before span", [](CompositeBeamInput& in) { in.ts = 0; in.width.L = 0; }, "ts_not_positive"},
        {"span", [](CompositeBeamInput& in) { in.width.L = 0; }, "span_not_positive"},
        {"span before bf", [](CompositeBeamInput& in) { in.width.L = 0; in.plates.bf = 0; }, "span_not_positive"},
        {"bf", [](CompositeBeamInput& in) { in.plates.bf = 0; }, "bf_not_positive"},
        {"no web", [](CompositeBeamInput& in) { in.plates.tf = 150; }, "web_height_not_positive"},
        {"edge -1", [](CompositeBeamInput& in) { in.width.beam = BeamPosition::Edge; in.width.edge = -1; },
         "edge_distance_negative"},
        {"edge 0 accepted", [](CompositeBeamInput& in) { in.width.beam = BeamPosition::Edge; }, "none"},
        {"typed width 0", [](CompositeBeamInput& in) { in.width.mode = WidthMode::Typed; }, "typed_width_not_positive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CompositeBeamInput in = base();
        c.change(in);
        EXPECT_EQ(refusal(in), c.code);
    }
    // Internal, L 8000, s 3000: be = 2·1000, the slab case of 280.93.
    const CompositeBeamResult r = composite_beam_moment(base());
    EXPECT_EQ(f2(r.width.be), "2000.00");
    EXPECT_EQ(f2(r.moment.Mn), "280.93");
}

TEST(CompositeBeamMoment, NumericRoutineMatchesTheClosedForm)
{
    struct Case {
        const char* what;
        ISectionPlates plates;
        double be_typed, ts, fc, Fy;
        const char *Mn, *axis_depth, *block;
    };
    const Case cases[] = {
        // In the slab: ts - a = 100 - 28.01.
        {"slab", symmetric(150, 10, 300, 7), 2000, 100, 25, 240, "280.93", "71.99", "28.01"},
        // Flange: ybar = 300 - 4.728; a is not reported for the symmetric steel.
        {"flange", symmetric(150, 10, 300, 7), 400, 100, 25, 240, "220.26", "295.27", "-"},
        // Web: ybar = 300 - 10 - 76.756.
        {"web", symmetric(150, 10, 300, 7), 200, 50, 25, 240, "167.80", "213.24", "-"},
        // Unequal in the web: ybar = 25 + 300 - 0.567; a = 1850000/17000
        // reported beyond ts.
        {"unequal", unequal(200, 10, 144, 25, 335, 6), 1000, 49.9, 20, 250, "380.90", "324.43", "108.82"},
        // Elastic in the slab: both depths the root 83.58.
        {"elastic", symmetric(100, 5, 600, 4), 3000, 150, 25, 240, "243.70", "83.58", "83.58"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CompositeBeamInput in;
        in.width.mode = WidthMode::Typed;
        in.width.be_typed = c.be_typed;
        in.plates = c.plates;
        in.fc = c.fc;
        in.Fy = c.Fy;
        in.ts = c.ts;
        const NumericCompositeResult n = composite_beam_moment_numeric(in);
        EXPECT_EQ(f2(n.beam.moment.Mn), c.Mn);
        EXPECT_EQ(f2(n.beam.moment.Mn), f2(composite_beam_moment(in).moment.Mn));
        EXPECT_EQ(f2(n.axis_depth), c.axis_depth);
        EXPECT_EQ(n.block_depth ? f2(*n.block_depth) : "-", c.block);
    }
}
