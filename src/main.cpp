// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Launcher.h"
#include "QmlModules.h"
#include "Termination.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Before anything else: a signal while the game starts still saves.
    catchTerminationSignals();
    setDrawingDefaults();
    // A QApplication, not a QGuiApplication: the chart's QML types need it.
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("ahorcado"));
    app.setApplicationDisplayName(QStringLiteral("Ahorcado"));
    app.setDesktopFileName(QStringLiteral("es.ahorcado.Ahorcado"));
    return runGame(app);
}
