#include "imaging/Form2.h"

#include "imaging/ImageMan.h"
#include "platform/DialogBase.h"

#include <QScreen>
#include <QWindow>

namespace vek
{

TForm2::TForm2(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    // A window of its own with a dialog border, even though the frame owns it.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    Image1 = named(new TImageMan(this), "Image1");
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
    // here the window manager draws those outside the inner area, which is the picture's size,
    // or the minimum size with the picture in its middle.
    const QSize inner = Image1->size().expandedTo(QSize(MinimumWidth, MinimumHeight));
    setFixedSize(inner);
    Image1->move((inner.width() - Image1->width()) / 2, (inner.height() - Image1->height()) / 2);
    setWindowTitle(path);
    return true;
}

void TForm2::showInFront(QWidget* owner)
{
    // A modal window blocks every window but its own transients.
    winId();
    if (QWindow* own = windowHandle()) {
        QWidget* top = owner ? owner->window() : nullptr;
        if (top) top->winId();
        own->setTransientParent(top ? top->windowHandle() : nullptr);
    }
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
