#include "dialogs/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace vek
{

namespace
{
// A radio button shows its text literally: "&" is no access-key marker there.
QString buttonText(const QString& item)
{
    QString text = item;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    return text;
}
} // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), m_items(items), m_group(new QButtonGroup(this)),
      m_grid(new QGridLayout(this))
{
    columns = qMax(columns, 1);
    const int rows = qMax(1, int((m_items.size() + columns - 1) / columns));
    // The items read down the first column first.
    for (int i = 0; i < m_items.size(); ++i) {
        auto* b = new QRadioButton(buttonText(m_items.at(i)), this);
        m_group->addButton(b, i);
        m_grid->addWidget(b, i % rows, i / rows);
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
    // An exclusive group never lets its last checked button go: lift the rule for a moment.
    if (QAbstractButton* checked = m_group->checkedButton()) {
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
}

void RadioGroup::setItemText(int index, const QString& text)
{
    if (index < 0 || index >= m_items.size()) return;
    m_items[index] = text;
    m_group->button(index)->setText(buttonText(text));
}

QRadioButton* RadioGroup::button(int index) const
{
    return static_cast<QRadioButton*>(m_group->button(index));
}

} // namespace vek
