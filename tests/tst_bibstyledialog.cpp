/*
 * Tests BibStyleDialog, the dialog that edits a list of BibTeX style names. It covers the form
 * texts and layout, how the check box switches widgets, Add, Remove and Sort. It also covers the
 * scan that walks a main and a local TeX tree for .bst files, including aborting, unchecking and
 * rejecting during a scan, and opening the dialog from PagoraApp's style box. Helpers from
 * modalscript.h, scandialogtest.h and listwidgets.h answer modal boxes and watch scans. Each scan
 * test lists its debug lines with QTest::ignoreMessage beforehand, and any listed line that never
 * arrives fails the test.
 */
#include "bibstyledialog.h"
#include "modalscript.h"
#include "pagora.h"
#include "pagoraappaccess.h"
#include "listwidgets.h"
#include "scandialogtest.h"
#include "testmain.h"
#include "textree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using Access = PagoraAppTestAccess;

namespace {

// Collects the six widgets the shared scan helpers watch, in the order passed here: the scan, OK
// and Cancel buttons, the status and folder labels, and the list.
TexScanWidgets scanWidgets(BibStyleDialog &dialog)
{
    return {dialog.pushButtonScan, dialog.buttonOk, dialog.buttonCancel,
            dialog.textLabelStatus, dialog.textLabelDir, dialog.listBox};
}

// The order the Sort button gives: the locale's collation.
QStringList localeSorted(QStringList texts, bool ascending)
{
    // stable_sort keeps names that compare equal, such as the two "abbrv", in their first order.
    // Descending flips the comparison rather than reversing the ascending list, so equal names
    // keep their order in both directions.
    std::stable_sort(texts.begin(), texts.end(), [ascending](const QString &a, const QString &b) {
        const int order = QString::localeAwareCompare(a, b);
        return ascending ? order < 0 : order > 0;
    });
    return texts;
}

// Silences, and so checks, the two lines that setDirs writes.
void expectDirLines(const QString &texDir, const QString &localTexDir)
{
    // Each ignoreMessage must match one debug line exactly, so an empty directory is expected as
    // "Directory set to: " with nothing after it.
    QTest::ignoreMessage(QtDebugMsg, qPrintable("Directory set to: " + texDir));
    QTest::ignoreMessage(QtDebugMsg, qPrintable("Local directory set to: " + localTexDir));
}

void expectScanLines(bool searching = true)
{
    // Every click on Scan writes "slotScan". Only a scan that goes on to walk the trees also
    // writes "Entering search function", so a scan without TeX directories passes false.
    QTest::ignoreMessage(QtDebugMsg, "slotScan");
    if (searching)
        QTest::ignoreMessage(QtDebugMsg, "Entering search function");
}

} // namespace

class TestBibStyleDialog : public QObject
{
    Q_OBJECT

private slots:
    void formTexts_data();
    void formTexts();
    void formSetup();
    void checkBoxSwitches_data();
    void checkBoxSwitches();
    void add_data();
    void add();
    void remove_data();
    void remove();
    void sort();
    void setDirsWritesDebugLines();
    void scan();
    void abort();
    void uncheckDuringScan();
    void rejectDuringScan_data();
    void rejectDuringScan();
    void noTexDirectory_data();
    void noTexDirectory();
    void sameTreeTwice();
    void installedTexTree();
    void fromMainWindow_data();
    void fromMainWindow();
};

void TestBibStyleDialog::formTexts_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");

    const QKeySequence none;
    QTest::addRow("caption") << "" << "Bibliography styles" << none;
    QTest::addRow("textLabel1") << "textLabel1" << "Package name:" << none;
    QTest::addRow("pushButtonAdd") << "pushButtonAdd" << "&Add" << QKeySequence("Alt+A");
    QTest::addRow("pushButtonRemove") << "pushButtonRemove" << "&Remove" << QKeySequence("Alt+R");
    QTest::addRow("checkBox") << "checkBox" << "Scan texmf directories" << none;
    QTest::addRow("pushButtonSort") << "pushButtonSort" << "Sort" << none;
    QTest::addRow("textLabelStatus") << "textLabelStatus" << "" << none;
    QTest::addRow("textLabelDir") << "textLabelDir" << "" << none;
    QTest::addRow("pushButtonScan") << "pushButtonScan" << "Scan" << none;
    // Underlined, but without Alt+O and Alt+C.
    QTest::addRow("buttonOk") << "buttonOk" << "&OK" << none;
    QTest::addRow("buttonCancel") << "buttonCancel" << "&Cancel" << none;
}

void TestBibStyleDialog::formTexts()
{
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);

    BibStyleDialog dialog;
    verifyFormText(dialog, objectName, text, shortcut);
}

void TestBibStyleDialog::formSetup()
{
    BibStyleDialog dialog;
    // The default object name, and then one given as the constructor's second argument.
    QCOMPARE(dialog.objectName(), QString("BibStyleDlg"));
    QCOMPARE(BibStyleDialog(nullptr, "styles").objectName(), QString("styles"));
    QVERIFY(!dialog.isModal());
    QVERIFY(dialog.isSizeGripEnabled());
    // Checked only as lower bounds, so a larger size from fonts or the platform still passes.
    QVERIFY(dialog.width() >= 383 && dialog.height() >= 355);
    QVERIFY(dialog.buttonOk->isDefault());
    QCOMPARE(dialog.listBox->selectionMode(), QAbstractItemView::ExtendedSelection);

    // QVERIFY2 prints the name of any layout that is missing.
    for (const char *name : {"BibStyleDlgLayout", "layout9", "layout11", "layout10", "layout6"})
        QVERIFY2(dialog.findChild<QLayout *>(name), name);
    auto *grid = dialog.findChild<QGridLayout *>("layout10");
    // Grid cells: the check box alone in row 0, Remove and Sort side by side in row 1, and the
    // status label in row 3.
    QCOMPARE(grid->itemAtPosition(0, 0)->widget(), dialog.checkBox);
    QCOMPARE(grid->itemAtPosition(1, 0)->widget(), dialog.pushButtonRemove);
    QCOMPARE(grid->itemAtPosition(1, 1)->widget(), dialog.pushButtonSort);
    QCOMPARE(grid->itemAtPosition(3, 0)->widget(), dialog.textLabelStatus);
    QCOMPARE(dialog.layout()->contentsMargins(), QMargins(11, 11, 11, 11));
    QCOMPARE(dialog.layout()->spacing(), 6);

    // The tab order, from the name field on.
    const QList<QWidget *> order = {dialog.lineEdit, dialog.pushButtonAdd, dialog.checkBox,
                                    dialog.pushButtonRemove, dialog.pushButtonSort,
                                    dialog.listBox, dialog.pushButtonScan, dialog.buttonOk,
                                    dialog.buttonCancel};
    // Compared as object names, so a failure shows which widget is out of place.
    QCOMPARE(tabOrder(order), QStringList({"lineEdit", "pushButtonAdd", "checkBox",
                                           "pushButtonRemove", "pushButtonSort", "listBox",
                                           "pushButtonScan", "buttonOk", "buttonCancel"}));
}

void TestBibStyleDialog::checkBoxSwitches_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<bool>("enabledUnchecked");
    QTest::addColumn<bool>("enabledChecked");

    // Checking the box turns the dialog to scanning: Scan becomes usable, while the name label,
    // the field and Add are disabled. The list, Remove, Sort and OK stay enabled either way.
    QTest::addRow("pushButtonScan") << "pushButtonScan" << false << true;
    QTest::addRow("textLabel1") << "textLabel1" << true << false;
    QTest::addRow("lineEdit") << "lineEdit" << true << false;
    QTest::addRow("pushButtonAdd") << "pushButtonAdd" << true << false;
    QTest::addRow("pushButtonRemove") << "pushButtonRemove" << true << true;
    QTest::addRow("pushButtonSort") << "pushButtonSort" << true << true;
    QTest::addRow("listBox") << "listBox" << true << true;
    QTest::addRow("buttonOk") << "buttonOk" << true << true;
}

void TestBibStyleDialog::checkBoxSwitches()
{
    QFETCH(QString, objectName);
    QFETCH(bool, enabledUnchecked);
    QFETCH(bool, enabledChecked);

    BibStyleDialog dialog;
    auto *widget = dialog.findChild<QWidget *>(objectName);
    QVERIFY(widget);
    QVERIFY(!dialog.checkBox->isChecked());
    QCOMPARE(widget->isEnabled(), enabledUnchecked);
    // Toggles the box twice, to show the switch works both ways and ends as it began.
    dialog.checkBox->click();
    QCOMPARE(widget->isEnabled(), enabledChecked);
    dialog.checkBox->click();
    QCOMPARE(widget->isEnabled(), enabledUnchecked);
}

void TestBibStyleDialog::add_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("fieldAfter");

    // Add appends the field's text exactly as typed, with no trimming and no duplicate check, and
    // then empties the field. Only an empty field adds nothing.
    QTest::addRow("a name") << "apalike" << QStringList{"plain", "apalike"} << "";
    QTest::addRow("empty field") << "" << QStringList{"plain"} << "";
    QTest::addRow("blanks only, unchanged") << "  " << QStringList{"plain", "  "} << "";
    QTest::addRow("blanks kept") << " ieeetr " << QStringList{"plain", " ieeetr "} << "";
    QTest::addRow("a duplicate") << "plain" << QStringList{"plain", "plain"} << "";
}

void TestBibStyleDialog::add()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    QFETCH(QString, fieldAfter);

    BibStyleDialog dialog;
    dialog.listBox->addItem("plain");
    dialog.lineEdit->setText(typed);
    dialog.pushButtonAdd->click();
    QCOMPARE(rowTexts(dialog.listBox), expected);
    QCOMPARE(dialog.lineEdit->text(), fieldAfter);
}

void TestBibStyleDialog::remove_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("expected");

    const QStringList all{"alpha", "abbrv", "plain", "unsrt", "ieeetr"};
    // Rows 1 and 3 are abbrv and unsrt. Yes removes just those, while No and Escape keep all five.
    QTest::addRow("No") << QList<int>{1, 3} << "&No" << all;
    QTest::addRow("Yes") << QList<int>{1, 3} << "&Yes" << QStringList{"alpha", "plain", "ieeetr"};
    QTest::addRow("Yes, first and last") << QList<int>{0, 4} << "&Yes"
                                         << QStringList{"abbrv", "plain", "unsrt"};
    QTest::addRow("Yes, all") << QList<int>{0, 1, 2, 3, 4} << "&Yes" << QStringList();
    // The question comes even with nothing selected.
    QTest::addRow("nothing selected, Yes") << QList<int>{} << "&Yes" << all;
    QTest::addRow("Escape") << QList<int>{1} << "" << all;
}

void TestBibStyleDialog::remove()
{
    QFETCH(QList<int>, selected);
    QFETCH(QString, answer);
    QFETCH(QStringList, expected);

    BibStyleDialog dialog;
    dialog.listBox->addItems({"alpha", "abbrv", "plain", "unsrt", "ieeetr"});
    for (int row : selected)
        dialog.listBox->item(row)->setSelected(true);

    QString defaultButton;
    QString icon;
    // The single script step records where the box sits and its button texts, then passes the box
    // to script::answer. The expected log shows the question text as a third entry, which comes
    // from script::answer.
    ModalScript script({[&](QWidget *modal, QStringList &log) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            // A box without a default button records an empty text, which then fails the
            // comparison below.
            defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            icon = box->icon() == QMessageBox::Information ? "information" : "other";
            log << (box->parentWidget() == &dialog ? "on the dialog" : "elsewhere");
            QStringList buttons;
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            log << buttons.join(' ');
        }
        script::answer(answer)(modal, log);
    }});
    dialog.pushButtonRemove->click();

    QCOMPARE(script.log, QStringList({"on the dialog", "&Yes &No",
                                      "Clear items: Do you want to clear\nthe selected items?"}));
    // The question is the same whatever is selected: an information box on the dialog, with Yes as
    // its default button.
    QCOMPARE(defaultButton, QString("&Yes"));
    QCOMPARE(icon, QString("information"));
    QCOMPARE(rowTexts(dialog.listBox), expected);
}

void TestBibStyleDialog::sort()
{
    // A locale whose collation differs from the order of the code units, so
    // that the sort shows which of the two it follows.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // qScopeGuard restores the previous default locale even when a QCOMPARE below returns early.
    const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });

    // Mixed case, a leading underscore and a repeated abbrv make the locale order differ from the
    // code-unit order, which the QVERIFY below requires.
    const QStringList names{"plain", "Alpha", "abbrv", "ieeetr", "alpha", "Plain",
                            "unsrt", "abbrv", "acm", "_local", "apa6"};
    BibStyleDialog dialog;
    dialog.listBox->addItems(names);
    dialog.listBox->item(2)->setSelected(true);
    // Kept as a pointer, so the last check can tell whether this same item, not merely row 2, is
    // still selected after the rows move.
    QListWidgetItem *selected = dialog.listBox->item(2);

    const QStringList ascending = localeSorted(names, true);
    const QStringList descending = localeSorted(names, false);
    QStringList byCodeUnit = names;
    // std::sort on QString compares UTF-16 code units, so capitalized names come first, then
    // "_local", then the lower-case names.
    std::sort(byCodeUnit.begin(), byCodeUnit.end());
    QVERIFY(ascending != byCodeUnit);

    // Each click flips the direction, starting with ascending: ascending, descending, then
    // ascending again.
    dialog.pushButtonSort->click();
    QCOMPARE(rowTexts(dialog.listBox), ascending);
    dialog.pushButtonSort->click();
    QCOMPARE(rowTexts(dialog.listBox), descending);
    dialog.pushButtonSort->click();
    QCOMPARE(rowTexts(dialog.listBox), ascending);

    // Duplicates stay, and a selected row stays selected.
    QCOMPARE(dialog.listBox->count(), names.size());
    QCOMPARE(dialog.listBox->selectedItems(), QList<QListWidgetItem *>({selected}));
}

void TestBibStyleDialog::setDirsWritesDebugLines()
{
    BibStyleDialog dialog;
    // Each expectation is set just before the call that writes it, and an empty directory is
    // printed as empty text.
    expectDirLines("/usr/share/texmf", "");
    dialog.setDirs("/usr/share/texmf", "");
    expectDirLines("", "/home/ann/texmf");
    dialog.setDirs("", "/home/ann/texmf");
}

void TestBibStyleDialog::scan()
{
    TexTrees trees;
    // The main tree holds three .bst files in two folders and a readme that must not match. The
    // local tree holds one style at its top and one in a subfolder.
    QVERIFY(trees.make({"bibtex/bst/base/plain.bst", "bibtex/bst/base/alpha.bst",
                        "bibtex/bst/other/Zed.bst", "bibtex/readme.txt"},
                       {"mine.bst", "sub/alpha.bst"}));

    BibStyleDialog dialog;
    dialog.listBox->addItems({"handed", "in"});
    expectDirLines(trees.main(), trees.local());
    // Hands both trees to the dialog, which is why the two directory lines are expected just
    // before.
    readyToScan(dialog, trees.main(), trees.local());

    // The handed-in rows go first; then every hit in walk order, the main
    // tree first.
    expectScanLines();
    // Each hit is a file name without .bst: base/alpha and base/plain, then other/Zed, then the
    // local mine and sub/alpha. readme.txt is skipped.
    const WatchedScan watched = verifyScanToEnd(dialog, scanWidgets(dialog),
                                                {"alpha", "plain", "Zed", "mine", "alpha"});
    // verifyScanToEnd reports failures inside a helper and cannot end this function, so the test
    // stops here itself once it has failed.
    if (QTest::currentTestFailed())
        return;

    // The label shows the folder entered when the window first repaints in
    // each tree.
    QCOMPARE(watched.shownDirs.size(), 5);
    QCOMPARE(watched.shownDirs.value(0), trees.main() + "/bibtex/bst/base");
    QCOMPARE(watched.shownDirs.value(3), trees.local());

    // A second scan starts afresh.
    expectScanLines();
    dialog.pushButtonScan->click();
    // Five rows, not ten, so the rows from the first scan were cleared.
    QCOMPARE(rowTexts(dialog.listBox), QStringList({"alpha", "plain", "Zed", "mine", "alpha"}));
}

void TestBibStyleDialog::abort()
{
    TexTrees trees;
    // Enough main-tree files that the walk is still running when the abort arrives at the second
    // hit.
    QVERIFY(trees.make({"a.bst", "b.bst", "c.bst", "sub/d.bst"}, {"local.bst"}));

    BibStyleDialog dialog;
    expectDirLines(trees.main(), trees.local());
    readyToScan(dialog, trees.main(), trees.local());

    // The abort is a click that arrives while the walk lets events run.
    const TexScanWidgets w = scanWidgets(dialog);
    QString stateAfterAbort;
    expectScanLines();
    // The abort click on Scan writes a second "slotScan", on top of the one expectScanLines
    // covers.
    QTest::ignoreMessage(QtDebugMsg, "slotScan");
    // At hit 2 the callback queues a click on Scan, then a read of the widget state. Being queued,
    // both run in that order while the walk lets events run, so the state is read right after the
    // abort.
    const WatchedScan watched = watchScan(dialog, w, [&](int hit) {
        if (hit == 2) {
            QMetaObject::invokeMethod(dialog.pushButtonScan, &QPushButton::click,
                                      Qt::QueuedConnection);
            QMetaObject::invokeMethod(
                &dialog, [&] { stateAfterAbort = scanState(w); }, Qt::QueuedConnection);
        }
    });

    QCOMPARE(watched.hits.size(), 2);
    // The state read straight after the abort still shows "Scanning..."; verifyScanEnded checks
    // the state once the scan has returned.
    QCOMPARE(stateAfterAbort, QString("Scan ok cancel Scanning..."));
    // The rows found until then stay.
    QCOMPARE(rowTexts(dialog.listBox), QStringList({"a", "b"}));
    verifyScanEnded(w);
}

void TestBibStyleDialog::uncheckDuringScan()
{
    QTemporaryDir tree;
    // A single tree, with an empty local directory.
    QVERIFY(makeTree(tree.path(), {"a.bst", "b.bst", "c/c.bst"}));

    BibStyleDialog dialog;
    expectDirLines(tree.path(), "");
    readyToScan(dialog, tree.path(), "");

    // Unchecking the box disables "Abort"; the scan then runs to its end.
    bool abortEnabled = true;
    expectScanLines();
    // At the first hit the box is unchecked from inside the walk, and Scan's enabled state at that
    // moment is kept for the check below.
    watchScan(dialog, scanWidgets(dialog), [&](int hit) {
        if (hit == 1) {
            dialog.checkBox->setChecked(false);
            abortEnabled = dialog.pushButtonScan->isEnabled();
        }
    });
    QVERIFY(!abortEnabled);
    QCOMPARE(rowTexts(dialog.listBox), QStringList({"a", "b", "c"}));
    // The scan still reaches c. It then leaves Scan disabled, as for an unchecked box, and the
    // name field usable again.
    QCOMPARE(scanState(scanWidgets(dialog)), QString("Scan ok cancel"));
    QVERIFY(!dialog.pushButtonScan->isEnabled());
    QVERIFY(dialog.lineEdit->isEnabled());
}

void TestBibStyleDialog::rejectDuringScan_data()
{
    // Rows come from the shared helper and provide the uncheck column fetched below.
    rejectDuringScanData();
}

void TestBibStyleDialog::rejectDuringScan()
{
    QFETCH(bool, uncheck);

    // The dialog is reached through the main window, with bibliography and BibTeX switched on so
    // that pushButtonBibEdit is enabled.
    PagoraApp app;
    app.checkBoxBiblio->setChecked(true);
    app.radioButtonBibtex->setChecked(true);
    // Regular expressions, since the directories come from the main window's settings and are not
    // known here.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Directory set to: "));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Local directory set to: "));
    // With the scan button enabled, Escape and the close box click it: one
    // more "slotScan".
    expectScanLines();
    if (!uncheck)
        QTest::ignoreMessage(QtDebugMsg, "slotScan");
    // The last argument lets the shared helper read the main window's style box after the dialog
    // is rejected.
    verifyRejectDuringScan<BibStyleDialog>(app, app.pushButtonBibEdit, "bst", scanWidgets,
                                           [&] { return itemTexts(app.comboBoxBibSty); });
}

void TestBibStyleDialog::noTexDirectory_data()
{
    QTest::addColumn<QString>("texDir");
    QTest::addColumn<QString>("localTexDir");

    // Empty, null and blank-only paths must all count as unset, so that no walk starts.
    QTest::addRow("both empty") << "" << "";
    QTest::addRow("both null") << QString() << QString();
    QTest::addRow("blanks") << "  " << " ";
}

void TestBibStyleDialog::noTexDirectory()
{
    QFETCH(QString, texDir);
    QFETCH(QString, localTexDir);

    // Run from a folder full of styles: none of them must turn up.
    QTemporaryDir current;
    QVERIFY(makeTree(current.path(), {"stray.bst", "sub/stray.bst"}));
    const QString previous = QDir::currentPath();
    // Switches the current folder, so a walk of an empty path, which QDir takes as the current
    // folder, would find the stray styles.
    QVERIFY(QDir::setCurrent(current.path()));

    BibStyleDialog dialog;
    expectDirLines(texDir, localTexDir);
    dialog.setDirs(texDir, localTexDir);
    dialog.listBox->addItems({"plain", "alpha"});
    dialog.checkBox->setChecked(true);

    // The list stays, so that OK cannot empty the style box, and the user
    // is told why nothing was found.
    expectScanLines(false);
    // No callback is passed. The current folder is restored right after, before any QCOMPARE can
    // return early and leave it changed.
    const WatchedScan watched = watchScan(dialog, scanWidgets(dialog));
    QVERIFY(QDir::setCurrent(previous));

    QCOMPARE(watched.hits, QStringList());
    QCOMPARE(rowTexts(dialog.listBox), QStringList({"plain", "alpha"}));
    QCOMPARE(scanState(scanWidgets(dialog)),
             QString("Scan ok cancel No TeX directory is set in the preferences."));
}

void TestBibStyleDialog::sameTreeTwice()
{
    QTemporaryDir tree;
    QVERIFY(makeTree(tree.path(), {"plain.bst", "more/alpha.bst"}));

    // One tree set as the main and the local one, a blank local tree skipped.
    const struct {
        QString local;
        QStringList expected;
    } cases[] = {
        {tree.path(), {"alpha", "plain", "alpha", "plain"}},
        {" ", {"alpha", "plain"}},
    };
    // Each case gets a dialog of its own, so the rows from the first scan cannot carry into the
    // second.
    for (const auto &c : cases) {
        BibStyleDialog dialog;
        expectDirLines(tree.path(), c.local);
        dialog.setDirs(tree.path(), c.local);
        dialog.checkBox->setChecked(true);
        expectScanLines();
        dialog.pushButtonScan->click();
        // In each walk of the tree, alpha from more/ comes before plain at the root.
        QCOMPARE(rowTexts(dialog.listBox), c.expected);

        // Sorting keeps the duplicates.
        dialog.pushButtonSort->click();
        QCOMPARE(dialog.listBox->count(), c.expected.size());
    }
}

void TestBibStyleDialog::installedTexTree()
{
    const QString texmf = ::installedTexTree();
    // installedTexTree gives an empty string when kpsewhich fails or its folder is missing, so the
    // test is skipped rather than failed.
    if (texmf.isEmpty())
        QSKIP("TeX Live is not installed");

    BibStyleDialog dialog;
    expectDirLines(texmf, "");
    expectScanLines();
    // Looks for four standard styles in the installed tree, with .bst as the suffix.
    verifyInstalledTreeScan(dialog, scanWidgets(dialog), texmf,
                            {"plain", "alpha", "abbrv", "unsrt"}, ".bst");
}

void TestBibStyleDialog::fromMainWindow_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("expectedItems");
    QTest::addColumn<int>("expectedCurrent");

    const QStringList before{"plain", "alpha", "abbrv"};
    // Index 2 is abbrv. Cancel and Escape leave the box and its current item as they were. OK
    // writes the list back and makes the first row current, even when nothing changed.
    QTest::addRow("Cancel after edits") << "edit, cancel" << before << 2;
    QTest::addRow("Escape after edits") << "edit, escape" << before << 2;
    QTest::addRow("OK after edits") << "edit, ok" << QStringList{"alpha", "abbrv", "unsrt"} << 0;
    QTest::addRow("OK unchanged") << "ok" << before << 0;
    QTest::addRow("Cancel after a scan") << "scan, cancel" << before << 2;
    QTest::addRow("Escape after a scan") << "scan, escape" << before << 2;
    // Scanning the two trees finds ieeetr in the main one and mine in the local one, and the
    // empty/ folders add nothing.
    QTest::addRow("OK after a scan") << "scan, ok" << QStringList{"ieeetr", "mine"} << 0;
    // A scan that finds nothing empties the list, and OK the box.
    QTest::addRow("OK after a scan of empty trees") << "scan empty, ok" << QStringList() << -1;
    // Without a TeX directory the scan does not start and the list stays.
    QTest::addRow("OK after a scan without directories") << "scan unset, ok" << before << 0;
}

void TestBibStyleDialog::fromMainWindow()
{
    QFETCH(QString, action);
    QFETCH(QStringList, expectedItems);
    QFETCH(int, expectedCurrent);

    TexTrees trees;
    // The empty/ folders give each tree a place with no styles at all.
    QVERIFY(trees.make({"bst/ieeetr.bst", "empty/"}, {"mine.bst", "empty/"}));

    PagoraApp app;
    // The button is usable once a bibliography from a BibTeX database is on.
    app.checkBoxBiblio->setChecked(true);
    app.radioButtonBibtex->setChecked(true);
    QVERIFY(app.pushButtonBibEdit->isEnabled());
    app.comboBoxBibSty->clear();
    app.comboBoxBibSty->addItems({"plain", "alpha", "abbrv"});
    app.comboBoxBibSty->setCurrentIndex(2);
    // Sets the main window's TeX directories to suit the action. The expected directory lines are
    // then read back through Access.
    pointTexDirs(app, trees, action);
    expectDirLines(Access::texDir(app), Access::localTexDir(app));
    // "scan unset" still writes slotScan, but no search line.
    if (action.startsWith("scan"))
        expectScanLines(!action.startsWith("scan unset"));

    ModalScript script({[&](QWidget *modal, QStringList &log) {
        // When the modal is not a BibStyleDialog, the step does nothing more.
        BibStyleDialog *dialog = expectDialog<BibStyleDialog>(modal, log);
        if (!dialog)
            return;
        // The dialog starts on the box's styles, whichever was current.
        log << rowTexts(dialog->listBox).join(' ');
        if (action.startsWith("edit")) {
            // Removes the first row, plain, then adds unsrt at the end, which leaves alpha abbrv
            // unsrt.
            dialog->listBox->item(0)->setSelected(true);
            delete dialog->listBox->takeItem(0);
            dialog->lineEdit->setText("unsrt");
            dialog->pushButtonAdd->click();
        } else if (action.startsWith("scan")) {
            dialog->checkBox->setChecked(true);
            dialog->pushButtonScan->click();
        }
        // Escape arrives as a key click on the dialog itself, while OK and Cancel are button
        // clicks.
        if (action.endsWith("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            (action.endsWith("ok") ? dialog->buttonOk : dialog->buttonCancel)->click();
    }});
    app.pushButtonBibEdit->click();

    // The dialog listed all three styles even though abbrv was current, and stepsLeft confirms the
    // script's only step ran.
    QCOMPARE(script.log, QStringList({"plain alpha abbrv"}));
    QCOMPARE(script.stepsLeft(), 0);
    QCOMPARE(itemTexts(app.comboBoxBibSty), expectedItems);
    QCOMPARE(app.comboBoxBibSty->currentIndex(), expectedCurrent);
}

// Expands to main, running TestBibStyleDialog with a settings folder of its own.
PAGORA_TEST_MAIN(TestBibStyleDialog)
#include "tst_bibstyledialog.moc"
