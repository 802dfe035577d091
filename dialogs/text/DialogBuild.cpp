/*
 * Recolours a widget's text through its palette and sets the starting keyboard focus, going inside
 * a radio group to one of its buttons.
 */
#include "dialogs/text/DialogBuild.h"

#include "dialogs/RadioGroup.h"

#include <QRadioButton>

namespace vek
{

void setTextColor(QWidget* w, TColor color)
{
    QPalette pal = w->palette();
    const QColor c = toQColor(color);
    // The Disabled group is left out, so a disabled control keeps its own text colour.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::WindowText, c);
        pal.setColor(group, QPalette::ButtonText, c);
        pal.setColor(group, QPalette::Text, c);
    }
    w->setPalette(pal);
}

void focusFirst(QWidget* control)
{
    if (auto* group = qobject_cast<RadioGroup*>(control)) {
        // With nothing chosen itemIndex is -1, which qMax turns into button 0; a null button is
        // skipped.
        if (QRadioButton* b = group->button(qMax(group->itemIndex(), 0))) b->setFocus();
        return;
    }
    control->setFocus();
}

} // namespace vek
