/*
 * Checks the main window's page selector, the list box named listBox, whose entries each draw a
 * picture above a label and switch the pages of widgetStack. The table rows gives each entry's
 * label, its embedded picture name and the object name of the page it must show, in display order.
 * fittedWidth recomputes from a font and the embedded pictures the width the selector must give
 * every entry, and the tests compare item rectangles, list box widths, scroll bar state and
 * screenshots against it. init makes a fresh window before each test and cleanup destroys it, so
 * listBox and widgetStack always point into the current window. Further tests cover
 * qembed_findImage's lookup rules and IconListItem's placeholder picture.
 */
#include "embeddedimages.h"
#include "iconlistitem.h"
#include "pagora.h"
#include "testmain.h"

#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStackedWidget>

#include <algorithm>
#include <memory>

namespace {

// One selector entry: the label shown, the name passed to qembed_findImage, and the objectName of
// the widgetStack page it selects.
struct Row {
    const char *label;
    const char *picture;
    const char *page;
};

const Row rows[] = {
    {"Document Class", "edit", "documentclass"},
    {"Title and Author", "identity", "title"},
    {"Page Layout", "filefind", "layout"},
    {"Lists", "contents_toc", "toc"},
    {"KOMA Script", "fonts", "optional"},
    {"Bibliography", "contents", "WStackPage"},
    {"Optional Packages", "package", "WStackPage_2"},
};
// Derived from the array size, so every loop over the table follows its length.
const int rowCount = int(sizeof rows / sizeof rows[0]);

QSize labelSize(const QFontMetrics &metrics, const QString &text)
{
    // A zero rectangle with AlignCenter lets boundingRect grow to the text's full extent, which
    // gives the space the label needs.
    return metrics.boundingRect(QRect(0, 0, 0, 0), Qt::AlignCenter, text).size();
}

// The width every entry must have in a list box with this font: the widest
// label or picture plus 10.
int fittedWidth(const QFont &font)
{
    const QFontMetrics metrics(font);
    // Starting at 10 keeps the width positive even if every label and picture were empty.
    int w = 10;
    for (const Row &row : rows) {
        // With a tiny font every label plus 10 stays below 48, so the 38-pixel picture decides and
        // the result is 48, the case rowWidths marks as pictureDecides.
        w = std::max(w, labelSize(metrics, QString::fromLatin1(row.label)).width() + 10);
        w = std::max(w, qembed_findImage(QString::fromLatin1(row.picture)).width() + 10);
    }
    return w;
}

// Largest difference of one colour channel between two images of one size.
int maxChannelDifference(const QImage &a, const QImage &b)
{
    // Both images are converted to one format so pixel() returns comparable ARGB values; alpha is
    // ignored and only red, green and blue are compared.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    for (int j = 0; j < x.height(); ++j) {
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j);
            const QRgb q = y.pixel(i, j);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return worst;
}

} // namespace

class PageSelectorTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void selectRow_data();
    void selectRow();
    void arrowKeys();
    void rowPicture_data();
    void rowPicture();
    void rowWidths_data();
    void rowWidths();
    void selectorNeverNarrows();
    void rowHeights();

    void pictures_data();
    void pictures();
    void missingPicture_data();
    void missingPicture();
    void placeholderShown();

    void scrollBarWidensSelector();
    void fitSeesScrollBarAtOnce();
    void widthChangeKeepsSelector_data();
    void widthChangeKeepsSelector();

private:
    // Shows the window, high enough for all entries unless told otherwise;
    // a font given is set on the selector first.
    void showWindow(const QFont *selectorFont = nullptr, int height = 1000);

    // Owned window of the current test, recreated by init and destroyed by cleanup.
    std::unique_ptr<PagoraApp> window;
    // Looked up by object name in init and reset in cleanup, so no test can reach a widget of a
    // destroyed window.
    QListWidget *listBox = nullptr;
    QStackedWidget *widgetStack = nullptr;
};

void PageSelectorTest::init()
{
    window = std::make_unique<PagoraApp>();
    listBox = window->findChild<QListWidget *>("listBox");
    widgetStack = window->findChild<QStackedWidget *>("widgetStack");
    QVERIFY(listBox);
    QVERIFY(widgetStack);
}

void PageSelectorTest::cleanup()
{
    window.reset();
    listBox = nullptr;
    widgetStack = nullptr;
}

void PageSelectorTest::showWindow(const QFont *selectorFont, int height)
{
    // The font is set before show so the first fit already uses it.
    if (selectorFont)
        listBox->setFont(*selectorFont);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The fitted selector raises the window's minimum width.
    QTRY_VERIFY(window->width() >= window->minimumSizeHint().width());
    // The height is forced afterwards; the default of 1000 is meant to fit all entries, so no
    // scroll bar alters the selector's width.
    window->resize(window->width(), height);
    // Waits for the resize to take effect before the test measures anything.
    QTRY_COMPARE(window->height(), height);
}

void PageSelectorTest::startState()
{
    showWindow();
    QCOMPARE(listBox->count(), rowCount);
    for (int i = 0; i < rowCount; ++i)
        QCOMPARE(listBox->item(i)->text(), QString::fromLatin1(rows[i].label));
    // Row 0 is current at start and its page is shown.
    QCOMPARE(listBox->currentRow(), 0);
    QCOMPARE(widgetStack->currentWidget()->objectName(), QStringLiteral("documentclass"));

    // For a look at the selector as it comes up.
    listBox->grab().save(QStringLiteral(PAGORA_BUILD_DIR "/pageselector.png"));
}

void PageSelectorTest::selectRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("byMouse");
    // From row 3 to every row, row 3 itself and row 0 included.
    for (int i = rowCount - 1; i >= 0; --i) {
        const QString page = QString::fromLatin1(rows[i].page);
        QTest::addRow("%s, from code", rows[i].label) << i << page << false;
        QTest::addRow("%s, by mouse", rows[i].label) << i << page << true;
    }
}

void PageSelectorTest::selectRow()
{
    QFETCH(int, row);
    QFETCH(QString, page);
    QFETCH(bool, byMouse);
    showWindow();
    // Starting at row 3 means selecting row 3 changes nothing, and its page must still be the one
    // shown.
    listBox->setCurrentRow(3);
    if (byMouse) {
        // The click goes to the viewport, where the items are drawn, at the centre of the item's
        // rectangle in viewport coordinates.
        const QRect rect = listBox->visualItemRect(listBox->item(row));
        QTest::mouseClick(listBox->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(listBox->currentRow(), row);
    } else {
        listBox->setCurrentRow(row);
    }
    // The stack index equals the row index, so entries and pages are in the same order.
    QCOMPARE(widgetStack->currentIndex(), row);
    QCOMPARE(widgetStack->currentWidget()->objectName(), page);
}

void PageSelectorTest::arrowKeys()
{
    showWindow();
    // Focus lets the list box handle the arrow keys as it would for a user.
    listBox->setFocus();
    for (int i = 1; i < rowCount; ++i) {
        QTest::keyClick(listBox, Qt::Key_Down);
        QCOMPARE(listBox->currentRow(), i);
        QCOMPARE(widgetStack->currentWidget()->objectName(), QString::fromLatin1(rows[i].page));
    }
    // The last row stays current at the end of the list.
    QTest::keyClick(listBox, Qt::Key_Down);
    // Down at the last row keeps the last page shown.
    QCOMPARE(widgetStack->currentIndex(), rowCount - 1);
    // Up from the last row walks back to row 0, checking each page in reverse.
    for (int i = rowCount - 2; i >= 0; --i) {
        QTest::keyClick(listBox, Qt::Key_Up);
        QCOMPARE(widgetStack->currentWidget()->objectName(), QString::fromLatin1(rows[i].page));
    }
}

void PageSelectorTest::rowPicture_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("selected");
    for (int i = 0; i < rowCount; ++i) {
        QTest::addRow("%s, selected", rows[i].label) << i << true;
        QTest::addRow("%s, not selected", rows[i].label) << i << false;
    }
}

// The row's picture sits 5 pixels below the top, centred on the row, over
// the highlight when the row is selected; the label is centred below it.
void PageSelectorTest::rowPicture()
{
    QFETCH(int, row);
    QFETCH(bool, selected);
    showWindow();
    // For the unselected case another row is made current; (row + 1) % rowCount wraps the last row
    // round to row 0.
    listBox->setCurrentRow(selected ? row : (row + 1) % rowCount);
    // Waits until no scroll bar shows, so the item has its fitted width and the picture's x
    // matches fittedWidth.
    QTRY_VERIFY(!listBox->verticalScrollBar()->isVisible());

    const QRect rect = listBox->visualItemRect(listBox->item(row));
    const QImage shot = listBox->viewport()->grab(rect).toImage();
    const QColor background = listBox->palette().color(
        selected ? QPalette::Highlight : QPalette::Base);
    // Pixel (1, 1) samples the background: Highlight when the row is selected, Base otherwise.
    QCOMPARE(shot.pixelColor(1, 1), background);

    const QImage picture = qembed_findImage(QString::fromLatin1(rows[row].picture));
    // The picture is centred in the fitted width: with a width of 100 and a 32-pixel picture, x is
    // 34.
    const int x = (fittedWidth(listBox->font()) - picture.width()) / 2;
    QImage expected(shot.size(), shot.format());
    expected.fill(background);
    {
        QPainter painter(&expected);
        // Drawing the picture onto the background blends its transparency the same way, so the
        // expected image matches over the highlight as well.
        painter.drawImage(x, 5, picture);
    }
    const QRect area(x, 5, picture.width(), picture.height());
    // Only the picture's rectangle is compared, and each colour channel may differ by at most 2.
    QVERIFY2(maxChannelDifference(shot.copy(area), expected.copy(area)) <= 2,
             "the picture is not where it belongs");

    // The label's ink, centred on the row.
    const int labelTop = picture.height() + 7;
    const int labelHeight = labelSize(listBox->fontMetrics(), listBox->item(row)->text()).height();
    int left = shot.width();
    int right = -1;
    // Records the leftmost and rightmost columns holding any non-background pixel in the label
    // band; j also stops at the bottom of the shot.
    for (int j = labelTop; j < labelTop + labelHeight && j < shot.height(); ++j) {
        for (int i = 0; i < shot.width(); ++i) {
            if (shot.pixelColor(i, j) != background) {
                left = std::min(left, i);
                right = std::max(right, i);
            }
        }
    }
    QVERIFY2(right >= 0, "no label drawn below the picture");
    // left + right + 1 is twice the ink's centre, so a difference of at most 4 from the width
    // keeps that centre within 2 pixels of the row's centre.
    QVERIFY(std::abs((left + right + 1) - shot.width()) <= 4);
}

void PageSelectorTest::rowWidths_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("pictureDecides");
    // 0 keeps the selector's own font unchanged.
    QTest::addRow("window font") << 0 << false;
    QTest::addRow("large font") << 24 << false;
    QTest::addRow("tiny font, a picture is wider") << 2 << true;
}

void PageSelectorTest::rowWidths()
{
    QFETCH(int, pixelSize);
    QFETCH(bool, pictureDecides);
    QFont font = listBox->font();
    if (pixelSize)
        font.setPixelSize(pixelSize);
    showWindow(&font);

    const int expected = fittedWidth(font);
    // The widest picture is the 38 pixels of "identity".
    QCOMPARE(expected == 48, pictureDecides);
    QTRY_VERIFY(!listBox->verticalScrollBar()->isVisible());
    // The list box is the entry width plus its frame on both sides, with no scroll bar.
    QCOMPARE(listBox->width(), expected + 2 * listBox->frameWidth());
    for (int i = 0; i < rowCount; ++i)
        QCOMPARE(listBox->visualItemRect(listBox->item(i)).width(), expected);
}

// The width once reached stays, even when the entries have become narrower.
void PageSelectorTest::selectorNeverNarrows()
{
    QFont large = listBox->font();
    large.setPixelSize(24);
    showWindow(&large);
    const int wide = listBox->width();
    QCOMPARE(wide, fittedWidth(large) + 2 * listBox->frameWidth());

    QFont small = large;
    small.setPixelSize(10);
    listBox->setFont(small);
    QVERIFY(fittedWidth(small) < fittedWidth(large));
    // A window resize makes the selector fit again, this time with the smaller font.
    window->resize(window->width() + 40, window->height());
    // A fixed wait is used because QTRY cannot wait for a width that must stay the same.
    QTest::qWait(50);
    QCOMPARE(listBox->width(), wide);
    for (int i = 0; i < rowCount; ++i)
        QCOMPARE(listBox->visualItemRect(listBox->item(i)).width(), fittedWidth(large));
}

void PageSelectorTest::rowHeights()
{
    showWindow();
    // Every label is one line in the same font, so the height of "Lists" serves for all of them.
    const int labelHeight = labelSize(listBox->fontMetrics(), QStringLiteral("Lists")).height();
    for (int i = 0; i < rowCount; ++i) {
        const int pictureHeight = qembed_findImage(QString::fromLatin1(rows[i].picture)).height();
        const int height = listBox->visualItemRect(listBox->item(i)).height();
        QCOMPARE(height, pictureHeight + labelHeight + 10);
        // Only row 1 is taller than row 0, by 5, because identity is 37 pixels high against the
        // others' 32.
        QCOMPARE(height - listBox->visualItemRect(listBox->item(0)).height(), i == 1 ? 5 : 0);
    }
}

void PageSelectorTest::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addRow("edit") << "edit" << QSize(32, 32);
    QTest::addRow("identity") << "identity" << QSize(38, 37);
    QTest::addRow("filefind") << "filefind" << QSize(32, 32);
    QTest::addRow("contents_toc") << "contents_toc" << QSize(32, 32);
    QTest::addRow("fonts") << "fonts" << QSize(32, 32);
    QTest::addRow("contents") << "contents" << QSize(32, 32);
    QTest::addRow("package") << "package" << QSize(32, 32);
    QTest::addRow("image0, right arrow") << "image0" << QSize(24, 24);
    QTest::addRow("image1, left arrow") << "image1" << QSize(24, 24);
    QTest::addRow("image3, preview") << "image3" << QSize(18, 18);
    QTest::addRow("image4, save") << "image4" << QSize(18, 18);
    QTest::addRow("image5, exit") << "image5" << QSize(16, 16);
    QTest::addRow("image6, what's this") << "image6" << QSize(16, 16);
}

void PageSelectorTest::pictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);

    // Bound by reference, so the address comparison below can check that the same object comes
    // back.
    const QImage &image = qembed_findImage(name);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    QVERIFY(image.hasAlphaChannel());
    // A transparent background and something opaque drawn on it.
    int transparent = 0;
    int opaque = 0;
    for (int j = 0; j < image.height(); ++j) {
        for (int i = 0; i < image.width(); ++i) {
            const int alpha = qAlpha(image.pixel(i, j));
            // Counts fully transparent and fully opaque pixels; partial alpha counts as neither.
            transparent += alpha == 0;
            opaque += alpha == 255;
        }
    }
    QVERIFY(transparent > 0);
    QVERIFY(opaque > 0);

    // Made once: later lookups return the same image object, which stays
    // valid while the other pictures are looked up.
    for (const char *other : {"edit", "identity", "filefind", "contents_toc", "fonts",
                              "contents", "package", "image0", "image6"})
        qembed_findImage(QString::fromLatin1(other));
    QCOMPARE(&qembed_findImage(name), &image);
    QCOMPARE(image.size(), size);

    // The window's own pictures are loaded by resource path.
    QCOMPARE(QImage(QStringLiteral(":/images/%1.png").arg(name)).size(), size);
}

void PageSelectorTest::missingPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("unknown") << "nosuchpicture";
    QTest::addRow("other letter case") << "EDIT";
    QTest::addRow("with file suffix") << "edit.png";
    QTest::addRow("with a folder") << "images/edit";
    QTest::addRow("empty") << "";
}

void PageSelectorTest::missingPicture()
{
    QFETCH(QString, name);
    const QImage &image = qembed_findImage(name);
    // Lookups match names exactly: other letter case, a file suffix and a folder prefix all miss.
    QVERIFY(image.isNull());
    // One shared null image serves every miss.
    QCOMPARE(&qembed_findImage(QStringLiteral("anotherunknownpicture")), &image);
    // A repeated miss is still null.
    QVERIFY(qembed_findImage(name).isNull());
}

// An entry whose picture is missing shows the red frame above its label.
void PageSelectorTest::placeholderShown()
{
    // The placeholder is a 32 by 32 transparent square with a one-pixel red border.
    const QImage placeholder = IconListItem::defaultPixmap().toImage();
    QCOMPARE(placeholder.size(), QSize(32, 32));
    for (int j = 0; j < 32; ++j) {
        for (int i = 0; i < 32; ++i) {
            const bool edge = i == 0 || j == 0 || i == 31 || j == 31;
            QCOMPARE(placeholder.pixelColor(i, j),
                     edge ? QColor(Qt::red) : QColor(Qt::transparent));
        }
    }

    QListWidget list;
    // The delegate is parented to the list, which therefore owns it.
    list.setItemDelegate(new IconListDelegate(&list));
    // The item joins the list given to it, as the count check shows, here with the null image from
    // a missed lookup.
    auto *item = new IconListItem(
        &list, QPixmap::fromImage(qembed_findImage(QStringLiteral("nosuchpicture"))),
        QStringLiteral("Missing picture"));
    QCOMPARE(list.count(), 1);
    const int width = item->width(&list);
    // Expanding to the item's own width returns that width unchanged.
    QCOMPARE(item->expandMinimumWidth(width), width);
    // With its picture missing the entry is as tall as a 32-pixel picture plus the label and 10.
    QCOMPARE(item->height(&list),
             32 + labelSize(list.fontMetrics(), item->text()).height() + 10);
    // The 20 spare pixels beyond both frames keep the list from squeezing the item.
    list.resize(width + 2 * list.frameWidth() + 20, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    const QImage shot = list.viewport()->grab(list.visualItemRect(item)).toImage();
    const QColor base = list.palette().color(QPalette::Base);
    // The placeholder is centred in the item's width and 5 pixels below its top like a real
    // picture, and the Base colour shows through its transparent inside.
    const int x = (width - 32) / 2;
    for (int j = 0; j < 32; ++j) {
        for (int i = 0; i < 32; ++i) {
            const bool edge = i == 0 || j == 0 || i == 31 || j == 31;
            QCOMPARE(shot.pixelColor(x + i, 5 + j), edge ? QColor(Qt::red) : base);
        }
    }
}

void PageSelectorTest::scrollBarWidensSelector()
{
    // Entries this tall do not fit into the lowest window, which is how it
    // comes up here.
    QFont large = listBox->font();
    large.setPixelSize(40);
    listBox->setFont(large);
    window->resize(1200, 100);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // narrow is the selector's width with no scroll bar beside the entries.
    const int narrow = fittedWidth(large) + 2 * listBox->frameWidth();
    const int bar = listBox->verticalScrollBar()->sizeHint().width();
    QVERIFY(bar > 0);
    QTRY_VERIFY(listBox->verticalScrollBar()->isVisible());
    // With the bar showing, the selector grows by exactly the bar's width instead of shrinking its
    // entries.
    QCOMPARE(listBox->width(), narrow + bar);

    window->resize(window->width(), 2000);
    QTRY_COMPARE(window->height(), 2000);
    QTRY_VERIFY(!listBox->verticalScrollBar()->isVisible());
    QTRY_COMPARE(listBox->width(), narrow);

    // minimumSizeHint's height is the lowest the window allows, which brings the bar back.
    window->resize(window->width(), window->minimumSizeHint().height());
    QTRY_VERIFY(listBox->verticalScrollBar()->isVisible());
    QTRY_COMPARE(listBox->width(), narrow + bar);
    // The entries keep their width beside the scroll bar.
    QTRY_COMPARE(listBox->visualItemRect(listBox->item(0)).width(), fittedWidth(large));

    // A second round trip shows the bar can come and go repeatedly without the width drifting.
    window->resize(window->width(), 2000);
    QTRY_VERIFY(!listBox->verticalScrollBar()->isVisible());
    QTRY_COMPARE(listBox->width(), narrow);
}

// A single resize, such as maximising and restoring the window, gives the
// selector one chance to fit: it must already count the scroll bar that the
// new height brings, not the one it had before.
void PageSelectorTest::fitSeesScrollBarAtOnce()
{
    showWindow();
    QTRY_VERIFY(!listBox->verticalScrollBar()->isVisible());
    const int narrow = listBox->width();
    const int bar = listBox->verticalScrollBar()->sizeHint().width();

    // setFixedHeight changes the height without resizing the window, and resizeListBox is then
    // invoked by name through the meta-object, so the fit must happen within that call.
    listBox->setFixedHeight(120);
    QVERIFY(QMetaObject::invokeMethod(window.get(), "resizeListBox"));
    // Checked at once, not with QTRY, so the width must already be right when the single call
    // returns.
    QVERIFY(listBox->verticalScrollBar()->isVisible());
    QCOMPARE(listBox->width(), narrow + bar);

    listBox->setFixedHeight(900);
    QVERIFY(QMetaObject::invokeMethod(window.get(), "resizeListBox"));
    QVERIFY(!listBox->verticalScrollBar()->isVisible());
    QCOMPARE(listBox->width(), narrow);
}

void PageSelectorTest::widthChangeKeepsSelector_data()
{
    QTest::addColumn<int>("extraWidth");
    QTest::addRow("wider") << 300;
    QTest::addRow("a little wider") << 1;
    QTest::addRow("back to the first width") << 0;
}

void PageSelectorTest::widthChangeKeepsSelector()
{
    QFETCH(int, extraWidth);
    showWindow();
    const QSize start = window->size();
    const int selector = listBox->width();

    // Widened by 200 first, then set to the start width plus extraWidth: 300 widens further, 1
    // narrows by 199, 0 returns to the start.
    window->resize(start.width() + 200, start.height());
    QTRY_COMPARE(window->width(), start.width() + 200);
    window->resize(start.width() + extraWidth, start.height());
    QTRY_COMPARE(window->width(), start.width() + extraWidth);
    // A fixed wait because the selector's width must not change, which QTRY cannot wait for.
    QTest::qWait(50);
    QCOMPARE(listBox->width(), selector);
}

PAGORA_TEST_MAIN(PageSelectorTest)
#include "tst_pageselector.moc"
