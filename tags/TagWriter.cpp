#include "tags/TagWriter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace vek
{

namespace
{

// selectedText() marks line breaks with U+2029; the clipboard and the callers want '\n'.
QString plainSelection(const QTextCursor& cursor)
{
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

// Ends every primitive. The flag matters when nothing changed (an item command on a block that
// gets no tag): the block still went out and back in, which counts as an edit.
void finish(QPlainTextEdit* memo, int position)
{
    memo->document()->setModified(true);
    QTextCursor caret(memo->document());
    caret.setPosition(position);
    memo->setTextCursor(caret);
    memo->ensureCursorVisible();
}

} // namespace

TagWriter::TagWriter(QPlainTextEdit* memo, QPlainTextEdit* scratch)
    : m_memo(memo), m_scratch(scratch)
{
}

int TagWriter::selectionStart() const
{
    return m_memo->textCursor().selectionStart();
}

int TagWriter::selectionLength() const
{
    const QTextCursor c = m_memo->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

QString TagWriter::selectedText() const
{
    return plainSelection(m_memo->textCursor());
}

int TagWriter::wrapSelection(const QString& startText, const QString& endText)
{
    const QTextCursor current = m_memo->textCursor();
    const int start = current.selectionStart();
    const int length = current.selectionEnd() - start;

    // Texts are written whole, however long.
    QTextCursor cursor(m_memo->document());
    cursor.beginEditBlock();
    cursor.setPosition(start);
    cursor.insertText(startText);
    // The end of the former selection, shifted by the start text as the document took it (a
    // "\r\n" in it becomes one line break).
    const int end = cursor.position() + length;
    if (!endText.isEmpty()) {
        cursor.setPosition(end);
        cursor.insertText(endText);
    }
    cursor.endEditBlock();

    finish(m_memo, end);
    return end;
}

int TagWriter::InsertTag(const QString& tag, const QString& attributes, int kind)
{
    switch (kind) {
    case 1:
        return wrapSelection(QLatin1Char('<') + tag + attributes + QLatin1Char('>'),
                             QLatin1String("</") + tag + QLatin1Char('>'));
    case 3:
        return wrapSelection(tag + attributes, QString());
    default:
        return wrapSelection(QLatin1Char('<') + tag + attributes + QLatin1Char('>'), QString());
    }
}

int TagWriter::InsertLink(const QString& startTag)
{
    return wrapSelection(QLatin1Char('<') + startTag + QLatin1Char('>'), QStringLiteral("</a>"));
}

void TagWriter::InsertItem(const QString& itemTag, int blockStart, int blockLength, int firstLine)
{
    QTextDocument* doc = m_memo->document();
    const qint64 textEnd = doc->characterCount() - 1;
    const int start = int(std::clamp<qint64>(blockStart, 0, textEnd));
    const int end =
        int(std::clamp<qint64>(qint64(blockStart) + qMax(blockLength, 0), start, textEnd));

    // The block's lines: the first begins at `start` (possibly inside a line of the document),
    // each further one at the start of a document block. The empty piece after a final line
    // break is no line.
    const QTextBlock first = doc->findBlock(start);
    const QTextBlock last = doc->findBlock(end);
    int lineCount = last.blockNumber() - first.blockNumber() + 1;
    if (lineCount > 1 && last.position() == end)
        --lineCount;
    else if (start == end)
        lineCount = 0;

    const int margin = firstLine == 0 ? 2 : 0;
    const int from = qMax(firstLine, 0);
    const int to = qMin(lineCount - margin, lineCount - 1);

    std::vector<int> targets;
    if (from <= to) {
        targets.reserve(size_t(to - from + 1));
        QTextBlock block = first;
        for (int i = 0; i < from && block.isValid(); ++i)
            block = block.next();
        for (int i = from; i <= to && block.isValid(); ++i, block = block.next())
            targets.push_back(i == 0 ? start : block.position());
    }

    QTextCursor cursor(doc);
    QTextCursor blockEnd(doc);
    blockEnd.setPosition(end);
    cursor.beginEditBlock();
    // From the last line back, so that the positions still to come stay where they were.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        cursor.setPosition(*it);
        cursor.insertText(itemTag);
    }
    cursor.endEditBlock();

    // Every insertion lies before the block's end, so `blockEnd` moved along with them.
    QTextCursor finished(doc);
    finished.setPosition(start);
    finished.setPosition(blockEnd.position(), QTextCursor::KeepAnchor);
    QGuiApplication::clipboard()->setText(plainSelection(finished));

    finish(m_memo, blockEnd.position());
}

} // namespace vek
