/*
 * Turns the core's bracing result into a list of records, each with a quantity number, a value, a
 * unit, the formula in symbols and the same formula with numbers. The values come from the core,
 * apart from a change of units in the torsional part, so a formula changed there must be changed
 * in the texts here too. Records are added in table order, and the torsional and hinge groups
 * appear only when the result holds them.
 */
#include "calculators/seismic/lb_length/brace_calculations.h"

#include "core/common/numbers.h"

namespace kelvaron::calc::seismic::lb_length::brace_calculations {

namespace core = ::kelvaron::seismic;

namespace {

// Numbers in the formula texts are rounded, normally to two decimals, so working a printed formula
// by hand can differ slightly from the printed result.
QString f(double v, int decimals = 2) { return QString::fromStdString(format_fixed(v, decimals)); }

}  // namespace

std::vector<BraceRecord> brace_records(const core::LateralBraceInput& in, const core::LateralBraceResult& r)
{
    const core::BracedBeam& b = in.beam;
    const bool equal = b.section == core::BracedSection::EqualFlanges;
    const QString Ry = f(r.Ry), Fy = f(in.Fy), Zx = f(r.Zx), Mu = f(r.Mu), Mr = f(r.Mr), h0 = f(r.h0);
    std::vector<BraceRecord> out;

    // For bf 200, tf 10, hw 400 and tw 8 the texts give Ag = 4000 + 3200 = 7200 mm², h0 = 410 mm
    // and Zx = 820000 + 320000 = 1140000 mm³.
    if (equal) {
        out.push_back({GrossArea, r.Ag, "mm²", "2*bf*tf + hw*tw",
                       "Ag = 2 * " + f(b.bf) + " * " + f(b.tf) + " + " + f(b.hw) + " * " + f(b.tw) + " = " + f(r.Ag)});
        out.push_back({FlangeDistance, r.h0, "mm", "hw + tf", "h0 = " + f(b.hw) + " + " + f(b.tf) + " = " + h0});
        out.push_back({PlasticModulus, r.Zx, "mm³", "bf*tf*(hw+tf) + (hw^2*tw)/4",
                       "Zx = " + f(b.bf) + " * " + f(b.tf) + " * (" + f(b.hw) + " + " + f(b.tf) + ") + (" + f(b.hw) +
                           "^2 * " + f(b.tw) + ")/4 = " + Zx});
    } else {
        out.push_back({GrossArea, r.Ag, "mm²", "bfTop*tfTop + bfBot*tfBot + hw*tw",
                       "Ag = " + f(b.bf_top) + " * " + f(b.tf_top) + " + " + f(b.bf_bot) + " * " + f(b.tf_bot) + " + " +
                           f(b.hw) + " * " + f(b.tw) + " = " + f(r.Ag)});
        // Half of each flange is added to the web height: 400 with flanges of 12 and 8 gives 400 +
        // 6 + 4 = 410 mm.
        out.push_back({FlangeDistance, r.h0, "mm", "hw + tfTop/2 + tfBot/2",
                       "h0 = " + f(b.hw) + " + " + f(b.tf_top / 2) + " + " + f(b.tf_bot / 2) + " = " + h0});
        // The sum is not written out for unequal flanges; the text names the y_p it was based on
        // instead.
        out.push_back({PlasticModulus, r.Zx, "mm³", "Sum of plastic moment contributions",
                       "Zx = Contributions based on y_p = " + f(r.yp) + " mm"});
    }
    // The division by 1000000 turns N·mm into kN·m. With Ry 1.2, Fy 240 and Zx 1140000 the moment
    // is 328.32 kN·m.
    out.push_back({NominalMoment, r.Mu, "kN·m", "Ry*Fy*Zx",
                   "Mu = " + Ry + " * " + Fy + " * " + Zx + " / 1000000 = " + Mu});
    out.push_back({RequiredMoment, r.Mr, "kN·m", "Ry*Fy*Zx",
                   "Mr = " + Ry + " * " + Fy + " * " + Zx + " / 1000000 = " + Mr});
    // The factor is used only in the texts, so it has to match the one behind r.Lb. With ry 40, E
    // 200000, Ry 1.2 and Fy 240, 0.17 gives 4722.22 mm and 0.086 gives 2388.89 mm.
    const QString factor = in.ductility == core::Ductility::High ? "0.086" : "0.17";
    out.push_back({BraceSpacing, r.Lb, "mm", factor + "*ry*E/(Ry*Fy)",
                   "Lb = " + factor + " * " + f(r.ry) + " * " + f(in.E) + " / (" + Ry + " * " + Fy + ") = " + f(r.Lb)});
    // The 1000 turns kN·m into kN·mm before dividing by mm: 0.02 * (328.32 * 1000 / 410) = 16.02
    // kN.
    out.push_back({BraceForce, r.Pbrace, "kN", "0.02*(Mr/h0)",
                   "Pbrace = 0.02 * (" + Mr + " * 1000 / " + h0 + ") = " + f(r.Pbrace)});
    // The million converts 1/mm² to 1/m², which brings kN·m over mm² to kN/m.
    out.push_back({BraceStiffness, r.Kbrace, "kN/m", "(1/Phi)*(10*Mu)/(Lb*h0), Phi = 0.75",
                   "Kbrace = (1/" + f(core::kBraceStiffnessPhi) + ") * (10 * " + Mu + " * " + f(1000000) + ") / (" +
                       f(r.Lb) + " * " + h0 + ") = " + f(r.Kbrace)});
    out.push_back({BraceMoment, r.Mbrace, "kN·m", "0.02*Mr", "Mbrace = 0.02 * " + Mr + " = " + f(r.Mbrace)});

    if (r.torsional) {
        const core::TorsionalBracing& t = *r.torsional;
        // The core's torsional values are divided by 1000 here to go from N·mm to kN·mm, matching
        // the unit column.
        const QString beta_t = f(t.beta_t / 1000), beta_sec = f(t.beta_sec / 1000);
        out.push_back({TorsionalParameter, t.beta_t / 1000, "kN·mm/rad",
                       "(1/Phi)*(2.4*L/(n*E*I_yeff))*((Mu*1e6)/Cb)^2",
                       "β_t = (1/" + f(core::kTorsionalBracePhi) + ") * (2.4 * " + f(in.L) + " / (" +
                           f(in.torsional.n, 0) + " * " + f(in.E) + " * " + f(t.I_yeff) + ")) * ((" + Mu + " * 1e6) / " +
                           f(in.Cb) + ")^2 = " + beta_t});
        out.push_back({SectionTorsionalParameter, t.beta_sec / 1000, "kN·mm/rad",
                       "3.3*(E/h0)*(1.5*h0*(tw^3/12) + tst*(bs^3/12))",
                       "β_Sec = 3.3 * (" + f(in.E) + " / " + h0 + ") * (1.5 * " + h0 + " * (" + f(b.tw) + "^3 / 12) + " +
                           f(in.torsional.tst) + " * (" + f(in.torsional.bs) + "^3 / 12)) = " + beta_sec});
        // The formula needs beta_t below beta_Sec: 500 against 2000 gives 500 / (1 - 0.25) =
        // 666.67, while a ratio of 1 would divide by zero. Without a value the row stays and its
        // text shows the ratio.
        if (t.ktheta) {
            out.push_back({TorsionalStiffness, *t.ktheta / 1000, "kN·mm/rad", "beta_t / (1 - beta_t / beta_Sec)",
                           "Ktheta = [" + beta_t + "] / [1 - (" + beta_t + " / " + beta_sec + ")] = " +
                               f(*t.ktheta / 1000)});
        } else {
            out.push_back({TorsionalStiffness, std::nullopt, "kN·mm/rad", "beta_t / (1 - beta_t / beta_Sec)",
                           "Ktheta = Invalid (β_t/β_Sec = " + f(t.beta_ratio) + " >= 1)"});
        }
    }
    // The force text divides by 1000 for N to kN and the moment text by 1000000 for N·mm to kN·m.
    if (r.hinge) {
        out.push_back({HingeBraceStrength, r.hinge->P, "kN", "0.06*Ry*Fy*Zx/h0",
                       "Pbrace_additional = 0.06 * " + Ry + " * " + Fy + " * " + Zx + " / " + h0 + " / 1000 = " +
                           f(r.hinge->P)});
        out.push_back({HingeBraceMoment, r.hinge->M, "kN·m", "0.06*Ry*Fy*Zx",
                       "Mbrace_additional = 0.06 * " + Ry + " * " + Fy + " * " + Zx + " / 1000000 = " + f(r.hinge->M)});
    }
    // Here the moment is taken to N·mm, so the force comes out in N and dividing by MPa gives mm².
    out.push_back({MinimumBraceArea, r.Agm, "mm²", "0.02*(Mr/h0)/(Phi*Fcr)",
                   "Agm = 0.02 * (" + Mr + " * 1000000 / " + h0 + ") / (" + f(core::kBracePhi) + " * " + f(r.Fcr) +
                       ") = " + f(r.Agm)});
    out.push_back({CriticalStress, r.Fcr, "MPa", "User Input", "Fcr = " + f(r.Fcr) + " (User Input)"});
    return out;
}

}  // namespace kelvaron::calc::seismic::lb_length::brace_calculations
