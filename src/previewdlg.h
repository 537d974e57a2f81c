#pragma once

#include "ui_previewdlg.h"

#include <QDialog>
#include <QString>

// The preview window's form: a read-only text view above a Close button.
// PreviewDialog puts the text and the font into the view.
class PreviewDlg : public QDialog, public Ui::PreviewDlg
{
    Q_OBJECT

public:
    explicit PreviewDlg(QWidget *parent = nullptr, const char *name = nullptr,
                        bool modal = false, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PreviewDlg() override;

    virtual void setText(const QString &text);

protected slots:
    virtual void languageChange();
};
