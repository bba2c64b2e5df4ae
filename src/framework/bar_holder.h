#pragma once
// A window made ready for the launcher's bar: its central widget is a holder
// with a vertical layout of zero margins whose one item is the window's
// content. Hosting then only puts the bar above the content, which stays
// where it was built: moving a built page would style every widget in it
// again, the largest part of opening a window from its card. Standing by
// itself, the holder adds nothing to the window's look.
#include <QMainWindow>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

namespace kelvaron {

inline constexpr const char* kBarHolderProperty = "kelvaronBarHolder";

// Makes the holder the window's central widget and returns the content widget
// inside it, for the window to build on.
inline QWidget* make_bar_holder(QMainWindow* window)
{
    auto* holder = new QWidget(window);
    holder->setObjectName(QStringLiteral("bar_holder"));
    holder->setProperty(kBarHolderProperty, true);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget(holder);
    layout->addWidget(content, 1);
    window->setCentralWidget(holder);
    return content;
}

// The holder's layout when `central` is such a holder still holding only its
// content, else nullptr.
inline QVBoxLayout* bar_holder_layout(QWidget* central)
{
    if (!central || !central->property(kBarHolderProperty).toBool()) return nullptr;
    auto* layout = qobject_cast<QVBoxLayout*>(central->layout());
    return layout && layout->count() == 1 ? layout : nullptr;
}

}  // namespace kelvaron
