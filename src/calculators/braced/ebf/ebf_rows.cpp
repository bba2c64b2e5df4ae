/*
 * Turns a checked frame into the rows of the results table and words the refusals and notes of the
 * rules. The table kParameters fixes the order, units, descriptions and formula texts of the rows.
 * brace_rows() and link_rows() fill a map from parameter key to cells, sharing member_cells() for
 * what both members have, and rows_of() then walks the table and joins each entry with its cells.
 * No strength or limit is checked here: the values and verdicts are taken from the results in
 * EbfFrame. A key written into the map must match the table's key exactly, since an unmatched one
 * is never shown.
 */
#include "calculators/braced/ebf/ebf_rows.h"

#include <QHash>
#include <cmath>

namespace kelvaron::calc::braced::ebf::main {

using namespace kelvaron::braced;
using ui::CalculatorWindow;
using ui::ResultRow;

namespace {

// One line of the results table, the same for every calculation. The five formula texts are
// alternatives, of which formula_of() takes the first that is not empty. An unused one must be ""
// and not null, because formula_of() looks at its first character. With link_only set, the row is
// left out for the brace: 24 of the 51 entries have it, so the brace shows 27.
struct Parameter {
    const char* key;
    const char* unit;
    const char* description;
    const char* i_shape;  // formulas by the member's shape, then the member, then both
    const char* box;
    const char* brace;
    const char* link;
    const char* both;
    bool link_only;
};

// clang-format off
const Parameter kParameters[] = {
    {"Pu", "kN", "Axial force", "", "", "", "", "From load combinations", false},
    {"Vu", "kN", "Shear force", "", "", "", "", "From load combinations", false},
    {"Mu", "kN.m", "Moment", "", "", "", "", "From load combinations", false},
    {"Ag", "mm\u00B2", "Gross area", "2*bf*tf + hw*tw", "4*t*(B-t)", "", "", "", false},
    {"Ix", "mm\u2074", "Moment of inertia (x-axis)", "(bf*h\u00B3 - (bf-tw)*hw\u00B3)/12", "(B\u2074-(B-2t)\u2074)/12", "", "", "", false},
    {"Iy", "mm\u2074", "Moment of inertia (y-axis)", "(2*tf*bf\u00B3 + hw*tw\u00B3)/12", "(B\u2074-(B-2t)\u2074)/12", "", "", "", false},
    {"rx", "mm", "Radius of gyration (x-axis)", "", "", "", "", "sqrt(Ix/Ag)", false},
    {"ry", "mm", "Radius of gyration (y-axis)", "", "", "", "", "sqrt(Iy/Ag)", false},
    {"KLr", "", "Slenderness ratio", "", "", "K*L/min(rx, ry)", "K*e/min(rx, ry)", "", false},
    {"Fe", "MPa", "Elastic buckling stress", "", "", "", "", "pi\u00B2*E/(KL/r)\u00B2", false},
    {"Fcr", "MPa", "Critical stress", "", "", "", "", "Based on AISC 360", false},
    {"Pn", "kN", "Nominal compressive strength", "", "", "", "", "Fcr*Ag/1000", false},
    {"phiPn", "kN", "Design compressive strength", "", "", "", "", "0.9*Pn", false},
    {"state", "", "Buckling state", "", "", "", "", "Based on KL/r", false},
    {"Zx", "mm\u00B3", "Plastic section modulus (x-axis)", "bf*tf*(h-tf) + tw*hw\u00B2/4", "(B\u00B3-(B-2t)\u00B3)/4", "", "", "", false},
    {"Zy", "mm\u00B3", "Plastic section modulus (y-axis)", "bf\u00B2*tf/2 + tw\u00B2*hw/4", "(B\u00B3-(B-2t)\u00B3)/4", "", "", "", false},
    {"inertia_ratio", "", "Inertia ratio (Iy/Ix)", "", "", "", "Iy/Ix", "", false},
    {"web_slenderness", "", "Web slenderness ratio", "hw/tw", "(B-2t)/t", "", "", "", false},
    {"flange_slenderness", "", "Flange slenderness ratio", "bf/(2*tf)", "", "", "", "", false},
    {"web_lambda_hd", "", "Web slenderness limit (\u03BBhd)", "2.45*(1-1.04*Ca)*sqrt(E/(Ry*Fy)) or max(2.26*(1-0.38*Ca)*sqrt(E/(Ry*Fy)), 1.56*sqrt(E/(Ry*Fy)))", "0.55*sqrt(E/(Ry*Fy))", "", "", "", false},
    {"flange_lambda_hd", "", "Flange slenderness limit (\u03BBhd)", "0.3*sqrt(E/(Ry*Fy))", "", "", "", "", false},
    {"web_lambda_md", "", "Web slenderness limit (\u03BBmd) for short link", "", "0.64*sqrt(E/(Ry*Fy))", "", "", "", false},
    {"flange_lambda_md", "", "Flange slenderness limit (\u03BBmd) for short link", "0.38*sqrt(E/(Ry*Fy))", "", "", "", "", false},
    {"Vp (Shear Strength)", "kN", "Nominal shear strength of web", "", "", "", "0.6*Fy*Alw/1000 if Pu/Py<=0.15 else 0.6*Fy*Alw*sqrt(1-(Pu/Py)\u00B2)/1000", "", true},
    {"Mp", "kN.m", "Nominal flexural strength", "", "", "", "Fy*Zx/10^6 if Pu/Py<=0.15 else Fy*Zx*(1-Pu/Py)/0.85/10^6", "", true},
    {"gamma_p", "rad", "Plastic rotation angle", "", "", "", "(L/e)*(\u0394p/H), \u0394p=(Cd-1)*\u0394e, Cd=4", "", true},
    {"gamma_p_alb", "rad", "Allowable plastic rotation angle", "", "", "", "0.08 if e_m<=1.6*Mp/Vp, 0.02 if e_m>=2.6*Mp/Vp, else 0.02+(2.6*Mp/Vp-e_m)/(Mp/Vp)*0.06", "", true},
    {"shear_check", "", "Shear check (Vu <= phi*Vn)", "", "", "", "Vu <= 0.9*min(Vp, 2*Mp/e)", "", true},
    {"link_length_status", "", "Link length status", "", "", "", "Based on AISC 341", "", true},
    {"stiffener_messages", "", "Stiffener requirements", "", "", "", "Based on AISC 341", "", true},
    {"end_stiffener_width", "mm", "End stiffener width", "0.5*bf-tw", "0.5*B", "", "", "", true},
    {"end_stiffener_thickness", "mm", "End stiffener thickness", "max(10, 0.75*tw)", "max(12, 0.75*t)", "", "", "", true},
    {"end_stiffener_length", "mm", "End stiffener length (Box only)", "", "B-2*t", "", "", "", true},
    {"intermediate_stiffener_width", "mm", "Intermediate stiffener width", "0.5*bf-tw", "", "", "", "", true},
    {"intermediate_stiffener_thickness", "mm", "Intermediate stiffener thickness", "max(10, tw)", "", "", "", "", true},
    {"intermediate_stiffener_spacing", "mm", "Intermediate stiffener spacing", "52*tw-h/5 + (\u03B3p-0.02)/(0.08-0.02)*(30*tw-h/5 - (52*tw-h/5))", "20*t-(B-2*t)/8", "", "", "", true},
    {"intermediate_to_end_spacing", "mm", "Spacing from intermediate to end stiffener", "1.5*bf", "", "", "", "", true},
    {"stiffener_sides", "", "Number of web sides requiring stiffeners", "2 if hw>650 else 1", "", "", "", "", true},
    {"weld_strength_web_end", "kN", "Weld strength (web, end stiffener)", "min(Fy_Stif, 0.6*Ew)*end_stiffener_width*end_stiffener_thickness/1000", "min(Fy_Stif, 0.6*Ew)*end_stiffener_width*end_stiffener_thickness/1000", "", "", "", true},
    {"weld_strength_flange_end", "kN", "Weld strength (flange, end stiffener, I-Shape only)", "0.25*min(Fy_Stif, 0.6*Ew)*end_stiffener_width*end_stiffener_thickness/1000", "", "", "", "", true},
    {"weld_strength_web_intermediate", "kN", "Weld strength (web, intermediate stiffener, I-Shape only)", "min(Fy_Stif, 0.6*Ew)*intermediate_stiffener_width*intermediate_stiffener_thickness/1000", "", "", "", "", true},
    {"weld_strength_flange_intermediate", "kN", "Weld strength (flange, intermediate stiffener, I-Shape only)", "0.25*min(Fy_Stif, 0.6*Ew)*intermediate_stiffener_width*intermediate_stiffener_thickness/1000", "", "", "", "", true},
    {"aw_web_end", "mm", "Effective weld width (web, end stiffener)", "weld_strength_web_end/(0.75*0.707*2*(h-2*tf-50*2)*0.6*Ew)", "weld_strength_web_end/(0.75*0.707*2*(B-2*t-50*2)*0.6*Ew)", "", "", "", true},
    {"aw_flange_end", "mm", "Effective weld width (flange, end stiffener, I-Shape only)", "weld_strength_flange_end/(0.75*0.707*2*(bf-tw-50*2)*0.6*Ew)", "", "", "", "", true},
    {"aw_web_intermediate", "mm", "Effective weld width (web, intermediate stiffener, I-Shape only)", "weld_strength_web_intermediate/(0.75*0.707*2*(h-2*tf-50*2)*0.6*Ew)", "", "", "", "", true},
    {"aw_flange_intermediate", "mm", "Effective weld width (flange, intermediate stiffener, I-Shape only)", "weld_strength_flange_intermediate/(0.75*0.707*2*(bf-tw-50*2)*0.6*Ew)", "", "", "", "", true},
    {"compression_status", "", "Compression check status", "", "", "", "", "abs(Pu)/phiPn <= 1.0", false},
    {"flexural_status", "", "Flexural check status", "", "", "", "Mu/phiMn <= 1.0, e <= Lp", "", true},
    {"interaction_ratio", "", "Interaction ratio (Pu/phiPn + 8/9*(Mu/phiMn) or Pu/(2*phiPn) + Mu/phiMn)", "", "", "", "", "abs(Pu)/phiPn + 8/9*(abs(Mu)/phiMn) if abs(Pu)/phiPn>=0.2 else abs(Pu)/(2*phiPn) + abs(Mu)/phiMn", false},
    {"interaction_status", "", "Interaction check status", "", "", "", "", "Interaction ratio <= 1.0", false},
    {"warnings", "", "Calculation warnings", "", "", "", "", "N/A", false},
};
// clang-format on

QString n2(double v) { return CalculatorWindow::num(v, 2); }
// Used for angles in rad and lengths in m. The allowed rotation lies between 0.02 and 0.08 by its
// formula, so the two digits of n2() would hide most of the difference.
QString n4(double v) { return CalculatorWindow::num(v, 4); }
// A dash marks a value the rules left unset, so that it is not taken for a computed 0.
QString opt2(const std::optional<double>& v) { return v ? n2(*v) : QString("-"); }
QString ok(bool b) { return b ? QString("OK") : QString("Reject"); }

// "name=value" pairs joined by ", ".
QString values(std::initializer_list<std::pair<const char*, QString>> pairs)
{
    QStringList out;
    // The names bring their own equals sign: "bf=" with 200 and "tf=" with 10 give "bf=200,
    // tf=10".
    for (const auto& [name, value] : pairs) out << QString::fromUtf8(name) + value;
    return out.join(", ");
}

// Fills each "{}" of `templ` with the next argument.
QString filled(const QString& templ, const QStringList& args)
{
    // The template is read once from left to right, and inserted texts are not searched again, so
    // an argument may itself contain "{}". A placeholder without an argument becomes empty and
    // surplus arguments are ignored: "{} of {}" with the single argument "3" gives "3 of ".
    QString out;
    int from = 0, i = 0;
    for (;;) {
        const int at = templ.indexOf("{}", from);
        if (at < 0) break;
        out += templ.mid(from, at - from) + (i < args.size() ? args[i] : QString());
        ++i;
        // Steps over the two characters of the placeholder; without this the same one would be
        // found forever.
        from = at + 2;
    }
    return out + templ.mid(from);
}

// Shape comes before member, and member before the common text. KLr has no text by shape, so the
// brace gets K*L/min(rx, ry) and the link beam K*e/min(rx, ry). The flange slenderness of a Box
// has no text at all and its formula cell stays empty. A text by shape hides one by member, so an
// entry should fill only one of the two groups.
QString formula_of(const Parameter& p, bool brace, EbfShape shape)
{
    const char* by_shape = shape == EbfShape::IShape ? p.i_shape : p.box;
    if (*by_shape) return QString::fromUtf8(by_shape);
    const char* by_member = brace ? p.brace : p.link;
    if (*by_member) return QString::fromUtf8(by_member);
    return QString::fromUtf8(p.both);
}

// What a calculation adds to a table entry. The defaults are also what rows_of() shows for a key
// that was never filled: a dash for value and status, and the formula and description of the
// table.
struct Cells {
    QString value = "-";
    QString status = "-";
    QString formula_values;
    std::optional<QString> formula;      // in place of the table's
    std::optional<QString> description;  // in place of the table's
};

using CellMap = QHash<QString, Cells>;

// Leaves formula and description unset, so the table's texts stand; a caller that needs others
// sets them afterwards, as the interaction ratio does.
Cells cell(const QString& value, const QString& status, const QString& formula_values = QString())
{
    Cells c;
    c.value = value;
    c.status = status;
    c.formula_values = formula_values;
    return c;
}

QString section_values(const EbfSectionInput& s, const EbfSectionProperties& p)
{
    // The depth h of an I-Shape is not typed in, so it is taken from the computed properties. A
    // Box needs only B and t: with B = 200 and t = 10 the area formula gives 4*10*(200-10) = 7600.
    if (s.shape == EbfShape::IShape)
        return values({{"bf=", n2(s.bf)}, {"tf=", n2(s.tf)}, {"tw=", n2(s.tw)}, {"hw=", n2(s.hw)}, {"h=", n2(p.h)}});
    return values({{"B=", n2(s.B)}, {"t=", n2(s.t)}});
}

QString force_values(EbfLoadMode mode, const EbfRequiredForces& f)
{
    // Typed forces come from no combination, so there are no overstrength factors to show.
    if (mode == EbfLoadMode::Manual) return "Manual Input";
    return values({{"\u03A90x=", n2(f.omega.x)}, {"\u03A90y=", n2(f.omega.y)}}) +
           (mode == EbfLoadMode::WithVertical ? ", a1..b16" : ", c1..d8");
}

// The rows every member has: forces, properties, buckling, compression, interaction.
void member_cells(CellMap& c, const EbfSectionInput& s, const EbfSectionProperties& p, const EbfBuckling& b,
                  const EbfMaterial& m, const EbfRequiredForces& f, EbfLoadMode mode, bool compression_ok,
                  const EbfInteraction& inter, double phiMn)
{
    // The three forces come from the same set of combinations and share one text. The KLr row is
    // left to the callers, because its length is L for the brace and e for the link beam.
    const QString fv = force_values(mode, f);
    c["Pu"] = cell(n2(f.Pu), "-", fv);
    c["Vu"] = cell(n2(f.Vu), "-", fv);
    c["Mu"] = cell(n2(f.Mu), "-", fv);
    const QString sv = section_values(s, p);
    c["Ag"] = cell(n2(p.Ag), "-", sv);
    c["Ix"] = cell(n2(p.Ix), "-", sv);
    c["Iy"] = cell(n2(p.Iy), "-", sv);
    c["rx"] = cell(n2(p.rx), "-", sv);
    c["ry"] = cell(n2(p.ry), "-", sv);
    c["Zx"] = cell(n2(p.Zx), "-", sv);
    c["Zy"] = cell(n2(p.Zy), "-", sv);
    const QString bv = values({{"E=", n2(m.E)}, {"Fy=", n2(m.Fy)}, {"KLr=", n2(b.KLr)}});
    // Fe, Fcr and Pn are optional and show a dash when the buckling check left them unset, while
    // phiPn always holds a number. The interaction rows below rely on that number too.
    c["Fe"] = cell(opt2(b.Fe), "-", bv);
    c["Fcr"] = cell(opt2(b.Fcr), "-", bv);
    c["Pn"] = cell(opt2(b.Pn), "-", bv);
    c["phiPn"] = cell(n2(b.phiPn), "-", bv);
    // The state stands in both the value and the status column, as there is no figure to go with
    // it.
    c["state"] = cell(state_text(b.state), state_text(b.state), bv);
    // The axial force is shown without its sign because the check is on abs(Pu)/phiPn; the Pu row
    // above keeps the sign.
    c["compression_status"] = cell(ok(compression_ok), ok(compression_ok),
                               values({{"Pu=", n2(std::abs(f.Pu))}, {"phiPn=", n2(b.phiPn)}}));
    Cells ir = cell(inter.ratio ? n2(*inter.ratio) : QString("-"), ok(inter.ok),
             values({{"Pu=", n2(f.Pu)}, {"phiPn=", n2(b.phiPn)}, {"Mu=", n2(f.Mu)}, {"phiMn=", n2(phiMn)}}));
    // The table's formula covers both cases; here it is replaced by the one that applied. With Pu
    // = 300, phiPn = 1000, Mu = 90 and phiMn = 180 the axial part is 0.3, so the ratio is 0.3 +
    // 8/9*0.5 = 0.74. With Pu = 100 the part is 0.1, below 0.2, and the ratio is 0.05 + 0.5 =
    // 0.55.
    if (inter.ratio) {
        ir.formula = inter.large_axial ? "abs(Pu)/phiPn + 8/9*(abs(Mu)/phiMn)" : "abs(Pu)/(2*phiPn) + abs(Mu)/phiMn";
        ir.description = inter.large_axial ? "Interaction ratio (Case: abs(Pu)/phiPn >= 0.2)"
                                           : "Interaction ratio (Case: abs(Pu)/phiPn < 0.2)";
    } else {
        // The ratio is unset when it would divide by a strength of zero. The formula of the table
        // is kept, and the status still comes from inter.ok.
        ir.description = "Interaction ratio (a design strength of 0: the check fails)";
    }
    c["interaction_ratio"] = ir;
    c["interaction_status"] = cell(ok(inter.ok), ok(inter.ok));
}

Cells warnings_cells(const QStringList& texts)
{
    // Several warnings share one cell, one to a line. Without any, the value is a dash and the
    // status "None", so the row itself is still shown.
    return cell(texts.isEmpty() ? QString("-") : texts.join("\n"), texts.isEmpty() ? QString("None") : QString("Warning"));
}

// The order of the rows is that of kParameters, whatever the order in which the cells were filled.
// The seven texts of a row must follow the window's table_headers.
std::vector<ResultRow> rows_of(const CellMap& cells, bool brace, EbfShape shape)
{
    std::vector<ResultRow> rows;
    for (const Parameter& p : kParameters) {
        if (brace && p.link_only) continue;
        // A missing key gives default cells instead of an error. This is how the brace shows
        // dashes for the slenderness limits and a Box for the intermediate stiffener width, and
        // also why a misspelt key would go unnoticed.
        const Cells c = cells.value(QString::fromUtf8(p.key));
        rows.push_back(ui::plain_row({QString::fromUtf8(p.key), c.value, QString::fromUtf8(p.unit), c.status,
                                      c.formula ? *c.formula : formula_of(p, brace, shape), c.formula_values,
                                      c.description ? *c.description : QString::fromUtf8(p.description)}));
    }
    return rows;
}

}  // namespace

// Lists the keys of both members, including those the brace does not show; link_only() tells them
// apart.
QStringList parameter_names()
{
    QStringList out;
    for (const Parameter& p : kParameters) out << QString::fromUtf8(p.key);
    return out;
}

bool link_only(const QString& parameter)
{
    for (const Parameter& p : kParameters)
        if (parameter == QString::fromUtf8(p.key)) return p.link_only;
    // An unknown name counts as not limited to the link beam.
    return false;
}

QString state_text(compression::BucklingState s)
{
    switch (s) {
    case compression::BucklingState::Inelastic: return QStringLiteral("Inelastic buckling");
    case compression::BucklingState::Elastic: return QStringLiteral("Elastic buckling");
    // Leaves the switch for the common return below, which also gives a text for a value outside
    // the enumeration. With no default label, a compiler can still warn about a new state.
    case compression::BucklingState::Invalid: break;
    }
    return QStringLiteral("Invalid");
}

// Translates the code of a refusal into a sentence for the user. The codes are compared as plain
// strings and must be spelt as the rules throw them; one that is not listed here falls through to
// the general sentence at the end. A new refusal therefore needs a line here before the user can
// learn its cause.
QString refusal_text(const RuleError& e)
{
    const std::string& code = e.code();
    if (code == "i_dimensions_not_positive")
        return QStringLiteral("The dimensions bf, tf, tw and hw of an I-Shape section must be positive.");
    if (code == "box_dimensions_not_positive")
        return QStringLiteral("The dimensions B and t of a Box section must be positive, and t less than B/2.");
    if (code == "yield_stress_not_positive") return QStringLiteral("The yield stress Fy must be positive.");
    if (code == "modulus_not_positive") return QStringLiteral("The modulus of elasticity E must be positive.");
    if (code == "expected_yield_ratio_not_positive") return QStringLiteral("The factor Ry must be positive.");
    if (code == "effective_length_factor_negative") return QStringLiteral("The effective length factor K must not be negative.");
    if (code == "length_negative") return QStringLiteral("The length L must not be negative.");
    if (code == "link_length_not_positive") return QStringLiteral("The link length e must be positive.");
    if (code == "storey_height_not_positive") return QStringLiteral("The storey height H must be positive.");
    if (code == "beam_span_not_positive") return QStringLiteral("The beam span L_beam must be positive.");
    if (code == "stiffener_yield_not_positive")
        return QStringLiteral("The stiffener yield stress (Fy_Stif) must be positive.");
    if (code == "electrode_strength_not_positive")
        return QStringLiteral("The electrode tensile strength (Ew) must be positive.");
    // The width is 0.5*bf - tw: bf = 200 and tw = 8 leave 92 mm, while bf = 16 and tw = 8 leave 0
    // and are refused. An error that carries no value is shown with 0 instead of reading past the
    // end.
    if (code == "stiffener_width_not_positive")
        return filled(QStringLiteral("The stiffener width 0.5*bf - tw = {} mm is not positive."),
                      {n2(e.values().empty() ? 0.0 : e.values()[0])});
    // The values must come as ratio, Pu and Py, in that order. Unlike the case above, at() throws
    // std::out_of_range if one of them is missing.
    if (code == "link_axial_above_yield")
        return filled(QStringLiteral("The link beam fails: its axial force exceeds its axial yield strength "
                                       "(Pu/Py = {} >= 1, Pu = {} kN, Py = {} kN)."),
                      {n2(e.values().at(0)), n2(e.values().at(1)), n2(e.values().at(2))});
    if (code == "unknown_lateral_system") return QStringLiteral("The structural system type is not known.");
    return QStringLiteral("The calculation cannot use these inputs; check them.");
}

// Words one note of the checks. The meaning of a note's values lies only in their order, which
// must be that of the placeholders in its sentence. filled() would leave a gap for a missing
// value, whereas v4 throws std::out_of_range.
QString note_text(const EbfNoteEntry& n)
{
    QStringList v;
    // All values are prepared with two digits, which suits forces, ratios and sizes in mm.
    for (double x : n.values) v << n2(x);
    // Goes back to the unrounded value, because the texts in v have already lost the digits that
    // lengths in m and angles in rad need.
    auto v4 = [&](int i) { return n4(n.values.at(static_cast<std::size_t>(i))); };
    switch (n.note) {
    case EbfNote::ElectrodeNotListed:
        return QStringLiteral("The electrode tensile strength (Ew) must be one of 430, 490 or 550 MPa.");
    case EbfNote::BraceSlendernessAbove200:
    case EbfNote::LinkSlendernessAbove200:
        return filled(QStringLiteral("The slenderness ratio (KL/r = {}) is above 200: the calculation is not allowed."), v);
    case EbfNote::FlangeShortLinkException:
        // The limit λ_md keeps two digits; the two lengths in m are shown with four, so that a
        // link just inside the limit can be told from one just outside.
        return filled(QStringLiteral("Exception: λ_md = {} is used for the flange because e = {} m <= {} m"),
                      {v[0], v4(1), v4(2)});
    case EbfNote::WebShortLinkException:
        return filled(QStringLiteral("Exception: λ_md = {} is used for the web because e = {} m <= {} m"),
                      {v[0], v4(1), v4(2)});
    case EbfNote::InertiaRatio: return filled(QStringLiteral("Inertia ratio Iy/Ix = {} <= 0.67"), v);
    case EbfNote::WebSlenderness: return filled(QStringLiteral("Web slenderness h/tw = {} > λ = {}"), v);
    case EbfNote::FlangeSlenderness: return filled(QStringLiteral("Flange slenderness b/tf = {} > λ = {}"), v);
    case EbfNote::ShearDemand: return filled(QStringLiteral("Shear demand Vu = {} kN > phiVn = {} kN"), v);
    case EbfNote::LinkLength:
        return filled(QStringLiteral("Link length e = {} m > limit = {} m"), {v4(0), v4(1)});
    case EbfNote::LinkLengthUnboundedRho:
        return QStringLiteral("The shear Vu is zero under an axial force: ρ′ is unbounded and the link length limit is zero.");
    case EbfNote::DriftNotPositive:
        return QStringLiteral("The elastic drift Δe is zero or negative, so γp = 0 is taken.");
    case EbfNote::Rotation:
        return filled(QStringLiteral("Rotation angle γp = {} rad > allowed = {} rad"), {v4(0), v4(1)});
    case EbfNote::IntermediateSpacingNotPositive:
        return filled(QStringLiteral("The intermediate stiffener spacing {} mm is not positive: the web of this link is too slender."), v);
    case EbfNote::WeldLengthNotPositive:
        // The first value is a selector and not a quantity to show: 0 stands for the web, anything
        // else for the flange. The length itself is the second value.
        return filled(QString::fromUtf8(n.values.at(0) == 0
                                              ? "The stiffener weld length on the web = {} mm is zero or negative: no weld size is given."
                                              : "The stiffener weld length on the flange = {} mm is zero or negative: no weld size is given."),
                      {v[1]});
    case EbfNote::BraceCompression:
        return filled(QStringLiteral("Brace axial demand Pu = {} kN > phiPn = {} kN"), v);
    case EbfNote::LinkCompression:
        return filled(QStringLiteral("Link Beam axial demand Pu = {} kN > phiPn = {} kN"), v);
    case EbfNote::LateralBracing:
        return filled(QStringLiteral("Link length e = {} m > Lp = {} m: lateral bracing is needed"), {v4(0), v4(1)});
    case EbfNote::LinkFlexure:
        return filled(QStringLiteral("Link Beam flexural demand Mu = {} kN-m > phiMn = {} kN-m"), v);
    case EbfNote::LinkInteraction: return filled(QStringLiteral("Link Beam interaction check fails: {} > 1.0"), v);
    case EbfNote::BraceInteraction: return filled(QStringLiteral("Brace interaction check fails: {} > 1.0"), v);
    case EbfNote::LinkInteractionNoCapacity:
        return filled(QStringLiteral("Link Beam interaction check fails: no capacity (phiPn = {} kN, phiMn = {} kN-m)"), v);
    case EbfNote::BraceInteractionNoCapacity:
        return filled(QStringLiteral("Brace interaction check fails: no capacity (phiPn = {} kN, phiMn = {} kN-m)"), v);
    }
    // Reached only by a value that no case handles. There is no default label, so a compiler can
    // warn when a note is added without a sentence.
    return {};
}

QStringList note_texts(const std::vector<EbfNoteEntry>& notes)
{
    QStringList out;
    // One text for each note in the order of the checks; repeated notes are kept.
    for (const EbfNoteEntry& n : notes) out << note_text(n);
    return out;
}

// Words the stiffener and weld results as one sentence per line. The optional results are read
// according to the shape: the intermediate sizes and the flange welds must be set for an I-Shape,
// and the end length for a Box. Only the spacing and the weld sizes are tested for being unset and
// shown as a dash.
QStringList stiffener_texts(const EbfLinkInput& in, const EbfLinkResult& r)
{
    QStringList out;
    // A weld size is unset when no weld length is left for it; the strength beside it is still
    // given.
    auto size = [](const std::optional<double>& a) { return a ? n2(*a) : QString("-"); };
    if (in.section.shape == EbfShape::IShape) {
        out << filled(QStringLiteral("End stiffeners: width = {} mm, thickness = {} mm (both sides)"),
                      {n2(r.end_width), n2(r.end_thickness)});
        const QString spacing = r.intermediate_spacing ? n2(*r.intermediate_spacing) : QString("-");
        // The distance of the first intermediate stiffener from the link's end: bf = 200 gives 300
        // mm.
        const QString end_distance = n2(1.5 * in.section.bf);
        // Exactly one sentence comes from this switch. The two cases with a spacing also name the
        // rotation angle, since the permitted spacing depends on it; the case with the end
        // distance alone does not.
        switch (r.stiffening) {
        case IntermediateStiffening::Spacing:
            out << filled(QStringLiteral("Intermediate stiffener spacing: at most {} mm for a rotation angle of {} rad"),
                          {spacing, n4(r.gamma_p)});
            break;
        case IntermediateStiffening::EndDistanceAndSpacing:
            out << filled(QStringLiteral("Intermediate stiffeners: 1.5*bf = {} mm from each end, and at most {} mm apart for a rotation angle of {} rad"),
                          {end_distance, spacing, n4(r.gamma_p)});
            break;
        case IntermediateStiffening::EndDistance:
            out << filled(QStringLiteral("Intermediate stiffeners: 1.5*bf = {} mm from each end"), {end_distance});
            break;
        case IntermediateStiffening::NotNeeded:
            out << QStringLiteral("No intermediate stiffener is needed");
            break;
        }
        // This and the sentences after it follow in every case of the switch, so the weld and
        // intermediate sizes are listed even when no intermediate stiffener is needed.
        out << (r.stiffener_sides == 2 ? QStringLiteral("Stiffeners are needed on both sides of the web")
                                       : QStringLiteral("Stiffeners are needed on one side of the web"));
        out << filled(QStringLiteral("Weld strength: web = {} kN, flange = {} kN (for Fy_Stif = {} MPa, Ew = {} MPa)"),
                      {n2(r.weld_web_end.strength), n2(r.weld_flange_end->strength), n2(in.Fy_stif), n2(in.Ew)});
        out << filled(QStringLiteral("Weld size: web = {} mm, flange = {} mm"),
                      {size(r.weld_web_end.size), size(r.weld_flange_end->size)});
        out << filled(QStringLiteral("Intermediate weld size: web = {} mm, flange = {} mm"),
                      {size(r.weld_web_intermediate->size), size(r.weld_flange_intermediate->size)});
        out << filled(QStringLiteral("Intermediate stiffeners: width = {} mm, thickness = {} mm"),
                      {n2(*r.intermediate_width), n2(*r.intermediate_thickness)});
    } else {
        // For a Box the end stiffener has a length of its own, which an I-Shape does not report.
        out << filled(QStringLiteral("End stiffeners: length = {} mm, width = {} mm, thickness = {} mm"),
                      {n2(*r.end_length), n2(r.end_width), n2(r.end_thickness)});
        // A Box has a single intermediate weld size and no flange welds, so its sentences are
        // fewer than those of the I-Shape.
        if (r.stiffening == IntermediateStiffening::Spacing) {
            out << filled(QStringLiteral("Intermediate stiffener spacing: at most {} mm"),
                          {r.intermediate_spacing ? n2(*r.intermediate_spacing) : QString("-")});
            out << filled(QStringLiteral("Intermediate weld size: {} mm"), {size(r.box_intermediate_weld_size)});
        } else {
            out << QStringLiteral("No intermediate stiffener is needed");
        }
        out << filled(QStringLiteral("Weld strength: {} kN (for Fy_Stif = {} MPa, Ew = {} MPa)"),
                      {n2(r.weld_web_end.strength), n2(in.Fy_stif), n2(in.Ew)});
        out << filled(QStringLiteral("End weld size: {} mm"), {size(r.weld_web_end.size)});
    }
    return out;
}

// Fills only what the brace check delivers. The inertia ratio and the slenderness rows are not
// marked link_only in the table, so they still appear for the brace, with dashes as values.
std::vector<ResultRow> brace_rows(const EbfFrame& f)
{
    const EbfBraceResult& r = f.brace;
    CellMap c;
    member_cells(c, f.brace_in.section, r.props, r.buckling, f.brace_in.material, r.forces, f.brace_mode,
                 r.compression_ok, r.interaction, r.phiMn);
    // The smaller radius governs: K = 1, L = 3000 and r = 30 give KLr = 100.
    c["KLr"] = cell(n2(r.buckling.KLr), "-",
                values({{"K=", n2(f.brace_in.K)}, {"L=", n2(f.brace_in.L)}, {"r=", n2(r.props.r_min)}}));
    c["warnings"] = warnings_cells(note_texts(r.notes));
    return rows_of(c, true, f.brace_in.section.shape);
}

// Adds the link beam's own checks to the common rows. The shape decides which optional results may
// be read: those of the other shape are unset, so each is dereferenced only in the branch of its
// shape.
std::vector<ResultRow> link_rows(const EbfFrame& f)
{
    const EbfLinkInput& in = f.link_in;
    const EbfLinkResult& r = f.link;
    const EbfSectionInput& s = in.section;
    const EbfMaterial& m = in.material;
    const bool is_i = s.shape == EbfShape::IShape;
    CellMap c;
    member_cells(c, s, r.props, r.buckling, m, r.forces, f.link_mode, r.compression_ok, r.interaction, r.phiMn);
    // K is fixed at 1 for the link beam and the length is e, so e = 1000 with r = 25 gives 40.
    c["KLr"] = cell(n2(r.buckling.KLr), "-", values({{"K=", n2(1.0)}, {"e=", n2(in.e)}, {"r=", n2(r.props.r_min)}}));
    c["inertia_ratio"] = cell(n2(r.inertia_ratio), ok(r.inertia_ok), values({{"Ix=", n2(r.props.Ix)}, {"Iy=", n2(r.props.Iy)}}));
    c["web_slenderness"] = cell(n2(r.web_slenderness), ok(r.web_ok),
                            is_i ? values({{"hw=", n2(s.hw)}, {"tw=", n2(s.tw)}}) : values({{"B=", n2(s.B)}, {"t=", n2(s.t)}}));
    if (is_i)
        c["flange_slenderness"] = cell(n2(*r.flange_slenderness), ok(*r.flange_ok),
                                   values({{"bf=", n2(s.bf)}, {"tf=", n2(s.tf)}}));
    else
        c["flange_slenderness"] = cell("-", "N/A");
    const QString lv = values({{"E=", n2(m.E)}, {"Fy=", n2(m.Fy)}, {"Ry=", n2(m.Ry)}});
    // Only the I-Shape's web limit depends on the axial ratio Ca, so a Box does not list it.
    c["web_lambda_hd"] = cell(n2(r.web_lambda_hd), "-", is_i ? lv + ", Ca=" + n2(r.Ca) : lv);
    // The short-link limit λmd is given for the flange of an I-Shape and for the web of a Box; the
    // opposite row is marked "N/A".
    if (is_i) {
        c["flange_lambda_hd"] = cell(n2(*r.flange_lambda_hd), "-", lv);
        c["flange_lambda_md"] = cell(n2(*r.flange_lambda_md), "-", lv);
        c["web_lambda_md"] = cell("N/A", "-");
    } else {
        c["flange_lambda_hd"] = cell("N/A", "-");
        c["flange_lambda_md"] = cell("N/A", "-");
        c["web_lambda_md"] = cell(n2(*r.web_lambda_md), "-", lv);
    }
    const QString pu_py = n2(r.axial_ratio);
    // The status is that of the shear demand against phiVn, the same verdict as in the shear_check
    // row; Vp alone can neither pass nor fail.
    c["Vp (Shear Strength)"] = cell(n2(r.Vp), ok(r.shear_ok),
                                values({{"Fy=", n2(m.Fy)}, {"Alw=", n2(r.props.web_area)}, {"Pu/Py=", pu_py}}));
    // Mp is an input to other checks and has no verdict of its own, hence "Info".
    c["Mp"] = cell(n2(r.Mp), "Info", values({{"Fy=", n2(m.Fy)}, {"Zx=", n2(r.props.Zx)}, {"Pu/Py=", pu_py}}));
    // By the table's formula Δp = (4-1)*Δe. With L = 7500, e = 1000, H = 4200 and Δe = 10, Δp is
    // 30 and the angle is 7.5*30/4200 = 0.0536 rad.
    c["gamma_p"] = cell(n4(r.gamma_p), ok(r.rotation_ok),
                    values({{"L=", n2(in.L_beam)}, {"e=", n2(in.e)}, {"\u0394e=", n2(in.delta_e)}, {"H=", n2(in.H)}}) +
                        ", Cd=4");
    // Shares its verdict with the row above, since the two angles are compared with each other.
    // The length shown here is e_m in m and not the typed e in mm, because Mp/Vp is kN.m over kN.
    // With Mp/Vp = 1 m and e_m = 2.1 m the formula gives 0.02 + 0.5*0.06 = 0.05 rad.
    c["gamma_p_alb"] = cell(n4(r.gamma_allowed), ok(r.rotation_ok),
                        values({{"e=", n4(r.e_m)}, {"Mp=", n2(r.Mp)}, {"Vp=", n2(r.Vp)}}));
    // The value is the comparison itself, with the shear taken without its sign.
    c["shear_check"] = cell(n2(std::abs(r.forces.Vu)) + " <= " + n2(r.phiVn), ok(r.shear_ok),
                        values({{"Fy=", n2(m.Fy)}, {"Alw=", n2(r.props.web_area)}, {"Zx=", n2(r.props.Zx)},
                                {"Pu/Py=", pu_py}, {"e=", n2(in.e)}}));
    if (r.length_tested) {
        // ρ′ is unset when Vu is zero under an axial force. It is then shown as "unbounded", and
        // the note on the link length limit explains the case.
        c["link_length_status"] = cell(ok(r.length_ok), ok(r.length_ok),
                                   values({{"Pu/Py=", pu_py},
                                           {"\u03C1\u2032=", r.rho ? n2(*r.rho) : QString("unbounded")},
                                           {"e=", n4(r.e_m)},
                                           {"limit=", n4(r.length_limit)}}));
    } else {
        // Up to an axial ratio of 0.15 the length is not tested, so the row passes and shows that
        // condition as its reason.
        c["link_length_status"] = cell("OK", "OK", values({{"Pu/Py=", pu_py}}) + " <= 0.15");
    }
    const QStringList stiffeners = stiffener_texts(in, r);
    // All sentences go into one cell, one to a line; the sizes also get rows of their own below.
    c["stiffener_messages"] = cell(stiffeners.join("\n"), stiffeners.isEmpty() ? QString("None") : QString("Info"));

    // Sizes and weld strengths are results to build by, not checks, so they all carry the status
    // "Info".
    auto info = [](const QString& v, const QString& fv) { return cell(v, "Info", fv); };
    auto weld_size = [](const EbfWeld& w) { return w.size ? n2(*w.size) : QString("-"); };
    const QString ew = n2(in.Ew), fys = n2(in.Fy_stif);
    // Each branch fills only the rows its shape has. The keys left out, such as the flange welds
    // of a Box, come out as dashes through the default cells.
    if (is_i) {
        c["end_stiffener_width"] = info(n2(r.end_width), values({{"bf=", n2(s.bf)}, {"tw=", n2(s.tw)}}));
        c["end_stiffener_thickness"] = info(n2(r.end_thickness), values({{"tw=", n2(s.tw)}}));
        c["intermediate_stiffener_width"] = info(n2(*r.intermediate_width), values({{"bf=", n2(s.bf)}, {"tw=", n2(s.tw)}}));
        c["intermediate_stiffener_thickness"] = info(n2(*r.intermediate_thickness), values({{"tw=", n2(s.tw)}}));
        // Left unfilled when no spacing is required. By the table's formula, tw = 8, h = 420 and
        // γp = 0.05 lie halfway between 52*8-84 = 332 and 30*8-84 = 156, which gives 244 mm.
        if (r.intermediate_spacing)
            c["intermediate_stiffener_spacing"] = info(n2(*r.intermediate_spacing),
                                                       values({{"tw=", n2(s.tw)}, {"h=", n2(r.props.h)}, {"\u03B3p=", n4(r.gamma_p)}}));
        if (r.end_to_intermediate)
            c["intermediate_to_end_spacing"] = info(n2(*r.end_to_intermediate), values({{"bf=", n2(s.bf)}}));
        // By the table's rule a web deeper than 650 mm needs stiffeners on both sides, so hw = 400
        // gives 1.
        c["stiffener_sides"] = info(QString::number(r.stiffener_sides), values({{"hw=", n2(s.hw)}}));
        // The web and flange strengths are built from the same stiffener, so they share this text.
        // With Fy_Stif = 360, Ew = 490, a width of 92 and a thickness of 10, the web weld needs
        // min(360, 294)*92*10/1000 = 270.48 kN and the flange weld a quarter of it, 67.62 kN.
        const QString end_fv = values({{"Fy_Stif=", fys}, {"Ew=", ew}, {"end_stiffener_width=", n2(r.end_width)},
                                       {"end_stiffener_thickness=", n2(r.end_thickness)}});
        const QString int_fv = values({{"Fy_Stif=", fys}, {"Ew=", ew},
                                       {"intermediate_stiffener_width=", n2(*r.intermediate_width)},
                                       {"intermediate_stiffener_thickness=", n2(*r.intermediate_thickness)}});
        c["weld_strength_web_end"] = info(n2(r.weld_web_end.strength), end_fv);
        c["weld_strength_flange_end"] = info(n2(r.weld_flange_end->strength), end_fv);
        c["weld_strength_web_intermediate"] = info(n2(r.weld_web_intermediate->strength), int_fv);
        c["weld_strength_flange_intermediate"] = info(n2(r.weld_flange_intermediate->strength), int_fv);
        // The weld sizes start from the strengths just shown, so each row repeats its strength
        // beside the dimensions that set the weld length: h and tf on the web, bf and tw on the
        // flange.
        c["aw_web_end"] = info(weld_size(r.weld_web_end),
                               values({{"weld_strength_web_end=", n2(r.weld_web_end.strength)}, {"h=", n2(r.props.h)},
                                       {"tf=", n2(s.tf)}, {"Ew=", ew}}));
        c["aw_flange_end"] = info(weld_size(*r.weld_flange_end),
                                  values({{"weld_strength_flange_end=", n2(r.weld_flange_end->strength)},
                                          {"bf=", n2(s.bf)}, {"tw=", n2(s.tw)}, {"Ew=", ew}}));
        c["aw_web_intermediate"] = info(weld_size(*r.weld_web_intermediate),
                                        values({{"weld_strength_web_intermediate=", n2(r.weld_web_intermediate->strength)},
                                                {"h=", n2(r.props.h)}, {"tf=", n2(s.tf)}, {"Ew=", ew}}));
        c["aw_flange_intermediate"] = info(weld_size(*r.weld_flange_intermediate),
                                           values({{"weld_strength_flange_intermediate=", n2(r.weld_flange_intermediate->strength)},
                                                   {"bf=", n2(s.bf)}, {"tw=", n2(s.tw)}, {"Ew=", ew}}));
    } else {
        c["end_stiffener_width"] = info(n2(r.end_width), values({{"B=", n2(s.B)}}));
        c["end_stiffener_thickness"] = info(n2(r.end_thickness), values({{"t=", n2(s.t)}}));
        c["end_stiffener_length"] = info(n2(*r.end_length), values({{"B=", n2(s.B)}, {"t=", n2(s.t)}}));
        // For a Box the spacing follows from t and B alone, without the rotation angle: t = 10 and
        // B = 200 give 20*10 - 180/8 = 177.5 mm.
        if (r.intermediate_spacing)
            c["intermediate_stiffener_spacing"] = info(n2(*r.intermediate_spacing), values({{"t=", n2(s.t)}, {"B=", n2(s.B)}}));
        c["weld_strength_web_end"] = info(n2(r.weld_web_end.strength),
                                          values({{"Fy_Stif=", fys}, {"Ew=", ew}, {"end_stiffener_width=", n2(r.end_width)},
                                                  {"end_stiffener_thickness=", n2(r.end_thickness)}}));
        c["aw_web_end"] = info(weld_size(r.weld_web_end),
                               values({{"weld_strength_web_end=", n2(r.weld_web_end.strength)}, {"B=", n2(s.B)},
                                       {"t=", n2(s.t)}, {"Ew=", ew}}));
    }
    // The verdict covers two conditions, the moment against phiMn and the length e against Lp, so
    // all four values are listed to show which one failed.
    c["flexural_status"] = cell(ok(r.flexural_ok), ok(r.flexural_ok),
                            values({{"Mu=", n2(std::abs(r.forces.Mu))}, {"phiMn=", n2(r.phiMn)}, {"e=", n2(in.e)},
                                    {"Lp=", n2(r.Lp)}}));
    c["warnings"] = warnings_cells(note_texts(r.notes));
    return rows_of(c, false, s.shape);
}

}  // namespace kelvaron::calc::braced::ebf::main
