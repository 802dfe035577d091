#pragma once
// The two views a memo shows its text in: Scintilla for left-aligned text, a plain-text view for
// centred and right-aligned text. Positions are QString indexes; ranges are already clipped and
// texts already hold '\n' alone as the line break.

#include "MarkupWords.h"

#include <QByteArrayView>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

class QWidget;

namespace vek
{

class MemoEngine
{
public:
    virtual ~MemoEngine() = default;

    virtual bool isScintilla() const = 0;
    virtual QWidget* widget() const = 0;

    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual QByteArray utf8Text() const { return text().toUtf8(); }
    virtual QByteArray utf8TextFrom(qsizetype offset) const
    {
        const QByteArray all = utf8Text();
        return all.sliced(std::min(offset, all.size()));
    }
    virtual void setUtf8Text(const QByteArray& utf8) { setText(QString::fromUtf8(utf8)); }
    virtual qsizetype utf8Offset(int position) const
    {
        return textRange(0, position).toUtf8().size();
    }
    virtual int positionFromUtf8(qsizetype offset) const
    {
        return int(QString::fromUtf8(utf8Text().left(offset)).size());
    }
    virtual int length() const = 0;
    virtual QString textRange(int from, int to) const = 0;

    virtual int anchor() const = 0;
    virtual int caret() const = 0;
    virtual void setSelection(int anchor, int caret) = 0;
    virtual void ensureCaretVisible() = 0;
    virtual bool caretInView() const = 0;

    virtual void replace(int from, int to, const QString& text) = 0;
    // Replaces a byte range of utf8Text() by UTF-8 bytes.
    virtual void replaceUtf8(qsizetype from, qsizetype to, QByteArrayView bytes)
    {
        replace(positionFromUtf8(from), positionFromUtf8(to),
                QString::fromUtf8(bytes.data(), bytes.size()));
    }
    virtual void beginUndo() = 0;
    virtual void endUndo() = 0;
    virtual void undo() = 0;
    virtual bool canUndo() const = 0;
    virtual void redo() = 0;
    virtual bool canRedo() const = 0;
    virtual void cut() = 0;
    virtual void copy() = 0;
    virtual void paste() = 0;

    virtual bool isModified() const = 0;
    virtual void setSavePoint() = 0;

    virtual int lineCount() const = 0;
    virtual int lineAt(int position) const = 0;
    virtual int lineStart(int line) const = 0;
    virtual QList<int> displayLineStarts(int line) const = 0;

    // A small number kept with each line that moves with the line as text is edited (0: none).
    // The memo keeps there how a line ended on disk when that differs from the usual break.
    virtual int lineMark(int line) const = 0;
    virtual void setLineMark(int line, int mark) = 0;
    // The first line at or after `from` with a mark, or -1.
    virtual int nextMarkedLine(int from) const = 0;
    virtual void clearLineMarks() = 0;
    // An undo step that is no text change: `apply(true)` undoes it, `apply(false)` does it again.
    virtual void addUndoAction(std::function<void(bool undo)> apply) = 0;

    virtual void setFont(const QFont& font) = 0;
    virtual void setWordWrap(bool on) = 0;
    virtual void setHighlighting(bool on) = 0;
    virtual void setAlignment(Qt::Alignment alignment) = 0;
    // The colour behind the text (white unless set).
    virtual void setPaper(const QColor& paper) = 0;
    // true: the vertical scroll bar is always shown; false: only when the text needs it.
    virtual void setVerticalScrollBarAlwaysOn(bool on) = 0;
    // A margin of line numbers at the left, as wide as the largest number needs. A view
    // without one ignores it and reports a width of 0.
    virtual void setLineNumbers(bool) {}
    // The text position nearest a point of the view's viewport.
    virtual int positionAt(const QPoint& point) const = 0;
    virtual int lineNumberWidth() const { return 0; }

    // The partner of the tag at the caret marked as the caret moves (a view that cannot tell
    // tags from text marks nothing).
    virtual void setMatchTags(bool) {}
    // The partner's range [from, to) as positions, or {-1, -1} when the caret is in no tag with
    // a partner.
    virtual std::pair<int, int> matchingTag() const { return {-1, -1}; }
    // The same for any position: the tag it is in ('<' to '>', either side included), and
    // that tag's partner.
    virtual std::pair<int, int> tagAt(int) const { return {-1, -1}; }
    virtual std::pair<int, int> matchingTagAt(int) const { return {-1, -1}; }
    // The words matching tags and completion go by (nullptr: none known).
    virtual void setMarkupWords(const MarkupWords*) {}
    // Closing tags and completion offered in a list at the caret as the author types (a view
    // without lists offers nothing).
    virtual void setCloseTags(bool) {}
    virtual void setCompleteTags(bool) {}
    // The words of the list shown at the caret; empty while none is shown.
    virtual QStringList offeredWords() const { return {}; }

    // Spelling marks: ranges of positions underlined as misspelt, moving with the text as it is
    // edited (a view without marks keeps none).
    virtual void markSpelling(int /*from*/, int /*to*/, bool /*on*/) {}
    // The first spelling mark that ends after `from`, as [from, to); {-1, -1}: none.
    virtual std::pair<int, int> nextSpellingMark(int) const { return {-1, -1}; }
    // The first and last lines the view shows.
    virtual std::pair<int, int> visibleLines() const { return {0, lineCount() - 1}; }

    std::function<void()> onModifiedChanged;
    std::function<void()> onCaretMoved;
    std::function<void()> onTextChanged;
    // After changes of text: the lines that now hold what changed (a view that cannot tell
    // says nothing, and textChanged alone is told).
    std::function<void(int firstLine, int lastLine)> onLinesChanged;

protected:
    void modifiedChanged() const
    {
        if (onModifiedChanged) onModifiedChanged();
    }
    void caretMoved() const
    {
        if (onCaretMoved) onCaretMoved();
    }
    void textChanged() const
    {
        if (onTextChanged) onTextChanged();
    }
};

std::unique_ptr<MemoEngine> makeScintillaEngine(QWidget* parent);
std::unique_ptr<MemoEngine> makePlainEngine(QWidget* parent);

} // namespace vek
