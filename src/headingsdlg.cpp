/*
 * Sets up the header and footer form. It builds the form, forces it to be modal, fills the 18
 * place boxes with the four place codes, and ties the visibility of each separator line to its
 * check box. placeBoxes() fixes the one order that both the filling of items and HeadingsDialog
 * follow. The two slots only warn until a subclass overrides them.
 */
#include "headingsdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>

// The form is always modal, whatever the caller asks for.
HeadingsDlg::HeadingsDlg(QWidget *parent, const char *name, bool, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("HeadingsDlg"));
    setupUi(this);
    // Set after setupUi(), so this setting is the one that holds.
    setModal(true);
    // Fills the place boxes that setupUi() has just made.
    languageChange();
    // The size is at least 466 by 333, and larger if the layout's minimum hint asks for more.
    resize(QSize(466, 333).expandedTo(minimumSizeHint()));

    // Each separator line is shown exactly while its check box is checked.
    connect(pushButtonClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(checkBoxHsl, &QCheckBox::toggled, line1, &QWidget::setVisible);
    connect(checkBoxFsl, &QCheckBox::toggled, line2, &QWidget::setVisible);
    connect(pushButtonReset, &QPushButton::clicked, this, &HeadingsDlg::slotReset);
    connect(checkBoxFslD, &QCheckBox::toggled, lineFd, &QWidget::setVisible);
    connect(checkBoxHslD, &QCheckBox::toggled, lineHd, &QWidget::setVisible);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttonClear, &QPushButton::clicked, this, &HeadingsDlg::slotClear);
}

HeadingsDlg::~HeadingsDlg() = default;

// This order decides which box each options entry lands in, so reordering it shifts saved settings
// to other places.
std::array<QComboBox *, 18> HeadingsDlg::placeBoxes() const
{
    return {comboBoxLeh, comboBoxCeh, comboBoxReh, comboBoxLoh, comboBoxCoh, comboBoxRoh,
            comboBoxLef, comboBoxCef, comboBoxRef, comboBoxLof, comboBoxCof, comboBoxRof,
            comboBoxIh,  comboBoxCh,  comboBoxOh,  comboBoxIf,  comboBoxCf,  comboBoxOf};
}

void HeadingsDlg::languageChange()
{
    retranslateUi(this);
    // An item's index is its place code, so the four items keep this order.
    for (QComboBox *box : placeBoxes()) {
        // Cleared first, so that a repeated language change still leaves four items and not eight.
        box->clear();
        box->addItem(tr("<no change>"));
        box->addItem(tr("<empty>"));
        box->addItem(tr("\\pagemark"));
        box->addItem(tr("\\headmark"));
    }
}

// These are reached only when a subclass does not override them.
void HeadingsDlg::slotReset() { qWarning("HeadingsDlg::slotReset(): Not implemented yet"); }
void HeadingsDlg::slotClear() { qWarning("HeadingsDlg::slotClear(): Not implemented yet"); }
