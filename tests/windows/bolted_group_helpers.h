#pragma once
// What the two bolt-group window tests do as a user: add a bolt at typed
// coordinates, switch to English (and keep a picture of the window: save_shot).
#include <QString>
#include <QTest>
#include <QWidget>

#include "support/window_helpers.h"

namespace kelvaron::test::bolted {

inline void add_bolt(QWidget* w, const QString& x, const QString& y)
{
    type_into(w, "x_coord_edit", x);
    type_into(w, "y_coord_edit", y);
    click(w, "add_bolt_button");
}

inline void to_english(QWidget* w) { choose(w, "language_combo", 1); }

using kelvaron::test::save_shot;

}  // namespace kelvaron::test::bolted
