#include "pagoramain.h"

PagoraMain::PagoraMain(QWidget *parent, const char *name, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("PagoraMain"));
    setupUi(this);
}

PagoraMain::~PagoraMain() = default;

void PagoraMain::languageChange() { retranslateUi(this); }

#define PAGORA_STUB(signature) \
    void PagoraMain::signature { qWarning("PagoraMain::" #signature ": Not implemented yet"); }

PAGORA_STUB(filePreview())
PAGORA_STUB(fileSaveAs())
PAGORA_STUB(helpIndex())
PAGORA_STUB(helpContents())
PAGORA_STUB(helpAbout())
PAGORA_STUB(headingsOptions())
void PagoraMain::slotShowScrhOptions(int) { qWarning("PagoraMain::slotShowScrhOptions(int): Not implemented yet"); }
PAGORA_STUB(marginChanged())
PAGORA_STUB(pkgAdd())
PAGORA_STUB(pkgIns())
PAGORA_STUB(pkgDel())
PAGORA_STUB(pkgRem())
PAGORA_STUB(pkgClear())
PAGORA_STUB(pkgSort())
PAGORA_STUB(preferences())
PAGORA_STUB(selectBibDb())
PAGORA_STUB(editBibStyles())
void PagoraMain::toggleStatusbar(bool) { qWarning("PagoraMain::toggleStatusbar(bool): Not implemented yet"); }
void PagoraMain::toggleToolbar(bool) { qWarning("PagoraMain::toggleToolbar(bool): Not implemented yet"); }
PAGORA_STUB(whatsThis())
PAGORA_STUB(extendedTitles())
void PagoraMain::toggleKoma(bool) { qWarning("PagoraMain::toggleKoma(bool): Not implemented yet"); }
PAGORA_STUB(editCustomMarkup())
PAGORA_STUB(updatePreview())
