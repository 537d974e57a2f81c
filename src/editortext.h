#pragma once

#include <QString>

class QTextEdit;

// The text of a plain-text editor as it holds it, line breaks as "\n".
// QTextEdit::toPlainText() is not that: it turns a no-break space into a
// plain space and a line separator (U+2028) into a line break, so a title
// read through it would change without anybody editing it.
QString editorText(const QTextEdit *editor);
