// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PersistentStore.h"
#include "StoreKeys.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <limits>

// A game killed in the middle of saving must leave a store that loads with
// either the old or the new content, never a mix and never nothing.
class tst_store_crash : public QObject
{
    Q_OBJECT

private slots:
    void killedWhileSaving()
    {
        // Where in its saving each child is killed is random; the seed is
        // printed, and AHORCADO_TEST_SEED=<seed> plays the same kills again.
        bool given = false;
        int seed = qEnvironmentVariableIntValue("AHORCADO_TEST_SEED", &given);
        if (!given)
            seed = QRandomGenerator::global()->bounded(1, std::numeric_limits<int>::max());
        QRandomGenerator random{quint32(seed)};
        qInfo("kill delays from AHORCADO_TEST_SEED=%d", seed);

        QTemporaryDir dir;
        qint64 lastSeen = 0;
        for (int round = 0; round < 25; ++round) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), dir.path()});
            QVERIFY(child.waitForStarted());
            QVERIFY(child.waitForReadyRead(20000)); // one save is on disk, and it saves on from here
            const int delay = int(random.bounded(5, 60));
            QTest::qSleep(delay);
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(20000));

            PersistentStore store(dir.path());
            QVERIFY2(store.setAsidePath().isEmpty(),
                     qPrintable(QStringLiteral("round %1, killed after %2 ms: a save left a file that does not load")
                                    .arg(round)
                                    .arg(delay)));
            const StoreValue counter = store.get(StoreKeys::gamesPlayed);
            QVERIFY2(!counter.isNothing(), qPrintable(QStringLiteral("round %1: the store lost its content").arg(round)));
            const qint64 n = *counter.number();
            QVERIFY(n >= lastSeen); // never older than what an earlier round left
            lastSeen = n;
            const StoredList words = store.get(StoreKeys::wordList(u"Tiere")).list();
            QVERIFY(words);
            QCOMPARE(words->size(), 300);
            QVERIFY(words->count(QStringLiteral("palabra%1").arg(n)) == 300); // one save, whole
        }
    }
};

// The child: saves as fast as it can, each save a little different, until killed.
static int runChild(const QString &dir)
{
    PersistentStore store(dir);
    qint64 n = store.get(StoreKeys::gamesPlayed).number().value_or(0);
    bool told = false;
    for (;;) {
        ++n;
        store.set(StoreKeys::gamesPlayed, n);
        QStringList words;
        for (int i = 0; i < 300; ++i)
            words.append(QStringLiteral("palabra%1").arg(n));
        store.set(StoreKeys::wordList(u"Tiere"), makeList(words));
        store.save();
        if (n % 8 == 0 || !told)
            store.flush();
        if (!told) {
            // The parent kills from here on: a store is on disk to compare with.
            std::puts("saving");
            std::fflush(stdout);
            told = true;
        }
    }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return runChild(QString::fromLocal8Bit(argv[2]));
    tst_store_crash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_store_crash.moc"
