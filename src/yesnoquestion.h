#pragma once

#include <QString>

class QWidget;

// Asks a question in an information box with the buttons yes and no, yes
// being the default. Returns true only when yes was chosen; Escape and the
// close box answer no.
bool askYesNo(QWidget *parent, const QString &caption, const QString &text,
              const QString &yes, const QString &no);
