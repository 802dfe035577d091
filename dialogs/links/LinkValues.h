#pragma once
// The values of the links and image dialogs as plain data, and the markup built from them. Boxes
// and editable lists are kept as typed; a drop-down list as its chosen item's text (empty when
// nothing is chosen; a text none of its items has chooses nothing).

#include "tags/TagReader.h"

#include <QString>

namespace vek
{

struct LinksValues {
    QString href{};
    QString target{};
    QString name{};
    QString title{};
    QString rel{};
    QString rev{};
    QString print{};
    QString effects{};
    QString urn{};
    QString methods{};
    // The element written with an address: "a" (the Anchor button) or "link" (the Link button).
    QString kind = QStringLiteral("a");
    bool operator==(const LinksValues&) const = default;
};

// What the link command writes: the text between the start tag's angle brackets (empty when
// neither a name nor an address was given: nothing is written), and whether "</a>" goes after
// the selection. A `link` element has no end tag, so it is written alone.
struct LinkMarkup {
    QString startTag{};
    bool endTag = true;
};
LinkMarkup LinkMarkupOf(const LinksValues& v);
// The attribute text of that start tag: all of it after the element's name.
QString LinkAttributes(const LinksValues& v);

// The attribute text an anchor or a link element already on the page is rewritten from: each box
// its own attribute, written only while the box holds text (so a cleared box takes its attribute
// away), in the insertion's order with `name` after `Target`. Unlike the insertion, a name and an
// address are written side by side.
QString LinkTagAttributes(const LinksValues& v);

// The values an anchor's or a link element's start tag shows in the links dialog: Href, Target,
// Name and the other boxes take their attributes' values as written (a fragment address such as
// "#sec" stays in Href), the four lists the item a value names without regard to case (else the
// value itself); the kind is the element's own name.
LinksValues linksValuesFrom(const StartTag& tag);

struct ImgValues {
    QString src{};
    QString alt{};
    QString border{};
    QString align{};
    QString width{};
    QString height{};
    QString hSpace{};
    QString vSpace{};
    bool isMap = false;
    QString useMap{}; // the map's name, without "#"
    QString dynSrc{};
    bool controls = false;
    QString loop{};
    bool loopInfinite = false;
    QString start = QStringLiteral("FileOpen"); // "FileOpen", "MouseOver", "FileOpen,MouseOver"
    bool operator==(const ImgValues&) const = default;
};

// The attribute text in its fixed order; empty when there is no Src (nothing is written).
QString ImgAttributes(const ImgValues& v);

// The values an img start tag shows in the image dialog: boxes as written (Usemap without its
// "#"), Align the item named without regard to case (else the value), the ticks where their
// attributes are (Infinite where a loop is), Start the item named, or none.
ImgValues imgValuesFrom(const StartTag& tag);

} // namespace vek
