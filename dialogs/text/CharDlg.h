#pragma once
// The special-character dialog: 88 characters, each written as its entity.

#include "dialogs/Conventions.h"

class QListWidget;

namespace vek
{

class RadioGroup;

class TCharDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TCharDlg(QWidget* parent = nullptr);

    // The characters as shown; row i's entity name is row i of CharListBox.
    RadioGroup* CharRadioGroup;
    QListWidget* CharListBox; // hidden

    // The focus starts in the first control at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

// "&name;" for the chosen character, empty when none is chosen.
QString CharEntity(const TCharDlg& dlg);

} // namespace vek
