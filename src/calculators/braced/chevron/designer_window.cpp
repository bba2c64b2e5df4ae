#include "calculators/braced/chevron/designer_window.h"

#include <QEvent>
#include <QHBoxLayout>

#include <algorithm>

#include "calculators/braced/chevron/chevron_look.h"
#include "calculators/braced/chevron/input_pane.h"
#include "calculators/braced/chevron/results_pane.h"
#include "framework/bar_holder.h"

namespace kelvaron::calc::braced::chevron {

namespace {
constexpr int kInputPaneLeastWidth = 300;
constexpr int kPaneMargin = 10;
}  // namespace

DesignerWindow::DesignerWindow(std::optional<kelvaron::braced::BraceType> fixed_type, const QString& title)
    : data_manager(fixed_type.value_or(kelvaron::braced::BraceType::V))
{
    setObjectName("chevron_designer");
    setWindowTitle(title);
    look::apply(this);
    // Built in a holder ready for the launcher's bar, so that hosting the
    // designer does not move its panes.
    QWidget* central = make_bar_holder(this);
    central->setObjectName("chevron_page");
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(kPaneMargin, kPaneMargin, kPaneMargin, kPaneMargin);
    layout->setSpacing(2 * kPaneMargin);
    input_module = new input_pane::InputModule(central, data_manager, fixed_type);
    keep_input_pane_width();
    input_module->installEventFilter(this);
    visualization_module = new results_pane::VisualizationModule(central, data_manager);
    layout->addWidget(input_module, 1);
    layout->addWidget(visualization_module, 3);
    input_module->floors_changed = [this] { visualization_module->cache_floor_dimensions(); };
    // Shown maximised, whoever shows it.
    setWindowState(windowState() | Qt::WindowMaximized);
}

void DesignerWindow::keep_input_pane_width()
{
    // At least 300 px, and as wide as its pages need (the floors table's
    // columns, the widest fields): where the screen has no room for both
    // panes' shares, the input pane keeps what it needs and the results
    // pane takes the rest.
    const int least = std::max(kInputPaneLeastWidth, input_module->minimumSizeHint().width());
    if (input_module->minimumWidth() != least) input_module->setMinimumWidth(least);
}

bool DesignerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The type first, then the pointer only: the pane may be on its way out.
    if (event->type() == QEvent::LayoutRequest && watched == input_module) keep_input_pane_width();
    return QMainWindow::eventFilter(watched, event);
}

DesignerWindow::~DesignerWindow()
{
    // The panes hold the storey list by reference: they go first.
    delete centralWidget();
}

}  // namespace kelvaron::calc::braced::chevron
