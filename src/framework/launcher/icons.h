#pragma once
// Icons of the Font Awesome 5 solid set, compiled in as ":/kelvaron/icons/<name>.svg",
// drawn in one colour at whatever size they are asked for.
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace kelvaron {

// The icon `name` ("info-circle", "sun", "moon", "folder-open", "cogs",
// "arrow-left", "home", "times") in `color`, centred in a square of `size`
// device-independent pixels with its aspect ratio kept. `device_pixel_ratio`
// scales the pixels drawn. An unknown name gives a transparent picture. Each
// picture is drawn once and kept.
QPixmap icon_pixmap(const QString& name, const QColor& color, int size, qreal device_pixel_ratio = 1.0);

// The same, as an icon that draws itself sharply at every size a widget asks for.
QIcon icon(const QString& name, const QColor& color);

// The colour of icons for which no colour is asked (the navigation row's).
QColor default_icon_color();

}  // namespace kelvaron
