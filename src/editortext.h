#pragma once

#include <QString>

class QTextEdit;

// The text of a plain-text editor as it holds it, with its line breaks as
// "\n": the ends of its lines and the line separator (U+2028) that
// Shift+Return types. QTextEdit::toPlainText() is not that: it also turns a
// no-break space into a plain space, so a title read through it would
// change without anybody editing it.
QString editorText(const QTextEdit *editor);
