// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Idle cost: CPU time and wake-ups of the game over a stretch with no input,
// on the home screen or on a game screen, run under the window system like
// the game.
//
// usage: bench_idle home|game SECONDS
#include "GameApp.h"
#include "GameScreen.h"
#include "Launcher.h"
#include "ProcessClock.h"
#include "QmlModules.h"
#include "ScreenStack.h"
#include "Wakeups.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    setDrawingDefaults(); // as the game does
    QApplication app(argc, argv);
    const QString where = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("home");
    const int seconds = argc > 2 ? QByteArray(argv[2]).toInt() : 30;
    loadGameFonts();

    GameApp::Options options; // a store in memory only
    options.densityClass = 240;
    GameApp game(options, GameApp::systemServices(options));
    game.metrics()->setSize(540, 960);
    QQmlApplicationEngine engine;
    loadGameWindow(engine, QSize(540, 960));
    game.start();
    if (where == u"game")
        game.stack()->open<GameScreen>(QStringLiteral("Laender"));

    // Let start-up and the slide settle, then measure a quiet stretch.
    double start = 0;
    WakeupCount wakeups;
    QTimer::singleShot(3000, [&] {
        start = cpuSecondsUsed();
        wakeups.start();
    });
    QTimer::singleShot(3000 + seconds * 1000, [&] {
        const double cpu = (cpuSecondsUsed() - start) * 1000.0;
        wakeups.report();
        std::printf("idle-cpu-ms %.1f\n", cpu);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
