#include "windowplacement.h"

#include <QtGlobal>

#include <algorithm>

namespace {

// One axis: the window spans [start, start + length), the desktop
// [first, first + extent); a window without a size counts as one pixel.
// The sums are taken in 64 bits, so that no stored value overflows them.
qint64 span(qint64 length)
{
    return std::max<qint64>(length, 1);
}

bool overlaps(qint64 start, qint64 length, qint64 first, qint64 extent)
{
    return start < first + extent && first < start + span(length);
}

qint64 placeOnAxis(qint64 start, qint64 length, qint64 first, qint64 extent)
{
    const qint64 last = first + extent - span(length);
    return std::max(first, std::min(start, last));
}

} // namespace

QPoint positionOnDesktop(const QPoint &stored, const QSize &size, const QRect &desktop)
{
    if (overlaps(stored.x(), size.width(), desktop.x(), desktop.width())
        && overlaps(stored.y(), size.height(), desktop.y(), desktop.height()))
        return stored;
    return positionInside(stored, size, desktop);
}

QPoint positionInside(const QPoint &position, const QSize &size, const QRect &desktop)
{
    if (desktop.isEmpty())
        return position;
    // Both results lie between the desktop's first and last position,
    // which are ints.
    return QPoint(int(placeOnAxis(position.x(), size.width(), desktop.x(), desktop.width())),
                  int(placeOnAxis(position.y(), size.height(), desktop.y(), desktop.height())));
}
