#include "testmain.h"

#include <QProcess>
#include <QTemporaryDir>

// Runs the real program binary and looks at what it writes on standard error.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void notice_data();
    void notice();
};

static const char kNotice[] =
    "Kile integration is not available. Pagora was compiled without KDE support.\n";

void CommandLineTest::notice_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("expectNotice");

    QTest::addRow("-k first") << QStringList{"-k"} << true;
    QTest::addRow("-k first, more after it") << QStringList{"-k", "report.tex"} << true;
    QTest::addRow("-k second") << QStringList{"report.tex", "-k"} << false;
    QTest::addRow("other argument") << QStringList{"report.tex"} << false;
    QTest::addRow("no argument") << QStringList{} << false;
    QTest::addRow("toolkit option before -k") << QStringList{"-style", "Fusion", "-k"} << true;
}

void CommandLineTest::notice()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, expectNotice);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QDir().mkpath(home.filePath("run"));
    QFile::setPermissions(home.filePath("run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // On a real X server the program writes nothing but its own lines. The
    // offscreen platform adds a warning of its own per window, which is
    // dropped below.
    const bool onX = !qEnvironmentVariableIsEmpty("DISPLAY");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", onX ? "xcb" : "offscreen");
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_RUNTIME_DIR", home.filePath("run"));
    env.remove("QT_MESSAGE_PATTERN");
    env.remove("QT_LOGGING_RULES");

    QProcess pagora;
    pagora.setProcessEnvironment(env);
    pagora.start(PAGORA_BINARY, arguments);
    QVERIFY2(pagora.waitForStarted(), qPrintable(pagora.errorString()));

    // The notice, if any, is written before the window is shown; give the
    // program time to come up and sit in its event loop, then stop it.
    QTest::qWait(2500);
    QCOMPARE(pagora.state(), QProcess::Running);
    pagora.terminate();
    QVERIFY(pagora.waitForFinished(10000));

    QByteArray err = pagora.readAllStandardError();
    if (!onX)
        err.replace("This plugin does not support propagateSizeHints()\n", "");
    QCOMPARE(err, expectNotice ? QByteArray(kNotice) : QByteArray());
}

PAGORA_TEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
