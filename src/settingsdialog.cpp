#include "settingsdialog.h"

#include <QFileDialog>
#include <QFontDatabase>
#include <QMessageBox>

#include <utility>

SettingsDialog::SettingsDialog(QWidget *parent, const char *name)
    : SettingsDlg(parent, name, false, Qt::WindowFlags())
{
    listBoxFamily->addItems(QFontDatabase::families());
    // Selecting the first family fills the style and size lists for it.
    if (listBoxFamily->count() > 0)
        listBoxFamily->setCurrentRow(0);
}

SettingsDialog::~SettingsDialog() = default;

static QString currentText(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item ? item->text() : QString();
}

QString SettingsDialog::currentFamily() const
{
    return currentText(listBoxFamily);
}

QString SettingsDialog::currentStyle() const
{
    return currentText(listBoxStyles);
}

void SettingsDialog::familyChanged()
{
    const QString family = currentFamily();
    editedFont.setFamily(family);

    listBoxStyles->clear();
    listBoxPsize->clear();
    listBoxStyles->addItems(QFontDatabase::styles(family));

    // The refilled style list has no current row as a rule, so this is the
    // family's normal upright style. A family without one gives no weight
    // (-1), and the font keeps the weight it has.
    const QString style = currentStyle();
    const int weight = QFontDatabase::weight(family, style);
    if (weight > 0)
        editedFont.setWeight(QFont::Weight(weight));

    const QList<int> sizes = QFontDatabase::smoothSizes(family, style);
    listBoxPsize->clear();
    for (int size : sizes)
        listBoxPsize->addItem(QString::number(size));

    const QString pointSize = QString::number(editedFont.pointSize());
    for (int row = 0; row < listBoxPsize->count(); ++row) {
        if (listBoxPsize->item(row)->text() == pointSize)
            listBoxPsize->setCurrentRow(row);
    }

    lineEditExample->setFont(editedFont);
}

void SettingsDialog::stylesChanged()
{
    const QString family = currentFamily();
    const QString style = currentStyle();
    editedFont.setItalic(QFontDatabase::italic(family, style));
    editedFont.setWeight(QFontDatabase::bold(family, style) ? QFont::Bold : QFont::Normal);
    lineEditExample->setFont(editedFont);
}

void SettingsDialog::newSize()
{
    // No current row, or a row that is no number, gives 0.
    spinBoxPsize->setValue(currentText(listBoxPsize).toInt());
}

void SettingsDialog::sizeChanged()
{
    // A font has no size below 1; it keeps the one it has.
    if (spinBoxPsize->value() >= 1)
        editedFont.setPointSize(spinBoxPsize->value());
    lineEditExample->setFont(editedFont);
}

void SettingsDialog::setFont(const QFont &font)
{
    editedFont = font;

    // Family and size are the first two fields of the font's string form.
    const QString description = font.toString();
    const QString family = description.section(QLatin1Char(','), 0, 0);
    const QString size = description.section(QLatin1Char(','), 1, 1);

    for (int row = 0; row < listBoxFamily->count(); ++row) {
        if (listBoxFamily->item(row)->text() == family)
            listBoxFamily->setCurrentRow(row);
    }
    for (int row = 0; row < listBoxPsize->count(); ++row) {
        if (listBoxPsize->item(row)->text() == size)
            listBoxPsize->setCurrentRow(row);
    }
}

QFont SettingsDialog::getFont() const
{
    return editedFont;
}

void SettingsDialog::setWd(const QString &dir)
{
    lineEditWorkingDir->setText(dir);
}

QString SettingsDialog::getWd() const
{
    return lineEditWorkingDir->text();
}

void SettingsDialog::setTd(const QString &dir)
{
    lineEditTexDir->setText(dir);
}

QString SettingsDialog::getTd() const
{
    return lineEditTexDir->text();
}

void SettingsDialog::setLtd(const QString &dir)
{
    lineEditLTexDir->setText(dir);
}

QString SettingsDialog::getLtd() const
{
    return lineEditLTexDir->text();
}

void SettingsDialog::chooseDirectory(QLineEdit *field)
{
    const QString dir = QFileDialog::getExistingDirectory(nullptr, QString(), field->text(),
                                                          QFileDialog::ShowDirsOnly);
    // A cancelled chooser gives an empty result; the field keeps its text.
    if (!dir.isEmpty())
        field->setText(dir);
}

void SettingsDialog::wdChanged()
{
    chooseDirectory(lineEditWorkingDir);
}

void SettingsDialog::tdChanged()
{
    chooseDirectory(lineEditTexDir);
}

void SettingsDialog::ltdChanged()
{
    chooseDirectory(lineEditLTexDir);
}

void SettingsDialog::setSaveAll(std::function<bool()> save)
{
    saveAll = std::move(save);
}

void SettingsDialog::allSaved()
{
    // The saving comes first, so that the message can tell the truth.
    if (saveAll && !saveAll())
        return;
    QMessageBox::information(nullptr, tr("Default settings saved"),
                             tr("Current settings were saved as defaults."));
}
