#pragma once

#include "ui_pagoramain.h"

#include <QButtonGroup>
#include <QMainWindow>
#include <QPixmap>

// The main window form: builds, lays out and labels every widget of the
// window. The slots are placeholders that PagoraApp overrides.
class PagoraMain : public QMainWindow, public Ui::PagoraMain
{
    Q_OBJECT

public:
    explicit PagoraMain(QWidget *parent = nullptr, const char *name = nullptr,
                        Qt::WindowFlags flags = Qt::WindowFlags());
    ~PagoraMain() override;

    // The radio buttons of the two button groups with their ids. The group
    // boxes themselves are buttonGroupTitle and buttonGroupBibOpt.
    QButtonGroup *titleButtons = nullptr;
    QButtonGroup *bibOptButtons = nullptr;

public slots:
    virtual void filePreview();
    virtual void fileSaveAs();
    virtual void helpIndex();
    virtual void helpContents();
    virtual void helpAbout();

protected:
    QPixmap image0;
    QPixmap image1;
    QPixmap image3;
    QPixmap image4;
    QPixmap image5;
    QPixmap image6;

protected slots:
    virtual void languageChange();

private slots:
    virtual void headingsOptions();
    virtual void slotShowScrhOptions(int);
    virtual void marginChanged();
    virtual void pkgAdd();
    virtual void pkgIns();
    virtual void pkgDel();
    virtual void pkgRem();
    virtual void pkgClear();
    virtual void pkgSort();
    virtual void preferences();
    virtual void selectBibDb();
    virtual void editBibStyles();
    virtual void toggleStatusbar(bool);
    virtual void toggleToolbar(bool);
    virtual void whatsThis();
    virtual void extendedTitles();
    virtual void toggleKoma(bool);
    virtual void editCustomMarkup();
    virtual void updatePreview();
};
