/*
 * Drives the package page of the main window through its buttons and checks the available and
 * loaded package lists after each action. Each test builds a fresh PagoraApp, and init wipes
 * QSettings first, because a closed app writes its lists there and the next one reads them back,
 * as listsSurviveRestart shows. Question boxes and dialogs are answered by a ModalScript set up
 * before the click that opens them, and its log is compared afterwards. The helpers in the
 * anonymous namespace set a list's current row and selection independently and print both back as
 * one comparable string.
 */
#include "bibstyledialog.h"
#include "listwidgets.h"
#include "modalscript.h"
#include "pagora.h"
#include "pagoraappaccess.h"
#include "pkgadddialog.h"
#include "scandialogtest.h"
#include "testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <memory>

using Access = PagoraAppTestAccess;

namespace {

// Asks each item in turn, so the result is in ascending row order whatever order the rows were
// selected in.
QList<int> selectedRows(const QListWidget *list)
{
    QList<int> selected;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected())
            selected << row;
    }
    return selected;
}

// Current row, then the selected rows: "2 [2]", "-1 []".
QString rowState(const QListWidget *list)
{
    QStringList selected;
    for (int row : selectedRows(list))
        selected << QString::number(row);
    return QStringLiteral("%1 [%2]").arg(list->currentRow()).arg(selected.join(' '));
}

// Sets the current row without touching the selection, then selects.
void prepare(QListWidget *list, const QStringList &texts, int current, const QList<int> &selected)
{
    // Clearing first lets a list be refilled from scratch; a current of -1 skips setCurrentRow,
    // and the "-1 []" rows expect that to leave no current row.
    list->clear();
    list->addItems(texts);
    // NoUpdate moves only the current index; a plain setCurrentRow would also select that row, and
    // the data rows could no longer tell current from selected.
    if (current >= 0)
        list->setCurrentRow(current, QItemSelectionModel::NoUpdate);
    for (int row : selected)
        list->item(row)->setSelected(true);
}

// The available list as the button "Sort" orders it: the list box's own
// comparison, which is by code unit.
QStringList listSorted(QStringList texts, bool ascending)
{
    // QString's operator< compares UTF-16 code units, so upper case comes before the underscore
    // and the underscore before lower case: "Zz" precedes "_local", which precedes "amsmath".
    std::stable_sort(texts.begin(), texts.end());
    // Descending is the exact reverse of ascending, which is what the second press of Sort must
    // give in sortThreeTimes.
    if (!ascending)
        std::reverse(texts.begin(), texts.end());
    return texts;
}

} // namespace

// Each private slot is one Qt Test function; a slot ending in _data supplies the rows for the slot
// of the same name without the suffix.
class TestPackageLists : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void buttons_data();
    void buttons();
    void deleteQuestion();
    void sortThreeTimes();
    void addTypedName_data();
    void addTypedName();
    void loadedListInPreamble();
    void listsSurviveRestart();
};

// Runs before every test function, so every PagoraApp starts without lists left in the settings by
// an earlier test.
void TestPackageLists::init()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

void TestPackageLists::buttons_data()
{
    // Columns: the object name of the button to click, the answer to the delete question, both
    // lists' starting current row and selection, and the expected texts and state strings of both
    // lists afterwards.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("availCurrent");
    QTest::addColumn<QList<int>>("availSelected");
    QTest::addColumn<int>("loadCurrent");
    QTest::addColumn<QList<int>>("loadSelected");
    QTest::addColumn<QStringList>("availAfter");
    QTest::addColumn<QString>("availStateAfter");
    QTest::addColumn<QStringList>("loadAfter");
    QTest::addColumn<QString>("loadStateAfter");

    // Available a b c d e, loaded x y z. A state is the current row and the
    // selected rows; "?" where the toolkit alone decides the current row.
    const QList<int> none;
    const QStringList abcde{"a", "b", "c", "d", "e"};
    const QStringList xyz{"x", "y", "z"};

    // pkgIns: the current row keeps its index and is selected, if the list
    // still has that row.
    QTest::addRow("ins, current inside the selection")
        << "buttonPkgIns" << "" << 1 << QList<int>{1, 3} << -1 << none
        << QStringList{"a", "c", "e"} << "1 [1]" << QStringList{"x", "y", "z", "b", "d"} << "-1 []";
    // Rows 1 and 3 leave, so the list has only three rows and index 3 no longer exists; only the
    // empty selection is checked.
    QTest::addRow("ins, current row gone")
        << "buttonPkgIns" << "" << 3 << QList<int>{1, 3} << -1 << none
        << QStringList{"a", "c", "e"} << "? []" << QStringList{"x", "y", "z", "b", "d"} << "-1 []";
    QTest::addRow("ins, current outside the selection")
        << "buttonPkgIns" << "" << 0 << QList<int>{1, 3} << -1 << none
        << QStringList{"a", "c", "e"} << "0 [0]" << QStringList{"x", "y", "z", "b", "d"} << "-1 []";
    // After a and b leave, the old current index 4 is past the new last index 2, so again
    // QListWidget alone picks the current row.
    QTest::addRow("ins, current after the selection")
        << "buttonPkgIns" << "" << 4 << QList<int>{0, 1} << -1 << none
        << QStringList{"c", "d", "e"} << "? []" << QStringList{"x", "y", "z", "a", "b"} << "-1 []";
    QTest::addRow("ins, nothing selected")
        << "buttonPkgIns" << "" << 2 << none << -1 << none
        << abcde << "2 [2]" << xyz << "-1 []";
    QTest::addRow("ins, nothing selected or current")
        << "buttonPkgIns" << "" << -1 << none << -1 << none
        << abcde << "-1 []" << xyz << "-1 []";
    // Moving every row leaves the available list empty, so no row can be current.
    QTest::addRow("ins, everything")
        << "buttonPkgIns" << "" << 2 << QList<int>{0, 1, 2, 3, 4} << -1 << none
        << QStringList() << "-1 []" << QStringList{"x", "y", "z", "a", "b", "c", "d", "e"} << "-1 []";

    // pkgRem: the first loaded row is current and selected afterwards.
    QTest::addRow("rem")
        << "buttonPkgRem" << "" << 0 << none << 2 << QList<int>{1, 2}
        << QStringList{"a", "b", "c", "d", "e", "y", "z"} << "0 []" << QStringList{"x"} << "0 [0]";
    // The removed x is appended after the available names, and y and z shift up with y current and
    // selected at row 0.
    QTest::addRow("rem, first row")
        << "buttonPkgRem" << "" << -1 << none << 2 << QList<int>{0}
        << QStringList{"a", "b", "c", "d", "e", "x"} << "-1 []" << QStringList{"y", "z"} << "0 [0]";
    // Even when nothing moves, the loaded list ends with row 0 current and selected.
    QTest::addRow("rem, nothing selected")
        << "buttonPkgRem" << "" << -1 << none << 2 << none
        << abcde << "-1 []" << xyz << "0 [0]";
    // With the loaded list emptied, nothing can be current, unlike the other rem rows.
    QTest::addRow("rem, everything")
        << "buttonPkgRem" << "" << -1 << none << 1 << QList<int>{0, 1, 2}
        << QStringList{"a", "b", "c", "d", "e", "x", "y", "z"} << "-1 []" << QStringList() << "-1 []";

    // pkgDel: asks first; the current index stays, or moves up to the new
    // last row, without a selection.
    QTest::addRow("del, No")
        << "buttonPkgDel" << "&No" << 1 << QList<int>{1, 3} << -1 << none
        << abcde << "1 [1 3]" << xyz << "-1 []";
    // The question is asked but dismissed with an empty answer, so nothing is deleted and the
    // selection survives.
    QTest::addRow("del, Escape")
        << "buttonPkgDel" << "" << 1 << QList<int>{1, 3} << -1 << none
        << abcde << "1 [1 3]" << xyz << "-1 []";
    QTest::addRow("del, Yes")
        << "buttonPkgDel" << "&Yes" << 1 << QList<int>{1, 3} << -1 << none
        << QStringList{"a", "c", "e"} << "1 []" << xyz << "-1 []";
    // Deleting the last row moves the current index up from 4 to 3, the new last row.
    QTest::addRow("del, Yes, last row current and selected")
        << "buttonPkgDel" << "&Yes" << 4 << QList<int>{4} << -1 << none
        << QStringList{"a", "b", "c", "d"} << "3 []" << xyz << "-1 []";
    // Yes with nothing selected deletes nothing; the current row stays 2 and remains unselected.
    QTest::addRow("del, Yes, nothing selected")
        << "buttonPkgDel" << "&Yes" << 2 << none << -1 << none
        << abcde << "2 []" << xyz << "-1 []";
    QTest::addRow("del, Yes, everything")
        << "buttonPkgDel" << "&Yes" << 0 << QList<int>{0, 1, 2, 3, 4} << -1 << none
        << QStringList() << "-1 []" << xyz << "-1 []";

    // pkgClear: the loaded names go to the top, in their order, unasked.
    QTest::addRow("clear")
        << "pushButtonPkgClear" << "" << -1 << none << 1 << QList<int>{1}
        << QStringList{"x", "y", "z", "a", "b", "c", "d", "e"} << "-1 []" << QStringList() << "-1 []";
}

void TestPackageLists::buttons()
{
    QFETCH(QString, button);
    QFETCH(QString, answer);
    QFETCH(int, availCurrent);
    QFETCH(QList<int>, availSelected);
    QFETCH(int, loadCurrent);
    QFETCH(QList<int>, loadSelected);
    QFETCH(QStringList, availAfter);
    QFETCH(QString, availStateAfter);
    QFETCH(QStringList, loadAfter);
    QFETCH(QString, loadStateAfter);

    // A fresh app per data row; prepare then replaces whatever the app put into both lists.
    PagoraApp app;
    prepare(app.listBoxPkgAvail, {"a", "b", "c", "d", "e"}, availCurrent, availSelected);
    prepare(app.listBoxPkgLoad, {"x", "y", "z"}, loadCurrent, loadSelected);

    // Only the delete button asks a question, so only its rows script an answer; the other buttons
    // get an empty script and the log check below expects no entry.
    const bool asks = button == "buttonPkgDel";
    ModalScript script(asks ? QList<ModalScript::Step>{script::answer(answer)}
                            : QList<ModalScript::Step>{});
    // Found by object name so that a data row can name its button; the check fails a row whose
    // button is missing or disabled rather than clicking nothing.
    auto *pushed = app.findChild<QAbstractButton *>(button);
    QVERIFY(pushed && pushed->isEnabled());
    pushed->click();

    // The exact question text, line break included, is part of what the delete rows check.
    QCOMPARE(script.log, asks ? QStringList({"Clear items: Do you want to clear\nthe selected items?"})
                              : QStringList());
    QCOMPARE(rowTexts(app.listBoxPkgAvail), availAfter);
    // A "?" row compares only what follows the first space, the bracketed selection; section(' ',
    // 1) keeps every field from the second on, so "[1 3]" stays whole.
    if (availStateAfter.startsWith("? "))
        QCOMPARE(rowState(app.listBoxPkgAvail).section(' ', 1), availStateAfter.section(' ', 1));
    else
        QCOMPARE(rowState(app.listBoxPkgAvail), availStateAfter);
    QCOMPARE(rowTexts(app.listBoxPkgLoad), loadAfter);
    QCOMPARE(rowState(app.listBoxPkgLoad), loadStateAfter);
}

// Records the delete question box instead of only answering it: its parent, its button texts in
// order, its default button and its icon are folded into one string compared at the end.
void TestPackageLists::deleteQuestion()
{
    PagoraApp app;
    app.listBoxPkgAvail->addItems({"a", "b"});

    QString details;
    ModalScript script({[&](QWidget *modal, QStringList &log) {
        // A modal that is not a QMessageBox leaves details empty, which fails the comparison
        // below.
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            QStringList buttons;
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            details = QStringLiteral("%1, %2, default %3, %4")
                          .arg(box->parentWidget() == &app ? "on the main window" : "elsewhere",
                               buttons.join(' '),
                               box->defaultButton() ? box->defaultButton()->text() : "none",
                               box->icon() == QMessageBox::Information ? "information" : "other");
        }
        // After recording, the step still answers No, so the box closes and the list keeps a and
        // b.
        script::answer("&No")(modal, log);
    }});
    app.buttonPkgDel->click();
    QCOMPARE(details, QString("on the main window, &Yes &No, default &Yes, information"));
}

void TestPackageLists::sortThreeTimes()
{
    // Mixed case, a leading underscore, a hyphen and a repeated "babel" make code-unit order
    // differ from any case-insensitive or locale order.
    const QStringList names{"babel", "Amsmath", "graphicx", "amsthm", "_local", "Zz",
                            "amsmath", "babel", "a-b"};
    PagoraApp app;
    app.listBoxPkgAvail->addItems(names);
    // The loaded list starts out of alphabetical order, so an unchanged "z", "a" shows that Sort
    // never touches it.
    app.listBoxPkgLoad->addItems({"z", "a"});

    // Computed once and compared again after the third press, which must restore exactly the first
    // result.
    const QStringList ascending = listSorted(names, true);
    app.pushButtonPkgSort->click();
    QCOMPARE(rowTexts(app.listBoxPkgAvail), ascending);
    app.pushButtonPkgSort->click();
    QCOMPARE(rowTexts(app.listBoxPkgAvail), listSorted(names, false));
    app.pushButtonPkgSort->click();
    QCOMPARE(rowTexts(app.listBoxPkgAvail), ascending);
    // The loaded list keeps the order of the \usepackage lines.
    QCOMPARE(rowTexts(app.listBoxPkgLoad), QStringList({"z", "a"}));
}

void TestPackageLists::addTypedName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");

    QTest::addRow("new name") << "amsthm" << QStringList{"babel", "amsmath", "amsthm"};
    // No check for names already in the list.
    QTest::addRow("duplicate") << "amsmath" << QStringList{"babel", "amsmath", "amsmath"};
    // An empty typed name leaves the list as it was.
    QTest::addRow("empty") << "" << QStringList{"babel", "amsmath"};
}

void TestPackageLists::addTypedName()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);

    PagoraApp app;
    app.listBoxPkgAvail->addItems({"babel", "amsmath"});
    // The step returns early, touching nothing, when the modal is not a PkgAddDialog.
    ModalScript script({[&](QWidget *modal, QStringList &log) {
        auto *dialog = expectDialog<PkgAddDialog>(modal, log);
        if (!dialog)
            return;
        dialog->lineEdit->setText(typed);
        dialog->buttonOk->click();
    }});
    app.buttonPkgAdd->click();
    QCOMPARE(script.log, QStringList());
    QCOMPARE(rowTexts(app.listBoxPkgAvail), expected);
}

void TestPackageLists::loadedListInPreamble()
{
    PagoraApp app;
    app.listBoxPkgAvail->addItems({"babel", "hyperref", "amsmath", "setspace"});
    // Loaded in the order the user moves them over.
    app.listBoxPkgAvail->item(2)->setSelected(true);
    app.buttonPkgIns->click();
    // Ins leaves the current row selected when that row still exists, so the selection is cleared
    // before choosing the next rows.
    app.listBoxPkgAvail->clearSelection();
    app.listBoxPkgAvail->item(1)->setSelected(true);
    app.listBoxPkgAvail->item(0)->setSelected(true);
    // Rows 0 and 1 move together in list order, babel before hyperref, and are appended after
    // amsmath.
    app.buttonPkgIns->click();
    QCOMPARE(rowTexts(app.listBoxPkgLoad), QStringList({"amsmath", "babel", "hyperref"}));

    const QString text = Access::collectString(app);
    const qsizetype amsmath = text.indexOf("\\usepackage{amsmath}\n");
    const qsizetype babel = text.indexOf("\\usepackage{babel}\n");
    const qsizetype hyperref = text.indexOf("\\usepackage{hyperref}\n");
    QVERIFY(amsmath >= 0);
    // A missing babel would give -1 and fail here too, because amsmath is already known to be at
    // least 0.
    QVERIFY(amsmath < babel);
    QVERIFY(babel < hyperref);
    // setspace stayed in the available list, so it must not appear in the preamble.
    QVERIFY(!text.contains("\\usepackage{setspace}"));

    // Cleared back, nothing of them is loaded.
    app.pushButtonPkgClear->click();
    QVERIFY(!Access::collectString(app).contains("\\usepackage{amsmath}"));
}

void TestPackageLists::listsSurviveRestart()
{
    // Held by unique_ptr so the first app can be destroyed and a second one created within the
    // same test.
    auto app = std::make_unique<PagoraApp>();
    // Both lists are emptied so the saved values depend only on the names added below.
    app->listBoxPkgAvail->clear();
    app->listBoxPkgLoad->clear();
    // The name containing a blank shows that a space survives the semicolon-joined setting.
    app->listBoxPkgAvail->addItems({"hyperref", "babel", "a b", "amsmath"});
    app->listBoxPkgAvail->item(3)->setSelected(true);
    // amsmath moves to the loaded list; Sort then orders the rest by code unit to "a b", babel,
    // hyperref, a space sorting before every letter.
    app->buttonPkgIns->click();
    app->pushButtonPkgSort->click();

    app->checkBoxBiblio->setChecked(true);
    app->radioButtonBibtex->setChecked(true);
    // The script fills the BibStyleDialog opened by pushButtonBibEdit with two styles and confirms
    // them.
    ModalScript script({[&](QWidget *modal, QStringList &log) {
        auto *dialog = expectDialog<BibStyleDialog>(modal, log);
        if (!dialog)
            return;
        dialog->listBox->addItems({"plain", "alpha"});
        dialog->buttonOk->click();
    }});
    // ignoreMessage hides these two debug lines and also fails the test if either is not printed.
    QTest::ignoreMessage(QtDebugMsg, "Directory set to: ");
    QTest::ignoreMessage(QtDebugMsg, "Local directory set to: ");
    app->pushButtonBibEdit->click();
    QCOMPARE(script.log, QStringList());

    // Closing writes the lists; the next start reads them back.
    app->show();
    // show and close let the close event run, which writes the lists; reset then destroys the
    // first app before the settings are read.
    app->close();
    app.reset();
    const QSettings settings;
    // Each list is stored as one string with every entry followed by a semicolon, so "a
    // b;babel;hyperref;" is the sorted available list.
    QCOMPARE(settings.value("pagora/packages/pkgs").toString(), QString("a b;babel;hyperref;"));
    QCOMPARE(settings.value("pagora/packages/pkgs_loaded").toString(), QString("amsmath;"));
    QCOMPARE(settings.value("pagora/packages/bib_styles").toString(), QString("plain;alpha;"));

    // A new app reads the three settings back; the combo box lists the styles in saved order with
    // the first one current.
    app = std::make_unique<PagoraApp>();
    QCOMPARE(rowTexts(app->listBoxPkgAvail), QStringList({"a b", "babel", "hyperref"}));
    QCOMPARE(rowTexts(app->listBoxPkgLoad), QStringList({"amsmath"}));
    QCOMPARE(itemTexts(app->comboBoxBibSty), QStringList({"plain", "alpha"}));
    QCOMPARE(app->comboBoxBibSty->currentIndex(), 0);
}

PAGORA_TEST_MAIN(TestPackageLists)
#include "tst_packagelists.moc"
