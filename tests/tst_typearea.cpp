/*
 * Tests how the type area is shown: four margin read-out labels and the MarginPrev preview, driven
 * by three combo boxes (paper, orientation, sides) and two spin boxes (DIV and BCOR). A single
 * PagoraApp is created in initTestCase and shared by all test functions, so its state carries over
 * and each test sets every input it relies on. Read-outs are compared as label texts. Preview
 * pictures are compared pixel for pixel against a separate MarginPrev fed the same values, or
 * checked at sampled pixels and inside sampled rectangles. The tests tell a user's choice apart
 * from a setting made in code, because the two emit different signals and so lead to different
 * updates.
 */
#include "marginprev.h"
#include "pagora.h"
#include "testmain.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QResizeEvent>
#include <QSpinBox>

#include <memory>

namespace {

// What the user's choice of an item does: the item becomes current and the
// box says it was activated.
void choose(QComboBox *box, int index)
{
    QVERIFY(box);
    QVERIFY(index >= 0 && index < box->count());
    box->setCurrentIndex(index);
    // setCurrentIndex alone never emits activated(), which Qt emits only for user interaction, so
    // the signal is emitted here by hand.
    emit box->activated(index);
}

// A spin box set from code to a value it may already hold: step away first,
// so that valueChanged() is emitted for the value itself.
void setFromCode(QSpinBox *box, int value)
{
    QVERIFY(box);
    // Stepping up would be clamped at the maximum, so there the box steps down instead. With
    // maximum M, a value of M goes to M-1 and then back to M. Any other value goes to value+1 and
    // then back.
    box->setValue(value == box->maximum() ? value - 1 : value + 1);
    box->setValue(value);
}

// The three drawing colours; gray is Qt::gray as an RGB value.
const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);
const QRgb gray = QColor(Qt::gray).rgb();

} // namespace

class TestTypeArea : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void readOutsAtStart();
    void readOutsByChoices_data();
    void readOutsByChoices();
    void readOutsBySpinBoxes_data();
    void readOutsBySpinBoxes();
    void paperChoiceRefreshesSides();
    void sidesChoiceDrawsNewValues();

    void drawing_data();
    void drawing();
    void undrawableSizeKeepsPicture_data();
    void undrawableSizeKeepsPicture();

private:
    // The texts of the four margin labels in the order top, bottom, inner, outer.
    QStringList readOuts() const;
    // The expected preview picture: a never-shown MarginPrev of the same size, given the same
    // values.
    QImage referencePicture(QSize size, bool twoside, float width, float height,
                            float div, float bcor) const;

    // Created once for the whole test case. The raw pointers below point at its child widgets and
    // are valid only while it lives.
    std::unique_ptr<PagoraApp> app;
    QComboBox *paper = nullptr;
    QComboBox *orient = nullptr;
    QComboBox *duplex = nullptr;
    QSpinBox *div = nullptr;
    QSpinBox *bcor = nullptr;
    MarginPrev *preview = nullptr;
};

void TestTypeArea::initTestCase()
{
    app = std::make_unique<PagoraApp>();
    paper = app->findChild<QComboBox *>(QStringLiteral("comboBoxPaper"));
    orient = app->findChild<QComboBox *>(QStringLiteral("comboBoxOrient"));
    duplex = app->findChild<QComboBox *>(QStringLiteral("comboBoxDuplex"));
    div = app->findChild<QSpinBox *>(QStringLiteral("spinBoxDiv"));
    bcor = app->findChild<QSpinBox *>(QStringLiteral("spinBoxBcor"));
    preview = app->findChild<MarginPrev *>(QStringLiteral("marginPrev"));
    // A failure here aborts the whole test case, so every test function can use the pointers
    // unchecked.
    QVERIFY(paper && orient && duplex && div && bcor && preview);
}

void TestTypeArea::cleanupTestCase()
{
    // Deletes the window and its children, which the pointers refer to; they are not used after
    // this.
    app.reset();
}

QStringList TestTypeArea::readOuts() const
{
    QStringList texts;
    for (const char *name : { "labelMarginTop", "labelMarginBottom", "labelMarginInner",
                              "labelMarginOuter" }) {
        const auto *label = app->findChild<QLabel *>(QLatin1String(name));
        // A missing label gives "no <name>" in the list, so the comparison names it instead of
        // crashing.
        texts << (label ? label->text() : QStringLiteral("no %1").arg(QLatin1String(name)));
    }
    return texts;
}

QImage TestTypeArea::referencePicture(QSize size, bool twoside, float width, float height,
                                      float divValue, float bcorValue) const
{
    MarginPrev reference;
    reference.resize(size);
    reference.setTwoside(twoside);
    reference.setMargin(width, height, divValue, bcorValue);
    return reference.picture().toImage();
}

void TestTypeArea::readOutsAtStart()
{
    // The constructor brings the placeholders up to date: A4, one side, DIV 14.
    const PagoraApp fresh;
    // Worked through for A4: the top is 297/14 ≈ 21.2 and the bottom twice that, 42.4.
    // Horizontally, 3 of 14 parts of 210 is 45 mm, split evenly when one-sided, so 22.5 on each
    // side.
    const QStringList expected = { QStringLiteral("21.2 mm"), QStringLiteral("42.4 mm"),
                                   QStringLiteral("22.5 mm"), QStringLiteral("22.5 mm") };
    QStringList texts;
    for (const char *name : { "labelMarginTop", "labelMarginBottom", "labelMarginInner",
                              "labelMarginOuter" })
        texts << fresh.findChild<QLabel *>(QLatin1String(name))->text();
    QCOMPARE(texts, expected);
}

void TestTypeArea::readOutsByChoices_data()
{
    // As the row names show, paper items 0 to 5 are A4, A5, B5, Executive, Legal and Letter, and
    // orientation 1 is landscape.
    QTest::addColumn<int>("paperItem");
    QTest::addColumn<int>("orientItem");
    QTest::addColumn<int>("duplexItem");
    QTest::addColumn<int>("divValue");
    QTest::addColumn<int>("bcorValue");
    // Top, bottom, inner, outer.
    QTest::addColumn<QStringList>("expected");

    auto mm = [](const char *top, const char *bottom, const char *inner, const char *outer) {
        return QStringList{ QLatin1String(top) + QLatin1String(" mm"),
                            QLatin1String(bottom) + QLatin1String(" mm"),
                            QLatin1String(inner) + QLatin1String(" mm"),
                            QLatin1String(outer) + QLatin1String(" mm") };
    };

    QTest::addRow("A4 one side DIV 14") << 0 << 0 << 0 << 14 << 0
                                        << mm("21.2", "42.4", "22.5", "22.5");
    // Two-sided, the same 45 mm are split 1:2, giving 15.0 inner and 30.0 outer.
    QTest::addRow("A4 two sides DIV 14") << 0 << 0 << 1 << 14 << 0
                                         << mm("21.2", "42.4", "15.0", "30.0");
    // BCOR comes off the width first: 210 - 8 = 202, and 3/12 of that is 50.5. The inner margin is
    // 8 + 50.5/3 ≈ 24.8 and the outer 2·50.5/3 ≈ 33.7.
    QTest::addRow("A4 two sides DIV 12 BCOR 8") << 0 << 0 << 1 << 12 << 8
                                                << mm("24.8", "49.5", "24.8", "33.7");
    QTest::addRow("Letter landscape one side DIV 10") << 5 << 1 << 0 << 10 << 0
                                                      << mm("21.6", "43.2", "41.9", "41.9");
    QTest::addRow("B5 landscape two sides DIV 5") << 2 << 1 << 1 << 5 << 0
                                                  << mm("35.2", "70.4", "50.0", "100.0");
    // Legal is 215.9 mm wide. 215.9 - 99 = 116.9, and 3/26 of that ≈ 13.49. That gives 99 + 4.5 =
    // 103.5 inner and 9.0 outer; the top is 355.6/26 ≈ 13.7.
    QTest::addRow("Legal two sides DIV 26 BCOR 99") << 4 << 0 << 1 << 26 << 99
                                                    << mm("13.7", "27.4", "103.5", "9.0");
    // Cases where the mix of single and double precision decides the digit:
    // in double throughout, 34.05 and 31.05 would round the other way, 14.85
    // would give 14.8; in float throughout, 32.05 would give 32.1.
    QTest::addRow("A4 one side DIV 10 BCOR 3") << 0 << 0 << 0 << 10 << 3
                                               << mm("29.7", "59.4", "34.1", "31.0");
    QTest::addRow("A4 two sides DIV 20") << 0 << 0 << 1 << 20 << 0
                                         << mm("14.9", "29.7", "10.5", "21.0");
    QTest::addRow("Executive landscape one side DIV 21 BCOR 14")
        << 3 << 1 << 0 << 21 << 14 << mm("8.8", "17.5", "32.0", "18.1");
    // 26.25 exactly: printf goes to the even digit.
    QTest::addRow("A5 one side DIV 8") << 1 << 0 << 0 << 8 << 0
                                       << mm("26.2", "52.5", "27.8", "27.8");
}

void TestTypeArea::readOutsByChoices()
{
    QFETCH(int, paperItem);
    QFETCH(int, orientItem);
    QFETCH(int, duplexItem);
    QFETCH(int, divValue);
    QFETCH(int, bcorValue);
    QFETCH(QStringList, expected);

    // The spin boxes first; the user's choices in the boxes come last.
    div->setValue(divValue);
    bcor->setValue(bcorValue);
    choose(paper, paperItem);
    choose(orient, orientItem);
    choose(duplex, duplexItem);

    QCOMPARE(readOuts(), expected);
}

void TestTypeArea::readOutsBySpinBoxes_data()
{
    // The same rows, reached through the spin boxes instead of the combo boxes.
    readOutsByChoices_data();
}

void TestTypeArea::readOutsBySpinBoxes()
{
    QFETCH(int, paperItem);
    QFETCH(int, orientItem);
    QFETCH(int, duplexItem);
    QFETCH(int, divValue);
    QFETCH(int, bcorValue);
    QFETCH(QStringList, expected);

    // Items set from code emit nothing; the spin boxes' changes made from code
    // do, and the read-outs then take the boxes as they stand.
    paper->setCurrentIndex(paperItem);
    orient->setCurrentIndex(orientItem);
    duplex->setCurrentIndex(duplexItem);
    // setFromCode makes valueChanged fire even when the box already holds the value, so the final
    // signals come after every input is in place.
    setFromCode(div, divValue);
    setFromCode(bcor, bcorValue);

    QCOMPARE(readOuts(), expected);
}

void TestTypeArea::paperChoiceRefreshesSides()
{
    // The same size as the reference pictures, which are compared with the preview pixel for
    // pixel.
    preview->resize(430, 297);
    div->setValue(14);
    bcor->setValue(0);
    choose(paper, 0);
    choose(orient, 0);
    choose(duplex, 0);
    const QImage oneSide = referencePicture(QSize(430, 297), false, 210, 297, 14, 0);
    QCOMPARE(preview->picture().toImage(), oneSide);

    // Two sides set from code: the drawing stays one-sided...
    duplex->setCurrentIndex(1);
    setFromCode(div, 14);
    QCOMPARE(preview->picture().toImage(), oneSide);
    // The read-out is already two-sided (inner 15.0 mm) even though the drawing is still
    // one-sided.
    QCOMPARE(readOuts().at(2), QStringLiteral("15.0 mm"));

    // ...until the user chooses a paper size, which also sets the sides.
    choose(paper, 0);
    // The redraw now uses two sides with the DIV and BCOR values already in the boxes.
    QCOMPARE(preview->picture().toImage(),
             referencePicture(QSize(430, 297), true, 210, 297, 14, 0));
}

void TestTypeArea::sidesChoiceDrawsNewValues()
{
    preview->resize(430, 297);
    choose(paper, 0);
    choose(orient, 0);
    choose(duplex, 0);
    div->setValue(12);
    bcor->setValue(8);

    // Choosing the sides redraws at once with the current DIV 12 and BCOR 8.
    choose(duplex, 1);
    QCOMPARE(preview->picture().toImage(),
             referencePicture(QSize(430, 297), true, 210, 297, 12, 8));

    // Landscape swaps the page to 297 by 210.
    choose(orient, 1);
    QCOMPARE(preview->picture().toImage(),
             referencePicture(QSize(430, 297), true, 297, 210, 12, 8));
}

void TestTypeArea::drawing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("twoside");
    QTest::addColumn<int>("divValue");
    QTest::addColumn<int>("bcorValue");
    QTest::addColumn<QList<QPoint>>("blackPoints");
    QTest::addColumn<QList<QPoint>>("grayPoints");
    QTest::addColumn<QList<QPoint>>("whitePoints");
    QTest::addColumn<QList<QPoint>>("backgroundPoints");
    // Areas with the gray hatch, and areas left plain white.
    QTest::addColumn<QList<QRect>>("hatched");
    QTest::addColumn<QList<QRect>>("blank");

    // Scale 1.0: the page at (105, 0), 210 x 297; the text area at (127, 21),
    // 166 x 234, so its right edge at 292 and its bottom at 254.
    QTest::addRow("one side, 420 x 297")
        << QSize(420, 297) << false << 14 << 0
        << QList<QPoint>{ { 105, 0 }, { 314, 0 }, { 105, 296 }, { 314, 296 }, { 105, 150 },
                          { 314, 150 }, { 210, 0 }, { 210, 296 }, { 127, 0 }, { 127, 296 },
                          { 292, 0 }, { 105, 21 }, { 314, 21 }, { 105, 254 }, { 314, 254 } }
        << QList<QPoint>{ { 127, 1 }, { 127, 150 }, { 127, 295 }, { 292, 1 }, { 292, 295 },
                          { 106, 21 }, { 200, 21 }, { 313, 21 }, { 106, 254 }, { 313, 254 } }
        << QList<QPoint>{ { 106, 1 }, { 126, 150 }, { 128, 150 }, { 291, 150 }, { 293, 150 },
                          { 200, 20 }, { 200, 22 }, { 200, 253 }, { 200, 255 }, { 313, 295 } }
        << QList<QPoint>{ { 0, 0 }, { 104, 150 }, { 315, 150 }, { 419, 296 } }
        << QList<QRect>()
        << QList<QRect>{ QRect(106, 22, 21, 232), QRect(128, 22, 164, 232) };

    // Both candidates of the scale are 1.0. The right page runs from 220 to
    // 429, the mirrored left page from 1 to 210; the text area starts 15 mm
    // from the binding (125 before the shift) and ends at 290.
    QTest::addRow("two sides, 430 x 297")
        << QSize(430, 297) << true << 14 << 0
        << QList<QPoint>{ { 220, 0 }, { 429, 0 }, { 220, 296 }, { 429, 296 }, { 220, 150 },
                          { 429, 150 }, { 1, 0 }, { 210, 0 }, { 1, 296 }, { 210, 296 },
                          { 1, 150 }, { 210, 150 } }
        << QList<QPoint>{ { 235, 1 }, { 235, 295 }, { 400, 150 }, { 221, 21 }, { 428, 21 },
                          { 221, 254 }, { 428, 254 }, { 195, 1 }, { 195, 295 }, { 30, 150 },
                          { 2, 21 }, { 209, 21 }, { 2, 254 }, { 209, 254 } }
        << QList<QPoint>{ { 234, 150 }, { 236, 150 }, { 399, 150 }, { 401, 150 },
                          { 194, 150 }, { 196, 150 }, { 29, 150 }, { 31, 150 } }
        << QList<QPoint>{ { 0, 150 }, { 211, 150 }, { 215, 0 }, { 215, 296 }, { 219, 150 } }
        << QList<QRect>()
        << QList<QRect>{ QRect(221, 22, 14, 232), QRect(196, 22, 14, 232) };

    // BCOR 8: before the shift the text area starts at 132 with width 159 and
    // the strip is (111, 1), 8 x 295; drawn, the strips lie at 221-228 and
    // 202-209, with their gray edge at 228 and 202 next to the text side.
    QTest::addRow("two sides, 430 x 297, BCOR 8")
        << QSize(430, 297) << true << 14 << 8
        << QList<QPoint>{ { 220, 0 }, { 429, 0 }, { 220, 296 }, { 429, 296 }, { 220, 150 },
                          { 429, 150 }, { 1, 150 }, { 210, 150 }, { 228, 0 }, { 202, 0 },
                          { 228, 296 }, { 202, 296 } }
        << QList<QPoint>{ { 242, 1 }, { 242, 295 }, { 400, 150 }, { 228, 1 }, { 228, 150 },
                          { 228, 295 }, { 202, 1 }, { 202, 150 }, { 202, 295 }, { 229, 21 },
                          { 428, 21 }, { 229, 254 }, { 201, 21 }, { 2, 21 }, { 188, 1 },
                          { 30, 150 } }
        << QList<QPoint>{ { 241, 150 }, { 243, 150 }, { 229, 150 }, { 201, 150 },
                          { 187, 150 }, { 189, 150 } }
        << QList<QPoint>{ { 0, 150 }, { 211, 150 }, { 219, 150 } }
        << QList<QRect>{ QRect(221, 1, 7, 295), QRect(203, 1, 7, 295) }
        << QList<QRect>{ QRect(229, 22, 13, 232), QRect(189, 22, 13, 232) };
}

void TestTypeArea::drawing()
{
    QFETCH(QSize, size);
    QFETCH(bool, twoside);
    QFETCH(int, divValue);
    QFETCH(int, bcorValue);
    QFETCH(QList<QPoint>, blackPoints);
    QFETCH(QList<QPoint>, grayPoints);
    QFETCH(QList<QPoint>, whitePoints);
    QFETCH(QList<QPoint>, backgroundPoints);
    QFETCH(QList<QRect>, hatched);
    QFETCH(QList<QRect>, blank);

    MarginPrev widget;
    widget.resize(size);
    widget.setTwoside(twoside);
    // The page is A4 portrait, 210 by 297 mm, for every row.
    widget.setMargin(210, 297, float(divValue), float(bcorValue));

    const QImage image = widget.picture().toImage();
    // The picture has the widget's size, so the pixel positions in the data are widget
    // coordinates.
    QCOMPARE(image.size(), size);
    const QRgb background = widget.palette().color(widget.backgroundRole()).rgb();
    // The background must differ from all three drawing colours; otherwise the background points
    // could not be told apart from the drawing.
    QVERIFY(background != white && background != gray && background != black);

    // Returns a description of the first point whose pixel differs. An empty string means every
    // point matched, so a failing QCOMPARE prints that point.
    auto check = [&image](const QList<QPoint> &points, QRgb colour) {
        for (const QPoint &p : points) {
            if (image.pixel(p) != colour)
                return QStringLiteral("(%1, %2) is %3, not %4")
                    .arg(p.x()).arg(p.y())
                    .arg(QColor(image.pixel(p)).name(), QColor(colour).name());
        }
        return QString();
    };
    QCOMPARE(check(blackPoints, black), QString());
    QCOMPARE(check(grayPoints, gray), QString());
    QCOMPARE(check(whitePoints, white), QString());
    QCOMPARE(check(backgroundPoints, background), QString());

    for (const QRect &area : hatched) {
        int grayCount = 0;
        int whiteCount = 0;
        // QRect's right() and bottom() are inclusive, so the loops use <=.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                QVERIFY2(pixel == gray || pixel == white, qPrintable(QStringLiteral("(%1, %2)")
                                                                    .arg(x).arg(y)));
                (pixel == gray ? grayCount : whiteCount)++;
            }
        }
        // More than an eighth of each colour shows a real hatch rather than a solid fill. For
        // example, a 7 by 295 strip needs more than 258 gray and more than 258 white pixels.
        QVERIFY(grayCount > area.width() * area.height() / 8);
        QVERIFY(whiteCount > area.width() * area.height() / 8);
    }
    // Areas that must be plain white throughout, which separates them from the hatched ones.
    for (const QRect &area : blank) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                QVERIFY2(image.pixel(x, y) == white,
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }
}

void TestTypeArea::undrawableSizeKeepsPicture_data()
{
    QTest::addColumn<bool>("twoside");
    QTest::addColumn<QSize>("undrawable");

    // Each row gives a size the preview cannot draw at: too narrow when two-sided, no width, or no
    // height.
    QTest::addRow("two sides, as wide as the gap") << true << QSize(10, 297);
    QTest::addRow("no width") << false << QSize(0, 297);
    QTest::addRow("no height") << true << QSize(430, 0);
}

void TestTypeArea::undrawableSizeKeepsPicture()
{
    QFETCH(bool, twoside);
    QFETCH(QSize, undrawable);

    const QSize size(430, 297);
    MarginPrev widget;
    widget.resize(size);
    widget.setTwoside(twoside);
    widget.setMargin(210, 297, 12, 8);
    const QImage drawn = widget.picture().toImage();

    auto resizeTo = [&widget](QSize newSize) {
        const QSize oldSize = widget.size();
        widget.resize(newSize);
        // The widget is never shown, and Qt only queues a resize event for a hidden widget.
        // Sending one by hand makes it react to the new size now.
        QResizeEvent event(newSize, oldSize);
        QCoreApplication::sendEvent(&widget, &event);
    };

    resizeTo(undrawable);
    const QImage kept = widget.picture().toImage();
    // A picture without width or height is no picture at all.
    QCOMPARE(kept.size(), undrawable.isEmpty() ? QSize(0, 0) : undrawable);
    // Each kept pixel must equal the one at the same place in the earlier drawing, which shows the
    // old picture was kept rather than redrawn.
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x)
            QCOMPARE(kept.pixel(x, y), drawn.pixel(x, y));

    // Back at a drawable size, everything is drawn again from the stored values.
    resizeTo(size);
    // Back at the original size, the new drawing must match the first one exactly, which shows the
    // values were kept.
    QCOMPARE(widget.picture().toImage(), drawn);
}

PAGORA_TEST_MAIN(TestTypeArea)
#include "tst_typearea.moc"
