#pragma once

#include "ui_bibstyledlg.h"

#include <QDialog>

// The bibliography styles form: a row for typing a name, the list of styles
// with its Remove and Sort buttons, and the scan of the TeX trees. The slots
// are placeholders that BibStyleDialog overrides.
class BibStyleDlg : public QDialog, public Ui::BibStyleDlg
{
    Q_OBJECT

public:
    explicit BibStyleDlg(QWidget *parent = nullptr, const char *name = nullptr,
                         bool modal = false, Qt::WindowFlags flags = Qt::WindowFlags());
    ~BibStyleDlg() override;

protected slots:
    virtual void languageChange();

private slots:
    virtual void slotAdd();
    virtual void slotRemove();
    virtual void slotSort();
    virtual void slotScanDirs();
};
