#pragma once
// The Base dialog: the document's base address, or the default target of its links.

#include "dialogs/Conventions.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

namespace vek
{

class TBaseDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TBaseDlg(QWidget* parent = nullptr);

    QLineEdit* URLEdit;
    QToolButton* URLBtn;
    QCheckBox* TargetCheckBox;
    QLineEdit* TargetEdit;
    QComboBox* TargetComboBox;

    void FormActivate() override;
    void TargetComboBoxChange();
    void TargetCheckBoxClick();

private:
    void FormCreate();
};

// ` Target="..."` while Target is checked, else ` URL="..."`; each only when its box holds text.
QString BaseAttributes(const TBaseDlg& dlg);

} // namespace vek
