#include "dialogs/lists/ListItems.h"

#include "dialogs/lists/ListCommands.h"
#include "tags/TagWriter.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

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
    QTextCursor step(doc.memo()->document());
    step.beginEditBlock();
    doc.InsertTag(listTag, attributes, 1);
    // The first item's tag goes right after the start tag "<" + listTag + attributes + ">".
    QTextCursor caret = doc.memo()->textCursor();
    caret.setPosition(start + int(listTag.size()) + 2 + int(attributes.size()));
    doc.memo()->setTextCursor(caret);
    doc.InsertTag(QStringLiteral("li"), QString(), 0);
    // The whole list: start tag, "<li>", the former selection and the end tag.
    const int listLength = length + int(attributes.size()) + 2 * int(listTag.size()) + 9;
    doc.InsertItem(QStringLiteral("<li>"), start, listLength, 1);
    step.endEditBlock();
}

int FollowingLength(const QTextDocument& document, int position, int count)
{
    // characterAt() finds its piece of the document directly: no copy of the text.
    const int textEnd = document.characterCount() - 1;
    int p = position;
    int left = count;
    while (left > 0 && p < textEnd) {
        left -= document.characterAt(p) == QChar::ParagraphSeparator ? 2 : 1;
        ++p;
    }
    return p - position;
}

void ItemCommand(TagWriter& doc, const QString& element)
{
    const QTextCursor selection = doc.memo()->textCursor();
    const int start = selection.selectionStart();
    const int length = selection.selectionEnd() - start;
    if (length == 0) {
        doc.InsertTag(element, QString(), 0);
        return;
    }
    const int following =
        FollowingLength(*doc.memo()->document(), start + length, kFollowingCharacters);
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
