#pragma once
// The one step language of the dialog tests: a dialog's controls set as an author would, one
// step per control, named by object name.
//   "Name=value"  an edit box gets the text; a combo box chooses the item of that text (as a
//                 pick from its list does), or, editable and without such an item, shows the
//                 text; a radio group chooses item number value; a check box with the value
//                 "click" is clicked
//   "Name~text"   the text is typed into a combo box's edit line, key by key

#include "dialogs/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTest>

#include <initializer_list>

namespace vek::test
{

inline void apply(QDialog& d, const QStringList& steps)
{
    for (const QString& step : steps) {
        const qsizetype eq = step.indexOf(QLatin1Char('='));
        const qsizetype tilde = step.indexOf(QLatin1Char('~'));
        const bool typing = tilde >= 0 && (eq < 0 || tilde < eq);
        const qsizetype at = typing ? tilde : eq;
        const QString name = step.left(at);
        const QString value = step.mid(at + 1);
        QWidget* w = d.findChild<QWidget*>(name);
        if (!w) {
            QTest::qFail(qPrintable(QStringLiteral("no control ") + name), __FILE__, __LINE__);
            return;
        }
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->setText(value);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (typing) {
                combo->lineEdit()->clear();
                QTest::keyClicks(combo->lineEdit(), value);
            } else if (const int item = combo->findText(value); item >= 0 || !combo->isEditable()) {
                combo->setCurrentIndex(item);
                Q_EMIT combo->activated(combo->currentIndex());
            } else {
                combo->setEditText(value);
            }
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            if (value == QLatin1String("click")) check->click();
        } else if (auto* group = qobject_cast<RadioGroup*>(w)) {
            group->button(value.toInt())->click();
        }
    }
}

// Steps written as plain literals.
inline QStringList S(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts)
        out << QString::fromUtf8(t);
    return out;
}

} // namespace vek::test
