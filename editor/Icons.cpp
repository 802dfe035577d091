#include "Icons.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace vek {
namespace {

struct IconDef {
    const char* theme; // freedesktop icon name, or ""
    const char* letters;
    QRgb color;
};

const QHash<QString, IconDef>& iconDefs()
{
    static const QHash<QString, IconDef> defs = {
        {QStringLiteral("FileNewBtn"), {"document-new", "N", 0xffffffff}},
        {QStringLiteral("FileOpenBtn"), {"document-open", "O", 0xfff0d060}},
        {QStringLiteral("FileSaveBtn"), {"document-save", "S", 0xff6080c0}},
        {QStringLiteral("PrtBtn"), {"document-print", "P", 0xffc0c0c0}},
        {QStringLiteral("CutBtn"), {"edit-cut", "X", 0xffe0e0e0}},
        {QStringLiteral("CopyBtn"), {"edit-copy", "C", 0xffe0e0e0}},
        {QStringLiteral("PasteBtn"), {"edit-paste", "V", 0xffe0e0e0}},
        {QStringLiteral("DelBtn"), {"edit-delete", "D", 0xffe08080}},
        {QStringLiteral("BrowserCallBtn"), {"web-browser", "W", 0xff80c0f0}},
        {QStringLiteral("BrowserBtn"), {"web-browser", "W", 0xff80c0f0}},
        {QStringLiteral("GifViewerBtn"), {"image-x-generic", "G", 0xffa0e0a0}},
        {QStringLiteral("MapEditBtn"), {"", "M", 0xffe0c0f0}},
        {QStringLiteral("HelpBtn"), {"help-contents", "?", 0xfff0f080}},
        {QStringLiteral("ShowBtn"), {"", "|", 0xffd0d0d0}},
        {QStringLiteral("StructBtn"), {"", "St", 0xffe8e8ff}},
        {QStringLiteral("BlockBtn"), {"", "Bl", 0xffe8ffe8}},
        {QStringLiteral("FontsBtn"), {"", "F", 0xfffff0e0}},
        {QStringLiteral("FormatBtn"), {"", "Ls", 0xffffe8f0}},
        {QStringLiteral("HdrBtn"), {"", "H", 0xffe0f0ff}},
        {QStringLiteral("ListBtn"), {"", "Li", 0xfff0ffe0}},
        {QStringLiteral("TableBtn"), {"", "Tb", 0xffffffe0}},
        {QStringLiteral("FormBtn"), {"", "Fm", 0xffe0ffff}},
        {QStringLiteral("LinksBtn"), {"", "A", 0xffd0e0ff}},
        {QStringLiteral("ImgBtn"), {"", "Im", 0xffd0ffd0}},
        {QStringLiteral("sCharBtn"), {"", "&&", 0xfffff0d0}},
        {QStringLiteral("IdBtn"), {"", "Id", 0xfff0e0ff}},
        {QStringLiteral("NetscapeBtn"), {"", "N2", 0xffd0f0f0}},
        {QStringLiteral("ExplorerBtn"), {"", "E2", 0xfff0f0d0}},
    };
    return defs;
}

QIcon drawnTile(const IconDef& d)
{
    QPixmap pm(18, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor::fromRgba(d.color));
    p.drawRoundedRect(QRectF(0.5, 0.5, 17, 17), 3, 3);
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    QString letters = QString::fromUtf8(d.letters);
    letters.replace(QStringLiteral("&&"), QStringLiteral("&"));
    p.drawText(pm.rect(), Qt::AlignCenter, letters);
    return QIcon(pm);
}

} // namespace

QIcon toolbarIcon(const QString& buttonName)
{
    const auto it = iconDefs().constFind(buttonName);
    if (it == iconDefs().constEnd())
        return {};
    const IconDef& d = it.value();
    if (*d.theme) {
        const QIcon themed = QIcon::fromTheme(QLatin1String(d.theme));
        if (!themed.isNull())
            return themed;
    }
    return drawnTile(d);
}

} // namespace vek
