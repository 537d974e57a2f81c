#include "texfilewalk.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringView>

#include <algorithm>
#include <vector>

namespace TexFileWalk {

namespace {

struct Entry {
    QString path;
    bool directory;
};

// The directories and regular files of one directory, in name order.
// Without the Hidden filter every name that begins with "." is left out;
// System would add devices, sockets, pipes and broken links. The iterator
// hands out each path ready made, so the entries keep those and are sorted
// here: all of them begin with the same directory part, and operator<
// compares code unit by code unit ("Z" before "a", as QDir::Name without
// IgnoreCase does).
std::vector<Entry> listDirectory(const QString &path)
{
    std::vector<Entry> entries;
    QDirIterator it(path, QDir::Dirs | QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        QString entryPath = it.next();
        entries.push_back({std::move(entryPath), it.fileInfo().isDir()});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return a.path < b.path; });
    return entries;
}

// shownPath is the directory as the callbacks see it, listedPath the same
// directory as an absolute path, which the paths of its entries start with.
bool walkDirectory(const QString &shownPath, const QString &listedPath, const QString &suffix,
                   const Callbacks &callbacks)
{
    if (callbacks.entered && !callbacks.entered(shownPath))
        return false;

    for (const Entry &entry : listDirectory(listedPath)) {
        if (entry.directory) {
            if (!walkDirectory(entry.path, entry.path, suffix, callbacks))
                return false;
            continue;
        }
        const QStringView name
            = QStringView(entry.path).mid(entry.path.lastIndexOf(QLatin1Char('/')) + 1);
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0 && name.mid(dot + 1) == suffix
            && !callbacks.found(name.left(dot).toString()))
            return false;
    }
    return true;
}

} // namespace

bool isSet(const QString &dir)
{
    return !dir.trimmed().isEmpty();
}

bool walk(const QString &dir, const QString &suffix, const Callbacks &callbacks)
{
    if (!isSet(dir))
        return true;
    return walkDirectory(dir, QDir(dir).absolutePath(), suffix, callbacks);
}

} // namespace TexFileWalk
