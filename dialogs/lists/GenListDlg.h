#pragma once
// The dialog of the menu, directory and definition lists: compact spacing only. Its caption names
// the list it is asked for.

#include "dialogs/Conventions.h"
#include "dialogs/lists/ListValues.h"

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

    GenListValues values() const;
    void setValues(const GenListValues& v);

    // The focus starts in the first control at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

} // namespace vek
