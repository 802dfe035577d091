#pragma once
// The line-break dialog: alignment and clearing, chosen afresh at every showing.

#include "dialogs/Conventions.h"

class QComboBox;

namespace vek
{

class TBRDialog : public TElementDlg
{
    Q_OBJECT
public:
    explicit TBRDialog(QWidget* parent = nullptr);

    QComboBox* AlignComboBox;
    QComboBox* ClearComboBox;

    // Both lists start with nothing chosen at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

// " align=x clear=y" with the chosen items as listed, each when chosen.
QString BRAttributes(const TBRDialog& dlg);

} // namespace vek
