#include "Memo.h"

#include <QKeyEvent>

namespace vek
{

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setTabChangesFocus(false);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    viewport()->setCursor(Qt::IBeamCursor);
    // The selection stays visible while the memo has no focus.
    QPalette pal = palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight,
                 pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Active, QPalette::HighlightedText));
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
    setTextInset();
}

void TMemo::setTextInset()
{
    setViewportMargins(3, 2, 3, 2);
}

bool TMemo::event(QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride && isMenuShortcut) {
        auto* ke = static_cast<QKeyEvent*>(e);
        const QKeySequence seq(ke->keyCombination());
        if (isMenuShortcut(seq)) {
            // Not accepted: the short-cut map runs the menu item instead of the editor.
            e->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(e);
}

} // namespace vek
