#include "titledlg.h"

#include <QKeySequence>
#include <QPushButton>

TitleDlg::TitleDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("TitleDlg"));
    setModal(modal);
    // The tab widget comes first in the tab order because it is made before
    // its pages; the form orders only the editors and buttons after it.
    // Putting a container before its own children with setTabOrder() cuts
    // the focus chain into separate rings in this Qt version.
    setupUi(this);
    languageChange();
    resize(QSize(516, 531).expandedTo(minimumSizeHint()));

    connect(buttonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TitleDlg::~TitleDlg() = default;

void TitleDlg::languageChange()
{
    retranslateUi(this);
    // The letters stay underlined, but Alt+O and Alt+C do nothing here;
    // Return and Escape still work as in every dialog.
    buttonOk->setShortcut(QKeySequence());
    buttonCancel->setShortcut(QKeySequence());
}
