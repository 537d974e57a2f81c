#include "previewdialog.h"

PreviewDialog::PreviewDialog(QWidget *parent, const char *name)
    : PreviewDlg(parent, name, false, Qt::WindowFlags())
{
}

void PreviewDialog::setText(const QString &text)
{
    // The text begins with a comment line, so the view takes it as plain
    // text.
    textEdit->setText(text);
}

void PreviewDialog::setFont(const QFont &font)
{
    textEdit->setFont(font);
}
