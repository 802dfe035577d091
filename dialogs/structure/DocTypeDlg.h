#pragma once
// The one-line text dialog shared by Document Type, Next Id, Spot, Style and Comment. Each command
// sets the caption and the label; the box keeps its text from one command to the next.

#include "dialogs/Conventions.h"

class QLabel;
class QLineEdit;

namespace vek
{

class TDocTypeDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TDocTypeDlg(QWidget* parent = nullptr);

    QLabel* DocTypeLabel;
    QLineEdit* DocTypeEdit;

    void FormActivate() override;

private:
    void FormCreate();
};

} // namespace vek
