/*
 * Qt Test cases for the preview dialog opened from the main window. A fresh PagoraApp is built
 * before each test and destroyed after it. The onPreview helper builds a ModalScript step that
 * records the preview's size, position and expected default size, runs an optional check, closes
 * the preview by a given way or by reject, and waits up to two seconds for it to hide. Tests check
 * the read-only text view against the window's collected string, how the restore size and position
 * flags choose the opening geometry, that every way of closing hands the geometry back to the
 * window, and that Ctrl+P opens the preview from several focused widgets.
 */
#include "modalscript.h"
#include "pagoraappaccess.h"
#include "pagora.h"
#include "previewdialog.h"
#include "testmain.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextEdit>

#include <functional>
#include <memory>

using Access = PagoraAppTestAccess;

namespace {

// What a preview showed while it was open.
struct Seen
{
    // Set only when the step met a PreviewDialog, so tests can tell that the preview really
    // opened.
    bool shown = false;
    QSize size;
    QPoint pos;
    QSize formSize; // 511 x 396, or the minimum size hint where larger
};

// The step for the preview: records what it shows, runs check on it, then
// closes it with close.
ModalScript::Step onPreview(Seen &seen, std::function<void(PreviewDialog *)> check,
                            std::function<void(PreviewDialog *)> close)
{
    // seen is captured by reference, so the Seen must outlive the run of the script; check and
    // close are copied into the step.
    return [&seen, check, close](QWidget *modal, QStringList &log) {
        auto *preview = qobject_cast<PreviewDialog *>(modal);
        if (!preview) {
            // Any other modal is logged by class name and closed, which ends its loop and makes
            // the empty log check fail.
            log << QStringLiteral("not the preview: ")
                    + QString::fromLatin1(modal->metaObject()->className());
            modal->close();
            return;
        }
        seen.shown = true;
        seen.size = preview->size();
        seen.pos = preview->pos();
        // The size the preview is expected to open at when size restoring is off: 511 by 396,
        // grown to the minimum size hint where that is larger.
        seen.formSize = QSize(511, 396).expandedTo(preview->minimumSizeHint());
        if (check)
            check(preview);
        if (close)
            close(preview);
        else
            preview->reject();
        // A button's shortcut clicks it a moment later.
        if (!QTest::qWaitFor([preview] { return !preview->isVisible(); }, 2000)) {
            log << QStringLiteral("the preview did not close");
            preview->reject();
        }
    };
}

} // namespace

// The preview window opened from the main window.
class PreviewTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void view();
    void restoreFlags_data();
    void restoreFlags();
    void geometryTakenBack_data();
    void geometryTakenBack();
    void laterPreviewUsesTakenBackGeometry();
    void ctrlPOpensPreview_data();
    void ctrlPOpensPreview();

private:
    // Opens the preview with one step for it; fails the test on anything
    // else that comes up.
    void preview(const ModalScript::Step &step);

    // Rebuilt by init for each test, so geometry and flags set by one test cannot reach the next.
    std::unique_ptr<PagoraApp> app;
};

void PreviewTest::init()
{
    app = std::make_unique<PagoraApp>();
}

void PreviewTest::cleanup()
{
    app.reset();
}

void PreviewTest::preview(const ModalScript::Step &step)
{
    // An empty log means no unexpected modal and a clean close; no steps left means the preview
    // really opened.
    ModalScript modalScript({step});
    Access::filePreview(*app);
    QCOMPARE(modalScript.log, QStringList());
    QCOMPARE(modalScript.stepsLeft(), 0);
}

void PreviewTest::view()
{
    const QFont font(QStringLiteral("DejaVu Serif"), 15);
    Access::previewFont(*app) = font;
    auto *title = app->findChild<QTextEdit *>(QStringLiteral("textEditTitle"));
    QVERIFY(title);
    // Far wider than the window.
    title->setPlainText(QStringLiteral("A very long title ").repeated(40));
    // Collected before the preview opens, both as the text it must show and to check later that
    // closing changed nothing.
    const QString expected = Access::collectString(*app);

    QString shownText;
    QString afterTyping;
    QFont viewFont;
    QFont buttonFont;
    bool readOnly = false;
    bool selectable = false;
    QString copied;
    QTextEdit::LineWrapMode wrap = QTextEdit::WidgetWidth;
    int horizontalRange = 0;
    Seen seen;
    preview(onPreview(seen, [&](PreviewDialog *dialog) {
        shownText = dialog->textEdit->toPlainText();
        readOnly = dialog->textEdit->isReadOnly();
        wrap = dialog->textEdit->lineWrapMode();
        selectable = dialog->textEdit->textInteractionFlags() & Qt::TextSelectableByMouse;
        // Selecting all and copying proves that the text can be selected and that the clipboard
        // receives the whole text.
        dialog->textEdit->selectAll();
        dialog->textEdit->copy();
        copied = QGuiApplication::clipboard()->text();
        viewFont = dialog->textEdit->font();
        buttonFont = dialog->pushButtonClose->font();
        horizontalRange = dialog->textEdit->horizontalScrollBar()->maximum();
        dialog->textEdit->setFocus();
        // Typing and Delete must leave the text unchanged, since the view is read-only.
        QTest::keyClicks(dialog->textEdit, QStringLiteral("typed"));
        QTest::keyClick(dialog->textEdit, Qt::Key_Delete);
        afterTyping = dialog->textEdit->toPlainText();
    }, nullptr));

    QVERIFY(seen.shown);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(shownText, expected);
    QVERIFY(readOnly);
    QVERIFY(selectable);
    QCOMPARE(copied, expected);
    QCOMPARE(afterTyping, expected);
    QCOMPARE(wrap, QTextEdit::NoWrap);
    QVERIFY2(horizontalRange > 0, "a long line must scroll, not wrap");
    QCOMPARE(viewFont.family(), font.family());
    QCOMPARE(viewFont.pointSize(), font.pointSize());
    // Only the text view takes the preview font.
    QVERIFY(buttonFont.family() != font.family() || buttonFont.pointSize() != font.pointSize());
    // Closing changes nothing in the options.
    QCOMPARE(Access::collectString(*app), expected);
}

void PreviewTest::restoreFlags_data()
{
    QTest::addColumn<bool>("restoreSize");
    QTest::addColumn<bool>("restorePos");

    QTest::addRow("both off") << false << false;
    QTest::addRow("size only") << true << false;
    QTest::addRow("position only") << false << true;
    QTest::addRow("both on") << true << true;
}

void PreviewTest::restoreFlags()
{
    QFETCH(bool, restoreSize);
    QFETCH(bool, restorePos);

    // An odd rectangle, so that a position or size the window system chose itself is unlikely to
    // match it by chance.
    const QRect stored(37, 53, 430, 310);
    Access::setPreviewGeometry(*app, stored);
    Access::restoreSize(*app) = restoreSize;
    Access::restorePos(*app) = restorePos;

    Seen seen;
    preview(onPreview(seen, nullptr, nullptr));

    QVERIFY(seen.shown);
    // With size restoring off the preview opens at its default size; with position restoring off
    // it only has to be somewhere other than the stored point.
    if (restoreSize)
        QCOMPARE(seen.size, stored.size());
    else
        QCOMPARE(seen.size, seen.formSize);
    if (restorePos)
        QCOMPARE(seen.pos, stored.topLeft());
    else
        QVERIFY2(seen.pos != stored.topLeft(), "the window system places the window");
}

void PreviewTest::geometryTakenBack_data()
{
    QTest::addColumn<QString>("closeBy");
    QTest::addColumn<bool>("flags");

    QTest::addRow("Close button, restore flags off") << "button" << false;
    QTest::addRow("Close button, restore flags on") << "button" << true;
    // Escape, Alt+C, the Close button and the window's close box must each hand the geometry back,
    // whether the restore flags are on or off.
    QTest::addRow("Escape") << "escape" << false;
    QTest::addRow("Alt+C") << "alt+c" << true;
    QTest::addRow("close box") << "close" << false;
}

void PreviewTest::geometryTakenBack()
{
    QFETCH(QString, closeBy);
    QFETCH(bool, flags);

    Access::setPreviewGeometry(*app, QRect(100, 100, 400, 300));
    Access::restoreSize(*app) = flags;
    Access::restorePos(*app) = flags;
    const QRect moved(60, 70, 450, 320);

    Seen seen;
    preview(onPreview(seen, [&](PreviewDialog *dialog) {
        dialog->resize(moved.size());
        dialog->move(moved.topLeft());
    }, [&](PreviewDialog *dialog) {
        if (closeBy == QLatin1String("button"))
            dialog->pushButtonClose->click();
        else if (closeBy == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (closeBy == QLatin1String("alt+c"))
            QTest::keyClick(dialog, Qt::Key_C, Qt::AltModifier);
        else
            dialog->close();
    }));

    QVERIFY(seen.shown);
    // The window must hold the moved and resized geometry, not the one set before opening.
    QCOMPARE(Access::previewGeometry(*app), moved);
}

void PreviewTest::laterPreviewUsesTakenBackGeometry()
{
    // The first preview opens with restoring off and is moved; the second opens with restoring on
    // and must appear exactly where the first was left.
    Access::restoreSize(*app) = false;
    Access::restorePos(*app) = false;
    const QRect moved(61, 72, 455, 333);

    Seen first;
    preview(onPreview(first, [&](PreviewDialog *dialog) {
        dialog->resize(moved.size());
        dialog->move(moved.topLeft());
    }, nullptr));
    QVERIFY(first.shown);

    Access::restoreSize(*app) = true;
    Access::restorePos(*app) = true;
    Seen second;
    preview(onPreview(second, nullptr, nullptr));

    QVERIFY(second.shown);
    QCOMPARE(QRect(second.pos, second.size), moved);
}

void PreviewTest::ctrlPOpensPreview_data()
{
    QTest::addColumn<QString>("focusWidget");

    QTest::addRow("author field") << "lineEditAuthor";
    QTest::addRow("title editor") << "textEditTitle";
    QTest::addRow("encoding box") << "comboBoxEncoding";
}

void PreviewTest::ctrlPOpensPreview()
{
    QFETCH(QString, focusWidget);

    auto *target = app->findChild<QWidget *>(focusWidget);
    QVERIFY(target);
    // Bring the widget's page to the front so it can take the focus.
    for (QWidget *page = target; page && page->parentWidget(); page = page->parentWidget()) {
        if (auto *stack = qobject_cast<QStackedWidget *>(page->parentWidget()))
            stack->setCurrentWidget(page);
    }
    app->show();
    app->activateWindow();
    // The window must be active before the focus can move and before the key press reaches the
    // shortcut.
    QVERIFY(QTest::qWaitForWindowActive(app.get()));
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);

    Seen seen;
    ModalScript modalScript({onPreview(seen, nullptr, nullptr)});
    // Ctrl+P goes to the focused widget; QTRY_VERIFY then waits for the preview to open and be
    // recorded.
    QTest::keyClick(target, Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(seen.shown);
    QCOMPARE(modalScript.log, QStringList());
}

PAGORA_TEST_MAIN(PreviewTest)
#include "tst_preview.moc"
