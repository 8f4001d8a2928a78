#include "PersistentStore.h"
#include "StoreKeys.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>

// A game killed in the middle of saving must leave a store that loads with
// either the old or the new content, never a mix and never nothing.
class tst_store_crash : public QObject
{
    Q_OBJECT

private slots:
    void killedWhileSaving()
    {
        QTemporaryDir dir;
        int roundsWithContent = 0;
        qint64 lastSeen = 0;
        for (int round = 0; round < 25; ++round) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), dir.path()});
            QVERIFY(child.waitForStarted());
            QVERIFY(child.waitForReadyRead(10000)); // the child saves from here on
            QTest::qSleep(int(QRandomGenerator::global()->bounded(5, 60)));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(10000));

            PersistentStore store(dir.path());
            QVERIFY2(store.setAsidePath().isEmpty(), "a save left a file that does not load");
            const StoreValue counter = store.get(StoreKeys::gamesPlayed);
            if (counter.isNothing())
                continue;
            ++roundsWithContent;
            const qint64 n = *counter.number();
            QVERIFY(n >= lastSeen); // never older than what an earlier round left
            lastSeen = n;
            const StoredList words = store.get(StoreKeys::wordList(u"Tiere")).list();
            QVERIFY(words);
            QCOMPARE(words->size(), 300);
            QVERIFY(words->count(QStringLiteral("palabra%1").arg(n)) == 300); // one save, whole
        }
        QVERIFY(roundsWithContent > 0);
    }
};

// The child: saves as fast as it can, each save a little different, until killed.
static int runChild(const QString &dir)
{
    PersistentStore store(dir);
    qint64 n = store.get(StoreKeys::gamesPlayed).number().value_or(0);
    std::puts("saving");
    std::fflush(stdout);
    for (;;) {
        ++n;
        store.set(StoreKeys::gamesPlayed, n);
        QStringList words;
        for (int i = 0; i < 300; ++i)
            words.append(QStringLiteral("palabra%1").arg(n));
        store.set(StoreKeys::wordList(u"Tiere"), makeList(words));
        store.save();
        if (n % 8 == 0)
            store.flush();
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
