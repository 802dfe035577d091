/*
 * Wraps an interchangeable editing view, the engine, in one widget and keeps what must outlive a
 * change of view: display settings, line-break kinds and the Modified flag. Calls from outside are
 * mostly clamped to the text and handed to the engine, whose callbacks come back as the widget's
 * signals. The engine's text is meant to hold plain '\n' breaks; what a break was in the file is
 * kept apart, as a dominant kind plus marks on the lines that differ. Line-break changes therefore
 * need their own undo actions beside the text's. Left-aligned text uses the Scintilla engine and
 * other alignments the plain one, so setAlignment may swap engines and carry the state across.
 */
#include "Memo.h"

#include "MemoEngines.h"

#include <QAbstractScrollArea>
#include <QDropEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

namespace vek
{

namespace
{
// Read once, as a memo is constructed without an explicit choice; changing it leaves existing
// memos as they are.
bool g_highlightingDefault = true;
} // namespace

QString TMemo::withNewlines(const QString& text)
{
    if (!text.contains(QLatin1Char('\r'))) return text;
    QString s = text;
    // The pairs go first: were lone '\r' replaced before them, "a\r\nb" would become "a\n\nb",
    // with one line too many.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

void TMemo::setHighlightingDefault(bool on)
{
    g_highlightingDefault = on;
}
bool TMemo::highlightingDefault()
{
    return g_highlightingDefault;
}

TMemo::TMemo(QWidget* parent) : TMemo(parent, g_highlightingDefault) {}

TMemo::TMemo(QWidget* parent, bool highlighting) : QWidget(parent), highlighting_(highlighting)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    installEngine(makeScintillaEngine(this));
}

TMemo::~TMemo() = default;

// Takes ownership of the engine and brings it up to the stored settings, so a new setting must be
// passed on here as well as in its setter, or it is lost when setAlignment swaps engines. The
// callbacks are connected after the settings, so nothing the engine reports while being set up is
// forwarded as a signal.
void TMemo::installEngine(std::unique_ptr<MemoEngine> engine)
{
    engine_ = std::move(engine);
    QWidget* w = engine_->widget();
    w->setParent(this);
    w->setFont(font());
    w->installEventFilter(this);
    // Drops arrive at the view's viewport.
    auto* area = qobject_cast<QAbstractScrollArea*>(w);
    dropTarget_ = area ? area->viewport() : w;
    dropTarget_->installEventFilter(this);
    dropTarget_->setAcceptDrops(true);
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the view's coordinates and is mapped to the memo's, since listeners
    // see the memo as the sender.
    connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& pos) {
        Q_EMIT customContextMenuRequested(w->mapTo(this, pos));
    });
    setFocusProxy(w);
    engine_->setFont(font());
    engine_->setWordWrap(wordWrap_);
    engine_->setPaper(paper_);
    engine_->setVerticalScrollBarAlwaysOn(verticalBarAlwaysOn_);
    engine_->setHighlighting(highlighting_);
    engine_->setLineNumbers(lineNumbers_);
    engine_->setMarkupWords(markupWords_);
    engine_->setMatchTags(matchTags_);
    engine_->setCloseTags(closeTags_);
    engine_->setCompleteTags(completeTags_);
    engine_->onModifiedChanged = [this] { updateModified(); };
    engine_->onCaretMoved = [this] { Q_EMIT caretMoved(); };
    engine_->onTextChanged = [this] { Q_EMIT textChanged(); };
    engine_->onLinesChanged = [this](int first, int last) { Q_EMIT linesChanged(first, last); };
    layout()->addWidget(w);
    w->show();
}

void TMemo::changeEvent(QEvent* e)
{
    // engine_ is null until the constructor has installed one, and for a moment while setAlignment
    // swaps them.
    if (e->type() == QEvent::FontChange && engine_) {
        engine_->widget()->setFont(font());
        engine_->setFont(font());
    }
    QWidget::changeEvent(e);
}

// Watches two widgets: the view itself for key presses that belong to the menu, and its drop
// target for dragged files. Whatever is not taken here goes on to the view as usual.
bool TMemo::eventFilter(QObject* watched, QEvent* e)
{
    if (engine_ && watched == engine_->widget()) {
        if (e->type() == QEvent::ShortcutOverride && isMenuShortcut) {
            auto* ke = static_cast<QKeyEvent*>(e);
            if (isMenuShortcut(QKeySequence(ke->keyCombination()))) {
                // Not accepted: the short-cut map runs the menu item instead of the editor.
                e->ignore();
                return true;
            }
        }
    }
    if (engine_ && watched == dropTarget_) {
        switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            auto* de = static_cast<QDropEvent*>(e);
            QStringList paths;
            if (de->mimeData()->hasUrls())
                for (const QUrl& u : de->mimeData()->urls())
                    if (u.isLocalFile()) paths << u.toLocalFile();
            if (paths.isEmpty()) break; // text is dragged as the view does it
            // Forced to a copy, so that the program the files are dragged from does not take the
            // drop for a move. Enter and move events are accepted like the drop, because Qt sends
            // no drop to a widget that refused the drag.
            de->setDropAction(Qt::CopyAction);
            de->accept();
            if (e->type() == QEvent::Drop)
                Q_EMIT filesDropped(paths, engine_->positionAt(de->position().toPoint()));
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, e);
}

QString TMemo::text() const
{
    return engine_->text();
}

void TMemo::setText(const QString& text)
{
    // The text goes in before the line ends are reset, since restoreLineEnds works on the lines of
    // the current text. The forced flag is cleared as well, which leaves the Modified state to the
    // engine alone.
    engine_->setText(withNewlines(text));
    restoreLineEnds(LineEnds{});
    forcedModified_ = false;
    updateModified();
}

QByteArray TMemo::utf8Text() const
{
    return engine_->utf8Text();
}

QByteArray TMemo::utf8TextFrom(qsizetype offset) const
{
    return engine_->utf8TextFrom(std::max<qsizetype>(offset, 0));
}

void TMemo::setUtf8Text(const QByteArray& utf8)
{
    // Unlike setText, this passes the bytes on without converting line breaks, so the caller must
    // supply '\n' breaks.
    engine_->setUtf8Text(utf8);
    restoreLineEnds(LineEnds{});
    forcedModified_ = false;
    updateModified();
}

qsizetype TMemo::utf8Offset(int position) const
{
    return engine_->utf8Offset(std::clamp(position, 0, length()));
}

int TMemo::positionFromUtf8(qsizetype offset) const
{
    return engine_->positionFromUtf8(std::max<qsizetype>(offset, 0));
}

int TMemo::length() const
{
    return engine_->length();
}

QString TMemo::textRange(int from, int to) const
{
    // from is clamped first and then bounds to, so a reversed range comes out empty: with 10
    // characters, (8, 3) becomes (8, 8).
    const int n = length();
    from = std::clamp(from, 0, n);
    to = std::clamp(to, from, n);
    return engine_->textRange(from, to);
}

int TMemo::anchor() const
{
    return engine_->anchor();
}

int TMemo::caret() const
{
    return engine_->caret();
}

QString TMemo::selectedText() const
{
    return textRange(selectionStart(), selectionEnd());
}

void TMemo::setSelection(int anchor, int caret)
{
    const int n = length();
    engine_->setSelection(std::clamp(anchor, 0, n), std::clamp(caret, 0, n));
}

void TMemo::selectAll()
{
    setSelection(0, length());
}

void TMemo::ensureCaretVisible()
{
    engine_->ensureCaretVisible();
}

void TMemo::centreCaretLine()
{
    engine_->ensureCaretVisible();
    // Both views scroll vertically a line per step of their bar and tell where the caret is
    // drawn, so the caret's distance from the middle gives the steps to scroll.
    auto* view = qobject_cast<QAbstractScrollArea*>(engine_->widget());
    if (!view) return;
    const QRect caret = view->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (caret.height() <= 0) return;
    // With the caret's centre at 50, a viewport 400 high and a caret 20 high, off is -150 and the
    // bar moves by -7 steps, the division dropping the remainder. The height check above also
    // keeps this division from dividing by zero.
    const int off = caret.center().y() - view->viewport()->height() / 2;
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(bar->value() + off / caret.height());
}

bool TMemo::caretInView() const
{
    return engine_->caretInView();
}

void TMemo::replace(int from, int to, const QString& text)
{
    const int n = length();
    from = std::clamp(from, 0, n);
    to = std::clamp(to, from, n);
    engine_->replace(from, to, withNewlines(text));
}

// The ranges are byte offsets into the present text and must be in ascending order without
// overlap, as the gaps between them are copied by subtracting neighbouring ends. For "a-b-c" with
// ranges (1, 2) and (3, 4) and "+" as the new text, the span becomes "+b+" and replaces bytes 1 to
// 4, giving "a+b+c".
void TMemo::replaceUtf8Ranges(const QList<std::pair<qsizetype, qsizetype>>& ranges,
                              const QByteArray& with)
{
    if (ranges.isEmpty()) return;
    const QByteArray w = withNewlines(QString::fromUtf8(with)).toUtf8();
    // One replacement of the span from the first range to the last: Scintilla takes a long
    // replacement faster than many short ones.
    const QByteArray text = engine_->utf8Text();
    QByteArray span;
    const qsizetype first = ranges.front().first;
    const qsizetype last = ranges.back().second;
    span.reserve(last - first + ranges.size() * (w.size() + 1));
    qsizetype at = first;
    for (const auto& [from, to] : ranges) {
        span.append(text.constData() + at, from - at);
        span.append(w);
        at = to;
    }
    engine_->beginUndo();
    engine_->replaceUtf8(first, last, span);
    engine_->endUndo();
}

void TMemo::replaceSelection(const QString& text)
{
    const QString t = withNewlines(text);
    // The start is taken before the text changes, and the caret is placed by the converted length:
    // "x\r\ny" put in at 5 counts 3 characters, so the caret lands at 8.
    const int start = selectionStart();
    engine_->beginUndo();
    engine_->replace(start, selectionEnd(), t);
    engine_->endUndo();
    setCaret(start + int(t.size()));
}

void TMemo::replaceAllUtf8(const QByteArray& utf8, const LineEnds& ends)
{
    // Read before the replacement, while the marks still sit on the lines of the old text.
    const LineEnds before = lineEnds();
    // The old breaks come back after the old text (undo runs the step backwards), the new ones
    // after the new text.
    engine_->beginUndo();
    engine_->addUndoAction([this, before](bool undo) {
        if (undo) restoreLineEnds(before);
    });
    engine_->replaceUtf8(0, engine_->utf8Text().size(), utf8);
    engine_->addUndoAction([this, ends](bool undo) {
        if (!undo) restoreLineEnds(ends);
    });
    engine_->endUndo();
    // The recorded actions serve undo and redo; the first time round, the new breaks are set by
    // this direct call.
    restoreLineEnds(ends);
}

void TMemo::beginUndoStep()
{
    engine_->beginUndo();
}

void TMemo::endUndoStep()
{
    engine_->endUndo();
}

void TMemo::undo()
{
    engine_->undo();
    // Undoing a step of line breaks can reach the save point without a notice from the engine.
    updateModified();
}

bool TMemo::canUndo() const
{
    return engine_->canUndo();
}

void TMemo::redo()
{
    engine_->redo();
    updateModified();
}

bool TMemo::canRedo() const
{
    return engine_->canRedo();
}

void TMemo::cut()
{
    engine_->cut();
}

void TMemo::copy()
{
    engine_->copy();
}

void TMemo::paste()
{
    engine_->paste();
}

// Modified has two sources: the engine's distance from its save point, and a flag for changes the
// engine cannot see or that a caller declares.
bool TMemo::isModified() const
{
    return forcedModified_ || engine_->isModified();
}

void TMemo::setModified(bool modified)
{
    // True sets only the flag and leaves the engine's save point where it was; false must clear
    // both sources, or isModified would stay true.
    forcedModified_ = modified;
    if (!modified) engine_->setSavePoint();
    updateModified();
}

void TMemo::updateModified()
{
    const bool now = isModified();
    if (now == lastModified_) return;
    // Stored before the signal goes out, so a listener that leads back here does not set off the
    // same signal again.
    lastModified_ = now;
    Q_EMIT modificationChanged(now);
}

// A line's mark holds its LineEnd plus one, so that 0 can mean no mark: mark 2 stands for
// LineEnd(1). Marks equal to the dominant kind are left out, and the exceptions come in ascending
// line order, which restoreLineEnds relies on.
LineEnds TMemo::lineEnds() const
{
    LineEnds ends;
    ends.dominant = lineEnd_;
    ends.finalBreak = finalBreak_;
    if (!marked_) return ends;
    for (int line = engine_->nextMarkedLine(0); line >= 0;
         line = engine_->nextMarkedLine(line + 1)) {
        const int mark = engine_->lineMark(line);
        if (mark > 0 && LineEnd(mark - 1) != lineEnd_)
            ends.exceptions.append({line, LineEnd(mark - 1)});
    }
    return ends;
}

// Replaces the whole line-break state without recording an undo step, so it also serves as the
// body of the undo actions. The text the breaks belong to must already be in place, because the
// marks are set by line number.
void TMemo::restoreLineEnds(const LineEnds& ends)
{
    const LineEnd before = lineEnd_;
    if (marked_) engine_->clearLineMarks();
    marked_ = false;
    lineEnd_ = ends.dominant;
    finalBreak_ = ends.finalBreak;
    const int lines = lineCount();
    for (const auto& [line, end] : ends.exceptions) {
        if (line >= lines - 1) break; // the last line has no break
        engine_->setLineMark(line, int(end) + 1);
        marked_ = true;
    }
    // Only a change of the dominant kind is announced; a change in the exceptions alone is silent.
    if (before != lineEnd_) Q_EMIT lineEndChanged();
}

void TMemo::setLineEnds(const LineEnds& ends)
{
    restoreLineEnds(ends);
}

void TMemo::convertLineEnds(LineEnd to)
{
    const LineEnds before = lineEnds();
    // The new state has no exceptions, so every line takes the dominant kind, while the final
    // break stays as it was.
    LineEnds after;
    after.dominant = to;
    after.finalBreak = before.finalBreak;
    // Returning here keeps a conversion that changes nothing from adding an empty undo step.
    if (before == after) return;
    restoreLineEnds(after);
    engine_->addUndoAction(
        [this, before, after](bool undo) { restoreLineEnds(undo ? before : after); });
    // The step leaves the save point without a notice from the engine: the change is told here.
    if (!isModified()) forcedModified_ = true;
    updateModified();
}

int TMemo::lineCount() const
{
    return engine_->lineCount();
}

int TMemo::lineAt(int position) const
{
    return engine_->lineAt(std::clamp(position, 0, length()));
}

int TMemo::lineStart(int line) const
{
    return engine_->lineStart(std::clamp(line, 0, lineCount() - 1));
}

QString TMemo::lineText(int line) const
{
    if (line < 0 || line >= lineCount()) return QString();
    const int start = lineStart(line);
    const int end = line + 1 < lineCount() ? lineStart(line + 1) - 1 : length();
    return textRange(start, end);
}

QList<int> TMemo::displayLineStarts(int line) const
{
    // A line that is not wrapped, or does not exist, counts as a single display line starting at
    // 0.
    if (!wordWrap_ || line < 0 || line >= lineCount()) return {0};
    return engine_->displayLineStarts(line);
}

void TMemo::setPaper(const QColor& paper)
{
    // Kept here as well as in the engine, as the setters below do, so that installEngine can give
    // it to the next engine.
    paper_ = paper;
    engine_->setPaper(paper);
}

void TMemo::setVerticalScrollBarAlwaysOn(bool on)
{
    verticalBarAlwaysOn_ = on;
    engine_->setVerticalScrollBarAlwaysOn(on);
}

void TMemo::setWordWrap(bool on)
{
    wordWrap_ = on;
    engine_->setWordWrap(on);
}

void TMemo::setHighlighting(bool on)
{
    highlighting_ = on;
    engine_->setHighlighting(on);
}

void TMemo::setLineNumbers(bool on)
{
    lineNumbers_ = on;
    engine_->setLineNumbers(on);
}

int TMemo::lineNumberWidth() const
{
    return engine_->lineNumberWidth();
}

QWidget* TMemo::editorWidget() const
{
    return engine_->widget();
}

bool TMemo::usesScintilla() const
{
    return engine_->isScintilla();
}

void TMemo::setAlignment(Qt::Alignment alignment)
{
    alignment &= Qt::AlignHorizontal_Mask;
    // No horizontal flag at all counts as left, so the comparisons below see one value for it.
    if (alignment == Qt::AlignLeft || alignment == Qt::AlignLeading || !alignment)
        alignment = Qt::AlignLeft;
    if (alignment == alignment_) return;
    alignment_ = alignment;
    const bool scintilla = alignment == Qt::AlignLeft;
    // Going between two alignments other than left, such as centred to right, keeps the plain
    // engine and only passes the alignment on below.
    if (scintilla != engine_->isScintilla()) {
        // Move the text, the selection and the Modified flag to the other view.
        const bool hadFocus = engine_->widget()->hasFocus();
        const QString t = text();
        const int a = anchor();
        const int c = caret();
        const bool modified = isModified();
        const LineEnds ends = lineEnds();
        auto next = scintilla ? makeScintillaEngine(this) : makePlainEngine(this);
        // Filled before its callbacks are connected, so listeners do not see the move as an edit.
        next->setText(t);
        std::unique_ptr<MemoEngine> old = std::move(engine_);
        // The old engine lives until the end of the swap; without its callbacks and the event
        // filter it can no longer send signals through the memo.
        old->onModifiedChanged = nullptr;
        old->onCaretMoved = nullptr;
        old->onTextChanged = nullptr;
        old->onLinesChanged = nullptr;
        old->widget()->removeEventFilter(this);
        old->widget()->hide();
        installEngine(std::move(next));
        // The marks went with the old engine, so there are none to clear in the new one.
        marked_ = false;
        restoreLineEnds(ends);
        // The new engine knows nothing of the old save point, so a modified state is carried in
        // the flag. lastModified_ is set along with it, so the swap itself announces no change.
        forcedModified_ = modified;
        lastModified_ = modified;
        engine_->setSelection(a, c);
        engine_->ensureCaretVisible();
        if (hadFocus) engine_->widget()->setFocus();
        old.reset();
    }
    engine_->setAlignment(alignment_);
}

void TMemo::setMatchTags(bool on)
{
    matchTags_ = on;
    engine_->setMatchTags(on);
}

std::pair<int, int> TMemo::matchingTag() const
{
    return matchTags_ ? engine_->matchingTag() : std::pair{-1, -1};
}

std::pair<int, int> TMemo::tagAt(int position) const
{
    return engine_->tagAt(std::clamp(position, 0, length()));
}

void TMemo::markSpelling(int from, int to, bool on)
{
    const int n = length();
    // Each end is clamped on its own; a reversed range is not put in order here.
    engine_->markSpelling(std::clamp(from, 0, n), std::clamp(to, 0, n), on);
}

std::pair<int, int> TMemo::nextSpellingMark(int position) const
{
    return engine_->nextSpellingMark(std::clamp(position, 0, length()));
}

std::pair<int, int> TMemo::visibleLines() const
{
    return engine_->visibleLines();
}

int TMemo::positionAt(const QPoint& point) const
{
    // Takes a point in the memo's coordinates, whereas the drop handler already has one in the
    // viewport's and asks the engine directly.
    return engine_->positionAt(dropTarget_->mapFrom(this, point));
}

std::pair<int, int> TMemo::matchingTagAt(int position) const
{
    return engine_->matchingTagAt(std::clamp(position, 0, length()));
}

void TMemo::setMarkupWords(const MarkupWords* words)
{
    // Only the pointer is stored and nothing here deletes it, so the object must stay alive while
    // the memo uses it.
    markupWords_ = words;
    engine_->setMarkupWords(words);
}

void TMemo::setCloseTags(bool on)
{
    closeTags_ = on;
    engine_->setCloseTags(on);
}

void TMemo::setCompleteTags(bool on)
{
    completeTags_ = on;
    engine_->setCompleteTags(on);
}

QStringList TMemo::offeredWords() const
{
    return engine_->offeredWords();
}

} // namespace vek
