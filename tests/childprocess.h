#pragma once

// Some cases need a process of their own. Qt reads the system locale once
// per process, and root ignores file permissions unless the capabilities
// that let it are gone before the process starts. These helpers run test
// functions of this same executable again in a child process and hand its
// outcome to the calling test.

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

namespace childprocess {

// Set for a child started in a locale: the locale it must see.
inline constexpr char localeVariable[] = "PAGORA_TEST_LOCALE";
// Set for a child started without the capabilities that bypass file
// permissions.
inline constexpr char withoutOverrideVariable[] = "PAGORA_TEST_WITHOUT_OVERRIDE";

struct Outcome
{
    bool passed = false;
    QString skipped; // the child's skip line, or why there is no child
    QString output;
};

// Runs functions ("name" or "name:row") of this executable, through the
// program of prefix where one is given.
inline Outcome run(const QStringList &prefix, const QStringList &functions,
                   const QProcessEnvironment &environment)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString program = prefix.isEmpty() ? self : prefix.first();
    QStringList arguments = prefix.mid(1);
    if (!prefix.isEmpty())
        arguments << self;
    arguments << functions;

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program, arguments);
    Outcome outcome;
    if (!child.waitForStarted() || !child.waitForFinished(600000)) {
        child.kill();
        child.waitForFinished();
        outcome.output = program + QStringLiteral(": ") + child.errorString();
        return outcome;
    }
    outcome.output = QString::fromLocal8Bit(child.readAll());
    outcome.passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
        && outcome.output.contains(QLatin1String("Totals:"));
    for (const QString &line : outcome.output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("SKIP   :")))
            outcome.skipped = line;
    }
    return outcome;
}

// Runs functions in a child whose system locale is locale (such as
// "ru_RU"); the child's initTestCase calls verifyLocale().
inline Outcome runInLocale(const QString &locale, const QStringList &functions)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString name = locale + QStringLiteral(".UTF-8");
    environment.insert(QStringLiteral("LC_ALL"), name);
    environment.insert(QStringLiteral("LANG"), name);
    environment.insert(QString::fromLatin1(localeVariable), locale);
    return run(QStringList(), functions, environment);
}

// In a child started by runInLocale(): fails when the locale did not
// take, so that a test in the wrong locale cannot pass unnoticed.
inline void verifyLocale()
{
    const QString expected = qEnvironmentVariable(localeVariable);
    if (!expected.isEmpty())
        QCOMPARE(QLocale::system().name(), expected);
}

// Whether file permissions hold for this process: a file cannot be made
// in a folder without write permission.
inline bool permissionsBind()
{
    static const bool bind = [] {
        QTemporaryDir folder;
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile probe(folder.filePath(QStringLiteral("probe")));
        const bool written = probe.open(QIODevice::WriteOnly);
        probe.close();
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ExeOwner);
        return !written;
    }();
    return bind;
}

// Runs the current test row again in a child that keeps uid 0 but not the
// capabilities that bypass file permissions.
inline Outcome runCurrentRowWherePermissionsBind()
{
    Outcome outcome;
    if (qEnvironmentVariableIsSet(withoutOverrideVariable)) {
        outcome.skipped = QStringLiteral("file permissions do not hold even without the "
                                         "capabilities dac_override and dac_read_search");
        return outcome;
    }
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        outcome.skipped = QStringLiteral("this user ignores file permissions, and setpriv is "
                                         "not there to drop the capabilities that allow it");
        return outcome;
    }
    QString function = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        function += QLatin1Char(':') + QString::fromUtf8(QTest::currentDataTag());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(withoutOverrideVariable), QStringLiteral("1"));
    const QString caps = QStringLiteral("-dac_override,-dac_read_search");
    outcome = run({setpriv, QStringLiteral("--inh-caps=") + caps,
                   QStringLiteral("--bounding-set=") + caps},
                  {function}, environment);
    if (!outcome.passed && outcome.output.startsWith(QLatin1String("setpriv:")))
        outcome.skipped = QStringLiteral("setpriv cannot drop the capabilities: ") + outcome.output;
    return outcome;
}

} // namespace childprocess

// Fails the calling test where the child failed, with the child's output.
#define PAGORA_VERIFY_CHILD(outcome)                                                   \
    do {                                                                               \
        if (!(outcome).passed)                                                         \
            qInfo().noquote() << (outcome).output;                                     \
        QVERIFY2((outcome).passed, "failed in a child process, whose output is above"); \
    } while (false)

// At the top of a test that needs file permissions to hold: where they do
// not (root), the current row runs again in a child process where they do,
// and its outcome is this row's.
#define PAGORA_RUN_WHERE_PERMISSIONS_BIND()                                             \
    do {                                                                               \
        if (!childprocess::permissionsBind()) {                                         \
            const childprocess::Outcome outcome_ =                                      \
                childprocess::runCurrentRowWherePermissionsBind();                      \
            if (!outcome_.skipped.isEmpty())                                            \
                QSKIP(qPrintable(outcome_.skipped));                                    \
            PAGORA_VERIFY_CHILD(outcome_);                                              \
            return;                                                                     \
        }                                                                              \
    } while (false)
