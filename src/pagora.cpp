#include "pagora.h"

#include "bibstyledialog.h"
#include "editortext.h"
#include "embeddedimages.h"
#include "filewriting.h"
#include "headingsdialog.h"
#include "iconlistitem.h"
#include "listwidgets.h"
#include "markupdialog.h"
#include "pkgadddialog.h"
#include "previewdialog.h"
#include "question.h"
#include "rundialog.h"
#include "settingsdialog.h"
#include "texencoding.h"
#include "titledlg.h"
#include "windowplacement.h"

#include <QCloseEvent>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QStringEncoder>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QWhatsThis>

#include <array>
#include <cmath>
#include <memory>
#include <utility>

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

    emit sigPageStyle(comboBoxPageStyle->currentIndex());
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
    if (fitOnShow) {
        fitOnShow = false;
        // The layout has its final size once the events of the showing
        // have run.
        QTimer::singleShot(0, this, [this] {
            move(positionInside(pos(), size().expandedTo(minimumSizeHint()),
                                screen()->availableVirtualGeometry()));
        });
    }
}

void PagoraApp::closeEvent(QCloseEvent *event)
{
    // A store that cannot be written does not keep the window open; the
    // user is told once that the changes are lost.
    if (!saveSettings(false))
        showSettingsNotSaved();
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
// Preferences
// ---------------------------------------------------------------------------

void PagoraApp::preferences()
{
    auto dialog = std::make_unique<SettingsDialog>();
    // "&Save" saves first; the dialog's message then tells how it went.
    dialog->setSaveAll([this] { return saveAllSettings(); });

    dialog->setFont(previewFont);
    dialog->setWd(workingDir);
    dialog->setTd(texDir);
    dialog->setLtd(localTexDir);
    dialog->checkBoxSize->setChecked(restoreSize);
    dialog->checkBoxPos->setChecked(restorePos);

    runDialog(std::move(dialog), [this](SettingsDialog &accepted) {
        previewFont = accepted.getFont();
        workingDir = accepted.getWd();
        texDir = accepted.getTd();
        localTexDir = accepted.getLtd();
        restoreSize = accepted.checkBoxSize->isChecked();
        restorePos = accepted.checkBoxPos->isChecked();
    });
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

namespace {

// Why text cannot be written in the encoding of the given index.
QString unencodableReason(const QString &text, int encodingIndex)
{
    const QString character = firstUnencodableChar(text, texFileEncodingName(encodingIndex));
    const char32_t codePoint = character.size() == 2
        ? QChar::surrogateToUcs4(character.at(0), character.at(1))
        : character.isEmpty() ? 0 : character.at(0).unicode();
    const QString hex = QStringLiteral("%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
    // A lone half of a surrogate pair, from a hand-edited settings file,
    // is no character at all: UTF8 cannot hold it either.
    if ((character.size() == 1 && character.at(0).isSurrogate())
        || texFileEncodingName(encodingIndex) == "UTF-8")
        return PagoraApp::tr("The text holds the character U+%1, which no encoding can represent.\n"
                             "Remove it to save this document.")
            .arg(hex);
    return PagoraApp::tr("The encoding %1 cannot represent the character \"%2\" (U+%3).\n"
                         "Choose the encoding UTF8 to save this document.")
        .arg(texEncodingDisplayName(encodingIndex), character, hex);
}

} // namespace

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
        if (!isRegularFileOrFree(name)) {
            showSaveFailed(name, tr("It is not a regular file."));
            return;
        }
        if (!QFileInfo::exists(name) || confirmOverwrite(name))
            break;
    }

    // The file is written in the encoding that its inputenc line declares.
    // The whole text is encoded before the file is opened: writing in place
    // empties the old file as it opens it.
    const int encodingIndex = comboBoxEncoding->currentIndex();
    const QByteArray encodingName = texFileEncodingName(encodingIndex);
    QStringEncoder encoder(encodingName.constData());
    if (encodingName.isEmpty() || !encoder.isValid()) {
        showSaveFailed(name, tr("The encoding %1 is not available.")
                                 .arg(texEncodingDisplayName(encodingIndex)));
        return;
    }
    const QString text = collectString();
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) {
        showSaveFailed(name, unencodableReason(text, encodingIndex));
        return;
    }

    // The old file is replaced only once the new text is completely written,
    // except where it can only be written in place.
    const bool inPlace = writableOnlyInPlace(name);
    QSaveFile file(name);
    file.setDirectWriteFallback(inPlace);
    // Unbuffered, so that every write reaches the file and a text that did
    // not reach it completely never replaces the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        showSaveFailed(name, file.errorString());
        return;
    }
    const auto failed = [&](const QString &reason) {
        showSaveFailed(name, inPlace ? reason + QLatin1Char('\n') + tr("The file may be incomplete.")
                                     : reason);
    };
    // A short write (a full disk) tells no reason; writing the rest then
    // fails with one.
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            // Cancelling replaces the error text.
            const QString reason = file.errorString();
            file.cancelWriting();
            failed(reason);
            return;
        }
        written += count;
    }
    if (!file.commit())
        failed(file.errorString());
}

bool PagoraApp::confirmOverwrite(const QString &name)
{
    return askYesNo(nullptr, QMessageBox::Information, tr("File exists"),
                    tr(QString(QStringLiteral("File ") + name
                               + QStringLiteral(" exists.\nDo you want to overwrite it?"))
                           .toUtf8().constData()),
                    tr("&Yes"), tr("&No"));
}

void PagoraApp::showSaveFailed(const QString &name, const QString &reason)
{
    QMessageBox::warning(nullptr, tr("Save failed"),
                         tr("Couldn't save file\n") + name + QStringLiteral("\n\n") + reason);
}

void PagoraApp::filePreview()
{
    const std::unique_ptr<PreviewDialog> preview = std::make_unique<PreviewDialog>();
    preview->setFont(previewFont);
    preview->setText(collectString());
    if (restoreSize)
        preview->resize(previewWidth, previewHeight);
    // A stored position off the desktop would leave the window out of reach.
    if (restorePos)
        preview->move(positionOnDesktop(QPoint(previewX, previewY), preview->size(),
                                        preview->screen()->availableVirtualGeometry()));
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
// Option switches
// ---------------------------------------------------------------------------

void PagoraApp::toggleKoma(bool on)
{
    frameKoma->setEnabled(on);
    if (on) {
        if (radioButtonETitle->isChecked())
            pushButtonETitle->setEnabled(true);
    } else {
        pushButtonETitle->setEnabled(false);
        // Extended titles exist only in the KOMA-Script classes.
        if (radioButtonETitle->isChecked())
            radioButtonNTitle->setChecked(true);
    }
    radioButtonETitle->setEnabled(on);
    groupBoxToc->setEnabled(on);
}

void PagoraApp::slotShowScrhOptions(int pageStyle)
{
    // Only scrheadings (item 4) has header and footer options.
    const bool scrheadings = pageStyle == 4;
    pushButtonScrhOptions->setEnabled(scrheadings);
    textLabelNote->setVisible(scrheadings);
}

// ---------------------------------------------------------------------------
// Option dialogs
// ---------------------------------------------------------------------------

void PagoraApp::headingsOptions()
{
    auto dialog = std::make_unique<HeadingsDialog>();
    dialog->setTwoside(comboBoxDuplex->currentIndex() != 0);
    dialog->setOptions(headingOptions);
    runDialog(std::move(dialog), [this](HeadingsDialog &accepted) {
        headingOptions = accepted.getOptions();
    });
}

void PagoraApp::editCustomMarkup()
{
    auto dialog = std::make_unique<MarkupDialog>();
    dialog->setList(customMarkup);
    runDialog(std::move(dialog), [this](MarkupDialog &accepted) {
        customMarkup = accepted.getList();
    });
}

void PagoraApp::extendedTitles()
{
    // Each editor of the form with the text it edits, in the order in
    // which they are filled and read back.
    const auto texts = [this](TitleDlg &form) {
        return std::array<std::pair<QTextEdit *, QString *>, 8>{{
            {form.editTitleHead, &titleHead},
            {form.editSubject, &subject},
            {form.editPublisher, &publisher},
            {form.editThanks, &acknowledgment},
            {form.editDedication, &dedication},
            {form.editExtra, &extraTitle},
            {form.editBsTop, &backsideTop},
            {form.editBsBottom, &backsideBottom},
        }};
    };

    auto form = std::make_unique<TitleDlg>(nullptr, nullptr, false, Qt::WindowFlags());
    for (const auto &[editor, text] : texts(*form))
        editor->setPlainText(*text);
    // A one-sided document has no back of the title page; its texts are
    // kept all the same.
    form->tabWidget->setTabEnabled(2, comboBoxDuplex->currentIndex() != 0);
    runDialog(std::move(form), [&texts](TitleDlg &accepted) {
        for (const auto &[editor, text] : texts(accepted))
            *text = editorText(editor);
    });
}

void PagoraApp::selectBibDb()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Select a BibTeX database"),
                                                      workingDir,
                                                      QStringLiteral("BibTeX (*.bib *.BIB)"));
    if (!file.isEmpty())
        lineEditBibDb->setText(file);
}

// ---------------------------------------------------------------------------
// Package lists and bibliography styles
// ---------------------------------------------------------------------------

void PagoraApp::pkgIns()
{
    const int current = listBoxPkgAvail->currentRow();
    const QStringList moved = selectedTexts(listBoxPkgAvail);
    removeSelectedRows(listBoxPkgAvail);
    listBoxPkgLoad->addItems(moved);

    // The row that was current keeps its place, now holding the next name.
    if (current >= 0 && current < listBoxPkgAvail->count())
        selectCurrentRow(listBoxPkgAvail, current);
}

void PagoraApp::pkgRem()
{
    const QStringList moved = selectedTexts(listBoxPkgLoad);
    removeSelectedRows(listBoxPkgLoad);
    listBoxPkgAvail->addItems(moved);

    if (listBoxPkgLoad->count() > 0)
        selectCurrentRow(listBoxPkgLoad, 0);
}

void PagoraApp::pkgAdd()
{
    auto dialog = std::make_unique<PkgAddDialog>();
    dialog->setDirs(texDir, localTexDir);

    runDialog(std::move(dialog), [this](PkgAddDialog &accepted) {
        if (accepted.checkBox->isChecked()) {
            // A scan that found nothing leaves the list as it was.
            if (accepted.listBox->count() > 0) {
                listBoxPkgAvail->clear();
                listBoxPkgAvail->addItems(rowTexts(accepted.listBox));
            }
        } else if (!accepted.lineEdit->text().isEmpty()) {
            listBoxPkgAvail->addItem(accepted.lineEdit->text());
        }
    });
}

void PagoraApp::pkgDel()
{
    if (!askYesNo(this, QMessageBox::Information, tr("Clear items"),
                  tr("Do you want to clear\nthe selected items?"), tr("&Yes"), tr("&No")))
        return;

    int current = listBoxPkgAvail->currentRow();
    removeSelectedRows(listBoxPkgAvail);
    if (current >= listBoxPkgAvail->count())
        current = listBoxPkgAvail->count() - 1;
    if (current >= 0)
        listBoxPkgAvail->setCurrentRow(current, QItemSelectionModel::NoUpdate);
}

void PagoraApp::pkgClear()
{
    // From the last row up, each to the top: the names keep their order.
    for (int row = listBoxPkgLoad->count() - 1; row >= 0; --row) {
        listBoxPkgAvail->insertItem(0, listBoxPkgLoad->item(row)->text());
        delete listBoxPkgLoad->takeItem(row);
    }
}

void PagoraApp::pkgSort()
{
    // Only the available list: the loaded one is in the order of the
    // \usepackage lines.
    listBoxPkgAvail->sortItems(sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    sortAscending = !sortAscending;
}

void PagoraApp::editBibStyles()
{
    auto dialog = std::make_unique<BibStyleDialog>();
    dialog->listBox->clear();
    dialog->listBox->addItems(itemTexts(comboBoxBibSty));
    dialog->setDirs(texDir, localTexDir);

    // The refilled box makes the first style current.
    runDialog(std::move(dialog), [this](BibStyleDialog &accepted) {
        comboBoxBibSty->clear();
        comboBoxBibSty->addItems(rowTexts(accepted.listBox));
    });
}
