#pragma once

#include "ui_titledlg.h"

#include <QDialog>

// The extended titles form: eight plain-text editors on the pages "Front
// Side", "Extra Pages" and "Back Side". It has no dialog class of its own;
// the main window fills and reads the editors directly.
class TitleDlg : public QDialog, public Ui::TitleDlg
{
    Q_OBJECT

public:
    explicit TitleDlg(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                      Qt::WindowFlags flags = Qt::WindowFlags());
    ~TitleDlg() override;

protected slots:
    virtual void languageChange();
};
