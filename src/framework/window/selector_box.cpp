#include "framework/window/selector_box.h"

#include <QAbstractItemView>
#include <QEvent>

#include <algorithm>

namespace kelvaron::ui {

SelectorBox::SelectorBox(QWidget* parent) : QComboBox(parent) {}

QSize SelectorBox::sizeHint() const
{
    measured_ = true;
    return QComboBox::sizeHint();
}

QSize SelectorBox::minimumSizeHint() const
{
    measured_ = true;
    QSize least = QComboBox::minimumSizeHint();
    if (least_width_ > 0) least.setWidth(std::min(least.width(), least_width_));
    return least;
}

bool SelectorBox::has_popup() const { return findChild<QAbstractItemView*>() != nullptr; }

void SelectorBox::changeEvent(QEvent* event)
{
    // Before the first measure the base has no size to forget, and without a
    // popup there is no list to give the font to: only an editable
    // selector's line would need placing anew.
    if (event->type() == QEvent::FontChange && !measured_ && !isEditable() && !has_popup()) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

}  // namespace kelvaron::ui
