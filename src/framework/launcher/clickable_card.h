#pragma once
// One card of the launcher's grid: an icon, a title and one button. A click of
// the button, or a press of the left mouse button anywhere else on the card,
// emits clicked(). Hovering grows the card by 5 px on every side in 200 ms.
// Its button holding the keyboard focus outlines the card.
// A hidden card ignores clicks: those are clicks that were made before its
// page went (the launcher hides once a calculator window has opened) and
// reach it only afterwards.
#include <QFrame>
#include <QRect>

class QLabel;
class QPropertyAnimation;
class QPushButton;

namespace kelvaron {

class ClickableCard : public QFrame {
    Q_OBJECT
public:
    ClickableCard(const QString& icon_name, const QString& title, const QString& button_text,
                  QWidget* parent = nullptr);

    QString title() const;
    QPushButton* button() const { return button_; }
    QPropertyAnimation* hover_animation() const { return animation_; }
    // The geometry saved when the pointer last entered the card.
    QRect saved_geometry() const { return saved_geometry_; }
    // Whether the card's button holds the keyboard focus (the card is outlined then).
    bool has_keyboard_focus() const;

signals:
    void clicked();

protected:
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    void enterEvent(QEnterEvent* event) override;
#else
    void enterEvent(QEvent* event) override;
#endif
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void animate_to(const QRect& end);

    QLabel* title_label_ = nullptr;
    QPushButton* button_ = nullptr;
    QPropertyAnimation* animation_ = nullptr;
    QRect saved_geometry_;
};

}  // namespace kelvaron
