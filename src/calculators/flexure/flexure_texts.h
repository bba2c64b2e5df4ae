#pragma once
// Texts that the moment windows of the folder "Mp-Moment/10-2-5" repeat: the
// element classes and limit states of the lateral-torsional rule, the common
// refusal, the results headers and the inputs of the I sections with unequal
// flanges.
#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <vector>

#include "core/common/rule_error.h"
#include "core/flexure/element_status.h"
#include "core/flexure/lateral_torsional_buckling.h"
#include "framework/window/calculator_window.h"
#include "framework/window/text_table.h"

namespace kelvaron::calc::flexure {

// "Compact" / "فشرده", "Non-compact" / "غیرفشرده", "Slender" / "لاغر"
// (`capital_c`: "Non-Compact", as the classification window writes it).
QString element_status_word(kelvaron::flexure::ElementStatus s, const QString& language, bool capital_c = false);

// "Yielding" / "تسلیم", "Inelastic Lateral-Torsional Buckling" / ..., as the
// plastic moment calculator names the three ranges.
QString limit_state_word(kelvaron::flexure::LimitState s, const QString& language);

// The three ranges as the built-up I windows name them ("Lateral-torsional
// buckling (inelastic)").
QString lateral_state_word(kelvaron::flexure::LimitState s, const QString& language);

// The same words as the values of result rows, in both languages.
ui::RowValue element_status_value(kelvaron::flexure::ElementStatus s, bool capital_c = false);
ui::RowValue limit_state_value(kelvaron::flexure::LimitState s);
ui::RowValue lateral_state_value(kelvaron::flexure::LimitState s);

// "Please enter positive and valid values." and the three column headers.
void add_moment_texts(ui::TextTable& t);

// Refusals of the core rules that the moment windows show with texts of their
// own (key "error_" + code).
void add_rule_refusal_texts(ui::TextTable& t);

// The folder and screen of the windows that draw the section beside the
// inputs (plastic moment, custom and unequal-flange I): results in a 450 px
// table, labels above their inputs in a scrolling panel, a picture frame of
// the 350 x 450 drawing's proportions.
ui::WindowConfig picture_section_config(ui::Flow flow);

// The nominal moment windows of single section families (minor axis, hollow,
// tee and solid sections): the same screen, no export.
ui::WindowConfig nominal_moment_config();

// A rule's refusal shown with the window's own text: the text filled with
// the refusal's numbers (two decimals) in the box and in the error row.
ui::Refusal rule_refusal(const QString& text, const RuleError& e);

// Runs a core rule; a refusal whose code is one of `codes` is shown with the
// window's text "error_" + code (see rule_refusal), any other passes on.
template <class Rule>
auto refusing_with_texts(const ui::CalculatorWindow& w, std::initializer_list<const char*> codes, Rule rule)
    -> decltype(rule())
{
    try {
        return rule();
    } catch (const RuleError& e) {
        for (const char* code : codes) {
            if (e.code() == code) throw rule_refusal(w.t("error_" + QString(code)), e);
        }
        throw;
    }
}

// The window's text for an element class: the keys of compact, non-compact
// and slender, in this order.
QString status_text(const ui::CalculatorWindow& w, kelvaron::flexure::ElementStatus s, const std::array<const char*, 3>& keys);
// The same as the value of a result row, in both languages.
ui::RowValue status_value(const ui::CalculatorWindow& w, kelvaron::flexure::ElementStatus s,
                          const std::array<const char*, 3>& keys);
// The window's text of `key` as the value of a result row, in both languages.
ui::RowValue text_value(const ui::CalculatorWindow& w, const QString& key);

// A result's value with its unit ("" for none).
struct ParamValue {
    ui::RowValue value;
    QString unit;
};
// One declared row per value, named by item i of the list "param_names":
// the table formats each value, a state follows the language, the workbook
// holds the numbers as numbers.
std::vector<ui::ResultRow> param_rows(const std::vector<ParamValue>& values);

// "The wall thickness t = {} mm must be less than half of ..." for the
// hollow sections' refusal "wall_too_thick".
void add_wall_refusal_text(ui::TextTable& t);

// The labels of E and Fy in the nominal moment windows.
struct LabelText {
    const char* en;
    const char* fa;
};
inline constexpr LabelText kElasticityLabel{"Modulus of Elasticity (E) (MPa):", "مدول الاستیسیته (E) (MPa):"};
inline constexpr LabelText kYieldLabel{"Yield Stress (Fy) (MPa):", "تنش تسلیم (Fy) (MPa):"};

}  // namespace kelvaron::calc::flexure
