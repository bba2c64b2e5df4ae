#pragma once
// A scroll area that scrolls only up and down: it is as wide as the least
// width of its content (and of the vertical bar), so its content never
// scrolls sideways and its window makes room for it instead. The content's
// least width is followed as it changes (a table that widens its columns, a
// page shown in another language).
class QScrollArea;

namespace kelvaron::ui {

void scroll_vertically_only(QScrollArea* area);

}  // namespace kelvaron::ui
