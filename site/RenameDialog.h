#pragma once
// Rename or Move: the file to move, the site it belongs to, and its new name and folder inside
// that site.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vek
{

class RenameDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RenameDialog(QWidget* parent = nullptr);

    QLineEdit* FileEdit;
    QLineEdit* SiteEdit;
    QLineEdit* NewNameEdit; // relative to the site's folder
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    // Proposes moving file within site (its new name starts as its present one).
    void prepare(const QString& file, const QString& site);
    QString file() const;
    QString site() const;
    QString newPath() const;

private:
    void check();
};

} // namespace vek
