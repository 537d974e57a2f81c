#pragma once

#include <QByteArray>
#include <QString>

// The saved .tex file is written in the encoding that the document's
// inputenc line declares, chosen by the index of comboBoxEncoding.

// Qt's name of the file encoding for that index; empty for an index the
// encoding box does not have.
QByteArray texFileEncodingName(int index);

// The encoding as the user knows it from the encoding box, with the
// character set it stands for, e.g. "Latin5 (ISO-8859-9)"; empty for an
// index the box does not have.
QString texEncodingDisplayName(int index);

// The first character of text (one code point, so possibly two UTF-16
// units) that the named encoding cannot represent; empty when it can
// represent them all. A lone half of a surrogate pair is one no encoding
// represents. The name must be one that Qt knows.
QString firstUnencodableChar(const QString &text, const QByteArray &encodingName);
