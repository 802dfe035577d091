#pragma once
// The dialog of the menu, directory and definition lists: compact spacing only. Its caption names
// the list it is asked for.

#include "dialogs/Conventions.h"

class QCheckBox;
class QLabel;

namespace vek
{

class TGenListDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TGenListDlg(QWidget* parent = nullptr);

    QLabel* ModeLabel;
    QCheckBox* CompactCheckBox;

    // The focus starts in the first control at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

// " compact" when checked, else empty.
QString GenListAttributes(const TGenListDlg& dlg);

} // namespace vek
