#pragma once

// What every benchmark sets up before its application object: no display
// needed, and the user's own settings stay untouched.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// The offscreen platform unless another one is asked for, and the settings
// (and, where none is set, the runtime folder) inside configHome, which must
// outlive the application object.
inline void useBenchEnvironment(const QTemporaryDir &configHome)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = configHome.path() + QStringLiteral("/run");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                           | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
}
