/*
 * Checks the Pagora main form built by PagoraMain, and the PagoraApp window, against fixed
 * expectations: texts, combo items, spin box ranges, layouts, initial state, button groups, menus,
 * actions, tab order, help texts and the slots each control reaches. Most tests are data-driven: a
 * _data function adds rows tagged with a widget or action object name, and the test function
 * builds a fresh PagoraMain, looks the child up by QTest::currentDataTag() and compares its
 * properties. Slot tests tell which slots a control reached from the warning texts, in the
 * notImplemented form, that those slots are expected to print. These warnings are gathered with
 * MessageCapture or announced with QTest::ignoreMessage. The anonymous-namespace helpers read menu
 * titles, widget ancestry and visible text for these comparisons.
 */
#include "buttongroup.h"
#include "messagecapture.h"
#include "pagora.h"
#include "pagoramain.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QtTest>

namespace {

// Builds the whole warning text a form slot is expected to print, so the tests compare complete
// strings. For example, "filePreview()" gives "PagoraMain::filePreview(): Not implemented yet".
// The signature keeps its parameter types, as in "toggleKoma(bool)".
QString notImplemented(const char *signature)
{
    return QStringLiteral("PagoraMain::%1: Not implemented yet").arg(QLatin1String(signature));
}

// Returns the texts of the bar's top-level actions in bar order, with mnemonic ampersands kept, so
// "&File" stays "&File". A bar without actions gives an empty list.
QStringList menuBarTitles(const QMenuBar *bar)
{
    QStringList titles;
    // The list is held in a const local, so the range-for below iterates a const container and
    // does not detach it.
    const QList<QAction *> actions = bar->actions();
    for (const QAction *action : actions)
        titles << action->text();
    return titles;
}

// Whether the widget is the owner or lies inside it.
bool isPartOf(const QWidget *widget, const QWidget *owner)
{
    // Walks up the parent chain until parentWidget() returns null at a top-level widget. The
    // widget itself counts as part of the owner.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w == owner)
            return true;
    }
    return false;
}

// The visible text of a label, button or group box.
QString widgetText(const QWidget *widget)
{
    // The three classes are disjoint, so the order of the casts does not matter. Any other class,
    // such as QLineEdit, QFrame or QListWidget, yields an empty string, which is what the rows
    // with "" expect.
    if (auto label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto box = qobject_cast<const QGroupBox *>(widget))
        return box->title();
    return QString();
}

} // namespace

// Qt Test object whose private slots are the test functions. QtTest runs each X_data before X and
// then calls X once per added row. Slots without a _data partner run once.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void widgetTexts_data();
    void widgetTexts();
    void buttonShortcuts_data();
    void buttonShortcuts();
    void comboBoxItems_data();
    void comboBoxItems();
    void spinBoxRanges_data();
    void spinBoxRanges();
    void spinBoxDisplay_data();
    void spinBoxDisplay();
    void pages_data();
    void pages();
    void layouts_data();
    void layouts();
    void initialState();
    void initialEnabled();
    void windowSize();
    void radioIds_data();
    void radioIds();
    void setButtonById_data();
    void setButtonById();
    void menuBarOrder();
    void menuEntries_data();
    void menuEntries();
    void actions_data();
    void actions();
    void toolBarActions();
    void previewShortcut();
    void enablingConnections_data();
    void enablingConnections();
    void slotConnections_data();
    void slotConnections();
    void closeConnections_data();
    void closeConnections();
    void pageSelectorRaisesPage_data();
    void pageSelectorRaisesPage();
    void tabOrder();
    void toolTips_data();
    void toolTips();
    void whatsThisTexts_data();
    void whatsThisTexts();
    void placeholderWarnings_data();
    void placeholderWarnings();
    void applicationWindow();
};

// Each row is tagged with the object name. className is the exact most-derived class name, and
// text is what widgetText reads from the widget.
void TestMainWindow::widgetTexts_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");

    // Window frame
    QTest::addRow("qt_central_widget") << "QWidget" << "";
    QTest::addRow("listBox") << "QListWidget" << "";
    QTest::addRow("widgetStack") << "QStackedWidget" << "";
    QTest::addRow("frameDialog") << "QFrame" << "";
    QTest::addRow("buttonOk") << "QPushButton" << "&OK";
    QTest::addRow("buttonCancel") << "QPushButton" << "&Cancel";
    // Document class
    QTest::addRow("groupBox5") << "QGroupBox" << "Document class options";
    QTest::addRow("textLabel2") << "QLabel" << "Document class:";
    QTest::addRow("textLabel4") << "QLabel" << "Paper size:";
    QTest::addRow("textLabel5") << "QLabel" << "Font size:";
    QTest::addRow("textLabel6") << "QLabel" << "Font family:";
    QTest::addRow("textLabel7") << "QLabel" << "Output format:";
    QTest::addRow("textLabel11") << "QLabel" << "Language:";
    QTest::addRow("checkBoxKoma") << "QCheckBox" << "use KOMA script";
    QTest::addRow("groupBoxAdvOptions") << "QGroupBox" << "Advanced Options";
    QTest::addRow("textLabel1_6") << "QLabel" << "Encoding:";
    QTest::addRow("checkBoxMarkups") << "QCheckBox" << "include custom markup commands";
    QTest::addRow("pushButtonEditMarkup") << "QPushButton" << "&Edit...";
    // Title
    QTest::addRow("frameMain") << "QFrame" << "";
    QTest::addRow("groupBox6") << "QGroupBox" << "Title";
    QTest::addRow("textEditTitle") << "QTextEdit" << "";
    QTest::addRow("textLabel2_2") << "QLabel" << "Author:";
    QTest::addRow("lineEditAuthor") << "QLineEdit" << "";
    QTest::addRow("checkBoxStaticDate") << "QCheckBox" << "Use static date:";
    QTest::addRow("dateEdit") << "QDateEdit" << "";
    QTest::addRow("buttonGroupTitle") << "QGroupBox" << "Title layout";
    QTest::addRow("radioButtonNTitle") << "QRadioButton" << "None";
    QTest::addRow("radioButtonTitle") << "QRadioButton" << "Title";
    QTest::addRow("radioButtonPTitle") << "QRadioButton" << "Title page";
    QTest::addRow("radioButtonCTitle") << "QRadioButton" << "Custom title page";
    QTest::addRow("radioButtonETitle") << "QRadioButton" << "Extended titles";
    QTest::addRow("pushButtonETitle") << "QPushButton" << "Edit...";
    // Page layout
    QTest::addRow("groupBox7") << "QGroupBox" << "Page layout";
    QTest::addRow("textLabel16") << "QLabel" << "Duplex:";
    QTest::addRow("textLabel8") << "QLabel" << "Columns:";
    QTest::addRow("textLabel9") << "QLabel" << "Orientation:";
    QTest::addRow("textLabel1_8") << "QLabel" << "Line spacing:";
    QTest::addRow("textLabel10") << "QLabel" << "Page style:";
    QTest::addRow("pushButtonScrhOptions") << "QPushButton" << "Options";
    QTest::addRow("textLabel1_7") << "QLabel" << "Float page fraction:";
    QTest::addRow("checkBoxSloppy") << "QCheckBox" << "use sloppy wordspacing";
    // Compared verbatim, newlines included. In C++ the escaped "\\addchap{}" is the label text
    // "\addchap{}".
    QTest::addRow("textLabelNote") << "QLabel"
        << "<p align=\"center\"><b>Note:</b><br>\nIn order to display chapters and sections in "
           "the header, it is recommended \nuse KOMA-Script and the commands \\addchap{} and "
           "\\addsec{} instead of \n\\chapter{} and \\section{}.\n</p>";
    // Lists
    QTest::addRow("frameToc") << "QFrame" << "";
    QTest::addRow("groupBox2") << "QGroupBox" << "Lists";
    QTest::addRow("checkBoxToc") << "QCheckBox" << "Table of contents";
    QTest::addRow("checkBoxLof") << "QCheckBox" << "List of figures";
    QTest::addRow("checkBoxLot") << "QCheckBox" << "List of tables";
    QTest::addRow("checkBoxIndex") << "QCheckBox" << "Index";
    QTest::addRow("checkBoxBiblio") << "QCheckBox" << "Bibliography";
    QTest::addRow("groupBoxToc") << "QGroupBox" << "Table of contents (TOC)";
    QTest::addRow("textLabel3_4") << "QLabel" << "Depth:";
    QTest::addRow("checkBoxListsToc") << "QCheckBox" << "Add lists of figures and tables to TOC";
    QTest::addRow("checkBoxIdxToc") << "QCheckBox" << "Add index to TOC";
    QTest::addRow("checkBoxBibToc") << "QCheckBox" << "Add bibliography to TOC";
    // KOMA Script
    QTest::addRow("frameKoma") << "QFrame" << "";
    QTest::addRow("groupBox9") << "QGroupBox" << "KOMA options";
    QTest::addRow("textLabel3") << "QLabel" << "DIV value:";
    QTest::addRow("textLabel12") << "QLabel" << "BCOR:";
    QTest::addRow("textLabel17") << "QLabel" << "Heading size:";
    QTest::addRow("textLabel2_8") << "QLabel" << "Captions:";
    QTest::addRow("groupBox2_2") << "QGroupBox" << "Margins";
    QTest::addRow("textLabel3_3") << "QLabel" << "Top:";
    QTest::addRow("textLabel4_3") << "QLabel" << "Bottom:";
    QTest::addRow("textLabel1_2") << "QLabel" << "Inner:";
    QTest::addRow("textLabel2_6") << "QLabel" << "Outer:";
    QTest::addRow("labelMarginTop") << "QLabel" << "Top";
    QTest::addRow("labelMarginBottom") << "QLabel" << "Bottom";
    QTest::addRow("labelMarginInner") << "QLabel" << "Inner";
    QTest::addRow("labelMarginOuter") << "QLabel" << "Outer";
    // MarginPrev is neither a label, button nor group box, so widgetText gives an empty string and
    // only the class name is really checked.
    QTest::addRow("marginPrev") << "MarginPrev" << "";
    // Bibliography
    QTest::addRow("frameBibtex") << "QFrame" << "";
    QTest::addRow("buttonGroupBibOpt") << "QGroupBox" << "Bibliography Options";
    QTest::addRow("radioButtonBibtex") << "QRadioButton" << "use BibTeX database";
    QTest::addRow("radioButtonThebib") << "QRadioButton" << "use inline references (thebibliography)";
    QTest::addRow("groupBoxBibtex") << "QGroupBox" << "BibTeX Options";
    QTest::addRow("textLabel1_5") << "QLabel" << "Bibliography style:";
    QTest::addRow("comboBoxBibSty") << "QComboBox" << "";
    QTest::addRow("pushButtonBibEdit") << "QPushButton" << "Edit";
    QTest::addRow("textLabel2_5") << "QLabel" << "Database:";
    QTest::addRow("lineEditBibDb") << "QLineEdit" << "";
    QTest::addRow("buttonBibDb") << "QPushButton" << "...";
    // Packages
    QTest::addRow("groupBox11") << "QGroupBox" << "Packages";
    QTest::addRow("textLabel1_3") << "QLabel" << "Available:";
    QTest::addRow("listBoxPkgAvail") << "QListWidget" << "";
    // QToolButton derives from QAbstractButton, so widgetText reads its button text, here with the
    // mnemonic "&Add".
    QTest::addRow("buttonPkgAdd") << "QToolButton" << "&Add";
    QTest::addRow("buttonPkgDel") << "QToolButton" << "&Remove";
    QTest::addRow("pushButtonPkgSort") << "QPushButton" << "Sort";
    // The expected text for these two tool buttons is empty, so any text set on them fails the
    // row.
    QTest::addRow("buttonPkgIns") << "QToolButton" << "";
    QTest::addRow("buttonPkgRem") << "QToolButton" << "";
    QTest::addRow("textLabel2_3") << "QLabel" << "Loaded:";
    QTest::addRow("listBoxPkgLoad") << "QListWidget" << "";
    QTest::addRow("pushButtonPkgClear") << "QPushButton" << "Clear";
}

void TestMainWindow::widgetTexts()
{
    QFETCH(QString, className);
    QFETCH(QString, text);

    PagoraMain form;
    // findChild searches all descendants recursively and returns the first match. The row
    // therefore tests the intended widget only while its object name is unique in the form.
    const QWidget *widget = form.findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    // Compared by exact class name rather than inherits(), so a subclass in the widget's place
    // fails the row.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widgetText(widget), text);
}

// A button whose text carries an ampersand gets an Alt shortcut from its mnemonic. For example,
// "&Edit..." gives Alt+E. "Edit..." on pushButtonETitle has no ampersand and is not listed.
void TestMainWindow::buttonShortcuts_data()
{
    QTest::addColumn<QString>("key");

    QTest::addRow("pushButtonEditMarkup") << "Alt+E";
    QTest::addRow("buttonPkgAdd") << "Alt+A";
    QTest::addRow("buttonPkgDel") << "Alt+R";
    QTest::addRow("buttonOk") << "Alt+O";
    QTest::addRow("buttonCancel") << "Alt+C";
}

void TestMainWindow::buttonShortcuts()
{
    QFETCH(QString, key);

    PagoraMain form;
    auto button = form.findChild<QAbstractButton *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(button);
    // QKeySequence parses the portable text, such as "Alt+O", into the same sequence the button
    // holds.
    QCOMPARE(button->shortcut(), QKeySequence(key));
}

// current is the expected starting index. comboBoxBibSty has no items, so QComboBox reports -1 for
// it.
void TestMainWindow::comboBoxItems_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("current");

    QTest::addRow("comboBoxClass") << QStringList{"Article", "Report", "Book"} << 0;
    QTest::addRow("comboBoxPaper")
        << QStringList{"A4 (210x297 mm)", "A5 (148x210 mm)", "B5 (176x250 mm)",
                       "Executive (7.25x10.5\")", "Legal (8.5x14\")", "Letter (8.5x11\")"}
        << 0;
    QTest::addRow("comboBoxFontSize") << QStringList{"10 pt", "11 pt", "12 pt"} << 0;
    QTest::addRow("comboBoxFontFam")
        << QStringList{"Computer Modern (default)", "Times", "Palatino", "Helvetica",
                       "AvantGarde", "Bookman ", "NewCenturySchoolbook"}
        << 0;
    QTest::addRow("comboBoxOutputFormat") << QStringList{"DVI", "PDF"} << 0;
    QTest::addRow("comboBoxLang") << QStringList{"English", "German", "French"} << 0;
    QTest::addRow("comboBoxEncoding")
        << QStringList{"Latin1 (ISO-8859-1)", "Latin2 (ISO-8859-2)", "Latin3 (ISO-8859-3)",
                       "Latin4 (ISO-8859-4)", "Latin5 (ISO-8859-5)", "Latin9 (ISO-8859-15)",
                       "UTF8", "ansinew (Windows-1252)", "applemac (Mac-Roman)"}
        << 0;
    QTest::addRow("comboBoxDuplex") << QStringList{"one side", "two side"} << 0;
    QTest::addRow("comboBoxColumns") << QStringList{"one column", "two columns"} << 0;
    QTest::addRow("comboBoxOrient") << QStringList{"portrait", "landscape"} << 0;
    QTest::addRow("comboBoxLSpacing")
        << QStringList{"single (default)", "one and a half", "double"} << 0;
    QTest::addRow("comboBoxPageStyle")
        << QStringList{"empty", "plain", "headings", "fancy", "scrheadings"} << 0;
    // comboBoxHeadingSize is the only box listed here that starts past its first item, on "Normal"
    // at index 1.
    QTest::addRow("comboBoxHeadingSize") << QStringList{"Small", "Normal", "Big"} << 1;
    QTest::addRow("comboBoxKCaptions")
        << QStringList{"hanging (default)", "indented", "indented & new line",
                       "negative indent & new line"}
        << 0;
    QTest::addRow("comboBoxBibSty") << QStringList() << -1;
}

void TestMainWindow::comboBoxItems()
{
    QFETCH(QStringList, items);
    QFETCH(int, current);

    PagoraMain form;
    auto combo = form.findChild<QComboBox *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(combo);
    // The box must be non-editable, so the user can only pick one of the listed items.
    QVERIFY(!combo->isEditable());
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    QCOMPARE(texts, items);
    QCOMPARE(combo->currentIndex(), current);
}

// The special text is shown in place of the minimum value. With prefix "0.", spinBoxFpf shows the
// value 3 as "0.3" and the value 0 as "default". spinBoxBcor appends " mm".
void TestMainWindow::spinBoxRanges_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("special");

    QTest::addRow("spinBoxFpf") << 0 << 9 << 0 << "0." << "" << "default";
    QTest::addRow("spinBoxTocDepth") << 0 << 4 << 0 << "" << "" << "default";
    QTest::addRow("spinBoxDiv") << 5 << 26 << 14 << "" << "" << "";
    QTest::addRow("spinBoxBcor") << 0 << 99 << 0 << "" << " mm" << "";
}

void TestMainWindow::spinBoxRanges()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(QString, special);

    PagoraMain form;
    auto spin = form.findChild<QSpinBox *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(spin);
    QCOMPARE(spin->minimum(), minimum);
    QCOMPARE(spin->maximum(), maximum);
    QCOMPARE(spin->value(), value);
    QCOMPARE(spin->prefix(), prefix);
    QCOMPARE(spin->suffix(), suffix);
    QCOMPARE(spin->specialValueText(), special);
}

void TestMainWindow::spinBoxDisplay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    // Each row sets a raw value and expects QSpinBox to clamp it into range and show the clamped
    // text. "fpf above 9" sets 10, is held to 9 and shows "0.9". "fpf below 0" sets -1, is held to
    // 0 and shows "default" instead of "0.0".
    QTest::addRow("fpf 0 is default") << "spinBoxFpf" << 0 << 0 << "default";
    QTest::addRow("fpf 3") << "spinBoxFpf" << 3 << 3 << "0.3";
    QTest::addRow("fpf 9") << "spinBoxFpf" << 9 << 9 << "0.9";
    QTest::addRow("fpf above 9") << "spinBoxFpf" << 10 << 9 << "0.9";
    QTest::addRow("fpf below 0") << "spinBoxFpf" << -1 << 0 << "default";
    QTest::addRow("toc depth 0 is default") << "spinBoxTocDepth" << 0 << 0 << "default";
    QTest::addRow("toc depth 1") << "spinBoxTocDepth" << 1 << 1 << "1";
    QTest::addRow("toc depth above 4") << "spinBoxTocDepth" << 5 << 4 << "4";
    // spinBoxBcor has no special text, so its minimum 0 is shown with the suffix as "0 mm".
    QTest::addRow("bcor 0") << "spinBoxBcor" << 0 << 0 << "0 mm";
    QTest::addRow("bcor 99") << "spinBoxBcor" << 99 << 99 << "99 mm";
    QTest::addRow("bcor above 99") << "spinBoxBcor" << 100 << 99 << "99 mm";
    // spinBoxDiv ranges from 5 to 26, so 4 is raised to 5 and 27 is lowered to 26. Neither limit
    // has a special text.
    QTest::addRow("div below 5") << "spinBoxDiv" << 4 << 5 << "5";
    QTest::addRow("div above 26") << "spinBoxDiv" << 27 << 26 << "26";
}

void TestMainWindow::spinBoxDisplay()
{
    QFETCH(QString, name);
    QFETCH(int, set);
    QFETCH(int, value);
    QFETCH(QString, text);

    PagoraMain form;
    // Looked up by the name column, because the tags here describe cases rather than objects.
    auto spin = form.findChild<QSpinBox *>(name);
    QVERIFY(spin);
    {
        // DIV and BCOR reach the placeholder marginChanged(); not the point here.
        MessageCapture quiet;
        spin->setValue(set);
    }
    // setValue never rejects a value; it clamps it, so value() reports the limit reached.
    QCOMPARE(spin->value(), value);
    QCOMPARE(spin->text(), text);
}

// id is the page's index in widgetStack, and the tag is the page's object name. Every page layout
// is expected to have zero margins and spacing 6.
void TestMainWindow::pages_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("layoutName");
    QTest::addColumn<QString>("layoutClass");

    QTest::addRow("documentclass") << 0 << "documentclassLayout" << "QVBoxLayout";
    QTest::addRow("title") << 1 << "titleLayout" << "QGridLayout";
    QTest::addRow("layout") << 2 << "layoutLayout" << "QVBoxLayout";
    QTest::addRow("toc") << 3 << "tocLayout" << "QGridLayout";
    QTest::addRow("optional") << 4 << "optionalLayout" << "QGridLayout";
    QTest::addRow("WStackPage") << 5 << "WStackPageLayout" << "QVBoxLayout";
    QTest::addRow("WStackPage_2") << 6 << "WStackPageLayout_2" << "QGridLayout";
}

void TestMainWindow::pages()
{
    QFETCH(int, id);
    QFETCH(QString, layoutName);
    QFETCH(QString, layoutClass);

    PagoraMain form;
    // The stack must hold exactly seven pages. pageSelectorRaisesPage relies on the same count for
    // its rows 0 to 6.
    QCOMPARE(form.widgetStack->count(), 7);
    QWidget *page = form.widgetStack->widget(id);
    QVERIFY(page);
    QCOMPARE(page->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(page->layout());
    QCOMPARE(page->layout()->objectName(), layoutName);
    QCOMPARE(QString::fromLatin1(page->layout()->metaObject()->className()), layoutClass);
    // QMargins() is zero on all four sides.
    QCOMPARE(page->layout()->contentsMargins(), QMargins());
    QCOMPARE(page->layout()->spacing(), 6);
}

// The top-level PagoraMainLayout and the group-box inner layouts have margin 11. Every other named
// layout has margin 0, and all of them have spacing 6.
void TestMainWindow::layouts_data()
{
    QTest::addColumn<bool>("groupBox");
    QTest::addColumn<QString>("layoutClass");
    QTest::addColumn<int>("margin");

    QTest::addRow("PagoraMainLayout") << false << "QHBoxLayout" << 11;
    QTest::addRow("layout21") << false << "QVBoxLayout" << 0;
    QTest::addRow("frameMainLayout") << false << "QVBoxLayout" << 0;
    QTest::addRow("frameTocLayout") << false << "QVBoxLayout" << 0;
    QTest::addRow("frameKomaLayout") << false << "QVBoxLayout" << 0;
    QTest::addRow("frameBibtexLayout") << false << "QVBoxLayout" << 0;
    QTest::addRow("frameDialogLayout") << false << "QGridLayout" << 0;
    QTest::addRow("layout25") << false << "QHBoxLayout" << 0;
    QTest::addRow("layout21_2") << false << "QHBoxLayout" << 0;
    QTest::addRow("layout22") << false << "QHBoxLayout" << 0;
    QTest::addRow("layout22_2") << false << "QHBoxLayout" << 0;
    QTest::addRow("layout24") << false << "QGridLayout" << 0;
    QTest::addRow("layout19") << false << "QVBoxLayout" << 0;
    QTest::addRow("layout19_2") << false << "QHBoxLayout" << 0;
    QTest::addRow("layout20") << false << "QVBoxLayout" << 0;
    QTest::addRow("layout20_2") << false << "QVBoxLayout" << 0;
    QTest::addRow("layout18") << false << "QHBoxLayout" << 0;
    // The inner layouts of the group boxes, found through their box.
    QTest::addRow("groupBox5") << true << "QGridLayout" << 11;
    QTest::addRow("groupBoxAdvOptions") << true << "QGridLayout" << 11;
    QTest::addRow("groupBox6") << true << "QVBoxLayout" << 11;
    QTest::addRow("buttonGroupTitle") << true << "QGridLayout" << 11;
    QTest::addRow("groupBox7") << true << "QGridLayout" << 11;
    QTest::addRow("groupBox2") << true << "QVBoxLayout" << 11;
    QTest::addRow("groupBoxToc") << true << "QVBoxLayout" << 11;
    QTest::addRow("groupBox9") << true << "QGridLayout" << 11;
    QTest::addRow("groupBox2_2") << true << "QHBoxLayout" << 11;
    QTest::addRow("buttonGroupBibOpt") << true << "QVBoxLayout" << 11;
    QTest::addRow("groupBoxBibtex") << true << "QGridLayout" << 11;
    QTest::addRow("groupBox11") << true << "QHBoxLayout" << 11;
}

void TestMainWindow::layouts()
{
    QFETCH(bool, groupBox);
    QFETCH(QString, layoutClass);
    QFETCH(int, margin);

    PagoraMain form;
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QLayout *layout = nullptr;
    // Group-box rows reach the box's own layout through box->layout(). These layouts must also be
    // aligned to the top.
    if (groupBox) {
        auto box = form.findChild<QGroupBox *>(name);
        QVERIFY(box);
        layout = box->layout();
        QVERIFY(layout);
        QCOMPARE(layout->alignment(), Qt::AlignTop);
    } else {
        // Layouts are QObjects in the form's object tree, so findChild<QLayout *> finds them by
        // object name.
        layout = form.findChild<QLayout *>(name);
        QVERIFY(layout);
    }
    QCOMPARE(QString::fromLatin1(layout->metaObject()->className()), layoutClass);
    // The same margin is expected on all four sides. For example, 11 gives QMargins(11, 11, 11,
    // 11).
    QCOMPARE(layout->contentsMargins(), QMargins(margin, margin, margin, margin));
    QCOMPARE(layout->spacing(), 6);
}

void TestMainWindow::initialState()
{
    PagoraMain form;

    // The bare form's title is "Pagora". applicationWindow expects PagoraApp to show "Pagora
    // 1.1.1".
    QCOMPARE(form.windowTitle(), QStringLiteral("Pagora"));
    QVERIFY(form.findChild<QStatusBar *>());
    QCOMPARE(form.objectName(), QStringLiteral("PagoraMain"));

    // Only "use KOMA script" starts checked.
    const QList<QCheckBox *> checkBoxes = form.findChildren<QCheckBox *>();
    // Guards against an empty list, which would let the loop below pass without checking anything.
    QVERIFY(!checkBoxes.isEmpty());
    for (const QCheckBox *box : checkBoxes)
        QVERIFY2(box->isChecked() == (box == form.checkBoxKoma), qPrintable(box->objectName()));
    const QList<QRadioButton *> radios = form.findChildren<QRadioButton *>();
    for (const QRadioButton *radio : radios) {
        // Exactly one radio starts checked in each group: "None" for the title layout and BibTeX
        // for the bibliography.
        const bool expected = radio == form.radioButtonNTitle || radio == form.radioButtonBibtex;
        QVERIFY2(radio->isChecked() == expected, qPrintable(radio->objectName()));
    }

    QVERIFY(form.textEditTitle->toPlainText().isEmpty());
    // Plain text only, and Tab moves focus instead of inserting a tab. tabOrder depends on this
    // when it steps from textEditTitle to lineEditAuthor.
    QVERIFY(!form.textEditTitle->acceptRichText());
    QVERIFY(form.textEditTitle->tabChangesFocus());
    QCOMPARE(form.textEditTitle->lineWrapMode(), QTextEdit::WidgetWidth);
    QVERIFY(form.lineEditAuthor->text().isEmpty());
    QVERIFY(form.lineEditBibDb->text().isEmpty());
    QVERIFY(!form.lineEditBibDb->isReadOnly());
    QCOMPARE(form.comboBoxBibSty->count(), 0);

    // The page selector starts empty with no current row. pageSelectorRaisesPage fills it itself
    // before selecting rows.
    QCOMPARE(form.listBox->count(), 0);
    QCOMPARE(form.listBox->currentRow(), -1);
    QCOMPARE(form.listBoxPkgAvail->count(), 0);
    QCOMPARE(form.listBoxPkgLoad->count(), 0);
    QCOMPARE(form.listBoxPkgAvail->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(form.listBoxPkgLoad->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(form.widgetStack->currentIndex(), 0);

    // The form shows what the application hides or changes at start.
    QVERIFY(!form.frameDialog->isHidden());
    QVERIFY(!form.textLabelNote->isHidden());
    QVERIFY(!form.toolBar->isHidden());
    QVERIFY(!form.statusBar()->isHidden());
    // Both toggle actions start unchecked even though the tool bar and status bar start shown.
    QVERIFY(!form.toolbarAction->isChecked());
    QVERIFY(!form.statusbarAction->isChecked());

    QCOMPARE(form.widgetStack->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(form.widgetStack->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(form.widgetStack->frameShape(), QFrame::NoFrame);
    QCOMPARE(form.marginPrev->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(form.marginPrev->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(form.marginPrev->parentWidget(), form.groupBox2_2);
    // The static_casts give the braced list one element type, QWidget *, so it can form an
    // initializer_list for the loop.
    for (const QWidget *fixedHeight : {static_cast<QWidget *>(form.dateEdit),
                                       static_cast<QWidget *>(form.pushButtonScrhOptions)}) {
        QCOMPARE(fixedHeight->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(fixedHeight->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }
    // The four margin read-out labels are right-aligned and vertically centred.
    for (const QLabel *readOut : {form.labelMarginTop, form.labelMarginBottom,
                                  form.labelMarginInner, form.labelMarginOuter})
        QCOMPARE(readOut->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    // All five frames share the type QFrame *, so the braced list needs no casts.
    for (const QFrame *frame : {form.frameMain, form.frameToc, form.frameKoma, form.frameBibtex,
                                form.frameDialog}) {
        QCOMPARE(frame->frameShape(), QFrame::NoFrame);
        QCOMPARE(frame->frameShadow(), QFrame::Plain);
    }
}

void TestMainWindow::initialEnabled()
{
    PagoraMain form;
    // Only these three named widgets start disabled. The loop also proves that every other named
    // widget starts enabled.
    const QSet<QString> disabled{"dateEdit", "radioButtonETitle", "pushButtonETitle"};
    const QList<QWidget *> widgets = form.findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        const QString name = widget->objectName();
        // Unnamed and toolkit-internal parts follow their owners.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        QVERIFY2(widget->isEnabled() == !disabled.contains(name), qPrintable(name));
    }
}

void TestMainWindow::windowSize()
{
    PagoraMain form;
    // expandedTo takes the larger value in each dimension. For example, a minimumSizeHint of
    // 640x500 makes the expected size 640x586.
    QCOMPARE(form.size(), QSize(601, 586).expandedTo(form.minimumSizeHint()));
}

void TestMainWindow::radioIds_data()
{
    QTest::addColumn<bool>("title");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("id");

    // The order is the group's own list order, which decides between the
    // two buttons with id 0.
    QTest::addRow("None") << true << 0 << "radioButtonNTitle" << 0;
    QTest::addRow("Title") << true << 1 << "radioButtonTitle" << 1;
    QTest::addRow("Title page") << true << 2 << "radioButtonPTitle" << 2;
    // "Extended titles" shares id 0 with "None" but comes later in the group's list.
    QTest::addRow("Extended titles") << true << 3 << "radioButtonETitle" << 0;
    QTest::addRow("Custom title page") << true << 4 << "radioButtonCTitle" << 3;
    QTest::addRow("BibTeX") << false << 0 << "radioButtonBibtex" << 0;
    QTest::addRow("thebibliography") << false << 1 << "radioButtonThebib" << 1;
}

void TestMainWindow::radioIds()
{
    QFETCH(bool, title);
    QFETCH(int, position);
    QFETCH(QString, button);
    QFETCH(int, id);

    PagoraMain form;
    // QVERIFY(group) catches a null group member before it is dereferenced below.
    QButtonGroup *group = title ? form.titleButtons : form.bibOptButtons;
    QVERIFY(group);
    QVERIFY(group->exclusive());
    // The title group has five buttons and the bibliography group has two. Fixing the count makes
    // each position column meaningful.
    QCOMPARE(group->buttons().size(), title ? 5 : 2);
    QAbstractButton *member = group->buttons().at(position);
    QCOMPARE(member->objectName(), button);
    QCOMPARE(group->id(member), id);
    // Each member's parent widget must be the group box that shows it.
    QCOMPARE(member->parentWidget()->objectName(),
             title ? QStringLiteral("buttonGroupTitle") : QStringLiteral("buttonGroupBibOpt"));
}

void TestMainWindow::setButtonById_data()
{
    QTest::addColumn<bool>("title");
    QTest::addColumn<QString>("check");
    QTest::addColumn<int>("checkedId");
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("expected");

    // First checks the "check" button and confirms its id is reported as checkedId, then calls
    // setButton with "set". The row expects id 0 to select "None", the earlier of the two buttons
    // with id 0. The row with the unknown id 7 expects the current choice to stay.
    QTest::addRow("extended titles report 0, id 0 checks None")
        << true << "radioButtonETitle" << 0 << 0 << "radioButtonNTitle";
    QTest::addRow("id 3 checks custom title page")
        << true << "radioButtonTitle" << 1 << 3 << "radioButtonCTitle";
    QTest::addRow("id 1 checks title") << true << "radioButtonPTitle" << 2 << 1 << "radioButtonTitle";
    QTest::addRow("id 2 checks title page") << true << "radioButtonCTitle" << 3 << 2 << "radioButtonPTitle";
    QTest::addRow("unknown id keeps the choice")
        << true << "radioButtonPTitle" << 2 << 7 << "radioButtonPTitle";
    QTest::addRow("id 0 checks BibTeX") << false << "radioButtonThebib" << 1 << 0 << "radioButtonBibtex";
    QTest::addRow("id 1 checks thebibliography")
        << false << "radioButtonBibtex" << 0 << 1 << "radioButtonThebib";
}

void TestMainWindow::setButtonById()
{
    QFETCH(bool, title);
    QFETCH(QString, check);
    QFETCH(int, checkedId);
    QFETCH(int, set);
    QFETCH(QString, expected);

    PagoraMain form;
    QButtonGroup *group = title ? form.titleButtons : form.bibOptButtons;
    // In an exclusive group, setChecked(true) unchecks the others, so each row starts from one
    // known checked button.
    form.findChild<QAbstractButton *>(check)->setChecked(true);
    QCOMPARE(group->checkedId(), checkedId);

    // The effect of setButton is judged only by which button ends up checked.
    setButton(group, set);
    QCOMPARE(group->checkedButton()->objectName(), expected);
}

void TestMainWindow::menuBarOrder()
{
    PagoraMain form;
    // The member MenuBar must be the very bar the window reports, not a second bar.
    QCOMPARE(form.menuBar(), form.MenuBar);
    QCOMPARE(form.MenuBar->objectName(), QStringLiteral("MenuBar"));
    // The extra parentheses keep the commas inside the braced list from splitting the QCOMPARE
    // macro arguments.
    QCOMPARE(menuBarTitles(form.MenuBar), (QStringList{"&File", "Edit", "&Help"}));
    const QList<QAction *> items = form.MenuBar->actions();
    // A menu appears on the bar as its menuAction(), so comparing these pins each menu to its
    // position.
    QCOMPARE(items.at(0), form.fileMenu->menuAction());
    QCOMPARE(items.at(1), form.editMenu->menuAction());
    QCOMPARE(items.at(2), form.helpMenu->menuAction());
}

void TestMainWindow::menuEntries_data()
{
    QTest::addColumn<QStringList>("entries");

    // "-" stands for a separator.
    QTest::addRow("fileMenu") << QStringList{"filePreviewAction", "fileSaveAsAction", "-",
                                             "fileExitAction"};
    QTest::addRow("editMenu") << QStringList{"toolbarAction", "statusbarAction", "-",
                                             "editPreferencesAction"};
    QTest::addRow("helpMenu") << QStringList{"helpAboutAction", "helpWhats_thisAction"};
}

void TestMainWindow::menuEntries()
{
    QFETCH(QStringList, entries);

    PagoraMain form;
    auto menu = form.findChild<QMenu *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(menu);
    QStringList names;
    const QList<QAction *> actions = menu->actions();
    for (const QAction *action : actions)
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    QCOMPARE(names, entries);
}

void TestMainWindow::actions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("iconText");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("placed");

    // placed tells whether the action sits in any menu or tool bar. helpContentsAction and
    // helpIndexAction exist as children of the form but are placed nowhere.
    QTest::addRow("filePreviewAction") << "&Preview" << "Preview" << QKeySequence("Ctrl+P")
                                       << false << ":/images/image3.png" << true;
    QTest::addRow("fileSaveAsAction") << "Save &As..." << "Save As" << QKeySequence()
                                      << false << ":/images/image4.png" << true;
    QTest::addRow("fileExitAction") << "E&xit" << "Exit" << QKeySequence()
                                    << false << ":/images/image5.png" << true;
    QTest::addRow("helpContentsAction") << "&Contents..." << "Contents" << QKeySequence()
                                        << false << "" << false;
    QTest::addRow("helpIndexAction") << "&Index..." << "Index" << QKeySequence()
                                     << false << "" << false;
    QTest::addRow("helpAboutAction") << "&About" << "About" << QKeySequence()
                                     << false << "" << true;
    QTest::addRow("editPreferencesAction") << "Preferences..." << "Preferences..." << QKeySequence()
                                           << false << "" << true;
    QTest::addRow("toolbarAction") << "show toolbar" << "show toolbar" << QKeySequence()
                                   << true << "" << true;
    QTest::addRow("statusbarAction") << "show statusbar" << "show statusbar" << QKeySequence()
                                     << true << "" << true;
    QTest::addRow("helpWhats_thisAction") << "What's this" << "What's this" << QKeySequence()
                                          << false << ":/images/image6.png" << true;
}

void TestMainWindow::actions()
{
    QFETCH(QString, text);
    QFETCH(QString, iconText);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, checkable);
    QFETCH(QString, icon);
    QFETCH(bool, placed);

    PagoraMain form;
    auto action = form.findChild<QAction *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(action);
    // Each action must be owned directly by the form, not by a menu or tool bar.
    QCOMPARE(action->parent(), &form);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->iconText(), iconText);
    QCOMPARE(action->shortcut(), shortcut);
    // Each action has at most one shortcut. Only Preview has one, Ctrl+P.
    QCOMPARE(action->shortcuts().size(), shortcut.isEmpty() ? 0 : 1);
    QCOMPARE(action->isCheckable(), checkable);
    QVERIFY(!action->isChecked());
    // The icon is compared with whether the resource image itself loads. If the pixmap loads, the
    // action must have an icon; if it does not load, the action's icon must be null too.
    if (icon.isEmpty())
        QVERIFY(action->icon().isNull());
    else
        QCOMPARE(action->icon().isNull(), QPixmap(icon).isNull());
    // associatedObjects lists the menus and tool bars that hold the action, so it is empty for an
    // action that is placed nowhere.
    QCOMPARE(!action->associatedObjects().isEmpty(), placed);
}

void TestMainWindow::toolBarActions()
{
    PagoraMain form;
    // The tool bar is titled "Tools" and sits in the top area. It holds Preview, Save As and
    // What's this, in that order.
    QCOMPARE(form.toolBar->windowTitle(), QStringLiteral("Tools"));
    QCOMPARE(form.toolBarArea(form.toolBar), Qt::TopToolBarArea);
    QStringList names;
    const QList<QAction *> actions = form.toolBar->actions();
    for (const QAction *action : actions)
        names << action->objectName();
    QCOMPARE(names, (QStringList{"filePreviewAction", "fileSaveAsAction", "helpWhats_thisAction"}));
}

void TestMainWindow::previewShortcut()
{
    PagoraMain form;
    // A shortcut in the default window context fires only for keys sent to the active window, so
    // the form is shown, activated and awaited before the key press.
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // From a widget deep inside a page as from the window itself.
    form.widgetStack->setCurrentIndex(1);
    form.lineEditAuthor->setFocus();
    MessageCapture capture;
    QTest::keyClick(form.lineEditAuthor, Qt::Key_P, Qt::ControlModifier);
    // Exactly one warning is expected: Ctrl+P typed in the line edit reaches filePreview() and
    // nothing else.
    QCOMPARE(capture.texts(QtWarningMsg), QStringList{notImplemented("filePreview()")});
}

void TestMainWindow::enablingConnections_data()
{
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("off");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("enabledWhenOn");

    // "off" names the button checked to undo "on"; the same name means
    // unchecking it.
    QTest::addRow("table of contents") << "checkBoxToc" << "checkBoxToc" << "groupBoxToc" << true;
    QTest::addRow("bibliography") << "checkBoxBiblio" << "checkBoxBiblio" << "frameBibtex" << true;
    QTest::addRow("static date") << "checkBoxStaticDate" << "checkBoxStaticDate" << "dateEdit" << true;
    // Choosing inline references disables groupBoxBibtex, so enabledWhenOn is false in this row.
    QTest::addRow("inline references")
        << "radioButtonThebib" << "radioButtonBibtex" << "groupBoxBibtex" << false;
    QTest::addRow("extended titles")
        << "radioButtonETitle" << "radioButtonTitle" << "pushButtonETitle" << true;
}

void TestMainWindow::enablingConnections()
{
    QFETCH(QString, on);
    QFETCH(QString, off);
    QFETCH(QString, target);
    QFETCH(bool, enabledWhenOn);

    PagoraMain form;
    auto onButton = form.findChild<QAbstractButton *>(on);
    auto offButton = form.findChild<QAbstractButton *>(off);
    auto targetWidget = form.findChild<QWidget *>(target);
    QVERIFY(onButton && offButton && targetWidget);

    // A user can reach "Extended titles" only once KOMA script enables it.
    onButton->setEnabled(true);
    // click() emits clicked as well as toggled, so the enabling connection is exercised whichever
    // of the two signals it uses.
    onButton->click();
    QVERIFY(onButton->isChecked());
    // Both directions are checked, so a target that is enabled once and never disabled again fails
    // the row.
    QCOMPARE(targetWidget->isEnabled(), enabledWhenOn);

    offButton->click();
    QVERIFY(!onButton->isChecked());
    QCOMPARE(targetWidget->isEnabled(), !enabledWhenOn);
}

void TestMainWindow::slotConnections_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("reached");

    // how: click a button, trigger or toggle an action or a check box, step a
    // spin box (valueChanged), choose the next item of a combo box by key
    // (activated) or set it from code.
    const auto only = [](const char *signature) { return QStringList{notImplemented(signature)}; };
    // "only" wraps one expected warning. The whole list is compared in order, so comboBoxPaper
    // must reach marginChanged() before updatePreview().
    QTest::addRow("pushButtonBibEdit") << "click" << only("editBibStyles()");
    QTest::addRow("pushButtonEditMarkup") << "click" << only("editCustomMarkup()");
    QTest::addRow("pushButtonETitle") << "click" << only("extendedTitles()");
    QTest::addRow("filePreviewAction") << "trigger" << only("filePreview()");
    QTest::addRow("fileSaveAsAction") << "trigger" << only("fileSaveAs()");
    // buttonOk reaches the same slot as fileSaveAsAction.
    QTest::addRow("buttonOk") << "click" << only("fileSaveAs()");
    QTest::addRow("pushButtonScrhOptions") << "click" << only("headingsOptions()");
    QTest::addRow("helpAboutAction") << "trigger" << only("helpAbout()");
    QTest::addRow("helpContentsAction") << "trigger" << only("helpContents()");
    QTest::addRow("helpIndexAction") << "trigger" << only("helpIndex()");
    QTest::addRow("comboBoxPaper") << "choose"
        << QStringList{notImplemented("marginChanged()"), notImplemented("updatePreview()")};
    QTest::addRow("spinBoxDiv") << "step" << only("marginChanged()");
    QTest::addRow("spinBoxBcor") << "step" << only("marginChanged()");
    QTest::addRow("buttonPkgAdd") << "click" << only("pkgAdd()");
    QTest::addRow("pushButtonPkgClear") << "click" << only("pkgClear()");
    QTest::addRow("buttonPkgDel") << "click" << only("pkgDel()");
    QTest::addRow("buttonPkgIns") << "click" << only("pkgIns()");
    QTest::addRow("buttonPkgRem") << "click" << only("pkgRem()");
    QTest::addRow("pushButtonPkgSort") << "click" << only("pkgSort()");
    QTest::addRow("editPreferencesAction") << "trigger" << only("preferences()");
    QTest::addRow("buttonBibDb") << "click" << only("selectBibDb()");
    QTest::addRow("comboBoxPageStyle") << "choose" << only("slotShowScrhOptions(int)");
    QTest::addRow("checkBoxKoma") << "toggle" << only("toggleKoma(bool)");
    QTest::addRow("statusbarAction") << "toggle" << only("toggleStatusbar(bool)");
    QTest::addRow("toolbarAction") << "toggle" << only("toggleToolbar(bool)");
    QTest::addRow("helpWhats_thisAction") << "trigger" << only("whatsThis()");
    QTest::addRow("comboBoxDuplex") << "choose" << only("updatePreview()");
    QTest::addRow("comboBoxOrient") << "choose" << only("updatePreview()");
    // Setting an item from code is not a user's choice and reaches nothing.
    QTest::addRow("comboBoxPaper set from code") << "set" << QStringList();
    QTest::addRow("comboBoxPageStyle set from code") << "set" << QStringList();
    QTest::addRow("comboBoxDuplex set from code") << "set" << QStringList();
    // Boxes without a connection of their own.
    QTest::addRow("comboBoxClass") << "choose" << QStringList();
    QTest::addRow("comboBoxHeadingSize") << "choose" << QStringList();
    QTest::addRow("spinBoxTocDepth") << "step" << QStringList();
    QTest::addRow("spinBoxFpf") << "step" << QStringList();
}

void TestMainWindow::slotConnections()
{
    QFETCH(QString, how);
    QFETCH(QStringList, reached);

    PagoraMain form;
    // The tag's first word is the object name. For example, "comboBoxPaper set from code" gives
    // "comboBoxPaper".
    const QString name = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 0, 0);
    QObject *sender = form.findChild<QObject *>(name);
    QVERIFY2(sender, qPrintable(name));

    MessageCapture capture;
    if (how == QLatin1String("click")) {
        auto button = qobject_cast<QAbstractButton *>(sender);
        QVERIFY(button);
        // pushButtonETitle starts disabled, and click() does nothing on a disabled button, so the
        // button is enabled first.
        button->setEnabled(true);
        button->click();
    } else if (how == QLatin1String("trigger")) {
        // Only actions are paired with "trigger" in the data, so this cast yields a QAction.
        qobject_cast<QAction *>(sender)->trigger();
    } else if (how == QLatin1String("toggle")) {
        if (auto action = qobject_cast<QAction *>(sender))
            action->toggle();
        else
            qobject_cast<QAbstractButton *>(sender)->toggle();
    } else if (how == QLatin1String("step")) {
        // stepUp raises the value by one step and emits valueChanged. For example, spinBoxDiv goes
        // from 14 to 15, and spinBoxBcor and spinBoxFpf go from 0 to 1.
        qobject_cast<QSpinBox *>(sender)->stepUp();
    } else if (how == QLatin1String("choose")) {
        auto combo = qobject_cast<QComboBox *>(sender);
        const int before = combo->currentIndex();
        // The Down key moves to the next item as a user choice and emits activated. Checking
        // before + 1 confirms the key was taken; for comboBoxHeadingSize this is 1 to 2, "Big".
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), before + 1);
    } else if (how == QLatin1String("set")) {
        // setCurrentIndex emits currentIndexChanged but not activated. These rows expect no
        // warnings, which shows the combo connections listen only to user activation.
        qobject_cast<QComboBox *>(sender)->setCurrentIndex(1);
    } else {
        QFAIL("unknown way of sending");
    }
    // The captured warnings are compared in order with the expected list. An empty list means no
    // slot printed anything.
    QCOMPARE(capture.texts(QtWarningMsg), reached);
}

void TestMainWindow::closeConnections_data()
{
    QTest::addColumn<QString>("sender");

    QTest::addRow("Exit") << "fileExitAction";
    QTest::addRow("Cancel") << "buttonCancel";
}

void TestMainWindow::closeConnections()
{
    QFETCH(QString, sender);

    PagoraMain form;
    form.show();
    // Waiting for exposure ensures the window is really shown before the action or button is
    // expected to hide it.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QObject *object = form.findChild<QObject *>(sender);
    if (auto action = qobject_cast<QAction *>(object))
        action->trigger();
    else
        qobject_cast<QAbstractButton *>(object)->click();
    // Both Exit and Cancel must leave the form hidden.
    QVERIFY(!form.isVisible());
}

void TestMainWindow::pageSelectorRaisesPage_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("page");

    // Row n of the page selector must raise stack page n, named as in pages_data.
    QTest::addRow("0") << 0 << "documentclass";
    QTest::addRow("1") << 1 << "title";
    QTest::addRow("2") << 2 << "layout";
    QTest::addRow("3") << 3 << "toc";
    QTest::addRow("4") << 4 << "optional";
    QTest::addRow("5") << 5 << "WStackPage";
    QTest::addRow("6") << 6 << "WStackPage_2";
}

void TestMainWindow::pageSelectorRaisesPage()
{
    QFETCH(int, row);
    QFETCH(QString, page);

    PagoraMain form;
    // The selector starts empty, so seven items are added, one per stack page.
    for (int i = 0; i < 7; ++i)
        form.listBox->addItem(QStringLiteral("page %1").arg(i));
    // Start from another row, so that every row is a change.
    form.listBox->setCurrentRow((row + 1) % 7);
    // setCurrentRow emits currentRowChanged only when the row changes. For row 6 the first call
    // selects row 0; for row 0 it selects row 1.
    form.listBox->setCurrentRow(row);
    QCOMPARE(form.widgetStack->currentWidget()->objectName(), page);
}

void TestMainWindow::tabOrder()
{
    // Lists the expected tab stops in order. The walk checks focus policy only, not enabled state,
    // so the initially disabled dateEdit and pushButtonETitle still appear in the chain.
    const QStringList chain{
        "listBox", "comboBoxClass", "comboBoxPaper", "comboBoxFontSize", "comboBoxFontFam",
        "comboBoxOutputFormat", "comboBoxLang", "checkBoxKoma", "textEditTitle", "lineEditAuthor",
        "checkBoxStaticDate", "dateEdit", "radioButtonNTitle", "pushButtonETitle", "comboBoxDuplex",
        "comboBoxColumns", "comboBoxOrient", "comboBoxPageStyle", "pushButtonScrhOptions",
        "spinBoxFpf", "checkBoxSloppy", "spinBoxTocDepth", "checkBoxListsToc", "checkBoxIdxToc",
        "checkBoxBibToc", "spinBoxDiv", "spinBoxBcor", "comboBoxHeadingSize", "radioButtonBibtex",
        "comboBoxBibSty", "pushButtonBibEdit", "lineEditBibDb", "buttonBibDb", "listBoxPkgAvail",
        "listBoxPkgLoad", "pushButtonPkgSort", "pushButtonPkgClear", "buttonOk", "buttonCancel"};

    PagoraMain form;
    // The walk starts at the page selector, the first tab stop.
    QWidget *current = form.findChild<QWidget *>(chain.first());
    QVERIFY(current);
    for (int i = 1; i < chain.size(); ++i) {
        // Tab passes over the parts of a compound widget (spin box, list box)
        // and over widgets that take no focus from it, such as the pages.
        QWidget *next = current->nextInFocusChain();
        // Stopping when the walk returns to current prevents an endless loop if no other tab stop
        // exists. The name comparison then fails instead.
        while (next != current
               && (isPartOf(next, current) || !(next->focusPolicy() & Qt::TabFocus)))
            next = next->nextInFocusChain();
        QCOMPARE(next->objectName(), chain.at(i));
        current = next;
    }
}

void TestMainWindow::toolTips_data()
{
    QTest::addColumn<QString>("toolTip");

    QTest::addRow("comboBoxFontFam") << QStringLiteral("Font family");
    QTest::addRow("comboBoxClass") << QStringLiteral("Select a documentclass for the document");
    QTest::addRow("comboBoxPaper") << QStringLiteral("Select the paper format");
    QTest::addRow("checkBoxKoma") << QStringLiteral("use the KOMA script");
    QTest::addRow("comboBoxLang") << QStringLiteral("Language of the document");
    QTest::addRow("comboBoxFontSize") << QStringLiteral("Font size");
    QTest::addRow("comboBoxOutputFormat") << QStringLiteral("Output format");
    QTest::addRow("textEditTitle") << QStringLiteral("Title of the document");
    QTest::addRow("lineEditAuthor") << QStringLiteral("Author's name");
    QTest::addRow("checkBoxStaticDate") << QStringLiteral("Use a fixed date in the title");
    QTest::addRow("buttonGroupTitle") << QStringLiteral("Style of the title");
    QTest::addRow("comboBoxOrient") << QStringLiteral("Orientation");
    QTest::addRow("comboBoxDuplex") << QStringLiteral("Choose between one-side and duplex mode");
    QTest::addRow("comboBoxColumns") << QStringLiteral("One-column or two-column layout");
    QTest::addRow("pushButtonScrhOptions") << QStringLiteral("Options for scrheadings2 package");
    QTest::addRow("comboBoxPageStyle") << QStringLiteral("Pagestyle");
    QTest::addRow("checkBoxSloppy") << QStringLiteral("Increase \\emergencystretch");
    QTest::addRow("spinBoxFpf") << QStringLiteral("Modify the page fraction a float object may occupie");
    QTest::addRow("groupBox2") << QStringLiteral("Select what lists should be included");
    QTest::addRow("checkBoxBiblio") << QStringLiteral("Add bibliography section");
    QTest::addRow("spinBoxBcor") << QStringLiteral("Binding correction");
    QTest::addRow("spinBoxDiv") << QStringLiteral("Size of margins");
    QTest::addRow("comboBoxHeadingSize") << QStringLiteral("Size of headings");
    QTest::addRow("groupBox2_2") << QStringLiteral("Preview of DIV and BCOR");
    QTest::addRow("listBoxPkgAvail") << QStringLiteral("List of available sty-files");
    QTest::addRow("buttonPkgAdd") << QStringLiteral("Add package");
    QTest::addRow("buttonPkgDel") << QStringLiteral("remove the selected packages");
    QTest::addRow("pushButtonPkgSort") << QStringLiteral("sort the list");
    QTest::addRow("listBoxPkgLoad") << QStringLiteral("loaded packages");
    QTest::addRow("pushButtonPkgClear") << QStringLiteral("remove all loaded packages");
}

// Each tooltip must match its row's text exactly, and each row is tagged with the widget's object
// name.
void TestMainWindow::toolTips()
{
    QFETCH(QString, toolTip);

    PagoraMain form;
    auto widget = form.findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    QCOMPARE(widget->toolTip(), toolTip);
}

void TestMainWindow::whatsThisTexts_data()
{
    // Either the whole text or the bold heading it begins with.
    QTest::addColumn<QString>("text");
    // When whole is true, the What's this text must match exactly. When it is false, the text must
    // begin with the row's text in bold.
    QTest::addColumn<bool>("whole");

    QTest::addRow("comboBoxFontFam") << QStringLiteral("Font family:") << false;
    QTest::addRow("comboBoxClass") << QStringLiteral("Documentclass:") << false;
    QTest::addRow("comboBoxPaper") << QStringLiteral("Paper format:") << false;
    QTest::addRow("checkBoxKoma") << QStringLiteral("KOMA script:") << false;
    QTest::addRow("comboBoxLang") << QStringLiteral("Language:") << false;
    QTest::addRow("comboBoxFontSize") << QStringLiteral("Font size:") << false;
    QTest::addRow("comboBoxOutputFormat") << QStringLiteral("<b>Output format:</b><br><br>\n\nSelect a file format for the output file. DVI uses <tt>latex</tt>, PDF uses <tt>pdflatex</tt> to compile. DVI can embed EPS images, PDF is more modern and can embed PDF files and some pixel formats (JPEG, PNG, and others).") << true;
    QTest::addRow("checkBoxMarkups") << QStringLiteral("Custom markup commands") << false;
    QTest::addRow("pushButtonEditMarkup") << QStringLiteral("Edit custom markup commands.") << true;
    QTest::addRow("comboBoxEncoding") << QStringLiteral("Encoding") << false;
    QTest::addRow("textEditTitle") << QStringLiteral("Title:") << false;
    QTest::addRow("lineEditAuthor") << QStringLiteral("Author's name:") << false;
    QTest::addRow("checkBoxStaticDate") << QStringLiteral("Static date:") << false;
    QTest::addRow("dateEdit") << QStringLiteral("Static date:") << false;
    QTest::addRow("buttonGroupTitle") << QStringLiteral("<b>Style of the title:</b>\n\nChoose the style of the title:\n<ul>\n<li><b>None:</b>  The title is not set at all.</li>\n<li><b>Title:</b> The title is set as standard LaTeX title on the first text page of the document. Text starts right below the title.</li>\n<li><b>Title page:</b> The title is set on a separate page, text starts on a new page.</li>\n<li><b>Custom title page:</b> A title page designed by the author of Pagora.</li>\n<li><b>Extended titles:</b> (only available with KOMA script) provides additional options like back titles, dedication, publishers etc.</li>\n</ul>") << true;
    QTest::addRow("comboBoxOrient") << QStringLiteral("Orientation:") << false;
    QTest::addRow("comboBoxDuplex") << QStringLiteral("Duplex:") << false;
    QTest::addRow("comboBoxColumns") << QStringLiteral("Columns:") << false;
    QTest::addRow("pushButtonScrhOptions") << QStringLiteral("scrheadings2 options:") << false;
    QTest::addRow("comboBoxPageStyle") << QStringLiteral("<b>Pagestyle:</b><br><br>\n\nSelect a page style for the document:\n<ul>\n<li><b>Empty:</b> No footer, no header, no page numbers.</li>\n<li><b>Plain:</b> No header, page number in the footer.</li>\n<li><b>Fancy:</b>Title, chapter and page number in the header</li>\n<li><b>scrheading:</b> (recommended) Uses package <tt>scrheadings2</tt> from KOMA script. Highly customizable.</li>\n</ul>") << true;
    QTest::addRow("checkBoxSloppy") << QStringLiteral("<b>Sloppy wordspacing</b><br><br>\n\nThis function increases <tt>\\emergencystretch</tt>, <i>it does not use \\sloppy</i>. Use this function if LaTeX has difficulties breaking lines in proper places. This is often useful in twocolumn layout.") << true;
    QTest::addRow("spinBoxFpf") << QStringLiteral("<b>Float page fraction</b><br><br>\n\nModifies the fraction of a page a float object may occupy. E.g. a value of 0.6 means a float object (figure, table) that occupies more than 60 percent of the vertical space on a page is shifted towards the end of the chapter.") << true;
    QTest::addRow("comboBoxLSpacing") << QStringLiteral("Line spacing") << false;
    QTest::addRow("groupBox2") << QStringLiteral("Lists:") << false;
    QTest::addRow("checkBoxToc") << QStringLiteral("Table of Contents") << false;
    QTest::addRow("checkBoxLof") << QStringLiteral("List of Figures") << false;
    QTest::addRow("checkBoxLot") << QStringLiteral("List of Tables") << false;
    QTest::addRow("checkBoxIndex") << QStringLiteral("Index") << false;
    QTest::addRow("checkBoxBiblio") << QStringLiteral("<b>Bibliography:</b>\n\nPrepare the document for the usage of a bibliography. Choose between BibTeX database and inline references using <tt>\\thebibliography</tt> in the <i>Bibliography</i> section.") << true;
    QTest::addRow("spinBoxTocDepth") << QStringLiteral("<b>Depth of the TOC:</b><br><br>\n\nDefines how many levels of headings should appear in the table of contents. A value of 3 means that chapters, sections, and subsections are listed in the TOC.") << true;
    QTest::addRow("checkBoxListsToc") << QStringLiteral("Add lists of figures and tables to TOC") << false;
    QTest::addRow("checkBoxIdxToc") << QStringLiteral("Add index to TOC") << false;
    QTest::addRow("checkBoxBibToc") << QStringLiteral("Add bibliography to TOC") << false;
    QTest::addRow("spinBoxBcor") << QStringLiteral("<b>Binding correction:</b><br><br>\n\n<b>These options are only available when <i>use KOMA script</i> is checked.</b><br><br>\n\nReserve some space for the binding correction. Check the preview window to see how margins change. Values between 0 and 20 are recommended.") << true;
    QTest::addRow("spinBoxDiv") << QStringLiteral("<b>DIV-value:</b><br><br>\n\n<b>These options are only available when <i>use KOMA script</i> is checked.</b><br><br>\n\nThe DIV-value is used to calculate the margin width. Check the preview window to see how the margins change. Values between 10 and 15 are recommended.") << true;
    QTest::addRow("comboBoxHeadingSize") << QStringLiteral("Size of the headings:") << false;
    QTest::addRow("comboBoxKCaptions") << QStringLiteral("Captions") << false;
    QTest::addRow("groupBox2_2") << QStringLiteral("Page preview:") << false;
    QTest::addRow("radioButtonBibtex") << QStringLiteral("Use BibTeX database:") << false;
    QTest::addRow("radioButtonThebib") << QStringLiteral("<b>Inline references:</b><br><br>\n\nUse inline references with \\thebibliography. This allows to list all references directly in the document, without using a database. The layout of the bibliography entries must be done by hand, no style can be specified.") << true;
    QTest::addRow("buttonBibDb") << QStringLiteral("BibTeX database:") << false;
    QTest::addRow("lineEditBibDb") << QStringLiteral("BibTeX database:") << false;
    QTest::addRow("comboBoxBibSty") << QStringLiteral("Bibliography style:") << false;
    QTest::addRow("pushButtonBibEdit") << QStringLiteral("Bibliography styles:") << false;
    QTest::addRow("listBoxPkgAvail") << QStringLiteral("<b>List of *.sty-files:</b><br><br>\n\nAll *.sty-files found in your texmf and localtexmf folders. Most of them are packages. But keep in mind that many packages are loaded by pagora automatically.") << true;
    QTest::addRow("buttonPkgAdd") << QStringLiteral("Add package:") << false;
    QTest::addRow("buttonPkgDel") << QStringLiteral("Remove:") << false;
    QTest::addRow("pushButtonPkgSort") << QStringLiteral("Sort the list:") << false;
    QTest::addRow("buttonPkgIns") << QStringLiteral("Move to list of loaded packages:") << false;
    QTest::addRow("buttonPkgRem") << QStringLiteral("Remove from list of loaded packages:") << false;
    QTest::addRow("listBoxPkgLoad") << QStringLiteral("Loaded packages:") << false;
    QTest::addRow("pushButtonPkgClear") << QStringLiteral("Remove loaded packages:") << false;
}

void TestMainWindow::whatsThisTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, whole);

    PagoraMain form;
    auto widget = form.findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    const QString help = widget->whatsThis();
    if (whole) {
        QCOMPARE(help, text);
    } else {
        // For example, "Font family:" requires the help to begin with "<b>Font family:</b>".
        const QString heading = QStringLiteral("<b>%1</b>").arg(text);
        QVERIFY2(help.startsWith(heading), qPrintable(help));
        // The help must run more than 20 characters past the heading, so a heading alone or a
        // short fragment fails.
        QVERIFY2(help.size() > heading.size() + 20, qPrintable(help));
        // The help must look like rich text, as its bold heading already suggests.
        QVERIFY(Qt::mightBeRichText(help));
    }
}

void TestMainWindow::placeholderWarnings_data()
{
    QTest::addColumn<QMetaMethod::Access>("access");

    const QMetaMethod::Access pub = QMetaMethod::Public;
    const QMetaMethod::Access priv = QMetaMethod::Private;
    // Each tag is a normalized slot signature and is passed as it stands to indexOfSlot. The
    // access column gives the slot's expected visibility.
    QTest::addRow("filePreview()") << pub;
    QTest::addRow("fileSaveAs()") << pub;
    QTest::addRow("helpIndex()") << pub;
    QTest::addRow("helpContents()") << pub;
    QTest::addRow("helpAbout()") << pub;
    QTest::addRow("headingsOptions()") << priv;
    QTest::addRow("slotShowScrhOptions(int)") << priv;
    QTest::addRow("marginChanged()") << priv;
    QTest::addRow("pkgAdd()") << priv;
    QTest::addRow("pkgIns()") << priv;
    QTest::addRow("pkgDel()") << priv;
    QTest::addRow("pkgRem()") << priv;
    QTest::addRow("pkgClear()") << priv;
    QTest::addRow("pkgSort()") << priv;
    QTest::addRow("preferences()") << priv;
    QTest::addRow("selectBibDb()") << priv;
    QTest::addRow("editBibStyles()") << priv;
    QTest::addRow("toggleStatusbar(bool)") << priv;
    QTest::addRow("toggleToolbar(bool)") << priv;
    QTest::addRow("whatsThis()") << priv;
    QTest::addRow("extendedTitles()") << priv;
    QTest::addRow("toggleKoma(bool)") << priv;
    QTest::addRow("editCustomMarkup()") << priv;
    QTest::addRow("updatePreview()") << priv;
}

void TestMainWindow::placeholderWarnings()
{
    QFETCH(QMetaMethod::Access, access);

    PagoraMain form;
    const char *signature = QTest::currentDataTag();
    const int index = form.metaObject()->indexOfSlot(signature);
    // indexOfSlot returns -1 when no slot has this exact signature.
    QVERIFY(index >= 0);
    const QMetaMethod slot = form.metaObject()->method(index);
    // The five file and help slots are public. Every other slot listed is private.
    QCOMPARE(slot.access(), access);

    // The expected message is announced before the call. QtTest fails the test if an announced
    // message never appears.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(notImplemented(signature)));
    bool invoked = false;
    // The argument is chosen from the first parameter type. Bool slots get true, and the only int
    // slot, slotShowScrhOptions(int), gets 4.
    if (slot.parameterCount() == 0)
        invoked = slot.invoke(&form, Qt::DirectConnection);
    else if (slot.parameterType(0) == QMetaType::Bool)
        invoked = slot.invoke(&form, Qt::DirectConnection, Q_ARG(bool, true));
    else
        invoked = slot.invoke(&form, Qt::DirectConnection, Q_ARG(int, 4));
    // invoke returns false when the call cannot be made, for example when the arguments do not
    // match the slot.
    QVERIFY(invoked);
}

void TestMainWindow::applicationWindow()
{
    // The application window carries a versioned title and adds a Templates menu between Edit and
    // Help.
    PagoraApp pagora;
    QCOMPARE(pagora.windowTitle(), QStringLiteral("Pagora 1.1.1"));
    QCOMPARE(menuBarTitles(pagora.MenuBar),
             (QStringList{"&File", "Edit", "&Templates", "&Help"}));

    QVERIFY(!pagora.frameDialog->isHidden());
    // The dialog frame starts shown. After setKile(false), the test expects the frame hidden and
    // both dialog buttons not visible.
    pagora.setKile(false);
    QVERIFY(pagora.frameDialog->isHidden());
    // isVisibleTo is used because the window is never shown. Under that condition, isVisible would
    // be false for every child and would prove nothing.
    QVERIFY(!pagora.buttonOk->isVisibleTo(&pagora));
    QVERIFY(!pagora.buttonCancel->isVisibleTo(&pagora));
}

PAGORA_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
