/*
 * Qt Test cases for main-window widgets that switch others on and off. The checkbox for KOMA
 * script turns its page, the TOC group and the extended title option on or off, and the fifth page
 * style enables the scrheadings options and a note. The helper dependants() turns the enabled
 * states of five widgets and the visibility of the note into one six-character string, so each
 * case compares a single value. Start states are built from settings written before the window
 * exists. The database chooser is tested by answering its file dialog with a step that also logs
 * the dialog's title, filters, parent and file mode.
 */
#include "modalscript.h"
#include "pagoraappaccess.h"
#include "pagora.h"
#include "testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QtTest>

// The main window's switches that keep dependent widgets in step (KOMA
// script, the scrheadings page style) and the BibTeX database chooser.

using Access = PagoraAppTestAccess;

namespace {

// The enabled state of the widgets that follow "use KOMA script" and the
// page style, as a row of "1"/"0": frameKoma, groupBoxToc,
// radioButtonETitle, pushButtonETitle, pushButtonScrhOptions, and whether
// textLabelNote is shown.
QString dependants(const PagoraApp &app)
{
    QString states;
    for (const QWidget *widget :
         {static_cast<const QWidget *>(app.frameKoma), static_cast<const QWidget *>(app.groupBoxToc),
          static_cast<const QWidget *>(app.radioButtonETitle),
          static_cast<const QWidget *>(app.pushButtonETitle),
          static_cast<const QWidget *>(app.pushButtonScrhOptions)})
        states += widget->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    // The sixth character comes from isHidden() rather than isEnabled(). So "111011" means the
    // three KOMA widgets are on, the extended title button is off, the scrheadings button is on
    // and the note is shown.
    states += app.textLabelNote->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
    return states;
}

QString checkedTitle(const PagoraApp &app)
{
    // Returns the object name of the first checked radio button whose name ends in Title, or an
    // empty string when none is checked.
    for (const QRadioButton *button : app.findChildren<QRadioButton *>()) {
        if (button->objectName().endsWith(QLatin1String("Title")) && button->isChecked())
            return button->objectName();
    }
    return QString();
}

// Chooses a page style the way a user does, with the keyboard on the closed
// box, so that the box emits activated().
void choosePageStyle(PagoraApp &app, int style)
{
    QComboBox *box = app.comboBoxPageStyle;
    // To land on style s, the box is first set one entry above it and Down moves onto it; for
    // style 4 that means index 3 and then Down. Style 0 starts at 1 and moves Up. Setting the
    // index in code emits no activated(); only the key press does.
    if (style > 0) {
        box->setCurrentIndex(style - 1);
        QTest::keyClick(box, Qt::Key_Down);
    } else {
        box->setCurrentIndex(1);
        QTest::keyClick(box, Qt::Key_Up);
    }
    QCOMPARE(box->currentIndex(), style);
}

// The file dialog: logs what it shows, then runs the given step on it.
ModalScript::Step bibDialog(PagoraApp &app, const ModalScript::Step &then)
{
    // The window is captured by reference, so the step must run while that window still exists.
    return [&app, then](QWidget *modal, QStringList &log) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            log << dialog->windowTitle() + QStringLiteral(" | ")
                       + dialog->nameFilters().join(QLatin1Char(';'))
                       + (dialog->parentWidget() == &app ? QStringLiteral(" | over the window")
                                                         : QString())
                       + (dialog->fileMode() == QFileDialog::ExistingFile
                              ? QStringLiteral(" | existing file")
                              : QString());
        }
        // The given step runs after the logging, on every modal, whether or not it is a file
        // dialog.
        then(modal, log);
    };
}

} // namespace

class TestOptionSwitches : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void komaSwitch_data();
    void komaSwitch();
    void komaSwitchFollowsTheBox();
    void pageStyle_data();
    void pageStyle();
    void startState_data();
    void startState();
    void selectBibDb_data();
    void selectBibDb();
};

void TestOptionSwitches::init()
{
    // Each case starts from empty settings, so the window shows its built-in defaults unless a
    // case stores values first.
    QSettings().clear();
}

void TestOptionSwitches::komaSwitch_data()
{
    // titleWithoutKoma is the title expected once KOMA is off. Only the extended title falls back,
    // to radioButtonNTitle; the other titles stay.
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("toc");
    QTest::addColumn<QString>("titleWithoutKoma");

    QTest::addRow("Extended titles, no TOC") << "radioButtonETitle" << false << "radioButtonNTitle";
    QTest::addRow("Extended titles, TOC") << "radioButtonETitle" << true << "radioButtonNTitle";
    QTest::addRow("Title, no TOC") << "radioButtonTitle" << false << "radioButtonTitle";
    QTest::addRow("custom title page, TOC") << "radioButtonCTitle" << true << "radioButtonCTitle";
}

void TestOptionSwitches::komaSwitch()
{
    QFETCH(QString, title);
    QFETCH(bool, toc);
    QFETCH(QString, titleWithoutKoma);

    PagoraApp app;
    // With a cleared store, KOMA is on by default.
    QVERIFY(app.checkBoxKoma->isChecked());
    app.findChild<QRadioButton *>(title)->click();
    app.checkBoxToc->setChecked(toc);
    const bool extended = title == QLatin1String("radioButtonETitle");
    // With KOMA on, only the extended title enables its button ("111100" against "111000"), and
    // the TOC setting changes nothing here.
    QCOMPARE(dependants(app), extended ? QStringLiteral("111100") : QStringLiteral("111000"));

    // Off: the KOMA page, the TOC group and "Extended titles" with its
    // button go; an extended title falls back to "None".
    app.checkBoxKoma->click();
    QCOMPARE(dependants(app), QStringLiteral("000000"));
    QCOMPARE(checkedTitle(app), titleWithoutKoma);

    // On again: everything but the button comes back, the TOC group even
    // without a table of contents; "None" stays.
    app.checkBoxKoma->click();
    QCOMPARE(dependants(app), QStringLiteral("111000"));
    QCOMPARE(checkedTitle(app), titleWithoutKoma);

    // The button follows "Extended titles" once it is chosen again.
    app.radioButtonETitle->click();
    QCOMPARE(dependants(app), QStringLiteral("111100"));
}

void TestOptionSwitches::komaSwitchFollowsTheBox()
{
    // The slot takes the value it is given, not the box's state.
    PagoraApp app;
    // Calling toggleKoma(false) directly leaves the checkbox checked, yet every dependant is
    // turned off.
    QVERIFY(QMetaObject::invokeMethod(&app, "toggleKoma", Q_ARG(bool, false)));
    QVERIFY(app.checkBoxKoma->isChecked());
    QCOMPARE(dependants(app), QStringLiteral("000000"));
    QVERIFY(QMetaObject::invokeMethod(&app, "toggleKoma", Q_ARG(bool, true)));
    QCOMPARE(dependants(app), QStringLiteral("111000"));
}

void TestOptionSwitches::pageStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("options");

    // Only index 4, scrheadings, enables the options button and shows the note.
    QTest::addRow("empty") << 0 << false;
    QTest::addRow("plain") << 1 << false;
    QTest::addRow("headings") << 2 << false;
    QTest::addRow("fancy") << 3 << false;
    QTest::addRow("scrheadings") << 4 << true;
}

void TestOptionSwitches::pageStyle()
{
    QFETCH(int, style);
    QFETCH(bool, options);

    PagoraApp app;
    QCOMPARE(app.comboBoxPageStyle->itemText(4), QStringLiteral("scrheadings"));
    // From scrheadings and from another style alike.
    for (int from : {4, style == 0 ? 1 : 0}) {
        choosePageStyle(app, from);
        choosePageStyle(app, style);
        QCOMPARE(app.pushButtonScrhOptions->isEnabled(), options);
        QCOMPARE(!app.textLabelNote->isHidden(), options);
    }
}

void TestOptionSwitches::startState_data()
{
    // Each key is written under the tex_options group before the window is built. expected is the
    // dependants() string the window must show.
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<bool>("koma");
    QTest::addColumn<QString>("expected");

    QTest::addRow("empty store") << QVariantMap() << true << "111000";
    QTest::addRow("KOMA off") << QVariantMap{{"use_koma", false}} << false << "000000";
    QTest::addRow("KOMA off, table of contents")
        << QVariantMap{{"use_koma", false}, {"toc", true}} << false << "000000";
    QTest::addRow("KOMA on, no table of contents")
        << QVariantMap{{"use_koma", true}, {"toc", false}} << true << "111000";
    // The scrheadings rows show that the options button and the note follow the stored page style
    // even when KOMA is off.
    QTest::addRow("scrheadings") << QVariantMap{{"pagestyle", 4}} << true << "111011";
    QTest::addRow("scrheadings, KOMA off")
        << QVariantMap{{"pagestyle", 4}, {"use_koma", false}} << false << "000011";
    QTest::addRow("fancy") << QVariantMap{{"pagestyle", 3}} << true << "111000";
}

void TestOptionSwitches::startState()
{
    QFETCH(QVariantMap, stored);
    QFETCH(bool, koma);
    QFETCH(QString, expected);

    {
        // The settings object is scoped so that it is destroyed, and its values written, before
        // the window reads them.
        QSettings settings;
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            settings.setValue(QStringLiteral("pagora/tex_options/") + it.key(), it.value());
    }
    PagoraApp app;
    QCOMPARE(app.checkBoxKoma->isChecked(), koma);
    QCOMPARE(dependants(app), expected);
    // Every start state has radioButtonNTitle checked, whatever was stored.
    QCOMPARE(checkedTitle(app), QStringLiteral("radioButtonNTitle"));
}

void TestOptionSwitches::selectBibDb_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("chosen");

    // Typed names are relative to the working directory. The second has an upper-case extension,
    // which the filter's *.BIB pattern lists.
    QTest::addRow("a file of the working directory") << "refs.bib" << true;
    QTest::addRow("a file in a folder below it") << "more/other.BIB" << true;
    QTest::addRow("cancelled") << "" << false;
}

void TestOptionSwitches::selectBibDb()
{
    QFETCH(QString, typed);
    QFETCH(bool, chosen);

    QTemporaryDir work;
    QVERIFY(work.isValid());
    QVERIFY(QDir(work.path()).mkpath(QStringLiteral("more")));
    // Empty files are created so that a dialog limited to existing files can accept the typed
    // names.
    for (const char *name : {"refs.bib", "more/other.BIB"}) {
        QFile file(work.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    PagoraApp app;
    // The working directory sets the folder where the dialog opens, as the second log entry shows.
    Access::workingDir(app) = work.path();
    // This old value must survive a cancel unchanged.
    app.lineEditBibDb->setText(QStringLiteral("old/refs.bib"));

    ModalScript script({bibDialog(app, chosen ? script::typeName(typed)
                                              : script::cancelFileDialog())});
    Access::selectBibDb(app);

    const QString folder = QDir(work.path()).absolutePath();
    QCOMPARE(script.log,
             QStringList({"Select a BibTeX database | BibTeX (*.bib *.BIB) | over the window | "
                          "existing file",
                          "file dialog in " + folder}));
    QCOMPARE(script.stepsLeft(), 0);
    // A chosen file is stored as the absolute folder joined with the typed relative name, for
    // example folder + "/more/other.BIB".
    const QString expected = chosen ? folder + QLatin1Char('/') + typed : QStringLiteral("old/refs.bib");
    QCOMPARE(app.lineEditBibDb->text(), expected);
    if (chosen)
        QVERIFY(QFileInfo(app.lineEditBibDb->text()).isAbsolute());
}

PAGORA_TEST_MAIN(TestOptionSwitches)
#include "tst_optionswitches.moc"
