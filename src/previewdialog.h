#pragma once

#include "previewdlg.h"

#include <QFont>
#include <QString>

// Shows the generated LaTeX text in the preview font.
class PreviewDialog : public PreviewDlg
{
    Q_OBJECT

public:
    explicit PreviewDialog(QWidget *parent = nullptr, const char *name = nullptr);

    void setText(const QString &text) override;
    // The font of the text view; the window and its button keep theirs.
    void setFont(const QFont &font);
};
