#pragma once

#include <QImage>
#include <QString>

// Registers the pictures compiled into the program. The library is static,
// so the resource must be pulled in and registered explicitly; lookups do it
// on their own, and a window that loads pictures by resource path calls it
// before the first load. Calling it again does nothing.
void initPagoraResources();

// The picture stored in the program under the given name, or a null image
// when there is none of that name. The reference stays valid for the run.
const QImage &qembed_findImage(const QString &name);
