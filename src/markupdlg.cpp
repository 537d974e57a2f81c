/*
 * Builds the custom markup form from the Designer layout and wires its buttons to virtual slots.
 * The constructor order matters: the picture is loaded and setupUi() creates the widgets before
 * they are touched, and languageChange() runs after setupUi(). The base slots only print a
 * warning, so the form does nothing useful until a subclass overrides them.
 */
#include "markupdlg.h"

#include "embeddedimages.h"

#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

MarkupDlg::MarkupDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    image0 = QPixmap::fromImage(qembed_findImage(QStringLiteral("markupwhatsthis")));
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("MarkupDlg"));
    setModal(modal);
    // The widgets used in the rest of the constructor exist only after this call.
    setupUi(this);
    toolButton1->setIcon(QIcon(image0));
    // This call must come after setupUi: retranslating restores the button's text, which
    // languageChange then clears again.
    languageChange();
    // The default size grows to the layout's minimum where the layout needs more room.
    resize(QSize(377, 293).expandedTo(minimumSizeHint()));

    connect(buttonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // These connections name virtual functions, so each click calls the subclass's override.
    connect(buttonDelete, &QPushButton::clicked, this, &MarkupDlg::removeItem);
    connect(buttonAdd, &QPushButton::clicked, this, &MarkupDlg::addItem);
    connect(listBoxMain, &QListWidget::itemDoubleClicked, this, &MarkupDlg::modifyItem);
    connect(buttonStd, &QPushButton::clicked, this, &MarkupDlg::defaultEntries);
    connect(toolButton1, &QToolButton::clicked, this, &MarkupDlg::whatsThis);
}

MarkupDlg::~MarkupDlg() = default;

void MarkupDlg::languageChange()
{
    retranslateUi(this);
    // The button shows only its picture.
    toolButton1->setText(QString());
}

void MarkupDlg::removeItem() { qWarning("MarkupDlg::removeItem(): Not implemented yet"); }
void MarkupDlg::addItem() { qWarning("MarkupDlg::addItem(): Not implemented yet"); }
void MarkupDlg::modifyItem() { qWarning("MarkupDlg::modifyItem(): Not implemented yet"); }
void MarkupDlg::defaultEntries() { qWarning("MarkupDlg::defaultEntries(): Not implemented yet"); }
void MarkupDlg::whatsThis() { qWarning("MarkupDlg::whatsThis(): Not implemented yet"); }
