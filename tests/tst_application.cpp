/*
 * Tests the main window PagoraApp on its own: its state right after construction, the About box,
 * the switches that show and hide the tool bar and status bar, What's This mode, and closing. Each
 * test function builds a fresh window. init deletes the settings file first, so every test starts
 * as a first run in the temporary settings folder set up by PAGORA_TEST_MAIN.
 */
#include "testmain.h"

#include "pagora.h"

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWhatsThis>

// The main window's own life cycle: start state, the small slots of the
// Help and Edit menus, and closing.
class ApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void startState();
    void aboutBox();
    void barSwitches_data();
    void barSwitches();
    void whatsThisMode();
    void closeWritesSettings_data();
    void closeWritesSettings();
};

// The path QSettings opens with the organization and application names set in main, inside the
// temporary XDG_CONFIG_HOME.
static QString settingsFile()
{
    return QSettings().fileName();
}

void ApplicationTest::init()
{
    // Runs before each test function, so settings written when an earlier test closed a window
    // cannot change the next test's start state.
    QFile::remove(settingsFile());
}

void ApplicationTest::startState()
{
    PagoraApp pagora;
    QCOMPARE(pagora.dateEdit->date(), QDate::currentDate());
    QVERIFY(!pagora.dateEdit->isEnabled());
    QVERIFY(!pagora.pushButtonScrhOptions->isEnabled());
    QVERIFY(pagora.textLabelNote->isHidden());
    QCOMPARE(pagora.widgetStack->currentIndex(), 0);
    // Nothing asks or saves before the window is closed.
    QVERIFY(!QFile::exists(settingsFile()));
}

void ApplicationTest::aboutBox()
{
    PagoraApp pagora;
    pagora.show();
    QString title;
    QString text;
    // The About box is modal and runs its own event loop inside trigger, so the checks are queued
    // with a zero timer and run once that loop is going. accept closes the box and lets trigger
    // return, after which the captured texts are compared.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        QCOMPARE(box->buttons().size(), 1);
        box->accept();
    });
    pagora.helpAboutAction->trigger();
    QCOMPARE(title, QStringLiteral("About..."));
    QCOMPARE(text, QStringLiteral("Pagora\nVersion 1.1.1"));
}

void ApplicationTest::barSwitches_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("toolBar");

    QTest::addRow("show toolbar") << QStringLiteral("toolbarAction") << true;
    QTest::addRow("show statusbar") << QStringLiteral("statusbarAction") << false;
}

void ApplicationTest::barSwitches()
{
    QFETCH(QString, action);
    QFETCH(bool, toolBar);

    PagoraApp pagora;
    pagora.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pagora));
    QAction *toggle = pagora.findChild<QAction *>(action);
    QVERIFY(toggle);
    // The data row picks the widget: toolbarAction switches the toolBar member, statusbarAction
    // the window's status bar.
    QWidget *bar = toolBar ? static_cast<QWidget *>(pagora.toolBar)
                           : static_cast<QWidget *>(pagora.statusBar());

    // A first start shows both bars and checks both switches.
    QVERIFY(toggle->isChecked());
    QVERIFY(bar->isVisible());
    toggle->trigger();
    QVERIFY(!toggle->isChecked());
    QVERIFY(!bar->isVisible());
    toggle->trigger();
    QVERIFY(bar->isVisible());
}

void ApplicationTest::whatsThisMode()
{
    PagoraApp pagora;
    pagora.show();
    QVERIFY(!QWhatsThis::inWhatsThisMode());
    pagora.helpWhats_thisAction->trigger();
    QVERIFY(QWhatsThis::inWhatsThisMode());
    // Leaves the mode again so it does not carry over into later test functions.
    QWhatsThis::leaveWhatsThisMode();
}

void ApplicationTest::closeWritesSettings_data()
{
    QTest::addColumn<bool>("byExitAction");

    QTest::addRow("E&xit") << true;
    QTest::addRow("close box") << false;
}

void ApplicationTest::closeWritesSettings()
{
    QFETCH(bool, byExitAction);

    PagoraApp pagora;
    pagora.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pagora));
    // A value to look for in the settings file once the window is closed.
    pagora.lineEditBibDb->setText(QStringLiteral("/tmp/refs.bib"));
    if (byExitAction)
        pagora.fileExitAction->trigger();
    else
        QVERIFY(pagora.close());
    // Either way of closing must end with the window hidden and the path typed above stored under
    // /pagora/preferences/bibtex_db.
    QVERIFY(!pagora.isVisible());

    // Opens the same temporary settings file that init emptied before this test.
    QSettings settings;
    QCOMPARE(settings.value("/pagora/preferences/bibtex_db").toString(),
             QStringLiteral("/tmp/refs.bib"));
}

// Expands to main, running ApplicationTest with a settings folder of its own.
PAGORA_TEST_MAIN(ApplicationTest)
#include "tst_application.moc"
