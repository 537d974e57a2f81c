/*
 * Declares Template, a record of document options whose members are all public, with setters that
 * fill related groups of them in one call. The stored form reaches the members through pointers,
 * so the order of their declarations here does not change it; only the table in template.cpp fixes
 * that order.
 */
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// One named set of document options and its stored form: 50 label/value
// pairs, 100 strings in all. Only the positions of the values count when a
// stored form is read back, so renamed or translated labels do no harm.
class Template
{
public:
    explicit Template(QString templateName = QString());

    // The flag and the markup list are replaced together.
    void setCustomMarkup(bool use, const QStringList &markup)
    {
        useCustomMarkup = use;
        customMarkup = markup;
    }

    // Replaces all nine title-page members in one call.
    void setTitlePage(int page, QString head, QString subj, QString publ,
                      QString ack, QString extra, QString dedic,
                      QString backTop, QString backBottom)
    {
        titlePage = page;
        titleHead = head;
        subject = subj;
        publisher = publ;
        acknowledgment = ack;
        extraTitle = extra;
        dedication = dedic;
        backsideTop = backTop;
        backsideBottom = backBottom;
    }

    void setBibtex(int type, int style, const QString &database,
                   const QStringList &styles)
    {
        bibType = type;
        bibStyle = style;
        bibDatabase = database;
        bibStyles = styles;
    }

    // Both package lists are replaced together; either may be empty.
    void setPackages(const QStringList &available, const QStringList &loaded)
    {
        availablePackages = available;
        loadedPackages = loaded;
    }

    QStringList writeToStringList() const;
    void setFromLongStringList(const QStringList &stored);
    void setFromStringList(const QStringList &values);

    // Converts between booleans and the stored texts "true" and "false".
    static QString bts(bool value);
    static bool stb(const QString &value);

    // Joins and splits every list member when a template is stored or read. It is not stored
    // itself, so changing it misreads lists that were stored with the old one.
    QString separator;
    QString name;
    QString title;
    QString author;
    QStringList customMarkup;
    int docClass;
    int paperSize;
    int fontSize;
    int fontFamily;
    int outputFormat;
    int encoding;
    int language;
    bool useKoma;
    bool useCustomMarkup;
    // Null after construction, and written and read as Qt::TextDate text.
    QDate date;
    bool staticDate;
    int titlePage;
    QString titleHead;
    QString subject;
    QString publisher;
    QString acknowledgment;
    QString extraTitle;
    QString dedication;
    QString backsideTop;
    QString backsideBottom;
    int duplex;
    int columns;
    int orientation;
    int lineSpacing;
    int pageStyle;
    int floatPageFraction;
    bool sloppy;
    bool toc;
    bool lof;
    bool lot;
    bool index;
    bool bibliography;
    bool listsToToc;
    bool indexToToc;
    bool bibToToc;
    int tocDepth;
    int div;
    int bcor;
    int headingSize;
    int captions;
    int bibType;
    int bibStyle;
    QString bibDatabase;
    QStringList bibStyles;
    QStringList availablePackages;
    QStringList loadedPackages;
};
