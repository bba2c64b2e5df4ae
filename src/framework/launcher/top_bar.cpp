/*
 * Lays out three icon buttons in a row and connects each one's click to a callable handed to the
 * constructor. The callables are moved from the constructor through make_button into the
 * connections, so the bar keeps only the button pointers.
 */
#include "framework/launcher/top_bar.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "framework/launcher/icons.h"

namespace kelvaron {

namespace {
const QColor bar_icon_colour(QStringLiteral("#A0AEC0"));

// `parent` is also the connection's context, so the action is never run once the bar is gone. An
// empty `action` gives a button that does nothing, where calling it would throw
// std::bad_function_call.
QPushButton* make_button(QWidget* parent, const QString& text, const char* icon_name,
                         std::function<void()> action)
{
    auto* b = new QPushButton(icon(QLatin1String(icon_name), bar_icon_colour), text, parent);
    b->setCursor(Qt::PointingHandCursor);
    QObject::connect(b, &QPushButton::clicked, parent, [action = std::move(action)] {
        if (action) action();
    });
    return b;
}
}  // namespace

TopBar::TopBar(QWidget* parent, std::function<void()> previous_menu, std::function<void()> main_menu,
               std::function<void()> close_program)
    : QWidget(parent)
{
    // The theme's header rules select QWidget#TopBar, so another name would cost the buttons their
    // colours.
    setObjectName(QStringLiteral("TopBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    previous_ = make_button(this, QStringLiteral("  Previous Menu"), "arrow-left", std::move(previous_menu));
    previous_->setObjectName(QStringLiteral("previousMenuButton"));
    main_menu_ = make_button(this, QStringLiteral("  Main Menu"), "home", std::move(main_menu));
    main_menu_->setObjectName(QStringLiteral("mainMenuButton"));
    close_ = make_button(this, QStringLiteral("  Close Program"), "times", std::move(close_program));
    close_->setObjectName(QStringLiteral("closeProgramButton"));
    layout->addWidget(previous_);
    layout->addWidget(main_menu_);
    layout->addStretch();
    layout->addWidget(close_);
}

}  // namespace kelvaron
