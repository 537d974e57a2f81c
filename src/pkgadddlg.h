#pragma once

#include "ui_pkgadddlg.h"

#include <QDialog>

// The package form: a field for one package name, or, with the check box,
// the scan of the TeX trees and its list. The scan slot is a placeholder
// that PkgAddDialog overrides.
class pkgAddDlg : public QDialog, public Ui::pkgAddDlg
{
    Q_OBJECT

public:
    explicit pkgAddDlg(QWidget *parent = nullptr, const char *name = nullptr,
                       bool modal = false, Qt::WindowFlags flags = Qt::WindowFlags());
    ~pkgAddDlg() override;

protected slots:
    virtual void languageChange();

private slots:
    virtual void slotScan();
};
