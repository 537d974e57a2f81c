#include "embeddedimages.h"

#include <QFile>

#include <unordered_map>

// Q_INIT_RESOURCE declares a function and must not be used inside a
// namespace, so it gets a plain function of its own.
static void registerResource()
{
    Q_INIT_RESOURCE(pagora);
}

void initPagoraResources()
{
    static const bool registered = (registerResource(), true);
    Q_UNUSED(registered);
}

const QImage &qembed_findImage(const QString &name)
{
    // A node-based map: later insertions never move an image that a caller
    // still holds a reference to.
    static std::unordered_map<QString, QImage> cache;
    static const QImage none;

    const auto found = cache.find(name);
    if (found != cache.end())
        return found->second;

    initPagoraResources();
    const QString path = QStringLiteral(":/images/%1.png").arg(name);
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || !QFile::exists(path))
        return none;

    QImage image(path);
    if (image.isNull())
        return none;
    // One 32-bit ARGB value per pixel, whatever the PNG file's own layout.
    if (image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_ARGB32);
    return cache.emplace(name, image).first->second;
}
