#pragma once
// Places in the drawn page and places in its source, both ways: a node of the page's DOM named
// by its path (child indices from <html> down), with a character offset in a text node, maps to
// the caret position in the text it was drawn from; a caret position maps to the innermost
// element that holds it. A pure function of the text: the text is parsed as a browser parses it.

#include "tags/PageNodes.h"

#include <QList>
#include <QString>

namespace vek
{

// A place the page reports: the node at `path`, and for a text node the offset in its data
// (UTF-16 units, as the DOM counts them); -1 for an element as a whole (a picture, a cell's
// padding, an empty element).
struct DomPlace {
    QList<int> path{};
    int offset = -1;
};

class SourceMap
{
public:
    SourceMap() = default;
    explicit SourceMap(const QString& text);

    // The caret position for a place in the page: inside a text, before the character at that
    // offset of the DOM's text (a reference such as "&eacute;" counts as its one character, a run
    // of blanks as its blanks); for an element, just after its start tag. -1 when the path names
    // no node of this text.
    int sourcePosition(const DomPlace& place) const;
    // The path of the innermost element in the source that holds the position (inside its start
    // tag, its content or its end tag); empty when none does.
    QList<int> elementAt(int position) const;
    // The path of the element whose start tag holds the position; empty when none does.
    QList<int> startTagAt(int position) const;

    bool isEmpty() const { return nodes_.isEmpty(); }

private:
    int nodeAt(const QList<int>& path) const;
    QList<int> pathOf(int node) const;

    QString text_;
    QList<PageNode> nodes_;
    QList<QList<int>> children_; // each node's children, indices into nodes_
};

} // namespace vek
