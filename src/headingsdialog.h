#pragma once

#include "headingsdlg.h"

#include <QString>
#include <QStringList>

// The header and footer dialog: edits a copy of the heading options list
// (two separator-line switches, then 18 place codes) for the one- or the
// two-sided layout. Both layouts always travel together in the list.
class HeadingsDialog : public HeadingsDlg
{
    Q_OBJECT

public:
    explicit HeadingsDialog(QWidget *parent = nullptr, const char *name = nullptr);
    ~HeadingsDialog() override;

    void setTwoside(bool on);
    void setOptions(const QStringList &options);
    // Always the full 20 entries.
    QStringList getOptions() const;

private slots:
    void slotReset() override;
    void slotClear() override;

private:
    bool confirm(const QString &caption, const QString &question);

    bool twoside = false;
    // What the last setOptions() call was given, unchanged; Restore applies
    // it again.
    QStringList initialOptions;
};
