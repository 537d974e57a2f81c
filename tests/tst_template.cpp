/*
 * Tests how a Template turns into its stored form and back. The stored form is a flat list of 100
 * strings holding 50 label/value pairs, and the value of pair p sits at index 2p-1. Table-driven
 * slots change a template with a Change, write it with writeToStringList, read it back with
 * setFromLongStringList, and then compare the two member by member through differences, so a
 * failure names the members that differ. Other slots put one value into a default template's
 * stored form to check how numbers, bools, dates, lists and texts are parsed. Still others vary
 * the list's length and labels to show that only position counts when reading.
 */
#include "template.h"
#include "testmain.h"

#include <functional>

// Changes a template; a table row carries one to describe a case.
using Change = std::function<void(Template &)>;
// Registers Change with Qt's metatype system, which QTest::addColumn and QFETCH need before a data
// table can carry it.
Q_DECLARE_METATYPE(Change)

namespace {

// Every member but the separator, in the order of the stored pairs.
const char *const storedLabels[50] = {
    "Name", "Title", "Author", "Custom Markup Commands", "Document Class",
    "Paper Size", "Font Size", "Font Family", "Output Forma", "Encoding",
    "Language", "KOMA Script", "Use Custom Markup Cmds.", "Static Date", "Date",
    "Title Page", "Title Head", "Subject", "Publisher", "Acknowledgment",
    "Extra Title", "Dedication", "Backside Title Top", "Backside Title Bottom",
    "Duplex", "Columns", "Orientation", "Line Spacing", "Page Style",
    "Float Page Fraction", "Sloppy", "Table of Contents", "List of Figures",
    "List of Tables", "Index", "Bibliography", "Lists to TOC", "Index to TOC",
    "Bibliography to TOC", "TOC depth", "DIV", "BCOR", "Heading Size",
    "Captions Layout", "Bibliography Type", "BibTeX Style", "BibTeX Database",
    "BibTeX Styles", "Available Packages", "Loaded Packages",
};

// The names of the members in which a and b differ.
QStringList differences(const Template &a, const Template &b)
{
    QStringList diff;
// Compares one member with == and records the member's name as text when they differ; the list
// covers the separator as well, which has no label in storedLabels.
#define PAGORA_CMP(member) \
    if (!(a.member == b.member)) \
        diff << QStringLiteral(#member);
    PAGORA_CMP(separator) PAGORA_CMP(name) PAGORA_CMP(title) PAGORA_CMP(author)
    PAGORA_CMP(customMarkup) PAGORA_CMP(docClass) PAGORA_CMP(paperSize)
    PAGORA_CMP(fontSize) PAGORA_CMP(fontFamily) PAGORA_CMP(outputFormat)
    PAGORA_CMP(encoding) PAGORA_CMP(language) PAGORA_CMP(useKoma)
    PAGORA_CMP(useCustomMarkup) PAGORA_CMP(date) PAGORA_CMP(staticDate)
    PAGORA_CMP(titlePage) PAGORA_CMP(titleHead) PAGORA_CMP(subject)
    PAGORA_CMP(publisher) PAGORA_CMP(acknowledgment) PAGORA_CMP(extraTitle)
    PAGORA_CMP(dedication) PAGORA_CMP(backsideTop) PAGORA_CMP(backsideBottom)
    PAGORA_CMP(duplex) PAGORA_CMP(columns) PAGORA_CMP(orientation)
    PAGORA_CMP(lineSpacing) PAGORA_CMP(pageStyle) PAGORA_CMP(floatPageFraction)
    PAGORA_CMP(sloppy) PAGORA_CMP(toc) PAGORA_CMP(lof) PAGORA_CMP(lot)
    PAGORA_CMP(index) PAGORA_CMP(bibliography) PAGORA_CMP(listsToToc)
    PAGORA_CMP(indexToToc) PAGORA_CMP(bibToToc) PAGORA_CMP(tocDepth)
    PAGORA_CMP(div) PAGORA_CMP(bcor) PAGORA_CMP(headingSize) PAGORA_CMP(captions)
    PAGORA_CMP(bibType) PAGORA_CMP(bibStyle) PAGORA_CMP(bibDatabase)
    PAGORA_CMP(bibStyles) PAGORA_CMP(availablePackages) PAGORA_CMP(loadedPackages)
#undef PAGORA_CMP
    return diff;
}

// A template in which every member differs from the constructor's value and
// from every other member of its kind, so a value read into the wrong member
// shows.
void fillEverything(Template &t)
{
    t.name = QStringLiteral("Letter to Bob");
    t.title = QStringLiteral("On Margins");
    t.author = QStringLiteral("Ann Author");
    // setCustomMarkup also sets useCustomMarkup, as settersFillTheirPairs shows through pair 13.
    t.setCustomMarkup(true, { QStringLiteral("\\newcommand{\\a}{A}"),
                              QStringLiteral("\\newcommand{\\b}{B}") });
    // Integer members get 1 to 21 in stored order, counting the ones set through setTitlePage and
    // setBibtex, so no two share a value and none keeps the constructor's 0.
    t.docClass = 1;
    t.paperSize = 2;
    t.fontSize = 3;
    t.fontFamily = 4;
    t.outputFormat = 5;
    t.encoding = 6;
    t.language = 7;
    t.useKoma = true;
    t.date = QDate(2026, 12, 15);
    t.staticDate = true;
    // Takes the title page number first, then the eight texts that fill pairs 17 to 24 in argument
    // order.
    t.setTitlePage(8, QStringLiteral("head"), QStringLiteral("subject"),
                   QStringLiteral("publisher"), QStringLiteral("thanks"),
                   QStringLiteral("extra"), QStringLiteral("dedication"),
                   QStringLiteral("back top"), QStringLiteral("back bottom"));
    t.duplex = 9;
    t.columns = 10;
    t.orientation = 11;
    t.lineSpacing = 12;
    t.pageStyle = 13;
    t.floatPageFraction = 14;
    t.sloppy = true;
    t.toc = true;
    t.lof = true;
    t.lot = true;
    t.index = true;
    t.bibliography = true;
    t.listsToToc = true;
    t.indexToToc = true;
    t.bibToToc = true;
    t.tocDepth = 15;
    t.div = 16;
    t.bcor = 17;
    t.headingSize = 18;
    t.captions = 19;
    // Takes the bibliography type and style, then the database path and the style list, which are
    // stored as pairs 45 to 48.
    t.setBibtex(20, 21, QStringLiteral("/home/ann/refs.bib"),
                { QStringLiteral("plain"), QStringLiteral("alpha") });
    // Takes available packages first, then loaded ones, which become pairs 49 and 50.
    t.setPackages({ QStringLiteral("amsmath"), QStringLiteral("color") },
                  { QStringLiteral("graphicx") });
}

// Returns the stored form of a default template, the base in which readValue overwrites a single
// value.
QStringList freshValues()
{
    return Template().writeToStringList();
}

} // namespace

// Each slot that has a _data twin runs once per row of that table and fetches the row's columns
// with QFETCH.
class TestTemplate : public QObject
{
    Q_OBJECT

private slots:
    void constructorName_data();
    void constructorName();
    void freshStoredForm();
    void settersFillTheirPairs();
    void roundTrip_data();
    void roundTrip();
    void readValue_data();
    void readValue();
    void storedShape_data();
    void storedShape();
    void shortFormResetsMissingValues();
    void boolText_data();
    void boolText();
};

void TestTemplate::constructorName_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("name");

    // A null argument still has to give an empty but non-null name, which constructorName checks
    // with isNull.
    QTest::addRow("null") << QString() << QStringLiteral("");
    QTest::addRow("empty") << QStringLiteral("") << QStringLiteral("");
    QTest::addRow("one blank") << QStringLiteral(" ") << QStringLiteral(" ");
    QTest::addRow("word") << QStringLiteral("Thesis") << QStringLiteral("Thesis");
}

void TestTemplate::constructorName()
{
    QFETCH(QString, argument);
    QFETCH(QString, name);

    const Template t(argument);
    QCOMPARE(t.name, name);
    QVERIFY(!t.name.isNull());
    // The separator is "|" whatever name is given; it joins list entries in the stored form, as in
    // "m1|m2".
    QCOMPARE(t.separator, QStringLiteral("|"));
}

void TestTemplate::freshStoredForm()
{
    QStringList expected;
    // Builds the expected form pair by pair: for pair p counted from 1, the label goes to index
    // 2p-2 and the value to 2p-1.
    for (int pair = 0; pair < 50; ++pair) {
        expected << QString::fromLatin1(storedLabels[pair]);
        QString value;
        // Switches on the 1-based pair number, so case 12 is KOMA Script, which sits at
        // storedLabels[11].
        switch (pair + 1) {
        case 1: case 2: case 3: case 4: case 15: case 17: case 18: case 19:
        case 20: case 21: case 22: case 23: case 24: case 47: case 48:
        case 49: case 50:
            break; // texts, lists and the null date: empty
        // Pairs 12 to 14 and 31 to 39 are bools and read "false"; every other pair, Title Page at
        // 16 among them, is an int that shows 0.
        case 12: case 13: case 14: case 31: case 32: case 33: case 34:
        case 35: case 36: case 37: case 38: case 39:
            value = QStringLiteral("false");
            break;
        default:
            value = QStringLiteral("0");
        }
        expected << value;
    }

    const QStringList stored = Template(QStringLiteral("Fresh")).writeToStringList();
    // Index 1 is the value of pair 1, the name given to the constructor.
    expected[1] = QStringLiteral("Fresh");
    QCOMPARE(stored.size(), 100);
    QCOMPARE(stored, expected);
    // Index 16 is the label of pair 9; this check pins its exact text as written.
    QCOMPARE(stored.at(16), QStringLiteral("Output Forma"));
}

void TestTemplate::settersFillTheirPairs()
{
    Template t;
    t.setCustomMarkup(true, { QStringLiteral("m1"), QStringLiteral("m2") });
    // A negative title page number is stored as given, sign and all.
    t.setTitlePage(-2, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                   QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                   QStringLiteral("7"), QStringLiteral("8"));
    t.setBibtex(3, 4, QStringLiteral("db.bib"), { QStringLiteral("plain") });
    t.setPackages({ QStringLiteral("avail") }, { QStringLiteral("loaded") });

    const QStringList stored = t.writeToStringList();
    // Maps a 1-based pair to its value's index: pair 4 reads stored[7].
    auto value = [&stored](int pair) { return stored.at(2 * pair - 1); };
    // List entries are joined with the separator, so two markup lines become one value.
    QCOMPARE(value(4), QStringLiteral("m1|m2"));
    QCOMPARE(value(13), QStringLiteral("true"));
    QCOMPARE(value(16), QStringLiteral("-2"));
    // titleHead, subject, publisher, acknowledgment, extraTitle, dedication,
    // backsideTop, backsideBottom take the strings in argument order.
    for (int i = 1; i <= 8; ++i)
        QCOMPARE(value(16 + i), QString::number(i));
    QCOMPARE(value(45), QStringLiteral("3"));
    QCOMPARE(value(46), QStringLiteral("4"));
    QCOMPARE(value(47), QStringLiteral("db.bib"));
    QCOMPARE(value(48), QStringLiteral("plain"));
    QCOMPARE(value(49), QStringLiteral("avail"));
    QCOMPARE(value(50), QStringLiteral("loaded"));
}

void TestTemplate::roundTrip_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("pair");
    QTest::addColumn<QString>("storedValue");
    // What reading back changes against the template that was written.
    QTest::addColumn<Change>("readBackAs");

    // Used by rows whose read-back template must equal the written one.
    const Change same = [](Template &) {};

    // Every member is distinct here, so any value read into the wrong member shows up in
    // differences; pair 15 checks the date's text, weekday first.
    QTest::addRow("every member set")
        << Change(fillEverything) << 15 << QStringLiteral("Tue Dec 15 2026") << same;
    QTest::addRow("static date before date")
        << Change([](Template &t) { t.staticDate = true; })
        << 14 << QStringLiteral("true") << same;
    // A plain text member is never split on the separator, even when it holds bars and empty
    // stretches between them.
    QTest::addRow("text with bars stays whole")
        << Change([](Template &t) { t.title = QStringLiteral("a|b||c"); })
        << 2 << QStringLiteral("a|b||c") << same;
    QTest::addRow("text with line break")
        << Change([](Template &t) { t.dedication = QStringLiteral("For\nyou"); })
        << 22 << QStringLiteral("For\nyou") << same;
    // customMarkup is joined with "|" on writing and split on it when read, so a single line
    // holding two bars comes back as three lines.
    QTest::addRow("macro line with a bar is split")
        << Change([](Template &t) {
               t.customMarkup = { QStringLiteral("\\newcommand{\\abs}[1]{|#1|}") };
           })
        << 4 << QStringLiteral("\\newcommand{\\abs}[1]{|#1|}")
        << Change([](Template &t) {
               t.customMarkup = { QStringLiteral("\\newcommand{\\abs}[1]{"),
                                  QStringLiteral("#1"), QStringLiteral("}") };
           });
    // An empty last entry survives: "a|b|" splits into three entries, the last of them empty.
    QTest::addRow("list with empty last entry")
        << Change([](Template &t) {
               t.loadedPackages = { QStringLiteral("a"), QStringLiteral("b"), QString() };
           })
        << 50 << QStringLiteral("a|b|") << same;
    QTest::addRow("list with empty first and middle entries")
        << Change([](Template &t) {
               t.bibStyles = { QString(), QStringLiteral("x"), QString(), QStringLiteral("y") };
           })
        << 48 << QStringLiteral("|x||y") << same;
    // An empty list is stored as an empty value, and that reads back as a list holding one empty
    // string, not as an empty list.
    QTest::addRow("empty list")
        << Change([](Template &t) { t.availablePackages = QStringList(); })
        << 49 << QString()
        << Change([](Template &t) { t.availablePackages = QStringList(QString()); });
    QTest::addRow("empty custom markup")
        << Change([](Template &t) { t.customMarkup = QStringList(); })
        << 4 << QString()
        << Change([](Template &t) { t.customMarkup = QStringList(QString()); });
    // The stored date text has the day without a leading zero.
    QTest::addRow("date on the first of January")
        << Change([](Template &t) { t.date = QDate(2024, 1, 1); })
        << 15 << QStringLiteral("Mon Jan 1 2024") << same;
    // A null date is stored as an empty value and reads back as null.
    QTest::addRow("null date")
        << Change([](Template &t) { t.date = QDate(); })
        << 15 << QString() << same;
    QTest::addRow("negative number")
        << Change([](Template &t) { t.bcor = -12; })
        << 42 << QStringLiteral("-12") << same;
    // Both ends of the int range survive the text round trip.
    QTest::addRow("largest int")
        << Change([](Template &t) { t.floatPageFraction = 2147483647; })
        << 30 << QStringLiteral("2147483647") << same;
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
    QTest::addRow("smallest int")
        << Change([](Template &t) { t.tocDepth = -2147483647 - 1; })
        << 40 << QStringLiteral("-2147483648") << same;
    // The reader is built with the name Reader, and reading must replace it with the stored name.
    QTest::addRow("name replaces the reader's")
        << Change([](Template &t) { t.name = QStringLiteral("Report"); })
        << 1 << QStringLiteral("Report") << same;
}

void TestTemplate::roundTrip()
{
    QFETCH(Change, change);
    QFETCH(int, pair);
    QFETCH(QString, storedValue);
    QFETCH(Change, readBackAs);

    Template written;
    change(written);
    const QStringList stored = written.writeToStringList();
    QCOMPARE(stored.size(), 100);
    // Labels are always written in storedLabels order, whatever the values are.
    for (int i = 0; i < 50; ++i)
        QCOMPARE(stored.at(2 * i), QString::fromLatin1(storedLabels[i]));
    QCOMPARE(stored.at(2 * pair - 1), storedValue);

    // Reading into a template that already has its own name shows that the name gets overwritten,
    // not kept.
    Template read(QStringLiteral("Reader"));
    read.setFromLongStringList(stored);
    // The expected template starts as a copy of the written one; readBackAs then applies the
    // changes reading is known to make.
    Template expected = written;
    readBackAs(expected);
    QCOMPARE(differences(read, expected), QStringList());
}

void TestTemplate::readValue_data()
{
    QTest::addColumn<int>("pair");
    QTest::addColumn<QString>("value");
    QTest::addColumn<Change>("expected");

    auto div = [](int v) { return Change([v](Template &t) { t.div = v; }); };
    auto koma = [](bool v) { return Change([v](Template &t) { t.useKoma = v; }); };

    // Pair 41 is DIV. Surrounding blanks and a leading plus still parse; trailing units, a
    // fraction, hex, empty text or a value outside int all give 0.
    QTest::addRow("number") << 41 << QStringLiteral("12") << div(12);
    QTest::addRow("number with blanks") << 41 << QStringLiteral("  12 ") << div(12);
    QTest::addRow("number with plus") << 41 << QStringLiteral("+12") << div(12);
    QTest::addRow("negative number") << 41 << QStringLiteral("-7") << div(-7);
    QTest::addRow("number followed by letters") << 41 << QStringLiteral("12mm") << div(0);
    QTest::addRow("decimal fraction") << 41 << QStringLiteral("12.5") << div(0);
    QTest::addRow("hexadecimal") << 41 << QStringLiteral("0x1f") << div(0);
    QTest::addRow("empty number") << 41 << QString() << div(0);
    QTest::addRow("beyond int") << 41 << QStringLiteral("2147483648") << div(0);
    QTest::addRow("below int") << 41 << QStringLiteral("-2147483649") << div(0);
    // Pair 12 is KOMA Script. Only the exact text true gives true; another case, a trailing blank
    // or 1 all give false.
    QTest::addRow("true") << 12 << QStringLiteral("true") << koma(true);
    QTest::addRow("True") << 12 << QStringLiteral("True") << koma(false);
    QTest::addRow("TRUE") << 12 << QStringLiteral("TRUE") << koma(false);
    QTest::addRow("true with blank") << 12 << QStringLiteral("true ") << koma(false);
    QTest::addRow("one") << 12 << QStringLiteral("1") << koma(false);
    QTest::addRow("empty bool") << 12 << QString() << koma(false);
    QTest::addRow("date")
        << 15 << QStringLiteral("Sat Feb 29 2020")
        << Change([](Template &t) { t.date = QDate(2020, 2, 29); });
    // An unreadable date, or one in ISO form, leaves the date null as in a new template, since the
    // empty change is compared against a default template.
    QTest::addRow("unreadable date")
        << 15 << QStringLiteral("someday") << Change([](Template &) {});
    QTest::addRow("date in ISO form")
        << 15 << QStringLiteral("2020-02-29") << Change([](Template &) {});
    // Pair 49 is a list: two bars split into three empty entries.
    QTest::addRow("two bars")
        << 49 << QStringLiteral("||")
        << Change([](Template &t) { t.availablePackages = { QString(), QString(), QString() }; });
    // bibDatabase is a text member, so its blanks and its bar are kept as they are.
    QTest::addRow("text kept as it is")
        << 47 << QStringLiteral(" /a b|c ")
        << Change([](Template &t) { t.bibDatabase = QStringLiteral(" /a b|c "); });
}

void TestTemplate::readValue()
{
    QFETCH(int, pair);
    QFETCH(QString, value);
    QFETCH(Change, expected);

    // Only the chosen value is overwritten, so every other member should read back at its default.
    QStringList stored = freshValues();
    // The value of pair p sits at index 2p-1.
    stored[2 * pair - 1] = value;
    Template read;
    read.setFromLongStringList(stored);

    Template wanted;
    expected(wanted);
    QCOMPARE(differences(read, wanted), QStringList());
}

void TestTemplate::storedShape_data()
{
    QTest::addColumn<QStringList>("stored");
    // How many of the leading pairs of the full template are read back; the
    // rest keep the values of a new template.
    QTest::addColumn<int>("pairsRead");

    Template full;
    fillEverything(full);
    // Every value in this form differs from a default template's, so each pair that is read shows
    // in the stored form afterwards.
    const QStringList form = full.writeToStringList();

    // Replaces every label, at the even indexes, with text that matches none of storedLabels.
    QStringList otherLabels = form;
    for (int i = 0; i < otherLabels.size(); i += 2)
        otherLabels[i] = QStringLiteral("Etikett %1").arg(i);
    // Swaps the labels of neighbouring pairs while values stay in place: i=0 swaps entries 0 and
    // 2, i=2 swaps 4 and 6, and so on up to 96 and 98.
    QStringList shuffledLabels = form;
    for (int i = 0; i < 50; i += 2)
        shuffledLabels.swapItemsAt(2 * i, 2 * (i + 1));

    // Labels are not checked: altered or swapped labels still read all 50 pairs by position.
    QTest::addRow("as written") << form << 50;
    QTest::addRow("labels altered") << otherLabels << 50;
    QTest::addRow("labels out of order") << shuffledLabels << 50;
    // Entries past the first 100 are ignored, including a whole second template.
    QTest::addRow("101 entries") << (form + QStringList{ QStringLiteral("junk") }) << 50;
    QTest::addRow("a 51st pair")
        << (form + QStringList{ QStringLiteral("Extra"), QStringLiteral("value") }) << 50;
    QTest::addRow("a second template behind")
        << (form + Template(QStringLiteral("other")).writeToStringList()) << 50;
    // Reading stops at the last whole pair: 99 entries give 49 pairs, 31 give 15 plus a dangling
    // label, and 1 gives none.
    QTest::addRow("99 entries") << form.mid(0, 99) << 49;
    QTest::addRow("odd count cuts the last label") << form.mid(0, 31) << 15;
    QTest::addRow("name only") << form.mid(0, 2) << 1;
    QTest::addRow("label only") << form.mid(0, 1) << 0;
    QTest::addRow("empty") << QStringList() << 0;
}

void TestTemplate::storedShape()
{
    QFETCH(QStringList, stored);
    QFETCH(int, pairsRead);

    Template full;
    fillEverything(full);
    QStringList expectedForm = Template().writeToStringList();
    const QStringList fullForm = full.writeToStringList();
    // The expected form is the full template's first 2*pairsRead entries, followed by the default
    // template's.
    for (int i = 0; i < 2 * pairsRead; ++i)
        expectedForm[i] = fullForm.at(i);

    Template read;
    read.setFromLongStringList(stored);
    // Comparing stored forms checks labels and values at the same time.
    QCOMPARE(read.writeToStringList(), expectedForm);
}

void TestTemplate::shortFormResetsMissingValues()
{
    // A template read from a form that stops early ends up as a new template
    // would, for the values that are missing, whatever it held before.
    Template t;
    fillEverything(t);
    // This form covers only the name and the title; everything else must fall back to its default.
    t.setFromLongStringList({ QStringLiteral("Name"), QStringLiteral("Short"),
                              QStringLiteral("Title"), QStringLiteral("Kept") });

    Template expected;
    expected.name = QStringLiteral("Short");
    expected.title = QStringLiteral("Kept");
    QCOMPARE(differences(t, expected), QStringList());

    // With an empty list, setFromStringList must also reset every member to a new template's
    // value.
    t.setFromStringList(QStringList());
    QCOMPARE(differences(t, Template()), QStringList());
}

void TestTemplate::boolText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");

    // stb accepts only the exact lower-case text true.
    QTest::addRow("true") << QStringLiteral("true") << true;
    QTest::addRow("false") << QStringLiteral("false") << false;
    QTest::addRow("True") << QStringLiteral("True") << false;
    QTest::addRow("yes") << QStringLiteral("yes") << false;
    QTest::addRow("empty") << QString() << false;
}

void TestTemplate::boolText()
{
    QFETCH(QString, text);
    QFETCH(bool, value);

    QCOMPARE(Template::stb(text), value);
    // Only the two texts that bts can produce are checked in the reverse direction.
    if (text == QLatin1String("true") || text == QLatin1String("false"))
        QCOMPARE(Template::bts(value), text);
}

PAGORA_TEST_MAIN(TestTemplate)
#include "tst_template.moc"
