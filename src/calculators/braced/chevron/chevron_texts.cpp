/*
 * Turns the designer's option enums, numbers, warnings and refusals into the strings it shows:
 * English for the option items, Persian for the warnings and most refusals. Each item list is a
 * constant built on first use, and the text_of overloads pick from it by a fixed position, so a
 * list and its overload have to change together. Computed warnings go through warning_text, which
 * fills placeholders from the warning's values by position. Exceptions enter at failure_of, which
 * hands a RuleError to failure_text and words the rest itself.
 */
#include "calculators/braced/chevron/chevron_texts.h"

#include <cmath>
#include <new>

#include "core/common/numbers.h"

namespace kelvaron::calc::braced::chevron::texts {

namespace {
// Rule values travel as doubles, so a first value of 3.0 is cut to a whole number and shown as
// "3". Without values the result is empty and the message keeps a gap at its placeholder.
QString index_text(const RuleError& e)
{
    return e.values().empty() ? QString() : QString::number(static_cast<long long>(e.values()[0]));
}
}  // namespace

QString record_text(const kelvaron::braced::Number& value)
{
    // The test for an absent number must come first, since isfinite dereferences it. NaN and the
    // infinities also give an empty text.
    if (!value || !std::isfinite(*value)) return QString();
    return QString::fromStdString(format_shortest(*value));
}

QString two(double value) { return QString::fromStdString(format_fixed(value)); }

// Defines an accessor whose list is a function-local static: built at the first call, so it is
// ready even for code that runs during static initialisation, and returned by reference without a
// copy. The variadic parameter takes the whole comma-separated item list.
#define ITEMS(name, ...)                                  \
    const QStringList& name()                             \
    {                                                     \
        static const QStringList items{__VA_ARGS__};      \
        return items;                                     \
    }
ITEMS(support_items, "Pinned-Pinned", "Fixed-Fixed")
ITEMS(system_items, "OCBF", "SCBF")
ITEMS(brace_type_items, "V", "Invert V", "Modify Brace")
ITEMS(role_items, "lower", "upper")
ITEMS(input_type_items, "Single Angle", "Box-HSS", "I-Section", "Channel")
ITEMS(section_type_items, "1.15", "1.20", "1.25")
ITEMS(connection_items, "Longer Leg - Flat Truss", "Shorter Leg - Flat Truss")
ITEMS(axis_items, "X-Axis", "Y-Axis")
ITEMS(qu_type_items, "Direct", "Indirect")
ITEMS(length_mode_items, "Automatic", "Manual")
ITEMS(load_mode_items, "Manual Input", "Without Vertical Component", "With Vertical Component")
ITEMS(earthquake_items, QString::fromUtf8("With \u03A90"), QString::fromUtf8("Without \u03A90"))
ITEMS(lateral_system_items, QString::fromUtf8("Steel Moment Frame (\u03A90=3)"),
      QString::fromUtf8("Steel Braced Frame (\u03A90=2)"), QString::fromUtf8("Dual/Combined System (\u03A90=2.5)"))
#undef ITEMS

QString text_of(kelvaron::braced::SupportType v) { return support_items()[v == kelvaron::braced::SupportType::PinnedPinned ? 0 : 1]; }
// The enums mapped by one comparison give the second item for whatever is not the first value, so
// a value added to such an enum would silently show the second text; turn the comparison into a
// switch then.
QString text_of(kelvaron::braced::SystemType v) { return system_items()[v == kelvaron::braced::SystemType::OCBF ? 0 : 1]; }
// Without a default label a compiler can warn when an enumerator has no case. The empty string
// after the switch serves only values outside the enumerators listed.
QString text_of(kelvaron::braced::BraceType v)
{
    switch (v) {
    case kelvaron::braced::BraceType::V: return brace_type_items()[0];
    case kelvaron::braced::BraceType::InvertV: return brace_type_items()[1];
    case kelvaron::braced::BraceType::ModifyBrace: return brace_type_items()[2];
    }
    return QString();
}
// None has no item in the list, so positions start at Lower = 0 and do not follow the order of
// these cases.
QString text_of(kelvaron::braced::ModifyRole v)
{
    switch (v) {
    case kelvaron::braced::ModifyRole::None: return QString();
    case kelvaron::braced::ModifyRole::Lower: return role_items()[0];
    case kelvaron::braced::ModifyRole::Upper: return role_items()[1];
    }
    return QString();
}
// Manual is worded here because input_type_items does not list it; the list therefore starts with
// SingleAngle at position 0.
QString text_of(kelvaron::braced::InputType v)
{
    switch (v) {
    case kelvaron::braced::InputType::Manual: return QStringLiteral("Manual");
    case kelvaron::braced::InputType::SingleAngle: return input_type_items()[0];
    case kelvaron::braced::InputType::BoxHSS: return input_type_items()[1];
    case kelvaron::braced::InputType::ISection: return input_type_items()[2];
    case kelvaron::braced::InputType::Channel: return input_type_items()[3];
    }
    return QString();
}
QString text_of(kelvaron::braced::AngleLeg v) { return connection_items()[v == kelvaron::braced::AngleLeg::LongerLeg ? 0 : 1]; }
QString text_of(kelvaron::braced::Axis v) { return axis_items()[v == kelvaron::braced::Axis::X ? 0 : 1]; }
QString text_of(kelvaron::braced::QuType v) { return qu_type_items()[v == kelvaron::braced::QuType::Direct ? 0 : 1]; }
QString text_of(kelvaron::braced::LengthMode v) { return length_mode_items()[v == kelvaron::braced::LengthMode::Automatic ? 0 : 1]; }
QString text_of(kelvaron::braced::LoadCombinationMode v)
{
    switch (v) {
    case kelvaron::braced::LoadCombinationMode::ManualInput: return load_mode_items()[0];
    case kelvaron::braced::LoadCombinationMode::WithoutVertical: return load_mode_items()[1];
    case kelvaron::braced::LoadCombinationMode::WithVertical: return load_mode_items()[2];
    }
    return QString();
}
// The two texts are written here directly, with no item list behind them.
QString text_of(kelvaron::braced::SystemTypeMode v)
{
    return v == kelvaron::braced::SystemTypeMode::Same ? QStringLiteral("Same System") : QStringLiteral("Different Systems");
}
QString text_of(seismic::EarthquakeType v)
{
    return earthquake_items()[v == seismic::EarthquakeType::WithOverstrength ? 0 : 1];
}
QString text_of(seismic::LateralSystem v)
{
    switch (v) {
    case seismic::LateralSystem::SteelMomentFrame: return lateral_system_items()[0];
    case seismic::LateralSystem::SteelBracedFrame: return lateral_system_items()[1];
    case seismic::LateralSystem::DualSystem: return lateral_system_items()[2];
    }
    return QString();
}

// Compares the two-decimal texts and not the doubles, so a ratio with a small rounding error still
// finds its item: 1.2 and 1.2001 both become "1.20" and match. A ratio of 1.3 gives "1.30",
// matches nothing and falls through to its shortest form, "1.3".
QString section_type_text(double ry)
{
    for (const QString& t : section_type_items())
        if (t.toStdString() == format_fixed(ry)) return t;
    return QString::fromStdString(format_shortest(ry));
}

// The kind selects the sentence and w.values fills it by position, so whoever raises a warning
// must store its values in the order used here. For the slenderness kinds that is the computed
// ratio, then the limit: values 35.2 and 30 show as 35.20 and 30.00.
QString warning_text(const kelvaron::braced::Warning& w)
{
    using K = kelvaron::braced::WarningKind;
    // A value the warning does not carry reads as "0.00" instead of an access past the end of the
    // vector.
    auto v = [&w](std::size_t i) { return i < w.values.size() ? two(w.values[i]) : two(0); };
    // Used for storey numbers, which also arrive as doubles: 3.0 shows as "3" and not "3.00"; a
    // fraction would be cut off.
    auto whole = [&w](std::size_t i) {
        return i < w.values.size() ? QString::number(static_cast<long long>(w.values[i])) : QStringLiteral("0");
    };
    switch (w.kind) {
    case K::web_slenderness:
        return QString::fromUtf8("نسبت لاغری موضعی جان (h/tw = %1) از حد مجاز (%2) بیشتر است.").arg(v(0), v(1));
    case K::flange_slenderness:
        return QString::fromUtf8("نسبت لاغری موضعی بال (b/tf = %1) از حد مجاز (%2) بیشتر است.").arg(v(0), v(1));
    case K::angle_leg_slenderness:
        return QString::fromUtf8("نسبت لاغری موضعی نبشی (%1) از حد مجاز (%2) بیشتر است.").arg(v(0), v(1));
    case K::box_wall_slenderness:
        return QString::fromUtf8("نسبت لاغری موضعی (h/t = %1) از حد مجاز (%2) بیشتر است.").arg(v(0), v(1));
    case K::slenderness_above_limit:
        return QString::fromUtf8("نسبت لاغری (KL/r = %1) از حد مجاز (%2) بیشتر است.").arg(v(0), v(1));
    case K::fcre_not_positive: return QString::fromUtf8("مقدار Fcre (%1 MPa) نامعتبر است.").arg(v(0));
    case K::height_not_positive:
        return QString::fromUtf8("ارتفاع (h = %1 mm) نامعتبر است (باید مثبت باشد).").arg(v(0));
    case K::beam_span_not_positive:
        return QString::fromUtf8("طول تیر (L_beam = %1 mm) نامعتبر است (باید مثبت باشد).").arg(v(0));
    case K::manual_brace_length_not_positive:
        return QString::fromUtf8("مقدار دستی L_brace (%1 mm) نامعتبر است (باید مثبت باشد).").arg(v(0));
    case K::automatic_brace_length_not_positive:
        return QString::fromUtf8("مقدار محاسبه\u200cشده L_brace (%1 mm) نامعتبر است (نیاز به h و L_beam مثبت).")
            .arg(v(0));
    case K::brace_length_fallback:
        // The placeholder takes only the rejected length. The 1.0 mm fallback is part of the
        // sentence, so it has to be edited here if the rule's fallback changes.
        return QString::fromUtf8("مقدار محاسبه\u200cشده L_brace_auto (%1 mm) نامعتبر است، از مقدار پیش\u200cفرض 1.0 mm "
                                 "استفاده شد.")
            .arg(v(0));
    case K::radius_not_positive:
        return QString::fromUtf8("شعاع ژیراسیون (rx = %1, ry = %2) نامعتبر است (باید مثبت باشد).").arg(v(0), v(1));
    case K::yield_stress_not_positive:
        return QString::fromUtf8("تنش تسلیم (Fy = %1 MPa) نامعتبر است (باید مثبت باشد).").arg(v(0));
    case K::area_not_positive:
        return QString::fromUtf8("سطح مقطع (Ag = %1 mm^2) نامعتبر است (باید مثبت باشد).").arg(v(0));
    case K::scbf_fcre_not_positive:
        return QString::fromUtf8("مقدار Fcre (%1 MPa) نامعتبر است (باید مثبت باشد برای SCBF).").arg(v(0));
    case K::brace_strength_not_computed:
        return QString::fromUtf8("مقاومت فشاری مهاربند محاسبه نشد؛ نیروهای مهاربند تشکیل نشدند.");
    case K::modify_role_missing: return QString::fromUtf8("نقش Modify Brace () نامعتبر است.");
    case K::upper_brace_forces_not_computed:
        return QString::fromUtf8("نیروهای مهاربند طبقه بالایی محاسبه نشدند.");
    case K::fixed_supports_not_computed:
        return QString::fromUtf8("نیروهای تیر فقط برای مهاربند با تکیه\u200cگاه مفصلی (Pinned-Pinned) محاسبه می\u200cشوند.");
    case K::upper_column_shear_unavailable:
        return QString::fromUtf8("برش ستون طبقه بالایی در دست نیست؛ Vcol این طبقه داده نمی\u200cشود.");
    case K::zero_forces:
        return QString::fromUtf8("هشدار: Mb_req، Vu، Nu و Vcol صفر هستند. لطفاً ورودی\u200cها و هشدارهای beam_forces را "
                                 "بررسی کنید.");
    case K::beam_capacity_not_computed:
        return QString::fromUtf8("Z_b (%1) یا F_yb (%2) تیر مثبت نیست؛ φMn محاسبه نشد.").arg(v(0), v(1));
    case K::modify_pair_formed:
        // Both placeholders occur twice, and arg() replaces each occurrence of a number, so two
        // arguments are enough: values 2 and 3 name storey 2 as lower and storey 3 as upper in
        // both halves.
        return QString::fromUtf8("طبقات %1 و %2 به دلیل الگوی Invert V و V به Modify Brace تغییر کردند. نقش\u200cها: "
                                 "طبقه %1 = lower، طبقه %2 = upper")
            .arg(whole(0), whole(1));
    }
    // A kind without a case above shows its code, so the warning still appears.
    return QString::fromStdString(std::string(kelvaron::braced::warning_code(w.kind)));
}

// Codes are compared as exact strings, so renaming one where it is thrown drops its message to the
// general forms at the end. The exact tests have to stay ahead of the suffix test:
// "height_or_span_not_positive" and "yield_or_area_not_positive" end in the same suffix and would
// otherwise lose their own Persian sentences.
QString failure_text(const RuleError& e)
{
    const std::string& c = e.code();
    if (c == "height_or_span_not_positive") return QString::fromUtf8("مقادیر h و L_beam باید مثبت باشند");
    if (c == "yield_or_area_not_positive") return QString::fromUtf8("مقادیر Fy و Ag باید مثبت باشند");
    if (c == "insert_index_invalid")
        return QString::fromUtf8("اندیس نامعتبر %1 برای درج طبقه").arg(index_text(e));
    if (c == "update_index_invalid")
        return QString::fromUtf8("اندیس نامعتبر %1 برای به\u200cروزرسانی طبقه").arg(index_text(e));
    if (c == "delete_index_invalid")
        return QString::fromUtf8("اندیس نامعتبر %1 برای حذف طبقه").arg(index_text(e));
    if (c == "floor_count_above_bound") return floor_list_full_text();
    if (c == "floor_count_invalid")
        return QString::fromUtf8("تعداد طبقات باید حداقل 1 باشد (%1 داده شد).").arg(index_text(e));
    if (c == "floor_index_invalid") return QStringLiteral("Invalid floor index: %1").arg(index_text(e));
    if (c == "value_not_finite") return QStringLiteral("A value of the floor is not a finite number.");
    // A section dimension or material value the section rules refuse.
    const std::string suffix = "_not_positive";
    // The code must be longer than the suffix, which leaves at least one character for the name
    // and keeps the subtraction of the unsigned sizes from wrapping around.
    if (c.size() > suffix.size() && c.compare(c.size() - suffix.size(), suffix.size(), suffix) == 0) {
        // What precedes the suffix is shown as the quantity's name: "Fy_not_positive" with the
        // value 0 gives "Fy must be a positive number (0.00).", and without a value the bracket is
        // left out.
        const QString name = QString::fromStdString(c.substr(0, c.size() - suffix.size()));
        return e.values().empty() ? name + " must be a positive number."
                                  : QStringLiteral("%1 must be a positive number (%2).").arg(name, two(e.values()[0]));
    }
    // An unrecognised code is shown as it is, followed by its values: a code "x" with 1 and 2.5
    // gives "x 1.00 2.50".
    QString text = QString::fromStdString(c);
    for (double v : e.values()) text += " " + two(v);
    return text;
}

// Tells the kinds apart by the exception's dynamic type, so callers must catch by reference and
// pass that on; a copy made as std::exception would lose the type and with it the message.
QString failure_of(const std::exception& e)
{
    if (const auto* refusal = dynamic_cast<const RuleError*>(&e)) return failure_text(*refusal);
    // The sentence also tells the user that the storeys are unchanged, so it suits only operations
    // that leave the list as it was when memory runs out.
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return QString::fromUtf8("حافظه کافی نبود؛ کار انجام نشد و طبقات بدون تغییر ماندند.");
    // Copies the message into the returned string, which therefore may outlive the exception.
    return QString::fromUtf8(e.what());
}

QString floor_list_full_text()
{
    // The bound is filled in from kMaxFloors, so the sentence follows a change of that constant.
    return QString::fromUtf8("فهرست طبقات حداکثر %1 طبقه دارد؛ برای افزودن طبقه\u200cای دیگر، ابتدا یکی را حذف کنید.")
        .arg(kelvaron::braced::kMaxFloors);
}

// `room` is the largest count still accepted and is printed without a check; below 1 the sentence
// would name an empty range, so a full list calls for floor_list_full_text instead.
QString copy_count_refusal(int room)
{
    // Chained arg() calls fill the lowest placeholder left, so `room` must come before the bound;
    // swapped, the two numbers would change places.
    return QString::fromUtf8("«تعداد طبقات مشابه» باید عدد صحیحی از 1 تا %1 باشد (فهرست حداکثر %2 طبقه دارد).")
        .arg(room)
        .arg(kelvaron::braced::kMaxFloors);
}

// Invalid has a word of its own, so an empty result can only come from a value outside the three
// states.
QString state_text(compression::BucklingState s)
{
    switch (s) {
    case compression::BucklingState::Inelastic: return QString::fromUtf8("کمانش غیرالاستیک");
    case compression::BucklingState::Elastic: return QString::fromUtf8("کمانش الاستیک");
    case compression::BucklingState::Invalid: return QString::fromUtf8("نامعتبر");
    }
    return QString();
}

}  // namespace kelvaron::calc::braced::chevron::texts
