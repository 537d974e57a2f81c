/*
 * Checks the document generator end to end by compiling its output with real TeX programs. Each
 * data row sets widgets on a PagoraApp through apply, collectString produces the LaTeX source,
 * saveDocument encodes it in the character set the row's encoding item declares, and run starts
 * latex or pdflatex (and bibtex for one row) in a temporary folder, failing with the end of the
 * log. compile covers option combinations, including heading options and macros taken from their
 * dialogs, typed line breaks and titles beyond ASCII. scannedPackages lets TexFileWalk find
 * package files with odd names, feeds them to the package list and checks that LaTeX still
 * compiles the result. A row is skipped when the TeX program it needs is not on the path.
 */
#include "generatoroptions.h"
#include "headingsdialog.h"
#include "markupdialog.h"
#include "modalscript.h"
#include "testmain.h"
#include "texfilewalk.h"
#include "titledlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <algorithm>
#include <utility>

// Runs real LaTeX on generated documents: together the rows use every item
// of every option at least once.

namespace {

// The character set each comboBoxEncoding item declares to inputenc.
const char *const charsets[9] = {"ISO-8859-1", "ISO-8859-2", "ISO-8859-3", "ISO-8859-4",
                                 "ISO-8859-9", "ISO-8859-15", "UTF-8", "windows-1252",
                                 "macintosh"};

// A second title line that each encoding can hold and LaTeX can typeset.
const char16_t *const titleLines[9] = {
    u"Gr\u00fc\u00dfe \u00e0 Zo\u00eb",                          // latin1
    u"\u0141\u00f3d\u017a \u017c\u00f3\u0142w",                  // latin2
    u"\u0108u \u015di \u011duas e\u0125on?",                     // latin3
    u"R\u012bga, \u0136ekava",                                   // latin4
    u"\u0130stanbul'da a\u011fa\u00e7",                          // latin5
    u"\u0152uvre de \u0160\u00e1rka",                            // latin9
    u"Gr\u00fc\u00dfe \u2013 \u0141\u00f3d\u017a",               // UTF8
    u"\u0152uvre na\u00efve \u0178",                             // ansinew
    u"Caf\u00e9, \u00c6sop, \u00f8re",                           // applemac
};

// The database written as refs.bib for the BibTeX row; it only has to parse, since the body cites
// nothing.
const char bibDatabase[] = R"(@book{knuth84,
  author = {Donald E. Knuth},
  title = {The {\TeX}book},
  publisher = {Addison-Wesley},
  year = {1984}
}
)";

// The heading options as the header and footer dialog returns them: every
// place gets one of the codes empty, page number and running head, shifted
// by rotation, so that three rotations put every code into every place.
QStringList dialogHeadings(bool twoside, int rotation, bool headLine, bool footLine)
{
    HeadingsDialog dialog;
    dialog.setTwoside(twoside);
    const auto boxes = dialog.placeBoxes();
    // Index 0 is never chosen here; with rotation 1, place 0 gets 2, place 1 gets 3 and place 2
    // gets 1, so over rotations 0 to 2 each place takes items 1, 2 and 3.
    for (int place = 0; place < int(boxes.size()); ++place)
        boxes[place]->setCurrentIndex(1 + (place + rotation) % 3);
    (twoside ? dialog.checkBoxHslD : dialog.checkBoxHsl)->setChecked(headLine);
    (twoside ? dialog.checkBoxFslD : dialog.checkBoxFsl)->setChecked(footLine);
    // The result is the same list form that the hand-written rows pass as "headingOptions".
    return dialog.getOptions();
}

// The custom markup dialog's default set of macros.
QStringList dialogDefaultMacros()
{
    MarkupDialog dialog;
    // Clicking the standard button fills the list with the defaults, so the row compiles exactly
    // what the dialog hands back rather than a copy written here.
    dialog.buttonStd->click();
    return dialog.getList();
}

// Truncate makes a rewrite replace older content; the result is true only when the open succeeds
// and the write count equals the data size.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

QString readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty string, which tail returns unchanged, so a
    // failure message still forms.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Latin-1 maps each byte to one character, so logs are shown whatever encoding the document
    // used.
    return QString::fromLatin1(file.readAll());
}

// The path of a file in the installed TeX tree, or an empty string.
QString kpsewhich(const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("kpsewhich"), {file});
    // A timeout after 20 seconds, a crash or a non-zero exit all give the empty string, which the
    // caller treats as not found.
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QString();
    // Trimming drops the trailing newline from the printed path so it can be passed to
    // QFile::copy.
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// The TeX program for the output format: pdflatex for PDF, latex for DVI;
// empty where it is not installed.
QString engineFor(bool pdf)
{
    // findExecutable searches the path; an empty result lets the test skip instead of fail.
    return QStandardPaths::findExecutable(pdf ? QStringLiteral("pdflatex") : QStringLiteral("latex"));
}

// Non-stop mode with halt-on-error makes TeX stop at its first error instead of prompting, so a
// broken document ends the run with a non-zero exit rather than a timeout; doc.tex is relative to
// the working directory that run sets.
const QStringList latexArguments{QStringLiteral("-interaction=nonstopmode"),
                                 QStringLiteral("-halt-on-error"), QStringLiteral("doc.tex")};

// Saves the document as doc.tex in dir, in the character set that its
// encoding item declares.
void saveDocument(const QString &dir, const QString &text, int encoding)
{
    // The caller must pass an encoding from 0 to 8; compile checks this range before calling.
    QStringEncoder encoder(charsets[encoding]);
    // QVERIFY here returns only from this helper, which is why callers check currentTestFailed
    // afterwards.
    QVERIFY2(encoder.isValid(), charsets[encoding]);
    const QByteArray data = encoder.encode(text);
    // The encoder flags an error when a character has no byte in the target set, so each
    // titleLines entry must fit the charset at the same index.
    QVERIFY2(!encoder.hasError(), charsets[encoding]);
    QVERIFY(writeFile(dir + QStringLiteral("/doc.tex"), data));
}

// Types text into an editor as a user does, every "\n" with Shift+Return,
// the key for a line break inside a paragraph.
void typeLines(QTextEdit *edit, const QString &text)
{
    // Clearing first makes the typed text replace whatever apply put in the editor.
    edit->clear();
    // For "Typed\ntitle" this clicks "Typed", then Shift+Return, then "title".
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(edit, lines.at(i));
    }
    // The editor holds the line separator the key inserts, not a new
    // paragraph.
    if (lines.size() > 1)
        QVERIFY(edit->document()->toRawText().contains(QChar::LineSeparator));
}

// Returns at most the last lines of text; for a 10-line log and 40 requested, qMax keeps the start
// at 0 and all 10 lines come back. A trailing newline counts as an empty last line.
QString tail(const QString &text, int lines)
{
    const QStringList all = text.split(QLatin1Char('\n'));
    return all.mid(qMax(0, all.size() - lines)).join(QLatin1Char('\n'));
}

} // namespace

// Each private slot ending in _data defines the rows that the slot of the same name runs once per
// row.
class TestLatex : public QObject
{
    Q_OBJECT

private slots:
    void compile_data();
    void compile();
    void scannedPackages_data();
    void scannedPackages();

private:
    // Runs one program in the document's folder; on failure the message
    // holds the end of the log.
    bool run(const QString &program, const QStringList &arguments, const QString &dir,
             const QString &logFile, QString *message);
};

// Returns true only on a normal exit with code 0; otherwise fills *message, which must not be
// null.
bool TestLatex::run(const QString &program, const QStringList &arguments, const QString &dir,
                    const QString &logFile, QString *message)
{
    QProcess process;
    // TeX reads doc.tex and writes its log and output relative to this folder, so every row's
    // files stay inside its own temporary directory.
    process.setWorkingDirectory(dir);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Whatever TeX caches goes to the temporary folder, not the home folder.
    environment.insert(QStringLiteral("TEXMFVAR"), dir + QStringLiteral("/texmf-var"));
    environment.insert(QStringLiteral("TEXMFCONFIG"), dir + QStringLiteral("/texmf-config"));
    process.setProcessEnvironment(environment);
    // Merged channels leave one output stream; the log file, not this output, is what the message
    // quotes.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Closing standard input gives end of file to any program that tries to read the terminal,
    // instead of leaving it waiting.
    process.closeWriteChannel();
    // Three minutes per run; on timeout the process is killed and waited for so that it has ended
    // before QProcess goes out of scope.
    if (!process.waitForFinished(180000)) {
        process.kill();
        process.waitForFinished();
        *message = program + QStringLiteral(" did not finish");
        return false;
    }
    // A crash counts as failure even if its exit code happens to be 0.
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    *message = program + QStringLiteral(" exited with ") + QString::number(process.exitCode())
            + QStringLiteral("; end of ") + logFile + QStringLiteral(":\n")
            + tail(readFile(dir + QLatin1Char('/') + logFile), 40);
    // The message ends with the last 40 lines of the named log, for example doc.log for TeX or
    // doc.blg for BibTeX.
    return false;
}

void TestLatex::compile_data()
{
    // Options holds widget names mapped to values for apply, plus a few keys that compile takes
    // out first; runBibtex adds the BibTeX pass.
    QTest::addColumn<Options>("options");
    QTest::addColumn<bool>("runBibtex");

    // The eight extended title texts, shared by two rows through with.
    const Options extended{{"extraTitle", "Extra title"}, {"titleHead", "Title head"},
                           {"subject", "Subject"}, {"publisher", "Publisher"},
                           {"acknowledgment", "With thanks"}, {"dedication", "For Ann"},
                           {"backsideTop", "Back top"}, {"backsideBottom", "Back bottom"}};
    // Takes the base by value and returns the merged copy, so extended stays unchanged for the
    // next row.
    const auto with = [](Options options, const Options &more) {
        options.insert(more);
        return options;
    };
    // Both separator lines and every place code in both layouts.
    const QStringList headings{"1", "1", "1", "2", "3", "0", "3", "2", "1", "0",
                               "2", "3", "1", "2", "1", "2", "3", "0", "2", "3"};

    // Combo values are item indices; comboBoxEncoding also indexes charsets and titleLines, so 0
    // is saved as ISO-8859-1 with the latin1 title line.
    QTest::addRow("scrartcl, A4, 10pt, CM, DVI, English, latin1, empty, Title")
            << Options{{"checkBoxKoma", true}, {"comboBoxClass", 0}, {"comboBoxPaper", 0},
                       {"comboBoxFontSize", 0}, {"comboBoxFontFam", 0}, {"comboBoxOutputFormat", 0},
                       {"comboBoxLang", 0}, {"comboBoxEncoding", 0}, {"comboBoxPageStyle", 0},
                       {"radioButtonTitle", true}, {"comboBoxLSpacing", 0}, {"comboBoxKCaptions", 0},
                       {"comboBoxHeadingSize", 0}}
            << false;
    QTest::addRow("scrreprt, A5, 11pt, Times, PDF, German, latin2, plain, title page")
            << Options{{"checkBoxKoma", true}, {"comboBoxClass", 1}, {"comboBoxPaper", 1},
                       {"comboBoxFontSize", 1}, {"comboBoxFontFam", 1}, {"comboBoxOutputFormat", 1},
                       {"comboBoxLang", 1}, {"comboBoxEncoding", 1}, {"comboBoxPageStyle", 1},
                       {"radioButtonPTitle", true}, {"comboBoxLSpacing", 1}, {"comboBoxKCaptions", 1},
                       {"comboBoxHeadingSize", 1}, {"comboBoxColumns", 1}, {"checkBoxStaticDate", true}}
            << false;
    // Two-sided landscape with a custom title page and a static date, in DVI.
    QTest::addRow("scrbook, B5, 12pt, Palatino, DVI, French, latin3, headings, custom title page")
            << Options{{"checkBoxKoma", true}, {"comboBoxClass", 2}, {"comboBoxPaper", 2},
                       {"comboBoxFontSize", 2}, {"comboBoxFontFam", 2}, {"comboBoxOutputFormat", 0},
                       {"comboBoxLang", 2}, {"comboBoxEncoding", 2}, {"comboBoxPageStyle", 2},
                       {"radioButtonCTitle", true}, {"comboBoxLSpacing", 2}, {"comboBoxKCaptions", 2},
                       {"comboBoxHeadingSize", 2}, {"comboBoxDuplex", 1}, {"comboBoxOrient", 1},
                       {"checkBoxStaticDate", true}}
            << false;
    // Without KOMA the class indices select the standard classes; the package list loads setspace
    // beside the line spacing option.
    QTest::addRow("article, executive, Helvetica, PDF, latin4, fancy, landscape, setspace loaded")
            << Options{{"checkBoxKoma", false}, {"comboBoxClass", 0}, {"comboBoxPaper", 3},
                       {"comboBoxFontSize", 0}, {"comboBoxFontFam", 3}, {"comboBoxOutputFormat", 1},
                       {"comboBoxLang", 0}, {"comboBoxEncoding", 3}, {"comboBoxPageStyle", 3},
                       {"radioButtonTitle", true}, {"comboBoxLSpacing", 0}, {"comboBoxOrient", 1},
                       {"listBoxPkgLoad", QStringList{"setspace", "amsmath"}}}
            << false;
    QTest::addRow("report, legal, AvantGarde, DVI, German, latin5, fancy, title page")
            << Options{{"checkBoxKoma", false}, {"comboBoxClass", 1}, {"comboBoxPaper", 4},
                       {"comboBoxFontSize", 1}, {"comboBoxFontFam", 4}, {"comboBoxOutputFormat", 0},
                       {"comboBoxLang", 1}, {"comboBoxEncoding", 4}, {"comboBoxPageStyle", 3},
                       {"radioButtonPTitle", true}, {"comboBoxLSpacing", 1},
                       {"listBoxPkgLoad", QStringList{"setspace"}}}
            << false;
    // Page style 4 with the fixed headings list, two-sided, in a standard class.
    QTest::addRow("book, letter, Bookman, PDF, French, latin9, two-sided scrheadings")
            << Options{{"checkBoxKoma", false}, {"comboBoxClass", 2}, {"comboBoxPaper", 5},
                       {"comboBoxFontSize", 2}, {"comboBoxFontFam", 5}, {"comboBoxOutputFormat", 1},
                       {"comboBoxLang", 2}, {"comboBoxEncoding", 5}, {"comboBoxPageStyle", 4},
                       {"comboBoxDuplex", 1}, {"headingOptions", headings},
                       {"radioButtonCTitle", true}, {"comboBoxLSpacing", 2},
                       {"listBoxPkgLoad", QStringList{"graphicx", "setspace", "calc"}}}
            << false;
    // The first custom macro line carries a trailing TeX comment, which must still leave a valid
    // preamble.
    QTest::addRow("scrartcl, NewCenturySchoolbook, DVI, UTF8, one-sided scrheadings, extended titles")
            << with(extended,
                    {{"checkBoxKoma", true}, {"comboBoxClass", 0}, {"comboBoxPaper", 0},
                     {"comboBoxFontSize", 1}, {"comboBoxFontFam", 6}, {"comboBoxOutputFormat", 0},
                     {"comboBoxLang", 0}, {"comboBoxEncoding", 6}, {"comboBoxPageStyle", 4},
                     {"comboBoxDuplex", 0}, {"headingOptions", headings}, {"radioButtonETitle", true},
                     {"comboBoxKCaptions", 3}, {"checkBoxMarkups", true},
                     {"customMarkup", QStringList{"\\newcommand*{\\figref}[1]{figure~\\ref{#1}}   % figure",
                                                  "\\newcommand*{\\tabref}[1]{table~\\ref{#1}}"}}})
            << false;
    // Fancy page style with extended titles on a two-sided book in ansinew.
    QTest::addRow("scrbook, PDF, ansinew, fancy, two-sided extended titles")
            << with(extended,
                    {{"checkBoxKoma", true}, {"comboBoxClass", 2}, {"comboBoxPaper", 5},
                     {"comboBoxFontFam", 1}, {"comboBoxOutputFormat", 1}, {"comboBoxLang", 1},
                     {"comboBoxEncoding", 7}, {"comboBoxPageStyle", 3}, {"comboBoxDuplex", 1},
                     {"radioButtonETitle", true}, {"comboBoxHeadingSize", 0}})
            << false;
    // The only row that runs BibTeX; compile checks for the "plain" style chosen here in doc.blg.
    QTest::addRow("scrreprt, executive, DVI, applemac, BibTeX, index, all lists")
            << Options{{"checkBoxKoma", true}, {"comboBoxClass", 1}, {"comboBoxOutputFormat", 0},
                       {"comboBoxPaper", 3}, {"comboBoxLang", 0}, {"comboBoxEncoding", 8}, {"radioButtonNTitle", true},
                       {"checkBoxToc", true}, {"checkBoxLof", true}, {"checkBoxLot", true},
                       {"checkBoxIndex", true}, {"checkBoxBiblio", true}, {"radioButtonBibtex", true},
                       {"comboBoxBibSty", "plain"}, {"checkBoxListsToc", true},
                       {"checkBoxIdxToc", true}, {"checkBoxBibToc", true}, {"spinBoxTocDepth", 2},
                       {"spinBoxFpf", 7}, {"checkBoxSloppy", true}, {"spinBoxDiv", 12},
                       {"spinBoxBcor", 8}}
            << true;
    // The bibliography is written into the document, so no BibTeX pass is needed.
    QTest::addRow("scrartcl, legal, PDF, inline bibliography, index, all lists")
            << Options{{"checkBoxKoma", true}, {"comboBoxClass", 0}, {"comboBoxOutputFormat", 1},
                       {"comboBoxPaper", 4}, {"comboBoxEncoding", 0}, {"radioButtonTitle", true},
                       {"checkBoxToc", true}, {"checkBoxLof", true}, {"checkBoxLot", true},
                       {"checkBoxIndex", true}, {"checkBoxBiblio", true}, {"radioButtonThebib", true},
                       {"checkBoxListsToc", true}, {"checkBoxIdxToc", true}, {"checkBoxBibToc", true},
                       {"spinBoxTocDepth", 4}, {"spinBoxFpf", 1}, {"checkBoxSloppy", true}}
            << false;
    // Two columns together with lists, index and inline bibliography in a standard article.
    QTest::addRow("article, DVI, inline bibliography, index, lists, two columns")
            << Options{{"checkBoxKoma", false}, {"comboBoxClass", 0}, {"comboBoxOutputFormat", 0},
                       {"comboBoxEncoding", 6}, {"radioButtonTitle", true}, {"comboBoxColumns", 1},
                       {"checkBoxToc", true}, {"checkBoxLof", true}, {"checkBoxLot", true},
                       {"checkBoxIndex", true}, {"checkBoxBiblio", true}, {"radioButtonThebib", true},
                       {"spinBoxTocDepth", 1}}
            << false;
    // Custom title page with index and inline bibliography in a standard book.
    QTest::addRow("book, PDF, inline bibliography, custom title page, index")
            << Options{{"checkBoxKoma", false}, {"comboBoxClass", 2}, {"comboBoxOutputFormat", 1},
                       {"comboBoxEncoding", 0}, {"radioButtonCTitle", true}, {"checkBoxToc", true},
                       {"checkBoxIndex", true}, {"checkBoxBiblio", true}, {"radioButtonThebib", true}}
            << false;
    // Landscape two-sided scrheadings in a report class with the fixed headings list.
    QTest::addRow("scrreprt, PDF, two-sided scrheadings, landscape")
            << Options{{"checkBoxKoma", true}, {"comboBoxClass", 1}, {"comboBoxOutputFormat", 1},
                       {"comboBoxEncoding", 6}, {"comboBoxPageStyle", 4}, {"comboBoxDuplex", 1},
                       {"comboBoxOrient", 1}, {"headingOptions", headings}, {"radioButtonTitle", true},
                       {"comboBoxKCaptions", 3}, {"checkBoxToc", true}}
            << false;
    // The header and footer dialog's results, each document with latex
    // and pdflatex.
    for (const bool twoside : {false, true}) {
        // Two layouts, three rotations and two formats make twelve rows; comboBoxClass follows
        // rotation so all three classes appear.
        for (int rotation = 0; rotation < 3; ++rotation) {
            // Both lines, none and one of them, on either side.
            const bool headLine = twoside ? rotation != 1 : rotation == 1;
            const bool footLine = twoside ? rotation == 0 : rotation != 0;
            // Format 0 is DVI through latex and 1 is PDF through pdflatex.
            for (const int format : {0, 1}) {
                // dialogHeadings builds a dialog while the data is collected, so each row carries
                // the list the dialog returned.
                QTest::addRow("scrheadings from the dialog, %s, codes shifted by %d, lines %s/%s, %s",
                              twoside ? "two-sided" : "one-sided", rotation,
                              headLine ? "head" : "-", footLine ? "foot" : "-",
                              format ? "PDF" : "DVI")
                    << Options{{"checkBoxKoma", true}, {"comboBoxClass", rotation},
                               {"comboBoxOutputFormat", format}, {"comboBoxEncoding", 6},
                               {"comboBoxPageStyle", 4}, {"comboBoxDuplex", twoside ? 1 : 0},
                               {"headingOptions", dialogHeadings(twoside, rotation, headLine, footLine)},
                               {"radioButtonPTitle", true}, {"checkBoxToc", true}}
                    << false;
            }
        }
    }
    // The custom markup dialog's default macros, used in the body.
    const QString macroUse = QStringLiteral(
        "In \\FigT\\ and \\FigsT\\ (\\FigB\\ 1), \\TabT\\ and \\TabsT\\ (\\TabB\\ 2).\n");
    // macroUse becomes the body, which compile inserts before \end{document}, so LaTeX expands
    // each default macro rather than just defining it.
    for (const int format : {0, 1})
        QTest::addRow("default custom macros, %s", format ? "PDF" : "DVI")
            << Options{{"checkBoxKoma", true}, {"comboBoxClass", 0}, {"comboBoxOutputFormat", format},
                       {"comboBoxEncoding", 0}, {"radioButtonTitle", true}, {"checkBoxMarkups", true},
                       {"customMarkup", dialogDefaultMacros()}, {"body", macroUse}}
            << false;
    // All eight extended title texts, of several lines, on a two-sided
    // title page that has a back.
    const Options extendedLines{
        {"extraTitle", "Extra title\nsecond line"}, {"titleHead", "Institute of Examples\nDepartment"},
        {"subject", "Subject\nof the work"}, {"publisher", "Publisher\nCity"},
        {"acknowledgment", "With thanks\nto all"}, {"dedication", "For Ann\nand Bob"},
        {"backsideTop", "Back top\nsecond line"}, {"backsideBottom", "Back bottom\nsecond line"}};
    // Every text holds a newline, so each extended title field is compiled with a line break.
    for (const int format : {0, 1})
        QTest::addRow("all eight extended titles, two-sided, %s", format ? "PDF" : "DVI")
            << with(extendedLines,
                    {{"checkBoxKoma", true}, {"comboBoxClass", 1}, {"comboBoxOutputFormat", format},
                     {"comboBoxEncoding", 6}, {"comboBoxDuplex", 1}, {"radioButtonETitle", true}})
            << false;
    // A no-break space typed into the title reaches LaTeX as one.
    QTest::addRow("no-break space in the title, latin1, DVI")
            << Options{{"checkBoxKoma", true}, {"comboBoxEncoding", 0}, {"comboBoxOutputFormat", 0},
                       {"radioButtonTitle", true}, {"title", QStringLiteral(u"Dr.\u00a0No")}}
            << false;
    // The same no-break space title as the row above, through a standard class, UTF-8 and
    // pdflatex.
    QTest::addRow("no-break space in the title, UTF8, PDF")
            << Options{{"checkBoxKoma", false}, {"comboBoxEncoding", 6}, {"comboBoxOutputFormat", 1},
                       {"radioButtonPTitle", true}, {"title", QStringLiteral(u"Dr.\u00a0No")}}
            << false;
    // Line breaks typed with Shift+Return, in the title and in an extended
    // title through its form, are line breaks in a Latin-1 file.
    QTest::addRow("Shift+Return in the title and the subject, latin1, DVI")
            << Options{{"checkBoxKoma", true}, {"comboBoxEncoding", 0}, {"comboBoxOutputFormat", 0},
                       {"radioButtonETitle", true}, {"typedTitle", "Typed\ntitle"},
                       {"typedSubject", "Typed\nsubject"}}
            << false;
    // Two-sided fancy pages with no title, A5 and 12pt, in DVI.
    QTest::addRow("scrartcl, A5, 12pt, DVI, fancy, two-sided, no title")
            << Options{{"checkBoxKoma", true}, {"comboBoxClass", 0}, {"comboBoxOutputFormat", 0},
                       {"comboBoxPaper", 1}, {"comboBoxFontSize", 2}, {"comboBoxEncoding", 0},
                       {"comboBoxPageStyle", 3}, {"comboBoxDuplex", 1}, {"radioButtonNTitle", true}, {"comboBoxLSpacing", 2}}
            << false;
}

void TestLatex::compile()
{
    // Removing the test-only keys with take leaves only entries that name widgets for apply.
    QFETCH(Options, options);
    QFETCH(bool, runBibtex);
    // Text for the body, which the program leaves empty.
    const QString body = options.take(QStringLiteral("body")).toString();
    // A title of the row's own in place of the one of two lines below.
    const QString title = options.take(QStringLiteral("title")).toString();
    // Texts typed into the title and into the subject's editor of the
    // extended titles, each "\n" with Shift+Return.
    const QString typedTitle = options.take(QStringLiteral("typedTitle")).toString();
    const QString typedSubject = options.take(QStringLiteral("typedSubject")).toString();

    // Only item 1 means PDF; any other value, or a missing key, falls back to latex.
    const bool pdf = options.value(QStringLiteral("comboBoxOutputFormat")).toInt() == 1;
    const QString engine = engineFor(pdf);
    if (engine.isEmpty())
        QSKIP(pdf ? "pdflatex is not installed" : "latex is not installed");
    const QString bibtex = QStandardPaths::findExecutable(QStringLiteral("bibtex"));
    if (runBibtex && bibtex.isEmpty())
        QSKIP("bibtex is not installed");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const int encoding = options.value(QStringLiteral("comboBoxEncoding")).toInt();
    // Guards the indexing of charsets and titleLines below.
    QVERIFY(encoding >= 0 && encoding < 9);

    PagoraApp app;
    // The row's options go in first; the fixed title and author then overwrite whatever they set.
    apply(app, options);
    // A title of two lines, the second one beyond ASCII.
    apply(app, Options{{"textEditTitle", QStringLiteral("A test document\n")
                                                 + QString::fromUtf16(titleLines[encoding])},
                       {"lineEditAuthor", QString::fromUtf16(titleLines[encoding])}});
    // A row's own title replaces the two-line one, so the check below can match it exactly.
    if (!title.isEmpty())
        apply(app, Options{{"textEditTitle", title}});
    if (!typedTitle.isEmpty())
        typeLines(app.textEditTitle, typedTitle);
    // The extended titles form is modal, so the script acts inside it: it types the subject and
    // clicks OK, and an empty log with no steps left shows the form opened and the script ran.
    if (!typedSubject.isEmpty()) {
        ModalScript modalScript({script::onDialog<TitleDlg>([&](TitleDlg *form, QStringList &) {
            typeLines(form->editSubject, typedSubject);
            form->buttonOk->click();
        })});
        Access::extendedTitles(app);
        QCOMPARE(modalScript.log, QStringList());
        QCOMPARE(modalScript.stepsLeft(), 0);
    }
    // The database path is absolute, since the document names it for BibTeX to find.
    if (runBibtex) {
        QVERIFY(writeFile(dir.filePath(QStringLiteral("refs.bib")), bibDatabase));
        apply(app, Options{{"lineEditBibDb", dir.filePath(QStringLiteral("refs.bib"))}});
    }
    // Failures inside apply, typeLines or writeFile only leave those helpers; this stops the row
    // before compiling.
    if (QTest::currentTestFailed())
        return;
    QString text = app.collectString();
    // The title must reach \title{} unchanged; for the typed rows the line separator entered by
    // Shift+Return has to come out as "\n".
    if (!title.isEmpty())
        QVERIFY2(text.contains(QStringLiteral("\\title{") + title + QLatin1Char('}')), qPrintable(text));
    if (!typedTitle.isEmpty())
        QVERIFY2(text.contains(QStringLiteral("\\title{") + typedTitle + QLatin1Char('}')),
                 qPrintable(text));
    if (!typedSubject.isEmpty())
        QVERIFY2(text.contains(QStringLiteral("\\subject{") + typedSubject + QLatin1Char('}')),
                 qPrintable(text));
    // The body goes just before \end{document}, and the check ensures the replace has something to
    // match.
    if (!body.isEmpty()) {
        QVERIFY(text.contains(QLatin1String("\\end{document}")));
        text.replace(QLatin1String("\\end{document}"), body + QLatin1String("\\end{document}"));
    }

    saveDocument(dir.path(), text, encoding);
    if (QTest::currentTestFailed())
        return;
    QString message;
    // The first TeX run must succeed for every row; it also writes doc.aux, which BibTeX reads.
    QVERIFY2(run(engine, latexArguments, dir.path(), QStringLiteral("doc.log"), &message),
             qPrintable(message));

    if (runBibtex) {
        // The body cites nothing, so BibTeX complains about that; it must
        // still find the style and the database the document names.
        run(bibtex, {QStringLiteral("doc")}, dir.path(), QStringLiteral("doc.blg"), &message);
        const QString blg = readFile(dir.filePath(QStringLiteral("doc.blg")));
        QVERIFY2(blg.contains(QLatin1String("The style file: plain.bst")), qPrintable(blg));
        QVERIFY2(blg.contains(QLatin1String("Database file #1: ")), qPrintable(blg));
        QVERIFY2(!blg.contains(QLatin1String("I couldn't open")), qPrintable(blg));
        // With doc.bbl present, the second TeX run reads the generated bibliography, so it must
        // compile as well.
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("doc.bbl"))));
        QVERIFY2(run(engine, latexArguments, dir.path(), QStringLiteral("doc.log"), &message),
                 qPrintable(message));
    }
}

void TestLatex::scannedPackages_data()
{
    // Two rows vary encoding, output format and language so the package lines meet different
    // preambles.
    QTest::addColumn<Options>("options");

    QTest::addRow("latin1, DVI, German")
        << Options{{"comboBoxEncoding", 0}, {"comboBoxOutputFormat", 0}, {"comboBoxLang", 1}};
    QTest::addRow("UTF8, PDF, French")
        << Options{{"comboBoxEncoding", 6}, {"comboBoxOutputFormat", 1}, {"comboBoxLang", 2}};
}

void TestLatex::scannedPackages()
{
    QFETCH(Options, options);

    const bool pdf = options.value(QStringLiteral("comboBoxOutputFormat")).toInt() == 1;
    const QString engine = engineFor(pdf);
    if (engine.isEmpty())
        QSKIP(pdf ? "pdflatex is not installed" : "latex is not installed");

    // The document's folder is the scanned tree, where TeX looks first: real
    // packages under odd names that LaTeX loads, and empty ones whose names
    // would break the preamble or the stored package list.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::pair<const char *, const char *> copies[] = {
        {"xspace", "my_pkg"}, {"afterpage", "x-y"}, {"verbatim", "1.2"},
        {"ifthen", "at@if+then="}, {"multicol", "(multi)col!"}, {"enumerate", "q'uote:&]?*"},
    };
    QStringList loadable;
    for (const auto &[package, name] : copies) {
        const QString installed = kpsewhich(QLatin1String(package) + QStringLiteral(".sty"));
        // If any source package is missing, the whole row is skipped, since the final comparison
        // expects all six.
        if (installed.isEmpty())
            QSKIP("kpsewhich does not find the packages to copy");
        QVERIFY(QFile::copy(installed, dir.filePath(QLatin1String(name) + QStringLiteral(".sty"))));
        loadable << QLatin1String(name);
    }
    // Empty package files whose names hold TeX specials, commas, spaces, non-ASCII or a shell
    // variable; the final comparison requires the walk to leave each of them out.
    for (const QString &name : {QStringLiteral("per%cent"), QStringLiteral("a,b"),
                                QStringLiteral("x}\\input{y}%"), QStringLiteral("semi;colon"),
                                QStringLiteral("two words"), QStringLiteral("caf\u00e9"),
                                QStringLiteral("$HOME")})
        QVERIFY(writeFile(dir.filePath(name + QStringLiteral(".sty")), QByteArray()));

    QStringList scanned;
    TexFileWalk::Callbacks callbacks;
    // Collects names in the order the walk reports them; the callback returns true for each one.
    callbacks.found = [&scanned](const QString &name) {
        scanned << name;
        return true;
    };
    TexFileWalk::walk(dir.path(), QStringLiteral("sty"), callbacks);

    PagoraApp app;
    apply(app, options);
    // The scanned names replace any package list that the row's options set.
    apply(app, Options{{"listBoxPkgLoad", scanned}});
    if (QTest::currentTestFailed())
        return;
    const QString text = app.collectString();
    for (const QString &name : scanned)
        QVERIFY2(text.contains(QStringLiteral("\\usepackage{") + name + QStringLiteral("}\n")),
                 qPrintable(name));

    saveDocument(dir.path(), text, options.value(QStringLiteral("comboBoxEncoding")).toInt());
    if (QTest::currentTestFailed())
        return;
    QString message;
    // TeX finds the copies because the document's folder is its working directory, so every odd
    // name must load as a real package.
    QVERIFY2(run(engine, latexArguments, dir.path(), QStringLiteral("doc.log"), &message),
             qPrintable(message));
    // And none of the loadable ones was left out.
    std::sort(loadable.begin(), loadable.end());
    // Comparing against the sorted list requires the walk to report exactly the six loadable
    // names, in sorted order.
    QCOMPARE(scanned, loadable);
}

PAGORA_TEST_MAIN(TestLatex)
#include "tst_latex.moc"
