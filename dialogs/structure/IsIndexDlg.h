#pragma once
// The Is Index dialog: the search address and the prompt of a searchable index.

#include "dialogs/Conventions.h"

class QLineEdit;
class QToolButton;

namespace vek
{

class TIsIndexDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TIsIndexDlg(QWidget* parent = nullptr);

    QLineEdit* HREFEdit;
    QToolButton* URLBtn;
    QLineEdit* PromptEdit;

    void FormActivate() override;
};

// ` href=` (bare), then ` prompt="..."`; each only when its box holds text.
QString IsIndexAttributes(const TIsIndexDlg& dlg);

} // namespace vek
