#include "settingsvalues.h"

#include <QSettings>
#include <QVariant>

namespace SettingsValues {

// Text is read as a whole decimal int; QVariant would cut a number beyond
// the range of int down to some other number and call that a success.
int readInt(const QSettings &settings, const char *key, int def)
{
    const QVariant value = settings.value(key);
    bool ok = false;
    const int number = value.typeId() == QMetaType::QString ? value.toString().toInt(&ok)
                                                            : value.toInt(&ok);
    return ok ? number : def;
}

// QSettings writes "true" and "false"; "1" and "0" are taken as well. Any
// other text gives the default, where QVariant would call it true.
bool readBool(const QSettings &settings, const char *key, bool def)
{
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() != QMetaType::QString)
        return def;
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1"))
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0"))
        return false;
    return def;
}

// A value with unquoted commas reads as a list, which is no string.
QString readString(const QSettings &settings, const char *key, const QString &def)
{
    const QVariant value = settings.value(key);
    if (!value.isValid() || value.typeId() == QMetaType::QStringList
        || !value.canConvert<QString>())
        return def;
    return value.toString();
}

// The store writes a list of one element as a bare string, which reads as
// that one element. A list in which the store had to mark an element (a text
// holding a NUL character is written as @String(...)), or which holds an
// element beginning with a single "@", comes back as a list of variants; it
// is still a string list when every element is a string.
QStringList readStringList(const QSettings &settings, const QString &key)
{
    const QVariant value = settings.value(key);
    switch (value.typeId()) {
    case QMetaType::QStringList:
    case QMetaType::QString:
        return value.toStringList();
    case QMetaType::QVariantList: {
        QStringList list;
        for (const QVariant &element : value.toList()) {
            if (element.typeId() != QMetaType::QString)
                return QStringList();
            list << element.toString();
        }
        return list;
    }
    default:
        return QStringList();
    }
}

// A name list is stored as one string, every entry followed by ";".
QString joinNames(const QStringList &names)
{
    QString joined;
    for (const QString &name : names)
        joined += name + QLatin1Char(';');
    return joined;
}

QStringList splitNames(const QString &joined)
{
    return joined.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

} // namespace SettingsValues
