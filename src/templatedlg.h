#pragma once

#include "ui_templatedlg.h"

#include <QDialog>

class QListWidgetItem;

// The template manager form: the list of templates beside the
// Parameter/Value view of the one under the cursor, and the buttons. The
// slots are placeholders that TemplateDialog overrides.
class TemplateDlg : public QDialog, public Ui::TemplateDlg
{
    Q_OBJECT

public:
    explicit TemplateDlg(QWidget *parent = nullptr, const char *name = nullptr,
                         bool modal = false, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TemplateDlg() override;

protected slots:
    virtual void languageChange();

private slots:
    virtual void rename();
    virtual void remove();
    virtual void rename(QListWidgetItem *item);
    virtual void currentItemChanged(QListWidgetItem *item);
};
