#pragma once

#include "settingsdlg.h"

#include <QFont>
#include <QString>

#include <functional>

// The preferences dialog. The directory fields and the two check boxes are
// the working copies of the main window's values; the font being edited is
// kept in editedFont. The main window reads everything back only when the
// dialog is accepted.
class SettingsDialog : public SettingsDlg
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent = nullptr, const char *name = nullptr);
    ~SettingsDialog() override;

    // The preview font, not the dialog's own widget font.
    void setFont(const QFont &font);
    QFont getFont() const;
    void setWd(const QString &dir);
    QString getWd() const;
    void setTd(const QString &dir);
    QString getTd() const;
    void setLtd(const QString &dir);
    QString getLtd() const;

    // What "&Save" runs before its message: saves the main window's current
    // settings as defaults and tells whether they were written. It reports
    // a failure itself; the message is then not shown.
    void setSaveAll(std::function<bool()> save);

private slots:
    void familyChanged() override;
    void stylesChanged() override;
    void sizeChanged() override;
    void newSize() override;
    void wdChanged() override;
    void tdChanged() override;
    void ltdChanged() override;
    void allSaved() override;

private:
    QString currentFamily() const;
    QString currentStyle() const;
    void chooseDirectory(QLineEdit *field);

    QFont editedFont;
    std::function<bool()> saveAll;
};
