#pragma once
// The program's picture, drawn in code: a page of markup under a pen.

#include <QPixmap>

namespace vek
{

QPixmap programPicture(const QSize& size);

} // namespace vek
