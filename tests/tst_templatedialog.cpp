/*
 * Drives the template manager dialog through its widgets by clicking buttons and headers and
 * setting the current row. It then checks the list of names, the two-column parameter view and the
 * templates the dialog hands back. Each slot builds its own dialog, mostly through openManager
 * from three templates that differ in name, title and paper size. Prompts and message boxes that a
 * click opens are answered by a ModalScript set up before the click, and the tests compare its
 * log, which holds the title and text of each one. A second class, TemplateDlg, is checked only
 * for its names, its modal flag and the warning each of its slots prints.
 */
#include "inputdialogscript.h"
#include "listwidgets.h"
#include "modalscript.h"
#include "template.h"
#include "templatedialog.h"
#include "templatedlg.h"
#include "testmain.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace script;

namespace {

// Gives each template its own paper size and title so the view's rows tell them apart; the date
// and packages are shared.
Template makeTemplate(const QString &name, int paper)
{
    Template t(name);
    t.paperSize = paper;
    t.title = QStringLiteral("Title of ") + name;
    t.date = QDate(2024, 3, 5);
    t.setPackages({"amsmath", "graphicx"}, {"babel"});
    return t;
}

QList<Template> threeTemplates()
{
    return {makeTemplate("First", 1), makeTemplate("Second", 2), makeTemplate("Third", 3)};
}

// Shows the dialog and lets pending events run, so the list has the focus and a current first row
// before the test touches it.
std::unique_ptr<TemplateDialog> openManager(const QList<Template> &list = threeTemplates())
{
    auto dialog = std::make_unique<TemplateDialog>();
    dialog->setTemplates(list);
    dialog->show();
    QCoreApplication::processEvents();
    return dialog;
}

QStringList namesOf(const QList<Template> &list)
{
    QStringList names;
    for (const Template &t : list)
        names << t.name;
    return names;
}

// Collects the texts of column c across the view's top-level rows, in display order.
QStringList column(const QTreeWidget *view, int c)
{
    QStringList texts;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        texts << view->topLevelItem(i)->text(c);
    return texts;
}

// The value the view shows for a parameter.
QString shownValue(const QTreeWidget *view, const QString &label)
{
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        if (view->topLevelItem(i)->text(0) == label)
            return view->topLevelItem(i)->text(1);
    }
    // A label with no row gives a marker text instead of a null item, so a failing QCOMPARE names
    // the missing label.
    return QStringLiteral("<no row %1>").arg(label);
}

int selectedCount(const QListWidget *list)
{
    // Cast because QCOMPARE needs both sides to have the same type, and size() does not return
    // int.
    return int(list->selectedItems().size());
}

bool localeSorted(const QStringList &texts)
{
    // Equal neighbours pass, since is_sorted fails only where a later text compares below an
    // earlier one.
    return std::is_sorted(texts.begin(), texts.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
}

void clickHeader(QTreeWidget *view, int section)
{
    QHeaderView *header = view->header();
    // Aims at the middle of the section in viewport coordinates: a section at 0 that is 200 wide,
    // in a 24-pixel header, is clicked at (100, 12).
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void doubleClickRow(QListWidget *list, int row)
{
    const QPoint at = list->visualItemRect(list->item(row)).center();
    // The view takes a double-click only on the row that the press before
    // it went to.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

class TestTemplateDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void formPlaceholders();
    void copies();
    void viewShowsStoredForm();
    void viewSortsByClickedColumn();
    void renameByButton();
    void renameByDoubleClick();
    void renameRefused_data();
    void renameRefused();
    void renameToOwnName_data();
    void renameToOwnName();
    void renameWithoutSelection();
    void removeRows();
    void removeLastRemaining();
    void okAndCancel_data();
    void okAndCancel();
};

void TestTemplateDialog::form()
{
    TemplateDialog dialog;
    QCOMPARE(dialog.objectName(), QString("TemplateDlg"));
    QCOMPARE(dialog.windowTitle(), QString("Manage Templates"));
    QVERIFY(!dialog.isModal());
    QVERIFY(!dialog.isSizeGripEnabled());
    // Checks only a lower bound on the size.
    QVERIFY(dialog.width() >= 475 && dialog.height() >= 380);

    const struct {
        QPushButton *button;
        const char *text;
        const char *shortcut;
    } buttons[] = {
        {dialog.buttonRename, "&Rename", "Alt+R"},
        {dialog.buttonRemove, "R&emove", "Alt+E"},
        {dialog.buttonOk, "&OK", "Alt+O"},
        {dialog.buttonCancel, "&Cancel", "Alt+C"},
    };
    // Each shortcut is the Alt form of the letter after & in the button text, so &Rename gives
    // Alt+R.
    for (const auto &b : buttons) {
        QCOMPARE(b.button->text(), QString(b.text));
        QCOMPARE(b.button->shortcut(), QKeySequence(QString(b.shortcut)));
    }

    // The list and the view side by side above the row of buttons.
    auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
    QVERIFY(grid);
    QCOMPARE(grid->objectName(), QString("TemplateDlgLayout"));
    QCOMPARE(grid->contentsMargins(), QMargins(11, 11, 11, 11));
    QCOMPARE(grid->spacing(), 6);
    // Row 0 holds the splitter with the list and the view; row 1 holds the buttons, with a spacer
    // between Remove and OK.
    QCOMPARE(grid->itemAtPosition(0, 0)->widget(), dialog.splitter1);
    auto *buttonRow = qobject_cast<QHBoxLayout *>(grid->itemAtPosition(1, 0)->layout());
    QVERIFY(buttonRow);
    QCOMPARE(buttonRow->objectName(), QString("layout14"));
    QCOMPARE(buttonRow->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(buttonRow->spacing(), 6);
    QCOMPARE(buttonRow->itemAt(0)->widget(), dialog.buttonRename);
    QCOMPARE(buttonRow->itemAt(1)->widget(), dialog.buttonRemove);
    QVERIFY(buttonRow->itemAt(2)->spacerItem());
    QCOMPARE(buttonRow->itemAt(3)->widget(), dialog.buttonOk);
    QCOMPARE(buttonRow->itemAt(4)->widget(), dialog.buttonCancel);

    QCOMPARE(dialog.splitter1->orientation(), Qt::Horizontal);
    QCOMPARE(dialog.splitter1->widget(0), dialog.listBoxTemplates);
    QCOMPARE(dialog.splitter1->widget(1), dialog.listView);
    QCOMPARE(dialog.listBoxTemplates->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(dialog.listView->columnCount(), 2);
    QCOMPARE(dialog.listView->headerItem()->text(0), QString("Parameter"));
    QCOMPARE(dialog.listView->headerItem()->text(1), QString("Value"));
    // The view starts sorted ascending by its first column, the parameter label.
    QVERIFY(dialog.listView->isSortingEnabled());
    QCOMPARE(dialog.listView->sortColumn(), 0);
    QCOMPARE(dialog.listView->header()->sortIndicatorOrder(), Qt::AscendingOrder);
}

void TestTemplateDialog::formPlaceholders()
{
    // Besides its default name, TemplateDlg has a constructor that takes a parent, a name and a
    // modal flag.
    TemplateDlg form;
    QCOMPARE(form.objectName(), QString("TemplateDlg"));
    TemplateDlg named(nullptr, "other", true);
    QCOMPARE(named.objectName(), QString("other"));
    QVERIFY(named.isModal());

    form.listBoxTemplates->addItems({"One", "Two"});
    form.show();
    // Each ignoreMessage comes before the action that prints the warning, because QTest fails a
    // test whose expected message never arrives.
    QTest::ignoreMessage(QtWarningMsg, "TemplateDlg::rename(): Not implemented yet");
    form.buttonRename->click();
    QTest::ignoreMessage(QtWarningMsg, "TemplateDlg::remove(): Not implemented yet");
    form.buttonRemove->click();
    QTest::ignoreMessage(QtWarningMsg,
                         "TemplateDlg::currentItemChanged(QListBoxItem*): Not implemented yet");
    // Changing the current row reaches the currentItemChanged slot, and the double-click signal
    // reaches the item rename slot.
    form.listBoxTemplates->setCurrentRow(1);
    QTest::ignoreMessage(QtWarningMsg, "TemplateDlg::rename(QListBoxItem*): Not implemented yet");
    emit form.listBoxTemplates->itemDoubleClicked(form.listBoxTemplates->item(1));
}

void TestTemplateDialog::copies()
{
    const QList<Template> given = threeTemplates();
    auto dialog = std::make_unique<TemplateDialog>();
    // The templates go in without showing the dialog, so no row is current yet.
    dialog->setTemplates(given);
    // Nothing is shown until a row becomes current (the list makes its
    // first row current when it gets the focus).
    QCOMPARE(dialog->listView->topLevelItemCount(), 0);
    QCOMPARE(rowTexts(dialog->listBoxTemplates), QStringList({"First", "Second", "Third"}));
    QCOMPARE(dialog->getTemplates().size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(dialog->getTemplates().at(i).writeToStringList(), given.at(i).writeToStringList());

    // The script is armed before the click, because the prompt that the click opens is modal.
    ModalScript script({typeText("Renamed")});
    dialog->listBoxTemplates->setCurrentRow(0);
    dialog->buttonRename->click();
    QCOMPARE(namesOf(dialog->getTemplates()), QStringList({"Renamed", "Second", "Third"}));
    // The list passed in is unchanged, so the dialog works on its own copies.
    QCOMPARE(namesOf(given), QStringList({"First", "Second", "Third"}));
}

void TestTemplateDialog::viewShowsStoredForm()
{
    auto dialog = openManager();
    dialog->listBoxTemplates->setCurrentRow(1);
    // The stored form of the second template, whose pairs should appear as the view's 50 rows.
    const QStringList stored = dialog->getTemplates().at(1).writeToStringList();

    QTreeWidget *view = dialog->listView;
    QCOMPARE(view->topLevelItemCount(), 50);
    QStringList labels;
    // Looks each label up by text, since the view is sorted and its rows are not in stored order.
    for (int i = 0; i < stored.size(); i += 2) {
        labels << stored.at(i);
        QCOMPARE(shownValue(view, stored.at(i)), stored.at(i + 1));
    }
    // Sorted by parameter, not in the order of the stored form.
    std::sort(labels.begin(), labels.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    QCOMPARE(column(view, 0), labels);
    // The date is shown in Qt::TextDate form.
    QCOMPARE(shownValue(view, "Date"), QDate(2024, 3, 5).toString(Qt::TextDate));
    QCOMPARE(shownValue(view, "Available Packages"), QString("amsmath|graphicx"));
    QCOMPARE(shownValue(view, "KOMA Script"), QString("false"));

    // Another row: the view follows it.
    dialog->listBoxTemplates->setCurrentRow(2);
    QCOMPARE(view->topLevelItemCount(), 50);
    QCOMPARE(shownValue(view, "Name"), QString("Third"));
    QCOMPARE(shownValue(view, "Paper Size"), QString("3"));
}

void TestTemplateDialog::viewSortsByClickedColumn()
{
    auto dialog = openManager();
    dialog->listBoxTemplates->setCurrentRow(0);
    QTreeWidget *view = dialog->listView;

    // Clicking the Value header switches sorting to column 1.
    clickHeader(view, 1);
    QCOMPARE(view->sortColumn(), 1);
    const QStringList values = column(view, 1);
    QCOMPARE(values.size(), 50);
    QVERIFY2(localeSorted(values), qPrintable(values.join(" / ")));

    // The next template is shown in the order the user chose.
    dialog->listBoxTemplates->setCurrentRow(2);
    QCOMPARE(view->sortColumn(), 1);
    QVERIFY(localeSorted(column(view, 1)));

    clickHeader(view, 0);
    QCOMPARE(view->sortColumn(), 0);
    QVERIFY(localeSorted(column(view, 0)));
}

void TestTemplateDialog::renameByButton()
{
    auto dialog = openManager();
    dialog->listBoxTemplates->setCurrentRow(1);

    ModalScript script({typeText("Second, renamed")});
    dialog->buttonRename->click();
    // The selected row is renamed, preset with its name.
    QCOMPARE(script.log, QStringList({"Rename Template: Enter new Name: [Second]"}));
    QCOMPARE(rowTexts(dialog->listBoxTemplates), QStringList({"First", "Second, renamed", "Third"}));
    QCOMPARE(namesOf(dialog->getTemplates()), QStringList({"First", "Second, renamed", "Third"}));
    // It becomes the current and selected row, and the view shows its name.
    QCOMPARE(dialog->listBoxTemplates->currentRow(), 1);
    QVERIFY(dialog->listBoxTemplates->item(1)->isSelected());
    QCOMPARE(shownValue(dialog->listView, "Name"), QString("Second, renamed"));
}

void TestTemplateDialog::renameByDoubleClick()
{
    auto dialog = openManager();
    ModalScript script({typeText(" ")});
    // The double-click alone opens the prompt for the clicked row, without the Rename button.
    doubleClickRow(dialog->listBoxTemplates, 2);
    QCOMPARE(script.log, QStringList({"Rename Template: Enter new Name: [Third]"}));
    // Blanks alone are a name.
    QCOMPARE(namesOf(dialog->getTemplates()), QStringList({"First", "Second", " "}));
    QCOMPARE(rowTexts(dialog->listBoxTemplates), QStringList({"First", "Second", " "}));
    QCOMPARE(shownValue(dialog->listView, "Name"), QString(" "));
}

void TestTemplateDialog::renameRefused_data()
{
    QTest::addColumn<QList<ModalScript::Step>>("steps");
    QTest::addColumn<QString>("warning");

    // A cancelled prompt, an empty name and a name of slashes only are refused without a message,
    // so the log holds just the prompt.
    QTest::addRow("cancelled") << QList<ModalScript::Step>{cancelInput()} << QString();
    QTest::addRow("empty") << QList<ModalScript::Step>{typeText("")} << QString();
    QTest::addRow("only slashes") << QList<ModalScript::Step>{typeText("//")} << QString();
    const QString exists = "Rename Template: A template named \"First\" exists already.";
    // A name equal to another template's gives a warning box, which a second step answers.
    QTest::addRow("another's name") << QList<ModalScript::Step>{typeText("First"), answer("")} << exists;
    // The settings store would keep these under the same key.
    QTest::addRow("another's name, folded")
        << QList<ModalScript::Step>{typeText("/First//"), answer("")} << exists;
}

void TestTemplateDialog::renameRefused()
{
    QFETCH(QList<ModalScript::Step>, steps);
    QFETCH(QString, warning);

    auto dialog = openManager();
    dialog->listBoxTemplates->setCurrentRow(1);
    ModalScript script(steps);
    dialog->buttonRename->click();
    QCOMPARE(script.stepsLeft(), 0);
    // log.value(1) returns an empty string when the log holds only the prompt, which matches the
    // rows that have no warning.
    QCOMPARE(script.log.value(1), warning);
    QCOMPARE(script.log.size(), warning.isEmpty() ? 1 : 2);
    QCOMPARE(rowTexts(dialog->listBoxTemplates), QStringList({"First", "Second", "Third"}));
    QCOMPARE(namesOf(dialog->getTemplates()), QStringList({"First", "Second", "Third"}));
    // The view still shows the unchanged template.
    QCOMPARE(shownValue(dialog->listView, "Name"), QString("Second"));
}

void TestTemplateDialog::renameToOwnName_data()
{
    QTest::addColumn<QString>("typed");

    // Typing the template's own name, even with an extra slash, is no clash: no warning appears
    // and the text becomes the name exactly as typed.
    QTest::addRow("the same") << "Second";
    QTest::addRow("the same, folded") << "Second/";
}

void TestTemplateDialog::renameToOwnName()
{
    QFETCH(QString, typed);

    auto dialog = openManager();
    dialog->listBoxTemplates->setCurrentRow(1);
    ModalScript script({typeText(typed)});
    dialog->buttonRename->click();
    QCOMPARE(script.log.size(), 1);
    QCOMPARE(namesOf(dialog->getTemplates()), QStringList({"First", typed, "Third"}));
}

void TestTemplateDialog::renameWithoutSelection()
{
    auto dialog = openManager();
    dialog->listBoxTemplates->setCurrentRow(1);
    // The row stays current but nothing is selected, so Rename must open no prompt.
    dialog->listBoxTemplates->clearSelection();
    ModalScript script({});
    dialog->buttonRename->click();
    // Lets any queued prompt open before the empty log is checked.
    QCoreApplication::processEvents();
    QCOMPARE(script.log, QStringList());
}

void TestTemplateDialog::removeRows()
{
    auto dialog = openManager();
    QListWidget *list = dialog->listBoxTemplates;

    // Nothing selected: nothing happens.
    dialog->buttonRemove->click();
    QCOMPARE(rowTexts(list), QStringList({"First", "Second", "Third"}));

    list->setCurrentRow(1);
    dialog->buttonRemove->click();
    QCOMPARE(rowTexts(list), QStringList({"First", "Third"}));
    QCOMPARE(namesOf(dialog->getTemplates()), QStringList({"First", "Third"}));
    // The row after it is current, not selected, and shown.
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(selectedCount(list), 0);
    QCOMPARE(shownValue(dialog->listView, "Name"), QString("Third"));

    // A second press does nothing until a row is picked.
    dialog->buttonRemove->click();
    QCOMPARE(rowTexts(list), QStringList({"First", "Third"}));

    // The last row: the one before it becomes current.
    list->setCurrentRow(0);
    // Moving away and back selects row 1, which removal needs after the previous removal left it
    // current but unselected.
    list->setCurrentRow(1);
    dialog->buttonRemove->click();
    QCOMPARE(rowTexts(list), QStringList({"First"}));
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(selectedCount(list), 0);
    QCOMPARE(shownValue(dialog->listView, "Name"), QString("First"));
}

void TestTemplateDialog::removeLastRemaining()
{
    // With a single template, removing it empties both the list and the view, and no templates are
    // handed back.
    auto dialog = openManager({makeTemplate("Only", 0)});
    dialog->listBoxTemplates->setCurrentRow(0);
    QCOMPARE(dialog->listView->topLevelItemCount(), 50);
    dialog->buttonRemove->click();
    QCOMPARE(dialog->listBoxTemplates->count(), 0);
    QCOMPARE(dialog->listView->topLevelItemCount(), 0);
    QVERIFY(dialog->getTemplates().isEmpty());
}

void TestTemplateDialog::okAndCancel_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");

    // Return on the name list accepts the dialog like OK, and Escape rejects it like Cancel.
    QTest::addRow("OK") << "ok" << int(QDialog::Accepted);
    QTest::addRow("Cancel") << "cancel" << int(QDialog::Rejected);
    QTest::addRow("Escape") << "escape" << int(QDialog::Rejected);
    QTest::addRow("Return") << "return" << int(QDialog::Accepted);
}

void TestTemplateDialog::okAndCancel()
{
    QFETCH(QString, how);
    QFETCH(int, result);

    TemplateDialog dialog;
    dialog.setTemplates(threeTemplates());
    // exec shows the manager itself modally, so the step receives it as the modal widget and
    // closes it in the chosen way.
    ModalScript script({[how](QWidget *modal, QStringList &) {
        auto *manager = static_cast<TemplateDialog *>(modal);
        if (how == "ok")
            manager->buttonOk->click();
        else if (how == "cancel")
            manager->buttonCancel->click();
        else if (how == "escape")
            QTest::keyClick(manager, Qt::Key_Escape);
        else
            QTest::keyClick(manager->listBoxTemplates, Qt::Key_Return);
    }});
    // exec returns once the step has closed the dialog, with the result that closing gave.
    QCOMPARE(dialog.exec(), result);
}

PAGORA_TEST_MAIN(TestTemplateDialog)
#include "tst_templatedialog.moc"
