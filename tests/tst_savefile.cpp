/*
 * Drives the main window's Save As with scripted answers to the dialogs and checks the bytes,
 * names and leftovers it produces on disk. init gives each test row a fresh temporary folder,
 * resolved to its canonical path and installed as the app's working folder, and a new PagoraApp.
 * cleanup restores owner permissions on the folder's entries so the temporary folder can be
 * removed. saveAs wraps a ModalScript around fileSaveAs and returns the script's log, adding a
 * note of any unused steps, and each test compares that log to the windows it expects. Expected
 * file content is the app's collected string encoded with the chosen TeX encoding, so the document
 * text itself is never hard-coded.
 */
#include "childprocess.h"
#include "filesizelimit.h"
#include "modalscript.h"
#include "pagoraappaccess.h"
#include "pagora.h"
#include "previewdialog.h"
#include "texencoding.h"
#include "testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextEdit>

#include <memory>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

using namespace script;

// Returns a marker text holding the path instead of an empty array when the file cannot be opened,
// so a comparison with expected bytes fails and names the file rather than passing against an
// empty expectation.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<cannot read ") + path.toUtf8() + '>';
    return file.readAll();
}

// Counts as success only when the open works and every byte was written; a short write returns
// false.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Hidden and system entries are listed too, sorted by name, so a dot-named temporary or lock file
// left beside a saved file shows up in comparisons. "." and ".." are left out, so an empty folder
// gives an empty list.
QStringList folderEntries(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                    | QDir::System,
                                QDir::Name);
}

// What stands at path, without following a symbolic link: "pipe",
// "character device", "folder", "regular file", "link to <target>" or
// "nothing".
QString entryKind(const QString &path)
{
    struct stat status {};
    // Any lstat failure, not only a missing entry, is reported as "nothing".
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("nothing");
    switch (status.st_mode & S_IFMT) {
    case S_IFIFO:
        return QStringLiteral("pipe");
    case S_IFCHR:
        return QStringLiteral("character device");
    case S_IFDIR:
        return QStringLiteral("folder");
    case S_IFREG:
        return QStringLiteral("regular file");
    case S_IFLNK:
        // The target is part of the text, so a comparison before and after also catches a link
        // that was pointed somewhere else.
        return QStringLiteral("link to ") + QFile::symLinkTarget(path);
    default:
        return QStringLiteral("other");
    }
}

} // namespace

// Save As from the main window, with the file dialog and the message boxes
// answered by the test.
class SaveFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nameRules_data();
    void nameRules();
    void cancelWritesNothing();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void saveFailure_data();
    void saveFailure();
    void notRegularFile_data();
    void notRegularFile();
    void linkToRegularFile();
    void readOnlyFolder_data();
    void readOnlyFolder();
    void systemLocale_data();
    void systemLocale();
    void encodings_data();
    void encodings();
    void unencodableCharacter_data();
    void unencodableCharacter();
    void firstUnencodableChar_data();
    void firstUnencodableChar();
    void previewAndSavedFileAgree();

private:
    // Runs Save As with steps answering the windows it brings up; returns
    // the log of the windows seen.
    QStringList saveAs(QList<ModalScript::Step> steps);
    // Joins the name under workDir with a plain "/", so names with a subfolder such as
    // "my.dir/report.tex" work as well.
    QString path(const QString &name) const { return workDir + QLatin1Char('/') + name; }
    // Encodes the text the app collects for the document with the encoding of that combo index,
    // giving the exact bytes a correct save must write.
    QByteArray expectedBytes(int encodingIndex);
    void setEncoding(int index);
    void setTitle(const QString &title);

    // Owns the temporary folder; cleanup releases it only after the app, so the app never outlives
    // the folder it works in.
    std::unique_ptr<QTemporaryDir> temp;
    std::unique_ptr<PagoraApp> app;
    // Canonical path of the temporary folder; every expected path and log line is built from it.
    QString workDir;
};

void SaveFileTest::initTestCase()
{
    childprocess::verifyLocale();
}

void SaveFileTest::init()
{
    temp = std::make_unique<QTemporaryDir>();
    QVERIFY(temp->isValid());
    // The canonical form makes the expected "file dialog in ..." lines and the paths in messages
    // compare equal even where the temporary location lies behind a symbolic link.
    workDir = QDir(temp->path()).canonicalPath();
    app = std::make_unique<PagoraApp>();
    // The file dialog is expected to open in this folder; every expected log starts with "file
    // dialog in " plus workDir.
    PagoraAppTestAccess::workingDir(*app) = workDir;
}

void SaveFileTest::cleanup()
{
    // The app goes first, so it is gone before the folder it wrote into is removed.
    app.reset();
    // Folders a test made read-only must become removable again.
    if (temp) {
        // Only entries directly under workDir get write permission back; the locked folders and
        // read-only files the tests make all sit at that level.
        for (const QString &entry : folderEntries(workDir))
            QFile::setPermissions(path(entry), QFile::ReadOwner | QFile::WriteOwner
                                                   | QFile::ExeOwner);
    }
    // Destroying the QTemporaryDir removes the folder and everything in it.
    temp.reset();
}

QStringList SaveFileTest::saveAs(QList<ModalScript::Step> steps)
{
    // The script must exist before fileSaveAs runs, since the dialogs it answers open inside that
    // call.
    ModalScript modalScript(std::move(steps));
    PagoraAppTestAccess::fileSaveAs(*app);
    QStringList log = modalScript.log;
    // Unused steps are written into the log, so a test expecting an exact log fails when fewer
    // windows appeared than it scripted; for example, scripting typeName and a Yes answer when no
    // overwrite question shows adds "1 steps left".
    if (modalScript.stepsLeft() > 0)
        log << QStringLiteral("%1 steps left").arg(modalScript.stepsLeft());
    return log;
}

QByteArray SaveFileTest::expectedBytes(int encodingIndex)
{
    QStringEncoder encoder(texFileEncodingName(encodingIndex).constData());
    return encoder.encode(PagoraAppTestAccess::collectString(*app));
}

void SaveFileTest::setEncoding(int index)
{
    auto *box = app->findChild<QComboBox *>(QStringLiteral("comboBoxEncoding"));
    // A failing QVERIFY returns from this helper only; the failure is recorded and the calling
    // test goes on.
    QVERIFY(box);
    // The range check keeps a wrong row index from leaving the combo on another encoding
    // unnoticed.
    QVERIFY(index >= 0 && index < box->count());
    box->setCurrentIndex(index);
}

void SaveFileTest::setTitle(const QString &title)
{
    auto *edit = app->findChild<QTextEdit *>(QStringLiteral("textEditTitle"));
    QVERIFY(edit);
    edit->setPlainText(title);
}

void SaveFileTest::nameRules_data()
{
    // The rows state the suffix rule: ".tex" is added unless the name already ends in ".tex" in
    // any letter case. "report.txt" becomes "report.txt.tex" and "report." becomes "report..tex";
    // a dot in a folder name, or a folder called "a.tex", does not count as the file's suffix.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("savedAs");

    QTest::addRow("no suffix") << "report" << QString() << "report.tex";
    QTest::addRow("TEX") << "report.TEX" << QString() << "report.TEX";
    QTest::addRow("Tex") << "report.Tex" << QString() << "report.Tex";
    QTest::addRow("other suffix") << "report.txt" << QString() << "report.txt.tex";
    QTest::addRow("ends in a dot") << "report." << QString() << "report..tex";
    QTest::addRow("dot in the folder name") << "my.dir/report" << "my.dir" << "my.dir/report.tex";
    QTest::addRow("tex folder, no suffix") << "a.tex/report" << "a.tex" << "a.tex/report.tex";
}

void SaveFileTest::nameRules()
{
    QFETCH(QString, typed);
    QFETCH(QString, folder);
    QFETCH(QString, savedAs);

    // The subfolder the typed name points into must exist before the save.
    if (!folder.isEmpty())
        QVERIFY(QDir(workDir).mkdir(folder));
    setTitle(QStringLiteral("Report"));

    // The only step answers the file dialog with the typed name; no further window is scripted, so
    // any message box would show in the log or as an unanswered window.
    const QStringList log = saveAs({typeName(typed)});

    // Nothing is shown after the file dialog when all goes well.
    QCOMPARE(log, QStringList{QStringLiteral("file dialog in ") + workDir});
    QVERIFY2(QFile::exists(path(savedAs)), qPrintable(savedAs));
    QCOMPARE(readFile(path(savedAs)), expectedBytes(0));
    // Exactly the one file, and no temporary left beside it.
    const QString savedFolder = QFileInfo(path(savedAs)).absolutePath();
    // The listing is taken in the folder that holds the saved file, which is workDir or the
    // subfolder, and must hold the one file name only.
    QCOMPARE(folderEntries(savedFolder), QStringList{QFileInfo(savedAs).fileName()});
}

void SaveFileTest::cancelWritesNothing()
{
    // The file dialog is cancelled; the empty listing afterwards proves no file and no temporary
    // was made.
    const QStringList log = saveAs({cancelFileDialog()});

    QCOMPARE(log, QStringList{QStringLiteral("file dialog in ") + workDir});
    QCOMPARE(folderEntries(workDir), QStringList());
}

void SaveFileTest::overwriteQuestion_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answerText"); // empty: Escape
    QTest::addColumn<bool>("replaced");

    QTest::addRow("Yes replaces") << "report" << "&Yes" << true;
    // Asked once, by the program, also when the name typed is the file's.
    QTest::addRow("Yes, full name typed") << "report.tex" << "&Yes" << true;
    // No and Escape both lead back to the file dialog, which the non-replacing rows answer with a
    // second name.
    QTest::addRow("No asks again") << "report" << "&No" << false;
    QTest::addRow("Escape asks again") << "report" << QString() << false;
}

void SaveFileTest::overwriteQuestion()
{
    QFETCH(QString, typed);
    QFETCH(QString, answerText);
    QFETCH(bool, replaced);

    // The user goes to another folder in the dialog and picks the name of
    // a file there. The old file is much longer than the new text: Yes
    // must leave none of it behind.
    const QString elsewhere = workDir + QStringLiteral("/elsewhere");
    QVERIFY(QDir(workDir).mkdir(QStringLiteral("elsewhere")));
    const QString old = elsewhere + QStringLiteral("/report.tex");
    // The old file is about 100000 bytes; a write that did not truncate would leave its tail after
    // the short new text, and readFile would then differ from expectedBytes.
    const QByteArray oldContent = QByteArray(100000, 'x') + "\nold\n";
    QVERIFY(writeFile(old, oldContent));
    setTitle(QStringLiteral("New report"));

    // The typed name goes into the "elsewhere" folder, and the second step answers the overwrite
    // question with answerText (Escape when empty).
    QList<ModalScript::Step> steps{typeName(typed, elsewhere),
                                   answer(answerText)};
    // The question names the full path of the existing file.
    QStringList expectedLog{QStringLiteral("file dialog in ") + workDir,
                            QStringLiteral("File exists: File ") + old
                                + QStringLiteral(" exists.\nDo you want to overwrite it?")};
    if (!replaced) {
        // The dialog comes back in the working folder, not where the user
        // went; another name is then saved as usual.
        steps << typeName(QStringLiteral("other"));
        expectedLog << QStringLiteral("file dialog in ") + workDir;
    }

    // Replacing rows script two windows; the others add a third step, so the comparison also fails
    // when the dialog does not come back or comes back once too often.
    QCOMPARE(saveAs(steps), expectedLog);

    if (replaced) {
        QCOMPARE(readFile(old), expectedBytes(0));
        // Only report.tex is left in "elsewhere": no backup or temporary beside it.
        QCOMPARE(folderEntries(elsewhere), QStringList{QStringLiteral("report.tex")});
    } else {
        // The declined file keeps its old bytes exactly, and the text went to other.tex in workDir
        // instead.
        QCOMPARE(readFile(old), oldContent);
        QCOMPARE(readFile(path(QStringLiteral("other.tex"))), expectedBytes(0));
    }
}

void SaveFileTest::saveFailure_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<QString>("reason"); // "%1" stands for the file name

    QTest::addRow("missing folder") << "missing/report" << "" << false
                                    << "No such file or directory";
    QTest::addRow("under a regular file") << "plain.txt/report" << "regular file" << false
                                          << "Not a directory";
    // Rows with no old file get no overwrite question, so their scripts go straight from the file
    // dialog to the failure message.
    QTest::addRow("folder without write permission")
        << "locked/report" << "read-only folder" << false << "Permission denied";
    // A file the user protected is not replaced, although its folder
    // would allow it.
    QTest::addRow("read-only file") << "report" << "read-only file" << true
                                    << "Existing file %1 is not writable";
    // The size limit is set only after the overwrite question, so the old file and everything
    // before the save are written without it.
    QTest::addRow("writing fails") << "report" << "size limit" << true << "File too large";
}

void SaveFileTest::saveFailure()
{
    QFETCH(QString, typed);
    QFETCH(QString, setup);
    QFETCH(bool, oldFile);
    QFETCH(QString, reason);

    if (setup.startsWith(QLatin1String("read-only")))
        PAGORA_RUN_WHERE_PERMISSIONS_BIND();

    // The expected target follows the suffix rule from nameRules: the typed name plus ".tex".
    const QString target = path(typed + QStringLiteral(".tex"));
    const QString targetFolder = QFileInfo(target).absolutePath();
    const QByteArray oldContent = "old content\n";
    // The long title makes the document larger than the 16-byte limit some rows set.
    setTitle(QStringLiteral("A title long enough to go over the file size limit"));

    if (setup == QLatin1String("regular file"))
        QVERIFY(writeFile(path(QStringLiteral("plain.txt")), "plain\n"));
    if (setup == QLatin1String("read-only folder")) {
        QVERIFY(QDir(workDir).mkdir(QStringLiteral("locked")));
        // Owner read and execute only: entries in the folder can be listed and reached, but none
        // can be made. targetFolder is this "locked" folder, since typed is "locked/report".
        QVERIFY(QFile::setPermissions(targetFolder, QFile::ReadOwner | QFile::ExeOwner));
    }
    // The old file is written before the read-only row removes write permission, since writeFile
    // could not write it afterwards.
    if (oldFile)
        QVERIFY(writeFile(target, oldContent));
    if (setup == QLatin1String("read-only file"))
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner));
    // Guards the size-limit row: the text must be well over 16 bytes for the limited write to
    // fail.
    if (setup == QLatin1String("size limit"))
        QVERIFY(expectedBytes(0).size() > 64);

    // Declared before the steps because the Yes step's callback captures it by reference.
    FileSizeLimit sizeLimit;
    QList<ModalScript::Step> steps{typeName(typed)};
    QStringList expectedLog{QStringLiteral("file dialog in ") + workDir};
    if (oldFile) {
        // Setting the limit from inside the Yes step puts it in force only from the overwrite
        // answer on.
        steps << answer(QStringLiteral("&Yes"), [&] {
            if (setup == QLatin1String("size limit"))
                sizeLimit.set(16);
        });
        expectedLog << QStringLiteral("File exists: File ") + target
                + QStringLiteral(" exists.\nDo you want to overwrite it?");
    }
    // Every row ends with the failure message box, answered with OK.
    steps << answer(QStringLiteral("OK"));
    // The reason's "%1" becomes the target path; for example "Existing file %1 is not writable"
    // becomes "Existing file <workDir>/report.tex is not writable".
    expectedLog << QStringLiteral("Save failed: Couldn't save file\n") + target
            + QStringLiteral("\n\n") + QString(reason).replace(QLatin1String("%1"), target);

    const QStringList log = saveAs(steps);
    // Lifted right after the save, before any QCOMPARE can return from the function with the limit
    // still set.
    sizeLimit.lift();
    QCOMPARE(log, expectedLog);

    if (oldFile) {
        QCOMPARE(readFile(target), oldContent);
        // The old file is untouched and nothing was left beside it.
        QCOMPARE(folderEntries(targetFolder), QStringList{QFileInfo(target).fileName()});
    } else {
        // Rows with no old file must not have created the target.
        QVERIFY(!QFileInfo::exists(target));
    }
}

void SaveFileTest::notRegularFile_data()
{
    QTest::addColumn<QString>("kind");

    QTest::addRow("named pipe") << "pipe";
    QTest::addRow("link to a character device") << "link to a device";
    QTest::addRow("folder") << "folder";
    QTest::addRow("link to nothing") << "link to nothing";
}

void SaveFileTest::notRegularFile()
{
    QFETCH(QString, kind);

    // The chosen name; a link points into a folder of its own.
    const QString name = path(QStringLiteral("report.tex"));
    // The link target lives in a folder of its own, so a save that followed the link would change
    // "elsewhere" and show in the listings below.
    const QString pointedTo = path(QStringLiteral("elsewhere/target"));
    QVERIFY(QDir(workDir).mkdir(QStringLiteral("elsewhere")));
    const QByteArray nameBytes = QFile::encodeName(name);
    if (kind == QLatin1String("pipe")) {
        // The named pipe stands at the chosen name itself.
        QCOMPARE(::mkfifo(nameBytes.constData(), 0600), 0);
    } else if (kind == QLatin1String("link to a device")) {
        // A device of its own in the temporary folder (null's numbers), never
        // a link to a real one, which a fault here would replace.
        if (::mknod(QFile::encodeName(pointedTo).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("this user may not make device files (mknod is refused)");
        QVERIFY(QFile::link(pointedTo, name));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(workDir).mkdir(QStringLiteral("report.tex")));
    } else {
        // For "link to nothing" pointedTo is never made, so the link dangles.
        QVERIFY(QFile::link(pointedTo, name));
    }
    // Snapshots of the name, of what it points to and of the folder listing; all three must be the
    // same after the failed save.
    const QString kindBefore = entryKind(name);
    const QString pointedToBefore = entryKind(pointedTo);
    const QStringList entriesBefore = folderEntries(workDir);
    setTitle(QStringLiteral("Report"));

    // No overwrite question: nothing is to be replaced.
    QCOMPARE(saveAs({typeName(QStringLiteral("report")), answer(QStringLiteral("OK"))}),
             QStringList({QStringLiteral("file dialog in ") + workDir,
                          QStringLiteral("Save failed: Couldn't save file\n") + name
                              + QStringLiteral("\n\nIt is not a regular file.")}));

    QCOMPARE(entryKind(name), kindBefore);
    QCOMPARE(entryKind(pointedTo), pointedToBefore);
    QCOMPARE(folderEntries(workDir), entriesBefore);
}

void SaveFileTest::linkToRegularFile()
{
    const QString name = path(QStringLiteral("report.tex"));
    QVERIFY(QDir(workDir).mkdir(QStringLiteral("elsewhere")));
    const QString pointedTo = path(QStringLiteral("elsewhere/target.tex"));
    // The target is a regular file with old content, reached only through the link at report.tex.
    QVERIFY(writeFile(pointedTo, "old content\n"));
    QVERIFY(QFile::link(pointedTo, name));
    setTitle(QStringLiteral("Report"));

    // The overwrite question names the link's path, not the target's.
    QCOMPARE(saveAs({typeName(QStringLiteral("report")), answer(QStringLiteral("&Yes"))}),
             QStringList({QStringLiteral("file dialog in ") + workDir,
                          QStringLiteral("File exists: File ") + name
                              + QStringLiteral(" exists.\nDo you want to overwrite it?")}));

    // The file the link points to gets the text; the link stays.
    QCOMPARE(entryKind(name), QStringLiteral("link to ") + pointedTo);
    QCOMPARE(readFile(pointedTo), expectedBytes(0));
    // The target was written in place: "elsewhere" holds no temporary or backup beside it.
    QCOMPARE(folderEntries(path(QStringLiteral("elsewhere"))), QStringList{"target.tex"});
}

void SaveFileTest::readOnlyFolder_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("sizeLimit");
    QTest::addColumn<QString>("failure"); // empty: saved

    // The title column feeds setTitle; sizeLimit rows set a 16-byte limit after Yes; an empty
    // failure means the save must succeed.
    QTest::addRow("writable file is written in place") << QStringLiteral("Report") << false
                                                       << QString();
    // Writing in place empties the file as it opens it: the text is
    // encoded before.
    QTest::addRow("unencodable character keeps the old bytes")
        << QStringLiteral("5 €") << false
        << QStringLiteral("The encoding Latin1 (ISO-8859-1) cannot represent the character "
                          "\"€\" (U+20AC).\nChoose the encoding UTF8 to save this document.");
    // With the size limit the write fails part way, so this row checks only the message and the
    // listing, not the file's bytes.
    QTest::addRow("writing fails: the file may be incomplete")
        << QStringLiteral("A title long enough to go over the file size limit") << true
        << QStringLiteral("File too large\nThe file may be incomplete.");
}

void SaveFileTest::readOnlyFolder()
{
    QFETCH(QString, title);
    QFETCH(bool, sizeLimit);
    QFETCH(QString, failure);

    PAGORA_RUN_WHERE_PERMISSIONS_BIND();

    const QString folder = path(QStringLiteral("locked"));
    const QString target = folder + QStringLiteral("/report.tex");
    // Longer than any of the new texts, so a write in place that did not truncate would leave old
    // bytes behind.
    const QByteArray oldContent = QByteArray(5000, 'x') + "\nold content\n";
    QVERIFY(QDir(workDir).mkdir(QStringLiteral("locked")));
    QVERIFY(writeFile(target, oldContent));
    // The folder is locked after the file is written: the file itself stays writable, but nothing
    // new can be made beside it.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    setTitle(title);

    // Declared before the steps because the Yes callback captures it by reference.
    FileSizeLimit limit;
    QList<ModalScript::Step> steps{typeName(QStringLiteral("locked/report")),
                                   answer(QStringLiteral("&Yes"), [&] {
                                       if (sizeLimit)
                                           limit.set(16);
                                   })};
    QStringList expectedLog{QStringLiteral("file dialog in ") + workDir,
                            QStringLiteral("File exists: File ") + target
                                + QStringLiteral(" exists.\nDo you want to overwrite it?")};
    if (!failure.isEmpty()) {
        steps << answer(QStringLiteral("OK"));
        expectedLog << QStringLiteral("Save failed: Couldn't save file\n") + target
                + QStringLiteral("\n\n") + failure;
    }
    const QStringList log = saveAs(steps);
    limit.lift();
    QCOMPARE(log, expectedLog);

    // Success must leave exactly the new bytes; an unencodable title must leave the old ones.
    // After a size-limit failure the content is not checked.
    if (failure.isEmpty())
        QCOMPARE(readFile(target), expectedBytes(0));
    else if (!sizeLimit)
        QCOMPARE(readFile(target), oldContent);
    // Whatever happened, the folder holds only the one file.
    QCOMPARE(folderEntries(folder), QStringList{QStringLiteral("report.tex")});
}

void SaveFileTest::systemLocale_data()
{
    QTest::addColumn<QString>("locale");

    QTest::addRow("Russian") << "ru_RU";
    QTest::addRow("Greek") << "el_GR";
}

void SaveFileTest::systemLocale()
{
    QFETCH(QString, locale);

    // A fresh document is saved in Latin1, whatever alphabet the user's
    // own locale writes its month names in.
    const childprocess::Outcome outcome = childprocess::runInLocale(
        locale, {QStringLiteral("nameRules:no suffix"), QStringLiteral("encodings:Latin1")});
    // The arguments name rows of this file as "function:row": the "no suffix" name rule and the
    // Latin1 encoding row.
    PAGORA_VERIFY_CHILD(outcome);
}

void SaveFileTest::encodings_data()
{
    QTest::addColumn<int>("encodingIndex");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("titleBytes");
    QTest::addColumn<QByteArray>("inputenc");

    // The literal is split before "e" because a hex escape takes every following hex digit;
    // "\xdfe" would be read as one escape.
    QTest::addRow("Latin1") << 0 << QStringLiteral("Grüße") << QByteArray("Gr\xfc\xdf" "e")
                            << QByteArray("[latin1]{inputenc}");
    // Split for the same reason: "d" is a hex digit and would join the preceding escape.
    QTest::addRow("Latin2") << 1 << QStringLiteral("Łódź") << QByteArray("\xa3\xf3" "d\xbc")
                            << QByteArray("[latin2]{inputenc}");
    QTest::addRow("Latin3") << 2 << QStringLiteral("Ĝis ħ") << QByteArray("\xd8is \xb1")
                            << QByteArray("[latin3]{inputenc}");
    QTest::addRow("Latin4") << 3 << QStringLiteral("Rīga ķ") << QByteArray("R\xefga \xf3")
                            << QByteArray("[latin4]{inputenc}");
    // inputenc's latin5 is Turkish, ISO-8859-9.
    QTest::addRow("Latin5") << 4 << QStringLiteral("Ağrı ş") << QByteArray("A\xf0r\xfd \xfe")
                            << QByteArray("[latin5]{inputenc}");
    QTest::addRow("Latin9") << 5 << QStringLiteral("€ œ") << QByteArray("\xa4 \xbd")
                            << QByteArray("[latin9]{inputenc}");
    QTest::addRow("UTF8") << 6 << QStringLiteral("€ ž 😀")
                          << QByteArray("\xe2\x82\xac \xc5\xbe \xf0\x9f\x98\x80")
                          << QByteArray("[utf8]{inputenc}");
    QTest::addRow("ansinew") << 7 << QStringLiteral("€ “ž”") << QByteArray("\x80 \x93\x9e\x94")
                             << QByteArray("[ansinew]{inputenc}");
    QTest::addRow("applemac") << 8 << QStringLiteral("é ß ı") << QByteArray("\x8e \xa7 \xf5")
                              << QByteArray("[applemac]{inputenc}");
}

void SaveFileTest::encodings()
{
    QFETCH(int, encodingIndex);
    QFETCH(QString, title);
    QFETCH(QByteArray, titleBytes);
    QFETCH(QByteArray, inputenc);

    setEncoding(encodingIndex);
    setTitle(title);

    QCOMPARE(saveAs({typeName(QStringLiteral("report"))}),
             QStringList{QStringLiteral("file dialog in ") + workDir});

    const QByteArray saved = readFile(path(QStringLiteral("report.tex")));
    // The saved title line must hold "% Title:", two blanks, the title in the row's encoding and a
    // newline; on failure the whole file is printed.
    QVERIFY2(saved.contains(QByteArray("% Title:  ") + titleBytes + '\n'), saved.constData());
    QVERIFY2(saved.contains(inputenc), saved.constData());
    // Beyond the title line and the inputenc option, the whole file must equal the collected text
    // in that encoding.
    QCOMPARE(saved, expectedBytes(encodingIndex));
}

void SaveFileTest::unencodableCharacter_data()
{
    QTest::addColumn<int>("encodingIndex");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<QString>("reason");

    const QString useUtf8 = QStringLiteral("\nChoose the encoding UTF8 to save this document.");
    // Latin1 holds "£" but neither "€" nor "Ł"; only the first failing character, "€", is named in
    // the message.
    QTest::addRow("Latin1, the first of two")
        << 0 << QStringLiteral("Price: 5 € or 4 £ or 3 Ł") << true
        << "The encoding Latin1 (ISO-8859-1) cannot represent the character \"€\" (U+20AC)."
               + useUtf8;
    QTest::addRow("Latin1, no old file")
        << 0 << QStringLiteral("5 €") << false
        << "The encoding Latin1 (ISO-8859-1) cannot represent the character \"€\" (U+20AC)."
               + useUtf8;
    // ISO-8859-5 would hold Cyrillic; the Turkish latin5 does not.
    QTest::addRow("Latin5 is not Cyrillic")
        << 4 << QStringLiteral("Ağrı жизнь") << true
        << "The encoding Latin5 (ISO-8859-9) cannot represent the character \"ж\" (U+0436)."
               + useUtf8;
    QTest::addRow("Latin9 has no currency sign")
        << 5 << QStringLiteral("¤") << true
        << "The encoding Latin9 (ISO-8859-15) cannot represent the character \"¤\" (U+00A4)."
               + useUtf8;
    QTest::addRow("ansinew")
        << 7 << QStringLiteral("Łódź") << true
        << "The encoding ansinew (windows-1252) cannot represent the character \"Ł\" (U+0141)."
               + useUtf8;
    // The message gives the whole character and its code point above U+FFFF, so the two UTF-16
    // units of the pair are reported as one character.
    QTest::addRow("applemac, outside the basic plane")
        << 8 << QStringLiteral("é 😀") << true
        << "The encoding applemac (macintosh) cannot represent the character \"😀\" (U+1F600)."
               + useUtf8;

    // Half a surrogate pair, as a hand-edited file can hold: no encoding
    // holds it, UTF8 included.
    const QString removeIt = QStringLiteral(
        "The text holds the character U+D800, which no encoding can represent.\n"
        "Remove it to save this document.");
    // A lone surrogate gets its own message, naming no encoding and offering no UTF8 advice, even
    // when UTF8 is chosen.
    QTest::addRow("lone surrogate, UTF8")
        << 6 << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") << true << removeIt;
    QTest::addRow("lone surrogate, Latin1")
        << 0 << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") << true << removeIt;
    // The valid pair before it passes; only the stray low surrogate that follows is reported.
    QTest::addRow("lone low surrogate after a pair, UTF8")
        << 6 << QStringLiteral("😀") + QChar(0xDC00) << true
        << QStringLiteral("The text holds the character U+DC00, which no encoding can "
                          "represent.\nRemove it to save this document.");
}

void SaveFileTest::unencodableCharacter()
{
    QFETCH(int, encodingIndex);
    QFETCH(QString, title);
    QFETCH(bool, oldFile);
    QFETCH(QString, reason);

    const QString target = path(QStringLiteral("report.tex"));
    const QByteArray oldContent = "old content\n";
    if (oldFile)
        QVERIFY(writeFile(target, oldContent));
    setEncoding(encodingIndex);
    setTitle(title);
    // Makes sure the title reaches the collected text, so the failure below comes from that
    // character and not from some other text.
    QVERIFY(PagoraAppTestAccess::collectString(*app).contains(title));

    QList<ModalScript::Step> steps{typeName(QStringLiteral("report"))};
    if (oldFile)
        steps << answer(QStringLiteral("&Yes"));
    steps << answer(QStringLiteral("OK"));
    const QStringList log = saveAs(steps);

    // Three log entries when there is an old file (dialog, question, failure) and two without;
    // only the last is compared in full.
    QCOMPARE(log.size(), oldFile ? 3 : 2);
    QCOMPARE(log.last(), QStringLiteral("Save failed: Couldn't save file\n") + target
                 + QStringLiteral("\n\n") + reason);

    // An old file keeps its bytes and nothing lies beside it; without one, the folder stays empty.
    if (oldFile) {
        QCOMPARE(readFile(target), oldContent);
        QCOMPARE(folderEntries(workDir), QStringList{QStringLiteral("report.tex")});
    } else {
        QCOMPARE(folderEntries(workDir), QStringList());
    }
}

void SaveFileTest::firstUnencodableChar_data()
{
    QTest::addColumn<int>("encodingIndex");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first");

    const QString high(QChar(0xD800));
    const QString low(QChar(0xDC00));
    // An empty result means the whole text encodes. The "?" in the text must not be taken for a
    // failed character.
    QTest::addRow("all representable") << 0 << QStringLiteral("Grüße ?") << QString();
    QTest::addRow("first of several") << 0 << QStringLiteral("a?b€cŁ") << QStringLiteral("€");
    // A character outside the basic plane is returned whole, both halves of the pair, not one
    // UTF-16 unit.
    QTest::addRow("surrogate pair whole") << 0 << QStringLiteral("x😀€") << QStringLiteral("😀");
    QTest::addRow("UTF8 takes everything") << 6 << QStringLiteral("€😀ж") << QString();
    // Empty text gives an empty result.
    QTest::addRow("empty text") << 1 << QString() << QString();
    // The encoder keeps a high surrogate back and fails on what follows.
    QTest::addRow("lone high surrogate, UTF8") << 6 << "a" + high + "b" << high;
    // The high surrogate stands before "€", so it is reported first although "€" fails in Latin1
    // too.
    QTest::addRow("lone high surrogate, Latin1") << 0 << "a" + high + "€" << high;
    // A high surrogate with nothing after it is still reported.
    QTest::addRow("lone high surrogate at the end") << 6 << "ab" + high << high;
    QTest::addRow("lone low surrogate") << 7 << "a" + low + "b" << low;
    // The first high surrogate is followed by another high one and is reported; the second forms a
    // valid pair with the low one.
    QTest::addRow("two high surrogates") << 6 << "a" + high + high + low << high;
}

void SaveFileTest::firstUnencodableChar()
{
    QFETCH(int, encodingIndex);
    QFETCH(QString, text);
    QFETCH(QString, first);

    // Qualified with "::" because an unqualified call inside this member would find the test slot
    // of the same name.
    QCOMPARE(::firstUnencodableChar(text, texFileEncodingName(encodingIndex)), first);
}

void SaveFileTest::previewAndSavedFileAgree()
{
    // Index 6 is UTF8, as in encodings_data, so every character of the title and author can be
    // saved.
    setEncoding(6);
    setTitle(QStringLiteral("Über Größen\nzweite Zeile"));
    auto *author = app->findChild<QLineEdit *>(QStringLiteral("lineEditAuthor"));
    QVERIFY(author);
    author->setText(QStringLiteral("Zoë"));
    auto *indexBox = app->findChild<QCheckBox *>(QStringLiteral("checkBoxIndex"));
    QVERIFY(indexBox);
    indexBox->setChecked(true);
    auto *format = app->findChild<QComboBox *>(QStringLiteral("comboBoxOutputFormat"));
    QVERIFY(format);
    // The index box and output format 1 add content the checks below look for: "\makeindex" and
    // the PDF creation date.
    format->setCurrentIndex(1);

    QString previewText;
    {
        // The one step reads the preview's text and rejects the dialog; any other window is logged
        // and closed, so the log must stay empty.
        ModalScript modalScript({[&previewText](QWidget *modal, QStringList &log) {
            auto *preview = qobject_cast<PreviewDialog *>(modal);
            if (!preview) {
                log << QStringLiteral("not the preview");
                modal->close();
                return;
            }
            previewText = preview->textEdit->toPlainText();
            preview->reject();
        }});
        PagoraAppTestAccess::filePreview(*app);
        // The script lives only in this block, so it is gone before saveAs sets up its own.
        QCOMPARE(modalScript.log, QStringList());
        QCOMPARE(modalScript.stepsLeft(), 0);
    }

    QCOMPARE(saveAs({typeName(QStringLiteral("report"))}),
             QStringList{QStringLiteral("file dialog in ") + workDir});
    // The file is decoded as UTF-8 to compare it with the preview's QString.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString saved = decoder.decode(readFile(path(QStringLiteral("report.tex"))));

    // The PDF information carries the time of each run to the second.
    const auto sameRun = [](QString text) {
        // For example, "/CreationDate(D:" followed by 14 digits becomes "/CreationDate(D:...)", so
        // runs at different seconds compare equal.
        return text.replace(QRegularExpression(QStringLiteral("/CreationDate\\(D:\\d{14}\\)")),
                            QStringLiteral("/CreationDate(D:...)"));
    };
    QVERIFY(saved.contains(QStringLiteral("\\makeindex")));
    // Without this check a missing date would make the masking above do nothing and still pass.
    QVERIFY(saved.contains(QStringLiteral("/CreationDate(D:")));
    QCOMPARE(sameRun(saved), sameRun(previewText));
    // Preview, saved file and collected text must all agree, apart from the creation time.
    QCOMPARE(sameRun(saved), sameRun(PagoraAppTestAccess::collectString(*app)));
}

// The test class is declared in this source file, so its meta-object code comes from the moc
// include that follows.
PAGORA_TEST_MAIN(SaveFileTest)
#include "tst_savefile.moc"
