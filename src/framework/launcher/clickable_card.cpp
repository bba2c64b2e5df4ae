/*
 * Builds a card of icon, title and button that emits clicked() for a left press on its surface or
 * a click of its button. Entering with the pointer stores the geometry and grows the card through
 * one shared animation; leaving runs that animation back to the stored rectangle. An event filter
 * on the button mirrors its keyboard focus into a property of the card, from which the style can
 * draw an outline.
 */
#include "framework/launcher/clickable_card.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "framework/launcher/card_shadow.h"
#include "framework/launcher/icons.h"

namespace kelvaron {

ClickableCard::ClickableCard(const QString& icon_name, const QString& title, const QString& button_text,
                             QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("cardFrame"));
    setMinimumSize(220, 190);
    setCursor(Qt::PointingHandCursor);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 15, 15, 15);
    layout->setSpacing(10);
    // Top-aligned and centred across: the icon and the button are centred
    // items, the title spans the card's width with its text centred, so that
    // long names wrap at the card's width rather than at the title's own hint.
    layout->setAlignment(Qt::AlignTop);

    auto* icon_label = new QLabel(this);
    icon_label->setObjectName(QStringLiteral("cardIconLabel"));
    icon_label->setFixedSize(50, 50);
    icon_label->setPixmap(icon_pixmap(icon_name, QColor(QStringLiteral("#3182CE")), 50, devicePixelRatioF()));
    icon_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon_label, 0, Qt::AlignHCenter);

    layout->addStretch();

    title_label_ = new QLabel(title, this);
    title_label_->setObjectName(QStringLiteral("cardTitleLabel"));
    title_label_->setAlignment(Qt::AlignCenter);
    title_label_->setWordWrap(true);
    title_label_->setTextFormat(Qt::PlainText);
    layout->addWidget(title_label_);

    layout->addStretch();

    button_ = new QPushButton(button_text, this);
    button_->setObjectName(QStringLiteral("runButton"));
    layout->addWidget(button_, 0, Qt::AlignHCenter);
    connect(button_, &QPushButton::clicked, this, [this] {
        // A click made by code on a card that is not shown emits nothing.
        if (isVisible()) emit clicked();
    });
    // The card is outlined while its button has the keyboard focus.
    button_->installEventFilter(this);

    // The card is the effect's parent because make_shadow renders the parent widget to get the
    // outline.
    auto* shadow = new CardShadow(this);
    shadow->setBlurRadius(30);
    shadow->setColor(QColor(0, 0, 0, 80));
    shadow->setOffset(0, 5);
    setGraphicsEffect(shadow);

    animation_ = new QPropertyAnimation(this, "geometry", this);
    animation_->setDuration(200);
    animation_->setEasingCurve(QEasingCurve::InOutCubic);
}

QString ClickableCard::title() const { return title_label_->text(); }

void ClickableCard::animate_to(const QRect& end)
{
    // A running animation keeps its timing and runs on towards the new end;
    // start() does nothing then.
    animation_->setStartValue(geometry());
    animation_->setEndValue(end);
    animation_->start();
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
void ClickableCard::enterEvent(QEnterEvent* event)
#else
void ClickableCard::enterEvent(QEvent* event)
#endif
{
    saved_geometry_ = geometry();
    // Grows by 5 on each side about the same centre: 220 by 190 at (100, 100) becomes 230 by 200
    // at (95, 95).
    animate_to(saved_geometry_.adjusted(-5, -5, 5, 5));
    QFrame::enterEvent(event);
}

void ClickableCard::leaveEvent(QEvent* event)
{
    // A default QRect is invalid, so a leave with no stored geometry does not shrink the card to
    // nothing.
    if (saved_geometry_.isValid()) animate_to(saved_geometry_);
    QFrame::leaveEvent(event);
}

bool ClickableCard::has_keyboard_focus() const { return property("keyboardFocus").toBool(); }

bool ClickableCard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == button_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool focused = event->type() == QEvent::FocusIn;
        // An unset property reads as false, so a first FocusOut changes nothing and the restyling
        // below is skipped.
        if (focused != has_keyboard_focus()) {
            setProperty("keyboardFocus", focused);
            // Style sheet selectors on a property are not evaluated again when it changes;
            // unpolishing and polishing applies them afresh.
            style()->unpolish(this);
            style()->polish(this);
            update();
        }
    }
    // The focus event is passed on, so the button still handles it itself.
    return QFrame::eventFilter(watched, event);
}

void ClickableCard::mousePressEvent(QMouseEvent* event)
{
    // Acts on the press, not the release. The button accepts its own left presses, so one click
    // there does not also arrive here.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        if (isVisible()) emit clicked();
        return;
    }
    QFrame::mousePressEvent(event);
}

}  // namespace kelvaron
