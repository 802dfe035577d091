#pragma once
// The URL composer: builds an address from scheme, server, port, file and anchor.

#include "platform/DialogBase.h"
#include "platform/FileDialog.h"

class QLineEdit;
class QListWidget;
class QToolButton;

namespace vek
{

class TURLDlg : public TStandardDlg
{
    Q_OBJECT
public:
    explicit TURLDlg(QWidget* parent = nullptr);

    QListWidget* RTypeListBox;
    QLineEdit* ServerEdit;
    QLineEdit* PortEdit;
    QLineEdit* FileEdit;
    QToolButton* FileBtn;
    QLineEdit* AnchorEdit;
    QLineEdit* URLEdit;
    FileDialog URLOpenDialog{FileDialog::Open};

    // Composes URLEdit from the scheme and the four boxes.
    void Compose();
    // The composing step as bound to the scheme list and the four boxes.
    void RTypeListBoxClick() { Compose(); }
    void FileBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
};

// A local path made fit for a "file:" address: a drive colon as the second character becomes "|";
// any other path comes back unchanged.
QString DrivePathToURL(const QString& path);

// The part of a "file:" address that follows "file:///": DrivePathToURL of the path without the
// leading slashes of an absolute path, so the address has exactly three slashes after "file:".
QString FileURLPath(const QString& path);

} // namespace vek
