/*
 * Ties every Template member to a fixed text label through a table of pointers to members, and
 * turns a template into a flat label/value list and back. writeToStringList walks the table and
 * formats each member by its type. setFromStringList walks the same table over a list of values
 * only and parses each one, and setFromLongStringList strips the labels first. The table's order
 * is the stored format: inserting, removing or reordering a row shifts every later value.
 */
#include "template.h"

#include <iterator>
#include <variant>

namespace {

using Member = std::variant<QString Template::*, int Template::*,
                            bool Template::*, QDate Template::*,
                            QStringList Template::*>;

// One table row: the label that is written out, and the member it stands for, typed by the
// variant.
struct Field
{
    const char *label;
    Member member;
};

// Merges the lambdas into one visitor, with one call operator per member type, for std::visit.
template<class... Fs>
struct Overloaded : Fs...
{
    using Fs::operator()...;
};
// Lets Overloaded{...} take its base classes from the lambdas it is given.
template<class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// The stored pairs in their fixed order. "Static Date" comes before "Date",
// unlike the members, and the 9th label is cut short; stored templates carry
// these texts, so they stay as they are.
const Field fields[] = {
    { "Name", &Template::name },
    { "Title", &Template::title },
    { "Author", &Template::author },
    { "Custom Markup Commands", &Template::customMarkup },
    { "Document Class", &Template::docClass },
    { "Paper Size", &Template::paperSize },
    { "Font Size", &Template::fontSize },
    { "Font Family", &Template::fontFamily },
    { "Output Forma", &Template::outputFormat },
    { "Encoding", &Template::encoding },
    { "Language", &Template::language },
    { "KOMA Script", &Template::useKoma },
    { "Use Custom Markup Cmds.", &Template::useCustomMarkup },
    { "Static Date", &Template::staticDate },
    { "Date", &Template::date },
    { "Title Page", &Template::titlePage },
    { "Title Head", &Template::titleHead },
    { "Subject", &Template::subject },
    { "Publisher", &Template::publisher },
    { "Acknowledgment", &Template::acknowledgment },
    { "Extra Title", &Template::extraTitle },
    { "Dedication", &Template::dedication },
    { "Backside Title Top", &Template::backsideTop },
    { "Backside Title Bottom", &Template::backsideBottom },
    { "Duplex", &Template::duplex },
    { "Columns", &Template::columns },
    { "Orientation", &Template::orientation },
    { "Line Spacing", &Template::lineSpacing },
    { "Page Style", &Template::pageStyle },
    { "Float Page Fraction", &Template::floatPageFraction },
    { "Sloppy", &Template::sloppy },
    { "Table of Contents", &Template::toc },
    { "List of Figures", &Template::lof },
    { "List of Tables", &Template::lot },
    { "Index", &Template::index },
    { "Bibliography", &Template::bibliography },
    { "Lists to TOC", &Template::listsToToc },
    { "Index to TOC", &Template::indexToToc },
    { "Bibliography to TOC", &Template::bibToToc },
    { "TOC depth", &Template::tocDepth },
    { "DIV", &Template::div },
    { "BCOR", &Template::bcor },
    { "Heading Size", &Template::headingSize },
    { "Captions Layout", &Template::captions },
    { "Bibliography Type", &Template::bibType },
    { "BibTeX Style", &Template::bibStyle },
    { "BibTeX Database", &Template::bibDatabase },
    { "BibTeX Styles", &Template::bibStyles },
    { "Available Packages", &Template::availablePackages },
    { "Loaded Packages", &Template::loadedPackages },
};

} // namespace

// Every string starts empty rather than null. Each list holds one empty string, which is what
// splitting an empty value with KeepEmptyParts gives back. The date is left null.
Template::Template(QString templateName)
    : separator(QStringLiteral("|")),
      name(templateName.isEmpty() ? QStringLiteral("") : templateName),
      title(QStringLiteral("")),
      author(QStringLiteral("")),
      customMarkup(QStringList(QStringLiteral(""))),
      docClass(0),
      paperSize(0),
      fontSize(0),
      fontFamily(0),
      outputFormat(0),
      encoding(0),
      language(0),
      useKoma(false),
      useCustomMarkup(false),
      staticDate(false),
      titlePage(0),
      titleHead(QStringLiteral("")),
      subject(QStringLiteral("")),
      publisher(QStringLiteral("")),
      acknowledgment(QStringLiteral("")),
      extraTitle(QStringLiteral("")),
      dedication(QStringLiteral("")),
      backsideTop(QStringLiteral("")),
      backsideBottom(QStringLiteral("")),
      duplex(0),
      columns(0),
      orientation(0),
      lineSpacing(0),
      pageStyle(0),
      floatPageFraction(0),
      sloppy(false),
      toc(false),
      lof(false),
      lot(false),
      index(false),
      bibliography(false),
      listsToToc(false),
      indexToToc(false),
      bibToToc(false),
      tocDepth(0),
      div(0),
      bcor(0),
      headingSize(0),
      captions(0),
      bibType(0),
      bibStyle(0),
      bibDatabase(QStringLiteral("")),
      bibStyles(QStringList(QStringLiteral(""))),
      availablePackages(QStringList(QStringLiteral(""))),
      loadedPackages(QStringList(QStringLiteral("")))
{
}

QStringList Template::writeToStringList() const
{
    QStringList stored;
    // Two strings per row: the label, then the value.
    stored.reserve(2 * int(std::size(fields)));
    for (const Field &field : fields) {
        stored.append(QString::fromLatin1(field.label));
        // A list is joined with the separator, so an element that holds the separator comes back
        // as two elements. A null date gives empty text.
        stored.append(std::visit(Overloaded{
            [this](QString Template::*m) { return this->*m; },
            [this](int Template::*m) { return QString::number(this->*m); },
            [this](bool Template::*m) { return bts(this->*m); },
            [this](QDate Template::*m) { return (this->*m).toString(Qt::TextDate); },
            [this](QStringList Template::*m) { return (this->*m).join(separator); },
        }, field.member));
    }
    return stored;
}

void Template::setFromLongStringList(const QStringList &stored)
{
    QStringList values;
    // Starting at 1 in steps of 2 takes every second string, the values. A trailing label with no
    // value is dropped, and labels are never compared.
    for (qsizetype i = 1; i < stored.size(); i += 2)
        values.append(stored.at(i));
    setFromStringList(values);
}

void Template::setFromStringList(const QStringList &values)
{
    // A value missing from a short form is read as an empty one, which gives
    // the member the value a new template starts with.
    qsizetype i = 0;
    // Values are matched to rows by position alone, and values beyond the last row are ignored.
    for (const Field &field : fields) {
        const QString value = values.value(i++, QStringLiteral(""));
        // Text that is no number gives 0, text other than exactly "true" gives false, and text
        // that is no date gives an invalid QDate.
        std::visit(Overloaded{
            [&](QString Template::*m) { this->*m = value; },
            [&](int Template::*m) { this->*m = value.toInt(nullptr, 10); },
            [&](bool Template::*m) { this->*m = stb(value); },
            [&](QDate Template::*m) { this->*m = QDate::fromString(value, Qt::TextDate); },
            [&](QStringList Template::*m) { this->*m = value.split(separator, Qt::KeepEmptyParts); },
        }, field.member);
    }
}

// Writes the two texts that stb() reads back.
QString Template::bts(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Exact and case-sensitive: "True" or "1" gives false, unlike readBool in the settings values.
bool Template::stb(const QString &value)
{
    return value == QLatin1String("true");
}
