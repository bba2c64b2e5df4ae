#include "core/bolted/group_torsion.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace kelvaron::bolted;
using kelvaron::format_fixed;

namespace {

std::string f2(double v) { return format_fixed(v); }

TorsionBolt m(double x, double y, double d = 20, double fu = 830) { return {x, y, d, fu}; }

// Four M20 at the corners of a 60 x 40 rectangle on the 100 x 80 plate.
std::vector<TorsionBolt> four() { return {m(20, 20), m(80, 20), m(20, 60), m(80, 60)}; }

GroupTorsionInput load(std::vector<TorsionBolt> bolts, double t, double px = 0, double py = 0,
                       double fn = kFnvThreadsIncluded)
{
    return {std::move(bolts), t, px, py, fn};
}

}  // namespace

TEST(GroupTorsion, FourBoltsUnderTorqueAlone)
{
    // SA = 4 x 314.16 = 1256.64, centroid (50, 40), J = SA (30^2 + 20^2) =
    // 1633628; |f_utx| = 1e6 x 20 / J = 12.24, |f_uty| = 1e6 x 30 / J = 18.36,
    // f_ut = 22.07, F_u = 22.07 x 314.16 / 1000 = 6.93 for every bolt.
    // phi Rn = 0.75 x 0.45 x 830 x 314.16 / 1000 = 88.00 (threads excluded,
    // 0.55: 107.56).
    // Anticlockwise T: bolt 1 (below and left of the centroid) is pushed to
    // +x and -y.
    for (double fn : {kFnvThreadsIncluded, kFnvThreadsExcluded}) {
        SCOPED_TRACE(fn);
        const GroupTorsionResult r = check_group_torsion(load(four(), 1000, 0, 0, fn));
        EXPECT_EQ(f2(r.area), "1256.64");
        EXPECT_EQ(f2(r.xc), "50.00");
        EXPECT_EQ(f2(r.yc), "40.00");
        EXPECT_EQ(f2(r.j), "1633628.18");
        EXPECT_FALSE(r.one_point);
        const char* futx[] = {"12.24", "12.24", "-12.24", "-12.24"};
        const char* futy[] = {"-18.36", "18.36", "-18.36", "18.36"};
        for (std::size_t k = 0; k < 4; ++k) {
            const BoltTorsion& b = r.bolts[k];
            EXPECT_EQ(f2(b.futx), futx[k]);
            EXPECT_EQ(f2(b.futy), futy[k]);
            EXPECT_EQ(f2(b.fut), "22.07");
            EXPECT_EQ(f2(b.force), "6.93");
            EXPECT_EQ(f2(b.phi_rn), fn == kFnvThreadsExcluded ? "107.56" : "88.00");
            EXPECT_TRUE(b.safe);
        }
        EXPECT_EQ(r.critical, 0);
        EXPECT_TRUE(r.safe);
    }
}

TEST(GroupTorsion, DirectShearAddsWhereTheTorqueRunsTheSameWay)
{
    // f_nvx = 10000 / 1256.64 = 7.96. Anticlockwise T drives bolts 1 and 2
    // (below the centroid) towards +x: 12.24 + 7.96 = 20.20 with 18.36 gives
    // 27.30 MPa, F_u = 8.58 kN; bolts 3 and 4: 7.96 - 12.24 = -4.28, 18.86 MPa,
    // 5.92 kN. A clockwise T mirrors it: bolts 3 and 4 critical.
    struct Case {
        double t;
        const char* forces[4];
        int critical;
    };
    const Case cases[] = {
        {1000, {"8.58", "8.58", "5.92", "5.92"}, 0},
        {-1000, {"5.92", "5.92", "8.58", "8.58"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const GroupTorsionResult r = check_group_torsion(load(four(), c.t, 10));
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(f2(r.bolts[k].fnvx), "7.96");
            EXPECT_EQ(f2(r.bolts[k].fnvy), "0.00");
            EXPECT_EQ(f2(r.bolts[k].force), c.forces[k]);
        }
        EXPECT_EQ(r.critical, c.critical);
        EXPECT_EQ(format_fixed(r.bolts[static_cast<std::size_t>(c.critical)].force / 88.0039, 2), "0.10");
    }
}

TEST(GroupTorsion, AnUnsymmetricGroupUnderTorqueAndBothShears)
{
    // (20,20), (80,20), (20,60): SA = 942.48, centroid (40, 33.33), J = 314.16
    // x (577.78 + 1777.78 + 1111.11) = 1089085; f_nv = 10.61 both ways.
    // Bolt 2: dx 40, dy -13.33: f_utx = +12.24, f_uty = +36.73; resultant
    // sqrt(22.85^2 + 47.34^2) = 52.57 MPa, F_u = 16.51 kN (critical).
    const GroupTorsionResult r = check_group_torsion(load({m(20, 20), m(80, 20), m(20, 60)}, 1000, 10, 10));
    EXPECT_EQ(f2(r.yc), "33.33");
    EXPECT_EQ(f2(r.j), "1089085.45");
    const char* forces[] = {"7.58", "16.51", "4.99"};
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(f2(r.bolts[k].force), forces[k]);
    EXPECT_EQ(f2(r.bolts[1].futx), "12.24");
    EXPECT_EQ(f2(r.bolts[1].futy), "36.73");
    EXPECT_EQ(f2(r.bolts[1].fut), "52.57");
    EXPECT_EQ(r.critical, 1);
}

TEST(GroupTorsion, TheCriticalBoltIsChosenByStressInEitherOrder)
{
    // M16 at (20, 40) and M24 at (80, 40): SA = 201.06 + 452.39 = 653.45,
    // xc = (201.06 x 20 + 452.39 x 80) / 653.45 = 61.54; J = 501108. The M16:
    // 1e6 x 41.54 / J = 82.89 MPa, 16.67 kN; the M24: 36.84 MPa, 16.67 kN.
    // Custom Fu 500 for the M24: phi Rn = 0.75 x 0.45 x 500 x 452.39 / 1000 = 76.34.
    for (bool m16_first : {true, false}) {
        SCOPED_TRACE(m16_first);
        std::vector<TorsionBolt> bolts{m(20, 40, 16), m(80, 40, 24, 500)};
        if (!m16_first) std::swap(bolts[0], bolts[1]);
        const GroupTorsionResult r = check_group_torsion(load(bolts, 1000));
        const std::size_t m16 = m16_first ? 0 : 1;
        EXPECT_EQ(r.critical, static_cast<int>(m16));
        EXPECT_EQ(f2(r.bolts[m16].fut), "82.89");
        EXPECT_EQ(f2(r.bolts[1 - m16].fut), "36.84");
        EXPECT_EQ(f2(r.bolts[1 - m16].phi_rn), "76.34");
        EXPECT_EQ(f2(r.bolts[m16].force), "16.67");
    }
}

TEST(GroupTorsion, GroupsAtOnePoint)
{
    // One M20 with T = 0 and Px = 10: f_nvx = 10000 / 314.16 = 31.83, F_u = 10.00.
    const GroupTorsionResult one = check_group_torsion(load({m(40, 40)}, 0, 10));
    EXPECT_TRUE(one.one_point);
    EXPECT_EQ(one.j, 0.0);
    EXPECT_EQ(f2(one.bolts[0].fnvx), "31.83");
    EXPECT_EQ(f2(one.bolts[0].futx), "0.00");
    EXPECT_EQ(f2(one.bolts[0].force), "10.00");
    // Coincident bolts at a point whose centroid would not come out exactly.
    const GroupTorsionResult two = check_group_torsion(load({m(33.3, 0.1, 16), m(33.3, 0.1, 22)}, 0));
    EXPECT_TRUE(two.one_point);
    EXPECT_EQ(two.xc, 33.3);
    EXPECT_EQ(two.j, 0.0);
    // Any torque on such a group, either sign: no elastic solution.
    for (double t : {1000.0, -0.01}) {
        for (const auto& bolts : {std::vector<TorsionBolt>{m(40, 40)}, {m(33.3, 0.1, 16), m(33.3, 0.1, 22)}}) {
            try {
                check_group_torsion(load(bolts, t));
                ADD_FAILURE() << "no refusal";
            } catch (const kelvaron::RuleError& e) {
                EXPECT_EQ(e.code(), "polar_moment_zero");
            }
        }
    }
}

TEST(GroupTorsion, NoLoadAtAll)
{
    const GroupTorsionResult r = check_group_torsion(load(four(), 0));
    for (const BoltTorsion& b : r.bolts) {
        EXPECT_EQ(b.fut, 0.0);
        EXPECT_EQ(b.force, 0.0);
        EXPECT_TRUE(b.safe);
    }
    EXPECT_EQ(r.critical, 0);
    EXPECT_TRUE(r.safe);
}

TEST(GroupTorsion, ABoltJustOverItsResistanceIsUnsafe)
{
    // One bolt under Px alone carries F_u = Px: phi Rn = 88.00 for an A325 M20.
    struct Case {
        double px;
        bool safe;
    };
    for (const Case& c : {Case{88.0, true}, Case{88.01, false}}) {
        SCOPED_TRACE(c.px);
        const GroupTorsionResult r = check_group_torsion(load({m(40, 40)}, 0, c.px));
        EXPECT_EQ(r.bolts[0].safe, c.safe);
        EXPECT_EQ(r.safe, c.safe);
    }
}

TEST(GroupTorsion, Refusals)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        GroupTorsionInput in;
        const char* code;
    };
    const Case cases[] = {
        {"no bolts", load({}, 1000), "no_bolts"},
        {"zero diameter", load({m(20, 20, 0), m(80, 20)}, 1000), "bolt_diameter_not_positive"},
        {"zero Fu", load({m(20, 20, 20, 0), m(80, 20)}, 1000), "bolt_ultimate_strength_not_positive"},
        // pi (5e-201)^2 underflows to zero.
        {"vanishing diameter", load({m(20, 20, 1e-200), m(80, 20)}, 1000), "bolt_area_not_positive"},
        {"infinite torque", load(four(), inf), "torque_not_finite"},
        {"infinite Px", load(four(), 0, -inf), "shear_force_not_finite"},
        {"overflowing coordinates", load({m(1e300, 0), m(-1e300, 0)}, 1000), "torsion_not_finite"},
        {"overflowing torque", load(four(), 1e306), "torsion_not_finite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            check_group_torsion(c.in);
            ADD_FAILURE() << "no refusal";
        } catch (const kelvaron::RuleError& e) {
            EXPECT_EQ(e.code(), c.code);
        }
    }
}
