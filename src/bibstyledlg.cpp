/*
 * Builds the bibliography styles form from its designer file and wires its buttons to overridable
 * slots. The check box decides which controls can be used, and the mnemonic shortcuts are removed
 * after each translation. The base slots only warn; BibStyleDialog supplies the real ones.
 */
#include "bibstyledlg.h"

#include <QKeySequence>

BibStyleDlg::BibStyleDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    // Without a name, the object is called BibStyleDlg.
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("BibStyleDlg"));
    setModal(modal);
    setupUi(this);
    // Runs after setupUi(), because it edits widgets that setupUi() creates.
    languageChange();
    // The size is 383 by 355 unless the layout needs more; a minimum hint of 400 by 300, for
    // example, gives 400 by 355.
    resize(QSize(383, 355).expandedTo(minimumSizeHint()));

    connect(buttonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The slots are virtual, so these connections reach the overrides in BibStyleDialog.
    connect(pushButtonRemove, &QPushButton::clicked, this, &BibStyleDlg::slotRemove);
    connect(pushButtonAdd, &QPushButton::clicked, this, &BibStyleDlg::slotAdd);
    connect(pushButtonSort, &QPushButton::clicked, this, &BibStyleDlg::slotSort);
    connect(pushButtonScan, &QPushButton::clicked, this, &BibStyleDlg::slotScanDirs);
    // Checked, the box makes the scan usable and the typing row not.
    connect(checkBox, &QCheckBox::toggled, pushButtonScan, &QWidget::setEnabled);
    connect(checkBox, &QCheckBox::toggled, textLabel1, &QWidget::setDisabled);
    connect(checkBox, &QCheckBox::toggled, lineEdit, &QWidget::setDisabled);
    connect(checkBox, &QCheckBox::toggled, pushButtonAdd, &QWidget::setDisabled);
}

BibStyleDlg::~BibStyleDlg() = default;

void BibStyleDlg::languageChange()
{
    retranslateUi(this);
    // The status and directory labels start blank, whatever the translation puts there.
    textLabelStatus->setText(QString());
    textLabelDir->setText(QString());
    // The letters stay underlined, but Alt+O and Alt+C do nothing here;
    // Return and Escape still work as in every dialog.
    checkBox->setShortcut(QKeySequence());
    buttonOk->setShortcut(QKeySequence());
    buttonCancel->setShortcut(QKeySequence());
}

// These placeholders only report that they were reached without an override.
void BibStyleDlg::slotAdd() { qWarning("BibStyleDlg::slotAdd(): Not implemented yet"); }
void BibStyleDlg::slotRemove() { qWarning("BibStyleDlg::slotRemove(): Not implemented yet"); }
void BibStyleDlg::slotSort() { qWarning("BibStyleDlg::slotSort(): Not implemented yet"); }
void BibStyleDlg::slotScanDirs() { qWarning("BibStyleDlg::slotScanDirs(): Not implemented yet"); }
