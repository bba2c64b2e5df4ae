#pragma once
// The chevron designer's own look, set on its window (and so on every widget
// of it): light panels, cyan tabs, dark green buttons, mint tables and gold
// scroll bars; Arial 11, buttons Arial 10.
#include <QPalette>
#include <QString>

class QWidget;

namespace kelvaron::calc::braced::chevron::look {

// The property (true) of the floor buttons (Floors tab and copy window),
// drawn in the floor-button colours.
inline constexpr const char* kFloorButton = "floor_button";

QString style_sheet();
// The same colours for what the style sheet does not draw.
QPalette palette();
// Sets the palette, the style sheet and the Arial 11 font on the widget.
void apply(QWidget* widget);

}  // namespace kelvaron::calc::braced::chevron::look
