#pragma once
// The special-character dialog: 88 characters, each written as its entity.

#include "dialogs/Conventions.h"

class QListWidget;

namespace vek
{

class RadioGroup;

// What the special-character command writes from: the chosen row of the table, -1 for none.
struct CharValues {
    int charIndex = -1;

    bool operator==(const CharValues&) const = default;
};

class TCharDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TCharDlg(QWidget* parent = nullptr);

    // The characters as shown; row i's entity name is row i of CharListBox.
    RadioGroup* CharRadioGroup;
    QListWidget* CharListBox; // hidden

    CharValues values() const;
    void setValues(const CharValues& v);

    // The focus starts in the first control at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

// "&name;" for the chosen character, empty when none is chosen.
QString CharEntity(const CharValues& v);

} // namespace vek
