/*
 * Supplies the main function shared by the test programs. It points XDG_CONFIG_HOME at a temporary
 * folder, so every QSettings file the tests write lands there and is deleted at exit. It then
 * builds the application and runs the given test object.
 */
#pragma once

// Every test runs against a settings folder of its own that is thrown away
// afterwards, so nothing reads or writes the user's real settings.

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Order matters: the environment is set before QApplication is built, so Qt's standard paths see
// the temporary folders. A missing XDG_RUNTIME_DIR gets a run folder inside the temporary one,
// with the owner-only mode Qt expects of a runtime folder. The organization and application names
// fix which file QSettings() opens. AA_Use96Dpi fixes the DPI at 96, so the sizes the tests check
// do not depend on the screen. configHome is removed only after qExec returns.
#define PAGORA_TEST_MAIN(TestObject)                                          \
    int main(int argc, char *argv[])                                          \
    {                                                                         \
        QTemporaryDir configHome;                                             \
        qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());          \
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {                 \
            const QString runtime = configHome.path() + QStringLiteral("/run"); \
            QDir().mkpath(runtime);                                           \
            QFile::setPermissions(runtime, QFileDevice::ReadOwner             \
                                  | QFileDevice::WriteOwner                   \
                                  | QFileDevice::ExeOwner);                   \
            qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());                \
        }                                                                     \
        QApplication app(argc, argv);                                         \
        QCoreApplication::setOrganizationName(QStringLiteral("pagora"));      \
        QCoreApplication::setApplicationName(QStringLiteral("pagora"));       \
        app.setAttribute(Qt::AA_Use96Dpi, true);                              \
        TestObject tc;                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                            \
        return QTest::qExec(&tc, argc, argv);                                 \
    }
