#pragma once
// The values of the frames and script dialogs as plain data, and the markup built from them.
// Boxes are kept as typed; a chosen list or radio item as its text. The defaults are the dialogs'
// state as created.
// Every member has an initializer, so a designated initializer may leave any of them out.

#include <QString>

namespace vek
{

struct StartTag;

struct FrameValues {
    QString frames = QStringLiteral("FrameSet"); // "FrameSet", "SubFrame" or "NoFrames"
    QString frameSet = QStringLiteral("Rows:");  // "Rows:" or "Cols:"
    QString rows{};                              // the Rows box as typed
    QString rowUnit = QStringLiteral("Numeric"); // "Numeric", "Percent" or "Relative-sized"
    QString cols{};
    QString colUnit = QStringLiteral("Numeric");
    QString src{};
    QString name{};
    QString marginWidth{};
    QString marginHeight{};
    QString scrolling = QStringLiteral("auto"); // "auto", "yes" or "no"
    bool noResize = false;
    bool operator==(const FrameValues&) const = default;
};

// The element the dialog's choice writes, its attribute text and its insertion kind.
struct FrameMarkup {
    QString element{};
    QString attributes{};
    int kind = 0;
};
FrameMarkup FrameAttributes(const FrameValues& v);

// The unit rule: the suffix before each comma and once at the end ("10,20" -> "10%,20%").
QString withUnitSuffix(const QString& sizes, const QString& unit);

// The dialog as it shows a frameset or frame tag: the tag's element chosen, its attributes in
// their boxes, every other control as created. A frameset's sizes fill both lines, Cols chosen
// when it has cols but no rows; a unit is chosen when every size ends in its suffix.
FrameValues frameValuesFrom(const StartTag& tag);

struct JavaValues {
    QString language = QStringLiteral("LiveScript");
    QString src{};
    bool operator==(const JavaValues&) const = default;
};

// ` language="L" src="S"`, each when its box is not empty.
QString JavaAttributes(const JavaValues& v);
// The boxes as a script tag fills them; an absent language leaves its box empty.
JavaValues javaValuesFrom(const StartTag& tag);

} // namespace vek
