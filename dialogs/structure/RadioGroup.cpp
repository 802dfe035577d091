/*
 * Builds a titled box of exclusive radio buttons and ties each one to its place in the item list.
 * The constructor gives every button its list position as id in the QButtonGroup, and reading or
 * setting the choice by index goes through those ids. A user's click leaves as the clicked signal
 * with the same id.
 */
#include "dialogs/structure/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace vek::structure {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent), m_group(new QButtonGroup(this))
{
    auto* grid = new QGridLayout(this);
    const int cols = qMax(columns, 1);
    // Rounds up: 5 items in 2 columns give (5 + 1) / 2 = 3 rows, so item 3 lands in row 0, column
    // 1. With no items rows is 0, but the loop then never divides by it.
    const int rows = int((items.size() + cols - 1) / cols);
    // Filled column by column, as the items read down the first column first.
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items.at(i), this);
        m_group->addButton(b, i);
        grid->addWidget(b, i % rows, i / rows);
    }
    connect(m_group, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

int RadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* b = m_group->button(index)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last button by itself.
    m_group->setExclusive(false);
    for (QAbstractButton* b : m_group->buttons())
        b->setChecked(false);
    m_group->setExclusive(true);
}

QString RadioGroup::itemText() const
{
    const QAbstractButton* b = m_group->checkedButton();
    return b ? b->text() : QString();
}

int RadioGroup::count() const
{
    return int(m_group->buttons().size());
}

QRadioButton* RadioGroup::button(int index) const
{
    return qobject_cast<QRadioButton*>(m_group->button(index));
}

} // namespace vek::structure
