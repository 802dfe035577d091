#include "imaging/Form2.h"

#include "imaging/ImageMan.h"

#include <QScreen>

namespace vek
{

TForm2::TForm2(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    // A window of its own with a dialog border, even though the frame owns it.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    Image1 = new TImageMan(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setBorderStyle(0);
    Image1->move(0, 0);
    setWindowTitle(QStringLiteral("Form2"));
}

bool TForm2::LoadPicture(const QString& path)
{
    Image1->setAutoSize(true);
    const bool loaded = Image1->setPicture(path);
    Image1->setAutoSize(false);
    if (!loaded) return false;
    // The old window added its frame and caption bar (7 and 26 pixels) to the picture's size;
    // here the window manager draws those outside the inner area, which is the picture's size.
    setFixedSize(Image1->size());
    setWindowTitle(path);
    return true;
}

void TForm2::showInFront()
{
    show();
    raise();
}

void TForm2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first showing puts the window near the top left of the screen, clear of the viewer
    // in the middle (a window manager may keep a new window below the focused one); later
    // showings leave it where the author moved it.
    if (!m_placed) {
        m_placed = true;
        if (const QScreen* s = screen()) move(s->availableGeometry().topLeft() + QPoint(16, 16));
    }
}

} // namespace vek
