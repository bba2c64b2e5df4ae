#pragma once
// What the six nominal shear windows of the folder "Shear" share (10-2-6):
// the window frame (language row, one tab, inputs | guide pictures |
// results, pictures fitted into 350 x 250 frames that show a text where a
// file is missing, refusals in the error row without a box, no export), the
// texts they repeat (labels, table headers, row names, the states of the
// shear buckling ladder, the messages) and the way a core refusal turns
// into the error row.
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/common/rule_error.h"
#include "core/shear/plate_shear.h"
#include "core/shear/web_shear.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::shear {

// A text in both languages.
struct Words {
    QString en, fa;
};

// Field labels.
extern const Words kSectionTypeLabel, kDepthLabel, kWebThicknessLabel, kFlangeThicknessLabel,
    kStiffenerSpacingLabel, kELabel, kFyLabel;

// Result row names the windows repeat.
extern const Words kShearAreaRow, kWebSlendernessRow, kKvRow, kCompactLimitRow, kNonCompactLimitRow,
    kCv2Row, kVnRow, kStateRow;

// Starting texts of E and Fy.
inline const QString kDefaultE = "200000";
inline const QString kDefaultFy = "240";

enum class ResultColumns {
    Three,  // "Parameter", "Value", "Unit"
    Five,   // "Parameter", "Formula", "Calculation", "Value", "Unit"
};

// The frame of the family: folder "Shear", "فارسی" / "English" selector,
// narrow margins so that the three panels fit a 1366 x 768 screen, `frames`
// picture frames of 350 x 250, the results table (a fixed width, or 0: the
// width of its panel, which takes the spare width), refusals shown in the
// error row (the "Value" column) without a box, no save button.
ui::WindowConfig nominal_shear_config(int frames, ResultColumns columns, const QVector<int>& column_widths,
                                      int table_width);

// The texts every window of the family has: window title, table headers,
// row names, the invalid-input message, the missing-picture text and the
// words of the core refusals that reach a window as failures.
void add_family_texts(ui::TextTable& texts, const Words& title, ResultColumns columns,
                      const QList<Words>& row_names);

// The state of the shear buckling ladder in both languages.
Words ladder_state(::kelvaron::shear::ShearBucklingState state);

// Row `index` of param_names: the state and an empty unit cell. The state
// keeps the language of the calculation at a switch; a save would write it
// in the language of the moment.
ui::ResultRow state_row(int index, const Words& state);

// The eight rows of a ladder-based plate rule (10-2-6-3, 10-2-6-4): Aw,
// slenderness, kv, λp, λr, Cv2, Vn and the state.
std::vector<ui::ResultRow> plate_shear_rows(const ::kelvaron::shear::PlateShearResult& r);

// The English item `index` of an option list (the core parses the English text).
std::string english_item(const ui::TextTable& texts, const QString& items_key, int index);

// Runs a core rule. A refusal whose code is listed shows the paired text in
// the error row (no box); any other failure passes on. (A window declares
// such refusals with refuse(code, RefusalShows::RowOnly, key) instead.)
template <typename Rule>
auto refusing_as_row(Rule&& rule, std::initializer_list<std::pair<std::string_view, QString>> row_refusals)
    -> decltype(rule())
{
    try {
        return rule();
    } catch (const RuleError& e) {
        for (const auto& [code, text] : row_refusals)
            if (e.code() == code) throw ui::Refusal::row_only(text);
        throw;
    }
}

}  // namespace kelvaron::calc::shear
