#include "pagora.h"

#include "buttongroup.h"
#include "embeddedimages.h"
#include "iconlistitem.h"
#include "latextables.h"
#include "previewdialog.h"
#include "settingsdialog.h"
#include "settingskeys.h"
#include "texencoding.h"

#include <QCloseEvent>
#include <QDate>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShowEvent>
#include <QStatusBar>
#include <QStringEncoder>
#include <QToolBar>
#include <QWhatsThis>

#include <memory>
#include <vector>

// ---------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------

PagoraApp::PagoraApp()
    : PagoraMain(nullptr, nullptr, Qt::Window)
    , version(QStringLiteral("1.1.1"))
{
    setWindowTitle(tr(qPrintable(QStringLiteral("Pagora ") + version)));

    templatesMenu = new QMenu;
    templatesMenu->setTitle(tr("&Templates"));
    // Between "Edit" and "&Help".
    const QList<QAction *> barActions = MenuBar->actions();
    MenuBar->insertMenu(barActions.value(2), templatesMenu);

    // The form declares the slot private, so it is reached by name.
    connect(this, SIGNAL(sigPageStyle(int)), this, SLOT(slotShowScrhOptions(int)));
    connect(this, &PagoraApp::sigResize, this, &PagoraApp::resizeListBox);

    dateEdit->setDate(QDate::currentDate());

    initListBox();
    initSettings();

    pushButtonScrhOptions->setEnabled(false);
    textLabelNote->hide();

    marginChanged();
}

PagoraApp::~PagoraApp()
{
    delete templatesMenu;
}

void PagoraApp::setKile(bool kile)
{
    frameDialog->setVisible(kile);
}

void PagoraApp::resizeEvent(QResizeEvent *)
{
    emit sigResize();
}

void PagoraApp::showEvent(QShowEvent *)
{
    emit sigResize();
}

void PagoraApp::closeEvent(QCloseEvent *event)
{
    saveSettings(false);
    event->accept();
}

void PagoraApp::helpAbout()
{
    QMessageBox::about(this, tr("About..."),
                       tr(qPrintable(QStringLiteral("Pagora\nVersion ") + version)));
}

void PagoraApp::whatsThis()
{
    QWhatsThis::enterWhatsThisMode();
}

void PagoraApp::toggleToolbar(bool on)
{
    toolBar->setVisible(on);
}

void PagoraApp::toggleStatusbar(bool on)
{
    statusBar()->setVisible(on);
}

// ---------------------------------------------------------------------------
// Page selector
// ---------------------------------------------------------------------------

void PagoraApp::initListBox()
{
    // The entries have their own sizes; the delegate asks each for them.
    listBox->setUniformItemSizes(false);
    listBox->setItemDelegate(new IconListDelegate(listBox));

    struct Page {
        const char *picture;
        const char *label;
    };
    static const Page pages[] = {
        {"edit", QT_TR_NOOP("Document Class")},
        {"identity", QT_TR_NOOP("Title and Author")},
        {"filefind", QT_TR_NOOP("Page Layout")},
        {"contents_toc", QT_TR_NOOP("Lists")},
        {"fonts", QT_TR_NOOP("KOMA Script")},
        {"contents", QT_TR_NOOP("Bibliography")},
        {"package", QT_TR_NOOP("Optional Packages")},
    };
    for (const Page &page : pages)
        new IconListItem(listBox,
                         QPixmap::fromImage(qembed_findImage(QLatin1String(page.picture))),
                         tr(page.label));

    // Raises page 0 through the selector's connection to the page stack.
    listBox->setCurrentRow(0);
}

void PagoraApp::resizeListBox()
{
    int w = 10;
    for (int row = 0; row < listBox->count(); ++row) {
        if (const auto *item = dynamic_cast<const IconListItem *>(listBox->item(row)))
            w = qMax(w, item->width(listBox));
    }
    for (int row = 0; row < listBox->count(); ++row) {
        if (auto *item = dynamic_cast<IconListItem *>(listBox->item(row)))
            item->expandMinimumWidth(w);
    }
    if (listBox->verticalScrollBar()->isVisible())
        w += listBox->verticalScrollBar()->sizeHint().width();
    listBox->setFixedWidth(w + 2 * listBox->frameWidth());
}

// ---------------------------------------------------------------------------
// Settings store and preferences
// ---------------------------------------------------------------------------

namespace {

constexpr char kDefaultPreviewFont[] = "Courier [Adobe],10,-1,5,50,0,0,0,0,0";

// The settings file is the user's own and may have been edited by hand: a
// value that is missing or cannot be read as the kind asked for gives the
// default of its key.

// Text is read as a whole decimal int; QVariant would cut a number beyond
// the range of int down to some other number and call that a success.
int readInt(const QSettings &settings, const char *key, int def)
{
    const QVariant value = settings.value(key);
    bool ok = false;
    const int number = value.typeId() == QMetaType::QString ? value.toString().toInt(&ok)
                                                            : value.toInt(&ok);
    return ok ? number : def;
}

// QSettings writes "true" and "false"; "1" and "0" are taken as well. Any
// other text gives the default, where QVariant would call it true.
bool readBool(const QSettings &settings, const char *key, bool def)
{
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() != QMetaType::QString)
        return def;
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1"))
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0"))
        return false;
    return def;
}

// A value with unquoted commas reads as a list, which is no string.
QString readString(const QSettings &settings, const char *key, const QString &def)
{
    const QVariant value = settings.value(key);
    if (!value.isValid() || value.typeId() == QMetaType::QStringList
        || !value.canConvert<QString>())
        return def;
    return value.toString();
}

QStringList readStringList(const QSettings &settings, const QString &key)
{
    const QVariant value = settings.value(key);
    if (value.typeId() != QMetaType::QStringList && value.typeId() != QMetaType::QString)
        return QStringList();
    return value.toStringList();
}

// A name list is stored as one string, every entry followed by ";".
QString joinNames(const QStringList &names)
{
    QString joined;
    for (const QString &name : names)
        joined += name + QLatin1Char(';');
    return joined;
}

QStringList splitNames(const QString &joined)
{
    return joined.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QStringList rowTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// A stored index the box does not have leaves its current item as it is.
void setComboIndex(QComboBox *combo, int index)
{
    if (index >= 0 && index < combo->count())
        combo->setCurrentIndex(index);
}

// One document option of "/tex_options": its key and the one widget it is
// read into and written from.
struct DocumentOption {
    const char *key;
    QCheckBox *check = nullptr;
    QComboBox *combo = nullptr;
    QSpinBox *spin = nullptr;
    QButtonGroup *group = nullptr;
    bool defaultOn = false;
};

// The document options in the order in which they are read and written.
std::vector<DocumentOption> documentOptions(PagoraMain *form)
{
    auto check = [](const char *key, QCheckBox *box, bool on = false) {
        DocumentOption option{key};
        option.check = box;
        option.defaultOn = on;
        return option;
    };
    auto combo = [](const char *key, QComboBox *box) {
        DocumentOption option{key};
        option.combo = box;
        return option;
    };
    auto spin = [](const char *key, QSpinBox *box) {
        DocumentOption option{key};
        option.spin = box;
        return option;
    };
    auto group = [](const char *key, QButtonGroup *buttons) {
        DocumentOption option{key};
        option.group = buttons;
        return option;
    };

    return {
        check("/staticDate", form->checkBoxStaticDate),
        group("/id_buttonTitle", form->titleButtons),
        combo("/encoding", form->comboBoxEncoding),
        check(SettingsKeys::toc, form->checkBoxToc),
        check("/lof", form->checkBoxLof),
        check("/lot", form->checkBoxLot),
        check("/idx", form->checkBoxIndex),
        check("/bib", form->checkBoxBiblio),
        combo("/dclass", form->comboBoxClass),
        combo("/paper", form->comboBoxPaper),
        combo("/fontsize", form->comboBoxFontSize),
        combo("/fontfam", form->comboBoxFontFam),
        combo("/format", form->comboBoxOutputFormat),
        combo("/language", form->comboBoxLang),
        check(SettingsKeys::useKoma, form->checkBoxKoma, true),
        combo("/duplex", form->comboBoxDuplex),
        combo("/columns", form->comboBoxColumns),
        combo("/orientation", form->comboBoxOrient),
        combo("/pagestyle", form->comboBoxPageStyle),
        group("/bib_inline", form->bibOptButtons),
        spin("/toc_depth", form->spinBoxTocDepth),
        check("/lists_to_toc", form->checkBoxListsToc),
        check("/idx_to_toc", form->checkBoxIdxToc),
        check("/bib_to_toc", form->checkBoxBibToc),
        spin("/float_page_fraction", form->spinBoxFpf),
        check("/sloppy", form->checkBoxSloppy),
        combo("/lspacing", form->comboBoxLSpacing),
        combo("/captions", form->comboBoxKCaptions),
        check("/use_custom_macros", form->checkBoxMarkups),
    };
}

} // namespace

void PagoraApp::initSettings()
{
    namespace K = SettingsKeys;

    QSettings settings;
    settings.beginGroup(K::root);

    settings.beginGroup(K::geometry);
    const int width = readInt(settings, K::width, 500);
    const int height = readInt(settings, K::height, 300);
    const int xPos = readInt(settings, K::xPos, 0);
    const int yPos = readInt(settings, K::yPos, 0);
    // A window larger than the desktop cannot be drawn (its backing store
    // is never allocated), so a stored size is cut down to the desktop.
    const QScreen *screen = this->screen();
    const QSize desktop = screen ? screen->availableVirtualSize()
                                 : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize previewSize = QSize(readInt(settings, K::previewWidth, 400),
                                    readInt(settings, K::previewHeight, 300)).boundedTo(desktop);
    previewWidth = previewSize.width();
    previewHeight = previewSize.height();
    previewX = readInt(settings, K::previewX, 100);
    previewY = readInt(settings, K::previewY, 100);
    settings.endGroup();

    settings.beginGroup(K::preferences);
    const QString font = readString(settings, K::fontPrevDlg, QString::fromLatin1(kDefaultPreviewFont));
    workingDir = readString(settings, K::workingDir, QString());
    texDir = readString(settings, K::texDir, QString());
    localTexDir = readString(settings, K::localTexDir, QString());
    lineEditBibDb->setText(readString(settings, K::bibtexDb, QString()));
    const bool statusbarOn = readBool(settings, K::statusbar, true);
    const bool toolbarOn = readBool(settings, K::toolbar, true);
    restoreSize = readBool(settings, K::restoreSize, true);
    restorePos = readBool(settings, K::restorePos, true);
    templateNames = readStringList(settings, QString::fromLatin1(K::templateNames));
    settings.endGroup();

    // Every value goes to its widget at once; the check boxes' toggled()
    // connections enable the widgets that depend on them as they go.
    settings.beginGroup(K::texOptions);
    bool koma = true;
    for (const DocumentOption &option : documentOptions(this)) {
        if (option.check == checkBoxKoma) {
            koma = readBool(settings, option.key, option.defaultOn);
        } else if (option.check) {
            option.check->setChecked(readBool(settings, option.key, option.defaultOn));
            if (option.check == checkBoxToc)
                groupBoxToc->setEnabled(readBool(settings, option.key, option.defaultOn));
        } else if (option.combo) {
            setComboIndex(option.combo, readInt(settings, option.key, 0));
        } else if (option.spin) {
            // The spin box keeps the value within its range.
            option.spin->setValue(readInt(settings, option.key, 0));
        } else if (option.group) {
            // An id that no button has leaves the group as it is.
            setButton(option.group, readInt(settings, option.key, 0));
        }
    }
    headingOptions = readStringList(settings, QString::fromLatin1(K::headingOptions));
    customMarkup = readStringList(settings, QString::fromLatin1(K::customMacros));
    settings.endGroup();

    settings.beginGroup(K::packages);
    const QString pkgs = readString(settings, K::pkgs, QString());
    const QString pkgsLoaded = readString(settings, K::pkgsLoaded, QString());
    const QString bibStyles = readString(settings, K::bibStyles, QString());
    const int bibCurrentStyle = readInt(settings, K::bibCurrentStyle, 0);
    settings.endGroup();

    // A key listed without its entry reads as an empty list; the template
    // is made all the same.
    settings.beginGroup(K::templates);
    templates.clear();
    for (const QString &key : std::as_const(templateNames)) {
        Template stored{QString()};
        stored.setFromLongStringList(readStringList(settings, key));
        templates.append(stored);
    }
    settings.endGroup();
    settings.endGroup();

    // The layout keeps the window at least at its minimum size.
    if (restoreSize)
        resize(QSize(width, height).boundedTo(desktop));
    if (restorePos)
        move(xPos, yPos);

    checkBoxKoma->setChecked(koma);

    while (headingOptions.size() < 20)
        headingOptions << QStringLiteral("0");

    listBoxPkgAvail->clear();
    listBoxPkgLoad->clear();
    comboBoxBibSty->clear();
    listBoxPkgAvail->addItems(splitNames(pkgs));
    listBoxPkgLoad->addItems(splitNames(pkgsLoaded));
    comboBoxBibSty->addItems(splitNames(bibStyles));

    frameBibtex->setEnabled(checkBoxBiblio->isChecked());
    groupBoxBibtex->setEnabled(radioButtonBibtex->isChecked());

    if (comboBoxDuplex->currentIndex() == 0)
        marginPrev->setTwoside(false);
    else if (comboBoxDuplex->currentIndex() == 1)
        marginPrev->setTwoside(true);

    setComboIndex(comboBoxBibSty, bibCurrentStyle);

    // A description the font cannot read gives the default font.
    QFont stored;
    if (!stored.fromString(font))
        stored.fromString(QString::fromLatin1(kDefaultPreviewFont));
    previewFont = stored;

    statusbarAction->setChecked(statusbarOn);
    toolbarAction->setChecked(toolbarOn);
    statusBar()->setVisible(statusbarOn);
    toolBar->setVisible(toolbarOn);
}

void PagoraApp::saveSettings(bool all)
{
    namespace K = SettingsKeys;

    const QString pkgs = joinNames(rowTexts(listBoxPkgAvail));
    const QString pkgsLoaded = joinNames(rowTexts(listBoxPkgLoad));
    const QString bibStyles = joinNames(itemTexts(comboBoxBibSty));

    QStringList keys;
    for (const Template &stored : std::as_const(templates))
        keys << QLatin1Char('/') + stored.name;

    QSettings settings;
    settings.beginGroup(K::root);

    settings.beginGroup(K::geometry);
    settings.setValue(K::width, this->width());
    settings.setValue(K::height, this->height());
    settings.setValue(K::xPos, x());
    settings.setValue(K::yPos, y());
    settings.setValue(K::previewWidth, previewWidth);
    settings.setValue(K::previewHeight, previewHeight);
    settings.setValue(K::previewX, previewX);
    settings.setValue(K::previewY, previewY);
    settings.endGroup();

    settings.beginGroup(K::preferences);
    settings.setValue(K::fontPrevDlg, previewFont.toString());
    settings.setValue(K::workingDir, workingDir);
    settings.setValue(K::texDir, texDir);
    settings.setValue(K::localTexDir, localTexDir);
    settings.setValue(K::bibtexDb, lineEditBibDb->text());
    settings.setValue(K::statusbar, !statusBar()->isHidden());
    settings.setValue(K::toolbar, !toolBar->isHidden());
    settings.setValue(K::restoreSize, restoreSize);
    settings.setValue(K::restorePos, restorePos);
    settings.setValue(K::templateNames, keys);
    settings.endGroup();

    // The document options are kept as they were last saved as defaults;
    // the custom macros are written every time.
    settings.beginGroup(K::texOptions);
    if (all) {
        for (const DocumentOption &option : documentOptions(this)) {
            if (option.check)
                settings.setValue(option.key, option.check->isChecked());
            else if (option.combo)
                settings.setValue(option.key, option.combo->currentIndex());
            else if (option.spin)
                settings.setValue(option.key, option.spin->value());
            else if (option.group)
                settings.setValue(option.key, option.group->checkedId());
        }
        settings.setValue(K::headingOptions, headingOptions);
    }
    settings.setValue(K::customMacros, customMarkup);
    settings.endGroup();

    settings.beginGroup(K::packages);
    settings.setValue(K::pkgs, pkgs);
    settings.setValue(K::pkgsLoaded, pkgsLoaded);
    settings.setValue(K::bibStyles, bibStyles);
    // An empty style box has no current item; its index is stored as 0.
    settings.setValue(K::bibCurrentStyle, qMax(0, comboBoxBibSty->currentIndex()));
    settings.endGroup();

    // Only the entries read at start-up are removed: a template made and
    // removed in this run keeps the entry an earlier save gave it.
    settings.beginGroup(K::templates);
    for (const QString &key : std::as_const(templateNames))
        settings.remove(key);
    for (const Template &stored : std::as_const(templates))
        settings.setValue(QLatin1Char('/') + stored.name, stored.writeToStringList());
    settings.endGroup();
    settings.endGroup();

    // QSettings writes the file when it goes out of scope; a store that
    // cannot be written is not reported and does not stop the window from
    // closing.
}

void PagoraApp::saveAllSettings()
{
    saveSettings(true);
}

void PagoraApp::preferences()
{
    auto dialog = std::make_unique<SettingsDialog>();
    // The dialog's own message runs first, then the saving.
    connect(dialog->pushButtonSaveAll, &QPushButton::clicked, this, &PagoraApp::saveAllSettings);

    dialog->setFont(previewFont);
    dialog->setWd(workingDir);
    dialog->setTd(texDir);
    dialog->setLtd(localTexDir);
    dialog->checkBoxSize->setChecked(restoreSize);
    dialog->checkBoxPos->setChecked(restorePos);

    if (dialog->exec() == QDialog::Accepted) {
        previewFont = dialog->getFont();
        workingDir = dialog->getWd();
        texDir = dialog->getTd();
        localTexDir = dialog->getLtd();
        restoreSize = dialog->checkBoxSize->isChecked();
        restorePos = dialog->checkBoxPos->isChecked();
    }
}

// ---------------------------------------------------------------------------
// Type area
// ---------------------------------------------------------------------------

void PagoraApp::marginChanged()
{
    // Paper width and height in mm, by the item of comboBoxPaper.
    static const float paperSizes[][2] = {
        { 210.0f, 297.0f },   // A4
        { 148.0f, 210.0f },   // A5
        { 176.0f, 250.0f },   // B5
        { 184.15f, 266.7f },  // Executive
        { 215.9f, 355.6f },   // Legal
        { 215.9f, 279.4f },   // Letter
    };

    const float div = float(spinBoxDiv->value());
    const float bcor = float(spinBoxBcor->value());

    const int paper = comboBoxPaper->currentIndex();
    const int row = paper >= 0 && paper < int(sizeof paperSizes / sizeof paperSizes[0]) ? paper : 0;
    float w = paperSizes[row][0];
    float h = paperSizes[row][1];
    if (comboBoxOrient->currentIndex() == 1)
        std::swap(w, h);

    // The stripes are single precision; the products, the quotients that
    // follow them and the sums with BCOR are double, rounded to float once.
    const float s = (w - bcor) / div;
    float inner;
    float outer;
    if (comboBoxDuplex->currentIndex() == 0) {
        inner = float(bcor + 1.5 * s);
        outer = float(1.5 * (w - bcor) / div);
    } else {
        inner = float(double(bcor) + double(s));
        outer = float(2.0 * (w - bcor) / div);
    }
    const float top = h / div;
    const float bottom = float(2.0 * h / div);

    marginPrev->setMargin(w, h, div, bcor);

    // "%.1f mm" as printf writes it in the C locale, where a tie such as
    // 26.25 goes to the even digit (QString::asprintf would round it up). A
    // float times ten is exact in a double, so the rounding sees the tie.
    const auto millimetres = [](float value) {
        const double tenths = std::nearbyint(double(value) * 10.0);
        return QString::number(tenths / 10.0, 'f', 1) + QStringLiteral(" mm");
    };
    labelMarginTop->setText(millimetres(top));
    labelMarginBottom->setText(millimetres(bottom));
    labelMarginInner->setText(millimetres(inner));
    labelMarginOuter->setText(millimetres(outer));
}

void PagoraApp::updatePreview()
{
    marginPrev->setTwoside(comboBoxDuplex->currentIndex() != 0);
    marginChanged();
}

// ---------------------------------------------------------------------------
// Saving and preview
// ---------------------------------------------------------------------------

void PagoraApp::fileSaveAs()
{
    QString name;
    for (;;) {
        // Qt's own overwrite question is switched off: the name may still get
        // ".tex" appended, and the question below is about that name.
        name = QFileDialog::getSaveFileName(nullptr, QString(), workingDir,
                                            QStringLiteral("*.tex *.TEX"), nullptr,
                                            QFileDialog::DontConfirmOverwrite);
        if (name.isEmpty())
            return;
        if (QFileInfo(name).suffix().toLower() != QLatin1String("tex"))
            name += QLatin1String(".tex");
        if (!QFileInfo::exists(name) || confirmOverwrite(name))
            break;
    }

    // The old file is replaced only once the new text is completely written.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        showSaveFailed(tr("Couldn't save file\n") + name);
        return;
    }

    // The file is written in the encoding that its inputenc line declares.
    const int encodingIndex = comboBoxEncoding->currentIndex();
    const QByteArray encodingName = texFileEncodingName(encodingIndex);
    QStringEncoder encoder(encodingName.constData());
    if (encodingName.isEmpty() || !encoder.isValid()) {
        file.cancelWriting();
        showSaveFailed(tr("Couldn't save file\n") + name);
        return;
    }
    const QString text = collectString();
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) {
        file.cancelWriting();
        const QString character = firstUnencodableChar(text, encodingName);
        const char32_t codePoint = character.isEmpty() ? 0 : character.toUcs4().value(0);
        showSaveFailed(tr("Couldn't save file\n") + name + QStringLiteral("\n\n")
                       + tr("The encoding %1 cannot represent the character \"%2\" (U+%3).\n"
                            "Choose the encoding UTF8 to save this document.")
                             .arg(texEncodingDisplayName(encodingIndex), character,
                                  QStringLiteral("%1").arg(uint(codePoint), 4, 16,
                                                           QLatin1Char('0')).toUpper()));
        return;
    }

    // commit() does not look at the outcome of its own last flush, so flush
    // first: a text that did not reach the disk completely must not
    // replace the old file.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        showSaveFailed(tr("Couldn't save file\n") + name);
        return;
    }
    if (!file.commit())
        showSaveFailed(tr("Couldn't save file\n") + name);
}

bool PagoraApp::confirmOverwrite(const QString &name)
{
    QMessageBox box(QMessageBox::Information, tr("File exists"),
                    tr(QString(QStringLiteral("File ") + name
                               + QStringLiteral(" exists.\nDo you want to overwrite it?"))
                           .toUtf8().constData()),
                    QMessageBox::NoButton, nullptr);
    QPushButton *yes = box.addButton(tr("&Yes"), QMessageBox::YesRole);
    box.addButton(tr("&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == yes;
}

void PagoraApp::showSaveFailed(const QString &text)
{
    QMessageBox::warning(nullptr, tr("Save failed"), text);
}

void PagoraApp::filePreview()
{
    const std::unique_ptr<PreviewDialog> preview = std::make_unique<PreviewDialog>();
    preview->setFont(previewFont);
    preview->setText(collectString());
    if (restoreSize)
        preview->resize(previewWidth, previewHeight);
    if (restorePos)
        preview->move(previewX, previewY);
    // Close, Escape and the close box all reject: every preview hands its
    // geometry back, whether or not the restore flags are on.
    if (preview->exec() == QDialog::Rejected) {
        previewWidth = preview->width();
        previewHeight = preview->height();
        previewX = preview->x();
        previewY = preview->y();
    }
}

// ---------------------------------------------------------------------------
// Document text
// ---------------------------------------------------------------------------

QString PagoraApp::collectString()
{
    QString text;

    // The snapshot that the section generators read.
    titleText = textEditTitle->toPlainText();
    authorText = lineEditAuthor->text();
    useKoma = checkBoxKoma->isChecked();
    pdfOutput = comboBoxOutputFormat->currentIndex() == 1;
    twoside = comboBoxDuplex->currentIndex() == 1;
    index = checkBoxIndex->isChecked();
    bibliography = checkBoxBiblio->isChecked();

    text += commentHeader();
    text += documentClass();
    text += collectLang();
    text += usePackages();
    text += pageStyle();
    text += customMacros();
    if (pdfOutput)
        text += pdfOptions();
    text += pageOptions();
    if (index)
        text += QStringLiteral(R"(\makeindex)" "\n\n");
    text += QStringLiteral(R"(\begin{document})" "\n\n");
    text += collectTitle();
    text += titlePage();
    // The body goes between the two markers.
    text += QStringLiteral("%--------------- Start of the document --------------\n\n\n\n");
    text += QStringLiteral("%---------------- End of the document ---------------\n\n");
    if (bibliography)
        text += bibliographyBlock();
    if (index)
        text += QStringLiteral(R"(\printindex)" "\n");
    text += QStringLiteral(R"(\end{document})" "\n");
    return text;
}

QString PagoraApp::bibliographyBlock() const
{
    if (radioButtonBibtex->isChecked()) {
        QString text = QStringLiteral(R"(\bibliographystyle{)") + comboBoxBibSty->currentText()
                + QStringLiteral("}\n");
        text += tr("% It is strongly recommended to convert the\n"
                   "% following absolute path to a relative path:\n");
        text += QStringLiteral(R"(\bibliography{)") + lineEditBibDb->text() + QStringLiteral("}\n");
        return text;
    }
    return QStringLiteral(R"(\begin{thebibliography}{99})" "\n"
                          R"(%  \bibitem{})" "\n"
                          R"(\end{thebibliography})" "\n\n");
}

QString PagoraApp::dateByLanguage(const QDate &date) const
{
    const int language = comboBoxLang->currentIndex();
    const QString format = LatexTables::tableEntry(LatexTables::dateFormats, language);
    if (format.isEmpty())
        return QString();
    // Month names as the user's locale spells them; French writes them in
    // lower case.
    const QString text = QLocale::system().toString(date, format);
    return language == 2 ? text.toLower() : text;
}

QString PagoraApp::headingOption(int entry) const
{
    // A list shorter than its 20 entries leaves the missing places unchanged.
    return headingOptions.value(entry, QStringLiteral("0"));
}

QString PagoraApp::commentHeader()
{
    QString text = QStringLiteral("%----------------------------------------------------\n%\n");
    // Every further line of a title of several lines must stay a comment.
    QString title = titleText;
    title.replace(QLatin1Char('\n'), QStringLiteral("\n%         "));
    text += QStringLiteral("% Title:  ") + title + QStringLiteral("\n");
    text += QStringLiteral("% Author: ") + authorText + QStringLiteral("\n");
    // The date field's date, whether or not the document uses a static date.
    text += QStringLiteral("% Date:   ") + dateByLanguage(dateEdit->date());
    text += QStringLiteral("\n%\n%----------------------------------------------------\n");
    text += QStringLiteral("% Created with Pagora ") + version + QStringLiteral("\n");
    text += QStringLiteral("%----------------------------------------------------\n\n");
    return text;
}

QString PagoraApp::documentClass()
{
    using LatexTables::tableEntry;

    QString text = QStringLiteral(R"(\documentclass[)")
            + tableEntry(LatexTables::paperNames, comboBoxPaper->currentIndex());
    // Each further option on a line of its own, under the first one.
    const auto addOption = [&text](const QString &option) {
        if (!option.isEmpty())
            text += QStringLiteral(",\n               ") + option;
    };

    addOption(tableEntry(LatexTables::fontSizes, comboBoxFontSize->currentIndex()));
    if (comboBoxOutputFormat->currentIndex() == 1)
        addOption(QStringLiteral("pdftex"));
    if (comboBoxColumns->currentIndex() == 1)
        addOption(QStringLiteral("twocolumn"));
    if (comboBoxDuplex->currentIndex() == 1)
        addOption(QStringLiteral("twoside"));
    if (comboBoxOrient->currentIndex() == 1)
        addOption(QStringLiteral("landscape"));
    addOption(tableEntry(LatexTables::headingSizes, comboBoxHeadingSize->currentIndex()));
    if (useKoma && checkBoxListsToc->isChecked())
        addOption(QStringLiteral("liststotoc"));
    if (useKoma && index && checkBoxIdxToc->isChecked())
        addOption(QStringLiteral("idxtotoc"));
    if (useKoma && bibliography && checkBoxBibToc->isChecked())
        addOption(QStringLiteral("bibtotoc"));
    // The separator lines belong to the scrheadings page style, whatever the class.
    const bool scrheadings = comboBoxPageStyle->currentIndex() == 4;
    if (scrheadings && headingOption(0) == QLatin1String("1"))
        addOption(QStringLiteral("headsepline"));
    if (scrheadings && headingOption(1) == QLatin1String("1"))
        addOption(QStringLiteral("footsepline"));
    if (useKoma) {
        addOption(QStringLiteral("headinclude"));
        addOption(QStringLiteral("footexclude"));
        addOption(QStringLiteral("DIV") + QString::number(spinBoxDiv->value()));
        if (spinBoxBcor->value() != 0)
            addOption(QStringLiteral("BCOR") + QString::number(spinBoxBcor->value())
                      + QStringLiteral("mm"));
    }
    text += QStringLiteral("\n               ]");

    const int documentClass = comboBoxClass->currentIndex();
    text += useKoma ? tableEntry(LatexTables::komaClasses, documentClass)
                    : tableEntry(LatexTables::standardClasses, documentClass);
    text += tableEntry(LatexTables::fontPackages, comboBoxFontFam->currentIndex());
    if (index)
        text += QStringLiteral(R"(\usepackage{makeidx})" "\n");
    return text;
}

QString PagoraApp::collectLang()
{
    return LatexTables::tableEntry(LatexTables::languagePackages, comboBoxLang->currentIndex())
            + LatexTables::tableEntry(LatexTables::encodingPackages,
                                      comboBoxEncoding->currentIndex());
}

QString PagoraApp::usePackages()
{
    QString text;
    bool hasCalc = false;
    bool hasGraphicx = false;
    bool hasSetspace = false;
    for (int row = 0; row < listBoxPkgLoad->count(); ++row) {
        const QString name = listBoxPkgLoad->item(row)->text();
        text += QStringLiteral(R"(\usepackage{)") + name + QStringLiteral("}\n");
        hasCalc = hasCalc || name == QLatin1String("calc");
        hasGraphicx = hasGraphicx || name == QLatin1String("graphicx");
        hasSetspace = hasSetspace || name == QLatin1String("setspace");
    }
    // The packages every document gets, unless the user loads them himself.
    if (!hasCalc)
        text += QStringLiteral(R"(\usepackage{calc})" "\n");
    if (!hasGraphicx)
        text += QStringLiteral(R"(\usepackage{graphicx})" "\n");

    const int spacing = comboBoxLSpacing->currentIndex();
    const QString command = LatexTables::tableEntry(LatexTables::spacingCommands, spacing);
    if (hasSetspace)
        text += command;
    else if (spacing != 0 && !command.isEmpty())
        text += QStringLiteral(R"(\usepackage{setspace})" "\n") + command;
    return text;
}

QString PagoraApp::pageStyle()
{
    QString text = QStringLiteral("\n%---------------- Page style options ----------------\n\n");
    const int style = comboBoxPageStyle->currentIndex();
    if (style == 3) {
        text += QStringLiteral(R"(\usepackage{fancyhdr})" "\n"
                               R"(\pagestyle{fancy})" "\n");
        // Only Report and Book have chapters; elsewhere \chaptermark is undefined.
        const int documentClass = comboBoxClass->currentIndex();
        if (documentClass == 1 || documentClass == 2)
            text += QStringLiteral(R"(\renewcommand{\chaptermark}[1]{\markboth{\thechapter\ #1}{}})" "\n");
        text += QStringLiteral(R"(\renewcommand{\sectionmark}[1]{\markright{\thesection\ #1}{}})" "\n");
        text += QStringLiteral(R"(\fancyhf{})" "\n"
                               R"(\fancyhead[L]{\leftmark})" "\n"
                               R"(\fancyhead[R]{\thepage})" "\n");
    } else if (style == 4) {
        // scrlayer-scrpage is scrpage2's successor, with the same commands.
        text += QStringLiteral(R"(\usepackage[automark]{scrlayer-scrpage})" "\n"
                               R"(\pagestyle{scrheadings})" "\n");
        // Entries 2 to 13 are the two-sided layout, 14 to 19 the one-sided one.
        const int first = twoside ? 2 : 14;
        const int last = twoside ? 13 : 19;
        for (int entry = first; entry <= last; ++entry) {
            const QString opening = LatexTables::tableEntry(LatexTables::headingSlots, entry - 2);
            const QString code = headingOption(entry);
            if (code == QLatin1String("1"))
                text += opening + QStringLiteral("}\n");
            else if (code == QLatin1String("2"))
                text += opening + QStringLiteral(R"(\pagemark)") + QStringLiteral("}\n");
            else if (code == QLatin1String("3"))
                text += opening + QStringLiteral(R"(\headmark)") + QStringLiteral("}\n");
        }
    } else {
        text += LatexTables::tableEntry(LatexTables::simplePageStyles, style);
    }
    text += QStringLiteral("\n");
    if (useKoma)
        text += LatexTables::tableEntry(LatexTables::captionLayouts,
                                        comboBoxKCaptions->currentIndex());
    return text;
}

QString PagoraApp::customMacros()
{
    if (!checkBoxMarkups->isChecked())
        return QString();
    return QStringLiteral("%-------------- Custom Markup Commands --------------\n\n")
            + customMarkup.join(QLatin1Char('\n')) + QStringLiteral("\n\n");
}

QString PagoraApp::pdfOptions()
{
    QString text = QStringLiteral("%---------------- PDF output options ----------------\n\n");
    text += QStringLiteral(R"(\pdfoutput=1)" "\n"
                           R"(\usepackage{thumbpdf})" "\n"
                           R"(\usepackage[bookmarks]{hyperref})" "\n");
    text += QStringLiteral(R"(\pdfimageresolution=300)" "\n");
    text += QStringLiteral(R"(\pdfcompresslevel=1)" "\n\n");
    text += QStringLiteral(R"(\pdfinfo{)" "\n");
    text += QStringLiteral("/Title(") + titleText + QStringLiteral(")\n");
    text += QStringLiteral("/Creator(TeX)\n");
    text += QStringLiteral("/Producer(PdfTeX)\n");
    text += QStringLiteral("/Author(") + authorText + QStringLiteral(")\n");
    text += QStringLiteral("/CreationDate(D:")
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"))
            + QStringLiteral(")\n");
    // The subject carries the title; the information block closes on its line.
    text += QStringLiteral("/Subject(") + titleText + QStringLiteral(")}\n\n");
    text += QStringLiteral("%----------------------------------------------------\n\n");
    return text;
}

QString PagoraApp::pageOptions()
{
    QString text;
    // 0 is "default": leave LaTeX's value alone.
    if (spinBoxTocDepth->value() > 0)
        text += QStringLiteral(R"(\setcounter{tocdepth}{)") + QString::number(spinBoxTocDepth->value())
                + QStringLiteral("}\n");
    if (spinBoxFpf->value() > 0) {
        const QString fraction = QString::number(spinBoxFpf->value());
        text += QStringLiteral(R"(\renewcommand{\floatpagefraction}{0.)") + fraction
                + QStringLiteral("}\n");
        text += QStringLiteral(R"(\renewcommand{\dblfloatpagefraction}{0.)") + fraction
                + QStringLiteral("}\n");
    }
    if (checkBoxSloppy->isChecked())
        text += QStringLiteral(R"(
% sloppy wordspacing:
\tolerance 1414
\hbadness 1414
\emergencystretch 1.5em
\hfuzz 0.3pt
\widowpenalty=10000
\vfuzz \hfuzz
\raggedbottom

)");
    return text;
}

QString PagoraApp::collectTitle()
{
    QString text;
    if (!titleText.isEmpty())
        text += QStringLiteral("\n" R"(\title{)") + titleText + QStringLiteral("}\n");
    else if (!radioButtonNTitle->isChecked())
        // Every title style but None typesets the title, so it needs an argument.
        text += QStringLiteral("\n" R"(\title{})" "\n");
    if (!authorText.isEmpty())
        text += QStringLiteral(R"(\author{)") + authorText + QStringLiteral("}\n");

    dateText = checkBoxStaticDate->isChecked() ? dateByLanguage(dateEdit->date())
                                               : QStringLiteral(R"(\today)");
    text += QStringLiteral(R"(\date{)") + dateText + QStringLiteral("}\n");

    if (useKoma && radioButtonETitle->isChecked()) {
        const auto addTitle = [&text](const QString &command, const QString &value) {
            if (!value.isEmpty())
                text += command + value + QStringLiteral("}\n");
        };
        addTitle(QStringLiteral(R"(\extratitle{)"), extraTitle);
        addTitle(QStringLiteral(R"(\titlehead{)"), titleHead);
        addTitle(QStringLiteral(R"(\subject{)"), subject);
        addTitle(QStringLiteral(R"(\publishers{)"), publisher);
        addTitle(QStringLiteral(R"(\thanks{)"), acknowledgment);
        addTitle(QStringLiteral(R"(\dedication{)"), dedication);
        // The back of the title page exists only in a two-sided document.
        if (comboBoxDuplex->currentIndex() == 1) {
            addTitle(QStringLiteral(R"(\uppertitleback{)"), backsideTop);
            addTitle(QStringLiteral(R"(\lowertitleback{)"), backsideBottom);
        }
        text += QStringLiteral("\n");
    }
    return text;
}

QString PagoraApp::titlePage()
{
    QString text;
    if (radioButtonTitle->isChecked() || radioButtonPTitle->isChecked()
        || radioButtonETitle->isChecked())
        text += QStringLiteral(R"(\maketitle)" "\n");
    if (radioButtonCTitle->isChecked()) {
        text += QStringLiteral("%----------------- Custom title page ----------------\n\n");
        text += QStringLiteral(R"(\begin{titlepage}
  \vspace*{5cm}
  \Huge
  \noindent
  \textsl{\textbf{)") + titleText + QStringLiteral(R"(}}\\
  \rule{\textwidth}{1.5mm}
  \begin{flushright}
  \Large
  \textsl{\textbf{)") + authorText + QStringLiteral(R"(}}\\
  \large
  \textsl{)") + dateText + QStringLiteral(R"(}
  \end{flushright}
  \vfill
  \normalsize
\end{titlepage}
)");
    }
    // An article has no page break of its own after the title page.
    if ((radioButtonPTitle->isChecked() || radioButtonCTitle->isChecked())
        && comboBoxClass->currentIndex() == 0)
        text += QStringLiteral(R"(\newpage)" "\n");

    if (checkBoxToc->isChecked())
        text += QStringLiteral(R"(\tableofcontents)" "\n\n");
    if (checkBoxLof->isChecked())
        text += QStringLiteral(R"(\listoffigures)" "\n\n");
    if (checkBoxLot->isChecked())
        text += QStringLiteral(R"(\listoftables)" "\n\n");
    return text;
}
