#include "framework/window/selector_box.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

namespace kelvaron::ui {

SelectorBox::SelectorBox(QWidget* parent) : QComboBox(parent)
{
    // The list's model stays the selector's own: every change of its items
    // is seen here.
    QAbstractItemModel* m = model();
    connect(m, &QAbstractItemModel::rowsInserted, this, [this] { items_changed(); });
    connect(m, &QAbstractItemModel::rowsRemoved, this, [this] { items_changed(); });
    connect(m, &QAbstractItemModel::dataChanged, this, [this] { items_changed(); });
    connect(m, &QAbstractItemModel::modelReset, this, [this] { items_changed(); });
}

int SelectorBox::least_width() const
{
    if (least_ >= 0) return least_;
    // As the selector measures its items itself, for the items it holds now.
    const QFontMetrics& fm = fontMetrics();
    int text = 0;
    bool icon = false;
    for (int i = 0; i < count(); ++i) {
        const bool has_icon = !itemIcon(i).isNull();
        icon = icon || has_icon;
        // The wider of the text's ink and its advance: the field lays the
        // text out by its advance, which a closing bracket may pass.
        const int width = std::max(fm.boundingRect(itemText(i)).width(), fm.horizontalAdvance(itemText(i)));
        text = std::max(text, width + (has_icon ? iconSize().width() + 4 : 0));
    }
    QSize contents(text, std::max(int(std::ceil(QFontMetricsF(fm).height())), 14) + 2);
    if (icon) contents.setHeight(std::max(contents.height(), iconSize().height() + 2));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    least_ = style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this).width();
    return least_;
}

QSize SelectorBox::sizeHint() const
{
    measured_ = true;
    QSize s = QComboBox::sizeHint();
    s.setWidth(std::max(s.width(), least_width()));
    return s;
}

QSize SelectorBox::minimumSizeHint() const
{
    measured_ = true;
    QSize s = QComboBox::minimumSizeHint();
    // A selector that adjusts to its contents keeps the least width of the
    // items it was first measured with (a language switch that fills it with
    // shorter items leaves it as wide): it needs what its items need now.
    if (sizeAdjustPolicy() == QComboBox::AdjustToContents) s.setWidth(least_width());
    else s.setWidth(std::max(s.width(), least_width()));
    return s;
}

void SelectorBox::set_widest(int width)
{
    widest_ = width;
    keep_widest();
}

void SelectorBox::keep_widest()
{
    if (widest_ > 0) setMaximumWidth(std::max(widest_, least_width()));
}

void SelectorBox::items_changed()
{
    least_ = -1;
    keep_widest();
    // Only a selector that adjusts to its contents tells its layout itself.
    if (measured_) updateGeometry();
}

void SelectorBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    // The painter lays text out left to right unless told otherwise.
    painter.setLayoutDirection(layoutDirection());
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool SelectorBox::has_popup() const { return findChild<QAbstractItemView*>() != nullptr; }

void SelectorBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        least_ = -1;
        if (widest_ > 0) keep_widest();
    }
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
