/*
 * Walks the buttons in the group's order and stops at the first one whose id matches.
 */
#include "buttongroup.h"

#include <QAbstractButton>
#include <QButtonGroup>

void setButton(QButtonGroup *group, int id)
{
    const QList<QAbstractButton *> buttons = group->buttons();
    for (QAbstractButton *button : buttons) {
        if (group->id(button) == id) {
            button->setChecked(true);
            return;
        }
    }
}
