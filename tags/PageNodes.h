#pragma once
// A page's node tree as an HTML5 parser builds it (the tree a browser builds from the same
// text), each node with its place in the source: for the live preview, which maps places in the
// drawn page back to the text and the caret forward to an element.

#include <QList>
#include <QString>
#include <QStringView>

namespace vek
{

struct PageNode {
    enum Kind { Element, Text, Comment, Other };
    Kind kind = Other;
    int parent = -1;    // index in the list; -1 for the <html> element
    int childIndex = 0; // among the parent's child nodes, as a DOM counts them
    QString name{};     // an element's tag name, lower case
    // In characters of the text. An element: its start tag [from, to) (empty where the parser
    // implied it) and its whole extent [from, end), end tag and children included. A text or a
    // comment: its source [from, to), end == to.
    int from = 0;
    int to = 0;
    int end = 0;
    bool implied = false; // an element the parser added without a tag in the source
    QString data{};       // a text node's characters as the DOM holds them
};

// Every node under the document in document order; the first is <html>. A node's children
// follow it, so an ancestor always comes before its descendants.
QList<PageNode> pageNodes(const QString& text);

// The character reference at the start of `source` (which starts with '&'), read as an HTML5
// parser reads it in text: how many characters of the source it takes and the text it stands for.
// A '&' that starts no reference takes 1 and stands for itself.
struct CharacterReference {
    int length = 1;
    QString value = QStringLiteral("&");
};
CharacterReference readCharacterReference(QStringView source);

} // namespace vek
