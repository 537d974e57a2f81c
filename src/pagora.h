#pragma once

#include "pagoramain.h"
#include "template.h"

#include <QDate>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class QMenu;

// The main window: turns the form into the working program. It keeps the
// values that the generator, the settings store and the dialogs share and
// builds the LaTeX text from the widgets whenever it is needed.
class PagoraApp : public PagoraMain
{
    Q_OBJECT

public:
    PagoraApp();
    ~PagoraApp() override;

    void setKile(bool kile);

    // Page selector
    void initListBox();

    // Settings store; saveSettings() tells whether the store was written.
    void initSettings();
    bool saveSettings(bool all);

    // Templates menu
    void updateTemplates();

    // Document text: collectString() takes the snapshot members first and
    // then appends the sections below in their fixed order.
    QString collectString();
    QString commentHeader();
    QString documentClass();
    QString collectLang();
    QString usePackages();
    QString pageStyle();
    QString customMacros();
    QString pdfOptions();
    QString pageOptions();
    QString collectTitle();
    QString titlePage();

private:
    // Helpers of the document text.
    QString dateByLanguage(const QDate &date) const;
    QString headingOption(int entry) const;
    QString bibliographyBlock() const;

signals:
    void sigPageStyle(int);
    void sigResize();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void filePreview() override;
    void fileSaveAs() override;
    void helpAbout() override;
    void headingsOptions() override;
    void slotShowScrhOptions(int pageStyle) override;
    void marginChanged() override;
    void pkgIns() override;
    void pkgDel() override;
    void pkgAdd() override;
    void pkgRem() override;
    void pkgClear() override;
    void pkgSort() override;
    void preferences() override;
    bool saveAllSettings();
    void selectBibDb() override;
    void editBibStyles() override;
    void toggleStatusbar(bool on) override;
    void toggleToolbar(bool on) override;
    void toggleKoma(bool on) override;
    void resizeListBox();
    void whatsThis() override;
    void extendedTitles() override;
    void editCustomMarkup() override;
    void updatePreview() override;
    void saveTemplate();
    void manageTemplates();
    void setTemplate(int index);

private:
    // Saving: the overwrite question (true on Yes) and the failure box,
    // which names the file and says why.
    bool confirmOverwrite(const QString &name);
    void showSaveFailed(const QString &name, const QString &reason);
    // The warning that the settings store could not be written.
    void showSettingsNotSaved();

    // Snapshot of the options, taken by collectString().
    bool useKoma = false;
    bool pdfOutput = false;
    bool twoside = false;
    bool index = false;
    bool bibliography = false;

    bool sortAscending = true;
    bool restoreSize = false;
    bool restorePos = false;
    int previewWidth = 400;
    int previewHeight = 300;
    int previewX = 100;
    int previewY = 100;
    // The main window's stored position was off the desktop: the window is
    // fitted in again once it is shown and has its final size.
    bool fitOnShow = false;

    QString titleText;
    QString authorText;
    QString dateText;
    QString version;

    // Extended title texts
    QString titleHead;
    QString subject;
    QString publisher;
    QString acknowledgment;
    QString dedication;
    QString extraTitle;
    QString backsideTop;
    QString backsideBottom;

    QString workingDir;
    QString texDir;
    QString localTexDir;
    QFont previewFont;
    QStringList customMarkup;
    QStringList headingOptions;
    QStringList templateNames;
    QList<Template> templates;
    QMenu *templatesMenu = nullptr;

    // How a template is taken from the window and applied to it.
    struct TemplateTable;

    // Tests reach the members through an accessor struct of their own.
    friend struct PagoraAppTestAccess;
};
