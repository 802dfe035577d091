#pragma once
// Pictures of the toolbar buttons: the desktop theme's icon where one fits, else a small drawn
// tile with the button's letters.

#include <QIcon>

namespace vek {

QIcon toolbarIcon(const QString& buttonName);

} // namespace vek
