/*
 * Builds a message box with one Yes-role and one No-role button, runs it modally, and compares the
 * clicked button with Yes.
 */
#include "question.h"

#include <QPushButton>

bool askYesNo(QWidget *parent, QMessageBox::Icon icon, const QString &caption,
              const QString &text, const QString &yes, const QString &no)
{
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
    QPushButton *yesButton = box.addButton(yes, QMessageBox::YesRole);
    box.addButton(no, QMessageBox::NoRole);
    box.setDefaultButton(yesButton);
    box.exec();
    // Escape or the close box leaves Yes unclicked, so both give false.
    return box.clickedButton() == yesButton;
}
