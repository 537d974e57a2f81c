#include "texfilewalk.h"
#include "childprocess.h"
#include "messagecapture.h"
#include "testmain.h"
#include "textree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What one walk reported: the hits in order, and the directories entered.
struct Walked {
    QStringList found;
    QStringList entered;
};

// Walks dir for suffix; stopAt, when given, is the hit after which found
// asks to stop.
Walked walkTree(const QString &dir, const QString &suffix = QStringLiteral("sty"),
                int stopAt = -1)
{
    Walked walked;
    TexFileWalk::Callbacks callbacks;
    callbacks.entered = [&walked](const QString &path) {
        walked.entered << path;
        return true;
    };
    callbacks.found = [&walked, stopAt](const QString &name) {
        walked.found << name;
        return walked.found.size() != stopAt;
    };
    TexFileWalk::walk(dir, suffix, callbacks);
    return walked;
}

// The test folder with permissions put back, so that it can be removed.
class OpenUpOnExit
{
public:
    explicit OpenUpOnExit(QString path) : path(std::move(path)) {}
    ~OpenUpOnExit()
    {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                        | QFileDevice::ExeOwner);
    }

private:
    QString path;
};

// Makes an empty file below root whose path is given as raw bytes, so that
// names which are not UTF-8 can be made too; a path "dir/file" makes dir
// first.
bool makeRawFile(const QString &root, const QByteArray &path)
{
    const QByteArray base = QFile::encodeName(root) + '/';
    const qsizetype slash = path.lastIndexOf('/');
    if (slash >= 0 && ::mkdir((base + path.left(slash)).constData(), 0755) != 0 && errno != EEXIST)
        return false;
    const int fd = ::open((base + path).constData(), O_WRONLY | O_CREAT, 0644);
    return fd >= 0 && ::close(fd) == 0;
}

// Removes the tree below a temporary folder while it lives: QDir, and so
// QTemporaryDir, does not see entries whose names are not UTF-8 and cannot
// remove the folders that hold them.
class RemoveRawTree
{
public:
    explicit RemoveRawTree(const QString &path) : path(QFile::encodeName(path)) {}
    ~RemoveRawTree()
    {
        ::nftw(path.constData(),
               [](const char *entry, const struct stat *, int, struct FTW *) {
                   return ::remove(entry);
               },
               16, FTW_DEPTH | FTW_PHYS);
    }

private:
    QByteArray path;
};

// Names a scan meets, by the raw bytes of their paths, and whether the
// walk offers the package each one holds. A name goes into \usepackage{} or
// \bibliographystyle{} and into a name list of the settings store as it
// stands.
struct NameCase {
    const char *tag;
    const char *path;
    bool offered;
};

const NameCase nameCases[] = {
    {"underscore", "my_pkg.sty", true},
    {"hyphen", "x-y.sty", true},
    {"dots", "1.2.sty", true},
    {"other printable ASCII", "a+b=c@d!e'f(g)h*i:j&l]m<o>p?q`r.sty", true},
    {"percent ends the line", "per%cent.sty", false},
    {"comma splits into two packages", "a,b.sty", false},
    {"brace and backslash run TeX", "x}\\input{y}%.sty", false},
    {"backslash", "back\\slash.sty", false},
    {"open brace", "open{.sty", false},
    {"close brace", "close}.sty", false},
    {"hash", "hash#.sty", false},
    {"tilde", "ti~lde.sty", false},
    {"double quote", "quo\"te.sty", false},
    {"bracket", "br[ack.sty", false},
    {"caret", "hat^^5c.sty", false},
    {"semicolon splits the stored list", "semi;colon.sty", false},
    {"bar splits a template's list", "a|b.sty", false},
    // TeX's file lookup reads "$NAME" as a variable.
    {"dollar before a variable name", "$HOME.sty", false},
    {"dollar at the end", "x$.sty", false},
    {"blank", "two words.sty", false},
    {"tab", "tab\t.sty", false},
    {"control character", "bell\a.sty", false},
    {"delete", "del\x7f.sty", false},
    {"UTF-8 beyond ASCII", "caf\xc3\xa9.sty", false},
    {"not UTF-8", "caf\xe9.sty", false},
    // A leading byte-order mark is part of the name, as QDir lists it.
    {"byte-order mark", "\xef\xbb\xbf" "bom.sty", false},
    // Folders are walked whatever their names, as long as they have one.
    {"in a folder beyond ASCII", "caf\xc3\xa9/inutf8.sty", true},
    {"in a folder with TeX characters", "per%c{en}t;/inpercent.sty", true},
    {"in a folder with a blank", "two words/inblank.sty", true},
    {"in a folder named like the next one", "bom/inbom.sty", true},
    {"in a folder whose name begins with a byte-order mark", "\xef\xbb\xbf" "bom/inbommark.sty",
     true},
    {"in a folder that is not UTF-8", "caf\xe9/inlatin1.sty", false},
    {"below a folder that is not UTF-8", "caf\xe9/deeper/indeeper.sty", false},
};

// Every name case in one tree, so that each is also met among the others.
struct NameCaseTree {
    QTemporaryDir root;
    RemoveRawTree removeTree{root.path()};

    bool make() const
    {
        for (const NameCase &nameCase : nameCases) {
            if (!makeRawFile(root.path(), nameCase.path))
                return false;
        }
        return true;
    }
};

} // namespace

class TestTexFileWalk : public QObject
{
    Q_OBJECT

private slots:
    void order_data();
    void order();
    void suffix_data();
    void suffix();
    void linksAndSpecialFiles();
    void unreadableFolder();
    void enteredPaths();
    void unsetDirectory_data();
    void unsetDirectory();
    void missingDirectory();
    void offeredNames_data();
    void offeredNames();
    void walkedPathsExist();
    void stopping_data();
    void stopping();
    void abortBeforeLocalTree();
};

void TestTexFileWalk::order_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expected");

    // Code unit order: "-" < "." < digits < upper case < "_" < lower case.
    QTest::addRow("names by code unit")
        << QStringList{"ab.sty", "a_b.sty", "aB.sty", "a0.sty", "a.sty", "a-b.sty"}
        << QStringList{"a-b", "a", "a0", "aB", "a_b", "ab"};
    QTest::addRow("upper case before lower case")
        << QStringList{"alpha.sty", "Zeta.sty", "beta.sty", "Alpha.sty", "ZZ.sty"}
        << QStringList{"Alpha", "ZZ", "Zeta", "alpha", "beta"};
    // A folder is walked in its place among the files, depth first.
    QTest::addRow("folders among files")
        << QStringList{"m.sty", "m0.sty", "l.sty", "m/x.sty", "m/a/z.sty", "m/b.sty", "B/y.sty"}
        << QStringList{"y", "l", "z", "b", "x", "m", "m0"};
    QTest::addRow("nested folders")
        << QStringList{"tex/latex/b/b.sty", "tex/latex/a/a.sty", "tex/latex/a/sub/s.sty",
                       "tex/generic/g.sty", "tex/latex/A.sty", "top.sty"}
        << QStringList{"g", "A", "a", "s", "b", "top"};
}

void TestTexFileWalk::order()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expected);

    QTemporaryDir root;
    QVERIFY(makeTree(root.path(), entries));
    QCOMPARE(walkTree(root.path()).found, expected);
}

void TestTexFileWalk::suffix_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expected");

    QTest::addRow("exact suffix") << QStringList{"alpha.bst"} << QStringList{"alpha"};
    QTest::addRow("letter case counts")
        << QStringList{"ALPHA.BST", "alpha.Bst", "beta.BST"} << QStringList();
    QTest::addRow("only the last suffix")
        << QStringList{"alpha.bst.orig", "x.y.bst", "a.b.c.bst"} << QStringList{"a.b.c", "x.y"};
    QTest::addRow("no suffix, or an empty one")
        << QStringList{"bst", "alpha.", "alphabst"} << QStringList();
    QTest::addRow("hidden files and folders")
        << QStringList{".bst", ".alpha.bst", ".hidden/h.bst", "seen.bst"} << QStringList{"seen"};
    QTest::addRow("a folder named like a style is walked, not listed")
        << QStringList{"foo.bst/inner.bst", "foo.bst/deeper/d.bst"} << QStringList{"d", "inner"};
    QTest::addRow("other suffixes")
        << QStringList{"a.sty", "b.cls", "c.bib", "d.bst"} << QStringList{"d"};
}

void TestTexFileWalk::suffix()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expected);

    QTemporaryDir root;
    QVERIFY(makeTree(root.path(), entries));
    QCOMPARE(walkTree(root.path(), "bst").found, expected);
}

void TestTexFileWalk::linksAndSpecialFiles()
{
    QTemporaryDir outside;
    QVERIFY(makeTree(outside.path(), {"far/far.sty"}));

    QTemporaryDir root;
    QVERIFY(makeTree(root.path(), {
        "real/real.sty",
        "dirlink -> real",
        "farlink -> " + outside.path() + "/far",
        "filelink.sty -> real/real.sty",
        "broken.sty -> nowhere/missing.sty",
        "pipe.sty |",
        "plain.sty",
    }));

    const Walked walked = walkTree(root.path());
    QCOMPARE(walked.found, QStringList({"plain", "real"}));
    QCOMPARE(walked.entered, QStringList({root.path(), root.path() + "/real"}));
}

void TestTexFileWalk::unreadableFolder()
{
    // root reads every folder whatever its permissions; the case then runs
    // again in a child without the capabilities that let it.
    PAGORA_RUN_WHERE_PERMISSIONS_BIND();

    QTemporaryDir root;
    QVERIFY(makeTree(root.path(), {"a.sty", "closed/hidden.sty", "closed/sub/deep.sty", "z.sty"}));
    const QString closed = root.path() + "/closed";
    const OpenUpOnExit openUp(closed);
    QVERIFY(QFile::setPermissions(closed, QFileDevice::Permissions()));
    // Holds for the test only when the folder really cannot be listed.
    QVERIFY(QDir(closed).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

    const Walked walked = walkTree(root.path());
    QCOMPARE(walked.found, QStringList({"a", "z"}));
    QCOMPARE(walked.entered, QStringList({root.path(), closed}));

    // An unreadable TeX directory itself contributes nothing either.
    QCOMPARE(walkTree(closed).found, QStringList());
}

void TestTexFileWalk::enteredPaths()
{
    QTemporaryDir base;
    QVERIFY(makeTree(base.path(), {"texmf/a/x.sty", "texmf/a/b/y.sty", "texmf/.git/z.sty",
                                   "texmf/c/"}));

    // The top as given, every folder below it by its absolute path.
    const QString current = QDir::currentPath();
    QVERIFY(QDir::setCurrent(base.path()));
    const Walked walked = walkTree("texmf");
    QVERIFY(QDir::setCurrent(current));

    const QString absolute = QDir(base.path()).canonicalPath() + "/texmf";
    QCOMPARE(walked.entered, QStringList({"texmf", absolute + "/a", absolute + "/a/b",
                                          absolute + "/c"}));
    QCOMPARE(walked.found, QStringList({"y", "x"}));

    // A trailing slash gives no doubled one below.
    QCOMPARE(walkTree(base.path() + "/texmf/").entered.value(1), base.path() + "/texmf/a");
}

void TestTexFileWalk::unsetDirectory_data()
{
    QTest::addColumn<QString>("dir");

    QTest::addRow("empty") << "";
    QTest::addRow("null") << QString();
    QTest::addRow("blanks") << "   ";
    QTest::addRow("tab and line break") << "\t\n";
}

void TestTexFileWalk::unsetDirectory()
{
    QFETCH(QString, dir);

    // Not the current directory: that would walk wherever the program was
    // started, the whole home folder as a rule.
    QTemporaryDir current;
    QVERIFY(makeTree(current.path(), {"here.sty", "sub/there.sty"}));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(current.path()));
    const Walked walked = walkTree(dir);
    QVERIFY(QDir::setCurrent(previous));

    QCOMPARE(walked.found, QStringList());
    QCOMPARE(walked.entered, QStringList());
    QVERIFY(!TexFileWalk::isSet(dir));
    QVERIFY(TexFileWalk::isSet("/usr/share/texmf"));
}

void TestTexFileWalk::missingDirectory()
{
    QTemporaryDir root;
    const QString missing = root.path() + "/no/such/texmf";
    // Nothing found and nothing said about it.
    MessageCapture messages;
    const Walked walked = walkTree(missing);
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.all().join(QLatin1String("; "))));
    QCOMPARE(walked.found, QStringList());
    QCOMPARE(walked.entered, QStringList({missing}));
}

void TestTexFileWalk::offeredNames_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("offered");

    for (const NameCase &nameCase : nameCases)
        QTest::addRow("%s", nameCase.tag) << QByteArray(nameCase.path) << nameCase.offered;
}

void TestTexFileWalk::offeredNames()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, offered);

    const NameCaseTree tree;
    QVERIFY(tree.make());
    const Walked walked = walkTree(tree.root.path());

    // The name as a row would show it; bytes that are not UTF-8 become
    // U+FFFD, as reading them into a QString makes them. QString::fromUtf8
    // also drops a leading byte-order mark, so such a row checks that the
    // name without the mark, which names no file, is not offered.
    const QByteArray file = path.mid(path.lastIndexOf('/') + 1);
    const QString name = QString::fromUtf8(file.left(file.lastIndexOf('.')));
    QCOMPARE(walked.found.count(name), offered ? 1 : 0);
}

// The tree of every name case: every folder the walk enters is one that is
// there, entered once, and every hit names a file in one of them.
void TestTexFileWalk::walkedPathsExist()
{
    const NameCaseTree tree;
    QVERIFY(tree.make());
    const Walked walked = walkTree(tree.root.path());

    for (const QString &entered : walked.entered) {
        // A folder whose name is not UTF-8 is not entered as one with U+FFFD.
        QVERIFY2(!entered.contains(QChar::ReplacementCharacter), qPrintable(entered));
        QVERIFY2(QFileInfo(entered).isDir(), qPrintable(entered));
        QVERIFY2(walked.entered.count(entered) == 1, qPrintable(entered));
    }
    for (const QString &name : walked.found) {
        const auto inFolder = [&name](const QString &folder) {
            return QFileInfo(folder + QLatin1Char('/') + name + QStringLiteral(".sty")).isFile();
        };
        QVERIFY2(std::any_of(walked.entered.cbegin(), walked.entered.cend(), inFolder),
                 qPrintable(name));
    }
}

void TestTexFileWalk::stopping_data()
{
    QTest::addColumn<int>("stopAt");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QStringList>("entered");

    QTest::addRow("at the first hit") << 1 << QStringList{"a"} << QStringList{""};
    QTest::addRow("inside a folder") << 3 << QStringList{"a", "b1", "b2"}
                                     << QStringList{"", "/b"};
    QTest::addRow("at the last hit of a folder")
        << 4 << QStringList{"a", "b1", "b2", "b3"} << QStringList{"", "/b"};
    QTest::addRow("never") << -1 << QStringList{"a", "b1", "b2", "b3", "c1", "d"}
                           << QStringList{"", "/b", "/c"};
}

void TestTexFileWalk::stopping()
{
    QFETCH(int, stopAt);
    QFETCH(QStringList, found);
    QFETCH(QStringList, entered);

    QTemporaryDir root;
    QVERIFY(makeTree(root.path(), {"a.sty", "b/b1.sty", "b/b2.sty", "b/b3.sty", "c/c1.sty",
                                   "d.sty"}));
    const Walked walked = walkTree(root.path(), "sty", stopAt);
    QCOMPARE(walked.found, found);
    QStringList expectedEntered;
    for (const QString &folder : entered)
        expectedEntered << root.path() + folder;
    QCOMPARE(walked.entered, expectedEntered);
}

void TestTexFileWalk::abortBeforeLocalTree()
{
    TexTrees trees;
    QVERIFY(trees.make({"a.sty", "b.sty", "c.sty", "sub/d.sty"}, {"l.sty", "sub/m.sty"}));

    // As the dialogs scan: one flag, read before every entry, switched off
    // by an abort that arrives with the second hit; then the local tree.
    bool scanning = true;
    QStringList found;
    QStringList entered;
    TexFileWalk::Callbacks callbacks;
    callbacks.entered = [&](const QString &path) {
        entered << path;
        return scanning;
    };
    callbacks.found = [&](const QString &name) {
        found << name;
        if (found.size() == 2)
            scanning = false;
        return scanning;
    };
    QVERIFY(!TexFileWalk::walk(trees.main(), "sty", callbacks));
    QVERIFY(!TexFileWalk::walk(trees.local(), "sty", callbacks));

    // The local tree's top is still visited, and nothing in it.
    QCOMPARE(found, QStringList({"a", "b"}));
    QCOMPARE(entered, QStringList({trees.main(), trees.local()}));
}

PAGORA_TEST_MAIN(TestTexFileWalk)
#include "tst_texfilewalk.moc"
