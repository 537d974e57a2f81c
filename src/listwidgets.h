#pragma once

#include <QStringList>

class QComboBox;
class QListWidget;

// The texts of a list's rows and of a combo box's items, in their order.
QStringList rowTexts(const QListWidget *list);
QStringList itemTexts(const QComboBox *combo);

// The texts of a list's selected rows, from the first row to the last, and
// the removal of those rows (from the last to the first).
QStringList selectedTexts(const QListWidget *list);
void removeSelectedRows(QListWidget *list);

// Makes row the current row and selects it, leaving the other rows'
// selection as it is.
void selectCurrentRow(QListWidget *list, int row);

// Sets the current item of a combo box from a stored or handed-over index.
// An index the box does not have leaves its current item as it is (Qt would
// select no item at all).
void setComboIndex(QComboBox *combo, int index);
