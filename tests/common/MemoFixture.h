#pragma once
// A document window's two memos and its tag writer, loaded from and read back as marked text:
// "|" is the caret, "{" and "}" the anchor and the moving end of a selection ("}" first for a
// selection made backwards). Line breaks are "\n". The dialog helpers the element-dialog
// tests share come with it (common/Dialogs.h).

#include "common/Dialogs.h"
#include "platform/Memo.h"
#include "platform/Seams.h"
#include "tags/TagWriter.h"

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTest>

#include <functional>

namespace vek::test
{

struct MemoFixture {
    TMemo memo;
    TagWriter writer{&memo};

    void load(const QString& marked)
    {
        QString text = marked;
        int anchor = 0;
        int position = 0;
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
        memo.setText(text);
        memo.setSelection(anchor, position);
    }

    // The text with the caret, or the selection, marked as load() reads it.
    QString marked() const
    {
        QString text = memo.text();
        const int a = memo.anchor();
        const int c = memo.caret();
        if (a == c) return text.insert(c, QLatin1Char('|'));
        if (a < c) return text.insert(c, QLatin1Char('}')).insert(a, QLatin1Char('{'));
        return text.insert(a, QLatin1Char('{')).insert(c, QLatin1Char('}'));
    }

    bool modified() const { return memo.isModified(); }
};

} // namespace vek::test
