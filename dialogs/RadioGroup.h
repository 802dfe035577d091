#pragma once
// A captioned group of radio buttons laid out in columns (filled column by column), read and set
// by item index (-1: nothing chosen), as the element dialogs use them. The item texts are kept as
// given, so a command can write the chosen one into markup.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace vek
{

class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, int columns,
               QWidget* parent = nullptr);

    int itemIndex() const;
    // Chooses an item (or nothing, with -1) without the clicked signal.
    void setItemIndex(int index);
    int count() const { return int(m_items.size()); }
    QString itemText(int index) const { return m_items.value(index); }
    // The index of the item with exactly this text, -1 when none has it.
    int indexOf(const QString& text) const { return int(m_items.indexOf(text)); }
    // Chooses the item with exactly this text; nothing when none has it or the text is empty.
    void chooseText(const QString& text) { setItemIndex(text.isEmpty() ? -1 : indexOf(text)); }
    void setItemText(int index, const QString& text);
    // The chosen item's text, empty when nothing is chosen.
    QString currentText() const { return itemText(itemIndex()); }
    QRadioButton* button(int index) const;
    // The layout of the buttons; other widgets may go beside them.
    QGridLayout* grid() const { return m_grid; }

signals:
    // The author chose an item, with the mouse or the keyboard.
    void clicked(int index);

private:
    QStringList m_items;
    QButtonGroup* m_group;
    QGridLayout* m_grid;
};

} // namespace vek
