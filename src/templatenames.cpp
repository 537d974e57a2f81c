/*
 * Folds template names into settings keys and looks for clashes by key, so "a//b/" matches a
 * template named "a/b".
 */
#include "templatenames.h"

#include <QStringList>

QString templateKey(const QString &name)
{
    return name.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

int findTemplate(const QList<Template> &templates, const QString &name, int except)
{
    const QString key = templateKey(name);
    for (int i = 0; i < templates.size(); ++i) {
        if (i != except && templateKey(templates.at(i).name) == key)
            return i;
    }
    return -1;
}
