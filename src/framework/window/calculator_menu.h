#pragma once
// A menu window that runs by itself and opens calculator windows in its
// place: each of its buttons builds the window registered under a key, hides
// the menu while that window is open and shows the menu again when it
// closes. One calculator is open at a time; a second press raises it.
#include <QMainWindow>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>

#include "framework/registry.h"

class QPushButton;

namespace kelvaron::ui {

class CalculatorMenu : public QMainWindow {
    Q_OBJECT
public:
    explicit CalculatorMenu(QWidget* parent = nullptr);
    ~CalculatorMenu() override;

    // A button captioned `text` (object name `object_name`) in `parent` that
    // opens the window registered under `key`.
    QPushButton* calculator_button(const QString& text, const QString& object_name, const UnitKey& key,
                                   QWidget* parent);

    // Gives the buttons one size: `wanted`, or more where a caption in the
    // menu's look (font and padding) asks for more, so that no text is cut.
    static void size_buttons(const QList<QPushButton*>& buttons, QSize wanted);

    // The calculator window open from this menu, or nullptr.
    QMainWindow* open_calculator() const { return calculator_; }

public Q_SLOTS:
    // Builds and shows the window of `key` and hides the menu. A window that
    // cannot be built is reported in a critical box titled "Error" and the
    // menu stays.
    void open_calculator_window(const UnitKey& key);

private:
    QPointer<QMainWindow> calculator_;
};

}  // namespace kelvaron::ui
