#include "previewdlg.h"

PreviewDlg::PreviewDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("PreviewDlg"));
    // Modeless whatever the caller asks: the window is run with exec(),
    // which makes it modal all the same.
    Q_UNUSED(modal);
    setModal(false);
    // setupUi() sets the texts through retranslateUi(), as languageChange()
    // does.
    setupUi(this);
    resize(QSize(511, 396).expandedTo(minimumSizeHint()));
}

PreviewDlg::~PreviewDlg() = default;

void PreviewDlg::setText(const QString &)
{
    qWarning("PreviewDlg::setText(QString): Not implemented yet");
}

void PreviewDlg::languageChange()
{
    retranslateUi(this);
}
