/*
 * Draws list rows as a picture above a centred label. IconListItem works out its own size from the
 * list's font and paints itself from the origin. IconListDelegate finds such items behind model
 * indexes and gives the view their size. Before calling the item's paint(), the delegate fills the
 * selection background, picks the text colour and moves the painter to the row. Rows of any other
 * item type fall back to the standard delegate.
 */
#include "iconlistitem.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>

#include <algorithm>

namespace {

QSize labelSize(const QFontMetrics &metrics, const QString &text)
{
    // A zero rectangle with AlignCenter gives the size the text needs, line breaks included, so a
    // two-line label is two lines high.
    return metrics.boundingRect(QRect(0, 0, 0, 0), Qt::AlignCenter, text).size();
}

} // namespace

IconListItem::IconListItem(QListWidget *listbox, const QPixmap &pixmap, const QString &text)
    : QListWidgetItem(listbox)
    , iconPixmap(pixmap.isNull() ? defaultPixmap() : pixmap)
{
    setText(text);
}

int IconListItem::height(const QListWidget *listbox) const
{
    // Without a label, the row is exactly as tall as the picture, with no margin.
    if (text().isEmpty())
        return iconPixmap.height();
    // The height is picture plus label plus 10 pixels; for example, a 32-pixel picture and a
    // 15-pixel label give 57.
    return iconPixmap.height() + labelSize(listbox->fontMetrics(), text()).height() + 10;
}

int IconListItem::width(const QListWidget *listbox) const
{
    const int labelWidth = labelSize(listbox->fontMetrics(), text()).width();
    // The width is the wider of picture and label plus 10, but never less than minimumWidth; for
    // example, 42, 60 and 80 give 80.
    return std::max({iconPixmap.width() + 10, labelWidth + 10, minimumWidth});
}

void IconListItem::paint(QPainter *painter)
{
    // Centred within minimumWidth, 5 pixels from the top; for example, a 32-pixel picture in a
    // width of 80 starts at x = 24.
    painter->drawPixmap((minimumWidth - iconPixmap.width()) / 2, 5, iconPixmap);
    if (!text().isEmpty()) {
        const int labelHeight = labelSize(painter->fontMetrics(), text()).height();
        // The label starts at the picture height plus 7, which leaves 2 pixels below the picture's
        // bottom edge at 5 plus its height.
        painter->drawText(QRect(0, iconPixmap.height() + 7, minimumWidth, labelHeight),
                          Qt::AlignCenter, text());
    }
}

int IconListItem::expandMinimumWidth(int width)
{
    // Never shrinks: asking for 60 after 80 keeps and returns 80.
    minimumWidth = std::max(minimumWidth, width);
    return minimumWidth;
}

const QPixmap &IconListItem::defaultPixmap()
{
    // A red frame around a transparent inside, made once for every item
    // whose picture is missing.
    static const QPixmap placeholder = [] {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setPen(Qt::red);
        painter.drawRect(0, 0, 31, 31);
        return pixmap;
    }();
    return placeholder;
}

IconListDelegate::IconListDelegate(QListWidget *listbox)
    : QStyledItemDelegate(listbox)
    , listbox(listbox)
{
}

IconListItem *IconListDelegate::iconItem(const QModelIndex &index) const
{
    // Returns null for an item of another type, or when there is no item at the index.
    return dynamic_cast<IconListItem *>(listbox->itemFromIndex(index));
}

QSize IconListDelegate::sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    if (const IconListItem *item = iconItem(index))
        return QSize(item->width(listbox), item->height(listbox));
    return QStyledItemDelegate::sizeHint(option, index);
}

void IconListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    IconListItem *item = iconItem(index);
    if (!item) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    // Disabled takes precedence over window focus, and an enabled row in an inactive window uses
    // the inactive colours.
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled)
        ? QPalette::Disabled
        : (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;

    // save() and restore() keep the font, pen and translation from carrying over into the next
    // row.
    painter->save();
    painter->setFont(option.font);
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        painter->setPen(option.palette.color(group, QPalette::HighlightedText));
    } else {
        painter->setPen(option.palette.color(group, QPalette::Text));
    }
    // The item paints from 0,0, so this makes its coordinates relative to the row's top-left
    // corner.
    painter->translate(option.rect.topLeft());
    item->paint(painter);
    painter->restore();
}
