// The sentences of values that cannot be shown, one per quantity and cause.
#include "framework/window/non_finite_text.h"

#include <QRegularExpression>

#include "framework/window/text_table.h"

namespace kelvaron::ui {

namespace {

// Both names are UTF-8 bytes, which quantity_name() decodes. The English one starts in lower case
// so that it can stand inside a sentence; non_finite_sentence() raises its first letter when it
// opens one.
struct Name {
    const char* en;
    const char* fa;
};

Name name_of(Quantity quantity)
{
    // Without a default label, a compiler that checks switches over enums can report a Quantity
    // that has no name here.
    switch (quantity) {
    case Quantity::Result: return {"the result", "نتیجه"};
    case Quantity::SectionArea: return {"the section area", "مساحت مقطع"};
    case Quantity::SecondMoment: return {"the moment of inertia", "ممان اینرسی"};
    case Quantity::TorsionConstant: return {"the torsion constant", "ثابت پیچشی"};
    case Quantity::SectionModulus: return {"the section modulus", "اساس مقطع"};
    case Quantity::RadiusOfGyration: return {"the radius of gyration", "شعاع ژیراسیون"};
    case Quantity::NeutralAxis: return {"the position of the neutral axis", "موقعیت تار خنثی"};
    case Quantity::Slenderness: return {"the slenderness ratio", "نسبت لاغری"};
    case Quantity::SlendernessLimit: return {"the slenderness limits", "حدود لاغری"};
    case Quantity::Ratio: return {"a ratio of the inputs", "یکی از نسبت\u200cهای ورودی\u200cها"};
    case Quantity::Coefficient: return {"a coefficient of the rule", "یکی از ضرایب رابطه"};
    case Quantity::Stress: return {"the stress", "تنش"};
    case Quantity::Strength: return {"the strength", "مقاومت"};
    case Quantity::AxialStrength: return {"the axial strength", "مقاومت محوری"};
    case Quantity::ShearStrength: return {"the shear strength", "مقاومت برشی"};
    case Quantity::FlexuralStrength: return {"the flexural strength", "مقاومت خمشی"};
    case Quantity::TorsionalStrength: return {"the torsional strength", "مقاومت پیچشی"};
    case Quantity::BearingStrength: return {"the bearing strength", "مقاومت اتکایی"};
    case Quantity::ConnectorStrength: return {"the shear connector strength", "مقاومت برش\u200cگیر"};
    case Quantity::Force: return {"the force", "نیرو"};
    case Quantity::Moment: return {"the moment", "لنگر"};
    case Quantity::Length: return {"a length", "یکی از طول\u200cها"};
    case Quantity::Deflection: return {"the deflection", "خیز"};
    case Quantity::Frequency: return {"the natural frequency", "فرکانس طبیعی"};
    case Quantity::ElasticModulus: return {"the modulus of elasticity", "مدول الاستیسیته"};
    }
    // Reached only by a value that matches no case; it then reads like Quantity::Result.
    return {"the result", "نتیجه"};
}

}  // namespace

QString quantity_name(Quantity quantity, const QString& language)
{
    const Name n = name_of(quantity);
    return pick(language, QString::fromUtf8(n.en), QString::fromUtf8(n.fa));
}

// Each cause sets a pair of templates in which {} marks the place of the quantity's name. pick()
// takes the template of the language and fill() gets it together with the name, so a new cause
// needs both texts.
QString non_finite_sentence(Quantity quantity, NonFiniteCause cause, const QString& language)
{
    QString en, fa;
    switch (cause) {
    case NonFiniteCause::TooLarge:
        en = "{} cannot be computed for these inputs: a value is too large.";
        fa = "{} برای این ورودی\u200cها قابل محاسبه نیست: مقداری بیش از حد بزرگ است.";
        break;
    case NonFiniteCause::Undefined:
        en = "{} cannot be computed for these inputs: a value has no defined result "
             "(a division by zero or the root of a negative number).";
        fa = "{} برای این ورودی\u200cها قابل محاسبه نیست: مقداری تعریف\u200cنشده است "
             "(تقسیم بر صفر یا جذر عدد منفی).";
        break;
    case NonFiniteCause::TooLongToShow:
        en = "{} cannot be shown for these inputs: its number is too large to read.";
        fa = "{} برای این ورودی\u200cها قابل نمایش نیست: عدد آن بیش از حد بزرگ است.";
        break;
    }
    QString name = quantity_name(quantity, language);
    // Only the English name changes, "the stress" to "The stress", as Persian has no capitals. The
    // emptiness test comes first because name[0] needs a character to stand on.
    if (language == "en" && !name.isEmpty()) name[0] = name[0].toUpper();
    return fill(pick(language, en, fa), name);
}

QString non_finite_sentence(const NonFiniteValue& failure, const QString& language)
{
    return non_finite_sentence(failure.quantity(), failure.cause(), language);
}

// Works on the finished text of a cell, which does not tell the quantity, so both refusals name
// Quantity::Result. Returning without a throw means that the cell may be shown.
void require_showable(const QString& cell)
{
    // Both patterns are static, so they are built once, on the first call. The word boundaries let
    // "information" pass while "-inf" and "NaN mm" match.
    static const QRegularExpression non_finite("\\b(inf|infinity|nan)\\b", QRegularExpression::CaseInsensitiveOption);
    // One digit more than the limit: were the limit 15, a run of 16 digits would match and a run
    // of 15 would not.
    static const QRegularExpression long_number(QStringLiteral("[0-9]{%1,}").arg(kMostShownIntegerDigits + 1));
    // The plain searches spare most cells the regular expression; "infinity" needs no search of
    // its own since it contains "inf".
    if ((cell.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
         cell.contains(QLatin1String("nan"), Qt::CaseInsensitive)) &&
        non_finite.match(cell).hasMatch())
        throw NonFiniteValue(Quantity::Result, NonFiniteCause::TooLarge);
    // A cell no longer than the limit cannot hold a longer run of digits, so its length settles it
    // without a match.
    if (cell.size() > kMostShownIntegerDigits && long_number.match(cell).hasMatch())
        throw NonFiniteValue(Quantity::Result, NonFiniteCause::TooLongToShow);
}

}  // namespace kelvaron::ui
