#pragma once
// The values of the area, sound and marquee dialogs as plain data, and the attribute texts built
// from them. Boxes are kept as typed; a chosen list or radio item as its text (empty when nothing
// is chosen). The defaults are the dialogs' state as created.
// Every member has an initializer, so a designated initializer may leave any of them out.

#include "tags/Color.h"

#include <QString>

namespace vek
{

struct StartTag;

struct AreaValues {
    QString src{};                          // the URL box
    QString shape = QStringLiteral("rect"); // the Shape item chosen from the list
    QString coords{};
    QString special{}; // the radio group's "nohref" or "default"
    bool operator==(const AreaValues&) const = default;
};

struct SoundValues {
    QString sound{};
    QString loop{};
    bool infinite = false;
    bool operator==(const SoundValues&) const = default;
};

struct MarqueeValues {
    QString align{};     // "top", "middle" or "bottom"
    QString behavior{};  // "scroll", "slide" or "alternate"
    QString direction{}; // "left" or "right"
    QString hSpace{};
    QString vSpace{};
    QString height{};
    bool heightPercent = false; // the Percent box beside Height
    QString width{};
    bool widthPercent = false; // the Percent box beside Width
    QString scrollAmount{};
    QString scrollDelay{};
    QString loop{};
    bool infinite = false;
    bool bgColor = false; // the Background color box
    TColor panelColor = clBtnFace;
    bool operator==(const MarqueeValues&) const = default;
};

// ` shape="S"`, then ` coords="C" href="U"`, or ` nohref`; the default area is
// ` shape="default" href="U"`.
QString AreaAttributes(const AreaValues& v);
// ` src="S"`, then ` loop=infinite` or ` loop=L` when the Loop box is not empty.
QString SoundAttributes(const SoundValues& v);
// The chosen items, the boxes that are not empty, then ` bgcolor=#RRGGBB` when asked for.
QString MarqueeAttributes(const MarqueeValues& v);
// ` name="N"`, as the Map Name command writes it.
QString MapNameAttributes(const QString& name);

// The dialogs as they show a tag on the page: each box holds its attribute as written, each
// list the item that reads the same without regard to case (an area's Shape box takes any other
// shape as typed; the marquee's lists then choose nothing), every other control as created.
// An area's radio group follows `nohref` and `shape=default`.
AreaValues areaValuesFrom(const StartTag& tag);
// The Infinite box is ticked for loop=infinite.
SoundValues soundValuesFrom(const StartTag& tag);
// Percent is ticked beside a size ending in "%", Infinite for loop=infinite; Background color
// is ticked, with the colour on the panel, when bgcolor holds "#RRGGBB" or one of the sixteen
// colour names.
MarqueeValues marqueeValuesFrom(const StartTag& tag);
// Whether the tag's loop is "infinite" in any case: the sound's and the marquee's Infinite box.
bool loopsForever(const StartTag& tag);

} // namespace vek
