#include "Launcher.h"
#include "Termination.h"

#include <QApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(AhorcadoPlugin)

int main(int argc, char *argv[])
{
    // Before anything else: a signal while the game starts still saves.
    catchTerminationSignals();
    // The scene graph packs small pictures into one shared texture as large
    // as the window rounded up to powers of two: 1024 x 1024 pixels (4 MiB)
    // on a small phone, 2048 x 4096 (32 MiB) on a large one. The game's few
    // small pictures need far less; whatever does not fit gets a texture of
    // its own.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }
    // A QApplication, not a QGuiApplication: the chart's QML types need it.
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("ahorcado"));
    app.setApplicationDisplayName(QStringLiteral("Ahorcado"));
    app.setDesktopFileName(QStringLiteral("es.ahorcado.Ahorcado"));
    return runGame(app);
}
