#pragma once

#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QRect>

class QPainter;

// Drawing of the KOMA-Script type area on the "KOMA Script" page: one page,
// or a two-sided pair with the left page mirrored, at the largest scale that
// fits, the text area outlined and the binding correction hatched.
class MarginPrev : public QFrame
{
    Q_OBJECT

public:
    explicit MarginPrev(QWidget *parent = nullptr, const char *name = nullptr);

    // Paper width and height in mm, DIV, BCOR in mm.
    void setMargin(const float &width, const float &height, const float &divValue,
                   const float &bcorValue);
    void setTwoside(bool on);

    // The picture as last drawn; paint events only copy it.
    const QPixmap &picture() const { return buffer; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void drawPage(QPainter &painter, int bc, bool mirrored) const;

    QPixmap buffer;
    QRect pageRect;
    QRect textRect;
    QRect bcorRect;
    QColor background;
    float div;
    float bcor;
    float paperWidth;
    float paperHeight;
    bool twoside;
};
