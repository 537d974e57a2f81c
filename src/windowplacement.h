#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of the given size goes that is to stand at a stored
// position: there, unless it would lie wholly outside the desktop (a
// screen that is gone, a hand-edited settings file); then at the nearest
// position at which it lies wholly inside, or with its top-left corner at
// the desktop's where it is larger. Any int values are taken, INT_MIN and
// INT_MAX included.
QPoint positionOnDesktop(const QPoint &stored, const QSize &size, const QRect &desktop);

// The nearest position to position at which a window of the given size
// lies wholly inside the desktop, or with its top-left corner at the
// desktop's where it is larger.
QPoint positionInside(const QPoint &position, const QSize &size, const QRect &desktop);
