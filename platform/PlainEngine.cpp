// The memo for centred and right-aligned text, which Scintilla cannot lay out: a plain-text view
// whose document holds one block per line. Its raw text keeps every character (a no-break space
// stays one); block separators read back as '\n'.

#include "MemoEngines.h"

#include <QAbstractTextDocumentLayout>
#include <QAbstractUndoItem>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace vek
{

namespace
{

class PlainView : public QPlainTextEdit
{
public:
    // A subclass is needed because setViewportMargins is protected in the base class.
    explicit PlainView(QWidget* parent) : QPlainTextEdit(parent)
    {
        // 3 pixels left and right, 2 at the top and bottom.
        setViewportMargins(3, 2, 3, 2);
    }
};

class PlainEngine final : public MemoEngine
{
public:
    explicit PlainEngine(QWidget* parent) : view_(new PlainView(parent))
    {
        view_->setFrameShape(QFrame::NoFrame);
        view_->setTabChangesFocus(false);
        view_->setLineWrapMode(QPlainTextEdit::NoWrap);
        view_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        view_->viewport()->setCursor(Qt::IBeamCursor);
        QPalette pal = view_->palette();
        // The inactive selection colours are copied from the active ones, so the selection looks
        // the same while the view has no focus.
        pal.setColor(QPalette::Inactive, QPalette::Highlight,
                     pal.color(QPalette::Active, QPalette::Highlight));
        pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     pal.color(QPalette::Active, QPalette::HighlightedText));
        pal.setColor(QPalette::Text, Qt::black);
        pal.setColor(QPalette::Base, Qt::white);
        view_->setPalette(pal);
        // view_ is the context of these connections, so they end with the view and the captured
        // engine pointer is not used after it.
        QObject::connect(view_->document(), &QTextDocument::modificationChanged, view_,
                         [this](bool) { modifiedChanged(); });
        QObject::connect(view_, &QPlainTextEdit::cursorPositionChanged, view_,
                         [this] { caretMoved(); });
        QObject::connect(view_, &QPlainTextEdit::textChanged, view_, [this] { textChanged(); });
    }
    // Deleting the view also takes it out of its parent's children, so the parent does not delete
    // it a second time. The engine has to go before that parent does.
    ~PlainEngine() override { delete view_; }

    bool isScintilla() const override { return false; }
    QWidget* widget() const override { return view_; }

    QString text() const override
    {
        // toPlainText would turn no-break spaces into plain ones.
        QString t = doc()->toRawText();
        t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        return t;
    }
    void setText(const QString& text) override
    {
        // With undo off during the load, undo cannot step back to the text from before it.
        doc()->setUndoRedoEnabled(false);
        view_->setPlainText(text);
        doc()->setUndoRedoEnabled(true);
        doc()->setModified(false);
        view_->moveCursor(QTextCursor::Start);
    }
    // The document counts a final separator that is not part of the text: "ab\ncd" counts 6 and
    // has length 5, an empty memo counts 1 and has length 0.
    int length() const override { return doc()->characterCount() - 1; }
    QString textRange(int from, int to) const override
    {
        QTextCursor c(doc());
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        QString t = c.selectedText();
        t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        return t;
    }

    int anchor() const override
    {
        // While an edit block is open the view's cursor is out of date, so the selection to come
        // is reported.
        return depth_ > 0 ? pendingAnchor_ : view_->textCursor().anchor();
    }
    int caret() const override
    {
        return depth_ > 0 ? pendingCaret_ : view_->textCursor().position();
    }
    void setSelection(int anchor, int caret) override
    {
        pendingAnchor_ = anchor;
        pendingCaret_ = caret;
        // Inside an open edit block the view's cursor waits for the block's end: moving it there
        // lays out lines the block has not finished.
        if (depth_ == 0) applySelection();
    }
    void ensureCaretVisible() override
    {
        if (depth_ == 0) view_->ensureCursorVisible();
    }

    bool caretInView() const override
    {
        // The whole caret rectangle must fit: a caret partly scrolled out counts as out of view.
        return view_->viewport()->rect().contains(view_->cursorRect());
    }

    void replace(int from, int to, const QString& text) override
    {
        // A cursor of its own leaves the view's selection out of the edit. Inserting over a
        // selection replaces it in one undo step; equal ends only insert, and an empty text only
        // deletes.
        QTextCursor c(doc());
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        c.insertText(text);
    }
    void beginUndo() override
    {
        // Calls nest, and only the outermost opens a block. The selection is noted first, so a
        // block that sets none gets the old positions back, not shifted by its edits.
        if (depth_++ == 0) {
            pendingAnchor_ = view_->textCursor().anchor();
            pendingCaret_ = view_->textCursor().position();
            step_ = QTextCursor(doc());
            step_.beginEditBlock();
        }
    }
    void endUndo() override
    {
        // An end without a begin is ignored. With two blocks open, the first end only lowers the
        // count to 1; the second closes the step, and only then is the selection applied.
        if (depth_ == 0 || --depth_ > 0) return;
        step_.endEditBlock();
        applySelection();
    }
    void undo() override { view_->undo(); }
    bool canUndo() const override { return doc()->isUndoAvailable(); }
    void redo() override { view_->redo(); }
    bool canRedo() const override { return doc()->isRedoAvailable(); }
    void cut() override { view_->cut(); }
    void copy() override { view_->copy(); }
    void paste() override { view_->paste(); }

    bool isModified() const override { return doc()->isModified(); }
    void setSavePoint() override { doc()->setModified(false); }

    int lineCount() const override { return doc()->blockCount(); }
    // A position past the end finds no block and gives -1.
    int lineAt(int position) const override { return doc()->findBlock(position).blockNumber(); }
    int lineStart(int line) const override { return doc()->findBlockByNumber(line).position(); }
    QList<int> displayLineStarts(int line) const override
    {
        QList<int> starts{0};
        const QTextBlock b = doc()->findBlockByNumber(line);
        // Called for its side effect: blocks are laid out lazily, and without this the layout may
        // hold no lines yet. A line wrapped at 12 and 25 then gives 0, 12, 25, counted from the
        // line's own start.
        doc()->documentLayout()->blockBoundingRect(b);
        if (const QTextLayout* layout = b.layout())
            for (int i = 1; i < layout->lineCount(); ++i)
                starts.append(layout->lineAt(i).textStart());
        return starts;
    }

    int lineMark(int line) const override
    {
        // A block never marked has state -1, which reads as 0. The state is free for marks as long
        // as no syntax highlighter, which stores its own state there, is attached.
        return std::max(0, doc()->findBlockByNumber(line).userState());
    }
    void setLineMark(int line, int mark) override
    {
        QTextBlock b = doc()->findBlockByNumber(line);
        if (b.isValid()) b.setUserState(mark > 0 ? mark : -1);
    }
    int nextMarkedLine(int from) const override
    {
        for (QTextBlock b = doc()->findBlockByNumber(from); b.isValid(); b = b.next())
            if (b.userState() > 0) return b.blockNumber();
        return -1;
    }
    void clearLineMarks() override
    {
        for (QTextBlock b = doc()->begin(); b.isValid(); b = b.next())
            b.setUserState(-1);
    }
    void addUndoAction(std::function<void(bool undo)> apply) override
    {
        // The document owns the item and runs it in its turn among the text edits. Adding it runs
        // nothing, and whatever `apply` captures must live as long as the undo history.
        struct Item : QAbstractUndoItem {
            std::function<void(bool)> apply;
            void undo() override { apply(true); }
            void redo() override { apply(false); }
        };
        auto* item = new Item;
        item->apply = std::move(apply);
        doc()->appendUndoItem(item);
    }

    void setFont(const QFont& font) override { view_->setFont(font); }
    void setWordWrap(bool on) override
    {
        view_->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        view_->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    }
    void setHighlighting(bool) override {}
    int positionAt(const QPoint& point) const override
    {
        return view_->cursorForPosition(point).position();
    }
    void setPaper(const QColor& paper) override
    {
        QPalette pal = view_->palette();
        pal.setColor(QPalette::Base, paper);
        view_->setPalette(pal);
    }
    void setVerticalScrollBarAlwaysOn(bool on) override
    {
        view_->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    }
    void setAlignment(Qt::Alignment alignment) override
    {
        // Starting from the current option keeps its other settings, such as the wrap mode.
        QTextOption opt = doc()->defaultTextOption();
        opt.setAlignment(alignment);
        doc()->setDefaultTextOption(opt);
        // Lines already laid out must be laid out again to take the new alignment.
        doc()->markContentsDirty(0, doc()->characterCount());
    }

private:
    QTextDocument* doc() const { return view_->document(); }
    void applySelection()
    {
        QTextCursor c(doc());
        // Edits may have shortened the text since the positions were stored: 10 in a text now 4
        // long becomes 4. Setting the anchor first keeps the selection's direction.
        c.setPosition(std::clamp(pendingAnchor_, 0, length()));
        c.setPosition(std::clamp(pendingCaret_, 0, length()), QTextCursor::KeepAnchor);
        view_->setTextCursor(c);
    }

    QPlainTextEdit* view_;
    QTextCursor step_;
    // Open beginUndo calls; above 0 the pending positions stand in for the view's cursor.
    int depth_ = 0;
    int pendingAnchor_ = 0;
    int pendingCaret_ = 0;
};

} // namespace

std::unique_ptr<MemoEngine> makePlainEngine(QWidget* parent)
{
    return std::make_unique<PlainEngine>(parent);
}

} // namespace vek
