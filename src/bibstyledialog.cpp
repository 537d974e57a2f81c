/*
 * Adds the behaviour of the bibliography styles dialog to its form: typing names, removing rows
 * after a question, a locale-aware sort that flips direction on each click, and a scan of the two
 * TeX trees for bst files. The scan goes through clickScan and scanTexTree, which share the
 * scanning flag with reject(). Each hit is emitted as styleFound(), and the constructor connects
 * that signal to insertStyle(), which adds the row.
 */
#include "bibstyledialog.h"

#include "listwidgets.h"
#include "question.h"
#include "texscan.h"

#include <QDebug>
#include <QList>

#include <algorithm>

BibStyleDialog::BibStyleDialog(QWidget *parent, const char *name)
    : BibStyleDlg(parent, name, false, Qt::WindowFlags())
{
    // This connection is how every hit from searchFiles() arrives as a new row.
    connect(this, &BibStyleDialog::styleFound, this, &BibStyleDialog::insertStyle);
}

BibStyleDialog::~BibStyleDialog() = default;

void BibStyleDialog::setDirs(const QString &texDir, const QString &localTexDir)
{
    this->texDir = texDir;
    this->localTexDir = localTexDir;
    qDebug().noquote() << QStringLiteral("Directory set to: ") + texDir;
    qDebug().noquote() << QStringLiteral("Local directory set to: ") + localTexDir;
}

void BibStyleDialog::insertStyle(const QString &name)
{
    listBox->addItem(name);
}

void BibStyleDialog::slotAdd()
{
    // Taken as typed, blanks and duplicates included.
    if (lineEdit->text().isEmpty())
        return;
    listBox->addItem(lineEdit->text());
    lineEdit->clear();
}

void BibStyleDialog::slotRemove()
{
    if (!askYesNo(this, QMessageBox::Information, tr("Clear items"),
                  tr("Do you want to clear\nthe selected items?"), tr("&Yes"), tr("&No")))
        return;
    removeSelectedRows(listBox);
}

void BibStyleDialog::slotSort()
{
    // QListWidget::sortItems() compares code units; style names are sorted
    // the way the user's locale collates them. The items are moved, not
    // copied, and keep their selection and the current row.
    struct Row {
        QListWidgetItem *item;
        bool selected;
    };
    // Kept as a pointer, because takeItem() hands the item back without deleting it, so the item
    // survives and is put back below.
    const QListWidgetItem *current = listBox->currentItem();
    QList<Row> rows;
    while (listBox->count() > 0) {
        QListWidgetItem *item = listBox->item(0);
        rows.append({item, item->isSelected()});
        // The item is detached, not deleted, so the pointers stored in rows stay valid until
        // addItem() takes them back.
        listBox->takeItem(0);
    }

    const bool ascending = sortAscending;
    // stable_sort keeps names that collate equal, such as two identical entries, in their old
    // order.
    std::stable_sort(rows.begin(), rows.end(), [ascending](const Row &a, const Row &b) {
        const int order = QString::localeAwareCompare(a.item->text(), b.item->text());
        return ascending ? order < 0 : order > 0;
    });

    for (const Row &row : rows) {
        listBox->addItem(row.item);
        // The selection is restored only once the item is back in the list.
        row.item->setSelected(row.selected);
    }
    // NoUpdate moves the current row without touching the selection that was just restored.
    if (current)
        listBox->setCurrentItem(const_cast<QListWidgetItem *>(current),
                                QItemSelectionModel::NoUpdate);
    // The next click sorts the other way: ascending, then descending, then ascending again.
    sortAscending = !sortAscending;
}

void BibStyleDialog::slotScanDirs()
{
    qDebug("slotScan");
    clickScan(scanning,
              {pushButtonScan, buttonOk, buttonCancel, textLabelStatus, textLabelDir, listBox},
              {tr("Abort"), tr("Scanning..."), tr("Scan"),
               tr("No TeX directory is set in the preferences.")},
              texDir, localTexDir, [this](const QString &dir) { searchFiles(dir); },
              [] { qDebug("Entering search function"); });
}

void BibStyleDialog::reject()
{
    if (!scanTakesReject(scanning, pushButtonScan))
        BibStyleDlg::reject();
}

void BibStyleDialog::searchFiles(const QString &dir)
{
    // Every hit with the bst suffix is passed on as styleFound(), so insertStyle() adds it as a
    // row.
    scanTexTree(dir, QStringLiteral("bst"), scanning, textLabelDir,
                [this](const QString &name) { emit styleFound(name); });
}
