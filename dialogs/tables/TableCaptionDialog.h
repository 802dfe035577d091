#pragma once
// The table caption dialog: horizontal and vertical alignment of a table's title.

#include "dialogs/Conventions.h"

class QComboBox;

namespace vek
{

class TTableCaptionDialog : public TElementDlg
{
    Q_OBJECT
public:
    explicit TTableCaptionDialog(QWidget* parent = nullptr);

    QComboBox* AlignComboBox;
    QComboBox* ValignComboBox;

    // The focus starts in the first list at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

// ` align=A valign=V`, each when an item of its list is chosen, as listed.
QString TableCaptionAttributes(const TTableCaptionDialog& dlg);

} // namespace vek
