#include "tags/TagWriter.h"

#include "platform/Memo.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace vek
{

namespace
{

// Ends every primitive. The flag matters when nothing changed (an item command on a block that
// gets no tag): the block still went out and back in, which counts as an edit.
void finish(TMemo* memo, int position)
{
    memo->setModified(true);
    memo->setCaret(position);
    memo->ensureCaretVisible();
}

} // namespace

TagWriter::TagWriter(TMemo* memo) : m_memo(memo) {}

int TagWriter::selectionStart() const
{
    return m_memo->selectionStart();
}

int TagWriter::selectionLength() const
{
    return m_memo->selectionEnd() - m_memo->selectionStart();
}

QString TagWriter::selectedText() const
{
    return m_memo->selectedText();
}

int TagWriter::wrapSelection(const QString& startText, const QString& endText)
{
    const int start = m_memo->selectionStart();
    const int length = m_memo->selectionEnd() - start;
    // Texts are written whole, however long; a "\r\n" in them becomes one line break.
    const QString head = TMemo::withNewlines(startText);
    const QString tail = TMemo::withNewlines(endText);
    const int end = start + int(head.size()) + length;

    m_memo->beginUndoStep();
    m_memo->insert(start, head);
    if (!tail.isEmpty()) m_memo->insert(end, tail);
    m_memo->endUndoStep();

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
    const int textEnd = m_memo->length();
    const int start = std::clamp(blockStart, 0, textEnd);
    const int end =
        int(std::clamp<qint64>(qint64(blockStart) + std::max(blockLength, 0), start, textEnd));

    // The block is rebuilt in one pass and put back in one replacement. Its lines: the first
    // begins at `start` (possibly inside a line of the document), each further one after a line
    // break. The empty piece after a final line break is no line.
    const QString block = m_memo->textRange(start, end);
    const QString tag = TMemo::withNewlines(itemTag);
    int lineCount = block.isEmpty() ? 0 : int(block.count(QLatin1Char('\n'))) + 1;
    if (lineCount > 1 && block.endsWith(QLatin1Char('\n'))) --lineCount;

    const int margin = firstLine == 0 ? 2 : 0;
    const int from = std::max(firstLine, 0);
    const int to = std::min(lineCount - margin, lineCount - 1);

    QString finished;
    if (from <= to) {
        finished.reserve(block.size() + qsizetype(to - from + 1) * tag.size());
        qsizetype pos = 0;
        for (int line = 0; pos <= block.size(); ++line) {
            qsizetype nl = block.indexOf(QLatin1Char('\n'), pos);
            const qsizetype next = nl < 0 ? block.size() : nl + 1;
            if (line >= from && line <= to) finished += tag;
            finished += QStringView(block).mid(pos, next - pos);
            if (nl < 0) break;
            pos = next;
        }
    } else {
        finished = block;
    }

    m_memo->beginUndoStep();
    if (finished != block) m_memo->replace(start, end, finished);
    m_memo->endUndoStep();
    QGuiApplication::clipboard()->setText(finished);

    finish(m_memo, start + int(finished.size()));
}

QString quotedValue(const QString& value)
{
    QString text = value;
    text.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString bareValue(const QString& value)
{
    const bool plain = !value.isEmpty() && std::none_of(value.begin(), value.end(), [](QChar c) {
        return c.isSpace() || c == u'"' || c == u'\'' || c == u'=' || c == u'<' || c == u'>' ||
               c == u'`';
    });
    return plain ? value : quotedValue(value);
}

} // namespace vek
