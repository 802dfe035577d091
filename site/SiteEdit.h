#pragma once
// Changes written over a whole site: each page changed as Save writes it (its .BAK kept), a page
// open in a window changed in its window instead, a page changed since it was listed skipped; and
// the whole step taken back.

#include "site/OpenPages.h"
#include "site/SiteFiles.h"

#include <QStringList>

namespace vek
{

// The text with the changes (ascending, apart) made.
QByteArray applyChanges(QByteArrayView utf8, const QList<ByteChange>& changes);
// The line ends of the changed text: a line ending inside a changed range loses its own break,
// the breaks the new text brings take the usual one, and the lines after keep theirs.
LineEnds changedLineEnds(QByteArrayView utf8, const LineEnds& ends,
                         const QList<ByteChange>& changes);

// The changes to one page, as listed.
struct PageEdit {
    QString path{};
    bool open = false;       // listed from its window's text
    FileStamp stamp{};       // the file as listed (a page on disk)
    QByteArray listedHash{}; // the window's text as listed (an open page)
    QList<ByteChange> changes{};
};

// A file moved by the step.
struct FileMove {
    QString from{};
    QString to{};
};

// What undoes a step.
struct SiteUndo {
    struct Written {
        QString path;
        FileStamp after;       // the file as the step left it
        QByteArray beforeHash; // of the bytes its .BAK holds
    };
    struct Window {
        QString path;
        QByteArray after; // the window's text as the step left it
    };
    QList<Written> written{};
    QList<Window> windows{};
    FileMove move{};
    bool isEmpty() const { return written.isEmpty() && windows.isEmpty() && move.from.isEmpty(); }
};

struct SiteEditResult {
    SiteUndo undo{};
    int pagesWritten = 0;
    int windowsChanged = 0;
    int changes = 0;
    QStringList problems{}; // a page not changed, with the reason
    QStringList notes{};    // characters written as references
    // One line for the status: what was done and what was not.
    QString summary(const QString& done) const;
};

// Writes the edits (a move first, when given: the file is moved, and its window follows).
SiteEditResult applySiteEdits(const QList<PageEdit>& edits, OpenPages* open,
                              const FileMove& move = {});
// Puts back every page the step wrote (from its .BAK, when the page has not changed since), takes
// the window changes back and moves the file back; says which it could not.
SiteEditResult undoSiteEdits(const SiteUndo& undo, OpenPages* open);

} // namespace vek
