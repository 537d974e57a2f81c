#pragma once

#include <QListWidgetItem>
#include <QPixmap>
#include <QStyledItemDelegate>

class QListWidget;
class QPainter;

// One entry of the page selector: a picture above a centred label, both
// centred on a common width that the selector raises to its widest entry.
class IconListItem : public QListWidgetItem
{
public:
    IconListItem(QListWidget *listbox, const QPixmap &pixmap, const QString &text);

    int height(const QListWidget *listbox) const;
    int width(const QListWidget *listbox) const;
    void paint(QPainter *painter);

    int expandMinimumWidth(int width);

    static const QPixmap &defaultPixmap();

private:
    QPixmap iconPixmap;
    int minimumWidth = 0;
};

// Lets the list widget size and draw its IconListItems through the items'
// own width(), height() and paint(); other items get the usual look.
class IconListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit IconListDelegate(QListWidget *listbox);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    IconListItem *iconItem(const QModelIndex &index) const;

    QListWidget *listbox;
};
