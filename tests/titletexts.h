#pragma once

// Texts a user may type or paste into the title editors, with the text the
// program must read back: every character as it stands, except the carriage
// returns, which a plain-text editor takes as line breaks when it is filled,
// and the line separator, the line break of Shift+Return, which is read as
// one.

#include <QChar>
#include <QString>
#include <QTest>

inline void addTitleTextRows()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const auto same = [](const char *row, const QString &text) {
        QTest::newRow(row) << text << text;
    };
    same("no-break space", QStringLiteral(u"Dr.\u00a0No"));
    same("tab", QStringLiteral("before\tafter"));
    same("trailing newline", QStringLiteral("A title\n"));
    same("empty lines", QStringLiteral("\none\n\n\ntwo\n\n"));
    same("looks like HTML", QStringLiteral("<b>Bold</b> &amp; <br/><p>x</p>"));
    same("NUL", QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
    QTest::newRow("CR") << QStringLiteral("one\rtwo") << QStringLiteral("one\ntwo");
    QTest::newRow("line separator") << QStringLiteral(u"first\u2028second")
                                    << QStringLiteral("first\nsecond");
    QTest::newRow("CRLF") << QStringLiteral("one\r\ntwo\r\n") << QStringLiteral("one\ntwo\n");
}
