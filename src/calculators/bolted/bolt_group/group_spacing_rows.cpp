/*
 * Turns the core's bolt spacing checks into rows of table text, in English and Persian at once. A
 * Wording picked from the window variant decides which clause references, bolt-diameter notes and
 * capitals appear. The condition texts that rows share are put together once, and a single pass
 * over the checks then joins them with each check's status, value and limit, in the order of the
 * checks. The one-language form runs the same pass and keeps one half of it, so both forms agree
 * on the wording.
 */
#include "calculators/bolted/bolt_group/group_spacing_rows.h"

#include "core/common/numbers.h"
#include "framework/window/text_table.h"

namespace kelvaron::calc::bolted::bolt_group {

namespace core = ::kelvaron::bolted;
using ui::pick;

namespace {

QString f2(double v) { return QString::fromStdString(format_fixed(v)); }

// The texts of one window family: the torsion-shear window drops the
// clause references and the "(3db)", "(db)" notes; the torsion window drops
// only the notes; the slip-critical window capitalises two English words.
struct Wording {
    bool notes;    // "(3db)" and "(db)" after the requirement
    bool clauses;  // clause and table references in the conditions
    bool capital;  // "Equal", "Max"
};

Wording wording_of(GroupVariant v)
{
    // The four variants are listed without a default label, so a compiler that warns about
    // unhandled enumerators can point here when a variant is added. The return after the switch
    // serves only a value outside the enumeration.
    switch (v) {
    case GroupVariant::ShearTension: return {true, true, false};
    case GroupVariant::SlipCritical: return {true, true, true};
    case GroupVariant::TorsionShear: return {false, false, false};
    case GroupVariant::Torsion: return {false, true, false};
    }
    return {true, true, false};
}

// A text in both languages.
struct Both {
    QString en, fa;
};
// For cells of numbers and symbols, which read alike in both languages.
Both same(const QString& text) { return {text, text}; }

Both environment_condition(core::Environment env, const Wording& w)
{
    // Any environment other than Corrosive gets the non-corrosive text. Only its English half has
    // a %1 place, because the capital letter is a matter of the English wording alone.
    if (env == core::Environment::Corrosive)
        return {"Corrosive environment: max 8t or 125 mm (edge), 14t or 180 mm (center-to-center)",
                "محیط خورنده: حداکثر 8t یا 125 mm (لبه)، 14t یا 180 mm (مرکز تا مرکز)"};
    return {QString("Non-corrosive environment: %1 12t or 150 mm (edge), 24t or 300 mm (center-to-center)")
                .arg(w.capital ? "Max" : "max"),
            "محیط غیرخورنده: حداکثر 12t یا 150 mm (لبه)، 24t یا 300 mm (مرکز تا مرکز)"};
}

// The bolt numbers are printed as they come, with no 1 added: bolts 1 and 2 under "Net Distance"
// give "Net Distance (Bolt 1 to 2)". The checks must therefore count bolts from 1.
Both pair_label(const QString& en, const QString& fa, int i, int j)
{
    const QString bolts = QString::number(i), other = QString::number(j);
    return {en + " (Bolt " + bolts + " to " + other + ")", fa + " (پیچ " + bolts + " به " + other + ")"};
}

Both bolt_label(const QString& en, const QString& fa, int i)
{
    const QString bolt = QString::number(i);
    return {en + " (Bolt " + bolt + ")", fa + " (پیچ " + bolt + ")"};
}

}  // namespace

QString pass_word(GroupVariant variant, const QString& language)
{
    return pick(language, variant == GroupVariant::SlipCritical ? "Pass" : "Passed", "موفق");
}

QString fail_word(GroupVariant variant, const QString& language)
{
    return pick(language, variant == GroupVariant::SlipCritical ? "Fail" : "Failed", "ناموفق");
}

QString excessive_word(const QString& language) { return pick(language, "Excessive", "بیش از حد"); }

QStringList spacing_headers(const QString& language)
{
    // The five titles stand in the order in which the rows below fill their cells; a column moved
    // here must move there too. A language code other than "en" gets the Persian titles.
    return language == "en" ? QStringList{"Check Type", "Status", "Value (mm)", "Requirement", "Condition/Rule"}
                            : QStringList{"نوع بررسی", "وضعیت", "مقدار (mm)", "الزام", "شرط/قانون"};
}

std::vector<SpacingRowTexts> group_spacing_rows_in_both(const core::GroupSpacingResult& result, GroupVariant variant,
                                                        const QStringList& hole_types_en,
                                                        const QStringList& hole_types_fa)
{
    const Wording w = wording_of(variant);
    // The clause text brings its own leading space, so that an empty one leaves no gap before the
    // colon or at the end of a rule.
    const QString clause_en = w.clauses ? " (Clause 10-2-9-3)" : "";
    const QString clause_fa = w.clauses ? " (بند 10-2-9-3)" : "";
    const Both pass{pass_word(variant, "en"), pass_word(variant, "fa")};
    const Both failed{fail_word(variant, "en"), fail_word(variant, "fa")};
    const Both excessive{excessive_word("en"), excessive_word("fa")};
    // The texts every row of a kind repeats, made once.
    const Both centre_rule{"Minimum center-to-center distance: 3 times smaller bolt diameter" + clause_en,
                           "حداقل فاصله مرکز تا مرکز: 3 برابر قطر کوچک\u200cتر پیچ" + clause_fa};
    const Both net_rule{QString("Minimum net distance between bolts: %1 to smaller bolt diameter")
                                .arg(w.capital ? "Equal" : "equal") + clause_en,
                        "حداقل فاصله خالص بین پیچ\u200cها: برابر قطر کوچک\u200cتر پیچ" + clause_fa};
    // The environment belongs to the whole result, not to one check, so its text is chosen once
    // and closes both maximum rules.
    const Both environment = environment_condition(result.environment, w);
    const Both max_centre_rule{"Maximum center-to-center distance" + clause_en + ": " + environment.en,
                               "حداکثر فاصله مرکز تا مرکز" + clause_fa + ": " + environment.fa};
    const Both max_edge_rule{"Maximum edge distance" + clause_en + ": " + environment.en,
                             "حداکثر فاصله تا لبه" + clause_fa + ": " + environment.fa};
    std::vector<SpacingRowTexts> rows;
    rows.reserve(result.checks.size());
    // One call adds one row to both languages together, which keeps them equal in row order and in
    // number of cells.
    const auto add = [&rows](const Both& name, const Both& status, const Both& value, const Both& requirement,
                             const Both& condition) {
        rows.push_back({{name.en, status.en, value.en, requirement.en, condition.en},
                        {name.fa, status.fa, value.fa, requirement.fa, condition.fa}});
    };
    for (const core::GroupSpacingCheck& c : result.checks) {
        Both status;
        // A status without a case here would leave the status cell empty.
        switch (c.status) {
        case core::SpacingStatus::Pass: status = pass; break;
        case core::SpacingStatus::Fail: status = failed; break;
        case core::SpacingStatus::Excessive: status = excessive; break;
        }
        // A kind without a case here would add no row, so a new kind in the core needs its text in
        // this switch.
        switch (c.kind) {
        case core::GroupCheckKind::NoBolts:
            add({"No Bolts", "بدون پیچ"}, status, same("-"), same("-"),
                {"Add at least one bolt", "حداقل یک پیچ اضافه کنید"});
            break;
        case core::GroupCheckKind::CentreDistance:
            // The parentheses around the conditional are needed, since + binds tighter than ?:.
            // For two 20 mm bolts the 3db rule gives a limit of 60 mm, and the note after the
            // number tells where it comes from.
            add(pair_label("Center-to-Center Distance", "فاصله مرکز تا مرکز", c.bolt, c.other), status,
                same(f2(c.value)), same("≥ " + f2(c.limit) + (w.notes ? " (3db)" : "")), centre_rule);
            break;
        case core::GroupCheckKind::NetDistance:
            add(pair_label("Net Distance", "فاصله خالص", c.bolt, c.other), status, same(f2(c.value)),
                same("≥ " + f2(c.limit) + (w.notes ? " (db)" : "")), net_rule);
            break;
        case core::GroupCheckKind::MinEdgeDistance: {
            // The cast drops the decimals, so an increment of 3.0 reads "C=3 mm"; a fraction would
            // be cut off, not rounded.
            const QString increment = QString::number(static_cast<int>(c.increment));
            const QString tables_en = w.clauses ? " (Table 10-2-9-7, 10-2-9-8)" : "";
            const QString tables_fa = w.clauses ? " (جدول 10-2-9-7, 10-2-9-8)" : "";
            add(bolt_label("Minimum Edge Distance", "حداقل فاصله تا لبه", c.bolt), status, same(f2(c.value)),
                same("≥ " + f2(c.limit)),
                {"Minimum edge distance: 1.5db + C=" + increment + " mm" + tables_en,
                 "حداقل فاصله تا لبه: 1.5db + C=" + increment + " mm" + tables_fa});
            break;
        }
        case core::GroupCheckKind::HoleType: {
            // The enumerator's number serves as the position in the bolt_types lists, so both must
            // keep the same order. value() returns an empty text for a position outside the list,
            // where operator[] would not check for it.
            const int type = static_cast<int>(c.hole_type);
            add(bolt_label("Hole Type", "نوع سوراخ", c.bolt), status, {hole_types_en.value(type), hole_types_fa.value(type)},
                {"Oversized holes not allowed in pretensioned connections",
                 "سوراخ بزرگ\u200cشده در اتصالات پیش\u200cتنیده مجاز نیست"},
                {"Clause J3.2 AISC", "بند J3.2 AISC"});
            break;
        }
        case core::GroupCheckKind::MaxCentreDistance:
            // The limit printed is the core's own; the rule text only names the formula. With t =
            // 10 mm the non-corrosive text means 240 or 300 mm between centres, and 120 or 150 mm
            // at the edge.
            add(pair_label("Maximum Center-to-Center Distance", "حداکثر فاصله مرکز تا مرکز", c.bolt, c.other), status,
                same(f2(c.value)), same("≤ " + f2(c.limit)), max_centre_rule);
            break;
        case core::GroupCheckKind::MaxEdgeDistance:
            add(bolt_label("Maximum Edge Distance", "حداکثر فاصله تا لبه", c.bolt), status, same(f2(c.value)),
                same("≤ " + f2(c.limit)), max_edge_rule);
            break;
        }
    }
    return rows;
}

std::vector<QStringList> group_spacing_rows(const core::GroupSpacingResult& result, GroupVariant variant,
                                            const QString& lang, const QStringList& hole_types)
{
    std::vector<QStringList> rows;
    // The same hole list is passed for both languages, because only the half in `lang` is kept and
    // the list is already in that language. The loop holds the temporary vector until it ends, so
    // its texts can be moved out instead of copied.
    for (SpacingRowTexts& r : group_spacing_rows_in_both(result, variant, hole_types, hole_types))
        rows.push_back(lang == "en" ? std::move(r.en) : std::move(r.fa));
    return rows;
}

}  // namespace kelvaron::calc::bolted::bolt_group
