// The document text: collectString() and the sections it is made of.

#include "pagora.h"

#include "editortext.h"
#include "latextables.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

// ---------------------------------------------------------------------------
// Document text
// ---------------------------------------------------------------------------

QString PagoraApp::collectString()
{
    // Builds the whole document in a fixed order. The section generators read the snapshot fields
    // set just below rather than the widgets, so those fields must be assigned before any of the
    // sections is built.
    QString text;

    // The snapshot that the section generators read.
    titleText = editorText(textEditTitle);
    authorText = lineEditAuthor->text();
    useKoma = checkBoxKoma->isChecked();
    // Output format index 1 means PDF and duplex index 1 means two-sided. Every other index counts
    // as false.
    pdfOutput = comboBoxOutputFormat->currentIndex() == 1;
    twoside = comboBoxDuplex->currentIndex() == 1;
    index = checkBoxIndex->isChecked();
    bibliography = checkBoxBiblio->isChecked();

    // The snapshot flags steer several sections at once. For example, index adds makeidx in
    // documentClass(), \makeindex here and \printindex at the end, so all three always appear
    // together or not at all.
    text += commentHeader();
    text += documentClass();
    text += collectLang();
    text += usePackages();
    text += pageStyle();
    text += customMacros();
    if (pdfOutput)
        text += pdfOptions();
    text += pageOptions();
    if (index)
        text += QStringLiteral(R"(\makeindex)" "\n\n");
    text += QStringLiteral(R"(\begin{document})" "\n\n");
    // collectTitle() stores dateText, and titlePage() reads it for the custom title page. If the
    // two calls were swapped, that page would show the date left over from the previous run.
    text += collectTitle();
    text += titlePage();
    // The body goes between the two markers.
    text += QStringLiteral("%--------------- Start of the document --------------\n\n\n\n");
    text += QStringLiteral("%---------------- End of the document ---------------\n\n");
    // The bibliography comes after the end marker and before \printindex.
    if (bibliography)
        text += bibliographyBlock();
    if (index)
        text += QStringLiteral(R"(\printindex)" "\n");
    text += QStringLiteral(R"(\end{document})" "\n");
    return text;
}

// With BibTeX selected, the style is the style box's current text (empty when the box has no
// items) and the database is the line edit's text, written unchanged. Otherwise it writes an empty
// thebibliography environment with widest label 99 and a commented \bibitem placeholder.
QString PagoraApp::bibliographyBlock() const
{
    if (radioButtonBibtex->isChecked()) {
        QString text = QStringLiteral(R"(\bibliographystyle{)") + comboBoxBibSty->currentText()
                + QStringLiteral("}\n");
        text += tr("% It is strongly recommended to convert the\n"
                   "% following absolute path to a relative path:\n");
        text += QStringLiteral(R"(\bibliography{)") + lineEditBibDb->text() + QStringLiteral("}\n");
        return text;
    }
    return QStringLiteral(R"(\begin{thebibliography}{99})" "\n"
                          R"(%  \bibitem{})" "\n"
                          R"(\end{thebibliography})" "\n\n");
}

QString PagoraApp::dateByLanguage(const QDate &date) const
{
    const int language = comboBoxLang->currentIndex();
    // The date format comes from the language box's index. An empty format gives an empty date,
    // both in the header comment and in a static \date{}.
    const QString format = LatexTables::tableEntry(LatexTables::dateFormats, language);
    if (format.isEmpty())
        return QString();
    // The month names are the document's language's, whatever the user's
    // own locale is: they go into its text, and into a file whose encoding
    // may not hold another alphabet. French writes them in lower case.
    static const QLocale::Language languages[] = {QLocale::English, QLocale::German,
                                                  QLocale::French};
    // Indexes 0, 1 and 2 of the language box pick English, German and French month names, whatever
    // the application's own locale is.
    const QString text = QLocale(languages[language]).toString(date, format);
    return language == 2 ? text.toLower() : text;
}

// QStringList::value returns "0" for an entry past the end of the list. No caller treats "0" as
// switching anything on.
QString PagoraApp::headingOption(int entry) const
{
    // A list shorter than its 20 entries leaves the missing places unchanged.
    return headingOptions.value(entry, QStringLiteral("0"));
}

// Builds the comment block at the top of the file with the title, the author, the date in the
// document's language and the program version.
QString PagoraApp::commentHeader()
{
    QString text = QStringLiteral("%----------------------------------------------------\n%\n");
    // Every further line of a title of several lines must stay a comment.
    QString title = titleText;
    // For example, the title "A\nB" becomes "% Title:  A" followed by "%         B", with the
    // second line aligned under the text of the first.
    title.replace(QLatin1Char('\n'), QStringLiteral("\n%         "));
    text += QStringLiteral("% Title:  ") + title + QStringLiteral("\n");
    text += QStringLiteral("% Author: ") + authorText + QStringLiteral("\n");
    // The date field's date, whether or not the document uses a static date.
    text += QStringLiteral("% Date:   ") + dateByLanguage(dateEdit->date());
    text += QStringLiteral("\n%\n%----------------------------------------------------\n");
    text += QStringLiteral("% Created with Pagora ") + version + QStringLiteral("\n");
    text += QStringLiteral("%----------------------------------------------------\n\n");
    return text;
}

QString PagoraApp::documentClass()
{
    using LatexTables::tableEntry;

    // The paper name is the first option, so no comma goes before it. Every later option is added
    // through addOption.
    QString text = QStringLiteral(R"(\documentclass[)")
            + tableEntry(LatexTables::paperNames, comboBoxPaper->currentIndex());
    // Each further option on a line of its own, under the first one.
    const auto addOption = [&text](const QString &option) {
        // Empty table entries are skipped, so an entry that has no option leaves no stray comma
        // behind.
        if (!option.isEmpty())
            text += QStringLiteral(",\n               ") + option;
    };

    addOption(tableEntry(LatexTables::fontSizes, comboBoxFontSize->currentIndex()));
    if (comboBoxOutputFormat->currentIndex() == 1)
        addOption(QStringLiteral("pdftex"));
    if (comboBoxColumns->currentIndex() == 1)
        addOption(QStringLiteral("twocolumn"));
    if (comboBoxDuplex->currentIndex() == 1)
        addOption(QStringLiteral("twoside"));
    if (comboBoxOrient->currentIndex() == 1)
        addOption(QStringLiteral("landscape"));
    addOption(tableEntry(LatexTables::headingSizes, comboBoxHeadingSize->currentIndex()));
    // The to-TOC options exist only with KOMA. idxtotoc also needs the index and bibtotoc also
    // needs the bibliography, so both read the snapshot set in collectString().
    if (useKoma && checkBoxListsToc->isChecked())
        addOption(QStringLiteral("liststotoc"));
    if (useKoma && index && checkBoxIdxToc->isChecked())
        addOption(QStringLiteral("idxtotoc"));
    if (useKoma && bibliography && checkBoxBibToc->isChecked())
        addOption(QStringLiteral("bibtotoc"));
    // The separator lines belong to the scrheadings page style, whatever the class.
    const bool scrheadings = comboBoxPageStyle->currentIndex() == 4;
    // Heading option 0 controls the head separator line and option 1 the foot separator line. Only
    // the value "1" turns either one on.
    if (scrheadings && headingOption(0) == QLatin1String("1"))
        addOption(QStringLiteral("headsepline"));
    if (scrheadings && headingOption(1) == QLatin1String("1"))
        addOption(QStringLiteral("footsepline"));
    // KOMA always gets headinclude, footexclude and DIV; BCOR is added only when it is nonzero.
    // For example, DIV 12 and BCOR 8 give "DIV12" and "BCOR8mm".
    if (useKoma) {
        addOption(QStringLiteral("headinclude"));
        addOption(QStringLiteral("footexclude"));
        addOption(QStringLiteral("DIV") + QString::number(spinBoxDiv->value()));
        if (spinBoxBcor->value() != 0)
            addOption(QStringLiteral("BCOR") + QString::number(spinBoxBcor->value())
                      + QStringLiteral("mm"));
    }
    // The option list closes on a line of its own, and the class table's entry follows the bracket
    // directly.
    text += QStringLiteral("\n               ]");

    // The same class index selects from the KOMA table or from the standard table, depending on
    // the snapshot's useKoma.
    const int documentClass = comboBoxClass->currentIndex();
    text += useKoma ? tableEntry(LatexTables::komaClasses, documentClass)
                    : tableEntry(LatexTables::standardClasses, documentClass);
    text += tableEntry(LatexTables::fontPackages, comboBoxFontFam->currentIndex());
    if (index)
        text += QStringLiteral(R"(\usepackage{makeidx})" "\n");
    return text;
}

QString PagoraApp::collectLang()
{
    // The language package entry and then the encoding package entry, both chosen by their combo
    // box's index and used exactly as the table holds them.
    return LatexTables::tableEntry(LatexTables::languagePackages, comboBoxLang->currentIndex())
            + LatexTables::tableEntry(LatexTables::encodingPackages,
                                      comboBoxEncoding->currentIndex());
}

QString PagoraApp::usePackages()
{
    QString text;
    bool hasCalc = false;
    bool hasGraphicx = false;
    bool hasSetspace = false;
    for (int row = 0; row < listBoxPkgLoad->count(); ++row) {
        const QString name = listBoxPkgLoad->item(row)->text();
        text += QStringLiteral(R"(\usepackage{)") + name + QStringLiteral("}\n");
        hasCalc = hasCalc || name == QLatin1String("calc");
        hasGraphicx = hasGraphicx || name == QLatin1String("graphicx");
        hasSetspace = hasSetspace || name == QLatin1String("setspace");
    }
    // The packages every document gets, unless the user loads them himself.
    if (!hasCalc)
        text += QStringLiteral(R"(\usepackage{calc})" "\n");
    if (!hasGraphicx)
        text += QStringLiteral(R"(\usepackage{graphicx})" "\n");

    // If the user loads setspace, the spacing command is written even for index 0. Otherwise
    // setspace is added only for a nonzero spacing whose command is non-empty, so spacing 0
    // without setspace adds nothing.
    const int spacing = comboBoxLSpacing->currentIndex();
    const QString command = LatexTables::tableEntry(LatexTables::spacingCommands, spacing);
    if (hasSetspace)
        text += command;
    else if (spacing != 0 && !command.isEmpty())
        text += QStringLiteral(R"(\usepackage{setspace})" "\n") + command;
    return text;
}

// Page style index 3 uses fancyhdr and index 4 uses scrheadings. Every other index takes its text
// from simplePageStyles. The caption layout follows only under KOMA.
QString PagoraApp::pageStyle()
{
    QString text = QStringLiteral("\n%---------------- Page style options ----------------\n\n");
    const int style = comboBoxPageStyle->currentIndex();
    if (style == 3) {
        text += QStringLiteral(R"(\usepackage{fancyhdr})" "\n"
                               R"(\pagestyle{fancy})" "\n");
        // Only Report and Book have chapters; elsewhere \chaptermark is undefined.
        const int documentClass = comboBoxClass->currentIndex();
        if (documentClass == 1 || documentClass == 2)
            text += QStringLiteral(R"(\renewcommand{\chaptermark}[1]{\markboth{\thechapter\ #1}{}})" "\n");
        // \sectionmark is redefined for every class, since every class has sections.
        text += QStringLiteral(R"(\renewcommand{\sectionmark}[1]{\markright{\thesection\ #1}{}})" "\n");
        text += QStringLiteral(R"(\fancyhf{})" "\n"
                               R"(\fancyhead[L]{\leftmark})" "\n"
                               R"(\fancyhead[R]{\thepage})" "\n");
    } else if (style == 4) {
        // scrlayer-scrpage is scrpage2's successor, with the same commands.
        text += QStringLiteral(R"(\usepackage[automark]{scrlayer-scrpage})" "\n"
                               R"(\pagestyle{scrheadings})" "\n");
        // Entries 2 to 13 are the two-sided layout, 14 to 19 the one-sided one.
        const int first = twoside ? 2 : 14;
        // headingSlots starts at 0, so entry - 2 maps the two-sided entries 2 to 13 onto slots 0
        // to 11 and the one-sided entries 14 to 19 onto slots 12 to 17.
        const int last = twoside ? 13 : 19;
        for (int entry = first; entry <= last; ++entry) {
            const QString opening = LatexTables::tableEntry(LatexTables::headingSlots, entry - 2);
            const QString code = headingOption(entry);
            // Code "1" writes an empty slot, "2" writes \pagemark and "3" writes \headmark, with
            // the closing brace added after each. Any other code, "0" included, writes nothing for
            // that slot.
            if (code == QLatin1String("1"))
                text += opening + QStringLiteral("}\n");
            else if (code == QLatin1String("2"))
                text += opening + QStringLiteral(R"(\pagemark)") + QStringLiteral("}\n");
            else if (code == QLatin1String("3"))
                text += opening + QStringLiteral(R"(\headmark)") + QStringLiteral("}\n");
        }
    } else {
        // Uses the same style index as the other branches, looked up in the simple page styles
        // table.
        text += LatexTables::tableEntry(LatexTables::simplePageStyles, style);
    }
    text += QStringLiteral("\n");
    if (useKoma)
        text += LatexTables::tableEntry(LatexTables::captionLayouts,
                                        comboBoxKCaptions->currentIndex());
    return text;
}

QString PagoraApp::customMacros()
{
    // When the box is checked, even an empty macro list still writes the heading and the blank
    // lines.
    if (!checkBoxMarkups->isChecked())
        return QString();
    return QStringLiteral("%-------------- Custom Markup Commands --------------\n\n")
            + customMarkup.join(QLatin1Char('\n')) + QStringLiteral("\n\n");
}

// Called only when the snapshot says PDF output. The pdfinfo block takes the title and author from
// the snapshot and writes them without changing them.
QString PagoraApp::pdfOptions()
{
    QString text = QStringLiteral("%---------------- PDF output options ----------------\n\n");
    text += QStringLiteral(R"(\pdfoutput=1)" "\n"
                           R"(\usepackage{thumbpdf})" "\n"
                           R"(\usepackage[bookmarks]{hyperref})" "\n");
    text += QStringLiteral(R"(\pdfimageresolution=300)" "\n");
    text += QStringLiteral(R"(\pdfcompresslevel=1)" "\n\n");
    text += QStringLiteral(R"(\pdfinfo{)" "\n");
    text += QStringLiteral("/Title(") + titleText + QStringLiteral(")\n");
    text += QStringLiteral("/Creator(TeX)\n");
    text += QStringLiteral("/Producer(PdfTeX)\n");
    text += QStringLiteral("/Author(") + authorText + QStringLiteral(")\n");
    // The current local time as fourteen digits after "D:", from the year down to the second.
    text += QStringLiteral("/CreationDate(D:")
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"))
            + QStringLiteral(")\n");
    // The subject carries the title; the information block closes on its line.
    text += QStringLiteral("/Subject(") + titleText + QStringLiteral(")}\n\n");
    text += QStringLiteral("%----------------------------------------------------\n\n");
    return text;
}

QString PagoraApp::pageOptions()
{
    QString text;
    // 0 is "default": leave LaTeX's value alone.
    if (spinBoxTocDepth->value() > 0)
        text += QStringLiteral(R"(\setcounter{tocdepth}{)") + QString::number(spinBoxTocDepth->value())
                + QStringLiteral("}\n");
    if (spinBoxFpf->value() > 0) {
        // The spin value is written after "0.", so 7 becomes 0.7 and 85 becomes 0.85. The same
        // fraction is used for the two-column float pages.
        const QString fraction = QString::number(spinBoxFpf->value());
        text += QStringLiteral(R"(\renewcommand{\floatpagefraction}{0.)") + fraction
                + QStringLiteral("}\n");
        text += QStringLiteral(R"(\renewcommand{\dblfloatpagefraction}{0.)") + fraction
                + QStringLiteral("}\n");
    }
    if (checkBoxSloppy->isChecked())
        text += QStringLiteral(R"(
% sloppy wordspacing:
\tolerance 1414
\hbadness 1414
\emergencystretch 1.5em
\hfuzz 0.3pt
\widowpenalty=10000
\vfuzz \hfuzz
\raggedbottom

)");
    return text;
}

// Writes \title, \author and \date. It also sets dateText, which titlePage() reads. Under KOMA
// with extended titles chosen, it adds the extra title commands.
QString PagoraApp::collectTitle()
{
    QString text;
    if (!titleText.isEmpty())
        text += QStringLiteral("\n" R"(\title{)") + titleText + QStringLiteral("}\n");
    else if (!radioButtonNTitle->isChecked())
        // Every title style but None typesets the title, so it needs an argument.
        text += QStringLiteral("\n" R"(\title{})" "\n");
    // An empty author writes no \author line at all, whatever the title style is.
    if (!authorText.isEmpty())
        text += QStringLiteral(R"(\author{)") + authorText + QStringLiteral("}\n");

    // A static date is written in the document's language. Otherwise \today lets LaTeX fill in the
    // date when the document is compiled.
    dateText = checkBoxStaticDate->isChecked() ? dateByLanguage(dateEdit->date())
                                               : QStringLiteral(R"(\today)");
    text += QStringLiteral(R"(\date{)") + dateText + QStringLiteral("}\n");

    if (useKoma && radioButtonETitle->isChecked()) {
        // Each command string already holds its opening brace, and an empty value writes no line.
        const auto addTitle = [&text](const QString &command, const QString &value) {
            if (!value.isEmpty())
                text += command + value + QStringLiteral("}\n");
        };
        addTitle(QStringLiteral(R"(\extratitle{)"), extraTitle);
        addTitle(QStringLiteral(R"(\titlehead{)"), titleHead);
        addTitle(QStringLiteral(R"(\subject{)"), subject);
        addTitle(QStringLiteral(R"(\publishers{)"), publisher);
        addTitle(QStringLiteral(R"(\thanks{)"), acknowledgment);
        addTitle(QStringLiteral(R"(\dedication{)"), dedication);
        // The back of the title page exists only in a two-sided document.
        if (comboBoxDuplex->currentIndex() == 1) {
            addTitle(QStringLiteral(R"(\uppertitleback{)"), backsideTop);
            addTitle(QStringLiteral(R"(\lowertitleback{)"), backsideBottom);
        }
        text += QStringLiteral("\n");
    }
    return text;
}

// Writes \maketitle for the plain, page and extended title styles. The custom style builds its own
// titlepage from the title, the author and dateText. After that come the table of contents and the
// lists of figures and tables that are checked.
QString PagoraApp::titlePage()
{
    QString text;
    if (radioButtonTitle->isChecked() || radioButtonPTitle->isChecked()
        || radioButtonETitle->isChecked())
        text += QStringLiteral(R"(\maketitle)" "\n");
    // Uses dateText as collectTitle() left it, so collectTitle() must run first.
    if (radioButtonCTitle->isChecked()) {
        text += QStringLiteral("%----------------- Custom title page ----------------\n\n");
        text += QStringLiteral(R"(\begin{titlepage}
  \vspace*{5cm}
  \Huge
  \noindent
  \textsl{\textbf{)") + titleText + QStringLiteral(R"(}}\\
  \rule{\textwidth}{1.5mm}
  \begin{flushright}
  \Large
  \textsl{\textbf{)") + authorText + QStringLiteral(R"(}}\\
  \large
  \textsl{)") + dateText + QStringLiteral(R"(}
  \end{flushright}
  \vfill
  \normalsize
\end{titlepage}
)");
    }
    // An article has no page break of its own after the title page.
    if ((radioButtonPTitle->isChecked() || radioButtonCTitle->isChecked())
        && comboBoxClass->currentIndex() == 0)
        text += QStringLiteral(R"(\newpage)" "\n");

    // These lists always follow in this order: contents, then figures, then tables.
    if (checkBoxToc->isChecked())
        text += QStringLiteral(R"(\tableofcontents)" "\n\n");
    if (checkBoxLof->isChecked())
        text += QStringLiteral(R"(\listoffigures)" "\n\n");
    if (checkBoxLot->isChecked())
        text += QStringLiteral(R"(\listoftables)" "\n\n");
    return text;
}
