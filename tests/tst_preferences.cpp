/*
 * Qt Test cases for the settings dialog and for the main window's preferences action that opens
 * it. Before every test the default QSettings store is emptied, and small helpers read, write and
 * compare the six preference values of a PagoraApp through the test access class. Tests that open
 * the dialog modally queue steps in a ModalScript: each step gets the next modal widget and a log,
 * and the test then checks the log, that no steps are left, and the values that result. The other
 * tests build a SettingsDialog directly and check its texts, shortcuts, directory chooser buttons
 * and font lists against QFontDatabase.
 */
#include "modalscript.h"
#include "pagoraappaccess.h"
#include "pagora.h"
#include "settingsdialog.h"
#include "testmain.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using Access = PagoraAppTestAccess;

namespace {

// The six values that the preferences round trip carries.
struct Preferences {
    // Kept as QFont::toString text, so comparisons are of the serialized font rather than of QFont
    // objects.
    QString font;
    QString workingDir;
    QString texDir;
    QString localTexDir;
    bool restoreSize;
    bool restorePos;
};

Preferences preferencesOf(PagoraApp &app)
{
    // The font is flattened with toString so the result can be compared field by field with a
    // Preferences literal.
    return {Access::previewFont(app).toString(), Access::workingDir(app), Access::texDir(app),
            Access::localTexDir(app), Access::restoreSize(app), Access::restorePos(app)};
}

void setPreferences(PagoraApp &app, const Preferences &p)
{
    // The font is rebuilt from its string before it is assigned, because the window holds a QFont
    // while Preferences holds text.
    QFont font;
    font.fromString(p.font);
    Access::previewFont(app) = font;
    Access::workingDir(app) = p.workingDir;
    Access::texDir(app) = p.texDir;
    Access::localTexDir(app) = p.localTexDir;
    Access::restoreSize(app) = p.restoreSize;
    Access::restorePos(app) = p.restorePos;
}

void comparePreferences(const Preferences &actual, const Preferences &expected)
{
    // QCOMPARE returns from this helper at the first field that differs; the failure is still
    // recorded against the calling test.
    QCOMPARE(actual.font, expected.font);
    QCOMPARE(actual.workingDir, expected.workingDir);
    QCOMPARE(actual.texDir, expected.texDir);
    QCOMPARE(actual.localTexDir, expected.localTexDir);
    QCOMPARE(actual.restoreSize, expected.restoreSize);
    QCOMPARE(actual.restorePos, expected.restorePos);
}

// A family with smoothly scalable sizes, other than the given one.
QString scalableFamily(const QString &notThis = QString())
{
    // Returns the first family in database order, other than notThis, whose smooth sizes include
    // both 12 and 14; returns an empty string when none does, which callers reject with QVERIFY.
    const QStringList families = QFontDatabase::families();
    for (const QString &family : families) {
        if (family != notThis && QFontDatabase::smoothSizes(family, QString()).contains(12)
            && QFontDatabase::smoothSizes(family, QString()).contains(14))
            return family;
    }
    return QString();
}

int rowOf(const QListWidget *list, const QString &text)
{
    // Linear scan that returns the first row whose text matches, or -1 when none does; passing -1
    // to setCurrentRow clears the selection.
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == text)
            return row;
    }
    return -1;
}

QString currentText(const QListWidget *list)
{
    // Gives an empty string when the list has no current item, so a comparison fails instead of
    // dereferencing null.
    return list->currentItem() ? list->currentItem()->text() : QString();
}

SettingsDialog *settingsDialog(QWidget *modal, QStringList &log)
{
    auto *dialog = qobject_cast<SettingsDialog *>(modal);
    // A modal of any other type is logged and closed so its event loop ends; the null return stops
    // the step, and the logged text makes the test's log comparison fail.
    if (!dialog) {
        log << script::describeUnexpected(modal);
        modal->close();
    }
    return dialog;
}

// restoreSize is true and restorePos false, so the dialog's opening log line ends in " size" and
// not " pos".
const Preferences oldPreferences = {
    "DejaVu Sans Mono,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1", "/old/work", "/old/texmf",
    "/old/localtexmf", true, false,
};

void writeStoreClean()
{
    QSettings settings;
    // Every key is removed and written out before each test, so a test starts from an empty store;
    // saveWhileOpen also reads the store's file directly.
    settings.clear();
    settings.sync();
}

} // namespace

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void formTexts_data();
    void formTexts();
    void okAndCancelHaveNoAltKey();
    void roundTrip_data();
    void roundTrip();
    void saveWhileOpen_data();
    void saveWhileOpen();
    void directoryChooser_data();
    void directoryChooser();
    void setFontSelectsRows_data();
    void setFontSelectsRows();
    void fontChooser();
};

void TestPreferences::init()
{
    // Qt Test runs init before every test function and before each of its data rows.
    writeStoreClean();
}

void TestPreferences::formTexts_data()
{
    // An empty object name selects the window title, and a name of the form "tab N" selects the
    // text of tab N.
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");

    QTest::addRow("caption") << "" << "Preferences";
    QTest::addRow("textLabel1_2") << "textLabel1_2" << "Working directory:";
    QTest::addRow("textLabel1_4") << "textLabel1_4" << "Main texmf directory:";
    QTest::addRow("textLabel2_2") << "textLabel2_2" << "Local texmf directory:";
    QTest::addRow("buttonWorkingDir") << "buttonWorkingDir" << "...";
    QTest::addRow("buttonTexDir") << "buttonTexDir" << "...";
    QTest::addRow("buttonLTexDir") << "buttonLTexDir" << "...";
    QTest::addRow("checkBoxPos") << "checkBoxPos" << "Restore window position";
    QTest::addRow("checkBoxSize") << "checkBoxSize" << "Restore window size";
    QTest::addRow("textLabel1_3") << "textLabel1_3" << "Save current settings as default:";
    QTest::addRow("pushButtonSaveAll") << "pushButtonSaveAll" << "&Save";
    QTest::addRow("textLabel1") << "textLabel1" << "Family:";
    QTest::addRow("textLabel2") << "textLabel2" << "Styles:";
    QTest::addRow("textLabel3") << "textLabel3" << "Size:";
    QTest::addRow("lineEditExample") << "lineEditExample"
                                     << QString::fromUtf8("Falsches Üben von Xylophonmusik quält jeden größeren Zwerg");
    QTest::addRow("buttonOk") << "buttonOk" << "&OK";
    QTest::addRow("buttonCancel") << "buttonCancel" << "&Cancel";
    QTest::addRow("tab 0") << "tab 0" << "Options";
    QTest::addRow("tab 1") << "tab 1" << "Preview Dialog";
}

void TestPreferences::formTexts()
{
    QFETCH(QString, objectName);
    QFETCH(QString, text);

    SettingsDialog dialog;
    QString actual;
    // Buttons are looked up before labels and labels before line edits; the first widget found by
    // that name supplies the text.
    if (objectName.isEmpty())
        actual = dialog.windowTitle();
    else if (objectName.startsWith("tab "))
        actual = dialog.tabWidget->tabText(objectName.mid(4).toInt());
    else if (auto *button = dialog.findChild<QAbstractButton *>(objectName))
        actual = button->text();
    else if (auto *label = dialog.findChild<QLabel *>(objectName))
        actual = label->text();
    else if (auto *edit = dialog.findChild<QLineEdit *>(objectName))
        actual = edit->text();
    else
        QFAIL(qPrintable("no widget " + objectName));
    QCOMPARE(actual, text);
}

void TestPreferences::okAndCancelHaveNoAltKey()
{
    SettingsDialog dialog;
    // OK and Cancel must carry no key shortcut although their texts hold an ampersand, while Save
    // keeps Alt+S.
    QVERIFY(dialog.buttonOk->shortcut().isEmpty());
    QVERIFY(dialog.buttonCancel->shortcut().isEmpty());
    QCOMPARE(dialog.pushButtonSaveAll->shortcut(), QKeySequence("Alt+S"));
    QVERIFY(dialog.buttonOk->isDefault());
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.objectName(), QString("SettingsDlg"));
}

void TestPreferences::roundTrip_data()
{
    QTest::addColumn<bool>("accept");

    QTest::addRow("OK takes all six values") << true;
    QTest::addRow("Cancel takes none") << false;
}

void TestPreferences::roundTrip()
{
    QFETCH(bool, accept);

    // The other family must differ from the family in oldPreferences, so that the edited font is a
    // real change.
    const QString otherFamily = scalableFamily("DejaVu Sans Mono");
    QVERIFY(!otherFamily.isEmpty());

    PagoraApp app;
    setPreferences(app, oldPreferences);

    QString editedFont;
    // One step: log the values the dialog opened with, change all six, record the resulting font,
    // then click OK or Cancel.
    ModalScript script({[&](QWidget *modal, QStringList &log) {
        SettingsDialog *dialog = settingsDialog(modal, log);
        if (!dialog)
            return;
        // The dialog starts on the window's values.
        log << dialog->getWd() + " " + dialog->getTd() + " " + dialog->getLtd()
                   + (dialog->checkBoxSize->isChecked() ? " size" : "")
                   + (dialog->checkBoxPos->isChecked() ? " pos" : "");
        // The edits cover a new path, an emptied path, a path typed straight into the field, both
        // flags flipped, and a new family and size.
        dialog->setWd("/new/work");
        dialog->setTd("");
        dialog->lineEditLTexDir->setText("/new/localtexmf");
        dialog->checkBoxSize->setChecked(false);
        dialog->checkBoxPos->setChecked(true);
        dialog->listBoxFamily->setCurrentRow(rowOf(dialog->listBoxFamily, otherFamily));
        dialog->listBoxPsize->setCurrentRow(rowOf(dialog->listBoxPsize, "14"));
        editedFont = dialog->getFont().toString();
        (accept ? dialog->buttonOk : dialog->buttonCancel)->click();
    }});
    // Opens the dialog modally; the script step runs while it is open.
    Access::preferences(app);

    // Traced from oldPreferences: the three paths, then " size" because only restoreSize is true.
    QCOMPARE(script.log, QStringList({"/old/work /old/texmf /old/localtexmf size"}));
    QCOMPARE(script.stepsLeft(), 0);
    // QFont::toString puts the family first and the point size second, so the edited font must
    // start with the other family followed by ",14,".
    QVERIFY(editedFont.startsWith(otherFamily + ",14,"));
    if (accept)
        comparePreferences(preferencesOf(app),
                           {editedFont, "/new/work", "", "/new/localtexmf", false, true});
    else
        comparePreferences(preferencesOf(app), oldPreferences);
}

void TestPreferences::saveWhileOpen_data()
{
    QTest::addColumn<bool>("accept");

    QTest::addRow("Save, then Cancel") << false;
    QTest::addRow("Save, then OK") << true;
}

void TestPreferences::saveWhileOpen()
{
    QFETCH(bool, accept);

    PagoraApp app;
    setPreferences(app, oldPreferences);
    // Gives the store a known value to look for in its file once Save has run.
    app.comboBoxPaper->setCurrentIndex(3);

    bool savedBeforeMessage = false;
    ModalScript script({
        [&](QWidget *modal, QStringList &log) {
            SettingsDialog *dialog = settingsDialog(modal, log);
            if (!dialog)
                return;
            dialog->setWd("/new/work");
            dialog->checkBoxPos->setChecked(true);
            // The message box runs its own loop; let this step return first.
            QTimer::singleShot(0, dialog->pushButtonSaveAll, &QPushButton::click);
        },
        [&](QWidget *modal, QStringList &log) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box) {
                log << script::describeUnexpected(modal);
                modal->close();
                return;
            }
            log << box->windowTitle() + ": " + box->text();
            // The message box must offer a single button.
            log << QString::number(box->buttons().size());
            // The settings are saved first, so that the message tells the truth.
            QFile store(QSettings().fileName());
            savedBeforeMessage = store.open(QIODevice::ReadOnly)
                && store.readAll().contains("tex_options\\paper=3");
            box->button(QMessageBox::Ok)->click();
        },
        [&](QWidget *modal, QStringList &log) {
            SettingsDialog *dialog = settingsDialog(modal, log);
            if (!dialog)
                return;
            // After the message the dialog must still be open; the test then closes it with OK or
            // Cancel as the data row says.
            log << "still open";
            (accept ? dialog->buttonOk : dialog->buttonCancel)->click();
        },
    });
    Access::preferences(app);

    QCOMPARE(script.log, QStringList({"Default settings saved: Current settings were saved as defaults.",
                                      "1", "still open"}));
    QVERIFY(savedBeforeMessage);

    // The store holds the window's values from before the dialog.
    QSettings settings;
    // Save wrote the paper index and the old working directory and flag, so the dialog's unapplied
    // edits did not reach the store.
    QCOMPARE(settings.value("pagora/tex_options/paper").toInt(), 3);
    QCOMPARE(settings.value("pagora/preferences/workingdir").toString(), QString("/old/work"));
    QCOMPARE(settings.value("pagora/preferences/restore_Pos").toBool(), false);
    // Only OK applies the edits to the window; Cancel after Save leaves the window's old values.
    QCOMPARE(Access::workingDir(app), QString(accept ? "/new/work" : "/old/work"));
    QCOMPARE(Access::restorePos(app), accept);
}

void TestPreferences::directoryChooser_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<bool>("choose");

    // Each chooser button is paired with the line edit it fills, and each pair gets a cancelled
    // row and a chosen row.
    const struct {
        const char *button;
        const char *field;
    } pairs[] = {
        {"buttonWorkingDir", "lineEditWorkingDir"},
        {"buttonTexDir", "lineEditTexDir"},
        {"buttonLTexDir", "lineEditLTexDir"},
    };
    for (const auto &pair : pairs) {
        QTest::addRow("%s cancelled", pair.button) << pair.button << pair.field << false;
        QTest::addRow("%s chosen", pair.button) << pair.button << pair.field << true;
    }
}

void TestPreferences::directoryChooser()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, fieldName);
    QFETCH(bool, choose);

    QTemporaryDir start;
    QTemporaryDir target;
    QVERIFY(start.isValid() && target.isValid());
    // Canonical paths are compared, so that a temporary directory reached through a symbolic link
    // still matches the directory the chooser reports.
    const QString startPath = QDir(start.path()).canonicalPath();
    const QString targetPath = QDir(target.path()).canonicalPath();

    SettingsDialog dialog;
    auto *field = dialog.findChild<QLineEdit *>(fieldName);
    auto *button = dialog.findChild<QToolButton *>(buttonName);
    QVERIFY(field && button);
    // The field's text must become the directory the chooser opens in, as the log check below
    // requires.
    field->setText(startPath);

    ModalScript script({[&](QWidget *modal, QStringList &log) {
        auto *chooser = qobject_cast<QFileDialog *>(modal);
        if (!chooser) {
            log << script::describeUnexpected(modal);
            modal->close();
            return;
        }
        // The chooser's start directory is logged, so the test can check that it opened in the
        // field's path.
        log << "chooser in " + chooser->directory().canonicalPath();
        if (!choose) {
            chooser->reject();
            return;
        }
        chooser->setDirectory(targetPath);
        static_cast<QDialog *>(chooser)->accept();
    }});
    button->click();

    QCOMPARE(script.log, QStringList({"chooser in " + startPath}));
    // Accepting copies the chosen directory into the field; cancelling leaves the field unchanged.
    QCOMPARE(field->text(), choose ? targetPath : startPath);
}

void TestPreferences::setFontSelectsRows_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("listed");

    const QString family = scalableFamily();
    QTest::addRow("listed family, listed size") << family << 14 << true;
    QTest::addRow("listed family, other listed size") << family << 12 << true;
    // A family name with a bracketed foundry is not among the listed rows, so the family list's
    // selection falls back to its first row.
    QTest::addRow("family with a foundry") << "Courier [Adobe]" << 10 << false;
}

void TestPreferences::setFontSelectsRows()
{
    QFETCH(QString, family);
    QFETCH(int, size);
    QFETCH(bool, listed);

    QVERIFY(!family.isEmpty());
    SettingsDialog dialog;
    QVERIFY(dialog.listBoxFamily->count() > 0);
    // Taken before setFont, as the row expected when the requested family is not listed.
    const QString firstFamily = dialog.listBoxFamily->item(0)->text();

    QFont font;
    font.setFamily(family);
    font.setPointSize(size);
    dialog.setFont(font);

    // Even with an unlisted family, getFont reports the family and size that were set, and no
    // style row is selected.
    QCOMPARE(currentText(dialog.listBoxFamily), listed ? family : firstFamily);
    QCOMPARE(dialog.getFont().family(), family);
    QCOMPARE(dialog.getFont().pointSize(), size);
    QCOMPARE(dialog.listBoxStyles->currentRow(), -1);
    // Only a listed family also selects the size row, sets the spin box and changes the sample
    // line's font.
    if (listed) {
        QCOMPARE(currentText(dialog.listBoxPsize), QString::number(size));
        QCOMPARE(dialog.spinBoxPsize->value(), size);
        QCOMPARE(dialog.lineEditExample->font().family(), family);
    }
    // The dialog's own widgets keep their font.
    QCOMPARE(dialog.font(), QApplication::font());
}

void TestPreferences::fontChooser()
{
    const QString family = scalableFamily();
    QVERIFY(!family.isEmpty());
    SettingsDialog dialog;
    QFont font(family, 14);
    font.setItalic(true);
    dialog.setFont(font);

    // A size of 0 leaves the font's size as it was.
    dialog.spinBoxPsize->setValue(0);
    QCOMPARE(dialog.getFont().pointSize(), 14);
    dialog.spinBoxPsize->setValue(9);
    QCOMPARE(dialog.getFont().pointSize(), 9);

    // A bold style sets the weight; the italic flag follows the style.
    const QStringList styles = QFontDatabase::styles(family);
    // Each style row is selected in turn; the font's italic flag and weight must match what
    // QFontDatabase reports for that style.
    for (const QString &style : styles) {
        dialog.listBoxStyles->setCurrentRow(rowOf(dialog.listBoxStyles, style));
        QCOMPARE(dialog.getFont().italic(), QFontDatabase::italic(family, style));
        QCOMPARE(dialog.getFont().weight(),
                 QFontDatabase::bold(family, style) ? QFont::Bold : QFont::Normal);
    }

    // Another family keeps the italic flag and takes its normal weight.
    const QString other = scalableFamily(family);
    dialog.listBoxFamily->setCurrentRow(rowOf(dialog.listBoxFamily, other));
    QCOMPARE(dialog.getFont().family(), other);
    QCOMPARE(dialog.getFont().italic(), QFontDatabase::italic(family, styles.last()));
    // Changing the family reloads the style list with the new family's styles, and the weight is
    // the database weight of that family with no style named.
    QCOMPARE(dialog.listBoxStyles->count(), QFontDatabase::styles(other).size());
    QCOMPARE(dialog.getFont().weight(), QFont::Weight(QFontDatabase::weight(other, QString())));
}

PAGORA_TEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
