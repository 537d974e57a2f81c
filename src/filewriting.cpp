/*
 * Both checks ask QFileInfo, which follows links, so a link counts as its target.
 */
#include "filewriting.h"

#include <QFileInfo>

bool isRegularFileOrFree(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.isFile();
    // When nothing exists at the path, only a dangling link is refused.
    return !info.isSymLink();
}

bool writableOnlyInPlace(const QString &path)
{
    const QFileInfo file(QFileInfo(path).canonicalFilePath());
    return file.isFile() && file.isWritable() && !QFileInfo(file.absolutePath()).isWritable();
}
