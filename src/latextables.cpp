/*
 * Holds the LaTeX text that each option combo box stands for, as fixed arrays of C strings that
 * the header's tableEntry() turns into QStrings by the box's current index. The position of an
 * entry is its meaning, so each array's order must follow the items of its combo box. The texts
 * that become whole lines carry their own newlines, so callers can write them one after another.
 */
#include "latextables.h"

namespace LatexTables {

// The order matches the paper sizes in PagoraApp::marginChanged, which indexes both by
// comboBoxPaper's item.
const char *const paperNames[6] = {
    "a4paper", "a5paper", "b5paper", "executivepaper", "legalpaper", "letterpaper",
};

const char *const fontSizes[3] = {"10pt", "11pt", "12pt"};

// KOMA-Script's option names; the standard classes ignore them.
const char *const headingSizes[3] = {"smallheadings", "normalheadings", "bigheadings"};

// Each name comes with its braces and the blank line that follows the document class line, so the
// caller writes only the command before it.
const char *const standardClasses[3] = {
    "{article}\n\n",
    "{report}\n\n",
    "{book}\n\n",
};

const char *const komaClasses[3] = {
    "{scrartcl}\n\n",
    "{scrreprt}\n\n",
    "{scrbook}\n\n",
};

// Entry 0 writes nothing, so the default family adds no package line; each other entry is one to
// four complete lines.
const char *const fontPackages[7] = {
    // Computer Modern is LaTeX's own.
    "",
    R"(\usepackage{mathptmx})" "\n"
    R"(\usepackage[scaled=.90]{helvet})" "\n"
    R"(\usepackage{courier})" "\n",
    R"(\usepackage{mathpazo})" "\n"
    R"(\usepackage[scaled=.95]{helvet})" "\n"
    R"(\usepackage{courier})" "\n"
    R"(\linespread{1.05})" "\n",
    R"(\usepackage{helvet})" "\n",
    R"(\usepackage{avant})" "\n",
    R"(\usepackage{bookman})" "\n",
    R"(\usepackage{newcent})" "\n",
};

// Entry 0 adds no line, as for the fonts.
const char *const languagePackages[3] = {
    "",
    R"(\usepackage{ngerman})" "\n",
    R"(\usepackage[french]{babel})" "\n",
};

// UTF-8 is entry 6, between latin9 and ansinew.
const char *const encodingPackages[9] = {
    R"(\usepackage[latin1]{inputenc})" "\n",
    R"(\usepackage[latin2]{inputenc})" "\n",
    R"(\usepackage[latin3]{inputenc})" "\n",
    R"(\usepackage[latin4]{inputenc})" "\n",
    R"(\usepackage[latin5]{inputenc})" "\n",
    R"(\usepackage[latin9]{inputenc})" "\n",
    // inputenc alone: the ucs package is not needed for UTF-8 input.
    R"(\usepackage[utf8]{inputenc})" "\n",
    R"(\usepackage[ansinew]{inputenc})" "\n",
    R"(\usepackage[applemac]{inputenc})" "\n",
};

const char *const spacingCommands[3] = {
    R"(\singlespacing)" "\n",
    R"(\onehalfspacing)" "\n",
    R"(\doublespacing)" "\n",
};

const char *const simplePageStyles[3] = {
    R"(\pagestyle{empty})" "\n",
    R"(\pagestyle{plain})" "\n",
    R"(\pagestyle{headings})" "\n",
};

// Each layout ends in a blank line that separates it from what follows.
const char *const captionLayouts[4] = {
    R"(\setcaphanging)" "\n\n",
    R"(\setcapindent{1em})" "\n\n",
    R"(\setcapindent*{1em})" "\n\n",
    R"(\setcapindent{-1em})" "\n\n",
};

// Heading option entry n uses slot n - 2: entries 2 to 13 give slots 0 to 11 and entries 14 to 19
// give slots 12 to 17, so entry 14 yields \ihead{.
const char *const headingSlots[18] = {
    // Two-sided layout, entries 2 to 13.
    R"(\lehead{)", R"(\cehead{)", R"(\rehead{)",
    R"(\lohead{)", R"(\cohead{)", R"(\rohead{)",
    R"(\lefoot{)", R"(\cefoot{)", R"(\refoot{)",
    R"(\lofoot{)", R"(\cofoot{)", R"(\rofoot{)",
    // One-sided layout, entries 14 to 19.
    R"(\ihead{)", R"(\chead{)", R"(\ohead{)",
    R"(\ifoot{)", R"(\cfoot{)", R"(\ofoot{)",
};

// These are QDate format patterns, indexed like languagePackages: entry 1 turns a date into "5.
// März 2024".
const char *const dateFormats[3] = {"MMMM d, yyyy", "d. MMMM yyyy", "d MMMM yyyy"};

} // namespace LatexTables
