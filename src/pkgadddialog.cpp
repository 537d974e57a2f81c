/*
 * A dialog that fills its list with the style file names found by scanning the TeX directories.
 * Call setDirs before a scan. The scan reports each file through styleFound, and the constructor's
 * connection adds each name to the list. A reject during a scan goes first to scanTakesReject.
 */
#include "pkgadddialog.h"

#include "texscan.h"

PkgAddDialog::PkgAddDialog(QWidget *parent, const char *name)
    : pkgAddDlg(parent, name, false, Qt::WindowFlags())
{
    // This connects the scan's signal to the list, so every name emitted by searchFiles becomes a
    // row.
    connect(this, &PkgAddDialog::styleFound, this, &PkgAddDialog::insertStyle);
}

PkgAddDialog::~PkgAddDialog() = default;

void PkgAddDialog::setDirs(const QString &texDir, const QString &localTexDir)
{
    this->texDir = texDir;
    this->localTexDir = localTexDir;
}

void PkgAddDialog::insertStyle(const QString &name)
{
    listBox->addItem(name);
}

void PkgAddDialog::slotScan()
{
    clickScan(scanning,
              {buttonScan, buttonOk, buttonCancel, textLabelStatus, textLabelDir, listBox},
              {tr("Abort"), tr("Scanning..."), tr("Scan"),
               tr("No TeX directory is set in the preferences.")},
              texDir, localTexDir, [this](const QString &dir) { searchFiles(dir); });
}

void PkgAddDialog::reject()
{
    // The dialog closes only when scanTakesReject does not take the reject for the running scan.
    if (!scanTakesReject(scanning, buttonScan))
        pkgAddDlg::reject();
}

void PkgAddDialog::searchFiles(const QString &dir)
{
    scanTexTree(dir, QStringLiteral("sty"), scanning, textLabelDir,
                [this](const QString &name) { emit styleFound(name); });
}
