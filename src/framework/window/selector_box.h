#pragma once
// A selector that builds its list's popup when the popup is first needed.
//
// A QComboBox makes its popup (a frame, a list view and its scrollers) the
// first time its font changes, and a style sheet changes the font of nearly
// every selector while the window is first styled. A window of fifteen
// selectors then builds fifteen popups before it is ever shown. This one
// lets such a change pass while there is no popup and no size was asked of
// it yet, so nothing that was measured goes stale; the popup, made later,
// takes the selector's font as it is then.
#include <QComboBox>

namespace kelvaron::ui {

class SelectorBox : public QComboBox {
public:
    explicit SelectorBox(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Whether the popup's list exists yet; for tests.
    bool has_popup() const;

    // > 0: a selector as wide as its items where its panel has room narrows
    // down to this width where it has not (its list stays as wide as its items).
    void set_least_width(int width) { least_width_ = width; }

protected:
    void changeEvent(QEvent* event) override;

private:
    mutable bool measured_ = false;
    int least_width_ = 0;
};

}  // namespace kelvaron::ui
