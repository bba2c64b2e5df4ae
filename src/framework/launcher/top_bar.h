#pragma once
// The bar the launcher puts on top of every calculator window it opens:
// "  Previous Menu", "  Main Menu", a stretch, "  Close Program". It holds no
// state; each button runs the action it was built with. The launcher gives it
// the theme's rules for its buttons as a style sheet of its own, so that the
// window it stands in does not repaint them.
#include <QWidget>
#include <functional>

class QPushButton;

namespace kelvaron {

class TopBar : public QWidget {
    Q_OBJECT
public:
    TopBar(QWidget* parent, std::function<void()> previous_menu, std::function<void()> main_menu,
           std::function<void()> close_program);

    QPushButton* previous_button() const { return previous_; }
    QPushButton* main_menu_button() const { return main_menu_; }
    QPushButton* close_button() const { return close_; }

private:
    QPushButton* previous_ = nullptr;
    QPushButton* main_menu_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace kelvaron
