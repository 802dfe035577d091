#pragma once
// One table of HTML elements and their attributes: HTML 4 and 5, the HTML 3 and browser
// extensions the element commands write (banner, spot, range, bgsound, marquee, dynsrc, ...), and
// which elements are void (have no end tag). Names are lower case; lookups ignore case.

#include "platform/MarkupWords.h"

#include <QLatin1StringView>
#include <QStringList>
#include <QStringView>

#include <span>

namespace vek
{

struct HtmlElement {
    const char* name;       // lower case
    bool isVoid;            // written without an end tag
    const char* attributes; // its own attributes, separated by blanks (the global ones apart)
};

// Every element, sorted by name.
std::span<const HtmlElement> htmlElements();
// The element of that name in any case, or nullptr.
const HtmlElement* findHtmlElement(QStringView name);
// The attributes every element takes (id, class, style, title, lang, dir, the event handlers...).
QStringList htmlGlobalAttributes();
// An element's attributes and the global ones, sorted, each once; the global ones alone for an
// element the table does not know.
QStringList htmlAttributes(QStringView element);
bool isVoidHtmlElement(QStringView name);

// The table as the memo's completion and tag-matching words.
const MarkupWords& htmlMarkupWords();

} // namespace vek
