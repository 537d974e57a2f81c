#pragma once

#include "ui_settingsdlg.h"

#include <QDialog>

// The preferences form: directories, restore flags, the save-as-defaults
// button and the preview font chooser. The slots are placeholders that
// SettingsDialog overrides.
class SettingsDlg : public QDialog, public Ui::SettingsDlg
{
    Q_OBJECT

public:
    explicit SettingsDlg(QWidget *parent = nullptr, const char *name = nullptr,
                         bool modal = false, Qt::WindowFlags flags = Qt::WindowFlags());
    ~SettingsDlg() override;

protected slots:
    virtual void languageChange();

private slots:
    virtual void familyChanged();
    virtual void stylesChanged();
    virtual void sizeChanged();
    virtual void newSize();
    virtual void wdChanged();
    virtual void allSaved();
    virtual void tdChanged();
    virtual void ltdChanged();
};
