#include "dialogs/text/DialogBuild.h"

#include "dialogs/RadioGroup.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include <QList>

namespace vek
{

void setTextColor(QWidget* w, TColor color)
{
    QPalette pal = w->palette();
    const QColor c = toQColor(color);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::WindowText, c);
        pal.setColor(group, QPalette::ButtonText, c);
        pal.setColor(group, QPalette::Text, c);
    }
    w->setPalette(pal);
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

void focusFirst(QWidget* control)
{
    if (auto* group = qobject_cast<RadioGroup*>(control)) {
        if (QRadioButton* b = group->button(qMax(group->itemIndex(), 0))) b->setFocus();
        return;
    }
    control->setFocus();
}

} // namespace vek
