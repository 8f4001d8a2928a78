#include "PersistentStore.h"
#include "StoreKeys.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// Quitting the desktop game by a termination signal counts as going to the
// background: what the player set is on disk afterwards.
class tst_quit : public QObject
{
    Q_OBJECT

private slots:
    void terminationSaves()
    {
        QTemporaryDir dir;
        QProcess game;
        game.start(QStringLiteral(AHORCADO_BINARY), {QStringLiteral("--data-dir"), dir.path()});
        QVERIFY(game.waitForStarted());
        // The rating service notes the launch once start-up has run.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("rating.json"))), 20000);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("store.json"))));

        ::kill(pid_t(game.processId()), SIGTERM);
        QVERIFY(game.waitForFinished(20000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);

        PersistentStore store(dir.path());
        QVERIFY(store.get(StoreKeys::soundOn).equals(StoreKeys::soundOnValue));
        QCOMPARE(store.get(StoreKeys::wordList(u"Laender")).list()->size(), 164);
    }
};

QTEST_GUILESS_MAIN(tst_quit)
#include "tst_quit.moc"
