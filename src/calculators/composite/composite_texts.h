#pragma once
// What the two composite section windows (the section calculator and the
// channel connector calculator) share: the held-table screen with a clear
// button and the Excel save, the texts of that screen and its size.
#include <QString>
#include <QWidget>

#include <vector>

#include "framework/window/calculator_window.h"
#include "framework/window/text_table.h"

namespace kelvaron::calc::composite {

// Two panels (scrolling inputs, a parameter/value table), the result held
// until the inputs change, recalculated on a language switch; the save
// proposes no name and stays silent when cancelled.
ui::WindowConfig held_table_config(const QString& folder_path);

// Language items, the save button, table headers, the common refusal, the
// save messages and the unequal left spacing label.
void add_held_table_texts(ui::TextTable& t);

// 90 % of the primary screen, centred on it.
void fill_most_of_screen(QWidget& window);

// A parameter/value row whose name and word value the screen shows in
// English in both languages; a save writes them in the language of the
// moment (a number is the same in both).
ui::ResultRow english_row(const QString& name_en, const QString& name_fa, const ui::RowValue& value);

// The steel I's plates as typed: one flange (bf, tf) for a symmetric
// section, else the top and the bottom flange; then the web thickness.
struct TypedPlates {
    bool symmetric = true;
    double bf = 0, tf = 0, bft = 0, tft = 0, bfb = 0, tfb = 0, tw = 0;
};
// Their rows, in that order, as english_row()s.
void add_plate_rows(std::vector<ui::ResultRow>& rows, const TypedPlates& p);

}  // namespace kelvaron::calc::composite
