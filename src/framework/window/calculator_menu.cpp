#include "framework/window/calculator_menu.h"

#include <QPushButton>
#include <exception>

#include "framework/dialogs.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::ui {

CalculatorMenu::CalculatorMenu(QWidget* parent) : QMainWindow(parent)
{
    // The calculators' light look, whatever the application's theme.
    setStyleSheet(light_style("#F0F4F8"));
}

CalculatorMenu::~CalculatorMenu()
{
    // The calculator goes with its menu, without showing the menu again.
    if (calculator_) {
        disconnect(calculator_, nullptr, this, nullptr);
        delete calculator_.data();
    }
}

QPushButton* CalculatorMenu::calculator_button(const QString& text, const QString& object_name, const UnitKey& key,
                                               QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(object_name);
    connect(b, &QPushButton::clicked, this, [this, key] { open_calculator_window(key); });
    return b;
}

void CalculatorMenu::size_buttons(const QList<QPushButton*>& buttons, QSize wanted)
{
    for (QPushButton* b : buttons) {
        // The look of the menu's sheet, as the button will be shown.
        b->ensurePolished();
        wanted = wanted.expandedTo(b->sizeHint());
    }
    for (QPushButton* b : buttons) b->setFixedSize(wanted);
}

void CalculatorMenu::open_calculator_window(const UnitKey& key)
{
    if (calculator_) {
        calculator_->raise();
        calculator_->activateWindow();
        return;
    }
    QMainWindow* window = nullptr;
    QString failure;
    try {
        window = create_window(key);
        if (!window) failure = QStringLiteral("no window is registered as ") + key.class_name;
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }
    if (!window) {
        show_message(this, BoxKind::Critical, QStringLiteral("Error"),
                     QStringLiteral("Error opening ") + key.file_name + QStringLiteral(": ") + failure);
        return;
    }
    calculator_ = window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the calculator returns to the menu; it does not end the program.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    connect(window, &QObject::destroyed, this, [this] { show(); });
    hide();
    if (!window->isVisible()) window->showMaximized();
}

}  // namespace kelvaron::ui
