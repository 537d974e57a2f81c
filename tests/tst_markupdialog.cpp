/*
 * Qt Test cases for the custom markup dialog. They cover each button's text, shortcut and What's
 * This help, the dialog's fixed form state and embedded icon, and how Add, Delete, Default and
 * double-click edits change the list that getList() returns. Input boxes opened by a click are
 * answered by ModalScript steps, and each step writes into a log that the case compares with the
 * expected prompt. The last cases open the dialog from the application window: OK stores the
 * edited list while Cancel and Escape keep the old one, and the stored macros reach the collected
 * text only when the markup box is checked.
 */
#include "embeddedimages.h"
#include "inputdialogscript.h"
#include "listwidgets.h"
#include "markupdialog.h"
#include "modalscript.h"
#include "pagoraappaccess.h"
#include "pagora.h"
#include "testmain.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QWhatsThis>
#include <QtTest>

using Access = PagoraAppTestAccess;

namespace {

// The six default macros, each padded so that its "%" stands in column 32.
const QStringList defaultMacros{
    R"(\newcommand*{\FigB}{fig.}      % "fig." as used in brackets)",
    R"(\newcommand*{\FigT}{figure}    % "figure" as used in running text)",
    R"(\newcommand*{\FigsT}{figures}  % "figures" (plural) in running text)",
    R"(\newcommand*{\TabB}{tab.}      % "tab." as used in brackets)",
    R"(\newcommand*{\TabT}{table}     % "table" as used in running text)",
    R"(\newcommand*{\TabsT}{tables}   % "tables" (plural) used in running text)",
};

// Four sample macros, and only the second has a trailing comment. Cases feed slices of this list
// to setList() and compare getList() with the matching slices, for example mid(0, 2) for the first
// two rows.
const QStringList someMacros{
    R"(\newcommand*{\Alb}{NaAlSi$_3$O$_8$})",
    R"(\newcommand*{\Qz}{SiO$_2$}   % quartz)",
    R"(\newcommand*{\Or}{KAlSi$_3$O$_8$})",
    R"(\newcommand*{\An}{CaAl$_2$Si$_2$O$_8$})",
};

// The one-line input box over the dialog: types the text and confirms, or
// cancels when typed is null.
ModalScript::Step inputBox(const QString &typed)
{
    // The step checks the modal's parent before answering it. A box with no parent passes, but one
    // parented to any widget other than a MarkupDialog is logged, so an empty log means the box
    // was placed correctly.
    return [typed](QWidget *modal, QStringList &log) {
        if (modal->parentWidget() && !qobject_cast<MarkupDialog *>(modal->parentWidget()))
            log << QStringLiteral("not over the dialog");
        // answerInput gets false only for a null QString. So QString() cancels the box, while an
        // empty but non-null "" is confirmed as an empty text.
        script::answerInput(!typed.isNull(), typed)(modal, log);
    };
}

// Rows given as indexes into a list of texts.
QList<int> rowsOf(const QString &text)
{
    // Splits on spaces and drops empty parts, so "0 2 3" gives 0, 2, 3 and an empty string gives
    // no rows at all.
    QList<int> rows;
    for (const QString &row : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        rows << row.toInt();
    return rows;
}

} // namespace

// Each private slot is a test case, and a slot named X_data supplies the rows that slot X reads
// with QFETCH.
class TestMarkupDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void formTexts_data();
    void formTexts();
    void helpText_data();
    void helpText();
    void formState();
    void picture();
    void okAndCancelKeys_data();
    void okAndCancelKeys();
    void whatsThisButton();
    void setListAppends();
    void defaultTwice();
    void deleteCurrentRow_data();
    void deleteCurrentRow();
    void addMacro_data();
    void addMacro();
    void modifyOnDoubleClick_data();
    void modifyOnDoubleClick();
    void emptyListIgnoresModify();
    void mainWindowRoundTrip_data();
    void mainWindowRoundTrip();
    void macrosReachThePreamble_data();
    void macrosReachThePreamble();
};

void TestMarkupDialog::init()
{
    // Clearing the default settings before every case keeps values stored by an earlier case from
    // changing a new dialog or window.
    QSettings().clear();
}

void TestMarkupDialog::formTexts_data()
{
    // One row per button. The ampersand in each text marks the letter that the Alt shortcut uses,
    // so "D&efault" pairs with Alt+E, and the tool button row expects no text, no shortcut and no
    // help.
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QString>("whatsThis");

    QTest::addRow("buttonAdd") << "buttonAdd" << "&Add" << QKeySequence("Alt+A")
                               << "<b>Add</b><br><br>\nAdd a new entry to the list.";
    QTest::addRow("buttonDelete") << "buttonDelete" << "&Delete" << QKeySequence("Alt+D")
                                  << "<b>Delete</b><br><br>\nDelete the current entry.";
    QTest::addRow("buttonStd") << "buttonStd" << "D&efault" << QKeySequence("Alt+E")
                               << "<b>Default</b><br><br>\nAppend a default set of commands to "
                                  "the list.";
    QTest::addRow("buttonOk") << "buttonOk" << "&OK" << QKeySequence("Alt+O")
                              << "<b>OK</b><br><br>\nAccept the changes and close the dialog.";
    QTest::addRow("buttonCancel") << "buttonCancel" << "&Cancel" << QKeySequence("Alt+C")
                                  << "<b>Cancel</b><br><br>\nReject the changes and close the "
                                     "dialog.";
    QTest::addRow("toolButton1") << "toolButton1" << "" << QKeySequence() << "";
}

void TestMarkupDialog::formTexts()
{
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, whatsThis);

    MarkupDialog dialog;
    // findChild looks the button up by object name, so a renamed button fails here before any text
    // is compared.
    auto *button = dialog.findChild<QAbstractButton *>(objectName);
    QVERIFY(button);
    QCOMPARE(button->text(), text);
    QCOMPARE(button->shortcut(), shortcut);
    QCOMPARE(button->whatsThis(), whatsThis);
    // No button carries a tooltip; help is given through What's This alone.
    QVERIFY(button->toolTip().isEmpty());
}

void TestMarkupDialog::helpText_data()
{
    // Each row is a fragment that must appear in the list's What's This text. Doubled backslashes
    // in the literals stand for the single backslashes of the LaTeX samples.
    QTest::addColumn<QString>("piece");

    QTest::addRow("heading") << "<b>Custom Markup Commands:</b>";
    QTest::addRow("purpose") << "This function can be used to replace words, characters, or "
                                "expressions by simple commands.";
    QTest::addRow("default button") << "A default set can be added by pressing the \"Default\" "
                                       "button.";
    QTest::addRow("example heading") << "<b>Example:</b>";
    QTest::addRow("first sample") << "Instead of <i>As shown in figure \\ref{fig}, the sky is "
                                     "blue.</i>";
    QTest::addRow("first sample with the macro") << "write <i>As shown in \\FigT\\ \\ref{fig}, "
                                                    "the sky is blue.</i>";
    QTest::addRow("second sample") << "Or instead of <i>The sky is blue (fig. \\ref{fig}).</i>";
    QTest::addRow("second sample with the macro") << "write <i>The sky is blue (\\FigB\\ "
                                                     "\\ref{fig}).</i>";
    QTest::addRow("formula") << "<tt>\\newcommand*{\\Alb}{NaAlSi$_3$O$_8$}</tt>";
    QTest::addRow("albite") << "albite as \\Alb\\ instead of";
}

void TestMarkupDialog::helpText()
{
    QFETCH(QString, piece);

    MarkupDialog dialog;
    // The help for the whole dialog is attached to the list widget, not to the dialog.
    const QString help = dialog.listBoxMain->whatsThis();
    QVERIFY2(help.contains(piece), qPrintable(help));
    QVERIFY(Qt::mightBeRichText(help));
    // Lines end in one break, paragraphs in two, each followed by a line break.
    QVERIFY(help.contains(QLatin1String("<br>\n")));
    QVERIFY(help.contains(QLatin1String("<br><br>\n")));
    // The size bounds catch a help text that was cut short or grew well beyond the fragments
    // checked above.
    QVERIFY(help.size() > 900 && help.size() < 1400);
}

void TestMarkupDialog::formState()
{
    MarkupDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("MarkupDlg"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Custom Markup Commands"));
    QVERIFY(dialog.parentWidget() == nullptr);
    // Modeless until exec() runs it.
    QVERIFY(!dialog.isModal());
    QVERIFY(!dialog.isSizeGripEnabled());
    // Only lower bounds are checked, so the layout may enlarge the dialog but not shrink it below
    // this size.
    QVERIFY(dialog.width() >= 377 && dialog.height() >= 293);
    QCOMPARE(dialog.listBoxMain->font().family(), QStringLiteral("Courier New"));
    // The list uses its own fixed font family but keeps the dialog's point size.
    QCOMPARE(dialog.listBoxMain->font().pointSizeF(), dialog.font().pointSizeF());
    QCOMPARE(dialog.listBoxMain->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(dialog.listBoxMain->count(), 0);
    QVERIFY(!dialog.toolButton1->icon().isNull());

    // The checks below show the three arguments: parent, object name and the modal flag.
    MarkupDlg form(nullptr, "named", true);
    QCOMPARE(form.objectName(), QStringLiteral("named"));
    QVERIFY(form.isModal());
}

void TestMarkupDialog::picture()
{
    // An arrow pointer with a question mark, in opaque black on a fully
    // transparent ground.
    static const char *const rows[16] = {
        "................", "................", "..X.............", "..XX......XXXX..",
        "..XXX....XX..XX.", "..XXXX.......XX.", "..XXXXX......XX.", "..XXXXXX....XX..",
        "..XXXXXXX..XX...", "..XXXX.....XX...", "..X..X..........", "......X....XX...",
        "......X.........", "................", "................", "................",
    };
    // The pattern is checked on two images: the image stored among the embedded images under this
    // name, and the button's icon rendered at 16 by 16 and converted to ARGB32 so that pixel()
    // returns alpha.
    const QImage stored = qembed_findImage(QStringLiteral("markupwhatsthis"));
    MarkupDialog dialog;
    const QImage shown = dialog.toolButton1->icon().pixmap(QSize(16, 16)).toImage().convertToFormat(
        QImage::Format_ARGB32);
    for (const QImage &image : {stored, shown}) {
        QCOMPARE(image.size(), QSize(16, 16));
        QVERIFY(image.hasAlphaChannel());
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // 'X' means opaque black; every other character means fully transparent.
                const QRgb expected = rows[y][x] == 'X' ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0);
                const QRgb actual = image.pixel(x, y);
                // Fully transparent points may carry any colour.
                const bool same = qAlpha(expected) == 0 ? qAlpha(actual) == 0 : actual == expected;
                // On a mismatch the message gives the point and its pixel value as eight hex
                // digits.
                QVERIFY2(same, qPrintable(QStringLiteral("point %1,%2 is %3")
                                              .arg(x).arg(y).arg(actual, 8, 16)));
            }
        }
    }
}

void TestMarkupDialog::okAndCancelKeys_data()
{
    // Keys and results are kept as int columns and cast back to Qt::Key when the key is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");

    QTest::addRow("Alt+O") << int(Qt::Key_O) << int(QDialog::Accepted);
    QTest::addRow("Alt+C") << int(Qt::Key_C) << int(QDialog::Rejected);
}

void TestMarkupDialog::okAndCancelKeys()
{
    QFETCH(int, key);
    QFETCH(int, result);

    MarkupDialog dialog;
    // Starting from -1 ensures that a result of Accepted or Rejected can only come from the
    // shortcut, not from the dialog's initial value.
    dialog.setResult(-1);
    dialog.show();
    dialog.activateWindow();
    // The window must be active for the Alt shortcut to reach the dialog's buttons.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The key goes to the list widget, which shows that the shortcut works while focus is in the
    // list rather than on a button.
    dialog.listBoxMain->setFocus();
    QTest::keyClick(dialog.listBoxMain, Qt::Key(key), Qt::AltModifier);
    // A shortcut presses its button in a short animation.
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
}

void TestMarkupDialog::whatsThisButton()
{
    MarkupDialog dialog;
    QVERIFY(!QWhatsThis::inWhatsThisMode());
    // Clicking the tool button enters What's This mode. The case leaves that mode straight away so
    // that no later case starts in it.
    dialog.toolButton1->click();
    QVERIFY(QWhatsThis::inWhatsThisMode());
    QWhatsThis::leaveWhatsThisMode();
}

void TestMarkupDialog::setListAppends()
{
    MarkupDialog dialog;
    // An empty list adds nothing. After that, two calls with two rows each give all four rows in
    // order, which shows that setList() appends instead of replacing.
    dialog.setList(QStringList());
    QCOMPARE(dialog.getList(), QStringList());
    dialog.setList(someMacros.mid(0, 2));
    dialog.setList(someMacros.mid(2));
    QCOMPARE(dialog.getList(), someMacros);
    // The visible row texts must match getList(), so the widget and the returned list agree.
    QCOMPARE(rowTexts(dialog.listBoxMain), someMacros);
}

void TestMarkupDialog::defaultTwice()
{
    MarkupDialog dialog;
    dialog.setList(someMacros.mid(0, 1));
    dialog.buttonStd->click();
    dialog.buttonStd->click();
    // Each Default press appends all six macros after the existing rows and does not skip
    // duplicates. Two presses therefore give the one sample row followed by twelve rows.
    QCOMPARE(dialog.getList(), someMacros.mid(0, 1) + defaultMacros + defaultMacros);
    // Index 31, counted from zero, is column 32: the alignment named in the comment above the
    // constant.
    for (const QString &line : defaultMacros)
        QCOMPARE(line.indexOf(QLatin1Char('%')), 31);
}

void TestMarkupDialog::deleteCurrentRow_data()
{
    // selected lists the rows to select, current is the row to make current (-1 for none), and
    // left lists the indexes into someMacros expected to remain. Together the rows show that
    // Delete removes only the current row, whether or not it is selected, and removes nothing when
    // no row is current even if rows are selected.
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("left");

    QTest::addRow("the current row of several selected") << "0 2 3" << 2 << "0 1 3";
    QTest::addRow("current but not selected") << "0 3" << 1 << "0 2 3";
    QTest::addRow("first row") << "0" << 0 << "1 2 3";
    QTest::addRow("last row") << "3" << 3 << "0 1 2";
    QTest::addRow("no current row") << "1 2" << -1 << "0 1 2 3";
}

void TestMarkupDialog::deleteCurrentRow()
{
    QFETCH(QString, selected);
    QFETCH(int, current);
    QFETCH(QString, left);

    MarkupDialog dialog;
    dialog.setList(someMacros);
    QListWidget *list = dialog.listBoxMain;
    if (current >= 0)
        list->setCurrentRow(current, QItemSelectionModel::NoUpdate);
    for (int row : rowsOf(selected))
        list->item(row)->setSelected(true);
    // Confirms the setup before the click: selecting items did not move the current row.
    QCOMPARE(list->currentRow(), current);

    dialog.buttonDelete->click();
    QStringList expected;
    for (int row : rowsOf(left))
        expected << someMacros.at(row);
    QCOMPARE(dialog.getList(), expected);

    // Nothing to delete is no fault.
    dialog.listBoxMain->clear();
    dialog.buttonDelete->click();
    QCOMPARE(dialog.getList(), QStringList());
}

void TestMarkupDialog::addMacro_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");

    // The preset is the text the input box opens with. Confirming it unchanged still appends it,
    // while an empty text or a cancel leaves the two rows as they were.
    const QString preset = QStringLiteral(R"(\newcommand*{}{})");
    QTest::addRow("the preset unchanged") << preset << someMacros.mid(0, 2) + QStringList{preset};
    QTest::addRow("a new line") << someMacros.at(3) << someMacros.mid(0, 2) + someMacros.mid(3);
    QTest::addRow("an empty text") << "" << someMacros.mid(0, 2);
    QTest::addRow("cancelled") << QString() << someMacros.mid(0, 2);
}

void TestMarkupDialog::addMacro()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);

    MarkupDialog dialog;
    dialog.setList(someMacros.mid(0, 2));
    dialog.listBoxMain->setCurrentRow(0);

    // The script answers the one input box that Add opens. inputBox adds a log entry of its own
    // only when the box has the wrong parent.
    ModalScript script({inputBox(typed)});
    dialog.buttonAdd->click();
    // Exactly one entry shows that one box opened, with this prompt and the empty newcommand
    // preset.
    QCOMPARE(script.log, QStringList{"New Macro: Enter new Command: [\\newcommand*{}{}]"});
    QCOMPARE(dialog.getList(), expected);
    // The new row is only appended: the current row and the selection stay.
    QCOMPARE(dialog.listBoxMain->currentRow(), 0);
    QCOMPARE(dialog.listBoxMain->selectedItems().size(), 1);
}

void TestMarkupDialog::modifyOnDoubleClick_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");

    // Unlike Add, an emptied text here keeps the row unchanged rather than removing it or blanking
    // it.
    const QString changed = QStringLiteral(R"(\newcommand*{\Qz}{quartz})");
    QTest::addRow("changed") << 1 << changed
                             << QStringList{someMacros.at(0), changed, someMacros.at(2)};
    QTest::addRow("last row changed") << 2 << changed
                                      << QStringList{someMacros.at(0), someMacros.at(1), changed};
    QTest::addRow("emptied keeps the row") << 1 << "" << someMacros.mid(0, 3);
    QTest::addRow("cancelled") << 1 << QString() << someMacros.mid(0, 3);
}

void TestMarkupDialog::modifyOnDoubleClick()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);

    MarkupDialog dialog;
    dialog.setList(someMacros.mid(0, 3));
    dialog.show();
    // The list must be on screen so that visualItemRect gives real coordinates for the mouse
    // events.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    ModalScript script({inputBox(typed)});
    QListWidget *list = dialog.listBoxMain;
    const QPoint centre = list->visualItemRect(list->item(row)).center();
    // A single click at the same point comes first, as in a real double click, so the row under
    // the mouse is current when the double click arrives.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    // The box opens filled with the clicked row's text.
    QCOMPARE(script.log, QStringList{"Modify Macro: Enter Command: [" + someMacros.at(row) + "]"});
    QCOMPARE(dialog.getList(), expected);
    // The count stays at three, so a modify never adds or removes a row.
    QCOMPARE(list->count(), 3);
}

void TestMarkupDialog::emptyListIgnoresModify()
{
    MarkupDialog dialog;
    // An empty script: the log must stay empty, so no input box may open.
    ModalScript script({});
    // modifyItem is invoked by name through the meta-object system while the list has no rows.
    QVERIFY(QMetaObject::invokeMethod(&dialog, "modifyItem"));
    // The short wait gives a modal opened through the event loop time to appear before the log is
    // checked.
    QTest::qWait(50);
    QCOMPARE(script.log, QStringList());
    QCOMPARE(dialog.getList(), QStringList());
}

void TestMarkupDialog::mainWindowRoundTrip_data()
{
    QTest::addColumn<QString>("edits");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QStringList>("expected");

    // edits: "default" appends the six macros, "delete" removes the first
    // row, "delete all" every row.
    QTest::addRow("OK takes the edits") << "default delete" << "ok"
                                        << someMacros.mid(1) + defaultMacros;
    // Cancel and Escape both leave the stored list as it was, whatever edits were made in the
    // dialog.
    QTest::addRow("OK without edits") << "" << "ok" << someMacros;
    QTest::addRow("OK after deleting every row") << "delete all" << "ok" << QStringList();
    QTest::addRow("Cancel after edits") << "default delete" << "cancel" << someMacros;
    QTest::addRow("Escape after edits") << "delete all" << "escape" << someMacros;
}

void TestMarkupDialog::mainWindowRoundTrip()
{
    QFETCH(QString, edits);
    QFETCH(QString, close);
    QFETCH(QStringList, expected);

    PagoraApp app;
    // The stored markup is set through the test access, so the dialog should open showing exactly
    // these four rows.
    Access::customMarkup(app) = someMacros;

    // QPointer becomes null when the dialog is destroyed, which lets the end of the case check
    // that the dialog did not outlive its run.
    QPointer<QWidget> seen;
    ModalScript script({script::onDialog<MarkupDialog>([&](MarkupDialog *dialog, QStringList &log) {
        seen = dialog;
        // A list that differs from the stored one, or any parent widget, is logged. An empty log
        // at the end therefore proves that the dialog opened without a parent and with the stored
        // rows.
        if (dialog->getList() != someMacros)
            log << QStringLiteral("shows ") + dialog->getList().join(QLatin1Char('|'));
        if (dialog->parentWidget())
            log << QStringLiteral("has a parent");
        if (edits.contains(QLatin1String("default")))
            dialog->buttonStd->click();
        if (edits == QLatin1String("delete all")) {
            while (dialog->listBoxMain->count() > 0) {
                // Row 0 is made current before each delete because Delete removes only the current
                // row.
                dialog->listBoxMain->setCurrentRow(0);
                dialog->buttonDelete->click();
            }
        } else if (edits.contains(QLatin1String("delete"))) {
            dialog->listBoxMain->setCurrentRow(0);
            dialog->buttonDelete->click();
        }
        if (close == QLatin1String("ok"))
            dialog->buttonOk->click();
        else if (close == QLatin1String("cancel"))
            dialog->buttonCancel->click();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
    })});
    Access::editCustomMarkup(app);

    QCOMPARE(script.log, QStringList());
    // No steps left means the dialog really was opened and answered.
    QCOMPARE(script.stepsLeft(), 0);
    QVERIFY2(seen.isNull(), "the dialog outlives its run");
    QCOMPARE(Access::customMarkup(app), expected);
}

void TestMarkupDialog::macrosReachThePreamble_data()
{
    QTest::addColumn<bool>("include");

    QTest::addRow("custom markup on") << true;
    QTest::addRow("custom markup off") << false;
}

void TestMarkupDialog::macrosReachThePreamble()
{
    QFETCH(bool, include);

    PagoraApp app;
    // This box decides whether the custom markup is written into the collected text.
    app.checkBoxMarkups->setChecked(include);
    ModalScript script({script::onDialog<MarkupDialog>([](MarkupDialog *dialog, QStringList &) {
        dialog->buttonStd->click();
        dialog->buttonOk->click();
    })});
    // The dialog is opened through the window's button here, not through the access helper, so the
    // button's connection is covered as well.
    app.pushButtonEditMarkup->click();
    QCOMPARE(script.log, QStringList());
    QCOMPARE(script.stepsLeft(), 0);

    // The expected section is the heading line, a blank line, the six default macros one per line,
    // and a blank line after them.
    const QString section = QStringLiteral("%-------------- Custom Markup Commands --------------\n\n")
        + defaultMacros.join(QLatin1Char('\n')) + QStringLiteral("\n\n");
    const QString text = Access::collectString(app);
    QCOMPARE(text.contains(section), include);
    // With the box off, not even the heading may appear in the text.
    QCOMPARE(text.contains(QLatin1String("Custom Markup Commands")), include);
}

PAGORA_TEST_MAIN(TestMarkupDialog)
#include "tst_markupdialog.moc"
