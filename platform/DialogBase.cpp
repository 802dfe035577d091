#include "platform/DialogBase.h"

#include "platform/Seams.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QVBoxLayout>

namespace vek
{

TStandardDlg::TStandardDlg(QWidget* parent, const ButtonRow& row) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    if (!row.placedByDialog) {
        auto* outer = new QVBoxLayout(this);
        body_ = new QVBoxLayout;
        outer->addLayout(body_);
        buttons_ = new QHBoxLayout;
        buttons_->addStretch();
        outer->addLayout(buttons_);
    }

    OKBtn = named(new QPushButton(row.ok, this), "OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = named(new QPushButton(row.cancel, this), "CancelBtn");
    HelpBtn = named(new QPushButton(row.help, this), "HelpBtn");
    HelpBtn->setEnabled(row.helpEnabled);
    if (buttons_)
        for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn})
            buttons_->addWidget(b);
    if (row.okCloses) connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

QPushButton* TStandardDlg::addButton(const QString& caption, const char* name, QPushButton* after)
{
    auto* b = named(new QPushButton(caption, this), name);
    buttons_->insertWidget(buttons_->indexOf(after) + 1, b);
    return b;
}

void TStandardDlg::moveButtonsToEnd()
{
    // The buttons are made before a dialog's own controls; the tab chain and the first focus
    // belong to the controls, so the chain is laid anew: the controls in their order, then the
    // buttons in the order they stand in their row.
    QList<QWidget*> buttons;
    for (int i = 0; i < buttons_->count(); ++i)
        if (QWidget* b = buttons_->itemAt(i)->widget()) buttons << b;
    QList<QWidget*> chain;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (!buttons.contains(w)) chain << w;
    chain << buttons;
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain.at(i), chain.at(i + 1));
}

int TStandardDlg::execute()
{
    return execute({});
}

int TStandardDlg::execute(const std::function<void()>& afterActivate)
{
    if (!buttonsMoved_ && buttons_) {
        moveButtonsToEnd();
        buttonsMoved_ = true;
    }
    // A control the activation step chooses keeps the focus, a button included; without one
    // the dialog starts where it was left, or at its first control when that was a button.
    QWidget* left = focusWidget();
    if (left) left->clearFocus();
    FormActivate();
    if (afterActivate) afterActivate();
    const bool chosen = focusWidget() != nullptr;
    if (!chosen && left) left->setFocus();
    if (!chosen && (!focusWidget() || qobject_cast<QPushButton*>(focusWidget()))) {
        for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && isAncestorOf(w) &&
                !w->isHidden() && !qobject_cast<QPushButton*>(w)) {
                w->setFocus();
                break;
            }
        }
    }
    return seam::showModal(*this) == mrOk ? mrOk : mrCancel;
}

void TStandardDlg::reject()
{
    done(mrCancel);
}

void addLabelledRow(QGridLayout* grid, int row, const char* caption, QWidget* box)
{
    auto* label = new QLabel(QLatin1String(caption), box->parentWidget());
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
}

void setTabChain(std::initializer_list<QWidget*> widgets)
{
    QList<QWidget*> chain;
    for (QWidget* w : widgets) {
        if (!w) continue;
        if (w->focusPolicy() & Qt::TabFocus) {
            chain.append(w);
            continue;
        }
        const QList<QWidget*> children = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* child : children)
            if (child->focusPolicy() & Qt::TabFocus) chain.append(child);
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

} // namespace vek
