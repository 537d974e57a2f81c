/*
 * Qt Test cases for the headings dialog that check its form, its layout and how it turns option
 * lists into widget states and back. Option lists hold twenty codes. Entries 0 and 1 switch the
 * head and foot separator lines, and entries 2 to 19 are the indexes of the eighteen place combo
 * boxes. setOptions fills the widgets from such a list and getOptions reads them back. Question
 * boxes and the dialog's own run from the main window are driven by ModalScript steps, which
 * answer each modal in order and collect a log that the tests compare. init wipes QSettings before
 * every row.
 */
#include "headingsdialog.h"
#include "modalscript.h"
#include "pagoraappaccess.h"
#include "pagora.h"
#include "testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QtTest>

#include <utility>

using Access = PagoraAppTestAccess;

namespace {

// "1 0 3" -> {"1", "0", "3"}; an empty text is the empty list.
QStringList codes(const QString &text)
{
    // Qt::SkipEmptyParts drops the pieces between repeated spaces, so "1  0" gives two codes and
    // the empty text gives no entry rather than one empty string.
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Gives count copies of code; a count of zero or less gives the empty list. For example,
// repeated("0", 18) is the eighteen place codes of a fresh dialog.
QStringList repeated(const QString &code, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << code;
    return list;
}

// Works on its own copy of list and overwrites the named indexes. Each index must already lie
// inside the list, because operator[] does not grow it. For example, withEntries(fresh, {{1,
// "0"}}) gives "1 0" followed by eighteen "0".
QStringList withEntries(QStringList list, const QList<std::pair<int, QString>> &entries)
{
    for (const auto &[entry, code] : entries)
        list[entry] = code;
    return list;
}

// Both separator switches on and a different code in nearly every place,
// across both layouts.
const QStringList mixed = codes("1 0 1 2 3 0 3 2 1 0 2 3 1 2 2 3 1 0 1 3");

// The four separator boxes as "1"/"0": checkBoxHsl, checkBoxFsl,
// checkBoxHslD, checkBoxFslD.
QString boxStates(const HeadingsDlg &dialog)
{
    // The fixed order is what gives meaning to strings such as "1010" in options_data: head
    // one-sided, foot one-sided, head two-sided, foot two-sided.
    QString states;
    for (const QCheckBox *box :
         {dialog.checkBoxHsl, dialog.checkBoxFsl, dialog.checkBoxHslD, dialog.checkBoxFslD})
        states += box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return states;
}

// Every separator line is shown exactly while its box is checked.
void verifyLinesFollowBoxes(const HeadingsDlg &dialog)
{
    // Each box is paired with the line it drives on the same page.
    const std::pair<const QCheckBox *, const QFrame *> pairs[] = {
        {dialog.checkBoxHsl, dialog.line1},
        {dialog.checkBoxFsl, dialog.line2},
        {dialog.checkBoxHslD, dialog.lineHd},
        {dialog.checkBoxFslD, dialog.lineFd},
    };
    // isHidden reads the widget's own flag, so the check also works on a dialog that was never
    // shown; isVisible would be false for every line of an unshown dialog.
    for (const auto &[box, line] : pairs)
        QVERIFY2(line->isHidden() != box->isChecked(), qPrintable(box->objectName()));
}

// Answers a question box as script::answer does, and logs first what a
// question box here must be: its buttons, the default, the icon, the parent.
ModalScript::Step reply(const QString &buttonText)
{
    // The lambda captures buttonText by value because the step runs later, when the box appears,
    // long after reply has returned.
    return [buttonText](QWidget *modal, QStringList &log) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            QStringList buttons;
            for (const QAbstractButton *button : box->buttons())
                buttons << button->text();
            // Sorting makes the logged list independent of the order in which the box lays out its
            // buttons.
            buttons.sort();
            // With a Yes/No question over the dialog this yields exactly questionBox below; any
            // missing property leaves its part of the line empty.
            log << QStringLiteral("[%1] default %2%3%4")
                       .arg(buttons.join(QLatin1Char('|')),
                            box->defaultButton() ? box->defaultButton()->text() : QString(),
                            box->icon() == QMessageBox::Question ? QStringLiteral(", question")
                                                                 : QString(),
                            qobject_cast<HeadingsDialog *>(box->parentWidget())
                                ? QStringLiteral(", over the dialog")
                                : QString());
        }
        // Logging comes before answering, so the box is described while it is still open. The
        // title and text line that follows in the expected logs comes from script::answer.
        script::answer(buttonText)(modal, log);
    };
}

// Expected first log line for every question: both buttons, Yes as default, the question icon and
// a HeadingsDialog as parent.
const QString questionBox = QStringLiteral("[&No|&Yes] default &Yes, question, over the dialog");
// Expected second log line of a Restore question, in the form "title: text".
const QString restoreQuestion =
    QStringLiteral("Restore: Do you really want to restore the initial setup?");
const QString clearQuestion = QStringLiteral("Clear: Do you really want to clear all entries?");

} // namespace

// QtTest runs these slots in declaration order, each _data slot feeding the slot of the same name
// with rows, and init before every row.
class TestHeadingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void formTexts_data();
    void formTexts();
    void placeBoxItems();
    void buttons();
    void startState();
    void pages_data();
    void pages();
    void tabOrder();
    void setTwoside_data();
    void setTwoside();
    void entriesReachTheirBoxes_data();
    void entriesReachTheirBoxes();
    void options_data();
    void options();
    void restoreAndClear_data();
    void restoreAndClear();
    void linesFollowBoxes_data();
    void linesFollowBoxes();
    void mainWindowRoundTrip_data();
    void mainWindowRoundTrip();
};

// Clearing the application's settings before each row keeps values written by one row from
// reaching the next.
void TestHeadingsDialog::init()
{
    QSettings().clear();
}

void TestHeadingsDialog::formTexts_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    // An empty toolTip column means the widget must have no tool tip at all.
    QTest::addRow("checkBoxHsl") << "checkBoxHsl" << "headsepline" << "";
    QTest::addRow("checkBoxHslD") << "checkBoxHslD" << "headsepline" << "";
    QTest::addRow("checkBoxFsl") << "checkBoxFsl" << "footsepline" << "";
    QTest::addRow("checkBoxFslD") << "checkBoxFslD" << "footsepline" << "";
    QTest::addRow("textLabel3") << "textLabel3" << "inner" << "";
    QTest::addRow("textLabel4") << "textLabel4" << "center" << "";
    QTest::addRow("textLabel5") << "textLabel5" << "outer" << "";
    QTest::addRow("textLabel2") << "textLabel2" << "even:" << "";
    QTest::addRow("textLabel2_2") << "textLabel2_2" << "even:" << "";
    QTest::addRow("textLabel3_2") << "textLabel3_2" << "odd:" << "";
    QTest::addRow("textLabel3_2_2") << "textLabel3_2_2" << "odd:" << "";
    QTest::addRow("textLabel4_2") << "textLabel4_2" << "left" << "";
    QTest::addRow("textLabel5_2") << "textLabel5_2" << "center" << "";
    QTest::addRow("textLabel6") << "textLabel6" << "right" << "";
    // textLabel8 is expected to carry no text.
    QTest::addRow("textLabel8") << "textLabel8" << "" << "";
    QTest::addRow("pushButtonReset") << "pushButtonReset" << "&Restore" << "Restore last values";
    QTest::addRow("buttonClear") << "buttonClear" << "C&lear" << "Clear all values";
    QTest::addRow("pushButtonClose") << "pushButtonClose" << "&OK" << "";
    QTest::addRow("buttonCancel") << "buttonCancel" << "&Cancel" << "";
}

void TestHeadingsDialog::formTexts()
{
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    HeadingsDialog dialog;
    QWidget *widget = dialog.findChild<QWidget *>(objectName);
    QVERIFY(widget);
    // QAbstractButton covers both the check boxes and the push buttons, so one branch reads the
    // text of either.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->text(), text);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    else
        QFAIL("neither a button nor a label");
    QCOMPARE(widget->toolTip(), toolTip);

    // The column captions are centred over their boxes.
    if (objectName.startsWith(QLatin1String("textLabel")) && !text.endsWith(QLatin1Char(':'))
        && !text.isEmpty())
        QCOMPARE(qobject_cast<QLabel *>(widget)->alignment(), Qt::AlignCenter);
}

void TestHeadingsDialog::placeBoxItems()
{
    HeadingsDialog dialog;
    const QList<QComboBox *> boxes = dialog.findChildren<QComboBox *>();
    // Eighteen boxes: six on the one-sided page and twelve on the two-sided one.
    QCOMPARE(boxes.size(), 18);
    for (const QComboBox *box : boxes) {
        QVERIFY(!box->isEditable());
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        // An item's index is its code in the option list, so code "3" stands for \headmark, as
        // mainWindowRoundTrip relies on.
        QCOMPARE(items, QStringList({"<no change>", "<empty>", "\\pagemark", "\\headmark"}));
        QCOMPARE(box->currentIndex(), 0);
    }
}

void TestHeadingsDialog::buttons()
{
    HeadingsDialog dialog;
    QCOMPARE(dialog.pushButtonReset->shortcut(), QKeySequence("Alt+R"));
    QCOMPARE(dialog.buttonClear->shortcut(), QKeySequence("Alt+L"));
    QCOMPARE(dialog.pushButtonClose->shortcut(), QKeySequence("Alt+O"));
    QCOMPARE(dialog.buttonCancel->shortcut(), QKeySequence("Alt+C"));

    // OK accepts, Cancel rejects.
    dialog.show();
    // OK closes the dialog through accept, so it is shown again before Cancel is tried.
    dialog.pushButtonClose->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    dialog.show();
    dialog.buttonCancel->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestHeadingsDialog::startState()
{
    HeadingsDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("HeadingsDlg"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Scrpage2 Headings"));
    QVERIFY(dialog.isModal());
    QVERIFY(dialog.parentWidget() == nullptr);
    QCOMPARE(boxStates(dialog), QStringLiteral("1111"));
    verifyLinesFollowBoxes(dialog);
    // A fresh dialog reports twenty entries: both switches "1" and every place "0", matching the
    // "1111" box states above.
    QCOMPARE(dialog.getOptions(), codes("1 1") + repeated("0", 18));
    QVERIFY(dialog.width() >= 466 && dialog.height() >= 333);

    // The form asks even a modeless caller for a modal run.
    HeadingsDlg form(nullptr, "named", false);
    QVERIFY(form.isModal());
    QCOMPARE(form.objectName(), QStringLiteral("named"));
}

void TestHeadingsDialog::pages_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("page");

    // Page 0 holds the inner/center/outer boxes of the one-sided layout.
    for (const char *name : {"comboBoxIh", "comboBoxCh", "comboBoxOh", "comboBoxIf", "comboBoxCf",
                             "comboBoxOf", "checkBoxHsl", "checkBoxFsl", "line1", "line2",
                             "textLabel3", "textLabel4", "textLabel5"})
        QTest::addRow("%s", name) << name << 0;
    // Page 1 holds the left/center/right boxes for even and odd pages of the two-sided layout.
    for (const char *name : {"comboBoxLeh", "comboBoxCeh", "comboBoxReh", "comboBoxLoh",
                             "comboBoxCoh", "comboBoxRoh", "comboBoxLef", "comboBoxCef",
                             "comboBoxRef", "comboBoxLof", "comboBoxCof", "comboBoxRof",
                             "checkBoxHslD", "checkBoxFslD", "lineHd", "lineFd", "textLabel2",
                             "textLabel3_2", "textLabel2_2", "textLabel3_2_2", "textLabel4_2",
                             "textLabel5_2", "textLabel6", "textLabel8"})
        QTest::addRow("%s", name) << name << 1;
}

void TestHeadingsDialog::pages()
{
    QFETCH(QString, objectName);
    QFETCH(int, page);

    HeadingsDialog dialog;
    QCOMPARE(dialog.widgetStack->count(), 2);
    QCOMPARE(dialog.widgetStack->widget(0)->objectName(), QStringLiteral("oneside"));
    QCOMPARE(dialog.widgetStack->widget(1)->objectName(), QStringLiteral("twoside"));
    QWidget *widget = dialog.findChild<QWidget *>(objectName);
    QVERIFY(widget);
    // isAncestorOf follows the parent chain to any depth, so widgets nested in inner layouts or
    // frames still count.
    QVERIFY(dialog.widgetStack->widget(page)->isAncestorOf(widget));
}

void TestHeadingsDialog::tabOrder()
{
    HeadingsDialog dialog;
    const QStringList expected{
        "comboBoxLeh", "comboBoxCeh", "comboBoxReh", "comboBoxLoh", "comboBoxCoh",
        "comboBoxRoh", "checkBoxHslD", "checkBoxFslD", "comboBoxLef", "comboBoxCef",
        "comboBoxRef", "comboBoxLof", "comboBoxCof", "comboBoxRof", "comboBoxIh",
        "comboBoxCh", "comboBoxOh", "checkBoxHsl", "checkBoxFsl", "comboBoxIf",
        "comboBoxCf", "comboBoxOf", "pushButtonReset", "pushButtonClose"};
    QStringList chain;
    // The walk starts at the first two-sided box and records 24 focus stops; what follows the OK
    // button is not checked.
    QWidget *widget = dialog.comboBoxLeh;
    for (int i = 0; i < expected.size(); ++i) {
        chain << widget->objectName();
        // Skip what takes no focus on its own (labels, lines, pages).
        do
            widget = widget->nextInFocusChain();
        while (widget->focusPolicy() == Qt::NoFocus && widget != dialog.comboBoxLeh);
    }
    QCOMPARE(chain, expected);
}

void TestHeadingsDialog::setTwoside_data()
{
    QTest::addColumn<bool>("twoside");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("caption");

    QTest::addRow("two-sided") << true << 1 << "Scrpage2 Headings (twoside)";
    QTest::addRow("one-sided") << false << 0 << "Scrpage2 Headings (oneside)";
}

void TestHeadingsDialog::setTwoside()
{
    QFETCH(bool, twoside);
    QFETCH(int, page);
    QFETCH(QString, caption);

    HeadingsDialog dialog;
    // Setting the opposite mode first makes the second call really switch the page instead of
    // relying on the start page.
    dialog.setTwoside(!twoside);
    dialog.setTwoside(twoside);
    QCOMPARE(dialog.widgetStack->currentIndex(), page);
    QCOMPARE(dialog.windowTitle(), caption);
}

void TestHeadingsDialog::entriesReachTheirBoxes_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("box");

    const char *const boxes[] = {
        "comboBoxLeh", "comboBoxCeh", "comboBoxReh", "comboBoxLoh", "comboBoxCoh", "comboBoxRoh",
        "comboBoxLef", "comboBoxCef", "comboBoxRef", "comboBoxLof", "comboBoxCof", "comboBoxRof",
        "comboBoxIh",  "comboBoxCh",  "comboBoxOh",  "comboBoxIf",  "comboBoxCf",  "comboBoxOf"};
    // Entry 2 goes to boxes[0], entry 19 to boxes[17], so the twelve two-sided places come before
    // the six one-sided ones.
    for (int entry = 2; entry < 20; ++entry)
        QTest::addRow("%d %s", entry, boxes[entry - 2]) << entry << boxes[entry - 2];
}

void TestHeadingsDialog::entriesReachTheirBoxes()
{
    QFETCH(int, entry);
    QFETCH(QString, box);

    // One place gets a code, every other place none.
    const QStringList given = withEntries(codes("1 1") + repeated("0", 18), {{entry, "2"}});
    HeadingsDialog dialog;
    dialog.setOptions(given);
    for (QComboBox *combo : dialog.findChildren<QComboBox *>())
        QCOMPARE(combo->currentIndex(), combo->objectName() == box ? 2 : 0);
    // Reading back the same list shows the mapping holds in both directions.
    QCOMPARE(dialog.getOptions(), given);
}

void TestHeadingsDialog::options_data()
{
    // Per row: before is applied first when it is not empty, then given in the chosen mode. The
    // named box, if any, is then clicked off, and the options and box states are compared.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<bool>("twoside");
    QTest::addColumn<QString>("uncheck");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("boxes");

    const QStringList none;
    const QStringList zeros = repeated("0", 20);
    const QStringList fresh = codes("1 1") + repeated("0", 18);
    const QStringList allThree = codes("1 1") + repeated("3", 18);

    // Twenty "0" switch every separator box off.
    QTest::addRow("twenty 0") << none << zeros << false << "" << zeros << "0000";
    QTest::addRow("empty list changes nothing") << none << none << false << "" << fresh << "1111";
    // A switch code of "2" or "3" leaves both boxes of that switch as they were, whereas "7", "x"
    // and "-1" below clear them.
    QTest::addRow("head 2 leaves checked boxes") << none << codes("2") << false << "" << fresh
                                                 << "1111";
    QTest::addRow("head 3 leaves unchecked boxes")
        << codes("0 0") << codes("3") << false << "" << zeros << "0000";
    QTest::addRow("foot 2 leaves an unchecked box")
        << codes("1 0") << codes("1 2") << false << "" << withEntries(fresh, {{1, "0"}})
        << "1010";
    // "0101": both head boxes off and both foot boxes still on, because one switch drives the box
    // on each page.
    QTest::addRow("head 7 counts as 0") << none << codes("7") << false << ""
                                        << withEntries(fresh, {{0, "0"}}) << "0101";
    QTest::addRow("head x counts as 0") << none << codes("x 1") << false << ""
                                        << withEntries(fresh, {{0, "0"}}) << "0101";
    QTest::addRow("foot -1 counts as 0") << none << codes("1 -1") << true << ""
                                         << withEntries(fresh, {{1, "0"}}) << "1010";
    // Place codes outside 0..3, non-numbers and the empty text become "0". The valid "2" at entry
    // 5 is kept.
    QTest::addRow("places out of range count as 0")
        << allThree
        << withEntries(allThree, {{2, "4"}, {3, "-1"}, {4, "x"}, {5, "2"}, {13, ""}, {19, "9"}})
        << false << ""
        << withEntries(allThree, {{2, "0"}, {3, "0"}, {4, "0"}, {5, "2"}, {13, "0"}, {19, "0"}})
        << "1111";
    // Entries after the twentieth are ignored. The switches "1 0" of mixed give "1010".
    QTest::addRow("25 entries give 20") << none << mixed + codes("3 3 3 3 3") << false << ""
                                        << mixed << "1010";
    // A three-entry list sets entries 0 to 2 only: the switches become "0 1" and entry 2 becomes
    // "3", while the other seventeen places keep "2".
    QTest::addRow("short list leaves the rest")
        << codes("1 1") + repeated("2", 18) << codes("0 1 3") << false << ""
        << codes("0 1 3") + repeated("2", 17) << "0101";
    // In two-sided mode, entry 0 comes from checkBoxHslD. Unchecking it gives "0" while the
    // one-sided head box stays checked: "1000".
    QTest::addRow("two-sided reads its own head box")
        << none << mixed << true << "checkBoxHslD" << withEntries(mixed, {{0, "0"}}) << "1000";
    QTest::addRow("one-sided reads its own head box")
        << none << mixed << false << "checkBoxHsl" << withEntries(mixed, {{0, "0"}}) << "0010";
    // Clicking the box of the hidden page changes its state but not getOptions.
    QTest::addRow("two-sided ignores the hidden one-sided box")
        << none << mixed << true << "checkBoxHsl" << mixed << "0010";
    QTest::addRow("one-sided ignores the hidden two-sided box")
        << none << codes("1 1") + mixed.mid(2) << false << "checkBoxFslD"
        << codes("1 1") + mixed.mid(2) << "1110";
}

void TestHeadingsDialog::options()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, given);
    QFETCH(bool, twoside);
    QFETCH(QString, uncheck);
    QFETCH(QStringList, expected);
    QFETCH(QString, boxes);

    HeadingsDialog dialog;
    dialog.setTwoside(twoside);
    if (!before.isEmpty())
        dialog.setOptions(before);
    dialog.setOptions(given);
    if (!uncheck.isEmpty()) {
        auto *box = dialog.findChild<QCheckBox *>(uncheck);
        QVERIFY(box && box->isChecked());
        // click goes through the same signal path as a user's click, so the separator line is
        // updated as well.
        box->click();
    }
    QCOMPARE(dialog.getOptions(), expected);
    QCOMPARE(boxStates(dialog), boxes);
    verifyLinesFollowBoxes(dialog);
}

void TestHeadingsDialog::restoreAndClear_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("result");

    // answers: the buttons pressed and how each question is answered;
    // result: "given" (the list of setOptions), "edited" (the user's
    // changes stay) or "cleared".
    QTest::addRow("Restore Yes") << mixed << QStringList{"Restore", "&Yes"} << "given";
    QTest::addRow("Restore No") << mixed << QStringList{"Restore", "&No"} << "edited";
    QTest::addRow("Restore Escape") << mixed << QStringList{"Restore", ""} << "edited";
    QTest::addRow("Clear Yes") << mixed << QStringList{"Clear", "&Yes"} << "cleared";
    QTest::addRow("Clear No") << mixed << QStringList{"Clear", "&No"} << "edited";
    QTest::addRow("Clear Escape") << mixed << QStringList{"Clear", ""} << "edited";
    QTest::addRow("Restore Yes after Clear")
        << mixed << QStringList{"Clear", "&Yes", "Restore", "&Yes"} << "given";
    // Restore returns to the list last given to setOptions. After an empty list there is nothing
    // to return to, so the edits stay.
    QTest::addRow("Restore of an empty list changes nothing")
        << QStringList() << QStringList{"Restore", "&Yes"} << "edited";
}

void TestHeadingsDialog::restoreAndClear()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, answers);
    QFETCH(QString, result);

    HeadingsDialog dialog;
    dialog.setTwoside(false);
    dialog.setOptions(given);
    // The user's own changes: a place and a separator line.
    dialog.comboBoxCoh->setCurrentIndex((dialog.comboBoxCoh->currentIndex() + 1) % 4);
    // In one-sided mode this box supplies entry 1, so mixed's "0" there becomes "1".
    dialog.checkBoxFsl->setChecked(!dialog.checkBoxFsl->isChecked());
    const QStringList edited = dialog.getOptions();

    // The script must exist before the first click, because each click opens a question box that
    // runs modally until a step answers it.
    QList<ModalScript::Step> steps;
    QStringList expectedLog;
    for (int i = 0; i < answers.size(); i += 2) {
        steps << reply(answers.at(i + 1));
        expectedLog << questionBox
                    << (answers.at(i) == QLatin1String("Restore") ? restoreQuestion
                                                                  : clearQuestion);
    }
    ModalScript script(steps);
    for (int i = 0; i < answers.size(); i += 2)
        (answers.at(i) == QLatin1String("Restore") ? dialog.pushButtonReset : dialog.buttonClear)
            ->click();

    // Two log lines per pair show that each click asked exactly one question of the expected form.
    QCOMPARE(script.log, expectedLog);
    if (result == QLatin1String("given"))
        QCOMPARE(dialog.getOptions(), given);
    else if (result == QLatin1String("edited"))
        QCOMPARE(dialog.getOptions(), edited);
    else
        QCOMPARE(dialog.getOptions(), repeated("0", 20));
    // Only Clear resets the separator boxes, to "0000"; in the other cases only the lines are
    // checked against their boxes.
    if (result == QLatin1String("cleared"))
        QCOMPARE(boxStates(dialog), QStringLiteral("0000"));
    verifyLinesFollowBoxes(dialog);
}

void TestHeadingsDialog::linesFollowBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("line");

    QTest::addRow("head, one-sided") << "checkBoxHsl" << "line1";
    QTest::addRow("foot, one-sided") << "checkBoxFsl" << "line2";
    QTest::addRow("head, two-sided") << "checkBoxHslD" << "lineHd";
    QTest::addRow("foot, two-sided") << "checkBoxFslD" << "lineFd";
}

void TestHeadingsDialog::linesFollowBoxes()
{
    QFETCH(QString, box);
    QFETCH(QString, line);

    HeadingsDialog dialog;
    // Box names ending in 'D' belong to the two-sided page, so that page is brought to the front.
    dialog.setTwoside(box.endsWith(QLatin1Char('D')));
    dialog.show();
    // Waiting for exposure makes isVisible reflect real visibility and lets mouseClick reach the
    // box.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *checkBox = dialog.findChild<QCheckBox *>(box);
    auto *frame = dialog.findChild<QFrame *>(line);
    QVERIFY(checkBox && frame);
    QCOMPARE(frame->frameShape(), QFrame::HLine);
    QCOMPARE(frame->frameShadow(), QFrame::Sunken);

    QVERIFY(frame->isVisible());
    // A real mouse click goes through the same event path as the user's click.
    QTest::mouseClick(checkBox, Qt::LeftButton);
    QVERIFY(!checkBox->isChecked());
    QVERIFY(!frame->isVisible());
    QTest::mouseClick(checkBox, Qt::LeftButton);
    QVERIFY(checkBox->isChecked());
    QVERIFY(frame->isVisible());
}

void TestHeadingsDialog::mainWindowRoundTrip_data()
{
    QTest::addColumn<int>("duplex");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("expected");

    // action: "edit" changes the shown page's last foot place to the
    // running head and switches its foot line off; then OK, Cancel or
    // Escape. "clear" answers Clear with Yes and cancels.
    QTest::addRow("one-sided, OK") << 0 << mixed << "edit ok"
                                   << withEntries(mixed, {{19, "3"}, {1, "0"}});
    QTest::addRow("two-sided, OK") << 1 << codes("1 1") + mixed.mid(2) << "edit ok"
                                   << withEntries(codes("1 1") + mixed.mid(2), {{13, "3"}, {1, "0"}});
    QTest::addRow("one-sided, Cancel") << 0 << mixed << "edit cancel" << mixed;
    QTest::addRow("two-sided, Escape") << 1 << mixed << "edit escape" << mixed;
    QTest::addRow("Cancel after Clear") << 1 << mixed << "clear cancel" << mixed;
    // Twenty-five stored entries come back as the first twenty after OK with no edit.
    QTest::addRow("25 entries, OK") << 0 << mixed + codes("1 2 3 0 1") << "ok" << mixed;
}

void TestHeadingsDialog::mainWindowRoundTrip()
{
    QFETCH(int, duplex);
    QFETCH(QStringList, stored);
    QFETCH(QString, action);
    QFETCH(QStringList, expected);

    PagoraApp app;
    // Index 1 gives the two-sided run, as the expected window title shows.
    app.comboBoxDuplex->setCurrentIndex(duplex);
    // The access helper hands out the application's stored list by reference, so the assignment
    // seeds what the dialog will show.
    Access::headingOptions(app) = stored;

    // QPointer turns null once the dialog object is deleted, which the check after the run relies
    // on.
    QPointer<QWidget> seen;
    QList<ModalScript::Step> steps{script::onDialog<HeadingsDialog>([&](HeadingsDialog *dialog,
                                                                        QStringList &log) {
        seen = dialog;
        log << dialog->windowTitle() + QStringLiteral(" page ")
                   + QString::number(dialog->widgetStack->currentIndex())
                   + (dialog->parentWidget() ? QStringLiteral(" with a parent") : QString());
        // A "shows" line is logged only when the dialog displays something other than the first
        // twenty stored entries; none of the expected logs has one.
        if (dialog->getOptions() != stored.mid(0, 20))
            log << QStringLiteral("shows ") + dialog->getOptions().join(QLatin1Char(' '));
        if (action.startsWith(QLatin1String("edit"))) {
            (duplex ? dialog->comboBoxRof : dialog->comboBoxOf)->setCurrentIndex(3);
            (duplex ? dialog->checkBoxFslD : dialog->checkBoxFsl)->setChecked(false);
        } else if (action.startsWith(QLatin1String("clear"))) {
            dialog->buttonClear->click();
            log << QStringLiteral("after Clear ") + dialog->getOptions().join(QLatin1Char(' '));
        }
        if (action.endsWith(QLatin1String("ok")))
            dialog->pushButtonClose->click();
        else if (action.endsWith(QLatin1String("cancel")))
            dialog->buttonCancel->click();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
    })};
    // The Clear click inside the first step opens a question, which this second step answers.
    if (action.startsWith(QLatin1String("clear")))
        steps << script::answer(QStringLiteral("&Yes"));
    ModalScript script(steps);
    // Runs the dialog from the application; the script steps act on it while it is open.
    Access::headingsOptions(app);

    QStringList expectedLog{duplex ? "Scrpage2 Headings (twoside) page 1"
                                   : "Scrpage2 Headings (oneside) page 0"};
    if (action.startsWith(QLatin1String("clear")))
        expectedLog << clearQuestion << "after Clear " + repeated("0", 20).join(QLatin1Char(' '));
    QCOMPARE(script.log, expectedLog);
    // Every step was used, so the dialog and any question really appeared.
    QCOMPARE(script.stepsLeft(), 0);
    // A null pointer means the dialog was deleted by the time the call returned.
    QVERIFY2(seen.isNull(), "the dialog outlives its run");
    // OK stores the edited list. Cancel and Escape keep the stored one, even after Clear was
    // confirmed inside the dialog.
    QCOMPARE(Access::headingOptions(app), expected);

    // What was accepted is what the document gets.
    if (action == QLatin1String("edit ok")) {
        // With the page style combo at index 4, the collected text is expected to carry the
        // accepted placements.
        app.comboBoxPageStyle->setCurrentIndex(4);
        const QString text = Access::collectString(app);
        // Code 3 is \headmark, placed at the outer foot: \rofoot in the two-sided layout, \ofoot
        // in the one-sided one.
        QVERIFY2(text.contains(duplex ? "\\rofoot{\\headmark}\n" : "\\ofoot{\\headmark}\n"),
                 qPrintable(text));
        // The foot line was switched off, so footsepline must not appear anywhere in the text.
        QVERIFY(!text.contains(QLatin1String("footsepline")));
    }
}

// The moc include is needed because the Q_OBJECT test class is declared in this source file.
PAGORA_TEST_MAIN(TestHeadingsDialog)
#include "tst_headingsdialog.moc"
