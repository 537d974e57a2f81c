// The settings store of the main window: what is read at start-up and
// written on close and when the user saves the current settings as defaults.

#include "pagora.h"

#include "buttongroup.h"
#include "filewriting.h"
#include "listwidgets.h"
#include "settingskeys.h"
#include "settingsvalues.h"
#include "templatenames.h"
#include "windowplacement.h"

#include <QFont>
#include <QMessageBox>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

#include <vector>

using namespace SettingsValues;

namespace {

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
    const QString font = readString(settings, K::fontPrevDlg, QString::fromLatin1(defaultPreviewFont));
    workingDir = readString(settings, K::workingDir, QString());
    texDir = readString(settings, K::texDir, QString());
    localTexDir = readString(settings, K::localTexDir, QString());
    lineEditBibDb->setText(readString(settings, K::bibtexDb, QString()));
    const bool statusbarOn = readBool(settings, K::statusbar, true);
    const bool toolbarOn = readBool(settings, K::toolbar, true);
    restoreSize = readBool(settings, K::restoreSize, true);
    restorePos = readBool(settings, K::restorePos, true);
    templateNames = readStringList(settings, QString::fromLatin1(K::templateNames));
    // A key of nothing but "/" names no entry: the store takes it for the
    // group itself, and removing it would remove every template's entry.
    templateNames.removeIf([](const QString &key) { return templateKey(key).isEmpty(); });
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
    // is made all the same. A template whose entry gives it no name is
    // known by its key: without one it could be neither chosen in the menu
    // nor written back. A key listed more than once (the store keeps one
    // entry per key) gives one template.
    settings.beginGroup(K::templates);
    templates.clear();
    QSet<QString> loadedKeys;
    for (const QString &key : std::as_const(templateNames)) {
        const QString folded = templateKey(key);
        if (loadedKeys.contains(folded))
            continue;
        loadedKeys.insert(folded);
        Template stored{QString()};
        stored.setFromLongStringList(readStringList(settings, key));
        if (templateKey(stored.name).isEmpty())
            stored.name = folded;
        templates.append(stored);
    }
    settings.endGroup();
    settings.endGroup();

    // The layout keeps the window at least at its minimum size. A stored
    // position off the desktop would leave the window out of reach.
    if (restoreSize)
        resize(QSize(width, height).boundedTo(desktop));
    if (restorePos) {
        const QPoint stored(xPos, yPos);
        const QPoint onDesktop = positionOnDesktop(stored, size().expandedTo(minimumSizeHint()),
                                                   screen ? screen->availableVirtualGeometry()
                                                          : QRect());
        move(onDesktop);
        // Showing widens the window's layout a little; a window brought back
        // onto the desktop is fitted in again then.
        fitOnShow = onDesktop != stored;
    }

    // setChecked() emits nothing when the box already has the value, so the
    // dependent widgets are brought in line directly.
    checkBoxKoma->setChecked(koma);
    toggleKoma(koma);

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
        stored.fromString(QString::fromLatin1(defaultPreviewFont));
    previewFont = stored;

    statusbarAction->setChecked(statusbarOn);
    toolbarAction->setChecked(toolbarOn);
    statusBar()->setVisible(statusbarOn);
    toolBar->setVisible(toolbarOn);

    updateTemplates();
}

bool PagoraApp::saveSettings(bool all)
{
    namespace K = SettingsKeys;

    const QString pkgs = joinNames(rowTexts(listBoxPkgAvail));
    const QString pkgsLoaded = joinNames(rowTexts(listBoxPkgLoad));
    const QString bibStyles = joinNames(itemTexts(comboBoxBibSty));

    // A template whose name gives no key is neither listed nor written:
    // the store would write it under the group's own key, and could not
    // read the file again.
    const auto hasKey = [](const Template &stored) { return !templateKey(stored.name).isEmpty(); };
    QStringList keys;
    for (const Template &stored : std::as_const(templates)) {
        if (hasKey(stored))
            keys << QLatin1Char('/') + stored.name;
    }

    QSettings settings;
    // A writable file in a folder without write permission can only be
    // written in place (neither a new file nor the store's lock can be made
    // beside it). Everywhere else the old file is replaced only by a
    // completely written new one: writing in place would empty it when the
    // disk is full, and the store would not notice.
    settings.setAtomicSyncRequired(!writableOnlyInPlace(settings.fileName()));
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
    for (const Template &stored : std::as_const(templates)) {
        if (hasKey(stored))
            settings.setValue(QLatin1Char('/') + stored.name, stored.writeToStringList());
    }
    settings.endGroup();
    settings.endGroup();

    settings.sync();
    if (settings.status() == QSettings::FormatError) {
        // The old file was not one the store could read; that error hides
        // whether the new one was written. A store read afresh tells.
        const QSettings again;
        return again.status() == QSettings::NoError;
    }
    return settings.status() == QSettings::NoError;
}

bool PagoraApp::saveAllSettings()
{
    const bool saved = saveSettings(true);
    if (!saved)
        showSettingsNotSaved();
    return saved;
}

void PagoraApp::showSettingsNotSaved()
{
    QMessageBox::warning(nullptr, tr("Settings not saved"),
                         tr("Couldn't write the settings file\n%1\n\nThe settings were not saved.")
                             .arg(QSettings().fileName()));
}
