/*
 * Turns numbers, electrode choices, warnings and formulas into the strings the weld windows show,
 * and builds their style sheet. The number formatters at the top are used by the functions below,
 * so rounding happens in the text and the calculated values stay untouched. A warning passes
 * through warning_text, which picks one of two wordings by voice and, for the weld group, by
 * language. The electrode list and fue_choice both rely on the order of one core table.
 */
#include "calculators/welded/connection_welded/weld_texts.h"

#include <algorithm>

#include "core/common/numbers.h"

namespace kelvaron::calc::welded::connection_welded {

namespace core = ::kelvaron::welded;

QString one(double x) { return QString::fromStdString(format_fixed(x, 1)); }
QString two(double x) { return QString::fromStdString(format_fixed(x, 2)); }
QString whole(double x) { return QString::fromStdString(format_fixed(x, 0)); }

// The items follow the order of kElectrodeStrengths, because fue_choice uses the selected index to
// look up the same table. Sorting or filtering here would select the wrong electrode.
QStringList electrode_items()
{
    QStringList items;
    // The length is passed explicitly, so the name does not have to end in a null character.
    for (const auto& e : core::kElectrodeStrengths)
        items << QString::fromLatin1(e.name.data(), static_cast<int>(e.name.size()));
    return items;
}

core::FueChoice fue_choice(bool custom, int electrode_index, double custom_Fue)
{
    core::FueChoice c;
    const int last = static_cast<int>(core::kElectrodeStrengths.size()) - 1;
    // The index is clamped into the table: -1, which a Qt combo box reports when nothing is
    // selected, becomes the first entry, and an index past the end becomes the last. The table
    // must not be empty, as clamp needs an upper bound of at least 0.
    c.electrode = core::kElectrodeStrengths[static_cast<std::size_t>(std::clamp(electrode_index, 0, last))].electrode;
    c.custom = custom;
    // A typed strength counts only with the custom flag; otherwise it is zeroed so that a leftover
    // number is not carried along.
    c.custom_Fue = custom ? custom_Fue : 0.0;
    return c;
}

namespace {

QString fillet_warning(const core::WeldWarning& w)
{
    // The size messages use the leg and the minimum-length message uses the direction. A subject
    // other than LegA2 reads "a1", and one other than Transverse reads "Longitudinal".
    const QString leg = w.subject == core::WarningSubject::LegA2 ? "a2" : "a1";
    const QString length = w.subject == core::WarningSubject::Transverse ? "Transverse" : "Longitudinal";
    switch (w.kind) {
    case core::WarningKind::TooSmall:
        return QString("Weld size %1 too small. Minimum required: %2 mm").arg(leg, one(w.value));
    case core::WarningKind::ExceedsThickness:
        return QString("Weld size %1 exceeds plate thickness: %2 mm").arg(leg, one(w.value));
    case core::WarningKind::TooLarge:
        return QString("Weld size %1 too large. Maximum allowed: %2 mm").arg(leg, one(w.value));
    case core::WarningKind::TooShort:
        return QString("%1 weld length too short. Minimum required: %2 mm").arg(length, one(w.value));
    case core::WarningKind::Reduced:
        return QString("Longitudinal length reduced by beta=%1 due to L > 100a1").arg(two(w.value));
    case core::WarningKind::Capped:
        return QString("Longitudinal length reduced to the effective length 180a1 (Le/L = 180a1/L = %1) due to L > 300a1")
            .arg(two(w.value));
    }
    // Reached only by a kind that no case handles; the warning then has an empty text.
    return {};
}

QString group_warning(const core::WeldWarning& w, bool persian)
{
    switch (w.kind) {
    case core::WarningKind::TooSmall:
        // The language is chosen before arg() fills in the number, so both wordings must keep the
        // %1.
        return (persian ? QString("اندازه جوش خیلی کوچک است. حداقل مورد نیاز: %1 میلی\u200cمتر")
                        : QString("Weld size too small. Minimum required: %1 mm"))
            .arg(one(w.value));
    case core::WarningKind::ExceedsThickness:
        return (persian ? QString("اندازه جوش از ضخامت ورق بیشتر است: %1 میلی\u200cمتر")
                        : QString("Weld size exceeds plate thickness: %1 mm"))
            .arg(one(w.value));
    case core::WarningKind::TooLarge:
        return (persian ? QString("اندازه جوش خیلی بزرگ است. حداکثر مجاز: %1 میلی\u200cمتر")
                        : QString("Weld size too large. Maximum allowed: %1 mm"))
            .arg(one(w.value));
    case core::WarningKind::TooShort:
        // The Persian weld-group window tests no minimum length.
        return QString("Weld length too short. Minimum required: %1 mm").arg(one(w.value));
    case core::WarningKind::Reduced:
        return (persian ? QString("طول جوش با ضریب بتا=%1 کاهش یافت زیرا L > 100a")
                        : QString("Weld length reduced by beta=%1 due to L > 100a"))
            .arg(two(w.value));
    // Here the value is a ratio, not a length, hence two decimals: a = 6 and L = 2000 give
    // 1080/2000 = 0.54.
    case core::WarningKind::Capped:
        return (persian ? QString("طول جوش به طول مؤثر 180a کاهش یافت (Le/L = 180a/L = %1) زیرا L > 300a")
                        : QString("Weld length reduced to the effective length 180a (Le/L = 180a/L = %1) due to L > 300a"))
            .arg(two(w.value));
    }
    return {};
}

}  // namespace

// The fillet weld voice ignores the language and is in English; in the other voice only "fa"
// selects Persian.
QString warning_text(const core::WeldWarning& w, WarningVoice voice, const QString& language)
{
    if (voice == WarningVoice::FilletWeld) return fillet_warning(w);
    return group_warning(w, language == "fa");
}

QString effective_length_formula() { return "L, or β·L if L > 100a (at most 180a)"; }

QString effective_length_values(const core::LongWeldReduction& r)
{
    // The cap goes first because a capped length can also count as reduced. A reduction with β = 1
    // changes nothing and falls through to the plain L line. With β = 0.90 and L = 900 the text is
    // "β·L = 0.90·900.0 = 810.0".
    if (r.capped) return QString("180·a = 180·%1 = %2").arg(one(r.a), one(r.Le));
    if (r.reduced && r.beta < 1.0) return QString("β·L = %1·%2 = %3").arg(two(r.beta), one(r.L), one(r.Le));
    return QString("L = %1 = %2").arg(one(r.L), one(r.Le));
}

QString torsion_x_formula() { return "-Tu·1000·y/J"; }
QString torsion_y_formula() { return "Tu·1000·x/J"; }

// The parentheses keep the leading minus apart from the signs of Tu and y: Tu = -5 and y = -100
// read "-(-5.0)·1000·(-100.0)/J", with J already formatted by the caller.
QString torsion_x_values(const core::StressPoint& p, double Tu, const QString& J)
{
    return "-(" + one(Tu) + ")·1000·(" + one(p.y) + ")/" + J;
}

QString torsion_y_values(const core::StressPoint& p, double Tu, const QString& J)
{
    return one(Tu) + "·1000·(" + one(p.x) + ")/" + J;
}

QString point_text(const core::StressPoint& p) { return "x = " + one(p.x) + ", y = " + one(p.y); }

// The rule for disabled inputs is always present, and each flag appends its button's colours. The
// disabled rule of the export button comes after its hover rule so that grey wins when both apply.
QString weld_look(bool blue_export, bool red_reset)
{
    QString sheet = "QLineEdit:disabled, QComboBox:disabled { background-color: #E2E8F0; color: #6B7280; }\n";
    if (blue_export)
        sheet += "QWidget#central_widget QPushButton#save_excel_button { background-color: #2563EB; }\n"
                 "QWidget#central_widget QPushButton#save_excel_button:hover { background-color: #1D4ED8; }\n"
                 "QWidget#central_widget QPushButton#save_excel_button:disabled "
                 "{ background-color: #E2E8F0; color: #6B7280; }\n";
    if (red_reset)
        sheet += "QWidget#central_widget QPushButton#clear_button { background-color: #DC2626; }\n"
                 "QWidget#central_widget QPushButton#clear_button:hover { background-color: #B91C1C; }\n";
    return sheet;
}

}  // namespace kelvaron::calc::welded::connection_welded
