#include "framework/window/vertical_scroll.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace kelvaron::ui {

namespace {

class WidthKeeper : public QObject {
public:
    explicit WidthKeeper(QScrollArea* area) : QObject(area), area_(area)
    {
        setObjectName(QStringLiteral("width_keeper"));
        if (QWidget* content = area->widget()) content->installEventFilter(this);
        keep();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The type first, then pointers only: the content may be on its way out.
        if (event->type() == QEvent::LayoutRequest && watched == area_->widget()) keep();
        return QObject::eventFilter(watched, event);
    }

private:
    void keep()
    {
        QWidget* content = area_->widget();
        if (!content) return;
        const int bar = area_->verticalScrollBar()->sizeHint().width();
        const int least = content->minimumSizeHint().width() + bar + 2 * area_->frameWidth();
        if (area_->minimumWidth() != least) {
            area_->setMinimumWidth(least);
            // A tab widget or splitter above does not pass the new width on by itself.
            for (QWidget* w = area_->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) w->updateGeometry();
        }
    }

    QScrollArea* area_;
};

}  // namespace

void scroll_vertically_only(QScrollArea* area)
{
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!area->findChild<QObject*>(QStringLiteral("width_keeper"), Qt::FindDirectChildrenOnly)) new WidthKeeper(area);
}

}  // namespace kelvaron::ui
