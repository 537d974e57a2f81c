/*
 * Checks the LaTeX text PagoraApp builds, one generator section at a time and as whole documents.
 * Most slots feed rows of an Options map into runCase, which presets the date field, applies the
 * options to a fresh PagoraApp and compares one generator member function, called through a member
 * pointer, with the expected text exactly. Whole documents from collectString() are compared with
 * files under the test data folder after @DATE@ is replaced and the PDF creation stamp is masked.
 * Other tests check the order of sections, the members collectString() fills as a snapshot, and
 * the width of rule lines. systemLocale reruns some slots in a child process under other system
 * locales.
 */
#include "childprocess.h"
#include "generatoroptions.h"
#include "testmain.h"
#include "titletexts.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

using Generator = QString (PagoraApp::*)();

namespace {

// The date the date field holds in every case; a one-digit day shows that
// the day has no leading zero. The month names are the document's
// language's, whatever the system locale is.
const QDate fieldDate(2024, 3, 5);
// The expected renderings of fieldDate in each document language: month first in English, a period
// after the day in German, the month in lower case in French. The Christmas pair does the same for
// rows that set the date field themselves.
const QString englishDate = QStringLiteral("March 5, 2024");
const QString germanDate = QStringLiteral("5. März 2024");
const QString frenchDate = QStringLiteral("5 mars 2024");
const QDate christmas(2023, 12, 25);
const QString englishChristmas = QStringLiteral("December 25, 2023");
const QString frenchChristmas = QStringLiteral("25 décembre 2023");

// Replaces every @DATE@ in the expected file; the text is taken by value, so the caller's string
// is untouched.
QString withDate(QString text, const QString &date)
{
    return text.replace(QStringLiteral("@DATE@"), date);
}

// An unreadable or missing file gives an empty string, which documents() rejects with QVERIFY2
// instead of comparing against nothing.
QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The opening two lines of the comment header; pageStyleHeading begins with a blank line and
// endMarker ends with one, as the generator writes them.
const QString header = QStringLiteral("%----------------------------------------------------\n%\n");
const QString pageStyleHeading =
        QStringLiteral("\n%---------------- Page style options ----------------\n\n");
const QString endMarker =
        QStringLiteral("%---------------- End of the document ---------------\n\n");

} // namespace

// Each generator slot is a one-line call to runCase with the PagoraApp member function to test;
// its _data slot supplies the rows for it.
class TestGenerator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void commentHeader_data();
    void commentHeader() { runCase(&PagoraApp::commentHeader); }
    void documentClass_data();
    void documentClass() { runCase(&PagoraApp::documentClass); }
    void collectLang_data();
    void collectLang() { runCase(&PagoraApp::collectLang); }
    void usePackages_data();
    void usePackages() { runCase(&PagoraApp::usePackages); }
    void pageStyle_data();
    void pageStyle() { runCase(&PagoraApp::pageStyle); }
    void customMacros_data();
    void customMacros() { runCase(&PagoraApp::customMacros); }
    void pageOptions_data();
    void pageOptions() { runCase(&PagoraApp::pageOptions); }
    void collectTitle_data();
    void collectTitle();
    void titlePage_data();
    void titlePage() { runCase(&PagoraApp::titlePage); }

    void pdfOptions_data();
    void pdfOptions();

    void documents_data();
    void documents();
    void documentOrder_data();
    void documentOrder();
    void snapshotMembers();
    void titleTextAsTyped_data();
    void titleTextAsTyped();
    void sectionHeadingsHaveFullWidth();

    void systemLocale_data();
    void systemLocale();

private:
    void runCase(Generator generator);
};

// Runs once before any test, so a failed locale check here stops the whole run before the first
// case.
void TestGenerator::initTestCase()
{
    childprocess::verifyLocale();
}

// Every case table has the columns "options" and "expected".
static void addColumns()
{
    // The row data in each _data slot must follow this column order: options first, expected text
    // second.
    QTest::addColumn<Options>("options");
    QTest::addColumn<QString>("expected");
}

// Shared body of the plain generator tests: fetch the row, build the app, call the given member
// function and compare.
void TestGenerator::runCase(Generator generator)
{
    QFETCH(Options, options);
    QFETCH(QString, expected);

    PagoraApp app;
    // The date is set before apply(), so rows that set "dateEdit" themselves override it.
    app.dateEdit->setDate(fieldDate);
    apply(app, options);
    // apply() reports problems as test failures; returning here keeps the comparison from adding a
    // second failure for the same cause.
    if (QTest::currentTestFailed())
        return;
    // The member pointer is called on this app instance, so each slot tests a different generator
    // function with the same setup.
    QCOMPARE((app.*generator)(), expected);
}

void TestGenerator::commentHeader_data()
{
    addColumns();
    // The tail follows the date line and is the same in every row.
    const QString tail = QStringLiteral(
            "\n%\n%----------------------------------------------------\n"
            "% Created with Pagora 1.1.1\n"
            "%----------------------------------------------------\n\n");

    // With no title or author the labels keep their trailing spaces: "% Title:  " stays ten
    // characters with nothing after it.
    QTest::addRow("empty title and author keep their blanks")
            << Options{}
            << header + QStringLiteral("% Title:  \n% Author: \n% Date:   ") + englishDate + tail;
    QTest::addRow("English date")
            << Options{{"titleText", "A Report"}, {"authorText", "Ann Smith"}}
            << header + QStringLiteral("% Title:  A Report\n% Author: Ann Smith\n% Date:   ")
                    + englishDate + tail;
    // comboBoxLang index 1 is German and index 2 French, as the expected dates show.
    QTest::addRow("German date")
            << Options{{"comboBoxLang", 1}}
            << header + QStringLiteral("% Title:  \n% Author: \n% Date:   ") + germanDate + tail;
    QTest::addRow("French date in lower case")
            << Options{{"comboBoxLang", 2}}
            << header + QStringLiteral("% Title:  \n% Author: \n% Date:   ") + frenchDate + tail;
    // The comment header shows the date field's value whether or not the static date is on.
    QTest::addRow("date field used without static date")
            << Options{{"checkBoxStaticDate", false}, {"dateEdit", christmas}}
            << header + QStringLiteral("% Title:  \n% Author: \n% Date:   ")
                    + englishChristmas + tail;
    QTest::addRow("date field used with static date")
            << Options{{"checkBoxStaticDate", true}, {"dateEdit", christmas}}
            << header + QStringLiteral("% Title:  \n% Author: \n% Date:   ")
                    + englishChristmas + tail;
    // Each further title line is prefixed with "%" and nine spaces, ten characters in all, the
    // same width as "% Title:  ", so the lines line up under the first.
    QTest::addRow("every further title line stays a comment")
            << Options{{"titleText", "Line one\nLine two"}}
            << header + QStringLiteral("% Title:  Line one\n%         Line two\n% Author: \n% Date:   ")
                    + englishDate + tail;
    // "One\n\nThree\n" splits into four lines, One, empty, Three, empty, and each one after the
    // first gets the ten-character comment prefix.
    QTest::addRow("empty title lines and a final line break stay comments")
            << Options{{"titleText", "One\n\nThree\n"}}
            << header
                    + QStringLiteral("% Title:  One\n%         \n%         Three\n%         \n"
                                     "% Author: \n% Date:   ")
                    + englishDate + tail;
    // Inside a comment the title and author are written unchanged: the percent sign, braces,
    // ampersand and backslash stay as typed.
    QTest::addRow("title and author unescaped")
            << Options{{"titleText", "50% of {x} & \\y"}, {"authorText", "M\u00fcller & Co."}}
            << header + QStringLiteral("% Title:  50% of {x} & \\y\n% Author: M\u00fcller & Co.\n% Date:   ")
                    + englishDate + tail;
}

// Each class option stands on its own line behind fifteen spaces, the length of "\documentclass[",
// with a comma after every option but the last; "]{class}" and a blank line follow, then any font
// packages, then makeidx.
void TestGenerator::documentClass_data()
{
    addColumns();

    const Options koma{{"useKoma", true}};
    // With KOMA-Script the class options end with headinclude, footexclude and DIVn, plus BCORnmm
    // only when the binding correction is nonzero, as the BCOR 0 here shows.
    QTest::addRow("KOMA-Script defaults")
            << Options{{"useKoma", true}, {"comboBoxHeadingSize", 1}, {"spinBoxDiv", 14}, {"spinBoxBcor", 0}}
            << QStringLiteral(R"(\documentclass[a4paper,
               10pt,
               normalheadings,
               headinclude,
               footexclude,
               DIV14
               ]{scrartcl}

)");
    // Shows the full option order: paper, size, pdftex, twocolumn, twoside, landscape, heading
    // size, the three toc options, the two separator lines, headinclude, footexclude, DIV and
    // BCOR; the first two headingOptions entries "1" turn on both separator lines.
    QTest::addRow("KOMA-Script with every option")
            << Options{{"useKoma", true}, {"index", true}, {"bibliography", true},
                       {"comboBoxClass", 2}, {"comboBoxPaper", 5}, {"comboBoxFontSize", 2},
                       {"comboBoxFontFam", 2}, {"comboBoxOutputFormat", 1}, {"comboBoxColumns", 1},
                       {"comboBoxDuplex", 1}, {"comboBoxOrient", 1}, {"comboBoxHeadingSize", 2},
                       {"checkBoxListsToc", true}, {"checkBoxIdxToc", true}, {"checkBoxBibToc", true},
                       {"comboBoxPageStyle", 4},
                       {"headingOptions", QStringList{"1", "1"} + QStringList(18, "0")},
                       {"spinBoxDiv", 12}, {"spinBoxBcor", 8}}
            << QStringLiteral(R"(\documentclass[letterpaper,
               12pt,
               pdftex,
               twocolumn,
               twoside,
               landscape,
               bigheadings,
               liststotoc,
               idxtotoc,
               bibtotoc,
               headsepline,
               footsepline,
               headinclude,
               footexclude,
               DIV12,
               BCOR8mm
               ]{scrbook}

\usepackage{mathpazo}
\usepackage[scaled=.95]{helvet}
\usepackage{courier}
\linespread{1.05}
\usepackage{makeidx}
)");
    // Without KOMA-Script the class is article and the toc, DIV and BCOR options are dropped,
    // while the index still loads makeidx; heading size 0 gives smallheadings.
    QTest::addRow("KOMA-Script off ignores the KOMA-only options")
            << Options{{"useKoma", false}, {"index", true}, {"bibliography", true},
                       {"checkBoxListsToc", true}, {"checkBoxIdxToc", true}, {"checkBoxBibToc", true},
                       {"comboBoxHeadingSize", 0}, {"spinBoxDiv", 20}, {"spinBoxBcor", 8}}
            << QStringLiteral(R"(\documentclass[a4paper,
               10pt,
               smallheadings
               ]{article}

\usepackage{makeidx}
)");
    // liststotoc stays even with the figure and table lists off, but idxtotoc and bibtotoc are
    // written only when the index and the bibliography are on.
    QTest::addRow("idxtotoc and bibtotoc need the index and the bibliography")
            << Options{{"useKoma", true}, {"index", false}, {"bibliography", false},
                       {"checkBoxListsToc", true}, {"checkBoxIdxToc", true}, {"checkBoxBibToc", true},
                       {"checkBoxLof", false}, {"checkBoxLot", false}}
            << QStringLiteral(R"(\documentclass[a4paper,
               10pt,
               normalheadings,
               liststotoc,
               headinclude,
               footexclude,
               DIV14
               ]{scrartcl}

)");
    // With page style 4 the separator lines are written even without KOMA-Script; headingOptions
    // entry 0 governs headsepline and entry 1 footsepline.
    QTest::addRow("separator lines with scrheadings and KOMA-Script off")
            << Options{{"comboBoxPageStyle", 4},
                       {"headingOptions", QStringList{"1", "0"} + QStringList(18, "2")}}
            << QStringLiteral(R"(\documentclass[a4paper,
               10pt,
               normalheadings,
               headsepline
               ]{article}

)");
    QTest::addRow("foot separator line alone")
            << Options{{"comboBoxPageStyle", 4},
                       {"headingOptions", QStringList{"0", "1"} + QStringList(18, "0")}}
            << QStringLiteral(R"(\documentclass[a4paper,
               10pt,
               normalheadings,
               footsepline
               ]{article}

)");
    // Page style 3 writes no separator lines even though the first two entries are "1".
    QTest::addRow("no separator lines with another page style")
            << Options{{"comboBoxPageStyle", 3}, {"useKoma", true},
                       {"headingOptions", QStringList{"1", "1"} + QStringList(18, "0")}}
            << QStringLiteral(R"(\documentclass[a4paper,
               10pt,
               normalheadings,
               headinclude,
               footexclude,
               DIV14
               ]{scrartcl}

)");
    // An entry turns a line on only when it is exactly "1": "2" and "01" leave both lines off.
    QTest::addRow("separator entry other than 1 is off")
            << Options{{"comboBoxPageStyle", 4},
                       {"headingOptions", QStringList{"2", "01"} + QStringList(18, "0")}}
            << QStringLiteral(R"(\documentclass[a4paper,
               10pt,
               normalheadings
               ]{article}

)");
    // An empty list or a list of one entry does not fail; missing entries count as off, so a
    // single "1" gives headsepline alone.
    QTest::addRow("empty heading options list")
            << Options{{"comboBoxPageStyle", 4}, {"headingOptions", QStringList()}}
            << QStringLiteral(R"(\documentclass[a4paper,
               10pt,
               normalheadings
               ]{article}

)");
    QTest::addRow("heading options list of one entry")
            << Options{{"comboBoxPageStyle", 4}, {"headingOptions", QStringList{"1"}}}
            << QStringLiteral(R"(\documentclass[a4paper,
               10pt,
               normalheadings,
               headsepline
               ]{article}

)");
    // The binding correction is written with an "mm" suffix and DIV with none, here DIV5 and
    // BCOR99mm.
    QTest::addRow("largest binding correction")
            << Options{{"useKoma", true}, {"spinBoxBcor", 99}, {"spinBoxDiv", 5}}
            << QStringLiteral(R"(\documentclass[a4paper,
               10pt,
               normalheadings,
               headinclude,
               footexclude,
               DIV5,
               BCOR99mm
               ]{scrartcl}

)");
    // With font family 0 no font packages are written, so makeidx follows the class line's blank
    // line directly.
    QTest::addRow("makeidx right after the class line's blank line")
            << Options{{"index", true}, {"comboBoxFontFam", 0}}
            << QStringLiteral(R"(\documentclass[a4paper,
               10pt,
               normalheadings
               ]{article}

\usepackage{makeidx}
)");

    // The paper names and the font sizes.
    const char *const papers[] = {"a4paper", "a5paper", "b5paper", "executivepaper", "legalpaper",
                                  "letterpaper"};
    // Paper p is paired with font size p % 3, giving a point size of 10 + p % 3: paper 4 is
    // legalpaper with 11pt.
    for (int paper = 0; paper < 6; ++paper) {
        QTest::addRow("paper %d", paper)
                << Options{{"comboBoxPaper", paper}, {"comboBoxFontSize", paper % 3}}
                << QStringLiteral(R"(\documentclass[)") + QLatin1String(papers[paper])
                        + QStringLiteral(",\n               ") + QString::number(10 + paper % 3)
                        + QStringLiteral("pt,\n               normalheadings\n               ]{article}\n\n");
    }

    // The classes with and without KOMA-Script.
    const char *const classes[2][3] = {{"article", "report", "book"},
                                       {"scrartcl", "scrreprt", "scrbook"}};
    // Every class is checked with and without KOMA-Script; with it the default DIV field gives
    // DIV14, and class 1 becomes scrreprt instead of report.
    for (int withKoma = 0; withKoma < 2; ++withKoma) {
        for (int documentClass = 0; documentClass < 3; ++documentClass) {
            const QString options = withKoma
                    ? QStringLiteral(",\n               headinclude,\n               footexclude,"
                                     "\n               DIV14")
                    : QString();
            QTest::addRow("class %d, KOMA-Script %d", documentClass, withKoma)
                    << Options{{"comboBoxClass", documentClass}, {"useKoma", bool(withKoma)}}
                    << QStringLiteral("\\documentclass[a4paper,\n               10pt,\n"
                                      "               normalheadings")
                            + options + QStringLiteral("\n               ]{")
                            + QLatin1String(classes[withKoma][documentClass]) + QStringLiteral("}\n\n");
        }
    }

    // The font families.
    const char *const fonts[] = {
        "",
        "\\usepackage{mathptmx}\n\\usepackage[scaled=.90]{helvet}\n\\usepackage{courier}\n",
        "\\usepackage{mathpazo}\n\\usepackage[scaled=.95]{helvet}\n\\usepackage{courier}\n"
        "\\linespread{1.05}\n",
        "\\usepackage{helvet}\n",
        "\\usepackage{avant}\n",
        "\\usepackage{bookman}\n",
        "\\usepackage{newcent}\n",
    };
    // Font family 0 adds no lines; each other family adds its package lines right after the class
    // line's blank line.
    for (int font = 0; font < 7; ++font) {
        QTest::addRow("font family %d", font)
                << Options{{"comboBoxFontFam", font}}
                << QStringLiteral("\\documentclass[a4paper,\n               10pt,\n"
                                  "               normalheadings\n               ]{article}\n\n")
                        + QLatin1String(fonts[font]);
    }
}

void TestGenerator::collectLang_data()
{
    addColumns();
    // English writes no language line; German loads ngerman directly and French goes through
    // babel, and either line comes before inputenc.
    QTest::addRow("English, Latin1: only the inputenc line")
            << Options{{"comboBoxLang", 0}, {"comboBoxEncoding", 0}}
            << QStringLiteral("\\usepackage[latin1]{inputenc}\n");
    QTest::addRow("German")
            << Options{{"comboBoxLang", 1}, {"comboBoxEncoding", 5}}
            << QStringLiteral("\\usepackage{ngerman}\n\\usepackage[latin9]{inputenc}\n");
    QTest::addRow("French")
            << Options{{"comboBoxLang", 2}, {"comboBoxEncoding", 0}}
            << QStringLiteral("\\usepackage[french]{babel}\n\\usepackage[latin1]{inputenc}\n");
    QTest::addRow("UTF8 loads inputenc only")
            << Options{{"comboBoxLang", 0}, {"comboBoxEncoding", 6}}
            << QStringLiteral("\\usepackage[utf8]{inputenc}\n");

    const char *const encodings[] = {"latin1", "latin2", "latin3", "latin4", "latin5",
                                     "latin9", "utf8", "ansinew", "applemac"};
    // Each encoding index maps to the inputenc option in the table above, e.g. index 5 gives
    // latin9.
    for (int encoding = 0; encoding < 9; ++encoding) {
        QTest::addRow("encoding %d", encoding)
                << Options{{"comboBoxEncoding", encoding}}
                << QStringLiteral("\\usepackage[") + QLatin1String(encodings[encoding])
                        + QStringLiteral("]{inputenc}\n");
    }
}

void TestGenerator::usePackages_data()
{
    addColumns();
    // The user's packages come first in row order; calc and graphicx are added only if absent,
    // setspace only for spacing 1 or 2, and the spacing command comes last.
    QTest::addRow("nothing loaded, single spacing")
            << Options{}
            << QStringLiteral("\\usepackage{calc}\n\\usepackage{graphicx}\n");
    QTest::addRow("nothing loaded, one and a half")
            << Options{{"comboBoxLSpacing", 1}}
            << QStringLiteral("\\usepackage{calc}\n\\usepackage{graphicx}\n"
                              "\\usepackage{setspace}\n\\onehalfspacing\n");
    QTest::addRow("nothing loaded, double")
            << Options{{"comboBoxLSpacing", 2}}
            << QStringLiteral("\\usepackage{calc}\n\\usepackage{graphicx}\n"
                              "\\usepackage{setspace}\n\\doublespacing\n");
    QTest::addRow("loaded graphicx and setspace, double")
            << Options{{"listBoxPkgLoad", QStringList{"graphicx", "setspace"}}, {"comboBoxLSpacing", 2}}
            << QStringLiteral("\\usepackage{graphicx}\n\\usepackage{setspace}\n"
                              "\\usepackage{calc}\n\\doublespacing\n");
    // Single spacing writes \singlespacing only when setspace was listed by the user; without it,
    // single spacing writes nothing, as the first row shows.
    QTest::addRow("loaded setspace, single spacing still written")
            << Options{{"listBoxPkgLoad", QStringList{"setspace"}}, {"comboBoxLSpacing", 0}}
            << QStringLiteral("\\usepackage{setspace}\n\\usepackage{calc}\n"
                              "\\usepackage{graphicx}\n\\singlespacing\n");
    QTest::addRow("loaded setspace, one and a half")
            << Options{{"listBoxPkgLoad", QStringList{"setspace"}}, {"comboBoxLSpacing", 1}}
            << QStringLiteral("\\usepackage{setspace}\n\\usepackage{calc}\n"
                              "\\usepackage{graphicx}\n\\onehalfspacing\n");
    // Names are matched with case: Calc, GraphicX and SetSpace do not count as loaded, so calc and
    // graphicx are still appended.
    QTest::addRow("calc in another letter case does not count")
            << Options{{"listBoxPkgLoad", QStringList{"Calc", "GraphicX", "SetSpace"}}}
            << QStringLiteral("\\usepackage{Calc}\n\\usepackage{GraphicX}\n\\usepackage{SetSpace}\n"
                              "\\usepackage{calc}\n\\usepackage{graphicx}\n");
    QTest::addRow("loaded calc keeps its place")
            << Options{{"listBoxPkgLoad", QStringList{"amsmath", "calc", "url"}}}
            << QStringLiteral("\\usepackage{amsmath}\n\\usepackage{calc}\n\\usepackage{url}\n"
                              "\\usepackage{graphicx}\n");
    // Duplicate rows are written twice, and setspace is appended because it is not among them.
    QTest::addRow("rows in their order, duplicates kept")
            << Options{{"listBoxPkgLoad", QStringList{"url", "amsmath", "url"}}, {"comboBoxLSpacing", 1}}
            << QStringLiteral("\\usepackage{url}\n\\usepackage{amsmath}\n\\usepackage{url}\n"
                              "\\usepackage{calc}\n\\usepackage{graphicx}\n"
                              "\\usepackage{setspace}\n\\onehalfspacing\n");
}

void TestGenerator::pageStyle_data()
{
    addColumns();
    // Twenty "0" entries: every scrheadings field is left unchanged.
    const QStringList allZero(20, QStringLiteral("0"));

    QTest::addRow("empty") << Options{{"comboBoxPageStyle", 0}}
                           << pageStyleHeading + QStringLiteral("\\pagestyle{empty}\n\n");
    QTest::addRow("plain") << Options{{"comboBoxPageStyle", 1}}
                           << pageStyleHeading + QStringLiteral("\\pagestyle{plain}\n\n");
    QTest::addRow("headings") << Options{{"comboBoxPageStyle", 2}}
                              << pageStyleHeading + QStringLiteral("\\pagestyle{headings}\n\n");

    const char *const captions[] = {"\\setcaphanging\n\n", "\\setcapindent{1em}\n\n",
                                    "\\setcapindent*{1em}\n\n", "\\setcapindent{-1em}\n\n"};
    // With KOMA-Script the caption line follows the page style, its text chosen from the table by
    // comboBoxKCaptions; index 0, the default, is \setcaphanging.
    for (int caption = 0; caption < 4; ++caption) {
        QTest::addRow("KOMA-Script caption %d", caption)
                << Options{{"useKoma", true}, {"comboBoxKCaptions", caption}}
                << pageStyleHeading + QStringLiteral("\\pagestyle{empty}\n\n")
                        + QLatin1String(captions[caption]);
    }
    QTest::addRow("no caption line without KOMA-Script")
            << Options{{"useKoma", false}, {"comboBoxKCaptions", 3}, {"comboBoxPageStyle", 2}}
            << pageStyleHeading + QStringLiteral("\\pagestyle{headings}\n\n");

    const QString fancyTop = QStringLiteral(R"(\usepackage{fancyhdr}
\pagestyle{fancy}
)");
    const QString chapterMark =
            QStringLiteral(R"(\renewcommand{\chaptermark}[1]{\markboth{\thechapter\ #1}{}})" "\n");
    const QString fancyRest = QStringLiteral(R"(\renewcommand{\sectionmark}[1]{\markright{\thesection\ #1}{}}
\fancyhf{}
\fancyhead[L]{\leftmark}
\fancyhead[R]{\thepage}

)");
    // The fancy style adds the \chaptermark line only for class 1 and 2; Article has no chapters,
    // with or without KOMA-Script.
    QTest::addRow("fancy, Article: no chaptermark")
            << Options{{"comboBoxPageStyle", 3}, {"comboBoxClass", 0}}
            << pageStyleHeading + fancyTop + fancyRest;
    QTest::addRow("fancy, Report")
            << Options{{"comboBoxPageStyle", 3}, {"comboBoxClass", 1}}
            << pageStyleHeading + fancyTop + chapterMark + fancyRest;
    QTest::addRow("fancy, Book with KOMA-Script")
            << Options{{"comboBoxPageStyle", 3}, {"comboBoxClass", 2}, {"useKoma", true},
                       {"comboBoxKCaptions", 1}}
            << pageStyleHeading + fancyTop + chapterMark + fancyRest
                    + QStringLiteral("\\setcapindent{1em}\n\n");
    QTest::addRow("fancy, scrartcl: no chaptermark")
            << Options{{"comboBoxPageStyle", 3}, {"comboBoxClass", 0}, {"useKoma", true}}
            << pageStyleHeading + fancyTop + fancyRest + QStringLiteral("\\setcaphanging\n\n");

    const QString scrTop = QStringLiteral(R"(\usepackage[automark]{scrlayer-scrpage}
\pagestyle{scrheadings}
)");
    // scrheadings loads scrlayer-scrpage with automark, then writes one line per changed field and
    // a blank line; with nothing changed only the blank line follows.
    QTest::addRow("scrheadings, two-sided, all unchanged")
            << Options{{"comboBoxPageStyle", 4}, {"twoside", true}, {"headingOptions", allZero}}
            << pageStyleHeading + scrTop + QStringLiteral("\n");

    // Entries 2 to 13 with every code; the one-sided entries must not show.
    const QStringList twoSided{"1", "1", "1", "2", "3", "0", "1", "2", "3", "0",
                               "1", "2", "3", "7", "1", "2", "3", "1", "2", "3"};
    // Entries 2 to 13 map in order to lehead, cehead, rehead, lohead, cohead, rohead, lefoot,
    // cefoot, refoot, lofoot, cofoot and rofoot; code "1" empties a field, "2" puts \pagemark and
    // "3" \headmark in it, and "0" or "7" leave it out, so entry 5 ("0") writes no lohead line.
    QTest::addRow("scrheadings, two-sided, every code")
            << Options{{"comboBoxPageStyle", 4}, {"twoside", true}, {"headingOptions", twoSided}}
            << pageStyleHeading + scrTop + QStringLiteral(R"(\lehead{}
\cehead{\pagemark}
\rehead{\headmark}
\cohead{}
\rohead{\pagemark}
\lefoot{\headmark}
\refoot{}
\lofoot{\pagemark}
\cofoot{\headmark}

)");
    const QStringList oneSided{"0", "0", "1", "1", "1", "1", "1", "1", "1", "1",
                               "1", "1", "1", "1", "1", "2", "3", "0", "3", "2"};
    // One-sided, only entries 14 to 19 count: ihead, chead, ohead, ifoot, cfoot, ofoot; entry 17
    // is "0", so ifoot is left out, and the caption line follows the blank line.
    QTest::addRow("scrheadings, one-sided, every code")
            << Options{{"comboBoxPageStyle", 4}, {"twoside", false}, {"headingOptions", oneSided},
                       {"useKoma", true}, {"comboBoxKCaptions", 2}}
            << pageStyleHeading + scrTop + QStringLiteral(R"(\ihead{}
\chead{\pagemark}
\ohead{\headmark}
\cfoot{\headmark}
\ofoot{\pagemark}

\setcapindent*{1em}

)");
    // Entries 14 to 19 are zero except entry 16, which is ohead, so the only line is
    // \ohead{\headmark}; the "1" entries before 14 do not count one-sided.
    QStringList outerHead(20, QStringLiteral("1"));
    for (int entry = 14; entry < 20; ++entry)
        outerHead[entry] = QStringLiteral("0");
    outerHead[16] = QStringLiteral("3");
    QTest::addRow("scrheadings, one-sided, outer head only")
            << Options{{"comboBoxPageStyle", 4}, {"twoside", false}, {"headingOptions", outerHead}}
            << pageStyleHeading + scrTop + QStringLiteral("\\ohead{\\headmark}\n\n");
    // Codes with spaces, an empty string, "-1" or "03" match none of "1", "2" or "3", so every
    // field stays unchanged.
    QTest::addRow("scrheadings, codes compared as whole strings")
            << Options{{"comboBoxPageStyle", 4}, {"twoside", false},
                       {"headingOptions",
                        QStringList(14, "0") + QStringList{"7", " 1", "2 ", "", "-1", "03"}}}
            << pageStyleHeading + scrTop + QStringLiteral("\n");
    // Entry 2 is "2", giving \lehead{\pagemark}; the missing entries 3 to 19 act as unchanged.
    QTest::addRow("scrheadings, short list: missing entries unchanged")
            << Options{{"comboBoxPageStyle", 4}, {"twoside", true},
                       {"headingOptions", QStringList{"1", "1", "2"}}}
            << pageStyleHeading + scrTop + QStringLiteral("\\lehead{\\pagemark}\n\n");
    QTest::addRow("scrheadings, empty list")
            << Options{{"comboBoxPageStyle", 4}, {"twoside", false}, {"headingOptions", QStringList()}}
            << pageStyleHeading + scrTop + QStringLiteral("\n");
}

void TestGenerator::customMacros_data()
{
    addColumns();
    const QString heading = QStringLiteral("%-------------- Custom Markup Commands --------------\n\n");
    // With the check box off nothing is written, whatever the list holds.
    QTest::addRow("off") << Options{{"checkBoxMarkups", false}, {"customMarkup", QStringList{"A"}}}
                         << QString();
    // The lines are joined with line breaks and two more are appended: two lines give "A\nB\n\n",
    // and an empty list still gives the heading followed by "\n\n".
    QTest::addRow("on, empty list") << Options{{"checkBoxMarkups", true}, {"customMarkup", QStringList()}}
                                    << heading + QStringLiteral("\n\n");
    QTest::addRow("on, two lines")
            << Options{{"checkBoxMarkups", true}, {"customMarkup", QStringList{"A", "B"}}}
            << heading + QStringLiteral("A\nB\n\n");
    QTest::addRow("on, lines unchanged")
            << Options{{"checkBoxMarkups", true},
                       {"customMarkup", QStringList{"\\newcommand*{\\fig}[1]{Fig.~\\ref{#1}}   % figure"}}}
            << heading + QStringLiteral("\\newcommand*{\\fig}[1]{Fig.~\\ref{#1}}   % figure\n\n");
}

void TestGenerator::pageOptions_data()
{
    addColumns();
    const QString sloppy = QStringLiteral(R"(
% sloppy wordspacing:
\tolerance 1414
\hbadness 1414
\emergencystretch 1.5em
\hfuzz 0.3pt
\widowpenalty=10000
\vfuzz \hfuzz
\raggedbottom

)");
    // A TOC depth of 0 and a float page fraction of 0 each write nothing.
    QTest::addRow("all default") << Options{{"spinBoxTocDepth", 0}, {"spinBoxFpf", 0}} << QString();
    // A nonzero depth is written even when no table of contents is shown.
    QTest::addRow("TOC depth without a table of contents")
            << Options{{"spinBoxTocDepth", 3}, {"checkBoxToc", false}}
            << QStringLiteral("\\setcounter{tocdepth}{3}\n");
    // The spin value n becomes the fraction 0.n, written for both the single- and the two-column
    // command: 6 gives 0.6.
    QTest::addRow("float page fraction")
            << Options{{"spinBoxFpf", 6}}
            << QStringLiteral("\\renewcommand{\\floatpagefraction}{0.6}\n"
                              "\\renewcommand{\\dblfloatpagefraction}{0.6}\n");
    QTest::addRow("sloppy only") << Options{{"checkBoxSloppy", true}} << sloppy;
    // With all three set the order is TOC depth, the fractions, then the sloppy block.
    QTest::addRow("everything")
            << Options{{"spinBoxTocDepth", 4}, {"spinBoxFpf", 9}, {"checkBoxSloppy", true}}
            << QStringLiteral("\\setcounter{tocdepth}{4}\n"
                              "\\renewcommand{\\floatpagefraction}{0.9}\n"
                              "\\renewcommand{\\dblfloatpagefraction}{0.9}\n")
                    + sloppy;
}

void TestGenerator::collectTitle_data()
{
    addColumns();
    // The extra column holds the value collectTitle() leaves in the dateText member.
    QTest::addColumn<QString>("dateText");

    const QString today = QStringLiteral("\\today");
    const Options filled{{"extraTitle", "Extra"}, {"titleHead", "Head"}, {"subject", "Subject"},
                         {"publisher", "Publisher"}, {"acknowledgment", "Thanks"},
                         {"dedication", "For B."}, {"backsideTop", "Top"}, {"backsideBottom", "Bottom"}};
    // Returns a copy of the first map with the second map's entries added, so filled stays
    // unchanged for later rows.
    const auto with = [](Options options, const Options &more) {
        options.insert(more);
        return options;
    };

    // With no title style an empty title writes no \title line and no blank line before it; a
    // nonempty title is still written.
    QTest::addRow("None, empty title: no title line")
            << Options{{"radioButtonNTitle", true}}
            << QStringLiteral("\\date{\\today}\n") << today;
    QTest::addRow("None, empty title, author")
            << Options{{"radioButtonNTitle", true}, {"authorText", "Ann"}}
            << QStringLiteral("\\author{Ann}\n\\date{\\today}\n") << today;
    // The blank line before \title appears whenever a title line is written.
    QTest::addRow("None, title still written")
            << Options{{"radioButtonNTitle", true}, {"titleText", "T"}}
            << QStringLiteral("\n\\title{T}\n\\date{\\today}\n") << today;
    const char *const styles[] = {"radioButtonTitle", "radioButtonPTitle", "radioButtonCTitle",
                                  "radioButtonETitle"};
    // Every other style writes \title{} even when the title is empty.
    for (const char *style : styles) {
        QTest::addRow("%s, empty title gets empty braces", style)
                << Options{{QLatin1String(style), true}}
                << QStringLiteral("\n\\title{}\n\\date{\\today}\n") << today;
    }
    // The title and author go in unchanged, line break and braces included; \author is written
    // only when the author is not empty.
    QTest::addRow("title of two lines and author unchanged")
            << Options{{"radioButtonTitle", true}, {"titleText", "One\nTwo & {3}"}, {"authorText", "A. B."}}
            << QStringLiteral("\n\\title{One\nTwo & {3}}\n\\author{A. B.}\n\\date{\\today}\n") << today;
    // Without the static date the date is \today and the date field's value is ignored.
    QTest::addRow("date field ignored without static date")
            << Options{{"checkBoxStaticDate", false}, {"dateEdit", QDate(2020, 1, 2)}}
            << QStringLiteral("\\date{\\today}\n") << today;
    // With the static date the field's date is written in the document language, and dateText
    // holds the same string.
    QTest::addRow("static date, English")
            << Options{{"checkBoxStaticDate", true}, {"comboBoxLang", 0}}
            << QStringLiteral("\\date{") + englishDate + QStringLiteral("}\n") << englishDate;
    QTest::addRow("static date, German")
            << Options{{"checkBoxStaticDate", true}, {"comboBoxLang", 1}}
            << QStringLiteral("\\date{") + germanDate + QStringLiteral("}\n") << germanDate;
    QTest::addRow("static date, French in lower case")
            << Options{{"checkBoxStaticDate", true}, {"comboBoxLang", 2}, {"dateEdit", christmas}}
            << QStringLiteral("\\date{") + frenchChristmas + QStringLiteral("}\n")
            << frenchChristmas;

    // Extended titles with KOMA-Script add a closing blank line even when every extra field is
    // empty.
    QTest::addRow("extended titles, all empty: only the blank line")
            << Options{{"useKoma", true}, {"radioButtonETitle", true}, {"comboBoxDuplex", 1}}
            << QStringLiteral("\n\\title{}\n\\date{\\today}\n\n") << today;
    // Nonempty extra fields are written in a fixed order; the two back-side fields come last and
    // only when two-sided.
    QTest::addRow("extended titles, two-sided")
            << with(filled, {{"useKoma", true}, {"radioButtonETitle", true}, {"comboBoxDuplex", 1},
                             {"titleText", "T"}})
            << QStringLiteral(R"(
\title{T}
\date{\today}
\extratitle{Extra}
\titlehead{Head}
\subject{Subject}
\publishers{Publisher}
\thanks{Thanks}
\dedication{For B.}
\uppertitleback{Top}
\lowertitleback{Bottom}

)") << today;
    QTest::addRow("extended titles, one-sided: no back side")
            << with(filled, {{"useKoma", true}, {"radioButtonETitle", true}, {"comboBoxDuplex", 0}})
            << QStringLiteral(R"(
\title{}
\date{\today}
\extratitle{Extra}
\titlehead{Head}
\subject{Subject}
\publishers{Publisher}
\thanks{Thanks}
\dedication{For B.}

)") << today;
    QTest::addRow("extended titles, only some filled, several lines kept")
            << Options{{"useKoma", true}, {"radioButtonETitle", true}, {"comboBoxDuplex", 1},
                       {"subject", "Line 1\nLine 2"}, {"backsideBottom", "B"}}
            << QStringLiteral("\n\\title{}\n\\date{\\today}\n\\subject{Line 1\nLine 2}\n"
                              "\\lowertitleback{B}\n\n")
            << today;
    // Without KOMA-Script, or with another title style, the extra texts are not written at all.
    QTest::addRow("extended titles with KOMA-Script off")
            << with(filled, {{"useKoma", false}, {"radioButtonETitle", true}, {"comboBoxDuplex", 1}})
            << QStringLiteral("\n\\title{}\n\\date{\\today}\n") << today;
    QTest::addRow("extended texts unused with another style")
            << with(filled, {{"useKoma", true}, {"radioButtonPTitle", true}, {"comboBoxDuplex", 1}})
            << QStringLiteral("\n\\title{}\n\\date{\\today}\n") << today;
}

void TestGenerator::collectTitle()
{
    QFETCH(Options, options);
    QFETCH(QString, expected);
    QFETCH(QString, dateText);

    PagoraApp app;
    app.dateEdit->setDate(fieldDate);
    apply(app, options);
    if (QTest::currentTestFailed())
        return;
    // Compared before dateText is read, because collectTitle() is what sets that member.
    QCOMPARE(app.collectTitle(), expected);
    // titlePage() reads the date from here.
    QCOMPARE(Access::text(app, QStringLiteral("dateText")), dateText);
}

void TestGenerator::titlePage_data()
{
    addColumns();
    // Each list command is followed by a blank line, in the order contents, figures, tables.
    const QString lists = QStringLiteral("\\tableofcontents\n\n\\listoffigures\n\n\\listoftables\n\n");
    const Options allLists{{"checkBoxToc", true}, {"checkBoxLof", true}, {"checkBoxLot", true}};
    const auto with = [](Options options, const Options &more) {
        options.insert(more);
        return options;
    };
    const auto custom = [](const QString &title, const QString &author, const QString &date) {
        return QStringLiteral("%----------------- Custom title page ----------------\n\n"
                              "\\begin{titlepage}\n  \\vspace*{5cm}\n  \\Huge\n  \\noindent\n"
                              "  \\textsl{\\textbf{")
                + title
                + QStringLiteral("}}\\\\\n  \\rule{\\textwidth}{1.5mm}\n  \\begin{flushright}\n"
                                 "  \\Large\n  \\textsl{\\textbf{")
                + author + QStringLiteral("}}\\\\\n  \\large\n  \\textsl{") + date
                + QStringLiteral("}\n  \\end{flushright}\n  \\vfill\n  \\normalsize\n\\end{titlepage}\n");
    };

    // With no title style only the chosen lists are written.
    QTest::addRow("None, no lists") << Options{{"radioButtonNTitle", true}} << QString();
    QTest::addRow("None, all lists")
            << with(allLists, {{"radioButtonNTitle", true}}) << lists;
    QTest::addRow("None, list of tables only")
            << Options{{"radioButtonNTitle", true}, {"checkBoxLot", true}}
            << QStringLiteral("\\listoftables\n\n");
    for (int documentClass = 0; documentClass < 3; ++documentClass) {
        QTest::addRow("Title, class %d", documentClass)
                << Options{{"radioButtonTitle", true}, {"comboBoxClass", documentClass}}
                << QStringLiteral("\\maketitle\n");
        QTest::addRow("Extended titles, class %d", documentClass)
                << Options{{"radioButtonETitle", true}, {"comboBoxClass", documentClass}}
                << QStringLiteral("\\maketitle\n");
    }
    // A title page adds \newpage after \maketitle only for class 0, Article.
    QTest::addRow("Title page, Article")
            << Options{{"radioButtonPTitle", true}, {"comboBoxClass", 0}}
            << QStringLiteral("\\maketitle\n\\newpage\n");
    QTest::addRow("Title page, Report")
            << Options{{"radioButtonPTitle", true}, {"comboBoxClass", 1}} << QStringLiteral("\\maketitle\n");
    QTest::addRow("Title page, Book, all lists")
            << with(allLists, {{"radioButtonPTitle", true}, {"comboBoxClass", 2}})
            << QStringLiteral("\\maketitle\n") + lists;
    // The custom title page takes its title, author and date from the members these rows set
    // directly, and adds \newpage only for Article.
    QTest::addRow("Custom title page, Article")
            << Options{{"radioButtonCTitle", true}, {"comboBoxClass", 0}, {"titleText", "T"},
                       {"authorText", "A"}, {"dateText", "\\today"}}
            << custom("T", "A", "\\today") + QStringLiteral("\\newpage\n");
    // A two-line title and the date string go into the page unchanged, and an empty author leaves
    // empty braces.
    QTest::addRow("Custom title page, Report, empty author, static date, lists")
            << with(allLists, {{"radioButtonCTitle", true}, {"comboBoxClass", 1},
                               {"titleText", "One\nTwo"}, {"dateText", "March 5, 2024"}})
            << custom("One\nTwo", "", "March 5, 2024") + lists;
    QTest::addRow("Custom title page, Book")
            << Options{{"radioButtonCTitle", true}, {"comboBoxClass", 2}, {"titleText", "T"},
                       {"authorText", "A"}, {"dateText", "\\today"}}
            << custom("T", "A", "\\today");
}

void TestGenerator::pdfOptions_data()
{
    addColumns();
    // The title appears twice, in /Title and /Subject; @CREATIONDATE@ stands where
    // maskCreationDate puts its mark.
    const QString expectedTemplate = QStringLiteral(R"(%---------------- PDF output options ----------------

\pdfoutput=1
\usepackage{thumbpdf}
\usepackage[bookmarks]{hyperref}
\pdfimageresolution=300
\pdfcompresslevel=1

\pdfinfo{
/Title(@TITLE@)
/Creator(TeX)
/Producer(PdfTeX)
/Author(@AUTHOR@)
/CreationDate(D:@CREATIONDATE@)
/Subject(@TITLE@)}

%----------------------------------------------------

)");
    const auto expected = [&expectedTemplate](const QString &title, const QString &author) {
        // QString() makes a copy, since replace() changes its string and the const template must
        // serve every row.
        return QString(expectedTemplate)
                .replace(QStringLiteral("@TITLE@"), title)
                .replace(QStringLiteral("@AUTHOR@"), author);
    };
    QTest::addRow("empty title and author") << Options{} << expected(QString(), QString());
    QTest::addRow("title and author")
            << Options{{"titleText", "A Report"}, {"authorText", "Ann Smith"}}
            << expected("A Report", "Ann Smith");
    // Parentheses, backslashes and a line break are inserted without escaping.
    QTest::addRow("inserted unescaped")
            << Options{{"titleText", "A (first) \\draft\nagain"}, {"authorText", "B) C\\"}}
            << expected("A (first) \\draft\nagain", "B) C\\");
}

// The creation date is the clock at the call: it must lie within the call
// and have the form yyyyMMddhhmmss.
static QString maskCreationDate(QString text, const QDateTime &before, const QDateTime &after)
{
    // Matches the fourteen digits after "D:" on the /CreationDate line, the form yyyyMMddhhmmss.
    static const QRegularExpression creation(QStringLiteral("/CreationDate\\(D:(\\d{14})\\)\n"));
    const QRegularExpressionMatch match = creation.match(text);
    // Without a match, or with a stamp outside the window, the text comes back unchanged, so the
    // comparison fails and prints the real stamp.
    if (!match.hasMatch())
        return text;
    const QDateTime stamp = QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMddhhmmss"));
    // The stamp has whole seconds only, so the window's start is cut to its second: a call that
    // begins 700 ms into a second still accepts a stamp for that second.
    const QDateTime from = before.addMSecs(-before.time().msec());
    if (!stamp.isValid() || stamp < from || stamp > after)
        return text;
    // Only the fourteen digits are replaced, so the rest of the line must still match the
    // template.
    return text.replace(match.capturedStart(1), 14, QStringLiteral("@CREATIONDATE@"));
}

void TestGenerator::pdfOptions()
{
    QFETCH(Options, options);
    QFETCH(QString, expected);

    PagoraApp app;
    apply(app, options);
    // The clock is read right before and after the call, so any stamp the call takes lies in this
    // window.
    const QDateTime before = QDateTime::currentDateTime();
    const QString text = app.pdfOptions();
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(maskCreationDate(text, before, after), expected);
}

void TestGenerator::documents_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Options>("options");
    QTest::addColumn<QString>("date");

    // The date column is the placeholder's value for each row's document language: English by
    // default, German for language 1, French for language 2.
    QTest::addRow("default options") << QStringLiteral("default.tex") << Options{} << englishDate;

    // Built in two parts to make twenty entries: fourteen for the separator lines and two-sided
    // fields, six for the one-sided fields.
    QStringList headings{"1", "1", "1", "2", "3", "0", "3", "2", "1", "0", "2", "7", "3", "1"};
    headings += QStringList{"2", "3", "1", "2", "3", "1"};
    QTest::addRow("KOMA-Script off, Book, two-sided scrheadings")
            << QStringLiteral("book-scrheadings.tex")
            << Options{{"checkBoxKoma", false}, {"comboBoxClass", 2}, {"comboBoxPaper", 5},
                       {"comboBoxFontSize", 2}, {"comboBoxFontFam", 2}, {"comboBoxOutputFormat", 0},
                       {"comboBoxLang", 1}, {"comboBoxEncoding", 6}, {"checkBoxMarkups", true},
                       {"customMarkup", QStringList{"\\newcommand*{\\figref}[1]{figure~\\ref{#1}}",
                                                    "\\newcommand*{\\tabref}[1]{table~\\ref{#1}}"}},
                       {"textEditTitle", "Ein Titel\nZweite Zeile"}, {"lineEditAuthor", "Erika Mustermann"},
                       {"checkBoxStaticDate", true}, {"radioButtonPTitle", true},
                       {"comboBoxDuplex", 1}, {"comboBoxLSpacing", 1}, {"comboBoxPageStyle", 4},
                       {"headingOptions", headings}, {"comboBoxHeadingSize", 2},
                       {"spinBoxBcor", 8}, {"checkBoxListsToc", true},
                       {"spinBoxFpf", 7}, {"checkBoxSloppy", true}, {"spinBoxTocDepth", 2},
                       {"checkBoxToc", true}, {"checkBoxLof", true},
                       {"listBoxPkgLoad", QStringList{"amsmath", "calc"}}}
            << germanDate;
    QTest::addRow("PDF with all lists, index and inline bibliography")
            << QStringLiteral("pdf-lists.tex")
            << Options{{"checkBoxKoma", true}, {"comboBoxClass", 1}, {"comboBoxPaper", 1},
                       {"comboBoxFontSize", 1}, {"comboBoxFontFam", 1}, {"comboBoxOutputFormat", 1},
                       {"comboBoxLang", 2}, {"comboBoxEncoding", 5}, {"checkBoxMarkups", false},
                       {"customMarkup", QStringList{"\\newcommand{\\unused}{}"}},
                       {"textEditTitle", "Rapport annuel"}, {"lineEditAuthor", "Jean Dupont"},
                       {"checkBoxStaticDate", true}, {"radioButtonCTitle", true},
                       {"comboBoxOrient", 1}, {"comboBoxLSpacing", 2}, {"comboBoxPageStyle", 3},
                       {"headingOptions", QStringList(20, "1")}, {"comboBoxHeadingSize", 0},
                       {"comboBoxKCaptions", 2}, {"spinBoxDiv", 12}, {"spinBoxBcor", 8},
                       {"checkBoxToc", true}, {"checkBoxLof", true}, {"checkBoxLot", true},
                       {"checkBoxIndex", true}, {"checkBoxBiblio", true}, {"radioButtonThebib", true},
                       {"checkBoxListsToc", true}, {"checkBoxIdxToc", true}, {"checkBoxBibToc", true},
                       {"spinBoxTocDepth", 3}, {"listBoxPkgLoad", QStringList{"setspace", "graphicx"}}}
            << frenchDate;
}

void TestGenerator::documents()
{
    QFETCH(QString, file);
    QFETCH(Options, options);
    QFETCH(QString, date);

    // The expected file is read from the generator folder under PAGORA_TEST_DATA, with @DATE@
    // replaced by the row's date.
    const QString expected = withDate(readFile(QStringLiteral(PAGORA_TEST_DATA "/generator/") + file), date);
    QVERIFY2(!expected.isEmpty(), qPrintable(file));

    PagoraApp app;
    app.dateEdit->setDate(fieldDate);
    apply(app, options);
    if (QTest::currentTestFailed())
        return;
    const QDateTime before = QDateTime::currentDateTime();
    const QString text = app.collectString();
    const QDateTime after = QDateTime::currentDateTime();
    // Compared after the creation stamp is masked, so the result does not depend on the clock.
    QCOMPARE(maskCreationDate(text, before, after), expected);
    // The same options give the same text again.
    if (!text.contains(QLatin1String("/CreationDate")))
        QCOMPARE(app.collectString(), text);
}

void TestGenerator::documentOrder_data()
{
    QTest::addColumn<Options>("options");
    // inOrder pieces must appear in this order, ending is the exact end of the text, and absent
    // pieces must not appear at all.
    QTest::addColumn<QStringList>("inOrder");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QStringList>("absent");

    const QString bibtexComment = QStringLiteral("% It is strongly recommended to convert the\n"
                                                 "% following absolute path to a relative path:\n");
    const QString inlineBib = QStringLiteral("\\begin{thebibliography}{99}\n%  \\bibitem{}\n"
                                             "\\end{thebibliography}\n\n");

    // The end of the document is the end marker, then the bibliography, then \printindex, then
    // \end{document}; makeidx and \makeindex come before \begin{document}.
    QTest::addRow("index: makeindex before the document, printindex last")
            << Options{{"checkBoxIndex", true}, {"checkBoxBiblio", true}, {"radioButtonThebib", true}}
            << QStringList{"\\usepackage{makeidx}\n", "\\makeindex\n\n\\begin{document}\n\n"}
            << endMarker + inlineBib + QStringLiteral("\\printindex\n\\end{document}\n")
            << QStringList();
    QTest::addRow("index without bibliography")
            << Options{{"checkBoxIndex", true}, {"checkBoxBiblio", false}}
            << QStringList{"\\makeindex\n\n\\begin{document}\n\n"}
            << endMarker + QStringLiteral("\\printindex\n\\end{document}\n")
            << QStringList{"thebibliography", "\\bibliography"};
    // A bibliography style set while the bibliography is off writes no \bibliographystyle; an
    // empty body is three line breaks between the two markers.
    QTest::addRow("neither index nor bibliography")
            << Options{{"checkBoxIndex", false}, {"checkBoxBiblio", false}, {"comboBoxBibSty", "plain"}}
            << QStringList{"\\begin{document}\n\n"}
            << QStringLiteral("%--------------- Start of the document --------------\n\n\n\n")
                    + endMarker + QStringLiteral("\\end{document}\n")
            << QStringList{"makeidx", "\\makeindex", "\\printindex", "\\bibliographystyle"};
    // BibTeX writes the style and the database even when empty, with the two comment lines between
    // them.
    QTest::addRow("BibTeX without style and database")
            << Options{{"checkBoxBiblio", true}, {"radioButtonBibtex", true}, {"lineEditBibDb", ""}}
            << QStringList()
            << endMarker + QStringLiteral("\\bibliographystyle{}\n") + bibtexComment
                    + QStringLiteral("\\bibliography{}\n\\end{document}\n")
            << QStringList{"thebibliography"};
    QTest::addRow("BibTeX with style and absolute database path")
            << Options{{"checkBoxBiblio", true}, {"radioButtonBibtex", true},
                       {"comboBoxBibSty", "alpha"}, {"lineEditBibDb", "/home/ann/refs.bib"},
                       {"checkBoxIndex", true}}
            << QStringList()
            << endMarker + QStringLiteral("\\bibliographystyle{alpha}\n") + bibtexComment
                    + QStringLiteral("\\bibliography{/home/ann/refs.bib}\n\\printindex\n\\end{document}\n")
            << QStringList();
    // The PDF section follows the custom markup and ends with its rule line right before the page
    // options and \begin{document}.
    QTest::addRow("PDF between custom markup and page options")
            << Options{{"comboBoxOutputFormat", 1}, {"checkBoxMarkups", true},
                       {"customMarkup", QStringList{"\\newcommand{\\x}{y}"}}, {"spinBoxTocDepth", 2}}
            << QStringList{"pdftex", "\\newcommand{\\x}{y}\n\n%---------------- PDF output options",
                           "%----------------------------------------------------\n\n"
                           "\\setcounter{tocdepth}{2}\n\\begin{document}"}
            << QStringLiteral("\\end{document}\n")
            << QStringList();
    // With DVI output none of the PDF pieces appear, not even pdftex among the class options.
    QTest::addRow("DVI has no PDF section")
            << Options{{"comboBoxOutputFormat", 0}, {"textEditTitle", "T"}}
            << QStringList{"\\begin{document}"}
            << QStringLiteral("\\end{document}\n")
            << QStringList{"PDF output options", "\\pdfoutput", "hyperref", "pdftex", "/Title("};
    // A non-ASCII title is written unchanged in both the comment header and the \title line, and
    // the title part comes right after \begin{document}.
    QTest::addRow("title, title page and lists after the date")
            << Options{{"textEditTitle", "Gr\u00fc\u00dfe aus K\u00f6ln"}, {"radioButtonTitle", true},
                       {"checkBoxToc", true}}
            << QStringList{"% Title:  Gr\u00fc\u00dfe aus K\u00f6ln\n",
                           "\\begin{document}\n\n\n\\title{Gr\u00fc\u00dfe aus K\u00f6ln}\n"
                           "\\date{\\today}\n\\maketitle\n\\tableofcontents\n\n"
                           "%--------------- Start of the document"}
            << QStringLiteral("\\end{document}\n")
            << QStringList();
}

void TestGenerator::documentOrder()
{
    QFETCH(Options, options);
    QFETCH(QStringList, inOrder);
    QFETCH(QString, ending);
    QFETCH(QStringList, absent);

    PagoraApp app;
    apply(app, options);
    if (QTest::currentTestFailed())
        return;
    const QString text = app.collectString();
    // Each piece is searched from just past the previous match, so pieces must appear in order
    // without overlapping: a piece found at 100 with length 20 makes the next search start at 120.
    qsizetype from = 0;
    for (const QString &piece : inOrder) {
        const qsizetype at = text.indexOf(piece, from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing or out of order: ") + piece));
        from = at + piece.size();
    }
    // On failure the message shows the text's last ending.size() + 40 characters.
    QVERIFY2(text.endsWith(ending), qPrintable(text.right(ending.size() + 40)));
    for (const QString &piece : absent)
        QVERIFY2(!text.contains(piece), qPrintable(piece));
}

// collectString() takes the snapshot from the widgets; the members keep it
// until the next call.
void TestGenerator::snapshotMembers()
{
    PagoraApp app;
    // These members are filled from the widgets by collectString().
    const char *const flags[] = {"useKoma", "pdfOutput", "twoside", "index", "bibliography"};
    // The second round sets everything off, so each flag and text is seen changing in both
    // directions rather than staying from the first round.
    for (bool on : {true, false}) {
        apply(app, Options{{"textEditTitle", on ? "One\nTwo" : ""},
                           {"lineEditAuthor", on ? "Ann" : ""},
                           {"checkBoxKoma", on}, {"comboBoxOutputFormat", on ? 1 : 0},
                           {"comboBoxDuplex", on ? 1 : 0}, {"checkBoxIndex", on},
                           {"checkBoxBiblio", on}});
        // The returned text is not needed; the call is made for the members it sets.
        app.collectString();
        QCOMPARE(Access::text(app, QStringLiteral("titleText")), on ? QStringLiteral("One\nTwo") : QString());
        QCOMPARE(Access::text(app, QStringLiteral("authorText")), on ? QStringLiteral("Ann") : QString());
        for (const char *flag : flags)
            QVERIFY2(Access::flag(app, QLatin1String(flag)) == on, flag);

        // Changing the widgets alone leaves the snapshot as it was.
        apply(app, Options{{"checkBoxKoma", !on}, {"comboBoxOutputFormat", on ? 0 : 1},
                           {"comboBoxDuplex", on ? 0 : 1}, {"checkBoxIndex", !on},
                           {"checkBoxBiblio", !on}, {"lineEditAuthor", "changed"}});
        for (const char *flag : flags)
            QVERIFY2(Access::flag(app, QLatin1String(flag)) == on, flag);
        QCOMPARE(Access::text(app, QStringLiteral("authorText")), on ? QStringLiteral("Ann") : QString());
    }
    QCOMPARE(Access::version(app), QStringLiteral("1.1.1"));
}

void TestGenerator::titleTextAsTyped_data()
{
    // The rows come from the shared helper; each supplies the columns text and expected read
    // below.
    addTitleTextRows();
}

// The title goes into the document as the editor holds it.
void TestGenerator::titleTextAsTyped()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    PagoraApp app;
    apply(app, Options{{"textEditTitle", text}});
    const QString document = app.collectString();
    // The titleText member and the \title line must both equal the expected text.
    QCOMPARE(Access::text(app, QStringLiteral("titleText")), expected);
    QVERIFY2(document.contains(QStringLiteral("\n\\title{") + expected + QStringLiteral("}\n")),
             qPrintable(document));
}

// The rule lines and section headings are all 53 characters wide.
void TestGenerator::sectionHeadingsHaveFullWidth()
{
    PagoraApp app;
    // PDF output, custom markup and the custom title page switch on the sections whose rule lines
    // the count below includes.
    apply(app, Options{{"comboBoxOutputFormat", 1}, {"checkBoxMarkups", true},
                       {"radioButtonCTitle", true}});
    const QStringList lines = app.collectString().split(QLatin1Char('\n'));
    int headings = 0;
    for (const QString &line : lines) {
        // The "%--" prefix picks out the rule lines and section headings but not the "% Title:"
        // lines or a lone "%".
        if (line.startsWith(QLatin1String("%--"))) {
            QCOMPARE(line.size(), 53);
            ++headings;
        }
    }
    // Header (3), page style, custom markup, PDF (2), custom title page, body (2).
    QCOMPARE(headings, 10);
}

void TestGenerator::systemLocale_data()
{
    QTest::addColumn<QString>("locale");

    // System locales with month names different from the document languages, and ones equal to
    // them, to show the output follows the document language only.
    QTest::addRow("Russian") << "ru_RU";
    QTest::addRow("Greek") << "el_GR";
    QTest::addRow("German") << "de_DE";
    QTest::addRow("US English") << "en_US";
    QTest::addRow("French") << "fr_FR";
}

void TestGenerator::systemLocale()
{
    QFETCH(QString, locale);

    // The comment header and the static date, in each document language,
    // and whole documents, with the user's own locale set to another one.
    const childprocess::Outcome outcome = childprocess::runInLocale(
        locale, {QStringLiteral("commentHeader"), QStringLiteral("collectTitle"),
                 QStringLiteral("documents")});
    PAGORA_VERIFY_CHILD(outcome);
}

PAGORA_TEST_MAIN(TestGenerator)
#include "tst_generator.moc"
