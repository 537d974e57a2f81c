/*
 * Exercises the window's template feature end to end: saving the current options under a name from
 * the Templates menu, listing saved templates in that menu, applying one back onto the widgets,
 * renaming and removing them in the manager dialog, and keeping them in the settings store across
 * restarts. Each test starts after init has run and makes a new window with startApp. ModalScript
 * answers the modal dialogs opened by the code under test, in the order given, and logs what each
 * dialog asked. The helpers in the anonymous namespace build and compare templates through their
 * stored form, a flat label/value list, so one option can be changed by its label and every other
 * option checked as unchanged. Documents are compared with their creation time masked, so windows
 * made in different seconds still compare equal.
 */
#include "appsession.h"
#include "buttongroup.h"
#include "inputdialogscript.h"
#include "listwidgets.h"
#include "modalscript.h"
#include "pagoraappaccess.h"
#include "pagora.h"
#include "template.h"
#include "templatedialog.h"
#include "testmain.h"
#include "titletexts.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

#include <memory>
#include <utility>

using Access = PagoraAppTestAccess;
using namespace script;

namespace {

// Returns the first non-separator action in the Templates menu whose text matches exactly, or null
// when there is none; callers that trigger the result rely on the name being present.
QAction *menuItem(PagoraApp &app, const QString &text)
{
    const QList<QAction *> actions = Access::templatesMenu(app)->actions();
    for (QAction *action : actions) {
        if (!action->isSeparator() && action->text() == text)
            return action;
    }
    return nullptr;
}

QStringList fixedItems()
{
    // The two actions the menu holds before any template exists; tests expect a menu with
    // templates to read as these two, then a "-" entry, then the names in saved order.
    return {"Save Template", "Manage Templates"};
}

// Reads the names from the window's template list itself rather than from the menu, so tests can
// check that the two agree.
QStringList namesOf(PagoraApp &app)
{
    QStringList names;
    for (const Template &t : std::as_const(Access::templates(app)))
        names << t.name;
    return names;
}

// Saves the window's options as a template through the menu's slot, with
// the name dialog answered by the given steps; returns what was asked.
QStringList saveTemplate(PagoraApp &app, QList<ModalScript::Step> steps)
{
    // The script is made before the slot is called, so the dialogs the slot opens are answered
    // from its steps; its log is read after the slot has returned.
    ModalScript script(std::move(steps));
    Access::saveTemplate(app);
    return script.log;
}

QStringList saveTemplate(PagoraApp &app, const QString &name)
{
    // Shorthand for a save whose only dialog is the name prompt, answered with the given text.
    return saveTemplate(app, {typeText(name)});
}

// The template with one stored value changed, by its label.
Template changed(const Template &base, const QStringList &labelsAndValues)
{
    // The stored form alternates label and value: [label, value, label, value, ...]. For example,
    // the pair {"Paper Size", "5"} finds "Paper Size" at an even index at and writes "5" at at +
    // 1.
    QStringList stored = base.writeToStringList();
    // Walks the arguments in pairs; a trailing unpaired entry is ignored, because i + 1 must be in
    // range.
    for (int i = 0; i + 1 < labelsAndValues.size(); i += 2) {
        const int at = int(stored.indexOf(labelsAndValues.at(i)));
        // A match at an odd index is a value whose text equals the label, so it counts as a
        // missing label; qFatal stops the whole run, so a mistyped label in a data row cannot pass
        // unnoticed.
        if (at < 0 || at % 2 != 0)
            qFatal("no label %s", qPrintable(labelsAndValues.at(i)));
        stored[at + 1] = labelsAndValues.at(i + 1);
    }
    Template t;
    // Rebuilds a Template from the edited list instead of setting a field, so each change goes
    // through the same label/value form that writeToStringList produced.
    t.setFromLongStringList(stored);
    return t;
}

// The document with its creation time, which holds the current second,
// taken out.
QString documentOf(PagoraApp &app)
{
    // The fourteen digits after D: cover year, month, day, hour, minute and second; the pattern is
    // static, so it is built once for all calls.
    static const QRegularExpression creation(QStringLiteral("/CreationDate\\(D:\\d{14}\\)"));
    // Every match is replaced, so two windows built on either side of a second boundary still give
    // equal strings.
    return Access::collectString(app).replace(creation, QStringLiteral("/CreationDate(D:...)"));
}

QStringList marginTexts(PagoraApp &app)
{
    // The four read-outs in a fixed order (top, bottom, inner, outer), so the lists from two
    // windows can be compared element by element.
    return {app.labelMarginTop->text(), app.labelMarginBottom->text(),
            app.labelMarginInner->text(), app.labelMarginOuter->text()};
}

// Whether the type-area drawing is one-sided: drawing it one-sided again
// then changes nothing. The drawing is left as it was found.
bool drawnOneSided(PagoraApp &app)
{
    // Renders the drawing to an image so its pixels can be compared before and after.
    const QImage before = app.marginPrev->picture().toImage();
    // If the drawing was already one-sided, this call leaves the pixels as they were.
    app.marginPrev->setTwoside(false);
    const bool same = app.marginPrev->picture().toImage() == before;
    // Two-sided is restored only when the drawing changed, so a caller can compare the drawing
    // with another window's afterwards.
    if (!same)
        app.marginPrev->setTwoside(true);
    return same;
}

// What a test looks at: "object.property" for a widget, "@name" for the
// window's own values.
QVariant probe(PagoraApp &app, const QString &target)
{
    // List-valued targets are read as the rows or items of the widget, because no single property
    // of a list or combo box gives all its texts.
    if (target == "@pkgAvail")
        return rowTexts(app.listBoxPkgAvail);
    if (target == "@pkgLoad")
        return rowTexts(app.listBoxPkgLoad);
    if (target == "@bibStyles")
        return itemTexts(app.comboBoxBibSty);
    // Any other @ name reads the window's text member named after the @; for example,
    // "@dedication" reads "dedication".
    if (target.startsWith('@'))
        return Access::text(app, target.mid(1));

    // Splits at the first dot: "dateEdit.date" gives the object dateEdit and the property date;
    // section(1) keeps any later dots in the property name.
    const QString objectName = target.section('.', 0, 0);
    const QByteArray property = target.section('.', 1).toLatin1();
    QObject *object = app.findChild<QObject *>(objectName);
    // A missing object yields a string instead of failing at once, so QCOMPARE prints the name
    // that was not found beside the expected value.
    if (!object)
        return QStringLiteral("no object ") + objectName;
    // An unknown property gives an invalid QVariant, which also fails the comparison.
    return object->property(property.constData());
}

// A window that differs from a fresh one in a few places, so that "left as
// it was" can be told from "set to 0".
void setStartState(PagoraApp &app)
{
    // Paper index 2 is the value the out-of-range paper rows expect to remain.
    app.comboBoxPaper->setCurrentIndex(2);
    // The P title button and the thebibliography button are the ones the out-of-range title and
    // bibliography rows expect to stay checked.
    app.radioButtonPTitle->setChecked(true);
    app.radioButtonThebib->setChecked(true);
    // Starting at 4 makes a negative float page fraction visibly land on 0 instead of keeping its
    // value.
    app.spinBoxFpf->setValue(4);
    app.listBoxPkgAvail->addItems({"amsmath", "graphicx"});
    app.listBoxPkgLoad->addItems({"babel"});
    // Two styles with the second one current give the style rows a list to choose from.
    app.comboBoxBibSty->addItems({"plain", "alpha"});
    app.comboBoxBibSty->setCurrentIndex(1);
}

// The options of the window as a template, saved as the menu saves them;
// the window's own templates and its menu are left as they were.
Template templateOf(PagoraApp &app)
{
    // The list is swapped out for an empty one, so the snapshot lands at index 0 whatever the
    // window held, and no replace question about an existing "snapshot" can come up.
    const QList<Template> kept = std::exchange(Access::templates(app), QList<Template>());
    // Saved through the real slot, so the snapshot reads the widgets exactly as a user's save
    // does.
    saveTemplate(app, QStringLiteral("snapshot"));
    const Template t = Access::templates(app).value(0);
    // Puts the old list back and calls updateTemplates, so the menu matches that list again after
    // the save added a "snapshot" item.
    Access::templates(app) = kept;
    app.updateTemplates();
    return t;
}

} // namespace

// Qt Test fixture: each private slot is a test, and a slot with a _data twin runs once for every
// row that twin adds.
class TestTemplates : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function and before each of its data rows.
    void init();

    void menuWithoutTemplates();
    void menuAfterFirstTemplate();
    void menuItemAppliesItsTemplate();
    void menuFromStore();

    void saveNothing_data();
    void saveNothing();
    void saveBlankName();
    void saveReadsWindow();
    void saveEmptyStyleBox();
    void saveSameName_data();
    void saveSameName();

    void applyOption_data();
    void applyOption();
    void applyKeepsWindowOwnValues();
    void applyExtendedTitles();
    void titleTextKept_data();
    void titleTextKept();
    void applyShowsPageStyleAndDrawing_data();
    void applyShowsPageStyleAndDrawing();
    void applyOutsideList();
    void applyShortStoredTemplate();
    void applyGivesSameDocument_data();
    void applyGivesSameDocument();

    void managerRenames();
    void managerRemovesAll();
    void managerCancelled();

    void templatesSurviveRestart();
    void repeatedNamesLoadOnce();
};

void TestTemplates::init()
{
    // Runs before each test, so tests that write to or read from the store all start from the same
    // state.
    clearStore();
}

void TestTemplates::menuWithoutTemplates()
{
    auto app = startApp();
    // With no templates, the menu holds only the two fixed items and no separator.
    QCOMPARE(Access::templatesMenuTexts(*app), fixedItems());
    // The fixed items have no accelerator of their own.
    for (const QAction *action : Access::templatesMenu(*app)->actions())
        QVERIFY(action->shortcut().isEmpty());
}

void TestTemplates::menuAfterFirstTemplate()
{
    auto app = startApp();
    // On a first save the name prompt starts empty, and it is the only dialog shown.
    QCOMPARE(saveTemplate(*app, "Letter"),
             QStringList({"New Template: Name of the Template: []"}));
    // The first template adds a separator after the fixed items, and then its name.
    QCOMPARE(Access::templatesMenuTexts(*app), fixedItems() << "-" << "Letter");
    saveTemplate(*app, "Article");
    QCOMPARE(Access::templatesMenuTexts(*app), fixedItems() << "-" << "Letter" << "Article");
    // Each template item carries its list index as data; Article is the second template, so its
    // data is 1.
    QCOMPARE(menuItem(*app, "Article")->data(), QVariant(1));
}

void TestTemplates::menuItemAppliesItsTemplate()
{
    auto app = startApp();
    // Three different paper indices show which template a trigger applied.
    app->comboBoxPaper->setCurrentIndex(1);
    saveTemplate(*app, "A5");
    app->comboBoxPaper->setCurrentIndex(5);
    saveTemplate(*app, "Letter");
    // The window is left on a third value, so each trigger has to change it.
    app->comboBoxPaper->setCurrentIndex(3);

    menuItem(*app, "A5")->trigger();
    QCOMPARE(app->comboBoxPaper->currentIndex(), 1);
    menuItem(*app, "Letter")->trigger();
    QCOMPARE(app->comboBoxPaper->currentIndex(), 5);
    // Applying leaves the menu as it is.
    QCOMPARE(Access::templatesMenuTexts(*app), fixedItems() << "-" << "A5" << "Letter");
}

void TestTemplates::menuFromStore()
{
    // Templates with only a name set, written straight into the store before the window starts.
    Template first(QStringLiteral("Thesis"));
    Template second(QStringLiteral("Letter, short"));
    {
        QSettings settings;
        // Names are listed with a leading slash and keyed under templates/ by name; the comma in
        // the second name checks that it is not split at the comma when read back.
        settings.setValue("pagora/preferences/template_names", QStringList({"/Thesis", "/Letter, short"}));
        settings.setValue("pagora/templates/Thesis", first.writeToStringList());
        settings.setValue("pagora/templates/Letter, short", second.writeToStringList());
    }
    auto app = startApp();
    // Menu order follows the stored name list, not alphabetical order.
    QCOMPARE(Access::templatesMenuTexts(*app), fixedItems() << "-" << "Thesis" << "Letter, short");
}

void TestTemplates::saveNothing_data()
{
    QTest::addColumn<QList<ModalScript::Step>>("steps");

    // Each row is a way of answering the name prompt that must save nothing.
    QTest::addRow("cancelled") << QList<ModalScript::Step>{cancelInput()};
    QTest::addRow("empty name") << QList<ModalScript::Step>{typeText(QString())};
    // The store would keep these under no key at all.
    QTest::addRow("only a slash") << QList<ModalScript::Step>{typeText("/")};
    QTest::addRow("only slashes") << QList<ModalScript::Step>{typeText("///")};
}

void TestTemplates::saveNothing()
{
    QFETCH(QList<ModalScript::Step>, steps);

    auto app = startApp();
    // A template saved beforehand shows that a failed save also leaves existing entries and the
    // menu alone.
    saveTemplate(*app, "Kept");
    const QStringList log = saveTemplate(*app, steps);
    // Asked once, and nothing more.
    QCOMPARE(log, QStringList({"New Template: Name of the Template: []"}));
    QCOMPARE(namesOf(*app), QStringList({"Kept"}));
    QCOMPARE(Access::templatesMenuTexts(*app), fixedItems() << "-" << "Kept");
}

void TestTemplates::saveBlankName()
{
    auto app = startApp();
    // A single space does not count as an empty name: the test expects it to be kept and shown in
    // the menu.
    saveTemplate(*app, " ");
    QCOMPARE(namesOf(*app), QStringList({" "}));
    QCOMPARE(Access::templatesMenuTexts(*app), fixedItems() << "-" << " ");
}

void TestTemplates::saveReadsWindow()
{
    auto app = startApp();
    // Markup and a line break in the title check that the title is saved as plain text, exactly as
    // typed.
    app->textEditTitle->setPlainText("On <b>bold</b> claims\nand more");
    app->lineEditAuthor->setText("A. Author");
    app->dateEdit->setDate(QDate(2021, 7, 9));
    app->comboBoxFontFam->setCurrentIndex(5);
    app->checkBoxMarkups->setChecked(true);
    // The custom markup list is set on the window's member through the test access class, not
    // through a widget.
    Access::customMarkup(*app) = QStringList({"\\newcommand{\\R}{\\mathbb{R}}"});
    app->radioButtonCTitle->setChecked(true);
    *Access::textMember(*app, "dedication") = "For N.";
    app->spinBoxBcor->setValue(12);
    app->radioButtonThebib->setChecked(true);
    app->comboBoxBibSty->addItems({"plain", "alpha"});
    app->comboBoxBibSty->setCurrentIndex(1);
    app->lineEditBibDb->setText("/tmp/refs.bib");
    app->listBoxPkgAvail->addItems({"graphicx", "amsmath"});
    app->listBoxPkgLoad->addItems({"babel"});

    saveTemplate(*app, "All of it");
    // The reference stays valid because nothing changes the list before the last check.
    const Template &t = Access::templates(*app).at(0);
    QCOMPARE(t.name, QString("All of it"));
    QCOMPARE(t.title, QString("On <b>bold</b> claims\nand more"));
    QCOMPARE(t.author, QString("A. Author"));
    QCOMPARE(t.date, QDate(2021, 7, 9));
    QCOMPARE(t.fontFamily, 5);
    QCOMPARE(t.useCustomMarkup, true);
    QCOMPARE(t.customMarkup, QStringList({"\\newcommand{\\R}{\\mathbb{R}}"}));
    // The custom title button has id 3, matching the "Title Page" 3 row in applyOption_data.
    QCOMPARE(t.titlePage, 3);
    QCOMPARE(t.dedication, QString("For N."));
    // div 14, headingSize 1 and useKoma true are not set by this test, so they are the values the
    // window starts with.
    QCOMPARE(t.div, 14);
    QCOMPARE(t.bcor, 12);
    QCOMPARE(t.headingSize, 1);
    QCOMPARE(t.useKoma, true);
    // thebibliography is bibliography type 1; BibTeX is 0, as the "bibtex" row shows.
    QCOMPARE(t.bibType, 1);
    QCOMPARE(t.bibStyle, 1);
    QCOMPARE(t.bibStyles, QStringList({"plain", "alpha"}));
    QCOMPARE(t.bibDatabase, QString("/tmp/refs.bib"));
    QCOMPARE(t.availablePackages, QStringList({"graphicx", "amsmath"}));
    QCOMPARE(t.loadedPackages, QStringList({"babel"}));
}

void TestTemplates::saveEmptyStyleBox()
{
    auto app = startApp();
    // A new style box has no current item, so its index is -1.
    QCOMPARE(app->comboBoxBibSty->currentIndex(), -1);
    saveTemplate(*app, "No styles");
    const Template &t = Access::templates(*app).at(0);
    // The -1 index is stored as 0.
    QCOMPARE(t.bibStyle, 0);
    // Stored as the settings store keeps an empty style box.
    const QStringList stored = t.writeToStringList();
    // Reads the value that follows the label in the flat list.
    QCOMPARE(stored.at(stored.indexOf("BibTeX Style") + 1), QString("0"));
}

void TestTemplates::saveSameName_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("typed");

    // existing is the name saved earlier; typed is what the user enters at the prompt.
    QTest::addRow("same name") << "Letter" << "Letter";
    // The store folds repeated slashes and drops those at either end.
    QTest::addRow("doubled slash") << "notes/short" << "notes//short";
    QTest::addRow("trailing slash") << "notes/short" << "notes/short/";
    QTest::addRow("leading slash") << "notes" << "/notes";
}

void TestTemplates::saveSameName()
{
    QFETCH(QString, existing);
    QFETCH(QString, typed);

    // The replace question names the stored spelling, existing, not the typed one; for example,
    // typing "notes//short" asks about "notes/short".
    const QString question = QStringLiteral("Save Template: A template named \"%1\" exists.\n"
                                            "Do you want to replace it?").arg(existing);
    auto app = startApp();
    // Entries on both sides check that replacing keeps the position and that a new save goes to
    // the end.
    saveTemplate(*app, "Before");
    app->comboBoxPaper->setCurrentIndex(1);
    saveTemplate(*app, existing);
    saveTemplate(*app, "After");

    // No: the name is asked again, with the typed name preset.
    app->comboBoxPaper->setCurrentIndex(4);
    // No reopens the prompt with the typed text preset, and the third step gives a new name.
    QStringList log = saveTemplate(*app, {typeText(typed), answer("&No"), typeText("Other")});
    QCOMPARE(log, QStringList({"New Template: Name of the Template: []", question,
                               "New Template: Name of the Template: [" + typed + "]"}));
    QCOMPARE(namesOf(*app), QStringList({"Before", existing, "After", "Other"}));
    // The existing entry keeps paper 1; the new entry at index 3 has the current paper, 4.
    QCOMPARE(Access::templates(*app).at(1).paperSize, 1);
    QCOMPARE(Access::templates(*app).at(3).paperSize, 4);

    // No, then Cancel: nothing is saved.
    log = saveTemplate(*app, {typeText(typed), answer("&No"), cancelInput()});
    // Three dialogs were shown: the prompt, the question and the prompt again.
    QCOMPARE(log.size(), 3);
    QCOMPARE(namesOf(*app), QStringList({"Before", existing, "After", "Other"}));

    // Yes: the values are replaced in place; the name keeps its spelling.
    app->comboBoxPaper->setCurrentIndex(5);
    // Yes ends the exchange after two dialogs.
    log = saveTemplate(*app, {typeText(typed), answer("&Yes")});
    QCOMPARE(log, QStringList({"New Template: Name of the Template: []", question}));
    QCOMPARE(namesOf(*app), QStringList({"Before", existing, "After", "Other"}));
    // Index 1 now holds paper 5, and the list still has four names.
    QCOMPARE(Access::templates(*app).at(1).paperSize, 5);
    QCOMPARE(Access::templatesMenuTexts(*app), fixedItems() << "-" << "Before" << existing << "After" << "Other");
}

void TestTemplates::applyOption_data()
{
    QTest::addColumn<QStringList>("change");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QVariant>("expected");

    // Each row holds labels and values to change in the stored form, what to read back, and the
    // value expected; options the row does not change are checked separately in applyOption.
    auto row = [](const char *name, const QStringList &change, const QString &target,
                  const QVariant &expected) {
        QTest::addRow("%s", name) << change << target << expected;
    };
    row("title", {"Title", "A <i>new</i> title"}, "textEditTitle.plainText", "A <i>new</i> title");
    row("author", {"Author", "Ann Author"}, "lineEditAuthor.text", "Ann Author");
    // Dates are stored as text such as "Tue Mar 5 2024" and read back as a QDate.
    row("date", {"Date", "Tue Mar 5 2024"}, "dateEdit.date", QDate(2024, 3, 5));
    row("static date", {"Static Date", "true"}, "checkBoxStaticDate.checked", true);
    // Rows with the same change but another target check the effect on a dependent widget.
    row("static date enables the date", {"Static Date", "true"}, "dateEdit.enabled", true);
    row("document class", {"Document Class", "2"}, "comboBoxClass.currentIndex", 2);
    row("paper", {"Paper Size", "5"}, "comboBoxPaper.currentIndex", 5);
    row("font size", {"Font Size", "2"}, "comboBoxFontSize.currentIndex", 2);
    row("font family", {"Font Family", "6"}, "comboBoxFontFam.currentIndex", 6);
    row("output format", {"Output Forma", "1"}, "comboBoxOutputFormat.currentIndex", 1);
    row("encoding", {"Encoding", "8"}, "comboBoxEncoding.currentIndex", 8);
    row("language", {"Language", "2"}, "comboBoxLang.currentIndex", 2);
    row("koma", {"KOMA Script", "false"}, "checkBoxKoma.checked", false);
    row("koma off disables its page", {"KOMA Script", "false"}, "frameKoma.enabled", false);
    row("custom markup switch", {"Use Custom Markup Cmds.", "true"}, "checkBoxMarkups.checked", true);
    row("title layout", {"Title Page", "1"}, "radioButtonTitle.checked", true);
    row("custom title page", {"Title Page", "3"}, "radioButtonCTitle.checked", true);
    row("no title", {"Title Page", "0"}, "radioButtonNTitle.checked", true);
    row("title head", {"Title Head", "Head"}, "@titleHead", "Head");
    row("subject", {"Subject", "Subj"}, "@subject", "Subj");
    row("publisher", {"Publisher", "Publ"}, "@publisher", "Publ");
    row("acknowledgment", {"Acknowledgment", "Thanks"}, "@acknowledgment", "Thanks");
    row("extra title", {"Extra Title", "Extra"}, "@extraTitle", "Extra");
    row("dedication", {"Dedication", "For N."}, "@dedication", "For N.");
    row("backside top", {"Backside Title Top", "Top"}, "@backsideTop", "Top");
    row("backside bottom", {"Backside Title Bottom", "Bottom"}, "@backsideBottom", "Bottom");
    row("duplex", {"Duplex", "1"}, "comboBoxDuplex.currentIndex", 1);
    row("columns", {"Columns", "1"}, "comboBoxColumns.currentIndex", 1);
    row("orientation", {"Orientation", "1"}, "comboBoxOrient.currentIndex", 1);
    row("line spacing", {"Line Spacing", "2"}, "comboBoxLSpacing.currentIndex", 2);
    row("page style", {"Page Style", "3"}, "comboBoxPageStyle.currentIndex", 3);
    row("float page fraction", {"Float Page Fraction", "7"}, "spinBoxFpf.value", 7);
    row("sloppy", {"Sloppy", "true"}, "checkBoxSloppy.checked", true);
    row("toc", {"Table of Contents", "true"}, "checkBoxToc.checked", true);
    row("lof", {"List of Figures", "true"}, "checkBoxLof.checked", true);
    row("lot", {"List of Tables", "true"}, "checkBoxLot.checked", true);
    row("index", {"Index", "true"}, "checkBoxIndex.checked", true);
    row("bibliography", {"Bibliography", "true"}, "checkBoxBiblio.checked", true);
    row("bibliography enables its page", {"Bibliography", "true"}, "frameBibtex.enabled", true);
    row("lists to toc", {"Lists to TOC", "true"}, "checkBoxListsToc.checked", true);
    row("index to toc", {"Index to TOC", "true"}, "checkBoxIdxToc.checked", true);
    row("bibliography to toc", {"Bibliography to TOC", "true"}, "checkBoxBibToc.checked", true);
    row("toc depth", {"TOC depth", "3"}, "spinBoxTocDepth.value", 3);
    row("div", {"DIV", "10"}, "spinBoxDiv.value", 10);
    row("bcor", {"BCOR", "12"}, "spinBoxBcor.value", 12);
    row("heading size", {"Heading Size", "2"}, "comboBoxHeadingSize.currentIndex", 2);
    row("captions", {"Captions Layout", "3"}, "comboBoxKCaptions.currentIndex", 3);
    row("bibtex", {"Bibliography Type", "0"}, "radioButtonBibtex.checked", true);
    // The bibliography switch is turned on as well, so the enabled state here depends on both
    // values.
    row("bibtex enables its box", {"Bibliography", "true", "Bibliography Type", "0"},
        "groupBoxBibtex.enabled", true);
    // A list is stored as one value, with its names joined by |.
    row("style list", {"BibTeX Styles", "abbrv|unsrt|plain"}, "@bibStyles",
        QStringList({"abbrv", "unsrt", "plain"}));
    // Index 2 of abbrv|unsrt|plain is "plain".
    row("style", {"BibTeX Styles", "abbrv|unsrt|plain", "BibTeX Style", "2"},
        "comboBoxBibSty.currentText", "plain");
    row("database", {"BibTeX Database", "/tmp/refs.bib"}, "lineEditBibDb.text", "/tmp/refs.bib");
    row("available packages", {"Available Packages", "url|xcolor"}, "@pkgAvail",
        QStringList({"url", "xcolor"}));
    row("loaded packages", {"Loaded Packages", "hyperref|url"}, "@pkgLoad",
        QStringList({"hyperref", "url"}));

    // Values that no widget has: the widget stays as it was, or the spin box
    // takes the nearest value it has.
    row("paper beyond the list", {"Paper Size", "6"}, "comboBoxPaper.currentIndex", 2);
    // The start-state paper, 2, is kept for -1 just as for 6.
    row("negative paper", {"Paper Size", "-1"}, "comboBoxPaper.currentIndex", 2);
    row("title id no button has", {"Title Page", "4"}, "radioButtonPTitle.checked", true);
    row("negative title id", {"Title Page", "-1"}, "radioButtonPTitle.checked", true);
    row("bibliography id no button has", {"Bibliography Type", "2"}, "radioButtonThebib.checked", true);
    row("style beyond the list", {"BibTeX Style", "7"}, "comboBoxBibSty.currentText", "plain");
    // The expected values are the spin boxes' bounds: DIV from 5 to 26, BCOR up to 99, TOC depth
    // up to 4, float page fraction from 0.
    row("div above its range", {"DIV", "99"}, "spinBoxDiv.value", 26);
    row("div below its range", {"DIV", "1"}, "spinBoxDiv.value", 5);
    row("bcor above its range", {"BCOR", "150"}, "spinBoxBcor.value", 99);
    row("toc depth above its range", {"TOC depth", "9"}, "spinBoxTocDepth.value", 4);
    row("negative float page fraction", {"Float Page Fraction", "-3"}, "spinBoxFpf.value", 0);

    // An empty list is stored as an empty value and read back as one empty
    // name; no empty row comes of it.
    row("no available packages", {"Available Packages", ""}, "@pkgAvail", QStringList());
    row("no loaded packages", {"Loaded Packages", ""}, "@pkgLoad", QStringList());
    // Even with style 0 given, an empty list leaves the box with no current item.
    row("no styles", {"BibTeX Styles", "", "BibTeX Style", "0"}, "@bibStyles", QStringList());
    row("no styles, no current one", {"BibTeX Styles", "", "BibTeX Style", "0"},
        "comboBoxBibSty.currentIndex", -1);
    // A leading, doubled or trailing | gives empty names, which are dropped.
    row("empty names between", {"Loaded Packages", "|url||xcolor|"}, "@pkgLoad",
        QStringList({"url", "xcolor"}));
    // The style index counts the empty names: "|abbrv||unsrt" splits into "", abbrv, "", unsrt,
    // and index 3 is unsrt.
    row("style after an empty name", {"BibTeX Styles", "|abbrv||unsrt", "BibTeX Style", "3"},
        "comboBoxBibSty.currentText", "unsrt");
}

void TestTemplates::applyOption()
{
    QFETCH(QStringList, change);
    QFETCH(QString, target);
    QFETCH(QVariant, expected);

    auto app = startApp();
    // The start state differs from a new window, so a value left alone can be told apart from one
    // that was reset.
    setStartState(*app);
    // The start state in stored form; the changed copy goes in at index 0, because templateOf
    // restored the window's list, which was empty.
    const Template base = templateOf(*app);
    Access::templates(*app) << changed(base, change);

    Access::setTemplate(*app, 0);
    QCOMPARE(probe(*app, target), expected);

    // Everything else is as it was.
    const QStringList before = base.writeToStringList();
    // The window is read back as a template, so every other option can be compared in stored form.
    const QStringList after = templateOf(*app).writeToStringList();
    // Steps over labels only; each label's value is at i + 1.
    for (int i = 0; i < before.size(); i += 2) {
        // Labels named in the change are skipped, because probe has already checked them.
        if (!change.contains(before.at(i)))
            QCOMPARE(before.at(i) + ": " + after.at(i + 1), before.at(i) + ": " + before.at(i + 1));
    }
}

void TestTemplates::applyKeepsWindowOwnValues()
{
    auto app = startApp();
    // Custom markup and heading options are values the window holds outside the widgets; applying
    // a template must leave them as they are.
    const QStringList macros = {"\\newcommand{\\N}{\\mathbb{N}}"};
    QStringList headings = Access::headingOptions(*app);
    // Two heading entries are altered, so the list differs from its start.
    headings[0] = "1";
    headings[5] = "3";
    Access::customMarkup(*app) = macros;
    Access::headingOptions(*app) = headings;
    saveTemplate(*app, "Mine");

    Template other = Access::templates(*app).at(0);
    other.name = "Other";
    // Other carries its own markup list, to show that applying it turns markup on but keeps the
    // window's list.
    other.setCustomMarkup(true, {"\\newcommand{\\Z}{\\mathbb{Z}}"});
    Access::templates(*app) << other;
    // Set after saving, so neither template holds this list; the test expects it to remain.
    Access::customMarkup(*app) = QStringList({"\\newcommand{\\Q}{\\mathbb{Q}}"});
    // The menu texts are taken before applying, to check that applying leaves them as they are.
    const QStringList menu = Access::templatesMenuTexts(*app);

    // Index 1 is Other.
    Access::setTemplate(*app, 1);
    QVERIFY(app->checkBoxMarkups->isChecked());
    QCOMPARE(Access::customMarkup(*app), QStringList({"\\newcommand{\\Q}{\\mathbb{Q}}"}));
    QCOMPARE(Access::headingOptions(*app), headings);
    QCOMPARE(namesOf(*app), QStringList({"Mine", "Other"}));
    QCOMPARE(Access::templatesMenuTexts(*app), menu);
}

void TestTemplates::applyExtendedTitles()
{
    auto app = startApp();
    // Extended titles enables its button; the test expects the template to store this choice as
    // title page 0.
    app->radioButtonETitle->setChecked(true);
    QVERIFY(app->pushButtonETitle->isEnabled());
    saveTemplate(*app, "Extended");
    // Extended titles is saved as 0, the id that None has.
    QCOMPARE(Access::templates(*app).at(0).titlePage, 0);

    app->radioButtonTitle->setChecked(true);
    // Applying title page 0 checks None, not Extended.
    Access::setTemplate(*app, 0);
    QVERIFY(app->radioButtonNTitle->isChecked());

    // Applied while "Extended titles" is on, it turns to "None" as well.
    app->radioButtonETitle->setChecked(true);
    Access::setTemplate(*app, 0);
    QVERIFY(app->radioButtonNTitle->isChecked());
    // The extended-title button is disabled again together with the radio choice.
    QVERIFY(!app->pushButtonETitle->isEnabled());
}

void TestTemplates::titleTextKept_data()
{
    // Rows come from a shared helper; each gives the text typed as the title and the text the
    // template should hold.
    addTitleTextRows();
}

// A template keeps the title as the user gave it, and applying it puts the
// same text back into the editor and so into the document.
void TestTemplates::titleTextKept()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    auto app = startApp();
    app->textEditTitle->setPlainText(text);
    saveTemplate(*app, QStringLiteral("Title"));
    // value(0) gives a default Template instead of failing if no save took place.
    QCOMPARE(Access::templates(*app).value(0).title, expected);

    // The editor is changed first, so the document can hold the template's title only if applying
    // restored it.
    app->textEditTitle->setPlainText(QStringLiteral("Another title"));
    Access::setTemplate(*app, 0);
    const QString document = documentOf(*app);
    // The title must stand on a line of its own as \title{...}; the whole document is printed if
    // it does not.
    QVERIFY2(document.contains(QStringLiteral("\n\\title{") + expected + QStringLiteral("}\n")),
             qPrintable(document));
}

void TestTemplates::applyShowsPageStyleAndDrawing_data()
{
    QTest::addColumn<int>("chosenFirst"); // the page style the user chose before
    // The remaining columns are the template's page style, paper, duplex and orientation.
    QTest::addColumn<int>("pageStyle");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("duplex");
    QTest::addColumn<int>("orientation");

    // Style 4 is scrheadings, the only one expected to enable the Options button and show the
    // note.
    QTest::addRow("scrheadings, two-sided A5") << 0 << 4 << 1 << 1 << 0;
    QTest::addRow("scrheadings again, landscape letter") << 4 << 4 << 5 << 0 << 1;
    QTest::addRow("empty after scrheadings, two-sided landscape B5") << 4 << 0 << 2 << 1 << 1;
    // Leaving scrheadings must also disable the button and hide the note.
    QTest::addRow("plain after scrheadings, the same page") << 4 << 1 << 0 << 0 << 0;
}

// After a template is applied, the page-style Options button, its note, the
// type-area drawing and the margin read-outs show the template's values, as
// they would had the user chosen them.
void TestTemplates::applyShowsPageStyleAndDrawing()
{
    QFETCH(int, chosenFirst);
    QFETCH(int, pageStyle);
    QFETCH(int, paper);
    QFETCH(int, duplex);
    QFETCH(int, orientation);

    // A choice the way the user makes it, which emits activated().
    const auto choose = [](QComboBox *combo, int index) {
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so
        // the signal is emitted by hand.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    };

    auto app = startApp();
    // The snapshot is taken before the style is chosen, so the template starts from a new window's
    // values.
    const Template base = templateOf(*app);
    choose(app->comboBoxPageStyle, chosenFirst);
    // The button follows the user's choice before any template is applied.
    QCOMPARE(app->pushButtonScrhOptions->isEnabled(), chosenFirst == 4);
    Access::templates(*app) << changed(base, {"Page Style", QString::number(pageStyle),
                                              "Paper Size", QString::number(paper),
                                              "Duplex", QString::number(duplex),
                                              "Orientation", QString::number(orientation)});
    Access::setTemplate(*app, 0);
    QCOMPARE(app->comboBoxPageStyle->currentIndex(), pageStyle);
    QCOMPARE(app->pushButtonScrhOptions->isEnabled(), pageStyle == 4);
    QCOMPARE(app->textLabelNote->isHidden(), pageStyle != 4);

    // A second window reaches the same options through user choices; its read-outs and drawing are
    // the reference.
    auto byHand = startApp();
    choose(byHand->comboBoxPaper, paper);
    choose(byHand->comboBoxDuplex, duplex);
    choose(byHand->comboBoxOrient, orientation);
    choose(byHand->comboBoxPageStyle, pageStyle);
    QCOMPARE(marginTexts(*app), marginTexts(*byHand));
    // duplex 0 is one-sided; any other value is two-sided.
    QCOMPARE(drawnOneSided(*app), duplex == 0);
    // Runs after drawnOneSided, which restores the drawing if it changed it.
    QVERIFY(app->marginPrev->picture().toImage() == byHand->marginPrev->picture().toImage());
}

void TestTemplates::applyOutsideList()
{
    auto app = startApp();
    // The template holds paper 1 while the window is moved to 4, so applying the template would
    // change the document.
    app->comboBoxPaper->setCurrentIndex(1);
    saveTemplate(*app, "A5");
    app->comboBoxPaper->setCurrentIndex(4);
    const QString document = documentOf(*app);

    // With one template only index 0 exists; -1, 1, 2 and 1000 all lie outside the list and must
    // leave the document unchanged.
    for (int index : {-1, 1, 2, 1000}) {
        Access::setTemplate(*app, index);
        QCOMPARE(documentOf(*app), document);
    }
}

void TestTemplates::applyShortStoredTemplate()
{
    // A stored entry of nothing but the name: every other value is the
    // record's initial one.
    {
        QSettings settings;
        settings.setValue("pagora/preferences/template_names", QStringList({"/Short"}));
        // Only the name pair is stored; the test expects every other option to take the record's
        // initial value.
        settings.setValue("pagora/templates/Short", QStringList({"Name", "Short one"}));
    }
    auto app = startApp();
    // The start state differs from those initial values, so each check below sees a change.
    setStartState(*app);
    QCOMPARE(Access::templatesMenuTexts(*app), fixedItems() << "-" << "Short one");
    // Today's date as a new window shows it, to check that the empty stored date keeps it.
    const QDate today = app->dateEdit->date();

    Access::setTemplate(*app, 0);
    QCOMPARE(app->comboBoxPaper->currentIndex(), 0);
    QCOMPARE(app->comboBoxHeadingSize->currentIndex(), 0);
    QVERIFY(!app->checkBoxKoma->isChecked());
    QVERIFY(app->radioButtonNTitle->isChecked());
    QVERIFY(app->radioButtonBibtex->isChecked());
    // 5 is also the value the "div below its range" row gives in applyOption_data.
    QCOMPARE(app->spinBoxDiv->value(), 5);
    QCOMPARE(app->spinBoxFpf->value(), 0);
    // The empty date leaves the field on its date.
    QCOMPARE(app->dateEdit->date(), today);
    QCOMPARE(rowTexts(app->listBoxPkgAvail), QStringList());
    QCOMPARE(rowTexts(app->listBoxPkgLoad), QStringList());
    QCOMPARE(app->comboBoxBibSty->count(), 0);
    QVERIFY(!documentOf(*app).contains("\\usepackage{}"));
}

void TestTemplates::applyGivesSameDocument_data()
{
    QTest::addColumn<QStringList>("change");

    // Each row is a set of label/value changes, applied both by hand and through a template.
    QTest::addRow("book, PDF, lists")
        << QStringList({"Document Class", "2", "Output Forma", "1", "Table of Contents", "true",
                        "List of Figures", "true", "Lists to TOC", "true", "Title", "A Book",
                        "Author", "An Author", "Title Page", "2"});
    QTest::addRow("KOMA type area and scrheadings")
        << QStringList({"Paper Size", "1", "Duplex", "1", "DIV", "11", "BCOR", "8",
                        "Page Style", "4", "Heading Size", "2", "Captions Layout", "2",
                        "Line Spacing", "1", "Float Page Fraction", "7"});
    QTest::addRow("no KOMA, inline bibliography, packages")
        << QStringList({"KOMA Script", "false", "Bibliography", "true", "Bibliography Type", "1",
                        "Index", "true", "Loaded Packages", "amsmath|hyperref",
                        "Available Packages", "url", "Language", "1", "Encoding", "6",
                        "Font Family", "2"});
    QTest::addRow("BibTeX with a style and extended titles")
        << QStringList({"Bibliography", "true", "BibTeX Styles", "plain|alpha", "BibTeX Style", "1",
                        "BibTeX Database", "/tmp/refs.bib", "Bibliography to TOC", "true",
                        "Title Head", "Head", "Dedication", "For N.", "Static Date", "true",
                        "Date", "Fri Jan 1 2021"});
}

void TestTemplates::applyGivesSameDocument()
{
    QFETCH(QStringList, change);

    // One window is set to the options by hand, as the user would; the
    // template carries the same options to another window.
    auto byHand = startApp();
    // A new window's stored form is the base the changes are applied to.
    const Template fresh = templateOf(*byHand);
    const Template wanted = changed(fresh, change);
    // Maps labels to values, so the code can ask which labels the row sets.
    const QHash<QString, QString> values = [&change] {
        QHash<QString, QString> v;
        for (int i = 0; i + 1 < change.size(); i += 2)
            v.insert(change.at(i), change.at(i + 1));
        return v;
    }();
    auto has = [&values](const char *label) { return values.contains(QLatin1String(label)); };
    // Text fields and lists are set only when the row names them; otherwise the new window's
    // values already match wanted.
    if (has("Title"))
        byHand->textEditTitle->setPlainText(wanted.title);
    if (has("Author"))
        byHand->lineEditAuthor->setText(wanted.author);
    if (has("Date"))
        byHand->dateEdit->setDate(wanted.date);
    // Every other option is set from wanted whether or not the row changed it, since setting a
    // value it already has changes nothing.
    byHand->checkBoxStaticDate->setChecked(wanted.staticDate);
    byHand->comboBoxClass->setCurrentIndex(wanted.docClass);
    byHand->comboBoxPaper->setCurrentIndex(wanted.paperSize);
    // Paper also emits activated, as a user choice would, so anything that runs only on user
    // choices runs here too.
    emit byHand->comboBoxPaper->activated(wanted.paperSize);
    byHand->comboBoxFontFam->setCurrentIndex(wanted.fontFamily);
    byHand->comboBoxOutputFormat->setCurrentIndex(wanted.outputFormat);
    byHand->comboBoxEncoding->setCurrentIndex(wanted.encoding);
    byHand->comboBoxLang->setCurrentIndex(wanted.language);
    byHand->checkBoxKoma->setChecked(wanted.useKoma);
    // Title page and bibliography type are set by button id in their groups.
    setButton(byHand->titleButtons, wanted.titlePage);
    *Access::textMember(*byHand, "titleHead") = wanted.titleHead;
    *Access::textMember(*byHand, "dedication") = wanted.dedication;
    byHand->comboBoxDuplex->setCurrentIndex(wanted.duplex);
    byHand->comboBoxLSpacing->setCurrentIndex(wanted.lineSpacing);
    byHand->comboBoxPageStyle->setCurrentIndex(wanted.pageStyle);
    byHand->spinBoxFpf->setValue(wanted.floatPageFraction);
    byHand->checkBoxToc->setChecked(wanted.toc);
    byHand->checkBoxLof->setChecked(wanted.lof);
    byHand->checkBoxIndex->setChecked(wanted.index);
    byHand->checkBoxBiblio->setChecked(wanted.bibliography);
    byHand->checkBoxListsToc->setChecked(wanted.listsToToc);
    byHand->checkBoxBibToc->setChecked(wanted.bibToToc);
    byHand->spinBoxDiv->setValue(wanted.div);
    byHand->spinBoxBcor->setValue(wanted.bcor);
    byHand->comboBoxHeadingSize->setCurrentIndex(wanted.headingSize);
    byHand->comboBoxKCaptions->setCurrentIndex(wanted.captions);
    setButton(byHand->bibOptButtons, wanted.bibType);
    // Styles are added only when the row sets them, and the index is set afterwards, so it points
    // into the new list.
    if (has("BibTeX Styles")) {
        byHand->comboBoxBibSty->addItems(wanted.bibStyles);
        byHand->comboBoxBibSty->setCurrentIndex(wanted.bibStyle);
    }
    byHand->lineEditBibDb->setText(wanted.bibDatabase);
    if (has("Available Packages"))
        byHand->listBoxPkgAvail->addItems(wanted.availablePackages);
    if (has("Loaded Packages"))
        byHand->listBoxPkgLoad->addItems(wanted.loadedPackages);

    // The other window starts elsewhere.
    auto applied = startApp();
    // The second window starts from the start state plus sloppy and DIV 20, values the template
    // must overwrite.
    setStartState(*applied);
    applied->checkBoxSloppy->setChecked(true);
    applied->spinBoxDiv->setValue(20);
    Access::templates(*applied) << wanted;
    Access::setTemplate(*applied, 0);

    // Creation times are masked; the rest must match character for character.
    QCOMPARE(documentOf(*applied), documentOf(*byHand));
}

void TestTemplates::managerRenames()
{
    auto app = startApp();
    saveTemplate(*app, "First");
    saveTemplate(*app, "Second");
    // The stored form before renaming, to check that only the name changes.
    const QStringList secondStored = Access::templates(*app).at(1).writeToStringList();

    // The first step drives the manager; the rename inside it opens a name prompt, which the
    // second step answers.
    ModalScript script({
        [](QWidget *modal, QStringList &log) {
            auto *manager = qobject_cast<TemplateDialog *>(modal);
            // Any other dialog is logged and closed, so the test fails on the log instead of
            // waiting on the dialog.
            if (!manager) {
                log << describeUnexpected(modal);
                modal->close();
                return;
            }
            log << "manager: " + rowTexts(manager->listBoxTemplates).join(", ");
            // Row 1 is Second; Rename opens the prompt with the current name preset.
            manager->listBoxTemplates->setCurrentRow(1);
            manager->buttonRename->click();
            // OK applies the rename to the window.
            manager->buttonOk->click();
        },
        typeText("Second, renamed"),
    });
    Access::manageTemplates(*app);
    QCOMPARE(script.log, QStringList({"manager: First, Second",
                                      "Rename Template: Enter new Name: [Second]"}));
    QCOMPARE(namesOf(*app), QStringList({"First", "Second, renamed"}));
    QCOMPARE(Access::templatesMenuTexts(*app), fixedItems() << "-" << "First" << "Second, renamed");
    // Only the name changed.
    QStringList renamed = Access::templates(*app).at(1).writeToStringList();
    // Index 1 of the stored form is the name's value, after its label at 0.
    renamed[1] = "Second";
    QCOMPARE(renamed, secondStored);
}

void TestTemplates::managerRemovesAll()
{
    auto app = startApp();
    saveTemplate(*app, "First");
    saveTemplate(*app, "Second");

    ModalScript script({[](QWidget *modal, QStringList &log) {
        auto *manager = qobject_cast<TemplateDialog *>(modal);
        if (!manager) {
            log << describeUnexpected(modal);
            modal->close();
            return;
        }
        // Row 0 is removed until the list is empty, so no index shifts after a removal.
        while (manager->listBoxTemplates->count() > 0) {
            manager->listBoxTemplates->setCurrentRow(0);
            manager->buttonRemove->click();
        }
        manager->buttonOk->click();
    }});
    Access::manageTemplates(*app);
    // Only one step existed and it was used, so no other dialog was opened.
    QCOMPARE(script.stepsLeft(), 0);
    QCOMPARE(namesOf(*app), QStringList());
    // With no templates left, the separator goes as well.
    QCOMPARE(Access::templatesMenuTexts(*app), fixedItems());
}

void TestTemplates::managerCancelled()
{
    auto app = startApp();
    saveTemplate(*app, "First");
    saveTemplate(*app, "Second");
    saveTemplate(*app, "Third");
    const QStringList menu = Access::templatesMenuTexts(*app);
    // The menu is rebuilt even so; its old items are gone.
    const QPointer<QAction> oldItem = menuItem(*app, "First");

    ModalScript script({
        [](QWidget *modal, QStringList &log) {
            auto *manager = qobject_cast<TemplateDialog *>(modal);
            if (!manager) {
                log << describeUnexpected(modal);
                modal->close();
                return;
            }
            // Row 0 is renamed to Renamed, then row 2 (Third) is removed; the manager's list then
            // shows both edits.
            manager->listBoxTemplates->setCurrentRow(0);
            manager->buttonRename->click();
            manager->listBoxTemplates->setCurrentRow(2);
            manager->buttonRemove->click();
            log << "manager: " + rowTexts(manager->listBoxTemplates).join(", ");
            // Cancel must discard all the edits.
            manager->buttonCancel->click();
        },
        typeText("Renamed"),
    });
    Access::manageTemplates(*app);
    QCOMPARE(script.log.last(), QString("manager: Renamed, Second"));
    QCOMPARE(namesOf(*app), QStringList({"First", "Second", "Third"}));
    // The texts match the old menu even though its actions were replaced.
    QCOMPARE(Access::templatesMenuTexts(*app), menu);
    // Deferred deletions are run now, so any action scheduled for deletion is gone before the
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(oldItem.isNull());
}

void TestTemplates::templatesSurviveRestart()
{
    auto app = startApp();
    // Each template gets its own paper, so the triggered one can be recognised after the restart.
    app->comboBoxPaper->setCurrentIndex(1);
    saveTemplate(*app, "Zeta");
    app->comboBoxPaper->setCurrentIndex(2);
    // A comma, a lone space and a slash in the names are the spellings the store could split or
    // fold.
    saveTemplate(*app, "alpha, with a comma");
    app->comboBoxPaper->setCurrentIndex(3);
    saveTemplate(*app, " ");
    app->comboBoxPaper->setCurrentIndex(4);
    saveTemplate(*app, "notes/short");
    // The stored form of each template, to compare with what the restarted window loads.
    QList<QStringList> stored;
    for (const Template &t : std::as_const(Access::templates(*app)))
        stored << t.writeToStringList();
    // Closed before a new window starts, so the new one reads what the old one left in the store.
    closeApp(app);

    app = startApp();
    const QStringList names = {"Zeta", "alpha, with a comma", " ", "notes/short"};
    QCOMPARE(namesOf(*app), names);
    QCOMPARE(Access::templatesMenuTexts(*app), fixedItems() << "-" << names);
    for (int i = 0; i < stored.size(); ++i)
        QCOMPARE(Access::templates(*app).at(i).writeToStringList(), stored.at(i));

    // Paper 2 belongs to the name with the comma, the second template saved.
    menuItem(*app, "alpha, with a comma")->trigger();
    QCOMPARE(app->comboBoxPaper->currentIndex(), 2);
}

void TestTemplates::repeatedNamesLoadOnce()
{
    // A hand-edited or damaged store that lists one key many times, and
    // spellings of one key that the store folds together.
    QStringList keys;
    // 8000 copies of one key check that repeats load once and do not each add an entry.
    for (int i = 0; i < 8000; ++i)
        keys << "/Same";
    // Three spellings that fold to notes/short, then one more repeat of Same after them.
    keys << "/notes/short" << "/notes//short" << "//notes/short/" << "/Same";
    Template same(QStringLiteral("Same"));
    same.paperSize = 3;
    Template notes(QStringLiteral("notes/short"));
    {
        QSettings settings;
        settings.setValue("pagora/preferences/template_names", keys);
        settings.setValue("pagora/templates/Same", same.writeToStringList());
        // Only two entries are stored; every key above maps to one of them.
        settings.setValue("pagora/templates/notes/short", notes.writeToStringList());
    }

    auto app = startApp();
    QCOMPARE(namesOf(*app), QStringList({"Same", "notes/short"}));
    // The paper value confirms that Same came from its stored entry.
    QCOMPARE(Access::templates(*app).at(0).paperSize, 3);
    QCOMPARE(Access::templatesMenuTexts(*app), fixedItems() << "-" << "Same" << "notes/short");

    // Written back once each.
    closeApp(app);
    // After closing, the name list holds each key once, in the order first seen.
    QCOMPARE(QSettings().value("pagora/preferences/template_names").toStringList(),
             QStringList({"/Same", "/notes/short"}));
}

PAGORA_TEST_MAIN(TestTemplates)
#include "tst_templates.moc"
