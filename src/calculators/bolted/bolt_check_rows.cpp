/*
 * Puts the outcome of the bolt checks into words: rows of English or Persian text for spacing and
 * strength, or one sentence when the input is refused. check_spacing_and_strength runs the whole
 * path: it parses the caller's texts into core values, lets core calculate and judge, then passes
 * the result to spacing_rows and strength_rows. Those two join short fragments chosen by language
 * and wording. Verdicts and numbers come from the core result and are only rounded here, while the
 * rules quoted inside the sentences are fixed text, to be kept in step with core by hand.
 */
#include "calculators/bolted/bolt_check_rows.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "framework/window/non_finite_text.h"

#include <cmath>
#include <string_view>

namespace kelvaron::calc::bolted {

namespace core = ::kelvaron::bolted;

namespace {

using core::SpacingCheckKind;
using Lang = RowLanguage;

// HoleSpacing counts as functional here, although it names its rules by hole diameter. Places
// where it must read differently therefore test for it a second time.
bool functional(RowWording w) { return w != RowWording::Comprehensive; }

// The English or the Persian word of one text, side by side at each use.
const char* pick(Lang l, const char* english, const char* persian)
{
    // Both texts are string literals, so the returned pointer stays valid for the life of the
    // program. It is a plain pointer: to join two results with +, one operand must already be a
    // std::string.
    return l == Lang::Persian ? persian : english;
}

// Rounding happens only in the text. 113.097 becomes "113.10" here and "113" in whole, so
// multiplying the factors shown in a formula can differ slightly from the strength printed beside
// it.
std::string num(double v) { return format_fixed(v, 2); }
std::string whole(double v) { return format_fixed(v, 0); }
// Prints the number as given. Spacing checks pass their hole numbers straight through, while
// strength_rows adds 1 to its index before it calls this.
std::string hole_no(int i) { return std::to_string(i); }

const char* kPhi = "\u03a6";  // capital phi
const char* kMu = "\u03bc";

// The list separator: a Persian comma in Persian texts.
std::string sep(Lang l) { return pick(l, ", ", "\u060c "); }

std::string hole_label(Lang l, const std::string& i)
{
    // The label brings its own leading space, so it is appended directly to a title: "Edge
    // Distance" and hole 3 give "Edge Distance (Hole 3)".
    return pick(l, " (Hole ", " (\u0633\u0648\u0631\u0627\u062e ") + i + ")";
}

std::string pair_label(Lang l, const std::string& i, const std::string& j)
{
    // Holes 1 and 2 give " (Hole 1 to 2)". The closing bracket is shared by both languages, so
    // only the opening word and the joining word are chosen.
    return pick(l, " (Hole ", " (\u0633\u0648\u0631\u0627\u062e ") + i + pick(l, " to ", " تا ") +
           j + ")";
}

std::string clause(Lang l, const char* number)
{
    // Starts with a space like the hole labels, so it can follow a sentence directly: " (Clause
    // 10-2-9-3)". The number is the same in both languages.
    return pick(l, " (Clause ", " (بند ") + std::string(number) + ")";
}

std::string table(Lang l, const char* number)
{
    return pick(l, " (Table ", " (جدول ") + std::string(number) + ")";
}

// Builds the explanation of a minimum edge distance in two steps: the base rule for the kind of
// edge, then the addition for the hole type. A sheared edge with an oversized hole reads, in the
// comprehensive wording, "Sheared edge: 2 times hole diameter (Table 10-2-9-7) + 3 mm for
// oversized hole (Table 10-2-9-8)". The text does not compute the limit; spacing_row prints that
// from the check itself.
std::string edge_condition(const core::SpacingCheck& c, core::EdgeType edge, RowWording w, Lang l)
{
    const bool f = functional(w);
    // Only the two functional wordings with bolt diameters use the short "2db" form. HoleSpacing
    // shares the long form with Comprehensive, yet keeps the plural "holes" of the functional
    // wordings further down, which is why both flags are needed.
    const bool in_db = f && w != RowWording::HoleSpacing;
    std::string text;
    if (edge == core::EdgeType::Sheared) {
        text = in_db ? pick(l, "Sheared edge: 2db", "لبه برش\u200cخورده: 2db")
                     : pick(l, "Sheared edge: 2 times hole diameter",
                            "لبه برش\u200cخورده: 2 برابر قطر سوراخ");
    } else {
        text = in_db ? pick(l, "Rolled edge: 1.5db", "لبه نوردشده: 1.5db")
                     : pick(l, "Rolled edge: 1.5 times hole diameter",
                            "لبه نوردشده: 1.5 برابر قطر سوراخ");
    }
    text += table(l, "10-2-9-7");
    switch (c.hole_type) {
    case core::HoleType::Oversized:
        text += f ? pick(l, " + 3 mm for oversized holes", " + 3 mm برای سوراخ\u200cهای بزرگ\u200cشده")
                  : pick(l, " + 3 mm for oversized hole", " + 3 mm برای سوراخ بزرگ\u200cشده");
        text += table(l, "10-2-9-8");
        break;
    case core::HoleType::ShortSlotted:
        text += f ? pick(l, " + 5 mm for short slotted holes",
                         " + 5 mm برای سوراخ\u200cهای لوبیایی کوتاه")
                  : pick(l, " + 5 mm for short slotted hole", " + 5 mm برای سوراخ لوبیایی کوتاه");
        text += table(l, "10-2-9-8");
        break;
    case core::HoleType::LongSlotted:
        text += f ? pick(l, " + 0.75db for long slotted holes",
                         " + 0.75db برای سوراخ\u200cهای لوبیایی بلند")
                  : pick(l, " + 0.75db for long slotted hole", " + 0.75db برای سوراخ لوبیایی بلند");
        text += table(l, "10-2-9-8");
        break;
    // A standard hole adds nothing, so its text ends after the first table reference.
    case core::HoleType::Standard: break;
    }
    return text;
}

// Gives the upper limits for edge and centre distances in one sentence, so the same text serves
// both maximum checks. The figures are part of the literals: a change of the limits in core leaves
// this text as it was until it is edited too.
std::string environment_text(core::Environment env, RowWording w, Lang l)
{
    // HoleSpacing goes with Comprehensive here and says "center-to-center" where the other
    // functional wordings say "center".
    const bool f = functional(w) && w != RowWording::HoleSpacing;
    if (env == core::Environment::Corrosive) {
        return f ? pick(l, "Corrosive: max 8t or 125 mm (edge), 14t or 180 mm (center)",
                        "محیط خورنده: حداکثر 8t یا 125 mm (لبه)\u060c 14t یا 180 mm (مرکز)")
                 : pick(l, "Corrosive: max 8t or 125 mm (edge), 14t or 180 mm (center-to-center)",
                        "محیط خورنده: حداکثر 8t یا 125 mm (لبه)\u060c 14t یا 180 mm "
                        "(مرکز به مرکز)");
    }
    return f ? pick(l, "Non-corrosive: max 12t or 150 mm (edge), 24t or 300 mm (center)",
                    "محیط غیرخورنده: حداکثر 12t یا 150 mm (لبه)\u060c 24t یا 300 mm (مرکز)")
             : pick(l, "Non-corrosive: max 12t or 150 mm (edge), 24t or 300 mm (center-to-center)",
                    "محیط غیرخورنده: حداکثر 12t یا 150 mm (لبه)\u060c 24t یا 300 mm "
                    "(مرکز به مرکز)");
}

SpacingRow spacing_row(const core::SpacingCheck& c, const core::SpacingResult& r, RowWording w,
                       Lang l)
{
    const bool f = functional(w);
    // Set apart from f because HoleSpacing is functional as well. Where the three wordings differ,
    // holes has to be tested before f, or the HoleSpacing text would never be chosen.
    const bool holes = w == RowWording::HoleSpacing;  // rules named by hole diameters
    const std::string status = spacing_status_text(c.status, l);
    const std::string i = hole_no(c.hole), j = hole_no(c.other);
    const std::string ref = clause(l, "10-2-9-3");
    switch (c.kind) {
    // There is no hole to measure, so value and requirement show a dash and the explanation tells
    // the user what to do.
    case SpacingCheckKind::NoHoles:
        return {pick(l, "No holes", "بدون سوراخ"), status, "-", "-",
                pick(l, "Add at least one hole", "حداقل یک سوراخ اضافه کنید")};
    // The value column holds the name of the hole type instead of a length, since this check is
    // about whether the type is allowed with the connection.
    case SpacingCheckKind::HoleType:
        return {pick(l, "Hole Type Check", "بررسی نوع سوراخ") + hole_label(l, i), status,
                hole_type_text(c.hole_type, l),
                holes ? pick(l, "Oversized holes only in slip-critical",
                             "سوراخ بزرگ\u200cشده فقط در اتصال اصطکاکی")
                : f   ? pick(l, "Oversized only in slip-critical",
                             "سوراخ بزرگ\u200cشده فقط در اتصال اصطکاکی")
                      : pick(l, "Oversized holes only allowed in slip-critical",
                             "سوراخ بزرگ\u200cشده فقط در اتصال اصطکاکی مجاز است"),
                (f ? pick(l, "Oversized holes allowed only in slip-critical connections",
                          "سوراخ\u200cهای بزرگ\u200cشده فقط در اتصال\u200cهای اصطکاکی مجازند")
                   : pick(l, "Oversized holes only allowed in slip-critical connections",
                          "سوراخ\u200cهای بزرگ\u200cشده فقط در اتصال\u200cهای اصطکاکی مجازند")) +
                    clause(l, "10-2-9-3-2")};
    // The 3db in the requirement is only a label beside the limit. The limit already includes the
    // factor: for a governing diameter of 22 it arrives as 66 and is printed unchanged.
    case SpacingCheckKind::CentreDistance:
        return {(f ? pick(l, "Center-to-Center", "فاصله مرکز به مرکز")
                   : pick(l, "Center-to-Center Distance", "فاصله مرکز به مرکز")) +
                    pair_label(l, i, j),
                status, num(c.value), "\u2265 " + num(c.limit) + " (3db)",
                (holes ? pick(l, "Minimum center-to-center distance: 3 times smaller hole diameter",
                              "حداقل فاصله مرکز به مرکز: 3 برابر قطر سوراخ کوچک\u200cتر")
                 : f ? pick(l, "Minimum center-to-center distance: 3 times smaller bolt diameter",
                            "حداقل فاصله مرکز به مرکز: 3 برابر قطر پیچ کوچک\u200cتر")
                     : pick(l, "Min center-to-center distance: 3 times smaller hole diameter",
                            "حداقل فاصله مرکز به مرکز: 3 برابر قطر سوراخ کوچک\u200cتر")) +
                    ref};
    case SpacingCheckKind::ClearDistance:
        return {pick(l, "Net Distance", "فاصله خالص") + pair_label(l, i, j), status, num(c.value),
                "\u2265 " + num(c.limit) + " (db)",
                (holes ? pick(l, "Minimum net distance between holes: Equal to smaller hole diameter",
                              "حداقل فاصله خالص بین سوراخ\u200cها: برابر قطر سوراخ کوچک\u200cتر")
                 : f ? pick(l, "Minimum net distance between holes: Equal to smaller bolt diameter",
                            "حداقل فاصله خالص بین سوراخ\u200cها: برابر قطر پیچ کوچک\u200cتر")
                     : pick(l, "Min net distance between holes: equal to smaller hole diameter",
                            "حداقل فاصله خالص بین سوراخ\u200cها: برابر قطر سوراخ کوچک\u200cتر")) +
                    ref};
    // The requirement shows only the final limit. How it comes about, from the edge kind and the
    // addition for the hole, is left to edge_condition, which needs the edge kind of the whole
    // result besides the check itself.
    case SpacingCheckKind::EdgeDistance:
        return {pick(l, "Edge Distance", "فاصله لبه") + hole_label(l, i), status, num(c.value),
                "\u2265 " + num(c.limit), edge_condition(c, r.edge, w, l)};
    // Compares directions, not lengths: the value column shows the slot's present orientation and
    // the requirement names the one needed. The force direction belongs to the whole result, the
    // orientations to the single check.
    case SpacingCheckKind::SlotOrientation: {
        const std::string required = slot_orientation_text(c.required_orientation, l);
        const std::string force = force_direction_text(r.force, l);
        return {(f ? pick(l, "Slotted Hole Orientation", "جهت سوراخ لوبیایی")
                   : pick(l, "Slot Orientation", "جهت لوبیایی")) +
                    hole_label(l, i),
                status, slot_orientation_text(c.orientation, l),
                l == Lang::Persian ? "برای نیرو در امتداد " + force + " باید " + required + " باشد"
                                   : "Must be " + required +
                                         (f ? " for force along " : " for force in ") + force,
                (f && !holes
                     ? pick(l, "Slotted holes must be perpendicular to force direction",
                            "سوراخ\u200cهای لوبیایی باید عمود بر جهت نیرو باشند")
                     : pick(l, "Slotted holes in bearing/pretensioned must be perpendicular to "
                               "force direction",
                            "سوراخ\u200cهای لوبیایی در اتصال اتکایی/پیش\u200cتنیده باید عمود بر "
                            "جهت نیرو باشند")) +
                    clause(l, "10-2-9-3-2")};
    }
    // This kind and the maximum edge distance turn the sign round to "≤" and append the
    // environment's limits after the clause, because the permitted maximum depends on the
    // environment.
    case SpacingCheckKind::MaxCentreDistance:
        return {(f ? pick(l, "Max Center-to-Center", "حداکثر فاصله مرکز به مرکز")
                   : pick(l, "Max Center-to-Center Distance", "حداکثر فاصله مرکز به مرکز")) +
                    pair_label(l, i, j),
                status, num(c.value), "\u2264 " + num(c.limit),
                (f ? pick(l, "Maximum center-to-center distance", "حداکثر فاصله مرکز به مرکز")
                   : pick(l, "Max center-to-center distance", "حداکثر فاصله مرکز به مرکز")) +
                    ref + ": " + environment_text(r.environment, w, l)};
    case SpacingCheckKind::MaxEdgeDistance:
        return {pick(l, "Max Edge Distance", "حداکثر فاصله لبه") + hole_label(l, i), status,
                num(c.value), "\u2264 " + num(c.limit),
                (f ? pick(l, "Maximum edge distance", "حداکثر فاصله لبه")
                   : pick(l, "Max edge distance", "حداکثر فاصله لبه")) +
                    ref + ": " + environment_text(r.environment, w, l)};
    }
    // Reached only by a kind that has no case above. It gives an empty row, so a new kind needs
    // its own case to show up in the table.
    return {};
}

std::string pass_fail(bool pass, Lang l)
{
    return pass ? pick(l, "Pass", "موفق") : pick(l, "Fail", "ناموفق");
}

// The status of a row that is not judged by itself.
std::string not_judged(Lang l) { return pick(l, "N/A", "نامربوط"); }

// Quotes the force per bolt beside the verdict, for example "Pass (F_h/n = 25.00 kN)". The verdict
// comes in as a flag, so the force is shown for the reader and not compared.
std::string per_bolt_status(bool pass, double fn, Lang l)
{
    return pass_fail(pass, l) + " (F_h/n = " + num(fn) + " kN)";
}

// The counterpart for rows that quote the undivided force: with four bolts sharing 100 kN this
// prints F_h = 100.00 where per_bolt_status prints F_h/n = 25.00.
std::string whole_force_status(bool pass, double f, Lang l)
{
    return pass_fail(pass, l) + " (F_h = " + num(f) + " kN)";
}

// Lists what the slip resistance rests on: where the bolt pretension came from, the friction
// coefficient, and the hole and slot case. With a tabulated pretension it reads, for instance,
// "A325/8.8, μ=0.3, Table 10-2-9-5, Standard or Short Slotted (perpendicular to force)".
std::string slip_condition(const core::BoltShear& s, core::BoltGrade grade, RowWording w, Lang l)
{
    const std::string mu = std::string(kMu) + "=" + format_fixed(s.mu, 1);
    const std::string comma = sep(l);
    std::string text;
    // The grade is named only when the pretension was read from the table. Otherwise the diameter
    // was not a tabulated one and the text says that the value was calculated.
    if (s.tb_from_table) {
        text = bolt_grade_text(grade, l) + comma + mu + comma + pick(l, "Table", "جدول") +
               " 10-2-9-5";
    } else {
        text = pick(l, "Non-standard diameter", "قطر غیراستاندارد") + comma + mu + comma +
               (w == RowWording::Comprehensive ? pick(l, "Calculated", "محاسبه\u200cشده")
                                               : pick(l, "calculated formula", "از رابطه محاسبه\u200cشده"));
    }
    switch (s.slip_case) {
    case core::SlipFactorCase::StandardOrShortAcross:
        return text + comma +
               pick(l, "Standard or Short Slotted (perpendicular to force)",
                    "سوراخ استاندارد یا لوبیایی کوتاه (عمود بر نیرو)");
    case core::SlipFactorCase::OversizedOrShortAlong:
        return text + comma +
               pick(l, "Oversized or Short Slotted (parallel to force)",
                    "سوراخ بزرگ\u200cشده یا لوبیایی کوتاه (موازی با نیرو)");
    // Long slots leave the switch and take the return below it, so the function has a result on
    // every path.
    case core::SlipFactorCase::LongSlotted: break;
    }
    return text + comma + pick(l, "Long Slotted", "سوراخ لوبیایی بلند");
}

// Builds the shear row of one bolt. A slip-critical connection and a bearing-type one use
// different products, so the formula is put together in two places, while the condition text is
// chosen in the switch. The hole number i is the one shown, counted from 1.
StrengthRow shear_row(int i, const core::HoleStrength& h, const core::StrengthInput& in,
                      RowWording w, Lang l)
{
    const bool f = functional(w);
    const core::BoltShear& s = h.shear;
    std::string formula, condition;
    switch (s.kind) {
    case core::ShearCase::Slip:
        // The factors keep the order of the product: friction coefficient first, number of slip
        // planes last and without decimals. With 0.3, 1.13, 1, 142 and 1 it reads "Rnv = 0.30 *
        // 1.13 * 1.00 * 142.00 * 1".
        formula = "Rnv = " + num(s.mu) + " * " + num(s.du) + " * " + num(s.hf) + " * " +
                  num(s.tb) + " * " + whole(s.ns);
        condition = slip_condition(s, in.slip.grade, w, l);
        break;
    case core::ShearCase::HighStrengthThreadsExcluded:
        condition = f ? pick(l, "High strength bolt, threads excluded from shear plane",
                             "پیچ پرمقاومت\u060c رزوه\u200cها خارج از صفحه برش")
                      : pick(l, "High-strength bolt, threads excluded from shear plane",
                             "پیچ پرمقاومت\u060c رزوه\u200cها خارج از صفحه برش");
        break;
    case core::ShearCase::HighStrengthThreadsIncluded:
        condition = f ? pick(l, "High strength bolt, threads in shear plane",
                             "پیچ پرمقاومت\u060c رزوه\u200cها در صفحه برش")
                      : pick(l, "High-strength bolt, threads in shear plane",
                             "پیچ پرمقاومت\u060c رزوه\u200cها در صفحه برش");
        break;
    case core::ShearCase::Ordinary:
        condition = f ? pick(l, "Standard bolt", "پیچ معمولی") : pick(l, "Ordinary bolt", "پیچ معمولی");
        break;
    }
    // Bearing-type: Rn = Fnv/Fub x Fub x Ab, the factor of the one table.
    if (s.kind != core::ShearCase::Slip) {
        // The three bearing-type cases share this product and differ only in the factor. A factor
        // of 0.45, a bolt strength of 800 and an area of 314.16 give "Rn = 0.45 * 800 * 314.16".
        formula = "Rn = " + num(s.fnv_factor) + " * " + whole(in.bolt_fu) + " * " + num(h.ab);
    }
    // A single bolt's shear is not judged alone, so the status is N/A and the verdict stands in
    // the total row. Phi is printed from the result here, not as fixed text, because core supplies
    // it with each shear strength.
    return {pick(l, "Shear Strength (Bolt ", "مقاومت برشی (پیچ ") + hole_no(i) + ")",
            not_judged(l),
            num(s.rn),
            num(s.design),
            formula,
            std::string(kPhi) + " = " + num(s.phi) + sep(l) + condition + sep(l) +
                "db = " + num(h.db) + " mm" + clause(l, f ? "10-2-9-3-3" : "10-2-9-3-5"),
            ""};
}

// Only a long slot lying across the force has a text of its own. The other hole types, and a long
// slot along the force, share one sentence because core flags just that one case.
std::string part_condition(const core::PartStrength& p, RowWording w, Lang l)
{
    if (p.long_slot_across) {
        return functional(w) ? pick(l, "Long slotted hole (slot perpendicular to force)",
                                    "سوراخ لوبیایی بلند (لوبیایی عمود بر نیرو)")
                             : pick(l, "Long Slotted hole (slot perpendicular to force)",
                                    "سوراخ لوبیایی بلند (لوبیایی عمود بر نیرو)");
    }
    return pick(l, "Standard/Oversized/Short Slotted, or Long Slotted along force",
                "سوراخ استاندارد/بزرگ\u200cشده/لوبیایی کوتاه\u060c یا لوبیایی بلند در امتداد نیرو");
}

// The hole's length along the force from which lc is measured: its size,
// or the length of a slot lying along the force.
std::string hole_length_text(const core::HoleStrength& h, Lang l)
{
    // Begins with the separator, since it is always appended to the condition text. A slot along
    // the force is labelled "slot length"; otherwise the same field is labelled dh.
    return sep(l) + (h.slot_along ? pick(l, "slot length = ", "طول لوبیایی = ") : "dh = ") +
           num(h.hole_along) + " mm";
}

// One formula serves bearing and both tear-out strengths, because each part carries its own factor
// and length. A factor of 2.4, a length of 22, a thickness of 10 and a strength of 370 read "Rn =
// 2.4 * 22.00 * 10.00 * 370".
std::string part_formula(const core::PartStrength& p, const core::StrengthInput& in)
{
    return "Rn = " + format_fixed(p.factor, 1) + " * " + num(p.length) + " * " +
           num(in.thickness) + " * " + whole(in.fu);
}

// Shared by bearing, edge tear-out and hole tear-out, so the three rows keep the same layout. The
// caller's requirement_tail must begin with a separator, as it follows the condition directly. The
// last field, the governing type, is left empty and may be filled afterwards by strength_rows. Phi
// is fixed text here; the design strength itself comes from core.
StrengthRow part_row(const std::string& name, const core::PartStrength& p,
                     const std::string& requirement_tail, double fn,
                     const core::StrengthInput& in, RowWording w, Lang l)
{
    return {name,
            per_bolt_status(p.passes, fn, l),
            num(p.rn),
            num(p.design),
            part_formula(p, in),
            std::string(kPhi) + " = 0.75" + sep(l) + part_condition(p, w, l) + requirement_tail,
            ""};
}

}  // namespace

// The last enumerator leaves the switch and is answered by the return below it, a pattern repeated
// in the text functions that follow. A value outside the enumeration would thus read as the last
// one, and a new enumerator needs its own case.
const char* hole_type_text(core::HoleType type, RowLanguage l)
{
    switch (type) {
    case core::HoleType::Standard: return pick(l, "Standard", "استاندارد");
    case core::HoleType::Oversized: return pick(l, "Oversized", "بزرگ\u200cشده");
    case core::HoleType::ShortSlotted: return pick(l, "Short Slotted", "لوبیایی کوتاه");
    case core::HoleType::LongSlotted: break;
    }
    return pick(l, "Long Slotted", "لوبیایی بلند");
}

const char* slot_orientation_text(core::SlotOrientation orientation, RowLanguage l)
{
    switch (orientation) {
    // Holes that are not slotted have no direction, so this text can appear where an orientation
    // is asked for.
    case core::SlotOrientation::NotApplicable: return pick(l, "N/A", "نامربوط");
    case core::SlotOrientation::Horizontal: return pick(l, "Horizontal (X-axis)", "افقی (محور X)");
    case core::SlotOrientation::Vertical: break;
    }
    return pick(l, "Vertical (Y-axis)", "عمودی (محور Y)");
}

const char* force_direction_text(core::ForceDirection force, RowLanguage l)
{
    switch (force) {
    case core::ForceDirection::X: return pick(l, "X-axis", "محور X");
    case core::ForceDirection::Y: return pick(l, "Y-axis", "محور Y");
    case core::ForceDirection::Z: break;
    }
    return pick(l, "Z-axis", "محور Z");
}

const char* bolt_grade_text(core::BoltGrade grade, RowLanguage l)
{
    switch (grade) {
    // The grade designations are the same in both languages, so only the custom grade passes
    // through pick.
    case core::BoltGrade::A325: return "A325/8.8";
    case core::BoltGrade::A490: return "A490/10.9";
    case core::BoltGrade::Other: break;
    }
    return pick(l, "Custom", "دلخواه");
}

// Used in two roles: as the start of a tear-out row's title and as the governing type shown for a
// hole. Both tear-out names therefore match between the row and the verdict, such as "Block Shear
// - Edge".
const char* governing_type_text(core::GoverningPart part, RowLanguage l)
{
    switch (part) {
    case core::GoverningPart::Bearing: return pick(l, "Bearing", "لهیدگی");
    case core::GoverningPart::EdgeTearOut:
        return pick(l, "Block Shear - Edge", "گسیختگی قالبی - لبه");
    case core::GoverningPart::HoleTearOut: break;
    }
    return pick(l, "Block Shear - Hole", "گسیختگی قالبی - سوراخ");
}

const char* spacing_status_text(core::SpacingStatus status, RowLanguage l)
{
    switch (status) {
    case core::SpacingStatus::Pass: return pick(l, "Pass", "موفق");
    case core::SpacingStatus::Fail: return pick(l, "Fail", "ناموفق");
    // Excessive is a status apart from Fail, so a caller that looks for failures by text has to
    // know both words in both languages.
    case core::SpacingStatus::Excessive: break;
    }
    return pick(l, "Excessive", "بیش از حد");
}

// Gives one row per check, in the order core made them, so row k belongs to check k. No checks
// give an empty list; the text for a plate without holes comes only from a NoHoles check. The
// whole result is passed along because edge kind, environment and force direction are stored
// there.
std::vector<SpacingRow> spacing_rows(const core::SpacingResult& result, RowWording wording,
                                     RowLanguage language)
{
    std::vector<SpacingRow> rows;
    rows.reserve(result.checks.size());
    for (const auto& c : result.checks) rows.push_back(spacing_row(c, result, wording, language));
    return rows;
}

// Lists the rows hole by hole, then the totals. A hole gives shear, tension (Comprehensive only),
// bearing, edge tear-out, hole tear-out where it exists, and a minimum row except in
// FunctionalLean. With the hole tear-out present that makes six rows for Comprehensive, five for
// FunctionalFull and four for FunctionalLean. Two holes in Comprehensive with all five totals give
// 2 * 6 + 5 = 17 rows.
std::vector<StrengthRow> strength_rows(const core::StrengthInput& in,
                                       const core::StrengthResult& result, RowWording w,
                                       RowLanguage l)
{
    const bool f = functional(w);
    const double fn = result.force_per_bolt;
    const std::string comma = sep(l);
    std::vector<StrengthRow> rows;
    for (std::size_t k = 0; k < result.holes.size(); ++k) {
        const core::HoleStrength& h = result.holes[k];
        // The list index starts at 0 and the shown hole number at 1.
        const int i = static_cast<int>(k) + 1;
        const std::string n = hole_no(i);
        rows.push_back(shear_row(i, h, in, w, l));
        // The functional wordings leave out tension, here and in the totals; both conditions have
        // to change together or a total would appear without its single rows.
        if (!f) {
            rows.push_back({pick(l, "Tensile Strength (Bolt ", "مقاومت کششی (پیچ ") + n + ")",
                            not_judged(l), num(h.tension.rn), num(h.tension.design),
                            "Rn = 0.75 * " + whole(in.bolt_fu) + " * " + num(h.ab),
                            std::string(kPhi) + " = 0.75" + comma + "db = " + num(h.db) + " mm" +
                                clause(l, "10-2-9-3-3"),
                            ""});
        }
        // The position is kept as an index, not as a pointer or reference, because later calls of
        // push_back may move the rows in memory.
        const std::size_t bearing_at = rows.size();
        rows.push_back(part_row(pick(l, "Bearing Strength", "مقاومت لهیدگی") + hole_label(l, n),
                                h.bearing,
                                comma + "db = " + num(h.db) + " mm" + clause(l, "10-2-9-3-7"), fn,
                                in, w, l));
        const std::size_t edge_at = rows.size();
        rows.push_back(part_row(governing_type_text(core::GoverningPart::EdgeTearOut, l) +
                                    hole_label(l, n),
                                h.edge_tear_out,
                                hole_length_text(h, l) + comma + "lc_edge = " +
                                    num(h.edge_tear_out.length) + " mm" + clause(l, "10-2-9-3-8"),
                                fn, in, w, l));
        // The 0 is only a placeholder for a hole without this part. Core must then not name
        // HoleTearOut as governing: index 0 is the first bolt's shear row, which would receive the
        // mark.
        std::size_t hole_at = 0;
        if (h.hole_tear_out) {
            hole_at = rows.size();
            rows.push_back(part_row(governing_type_text(core::GoverningPart::HoleTearOut, l) +
                                        hole_label(l, n),
                                    *h.hole_tear_out,
                                    hole_length_text(h, l) + comma + "lc_hole = " +
                                        num(h.hole_tear_out->length) + " mm" +
                                        clause(l, "10-2-9-3-8"),
                                    fn, in, w, l));
        }
        const std::string type = governing_type_text(h.governing, l);
        if (f) {
            // Finds the row of the part that governs this hole. In FunctionalFull with every part
            // present, the first hole takes rows 0 to 4 and the second has shear at 5, bearing at
            // 6, edge at 7 and hole at 8; if the edge governs the second hole, row 7 is marked.
            const std::size_t at = h.governing == core::GoverningPart::Bearing ? bearing_at
                                   : h.governing == core::GoverningPart::EdgeTearOut ? edge_at
                                                                                     : hole_at;
            rows[at].governing = type;
        }
        // FunctionalLean shows the governing part only by the mark set above, Comprehensive only
        // in this row, and the other wordings in both places. Nominal strength and formula stay
        // empty because the row repeats a minimum already found by core and has no product of its
        // own.
        if (w != RowWording::FunctionalLean) {
            rows.push_back({pick(l, "Min Strength", "حداقل مقاومت") + hole_label(l, n),
                            per_bolt_status(h.governing_passes, fn, l), "",
                            num(h.governing_design), "",
                            pick(l, "Minimum of Bearing, Block Shear - Edge, Block Shear - Hole for Hole ",
                                 "کمینه لهیدگی\u060c گسیختگی قالبی - لبه و گسیختگی قالبی - سوراخ "
                                 "برای سوراخ ") +
                                n,
                            type});
        }
    }

    const std::string force = num(result.force);
    const std::string per_bolt = num(fn);
    // The totals are optional in the result: one that core left out gives no row instead of a row
    // of zeros. Nominal and design sums are read from the result, not added up from the rows
    // above, whose texts are already rounded.
    if (result.shear) {
        rows.push_back({pick(l, "Total Shear Strength", "مقاومت برشی کل"),
                        whole_force_status(result.shear->passes, result.force, l),
                        num(result.shear->nominal), num(result.shear->design),
                        pick(l, "Sum of individual shear strengths",
                             "مجموع مقاومت\u200cهای برشی تک\u200cتک پیچ\u200cها"),
                        (f ? pick(l, "Total shear strength, F_h = ", "مقاومت برشی کل\u060c F_h = ")
                           : pick(l, "Sum of shear strengths, F_h = ",
                                  "مجموع مقاومت\u200cهای برشی\u060c F_h = ")) +
                            force + " kN",
                        ""});
    }
    // Needs both the total in the result and the comprehensive wording, matching the single
    // tension rows, so a tension total can be present and still not be shown.
    if (result.tension && !f) {
        rows.push_back({pick(l, "Total Tensile Strength", "مقاومت کششی کل"),
                        whole_force_status(result.tension->passes, result.force, l),
                        num(result.tension->nominal), num(result.tension->design),
                        pick(l, "Sum of individual tensile strengths",
                             "مجموع مقاومت\u200cهای کششی تک\u200cتک پیچ\u200cها"),
                        pick(l, "Sum of tensile strengths, F_h = ",
                             "مجموع مقاومت\u200cهای کششی\u060c F_h = ") +
                            force + " kN",
                        ""});
    }
    if (result.bearing) {
        rows.push_back({pick(l, "Total Bearing Strength", "مقاومت لهیدگی کل"),
                        per_bolt_status(result.bearing->passes, fn, l),
                        num(result.bearing->nominal), num(result.bearing->design),
                        pick(l, "Sum of individual bearing strengths",
                             "مجموع مقاومت\u200cهای لهیدگی تک\u200cتک سوراخ\u200cها"),
                        (f ? pick(l, "Total bearing strength, F_h/n = ",
                                  "مقاومت لهیدگی کل\u060c F_h/n = ")
                           : pick(l, "Sum of bearing strengths, F_h/n = ",
                                  "مجموع مقاومت\u200cهای لهیدگی\u060c F_h/n = ")) +
                            per_bolt + " kN",
                        ""});
    }
    if (result.edge_tear_out) {
        rows.push_back({pick(l, "Total Block Shear - Edge", "گسیختگی قالبی کل - لبه"),
                        per_bolt_status(result.edge_tear_out->passes, fn, l),
                        num(result.edge_tear_out->nominal), num(result.edge_tear_out->design),
                        w == RowWording::FunctionalLean
                            ? pick(l, "Sum of individual block shear strengths (edge)",
                                   "مجموع مقاومت\u200cهای گسیختگی قالبی (لبه) تک\u200cتک سوراخ\u200cها")
                            : pick(l, "Sum of individual block shear (edge) strengths",
                                   "مجموع مقاومت\u200cهای گسیختگی قالبی (لبه) تک\u200cتک سوراخ\u200cها"),
                        (f ? pick(l, "Total block shear strength (edge), F_h/n = ",
                                  "مقاومت گسیختگی قالبی کل (لبه)\u060c F_h/n = ")
                           : pick(l, "Sum of block shear strengths (edge), F_h/n = ",
                                  "مجموع مقاومت\u200cهای گسیختگی قالبی (لبه)\u060c F_h/n = ")) +
                            per_bolt + " kN",
                        ""});
    }
    if (result.hole_tear_out) {
        // Three different openings exist for this one text, too many for a simple choice, so it is
        // picked first and the force is added when the row is built. A wording without a case
        // would leave it empty and the text would begin with the number.
        std::string sixth;
        switch (w) {
        case RowWording::Comprehensive:
            sixth = pick(l, "Sum of block shear strengths (hole-to-hole), F_h/n = ",
                         "مجموع مقاومت\u200cهای گسیختگی قالبی (سوراخ به سوراخ)\u060c F_h/n = ");
            break;
        case RowWording::FunctionalLean:
            sixth = pick(l, "Total block shear strength (hole), F_h/n = ",
                         "مقاومت گسیختگی قالبی کل (سوراخ)\u060c F_h/n = ");
            break;
        case RowWording::FunctionalFull:
        case RowWording::HoleSpacing:  // no strength rows of its own
            sixth = pick(l, "Total block shear strength (hole-to-hole), F_h/n = ",
                         "مقاومت گسیختگی قالبی کل (سوراخ به سوراخ)\u060c F_h/n = ");
            break;
        }
        rows.push_back({pick(l, "Total Block Shear - Hole", "گسیختگی قالبی کل - سوراخ"),
                        per_bolt_status(result.hole_tear_out->passes, fn, l),
                        num(result.hole_tear_out->nominal), num(result.hole_tear_out->design),
                        w == RowWording::FunctionalLean
                            ? pick(l, "Sum of individual block shear strengths (hole-to-hole)",
                                   "مجموع مقاومت\u200cهای گسیختگی قالبی (سوراخ به سوراخ) تک\u200cتک "
                                   "سوراخ\u200cها")
                            : pick(l, "Sum of individual block shear (hole) strengths",
                                   "مجموع مقاومت\u200cهای گسیختگی قالبی (سوراخ) تک\u200cتک سوراخ\u200cها"),
                        sixth + per_bolt + " kN", ""});
    }
    return rows;
}

namespace {

// Translates the code of a refused calculation into a sentence for the user. The codes are
// compared as exact text, so renaming one in core silently moves it to the general sentence at the
// end. Exact codes are tested first, endings after them.
std::string refusal_message(const RuleError& e, Lang l)
{
    const std::string& code = e.code();
    if (code == "plate_not_positive") {
        return pick(l, "Plate dimensions, thickness, and strengths must be positive!",
                    "ابعاد\u060c ضخامت و مقاومت\u200cهای صفحه باید مثبت باشند!");
    }
    if (code == "bolt_strength_or_force_not_positive") {
        return pick(l, "Bolt ultimate strength and horizontal force must be positive!",
                    "مقاومت نهایی پیچ و نیروی افقی باید مثبت باشند!");
    }
    if (code == "bolt_strength_force_or_slip_planes_not_positive") {
        return pick(l,
                    "Bolt ultimate strength, horizontal force, and slip plane count must be positive!",
                    "مقاومت نهایی پیچ\u060c نیروی افقی و تعداد صفحات لغزش باید مثبت باشند!");
    }
    if (code == "slip_plane_count_not_positive") {
        return pick(l, "Slip plane count must be positive!", "تعداد صفحات لغزش باید مثبت باشد!");
    }
    if (code == "no_holes") return pick(l, "No holes to check!", "هیچ سوراخی برای بررسی وجود ندارد!");
    if (code == "force_along_z") {
        return pick(l, "Horizontal force is not applicable for Z-axis direction!",
                    "نیروی افقی برای جهت Z قابل اعمال نیست!");
    }
    // These two codes also end in "_not_finite", so they have to be caught before the test of that
    // ending. Otherwise a bad hole position would be reported as an overflowed result instead of a
    // wrong entry.
    if (code == "hole_x_not_finite" || code == "hole_y_not_finite" ||
        code == "bolt_diameter_not_positive") {
        return pick(l, "Hole positions must be numbers and bolt diameters positive!",
                    "موقعیت سوراخ\u200cها باید عدد و قطر پیچ\u200cها مثبت باشد!");
    }
    // A strength or a plate dimension that overflowed: named by its quantity.
    static const std::string_view not_finite = "_not_finite";
    // The length is compared first so that the subtraction cannot wrap below zero for a short
    // code, and so that some name stands before the ending.
    if (code.size() > not_finite.size() && code.compare(code.size() - not_finite.size(), not_finite.size(), not_finite) == 0) {
        // The start of the code decides which quantity the sentence names: "strength_not_finite"
        // gives a strength, "plate_width_not_finite" a length because it begins with "plate_", and
        // other names a general result. Calling rfind with position 0 tests the beginning only.
        const Quantity quantity = code == "strength_not_finite"      ? Quantity::Strength
                                  : code.rfind("plate_", 0) == 0 ? Quantity::Length
                                                                 : Quantity::Result;
        // Calling front() on an empty list is undefined, so an error that carries no value is
        // described as an infinite one.
        const double value = e.values().empty() ? HUGE_VAL : e.values().front();
        return ui::non_finite_sentence(quantity, non_finite_cause(value), l == Lang::Persian ? "fa" : "en")
            .toStdString();
    }
    // A code that matches none of the tests still gets a sentence, so a refusal does not end with
    // an empty error text.
    return pick(l, "The calculation gives no finite number for these inputs!",
                "محاسبه برای این ورودی\u200cها عدد متناهی نمی\u200cدهد!");
}

}  // namespace

// Takes the caller's texts and numbers, runs the check in core and returns rows, flags and the
// overall minimum in one map. A refused or overflowing calculation comes back as a map holding
// only the error sentence, not as an exception, so callers should look at error first. The form
// selects the calculation in core and the wording of the rows alike.
FunctionalCheckMap check_spacing_and_strength(const FunctionalCheckArguments& a,
                                              core::FunctionalForm form, RowLanguage l)
{
    // Bolt type, thread status and environment are parsed with the functional set of words; the
    // remaining parsers take the text alone.
    const auto vocabulary = core::Vocabulary::Functional;
    core::FunctionalCheckInput in;
    for (const auto& h : a.holes) {
        in.holes.push_back({h.x, h.y, h.db, core::parse_hole_type(h.hole_type),
                            core::parse_slot_orientation(h.orientation)});
    }
    in.plate_width = a.plate_width;
    in.plate_height = a.plate_height;
    in.plate_thickness = a.plate_thickness;
    in.fy = a.fy;
    in.fu = a.fu;
    in.bolt_fu = a.bolt_fu;
    in.force = a.horizontal_force;
    in.force_dir = core::parse_force_direction(a.force_dir);
    in.bolt_type = core::parse_bolt_type(a.bolt_type, vocabulary);
    in.threads = core::parse_thread_status(a.thread_status, vocabulary);
    in.connection = core::parse_connection_type(a.connection_type);
    in.environment = core::parse_environment(a.environment, vocabulary);
    in.edge = core::parse_edge_type(a.edge_type);
    in.grade = core::parse_bolt_grade(a.bolt_standard);
    in.surface = core::parse_surface_class(a.surface_class);
    in.fillers = core::parse_filler_plates(a.filler_plate_status);
    in.slip_planes = a.slip_plane_count;

    FunctionalCheckMap map;
    // The rows are built inside the block too, so a RuleError or NonFiniteValue raised while texts
    // are made is turned into a sentence as well. The parsing above lies outside: an exception
    // from there would reach the caller.
    try {
        const core::FunctionalCheckResult r = core::check_spacing_and_strength(in, form);
        const RowWording wording = form == core::FunctionalForm::Full ? RowWording::FunctionalFull
                                                                      : RowWording::FunctionalLean;
        map.spacing_data = spacing_rows(r.spacing, wording, l);
        // The strength rows are written from the input that core returns with its result, so the
        // factors in the formulas are those the strengths were calculated with, not values
        // gathered a second time from the arguments.
        map.calc_data = strength_rows(r.strength_input, r.strength, wording, l);
        map.spacing_failed = r.spacing.failed;
        map.strength_failed = r.strength.failed;
        map.force_per_bolt = r.strength.force_per_bolt;
        // Without a minimum the three overall fields keep the defaults of a new map. With one,
        // strength, hole and type are set together and describe the same hole.
        if (r.strength.minimum) {
            map.overall_min_strength = r.strength.minimum->design;
            map.overall_min_hole = r.strength.minimum->hole;
            map.overall_min_type = governing_type_text(r.strength.minimum->part, l);
        }
    } catch (const RuleError& e) {
        // The spacing rows may already be stored when a later step throws. Starting again from an
        // empty map keeps half a result from being shown beside the error.
        map = FunctionalCheckMap{};
        map.error = refusal_message(e, l);
    } catch (const NonFiniteValue& overflow) {
        map = FunctionalCheckMap{};
        map.error = ui::non_finite_sentence(overflow, l == Lang::Persian ? "fa" : "en").toStdString();
    }
    return map;
}

// Names the section that gives the least net area. Only a direct column carries a number, printed
// as core counts it: column 2 gives "Direct Column 2". For the gross area and the critical path
// least_column is not read.
std::string net_section_label(const ::kelvaron::tension::NetAreaResult& result, RowLanguage l)
{
    switch (result.least_kind) {
    case ::kelvaron::tension::NetSectionKind::Gross: return pick(l, "Gross Area", "مساحت ناخالص");
    case ::kelvaron::tension::NetSectionKind::CriticalPath:
        return pick(l, "Critical Path (GA)", "مسیر بحرانی (GA)");
    case ::kelvaron::tension::NetSectionKind::DirectColumn: break;
    }
    return pick(l, "Direct Column ", "ستون مستقیم ") + std::to_string(result.least_column);
}

}  // namespace kelvaron::calc::bolted
