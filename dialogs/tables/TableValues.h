#pragma once
// The values of the table dialogs as plain data, and the attribute texts built from them. Boxes
// are kept as typed; a chosen list or radio item as its text (empty when nothing is chosen). The
// defaults are the dialogs' state as created.
// Every member has an initializer, so a designated initializer may leave any of them out.

#include "tags/Color.h"

#include <QString>

namespace vek
{

struct StartTag;

struct TableValues {
    bool border = true;
    QString borderWidth{}; // the box beside Border
    QString cellPadding{};
    QString cellSpacing{};
    QString height{};
    QString width{};
    QString align{};  // "top", "middle" or "bottom"
    QString vAlign{}; // "top" or "bottom"
    // The colour holders, and whether each colour was chosen since the dialog was opened.
    TColor bgColor = clBtnFace;
    TColor borderColor = clBlack;
    TColor borderColorLight = clBlack;
    TColor borderColorDark = clBlack;
    bool bgColorChosen = false;
    bool borderColorChosen = false;
    bool borderColorLightChosen = false;
    bool borderColorDarkChosen = false;
    bool operator==(const TableValues&) const = default;
};

struct TableCaptionValues {
    QString align{};  // "left", "right", "center" or "justify"
    QString vAlign{}; // "top" or "bottom"
    bool operator==(const TableCaptionValues&) const = default;
};

// The shared dialog of header cells, data cells and rows.
struct TableCellValues {
    QString align{};  // "Left", "Center" or "Right"
    QString vAlign{}; // "Baseline", "Bottom", "Middle" or "Top"
    bool noWrap = false;
    QString rowSpan{};
    QString colSpan{};
    bool operator==(const TableCellValues&) const = default;
};

// The attribute text in its fixed order; chosen colours by name when colorsByName (a colour
// without a name as "#RRGGBB"), else as "#RRGGBB".
QString TableAttributes(const TableValues& v, bool colorsByName);
// ` align=A valign=V`, each when an item is chosen, as listed.
QString TableCaptionAttributes(const TableCaptionValues& v);
// ` align=A valign=V`, the chosen items in capitals, each when chosen.
QString TableRowAttributes(const TableCellValues& v);
// The row's pieces, then ` colspan=C rowspan=R nowrap`, each when it applies.
QString TableCellAttributes(const TableCellValues& v);

// The values a dialog shows for a tag already on the page. Boxes take the attribute's value as
// written; a list or radio item is chosen when it matches the value without regard to case (else
// nothing is chosen); a check box is ticked when its attribute is there; a colour holder takes a
// "#RRGGBB" value or a colour name and is marked chosen then. Absent attributes leave a control
// empty (Border cleared, its box empty).
TableValues tableValuesFrom(const StartTag& tag);
TableCaptionValues tableCaptionValuesFrom(const StartTag& tag);
// Header cells, data cells and rows alike (a row's dialog shows its alignment only).
TableCellValues tableCellValuesFrom(const StartTag& tag);

} // namespace vek
