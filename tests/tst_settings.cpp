/*
 * Tests how the main window reads its settings at start-up and writes them on close or when saved
 * as defaults, through the QSettings store. init clears the store before each row; a test then
 * writes fixture text or values into it, starts the app with startApp, looks at widgets or
 * internal values through probe and the Access helper, closes with closeApp, and reads the store
 * back or starts again. initTestCase measures the window's minimum size once into minimumWindow,
 * which sizeFor and the probes use to predict how a stored size is clamped. Modal windows such as
 * the preferences dialog and its message boxes are answered by ModalScript steps.
 */
#include "appsession.h"
#include "childprocess.h"
#include "filesizelimit.h"
#include "messagecapture.h"
#include "modalscript.h"
#include "pagoraappaccess.h"
#include "pagora.h"
#include "settingsdialog.h"
#include "settingsvalues.h"
#include "template.h"
#include "testmain.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

#include <climits>
#include <memory>

using Access = PagoraAppTestAccess;

namespace {

// The document options as the store names them: written only when the
// settings are saved as defaults.
const QStringList documentOptionKeys = {
    "staticDate", "id_buttonTitle", "encoding", "toc", "lof", "lot", "idx", "bib",
    "dclass", "paper", "fontsize", "fontfam", "format", "language", "use_koma",
    "duplex", "columns", "orientation", "pagestyle", "bib_inline", "toc_depth",
    "lists_to_toc", "idx_to_toc", "bib_to_toc", "float_page_fraction", "sloppy",
    "lspacing", "captions", "use_custom_macros", "heading_options",
};

// One widget property of the document options, with a value other than the
// form's initial one.
struct WidgetValue {
    // Object name passed to findChild to reach the widget.
    const char *objectName;
    // Property read and set through QObject::property and setProperty.
    const char *property;
    // The value roundTripAll sets and expects back after a restart.
    QVariant changed;
    // The value firstStart expects with an empty store; checkBoxKoma is the one check box whose
    // initial value is checked.
    QVariant initial;
};

// The entries line up with the document option keys above, giving roundTripAll and firstStart the
// widget side of each stored option.
const QList<WidgetValue> documentOptionValues = {
    {"checkBoxStaticDate", "checked", true, false},
    {"radioButtonPTitle", "checked", true, false},
    {"comboBoxEncoding", "currentIndex", 8, 0},
    {"checkBoxToc", "checked", true, false},
    {"checkBoxLof", "checked", true, false},
    {"checkBoxLot", "checked", true, false},
    {"checkBoxIndex", "checked", true, false},
    {"checkBoxBiblio", "checked", true, false},
    {"comboBoxClass", "currentIndex", 2, 0},
    {"comboBoxPaper", "currentIndex", 5, 0},
    {"comboBoxFontSize", "currentIndex", 2, 0},
    {"comboBoxFontFam", "currentIndex", 6, 0},
    {"comboBoxOutputFormat", "currentIndex", 1, 0},
    {"comboBoxLang", "currentIndex", 2, 0},
    {"checkBoxKoma", "checked", false, true},
    {"comboBoxDuplex", "currentIndex", 1, 0},
    {"comboBoxColumns", "currentIndex", 1, 0},
    {"comboBoxOrient", "currentIndex", 1, 0},
    {"comboBoxPageStyle", "currentIndex", 4, 0},
    {"radioButtonThebib", "checked", true, false},
    {"spinBoxTocDepth", "value", 3, 0},
    {"checkBoxListsToc", "checked", true, false},
    {"checkBoxIdxToc", "checked", true, false},
    {"checkBoxBibToc", "checked", true, false},
    {"spinBoxFpf", "value", 7, 0},
    {"checkBoxSloppy", "checked", true, false},
    {"comboBoxLSpacing", "currentIndex", 2, 0},
    {"comboBoxKCaptions", "currentIndex", 3, 0},
    {"checkBoxMarkups", "checked", true, false},
};

// Twenty values, the length of the all-zero default, mixing 0 to 3 so a round trip that drops,
// reorders or pads entries shows.
const QStringList changedHeadingOptions = {
    "1", "0", "2", "3", "1", "0", "0", "2", "3", "1", "2", "3", "0", "1",
    "3", "2", "1", "0", "2", "3",
};

// Replaces the store with the given file content.
void writeStore(const QByteArray &content)
{
    // The store's folder is made first, since the file cannot be opened in a missing folder.
    // Truncate keeps shorter content from leaving an old tail.
    QDir().mkpath(QFileInfo(storeFile()).absolutePath());
    QFile file(storeFile());
    // A failing QVERIFY returns from this helper only; the calling test goes on against whatever
    // store is left.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// The bytes of a file; empty for a folder or nothing.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QByteArray fixture(const QString &name)
{
    // PAGORA_TEST_DATA is joined to "/settings/" by literal concatenation; a missing fixture
    // yields an empty array, which badInput rejects.
    return fileBytes(QStringLiteral(PAGORA_TEST_DATA "/settings/") + name);
}

QVariant stored(const QString &key)
{
    // Keys are slash paths, for example "pagora/geometry/x_pos".
    return QSettings().value(key);
}

// A step for the preferences dialog: clicks button there (after logging
// note, when one is given).
ModalScript::Step inPreferences(QPushButton *SettingsDialog::*button,
                                const QString &note = QString())
{
    // The button is a pointer to member, so one helper clicks any button of the dialog;
    // dialog->*button selects it on the dialog that actually showed.
    return [button, note](QWidget *modal, QStringList &log) {
        // Any other window is logged as unexpected and closed, so the test does not wait on it.
        auto *dialog = qobject_cast<SettingsDialog *>(modal);
        if (!dialog) {
            log << script::describeUnexpected(modal);
            modal->close();
            return;
        }
        if (!note.isEmpty())
            log << note;
        // A message box runs its own loop; let this step return first.
        QTimer::singleShot(0, dialog->*button, &QPushButton::click);
    };
}

// Clicks "&Save" in the preferences, answers the message box with OK and
// cancels the dialog; returns what was seen.
QStringList saveInPreferences(PagoraApp &app)
{
    // Three steps: click save-all, answer the message box that follows with OK, then note the
    // return to the preferences and cancel. The note proves the dialog came back after the box.
    ModalScript script({
        inPreferences(&SettingsDialog::pushButtonSaveAll),
        script::answer(QStringLiteral("OK")),
        inPreferences(&SettingsDialog::buttonCancel, QStringLiteral("back in the preferences")),
    });
    // The script exists before the preferences dialog runs, since all its steps happen inside this
    // call.
    Access::preferences(app);
    return script.log;
}

// Closes the window, answering that many message boxes with OK; returns
// what they said (and any further box as unexpected).
QStringList closeAnswering(PagoraApp &app, int boxes)
{
    // One OK step for each expected box; closeAnswering(app, 0) expects none.
    ModalScript script(QList<ModalScript::Step>(boxes, script::answer(QStringLiteral("OK"))));
    // close() returns false when the close is refused, and the test reports that instead of a log.
    if (!app.close())
        return {QStringLiteral("the window did not close")};
    if (app.isVisible())
        return {QStringLiteral("the window is still visible")};
    // Time for one more box to show.
    QTest::qWait(50);
    return script.log;
}

QStringList templateNamesOf(PagoraApp &app)
{
    QStringList names;
    // std::as_const keeps the range loop from detaching the app's shared list.
    for (const Template &t : std::as_const(Access::templates(app)))
        names << t.name;
    return names;
}

QStringList rows(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The size the window takes for a stored size below its minimum; measured
// once, since the window's minimum settles only after it is shown.
QSize minimumWindow;

// A stored size as the window takes it: within the desktop, and not below
// the window's minimum size.
QSize sizeFor(PagoraApp &app, int width, int height)
{
    // For example, sizeFor(app, 0, 0) gives minimumWindow, and a 500 by 300 size on a larger
    // desktop stays 500 by 300. The desktop bound is applied first, so the minimum wins when the
    // desktop is smaller.
    return QSize(width, height)
        .boundedTo(app.screen()->availableVirtualSize())
        .expandedTo(minimumWindow);
}

// What a test looks at: "object.property" for a widget, "@name" for the
// window's own values.
QVariant probe(PagoraApp &app, const QString &target)
{
    // Targets beginning with "@" read the window's own values; the flag targets turn a size or
    // position into a boolean for rows whose exact numbers depend on the desktop.
    if (target == "@size")
        return app.size();
    if (target == "@sizeIsMinimum")
        return app.size() == minimumWindow;
    if (target == "@sizeIsDesktop")
        return app.size() == app.screen()->availableVirtualSize();
    if (target == "@pos")
        return app.pos();
    if (target == "@posIsNegative")
        return app.x() < 0 && app.y() < 0;
    if (target == "@previewGeometry")
        return Access::previewGeometry(app);
    if (target == "@previewWidthIsDesktop")
        return Access::previewGeometry(app).width() == app.screen()->availableVirtualSize().width();
    // Read as "family size", for example "Courier [Adobe] 10".
    if (target == "@font")
        return QStringLiteral("%1 %2").arg(Access::previewFont(app).family())
            .arg(Access::previewFont(app).pointSize());
    if (target == "@workingDir")
        return Access::workingDir(app);
    if (target == "@texDir")
        return Access::texDir(app);
    if (target == "@localTexDir")
        return Access::localTexDir(app);
    if (target == "@restoreSize")
        return Access::restoreSize(app);
    if (target == "@restorePos")
        return Access::restorePos(app);
    if (target == "@statusbar")
        return !app.statusBar()->isHidden() && app.statusbarAction->isChecked();
    if (target == "@toolbar")
        return !app.toolBar->isHidden() && app.toolbarAction->isChecked();
    if (target == "@headingOptions")
        return Access::headingOptions(app);
    if (target == "@customMarkup")
        return Access::customMarkup(app);
    if (target == "@templates")
        return templateNamesOf(app);
    if (target == "@pkgAvail")
        return rows(app.listBoxPkgAvail);
    if (target == "@bibStyles")
        return items(app.comboBoxBibSty);

    // The target is split at its first dot: "comboBoxPaper.currentIndex" gives object
    // "comboBoxPaper" and property "currentIndex".
    const QString objectName = target.section('.', 0, 0);
    const QByteArray property = target.section('.', 1).toLatin1();
    QObject *object = app.findChild<QObject *>(objectName);
    if (!object)
        return QStringLiteral("no object ") + objectName;
    return object->property(property.constData());
}

// Geometry values as text, so that a failing comparison shows them.
QVariant readable(const QVariant &value)
{
    // For example QRect(100, 100, 400, 300) becomes "400 x 300 at (100, 100)"; other kinds pass
    // through unchanged.
    switch (value.typeId()) {
    case QMetaType::QSize:
        return QStringLiteral("%1 x %2").arg(value.toSize().width()).arg(value.toSize().height());
    case QMetaType::QPoint:
        return QStringLiteral("(%1, %2)").arg(value.toPoint().x()).arg(value.toPoint().y());
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    }
    default:
        return value;
    }
}

QStringList zeros(int n)
{
    // For example zeros(3) gives {"0", "0", "0"}; zeros(20) is the heading options default
    // throughout these tests.
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << "0";
    return list;
}

Template makeTemplate(const QString &name, int paper, const QString &title)
{
    // Koma, date and packages are fixed, so templates from this helper differ only in name, paper
    // and title.
    Template t(name);
    t.paperSize = paper;
    t.title = title;
    t.useKoma = true;
    t.date = QDate(2024, 3, 5);
    t.setPackages({"amsmath", "graphicx"}, {"amsmath"});
    return t;
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void firstStart_data();
    void firstStart();
    void roundTripAll_data();
    void roundTripAll();
    void closeKeepsDefaults();
    void documentOptionsNotWrittenOnClose();
    void extendedTitlesComeBackAsNone();
    void nameLists_data();
    void nameLists();
    void headingOptionsPadding_data();
    void headingOptionsPadding();
    void listReader_data();
    void listReader();
    void listsWithNulSurviveRestarts();
    void duplicateTemplateKeys();
    void templateRemovedInSameRun();
    void damagedTemplates();
    void namelessTemplates();
    void badInput_data();
    void badInput();
    void longValues();
    void positionOffDesktop_data();
    void positionOffDesktop();
    void storeNotWritable_data();
    void storeNotWritable();
};

void TestSettings::initTestCase()
{
    // Clears the store first, as init does before every row.
    init();
    // A stored 1 by 1 size is below any usable minimum, so the size the window takes is its
    // minimum.
    writeStore("[pagora]\ngeometry\\width=1\ngeometry\\height=1\n");
    auto app = startApp();
    minimumWindow = app->size();
    // Proves the window did not accept the 1 by 1 size.
    QVERIFY(minimumWindow.width() > 1 && minimumWindow.height() > 1);
}

void TestSettings::init()
{
    // Runs before every row, so each row starts from an empty store.
    clearStore();
}

void TestSettings::firstStart_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QVariant>("expected");

    QTest::addRow("position") << "@pos" << QVariant(QPoint(0, 0));
    QTest::addRow("preview geometry") << "@previewGeometry" << QVariant(QRect(100, 100, 400, 300));
    QTest::addRow("preview font") << "@font" << QVariant("Courier [Adobe] 10");
    QTest::addRow("restore size") << "@restoreSize" << QVariant(true);
    QTest::addRow("restore position") << "@restorePos" << QVariant(true);
    QTest::addRow("working directory") << "@workingDir" << QVariant(QString());
    QTest::addRow("status bar") << "@statusbar" << QVariant(true);
    QTest::addRow("tool bar") << "@toolbar" << QVariant(true);
    QTest::addRow("heading options") << "@headingOptions" << QVariant(zeros(20));
    QTest::addRow("custom macros") << "@customMarkup" << QVariant(QStringList());
    QTest::addRow("templates") << "@templates" << QVariant(QStringList());
    QTest::addRow("bibliography page") << "frameBibtex.enabled" << QVariant(false);
    QTest::addRow("bibtex database") << "lineEditBibDb.text" << QVariant(QString());
    QTest::addRow("available packages") << "listBoxPkgAvail.count" << QVariant(0);
    QTest::addRow("loaded packages") << "listBoxPkgLoad.count" << QVariant(0);
    QTest::addRow("bibtex styles") << "comboBoxBibSty.count" << QVariant(0);
    QTest::addRow("title layout") << "radioButtonNTitle.checked" << QVariant(true);
    QTest::addRow("bibliography kind") << "radioButtonBibtex.checked" << QVariant(true);
    // One more row for each document option, expecting its initial form value.
    for (const WidgetValue &value : documentOptionValues) {
        // The name goes through "%s" so it is never read as a format string.
        QTest::addRow("%s", value.objectName)
            << QStringLiteral("%1.%2").arg(value.objectName, value.property) << value.initial;
    }
}

void TestSettings::firstStart()
{
    QFETCH(QString, target);
    QFETCH(QVariant, expected);

    auto app = startApp();
    // Both sides go through readable, so a geometry mismatch prints as numbers.
    QCOMPARE(readable(probe(*app, target)), readable(expected));
    // Every row also checks the default size of 500 by 300, clamped as sizeFor predicts.
    QCOMPARE(app->size(), sizeFor(*app, 500, 300));
}

void TestSettings::roundTripAll_data()
{
    QTest::addColumn<bool>("restore");

    QTest::addRow("restoring size and position") << true;
    QTest::addRow("not restoring them") << false;
}

void TestSettings::roundTripAll()
{
    QFETCH(bool, restore);

    auto app = startApp();
    // The minimum plus 37 by 23: a size the window surely accepts that is unlike the default.
    const QSize size = sizeFor(*app, 0, 0) + QSize(37, 23);
    const QPoint pos(41, 29);
    app->resize(size);
    app->move(pos);

    Access::setPreviewGeometry(*app, QRect(12, 34, 640, 480));
    QFont font;
    // fromString returns false on a malformed description; QVERIFY stops the test before a default
    // font is stored by mistake.
    QVERIFY(font.fromString("DejaVu Sans,13,-1,5,700,1,0,0,0,0"));
    Access::previewFont(*app) = font;
    // The comma and blank check that values are quoted in the ini file rather than split into a
    // list.
    Access::workingDir(*app) = "/tmp/work dir, with comma";
    Access::texDir(*app) = "/usr/share/texmf";
    Access::localTexDir(*app) = "/home/user/texmf";
    Access::restoreSize(*app) = restore;
    Access::restorePos(*app) = restore;
    app->lineEditBibDb->setText("/tmp/refs, old.bib");
    app->statusbarAction->setChecked(false);
    app->toolbarAction->setChecked(false);

    for (const WidgetValue &value : documentOptionValues) {
        QObject *object = app->findChild<QObject *>(value.objectName);
        QVERIFY2(object, value.objectName);
        // setProperty returns false for a name that is not a declared property, so a misspelt
        // entry in the table is caught here.
        QVERIFY(object->setProperty(value.property, value.changed));
    }
    Access::headingOptions(*app) = changedHeadingOptions;
    const QStringList macros = {"\\newcommand{\\R}{\\mathbb{R}} % reals, of course",
                                "\\newcommand*{\\fig}[1]{Figure~\\ref{#1}}"};
    Access::customMarkup(*app) = macros;
    // "a b" checks that a blank inside a name survives the ";"-joined list.
    app->listBoxPkgAvail->addItems({"amsmath", "graphicx", "a b"});
    app->listBoxPkgLoad->addItems({"babel", "hyperref"});
    app->comboBoxBibSty->addItems({"plain", "alpha", "abbrv"});
    // Index 2 is "abbrv"; it must come back as the current style.
    app->comboBoxBibSty->setCurrentIndex(2);
    Access::templates(*app) << makeTemplate("First", 2, "One") << makeTemplate("Second, too", 4, "Two");
    // The templates' stored forms are kept for comparing the store and the restarted app.
    const QStringList firstStored = Access::templates(*app).at(0).writeToStringList();
    const QStringList secondStored = Access::templates(*app).at(1).writeToStringList();

    // Saving as defaults is what writes the document options; a plain close leaves them out, as
    // documentOptionsNotWrittenOnClose shows.
    Access::saveAllSettings(*app);
    closeApp(app);

    // Keys as the store has always named them.
    QCOMPARE(stored("pagora/geometry/x_pos"), QVariant(pos.x()));
    QCOMPARE(stored("pagora/tex_options/paper").toInt(), 5);
    // Package names are stored ";"-joined with a trailing ";".
    QCOMPARE(stored("pagora/packages/pkgs").toString(), QString("amsmath;graphicx;a b;"));
    // Each template name is listed with a leading "/".
    QCOMPARE(stored("pagora/preferences/template_names").toStringList(),
             QStringList({"/First", "/Second, too"}));
    QCOMPARE(stored("pagora/templates/First").toStringList(), firstStored);

    app = startApp();
    // Without restoring, the window must not take the stored size or position.
    if (restore) {
        QCOMPARE(app->size(), size);
        QCOMPARE(app->pos(), pos);
    } else {
        QVERIFY(app->size() != size);
        QVERIFY(app->pos() != pos);
    }
    QCOMPARE(Access::previewGeometry(*app), QRect(12, 34, 640, 480));
    QCOMPARE(Access::previewFont(*app).toString(), font.toString());
    QCOMPARE(Access::workingDir(*app), QString("/tmp/work dir, with comma"));
    QCOMPARE(Access::texDir(*app), QString("/usr/share/texmf"));
    QCOMPARE(Access::localTexDir(*app), QString("/home/user/texmf"));
    QCOMPARE(Access::restoreSize(*app), restore);
    QCOMPARE(Access::restorePos(*app), restore);
    QCOMPARE(app->lineEditBibDb->text(), QString("/tmp/refs, old.bib"));
    // The probe checks bar and action together; the lines after check each alone, so a failure
    // shows which one is off.
    QCOMPARE(probe(*app, "@statusbar").toBool(), false);
    QVERIFY(app->statusBar()->isHidden());
    QVERIFY(!app->statusbarAction->isChecked());
    QVERIFY(app->toolBar->isHidden());
    QVERIFY(!app->toolbarAction->isChecked());

    for (const WidgetValue &value : documentOptionValues) {
        QObject *object = app->findChild<QObject *>(value.objectName);
        QCOMPARE(object->property(value.property), value.changed);
    }
    // With checkBoxBiblio and radioButtonThebib restored, frameBibtex is enabled and
    // groupBoxBibtex is not.
    QVERIFY(app->frameBibtex->isEnabled());
    QVERIFY(!app->groupBoxBibtex->isEnabled());
    QCOMPARE(Access::headingOptions(*app), changedHeadingOptions);
    QCOMPARE(Access::customMarkup(*app), macros);
    QCOMPARE(rows(app->listBoxPkgAvail), QStringList({"amsmath", "graphicx", "a b"}));
    QCOMPARE(rows(app->listBoxPkgLoad), QStringList({"babel", "hyperref"}));
    QCOMPARE(items(app->comboBoxBibSty), QStringList({"plain", "alpha", "abbrv"}));
    QCOMPARE(app->comboBoxBibSty->currentIndex(), 2);
    QCOMPARE(templateNamesOf(*app), QStringList({"First", "Second, too"}));
    QCOMPARE(Access::templates(*app).at(0).writeToStringList(), firstStored);
    QCOMPARE(Access::templates(*app).at(1).writeToStringList(), secondStored);
    QCOMPARE(Access::templateNames(*app), QStringList({"/First", "/Second, too"}));
}

void TestSettings::closeKeepsDefaults()
{
    // First run: page style and paper saved as defaults.
    auto app = startApp();
    app->comboBoxPaper->setCurrentIndex(3);
    app->comboBoxPageStyle->setCurrentIndex(2);
    // Only the first heading option is changed; it is saved as a default together with paper 3 and
    // page style 2.
    Access::headingOptions(*app)[0] = "1";
    Access::saveAllSettings(*app);
    closeApp(app);

    // Second run: everything changed, closed without saving as defaults.
    app = startApp();
    // The defaults saved in the first run are in place at the second start.
    QCOMPARE(app->comboBoxPaper->currentIndex(), 3);
    app->comboBoxPaper->setCurrentIndex(1);
    app->comboBoxPageStyle->setCurrentIndex(4);
    app->checkBoxSloppy->setChecked(true);
    Access::headingOptions(*app)[1] = "1";
    app->listBoxPkgAvail->addItem("amsmath");
    app->comboBoxBibSty->addItem("alpha");
    Access::customMarkup(*app) = QStringList({"\\newcommand{\\x}{x}"});
    Access::templates(*app) << makeTemplate("Kept", 1, "Kept title");
    Access::workingDir(*app) = "/tmp/elsewhere";
    const QSize size = sizeFor(*app, 0, 0) + QSize(11, 7);
    app->resize(size);
    app->move(5, 6);
    // Closed without saving as defaults.
    closeApp(app);

    // Document options, heading options included, fall back to the saved defaults (paper 3
    // although it was set to 1); lists, macros, templates, working folder, size and position keep
    // the second run's changes.
    app = startApp();
    QCOMPARE(app->comboBoxPaper->currentIndex(), 3);
    QCOMPARE(app->comboBoxPageStyle->currentIndex(), 2);
    QVERIFY(!app->checkBoxSloppy->isChecked());
    QStringList headings = zeros(20);
    headings[0] = "1";
    QCOMPARE(Access::headingOptions(*app), headings);
    QCOMPARE(rows(app->listBoxPkgAvail), QStringList({"amsmath"}));
    QCOMPARE(items(app->comboBoxBibSty), QStringList({"alpha"}));
    QCOMPARE(Access::customMarkup(*app), QStringList({"\\newcommand{\\x}{x}"}));
    QCOMPARE(templateNamesOf(*app), QStringList({"Kept"}));
    QCOMPARE(Access::workingDir(*app), QString("/tmp/elsewhere"));
    QCOMPARE(app->size(), size);
    QCOMPARE(app->pos(), QPoint(5, 6));
}

void TestSettings::documentOptionsNotWrittenOnClose()
{
    auto app = startApp();
    app->comboBoxPaper->setCurrentIndex(2);
    Access::customMarkup(*app) = QStringList({"\\newcommand{\\y}{y}"});
    app->listBoxPkgLoad->addItem("babel");
    Access::templates(*app) << makeTemplate("T", 0, "t");
    closeApp(app);

    QSettings settings;
    // A plain close writes none of the document option keys under tex_options.
    for (const QString &key : documentOptionKeys)
        QVERIFY2(!settings.contains("pagora/tex_options/" + key), qPrintable(key));
    // custom_macros, also under tex_options, is written on close, unlike the document option keys.
    QCOMPARE(settings.value("pagora/tex_options/custom_macros").toStringList(),
             QStringList({"\\newcommand{\\y}{y}"}));
    QCOMPARE(settings.value("pagora/packages/pkgs_loaded").toString(), QString("babel;"));
    QVERIFY(settings.contains("pagora/templates/T"));
    QVERIFY(settings.contains("pagora/geometry/width"));
    QVERIFY(settings.contains("pagora/preferences/restore_Pos"));
}

void TestSettings::extendedTitlesComeBackAsNone()
{
    auto app = startApp();
    // The extended title button reports id 0 in the group, and 0 is what is stored.
    app->radioButtonETitle->setChecked(true);
    QCOMPARE(app->titleButtons->checkedId(), 0);
    Access::saveAllSettings(*app);
    closeApp(app);
    QCOMPARE(stored("pagora/tex_options/id_buttonTitle").toInt(), 0);

    app = startApp();
    // Id 0 at start-up selects the plain title button, and the extended title's push button stays
    // disabled.
    QVERIFY(app->radioButtonNTitle->isChecked());
    QVERIFY(!app->radioButtonETitle->isChecked());
    QVERIFY(!app->pushButtonETitle->isEnabled());
}

void TestSettings::nameLists_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QStringList>("expected");

    // The file format takes an unquoted ";" for the start of a comment, so
    // the store quotes every name list.
    QTest::addRow("every entry followed by ;") << QByteArray("\"amsmath;graphicx;\"") << QStringList{"amsmath", "graphicx"};
    QTest::addRow("last one without ;") << QByteArray("\"amsmath;graphicx\"") << QStringList{"amsmath", "graphicx"};
    QTest::addRow("empty pieces dropped") << QByteArray("\";;amsmath;;;graphicx;;\"") << QStringList{"amsmath", "graphicx"};
    // An empty value gives no names.
    QTest::addRow("empty string") << QByteArray("") << QStringList{};
    QTest::addRow("quoted empty string") << QByteArray("\"\"") << QStringList{};
    QTest::addRow("only separators") << QByteArray("\";;;\"") << QStringList{};
    // A name of one blank is kept, not trimmed away.
    QTest::addRow("blank kept") << QByteArray("\" ;a b;\"") << QStringList{" ", "a b"};
    QTest::addRow("comma in a name") << QByteArray("\"a,b;c;\"") << QStringList{"a,b", "c"};
    QTest::addRow("unquoted: the rest is a comment") << QByteArray("amsmath;graphicx;") << QStringList{"amsmath"};
}

void TestSettings::nameLists()
{
    QFETCH(QByteArray, value);
    QFETCH(QStringList, expected);

    // The same value is written under three keys, all read as name lists.
    writeStore("[pagora]\npackages\\pkgs=" + value + "\npackages\\pkgs_loaded=" + value
               + "\npackages\\bib_styles=" + value + "\n");
    auto app = startApp();
    QCOMPARE(rows(app->listBoxPkgAvail), expected);
    QCOMPARE(rows(app->listBoxPkgLoad), expected);
    QCOMPARE(items(app->comboBoxBibSty), expected);
    // The style combo's current index is -1 when it has no items and 0 otherwise.
    QCOMPARE(app->comboBoxBibSty->currentIndex(), expected.isEmpty() ? -1 : 0);

    // A name with ";" in it comes back as two names.
    app->listBoxPkgAvail->clear();
    app->listBoxPkgAvail->addItem("one;two");
    // The lists are written on close, so the restart reads the name back split at its ";".
    closeApp(app);
    app = startApp();
    QCOMPARE(rows(app->listBoxPkgAvail), QStringList({"one", "two"}));
}

void TestSettings::headingOptionsPadding_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QStringList>("expected");

    QStringList three = zeros(20);
    three[0] = "1";
    three[1] = "2";
    three[2] = "3";
    QStringList long25 = zeros(25);
    long25[24] = "3";
    QTest::addRow("missing") << QByteArray() << zeros(20);
    // Three stored values are padded with zeros to twenty.
    QTest::addRow("three entries") << QByteArray("1, 2, 3") << three;
    // An invalid value gives the all-zero default.
    QTest::addRow("empty list") << QByteArray("@Invalid()") << zeros(20);
    // A longer list is kept whole: it is padded when short, never cut.
    QTest::addRow("twenty-five entries")
        << QByteArray("0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3")
        << long25;
}

void TestSettings::headingOptionsPadding()
{
    QFETCH(QByteArray, value);
    QFETCH(QStringList, expected);

    // A null QByteArray means the key is left out; QByteArray("") is not null, which
    // listReader_data uses to tell "empty" from "missing".
    writeStore(value.isNull() ? QByteArray("[pagora]\n")
                              : "[pagora]\ntex_options\\heading_options=" + value + "\n");
    auto app = startApp();
    QCOMPARE(Access::headingOptions(*app), expected);
}

void TestSettings::listReader_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QStringList>("expected");

    const QString withNul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");

    // The store writes a list of one element as a bare string.
    QTest::addRow("bare string") << QByteArray("one") << QStringList{"one"};
    QTest::addRow("list") << QByteArray("one, two") << QStringList{"one", "two"};
    // The C++ literal holds a backslash and "0", which the store reads as a NUL character.
    QTest::addRow("bare string with NUL") << QByteArray("@String(a\\0b)") << QStringList{withNul};
    // An element the store has to mark makes it hand over a list of
    // variants, which holds strings all the same.
    QTest::addRow("list holding a string with NUL")
        << QByteArray("one, @String(a\\0b)") << QStringList{"one", withNul};
    QTest::addRow("list with a leading @x") << QByteArray("@x, two") << QStringList{"@x", "two"};
    QTest::addRow("list with @x later") << QByteArray("one, @x") << QStringList{"one", "@x"};
    QTest::addRow("bare @x") << QByteArray("@x") << QStringList{"@x"};
    // A doubled "@" reads as one literal "@".
    QTest::addRow("escaped @@x") << QByteArray("@@x, two") << QStringList{"@x", "two"};
    // An empty value gives a list of one empty string, unlike a missing key, which gives no
    // elements.
    QTest::addRow("empty") << QByteArray("") << QStringList{""};
    QTest::addRow("missing") << QByteArray() << QStringList{};

    // Elements that are no text: the default.
    QTest::addRow("list holding a byte array") << QByteArray("one, @ByteArray(x)") << QStringList{};
    QTest::addRow("list holding a number")
        << QByteArray("one, @Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)") << QStringList{};
    QTest::addRow("list holding an invalid value") << QByteArray("one, @Invalid()") << QStringList{};
    QTest::addRow("bare invalid value") << QByteArray("@Invalid()") << QStringList{};
    QTest::addRow("bare number") << QByteArray("@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)") << QStringList{};
    QTest::addRow("point") << QByteArray("@Point(1 2)") << QStringList{};
}

void TestSettings::listReader()
{
    QFETCH(QByteArray, value);
    QFETCH(QStringList, expected);

    writeStore(value.isNull() ? QByteArray("[pagora]\n")
                              : "[pagora]\ntex_options\\custom_macros=" + value + "\n");
    // The reader is called directly on the store, without starting the app.
    const QSettings settings;
    QCOMPARE(SettingsValues::readStringList(settings, "pagora/tex_options/custom_macros"), expected);
}

// A text holding a NUL character (pasted into the title, say) is stored in
// a marked form; reading it back must not lose the template or the macros,
// and the close after that start must not write them emptied.
void TestSettings::listsWithNulSurviveRestarts()
{
    const QString nul(QChar(0));
    Template t = makeTemplate("With NUL", 3, "Before" + nul + "after");
    // An author of nothing but a NUL, besides a NUL inside the title.
    t.author = nul;
    const QStringList macros = {"\\newcommand{\\a}{" + nul + "}", "\\newcommand{\\b}{b}"};

    auto app = startApp();
    Access::templates(*app) << t;
    Access::customMarkup(*app) = macros;
    closeApp(app);

    // The first start reads what the first close wrote; the second start then checks what the
    // close after that read-back start wrote.
    for (int start = 1; start <= 2; ++start) {
        app = startApp();
        QCOMPARE(templateNamesOf(*app), QStringList({"With NUL"}));
        QCOMPARE(Access::templates(*app).at(0).writeToStringList(), t.writeToStringList());
        QCOMPARE(Access::customMarkup(*app), macros);
        closeApp(app);
    }
}

void TestSettings::duplicateTemplateKeys()
{
    auto app = startApp();
    Access::templates(*app) << makeTemplate("Same", 1, "earlier") << makeTemplate("Same", 4, "later");
    const QStringList later = Access::templates(*app).at(1).writeToStringList();
    closeApp(app);

    // Both names are listed, but the entry under "Same" holds the later template: its write
    // replaced the earlier one.
    QCOMPARE(stored("pagora/preferences/template_names").toStringList(), QStringList({"/Same", "/Same"}));
    QCOMPARE(stored("pagora/templates/Same").toStringList(), later);

    // The key listed twice is read once.
    app = startApp();
    // The restart also gets the later template's strings.
    QCOMPARE(Access::templates(*app).size(), 1);
    QCOMPARE(Access::templates(*app).at(0).writeToStringList(), later);
}

void TestSettings::templateRemovedInSameRun()
{
    auto app = startApp();
    Access::templates(*app) << makeTemplate("Old", 1, "old");
    closeApp(app);

    // Made, saved as default and removed in one run: its entry stays.
    app = startApp();
    Access::templates(*app) << makeTemplate("Temp", 2, "temp");
    Access::saveAllSettings(*app);
    // Saving as defaults writes Temp's entry at once.
    QVERIFY(QSettings().contains("pagora/templates/Temp"));
    Access::templates(*app).removeLast();
    closeApp(app);

    QVERIFY(QSettings().contains("pagora/templates/Temp"));
    // The names list no longer lists Temp, so the next start does not read its entry.
    QCOMPARE(stored("pagora/preferences/template_names").toStringList(), QStringList({"/Old"}));

    app = startApp();
    QCOMPARE(templateNamesOf(*app), QStringList({"Old"}));

    // A template read at start-up and removed loses its entry.
    Access::templates(*app).clear();
    closeApp(app);
    // Old was read at start-up, so removing it removes its entry; Temp's was never read in this
    // run and stays.
    QVERIFY(!QSettings().contains("pagora/templates/Old"));
    QVERIFY(QSettings().contains("pagora/templates/Temp"));
    app = startApp();
    QCOMPARE(templateNamesOf(*app), QStringList());
}

void TestSettings::damagedTemplates()
{
    writeStore(fixture("templates.conf"));
    auto app = startApp();

    // A missing entry, and entries of fewer than 100 strings, still make
    // their templates; what is missing gets the record's initial values,
    // and a template whose entry gives no name is named after its key.
    QCOMPARE(templateNamesOf(*app),
             QStringList({"Missing", "Short one", "Complete", "Single", "Odd one"}));
    const QList<Template> &list = Access::templates(*app);
    // Index 1 ("Short one") has the record's initial title and paper; index 4 ("Odd one") keeps
    // its title but not an author; index 2 ("Complete") keeps every field checked.
    QCOMPARE(list.at(1).title, QString());
    QCOMPARE(list.at(1).paperSize, 0);
    QCOMPARE(list.at(4).title, QString("An odd title"));
    QCOMPARE(list.at(4).author, QString());
    QCOMPARE(list.at(2).title, QString("A title"));
    QCOMPARE(list.at(2).paperSize, 5);
    QCOMPARE(list.at(2).pageStyle, 4);
    QCOMPARE(list.at(2).bibStyles, QStringList({"plain", "alpha"}));
    QCOMPARE(list.at(2).bibDatabase, QString("/tmp/refs.bib"));
    closeApp(app);

    // The entries read at start-up are gone; the unlisted one stays; each
    // template is written under its name.
    QSettings settings;
    QCOMPARE(settings.status(), QSettings::NoError);
    // The keys "Short" and "Odd" must be gone after the close, while full entries exist under
    // "Short one" and "Odd one".
    QVERIFY(!settings.contains("pagora/templates/Short"));
    QVERIFY(!settings.contains("pagora/templates/Odd"));
    QVERIFY(settings.contains("pagora/templates/Unlisted"));
    for (const char *key : {"Missing", "Short one", "Complete", "Single", "Odd one"})
        QCOMPARE(settings.value(QStringLiteral("pagora/templates/") + key).toStringList().size(), 100);
    // Element 1 of an entry holds the template's name; the Single entry gets "Single" there.
    QCOMPARE(settings.value("pagora/templates/Single").toStringList().value(1), QString("Single"));
    QCOMPARE(settings.value("pagora/preferences/template_names").toStringList(),
             QStringList({"/Missing", "/Short one", "/Complete", "/Single", "/Odd one"}));

    app = startApp();
    QCOMPARE(templateNamesOf(*app),
             QStringList({"Missing", "Short one", "Complete", "Single", "Odd one"}));
    QCOMPARE(Access::templates(*app).at(2).paperSize, 5);
}

// A listed key without its entry gives a template named after the key; a
// key of nothing but "/" names no entry and gives no template. Neither may
// leave an entry under an empty key: the store cannot read such a file.
void TestSettings::namelessTemplates()
{
    {
        // The block ends before the app starts, so this QSettings object is destroyed and its
        // values written first.
        QSettings settings;
        settings.setValue("pagora/preferences/template_names", QStringList({"/good", "/missing", "/"}));
        settings.setValue("pagora/templates/good", makeTemplate("good", 3, "Good").writeToStringList());
        // Not listed: a template made and removed in an earlier run.
        settings.setValue("pagora/templates/stale", makeTemplate("stale", 1, "Stale").writeToStringList());
    }

    // Capturing starts before the app, so QSettings messages from both start and close are caught.
    const MessageCapture messages;
    auto app = startApp();
    // "/missing" gives a template named "missing"; "/" gives none.
    QCOMPARE(templateNamesOf(*app), QStringList({"good", "missing"}));
    // Two fixed entries and a separator ("-") come before the template names.
    QCOMPARE(Access::templatesMenuTexts(*app),
             QStringList({"Save Template", "Manage Templates", "-", "good", "missing"}));
    closeApp(app);

    // Any message mentioning QSettings, for example about a file it cannot read, fails the test
    // and is printed.
    const QStringList storeMessages = messages.all().filter(QStringLiteral("QSettings"));
    QVERIFY2(storeMessages.isEmpty(), qPrintable(storeMessages.join(QLatin1String("; "))));
    // "templates\=" in the raw file would be an entry under an empty key in the templates group.
    QVERIFY2(!fileBytes(storeFile()).contains("templates\\="), fileBytes(storeFile()).constData());
    QSettings settings;
    QCOMPARE(settings.status(), QSettings::NoError);
    QCOMPARE(settings.value("pagora/preferences/template_names").toStringList(),
             QStringList({"/good", "/missing"}));
    // The template built from a missing entry is written with its key as name; element 3 of good's
    // entry is its title.
    QCOMPARE(settings.value("pagora/templates/missing").toStringList().value(1), QString("missing"));
    QCOMPARE(settings.value("pagora/templates/good").toStringList().value(3), QString("Good"));
    QVERIFY(settings.contains("pagora/templates/stale"));

    // However a template came to have no name, it is not written.
    app = startApp();
    QCOMPARE(templateNamesOf(*app), QStringList({"good", "missing"}));
    // An empty name and a name of slashes only; neither may be written nor listed.
    Access::templates(*app) << makeTemplate("", 2, "Nameless") << makeTemplate("//", 2, "Slashes");
    closeApp(app);
    QVERIFY2(!fileBytes(storeFile()).contains("templates\\="), fileBytes(storeFile()).constData());
    QSettings again;
    QCOMPARE(again.status(), QSettings::NoError);
    QCOMPARE(again.value("pagora/preferences/template_names").toStringList(),
             QStringList({"/good", "/missing"}));
}

void TestSettings::badInput_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QVariant>("expected");

    // Text where a number or a flag is expected gives the default.
    QTest::addRow("width as text") << "wrongkinds.conf" << "@size" << QVariant();
    QTest::addRow("x as text") << "wrongkinds.conf" << "@pos" << QVariant(QPoint(0, 0));
    QTest::addRow("number beyond int, size, list")
        << "wrongkinds.conf" << "@previewGeometry" << QVariant(QRect(100, 100, 400, 300));
    QTest::addRow("font not readable") << "wrongkinds.conf" << "@font" << QVariant("Courier [Adobe] 10");
    QTest::addRow("size as working dir") << "wrongkinds.conf" << "@workingDir" << QVariant(QString());
    QTest::addRow("list as tex dir") << "wrongkinds.conf" << "@texDir" << QVariant(QString());
    QTest::addRow("rect as database") << "wrongkinds.conf" << "lineEditBibDb.text" << QVariant(QString());
    QTest::addRow("status bar maybe") << "wrongkinds.conf" << "@statusbar" << QVariant(true);
    QTest::addRow("tool bar 2") << "wrongkinds.conf" << "@toolbar" << QVariant(true);
    QTest::addRow("restore size as text") << "wrongkinds.conf" << "@restoreSize" << QVariant(true);
    QTest::addRow("restore position empty") << "wrongkinds.conf" << "@restorePos" << QVariant(true);
    QTest::addRow("point as template names") << "wrongkinds.conf" << "@templates" << QVariant(QStringList());
    QTest::addRow("static date banana") << "wrongkinds.conf" << "checkBoxStaticDate.checked" << QVariant(false);
    QTest::addRow("list of figures as text") << "wrongkinds.conf" << "checkBoxLof.checked" << QVariant(false);
    // Rows expecting a value other than the default show text the reader accepts as that value.
    QTest::addRow("sloppy TRUE") << "wrongkinds.conf" << "checkBoxSloppy.checked" << QVariant(true);
    QTest::addRow("bib to toc 1") << "wrongkinds.conf" << "checkBoxBibToc.checked" << QVariant(true);
    QTest::addRow("koma nope") << "wrongkinds.conf" << "checkBoxKoma.checked" << QVariant(true);
    QTest::addRow("paper two") << "wrongkinds.conf" << "comboBoxPaper.currentIndex" << QVariant(0);
    QTest::addRow("class 1x") << "wrongkinds.conf" << "comboBoxClass.currentIndex" << QVariant(0);
    QTest::addRow("font size +2") << "wrongkinds.conf" << "comboBoxFontSize.currentIndex" << QVariant(2);
    QTest::addRow("language with blanks") << "wrongkinds.conf" << "comboBoxLang.currentIndex" << QVariant(1);
    QTest::addRow("duplex invalid") << "wrongkinds.conf" << "comboBoxDuplex.currentIndex" << QVariant(0);
    QTest::addRow("title id as text") << "wrongkinds.conf" << "radioButtonNTitle.checked" << QVariant(true);
    QTest::addRow("toc depth deep") << "wrongkinds.conf" << "spinBoxTocDepth.value" << QVariant(0);
    QTest::addRow("size as heading options") << "wrongkinds.conf" << "@headingOptions" << QVariant(zeros(20));
    QTest::addRow("one macro as plain text") << "wrongkinds.conf" << "@customMarkup"
                                            << QVariant(QStringList({"\\newcommand{\\one}{1}"}));
    QTest::addRow("package list with bare comma") << "wrongkinds.conf" << "@pkgAvail" << QVariant(QStringList());
    QTest::addRow("current style as text") << "wrongkinds.conf" << "comboBoxBibSty.currentIndex" << QVariant(0);

    // Values the widgets do not have.
    QTest::addRow("negative size") << "outofrange.conf" << "@sizeIsMinimum" << QVariant(true);
    QTest::addRow("negative position") << "outofrange.conf" << "@posIsNegative" << QVariant(true);
    // Combo indexes outside the items fall back to 0, while captions 3 is the last valid item and
    // is kept.
    QTest::addRow("paper 6") << "outofrange.conf" << "comboBoxPaper.currentIndex" << QVariant(0);
    QTest::addRow("encoding -1") << "outofrange.conf" << "comboBoxEncoding.currentIndex" << QVariant(0);
    QTest::addRow("class max int") << "outofrange.conf" << "comboBoxClass.currentIndex" << QVariant(0);
    QTest::addRow("captions 3, the last item") << "outofrange.conf" << "comboBoxKCaptions.currentIndex" << QVariant(3);
    QTest::addRow("page style 5") << "outofrange.conf" << "comboBoxPageStyle.currentIndex" << QVariant(0);
    QTest::addRow("title id 4") << "outofrange.conf" << "radioButtonNTitle.checked" << QVariant(true);
    QTest::addRow("bibliography id -7") << "outofrange.conf" << "radioButtonBibtex.checked" << QVariant(true);
    // Spin box values out of range land on a limit: 12 and the huge depth give 4, negative
    // fractions give 0.
    QTest::addRow("toc depth 12") << "outofrange.conf" << "spinBoxTocDepth.value" << QVariant(4);
    QTest::addRow("float fraction -5") << "outofrange.conf" << "spinBoxFpf.value" << QVariant(0);
    QTest::addRow("styles") << "outofrange.conf" << "@bibStyles" << QVariant(QStringList({"plain", "alpha"}));
    // Index 2 with two styles is one past the end and falls back to 0.
    QTest::addRow("style index 2 of 2") << "outofrange.conf" << "comboBoxBibSty.currentIndex" << QVariant(0);
    // Three stored heading options padded with zeros to twenty.
    QTest::addRow("short heading options") << "outofrange.conf" << "@headingOptions"
                                          << QVariant(QStringList({"1", "2", "3"}) + zeros(17));

    // Huge sizes are clamped to the desktop and huge positions give the origin; the flag probes
    // keep these rows independent of the desktop's size.
    QTest::addRow("huge size") << "huge.conf" << "@sizeIsDesktop" << QVariant(true);
    QTest::addRow("huge preview size") << "huge.conf" << "@previewWidthIsDesktop" << QVariant(true);
    QTest::addRow("huge position") << "huge.conf" << "@pos" << QVariant(QPoint(0, 0));
    QTest::addRow("huge toc depth") << "huge.conf" << "spinBoxTocDepth.value" << QVariant(4);
    QTest::addRow("most negative fraction") << "huge.conf" << "spinBoxFpf.value" << QVariant(0);

    // Not a settings file at all: the defaults.
    QTest::addRow("not ini: size") << "notini.conf" << "@size" << QVariant();
    QTest::addRow("not ini: koma") << "notini.conf" << "checkBoxKoma.checked" << QVariant(true);
    QTest::addRow("not ini: heading options") << "notini.conf" << "@headingOptions" << QVariant(zeros(20));
    QTest::addRow("not ini: bars") << "notini.conf" << "@statusbar" << QVariant(true);
}

void TestSettings::badInput()
{
    QFETCH(QString, file);
    QFETCH(QString, target);
    QFETCH(QVariant, expected);

    const QByteArray content = fixture(file);
    // Fails at once when a fixture is missing or empty, rather than testing an empty store by
    // mistake.
    QVERIFY(!content.isEmpty());
    writeStore(content);

    auto app = startApp();
    // An empty expectation stands for the default size.
    QCOMPARE(readable(probe(*app, target)),
             readable(expected.isValid() ? expected : QVariant(sizeFor(*app, 500, 300))));

    // The window still closes and writes a store that reads back.
    closeApp(app);
    QSettings settings;
    QCOMPARE(settings.status(), QSettings::NoError);
    QVERIFY(settings.contains("pagora/geometry/width"));
    app = startApp();
    // The store written after bad input must still let the app start and show.
    QVERIFY(app->isVisible());
}

void TestSettings::longValues()
{
    const QString longDir = "/" + QString(100000, 'd');
    QStringList packages;
    QStringList macros;
    QStringList names;
    // Twenty thousand names ";"-joined into one value, stored below.
    for (int i = 0; i < 20000; ++i)
        packages << QStringLiteral("package%1").arg(i);
    for (int i = 0; i < 5000; ++i)
        macros << QStringLiteral("\\newcommand{\\m%1}{%1}").arg(i);
    // Three hundred listed keys with no entries; each gives a template named after its key.
    for (int i = 0; i < 300; ++i)
        names << QStringLiteral("/missing%1").arg(i);
    {
        // The block ends before the app starts, so these values are in the store when it reads
        // them.
        QSettings settings;
        settings.setValue("pagora/preferences/workingdir", longDir);
        settings.setValue("pagora/preferences/template_names", names);
        settings.setValue("pagora/tex_options/custom_macros", macros);
        settings.setValue("pagora/packages/pkgs", packages.join(';'));
        // A style index far past the end of an empty style list.
        settings.setValue("pagora/packages/bib_current_style", 100000);
    }

    auto app = startApp();
    QCOMPARE(Access::workingDir(*app), longDir);
    QCOMPARE(Access::customMarkup(*app), macros);
    QCOMPARE(rows(app->listBoxPkgAvail), packages);
    // One template for each listed key, although none has an entry.
    QCOMPARE(Access::templates(*app).size(), 300);
    closeApp(app);

    // The second start reads what the close after the first start wrote.
    app = startApp();
    QCOMPARE(Access::workingDir(*app), longDir);
    QCOMPARE(app->listBoxPkgAvail->count(), 20000);
    QCOMPARE(Access::customMarkup(*app).size(), 5000);
}

void TestSettings::positionOffDesktop_data()
{
    QTest::addColumn<QString>("window"); // "main" or "preview"
    QTest::addColumn<QPoint>("stored");
    // Where the window must stand on each axis: "kept" at the stored
    // value, or inside the desktop at its "low" or "high" edge.
    QTest::addColumn<QString>("xPlace");
    QTest::addColumn<QString>("yPlace");

    for (const char *window : {"main", "preview"}) {
        // Each case runs once for the main window and once for the preview.
        QTest::addRow("%s: inside", window) << window << QPoint(20, 30) << "kept" << "kept";
        // A window only partly off the desktop keeps its stored position; only the far cases are
        // moved.
        QTest::addRow("%s: partly off", window) << window << QPoint(700, 500) << "kept" << "kept";
        QTest::addRow("%s: far right", window) << window << QPoint(5000, 30) << "high" << "kept";
        QTest::addRow("%s: far left", window) << window << QPoint(-5000, 30) << "low" << "kept";
        QTest::addRow("%s: far below", window) << window << QPoint(20, 5000) << "kept" << "high";
        QTest::addRow("%s: far above", window) << window << QPoint(20, -5000) << "kept" << "low";
        // The extremes of int on both axes must still put the window at a desktop edge.
        QTest::addRow("%s: INT_MAX, INT_MIN", window)
            << window << QPoint(INT_MAX, INT_MIN) << "high" << "low";
        QTest::addRow("%s: INT_MIN, INT_MAX", window)
            << window << QPoint(INT_MIN, INT_MAX) << "low" << "high";
    }
}

void TestSettings::positionOffDesktop()
{
    QFETCH(QString, window);
    QFETCH(QPoint, stored);
    QFETCH(QString, xPlace);
    QFETCH(QString, yPlace);

    // The main window's keys are "x_pos" and "y_pos"; the preview's are "preview_x" and
    // "preview_y". For example, the preview's "far right" row writes "geometry\preview_x=5000".
    const QByteArray prefix = window == QLatin1String("main") ? "" : "preview_";
    writeStore("[pagora]\ngeometry\\width=300\ngeometry\\height=200\n"
               "geometry\\" + prefix + (prefix.isEmpty() ? "x_pos=" : "x=")
               + QByteArray::number(stored.x()) + "\ngeometry\\" + prefix
               + (prefix.isEmpty() ? "y_pos=" : "y=") + QByteArray::number(stored.y()) + "\n");
    auto app = startApp();
    // The available area over all screens, against which edges are checked.
    const QRect desktop = app->screen()->availableVirtualGeometry();

    // Position and size as the store keeps them.
    QRect geometry(app->pos(), app->size());
    // For the preview, its geometry is read inside the modal step while it is shown, and then it
    // is closed.
    if (window == QLatin1String("preview")) {
        ModalScript script({[&geometry](QWidget *modal, QStringList &) {
            geometry = QRect(modal->pos(), modal->size());
            modal->close();
        }});
        Access::filePreview(*app);
        QCOMPARE(script.stepsLeft(), 0);
        // No preview size is stored, so the preview has its default 400 by 300.
        QCOMPARE(geometry.size(), QSize(400, 300));
    }

    // For example, with a desktop at x 0 and 1920 wide, a 300-wide window placed "high" must stand
    // at x 1620, "low" at x 0 and "kept" at the stored x.
    const auto check = [](const QString &place, int at, int storedAt, int length, int first,
                          int extent) {
        if (place == QLatin1String("kept"))
            return at == storedAt;
        // A window at least as long as the desktop on that axis is expected at the low edge even
        // for "high".
        if (place == QLatin1String("low") || length >= extent)
            return at == first;
        return at + length == first + extent;
    };
    QVERIFY2(check(xPlace, geometry.x(), stored.x(), geometry.width(), desktop.x(), desktop.width()),
             qPrintable(QStringLiteral("x = %1, width %2").arg(geometry.x()).arg(geometry.width())));
    QVERIFY2(check(yPlace, geometry.y(), stored.y(), geometry.height(), desktop.y(),
                   desktop.height()),
             qPrintable(QStringLiteral("y = %1, height %2").arg(geometry.y()).arg(geometry.height())));
}

void TestSettings::storeNotWritable_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("written");

    QTest::addRow("settings file read-only") << "read-only file" << false;
    // Written in place, since no new file can be made beside it.
    QTest::addRow("writable file in a read-only folder") << "read-only folder" << true;
    QTest::addRow("folder in the file's place") << "folder" << false;
    QTest::addRow("settings folder is a file") << "folder is a file" << false;
    QTest::addRow("disk full") << "size limit" << false;
}

void TestSettings::storeNotWritable()
{
    QFETCH(QString, setup);
    QFETCH(bool, written);

    if (setup.startsWith(QLatin1String("read-only")))
        PAGORA_RUN_WHERE_PERMISSIONS_BIND();

    // What stands in the store's place before, to compare byte for byte.
    const QString folder = QFileInfo(storeFile()).absolutePath();
    // What stands in the store's place: the store file itself, or its folder when the folder is
    // replaced by a file.
    QString inTheWay = storeFile();
    if (setup == QLatin1String("folder")) {
        // A folder is made at the store file's own path.
        QVERIFY(QDir().mkpath(storeFile()));
    } else if (setup == QLatin1String("folder is a file")) {
        // The store's folder is replaced by a plain file of the same name.
        QVERIFY(QDir(folder).removeRecursively());
        inTheWay = folder;
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a folder");
    } else {
        // Every other row starts from a store holding paper 2.
        writeStore("[pagora]\ntex_options\\paper=2\n");
    }
    // Taken before any permission change; a folder reads as empty bytes.
    const QByteArray before = fileBytes(inTheWay);
    // The guard restores permissions and the layout even when a check returns early, so later rows
    // find a usable store folder.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
        QFile::setPermissions(storeFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (setup == QLatin1String("folder"))
            QDir(storeFile()).removeRecursively();
        if (setup == QLatin1String("folder is a file")) {
            QFile::remove(folder);
            QDir().mkpath(folder);
        }
    });
    if (setup == QLatin1String("read-only file"))
        QVERIFY(QFile::setPermissions(storeFile(), QFileDevice::ReadOwner));
    if (setup == QLatin1String("read-only folder"))
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    auto app = startApp();
    // Paper 2 is read back unless a folder stands where the store should be, or the store's folder
    // is a file; then it is 0.
    QCOMPARE(app->comboBoxPaper->currentIndex(), setup.startsWith(QLatin1String("folder")) ? 0 : 2);
    app->comboBoxPaper->setCurrentIndex(4);

    const QString warning = QStringLiteral("Settings not saved: Couldn't write the settings file\n")
        + storeFile() + QStringLiteral("\n\nThe settings were not saved.");
    const QString success =
        QStringLiteral("Default settings saved: Current settings were saved as defaults.");

    // The limit is set only now, after the start and the change to paper 4.
    FileSizeLimit sizeLimit;
    if (setup == QLatin1String("size limit"))
        sizeLimit.set(16);
    // The message box comes first and then the note that the preferences came back; a failed write
    // shows the warning instead of the success text.
    QCOMPARE(saveInPreferences(*app), QStringList({written ? success : warning,
                                                   QStringLiteral("back in the preferences")}));
    // Closing tells it once, and closes.
    QCOMPARE(closeAnswering(*app, written ? 0 : 1), written ? QStringList() : QStringList{warning});
    // The app is destroyed before the limit is lifted, so nothing it writes on the way out escapes
    // the limit.
    app.reset();
    sizeLimit.lift();

    // The writable file in a read-only folder is written in place and holds the new paper.
    if (written) {
        QVERIFY(fileBytes(storeFile()).contains("paper=4"));
    } else {
        // Otherwise what stood there is unchanged, byte for byte and in kind.
        QCOMPARE(fileBytes(inTheWay), before);
        QCOMPARE(QFileInfo(inTheWay).isDir(), setup == QLatin1String("folder"));
    }
    // Nothing left beside the store, a temporary file or a lock.
    if (setup != QLatin1String("folder is a file"))
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QFileInfo(storeFile()).fileName()});
}

// The test class is declared in this source file, so its meta-object code comes from the moc
// include that follows.
PAGORA_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
