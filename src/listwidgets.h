#pragma once

#include <QStringList>

class QComboBox;
class QListWidget;

// The texts of a list's rows and of a combo box's items, in their order.
QStringList rowTexts(const QListWidget *list);
QStringList itemTexts(const QComboBox *combo);

// Sets the current item of a combo box from a stored or handed-over index.
// An index the box does not have leaves its current item as it is (Qt would
// select no item at all).
void setComboIndex(QComboBox *combo, int index);
