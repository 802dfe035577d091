#pragma once
// The unordered-list dialog: bullet type and compact spacing.

#include "dialogs/Conventions.h"

class QCheckBox;

namespace vek {

class RadioGroupBox;

class TUnOrdListDlg : public TElementDlg {
    Q_OBJECT
public:
    explicit TUnOrdListDlg(QWidget* parent = nullptr);

    RadioGroupBox* ListRadioBox;
    QCheckBox* CompactCheckBox;

private:
    void FormCreate();
};

// " compact", then " type=" + the chosen bullet in capitals unless "Default" is chosen.
QString UnOrdListAttributes(const TUnOrdListDlg& dlg);

} // namespace vek
