#pragma once

#include "pkgadddlg.h"

#include <QString>

// The package dialog: either one typed name or the names of the package
// files that a scan of the two TeX trees finds. The main window reads the
// form's check box, list and name field when the dialog is accepted.
class PkgAddDialog : public pkgAddDlg
{
    Q_OBJECT

public:
    explicit PkgAddDialog(QWidget *parent = nullptr, const char *name = nullptr);
    ~PkgAddDialog() override;

    // Walks one TeX tree for package files; every hit is sent as styleFound().
    void searchFiles(const QString &dir);

public slots:
    void setDirs(const QString &texDir, const QString &localTexDir);

    // Escape and the close box during a scan act as the scan button instead
    // (see scanTakesReject).
    void reject() override;

signals:
    void styleFound(const QString &name);

private slots:
    void slotScan() override;
    void insertStyle(const QString &name);

private:
    QString texDir;
    QString localTexDir;
    bool scanning = false;
};
