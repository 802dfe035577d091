#pragma once
// A document window's two memos and its tag writer, loaded from and read back as marked text:
// "|" is the caret, "{" and "}" the anchor and the moving end of a selection ("}" first for a
// selection made backwards). Line breaks are "\n".

#include "platform/Seams.h"
#include "tags/TagWriter.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include <functional>

namespace vek::test
{

struct MemoFixture {
    QPlainTextEdit memo;
    QPlainTextEdit scratch;
    TagWriter writer{&memo, &scratch};

    MemoFixture()
    {
        memo.setLineWrapMode(QPlainTextEdit::NoWrap);
        scratch.setLineWrapMode(QPlainTextEdit::NoWrap);
    }

    void load(const QString& marked)
    {
        QString text = marked;
        int anchor = -1;
        int position = -1;
        if (const qsizetype caret = text.indexOf(QLatin1Char('|')); caret >= 0) {
            text.remove(caret, 1);
            anchor = position = int(caret);
        } else {
            const qsizetype open = text.indexOf(QLatin1Char('{'));
            const qsizetype close = text.indexOf(QLatin1Char('}'));
            if (open >= 0 && close >= 0) {
                // Take out the later marker first, so the earlier one keeps its index.
                text.remove(qMax(open, close), 1);
                text.remove(qMin(open, close), 1);
                if (open < close) {
                    anchor = int(open);
                    position = int(close - 1);
                } else {
                    anchor = int(open - 1);
                    position = int(close);
                }
            }
        }
        memo.setPlainText(text);
        QTextCursor c(memo.document());
        if (anchor >= 0) {
            c.setPosition(anchor);
            c.setPosition(position, QTextCursor::KeepAnchor);
        }
        memo.setTextCursor(c);
        memo.document()->setModified(false);
    }

    // The text with the caret, or the selection, marked as load() reads it.
    QString marked() const
    {
        QString text = memo.toPlainText();
        const QTextCursor c = memo.textCursor();
        if (!c.hasSelection()) return text.insert(c.position(), QLatin1Char('|'));
        if (c.anchor() < c.position())
            return text.insert(c.position(), QLatin1Char('}')).insert(c.anchor(), QLatin1Char('{'));
        return text.insert(c.anchor(), QLatin1Char('{')).insert(c.position(), QLatin1Char('}'));
    }

    bool modified() const { return memo.document()->isModified(); }
};

// Installs a modal handler that expects dialogs of type D only and answers with `answer(dlg)`.
template <typename D> void scriptDialog(std::function<int(D&)> answer)
{
    seam::setModalHandler([answer](QDialog& d) -> int {
        auto* dlg = qobject_cast<D*>(&d);
        if (!dlg) {
            QTest::qFail("an unexpected dialog was shown", __FILE__, __LINE__);
            return mrCancel;
        }
        return answer(*dlg);
    });
}

} // namespace vek::test
