#include "Launcher.h"

#include <QApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(AhorcadoPlugin)

int main(int argc, char *argv[])
{
    // A QApplication, not a QGuiApplication: the chart's QML types need it.
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("ahorcado"));
    app.setApplicationDisplayName(QStringLiteral("Ahorcado"));
    app.setDesktopFileName(QStringLiteral("es.ahorcado.Ahorcado"));
    return runGame(app);
}
