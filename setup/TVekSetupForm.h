#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vek
{

// The installer's one window: asks for a folder and copies the editor, its files and its
// settings there from the compressed set in the current folder, expanding them on the way.
class TVekSetupForm : public QDialog
{
    Q_OBJECT

public:
    // The window's result when a copy failed and the program ends.
    static constexpr int Failed = 2;

    explicit TVekSetupForm(QWidget* parent = nullptr);

    // Copies one file, expanding it; on failure shows "Erro", closes the window with the
    // result Failed and returns false.
    bool LZCpy(const QString& source, const QString& destination);

    QLabel* Image1;
    QLabel* InstallLabel;
    QLabel* DirLabel;
    QLineEdit* DirEdit;
    QLabel* CopyLabel;
    QPushButton* OkBtn;
    QPushButton* CancelBtn;

public slots:
    void OkBtnClick();
    void CancelBtnClick();

private:
    void FormCreate();
    void createControls();
    // Shows "Erro" and closes the window with the result Failed; returns false.
    bool fail();

    QString m_configFolder; // stands where the old program had the Windows folder
};

} // namespace vek
