#pragma once
// The Meta dialog: name, HTTP equivalent, content and address of a meta element.

#include "dialogs/Conventions.h"

class QComboBox;
class QLineEdit;
class QToolButton;

namespace vek
{

class TMetaDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TMetaDlg(QWidget* parent = nullptr);

    QLineEdit* NameEdit;
    QComboBox* HTTPComboBox;
    QLineEdit* ContentEdit;
    QLineEdit* URLEdit;
    QToolButton* URLBtn;

    void FormActivate() override;

private:
    void FormCreate();
};

// The list item the HTTP-Equiv box shows, or "" when its text is not one of the items.
QString selectedHTTPItem(const TMetaDlg& dlg);

// ` name=`, ` http-equiv=`, ` content=`, ` URL=`, all quoted, each only under its condition.
QString MetaAttributes(const TMetaDlg& dlg);

} // namespace vek
