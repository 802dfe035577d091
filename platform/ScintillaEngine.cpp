// The memo on Scintilla: a gap buffer with a line index, laid out and styled lazily, so large
// files open fast; a lexer of our own colours the markup. Scintilla counts UTF-8 bytes; its UTF-16
// line index turns the memo's positions (QString indexes) into bytes and back.

#include "MarkupLexer.h"
#include "MemoEngines.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexercustom.h>
#include <Qsci/qsciscintilla.h>

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

#include <cctype>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

namespace vek
{

namespace
{

using Sci = QsciScintillaBase;

// The keys of a plain multi-line edit box; every other Scintilla binding is removed.
struct KeyBinding {
    QsciCommand::Command command;
    int key;
    int alternateKey;
};
constexpr int chord(Qt::Key k, Qt::KeyboardModifiers modifiers)
{
    return QKeyCombination(modifiers, k).toCombined();
}
const KeyBinding kKeys[] = {
    {QsciCommand::LineDown, Qt::Key_Down, 0},
    {QsciCommand::LineDownExtend, chord(Qt::Key_Down, Qt::ShiftModifier), 0},
    {QsciCommand::LineUp, Qt::Key_Up, 0},
    {QsciCommand::LineUpExtend, chord(Qt::Key_Up, Qt::ShiftModifier), 0},
    {QsciCommand::CharLeft, Qt::Key_Left, 0},
    {QsciCommand::CharLeftExtend, chord(Qt::Key_Left, Qt::ShiftModifier), 0},
    {QsciCommand::CharRight, Qt::Key_Right, 0},
    {QsciCommand::CharRightExtend, chord(Qt::Key_Right, Qt::ShiftModifier), 0},
    {QsciCommand::WordLeft, chord(Qt::Key_Left, Qt::ControlModifier), 0},
    {QsciCommand::WordLeftExtend, chord(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier), 0},
    {QsciCommand::WordRight, chord(Qt::Key_Right, Qt::ControlModifier), 0},
    {QsciCommand::WordRightExtend, chord(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier),
     0},
    {QsciCommand::HomeWrap, Qt::Key_Home, 0},
    {QsciCommand::HomeWrapExtend, chord(Qt::Key_Home, Qt::ShiftModifier), 0},
    {QsciCommand::LineEndWrap, Qt::Key_End, 0},
    {QsciCommand::LineEndWrapExtend, chord(Qt::Key_End, Qt::ShiftModifier), 0},
    {QsciCommand::DocumentStart, chord(Qt::Key_Home, Qt::ControlModifier), 0},
    {QsciCommand::DocumentStartExtend, chord(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier),
     0},
    {QsciCommand::DocumentEnd, chord(Qt::Key_End, Qt::ControlModifier), 0},
    {QsciCommand::DocumentEndExtend, chord(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier),
     0},
    {QsciCommand::PageUp, Qt::Key_PageUp, 0},
    {QsciCommand::PageUpExtend, chord(Qt::Key_PageUp, Qt::ShiftModifier), 0},
    {QsciCommand::PageDown, Qt::Key_PageDown, 0},
    {QsciCommand::PageDownExtend, chord(Qt::Key_PageDown, Qt::ShiftModifier), 0},
    {QsciCommand::DeleteBack, Qt::Key_Backspace, chord(Qt::Key_Backspace, Qt::ShiftModifier)},
    {QsciCommand::DeleteWordLeft, chord(Qt::Key_Backspace, Qt::ControlModifier), 0},
    {QsciCommand::Delete, Qt::Key_Delete, 0},
    {QsciCommand::DeleteWordRight, chord(Qt::Key_Delete, Qt::ControlModifier), 0},
    {QsciCommand::Newline, Qt::Key_Return, chord(Qt::Key_Return, Qt::ShiftModifier)},
    {QsciCommand::Undo, chord(Qt::Key_Z, Qt::ControlModifier), 0},
    {QsciCommand::Redo, chord(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier), 0},
    {QsciCommand::SelectionCut, chord(Qt::Key_X, Qt::ControlModifier),
     chord(Qt::Key_Delete, Qt::ShiftModifier)},
    {QsciCommand::SelectionCopy, chord(Qt::Key_C, Qt::ControlModifier),
     chord(Qt::Key_Insert, Qt::ControlModifier)},
    {QsciCommand::Paste, chord(Qt::Key_V, Qt::ControlModifier),
     chord(Qt::Key_Insert, Qt::ShiftModifier)},
};

class ScintillaView : public QsciScintilla
{
public:
    explicit ScintillaView(QWidget* parent) : QsciScintilla(parent)
    {
        // 2 pixels above and below the text; the 3 at the sides are Scintilla's own margins.
        setViewportMargins(0, 2, 0, 2);
    }

    // Whether the list shown at the caret offers an end tag's rest.
    bool closingOffer = false;
    // Run before the text area paints, so that what a change brings with it is painted along.
    std::function<void()> beforePaint;
    // Run after the text area has painted, to draw over the region painted.
    std::function<void(const QRect&)> afterPaint;

protected:
    bool viewportEvent(QEvent* e) override
    {
        if (e->type() != QEvent::Paint) return QsciScintilla::viewportEvent(e);
        if (beforePaint) beforePaint();
        const bool done = QsciScintilla::viewportEvent(e);
        if (afterPaint) afterPaint(static_cast<QPaintEvent*>(e)->rect());
        return done;
    }
    static bool isModifier(int key)
    {
        return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
               key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        // Tab puts a tab in place of the selection, as in a plain edit box (Scintilla would
        // indent the selected lines).
        const bool plainKey = !(e->modifiers() & ~Qt::KeypadModifier);
        if (SendScintilla(SCI_AUTOCACTIVE)) {
            const int k = e->key();
            const bool takes =
                plainKey && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab);
            if (closingOffer && !takes && !isModifier(k)) {
                // An end tag's rest goes with any other key, which then does what it does.
                SendScintilla(SCI_AUTOCCANCEL);
            } else if (plainKey && (k == Qt::Key_Tab || k == Qt::Key_Escape)) {
                // Tab takes the chosen word, Escape closes the list.
                SendScintilla(k == Qt::Key_Tab ? SCI_TAB : SCI_AUTOCCANCEL);
                e->accept();
                return;
            }
        }
        if (e->key() == Qt::Key_Tab && plainKey) {
            const long a = SendScintilla(SCI_GETANCHOR);
            const long c = SendScintilla(SCI_GETCURRENTPOS);
            SendScintilla(SCI_SETTARGETRANGE, std::min(a, c), std::max(a, c));
            SendScintilla(SCI_REPLACETARGET, 1, "\t");
            const long end = SendScintilla(SCI_GETTARGETEND);
            SendScintilla(SCI_SETSELECTION, end, end);
            SendScintilla(SCI_SCROLLCARET);
            e->accept();
            return;
        }
        if (e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Escape) {
            e->ignore();
            return;
        }
        // A key with Ctrl that no command takes types nothing, as in a plain edit box (Ctrl with
        // Alt is AltGr and types its character).
        const Qt::KeyboardModifiers mods = e->modifiers();
        if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && !e->text().isEmpty()) {
            QKeyEvent silent(e->type(), e->key(), mods, e->nativeScanCode(), e->nativeVirtualKey(),
                             e->nativeModifiers(), QString(), e->isAutoRepeat(), e->count());
            QsciScintilla::keyPressEvent(&silent);
            e->setAccepted(silent.isAccepted());
            return;
        }
        QsciScintilla::keyPressEvent(e);
    }
    void wheelEvent(QWheelEvent* e) override
    {
        // No zoom: Ctrl with the wheel scrolls like the wheel alone.
        if (e->modifiers() & Qt::ControlModifier) {
            QWheelEvent plain(e->position(), e->globalPosition(), e->pixelDelta(), e->angleDelta(),
                              e->buttons(), e->modifiers() & ~Qt::ControlModifier, e->phase(),
                              e->inverted(), e->source());
            QsciScintilla::wheelEvent(&plain);
            e->setAccepted(plain.isAccepted());
            return;
        }
        QsciScintilla::wheelEvent(e);
    }
};

// The markup's styles, set by Scintilla as it shows or searches the text ("container"
// styling): the state at each line's end is kept as the line's state, so styling starts again
// at any line.
class MarkupLexer final : public QsciLexerCustom
{
public:
    using QsciLexerCustom::QsciLexerCustom;

    const char* language() const override { return "HTML"; }
    // Only styles with a description take the colours and fonts set for all styles.
    QString description(int style) const override
    {
        switch (style) {
        case markup::Text:
            return QStringLiteral("Text");
        case markup::Tag:
            return QStringLiteral("Tag");
        case markup::Attribute:
            return QStringLiteral("Attribute");
        case markup::DoubleQuoted:
            return QStringLiteral("Double-quoted value");
        case markup::SingleQuoted:
            return QStringLiteral("Single-quoted value");
        case markup::OtherInTag:
            return QStringLiteral("Other text in a tag");
        case markup::Comment:
            return QStringLiteral("Comment");
        case markup::Entity:
            return QStringLiteral("Character reference");
        case markup::TagEnd:
            return QStringLiteral("End of a self-closing tag");
        case markup::Instruction:
            return QStringLiteral("Processing instruction");
        case markup::CData:
            return QStringLiteral("CDATA section");
        case markup::Value:
            return QStringLiteral("Unquoted value");
        case markup::Declaration:
            return QStringLiteral("Declaration");
        case markup::ScriptText:
            return QStringLiteral("Script");
        default:
            return {};
        }
    }
    void styleText(int start, int end) override
    {
        QsciScintilla* e = editor();
        if (!e || end <= start) return;
        const long length = e->SendScintilla(Sci::SCI_GETLENGTH);
        const long available = std::min(length, long(end) + kMarkupLookAhead);
        const auto* text = reinterpret_cast<const char*>(
            e->SendScintilla(Sci::SCI_GETRANGEPOINTER, start, available - start));
        if (!text) return;
        const long line = e->SendScintilla(Sci::SCI_LINEFROMPOSITION, start);
        const int state = line > 0 ? int(e->SendScintilla(Sci::SCI_GETLINESTATE, line - 1)) : 0;
        styles_.resize(size_t(end - start));
        lineStates_.clear();
        styleMarkup(text, end - start, available - start, available == length, state,
                    styles_.data(), [this](long, int s) { lineStates_.push_back(s); });
        e->SendScintilla(Sci::SCI_STARTSTYLING, start);
        e->SendScintilla(Sci::SCI_SETSTYLINGEX, styles_.size(), styles_.data());
        for (size_t k = 0; k < lineStates_.size(); ++k)
            e->SendScintilla(Sci::SCI_SETLINESTATE, line + long(k), lineStates_[k]);
    }

private:
    std::vector<char> styles_;
    std::vector<int> lineStates_;
};

// Tags, attribute names, values, comments and entities in colour; text black on the paper.
void styleLexer(QsciLexer& lexer, const QFont& font, const QColor& paper, bool colours)
{
    lexer.setDefaultFont(font);
    lexer.setFont(font, -1);
    lexer.setDefaultColor(Qt::black);
    lexer.setColor(Qt::black, -1);
    lexer.setDefaultPaper(paper);
    lexer.setPaper(paper, -1);
    if (!colours) return;
    const QColor tag(0x00, 0x00, 0x99);
    const QColor attribute(0x00, 0x70, 0x70);
    const QColor value(0x90, 0x00, 0x90);
    const QColor comment(0x00, 0x70, 0x00);
    const QColor entity(0x99, 0x33, 0x00);
    using namespace markup;
    for (int s : {Tag, TagEnd, Instruction, Declaration})
        lexer.setColor(tag, s);
    lexer.setColor(attribute, Attribute);
    for (int s : {DoubleQuoted, SingleQuoted, OtherInTag, Value})
        lexer.setColor(value, s);
    for (int s : {Comment, CData})
        lexer.setColor(comment, s);
    lexer.setColor(entity, Entity);
}

// The binding's own accessible for its editors counts the characters from the start of the text
// at every change of the caret: in a large document each key and each repaint then cost as
// much as the whole text. Qt asks for a widget's accessible even when no assistive technology
// listens, so the memo's editor gets a plain one instead (consulted before the binding's).
QAccessibleInterface* plainAccessible(const QString&, QObject* object)
{
    if (auto* editor = qobject_cast<QsciScintillaBase*>(object))
        return new QAccessibleWidget(editor, QAccessible::EditableText);
    return nullptr;
}

class ScintillaEngine final : public MemoEngine
{
public:
    explicit ScintillaEngine(QWidget* parent) : view_(new ScintillaView(parent))
    {
        // After the binding has installed its factory with the first editor.
        static const bool plain = [] {
            QAccessible::installFactory(plainAccessible);
            return true;
        }();
        Q_UNUSED(plain);
        view_->setFrameShape(QFrame::NoFrame);
        view_->setUtf8(true);
        view_->setAutoFillBackground(true);
        QPalette pal = view_->palette();
        pal.setColor(QPalette::Window, Qt::white);
        view_->setPalette(pal);
        sci(Sci::SCI_SETEOLMODE, Sci::SC_EOL_LF);
        for (int m = 0; m < 5; ++m)
            sci(Sci::SCI_SETMARGINWIDTHN, m, 0);
        sci(Sci::SCI_SETMARGINLEFT, 0, 3);
        sci(Sci::SCI_SETMARGINRIGHT, 0, 3);
        sci(Sci::SCI_SETSCROLLWIDTH, 1);
        sci(Sci::SCI_SETSCROLLWIDTHTRACKING, 1);
        sci(Sci::SCI_SETMULTIPLESELECTION, 0);
        sci(Sci::SCI_SETRECTANGULARSELECTIONMODIFIER, Sci::SCMOD_SUPER);
        sci(Sci::SCI_SETCARETWIDTH, 1);
        // No annotations are shown: while they are on (the binding turns them on), every line
        // put in is laid out at once to learn its height, which with word wrap measures each of
        // thousands of lines a list command rewrites. Lines out of sight are wrapped in idle
        // time instead.
        sci(Sci::SCI_ANNOTATIONSETVISIBLE, Sci::ANNOTATION_HIDDEN);
        sci(Sci::SCI_SETWRAPVISUALFLAGS, Sci::SC_WRAPVISUALFLAG_NONE);
        sci(Sci::SCI_SETENDATLASTLINE, 1);
        // Only the notices before a change: for every notice of a change made, the Qt binding's
        // accessibility support counts the characters from the start of the text, which makes
        // each edit cost as much as the whole document. Nothing here needs those notices.
        // The container's own undo steps are told too.
        sci(Sci::SCI_SETMODEVENTMASK,
            Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE | Sci::SC_MOD_CONTAINER);
        // Line marks are markers that draw nothing.
        for (int m = 0; m < kMarks; ++m)
            sci(Sci::SCI_MARKERDEFINE, m, Sci::SC_MARK_EMPTY);
        // The looks of the marks, set once: each setting restyles and paints the whole view.
        sci(Sci::SCI_INDICSETSTYLE, kTagIndicator, Sci::INDIC_ROUNDBOX);
        sci(Sci::SCI_INDICSETFORE, kTagIndicator, 0x993300); // BGR: a dark blue
        sci(Sci::SCI_INDICSETALPHA, kTagIndicator, 60);
        sci(Sci::SCI_INDICSETOUTLINEALPHA, kTagIndicator, 160);
        sci(Sci::SCI_INDICSETUNDER, kTagIndicator, 1);
        // Spelling marks are drawn here over what Scintilla paints (paintSpelling): Scintilla's
        // own squiggle is built pixel by pixel in every paint, which made a key in a line of
        // misspelt words cost half as much again.
        sci(Sci::SCI_INDICSETSTYLE, kSpellingIndicator, Sci::INDIC_HIDDEN);
        view_->afterPaint = [this](const QRect& area) { paintSpelling(area); };
        // The selection keeps its colours while the memo has no focus.
        const QPalette& app = view_->palette();
        view_->setSelectionBackgroundColor(app.color(QPalette::Active, QPalette::Highlight));
        view_->setSelectionForegroundColor(app.color(QPalette::Active, QPalette::HighlightedText));
        view_->setCaretForegroundColor(Qt::black);

        QObject::connect(view_, &QsciScintillaBase::SCN_CHARADDED, view_,
                         [this](int ch) { charAdded(ch); });
        QObject::connect(view_, &QsciScintillaBase::SCN_AUTOCCHARDELETED, view_, [this] {
            if (!view_->closingOffer) filterOffer();
        });

        QsciCommandSet* keys = view_->standardCommands();
        keys->clearKeys();
        keys->clearAlternateKeys();
        for (const KeyBinding& k : kKeys) {
            if (QsciCommand* c = keys->find(k.command)) {
                c->setKey(k.key);
                if (k.alternateKey) c->setAlternateKey(k.alternateKey);
            }
        }

        // Text beyond ASCII about to come in: from then on positions go through the index.
        // Where text comes in while the text is all ASCII (the notice carries no text): looked
        // at for text beyond ASCII at the next use of a position. Every change is told of too.
        QObject::connect(view_, &QsciScintillaBase::SCN_MODIFIED, view_,
                         [this](int position, int type, const char*, int length, int, int, int, int,
                                int token, int) {
                             if (type & Sci::SC_MOD_CONTAINER) {
                                 runUndoAction(token, type);
                                 announceChange();
                                 return;
                             }
                             if (type & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE))
                                 forgetSquiggles(position);
                             fixMarks(position, type, length);
                             noteChange(position, type, length);
                             noteChangedBytes(position, type, length);
                             announceChange();
                         });
        view_->beforePaint = [this] { tellChange(); };
        QObject::connect(view_, &QsciScintilla::modificationChanged, view_,
                         [this](bool) { modifiedChanged(); });
        QObject::connect(view_, &QsciScintillaBase::SCN_UPDATEUI, view_, [this](int updated) {
            if (updated & (Sci::SC_UPDATE_SELECTION | Sci::SC_UPDATE_CONTENT)) caretMovedHere();
        });
    }
    ~ScintillaEngine() override { delete view_; }

    bool isScintilla() const override { return true; }
    QWidget* widget() const override { return view_; }

    QString text() const override
    {
        const auto* p =
            static_cast<const char*>(view_->SendScintillaPtrResult(Sci::SCI_GETCHARACTERPOINTER));
        return QString::fromUtf8(p, bytes());
    }

    QByteArray utf8Text() const override
    {
        const auto* p =
            static_cast<const char*>(view_->SendScintillaPtrResult(Sci::SCI_GETCHARACTERPOINTER));
        return QByteArray::fromRawData(p, bytes());
    }
    QByteArray utf8TextFrom(qsizetype offset) const override
    {
        const long n = bytes() - long(offset);
        if (n <= 0) return QByteArray();
        return QByteArray::fromRawData(
            reinterpret_cast<const char*>(sci(Sci::SCI_GETRANGEPOINTER, long(offset), n)), n);
    }

    void setText(const QString& text) override { setUtf8Text(text.toUtf8()); }
    qsizetype utf8Offset(int position) const override { return toByte(position); }
    int positionFromUtf8(qsizetype offset) const override
    {
        return toIndex(std::min<long>(long(offset), bytes()));
    }

    void setUtf8Text(const QByteArray& utf8) override
    {
        // A text all in ASCII needs no index: its byte offsets are its positions.
        if (isAscii(utf8.constData(), utf8.size())) {
            if (!ascii_) sci(Sci::SCI_RELEASELINECHARACTERINDEX, Sci::SC_LINECHARACTERINDEX_UTF16);
            ascii_ = true;
        } else {
            useIndex();
        }
        sci(Sci::SCI_SETUNDOCOLLECTION, 0);
        view_->SendScintilla(Sci::SCI_SETTEXT, utf8.constData());
        changed_ = false;
        pending_ = Pending{};
        undoActions_.clear();
        sci(Sci::SCI_SETUNDOCOLLECTION, 1);
        sci(Sci::SCI_EMPTYUNDOBUFFER);
        sci(Sci::SCI_SETSAVEPOINT);
        sci(Sci::SCI_GOTOPOS, 0);
        // The top of the text in view: scrolling to the caret in a window not laid out yet can
        // leave the first line above it.
        sci(Sci::SCI_SETFIRSTVISIBLELINE, 0);
        sci(Sci::SCI_SETXOFFSET, 0);
        sizeLineMargin();
    }

    int length() const override
    {
        if (ascii()) return int(bytes());
        const long last = sci(Sci::SCI_GETLINECOUNT) - 1;
        return int(index(last) + sci(Sci::SCI_COUNTCODEUNITS, lineByte(last), bytes()));
    }

    QString textRange(int from, int to) const override
    {
        const long b1 = toByte(from);
        const long b2 = toByte(to);
        if (b2 <= b1) return QString();
        const auto* p = reinterpret_cast<const char*>(sci(Sci::SCI_GETRANGEPOINTER, b1, b2 - b1));
        return QString::fromUtf8(p, b2 - b1);
    }

    int anchor() const override { return toIndex(sci(Sci::SCI_GETANCHOR)); }
    int caret() const override { return toIndex(sci(Sci::SCI_GETCURRENTPOS)); }
    void setSelection(int anchor, int caret) override
    {
        sci(Sci::SCI_SETSELECTION, toByte(caret), toByte(anchor));
        // Up and Down start from the caret's new column.
        sci(Sci::SCI_CHOOSECARETX);
        // The view tells of the move only when it next paints; a move made in code is told now.
        caretMovedHere();
    }
    void ensureCaretVisible() override
    {
        sci(Sci::SCI_SCROLLCARET);
        // With word wrap the lines brought into view may not be wrapped yet, and wrapping them
        // later in idle time would push the caret out of view: Scintilla wraps the lines it
        // paints, so they are painted now and the caret put in view with their real heights.
        if (sci(Sci::SCI_GETWRAPMODE) == Sci::SC_WRAP_NONE || !view_->isVisible()) return;
        for (int pass = 0; pass < 2; ++pass) {
            const long top = sci(Sci::SCI_GETFIRSTVISIBLELINE);
            view_->viewport()->repaint();
            sci(Sci::SCI_SCROLLCARET);
            if (sci(Sci::SCI_GETFIRSTVISIBLELINE) == top) break; // the lines in view stayed
        }
    }
    bool caretInView() const override
    {
        const long line = sci(Sci::SCI_LINEFROMPOSITION, sci(Sci::SCI_GETCURRENTPOS));
        const long shown = sci(Sci::SCI_VISIBLEFROMDOCLINE, line);
        const long first = sci(Sci::SCI_GETFIRSTVISIBLELINE);
        return shown >= first && shown < first + std::max(1L, sci(Sci::SCI_LINESONSCREEN));
    }

    void replace(int from, int to, const QString& text) override
    {
        const QByteArray utf8 = text.toUtf8();
        sci(Sci::SCI_SETTARGETRANGE, toByte(from), toByte(to));
        view_->SendScintilla(Sci::SCI_REPLACETARGET, utf8.size(), utf8.constData());
    }
    void replaceUtf8(qsizetype from, qsizetype to, QByteArrayView bytes) override
    {
        sci(Sci::SCI_SETTARGETRANGE, from, to);
        view_->SendScintilla(Sci::SCI_REPLACETARGET, bytes.size(), bytes.data());
    }
    void beginUndo() override { sci(Sci::SCI_BEGINUNDOACTION); }
    void endUndo() override { sci(Sci::SCI_ENDUNDOACTION); }
    void undo() override { sci(Sci::SCI_UNDO); }
    bool canUndo() const override { return sci(Sci::SCI_CANUNDO) != 0; }
    void redo() override { sci(Sci::SCI_REDO); }
    bool canRedo() const override { return sci(Sci::SCI_CANREDO) != 0; }
    void cut() override { sci(Sci::SCI_CUT); }
    void copy() override { sci(Sci::SCI_COPY); }
    void paste() override { sci(Sci::SCI_PASTE); }

    bool isModified() const override { return sci(Sci::SCI_GETMODIFY) != 0; }
    void setSavePoint() override { sci(Sci::SCI_SETSAVEPOINT); }

    int lineCount() const override { return int(sci(Sci::SCI_GETLINECOUNT)); }
    int lineAt(int position) const override
    {
        if (ascii()) return int(sci(Sci::SCI_LINEFROMPOSITION, position));
        return int(sci(Sci::SCI_LINEFROMINDEXPOSITION, position, kUtf16));
    }
    int lineStart(int line) const override { return int(ascii() ? lineByte(line) : index(line)); }

    QList<int> displayLineStarts(int line) const override
    {
        QList<int> starts{0};
        const long count = sci(Sci::SCI_WRAPCOUNT, line);
        if (count <= 1) return starts;
        const long first = lineByte(line);
        const long end = sci(Sci::SCI_GETLINEENDPOSITION, line);
        long from = first;
        long y = sci(Sci::SCI_POINTYFROMPOSITION, 0, first);
        for (long k = 1; k < count && from < end; ++k) {
            // The first position laid out below the displayed line that starts at `from`.
            long lo = from + 1;
            long hi = end;
            while (lo < hi) {
                const long mid = lo + (hi - lo) / 2;
                if (sci(Sci::SCI_POINTYFROMPOSITION, 0, mid) > y)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            if (lo >= end) break;
            from = sci(Sci::SCI_POSITIONBEFORE, sci(Sci::SCI_POSITIONAFTER, lo));
            if (from <= first) from = lo;
            y = sci(Sci::SCI_POINTYFROMPOSITION, 0, from);
            starts.append(int(sci(Sci::SCI_COUNTCODEUNITS, first, from)));
        }
        return starts;
    }

    int lineMark(int line) const override
    {
        applyPendingMark();
        const long mask = sci(Sci::SCI_MARKERGET, line) & kMarkMask;
        for (int m = 0; m < kMarks; ++m)
            if (mask & (1 << m)) return m + 1;
        return 0;
    }
    void setLineMark(int line, int mark) override
    {
        applyPendingMark();
        sci(Sci::SCI_MARKERDELETE, line, -1);
        if (mark > 0 && mark <= kMarks) sci(Sci::SCI_MARKERADD, line, mark - 1);
    }
    int nextMarkedLine(int from) const override
    {
        applyPendingMark();
        return int(sci(Sci::SCI_MARKERNEXT, from, kMarkMask));
    }
    void clearLineMarks() override
    {
        pending_ = Pending{};
        sci(Sci::SCI_MARKERDELETEALL, -1);
    }
    void addUndoAction(std::function<void(bool undo)> apply) override
    {
        undoActions_.push_back(std::move(apply));
        sci(Sci::SCI_ADDUNDOACTION, undoActions_.size(), 0);
    }

    void setFont(const QFont& font) override
    {
        font_ = font;
        // Scintilla sizes fonts in points; a pixel-sized font is turned into the same size.
        if (font_.pixelSize() > 0)
            font_.setPointSizeF(font.pixelSize() * 72.0 / std::max(1, view_->logicalDpiY()));
        // The first styles come with the highlighting choice, which the memo gives next: a memo
        // without highlighting never makes a lexer.
        if (styled_) applyStyles();
    }
    void setWordWrap(bool on) override
    {
        // Not QsciScintilla::setWrapMode: it keeps the layout of every line of the document,
        // which makes each edit that adds or removes lines cost as much as the whole document.
        sci(Sci::SCI_SETWRAPMODE, on ? Sci::SC_WRAP_WORD : Sci::SC_WRAP_NONE);
        sci(Sci::SCI_SETLAYOUTCACHE, Sci::SC_CACHE_PAGE);
        sci(Sci::SCI_SETHSCROLLBAR, on ? 0 : 1);
        // The binding sets both scroll bar policies again at every change of a bar.
        applyVerticalBar();
    }
    void setHighlighting(bool on) override
    {
        highlight_ = on;
        styled_ = true;
        applyStyles();
    }
    void setAlignment(Qt::Alignment) override {}
    void setPaper(const QColor& paper) override
    {
        paper_ = paper;
        QPalette pal = view_->palette();
        pal.setColor(QPalette::Window, paper);
        view_->setPalette(pal);
        if (styled_) applyStyles();
    }
    void setVerticalScrollBarAlwaysOn(bool on) override
    {
        verticalBarAlwaysOn_ = on;
        applyVerticalBar();
    }
    void setLineNumbers(bool on) override
    {
        lineNumbers_ = on;
        sci(Sci::SCI_SETMARGINTYPEN, 0, Sci::SC_MARGIN_NUMBER);
        marginDigits_ = -1;
        sizeLineMargin();
    }
    int positionAt(const QPoint& point) const override
    {
        return toIndex(sci(Sci::SCI_POSITIONFROMPOINT, point.x(), point.y()));
    }
    int lineNumberWidth() const override { return int(sci(Sci::SCI_GETMARGINWIDTHN, 0)); }

    void setMatchTags(bool on) override
    {
        if (on == matchTags_) return;
        matchTags_ = on;
        markedCaret_ = -1;
        if (styled_) applyStyles();
        if (on)
            scheduleTagMark();
        else
            markTag(0, 0);
    }
    std::pair<int, int> matchingTag() const override
    {
        const auto [from, to] = partnerBytes(sci(Sci::SCI_GETCURRENTPOS));
        if (from == to) return {-1, -1};
        return {toIndex(from), toIndex(to)};
    }
    std::pair<int, int> tagAt(int position) const override
    {
        if (!words_) return {-1, -1};
        const MarkupTag t = words_->tagAt(text_, toByte(position));
        if (t.to < 0) return {-1, -1};
        return {toIndex(t.from), toIndex(t.to)};
    }
    static constexpr int kSpellingIndicator = 9;
    void markSpelling(int from, int to, bool on) override
    {
        const long b1 = toByte(from);
        const long b2 = toByte(to);
        if (b2 <= b1) return;
        sci(Sci::SCI_SETINDICATORCURRENT, kSpellingIndicator);
        forgetSquiggles(b1, b2);
        if (on) {
            sci(Sci::SCI_INDICATORFILLRANGE, b1, b2 - b1);
        } else {
            sci(Sci::SCI_INDICATORCLEARRANGE, b1, b2 - b1);
        }
    }
    std::pair<int, int> nextSpellingMark(int position) const override
    {
        const long n = bytes();
        long b = toByte(position);
        if (b < n && !sci(Sci::SCI_INDICATORVALUEAT, kSpellingIndicator, b))
            b = sci(Sci::SCI_INDICATOREND, kSpellingIndicator, b);
        if (b >= n || !sci(Sci::SCI_INDICATORVALUEAT, kSpellingIndicator, b)) return {-1, -1};
        const long start = sci(Sci::SCI_INDICATORSTART, kSpellingIndicator, b);
        const long end = sci(Sci::SCI_INDICATOREND, kSpellingIndicator, b);
        return {toIndex(start), toIndex(end)};
    }
    // What the places of the squiggles depend on besides a line's text and marks.
    struct SquiggleLook {
        QFont font;
        long lineHeight = 0;
        long textLeft = 0;
        long zoom = 0;
        long tabWidth = 0;
        int wrapWidth = -1;
        bool operator==(const SquiggleLook&) const = default;
    };
    // Draws the squiggles of the spelling marks in the lines in view that cross `area`, with the
    // look of Scintilla's pixmap squiggle (a zigzag 3 pixels high under the text's baseline),
    // copied from one strip. Where a line's squiggles lie is asked of Scintilla once (each
    // question lays the line out on a surface of its own) and kept until the line or its marks
    // change (forgetSquiggles), or the look does.
    void paintSpelling(const QRect& area) const
    {
        const long n = bytes();
        if (n == 0 || (!sci(Sci::SCI_INDICATORVALUEAT, kSpellingIndicator, 0) &&
                       sci(Sci::SCI_INDICATOREND, kSpellingIndicator, 0) >= n))
            return; // no marks
        const long height = sci(Sci::SCI_TEXTHEIGHT, 0);
        if (height <= 0) return;
        long textLeft = 0;
        for (int m = 0; m < 5; ++m)
            textLeft += sci(Sci::SCI_GETMARGINWIDTHN, m);
        const bool wraps = sci(Sci::SCI_GETWRAPMODE) != Sci::SC_WRAP_NONE;
        const QWidget* viewport = view_->viewport();
        const QFont& font = styled_ ? font_ : view_->font();
        const SquiggleLook look{font,
                                height,
                                textLeft,
                                sci(Sci::SCI_GETZOOM),
                                sci(Sci::SCI_GETTABWIDTH),
                                wraps ? viewport->width() : -1};
        if (!(look == squiggleLook_)) {
            squiggleLook_ = look;
            squiggles_.clear();
        }
        const long top = sci(Sci::SCI_GETFIRSTVISIBLELINE);
        const long first = sci(Sci::SCI_DOCLINEFROMVISIBLE, top + area.top() / height);
        const long last = std::min(sci(Sci::SCI_DOCLINEFROMVISIBLE, top + area.bottom() / height),
                                   sci(Sci::SCI_GETLINECOUNT) - 1);
        // Lines far from the view are forgotten.
        squiggles_.erase(squiggles_.begin(), squiggles_.lower_bound(first - 200));
        squiggles_.erase(squiggles_.upper_bound(last + 200), squiggles_.end());
        std::optional<QPainter> p;
        const QPixmap& strip = squiggleStrip();
        // Scintilla's baseline: the ascent of the text's font, in whole pixels as Qt rounds it.
        const int ascent = QFontMetrics(font).ascent();
        const long xOffset = sci(Sci::SCI_GETXOFFSET);
        const auto markFrom = [&](long b) {
            if (b < n && !sci(Sci::SCI_INDICATORVALUEAT, kSpellingIndicator, b))
                b = sci(Sci::SCI_INDICATOREND, kSpellingIndicator, b);
            return b < n && sci(Sci::SCI_INDICATORVALUEAT, kSpellingIndicator, b) ? b : n;
        };
        for (long line = first; line <= last; ++line) {
            const long lineTop = (sci(Sci::SCI_VISIBLEFROMDOCLINE, line) - top) * height;
            auto kept = squiggles_.find(line);
            if (kept == squiggles_.end()) {
                // The line's marks; one that goes on past the line's end, up to the end.
                const long lineFrom = lineByte(line);
                const long lineTo = sci(Sci::SCI_GETLINEENDPOSITION, line);
                std::vector<std::pair<long, long>> marks;
                for (long b = markFrom(lineFrom); b < lineTo;) {
                    const long end =
                        std::max(sci(Sci::SCI_INDICATOREND, kSpellingIndicator, b), b + 1);
                    marks.push_back({b, std::min(end, lineTo)});
                    b = markFrom(end);
                }
                kept =
                    squiggles_.emplace(line, placeSquiggles(marks, lineTop, xOffset, wraps)).first;
            }
            if (kept->second.empty()) continue;
            if (!p) {
                p.emplace(view_->viewport());
                p->setClipRect(area & QRect(int(textLeft), 0, viewport->width() - int(textLeft),
                                            viewport->height()));
            }
            for (const QRect& r : kept->second)
                p->drawPixmap(r.topLeft() + QPoint(int(-xOffset), int(lineTop) + ascent), strip,
                              QRect(0, 0, r.width(), 3));
        }
    }
    // The squiggles of the lines from the one at `from` on are placed again at the next paint:
    // called as the text changes (the notice does not tell whether lines come or go) and as
    // the marks do.
    void forgetSquiggles(long from, long to = -1) const
    {
        if (squiggles_.empty()) return;
        const auto begin = squiggles_.lower_bound(sci(Sci::SCI_LINEFROMPOSITION, from));
        squiggles_.erase(begin, to < 0
                                    ? squiggles_.end()
                                    : squiggles_.upper_bound(sci(Sci::SCI_LINEFROMPOSITION, to)));
    }
    // Where Scintilla puts the squiggles of a line's marks (byte ranges): their x with the
    // scrolling undone, their y from the line's top; a mark in one piece for each display line
    // it lies in.
    std::vector<QRect> placeSquiggles(const std::vector<std::pair<long, long>>& marks, long lineTop,
                                      long xOffset, bool wraps) const
    {
        std::vector<QRect> places;
        if (marks.empty()) return places;
        const auto x = [&](long b) { return sci(Sci::SCI_POINTXFROMPOSITION, 0, b) + xOffset; };
        const auto y = [&](long b) { return sci(Sci::SCI_POINTYFROMPOSITION, 0, b) - lineTop; };
        const bool wrapped = wraps && sci(Sci::SCI_WRAPCOUNT,
                                          sci(Sci::SCI_LINEFROMPOSITION, marks.front().first)) > 1;
        for (const auto& [from, end] : marks) {
            for (long a = from; a < end;) {
                long e = end;
                const long ya = wrapped ? y(a) : 0;
                if (wrapped) {
                    for (long c = sci(Sci::SCI_POSITIONAFTER, a); c < end;
                         c = sci(Sci::SCI_POSITIONAFTER, c)) {
                        if (y(c) != ya) {
                            e = c;
                            break;
                        }
                    }
                }
                const long x1 = x(a);
                const long x2 = x(e);
                if (x2 > x1) places.push_back(QRect(int(x1), int(ya), int(x2 - x1), 3));
                a = e;
            }
        }
        return places;
    }
    // Scintilla's squiggle pattern in the marks' red: 4 columns that repeat, 3 rows; as wide as
    // the longest squiggle Scintilla draws, so that a squiggle is one copy of its start.
    static const QPixmap& squiggleStrip()
    {
        static const QPixmap strip = [] {
            constexpr int width = 4000;
            QImage image(width, 3, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            const auto red = [](int alpha) { return qRgba(0xe0, 0, 0, alpha); };
            constexpr int full = 0xff;
            constexpr int side = 0x2f;
            constexpr int side2 = 0x5f;
            for (int x = 0; x < width; ++x) {
                if (x % 2) {
                    image.setPixel(x, 0, red(side));
                    image.setPixel(x, 1, red(full));
                    image.setPixel(x, 2, red(side));
                } else {
                    image.setPixel(x, x % 4 ? 0 : 2, red(full));
                    image.setPixel(x, 1, red(side2));
                }
            }
            return QPixmap::fromImage(image);
        }();
        return strip;
    }
    std::pair<int, int> visibleLines() const override
    {
        const long top = sci(Sci::SCI_GETFIRSTVISIBLELINE);
        const long first = sci(Sci::SCI_DOCLINEFROMVISIBLE, top);
        const long last = sci(Sci::SCI_DOCLINEFROMVISIBLE, top + sci(Sci::SCI_LINESONSCREEN));
        return {int(first), int(std::min(last, sci(Sci::SCI_GETLINECOUNT) - 1))};
    }
    std::pair<int, int> matchingTagAt(int position) const override
    {
        const auto [from, to] = partnerBytes(toByte(position));
        if (from == to) return {-1, -1};
        return {toIndex(from), toIndex(to)};
    }
    void setMarkupWords(const MarkupWords* words) override { words_ = words; }
    void setCloseTags(bool on) override
    {
        if (on == closeTags_) return;
        closeTags_ = on;
        if (styled_) applyStyles();
    }
    void setCompleteTags(bool on) override
    {
        if (on == completeTags_) return;
        completeTags_ = on;
        if (styled_) applyStyles();
    }
    QStringList offeredWords() const override
    {
        return sci(Sci::SCI_AUTOCACTIVE) ? offered_ : QStringList();
    }

private:
    // The number margin takes the width of the line count's digits and one more for room; it
    // is measured again only when the count gains or loses a digit.
    void sizeLineMargin()
    {
        if (!lineNumbers_) {
            if (marginDigits_ != 0) sci(Sci::SCI_SETMARGINWIDTHN, 0, 0);
            marginDigits_ = 0;
            return;
        }
        const int digits = int(QString::number(sci(Sci::SCI_GETLINECOUNT)).size());
        if (digits == marginDigits_) return;
        marginDigits_ = digits;
        const QByteArray sample(digits + 1, '9');
        const long width =
            view_->SendScintilla(Sci::SCI_TEXTWIDTH, Sci::STYLE_LINENUMBER, sample.constData());
        sci(Sci::SCI_SETMARGINWIDTHN, 0, width);
    }

    // Scintilla shows its vertical bar only while the text is taller than the view.
    void applyVerticalBar()
    {
        view_->setVerticalScrollBarPolicy(verticalBarAlwaysOn_ ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAsNeeded);
    }

    // ---- Matching tags, found by the markup rules (MarkupWords) in the text and styles the
    // memo lends them; the partner is marked as the caret moves. A byte is styled along with
    // the kTagLength bytes after it.
    static constexpr int kTagIndicator = 8;
    static constexpr long kTagLength = 4096;

    // The caret moved: the status line is told, and the tag partner is looked for again.
    void caretMovedHere()
    {
        caretMoved();
        if (matchTags_) scheduleTagMark();
    }
    // The mark follows the caret at most once per turn of the event loop.
    void scheduleTagMark()
    {
        if (tagMarkPending_) return;
        tagMarkPending_ = true;
        QMetaObject::invokeMethod(
            view_,
            [this] {
                tagMarkPending_ = false;
                if (!matchTags_) return;
                // A move and the view's notice of it come in two turns: the second finds
                // nothing new.
                const long caret = sci(Sci::SCI_GETCURRENTPOS);
                if (caret == markedCaret_ && !tagTextChanged_) return;
                markedCaret_ = caret;
                const bool textChanged = tagTextChanged_;
                tagTextChanged_ = false;
                const auto [from, to] = partnerBytes(caret);
                markTag(from, to, textChanged);
            },
            Qt::QueuedConnection);
    }
    // The mark moves with the text around it, so after a change of text it is taken away
    // wherever it lies now.
    void markTag(long from, long to, bool textChanged = false)
    {
        if (from == markedFrom_ && to == markedTo_ && !textChanged) return;
        sci(Sci::SCI_SETINDICATORCURRENT, kTagIndicator);
        if (markedTo_ > markedFrom_) sci(Sci::SCI_INDICATORCLEARRANGE, 0, bytes());
        markedFrom_ = from;
        markedTo_ = to;
        if (to <= from) return;
        sci(Sci::SCI_INDICATORFILLRANGE, from, to - from);
    }

    // The text as the markup rules read it.
    class Text final : public MarkupText
    {
    public:
        explicit Text(const ScintillaEngine& engine) : e_(engine) {}
        long size() const override { return e_.bytes(); }
        char at(long byte) const override { return e_.charAt(byte); }
        int styleAt(long byte) const override { return e_.styleAt(byte); }
        void styleTo(long byte) const override
        {
            const long styled = e_.sci(Sci::SCI_GETENDSTYLED);
            if (styled < byte + kMarkupLookAhead) e_.colourise(styled, byte);
        }
        int styledAt(long byte) const override { return int(e_.sci(Sci::SCI_GETSTYLEAT, byte)); }
        const char* piece(long from, long n) const override
        {
            return reinterpret_cast<const char*>(e_.sci(Sci::SCI_GETRANGEPOINTER, from, n));
        }

    private:
        const ScintillaEngine& e_;
    };
    const Text text_{*this};

    char charAt(long byte) const { return char(sci(Sci::SCI_GETCHARAT, byte)); }
    // Styles the text from `from` to `to` as a paint would. SCI_COLOURISE does the same but then
    // repaints the whole view, which after every key made the tag aids paint it all again.
    void colourise(long from, long to) const
    {
        if (!lexer_ || view_->lexer() != lexer_) {
            sci(Sci::SCI_COLOURISE, from, to);
            return;
        }
        const long start = lineByte(sci(Sci::SCI_LINEFROMPOSITION, from));
        if (to > start) lexer_->styleText(int(start), int(to));
    }
    // The style of a byte, styled again when an edit after it may have changed it (Scintilla
    // styles again from the edit on, but a byte's style looks at the bytes after it).
    int styleAt(long byte) const
    {
        const long styled = sci(Sci::SCI_GETENDSTYLED);
        if (styled <= byte + kMarkupLookAhead)
            colourise(styled, std::min(bytes(), byte + kTagLength));
        return int(sci(Sci::SCI_GETSTYLEAT, byte));
    }
    bool opensTag(long byte) const { return charAt(byte) == '<' && styleAt(byte) == markup::Tag; }
    static bool isNameChar(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == ':' || c == '_' || c == '.';
    }
    std::pair<long, long> partnerBytes(long caret) const
    {
        return words_ ? words_->partner(text_, caret) : std::pair{0L, 0L};
    }

    // ---- Closing tags and completion, looked for as each character is typed.
    void charAdded(int ch)
    {
        if (sci(Sci::SCI_AUTOCACTIVE)) {
            // The end tag's rest goes with any key but Enter and Tab; a list of words keeps the
            // words that begin as typed.
            if (view_->closingOffer || ch < 0 || ch > 0x7f || !isNameChar(char(ch)))
                sci(Sci::SCI_AUTOCCANCEL);
            else
                filterOffer();
            return;
        }
        const long caret = sci(Sci::SCI_GETCURRENTPOS);
        if (caret != sci(Sci::SCI_GETANCHOR) || caret < 2) return;
        if (ch == '/' && closeTags_) {
            const long lt = caret - 2;
            if (charAt(lt) != '<' || !opensTag(lt)) return;
            if (!words_) return;
            const MarkupTag open = words_->openElement(text_, lt);
            if (!open.written.isEmpty())
                offer({QString::fromLatin1(open.written) + QLatin1Char('>')}, 0, true);
            return;
        }
        if (!completeTags_ || !words_ || ch < 0 || ch > 0x7f || !std::isalpha(ch)) return;
        const long before = caret - 2; // the character before the letter
        const char c = charAt(before);
        QStringList words;
        if (c == '<') {
            if (!opensTag(before)) return;
            words = words_->elements();
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            const QByteArray element = words_->startTagAround(text_, before);
            if (element.isEmpty()) return;
            words = words_->attributes(QString::fromLatin1(element));
        } else {
            return;
        }
        // The words in the case of the letter that begins them.
        if (std::isupper(ch))
            for (QString& w : words)
                w = w.toUpper();
        candidates_ = words;
        wordStart_ = caret - 1;
        filterOffer();
    }
    // The candidates that begin with the word typed since the list came up; none: no list.
    void filterOffer()
    {
        const long caret = sci(Sci::SCI_GETCURRENTPOS);
        const QString typed =
            QString::fromLatin1(reinterpret_cast<const char*>(
                                    sci(Sci::SCI_GETRANGEPOINTER, wordStart_, caret - wordStart_)),
                                caret - wordStart_);
        QStringList shown;
        for (const QString& w : std::as_const(candidates_))
            if (w.startsWith(typed, Qt::CaseInsensitive)) shown << w;
        if (shown.isEmpty() || caret <= wordStart_) {
            sci(Sci::SCI_AUTOCCANCEL);
            return;
        }
        offer(shown, int(caret - wordStart_), false);
    }
    // A list at the caret; `typed` characters before it are the start of the word.
    void offer(const QStringList& words, int typed, bool closing)
    {
        offered_ = words;
        view_->closingOffer = closing;
        // Words apart by blanks, found without regard to case, never taken without Enter or
        // Tab, gone when none matches. Set at each showing: the binding sets some of these
        // again with each lexer.
        sci(Sci::SCI_AUTOCSETSEPARATOR, ' ');
        sci(Sci::SCI_AUTOCSETIGNORECASE, 1);
        sci(Sci::SCI_AUTOCSETCHOOSESINGLE, 0);
        sci(Sci::SCI_AUTOCSETAUTOHIDE, 1);
        sci(Sci::SCI_AUTOCSETDROPRESTOFWORD, 0);
        view_->SendScintilla(Sci::SCI_AUTOCSETFILLUPS, "");
        view_->SendScintilla(Sci::SCI_AUTOCSTOPS, "");
        sci(Sci::SCI_AUTOCSETORDER, Sci::SC_ORDER_PERFORMSORT);
        sci(Sci::SCI_AUTOCSETMAXHEIGHT, 10);
        const QByteArray list = words.join(QLatin1Char(' ')).toLatin1();
        view_->SendScintilla(Sci::SCI_AUTOCSHOW, uintptr_t(typed), list.constData());
    }
    static constexpr long kUtf16 = Sci::SC_LINECHARACTERINDEX_UTF16;
    static constexpr int kMarks = 3;
    static constexpr long kMarkMask = (1 << kMarks) - 1;

    long sci(unsigned int msg, unsigned long w = 0, long l = 0) const
    {
        return view_->SendScintilla(msg, w, l);
    }
    long bytes() const { return sci(Sci::SCI_GETLENGTH); }
    long lineByte(long line) const { return sci(Sci::SCI_POSITIONFROMLINE, line); }
    long index(long line) const { return sci(Sci::SCI_INDEXPOSITIONFROMLINE, line, kUtf16); }

    long toByte(int position) const
    {
        if (position <= 0) return 0;
        if (ascii()) return std::min<long>(position, bytes());
        const long line = sci(Sci::SCI_LINEFROMINDEXPOSITION, position, kUtf16);
        const long start = lineByte(line);
        const long offset = position - index(line);
        if (offset <= 0) return start;
        const long b = sci(Sci::SCI_POSITIONRELATIVECODEUNITS, start, offset);
        // Scintilla answers 0 for a position past the end.
        return b > 0 ? b : bytes();
    }
    int toIndex(long byte) const
    {
        if (ascii()) return int(byte);
        const long line = sci(Sci::SCI_LINEFROMPOSITION, byte);
        return int(index(line) + sci(Sci::SCI_COUNTCODEUNITS, lineByte(line), byte));
    }

    void applyStyles()
    {
        // Matching tags, closing tags and completion read the lexer's styles to tell tags from
        // text: without highlighting it runs with every style black.
        if (highlight_ || matchTags_ || closeTags_ || completeTags_) {
            if (!lexer_) lexer_ = new MarkupLexer(view_);
            styleLexer(*lexer_, font_, paper_, highlight_);
            view_->setLexer(lexer_);
            // The markup is coloured in idle time after loading too, so that a jump to the end
            // of a large document does not wait for the whole text to be styled.
            // Black styles for matching tags alone are made as the text is shown or searched:
            // styling them in idle time would only paint the same black text again.
            sci(Sci::SCI_SETIDLESTYLING,
                highlight_ ? Sci::SC_IDLESTYLING_ALL : Sci::SC_IDLESTYLING_NONE);
        } else {
            // Without a lexer nothing ever styles the text, so idle styling would never end:
            // one core busy for as long as the memo lives.
            sci(Sci::SCI_SETIDLESTYLING, Sci::SC_IDLESTYLING_NONE);
            view_->setLexer(nullptr);
            view_->setFont(font_);
            view_->setColor(Qt::black);
            view_->setPaper(paper_);
            sci(Sci::SCI_STYLECLEARALL);
        }
        // The line numbers in the text's font, at its size.
        view_->setMarginsFont(font_);
        const QPalette& pal = view_->palette();
        view_->setSelectionBackgroundColor(pal.color(QPalette::Active, QPalette::Highlight));
        view_->setSelectionForegroundColor(pal.color(QPalette::Active, QPalette::HighlightedText));
        if (lineNumbers_) {
            marginDigits_ = -1;
            sizeLineMargin();
        }
    }

    static bool isAscii(const char* p, qsizetype n)
    {
        // Eight bytes at a time: a whole document is looked at on every load.
        qsizetype i = 0;
        for (quint64 w; i + 8 <= n; i += 8) {
            memcpy(&w, p + i, 8);
            if (w & 0x8080808080808080ULL) return false;
        }
        for (; i < n; ++i)
            if (uchar(p[i]) >= 0x80) return false;
        return true;
    }
    // Scintilla's UTF-16 line index, which turns positions into bytes for text beyond ASCII.
    // Kept only while the text needs it: keeping it up to date is most of what a large edit
    // costs.
    void useIndex() const
    {
        changed_ = false;
        if (!ascii_) return;
        sci(Sci::SCI_ALLOCATELINECHARACTERINDEX, Sci::SC_LINECHARACTERINDEX_UTF16);
        ascii_ = false;
    }
    void runUndoAction(int token, int type) const
    {
        const size_t i = size_t(token) - 1;
        if (token <= 0 || i >= undoActions_.size()) return;
        if (type & Sci::SC_PERFORMED_UNDO)
            undoActions_[i](true);
        else if (type & Sci::SC_PERFORMED_REDO)
            undoActions_[i](false);
    }
    // A line's mark belongs to the break that ends it. Scintilla keeps a line's markers on the
    // first part when text with line breaks goes into its middle, and merges a removed line's
    // markers into the line before. Both are mended after the change, at the next look at the
    // marks or the next change: the mark goes to the line that now ends with the break it names.
    void fixMarks(long position, int type, long length)
    {
        applyPendingMark();
        if (!(type & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE)) || length <= 0) return;
        const long line = sci(Sci::SCI_LINEFROMPOSITION, position);
        if (type & Sci::SC_MOD_BEFOREINSERT) {
            // The notice carries no text: the lines it adds are counted once it is in.
            if (position == lineByte(line)) return;
            const int mark = lineMarkNow(line);
            if (mark) pending_ = {line, mark, sci(Sci::SCI_GETLINECOUNT)};
        } else {
            const long lastLine = sci(Sci::SCI_LINEFROMPOSITION, position + length);
            if (lastLine == line) return;
            const int first = lineMarkNow(line);
            const int last = lineMarkNow(lastLine);
            if (first != last) pending_ = {line, last, -1};
        }
    }
    int lineMarkNow(long line) const
    {
        const long mask = sci(Sci::SCI_MARKERGET, line) & kMarkMask;
        for (int m = 0; m < kMarks; ++m)
            if (mask & (1 << m)) return m + 1;
        return 0;
    }
    void applyPendingMark() const
    {
        if (pending_.line < 0) return;
        const Pending p = pending_;
        pending_ = Pending{};
        long line = p.line;
        if (p.linesBefore >= 0) {
            // Text with line breaks went into the middle of a marked line: the mark goes to
            // the last of its parts.
            const long added = sci(Sci::SCI_GETLINECOUNT) - p.linesBefore;
            if (added <= 0) return;
            sci(Sci::SCI_MARKERDELETE, line, -1);
            line += added;
        }
        sci(Sci::SCI_MARKERDELETE, line, -1);
        if (p.mark > 0) sci(Sci::SCI_MARKERADD, line, p.mark - 1);
    }

    // The bytes the changes made together touch, as a range that holds them all once made
    // (the notices come before each change).
    void noteChangedBytes(long position, int type, long length)
    {
        if (!(type & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE))) return;
        const long grows = type & Sci::SC_MOD_BEFOREINSERT ? length : 0;
        if (changedBytesTo_ < 0) {
            changedBytesFrom_ = position;
            changedBytesTo_ = position + grows;
            return;
        }
        changedBytesFrom_ = std::min(changedBytesFrom_, position);
        changedBytesTo_ = std::max(changedBytesTo_ + grows, position + grows);
    }
    // The change notice comes before the change; tell of it once the change is made, once for
    // the changes made together.
    void announceChange()
    {
        tagTextChanged_ = true;
        if (matchTags_) scheduleTagMark();
        if (changePending_) return;
        changePending_ = true;
        QMetaObject::invokeMethod(
            view_, [this] { tellChange(); }, Qt::QueuedConnection);
    }
    // The change announced, once for the changes made together: by the queued call, or before
    // a paint that comes first, so that what the change brings (such as marks) is painted with
    // it and not in a second paint.
    void tellChange()
    {
        if (!changePending_) return;
        changePending_ = false;
        sizeLineMargin();
        textChanged();
        const long from = changedBytesFrom_;
        const long to = changedBytesTo_;
        changedBytesFrom_ = changedBytesTo_ = -1;
        if (to < 0 || !onLinesChanged) return;
        const long n = bytes();
        onLinesChanged(int(sci(Sci::SCI_LINEFROMPOSITION, std::min(from, n))),
                       int(sci(Sci::SCI_LINEFROMPOSITION, std::min(to, n))));
    }
    void noteChange(long position, int type, long length)
    {
        if (!ascii_) return;
        if (type & Sci::SC_MOD_BEFOREINSERT) {
            if (!changed_) {
                changedFrom_ = changedTo_ = position;
                inserted_ = deleted_ = 0;
                changed_ = true;
            }
            changedFrom_ = std::min(changedFrom_, position);
            changedTo_ = std::max(changedTo_, position);
            inserted_ += length;
        } else if (changed_ && (type & Sci::SC_MOD_BEFOREDELETE)) {
            deleted_ += length;
        }
    }
    // Whether positions are byte offsets. Text that came in since the last look lies between
    // the first insertion point less all that was deleted and the last one plus all that was
    // inserted; beyond ASCII there, the index is built.
    bool ascii() const
    {
        if (ascii_ && changed_) {
            changed_ = false;
            const long n = bytes();
            const long from = std::clamp(changedFrom_ - deleted_, 0L, n);
            const long to = std::clamp(changedTo_ + inserted_, from, n);
            const auto* p =
                reinterpret_cast<const char*>(sci(Sci::SCI_GETRANGEPOINTER, from, to - from));
            if (p && !isAscii(p, to - from)) useIndex();
        }
        return ascii_;
    }

    ScintillaView* view_;
    mutable bool ascii_ = true;
    // Insertions since the last look, while the text is all ASCII.
    mutable bool changed_ = false;
    long changedFrom_ = 0;
    long changedTo_ = 0;
    long inserted_ = 0;
    long deleted_ = 0;
    // A mark to set once the change under way is made (line -1: none); for an insertion, the
    // line count before it.
    struct Pending {
        long line = -1;
        int mark = 0;
        long linesBefore = -1;
    };
    mutable Pending pending_;
    std::vector<std::function<void(bool)>> undoActions_;
    MarkupLexer* lexer_ = nullptr;
    QFont font_;
    mutable SquiggleLook squiggleLook_;
    // The squiggles of the spelling marks in and near the view, by line (paintSpelling).
    mutable std::map<long, std::vector<QRect>> squiggles_;
    bool lineNumbers_ = false;
    int marginDigits_ = 0; // the digits the number margin is sized for; -1 to measure again
    QColor paper_ = Qt::white;
    bool verticalBarAlwaysOn_ = false;
    bool highlight_ = true;
    bool styled_ = false;
    bool changePending_ = false;
    bool matchTags_ = false;
    bool closeTags_ = false;
    bool completeTags_ = false;
    const MarkupWords* words_ = nullptr;
    QStringList offered_;    // the words of the list last shown
    QStringList candidates_; // a list of words: all it may show
    long wordStart_ = 0;     // where its word begins
    bool tagMarkPending_ = false;
    // The caret the mark was found for, and whether the text changed since.
    long markedCaret_ = -1;
    bool tagTextChanged_ = false;
    // What the changes not yet told of touch, in bytes (-1: nothing).
    long changedBytesFrom_ = -1;
    long changedBytesTo_ = -1;
    // The partner's bytes marked now (from == to: none).
    long markedFrom_ = 0;
    long markedTo_ = 0;
};

} // namespace

std::unique_ptr<MemoEngine> makeScintillaEngine(QWidget* parent)
{
    return std::make_unique<ScintillaEngine>(parent);
}

} // namespace vek
