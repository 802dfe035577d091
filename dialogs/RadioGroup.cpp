#include "dialogs/RadioGroup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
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
// Qt's arrow keys choose the button they move to only when the one left was chosen; in a group
// with nothing chosen they would move the focus alone. Here they choose it either way.
class ArrowChoosingButton : public QRadioButton
{
public:
    ArrowChoosingButton(const QString& text, QButtonGroup* group, QWidget* parent)
        : QRadioButton(text, parent), m_group(group)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const bool noneChosen = m_group->checkedId() < 0;
        QRadioButton::keyPressEvent(e);
        switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            break;
        default:
            return;
        }
        if (!noneChosen || m_group->checkedId() >= 0) return;
        auto* reached = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (reached && m_group->id(reached) >= 0) reached->click();
    }

private:
    QButtonGroup* m_group;
};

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
        auto* b = new ArrowChoosingButton(buttonText(m_items.at(i)), m_group, this);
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
