/*
 * Fills in the custom markup form's slots. The rows of listBoxMain are the macro lines: setList()
 * fills them, getList() reads them back, and the slots add, edit, remove or append default rows.
 * Add and modify both go through askCommand(), and each treats an empty answer as no change.
 */
#include "markupdialog.h"

#include "listwidgets.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QWhatsThis>

// The dialog is created modeless; its owner decides how it is run.
MarkupDialog::MarkupDialog(QWidget *parent, const char *name)
    : MarkupDlg(parent, name, false, Qt::WindowFlags())
{
}

MarkupDialog::~MarkupDialog() = default;

void MarkupDialog::setList(const QStringList &list)
{
    listBoxMain->addItems(list);
}

QStringList MarkupDialog::getList() const
{
    return rowTexts(listBoxMain);
}

QString MarkupDialog::askCommand(const QString &caption, const QString &label,
                                 const QString &preset)
{
    bool ok = false;
    const QString text = QInputDialog::getText(this, caption, label, QLineEdit::Normal, preset, &ok);
    // A cancelled input and an accepted empty text both come back empty, so callers cannot tell
    // them apart.
    return ok ? text : QString();
}

void MarkupDialog::addItem()
{
    const QString command = askCommand(tr("New Macro"), tr("Enter new Command:"),
                                       QStringLiteral(R"(\newcommand*{}{})"));
    if (!command.isEmpty())
        listBoxMain->addItem(command);
}

void MarkupDialog::removeItem()
{
    // Only the current row goes, whatever else is selected.
    const int row = listBoxMain->currentRow();
    // currentRow() is -1 when the list has no current row, and then nothing is removed.
    if (row >= 0)
        delete listBoxMain->takeItem(row);
}

void MarkupDialog::modifyItem()
{
    const int row = listBoxMain->currentRow();
    if (row < 0)
        return;
    // A row can be deleted but not emptied.
    const QString command = askCommand(tr("Modify Macro"), tr("Enter Command:"),
                                       listBoxMain->item(row)->text());
    if (!command.isEmpty())
        listBoxMain->item(row)->setText(command);
}

void MarkupDialog::defaultEntries()
{
    struct Macro {
        const char *definition;
        const char *word;
        const char *use;
    };
    // Each definition is padded to 31 characters. For example, \newcommand*{\FigB}{fig.} has 25
    // characters and gets 6 spaces. Even the longest one, at 28 characters, still fits, so no
    // definition touches its comment.
    static const Macro macros[] = {
        {R"(\newcommand*{\FigB}{fig.})", "fig.", "as used in brackets"},
        {R"(\newcommand*{\FigT}{figure})", "figure", "as used in running text"},
        {R"(\newcommand*{\FigsT}{figures})", "figures", "(plural) in running text"},
        {R"(\newcommand*{\TabB}{tab.})", "tab.", "as used in brackets"},
        {R"(\newcommand*{\TabT}{table})", "table", "as used in running text"},
        {R"(\newcommand*{\TabsT}{tables})", "tables", "(plural) used in running text"},
    };
    // The comments line up: every "%" stands in column 32.
    for (const Macro &macro : macros)
        listBoxMain->addItem(QString::fromLatin1(macro.definition).leftJustified(31)
                             + QStringLiteral("% \"") + QLatin1String(macro.word)
                             + QStringLiteral("\" ") + QLatin1String(macro.use));
}

void MarkupDialog::whatsThis()
{
    // The next click on a widget shows that widget's help text instead of acting.
    QWhatsThis::enterWhatsThisMode();
}
