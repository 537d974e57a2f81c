/*
 * Puts the options list into the form and reads it back out. setOptions() maps entries 0 and 1 to
 * both pages' separator boxes and entries 2 to 19 to the place boxes, in placeBoxes() order.
 * getOptions() writes them back the same way, taking the switches from the page chosen by
 * setTwoside(). Restore and Clear both ask for confirmation first through askYesNo.
 */
#include "headingsdialog.h"

#include "question.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>

HeadingsDialog::HeadingsDialog(QWidget *parent, const char *name)
    : HeadingsDlg(parent, name, false, Qt::WindowFlags())
{
}

HeadingsDialog::~HeadingsDialog() = default;

void HeadingsDialog::setTwoside(bool on)
{
    twoside = on;
    // Page 1 of the stack holds the two-sided layout and page 0 the one-sided layout.
    widgetStack->setCurrentIndex(on ? 1 : 0);
    setWindowTitle(on ? QStringLiteral("Scrpage2 Headings (twoside)")
                      : QStringLiteral("Scrpage2 Headings (oneside)"));
}

void HeadingsDialog::setOptions(const QStringList &options)
{
    initialOptions = options;

    const auto boxes = placeBoxes();
    // A shorter list leaves the remaining boxes as they are, and entries past 20 are ignored; for
    // example, 5 entries set the two switches and the first three place boxes.
    const int count = qMin(int(options.size()), 20);
    for (int entry = 0; entry < count; ++entry) {
        // Anything that is not a code from 0 to 3 counts as 0.
        int code = options.at(entry).toInt();
        if (code < 0 || code > 3)
            code = 0;

        if (entry < 2) {
            // Both pages' boxes follow the switch; 2 and 3 mean nothing here.
            QCheckBox *oneside = entry == 0 ? checkBoxHsl : checkBoxFsl;
            QCheckBox *twosided = entry == 0 ? checkBoxHslD : checkBoxFslD;
            if (code == 0 || code == 1) {
                oneside->setChecked(code == 1);
                twosided->setChecked(code == 1);
            }
        } else {
            // Entry 2 goes to the first place box and entry 19 to the last, with the code used as
            // the item index.
            boxes[entry - 2]->setCurrentIndex(code);
        }
    }
}

QStringList HeadingsDialog::getOptions() const
{
    const auto flag = [](const QCheckBox *box) {
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    };

    // Only the page being edited has a say on the separator lines; the
    // places of both layouts come back whichever page is shown.
    QStringList options;
    // Each switch comes back as "1" or "0"; for example, a two-sided dialog with checkBoxHslD
    // checked gives "1" first.
    options << flag(twoside ? checkBoxHslD : checkBoxHsl)
            << flag(twoside ? checkBoxFslD : checkBoxFsl);
    for (const QComboBox *box : placeBoxes())
        options << QString::number(box->currentIndex());
    return options;
}

void HeadingsDialog::slotReset()
{
    if (!confirm(tr("Restore"), tr("Do you really want to restore the initial setup?")))
        return;
    // Passed as a copy, because setOptions() itself assigns its argument to initialOptions.
    const QStringList initial = initialOptions;
    setOptions(initial);
}

void HeadingsDialog::slotClear()
{
    if (!confirm(tr("Clear"), tr("Do you really want to clear all entries?")))
        return;
    // Index 0 is "<no change>" in every place box.
    for (QComboBox *box : placeBoxes())
        box->setCurrentIndex(0);
    checkBoxHsl->setChecked(false);
    checkBoxFsl->setChecked(false);
    checkBoxHslD->setChecked(false);
    checkBoxFslD->setChecked(false);
}

bool HeadingsDialog::confirm(const QString &caption, const QString &question)
{
    return askYesNo(this, QMessageBox::Question, caption, question, tr("&Yes"), tr("&No"));
}
