#pragma once
// The script dialog: the script's language and source address.

#include "dialogs/Conventions.h"

class QLineEdit;
class QToolButton;

namespace vek
{

class TJavaDialog : public TElementDlg
{
    Q_OBJECT
public:
    explicit TJavaDialog(QWidget* parent = nullptr);

    QLineEdit* LangEdit;
    QLineEdit* SrcEdit;
    QToolButton* URLBtn;

    void FormActivate() override;
};

QString JavaAttributes(const TJavaDialog& dlg);

} // namespace vek
