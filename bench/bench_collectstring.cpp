// Times collectString() with many loaded packages and custom macro lines.
// The text must grow linearly: twice the lines take about twice the time.

#include "benchenv.h"
#include "pagora.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

struct PagoraAppTestAccess
{
    static QStringList &customMarkup(PagoraApp &app) { return app.customMarkup; }
};

namespace {

// The best of a few runs, in milliseconds.
double timeCollect(int lines)
{
    PagoraApp app;
    app.checkBoxMarkups->setChecked(true);
    QStringList packages;
    QStringList &macros = PagoraAppTestAccess::customMarkup(app);
    macros.clear();
    for (int i = 0; i < lines; ++i) {
        packages << QStringLiteral("package%1").arg(i);
        macros << QStringLiteral("\\newcommand*{\\macro%1}{Macro number %1}   % custom").arg(i);
    }
    app.listBoxPkgLoad->clear();
    app.listBoxPkgLoad->addItems(packages);

    double best = 1e300;
    qsizetype size = 0;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QString text = app.collectString();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        size = text.size();
    }
    std::printf("%6d packages + %6d macro lines: %8.3f ms (%lld characters)\n", lines, lines,
                best, static_cast<long long>(size));
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir configHome;
    useBenchEnvironment(configHome);
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("pagora"));
    QCoreApplication::setApplicationName(QStringLiteral("pagora"));

    timeCollect(1000); // warm-up
    const double small = timeCollect(5000);
    const double large = timeCollect(10000);
    std::printf("ratio 10000 / 5000: %.2f\n", large / small);
    return 0;
}
