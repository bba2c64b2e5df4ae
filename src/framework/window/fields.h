#pragma once
// The fields a calculator window declares: their kind, starting text, empty
// rule, visibility, enabled state and unit. A declaration returns a typed
// handle; the window reads its values through the handles, so a misspelt
// field cannot compile.
//
//   const NumberField b = number("b").label("Outer Width (B) (mm):", "عرض خارجی (B) (mm):");
//   const CheckField composite = check("composite").label("Composite", "مختلط").checked();
//   const NumberField e = number("e").empty_means(b);   // empty: the value of b
//   ...
//   double width = in[b];
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace kelvaron::ui {

class CalculatorWindow;

enum class FieldKind {
    Number,  // a line edit read with the one number reader
    Option,  // a selector whose items run in parallel in both languages
    Check,   // a check box carrying its own caption
    Text,    // a read-only line edit the window fills
};

// What an empty number field means.
enum class EmptyRule {
    Required,      // not a number: Calculate stays disabled
    Value,         // the declared value
    OtherField,    // the value of another number field
    Absent,        // no value: Inputs::has() is false, the field's own rule is not tested
};

struct FieldId {
    int index = -1;
};
struct NumberField : FieldId {};
struct OptionField : FieldId {};
struct CheckField : FieldId {};
struct TextField : FieldId {};

struct FieldDecl {
    FieldKind kind = FieldKind::Number;
    QString name;
    QString default_text;    // number and text fields
    bool default_checked = false;
    QString items_key;       // option: the text-table list of its items
    EmptyRule empty = EmptyRule::Required;
    double empty_value = 0.0;
    int empty_field = -1;
    QString unit;
    std::function<bool()> visible_when;  // empty: always shown
    std::function<bool()> enabled_when;  // empty: always enabled
    // The field's own rule on its value, and the text key saying why a value
    // is refused (empty: the window's error_invalid_input).
    std::function<bool(double)> accepts;
    QString refusal_key;
    bool caption_on_box = false;  // check box: its caption on the box, no label beside it
    bool editable = false;        // text field: typed by the user (a list the window reads itself)
    // Shown but switched off (disabled, neither read nor checked: it reads
    // as 0, as a hidden one) while this rule is false; empty: needed whenever
    // shown.
    std::function<bool()> needed_when;
    int tab = 0;                  // layout.field_tabs: the page the field stands on
    // The empty rule holds for live validation only: at Calculate an empty
    // field is not a number and fails as such.
    bool empty_fails_at_calculate = false;
};

// Sets the parts of one declaration; converts to its handle.
template <typename Handle>
class FieldBuilder {
public:
    FieldBuilder(CalculatorWindow* window, int index) : window_(window), index_(index) {}

    // Caption in both languages (text key <name>_label).
    FieldBuilder& label(const QString& en, const QString& fa);
    // Starting text of a number or text field.
    FieldBuilder& starts(const QString& text);
    // A check box that starts checked (or not).
    FieldBuilder& checked(bool on = true);
    // Option items in both languages (text key <name>_items), or an existing list.
    FieldBuilder& items(const QStringList& en, const QStringList& fa);
    FieldBuilder& items_key(const QString& key);
    FieldBuilder& unit(const QString& u);
    // An empty number field reads as `value`, or as the value of `other`.
    FieldBuilder& empty_means(double value);
    FieldBuilder& empty_means(NumberField other);
    // An empty number field is no value at all: Inputs::has() says so and
    // its own rule is not tested (a relation in inputs_valid decides).
    FieldBuilder& empty_is_absent();
    // The empty rule holds while validating only; at Calculate an empty
    // field fails as a text that is no number.
    FieldBuilder& empty_fails_at_calculate();
    // The field stays shown but is disabled and not read while `rule` is false
    // (a field a check box switches off). enabled_when, where also given, wins
    // for the enabled state.
    FieldBuilder& needed_when(std::function<bool()> rule);
    FieldBuilder& visible_when(std::function<bool()> rule);
    FieldBuilder& enabled_when(std::function<bool()> rule);
    // The value's own rule: greater than zero, zero or more, or any rule;
    // `refusal_key` names the text shown when it fails.
    // Above zero, and not shown as 0.00 (a flange of 1e-300 mm is refused as
    // a zero is).
    FieldBuilder& positive(const QString& refusal_key = QString());
    // Any number above zero: for a window that shows its numbers in their
    // shortest form (8e-05), where no positive value reads as zero.
    FieldBuilder& above_zero(const QString& refusal_key = QString());
    FieldBuilder& non_negative(const QString& refusal_key = QString());
    FieldBuilder& accepts(std::function<bool(double)> rule, const QString& refusal_key = QString());
    // A check box with its caption on the box instead of a label beside it.
    FieldBuilder& caption_on_box();
    // A text field the user types (such as a list of diameters), read by the
    // window itself; every edit re-validates.
    FieldBuilder& editable();
    // With layout.field_tabs: the field stands on tab `tab` (from 0).
    FieldBuilder& on_tab(int tab);

    operator Handle() const { return Handle{{index_}}; }

private:
    FieldDecl& decl() const;
    CalculatorWindow* window_;
    int index_;
};

// The values of the fields as read for one validation or calculation.
class Inputs {
public:
    double operator[](NumberField f) const { return number_at(f.index); }
    int operator[](OptionField f) const { return f.index >= 0 && f.index < int(options_.size()) ? options_[f.index] : 0; }
    bool operator[](CheckField f) const { return f.index >= 0 && f.index < int(checks_.size()) && checks_[f.index]; }
    QString operator[](TextField f) const { return f.index >= 0 && f.index < int(texts_.size()) ? texts_[f.index] : QString(); }
    // By field name, for windows that list their fields by name. A declared
    // field that was not read (hidden) reads as 0; a name no field has throws
    // std::out_of_range.
    double operator[](const QString& name) const;
    bool has(const QString& name) const;
    void set(const QString& name, double v);
    // Whether a shown number field's text read as a number (tolerant reading).
    bool readable(FieldId f) const
    {
        return f.index < 0 || f.index >= int(unreadable_.size()) || !unreadable_[f.index];
    }
    // The same values, options, checks and texts as `other`.
    bool same_as(const Inputs& other) const
    {
        return numbers_ == other.numbers_ && options_ == other.options_ && checks_ == other.checks_ &&
               texts_ == other.texts_ && extra_ == other.extra_;
    }

private:
    friend class CalculatorWindow;
    double number_at(int index) const;
    QHash<QString, int> names_;             // declared name -> field index
    std::vector<std::optional<double>> numbers_;
    std::vector<int> options_;
    std::vector<bool> checks_;
    std::vector<QString> texts_;
    std::vector<bool> unreadable_;
    QString first_unreadable_;              // the text of the first unreadable field
    QHash<QString, double> extra_;          // values set by name without a field
};

}  // namespace kelvaron::ui
