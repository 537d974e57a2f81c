#include "editortext.h"

#include <QTextDocument>
#include <QTextEdit>

QString editorText(const QTextEdit *editor)
{
    // The document separates its blocks, the lines of the text, with the
    // paragraph separator; a line break inside a block is a line separator.
    // Neither is a character any TeX input encoding holds.
    QString text = editor->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}
