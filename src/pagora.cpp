#include "pagora.h"

#include <QCloseEvent>
#include <QDate>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QWhatsThis>

// ---------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------

PagoraApp::PagoraApp()
    : PagoraMain(nullptr, nullptr, Qt::Window)
    , version(QStringLiteral("1.1.1"))
{
    setWindowTitle(tr(qPrintable(QStringLiteral("Pagora ") + version)));

    templatesMenu = new QMenu;
    templatesMenu->setTitle(tr("&Templates"));
    // Between "Edit" and "&Help".
    const QList<QAction *> barActions = MenuBar->actions();
    MenuBar->insertMenu(barActions.value(2), templatesMenu);

    // The form declares the slot private, so it is reached by name.
    connect(this, SIGNAL(sigPageStyle(int)), this, SLOT(slotShowScrhOptions(int)));
    connect(this, &PagoraApp::sigResize, this, &PagoraApp::resizeListBox);

    dateEdit->setDate(QDate::currentDate());

    initListBox();
    initSettings();

    pushButtonScrhOptions->setEnabled(false);
    textLabelNote->hide();

    marginChanged();
}

PagoraApp::~PagoraApp()
{
    delete templatesMenu;
}

void PagoraApp::setKile(bool kile)
{
    frameDialog->setVisible(kile);
}

void PagoraApp::resizeEvent(QResizeEvent *)
{
    emit sigResize();
}

void PagoraApp::showEvent(QShowEvent *)
{
    emit sigResize();
}

void PagoraApp::closeEvent(QCloseEvent *event)
{
    saveSettings(false);
    event->accept();
}

void PagoraApp::helpAbout()
{
    QMessageBox::about(this, tr("About..."),
                       tr(qPrintable(QStringLiteral("Pagora\nVersion ") + version)));
}

void PagoraApp::whatsThis()
{
    QWhatsThis::enterWhatsThisMode();
}

void PagoraApp::toggleToolbar(bool on)
{
    toolBar->setVisible(on);
}

void PagoraApp::toggleStatusbar(bool on)
{
    statusBar()->setVisible(on);
}

// ---------------------------------------------------------------------------
// Page selector
// ---------------------------------------------------------------------------

void PagoraApp::initListBox()
{
}

void PagoraApp::resizeListBox()
{
}

// ---------------------------------------------------------------------------
// Settings store and preferences
// ---------------------------------------------------------------------------

void PagoraApp::initSettings()
{
}

void PagoraApp::saveSettings(bool)
{
}

void PagoraApp::saveAllSettings()
{
    saveSettings(true);
}

void PagoraApp::preferences()
{
}

// ---------------------------------------------------------------------------
// Type area
// ---------------------------------------------------------------------------

void PagoraApp::marginChanged()
{
}

void PagoraApp::updatePreview()
{
}

// ---------------------------------------------------------------------------
// Saving and preview
// ---------------------------------------------------------------------------

void PagoraApp::fileSaveAs()
{
}

void PagoraApp::filePreview()
{
}

// ---------------------------------------------------------------------------
// Document text
// ---------------------------------------------------------------------------

QString PagoraApp::collectString()
{
    return QString();
}

QString PagoraApp::commentHeader() { return QString(); }
QString PagoraApp::documentClass() { return QString(); }
QString PagoraApp::collectLang() { return QString(); }
QString PagoraApp::usePackages() { return QString(); }
QString PagoraApp::pageStyle() { return QString(); }
QString PagoraApp::customMacros() { return QString(); }
QString PagoraApp::pdfOptions() { return QString(); }
QString PagoraApp::pageOptions() { return QString(); }
QString PagoraApp::collectTitle() { return QString(); }
QString PagoraApp::titlePage() { return QString(); }
