/*
 * Builds the main window form: loads the pictures, lets the generated UI code create the widgets,
 * gives actions and buttons their icons, puts the title and bibliography radio buttons into id
 * groups, resets texts and wires widget signals to slots. The constructor follows a fixed order:
 * setupUi() must run before any widget is touched, and languageChange() runs after it to clear
 * what the translation step fills in. The slots defined here only print a warning. They are
 * virtual, so connections made through them call the overrides that PagoraApp supplies for most of
 * them.
 */
#include "pagoramain.h"

#include "embeddedimages.h"

#include <QGroupBox>
#include <QIcon>
#include <QKeySequence>
#include <QLayout>
#include <QStatusBar>

PagoraMain::PagoraMain(QWidget *parent, const char *name, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    // The window always has a status bar, empty until someone writes to it.
    statusBar();

    // The pictures live in the library's resources, which a static library
    // has to register itself before the first lookup.
    initPagoraResources();
    // Each picture is loaded from the resources that were just registered; image0 and image1 serve
    // the two package buttons, image3 to image6 the actions.
    image0 = QPixmap(QStringLiteral(":/images/image0.png"));
    image1 = QPixmap(QStringLiteral(":/images/image1.png"));
    image3 = QPixmap(QStringLiteral(":/images/image3.png"));
    image4 = QPixmap(QStringLiteral(":/images/image4.png"));
    image5 = QPixmap(QStringLiteral(":/images/image5.png"));
    image6 = QPixmap(QStringLiteral(":/images/image6.png"));

    // Without a name, the window's object name falls back to the class name.
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("PagoraMain"));
    setupUi(this);

    // The icons can only be set here, once setupUi() has created the actions and buttons they
    // belong to.
    filePreviewAction->setIcon(QIcon(image3));
    fileSaveAsAction->setIcon(QIcon(image4));
    fileExitAction->setIcon(QIcon(image5));
    helpWhats_thisAction->setIcon(QIcon(image6));
    buttonPkgIns->setIcon(QIcon(image0));
    buttonPkgRem->setIcon(QIcon(image1));

    // The contents of a group box stay at its top when the box grows.
    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    // A group box without a layout is skipped, since there is no layout to align.
    for (QGroupBox *box : boxes) {
        if (box->layout())
            box->layout()->setAlignment(Qt::AlignTop);
    }

    // The ids are the stored values of the two choices. "Extended titles"
    // shares id 0 with "None" and comes after it, so setting id 0 always
    // checks "None".
    titleButtons = new QButtonGroup(buttonGroupTitle);
    titleButtons->addButton(radioButtonNTitle, 0);
    titleButtons->addButton(radioButtonTitle, 1);
    titleButtons->addButton(radioButtonPTitle, 2);
    titleButtons->addButton(radioButtonETitle, 0);
    titleButtons->addButton(radioButtonCTitle, 3);

    // Id 0 is the BibTeX choice and id 1 the inline bibliography; these ids are what the settings
    // store keeps for this group.
    bibOptButtons = new QButtonGroup(buttonGroupBibOpt);
    bibOptButtons->addButton(radioButtonBibtex, 0);
    bibOptButtons->addButton(radioButtonThebib, 1);

    // Runs after setupUi() so that its resets override the texts and indexes the translation step
    // has just set.
    languageChange();
    // The starting size only grows, never shrinks below what the layout needs. For example, a
    // minimum hint of 650×500 gives 650×586.
    resize(QSize(601, 586).expandedTo(minimumSizeHint()));

    connect(fileExitAction, &QAction::triggered, this, &QWidget::close);
    connect(buttonCancel, &QAbstractButton::clicked, this, &QWidget::close);
    connect(pushButtonBibEdit, &QAbstractButton::clicked, this, &PagoraMain::editBibStyles);
    connect(pushButtonEditMarkup, &QAbstractButton::clicked, this, &PagoraMain::editCustomMarkup);
    connect(pushButtonETitle, &QAbstractButton::clicked, this, &PagoraMain::extendedTitles);
    connect(filePreviewAction, &QAction::triggered, this, &PagoraMain::filePreview);
    connect(fileSaveAsAction, &QAction::triggered, this, &PagoraMain::fileSaveAs);
    // The Ok button and the Save As action both end in fileSaveAs().
    connect(buttonOk, &QAbstractButton::clicked, this, &PagoraMain::fileSaveAs);
    connect(pushButtonScrhOptions, &QAbstractButton::clicked, this, &PagoraMain::headingsOptions);
    connect(helpAboutAction, &QAction::triggered, this, &PagoraMain::helpAbout);
    connect(helpContentsAction, &QAction::triggered, this, &PagoraMain::helpContents);
    connect(helpIndexAction, &QAction::triggered, this, &PagoraMain::helpIndex);
    // Only a choice by the user emits activated(); the spin boxes follow
    // changes made from code as well.
    connect(comboBoxPaper, &QComboBox::activated, this, &PagoraMain::marginChanged);
    connect(spinBoxDiv, &QSpinBox::valueChanged, this, &PagoraMain::marginChanged);
    connect(spinBoxBcor, &QSpinBox::valueChanged, this, &PagoraMain::marginChanged);
    connect(buttonPkgAdd, &QAbstractButton::clicked, this, &PagoraMain::pkgAdd);
    connect(pushButtonPkgClear, &QAbstractButton::clicked, this, &PagoraMain::pkgClear);
    connect(buttonPkgDel, &QAbstractButton::clicked, this, &PagoraMain::pkgDel);
    connect(buttonPkgIns, &QAbstractButton::clicked, this, &PagoraMain::pkgIns);
    connect(buttonPkgRem, &QAbstractButton::clicked, this, &PagoraMain::pkgRem);
    connect(pushButtonPkgSort, &QAbstractButton::clicked, this, &PagoraMain::pkgSort);
    connect(editPreferencesAction, &QAction::triggered, this, &PagoraMain::preferences);
    // The row of the page selector is the index of the page shown in the stack, so both must list
    // the pages in the same order.
    connect(listBox, &QListWidget::currentRowChanged, widgetStack, &QStackedWidget::setCurrentIndex);
    connect(buttonBibDb, &QAbstractButton::clicked, this, &PagoraMain::selectBibDb);
    // These connections keep each dependent widget enabled exactly while its check box or radio
    // button is on; they act only on changes, not on the starting state.
    connect(checkBoxStaticDate, &QAbstractButton::toggled, dateEdit, &QWidget::setEnabled);
    connect(radioButtonBibtex, &QAbstractButton::toggled, groupBoxBibtex, &QWidget::setEnabled);
    connect(radioButtonETitle, &QAbstractButton::toggled, pushButtonETitle, &QWidget::setEnabled);
    connect(checkBoxToc, &QAbstractButton::toggled, groupBoxToc, &QWidget::setEnabled);
    connect(checkBoxBiblio, &QAbstractButton::toggled, frameBibtex, &QWidget::setEnabled);
    // Like the paper box, the page style box reports only user choices, passing the chosen index
    // as the page style.
    connect(comboBoxPageStyle, &QComboBox::activated, this, &PagoraMain::slotShowScrhOptions);
    connect(checkBoxKoma, &QAbstractButton::toggled, this, &PagoraMain::toggleKoma);
    connect(statusbarAction, &QAction::toggled, this, &PagoraMain::toggleStatusbar);
    connect(toolbarAction, &QAction::toggled, this, &PagoraMain::toggleToolbar);
    connect(helpWhats_thisAction, &QAction::triggered, this, &PagoraMain::whatsThis);
    connect(comboBoxDuplex, &QComboBox::activated, this, &PagoraMain::updatePreview);
    connect(comboBoxOrient, &QComboBox::activated, this, &PagoraMain::updatePreview);
    // After marginChanged(): the drawing is refreshed once the read-outs are.
    connect(comboBoxPaper, &QComboBox::activated, this, &PagoraMain::updatePreview);
}

PagoraMain::~PagoraMain() = default;

void PagoraMain::languageChange()
{
    // retranslateUi() puts back every designer text, which is why the resets below must come after
    // it.
    retranslateUi(this);

    // The page selector starts without a current page.
    listBox->setCurrentRow(-1);

    // The title and author fields start empty whatever text the form holds.
    textEditTitle->setPlainText(QString());
    lineEditAuthor->setText(QString());
    spinBoxFpf->setSuffix(QString());
    buttonPkgIns->setText(QString());
    buttonPkgRem->setText(QString());
    // Each index is set only if the box has that many entries, so an empty or shorter box is left
    // alone.
    if (comboBoxClass->count() > 0)
        comboBoxClass->setCurrentIndex(0);
    if (comboBoxHeadingSize->count() > 1)
        comboBoxHeadingSize->setCurrentIndex(1);

    // Ctrl+P for the preview is the window's only action shortcut.
    for (QAction *action : {fileSaveAsAction, fileExitAction, helpContentsAction,
                            helpIndexAction, helpAboutAction})
        action->setShortcut(QKeySequence());
}

// Defines a slot whose body only warns; the stringized signature names the slot in the message.
#define PAGORA_STUB(signature) \
    void PagoraMain::signature { qWarning("PagoraMain::" #signature ": Not implemented yet"); }

PAGORA_STUB(filePreview())
PAGORA_STUB(fileSaveAs())
PAGORA_STUB(helpIndex())
PAGORA_STUB(helpContents())
PAGORA_STUB(helpAbout())
PAGORA_STUB(headingsOptions())
void PagoraMain::slotShowScrhOptions(int) { qWarning("PagoraMain::slotShowScrhOptions(int): Not implemented yet"); }
PAGORA_STUB(marginChanged())
PAGORA_STUB(pkgAdd())
PAGORA_STUB(pkgIns())
PAGORA_STUB(pkgDel())
PAGORA_STUB(pkgRem())
PAGORA_STUB(pkgClear())
PAGORA_STUB(pkgSort())
PAGORA_STUB(preferences())
PAGORA_STUB(selectBibDb())
PAGORA_STUB(editBibStyles())
void PagoraMain::toggleStatusbar(bool) { qWarning("PagoraMain::toggleStatusbar(bool): Not implemented yet"); }
void PagoraMain::toggleToolbar(bool) { qWarning("PagoraMain::toggleToolbar(bool): Not implemented yet"); }
PAGORA_STUB(whatsThis())
PAGORA_STUB(extendedTitles())
void PagoraMain::toggleKoma(bool) { qWarning("PagoraMain::toggleKoma(bool): Not implemented yet"); }
PAGORA_STUB(editCustomMarkup())
PAGORA_STUB(updatePreview())
