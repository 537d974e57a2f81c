#pragma once

#include "ui_markupdlg.h"

#include <QDialog>
#include <QPixmap>

// The custom markup form: the list of macro lines with Add, Delete and
// Default above it and the what's-this button, OK and Cancel below. The
// slots are placeholders that MarkupDialog overrides.
class MarkupDlg : public QDialog, public Ui::MarkupDlg
{
    Q_OBJECT

public:
    explicit MarkupDlg(QWidget *parent = nullptr, const char *name = nullptr,
                       bool modal = false, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MarkupDlg() override;

protected slots:
    virtual void languageChange();

private slots:
    virtual void removeItem();
    virtual void addItem();
    virtual void modifyItem();
    virtual void defaultEntries();
    virtual void whatsThis();

private:
    QPixmap image0;
};
