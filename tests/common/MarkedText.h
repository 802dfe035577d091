#pragma once
// A memo loaded from and read back as marked text: "|" is the caret, "{" and "}" the anchor and
// the moving end of a selection ("}" first for a selection made backwards).

#include "platform/Memo.h"

#include <QString>

#include <algorithm>

namespace vek::test
{

inline void loadMarked(TMemo& memo, QString text)
{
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
            text.remove(std::max(open, close), 1);
            text.remove(std::min(open, close), 1);
            anchor = int(open < close ? open : open - 1);
            position = int(open < close ? close - 1 : close);
        }
    }
    memo.setText(text);
    memo.setSelection(anchor, position);
}

// The text with the caret, or the selection, marked as loadMarked() reads it.
inline QString markedText(const TMemo& memo)
{
    QString text = memo.text();
    const int a = memo.anchor();
    const int c = memo.caret();
    if (a == c) return text.insert(c, QLatin1Char('|'));
    if (a < c) return text.insert(c, QLatin1Char('}')).insert(a, QLatin1Char('{'));
    return text.insert(a, QLatin1Char('{')).insert(c, QLatin1Char('}'));
}

} // namespace vek::test
