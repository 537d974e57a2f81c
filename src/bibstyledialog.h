#pragma once

#include "bibstyledlg.h"

#include <QString>

// The bibliography styles dialog. The rows of listBox are the working copy
// of the main window's style list; a scan of the two TeX trees replaces them
// by the names of the style files found.
class BibStyleDialog : public BibStyleDlg
{
    Q_OBJECT

public:
    explicit BibStyleDialog(QWidget *parent = nullptr, const char *name = nullptr);
    ~BibStyleDialog() override;

    // Walks one TeX tree for style files; every hit is sent as styleFound().
    void searchFiles(const QString &dir);

public slots:
    void setDirs(const QString &texDir, const QString &localTexDir);

    // Escape and the close box during a scan act as the scan button instead
    // (see scanTakesReject).
    void reject() override;

signals:
    void styleFound(const QString &name);

private slots:
    void slotAdd() override;
    void slotRemove() override;
    void slotSort() override;
    void slotScanDirs() override;
    void insertStyle(const QString &name);

private:
    QString texDir;
    QString localTexDir;
    bool scanning = false;
    bool sortAscending = true;
};
