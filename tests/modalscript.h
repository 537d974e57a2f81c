#pragma once

// Answers the modal windows that a call brings up, one after the other,
// each with the next step of a script. Every window seen is written to the
// log; one that no step is left for is logged as unexpected and closed, so
// a test never hangs on it.

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <utility>

class ModalScript : public QObject
{
public:
    using Step = std::function<void(QWidget *, QStringList &log)>;

    explicit ModalScript(QList<Step> steps)
        : steps(std::move(steps))
    {
        schedule();
    }

    QStringList log;
    int stepsLeft() const { return int(steps.size()); }

private:
    // A fresh single shot each time rather than a repeating timer: a step
    // may open a window of its own inside its call, and a timer does not
    // fire again while its own call runs.
    void schedule() { QTimer::singleShot(10, this, &ModalScript::poll); }

    void poll()
    {
        schedule();
        QWidget *modal = QApplication::activeModalWidget();
        // A window that is gone leaves the pointer null, so a new one made
        // at the same address still counts as new.
        if (!modal || modal == current.data() || !modal->isVisible())
            return;
        current = modal;
        if (steps.isEmpty()) {
            log << QStringLiteral("unexpected %1 \"%2\"")
                       .arg(QString::fromLatin1(modal->metaObject()->className()),
                            modal->windowTitle());
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
            return;
        }
        const Step step = steps.takeFirst();
        step(modal, log);
    }

    QList<Step> steps;
    QPointer<QWidget> current;
};

namespace script {

inline QString describeUnexpected(QWidget *modal)
{
    return QStringLiteral("wrong window %1 \"%2\"")
        .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle());
}

// A dialog of the given class: hands it to act. Any other window is logged
// as the wrong one and closed.
template <typename Dialog>
ModalScript::Step onDialog(std::function<void(Dialog *, QStringList &log)> act)
{
    return [act](QWidget *modal, QStringList &log) {
        auto *dialog = qobject_cast<Dialog *>(modal);
        if (!dialog) {
            log << describeUnexpected(modal);
            modal->close();
            return;
        }
        act(dialog, log);
    };
}

// The file dialog: logs the folder it opened in, moves to folder when one
// is given, types name into its file name field and accepts.
inline ModalScript::Step typeName(const QString &name, const QString &folder = QString())
{
    return [name, folder](QWidget *modal, QStringList &log) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            log << describeUnexpected(modal);
            modal->close();
            return;
        }
        log << QStringLiteral("file dialog in ") + dialog->directory().absolutePath();
        if (!folder.isEmpty())
            dialog->setDirectory(folder);
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!edit) {
            log << QStringLiteral("file dialog without a name field");
            dialog->reject();
            return;
        }
        edit->setText(name);
        // QFileDialog makes accept() protected; the call still reaches its own.
        static_cast<QDialog *>(dialog)->accept();
    };
}

// The file dialog: logs its folder and cancels.
inline ModalScript::Step cancelFileDialog()
{
    return [](QWidget *modal, QStringList &log) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            log << describeUnexpected(modal);
            modal->close();
            return;
        }
        log << QStringLiteral("file dialog in ") + dialog->directory().absolutePath();
        dialog->reject();
    };
}

// A message box: logs "caption: text" and clicks the button labelled
// buttonText (or presses Escape when buttonText is empty). before runs
// just before the answer.
inline ModalScript::Step answer(const QString &buttonText,
                                std::function<void()> before = std::function<void()>())
{
    return [buttonText, before](QWidget *modal, QStringList &log) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            log << describeUnexpected(modal);
            modal->close();
            return;
        }
        log << box->windowTitle() + QStringLiteral(": ") + box->text();
        if (before)
            before();
        if (buttonText.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == buttonText) {
                button->click();
                return;
            }
        }
        log << QStringLiteral("no button ") + buttonText;
        box->close();
    };
}

} // namespace script
