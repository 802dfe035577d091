#include "tags/Color.h"

#include <QApplication>
#include <QPalette>

#include <array>

namespace vek
{

namespace
{

struct PaletteEntry {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The palette colour that stands in for each system element, by index. The pairs follow what a
// Qt style paints for the same element: button faces and their bevels from Button, Light, Dark and
// Shadow, the MDI area from Dark (as QMdiArea does), edit fields from Base and Text.
constexpr std::array<PaletteEntry, 21> systemPalette{{
    {QPalette::Active, QPalette::Midlight},        // clScrollBar: the scroll bar's trough
    {QPalette::Active, QPalette::Dark},            // clBackground: the desktop
    {QPalette::Active, QPalette::Highlight},       // clActiveCaption
    {QPalette::Active, QPalette::Mid},             // clInactiveCaption
    {QPalette::Active, QPalette::Window},          // clMenu
    {QPalette::Active, QPalette::Base},            // clWindow: the inside of edit fields
    {QPalette::Active, QPalette::Shadow},          // clWindowFrame
    {QPalette::Active, QPalette::WindowText},      // clMenuText
    {QPalette::Active, QPalette::Text},            // clWindowText: text on clWindow
    {QPalette::Active, QPalette::HighlightedText}, // clCaptionText: text on clActiveCaption
    {QPalette::Active, QPalette::Button},          // clActiveBorder
    {QPalette::Active, QPalette::Button},          // clInactiveBorder
    {QPalette::Active, QPalette::Dark},            // clAppWorkSpace: the MDI area
    {QPalette::Active, QPalette::Highlight},       // clHighlight
    {QPalette::Active, QPalette::HighlightedText}, // clHighlightText
    {QPalette::Active, QPalette::Button},          // clBtnFace
    {QPalette::Active, QPalette::Dark},            // clBtnShadow
    {QPalette::Disabled, QPalette::Text},          // clGrayText
    {QPalette::Active, QPalette::ButtonText},      // clBtnText
    {QPalette::Disabled, QPalette::WindowText},    // clInactiveCaptionText
    {QPalette::Active, QPalette::Light},           // clBtnHighlight
}};

} // namespace

QColor toQColor(TColor c)
{
    if (isSystemColor(c)) {
        const auto index = static_cast<quint32>(c) & 0x7FFFFFFFu;
        if (index >= systemPalette.size()) return QColor(Qt::black);
        const PaletteEntry& e = systemPalette[index];
        QColor shown = QApplication::palette().color(e.group, e.role);
        shown.setAlpha(255);
        return shown;
    }
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TColor fromQColor(const QColor& c)
{
    if (!c.isValid()) return clBlack;
    const QRgb rgb = c.rgb();
    return static_cast<TColor>(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

QString ColorToHex(TColor c)
{
    const QColor shown = toQColor(c);
    const uint rgb = (uint(shown.red()) << 16) | (uint(shown.green()) << 8) | uint(shown.blue());
    return QLatin1Char('#') + QStringLiteral("%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

std::optional<TColor> colorFromText(QStringView text)
{
    if (text.size() == 7 && text.front() == u'#') {
        uint rgb = 0;
        for (QChar c : text.mid(1)) {
            const char16_t u = c.unicode();
            uint digit = 0;
            if (u >= u'0' && u <= u'9')
                digit = u - u'0';
            else if (u >= u'a' && u <= u'f')
                digit = u - u'a' + 10;
            else if (u >= u'A' && u <= u'F')
                digit = u - u'A' + 10;
            else
                return std::nullopt;
            rgb = rgb << 4 | digit;
        }
        return static_cast<TColor>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
    }
    for (const NamedColor& n : namedColors)
        if (text.compare(QLatin1StringView(n.name), Qt::CaseInsensitive) == 0) return n.value;
    return std::nullopt;
}

} // namespace vek
