#include "Conventions.h"

#include "dialogs/RadioGroup.h"
#include "pickers/ColorTableDialog.h"
#include "pickers/URLDlg.h"
#include "platform/Forms.h"
#include "platform/Seams.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vek
{

QString upperAZ(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return out;
}

TElementDlg::TElementDlg(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    body_ = new QVBoxLayout;
    outer->addLayout(body_);
    buttons_ = new QHBoxLayout;
    buttons_->addStretch();
    outer->addLayout(buttons_);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    HelpBtn = new QPushButton(QStringLiteral("&Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn})
        buttons_->addWidget(b);
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

QPushButton* TElementDlg::addResetButton(const QString& caption)
{
    ResetBtn = new QPushButton(caption, this);
    ResetBtn->setObjectName(QStringLiteral("ResetBtn"));
    buttons_->insertWidget(buttons_->count() - 1, ResetBtn);
    connect(ResetBtn, &QPushButton::clicked, this, &TElementDlg::ResetBtnClick);
    return ResetBtn;
}

QPushButton* TElementDlg::addButton(const QString& caption, const char* name, QPushButton* after)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    buttons_->insertWidget(buttons_->indexOf(after) + 1, b);
    return b;
}

void TElementDlg::moveButtonsToEnd()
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

int TElementDlg::execute()
{
    if (!buttonsMoved_) {
        moveButtonsToEnd();
        buttonsMoved_ = true;
    }
    // A control the activation step chooses keeps the focus, a button included; without one
    // the dialog starts where it was left, or at its first control when that was a button.
    QWidget* left = focusWidget();
    if (left) left->clearFocus();
    FormActivate();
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

void TElementDlg::reject()
{
    done(mrCancel);
}

namespace
{
const char* const kColorProperty = "vekColor";
}

void setHolderColor(QWidget* holder, TColor color)
{
    holder->setProperty(kColorProperty, int(color));
    QPalette pal = holder->palette();
    const QColor qc = toQColor(color);
    if (qobject_cast<QFrame*>(holder) && !qobject_cast<QLabel*>(holder)) {
        pal.setColor(QPalette::Window, qc);
        holder->setAutoFillBackground(true);
    } else {
        pal.setColor(QPalette::WindowText, qc);
        pal.setColor(QPalette::ButtonText, qc);
    }
    holder->setPalette(pal);
}

TColor holderColor(const QWidget* holder)
{
    const QVariant v = holder->property(kColorProperty);
    if (v.isValid()) return TColor(v.toInt());
    // A holder never set shows the neutral colour of its kind.
    if (qobject_cast<const QFrame*>(holder) && !qobject_cast<const QLabel*>(holder))
        return clBtnFace;
    return clBlack;
}

bool chooseHolderColor(QWidget* holder)
{
    TColorTableDialog* picker = &form<TColorTableDialog>();
    picker->CurrentColor = holderColor(holder);
    if (picker->execute() != mrOk) return false;
    setHolderColor(holder, picker->CurrentColor);
    return true;
}

void URLBtnClick(QLineEdit* target)
{
    TURLDlg* composer = &form<TURLDlg>();
    if (seam::showModal(*composer) == mrOk) target->setText(composer->URLEdit->text());
}

QToolButton* makeURLButton(QWidget* parent, QLineEdit* target)
{
    auto* b = new QToolButton(parent);
    b->setText(QStringLiteral("URL"));
    b->setObjectName(QStringLiteral("URLBtn"));
    QObject::connect(b, &QToolButton::clicked, target, [target] { URLBtnClick(target); });
    return b;
}

} // namespace vek
