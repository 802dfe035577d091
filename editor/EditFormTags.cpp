// Edit Tag: a tag already on the page shown in the dialog that writes it, and rewritten with only
// what the author changed there.

#include "EditForm.h"
#include "TagEditors.h"
#include "dialogs/IdClassLanguageDialog.h"
#include "dialogs/maps/MapOnPicture.h"
#include "platform/Memo.h"
#include "platform/Settings.h"
#include "tags/TagMerge.h"
#include "tags/TagReader.h"

#include <QLabel>

#include <optional>
#include <tuple>

namespace vek
{

namespace
{

// A start tag in the memo: its range, its text and what was read from it.
struct TagInText {
    int from = -1;
    int to = -1;
    QString text;
    StartTag tag;
};

// The start tag at the caret (or the selection's start): the tag the caret is in, or the start
// tag that an end tag there closes. Only that tag, and for an end tag the text back to its start
// tag, is read. Nothing, and the status bar says why, when there is none.
std::optional<TagInText> startTagAtCaret(TEditForm& w)
{
    TMemo* memo = w.Memo1;
    if (!memo->usesScintilla()) {
        // Centred and right-aligned text is shown by a view that cannot tell tags from text.
        w.StatusBarPanel->setText(QStringLiteral("Tags are found in left-aligned text only"));
        return std::nullopt;
    }
    const int at = memo->selectionStart();
    auto [from, to] = memo->tagAt(at);
    QString text = from >= 0 ? memo->textRange(from, to) : QString();
    if (text.startsWith(QLatin1String("</"))) {
        const QString endTag = text;
        std::tie(from, to) = memo->matchingTagAt(at);
        if (from < 0) {
            w.StatusBarPanel->setText(QStringLiteral("No start tag for ") + endTag);
            return std::nullopt;
        }
        text = memo->textRange(from, to);
    }
    std::optional<StartTag> tag = from >= 0 ? readStartTag(text) : std::nullopt;
    if (!tag) {
        w.StatusBarPanel->setText(QStringLiteral("No tag at the caret"));
        return std::nullopt;
    }
    return TagInText{from, to, text, *tag};
}

// Shows the tag in `edit` and writes the author's changes back as one undo step, the caret
// right after the start tag. Cancel, or an OK that changes nothing, leaves the text as it was.
void editTag(TEditForm& w, const TagInText& found, TagEditor edit)
{
    const std::optional<EditedAttributes> edited = edit(found.tag);
    if (!edited) return;
    const QString merged = mergeStartTag(found.text, edited->before, edited->after);
    if (merged == found.text) return;
    TMemo* memo = w.Memo1;
    memo->replace(found.from, found.to, merged);
    memo->setCaret(found.from + int(merged.size()));
    memo->ensureCaretVisible();
}

} // namespace

void TEditForm::EditTag1Click()
{
    const std::optional<TagInText> found = startTagAtCaret(*this);
    if (!found) return;
    // A page's map is edited on its picture, all its areas at once.
    const QString& element = found->tag.element;
    if (MapsOnPicture() &&
        (element == u"map" || element == u"area" ||
         (element == u"img" && found->tag.has(u"usemap"))) &&
        editMapOnPicture(Memo1, FileName, found->from))
        return;
    const TagEditor edit = tagEditor(found->tag.element);
    if (!edit) {
        StatusBarPanel->setText(QStringLiteral("No dialog edits <%1>").arg(found->tag.element));
        return;
    }
    editTag(*this, *found, edit);
}

void TEditForm::ItemIdClick()
{
    if (const std::optional<TagInText> found = startTagAtCaret(*this))
        editTag(*this, *found, editCommonAttributes);
}

} // namespace vek
