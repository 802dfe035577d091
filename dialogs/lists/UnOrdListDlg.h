#pragma once
// The unordered-list dialog: bullet type and compact spacing.

#include "dialogs/Conventions.h"

class QCheckBox;

namespace vek
{

class RadioGroup;

class TUnOrdListDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TUnOrdListDlg(QWidget* parent = nullptr);

    RadioGroup* ListRadioBox;
    QCheckBox* CompactCheckBox;

    // The focus starts in the first control at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

// " compact", then " type=" + the chosen bullet in capitals unless "Default" is chosen.
QString UnOrdListAttributes(const TUnOrdListDlg& dlg);

} // namespace vek
