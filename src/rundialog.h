#pragma once

#include <QDialog>

#include <memory>

// The main window's dialogs all run the same way: made without a parent and
// handed their data by the caller, they run modally; only when the user
// accepts does takeBack read the edited data back. The dialog is deleted
// afterwards in every case. Returns whether the dialog was accepted.
template <typename Dialog, typename TakeBack>
bool runDialog(std::unique_ptr<Dialog> dialog, TakeBack takeBack)
{
    if (dialog->exec() != QDialog::Accepted)
        return false;
    takeBack(*dialog);
    return true;
}
