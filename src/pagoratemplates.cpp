// The Templates menu of the main window: saving the current options under a
// name, applying a saved set and running the template manager.

#include "pagora.h"

#include "buttongroup.h"
#include "editortext.h"
#include "listwidgets.h"
#include "question.h"
#include "rundialog.h"
#include "templatedialog.h"
#include "templatenames.h"

#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <functional>
#include <memory>
#include <vector>

namespace {

// How one template member reaches the window and comes back from it.
// Applying a template runs the table from top to bottom; a binding without
// `apply` is saved but not applied.
struct Binding {
    std::function<void(const Template &)> apply;
    std::function<void(Template &)> save;
};

// A stored package or style list of no names reads back as one empty entry;
// the window never shows an empty name (an empty loaded package would become
// "\usepackage{}" in every document).
QStringList namesOnly(const QStringList &list)
{
    QStringList names;
    for (const QString &name : list) {
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

// Where the entry at `index` of the list stands once the empty names are
// left out; -1 when it is empty or not in the list.
int indexAmongNames(const QStringList &list, int index)
{
    if (index < 0 || index >= list.size() || list.at(index).isEmpty())
        return -1;
    int position = 0;
    for (int i = 0; i < index; ++i) {
        if (!list.at(i).isEmpty())
            ++position;
    }
    return position;
}

Binding check(bool Template::*member, QCheckBox *box)
{
    return {[=](const Template &t) { box->setChecked(t.*member); },
            [=](Template &t) { t.*member = box->isChecked(); }};
}

// An index the box does not have leaves its current item as it is.
Binding combo(int Template::*member, QComboBox *box)
{
    return {[=](const Template &t) { setComboIndex(box, t.*member); },
            [=](Template &t) { t.*member = box->currentIndex(); }};
}

// The spin box brings the value into its own range.
Binding spin(int Template::*member, QSpinBox *box)
{
    return {[=](const Template &t) { box->setValue(t.*member); },
            [=](Template &t) { t.*member = box->value(); }};
}

// An id that no button has leaves the group as it is.
Binding group(int Template::*member, QButtonGroup *buttons)
{
    return {[=](const Template &t) { setButton(buttons, t.*member); },
            [=](Template &t) { t.*member = buttons->checkedId(); }};
}

Binding line(QString Template::*member, QLineEdit *edit)
{
    return {[=](const Template &t) { edit->setText(t.*member); },
            [=](Template &t) { t.*member = edit->text(); }};
}

// A text the window keeps beside its widgets.
Binding copy(QString Template::*member, QString *kept)
{
    return {[=](const Template &t) { *kept = t.*member; },
            [=](Template &t) { t.*member = *kept; }};
}

} // namespace

// The table of bindings, in the order in which applying writes the window.
// That order matters: the check boxes and spin boxes emit their signals as
// they change, so the KOMA switch sees the new document class and the
// margins see the new paper, orientation and sides.
struct PagoraApp::TemplateTable {
    static std::vector<Binding> of(PagoraApp &w)
    {
        return {
            {[&w](const Template &t) { w.textEditTitle->setPlainText(t.title); },
             [&w](Template &t) { t.title = editorText(w.textEditTitle); }},
            line(&Template::author, w.lineEditAuthor),
            // A date that a damaged store could not give leaves the field as
            // it is (the field cannot show "no date").
            {[&w](const Template &t) { w.dateEdit->setDate(t.date); },
             [&w](Template &t) { t.date = w.dateEdit->date(); }},
            check(&Template::staticDate, w.checkBoxStaticDate),

            combo(&Template::docClass, w.comboBoxClass),
            combo(&Template::paperSize, w.comboBoxPaper),
            combo(&Template::fontSize, w.comboBoxFontSize),
            combo(&Template::fontFamily, w.comboBoxFontFam),
            combo(&Template::outputFormat, w.comboBoxOutputFormat),
            combo(&Template::encoding, w.comboBoxEncoding),
            combo(&Template::language, w.comboBoxLang),

            check(&Template::useKoma, w.checkBoxKoma),
            check(&Template::useCustomMarkup, w.checkBoxMarkups),
            // The macros themselves go with the template but stay the
            // window's own when it is applied.
            {nullptr, [&w](Template &t) { t.customMarkup = w.customMarkup; }},

            // "Extended titles" shares the id 0 with "None", so it comes
            // back as "None".
            group(&Template::titlePage, w.titleButtons),

            copy(&Template::titleHead, &w.titleHead),
            copy(&Template::subject, &w.subject),
            copy(&Template::publisher, &w.publisher),
            copy(&Template::acknowledgment, &w.acknowledgment),
            copy(&Template::extraTitle, &w.extraTitle),
            copy(&Template::dedication, &w.dedication),
            copy(&Template::backsideTop, &w.backsideTop),
            copy(&Template::backsideBottom, &w.backsideBottom),

            combo(&Template::duplex, w.comboBoxDuplex),
            combo(&Template::columns, w.comboBoxColumns),
            combo(&Template::orientation, w.comboBoxOrient),
            combo(&Template::lineSpacing, w.comboBoxLSpacing),
            combo(&Template::pageStyle, w.comboBoxPageStyle),
            spin(&Template::floatPageFraction, w.spinBoxFpf),

            check(&Template::sloppy, w.checkBoxSloppy),
            check(&Template::toc, w.checkBoxToc),
            check(&Template::lof, w.checkBoxLof),
            check(&Template::lot, w.checkBoxLot),
            check(&Template::index, w.checkBoxIndex),
            check(&Template::bibliography, w.checkBoxBiblio),
            check(&Template::listsToToc, w.checkBoxListsToc),
            check(&Template::indexToToc, w.checkBoxIdxToc),
            check(&Template::bibToToc, w.checkBoxBibToc),

            spin(&Template::tocDepth, w.spinBoxTocDepth),
            spin(&Template::div, w.spinBoxDiv),
            spin(&Template::bcor, w.spinBoxBcor),
            combo(&Template::headingSize, w.comboBoxHeadingSize),
            combo(&Template::captions, w.comboBoxKCaptions),

            {[&w](const Template &t) {
                 w.comboBoxBibSty->clear();
                 w.comboBoxBibSty->addItems(namesOnly(t.bibStyles));
             },
             [&w](Template &t) { t.bibStyles = itemTexts(w.comboBoxBibSty); }},
            group(&Template::bibType, w.bibOptButtons),
            // An empty style box has no current item; its index is kept as
            // 0, as the settings store keeps it.
            {[&w](const Template &t) {
                 setComboIndex(w.comboBoxBibSty, indexAmongNames(t.bibStyles, t.bibStyle));
             },
             [&w](Template &t) { t.bibStyle = qMax(0, w.comboBoxBibSty->currentIndex()); }},
            line(&Template::bibDatabase, w.lineEditBibDb),

            {[&w](const Template &t) {
                 w.listBoxPkgAvail->clear();
                 w.listBoxPkgLoad->clear();
                 w.listBoxPkgAvail->addItems(namesOnly(t.availablePackages));
                 w.listBoxPkgLoad->addItems(namesOnly(t.loadedPackages));
             },
             [&w](Template &t) {
                 t.availablePackages = rowTexts(w.listBoxPkgAvail);
                 t.loadedPackages = rowTexts(w.listBoxPkgLoad);
             }},
        };
    }
};

void PagoraApp::updateTemplates()
{
    // This runs from the triggered() of one of these actions, so they are
    // deleted only once that call has returned.
    const QList<QAction *> old = templatesMenu->actions();
    for (QAction *action : old) {
        templatesMenu->removeAction(action);
        action->deleteLater();
    }

    templatesMenu->addAction(tr("Save Template"), this, &PagoraApp::saveTemplate);
    templatesMenu->addAction(tr("Manage Templates"), this, &PagoraApp::manageTemplates);
    if (templates.isEmpty())
        return;

    templatesMenu->addSeparator();
    for (int i = 0; i < templates.size(); ++i) {
        // The name as it is: it is the user's text, not the program's.
        QAction *action = templatesMenu->addAction(templates.at(i).name);
        action->setData(i);
        connect(action, &QAction::triggered, this, [this, i] { setTemplate(i); });
    }
}

void PagoraApp::saveTemplate()
{
    QString typed;
    int replaced = -1;
    for (;;) {
        bool ok = false;
        typed = QInputDialog::getText(this, tr("New Template"), tr("Name of the Template:"),
                                      QLineEdit::Normal, typed, &ok);
        // A name of nothing but "/" has no key in the settings store.
        if (!ok || templateKey(typed).isEmpty())
            return;

        // The store keeps one entry per name, so a second template of the
        // same name would replace the first at the next start.
        replaced = findTemplate(templates, typed);
        if (replaced < 0)
            break;
        if (askYesNo(this, QMessageBox::Question, tr("Save Template"),
                     tr("A template named \"%1\" exists.\nDo you want to replace it?")
                         .arg(templates.at(replaced).name),
                     tr("&Yes"), tr("&No")))
            break;
    }

    // A replaced template keeps its place and its own spelling of the name.
    Template saved(replaced < 0 ? typed : templates.at(replaced).name);
    for (const Binding &binding : TemplateTable::of(*this))
        binding.save(saved);

    if (replaced < 0)
        templates.append(saved);
    else
        templates[replaced] = saved;
    updateTemplates();
}

void PagoraApp::setTemplate(int index)
{
    if (index < 0 || index >= templates.size())
        return;

    const Template &applied = templates.at(index);
    for (const Binding &binding : TemplateTable::of(*this)) {
        if (binding.apply)
            binding.apply(applied);
    }
    // A combo box set by the program emits no activated(), so the page-style
    // options and the type-area drawing are brought to the new values here,
    // once the whole template is in.
    slotShowScrhOptions(comboBoxPageStyle->currentIndex());
    updatePreview();
}

void PagoraApp::manageTemplates()
{
    auto dialog = std::make_unique<TemplateDialog>();
    dialog->setTemplates(templates);
    runDialog(std::move(dialog), [this](TemplateDialog &accepted) {
        templates = accepted.getTemplates();
    });
    updateTemplates();
}
