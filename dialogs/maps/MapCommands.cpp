#include "dialogs/maps/MapCommands.h"

#include "dialogs/links/ImgDlg.h"
#include "dialogs/links/LinkCommands.h"
#include "imaging/MapEditDlg.h"
#include "platform/Forms.h"
#include "platform/Memo.h"
#include "platform/Seams.h"
#include "tags/TagReader.h"
#include "tags/TagWriter.h"

#include <QLineEdit>

namespace vek
{

void ItemMapClick(TagWriter& doc)
{
    TMapEditDlg* editor = &form<TMapEditDlg>();
    editor->MapMode = TMapEditDlg::ClientSideMode;
    editor->setWindowTitle(QStringLiteral("Netscape 2 Map"));
    if (editor->execute() == mrOk && !editor->MapName.isEmpty()) {
        // The whole map goes in front of the selection; the caret ends right after it, where
        // the image follows.
        TMemo* memo = doc.memo();
        memo->setCaret(memo->selectionStart());
        doc.InsertTag(editor->Memo1->text(), QString(), 3);
        // The map's name goes into the image dialog for this one image only; the box gets its
        // earlier text back, so later images do not use the map.
        TImgDlg& image = form<TImgDlg>();
        const QString usemap = image.UseMapEdit->text();
        image.UseMapEdit->setText(editor->MapName);
        ItemImagesClick(doc);
        image.UseMapEdit->setText(usemap);
    }
    // Every client-side map starts from an empty text box.
    editor->MapName.clear();
    editor->Memo1->setText(QString());
}

namespace
{
// The Map Name prompt: true and the name typed after OK with a name, false otherwise.
bool askMapName(QString& name)
{
    return seam::inputQuery(QStringLiteral("Map Name"), QStringLiteral("Define a map name"),
                            name) &&
           !name.isEmpty();
}
} // namespace

QString MapNameAttributes(const QString& name)
{
    return QStringLiteral(" name=") + quotedValue(name);
}

void ItemMapNameClick(TagWriter& doc)
{
    // Cancel, or an empty name, writes nothing.
    QString name = QStringLiteral("MAP1");
    if (!askMapName(name)) return;
    doc.InsertTag(QStringLiteral("map"), MapNameAttributes(name), 1);
}

std::optional<EditedAttributes> editMapTag(const StartTag& tag)
{
    QString name = tag.value(u"name");
    EditedAttributes out{MapNameAttributes(name), QString()};
    if (!askMapName(name)) return std::nullopt;
    out.after = MapNameAttributes(name);
    return out;
}

} // namespace vek
