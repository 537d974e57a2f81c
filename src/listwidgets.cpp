/*
 * Small helpers that read texts out of list widgets and combo boxes and change their rows and
 * current item. The readers return the texts in row order. The selection helpers are meant to be
 * used in pairs: selectedTexts() reads the rows first, then removeSelectedRows() deletes them.
 */
#include "listwidgets.h"

#include <QComboBox>
#include <QListWidget>

QStringList rowTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QStringList selectedTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected())
            texts << list->item(row)->text();
    }
    return texts;
}

void removeSelectedRows(QListWidget *list)
{
    // Going from the last row up means taking a row never shifts the rows still to be checked.
    for (int row = list->count() - 1; row >= 0; --row) {
        if (list->item(row)->isSelected())
            delete list->takeItem(row);
    }
}

void selectCurrentRow(QListWidget *list, int row)
{
    list->setCurrentRow(row, QItemSelectionModel::NoUpdate);
    list->item(row)->setSelected(true);
}

void setComboIndex(QComboBox *combo, int index)
{
    // With three items, index 3 or -1 changes nothing, while index 2 selects the last item.
    if (index >= 0 && index < combo->count())
        combo->setCurrentIndex(index);
}
