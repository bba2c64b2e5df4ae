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
    switch (v) {
    case GroupVariant::ShearTension: return {true, true, false};
    case GroupVariant::SlipCritical: return {true, true, true};
    case GroupVariant::TorsionShear: return {false, false, false};
    case GroupVariant::Torsion: return {false, true, false};
    }
    return {true, true, false};
}

QString environment_condition(core::Environment env, const Wording& w, const QString& lang)
{
    if (env == core::Environment::Corrosive)
        return pick(lang, "Corrosive environment: max 8t or 125 mm (edge), 14t or 180 mm (center-to-center)",
                    "محیط خورنده: حداکثر 8t یا 125 mm (لبه)، 14t یا 180 mm (مرکز تا مرکز)");
    return pick(lang,
                QString("Non-corrosive environment: %1 12t or 150 mm (edge), 24t or 300 mm (center-to-center)")
                    .arg(w.capital ? "Max" : "max"),
                "محیط غیرخورنده: حداکثر 12t یا 150 mm (لبه)، 24t یا 300 mm (مرکز تا مرکز)");
}

QString pair_label(const QString& en, const QString& fa, int i, int j, const QString& lang)
{
    return pick(lang, QString("%1 (Bolt %2 to %3)").arg(en).arg(i).arg(j), QString("%1 (پیچ %2 به %3)").arg(fa).arg(i).arg(j));
}

QString bolt_label(const QString& en, const QString& fa, int i, const QString& lang)
{
    return pick(lang, QString("%1 (Bolt %2)").arg(en).arg(i), QString("%1 (پیچ %2)").arg(fa).arg(i));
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
    return language == "en" ? QStringList{"Check Type", "Status", "Value (mm)", "Requirement", "Condition/Rule"}
                            : QStringList{"نوع بررسی", "وضعیت", "مقدار (mm)", "الزام", "شرط/قانون"};
}

std::vector<QStringList> group_spacing_rows(const core::GroupSpacingResult& result, GroupVariant variant,
                                            const QString& lang, const QStringList& hole_types)
{
    const Wording w = wording_of(variant);
    const QString clause_en = w.clauses ? " (Clause 10-2-9-3)" : "";
    const QString clause_fa = w.clauses ? " (بند 10-2-9-3)" : "";
    std::vector<QStringList> rows;
    for (const core::GroupSpacingCheck& c : result.checks) {
        QString status;
        switch (c.status) {
        case core::SpacingStatus::Pass: status = pass_word(variant, lang); break;
        case core::SpacingStatus::Fail: status = fail_word(variant, lang); break;
        case core::SpacingStatus::Excessive: status = excessive_word(lang); break;
        }
        switch (c.kind) {
        case core::GroupCheckKind::NoBolts:
            rows.push_back({pick(lang, "No Bolts", "بدون پیچ"), status, "-", "-",
                            pick(lang, "Add at least one bolt", "حداقل یک پیچ اضافه کنید")});
            break;
        case core::GroupCheckKind::CentreDistance:
            rows.push_back({pair_label("Center-to-Center Distance", "فاصله مرکز تا مرکز", c.bolt, c.other, lang), status,
                            f2(c.value), "≥ " + f2(c.limit) + (w.notes ? " (3db)" : ""),
                            pick(lang, "Minimum center-to-center distance: 3 times smaller bolt diameter" + clause_en,
                                 "حداقل فاصله مرکز تا مرکز: 3 برابر قطر کوچک\u200cتر پیچ" + clause_fa)});
            break;
        case core::GroupCheckKind::NetDistance:
            rows.push_back({pair_label("Net Distance", "فاصله خالص", c.bolt, c.other, lang), status, f2(c.value),
                            "≥ " + f2(c.limit) + (w.notes ? " (db)" : ""),
                            pick(lang,
                                 QString("Minimum net distance between bolts: %1 to smaller bolt diameter")
                                         .arg(w.capital ? "Equal" : "equal") + clause_en,
                                 "حداقل فاصله خالص بین پیچ\u200cها: برابر قطر کوچک\u200cتر پیچ" + clause_fa)});
            break;
        case core::GroupCheckKind::MinEdgeDistance: {
            const QString increment = QString::number(static_cast<int>(c.increment));
            const QString tables_en = w.clauses ? " (Table 10-2-9-7, 10-2-9-8)" : "";
            const QString tables_fa = w.clauses ? " (جدول 10-2-9-7, 10-2-9-8)" : "";
            rows.push_back({bolt_label("Minimum Edge Distance", "حداقل فاصله تا لبه", c.bolt, lang), status,
                            f2(c.value), "≥ " + f2(c.limit),
                            pick(lang, "Minimum edge distance: 1.5db + C=" + increment + " mm" + tables_en,
                                 "حداقل فاصله تا لبه: 1.5db + C=" + increment + " mm" + tables_fa)});
            break;
        }
        case core::GroupCheckKind::HoleType:
            rows.push_back({bolt_label("Hole Type", "نوع سوراخ", c.bolt, lang), status,
                            hole_types.value(static_cast<int>(c.hole_type)),
                            pick(lang, "Oversized holes not allowed in pretensioned connections",
                                 "سوراخ بزرگ\u200cشده در اتصالات پیش\u200cتنیده مجاز نیست"),
                            pick(lang, "Clause J3.2 AISC", "بند J3.2 AISC")});
            break;
        case core::GroupCheckKind::MaxCentreDistance:
            rows.push_back({pair_label("Maximum Center-to-Center Distance", "حداکثر فاصله مرکز تا مرکز", c.bolt,
                                       c.other, lang),
                            status, f2(c.value), "≤ " + f2(c.limit),
                            pick(lang, "Maximum center-to-center distance" + clause_en + ": ",
                                 "حداکثر فاصله مرکز تا مرکز" + clause_fa + ": ") +
                                environment_condition(result.environment, w, lang)});
            break;
        case core::GroupCheckKind::MaxEdgeDistance:
            rows.push_back({bolt_label("Maximum Edge Distance", "حداکثر فاصله تا لبه", c.bolt, lang), status,
                            f2(c.value), "≤ " + f2(c.limit),
                            pick(lang, "Maximum edge distance" + clause_en + ": ", "حداکثر فاصله تا لبه" + clause_fa + ": ") +
                                environment_condition(result.environment, w, lang)});
            break;
        }
    }
    return rows;
}

}  // namespace kelvaron::calc::bolted::bolt_group
