#include "texencoding.h"

#include <QStringEncoder>

#include <iterator>

namespace {

struct TexEncoding
{
    const char *display; // the leading word of the encoding box's item
    const char *qtName;
};

// By the index of comboBoxEncoding. inputenc's latin5 is ISO-8859-9
// (Turkish), whatever the box's label says.
const TexEncoding texEncodings[] = {
    {"Latin1", "ISO-8859-1"},
    {"Latin2", "ISO-8859-2"},
    {"Latin3", "ISO-8859-3"},
    {"Latin4", "ISO-8859-4"},
    {"Latin5", "ISO-8859-9"},
    {"Latin9", "ISO-8859-15"},
    {"UTF8", "UTF-8"},
    {"ansinew", "windows-1252"},
    {"applemac", "macintosh"},
};

bool validIndex(int index)
{
    return index >= 0 && index < int(std::size(texEncodings));
}

} // namespace

QByteArray texFileEncodingName(int index)
{
    return validIndex(index) ? QByteArray(texEncodings[index].qtName) : QByteArray();
}

QString texEncodingDisplayName(int index)
{
    if (!validIndex(index))
        return QString();
    return QString::fromLatin1(texEncodings[index].display) + QStringLiteral(" (")
        + QString::fromLatin1(texEncodings[index].qtName) + QLatin1Char(')');
}

QString firstUnencodableChar(const QString &text, const QByteArray &encodingName)
{
    // The encoder only tells that something failed, and what it puts in
    // place of the character differs between encodings. Its error flag
    // stays set once raised, so feeding it one code point at a time finds
    // the first one it could not take.
    QStringEncoder encoder(encodingName.constData());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length =
            (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ? 2 : 1;
        const QStringView character = QStringView(text).mid(i, length);
        // Half of a surrogate pair on its own is no character, and no
        // encoding holds it; the encoder would keep a high one back,
        // waiting for its other half, and fail on the next character.
        if (length == 1 && character.at(0).isSurrogate())
            return character.toString();
        const QByteArray bytes = encoder.encode(character);
        Q_UNUSED(bytes);
        if (encoder.hasError())
            return character.toString();
        i += length;
    }
    return QString();
}
