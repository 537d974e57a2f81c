#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Asks a question in a message box with a Yes and a No button, Yes being the
// default, and tells whether Yes was clicked; Escape and the close box count
// as No. The caller translates the button texts ("&Yes", "&No") in its own
// context, like the rest of its texts.
bool askYesNo(QWidget *parent, QMessageBox::Icon icon, const QString &caption,
              const QString &text, const QString &yes, const QString &no);
