#include "templatedialog.h"

#include "templatenames.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QTreeWidgetItem>

namespace {

// A Parameter/Value row that sorts by the locale's collation, as users read
// the names, rather than by character codes.
class ParameterItem : public QTreeWidgetItem
{
public:
    ParameterItem(const QString &label, const QString &value)
        : QTreeWidgetItem(QStringList{label, value})
    {
    }

    bool operator<(const QTreeWidgetItem &other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return QString::localeAwareCompare(text(column), other.text(column)) < 0;
    }
};

} // namespace

TemplateDialog::TemplateDialog(QWidget *parent, const char *name)
    : TemplateDlg(parent, name, false, Qt::WindowFlags())
{
}

TemplateDialog::~TemplateDialog() = default;

void TemplateDialog::setTemplates(const QList<Template> &list)
{
    for (const Template &t : list) {
        templates.append(t);
        listBoxTemplates->addItem(t.name);
    }
}

const QList<Template> &TemplateDialog::getTemplates() const
{
    return templates;
}

QListWidgetItem *TemplateDialog::selectedRow() const
{
    const QList<QListWidgetItem *> selected = listBoxTemplates->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

int TemplateDialog::templateIndex(QListWidgetItem *item) const
{
    const int i = item ? listBoxTemplates->row(item) : -1;
    return i < templates.size() ? i : -1;
}

void TemplateDialog::showTemplate(int i)
{
    const QStringList stored = templates.at(i).writeToStringList();
    QList<QTreeWidgetItem *> rows;
    for (int pair = 0; pair + 1 < stored.size(); pair += 2)
        rows << new ParameterItem(stored.at(pair), stored.at(pair + 1));

    // Filled unsorted, then sorted once by the column the header shows.
    listView->setSortingEnabled(false);
    listView->clear();
    listView->addTopLevelItems(rows);
    listView->setSortingEnabled(true);
}

void TemplateDialog::currentItemChanged(QListWidgetItem *item)
{
    const int i = templateIndex(item);
    if (i >= 0)
        showTemplate(i);
}

void TemplateDialog::rename()
{
    rename(selectedRow());
}

void TemplateDialog::rename(QListWidgetItem *item)
{
    const int i = templateIndex(item);
    if (i < 0)
        return;

    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Rename Template"), tr("Enter new Name:"),
                                               QLineEdit::Normal, item->text(), &ok);
    // A name of nothing but "/" has no key in the settings store.
    if (!ok || templateKey(name).isEmpty())
        return;

    // The store keeps one entry per name: a second template of that name
    // would replace the other one at the next start.
    const int other = findTemplate(templates, name, i);
    if (other >= 0) {
        QMessageBox::warning(this, tr("Rename Template"),
                             tr("A template named \"%1\" exists already.")
                                 .arg(templates.at(other).name));
        return;
    }

    templates[i].name = name;
    item->setText(name);
    listBoxTemplates->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    showTemplate(i);
}

void TemplateDialog::remove()
{
    const int i = templateIndex(selectedRow());
    if (i < 0)
        return;

    templates.removeAt(i);
    delete listBoxTemplates->takeItem(i);
    if (templates.isEmpty()) {
        listView->clear();
        return;
    }

    // The row that took its place, or the one before when it was the last,
    // becomes current; nothing is selected, so a second Remove does nothing
    // until the user picks a row.
    const int next = qMin(i, int(templates.size()) - 1);
    listBoxTemplates->setCurrentRow(next, QItemSelectionModel::NoUpdate);
    listBoxTemplates->clearSelection();
    showTemplate(next);
}
