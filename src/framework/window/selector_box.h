#pragma once
// A selector that builds its list's popup when the popup is first needed,
// and is never narrower than its longest item.
//
// A QComboBox makes its popup (a frame, a list view and its scrollers) the
// first time its font changes, and a style sheet changes the font of nearly
// every selector while the window is first styled. A window of fifteen
// selectors then builds fifteen popups before it is ever shown. This one
// lets such a change pass while there is no popup and no size was asked of
// it yet, so nothing that was measured goes stale; the popup, made later,
// takes the selector's font as it is then.
//
// A QComboBox measures its items once, when it is first shown: items that
// come later (a language switch fills the list anew) may be wider than that
// and are shown cut. This one measures its items again whenever they change,
// and a widest width the window sets (`set_widest`) never makes it narrower
// than its longest item.
#include <QComboBox>

namespace kelvaron::ui {

class SelectorBox : public QComboBox {
public:
    explicit SelectorBox(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The widest the selector may be where its longest item is narrower.
    void set_widest(int width);
    // What the longest item needs, frame, padding and arrow included.
    int least_width() const;

    // Whether the popup's list exists yet; for tests.
    bool has_popup() const;

protected:
    void changeEvent(QEvent* event) override;
    // As a QComboBox paints itself, its current item laid out in the
    // selector's own direction (a Persian item right to left).
    void paintEvent(QPaintEvent* event) override;

private:
    void items_changed();
    void keep_widest();

    mutable bool measured_ = false;
    mutable int least_ = -1;  // -1: to be measured
    int widest_ = 0;          // 0: no widest width of the window's
};

}  // namespace kelvaron::ui
