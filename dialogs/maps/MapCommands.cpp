#include "dialogs/maps/MapCommands.h"

#include "dialogs/links/ImgDlg.h"
#include "dialogs/links/LinkCommands.h"
#include "imaging/MapEditDlg.h"
#include "platform/Forms.h"
#include "platform/Memo.h"
#include "platform/Seams.h"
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
        form<TImgDlg>().UseMapEdit->setText(editor->MapName);
        ItemImagesClick(doc);
    }
    // Every client-side map starts from an empty text box.
    editor->MapName.clear();
    editor->Memo1->setText(QString());
}

void ItemMapNameClick(TagWriter& doc)
{
    // Cancel gives back the proposed name, so it writes the map too.
    const QString name = seam::inputBox(
        QStringLiteral("Map Name"), QStringLiteral("Define a map name"), QStringLiteral("MAP1"));
    if (name.isEmpty()) return;
    doc.InsertTag(QStringLiteral("map"), QStringLiteral(" name=\"") + name + QLatin1Char('"'), 1);
}

} // namespace vek
