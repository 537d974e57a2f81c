#pragma once

// Steps of a ModalScript for the one-line text question (QInputDialog):
// each logs "caption: label [preset]" and then answers.

#include "modalscript.h"

#include <QInputDialog>

namespace script {

inline ModalScript::Step answerInput(bool accept, const QString &text)
{
    return [accept, text](QWidget *modal, QStringList &log) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        if (!dialog) {
            log << describeUnexpected(modal);
            modal->close();
            return;
        }
        log << QStringLiteral("%1: %2 [%3]")
                   .arg(dialog->windowTitle(), dialog->labelText(), dialog->textValue());
        if (!accept) {
            dialog->reject();
            return;
        }
        dialog->setTextValue(text);
        dialog->accept();
    };
}

// Types text into the field and presses OK.
inline ModalScript::Step typeText(const QString &text)
{
    return answerInput(true, text);
}

// Presses Cancel.
inline ModalScript::Step cancelInput()
{
    return answerInput(false, QString());
}

} // namespace script
