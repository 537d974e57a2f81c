#include "pagora.h"

#include <QApplication>
#include <QDebug>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The settings live in ~/.config/pagora/pagora.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("pagora"));
    QCoreApplication::setApplicationName(QStringLiteral("pagora"));

    // The main window is the application's main widget: closing it ends the
    // event loop, even while another top-level window is still open.
    auto *pagora = new PagoraApp;
    pagora->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(pagora, &QObject::destroyed, &app, &QCoreApplication::quit);

    pagora->setKile(false);

    // QApplication has already taken its own options out of the list.
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1 && args.at(1) == QLatin1String("-k"))
        qDebug().noquote()
            << "Kile integration is not available. Pagora was compiled without KDE support.";

    pagora->show();
    return app.exec();
}
