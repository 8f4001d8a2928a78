// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up baseline: the least a Qt Quick Controls game window costs.
#include "FrameRecorder.h"
#include "MoveTrace.h"
#include "ProcessClock.h"
#include "Wakeups.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool report = app.arguments().contains(QStringLiteral("--report-first-frame"));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Baseline/baseline/Main.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    MoveTrace::install(window);
    if (report) {
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
            static bool done = false;
            if (done)
                return;
            done = true;
            std::printf("first-frame-ms %.1f\n", msSinceProcessStart());
            std::fflush(stdout);
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        });
    }
    // --idle-seconds N: CPU time used over N quiet seconds after start-up.
    const qsizetype idle = app.arguments().indexOf(QStringLiteral("--idle-seconds"));
    if (idle > 0 && idle + 1 < app.arguments().size()) {
        const int seconds = app.arguments().at(idle + 1).toInt();
        static double start = 0;
        static WakeupCount wakeups;
        QTimer::singleShot(3000, [] {
            start = cpuSecondsUsed();
            wakeups.start();
        });
        QTimer::singleShot(3000 + seconds * 1000, [] {
            const double cpu = (cpuSecondsUsed() - start) * 1000.0;
            wakeups.report();
            std::printf("idle-cpu-ms %.1f\n", cpu);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    // --frames WIDTH HEIGHT: frame intervals while an empty page slides in.
    const qsizetype frames = app.arguments().indexOf(QStringLiteral("--frames"));
    std::unique_ptr<FrameRecorder> recorder;
    if (frames > 0 && frames + 2 < app.arguments().size()) {
        window->resize(app.arguments().at(frames + 1).toInt(), app.arguments().at(frames + 2).toInt());
        recorder = std::make_unique<FrameRecorder>(window);
        auto *stack = window->findChild<QQuickItem *>(QStringLiteral("screenStack"));
        after(800, [&recorder, window, stack] {
            recorder->start();
            QMetaObject::invokeMethod(window, "slideToEmpty");
            PropertyWatch::when(stack, "busy", true, [&recorder, stack] {
                PropertyWatch::when(stack, "busy", false, [&recorder] {
                    after(100, [&recorder] {
                        recorder->stop();
                        recorder->print("slide");
                        finish(0);
                    });
                });
            });
        });
    }
    // --screens WIDTH HEIGHT ROUNDS: the screen benchmark's baseline, a page
    // of a game page's make-up pushed and popped by taps from outside; the
    // lines are those of bench_screens.
    const qsizetype screens = app.arguments().indexOf(QStringLiteral("--screens"));
    if (screens > 0 && screens + 3 < app.arguments().size()) {
        window->resize(app.arguments().at(screens + 1).toInt(), app.arguments().at(screens + 2).toInt());
        window->setPosition(0, 0);
        static int moves = 2 * app.arguments().at(screens + 3).toInt();
        static auto *stack = window->findChild<QQuickItem *>(QStringLiteral("screenStack"));
        static std::function<void()> next;
        next = [window] {
            if (moves-- == 0) {
                std::printf("end\n");
                std::fflush(stdout);
                finish(0);
            }
            const bool push = stack->property("depth").toInt() == 1;
            const char *name = push ? "push" : "pop";
            QQuickItem *control = nullptr;
            QList<QQuickItem *> queue{stack->property("currentItem").value<QQuickItem *>()};
            while (!queue.isEmpty() && !control) {
                QQuickItem *item = queue.takeFirst();
                if (item->objectName() == QLatin1String(name))
                    control = item;
                queue.append(item->childItems());
            }
            if (!control)
                finish(1);
            const QPointF at = control->mapToGlobal(QPointF(0, 0));
            const QString rect = QStringLiteral(" %1 %2 %3 %4").arg(qRound(at.x())).arg(qRound(at.y())).arg(qRound(control->width())).arg(qRound(control->height()));
            std::printf("tap stock-%s 0%s%s\n", name, qPrintable(rect), qPrintable(rect));
            std::fflush(stdout);
            PropertyWatch::when(stack, "busy", true, [] {
                PropertyWatch::when(stack, "busy", false, [] { after(700, [] { next(); }); });
            });
        };
        std::printf("window %llu\n", static_cast<unsigned long long>(window->winId()));
        std::fflush(stdout);
        after(1500, [] { next(); });
    }
    return app.exec();
}
