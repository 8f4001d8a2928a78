// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Termination.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <cstdlib>
#include <memory>

#if defined(Q_OS_UNIX)
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1); // only async-signal-safe work here
}
} // namespace

void catchTerminationSignals()
{
    if (signalPipe[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    // A burst of signals must never block the handler.
    ::fcntl(signalPipe[0], F_SETFL, ::fcntl(signalPipe[0], F_GETFL) | O_NONBLOCK);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        // One ignored from the start stays so: "nohup ahorcado" outlives its terminal.
        struct sigaction before = {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
}

void quitOnTerminationSignals()
{
    catchTerminationSignals();
    if (signalPipe[1] == -1)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char byte;
        [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
        QCoreApplication::quit();
    });
}
#else
void catchTerminationSignals() {}
void quitOnTerminationSignals() {}
#endif

namespace {
std::function<void()> lastStep;
Qt::HANDLE lastStepThread = nullptr;

void runLastStep()
{
    if (!lastStep)
        return;
    std::function<void()> step = std::move(lastStep);
    lastStep = nullptr;
    if (QThread::currentThreadId() == lastStepThread) {
        step();
        return;
    }
    // Another thread ends the process (Xlib's I/O error handler on the
    // render thread): the step works on the objects of the thread that armed
    // it, so it runs there while that thread turns its event loop. One that
    // does not answer waits on the ending thread and touches none of them:
    // the step then runs here, once.
    struct Shared
    {
        std::function<void()> step;
        std::atomic_flag claimed;
        QSemaphore done;
    };
    auto shared = std::make_shared<Shared>();
    shared->step = std::move(step);
    if (auto *app = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            app, [shared] {
                if (shared->claimed.test_and_set())
                    return;
                shared->step();
                shared->done.release();
            },
            Qt::QueuedConnection);
        if (shared->done.tryAcquire(1, 2000))
            return;
    }
    if (!shared->claimed.test_and_set())
        shared->step();
}

} // namespace

BeforeExit::BeforeExit(std::function<void()> last)
{
    // Registered as late as this, so that it runs before the ends of what
    // start-up made (exit handlers run last registered first).
    static const bool registered = std::atexit(runLastStep) == 0;
    if (!registered)
        return;
    lastStep = std::move(last);
    lastStepThread = QThread::currentThreadId();
}

BeforeExit::~BeforeExit()
{
    lastStep = nullptr;
}
