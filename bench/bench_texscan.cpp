// Times the scan of a TeX tree against find(1): on a made-up tree of
// 100,000 files in 5,000 folders with 5,000 package files, and on the
// installed TeX tree. Prints the median of several runs of
//   find TREE -name '*.sty'
//   (a) the walk alone, with a callback that only counts the hits
//   (b) the whole scan through a shown package dialog: list rows, directory
//       label and the event processing after every hit
// and the ratio of (a) and (b) to find.
// Usage: bench_texscan [TEXMF]   (default: kpsewhich -var-value TEXMFDIST)

#include "pkgadddialog.h"
#include "texfilewalk.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int groups = 50;
constexpr int foldersPerGroup = 100;
constexpr int filesPerFolder = 20;

// 50 groups of 100 folders, each folder with 20 files of which one is a
// package file: 5,000 folders below the groups, 100,000 files.
void buildTree(const QString &root)
{
    static const char *const suffixes[] = {"tex", "cls", "fd", "def", "cfg", "clo", "dtx",
                                           "ins", "ltx", "bst", "bib", "pdf", "log", "aux",
                                           "idx", "ist", "map", "enc", "tfm"};
    QDir dir(root);
    for (int g = 0; g < groups; ++g) {
        const QString group = QStringLiteral("group%1").arg(g, 2, 10, QLatin1Char('0'));
        for (int f = 0; f < foldersPerGroup; ++f) {
            const QString folder
                = group + QStringLiteral("/pkg%1").arg(g * foldersPerGroup + f, 4, 10, QLatin1Char('0'));
            dir.mkpath(folder);
            for (int i = 0; i < filesPerFolder; ++i) {
                const QString name = i == 0 ? QStringLiteral("package%1.sty").arg(f)
                                            : QStringLiteral("file%1.%2").arg(i).arg(
                                                QLatin1String(suffixes[i - 1]));
                QFile file(root + QLatin1Char('/') + folder + QLatin1Char('/') + name);
                if (!file.open(QIODevice::WriteOnly))
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            }
        }
    }
}

// Median in milliseconds of runs of one measurement.
double median(int runs, const std::function<void()> &measured)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        measured();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double timeFind(const QString &tree)
{
    return median(9, [&tree] {
        QProcess find;
        find.setStandardOutputFile(QProcess::nullDevice());
        find.start(QStringLiteral("find"), {tree, QStringLiteral("-name"), QStringLiteral("*.sty")});
        find.waitForFinished(-1);
    });
}

double timeWalk(const QString &tree, int *hits)
{
    return median(9, [&tree, hits] {
        int count = 0;
        TexFileWalk::Callbacks callbacks;
        callbacks.found = [&count](const QString &) {
            ++count;
            return true;
        };
        TexFileWalk::walk(tree, QStringLiteral("sty"), callbacks);
        *hits = count;
    });
}

double timeDialog(const QString &tree, int *rows)
{
    PkgAddDialog dialog;
    dialog.setDirs(tree, QString());
    dialog.show();
    dialog.checkBox->setChecked(true);
    QCoreApplication::processEvents();
    return median(5, [&dialog, rows] {
        // The click runs the whole scan before it returns.
        dialog.buttonScan->click();
        *rows = dialog.listBox->count();
    });
}

struct Figures {
    QString tree;
    double find = 0;
    double walkAlone = 0;
    double walk = 0;
    double scan = 0;
    int hits = 0;
    int rows = 0;
};

// find and the walk in a process that has no GUI yet.
void timePlain(Figures &figures)
{
    // One walk first, so that every measurement finds the tree in the cache.
    timeWalk(figures.tree, &figures.hits);
    figures.find = timeFind(figures.tree);
    figures.walkAlone = timeWalk(figures.tree, &figures.hits);
}

// The walk again and the package dialog, with the GUI running.
void timeGui(Figures &figures)
{
    figures.walk = timeWalk(figures.tree, &figures.hits);
    figures.scan = timeDialog(figures.tree, &figures.rows);
}

void report(const char *title, const Figures &f)
{
    std::printf("%s: %s\n", title, qPrintable(f.tree));
    std::printf("  find -name '*.sty'     %9.1f ms\n", f.find);
    std::printf("  (a) walk, counting     %9.1f ms  %6.2f x find  (%d hits)\n", f.walk,
                f.walk / f.find, f.hits);
    std::printf("      the same before the GUI starts %9.1f ms  %6.2f x find\n", f.walkAlone,
                f.walkAlone / f.find);
    std::printf("  (b) package dialog     %9.1f ms  %6.2f x find  (%d rows)\n", f.scan,
                f.scan / f.find, f.rows);
}

QString installedTexTree()
{
    QProcess kpsewhich;
    kpsewhich.start(QStringLiteral("kpsewhich"), {QStringLiteral("-var-value"), QStringLiteral("TEXMFDIST")});
    if (!kpsewhich.waitForFinished(10000) || kpsewhich.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(kpsewhich.readAllStandardOutput()).trimmed();
}

} // namespace

int main(int argc, char *argv[])
{
    // No display needed, and the user's own settings stay untouched.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());

    QTemporaryDir tree;
    Figures madeUp;
    madeUp.tree = tree.path();
    Figures installed;
    {
        // Starting the GUI leaves the walk itself slower on some machines,
        // so the walk is also timed before it.
        QCoreApplication core(argc, argv);
        std::printf("building the tree ...\n");
        std::fflush(stdout);
        buildTree(tree.path());
        timePlain(madeUp);
        installed.tree = argc > 1 ? QString::fromLocal8Bit(argv[1]) : installedTexTree();
        if (!installed.tree.isEmpty() && QDir(installed.tree).exists())
            timePlain(installed);
    }

    QApplication application(argc, argv);
    timeGui(madeUp);
    report("made-up tree (100,000 files, 5,000 folders, 5,000 sty files)", madeUp);
    if (installed.find > 0) {
        timeGui(installed);
        report("installed TeX tree", installed);
    } else {
        std::printf("installed TeX tree: not found\n");
    }
    return 0;
}
