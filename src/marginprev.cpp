#include "marginprev.h"

#include <QBrush>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>
#include <QTransform>

MarginPrev::MarginPrev(QWidget *parent, const char *name)
    : QFrame(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    background = palette().color(backgroundRole());
    div = 5.0f;
    bcor = 0.0f;
    paperWidth = 210.0f;
    paperHeight = 297.0f;
    twoside = false;
}

void MarginPrev::setTwoside(bool on)
{
    twoside = on;
    setMargin(paperWidth, paperHeight, div, bcor);
}

void MarginPrev::setMargin(const float &width, const float &height,
                           const float &divValue, const float &bcorValue)
{
    paperWidth = width;
    paperHeight = height;
    div = divValue;
    bcor = bcorValue;

    const int gap = twoside ? 10 : 0;
    const int pages = twoside ? 2 : 1;

    const int W = this->width();
    const int H = this->height();
    if (W == gap || W == 0 || H == 0)
        return;

    // Millimetres per pixel: whichever of height and width is the tighter fit.
    const float byHeight = paperHeight / H;
    const float byWidth = pages * paperWidth / (W - gap);
    const float scale = byWidth > byHeight ? byWidth : byHeight;
    if (scale == 0.0f)
        return;

    const int pw = int(paperWidth / scale);
    const int ph = int(paperHeight / scale);
    pageRect = QRect((W - pw) / 2, (H - ph) / 2, pw, ph);

    const double k = twoside ? 1.0 : 1.5;
    const float s = (paperWidth - bcor) / div;
    const float stripeHeight = paperHeight / div;
    textRect = QRect(pageRect.x() + int((bcor + k * s) / scale),
                     pageRect.y() + int(stripeHeight / scale),
                     int(((paperWidth - bcor) - 3.0 * s) / scale) + 1,
                     int((paperHeight - 3 * stripeHeight) / scale) + 1);

    if (bcor > 0.0f)
        bcorRect = QRect(pageRect.x() + 1, pageRect.y() + 1, int(bcor / scale), ph - 2);

    const int bc = int(bcor / scale);

    buffer = QPixmap(W, H);
    buffer.fill(background);

    QPainter painter(&buffer);
    if (!twoside) {
        drawPage(painter, bc, false);
    } else {
        const qreal shift = (pw + 10) * 0.5;
        painter.translate(shift, 0);
        drawPage(painter, bc, false);
        // The left page is the right one mirrored about the widget's centre.
        painter.setWorldTransform(QTransform(-1, 0, 0, 1, 0, 0), false);
        painter.translate(shift - W, 0);
        drawPage(painter, bc, true);
    }
    painter.end();
    update();
}

void MarginPrev::drawPage(QPainter &painter, int bc, bool mirrored) const
{
    // QPainter outlines a rectangle one pixel wider and higher than it is;
    // the page's outline lies on its own edge pixels.
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(pageRect.adjusted(0, 0, -1, -1));

    // The guide lines run across the whole page, so they mark the margins too.
    const int top = pageRect.top() + 1;
    const int bottom = pageRect.bottom() - 1;
    const int left = pageRect.left() + bc + 1;
    const int right = pageRect.right() - 1;
    painter.setPen(Qt::gray);
    painter.drawLine(textRect.left(), top, textRect.left(), bottom);
    painter.drawLine(left, textRect.top(), right, textRect.top());
    painter.drawLine(textRect.right(), top, textRect.right(), bottom);
    painter.drawLine(left, textRect.bottom(), right, textRect.bottom());

    if (bcor > 0.0f) {
        painter.drawLine(bcorRect.right(), top, bcorRect.right(), bottom);
        painter.setBrush(QBrush(Qt::gray, Qt::DiagCrossPattern));
        painter.setPen(Qt::NoPen);
        // A fill covers the pixels whose centres it contains, so under the
        // mirror it would land one pixel beside the mirrored outline.
        painter.drawRect(mirrored ? bcorRect.translated(-1, 0) : bcorRect);
    }
}

void MarginPrev::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, buffer);
}

void MarginPrev::resizeEvent(QResizeEvent *event)
{
    // Keep what was drawn until the redraw below replaces it; a size that
    // cannot be drawn keeps the old picture.
    QPixmap resized(event->size());
    if (!resized.isNull()) {
        resized.fill(background);
        QPainter painter(&resized);
        painter.drawPixmap(0, 0, buffer);
    }
    buffer = resized;
    setMargin(paperWidth, paperHeight, div, bcor);
}
