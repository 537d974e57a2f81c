#include "marginprev.h"

MarginPrev::MarginPrev(QWidget *parent, const char *name)
    : QFrame(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
}
