#pragma once
// What the two bolt-group window tests do as a user: add a bolt at typed
// coordinates, switch to English, and keep a picture of the window to look at.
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

// With KELVARON_SHOTS set to a folder, saves a picture of the window there to look at.
inline void save_shot(QWidget* w, const QString& name)
{
    if (!qEnvironmentVariableIsSet("KELVARON_SHOTS")) return;
    w->showNormal();
    w->resize(1366, 740);
    QTest::qWait(300);
    w->grab().save(QString::fromLocal8Bit(qgetenv("KELVARON_SHOTS")) + "/" + name);
}

}  // namespace kelvaron::test::bolted
