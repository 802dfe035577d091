#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vek
{

// The About box: picture, title and version.
class TAboutDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutDlg(QWidget* parent = nullptr);

    QLabel* VersionLabel1;
    QLabel* VersionLabel2;
    QPushButton* OkBtn;

    void OkBtnClick() { accept(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
};

} // namespace vek
