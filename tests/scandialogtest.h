#pragma once

// Helpers for the tests of the two scanning dialogs: the dialog a modal
// script meets, the tab order, and driving and watching a scan of the TeX
// trees.

#include "listwidgets.h"
#include "modalscript.h"
#include "pagora.h"
#include "pagoraappaccess.h"
#include "texscan.h"
#include "textree.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include <functional>

// The modal window as the dialog a script step expects, or null (logged,
// and the window closed) when it is another one.
template <typename Dialog>
Dialog *expectDialog(QWidget *modal, QStringList &log)
{
    auto *dialog = qobject_cast<Dialog *>(modal);
    if (!dialog) {
        log << QStringLiteral("wrong window %1 \"%2\"")
                   .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle());
        modal->close();
    }
    return dialog;
}

// Checks the text one of a dialog's widgets shows, found by its object name:
// the window title for an empty name, the text and the shortcut of a
// button, the text of a label.
inline void verifyFormText(const QWidget &dialog, const QString &objectName, const QString &text,
                           const QKeySequence &shortcut)
{
    if (objectName.isEmpty()) {
        QCOMPARE(dialog.windowTitle(), text);
    } else if (auto *button = dialog.findChild<QAbstractButton *>(objectName)) {
        QCOMPARE(button->text(), text);
        QCOMPARE(button->shortcut(), shortcut);
    } else if (auto *label = dialog.findChild<QLabel *>(objectName)) {
        QCOMPARE(label->text(), text);
    } else {
        QFAIL(qPrintable("no widget " + objectName));
    }
}

// The object names of the given widgets in the order Tab moves through them.
inline QStringList tabOrder(const QList<QWidget *> &widgets)
{
    QStringList names;
    QWidget *widget = widgets.value(0);
    for (int i = 0; widget && i < widgets.size(); ++i) {
        names << widget->objectName();
        do
            widget = widget->nextInFocusChain();
        while (!widgets.contains(widget));
    }
    return names;
}

// The dialog's state as a line: "<scan button> ok|OFF cancel|OFF <status>".
inline QString scanState(const TexScanWidgets &w)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(w.scan->text(), w.ok->isEnabled() ? "ok" : "OFF", w.cancel->isEnabled() ? "cancel" : "OFF",
             w.status->text())
        .trimmed();
}

struct WatchedScan {
    // One line per hit, as the dialog stood when the hit was listed:
    // "name: rows <count>, <state>".
    QStringList hits;
    // What the directory label showed while the events after each hit ran.
    QStringList shownDirs;
};

// Clicks the scan button and watches the scan until the click returns.
// atHit runs at every hit after it is recorded, with the hit's number
// (1 for the first); it runs inside the walk, as a slot reached during the
// event processing would.
template <typename Dialog>
WatchedScan watchScan(Dialog &dialog, const TexScanWidgets &w,
                      const std::function<void(int hit)> &atHit = {})
{
    WatchedScan watched;
    const QMetaObject::Connection connection
        = QObject::connect(&dialog, &Dialog::styleFound, &dialog, [&](const QString &name) {
              watched.hits << QStringLiteral("%1: rows %2, %3")
                                  .arg(name)
                                  .arg(w.list->count())
                                  .arg(scanState(w));
              // Delivered in the event processing that follows the hit.
              QMetaObject::invokeMethod(
                  &dialog, [&watched, &w] { watched.shownDirs << w.dir->text(); },
                  Qt::QueuedConnection);
              if (atHit)
                  atHit(int(watched.hits.size()));
          });
    w.scan->click();
    QObject::disconnect(connection);
    return watched;
}

// Hands the two trees to the dialog, checks its box and shows it: ready for
// a click on the scan button.
template <typename Dialog>
void readyToScan(Dialog &dialog, const QString &texDir, const QString &localTexDir)
{
    dialog.setDirs(texDir, localTexDir);
    dialog.checkBox->setChecked(true);
    dialog.show();
}

// The dialog once a scan is over, run to its end or aborted: "Scan" on the
// button, OK and Cancel usable, nothing in the status and directory labels.
inline void verifyScanEnded(const TexScanWidgets &w)
{
    QCOMPARE(scanState(w), QStringLiteral("Scan ok cancel"));
    QCOMPARE(w.dir->text(), QString());
}

// Clicks the scan button for a scan that runs to its end and finds names in
// this order. Each must be listed as it is found, while the dialog shows its
// scanning state ("Abort", OK and Cancel off, "Scanning..."); afterwards the
// rows are just those names and the scan is over. Gives what was watched.
template <typename Dialog>
WatchedScan verifyScanToEnd(Dialog &dialog, const TexScanWidgets &w, const QStringList &names)
{
    QStringList hits;
    for (int i = 0; i < names.size(); ++i)
        hits << QStringLiteral("%1: rows %2, Abort OFF OFF Scanning...")
                    .arg(names.at(i), QString::number(i + 1));
    const WatchedScan watched = watchScan(dialog, w);
    [&] {
        QCOMPARE(watched.hits, hits);
        QCOMPARE(rowTexts(w.list), names);
        verifyScanEnded(w);
    }();
    return watched;
}

// Scans texmf, an installed tree, as the main tree with no local one, and
// checks the rows: each of names among them, and every row a bare name, not
// empty and without the extension.
template <typename Dialog>
void verifyInstalledTreeScan(Dialog &dialog, const TexScanWidgets &w, const QString &texmf,
                             const QStringList &names, const QString &extension)
{
    readyToScan(dialog, texmf, QStringLiteral(""));
    w.scan->click();

    const QStringList found = rowTexts(w.list);
    for (const QString &name : names)
        QVERIFY2(found.contains(name), qPrintable(name));
    for (const QString &name : found)
        QVERIFY2(!name.endsWith(extension) && !name.isEmpty(), qPrintable(name));
}

// Points the main window's TeX directories as a script action asks: at the
// trees' "empty" folders for "scan empty", at none (as on a first start) for
// "scan unset", at the trees themselves for any other action.
inline void pointTexDirs(PagoraApp &app, const TexTrees &trees, const QString &action)
{
    QString &texDir = PagoraAppTestAccess::texDir(app);
    QString &localTexDir = PagoraAppTestAccess::localTexDir(app);
    if (action.startsWith(QLatin1String("scan empty"))) {
        texDir = trees.main() + QStringLiteral("/empty");
        localTexDir = trees.local() + QStringLiteral("/empty");
    } else if (action.startsWith(QLatin1String("scan unset"))) {
        texDir = QString();
        localTexDir = QString();
    } else {
        texDir = trees.main();
        localTexDir = trees.local();
    }
}

// Escape and the close box while a scan runs: each case presses Escape or
// closes the window at the first hit, with the check box unchecked just
// before or not.
inline void rejectDuringScanData()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("uncheck");

    QTest::addRow("Escape") << "escape" << false;
    QTest::addRow("close box") << "close" << false;
    // Unchecking disables "Abort", and so Escape and the close box do nothing.
    QTest::addRow("Escape, box unchecked") << "escape" << true;
    QTest::addRow("close box, box unchecked") << "close" << true;
}

// Opens the dialog from the main window with opener and scans a main tree
// of 2000 files with the given suffix and a local one of one. At the first
// hit, as the row of rejectDuringScanData says, it unchecks the box and
// presses Escape or closes the window. The dialog must stay shown and
// unrejected: with the box checked the keys abort the scan, unchecked the
// scan runs to its end. OK, with the box checked again, must then hand the
// rows over to the main window, as mainList reads them there.
template <typename Dialog>
void verifyRejectDuringScan(PagoraApp &app, QAbstractButton *opener, const QString &suffix,
                            const std::function<TexScanWidgets(Dialog &)> &widgetsOf,
                            const std::function<QStringList()> &mainList)
{
    QFETCH(QString, how);
    QFETCH(bool, uncheck);

    QStringList mainEntries;
    for (int folder = 1; folder <= 40; ++folder)
        for (int file = 1; file <= 50; ++file)
            mainEntries << QStringLiteral("tex/f%1/p%1x%2.%3").arg(folder).arg(file).arg(suffix);
    TexTrees trees;
    QVERIFY(trees.make(mainEntries, {"local." + suffix}));
    const int hits = int(mainEntries.size()) + 1;
    pointTexDirs(app, trees, QStringLiteral("scan"));

    QStringList rows;
    ModalScript script({[&](QWidget *modal, QStringList &log) {
        Dialog *dialog = expectDialog<Dialog>(modal, log);
        if (!dialog)
            return;
        const TexScanWidgets w = widgetsOf(*dialog);
        QSignalSpy finished(dialog, &QDialog::finished);
        dialog->checkBox->setChecked(true);
        watchScan(*dialog, w, [&](int hit) {
            if (hit != 1)
                return;
            // Delivered while the walk lets events run, as the key press
            // or the click on the close box is.
            QMetaObject::invokeMethod(
                dialog,
                [&] {
                    if (uncheck)
                        dialog->checkBox->setChecked(false);
                    if (how == QLatin1String("escape"))
                        QTest::keyClick(dialog, Qt::Key_Escape);
                    else
                        log << (dialog->close() ? "closed" : "close refused");
                    log << (dialog->isVisible() ? "shown" : "hidden");
                },
                Qt::QueuedConnection);
        });
        rows = rowTexts(w.list);
        log << QStringLiteral("%1, finished %2 times, %3")
                   .arg(dialog->isVisible() ? "shown" : "hidden")
                   .arg(finished.count())
                   .arg(scanState(w));
        log << (rows.size() < hits ? "aborted" : "ran to its end");
        dialog->checkBox->setChecked(true);
        dialog->buttonOk->click();
    }});
    opener->click();

    QStringList expected;
    if (how == QLatin1String("close"))
        expected << "close refused";
    expected << "shown" << "shown, finished 0 times, Scan ok cancel"
             << (uncheck ? "ran to its end" : "aborted");
    QCOMPARE(script.log, expected);
    QCOMPARE(script.stepsLeft(), 0);
    QVERIFY(!rows.isEmpty());
    QCOMPARE(mainList(), rows);
}
