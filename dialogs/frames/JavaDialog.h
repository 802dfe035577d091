#pragma once
// The script dialog: the script's language and source address.

#include "dialogs/Conventions.h"
#include "dialogs/frames/FrameValues.h"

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

    JavaValues values() const;
    void setValues(const JavaValues& v);

    void FormActivate() override;
};

} // namespace vek
