#pragma once
// Colours as the form controls hold them: 0x00BBGGRR (red in the lowest byte), or a negative value
// 0x80000000 | index that names a system colour and is resolved through the application palette
// each time it is used.

#include <QColor>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <optional>

namespace vek
{

using TColor = qint32;

// The sixteen named colours.
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

struct NamedColor {
    const char* name;
    TColor value;
};
// The sixteen names in the order the colour lists show them.
inline constexpr std::array<NamedColor, 16> namedColors{{
    {"Black", clBlack},
    {"Maroon", clMaroon},
    {"Green", clGreen},
    {"Olive", clOlive},
    {"Navy", clNavy},
    {"Purple", clPurple},
    {"Teal", clTeal},
    {"Gray", clGray},
    {"Silver", clSilver},
    {"Red", clRed},
    {"Lime", clLime},
    {"Yellow", clYellow},
    {"Blue", clBlue},
    {"Fuchsia", clFuchsia},
    {"Aqua", clAqua},
    {"White", clWhite},
}};

// System colours: the flag bit and the index of the system element.
constexpr TColor systemColor(int index)
{
    return static_cast<TColor>(0x80000000u | static_cast<quint32>(index));
}
constexpr bool isSystemColor(TColor c)
{
    return c < 0;
}

constexpr TColor clScrollBar = systemColor(0);
constexpr TColor clBackground = systemColor(1);
constexpr TColor clActiveCaption = systemColor(2);
constexpr TColor clInactiveCaption = systemColor(3);
constexpr TColor clMenu = systemColor(4);
constexpr TColor clWindow = systemColor(5);
constexpr TColor clWindowFrame = systemColor(6);
constexpr TColor clMenuText = systemColor(7);
constexpr TColor clWindowText = systemColor(8);
constexpr TColor clCaptionText = systemColor(9);
constexpr TColor clActiveBorder = systemColor(10);
constexpr TColor clInactiveBorder = systemColor(11);
constexpr TColor clAppWorkSpace = systemColor(12);
constexpr TColor clHighlight = systemColor(13);
constexpr TColor clHighlightText = systemColor(14);
constexpr TColor clBtnFace = systemColor(15);
constexpr TColor clBtnShadow = systemColor(16);
constexpr TColor clGrayText = systemColor(17);
constexpr TColor clBtnText = systemColor(18);
constexpr TColor clInactiveCaptionText = systemColor(19);
constexpr TColor clBtnHighlight = systemColor(20);

// The colour as shown now: a system colour is looked up in QApplication::palette(); an unknown
// system index gives black. Only the low 24 bits of an RGB value count.
QColor toQColor(TColor c);
// The RGB value of a colour (alpha dropped); an invalid colour gives black.
TColor fromQColor(const QColor& c);
// "#RRGGBB" in upper-case hexadecimal, a system colour resolved to what the system shows now.
QString ColorToHex(TColor c);
// A colour as markup writes it: "#RRGGBB" (hexadecimal digits in either case) or one of the
// sixteen names ("Red", "navy"), without regard to case; nothing for any other text.
std::optional<TColor> colorFromText(QStringView text);

} // namespace vek
