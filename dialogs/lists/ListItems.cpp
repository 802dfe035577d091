#include "dialogs/lists/ListItems.h"

#include "dialogs/lists/ListCommands.h"
#include "tags/TagWriter.h"

#include "platform/Memo.h"

namespace vek
{

namespace
{
// The item commands take the selection and this many characters after it.
constexpr int kFollowingCharacters = 13;
} // namespace

void WriteList(TagWriter& doc, const QString& listTag, const QString& attributes, int start,
               int length)
{
    // The three insertions make one undo step, as the list is one command.
    TMemo* memo = doc.memo();
    memo->beginUndoStep();
    doc.InsertTag(listTag, attributes, 1);
    // The first item's tag goes right after the start tag "<" + listTag + attributes + ">".
    memo->setCaret(start + int(listTag.size()) + 2 + int(attributes.size()));
    doc.InsertTag(QStringLiteral("li"), QString(), 0);
    // The whole list: start tag, "<li>", the former selection and the end tag.
    const int listLength = length + int(attributes.size()) + 2 * int(listTag.size()) + 9;
    doc.InsertItem(QStringLiteral("<li>"), start, listLength, 1);
    memo->endUndoStep();
}

int FollowingLength(const TMemo& memo, int position, int count)
{
    // Only the few characters that can be counted are read: no copy of the text.
    const QString next = memo.textRange(position, position + 2 * count);
    qsizetype p = 0;
    int left = count;
    while (left > 0 && p < next.size()) {
        const QChar c = next.at(p);
        left -= c == QLatin1Char('\n') ? 2 : 1;
        p +=
            (c.isHighSurrogate() && p + 1 < next.size() && next.at(p + 1).isLowSurrogate()) ? 2 : 1;
    }
    return int(p);
}

void ItemCommand(TagWriter& doc, const QString& element)
{
    const int start = doc.selectionStart();
    const int length = doc.selectionLength();
    if (length == 0) {
        doc.InsertTag(element, QString(), 0);
        return;
    }
    const int following = FollowingLength(*doc.memo(), start + length, kFollowingCharacters);
    doc.InsertItem(QLatin1Char('<') + element + QLatin1Char('>'), start, length + following, 0);
}

void ItemLiClick(TagWriter& doc)
{
    ItemCommand(doc, QStringLiteral("li"));
}
void ItemDtClick(TagWriter& doc)
{
    ItemCommand(doc, QStringLiteral("dt"));
}
void ItemDdClick(TagWriter& doc)
{
    ItemCommand(doc, QStringLiteral("dd"));
}

} // namespace vek
