#include "editortext.h"

#include <QTextDocument>
#include <QTextEdit>

QString editorText(const QTextEdit *editor)
{
    // The document separates its blocks, the lines of the text, with the
    // paragraph separator.
    QString text = editor->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}
