// Times the scan of a TeX tree against find(1): on a made-up tree of
// 100,000 files in 5,000 folders with 5,000 package files, and on the
// installed TeX tree. Prints the medians of rounds in which these take turns
//   find TREE -name '*.sty'
//   (a) the walk alone, with a callback that only counts the hits
//   (b) the whole scan through a shown package dialog: list rows, directory
//       label and the event processing after every hit
// and the ratios of (a) and (b) to find; find and (a) once more from before
// the GUI starts.
// Usage: bench_texscan [TEXMF]   (default: kpsewhich -var-value TEXMFDIST)

#include "benchenv.h"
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

#include <unistd.h>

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

double elapsedMs(const std::function<void()> &measured)
{
    QElapsedTimer timer;
    timer.start();
    measured();
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void runFind(const QString &tree)
{
    QProcess find;
    find.setStandardOutputFile(QProcess::nullDevice());
    find.start(QStringLiteral("find"), {tree, QStringLiteral("-name"), QStringLiteral("*.sty")});
    find.waitForFinished(-1);
}

int runWalk(const QString &tree)
{
    int count = 0;
    TexFileWalk::Callbacks callbacks;
    callbacks.found = [&count](const QString &) {
        ++count;
        return true;
    };
    TexFileWalk::walk(tree, QStringLiteral("sty"), callbacks);
    return count;
}

// Medians in milliseconds. find, the walk and the dialog take turns within
// each round, so that whatever else the machine does weighs on all of them
// alike.
struct Figures {
    QString tree;
    double find = 0;
    double walk = 0;
    double scan = 0;
    int hits = 0;
    int rows = 0;
};

constexpr int rounds = 11;

// find and the walk, in a process that has no GUI yet.
Figures timePlain(const QString &tree)
{
    Figures figures;
    figures.tree = tree;
    runWalk(tree); // the tree into the cache
    std::vector<double> find, walk;
    for (int round = 0; round < rounds; ++round) {
        find.push_back(elapsedMs([&] { runFind(tree); }));
        walk.push_back(elapsedMs([&] { figures.hits = runWalk(tree); }));
    }
    figures.find = median(find);
    figures.walk = median(walk);
    return figures;
}

// find, the walk and the whole scan through a shown package dialog, with the
// GUI running.
Figures timeGui(const QString &tree)
{
    Figures figures;
    figures.tree = tree;
    PkgAddDialog dialog;
    dialog.setDirs(tree, QString());
    dialog.show();
    dialog.checkBox->setChecked(true);
    QCoreApplication::processEvents();

    std::vector<double> find, walk, scan;
    for (int round = 0; round < rounds; ++round) {
        find.push_back(elapsedMs([&] { runFind(tree); }));
        walk.push_back(elapsedMs([&] { figures.hits = runWalk(tree); }));
        // The click runs the whole scan before it returns.
        scan.push_back(elapsedMs([&] { dialog.buttonScan->click(); }));
        figures.rows = dialog.listBox->count();
    }
    figures.find = median(find);
    figures.walk = median(walk);
    figures.scan = median(scan);
    return figures;
}

void report(const char *title, const Figures &plain, const Figures &gui)
{
    std::printf("%s: %s\n", title, qPrintable(gui.tree));
    std::printf("  find -name '*.sty'              %8.1f ms\n", gui.find);
    std::printf("  (a) walk, counting              %8.1f ms  %5.2f x find  (%d hits)\n", gui.walk,
                gui.walk / gui.find, gui.hits);
    std::printf("  (b) package dialog              %8.1f ms  %5.2f x find  (%d rows)\n", gui.scan,
                gui.scan / gui.find, gui.rows);
    std::printf("  before the GUI starts: find     %8.1f ms\n", plain.find);
    std::printf("                         (a) walk %8.1f ms  %5.2f x find\n", plain.walk,
                plain.walk / plain.find);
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
    QTemporaryDir configHome;
    useBenchEnvironment(configHome);

    QTemporaryDir tree;
    QString texmf;
    Figures madeUpPlain;
    Figures installedPlain;
    {
        // Starting the GUI leaves the walk slower on some machines, so the
        // walk is also timed before it.
        QCoreApplication core(argc, argv);
        std::printf("building the tree ...\n");
        std::fflush(stdout);
        buildTree(tree.path());
        // The new files are written out first, so that the disk is quiet
        // while the times are taken.
        ::sync();
        madeUpPlain = timePlain(tree.path());
        texmf = argc > 1 ? QString::fromLocal8Bit(argv[1]) : installedTexTree();
        if (!texmf.isEmpty() && QDir(texmf).exists())
            installedPlain = timePlain(texmf);
    }

    QApplication application(argc, argv);
    report("made-up tree (100,000 files, 5,000 folders, 5,000 sty files)", madeUpPlain,
           timeGui(tree.path()));
    if (installedPlain.find > 0)
        report("installed TeX tree", installedPlain, timeGui(texmf));
    else
        std::printf("installed TeX tree: not found\n");
    return 0;
}
