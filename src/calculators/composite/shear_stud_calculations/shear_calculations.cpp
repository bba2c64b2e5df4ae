/*
 * Turns one set of numbers and option texts into either a list of result rows or a single refusal.
 * The input is validated as a whole, then copied into the core's slab description, whose
 * evaluation gives the demand Vu and the concrete modulus Ec. Ec, the deck coefficients and the
 * stud data give the strength of one stud, which is multiplied by the stud count and set against
 * Vu. A failed check returns early with a message, no rows and valid still false.
 */
#include "calculators/composite/shear_stud_calculations/shear_calculations.h"

#include <cmath>

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/composite/headed_stud.h"

namespace kelvaron::calc::composite::shear_stud_calculations::shear_calculations {

namespace cs = kelvaron::composite;

namespace {

// Not a number fails like a value of zero or less.
bool positive(double v) { return std::isfinite(v) && v > 0.0; }

// The three groups of checks; each stops at its first failure and a later
// failing group's message replaces an earlier one.
QString first_failure(const ShearCalculationsInput& in)
{
    // The option texts are compared letter for letter, so callers must pass the English ones: a
    // mode other than "Automatic" counts as a typed width, a beam type other than "Internal Beam"
    // as an edge beam.
    const bool automatic = in.be_mode == "Automatic";
    const bool internal = in.beam_type == "Internal Beam";
    const cs::DeckType deck = cs::parse_deck_type(in.deck_type.toStdString());
    QString message;
    // Width.
    if (automatic) {
        // The left spacing is needed for either beam type, the right one only for an internal beam
        // that supplies it. An edge distance of exactly 0 passes.
        if (!positive(in.L)) message = "Span Length must be a positive number!";
        else if (!positive(in.s1)) message = "Beam Spacing Left must be a positive number!";
        else if (internal && in.s2 && !positive(*in.s2)) message = "Beam Spacing Right must be a positive number!";
        else if (!internal && !(std::isfinite(in.edge_dist) && in.edge_dist >= 0.0))
            message = "Slab Edge Distance must be non-negative!";
    } else if (!positive(in.be_manual)) {
        message = "Effective Width must be a positive number!";
    }
    // Material, stud and deck.
    const auto counts = [](double n) { return std::isfinite(n) && n >= 1.0; };
    // This chain starts afresh: with L = 0 and fc = 0 the message about L is overwritten and the
    // caller reads the one about f'c. Wr/hr matters only for a formed deck and N only with
    // perpendicular ribs, so a plain slab may leave both at 0.
    if (!positive(in.fc)) message = "Concrete f'c must be a positive number!";
    else if (!positive(in.Fy)) message = "Steel Fy must be a positive number!";
    else if (!positive(in.ts)) message = "Slab Thickness ts must be a positive number!";
    else if (!positive(in.Asa)) message = "Stud Area Asa must be a positive number!";
    else if (!positive(in.Fu)) message = "Stud Fu must be a positive number!";
    else if (!counts(in.nStud)) message = "Number of Studs (n) must be a positive integer!";
    else if (deck != cs::DeckType::PlainSlab && !positive(in.WrHr)) message = "Wr/hr Ratio must be a positive number!";
    else if (deck == cs::DeckType::FormedPerpendicular && !counts(in.N))
        message = "Number of Studs per Rib (N) must be a positive integer!";
    // Section.
    if (in.manual_i_section) {
        // The flange message is collected apart and copied only when it is not empty, so sound
        // flanges leave an earlier group's message standing. The depth and web checks follow and
        // win over it: bf = 0 together with d = 0 reports the depth.
        QString flange;
        if (in.section_type == "Symmetric I-Section") {
            if (!positive(in.bf)) flange = "Flange Width bf must be a positive number!";
            else if (!positive(in.tf)) flange = "Flange Thickness tf must be a positive number!";
        } else {
            if (!positive(in.bft)) flange = "Top Flange Width bf,t must be a positive number!";
            else if (!positive(in.tft)) flange = "Top Flange Thickness tf,t must be a positive number!";
            else if (!positive(in.bfb)) flange = "Bottom Flange Width bf,b must be a positive number!";
            else if (!positive(in.tfb)) flange = "Bottom Flange Thickness tf,b must be a positive number!";
        }
        if (!flange.isEmpty()) message = flange;
        if (!positive(in.d)) message = "Beam Depth d must be a positive number!";
        else if (!positive(in.tw)) message = "Web Thickness tw must be a positive number!";
    } else if (!positive(in.As)) {
        message = "Steel Area As must be a positive number!";
    }
    return message;
}

QString num(double v) { return QString::fromStdString(format_fixed(v)); }

}  // namespace

ShearCalculationsAnswer calculate_shear_strength(const ShearCalculationsInput& in)
{
    ShearCalculationsAnswer answer;
    answer.message = first_failure(in);
    if (!answer.message.isEmpty()) return answer;

    const bool automatic = in.be_mode == "Automatic";
    const bool internal = in.beam_type == "Internal Beam";
    const bool symmetric = in.section_type == "Symmetric I-Section";
    cs::CompositeSlab s;
    s.width.mode = automatic ? cs::WidthMode::Automatic : cs::WidthMode::Typed;
    s.width.beam = internal ? cs::BeamPosition::Internal : cs::BeamPosition::Edge;
    // A beam at the slab edge keeps the slab toward its adjacent beam.
    s.width.edge_rule = cs::EdgeRule::TwoSided;
    s.width.L = in.L;
    s.width.s1 = in.s1;
    s.width.s2 = in.s2;
    s.width.edge = in.edge_dist;
    s.width.be_typed = in.be_manual;
    // The plate sizes and the typed area are both handed over whatever the mode, although
    // first_failure checked just the group in use. The braces below fill the plates by position,
    // so their order has to follow the core's declaration.
    s.beam.from_plates = in.manual_i_section;
    s.beam.plates = {symmetric ? cs::ISectionShape::Symmetric : cs::ISectionShape::Asymmetric,
                     in.d, in.tw, in.bf, in.tf, in.bft, in.tft, in.bfb, in.tfb};
    s.beam.As_typed = in.As;
    s.fc = in.fc;
    s.Fy = in.Fy;
    s.ts = in.ts;
    const cs::DeckType deck = cs::parse_deck_type(in.deck_type.toStdString());

    cs::CompositeSlabResult slab;
    cs::StudCoefficients k;
    cs::StudStrength strength;
    // The slab is evaluated first because its Ec goes into the stud strength.
    try {
        slab = cs::evaluate_slab(s);
        k = cs::stud_coefficients(deck, in.WrHr, in.N);
        strength = cs::stud_strength({in.Asa, in.Fu}, in.fc, slab.Ec, k);
    } catch (const RuleError& e) {
        // Sizes that are positive one by one can still leave no web, for instance d = 100 with two
        // flanges of 50; that surfaces here as a rule's refusal. Other refusals are passed on as
        // their bare code.
        answer.message = e.code() == "web_height_not_positive"
                             ? QString("Beam Depth d must exceed the flange thicknesses!")
                             : QString::fromStdString(e.code());
        return answer;
    }
    // The negated comparison also refuses a Vu that is not a number. Without this stop a demand of
    // 0 would make any stud count adequate.
    if (!(slab.demand.Vu > 0.0)) {
        answer.message = "Required Shear Strength Vu is zero: there is no slab to check!";
        return answer;
    }
    // The studs count as passed, on every deck.
    const double Vn = in.nStud * strength.Qn;
    // Finite factors can still overflow when multiplied, and an infinite Vn would pass the
    // comparison with Vu.
    if (!std::isfinite(Vn)) {
        answer.message = "Total Shear Strength Vn is too large!";
        return answer;
    }

    const cs::SlabWidth& w = slab.width;
    const bool second_spacing = automatic && internal && in.s2.has_value();
    // Blanks the text of a row that does not apply. The text is formatted before the call either
    // way, which is why a missing s2 needs value_or below.
    const auto when = [](bool applies, const QString& v) { return applies ? v : QString(); };
    const bool sym = in.manual_i_section && symmetric, asym = in.manual_i_section && !symmetric;
    auto& r = answer.results;
    // Row names and their order are the same for every input. An internal beam with automatic
    // width and no s2 shows s1 under "Beam Spacing (s, mm)" and leaves the left and right spacing
    // rows blank. The verdict compares unrounded values, and Vn equal to Vu is adequate.
    r = {
        {"Section Input Mode", in.manual_i_section ? "Manual I-Section" : "Direct As Input"},
        {"Section Type", when(in.manual_i_section, in.section_type)},
        {"Effective Width Mode", in.be_mode},
        {"Span Length (L, mm)", when(automatic, num(in.L))},
        {"Beam Spacing (s, mm)", when(automatic && (!internal || !in.s2), num(in.s1))},
        {"Beam Spacing Left (s1, mm)", when(second_spacing, num(in.s1))},
        {"Beam Spacing Right (s2, mm)", when(second_spacing, num(in.s2.value_or(0.0)))},
        {"Slab Edge Distance (mm)", when(automatic && !internal, num(in.edge_dist))},
        {"Effective Width (be_side, mm)", when(!internal || !automatic, num(w.side1))},
        {"Effective Width Left (be_side1, mm)", when(automatic && internal, num(w.side1))},
        {"Effective Width Right (be_side2, mm)", when(automatic && internal, num(w.side2))},
        {"Total Effective Width (be, mm)", num(w.be)},
        {"Concrete f'c (MPa)", num(in.fc)},
        {"Concrete Ec (MPa)", num(slab.Ec)},
        {"Steel Fy (MPa)", num(in.Fy)},
        {"Steel Area As (mm²)", num(slab.As)},
        {"Flange Width bf (mm)", when(sym, num(in.bf))},
        {"Flange Thickness tf (mm)", when(sym, num(in.tf))},
        {"Top Flange Width bf,t (mm)", when(asym, num(in.bft))},
        {"Top Flange Thickness tf,t (mm)", when(asym, num(in.tft))},
        {"Bottom Flange Width bf,b (mm)", when(asym, num(in.bfb))},
        {"Bottom Flange Thickness tf,b (mm)", when(asym, num(in.tfb))},
        {"Beam Depth d (mm)", when(in.manual_i_section, num(in.d))},
        {"Web Thickness tw (mm)", when(in.manual_i_section, num(in.tw))},
        {"Slab Thickness ts (mm)", num(in.ts)},
        {"Concrete Area Ac (mm²)", num(slab.demand.Ac)},
        {"Stud Area Asa (mm²)", num(in.Asa)},
        {"Stud Fu (MPa)", num(in.Fu)},
        {"Deck Type", in.deck_type},
        {"Number of Studs (n)", QString::fromStdString(format_fixed(in.nStud, std::floor(in.nStud) == in.nStud ? 0 : 2))},
        {"Rg Coefficient", num(k.Rg)},
        {"Rp Coefficient", num(k.Rp)},
        {"Vu (Concrete Crushing, kN)", num(slab.demand.concrete_crushing)},
        {"Vu (Steel Yielding, kN)", num(slab.demand.steel_yielding)},
        {"Required Shear Strength Vu (kN)", num(slab.demand.Vu)},
        {"Nominal Shear Strength per Stud Qn (kN)", num(strength.Qn)},
        {"Total Shear Strength Vn (kN)", num(Vn)},
        {"Shear Connector Adequacy", Vn >= slab.demand.Vu ? "Adequate" : "Inadequate"},
    };
    answer.valid = true;
    return answer;
}

}  // namespace kelvaron::calc::composite::shear_stud_calculations::shear_calculations
