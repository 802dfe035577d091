#pragma once
// The multi-line memo that holds a document's text, as the old edit control offered it: text,
// selection, ranges replaced as one undo step, the Modified flag, lines, word wrap, alignment and
// font. Positions are characters of the text as a QString counts them; a line break is one
// character ('\n'). Everything else reaches the text engine only through this class.
//
// Left-aligned text is shown by Scintilla (fast on large files, HTML markup highlighted);
// centred and right-aligned text, which Scintilla cannot lay out, by a plain-text view behind
// the same interface. Changing the alignment moves the text, the caret and the Modified flag
// across.

#include "MarkupWords.h"
#include "TextFile.h"

#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

namespace vek
{

class MemoEngine;

class TMemo : public QWidget
{
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);
    // A memo that starts with the given highlighting (a memo of plain lines makes no lexer).
    TMemo(QWidget* parent, bool highlighting);
    ~TMemo() override;

    // ---- Text
    QString text() const;
    // The text as UTF-8, without a copy where the engine holds it so: valid until the next edit.
    QByteArray utf8Text() const;
    // The same from a byte offset on: where the engine holds the text in two parts with a gap
    // at the last edit, only the bytes between the offset and the gap move.
    QByteArray utf8TextFrom(qsizetype offset) const;
    // Replaces everything as a load does: no undo step, caret at 0, not modified. Lone CRs and
    // CR LF pairs become '\n'.
    void setText(const QString& text);
    // The same from UTF-8 bytes whose line breaks are '\n' alone.
    void setUtf8Text(const QByteArray& utf8);
    // A position as an offset into utf8Text() and back (for work done on the UTF-8 bytes).
    qsizetype utf8Offset(int position) const;
    int positionFromUtf8(qsizetype offset) const;
    int length() const;
    QString textRange(int from, int to) const;

    // ---- Selection: `anchor` stays put, `caret` moves; start <= end whatever the direction.
    int anchor() const;
    int caret() const;
    int selectionStart() const { return std::min(anchor(), caret()); }
    int selectionEnd() const { return std::max(anchor(), caret()); }
    bool hasSelection() const { return anchor() != caret(); }
    QString selectedText() const;
    void setSelection(int anchor, int caret);
    void setCaret(int position) { setSelection(position, position); }
    void selectAll();
    void ensureCaretVisible();
    // Scrolls the caret's line to the middle of the view, or as near as the text's ends allow.
    void centreCaretLine();
    // Whether the caret's line is among the lines shown.
    bool caretInView() const;

    // ---- Edits. Each call is one undo step unless it lies inside beginUndoStep/endUndoStep,
    // which nest. Inserted CR LF pairs and lone CRs become '\n'.
    void replace(int from, int to, const QString& text);
    void insert(int position, const QString& text) { replace(position, position, text); }
    // Replaces byte ranges of utf8Text() (ascending, apart, as offsets before any change) by the
    // same UTF-8 text each, as one undo step: Replace All's edits without rebuilding the rest.
    void replaceUtf8Ranges(const QList<std::pair<qsizetype, qsizetype>>& ranges,
                           const QByteArray& with);
    // Replaces the selection as typing does; the caret ends after the new text.
    void replaceSelection(const QString& text);
    // Replaces the whole text and its line ends by a file's, as one undo step that brings both
    // back: a reload the author can take back. utf8 holds '\n' alone as its line break.
    void replaceAllUtf8(const QByteArray& utf8, const LineEnds& ends);
    void beginUndoStep();
    void endUndoStep();
    void undo();
    bool canUndo() const;
    // Does again what the last undo took back.
    void redo();
    bool canRedo() const;
    void cut();
    void copy();
    void paste();

    bool isModified() const;
    // false marks the text as saved; true marks it changed even when no edit was made.
    void setModified(bool modified);

    // ---- Line ends on disk. The text holds '\n' alone; the memo remembers the usual break of
    // the file and the lines that ended otherwise (those marks move with their lines as the text
    // is edited). New lines take the usual break. setText and setUtf8Text start a document with
    // CR LF breaks.
    LineEnds lineEnds() const;
    void setLineEnds(const LineEnds& ends);
    LineEnd lineEnd() const { return lineEnd_; }
    // Every line's break becomes `to`, as one undo step; the memo becomes modified.
    void convertLineEnds(LineEnd to);

    // ---- Lines: the text split at '\n'. A text ending with '\n' has an empty last line.
    int lineCount() const;
    int lineAt(int position) const;
    int lineStart(int line) const;
    // The line without its line break.
    QString lineText(int line) const;
    // Where each displayed line of a text line starts, as offsets into the line ({0} unless word
    // wrap splits it).
    QList<int> displayLineStarts(int line) const;

    // ---- View
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);
    // The colour behind the text; white unless set.
    void setPaper(const QColor& paper);
    // The vertical scroll bar shown always (a list box's look) or only when the text needs it.
    void setVerticalScrollBarAlwaysOn(bool on);
    bool highlighting() const { return highlighting_; }
    void setHighlighting(bool on);
    // Line numbers in a margin at the left (shown while the text is left-aligned).
    bool lineNumbers() const { return lineNumbers_; }
    void setLineNumbers(bool on);
    // The number margin's width in pixels; 0 while none is shown.
    int lineNumberWidth() const;
    // The widget that has the keyboard focus inside the memo.
    QWidget* editorWidget() const;
    // Whether this memo shows its text through Scintilla (left alignment) or the plain view.
    bool usesScintilla() const;
    // The partner of the start or end tag at the caret, marked as the caret moves: nesting is
    // counted, void elements and tags without a partner have none.
    bool matchTags() const { return matchTags_; }
    void setMatchTags(bool on);
    // The partner's range [from, to), or {-1, -1}.
    std::pair<int, int> matchingTag() const;
    // The start or end tag a position is in ('<' to '>', either side included) as [from, to),
    // and the partner of the tag there, found as above. Only the tag, and the text between it
    // and its partner, is read. {-1, -1} when there is none, or while the text is shown by the
    // plain view (centred or right-aligned), which cannot tell tags from text.
    std::pair<int, int> tagAt(int position) const;
    std::pair<int, int> matchingTagAt(int position) const;
    // The element names, attribute names and void elements that matching tags, closing tags and
    // completion go by (none known until given; the memo does not own them).
    void setMarkupWords(const MarkupWords* words);
    // Typing "</" offers the rest of the innermost open element's end tag in a list at the
    // caret; Enter or Tab takes it, any other key goes on as it would.
    bool closeTags() const { return closeTags_; }
    void setCloseTags(bool on);
    // Typing a letter after "<" offers element names, a letter after a blank in a start tag that
    // element's attribute names; typing filters, Enter or Tab takes one, Escape closes the list.
    // Nothing is ever put in without one of those keys.
    bool completeTags() const { return completeTags_; }
    void setCompleteTags(bool on);
    // The words the list at the caret offers, empty while none is shown.
    QStringList offeredWords() const;

    // Misspelt words underlined in red: [from, to) marked or cleared. The marks move with the
    // text; the plain view (centred or right-aligned text) keeps none.
    void markSpelling(int from, int to, bool on);
    // The first spelling mark that ends after `position` as [from, to), or {-1, -1}.
    std::pair<int, int> nextSpellingMark(int position) const;
    // The first and last lines the view shows.
    std::pair<int, int> visibleLines() const;
    // The text position nearest a point of this widget (as a context menu request gives it).
    int positionAt(const QPoint& point) const;

    // A text with CR LF pairs and lone CRs turned into '\n', as the memo holds it.
    static QString withNewlines(const QString& text);

    // The highlighting new memos start with.
    static void setHighlightingDefault(bool on);
    static bool highlightingDefault();

    // Whether a key is an enabled menu short-cut; such keys are left to the menus.
    std::function<bool(const QKeySequence&)> isMenuShortcut;

Q_SIGNALS:
    void modificationChanged(bool modified);
    // The caret moved or the text changed (for a status line; cheap to answer with caret()).
    void caretMoved();
    // The usual line break changed (a conversion, or its undo).
    void lineEndChanged();
    // After every change of the text, once the change is made.
    void textChanged();
    // After textChanged: the lines that now hold the changed text (only the Scintilla view
    // tells; a change of view tells textChanged alone).
    void linesChanged(int firstLine, int lastLine);
    // Local files were dropped on the text at a position; the memo inserts nothing itself.
    void filesDropped(const QStringList& paths, int position);

protected:
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void installEngine(std::unique_ptr<MemoEngine> engine);
    void updateModified();

    std::unique_ptr<MemoEngine> engine_;
    QWidget* dropTarget_ = nullptr; // the engine's widget that receives drops
    bool wordWrap_ = false;
    QColor paper_ = Qt::white;
    bool verticalBarAlwaysOn_ = false;
    bool highlighting_;
    bool lineNumbers_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    void restoreLineEnds(const LineEnds& ends);
    LineEnd lineEnd_ = LineEnd::CrLf;
    bool finalBreak_ = true;
    bool marked_ = false; // whether any line was ever marked in this engine
    bool forcedModified_ = false;
    bool lastModified_ = false;
    bool matchTags_ = false;
    bool closeTags_ = false;
    bool completeTags_ = false;
    const MarkupWords* markupWords_ = nullptr;
};

} // namespace vek
