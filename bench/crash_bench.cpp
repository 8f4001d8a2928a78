// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Crash-safety benchmark: a child process saves the store in a tight loop
// and is killed with SIGKILL at a random moment, over and over. After each
// kill the store must load with either the content it had before the child
// started ("old") or a later one the child saved whole ("new"); anything
// else (a file set aside, a mix of two saves, an older content) counts as
// unloadable.
//
// usage: bench_crash [KILLS] [MAX_DELAY_US]
#include "PersistentStore.h"
#include "Seeding.h"
#include "StoreKeys.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdio>

namespace {

// The store as the child leaves it after its n-th save: the seeded lists,
// the counter, and a list whose every word names the save.
void fillGeneration(PersistentStore &store, qint64 n)
{
    setWords(store);
    store.set(StoreKeys::gamesPlayed, n);
    QStringList words;
    for (int i = 0; i < 200; ++i)
        words.append(QStringLiteral("palabra%1-%2").arg(n).arg(i));
    store.set(QStringLiteral("Mis palabras"), makeList(words));
}

int runChild(const QString &dir)
{
    PersistentStore store(dir);
    qint64 n = store.get(StoreKeys::gamesPlayed).number().value_or(0);
    std::puts("saving");
    std::fflush(stdout);
    for (;;) {
        fillGeneration(store, ++n);
        store.save();
        store.flush();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return runChild(QString::fromLocal8Bit(argv[2]));
    const int kills = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int maxDelayUs = argc > 2 ? std::atoi(argv[2]) : 4000;

    QTemporaryDir dir;
    int old = 0, fresh = 0, unloadable = 0;
    qint64 before = 0; // the content's save number when the child starts; 0: no file yet
    QElapsedTimer total;
    total.start();
    for (int round = 0; round < kills; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), dir.path()});
        if (!child.waitForStarted() || !child.waitForReadyRead(10000)) {
            std::fprintf(stderr, "the child did not start\n");
            return 1;
        }
        QThread::usleep(QRandomGenerator::global()->bounded(maxDelayUs + 1));
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished(10000);

        PersistentStore loaded(dir.path());
        const qint64 n = loaded.get(StoreKeys::gamesPlayed).number().value_or(0);
        PersistentStore expected;
        if (n > 0)
            fillGeneration(expected, n);
        const bool whole = loaded.setAsidePath().isEmpty() && loaded.serialize() == expected.serialize();
        if (!whole || n < before) {
            ++unloadable;
            before = 0; // a set-aside file leaves an empty store
            continue;
        }
        if (n == before)
            ++old;
        else
            ++fresh;
        before = n;
    }
    std::printf("%d kills: %d old, %d new, %d unloadable (killed 0 to %d us after the child began saving; %.0f s)\n",
                kills, old, fresh, unloadable, maxDelayUs, total.elapsed() / 1000.0);
    return unloadable == 0 ? 0 : 1;
}
