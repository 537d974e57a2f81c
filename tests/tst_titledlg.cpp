/*
 * Tests the extended-titles dialog TitleDlg, both alone and as opened from the main window
 * PagoraApp. The stand-alone tests build a TitleDlg and check its captions, label and editor
 * layout, focus chain, button defaults and key handling. The round-trip tests fill eight text
 * members of a PagoraApp through the test access class, then open the dialog. A ModalScript step
 * hands the open dialog to a callback that logs what it sees and closes the dialog, and the test
 * then compares the members with the expected values. The editorMembers table pairs each editor's
 * object name with the member it edits, and every round-trip test uses it.
 */
#include "modalscript.h"
#include "pagoraappaccess.h"
#include "pagora.h"
#include "testmain.h"
#include "titledlg.h"
#include "titletexts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include <utility>

using Access = PagoraAppTestAccess;

namespace {

// The editors of the form with the main window's members they edit.
const std::pair<const char *, const char *> editorMembers[] = {
    {"editTitleHead", "titleHead"}, {"editSubject", "subject"},
    {"editPublisher", "publisher"}, {"editThanks", "acknowledgment"},
    {"editExtra", "extraTitle"},    {"editDedication", "dedication"},
    {"editBsTop", "backsideTop"},   {"editBsBottom", "backsideBottom"},
};

// The two editors whose names start with "editBs" are the ones on the back-side page. A one-sided
// OK does not write their texts back.
bool onBackSide(const QString &editor)
{
    return editor.startsWith(QLatin1String("editBs"));
}

// Distinct texts for the eight members, one of several lines.
void fillMembers(PagoraApp &app)
{
    // Each member gets "old <member>", so any member that changes shows up on its own. titleHead
    // is then given two lines, which checks that line breaks survive the round trip.
    for (const auto &[editor, member] : editorMembers)
        *Access::textMember(app, QLatin1String(member)) = QStringLiteral("old %1").arg(member);
    *Access::textMember(app, QStringLiteral("titleHead")) =
        QStringLiteral("Institute of Examples\nDepartment of Tests");
}

} // namespace

class TestTitleDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void formTexts_data();
    void formTexts();
    void labelsAboveEditors_data();
    void labelsAboveEditors();
    void formState();
    void tabOrder();
    void tabKeyMovesFocus();
    void keys_data();
    void keys();
    void mainWindowRoundTrip_data();
    void mainWindowRoundTrip();
    void okKeepsUntouchedTexts_data();
    void okKeepsUntouchedTexts();
    void textsReachTheTitlePage();
};

void TestTitleDlg::init()
{
    // Runs before every test function, so settings stored by one test cannot change the state of
    // the dialog or main window in the next.
    QSettings().clear();
}

void TestTitleDlg::formTexts_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");

    // An empty object name stands for the window title. Rows named "tab N" read the text of tab N.
    QTest::addRow("caption") << "" << "Extended titles";
    QTest::addRow("buttonOk") << "buttonOk" << "&OK";
    QTest::addRow("buttonCancel") << "buttonCancel" << "&Cancel";
    QTest::addRow("textLabel1") << "textLabel1" << "Title head:";
    QTest::addRow("textLabel2") << "textLabel2" << "Subject:";
    QTest::addRow("textLabel3") << "textLabel3" << "Publisher:";
    QTest::addRow("textLabel1_4") << "textLabel1_4" << "Thanks:";
    QTest::addRow("textLabel1_3") << "textLabel1_3" << "Extra Title:";
    QTest::addRow("textLabel4") << "textLabel4" << "Dedication:";
    QTest::addRow("textLabel1_2") << "textLabel1_2" << "Top:";
    QTest::addRow("textLabel2_2") << "textLabel2_2" << "Bottom:";
    QTest::addRow("tab 0") << "tab 0" << "Front Side";
    QTest::addRow("tab 1") << "tab 1" << "Extra Pages";
    QTest::addRow("tab 2") << "tab 2" << "Back Side";
}

// Dispatches on the object name. An empty name reads the window title. A "tab " prefix is cut off
// by mid(4), so "tab 2" gives index 2. Any other name is looked up first as a push button and then
// as a label, and the test fails if neither exists.
void TestTitleDlg::formTexts()
{
    QFETCH(QString, objectName);
    QFETCH(QString, text);

    TitleDlg form;
    QString actual;
    if (objectName.isEmpty())
        actual = form.windowTitle();
    else if (objectName.startsWith(QLatin1String("tab ")))
        actual = form.tabWidget->tabText(objectName.mid(4).toInt());
    else if (auto *button = form.findChild<QPushButton *>(objectName))
        actual = button->text();
    else if (auto *label = form.findChild<QLabel *>(objectName))
        actual = label->text();
    else
        QFAIL(qPrintable("no widget " + objectName));
    QCOMPARE(actual, text);
}

void TestTitleDlg::labelsAboveEditors_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("page");

    // "tab", "TabPage" and "tab_2" are the object names of the three pages, in tab order.
    QTest::addRow("title head") << "textLabel1" << "editTitleHead" << "tab";
    QTest::addRow("subject") << "textLabel2" << "editSubject" << "tab";
    QTest::addRow("publisher") << "textLabel3" << "editPublisher" << "tab";
    QTest::addRow("thanks") << "textLabel1_4" << "editThanks" << "tab";
    QTest::addRow("extra title") << "textLabel1_3" << "editExtra" << "TabPage";
    QTest::addRow("dedication") << "textLabel4" << "editDedication" << "TabPage";
    QTest::addRow("back side top") << "textLabel1_2" << "editBsTop" << "tab_2";
    QTest::addRow("back side bottom") << "textLabel2_2" << "editBsBottom" << "tab_2";
}

void TestTitleDlg::labelsAboveEditors()
{
    QFETCH(QString, label);
    QFETCH(QString, editor);
    QFETCH(QString, page);

    TitleDlg form;
    QStringList pages;
    for (int i = 0; i < form.tabWidget->count(); ++i)
        pages << form.tabWidget->widget(i)->objectName();
    // Checks the page order first, so that the page column of each row really means Front Side,
    // Extra Pages or Back Side.
    QCOMPARE(pages, QStringList({"tab", "TabPage", "tab_2"}));

    auto *pageWidget = form.findChild<QWidget *>(page);
    auto *labelWidget = form.findChild<QLabel *>(label);
    auto *editorWidget = form.findChild<QTextEdit *>(editor);
    QVERIFY(pageWidget && labelWidget && editorWidget);
    auto *layout = qobject_cast<QBoxLayout *>(pageWidget->layout());
    QVERIFY(layout);
    // The editor must come directly after its label in the page's box layout.
    QCOMPARE(layout->indexOf(editorWidget), layout->indexOf(labelWidget) + 1);
    // With tabChangesFocus, Tab moves to the next widget instead of inserting a tab character.
    // With acceptRichText off, the editor takes plain text only.
    QVERIFY(editorWidget->tabChangesFocus());
    QVERIFY(!editorWidget->acceptRichText());
}

void TestTitleDlg::formState()
{
    TitleDlg form;
    QCOMPARE(form.objectName(), QStringLiteral("TitleDlg"));
    QVERIFY(form.parentWidget() == nullptr);
    QVERIFY(!form.isModal());
    QVERIFY(form.isSizeGripEnabled());
    // These are lower bounds only; the form may be larger.
    QVERIFY(form.width() >= 516 && form.height() >= 531);
    // OK is the default button, and both buttons are auto-default. So Return pressed outside an
    // editor presses OK, as the keys test confirms.
    QVERIFY(form.buttonOk->isDefault());
    QVERIFY(form.buttonOk->autoDefault());
    QVERIFY(!form.buttonCancel->isDefault());
    QVERIFY(form.buttonCancel->autoDefault());
    // The letters are underlined but bind no key.
    QVERIFY(form.buttonOk->shortcut().isEmpty());
    QVERIFY(form.buttonCancel->shortcut().isEmpty());
    for (QTextEdit *editor : form.findChildren<QTextEdit *>())
        QVERIFY2(editor->toPlainText().isEmpty(), qPrintable(editor->objectName()));

    // The second argument becomes the object name, and true makes the dialog modal.
    TitleDlg named(nullptr, "named", true);
    QCOMPARE(named.objectName(), QStringLiteral("named"));
    QVERIFY(named.isModal());
}

void TestTitleDlg::tabOrder()
{
    TitleDlg form;
    const QStringList expected{"tabWidget",     "editTitleHead",  "editSubject",
                               "editPublisher", "editThanks",     "editExtra",
                               "editDedication", "editBsTop",     "editBsBottom",
                               "buttonOk",      "buttonCancel"};
    // The focus chain once round from the form, with the toolkit's own
    // helpers (tab bar, scroll buttons, viewports) left out: a chain cut
    // into several rings misses some of the widgets.
    QStringList chain;
    QWidget *widget = &form;
    // The 1000-step cap stops a chain that never leads back to the form. Reaching the form again
    // ends the walk after exactly one round.
    for (int steps = 0; steps < 1000; ++steps) {
        if (expected.contains(widget->objectName()))
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
        if (widget == &form)
            break;
    }
    QCOMPARE(chain, expected);
}

void TestTitleDlg::tabKeyMovesFocus()
{
    TitleDlg form;
    form.editTitleHead->setPlainText(QStringLiteral("Head"));
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    form.editTitleHead->setFocus();
    // The cursor sits at the end, so a Tab typed into the text would leave "Head" followed by a
    // tab character. Comparing with plain "Head" proves that Tab only moved the focus.
    form.editTitleHead->moveCursor(QTextCursor::End);
    QTest::keyClick(form.editTitleHead, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.editSubject);
    QCOMPARE(form.editTitleHead->toPlainText(), QStringLiteral("Head"));

    // Return in an editor is a line break, not OK.
    QTest::keyClick(form.editSubject, Qt::Key_Return);
    QVERIFY(form.isVisible());
    // The editor started empty, so a single Return leaves exactly one line break.
    QCOMPARE(form.editSubject->toPlainText(), QStringLiteral("\n"));
}

void TestTitleDlg::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("result");

    // -1: the form stays open.
    QTest::addRow("Alt+O does nothing") << int(Qt::Key_O) << int(Qt::AltModifier) << -1;
    QTest::addRow("Alt+C does nothing") << int(Qt::Key_C) << int(Qt::AltModifier) << -1;
    // Return and keypad Enter reach the default OK button because the focus is on the tab widget,
    // not in an editor.
    QTest::addRow("Return presses OK") << int(Qt::Key_Return) << int(Qt::NoModifier)
                                       << int(QDialog::Accepted);
    QTest::addRow("Enter presses OK") << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
                                      << int(QDialog::Accepted);
    QTest::addRow("Escape rejects") << int(Qt::Key_Escape) << int(Qt::NoModifier)
                                    << int(QDialog::Rejected);
}

void TestTitleDlg::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, result);

    TitleDlg form;
    // -1 means "not closed yet", since Accepted is 1 and Rejected is 0. The value survives only if
    // neither button was triggered.
    form.setResult(-1);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The tab widget does not use Return itself, so the key goes to the dialog.
    form.tabWidget->setFocus();
    QTest::keyClick(form.tabWidget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (result == -1) {
        // A button's shortcut would press it only after a short animation.
        QTest::qWait(300);
        QVERIFY(form.isVisible());
    } else {
        // Polls until the dialog hides, because the key's effect need not be immediate.
        QTRY_VERIFY(!form.isVisible());
    }
    // For the -1 rows, an unchanged result proves that no button fired.
    QCOMPARE(form.result(), result);
}

void TestTitleDlg::mainWindowRoundTrip_data()
{
    QTest::addColumn<int>("duplex");
    QTest::addColumn<QString>("close");

    // duplex is the item of comboBoxDuplex: 1 is two-sided, 0 is one-sided. close chooses how the
    // dialog ends: OK, Cancel or the Escape key.
    QTest::addRow("two-sided, OK") << 1 << "ok";
    QTest::addRow("one-sided, OK") << 0 << "ok";
    QTest::addRow("two-sided, Cancel") << 1 << "cancel";
    QTest::addRow("one-sided, Escape") << 0 << "escape";
}

void TestTitleDlg::mainWindowRoundTrip()
{
    QFETCH(int, duplex);
    QFETCH(QString, close);

    PagoraApp app;
    fillMembers(app);
    app.comboBoxDuplex->setCurrentIndex(duplex);
    QMap<QString, QString> before;
    for (const auto &[editor, member] : editorMembers)
        before[member] = Access::text(app, QLatin1String(member));

    QPointer<QWidget> seen;
    // The callback logs only the back-side tab state, the current page after the tab click, and
    // anything unexpected: a parent or an editor that does not show its member. So a correct run
    // logs exactly the two entries compared below.
    ModalScript script({script::onDialog<TitleDlg>([&](TitleDlg *form, QStringList &log) {
        seen = form;
        if (form->parentWidget())
            log << QStringLiteral("has a parent");
        log << QStringLiteral("back side ")
                   + (form->tabWidget->isTabEnabled(2) ? QStringLiteral("enabled")
                                                       : QStringLiteral("disabled"));
        for (const auto &[editor, member] : editorMembers) {
            const QString shown = form->findChild<QTextEdit *>(editor)->toPlainText();
            if (shown != before[member])
                log << QStringLiteral("%1 shows %2").arg(editor, shown);
        }

        // A click on a disabled page's tab does not choose it.
        QTabBar *bar = form->tabWidget->tabBar();
        // Clicks the centre of tab 2. In the two-sided case the page becomes current, giving "page
        // 2". In the one-sided case the tab is disabled and the index stays at 0.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
        log << QStringLiteral("page %1").arg(form->tabWidget->currentIndex());

        // The user edits what can be reached: a new line, an emptied editor.
        for (const auto &[editor, member] : editorMembers) {
            auto *edit = form->findChild<QTextEdit *>(editor);
            // Disabled editors, which are the back side of a one-sided document, are skipped just
            // as a user could not type in them.
            if (!edit->isEnabled())
                continue;
            // The publisher editor is emptied, which checks that an empty text comes back as an
            // empty string.
            if (QLatin1String(editor) == QLatin1String("editPublisher"))
                edit->clear();
            else
                edit->setPlainText(QStringLiteral("new %1\nsecond line").arg(member));
        }
        if (close == QLatin1String("ok"))
            form->buttonOk->click();
        else if (close == QLatin1String("cancel"))
            form->buttonCancel->click();
        else
            QTest::keyClick(form, Qt::Key_Escape);
    })});
    // Opens the dialog from the main window; the script step runs while it is open.
    Access::extendedTitles(app);

    QCOMPARE(script.log, QStringList({duplex ? "back side enabled" : "back side disabled",
                                      duplex ? "page 2" : "page 0"}));
    // A QPointer turns null once its object is deleted, so the dialog must be gone by the time
    // extendedTitles returns.
    QVERIFY2(seen.isNull(), "the form outlives its run");
    for (const auto &[editor, member] : editorMembers) {
        QString expected = before[member];
        // Only OK changes members, and one-sided only the front and extra pages. For example, a
        // one-sided OK leaves backsideTop at "old backsideTop", while subject becomes "new
        // subject" plus "second line" and publisher becomes empty.
        if (close == QLatin1String("ok") && (duplex || !onBackSide(QLatin1String(editor))))
            expected = QLatin1String(editor) == QLatin1String("editPublisher")
                ? QString()
                : QStringLiteral("new %1\nsecond line").arg(member);
        QCOMPARE(Access::text(app, QLatin1String(member)), expected);
    }
}

void TestTitleDlg::okKeepsUntouchedTexts_data()
{
    // Shares the rows of addTitleTextRows. Each row supplies a text and the value expected back
    // after OK.
    addTitleTextRows();
}

// OK reads every editor back, the disabled back side of a one-sided
// document included: what nobody edited must come back as it went in.
void TestTitleDlg::okKeepsUntouchedTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    PagoraApp app;
    // One-sided, so the back-side editors are disabled, yet their texts must still come back
    // unchanged.
    app.comboBoxDuplex->setCurrentIndex(0);
    for (const auto &[editor, member] : editorMembers)
        *Access::textMember(app, QLatin1String(member)) = text;

    ModalScript script({script::onDialog<TitleDlg>(
        [](TitleDlg *form, QStringList &) { form->buttonOk->click(); })});
    Access::extendedTitles(app);
    // No steps left shows that the dialog was opened and the step was used.
    QCOMPARE(script.stepsLeft(), 0);
    for (const auto &[editor, member] : editorMembers)
        QCOMPARE(Access::text(app, QLatin1String(member)), expected);
}

void TestTitleDlg::textsReachTheTitlePage()
{
    PagoraApp app;
    // The checks on collectString below depend on these three settings.
    app.checkBoxKoma->setChecked(true);
    app.radioButtonETitle->setChecked(true);
    app.comboBoxDuplex->setCurrentIndex(0);

    // The fill step writes only into empty editors. On a second opening, the texts stored by the
    // first therefore stay as they are.
    const auto fill = script::onDialog<TitleDlg>([](TitleDlg *form, QStringList &) {
        for (const auto &[editor, member] : editorMembers) {
            auto *edit = form->findChild<QTextEdit *>(editor);
            if (edit->toPlainText().isEmpty())
                edit->setPlainText(QStringLiteral("The %1").arg(member));
        }
        form->buttonOk->click();
    });
    // The order expected in collectString's output, which differs from the editors' order:
    // extratitle comes first, then one command per line.
    const QString front = QStringLiteral(
        "\\extratitle{The extraTitle}\n"
        "\\titlehead{The titleHead}\n"
        "\\subject{The subject}\n"
        "\\publishers{The publisher}\n"
        "\\thanks{The acknowledgment}\n"
        "\\dedication{The dedication}\n");
    const QString back = QStringLiteral(
        "\\uppertitleback{The backsideTop}\n"
        "\\lowertitleback{The backsideBottom}\n");

    // One-sided, the back side is kept but not written.
    {
        // The block scope ends the script before collectString runs. An empty log and no steps
        // left show that exactly one dialog was handled.
        ModalScript script({fill});
        app.pushButtonETitle->click();
        QCOMPARE(script.log, QStringList());
        QCOMPARE(script.stepsLeft(), 0);
    }
    QString text = Access::collectString(app);
    // A newline must follow the front block directly, and no titleback command may appear: the
    // one-sided output stops there.
    QVERIFY2(text.contains(front + QLatin1Char('\n')), qPrintable(text));
    QVERIFY(!text.contains(QLatin1String("titleback")));

    // Two-sided, the same texts are there again and the back side follows.
    app.comboBoxDuplex->setCurrentIndex(1);
    {
        // The back-side editors must show the texts filled in during the one-sided run. This
        // proves they were kept even though they were not written out.
        ModalScript script({script::onDialog<TitleDlg>([](TitleDlg *form, QStringList &log) {
            log << form->editBsTop->toPlainText() + QLatin1Char('|')
                       + form->editBsBottom->toPlainText();
            form->buttonOk->click();
        })});
        app.pushButtonETitle->click();
        QCOMPARE(script.log, QStringList{"The backsideTop|The backsideBottom"});
    }
    text = Access::collectString(app);
    // Two-sided, the back block follows the front block directly and then ends with a newline.
    QVERIFY2(text.contains(front + back + QLatin1Char('\n')), qPrintable(text));
}

PAGORA_TEST_MAIN(TestTitleDlg)
#include "tst_titledlg.moc"
