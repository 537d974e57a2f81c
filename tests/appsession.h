#pragma once

// Starting and closing the main window the way a run of the program does,
// against the settings store of the test's own folder.

#include "pagora.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>

#include <memory>

// The file the settings are kept in.
inline QString storeFile()
{
    return QSettings().fileName();
}

// Drops whatever an earlier test left in the store, pending changes in the
// settings cache included.
inline void clearStore()
{
    QDir().mkpath(QFileInfo(storeFile()).absolutePath());
    {
        QSettings settings;
        settings.clear();
        settings.sync();
    }
    QFile::remove(storeFile());
}

// A shown main window as a user's start brings it up.
inline std::unique_ptr<PagoraApp> startApp()
{
    auto app = std::make_unique<PagoraApp>();
    app->setKile(false);
    app->show();
    // Lets the layout bring the window up to its minimum size.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return app;
}

// Closes the window the way the user does, which writes the settings. The
// file is then touched, so that the next start reads its text as a new run
// would, not the values QSettings keeps cached in this process.
inline void closeApp(std::unique_ptr<PagoraApp> &app)
{
    app->close();
    app.reset();
    QFile file(storeFile());
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime);
}
