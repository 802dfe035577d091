/*
 * Gives the element dialogs their shared helpers: capitals, a Reset button, colour holders and URL
 * buttons. A holder's colour lives in a dynamic property, and its palette only displays it.
 * Choosing a colour passes that value through the one picker form and back, and the picker's
 * ModeSTR outlives the showing, so callers can ask for it later.
 */
#include "Conventions.h"

#include "dialogs/RadioGroup.h"
#include "pickers/ColorTableDialog.h"
#include "pickers/URLDlg.h"
#include "platform/Forms.h"
#include "platform/Seams.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace vek
{

QString upperAZ(const QString& text)
{
    QString out = text;
    // For example 'a' (97) becomes 'A' (65). QString::toUpper would also change é and turn ß into
    // SS.
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return out;
}

TElementDlg::TElementDlg(QWidget* parent) : TStandardDlg(parent) {}

QPushButton* TElementDlg::addResetButton(const QString& caption)
{
    ResetBtn = named(new QPushButton(caption, this), "ResetBtn");
    // Goes in just before the row's last item: with four items the index is 3, and the old last
    // one moves to 4.
    buttonRow()->insertWidget(buttonRow()->count() - 1, ResetBtn);
    connect(ResetBtn, &QPushButton::clicked, this, &TElementDlg::ResetBtnClick);
    return ResetBtn;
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
    // QLabel derives from QFrame, so without the second test a label would be filled instead of
    // having its text coloured.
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
    // Validity decides, not the number, so a stored 0 still counts as set.
    if (v.isValid()) return TColor(v.toInt());
    // A holder never set shows the neutral colour of its kind.
    if (qobject_cast<const QFrame*>(holder) && !qobject_cast<const QLabel*>(holder))
        return clBtnFace;
    return clBlack;
}

bool chooseHolderColor(QWidget* holder, bool* byName)
{
    TColorTableDialog* picker = &form<TColorTableDialog>();
    picker->CurrentColor = holderColor(holder);
    const int result = picker->execute();
    if (byName) *byName = picker->ModeSTR;
    if (result != mrOk) return false;
    setHolderColor(holder, picker->CurrentColor);
    return true;
}

bool pickerChoseByName()
{
    // A picker not made yet has never been shown, so it has chosen nothing by name.
    const TColorTableDialog* picker = formSlot<TColorTableDialog>();
    return picker && picker->ModeSTR;
}

void setPickerChoseByName(bool byName)
{
    // Clearing the flag needs no picker, since a missing one already reads as false.
    if (byName || formSlot<TColorTableDialog>()) form<TColorTableDialog>().ModeSTR = byName;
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
    // With target as the context object, the connection ends when target is destroyed, so the
    // lambda never runs with a dangling pointer.
    QObject::connect(b, &QToolButton::clicked, target, [target] { URLBtnClick(target); });
    return b;
}

} // namespace vek
