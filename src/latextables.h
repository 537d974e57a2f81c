#pragma once

#include <QString>

#include <cstddef>

// The LaTeX words that the option combo boxes stand for, each table indexed
// by the combo box's current item. tableEntry() gives an empty text for an
// index the table does not have (a combo box without a current item).

namespace LatexTables {

// comboBoxPaper
extern const char *const paperNames[6];
// comboBoxFontSize
extern const char *const fontSizes[3];
// comboBoxHeadingSize
extern const char *const headingSizes[3];
// comboBoxClass, without and with KOMA-Script
extern const char *const standardClasses[3];
extern const char *const komaClasses[3];
// comboBoxFontFam: the package lines of each family
extern const char *const fontPackages[7];
// comboBoxLang
extern const char *const languagePackages[3];
// comboBoxEncoding
extern const char *const encodingPackages[9];
// comboBoxLSpacing: the setspace command
extern const char *const spacingCommands[3];
// comboBoxPageStyle 0 to 2, the styles that are one command
extern const char *const simplePageStyles[3];
// comboBoxKCaptions
extern const char *const captionLayouts[4];
// The scrheadings slots of heading options entries 2 to 19: the command
// up to its opening brace.
extern const char *const headingSlots[18];
// comboBoxLang: the date format; French is lower-cased afterwards.
extern const char *const dateFormats[3];

template<std::size_t N>
QString tableEntry(const char *const (&table)[N], int index)
{
    if (index < 0 || index >= int(N))
        return QString();
    return QString::fromUtf8(table[index]);
}

} // namespace LatexTables
