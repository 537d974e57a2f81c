#include "texfilewalk.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringView>

#include <algorithm>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace TexFileWalk {

namespace {

struct Entry {
    QString path;
    bool directory;
};

// Whether the entry is a directory or a regular file; a symbolic link,
// whatever it points to, is neither, and nor are devices, pipes and sockets.
// Most file systems tell the kind in the entry itself; the others are asked
// without following links.
bool directoryOrFile(DIR *dir, const dirent *entry, bool *directory)
{
    unsigned char kind = entry->d_type;
    if (kind == DT_UNKNOWN) {
        struct stat status;
        if (::fstatat(::dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            return false;
        kind = S_ISDIR(status.st_mode) ? DT_DIR : S_ISREG(status.st_mode) ? DT_REG : DT_UNKNOWN;
    }
    *directory = kind == DT_DIR;
    return kind == DT_DIR || kind == DT_REG;
}

// The directories and regular files of one directory, without the hidden
// ones (and so without "." and "..") and without those whose names are not
// UTF-8, in name order, each by its path below path: what QDir lists with
// Dirs | Files | NoSymLinks and the sorting Name. A name that is not UTF-8
// would come out with U+FFFD in it, which names no file.
// The directory is read here rather than through QDir, which builds a
// QFileInfo, a native path and several strings for every entry and so takes
// half as long again as find(1) over a TeX tree. A directory that is
// missing or cannot be read gives no entries.
std::vector<Entry> listDirectory(const QString &path)
{
    std::vector<Entry> entries;
    DIR *dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir)
        return entries;
    QString prefix = path;
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    while (const dirent *entry = ::readdir(dir)) {
        bool directory = false;
        if (entry->d_name[0] == '.' || !directoryOrFile(dir, entry, &directory))
            continue;
        // File names are UTF-8 to Qt on Unix, as QFile::decodeName takes them.
        // A leading byte-order mark is part of the name, as QDir keeps it:
        // dropped, the name would be another file's, or none.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless
                                                         | QStringDecoder::Flag::ConvertInitialBom);
        const QString name = decoder(QByteArrayView(entry->d_name));
        if (!decoder.hasError())
            entries.push_back({prefix + name, directory});
    }
    ::closedir(dir);
    // All paths begin with the same prefix, so this orders the names, code
    // unit by code unit: "Z" before "a", as QDir::Name without IgnoreCase.
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return a.path < b.path; });
    return entries;
}

// Whether a hit's name goes as it stands into \usepackage{} or
// \bibliographystyle{}, in every input encoding, and comes back whole from
// a name list of the settings store, where every entry ends with ";", and
// from a template, which joins its lists at "|": only printable ASCII, and
// none of the characters that TeX reads specially there, that TeX's file
// lookup expands ("$NAME") or that end an entry.
bool usableName(QStringView name)
{
    static const char special[] = "\\{}%#,~\"[^;|$";
    for (const QChar c : name) {
        const char16_t code = c.unicode();
        if (code < 0x21 || code > 0x7e || std::strchr(special, char(code)))
            return false;
    }
    return true;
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
        if (dot >= 0 && name.mid(dot + 1) == suffix && usableName(name.left(dot))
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
