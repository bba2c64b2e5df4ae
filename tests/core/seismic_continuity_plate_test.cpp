/*
 * Runs design_continuity_plate on single plates and compares the sizes and verdicts it returns
 * with hand-worked ones. The helper plate builds the input with default material values, and each
 * table row holds the expected numbers as text beside the expected statuses. Many rows come in
 * pairs that sit on or just either side of a limit, so they fix both where it lies and whether
 * equality passes. The second test spoils a valid plate in one respect at a time and compares the
 * refusal code.
 */
#include "core/seismic/continuity_plate.h"

#include "core/common/numbers.h"
#include "rule_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kelvaron::seismic;
using kelvaron::format_fixed;
using kelvaron::test_support::refusal;

namespace {

// Rounding applies to the numbers only. A t of 20.0001 reads "20.00", the same as 20 exactly, and
// just the weld verdict tells the two apart.
std::string f2(double v) { return format_fixed(v, 2); }

constexpr auto OK = CheckStatus::Ok;
constexpr auto NG = CheckStatus::NotOk;

// M_f is in kN·m and d_star in mm, so 200 and 400 give a flange force of 200/0.4 = 500 kN. The
// numeric arguments are all doubles, so a swapped pair compiles without complaint; keep them in
// the order of the struct's fields, which the return fills by position.
ContinuityPlateInput plate(FrameType frame, PlateFaces faces, double M_f, double d_star, double b, double t_beam,
                           double Fy = 345, double E = 200000, double Ry = 1.1)
{
    return {frame, faces, M_f, d_star, b, t_beam, Fy, E, Ry};
}

}  // namespace

TEST(SeismicContinuityPlate, PlatesAndTheirTests)
{
    constexpr auto Special = FrameType::Special;
    constexpr auto Ordinary = FrameType::Ordinary;
    constexpr auto Single = PlateFaces::Single;
    constexpr auto Double = PlateFaces::Double;
    struct Case {
        const char* name;
        ContinuityPlateInput in;
        std::vector<std::string> numbers;  // Phi, P_f, A_g, t, t_min, b/t, limit
        // Verdicts are independent of each other: a plate can be wide enough and still too thin,
        // as with b at t_beam, where t 16.10 falls short of 50 while the width passes.
        CheckStatus thickness, width;
        // Fillet welds are allowed up to and including t = 20; anything thicker needs full
        // penetration.
        PlateWeld weld;
        CheckStatus slenderness;
    };
    // Cases on a limit use round values so that the division comes out exactly, such as 2000/100 =
    // 20. A limit that is itself rounded, like 12.86, could not show whether equality passes.
    const Case cases[] = {
        // P_f = 200/0.4 = 500; A_g = 500/(0.9·345)·1000 = 1610.31; t = 16.10 >= 0.5·10;
        // b 100 >= 10; b/t = 6.21 <= 0.56·√(200000/(1.1·345)) = 12.86.
        {"special, single face", plate(Special, Single, 200, 400, 100, 10),
         {"0.90", "500.00", "1610.31", "16.10", "5.00", "6.21", "12.86"}, OK, OK, PlateWeld::FilletAllowed, OK},
        // Phi 1.0: A_g = 500/345·1000 = 1449.28, t 14.49, b/t 6.90.
        {"ordinary", plate(Ordinary, Single, 200, 400, 100, 10),
         {"1.00", "500.00", "1449.28", "14.49", "5.00", "6.90", "12.86"}, OK, OK, PlateWeld::FilletAllowed, OK},
        // Intermediate frames take Phi 1.0 as ordinary ones.
        {"intermediate", plate(FrameType::Intermediate, Single, 200, 400, 100, 10),
         {"1.00", "500.00", "1449.28", "14.49", "5.00", "6.90", "12.86"}, OK, OK, PlateWeld::FilletAllowed, OK},
        // Both faces, t_beam 60: t_min = 0.75·60 = 45 > 16.10; b 100 < 2·60; limit 1.49·22.957 = 34.21.
        {"double face, too narrow", plate(Special, Double, 200, 400, 100, 60),
         {"0.90", "500.00", "1610.31", "16.10", "45.00", "6.21", "34.21"}, NG, NG, PlateWeld::FilletAllowed, OK},
        // Fy 250, Phi 1: A_g = 500/250·1000 = 2000, t = 2000/100 = 20 exactly: fillet, and
        // t = t_min = 0.5·40; limit 0.56·√(200000/(1.1·250)) = 15.10.
        {"t at 20 and at t_min", plate(Ordinary, Single, 500, 1000, 100, 40, 250),
         {"1.00", "500.00", "2000.00", "20.00", "20.00", "5.00", "15.10"}, OK, OK, PlateWeld::FilletAllowed, OK},
        // b 99.9995: t = 20.0001 > 20.
        {"t just above 20", plate(Ordinary, Single, 500, 1000, 99.9995, 40, 250),
         {"1.00", "500.00", "2000.00", "20.00", "20.00", "5.00", "15.10"}, OK, OK, PlateWeld::FullPenetration, OK},
        // t_beam 40.02: t_min 20.01 > 20.
        {"t just below t_min", plate(Ordinary, Single, 500, 1000, 100, 40.02, 250),
         {"1.00", "500.00", "2000.00", "20.00", "20.01", "5.00", "15.10"}, NG, OK, PlateWeld::FilletAllowed, OK},
        // Single face, b = t_beam = 100 passes; t_beam 100.01 fails.
        {"b at t_beam", plate(Special, Single, 200, 400, 100, 100),
         {"0.90", "500.00", "1610.31", "16.10", "50.00", "6.21", "12.86"}, NG, OK, PlateWeld::FilletAllowed, OK},
        {"b just below t_beam", plate(Special, Single, 200, 400, 100, 100.01),
         {"0.90", "500.00", "1610.31", "16.10", "50.01", "6.21", "12.86"}, NG, NG, PlateWeld::FilletAllowed, OK},
        // Both faces, b = 2·t_beam = 200 passes (t = 8.05, b/t = 24.84); b 199.99 fails.
        {"b at 2 t_beam", plate(Special, Double, 200, 400, 200, 100),
         {"0.90", "500.00", "1610.31", "8.05", "75.00", "24.84", "34.21"}, NG, OK, PlateWeld::FilletAllowed, OK},
        {"b just below 2 t_beam", plate(Special, Double, 200, 400, 199.99, 100),
         {"0.90", "500.00", "1610.31", "8.05", "75.00", "24.84", "34.21"}, NG, NG, PlateWeld::FilletAllowed, OK},
        // E 100000, Ry 1, Fy 250: √400 = 20, limit 0.56·20 = 11.20. M_f 223 (d* 1000): A_g = 892,
        // t = 8.92, b/t = 11.21 > 11.20; M_f 223.5: A_g 894, b/t = 11.19.
        {"b/t just above the single-face limit", plate(Ordinary, Single, 223, 1000, 100, 10, 250, 100000, 1),
         {"1.00", "223.00", "892.00", "8.92", "5.00", "11.21", "11.20"}, OK, OK, PlateWeld::FilletAllowed, NG},
        {"b/t just below the single-face limit", plate(Ordinary, Single, 223.5, 1000, 100, 10, 250, 100000, 1),
         {"1.00", "223.50", "894.00", "8.94", "5.00", "11.19", "11.20"}, OK, OK, PlateWeld::FilletAllowed, OK},
        // Both faces: limit 1.49·20 = 29.80; M_f 83: t 3.32, b/t 30.12; M_f 84: t 3.36, b/t 29.76.
        {"b/t just above the double-face limit", plate(Ordinary, Double, 83, 1000, 100, 10, 250, 100000, 1),
         {"1.00", "83.00", "332.00", "3.32", "7.50", "30.12", "29.80"}, NG, OK, PlateWeld::FilletAllowed, NG},
        {"b/t just below the double-face limit", plate(Ordinary, Double, 84, 1000, 100, 10, 250, 100000, 1),
         {"1.00", "84.00", "336.00", "3.36", "7.50", "29.76", "29.80"}, NG, OK, PlateWeld::FilletAllowed, OK},
        // Fy 250, E 210000, Ry 1.2 (special): A_g = 500/225·1000 = 2222.22, t 22.22 > 20;
        // limit 0.56·√(210000/300) = 14.82; b/t 4.50.
        {"thick plate, other material", plate(Special, Single, 200, 400, 100, 10, 250, 210000, 1.2),
         {"0.90", "500.00", "2222.22", "22.22", "5.00", "4.50", "14.82"}, OK, OK, PlateWeld::FullPenetration, OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ContinuityPlateResult r = design_continuity_plate(c.in);
        // Must list the fields in the same order as the numbers member of Case, since the vectors
        // are compared position by position.
        const std::vector<std::string> got{f2(r.Phi), f2(r.P_f), f2(r.A_g), f2(r.t), f2(r.t_min), f2(r.b_over_t),
                                           f2(r.b_over_t_limit)};
        EXPECT_EQ(got, c.numbers);
        EXPECT_EQ(r.thickness, c.thickness);
        EXPECT_EQ(r.width, c.width);
        EXPECT_EQ(r.weld, c.weld);
        EXPECT_EQ(r.slenderness, c.slenderness);
        // The plate's length is d_star handed on unchanged, so it is compared exactly and needs no
        // column in the table.
        EXPECT_EQ(r.length, c.in.d_star);
    }
}

// Covers two kinds of refusal: input that is zero or negative, and positive input whose results
// overflow or vanish.
TEST(SeismicContinuityPlate, Refusals)
{
    const ContinuityPlateInput ok = plate(FrameType::Special, PlateFaces::Single, 200, 400, 100, 10);
    struct Case {
        const char* name;
        ContinuityPlateInput in;
        std::string code;
    };
    // Copies the valid plate, lets the given function alter the copy, and returns it, so ok stays
    // intact for the next case. The functions passed in must take their argument by reference, or
    // the change would be lost.
    auto with = [&](auto change) {
        ContinuityPlateInput in = ok;
        change(in);
        return in;
    };
    // The valid plate comes first and must yield "none", which ties each later code to its one
    // change. In the overflow case both inputs are positive, but 10^306/10^-3 = 10^309 exceeds a
    // double. The vanishing moment is positive too and passes the input check; its t of 0 has to
    // be refused because b/t divides by it.
    const Case cases[] = {
        {"valid", ok, "none"},
        {"M_f 0", with([](auto& in) { in.M_f = 0; }), "M_f_not_positive"},
        {"d* negative", with([](auto& in) { in.d_star = -400; }), "d_star_not_positive"},
        {"b 0", with([](auto& in) { in.b = 0; }), "b_not_positive"},
        {"t_beam 0", with([](auto& in) { in.t_beam = 0; }), "t_beam_not_positive"},
        {"Ry 0", with([](auto& in) { in.Ry = 0; }), "Ry_not_positive"},
        {"overflowing moment", with([](auto& in) { in.M_f = 1e306; in.d_star = 1e-3; }), "result_not_finite"},
        // The least positive double: A_g underflows to 0.
        {"vanishing plate", with([](auto& in) { in.M_f = 5e-324; }), "thickness_not_positive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The call sits in a lambda so that refusal can run it and return the code as text,
        // letting refused and accepted plates share one comparison.
        EXPECT_EQ(refusal([&] { design_continuity_plate(c.in); }), c.code);
    }
}
