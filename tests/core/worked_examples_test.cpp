// Every worked example of every calculator (tests/support/examples) read in
// full: the core rules with the example's inputs give every figure the table
// states, formatted as the window shows it.
#include "core/common/numbers.h"
#include "core/compression/batten.h"
#include "core/compression/built_up.h"
#include "core/compression/compression_shapes.h"
#include "core/compression/lacing.h"
#include "core/compression/single_angle.h"
#include "core/compression/torsional_buckling.h"
#include "core/compression/width_thickness.h"
#include "core/sections/section_properties.h"

#include "examples/box_section.h"
#include "examples/channel_section.h"
#include "examples/composite_double_i.h"
#include "examples/composite_double_i_braced.h"
#include "examples/compressive_strength.h"
#include "examples/diagonal_brace.h"
#include "examples/i_section.h"
#include "examples/i_section_asymmetric.h"
#include "examples/parallel_brace.h"
#include "examples/pipe_section.h"
#include "examples/section_slenderness.h"
#include "examples/single_angle.h"
#include "examples/torsional_buckling.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using kelvaron::format_fixed;
using kelvaron::examples::WorkedExample;
namespace cc = kelvaron::compression;
namespace sec = kelvaron::sections;
using Shown = std::vector<std::string>;

// Relies on format_fixed's default precision for the two-decimal text the tables hold, so rounding
// and trailing zeros count as part of the result.
std::string f2(double v) { return format_fixed(v); }

// An input the window leaves empty reads as 0.
double value_or_zero(const WorkedExample& ex, const std::string& field)
{
    for (const auto& [name, value] : ex.inputs)
        if (name == field) return value;
    // Absence is not reported: a dimension foreign to the shape reads the same as one listed as 0,
    // which lets one struct serve all the shapes.
    return 0.0;
}

std::string state_name(cc::BucklingState s)
{
    // With no default label, a compiler that checks enum switches can warn about a newly added
    // state. Invalid leaves the switch and shares the return below.
    switch (s) {
    case cc::BucklingState::Inelastic: return "Inelastic Buckling";
    case cc::BucklingState::Elastic: return "Elastic Buckling";
    case cc::BucklingState::Invalid: break;
    }
    return "Invalid";
}

// Compares every figure the example states; the table must name every row.
void expect_shown(const WorkedExample& ex, const Shown& computed)
{
    SCOPED_TRACE(ex.name);
    // Fatal, because the loop indexes both lists with the same i. It leaves only this function, so
    // run_all still goes on to the next example.
    ASSERT_EQ(ex.shown.size(), computed.size()) << "rows of the example table";
    for (std::size_t i = 0; i < computed.size(); ++i) {
        // Empty text marks a figure the example doesn't state: "box 200 8" leaves indices 4 to 7
        // blank, so only A, I, S, Z and r are compared.
        if (ex.shown[i].empty()) continue;
        EXPECT_EQ(computed[i], ex.shown[i]) << "row " << i;
    }
}

// Hands the texts of the rule to expect_shown, which matches by position, so a rule must return
// its figures in the row order of its table. ASSERT_FALSE needs the void return type.
void run_all(const std::vector<WorkedExample>& examples, const std::function<Shown(const WorkedExample&)>& rule)
{
    // Without this, an empty table would pass with nothing compared.
    ASSERT_FALSE(examples.empty());
    for (const auto& ex : examples) expect_shown(ex, rule(ex));
}

// Shared by the box and pipe tests. For B 100 and t 10 the first of the nine texts is 3600.00 and
// the last, √(4920000/3600), is 36.97.
Shown hollow(const sec::HollowSectionProperties& p)
{
    return {f2(p.area),         f2(p.inertia),      f2(p.elastic_modulus),   f2(p.plastic_modulus),
            f2(p.elastic_axis), f2(p.plastic_axis), f2(p.tensile_fibre),     f2(p.compressive_fibre),
            f2(p.radius_of_gyration)};
}

}  // namespace

TEST(WorkedExamples, BoxSection)
{
    run_all(kelvaron::examples::box_section_examples(), [](const WorkedExample& ex) {
        return hollow(sec::calculate_section_properties(sec::BoxInput{ex.in("B"), ex.in("t")}));
    });
}

TEST(WorkedExamples, PipeSection)
{
    run_all(kelvaron::examples::pipe_section_examples(), [](const WorkedExample& ex) {
        return hollow(sec::calculate_section_properties(sec::PipeInput{ex.in("D"), ex.in("t")}));
    });
}

TEST(WorkedExamples, ISection)
{
    run_all(kelvaron::examples::i_section_examples(), [](const WorkedExample& ex) {
        const auto p = sec::calculate_section_properties(
            sec::ISectionInput{ex.in("bf"), ex.in("tf"), ex.in("hw"), ex.in("tw")});
        return Shown{f2(p.area), f2(p.Ix), f2(p.Iy), f2(p.Sx), f2(p.Sy), f2(p.Zx), f2(p.Zy),
                     f2(p.yc), f2(p.yp), f2(p.tensile_fibre), f2(p.compressive_fibre), f2(p.rx), f2(p.ry)};
    });
}

TEST(WorkedExamples, ISectionAsymmetric)
{
    run_all(kelvaron::examples::i_section_asymmetric_examples(), [](const WorkedExample& ex) {
        const auto p = sec::calculate_section_properties(sec::UnequalFlangeI{
            ex.in("bf_top"), ex.in("tf_top"), ex.in("bf_bot"), ex.in("tf_bot"), ex.in("hw"), ex.in("tw")});
        // One row more than the symmetric I: unequal flanges move the centroid off mid-depth, so
        // the top and bottom fibres get different elastic moduli.
        return Shown{f2(p.area), f2(p.Ix), f2(p.Iy), f2(p.Sx_top), f2(p.Sx_bot), f2(p.Sy), f2(p.Zx),
                     f2(p.Zy), f2(p.yc), f2(p.yp), f2(p.tensile_fibre), f2(p.compressive_fibre),
                     f2(p.rx), f2(p.ry)};
    });
}

TEST(WorkedExamples, ChannelSection)
{
    run_all(kelvaron::examples::channel_section_examples(), [](const WorkedExample& ex) {
        const auto p = sec::calculate_section_properties(
            sec::ChannelInput{ex.in("bf"), ex.in("tf"), ex.in("hw"), ex.in("tw")});
        return Shown{f2(p.area), f2(p.xc), f2(p.yc), f2(p.Ix), f2(p.Iy), f2(p.rx),
                     f2(p.ry),   f2(p.Sx), f2(p.Sy), f2(p.Zx), f2(p.Zy)};
    });
}

TEST(WorkedExamples, CompressiveStrength)
{
    run_all(kelvaron::examples::compressive_strength_examples(), [](const WorkedExample& ex) {
        const auto shape = cc::compression_shape_at(ex.option(0));
        cc::ShapeDimensions d;
        // Looks up all fourteen names whatever the shape. A tee, for instance, fills d, tw, bf and
        // tf and leaves the other ten at 0.
        for (const char* name : {"d", "tw", "bf", "tf", "bf_top", "bf_bot", "tf_top", "tf_bot", "hw", "D",
                                 "t_circular", "B", "H", "t_hss"}) {
            const double v = value_or_zero(ex, name);
            // As a std::string, == below compares characters; between two const char pointers it
            // would compare addresses.
            const std::string n = name;
            // The final else takes whatever is left, which is t_hss alone. A name added to the
            // list needs its own branch, or its value lands in t_hss.
            if (n == "d") d.d = v;
            else if (n == "tw") d.tw = v;
            else if (n == "bf") d.bf = v;
            else if (n == "tf") d.tf = v;
            else if (n == "bf_top") d.bf_top = v;
            else if (n == "bf_bot") d.bf_bot = v;
            else if (n == "tf_top") d.tf_top = v;
            else if (n == "tf_bot") d.tf_bot = v;
            else if (n == "hw") d.hw = v;
            else if (n == "D") d.D = v;
            else if (n == "t_circular") d.t_circular = v;
            else if (n == "B") d.B = v;
            else if (n == "H") d.H = v;
            else d.t_hss = v;
        }
        const auto p = cc::calculate_section_properties(shape, d);
        // Circular shapes take the Y branch even when the axis option is 0, as in both hollow
        // circular examples; there 3000/67.27 gives 44.60.
        const bool about_x = !cc::is_circular(shape) && ex.option(1) == 0;
        const auto s = cc::calculate_compressive_strength({about_x ? cc::BucklingAxis::X : cc::BucklingAxis::Y,
                                                           p.Ag, p.rx, p.ry, ex.in("K"), ex.in("L"), ex.in("E"),
                                                           ex.in("Fy")});
        // With K 0 the table expects N/A here while Fcr is still 240.00. A missing fcr or pn
        // becomes empty text, which passes only where the table's row is blank.
        const std::string fe = s.fe ? f2(*s.fe) : "N/A";
        const std::string fcr = s.fcr ? f2(*s.fcr) : "";
        const std::string pn = s.pn ? f2(*s.pn) : "";
        // Ten rows instead of twelve: a circle has one inertia and one radius, so Iy and ry are
        // dropped.
        if (cc::is_circular(shape))
            return Shown{f2(p.Ag), f2(p.x_c), f2(p.y_c), f2(p.Ix), f2(p.rx), f2(s.slenderness),
                         fe,       fcr,       pn,        state_name(s.state)};
        return Shown{f2(p.Ag), f2(p.x_c), f2(p.y_c),          f2(p.Ix), f2(p.Iy), f2(p.rx),
                     f2(p.ry), f2(s.slenderness), fe,         fcr,      pn,       state_name(s.state)};
    });
}

TEST(WorkedExamples, SectionSlenderness)
{
    run_all(kelvaron::examples::section_slenderness_examples(), [](const WorkedExample& ex) {
        const cc::ElementDimensions d{value_or_zero(ex, "bf"), value_or_zero(ex, "tw"), value_or_zero(ex, "tf"),
                                      value_or_zero(ex, "H"),  value_or_zero(ex, "B"),  value_or_zero(ex, "D")};
        // Option 1 is cast straight to the enum, so the example table depends on
        // FlangeSubsection's underlying values; reordering the enumerators would change what an
        // example selects.
        const auto c = cc::classify_compression_element(
            ex.option(0), static_cast<cc::FlangeSubsection>(ex.option(1)), ex.in("E"), ex.in("Fy"), d);
        auto status = [](bool slender) { return std::string(slender ? "Slender" : "Non-Slender"); };
        // With both lambda_h and lambda_b present there are six rows, a verdict for each ratio and
        // then the combined one. Otherwise one ratio, its limit and one verdict make three.
        if (c.lambda_h && c.lambda_b)
            return Shown{f2(*c.lambda_h), f2(*c.lambda_b), f2(c.lambda_r), status(c.slender_h),
                         status(c.slender_b), status(c.slender)};
        return Shown{f2(c.lambda), f2(c.lambda_r), status(c.slender)};
    });
}

TEST(WorkedExamples, SingleAngle)
{
    run_all(kelvaron::examples::single_angle_examples(), [](const WorkedExample& ex) {
        const auto c = static_cast<cc::AngleConnection>(ex.option(0));
        const auto p = cc::single_angle_properties(ex.in("bl"), ex.in("bs"), ex.in("t"), c);
        const auto s = cc::single_angle_compressive_strength(
            p, {ex.in("L"), ex.in("bl"), ex.in("bs"), ex.in("E"), ex.in("Fy"), c});
        return Shown{f2(p.Ag), f2(p.x_c), f2(p.y_c), f2(p.Ix), f2(p.Iy), f2(p.rx), f2(p.ry),
                     f2(p.ra), f2(p.rz), f2(s.slenderness), f2(*s.fe), f2(*s.fcr), f2(*s.pn),
                     state_name(s.state)};
    });
}

TEST(WorkedExamples, TorsionalBuckling)
{
    run_all(kelvaron::examples::torsional_buckling_examples(), [](const WorkedExample& ex) {
        const auto shape = static_cast<cc::OpenShape>(ex.option(0));
        cc::OpenShapeDimensions d;
        d.d = value_or_zero(ex, "d");
        d.tw = value_or_zero(ex, "tw");
        d.bf = value_or_zero(ex, "bf");
        d.tf = value_or_zero(ex, "tf");
        d.bf_top = value_or_zero(ex, "bf_top");
        d.bf_bot = value_or_zero(ex, "bf_bot");
        d.tf_top = value_or_zero(ex, "tf_top");
        d.tf_bot = value_or_zero(ex, "tf_bot");
        d.hw = value_or_zero(ex, "hw");
        const auto p = cc::open_section_properties(shape, d);
        const cc::EffectiveLengths k{ex.in("Kx"), ex.in("Ky"), ex.in("Kz"), ex.in("Lx"), ex.in("Ly"), ex.in("Lz")};
        const auto r = cc::torsional_buckling_strength(shape, p, k, ex.in("E"), ex.in("Fy"));
        // An invalid result shows Invalid for each stress even if the optional holds a number; in
        // a valid result only a stress without a value does.
        auto stress = [&](const std::optional<double>& v) { return r.valid && v ? f2(*v) : "Invalid"; };
        std::string state = "Invalid";
        if (r.valid) {
            // Joins mode and regime, as in "Torsional Buckling - Inelastic". A regime other than
            // Inelastic reads as Elastic, so validity has to be checked first.
            state = r.mode == cc::BucklingMode::Torsional ? "Torsional Buckling" : "Flexural-Torsional Buckling";
            state += r.regime == cc::BucklingState::Inelastic ? " - Inelastic" : " - Elastic";
        }
        // The eleven geometric figures are shown even when the strength is invalid; only the seven
        // after them can turn into Invalid.
        return Shown{f2(p.Ag), f2(p.x0), f2(p.y0), f2(p.Ix), f2(p.Iy), f2(p.rx), f2(p.ry), f2(p.r0),
                     f2(p.H), f2(p.J), f2(p.Cw), stress(r.Fex), stress(r.Fey), stress(r.Fez), stress(r.Fe),
                     r.valid ? f2(r.Fcr) : "Invalid", r.valid ? f2(r.Pn) : "Invalid", state};
    });
}

namespace {

cc::IProfile profile_of(const WorkedExample& ex) { return {ex.in("d"), ex.in("tw"), ex.in("bf"), ex.in("tf")}; }

// Only 0 means bearing bolts. In the braced examples with a 600, this choice moves (KL/r)_m from
// 46.43 to 38.27.
cc::ConnectorType connector_of(const WorkedExample& ex)
{
    return ex.option(0) == 0 ? cc::ConnectorType::bearing_bolts : cc::ConnectorType::welded_or_pretensioned;
}

}  // namespace

TEST(WorkedExamples, CompositeDoubleI)
{
    run_all(kelvaron::examples::composite_double_i_examples(), [](const WorkedExample& ex) {
        const auto s = cc::double_i_section(profile_of(ex));
        // Takes the radii of the pair, not of one profile. With Lx 12000 and Ly 3000, 12000/82.30
        // = 145.81 exceeds 3000/54.96 = 54.58, so x governs.
        const auto k = cc::double_i_compressive_strength({s.Ag, s.rx_total, s.ry_total, ex.in("Kx"), ex.in("Ky"),
                                                          ex.in("Lx"), ex.in("Ly"), ex.in("E"), ex.in("Fy")});
        // Fe has no value when both K are 0 and then reads Invalid, not N/A; Fcr and Pn stay
        // filled, at 240.00 and 1307.90.
        return Shown{f2(s.Ag),       f2(s.x_c),        f2(s.y_c),        f2(s.Ix_total), f2(s.Iy_total),
                     f2(s.rx_total), f2(s.ry_total),   f2(k.lambda_x),   f2(k.lambda_y), f2(k.lambda_max),
                     k.Fe ? f2(*k.Fe) : "Invalid", f2(k.Fcr), f2(k.Pn), f2(k.phi_Pn), state_name(k.state)};
    });
}

TEST(WorkedExamples, CompositeDoubleIBraced)
{
    run_all(kelvaron::examples::composite_double_i_braced_examples(), [](const WorkedExample& ex) {
        // value_texts supplies the rows already formatted, so f2 takes no part and the core result
        // sets their order. Of the listed factors and lengths only Ky and Ly are read: 3000/78.40
        // = 38.27.
        return cc::built_up_two_i({profile_of(ex), ex.in("e"), ex.in("a"), ex.in("Ky"), ex.in("Ly"), connector_of(ex)})
            .value_texts();
    });
}

TEST(WorkedExamples, DiagonalBrace)
{
    run_all(kelvaron::examples::diagonal_brace_examples(), [](const WorkedExample& ex) {
        cc::LacingInput in;
        in.profile = profile_of(ex);
        in.e = ex.in("e");
        in.b = ex.in("b");
        in.h = ex.in("h");
        in.t = ex.in("t");
        in.alpha = ex.in("alpha");
        in.Pcol = ex.in("Pcol");
        in.VcolX = ex.in("VcolX");
        in.Muy1 = ex.in("Muy1");
        in.Muy2 = ex.in("Muy2");
        in.Ly = ex.in("Ly");
        in.Fcr = ex.in("Fcr");
        // The lacing type is option 1, with 0 for single and anything else for cross; option 0
        // isn't read in this test.
        in.type = ex.option(1) == 0 ? cc::LacingType::single : cc::LacingType::cross;
        in.n = ex.in("n");
        return cc::design_lacing(in).value_texts();
    });
}

TEST(WorkedExamples, ParallelBrace)
{
    run_all(kelvaron::examples::parallel_brace_examples(), [](const WorkedExample& ex) {
        cc::BattenInput in;
        in.profile = profile_of(ex);
        in.e = ex.in("e");
        in.a = ex.in("a");
        in.bBrace = ex.in("bBrace");
        in.hBrace = ex.in("hBrace");
        in.tBrace = ex.in("tBrace");
        in.Pcol = ex.in("Pcol");
        in.VcolX = ex.in("VcolX");
        in.Muy1 = ex.in("Muy1");
        in.Muy2 = ex.in("Muy2");
        in.Ky = ex.in("Ky");
        in.Ly = ex.in("Ly");
        in.Cv = ex.in("Cv");
        in.Fy = ex.in("Fy");
        // Decodes option 0 as the braced two-I test does, so both example tables must use the same
        // coding.
        in.connector = connector_of(ex);
        return cc::design_batten_plates(in).value_texts();
    });
}
