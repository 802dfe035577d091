#pragma once
// The GIF viewer: a modal file browser for GIF pictures. The author walks drives and folders,
// selects a file to see it stretched into a small preview, may open it at its natural size in
// the picture window (TForm2) or delete it, and closes with Ok (1) or Cancela (2). Drive, folder,
// selection and preview stay from one showing to the next.

#include "platform/DialogBase.h"

class QComboBox;
class QFrame;
class QLabel;
class QToolButton;

namespace vek
{

class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class TImageMan;

class TGifViewerDlg : public TStandardDlg
{
    Q_OBJECT
public:
    explicit TGifViewerDlg(QWidget* parent = nullptr);

    TDriveComboBox* DriveComboBox1;
    TDirectoryListBox* DirectoryListBox1;
    QLabel* DirLabel2;
    TFileListBox* FileListBox1;
    QLabel* FileLabel1;
    QComboBox* FilterComboBox1;
    QFrame* Panel2;
    TImageMan* Image1;
    QToolButton* NormalButton;
    QToolButton* RemoveButton;
    QLabel* Label1;
    // The shared button row under the names of this dialog: Ok, Cancela and Help.
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;

    // Reads the drives and the folder again (either may have changed since the last showing),
    // shows the viewer modally and returns 1 (Ok) or 2 (Cancela).
    int execute();
    void FormActivate() override;

    // The full path of the selected file, empty when none is selected.
    QString FileName() const;
    QString Directory() const;
    // Makes `path` the current folder (or, when it no longer exists, its nearest existing parent
    // folder); the drive box, the folder list, its label and the file list follow.
    void setDirectory(const QString& path);

    void FileListBox1Click();
    void NormalButtonClick();
    void RemoveButtonClick();
    void FilterComboBox1Change();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showDirLabel();
};

} // namespace vek
