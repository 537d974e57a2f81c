#pragma once

#include <QString>
#include <QStringList>

class QSettings;

// Reading the values of the settings store. The settings file is the user's
// own and may have been edited by hand: a value that is missing or cannot be
// read as the kind asked for gives the default of its key.
namespace SettingsValues {

// The preview font that a fresh store has.
inline constexpr char defaultPreviewFont[] = "Courier [Adobe],10,-1,5,50,0,0,0,0,0";

int readInt(const QSettings &settings, const char *key, int def);
bool readBool(const QSettings &settings, const char *key, bool def);
QString readString(const QSettings &settings, const char *key, const QString &def);
QStringList readStringList(const QSettings &settings, const QString &key);

// A name list is stored as one string, every entry followed by ";"; empty
// pieces are dropped when it is read back.
QString joinNames(const QStringList &names);
QStringList splitNames(const QString &joined);

} // namespace SettingsValues
