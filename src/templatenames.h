#pragma once

#include "template.h"

#include <QList>
#include <QString>

// Template names as the settings store sees them. Each template is kept
// under "/" followed by its name, and the store folds repeated "/" and drops
// leading and trailing ones, so "a/b", "a//b" and "a/b/" are one entry
// there. Two templates whose names fold alike would overwrite each other.

// The name as the store keys it; empty for a name of nothing but "/".
QString templateKey(const QString &name);

// The position of the template whose name folds like the given one, leaving
// out the position `except`; -1 when there is none.
int findTemplate(const QList<Template> &templates, const QString &name, int except = -1);
