#pragma once

// Helpers for the tests of the two scanning dialogs: the dialog a modal
// script meets, the tab order, and watching a scan of the TeX trees.

#include "texscan.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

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
