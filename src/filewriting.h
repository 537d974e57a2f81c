#pragma once

#include <QString>

// What saving a .tex file and writing the settings store check about the
// file they are to write.

// Whether writing path replaces a regular file or makes a new one.
// Anything else there (a pipe, a device, a socket, a folder), or a link
// that leads nowhere, must be left alone.
bool isRegularFileOrFree(const QString &path);

// Whether path is a writable file in a folder without write permission:
// the one case in which it can only be written in place, since no new file
// can be made beside it. A link counts as the file it points to.
bool writableOnlyInPlace(const QString &path);
