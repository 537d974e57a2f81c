/*
 * Builds the preferences form from its generated layout, always makes it modal, and connects the
 * buttons, lists, spin box and tool buttons to virtual slots. Every slot here only prints a
 * warning. Because the connections name virtual functions, a subclass's overrides are the ones
 * that run. languageChange() runs after setupUi(), since it changes widgets that setupUi()
 * creates.
 */
#include "settingsdlg.h"

#include <QKeySequence>

// The form is always modal, whatever the caller asks for.
SettingsDlg::SettingsDlg(QWidget *parent, const char *name, bool, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("SettingsDlg"));
    setupUi(this);
    setModal(true);
    // Must follow setupUi(); before it the buttons whose shortcuts it clears do not exist yet.
    languageChange();
    // The fixed size grows to the layout's minimum wherever that is larger.
    resize(QSize(469, 425).expandedTo(minimumSizeHint()));

    connect(buttonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Each list's selection change goes to its own slot, so refilling a list or setting its
    // current row fires that slot as well.
    connect(listBoxFamily, &QListWidget::itemSelectionChanged, this, &SettingsDlg::familyChanged);
    connect(listBoxStyles, &QListWidget::itemSelectionChanged, this, &SettingsDlg::stylesChanged);
    connect(listBoxPsize, &QListWidget::itemSelectionChanged, this, &SettingsDlg::newSize);
    // valueChanged fires on every change of the value, whether typed, stepped or set from code.
    connect(spinBoxPsize, &QSpinBox::valueChanged, this, &SettingsDlg::sizeChanged);
    connect(pushButtonSaveAll, &QPushButton::clicked, this, &SettingsDlg::allSaved);
    connect(buttonWorkingDir, &QToolButton::clicked, this, &SettingsDlg::wdChanged);
    connect(buttonTexDir, &QToolButton::clicked, this, &SettingsDlg::tdChanged);
    connect(buttonLTexDir, &QToolButton::clicked, this, &SettingsDlg::ltdChanged);
}

SettingsDlg::~SettingsDlg() = default;

void SettingsDlg::languageChange()
{
    retranslateUi(this);
    // The letters stay underlined, but Alt+O and Alt+C do nothing here;
    // Return and Escape still work as in every dialog.
    buttonOk->setShortcut(QKeySequence());
    buttonCancel->setShortcut(QKeySequence());
}

// These bodies run only when no subclass overrides the slot.
void SettingsDlg::familyChanged() { qWarning("SettingsDlg::familyChanged(): Not implemented yet"); }
void SettingsDlg::stylesChanged() { qWarning("SettingsDlg::stylesChanged(): Not implemented yet"); }
void SettingsDlg::sizeChanged() { qWarning("SettingsDlg::sizeChanged(): Not implemented yet"); }
void SettingsDlg::newSize() { qWarning("SettingsDlg::newSize(): Not implemented yet"); }
void SettingsDlg::wdChanged() { qWarning("SettingsDlg::wdChanged(): Not implemented yet"); }
void SettingsDlg::allSaved() { qWarning("SettingsDlg::allSaved(): Not implemented yet"); }
void SettingsDlg::tdChanged() { qWarning("SettingsDlg::tdChanged(): Not implemented yet"); }
void SettingsDlg::ltdChanged() { qWarning("SettingsDlg::ltdChanged(): Not implemented yet"); }
