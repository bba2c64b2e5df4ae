#pragma once
// What the two composite section windows (the section calculator and the
// channel connector calculator) share: the held-table screen with a clear
// button and the Excel save, the texts of that screen and its size.
#include <QString>
#include <QWidget>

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

}  // namespace kelvaron::calc::composite
