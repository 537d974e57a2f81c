#pragma once

#include <QFrame>

// Drawing of the KOMA-Script type area on the "KOMA Script" page.
class MarginPrev : public QFrame
{
    Q_OBJECT

public:
    explicit MarginPrev(QWidget *parent = nullptr, const char *name = nullptr);
};
