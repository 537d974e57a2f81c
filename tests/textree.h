#pragma once

// Small trees of TeX files for the scan tests, and the installed TeX tree.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>

// Makes the entries below root, each given by its path relative to root:
// "a/b.sty" is an empty file (its folders made as needed), "a/" a folder,
// "link -> target" a symbolic link to target (taken as it stands), and
// "pipe.sty |" a named pipe. Returns false when one cannot be made.
inline bool makeTree(const QString &root, const QStringList &entries)
{
    QDir dir(root);
    for (const QString &entry : entries) {
        if (entry.contains(QLatin1String(" -> "))) {
            const QString link = entry.section(QLatin1String(" -> "), 0, 0);
            const QString target = entry.section(QLatin1String(" -> "), 1);
            if (!dir.mkpath(QFileInfo(dir.filePath(link)).path())
                || !QFile::link(target, dir.filePath(link)))
                return false;
        } else if (entry.endsWith(QLatin1String(" |"))) {
            const QString pipe = dir.filePath(entry.chopped(2));
            if (!dir.mkpath(QFileInfo(pipe).path())
                || ::mkfifo(QFile::encodeName(pipe).constData(), 0644) != 0)
                return false;
        } else if (entry.endsWith(QLatin1Char('/'))) {
            if (!dir.mkpath(entry))
                return false;
        } else {
            if (!dir.mkpath(QFileInfo(dir.filePath(entry)).path()))
                return false;
            QFile file(dir.filePath(entry));
            if (!file.open(QIODevice::WriteOnly))
                return false;
        }
    }
    return true;
}

// A main and a local TeX tree, each in a temporary folder of its own that
// goes with the object.
struct TexTrees {
    QTemporaryDir mainDir;
    QTemporaryDir localDir;

    QString main() const { return mainDir.path(); }
    QString local() const { return localDir.path(); }

    // Makes the entries, as makeTree takes them, in the two trees.
    bool make(const QStringList &mainEntries, const QStringList &localEntries)
    {
        return mainDir.isValid() && localDir.isValid() && makeTree(main(), mainEntries)
            && makeTree(local(), localEntries);
    }
};

// The main tree of the installed TeX Live, or an empty string.
inline QString installedTexTree()
{
    QProcess kpsewhich;
    kpsewhich.start(QStringLiteral("kpsewhich"),
                    {QStringLiteral("-var-value"), QStringLiteral("TEXMFDIST")});
    if (!kpsewhich.waitForFinished(20000) || kpsewhich.exitStatus() != QProcess::NormalExit
        || kpsewhich.exitCode() != 0)
        return QString();
    const QString tree = QString::fromLocal8Bit(kpsewhich.readAllStandardOutput()).trimmed();
    return QFileInfo(tree).isDir() ? tree : QString();
}
