#pragma once
// A titled group of radio buttons read and set by item index, -1 meaning nothing chosen.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace vek::structure {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& title, const QStringList& items, int columns,
               QWidget* parent = nullptr);

    int itemIndex() const;
    // -1 (or any index outside the items) leaves no button chosen.
    void setItemIndex(int index);
    // The chosen item's text, or "" when nothing is chosen.
    QString itemText() const;
    int count() const;
    QRadioButton* button(int index) const;

signals:
    // The author clicked an item (also the one already chosen).
    void clicked(int index);

private:
    QButtonGroup* m_group;
};

} // namespace vek::structure
