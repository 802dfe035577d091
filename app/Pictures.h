#pragma once
// The program's picture, a page of markup under a pen: a bitmap stored with the program in each
// size it is shown at (the splash, the About box and the window icon), scaled for any other size.

#include <QPixmap>

namespace vek
{

QPixmap programPicture(const QSize& size);

} // namespace vek
