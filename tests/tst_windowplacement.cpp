/*
 * Checks, one table row at a time, where positionOnDesktop puts a window given its stored top-left
 * corner, its size and the desktop rectangle. The rows expect a window that overlaps the desktop
 * by even one pixel to stay where it is, and one wholly off it to be clamped on both axes into the
 * desktop, falling back to the desktop's top-left corner when it is too large to fit.
 */
#include "testmain.h"
#include "windowplacement.h"

#include <climits>

// Where a window with a stored position goes on the desktop.
class WindowPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs positionOnDesktop once for each row added here, fetching the columns by name.
    void positionOnDesktop_data();
    void positionOnDesktop();
};

void WindowPlacementTest::positionOnDesktop_data()
{
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QPoint>("expected");

    const QRect screen(0, 0, 1280, 1024);
    const QSize window(500, 300);
    QTest::addRow("inside stays") << QPoint(100, 200) << window << screen << QPoint(100, 200);
    QTest::addRow("partly off stays") << QPoint(-30, -20) << window << screen << QPoint(-30, -20);
    QTest::addRow("one pixel on stays") << QPoint(1279, 1023) << window << screen << QPoint(1279, 1023);
    // 1280 is the first column past the desktop, so no pixel overlaps; the expected x is 1280 -
    // 500 = 780, which puts the window's right edge flush with the desktop's.
    QTest::addRow("just off the right edge") << QPoint(1280, 100) << window << screen << QPoint(780, 100);
    QTest::addRow("far right") << QPoint(5000, 100) << window << screen << QPoint(780, 100);
    QTest::addRow("far left") << QPoint(-5000, 100) << window << screen << QPoint(0, 100);
    QTest::addRow("just off the top edge") << QPoint(100, -300) << window << screen << QPoint(100, 0);
    QTest::addRow("far below") << QPoint(100, 5000) << window << screen << QPoint(100, 724);
    QTest::addRow("off to the bottom right") << QPoint(3000, 3000) << window << screen
                                             << QPoint(780, 724);
    // Once the window has to move, y = -100 is clamped to 0 as well, although on its own it would
    // only be partly off.
    QTest::addRow("off on one axis, partly off on the other")
        << QPoint(5000, -100) << window << screen << QPoint(780, 0);
    // A 2000 x 1500 window cannot fit in 1280 x 1024, so the clamp falls back to the desktop's
    // left and top edges.
    QTest::addRow("larger than the desktop: top-left corner")
        << QPoint(5000, 5000) << QSize(2000, 1500) << screen << QPoint(0, 0);

    // Two screens side by side, the left one at negative coordinates.
    const QRect twoScreens(-1280, 0, 2560, 1024);
    QTest::addRow("two screens, on the left one") << QPoint(-1000, 10) << window << twoScreens
                                                  << QPoint(-1000, 10);
    // With the desktop spanning -1280 to 1280, far left clamps to -1280 and far right to 1280 -
    // 500 = 780.
    QTest::addRow("two screens, far left") << QPoint(-9000, 10) << window << twoScreens
                                           << QPoint(-1280, 10);
    QTest::addRow("two screens, far right") << QPoint(9000, 10) << window << twoScreens
                                            << QPoint(780, 10);

    // Stored values at the ends of int, with sums that would overflow it.
    QTest::addRow("INT_MAX, INT_MIN") << QPoint(INT_MAX, INT_MIN) << window << screen
                                      << QPoint(780, 0);
    QTest::addRow("INT_MIN, INT_MAX") << QPoint(INT_MIN, INT_MAX) << window << screen
                                      << QPoint(0, 724);
    QTest::addRow("INT_MAX, widest window") << QPoint(INT_MAX, 0) << QSize(INT_MAX, INT_MAX)
                                            << screen << QPoint(0, 0);
    // INT_MIN + INT_MAX is -1, so this window ends just left of column 0 and is moved. Starting
    // two further on, as in the next row, its far edges land at 1, so it covers column 0 and row 0
    // and stays.
    QTest::addRow("INT_MIN, widest window") << QPoint(INT_MIN, INT_MIN)
                                            << QSize(INT_MAX, INT_MAX) << screen << QPoint(0, 0);
    QTest::addRow("INT_MIN, widest window reaching the desktop")
        << QPoint(INT_MIN + 2, INT_MIN + 2) << QSize(INT_MAX, INT_MAX) << screen
        << QPoint(INT_MIN + 2, INT_MIN + 2);
    // A size the window cannot have still gives a place on the desktop.
    QTest::addRow("negative size") << QPoint(5000, 5000) << QSize(INT_MIN, -1) << screen
                                   << QPoint(1279, 1023);

    // A null QRect as the desktop leaves the stored position unchanged.
    QTest::addRow("no desktop: left alone") << QPoint(5000, 5000) << window << QRect()
                                            << QPoint(5000, 5000);
}

void WindowPlacementTest::positionOnDesktop()
{
    QFETCH(QPoint, stored);
    QFETCH(QSize, size);
    QFETCH(QRect, desktop);
    QFETCH(QPoint, expected);

    // The leading :: reaches the free function, which the slot of the same name would otherwise
    // hide inside this member.
    QCOMPARE(::positionOnDesktop(stored, size, desktop), expected);
}

PAGORA_TEST_MAIN(WindowPlacementTest)
#include "tst_windowplacement.moc"
