#pragma once
// What site work asks of the windows that hold pages: a page open in a window is read and changed
// there, as the window holds it, never on disk behind it. The frame gives site work an object of
// this kind over its document windows.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace vek
{

// A range of a page's UTF-8 text (byte offsets) and what takes its place.
struct ByteChange {
    qsizetype start = 0;
    qsizetype end = 0;
    QByteArray with{};
};

class OpenPages
{
public:
    virtual ~OpenPages() = default;
    // The texts of the windows that hold a file, by the file's absolute clean path: UTF-8 with
    // '\n' breaks, unsaved changes included.
    virtual QHash<QString, QByteArray> texts() = 0;
    // Replaces ranges of that window's text (ascending, apart, offsets into the text texts()
    // gave), as one undo step; the window is left modified. False when no window holds the file.
    virtual bool change(const QString& path, const QList<ByteChange>& changes) = 0;
    // Takes the change back when the window's text is still `after`; false otherwise.
    virtual bool undoChange(const QString& path, const QByteArray& after) = 0;
    // A window of the file from follows it to its new name (its text is untouched).
    virtual void moved(const QString& from, const QString& to) = 0;
    // Brings the window of page forward (opening it when none holds it) with the place selected;
    // line and column are 1-based, length in characters.
    virtual void show(const QString& page, int line, int column, int length) = 0;
};

} // namespace vek
