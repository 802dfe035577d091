/*
 * Turns the flat node list of a parsed page into a tree and uses it to translate between DOM paths
 * and source positions. nodeAt() walks a path down through the child lists and pathOf() climbs the
 * parents back up; the public lookups combine these with the nodes' source ranges. Node 0 is the
 * root and its path is empty.
 */
#include "preview/SourceMap.h"

#include <algorithm>

namespace vek
{

SourceMap::SourceMap(const QString& text) : text_(text), nodes_(pageNodes(text))
{
    children_.resize(nodes_.size());
    for (qsizetype i = 1; i < nodes_.size(); ++i)
        children_[nodes_.at(i).parent].append(int(i));
}

int SourceMap::nodeAt(const QList<int>& path) const
{
    if (nodes_.isEmpty()) return -1;
    int node = 0;
    for (int step : path) {
        const QList<int>& kids = children_.at(node);
        if (step < 0 || step >= kids.size()) return -1;
        node = kids.at(step);
    }
    return node;
}

QList<int> SourceMap::pathOf(int node) const
{
    QList<int> path;
    for (; node > 0; node = nodes_.at(node).parent)
        path.prepend(nodes_.at(node).childIndex);
    return path;
}

int SourceMap::sourcePosition(const DomPlace& place) const
{
    const int node = nodeAt(place.path);
    if (node < 0) return -1;
    const PageNode& n = nodes_.at(node);
    if (n.kind != PageNode::Text || place.offset < 0) return n.to;
    // Walk the source and the DOM's text side by side; a reference is one step of the source
    // that gives its whole value.
    int at = n.from;
    int units = 0;
    // For "a&eacute;b" and offset 2, "a" gives one unit and the reference's eight source
    // characters the second, so the result is 9 past the start, just before "b".
    while (at < n.to && units < place.offset) {
        if (text_.at(at) == u'&') {
            const CharacterReference ref =
                readCharacterReference(QStringView(text_).mid(at, n.to - at));
            at += ref.length;
            units += int(ref.value.size());
        } else {
            ++at;
            ++units;
        }
    }
    return at;
}

QList<int> SourceMap::elementAt(int position) const
{
    int best = -1;
    for (qsizetype i = 0; i < nodes_.size(); ++i) {
        const PageNode& n = nodes_.at(i);
        if (n.kind != PageNode::Element || position < n.from) continue;
        // Document order: the last element that holds it is the innermost.
        if (position < n.end) best = int(i);
    }
    return best < 0 ? QList<int>() : pathOf(best);
}

QList<int> SourceMap::startTagAt(int position) const
{
    for (qsizetype i = 0; i < nodes_.size(); ++i) {
        const PageNode& n = nodes_.at(i);
        // Implied elements have no tag in the source, so they are passed over. The end is
        // exclusive: a position just after the tag does not count.
        if (n.kind == PageNode::Element && !n.implied && position >= n.from && position < n.to)
            return pathOf(int(i));
    }
    return {};
}

} // namespace vek
