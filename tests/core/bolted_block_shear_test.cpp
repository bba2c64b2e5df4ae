/*
 * Checks block_shear_strength against hand-worked plates, from the three areas through the rupture
 * and yield strengths to the design value and the safe flag. The tests start from one base plate
 * and change a few fields, so a changed result can be traced to those fields. Numbers are compared
 * as text rounded to two decimals, while the count of holes across the tension plane is compared
 * directly as a double. Input that cannot give a strength must raise a RuleError with a fixed
 * code, and finite input whose product overflows must raise NonFiniteValue.
 */
#include "core/bolted/block_shear.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace kelvaron::bolted;
using kelvaron::format_fixed;
using kelvaron::RuleError;

namespace {

// The plate of the worked case: tw 10, a 100, b 50, Fy 240, Fu 370, Tu 200,
// D 20, n 3, n' 1, uniform tension stress, one shear plane.
BlockShearInput base()
{
    // The number of shear planes and the tension stress are not set here and keep the defaults of
    // BlockShearInput. The first case below depends on those being one plane and uniform stress.
    BlockShearInput in;
    in.tw = 10;
    in.a = 100;
    in.b = 50;
    in.fy = 240;
    in.fu = 370;
    in.tu = 200;
    in.diameters = {20};
    // Three bolts along the shear plane take 2.5 diameters from it, since the last hole counts
    // half: 100 - 2.5 x 20 = 50 of net length.
    in.n = 3;
    in.n_across = 1;
    return in;
}

// Expected numbers are held as the rounded text they are compared with; the strings follow the
// order of the calculation, from areas to strengths to the design value.
struct Case {
    const char* name;
    BlockShearInput in;
    const char *agv, *anv, *ant, *shear, *tension, *yield, *rn, *design;
    bool safe;
};

// The input is taken by value, so an edit changes this copy and leaves the caller's plate alone.
// The edit is a plain function pointer, which a lambda converts to only if it captures nothing.
BlockShearInput with(BlockShearInput in, void (*edit)(BlockShearInput&))
{
    edit(in);
    return in;
}

}  // namespace

TEST(BoltedBlockShear, AreasAndStrengthByCase)
{
    const std::vector<Case> cases = {
        // Agv = 100*10 = 1000; Anv = (100 - 2.5*20)*10 = 500; Ant = (50 - 0.5*20)*10 = 400;
        // 0.6*370*500/1000 = 111; 1.0*370*400/1000 = 148; 0.6*240*1000/1000 = 144;
        // Rn = min(111 + 148, 144 + 148) = 259; 0.75*259 = 194.25 < 200.
        {"one plane", base(), "1000.00", "500.00", "400.00", "111.00", "148.00", "144.00", "259.00",
         "194.25", false},
        // Agv 2000; Anv 2*(100 - 50)*10 = 1000; Ant = (50 - 1*20)*10 = 300 (one line across
        // still loses one diameter); 222, 111, 288; Rn = min(333, 399) = 333; 249.75 >= 200.
        {"two planes, one line across", with(base(), [](BlockShearInput& i) { i.planes = BlockShearPlanes::Two; }),
         "2000.00", "1000.00", "300.00", "222.00", "111.00", "288.00", "333.00", "249.75", true},
        // D = (20 + 24)/2 = 22, n' 2, Ubs 0.5: Anv = (100 - 2.5*22)*10 = 450,
        // Ant = (50 - 1.5*22)*10 = 170; 0.6*370*450/1000 = 99.9, 0.5*370*170/1000 = 31.45,
        // yield 144; Rn = min(131.35, 175.45) = 131.35; 0.75*131.35 = 98.5125.
        {"mean diameter, non-uniform",
         with(base(),
              [](BlockShearInput& i) {
                  // Two different diameters show that the mean, 22, is used: the larger one would
                  // give a net shear area of (100 - 2.5 x 24) x 10 = 400 instead of 450.
                  i.diameters = {20, 24};
                  i.n_across = 2;
                  i.stress = TensionStress::NonUniform;
              }),
         "1000.00", "450.00", "170.00", "99.90", "31.45", "144.00", "131.35", "98.51", false},
        // Two planes, n' 2: Ant = (100 - 1*20)*10 = 800.
        {"two planes, two lines across",
         with(base(),
              [](BlockShearInput& i) {
                  i.planes = BlockShearPlanes::Two;
                  // With b left at 50 the net tension area would be 300, the same as for one line
                  // across; 100 makes this case distinct.
                  i.b = 100;
                  i.n_across = 2;
              }),
         "2000.00", "1000.00", "800.00", "222.00", "296.00", "288.00", "518.00", "388.50", true},
        // Two planes, n' 3: the tension plane crosses one whole and two half
        // holes: Ant = (100 - 2*20)*10 = 600; 1.0*370*600/1000 = 222;
        // Rn = min(222 + 222, 288 + 222) = 444; 333.
        {"two planes, three lines across",
         with(base(),
              [](BlockShearInput& i) {
                  i.planes = BlockShearPlanes::Two;
                  i.b = 100;
                  i.n_across = 3;
              }),
         "2000.00", "1000.00", "600.00", "222.00", "222.00", "288.00", "444.00", "333.00", true},
        // n 1: Anv = (100 - 0.5*20)*10 = 900, 0.6*370*900/1000 = 199.8 > 144: the
        // shear yield governs: Rn = 144 + 148 = 292; 0.75*292 = 219 = Tu: safe at equality.
        {"shear yield governs, design equals Tu",
         with(base(),
              [](BlockShearInput& i) {
                  // One bolt leaves so much net shear area that rupture, 199.8 + 148 = 347.8,
                  // exceeds yield, 144 + 148 = 292, and the yield branch sets Rn.
                  i.n = 1;
                  i.tu = 219;
              }),
         "1000.00", "900.00", "400.00", "199.80", "148.00", "144.00", "292.00", "219.00", true},
        // Tu just above 219: unsafe.
        {"design just below Tu",
         with(base(),
              [](BlockShearInput& i) {
                  i.n = 1;
                  // Tu enters the verdict and not the strength: all expected numbers equal those
                  // of the case before, and only the safe flag turns.
                  i.tu = 219.01;
              }),
         "1000.00", "900.00", "400.00", "199.80", "148.00", "144.00", "292.00", "219.00", false},
        // a just above (n - 0.5) D = 50: Anv = 0.01*10 = 0.1 mm^2 is kept.
        {"shear plane just longer than its holes", with(base(), [](BlockShearInput& i) { i.a = 50.01; }),
         "500.10", "0.10", "400.00", "0.02", "148.00", "72.01", "148.02", "111.02", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BlockShearResult r = block_shear_strength(c.in);
        // Rounding to text absorbs floating-point noise and further decimals: 98.5125 is expected
        // as "98.51", and the shear rupture of the shortest plane, 0.6 x 370 x 0.1 / 1000 =
        // 0.0222, as "0.02".
        EXPECT_EQ(format_fixed(r.agv), c.agv);
        EXPECT_EQ(format_fixed(r.anv), c.anv);
        EXPECT_EQ(format_fixed(r.ant), c.ant);
        EXPECT_EQ(format_fixed(r.shear_rupture), c.shear);
        EXPECT_EQ(format_fixed(r.tension_rupture), c.tension);
        EXPECT_EQ(format_fixed(r.shear_yield), c.yield);
        EXPECT_EQ(format_fixed(r.rn), c.rn);
        EXPECT_EQ(format_fixed(r.design), c.design);
        // Compared apart from the rounded text, because the flag must be true when the design
        // value equals Tu and false when Tu is 0.01 higher.
        EXPECT_EQ(r.safe, c.safe);
    }
}

TEST(BoltedBlockShear, HolesAcrossTheTensionPlane)
{
    // One shear plane: n' - 0.5; two: n' - 1, at least 1.
    struct Row {
        BlockShearPlanes planes;
        double n_across, expected;
    };
    // With two planes, one line and two lines both give 1, which shows the lower bound at work: 1
    // - 1 would otherwise deduct no hole at all.
    for (const Row& row : std::vector<Row>{{BlockShearPlanes::One, 1, 0.5},
                                           {BlockShearPlanes::One, 3, 2.5},
                                           {BlockShearPlanes::Two, 1, 1},
                                           {BlockShearPlanes::Two, 2, 1},
                                           {BlockShearPlanes::Two, 4, 3}}) {
        BlockShearInput in = base();
        // The base width of 50 would be refused for some rows, for example 2.5 x 20 = 50 with one
        // plane and 3 lines. At 200 each row leaves net tension area and reaches a result.
        in.b = 200;
        in.planes = row.planes;
        in.n_across = row.n_across;
        SCOPED_TRACE(row.n_across);
        EXPECT_DOUBLE_EQ(block_shear_strength(in).holes_across, row.expected);
    }
}

TEST(BoltedBlockShear, Refusals)
{
    struct Row {
        const char* name;
        // Each edit is applied to a fresh base plate, so no row inherits the bad value of the row
        // before.
        void (*edit)(BlockShearInput&);
        const char* code;
    };
    // The rows cover separate rules: positive finite loads and sizes, whole bolt counts of at
    // least 1, a non-empty list of positive diameters, and net areas above zero. A plane filled
    // exactly by its holes is refused just like one that is overfilled.
    const std::vector<Row> rows = {
        {"tw 0", [](BlockShearInput& i) { i.tw = 0; }, "block_shear_input_not_positive"},
        {"tw -5", [](BlockShearInput& i) { i.tw = -5; }, "block_shear_input_not_positive"},
        {"Tu 0", [](BlockShearInput& i) { i.tu = 0; }, "block_shear_input_not_positive"},
        {"Fy infinite", [](BlockShearInput& i) { i.fy = std::numeric_limits<double>::infinity(); },
         "block_shear_input_not_positive"},
        {"n 2.5", [](BlockShearInput& i) { i.n = 2.5; }, "bolt_count_invalid"},
        {"n' 0", [](BlockShearInput& i) { i.n_across = 0; }, "bolt_count_invalid"},
        {"n' 0.999", [](BlockShearInput& i) { i.n_across = 0.999; }, "bolt_count_invalid"},
        {"no diameters", [](BlockShearInput& i) { i.diameters.clear(); }, "no_bolt_diameters"},
        {"diameter 0", [](BlockShearInput& i) { i.diameters = {20, 0}; }, "bolt_diameter_not_positive"},
        {"diameter NaN", [](BlockShearInput& i) { i.diameters = {std::nan("")}; }, "bolt_diameter_not_positive"},
        // a = (n - 0.5) D = 50 exactly: no net shear area.
        {"holes fill the shear plane", [](BlockShearInput& i) { i.a = 50; }, "holes_exceed_shear_plane"},
        // a below 50: a negative net shear area.
        {"holes longer than the shear plane", [](BlockShearInput& i) { i.a = 40; }, "holes_exceed_shear_plane"},
        // b = (n' - 0.5) D = 10 exactly.
        {"holes fill the tension plane", [](BlockShearInput& i) { i.b = 10; }, "holes_exceed_tension_plane"},
        {"two planes, holes across longer than b",
         [](BlockShearInput& i) {
             i.planes = BlockShearPlanes::Two;
             i.n_across = 4;  // 3*20 = 60 > 50
         },
         "holes_exceed_tension_plane"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BlockShearInput in = base();
        row.edit(in);
        try {
            block_shear_strength(in);
            // Reached only when no exception was thrown. The failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "not refused";
        } catch (const RuleError& e) {
            // The code is compared, not just the exception type, so a row refused for the wrong
            // reason fails.
            EXPECT_EQ(e.code(), row.code);
        }
    }
}

TEST(BoltedBlockShear, OverflowIsNoResult)
{
    // Both values are finite and positive, so they do not fall under the refusals above. Their
    // product, 1e300 x 1e300, exceeds the range of a double, and the infinite area must raise an
    // exception instead of becoming a strength.
    BlockShearInput in = base();
    in.tw = 1e300;
    in.a = 1e300;
    EXPECT_THROW(block_shear_strength(in), kelvaron::NonFiniteValue);
}
