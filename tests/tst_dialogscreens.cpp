/*
 * Opens the headings, markup and extended-title dialogs by clicking their buttons in a shown
 * PagoraApp window, and acts on each dialog through ModalScript steps that are built before the
 * click. Each step logs the dialog's caption and modality, changes some fields and closes it, and
 * each test compares that log right after the click, so the steps have run by then. init() clears
 * QSettings before each test so stored choices cannot change what the dialogs show. Screenshots
 * are taken only on the xcb platform with PAGORA_SCREENSHOTS set, so offscreen runs test the
 * dialogs without pictures.
 */
#include "headingsdialog.h"
#include "markupdialog.h"
#include "modalscript.h"
#include "pagora.h"
#include "testmain.h"
#include "titledlg.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

// Opens every option dialog the way a user does, from its button in the
// main window. Run by e2e_dialogs.sh on a real X server with
// PAGORA_SCREENSHOTS set to a folder, it also takes a screenshot of each
// dialog there, as the X server shows it.

namespace {

void screenshot(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("PAGORA_SCREENSHOTS");
    // Both conditions must hold: the folder variable and the xcb platform, because grabbing a
    // window by its native id needs a real X server.
    if (folder.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Let the window finish painting before the X server is asked for it.
    QTest::qWait(300);
    // The name becomes part of the file name: "markup" gives e2e-dialog-markup.png inside the
    // folder.
    const QString file = QDir(folder).filePath(QStringLiteral("e2e-dialog-%1.png").arg(name));
    // Passes the window's native id to the external import command so only this window is
    // captured; a nonzero exit status or a missing file fails with the file path as the message.
    const int status = QProcess::execute(QStringLiteral("import"),
                                         {QStringLiteral("-window"),
                                          QString::number(window->winId()), file});
    QVERIFY2(status == 0 && QFile::exists(file), qPrintable(file));
}

// A step for the dialog of the given class: logs its caption and whether
// it runs modally without a parent, then hands it to act.
template <typename Dialog>
ModalScript::Step onDialog(std::function<void(Dialog *)> act)
{
    // The log entry is the caption plus ", modal" only when the dialog is modal and has no parent
    // widget; a modal dialog that has a parent is logged as ", not modal".
    return script::onDialog<Dialog>([act](Dialog *dialog, QStringList &log) {
        log << dialog->windowTitle()
                   + (dialog->isModal() && !dialog->parentWidget() ? QStringLiteral(", modal")
                                                                   : QStringLiteral(", not modal"));
        act(dialog);
    });
}

} // namespace

class TestDialogScreens : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void headingsDialog_data();
    void headingsDialog();
    void markupDialog();
    void titleForm();

private:
    void showWindow(PagoraApp &app);
};

void TestDialogScreens::init()
{
    QSettings().clear();
}

// setKile(false) is called before show(), so the window comes up with that option already off.
void TestDialogScreens::showWindow(PagoraApp &app)
{
    app.setKile(false);
    app.show();
    QVERIFY(QTest::qWaitForWindowExposed(&app));
}

void TestDialogScreens::headingsDialog_data()
{
    QTest::addColumn<int>("duplex");
    QTest::addColumn<QString>("caption");

    QTest::addRow("oneside") << 0 << "Scrpage2 Headings (oneside)";
    QTest::addRow("twoside") << 1 << "Scrpage2 Headings (twoside)";
}

void TestDialogScreens::headingsDialog()
{
    QFETCH(int, duplex);
    QFETCH(QString, caption);

    PagoraApp app;
    showWindow(app);
    // Selects the page whose widgets the following lines set; the row number is the one these
    // dialog tests depend on.
    app.listBox->setCurrentRow(2);
    app.comboBoxDuplex->setCurrentIndex(duplex);
    // scrheadings is the last page style; choosing it enables "Options".
    app.comboBoxPageStyle->setCurrentIndex(3);
    // Index 3 plus a Down key press reaches the last style through a key event, as a user would
    // choose it; the check below confirms that Options is enabled.
    QTest::keyClick(app.comboBoxPageStyle, Qt::Key_Down);
    QVERIFY(app.pushButtonScrhOptions->isEnabled());

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // The script has two steps, in order: the HeadingsDialog itself, then the next modal window,
    // which is cast to QMessageBox and rejected; the log check below requires its title to be
    // "Restore".
    ModalScript script({onDialog<HeadingsDialog>([&](HeadingsDialog *dialog) {
                            dialog->comboBoxCh->setCurrentIndex(3);
                            dialog->comboBoxCf->setCurrentIndex(2);
                            dialog->comboBoxCoh->setCurrentIndex(3);
                            dialog->comboBoxCof->setCurrentIndex(2);
                            // One line shown, one hidden.
                            dialog->checkBoxHsl->setChecked(true);
                            dialog->checkBoxHslD->setChecked(true);
                            dialog->checkBoxFsl->setChecked(false);
                            dialog->checkBoxFslD->setChecked(false);
                            screenshot(dialog, QStringLiteral("headings-") + name);
                            dialog->pushButtonReset->click();
                            dialog->buttonCancel->click();
                        }),
                        [&](QWidget *modal, QStringList &log) {
                            log << modal->windowTitle();
                            // Only the twoside row takes this picture; both rows would write the
                            // same file name, so the second would overwrite the first.
                            if (duplex)
                                screenshot(modal, QStringLiteral("headings-restore"));
                            qobject_cast<QMessageBox *>(modal)->reject();
                        }});
    QTest::mouseClick(app.pushButtonScrhOptions, Qt::LeftButton);
    QCOMPARE(script.log, QStringList({caption + ", modal", "Restore"}));
}

void TestDialogScreens::markupDialog()
{
    PagoraApp app;
    showWindow(app);
    // Clicks buttonStd and selects row 1 before the screenshot, so the picture shows the list with
    // a selection; Cancel then closes the dialog.
    ModalScript script({onDialog<MarkupDialog>([](MarkupDialog *dialog) {
        dialog->buttonStd->click();
        dialog->listBoxMain->setCurrentRow(1);
        screenshot(dialog, QStringLiteral("markup"));
        dialog->buttonCancel->click();
    })});
    QTest::mouseClick(app.pushButtonEditMarkup, Qt::LeftButton);
    QCOMPARE(script.log, QStringList{"Custom Markup Commands, modal"});
}

void TestDialogScreens::titleForm()
{
    PagoraApp app;
    showWindow(app);
    app.listBox->setCurrentRow(1);
    app.comboBoxDuplex->setCurrentIndex(0);
    // Clicking the extended-title radio button is what enables the title button checked below.
    QTest::mouseClick(app.radioButtonETitle, Qt::LeftButton);
    QVERIFY(app.pushButtonETitle->isEnabled());

    {
        // The enclosing block ends oneSided's lifetime before twoSided is built, so only one
        // script exists during each click.
        ModalScript oneSided({onDialog<TitleDlg>([](TitleDlg *form) {
            form->editTitleHead->setPlainText(QStringLiteral("University of Examples\nDepartment"));
            form->editSubject->setPlainText(QStringLiteral("Thesis"));
            screenshot(form, QStringLiteral("titles-front"));
            form->tabWidget->setCurrentIndex(1);
            screenshot(form, QStringLiteral("titles-extra"));
            form->buttonCancel->click();
        })});
        QTest::mouseClick(app.pushButtonETitle, Qt::LeftButton);
        QCOMPARE(oneSided.log, QStringList{"Extended titles, modal"});
    }

    // Two-sided, the back side can be chosen.
    app.comboBoxDuplex->setCurrentIndex(1);
    ModalScript twoSided({onDialog<TitleDlg>([](TitleDlg *form) {
        // After the duplex combo box is switched to two-sided, tab 2 (the back side) must be
        // enabled; for the one-sided run only tabs 0 and 1 are shown.
        QVERIFY(form->tabWidget->isTabEnabled(2));
        form->tabWidget->setCurrentIndex(2);
        screenshot(form, QStringLiteral("titles-back"));
        form->buttonCancel->click();
    })});
    QTest::mouseClick(app.pushButtonETitle, Qt::LeftButton);
    QCOMPARE(twoSided.log, QStringList{"Extended titles, modal"});
}

PAGORA_TEST_MAIN(TestDialogScreens)
#include "tst_dialogscreens.moc"
