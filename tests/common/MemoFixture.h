#pragma once
// A document window's two memos and its tag writer, loaded from and read back as marked text:
// "|" is the caret, "{" and "}" the anchor and the moving end of a selection ("}" first for a
// selection made backwards). Line breaks are "\n". The dialog helpers the element-dialog
// tests share come with it (common/Dialogs.h).

#include "common/Dialogs.h"
#include "common/MarkedText.h"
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

    void load(const QString& marked) { loadMarked(memo, marked); }
    // The text with the caret, or the selection, marked as load() reads it.
    QString marked() const { return markedText(memo); }

    bool modified() const { return memo.isModified(); }
};

} // namespace vek::test
