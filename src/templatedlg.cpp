/*
 * Builds the template manager form from its generated UI, sizes the splitter panes and the
 * Parameter/Value columns, and wires the buttons and the list's double-click and current-row
 * signals to virtual slots. The slots here only log a warning; a subclass overriding them supplies
 * the behaviour.
 */
#include "templatedlg.h"

#include <QHeaderView>

TemplateDlg::TemplateDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("TemplateDlg"));
    setModal(modal);
    setupUi(this);

    // The names need less room than the Parameter/Value rows.
    splitter1->setStretchFactor(0, 1);
    splitter1->setStretchFactor(1, 2);
    // Both columns as wide as their widest entry; long values scroll.
    listView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Sets the header's sort column and order, which the view sorts by again whenever sorting is
    // switched back on.
    listView->sortByColumn(0, Qt::AscendingOrder);

    // The texts go in before the resize, so that minimumSizeHint measures the translated captions.
    languageChange();
    resize(QSize(475, 380).expandedTo(minimumSizeHint()));

    connect(buttonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // qOverload picks one of the two rename slots; a pointer to a virtual member calls the
    // override, so a subclass's version runs.
    connect(buttonRename, &QPushButton::clicked, this, qOverload<>(&TemplateDlg::rename));
    connect(buttonRemove, &QPushButton::clicked, this, &TemplateDlg::remove);
    connect(listBoxTemplates, &QListWidget::itemDoubleClicked, this,
            qOverload<QListWidgetItem *>(&TemplateDlg::rename));
    connect(listBoxTemplates, &QListWidget::currentItemChanged, this,
            &TemplateDlg::currentItemChanged);
}

TemplateDlg::~TemplateDlg() = default;

void TemplateDlg::languageChange()
{
    // Sets the caption, the button texts with their Alt shortcuts and the
    // column headers.
    retranslateUi(this);
}

void TemplateDlg::rename()
{
    qWarning("TemplateDlg::rename(): Not implemented yet");
}

void TemplateDlg::remove()
{
    qWarning("TemplateDlg::remove(): Not implemented yet");
}

void TemplateDlg::rename(QListWidgetItem *)
{
    qWarning("TemplateDlg::rename(QListBoxItem*): Not implemented yet");
}

void TemplateDlg::currentItemChanged(QListWidgetItem *)
{
    qWarning("TemplateDlg::currentItemChanged(QListBoxItem*): Not implemented yet");
}
