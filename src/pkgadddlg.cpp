#include "pkgadddlg.h"

#include <QKeySequence>

// The form is always modal, whatever the caller asks for.
pkgAddDlg::pkgAddDlg(QWidget *parent, const char *name, bool, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("pkgAddDlg"));
    setupUi(this);
    setModal(true);
    languageChange();
    resize(QSize(429, 306).expandedTo(minimumSizeHint()));

    connect(buttonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Unchecked, the box leaves the name field usable; checked, the scan.
    connect(checkBox, &QCheckBox::toggled, lineEdit, &QWidget::setDisabled);
    connect(checkBox, &QCheckBox::toggled, textLabel1, &QWidget::setDisabled);
    connect(checkBox, &QCheckBox::toggled, buttonScan, &QWidget::setEnabled);
    connect(checkBox, &QCheckBox::toggled, listBox, &QWidget::setEnabled);
    connect(buttonScan, &QPushButton::clicked, this, &pkgAddDlg::slotScan);
    connect(checkBox, &QCheckBox::toggled, textLabelStatus, &QWidget::setEnabled);
    connect(checkBox, &QCheckBox::toggled, textLabelDir, &QWidget::setEnabled);
}

pkgAddDlg::~pkgAddDlg() = default;

void pkgAddDlg::languageChange()
{
    retranslateUi(this);
    textLabelStatus->setText(QString());
    textLabelDir->setText(QString());
    // The letters stay underlined, but Alt+O and Alt+C do nothing here;
    // Return and Escape still work as in every dialog.
    buttonOk->setShortcut(QKeySequence());
    buttonCancel->setShortcut(QKeySequence());
}

void pkgAddDlg::slotScan() { qWarning("pkgAddDlg::slotScan(): Not implemented yet"); }
