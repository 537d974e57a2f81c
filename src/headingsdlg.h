#pragma once

#include "ui_headingsdlg.h"

#include <QDialog>

#include <array>

class QComboBox;

// The header and footer form: the one- and two-sided layouts of the
// scrheadings page style on two stack pages, with the separator-line check
// boxes. The slots are placeholders that HeadingsDialog overrides.
class HeadingsDlg : public QDialog, public Ui::HeadingsDlg
{
    Q_OBJECT

public:
    explicit HeadingsDlg(QWidget *parent = nullptr, const char *name = nullptr,
                         bool modal = false, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HeadingsDlg() override;

    // The 18 place boxes in the order of the heading options list: the
    // twelve two-sided places (entries 2 to 13), then the six one-sided ones.
    std::array<QComboBox *, 18> placeBoxes() const;

protected slots:
    virtual void languageChange();

private slots:
    virtual void slotReset();
    virtual void slotClear();
};
