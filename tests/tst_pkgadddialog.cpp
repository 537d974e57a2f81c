/*
 * Tests PkgAddDialog on its own and as opened from the main window's Add button. The dialog hands
 * back either one typed name or, with its check box on, the names found by scanning the TeX
 * directories for .sty files, which fill its list box. scanWidgets bundles the dialog's scan
 * controls for the shared scan helpers, which drive a scan and report its hits and the final state
 * of those controls. Directory trees are built in temporary folders by TexTrees and makeTree, and
 * the main-window test answers the dialog through a ModalScript.
 */
#include "listwidgets.h"
#include "messagecapture.h"
#include "modalscript.h"
#include "pagora.h"
#include "pkgadddialog.h"
#include "scandialogtest.h"
#include "testmain.h"
#include "textree.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The pointers still belong to the dialog, which must outlive the returned bundle.
TexScanWidgets scanWidgets(PkgAddDialog &dialog)
{
    return {dialog.buttonScan, dialog.buttonOk, dialog.buttonCancel,
            dialog.textLabelStatus, dialog.textLabelDir, dialog.listBox};
}

} // namespace

class TestPkgAddDialog : public QObject
{
    Q_OBJECT

private slots:
    void formTexts_data();
    void formTexts();
    void formSetup();
    void checkBoxSwitches_data();
    void checkBoxSwitches();
    void setDirsIsQuiet();
    void scan();
    void abort();
    void rejectDuringScan_data();
    void rejectDuringScan();
    void noTexDirectory();
    void sameTreeTwice();
    void installedTexTree();
    void fromMainWindow_data();
    void fromMainWindow();
};

void TestPkgAddDialog::formTexts_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");

    // The row with an empty object name is the window caption.
    QTest::addRow("caption") << "" << "Insert package";
    QTest::addRow("textLabel1") << "textLabel1" << "Package name:";
    QTest::addRow("checkBox") << "checkBox" << "Scan texmf directories";
    QTest::addRow("textLabelStatus") << "textLabelStatus" << "";
    QTest::addRow("textLabelDir") << "textLabelDir" << "";
    QTest::addRow("buttonScan") << "buttonScan" << "Scan";
    QTest::addRow("buttonOk") << "buttonOk" << "&OK";
    QTest::addRow("buttonCancel") << "buttonCancel" << "&Cancel";
}

void TestPkgAddDialog::formTexts()
{
    QFETCH(QString, objectName);
    QFETCH(QString, text);

    PkgAddDialog dialog;
    // "&OK" and "&Cancel" show the letter, but Alt+O and Alt+C do nothing.
    verifyFormText(dialog, objectName, text, QKeySequence());
}

void TestPkgAddDialog::formSetup()
{
    PkgAddDialog dialog;
    QCOMPARE(dialog.objectName(), QString("pkgAddDlg"));
    // A name passed to the constructor replaces the default pkgAddDlg.
    QCOMPARE(PkgAddDialog(nullptr, "packages").objectName(), QString("packages"));
    // The form makes itself modal whatever it is asked.
    QVERIFY(dialog.isModal());
    QVERIFY(dialog.isSizeGripEnabled());
    QVERIFY(dialog.width() >= 429 && dialog.height() >= 306);
    QVERIFY(dialog.buttonOk->isDefault());
    QCOMPARE(dialog.listBox->selectionMode(), QAbstractItemView::SingleSelection);
    for (const char *name : {"pkgAddDlgLayout", "layout2", "layout11", "layout10", "layout9"})
        QVERIFY2(dialog.findChild<QLayout *>(name), name);
    QCOMPARE(dialog.layout()->contentsMargins(), QMargins(11, 11, 11, 11));

    // No tab order of its own: the order in which the widgets were made.
    const QList<QWidget *> order = {dialog.lineEdit, dialog.checkBox, dialog.listBox,
                                    dialog.buttonScan, dialog.buttonOk, dialog.buttonCancel};
    // The tab chain follows creation order: name field, check box, list, then the three buttons.
    QCOMPARE(tabOrder(order), QStringList({"lineEdit", "checkBox", "listBox", "buttonScan",
                                           "buttonOk", "buttonCancel"}));
}

void TestPkgAddDialog::checkBoxSwitches_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<bool>("enabledUnchecked");

    QTest::addRow("textLabel1") << "textLabel1" << true;
    QTest::addRow("lineEdit") << "lineEdit" << true;
    QTest::addRow("buttonScan") << "buttonScan" << false;
    QTest::addRow("listBox") << "listBox" << false;
    QTest::addRow("textLabelStatus") << "textLabelStatus" << false;
    QTest::addRow("textLabelDir") << "textLabelDir" << false;
}

void TestPkgAddDialog::checkBoxSwitches()
{
    QFETCH(QString, objectName);
    QFETCH(bool, enabledUnchecked);

    PkgAddDialog dialog;
    auto *widget = dialog.findChild<QWidget *>(objectName);
    QVERIFY(widget);
    // Unchecked, only the name field and its label are enabled; each click of the check box flips
    // every row's widget, while OK and Cancel stay enabled.
    QCOMPARE(widget->isEnabled(), enabledUnchecked);
    dialog.checkBox->click();
    QCOMPARE(widget->isEnabled(), !enabledUnchecked);
    dialog.checkBox->click();
    QCOMPARE(widget->isEnabled(), enabledUnchecked);
    QVERIFY(dialog.buttonOk->isEnabled() && dialog.buttonCancel->isEnabled());
}

void TestPkgAddDialog::setDirsIsQuiet()
{
    PkgAddDialog dialog;
    MessageCapture messages;
    // Setting directories alone must print nothing; any captured messages are joined into the
    // failure text.
    dialog.setDirs("/usr/share/texmf", "/home/ann/texmf");
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.all().join(QLatin1String("; "))));
}

void TestPkgAddDialog::scan()
{
    TexTrees trees;
    // foo.STY is not listed and README has no suffix; foo.bar.sty keeps its inner dot in the name
    // foo.bar.
    QVERIFY(trees.make({"tex/latex/hyperref/hyperref.sty", "tex/latex/hyperref/nohyperref.sty",
                        "tex/latex/amsmath/amsmath.sty", "tex/latex/foo.STY",
                        "tex/latex/foo.bar.sty", "tex/latex/README"},
                       {"tex/mine.sty"}));

    PkgAddDialog dialog;
    // Rows present before the scan must be gone from the result.
    dialog.listBox->addItems({"from", "before"});
    readyToScan(dialog, trees.main(), trees.local());

    // The expected names put the main tree's hits first and the local tree's mine last.
    const WatchedScan watched = verifyScanToEnd(
        dialog, scanWidgets(dialog), {"amsmath", "foo.bar", "hyperref", "nohyperref", "mine"});
    // Stops when the helper has already failed, because the checks below read from that scan.
    if (QTest::currentTestFailed())
        return;
    // shownDirs holds the directory label's text for each hit: the first from the amsmath folder,
    // the fifth from the local tree's tex folder.
    QCOMPARE(watched.shownDirs.value(0), trees.main() + "/tex/latex/amsmath");
    QCOMPARE(watched.shownDirs.value(4), trees.local() + "/tex");

    // A second scan first clears the rows of the first.
    dialog.buttonScan->click();
    // A second scan gives the same 5 rows, not 10.
    QCOMPARE(dialog.listBox->count(), 5);
}

void TestPkgAddDialog::abort()
{
    TexTrees trees;
    QVERIFY(trees.make({"a.sty", "b/b.sty", "c.sty"}, {"local.sty"}));

    PkgAddDialog dialog;
    readyToScan(dialog, trees.main(), trees.local());

    const TexScanWidgets w = scanWidgets(dialog);
    // The queued click runs only once events are processed after the first hit, and it stops the
    // scan, so a is the only row.
    const WatchedScan watched = watchScan(dialog, w, [&](int hit) {
        if (hit == 1)
            QMetaObject::invokeMethod(dialog.buttonScan, &QPushButton::click, Qt::QueuedConnection);
    });
    QCOMPARE(watched.hits.size(), 1);
    QCOMPARE(rowTexts(dialog.listBox), QStringList({"a"}));
    verifyScanEnded(w);
}

void TestPkgAddDialog::rejectDuringScan_data()
{
    rejectDuringScanData();
}

void TestPkgAddDialog::rejectDuringScan()
{
    PagoraApp app;
    verifyRejectDuringScan<PkgAddDialog>(app, app.buttonPkgAdd, "sty", scanWidgets,
                                         [&] { return rowTexts(app.listBoxPkgAvail); });
}

void TestPkgAddDialog::noTexDirectory()
{
    PkgAddDialog dialog;
    // An empty and a blank-only directory both count as unset, so nothing is scanned and the
    // status says why.
    dialog.setDirs("", " ");
    dialog.checkBox->setChecked(true);
    const WatchedScan watched = watchScan(dialog, scanWidgets(dialog));
    QCOMPARE(watched.hits, QStringList());
    QCOMPARE(scanState(scanWidgets(dialog)),
             QString("Scan ok cancel No TeX directory is set in the preferences."));
}

void TestPkgAddDialog::sameTreeTwice()
{
    QTemporaryDir tree;
    QVERIFY(makeTree(tree.path(), {"x.sty", "y/y.sty"}));

    PkgAddDialog dialog;
    dialog.setDirs(tree.path(), tree.path());
    dialog.checkBox->setChecked(true);
    dialog.buttonScan->click();
    // Main and local pointing at the same folder lists every name twice; duplicates are kept.
    QCOMPARE(rowTexts(dialog.listBox), QStringList({"x", "y", "x", "y"}));
}

void TestPkgAddDialog::installedTexTree()
{
    const QString texmf = ::installedTexTree();
    // Skipped where no installed TeX tree is found.
    if (texmf.isEmpty())
        QSKIP("TeX Live is not installed");

    PkgAddDialog dialog;
    verifyInstalledTreeScan(dialog, scanWidgets(dialog), texmf,
                            {"hyperref", "amsmath", "setspace", "geometry"}, ".sty");
}

void TestPkgAddDialog::fromMainWindow_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("expected");

    const QStringList before{"babel", "amsmath", "graphicx"};
    QTest::addRow("typed name") << "type amsthm, ok" << QStringList{"babel", "amsmath", "graphicx", "amsthm"};
    // Blanks around the typed name are kept as typed.
    QTest::addRow("typed blanks, unchanged") << "type  x , ok"
                                             << QStringList{"babel", "amsmath", "graphicx", " x "};
    QTest::addRow("empty name") << "ok" << before;
    QTest::addRow("typed name, Cancel") << "type amsthm, cancel" << before;
    // Checking the box without scanning leaves the dialog's list empty, and OK then adds nothing.
    QTest::addRow("box checked, no scan") << "check, ok" << before;
    // The whole list is replaced, duplicates included, whatever is selected.
    QTest::addRow("scan") << "scan, ok" << QStringList{"mine", "mine"};
    QTest::addRow("scan, Cancel") << "scan, cancel" << before;
    QTest::addRow("scan, Escape") << "scan, escape" << before;
    QTest::addRow("scan of empty trees") << "scan empty, ok" << before;
    QTest::addRow("scan without directories") << "scan unset, ok" << before;
    // Unchecked again, the box hands over the typed name, not the scan.
    QTest::addRow("scan, then typed name") << "scan, uncheck, type amsthm, ok"
                                           << QStringList{"babel", "amsmath", "graphicx", "amsthm"};
}

void TestPkgAddDialog::fromMainWindow()
{
    QFETCH(QString, action);
    QFETCH(QStringList, expected);

    TexTrees trees;
    // Each tree holds one mine.sty and an empty folder, so a full scan finds mine twice.
    QVERIFY(trees.make({"latex/mine.sty", "empty/"}, {"mine.sty", "empty/"}));

    PagoraApp app;
    app.listBoxPkgAvail->clear();
    app.listBoxPkgAvail->addItems({"babel", "amsmath", "graphicx"});
    pointTexDirs(app, trees, action);

    ModalScript script({[&](QWidget *modal, QStringList &log) {
        PkgAddDialog *dialog = expectDialog<PkgAddDialog>(modal, log);
        if (!dialog)
            return;
        // Logs whether the dialog opened with an empty list; the check below expects an empty list
        // on every row.
        log << (dialog->listBox->count() == 0 ? "empty list" : "rows in the list");
        // Steps are split at ", " and run in order; an unknown step does nothing.
        for (const QString &step : action.split(", ")) {
            if (step.startsWith("type "))
                dialog->lineEdit->setText(step.mid(5));
            else if (step == "check")
                dialog->checkBox->setChecked(true);
            else if (step == "uncheck")
                dialog->checkBox->setChecked(false);
            else if (step.startsWith("scan")) {
                dialog->checkBox->setChecked(true);
                dialog->buttonScan->click();
                // Making row 1 current after a scan shows that OK takes every row regardless of
                // the selection; an empty scan skips it.
                if (dialog->listBox->count() > 0)
                    dialog->listBox->setCurrentRow(1);
            } else if (step == "ok")
                dialog->buttonOk->click();
            else if (step == "cancel")
                dialog->buttonCancel->click();
            else if (step == "escape")
                QTest::keyClick(dialog, Qt::Key_Escape);
        }
    }});
    app.buttonPkgAdd->click();

    QCOMPARE(script.log, QStringList({"empty list"}));
    // Zero steps left shows that the dialog step ran.
    QCOMPARE(script.stepsLeft(), 0);
    QCOMPARE(rowTexts(app.listBoxPkgAvail), expected);
}

PAGORA_TEST_MAIN(TestPkgAddDialog)
#include "tst_pkgadddialog.moc"
