#pragma once
// Pictures of the toolbar buttons, drawn in code: pictograms for the file, edit and tool
// buttons, lettered tiles for the palette pages.

#include <QIcon>

namespace vek
{

QIcon toolbarIcon(const QString& buttonName);

} // namespace vek
