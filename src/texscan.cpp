/*
 * Drives a TeX tree scan for the scanning dialogs. clickScan puts the dialog into its scanning
 * state and hands each tree to searchFiles. scanTexTree walks one tree, reporting hits and running
 * events so that an abort click can clear the shared scanning flag. scanTakesReject routes Escape
 * and the close box into that same abort.
 */
#include "texscan.h"

#include "texfilewalk.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr qint64 repaintInterval = 40; // ms

} // namespace

void scanTexTree(const QString &dir, const QString &suffix, const bool &scanning,
                 QLabel *dirLabel, const std::function<void(const QString &name)> &report)
{
    QString lastEntered;
    QElapsedTimer sincePainted;
    bool painted = false;

    TexFileWalk::Callbacks callbacks;
    callbacks.entered = [&](const QString &path) {
        lastEntered = path;
        // The flag is read through the reference, so an abort taken during the last processEvents
        // stops the walk before this directory's entries.
        return scanning;
    };
    callbacks.found = [&](const QString &name) {
        report(name);
        // The first hit always paints, as the timer starts only then; hits 10 ms and 45 ms after a
        // paint skip timers and paint.
        const bool paint = !painted || sincePainted.elapsed() >= repaintInterval;
        if (paint) {
            painted = true;
            sincePainted.start();
            dirLabel->setText(lastEntered);
        }
        QCoreApplication::processEvents(paint ? QEventLoop::AllEvents
                                              : QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers,
                                        100);
        return scanning;
    };
    TexFileWalk::walk(dir, suffix, callbacks);
}

void clickScan(bool &scanning, const TexScanWidgets &widgets, const TexScanTexts &texts,
               const QString &texDir, const QString &localTexDir,
               const std::function<void(const QString &dir)> &searchFiles,
               const std::function<void()> &beforeWalks)
{
    // During a scan this call comes from the events run inside the walk. Clearing the flag stops
    // the current walk and the local tree's walk at their next callback.
    if (scanning) {
        scanning = false;
    } else if (!TexFileWalk::isSet(texDir) && !TexFileWalk::isSet(localTexDir)) {
        widgets.status->setText(texts.noTexDirectory);
    } else {
        widgets.list->clear();
        scanning = true;
        widgets.ok->setEnabled(false);
        widgets.cancel->setEnabled(false);
        widgets.scan->setText(texts.abort);
        widgets.status->setText(texts.scanning);
        if (beforeWalks)
            beforeWalks();
        searchFiles(texDir);
        searchFiles(localTexDir);
        widgets.status->setText(QString());
        widgets.dir->setText(QString());
        scanning = false;
    }
    widgets.ok->setEnabled(true);
    widgets.cancel->setEnabled(true);
    widgets.scan->setText(texts.scan);
}

bool scanTakesReject(bool scanning, QPushButton *scan)
{
    if (!scanning)
        return false;
    scan->click(); // does nothing while the button is disabled
    return true;
}
