#include "PersistentStore.h"
#include "StoreKeys.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// The real game as a process: every way of ending it from outside saves what
// was only set, a second copy on the same data directory does not run beside
// the first, and no lock file left behind keeps a player out.
class tst_quit : public QObject
{
    Q_OBJECT

    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static int launches(const QString &dir)
    {
        return QJsonDocument::fromJson(readFile(dir + QStringLiteral("/rating.json"))).object().value(QStringLiteral("launches")).toInt();
    }

    // Starts the game and waits until start-up has run: the rating service
    // notes the launch last.
    static bool startGame(QProcess &game, const QString &dir, int launchesBefore = 0)
    {
        game.start(QStringLiteral(AHORCADO_BINARY), {QStringLiteral("--data-dir"), dir});
        if (!game.waitForStarted())
            return false;
        QDeadlineTimer deadline(20000);
        while (launches(dir) <= launchesBefore && game.state() == QProcess::Running && !deadline.hasExpired())
            QTest::qWait(20);
        return launches(dir) > launchesBefore && game.state() == QProcess::Running;
    }
    static bool quitGame(QProcess &game)
    {
        ::kill(pid_t(game.processId()), SIGTERM);
        return game.waitForFinished(20000) && game.exitStatus() == QProcess::NormalExit && game.exitCode() == 0;
    }
    static QStringList gameLines(const QByteArray &output)
    {
        QStringList lines;
        for (const QByteArray &line : output.split('\n'))
            if (line.startsWith("ahorcado:"))
                lines << QString::fromUtf8(line);
        return lines;
    }

    // A store of an earlier run that the seeding still has to fill: what it
    // sets reaches the disk only with a save.
    static void writePlayedStore(const QString &dir)
    {
        PersistentStore played(dir);
        played.set(StoreKeys::gamesPlayed, 12);
        played.save();
    }
    static void verifySeededStore(const QString &dir, bool played)
    {
        PersistentStore store(dir);
        QVERIFY(store.get(StoreKeys::soundOn).equals(StoreKeys::soundOnValue));
        QCOMPARE(store.get(StoreKeys::wordList(u"Laender")).list()->size(), 164);
        QCOMPARE(store.get(StoreKeys::gamesPlayed).isNothing(), !played);
        if (played)
            QVERIFY(store.get(StoreKeys::gamesPlayed).equals(qint64(12)));
    }
    static QStringList entries(const QString &dir)
    {
        return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    }

    // A game that plays without saving says so in its first line; it quits
    // at the signal however far its start has come.
    static QString startUnsaved(QProcess &game, const QString &dir)
    {
        game.start(QStringLiteral(AHORCADO_BINARY), {QStringLiteral("--data-dir"), dir});
        QDeadlineTimer deadline(20000);
        QByteArray err;
        while (!err.contains('\n') && game.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            game.waitForReadyRead(100);
            err += game.readAllStandardError();
        }
        ::kill(pid_t(game.processId()), SIGTERM);
        if (!game.waitForFinished(20000))
            return QStringLiteral("still running");
        err += game.readAllStandardError();
        return gameLines(err).join(u'\n');
    }

    // No session bus, and none started by libdbus on its own.
    static QProcessEnvironment withoutBus()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("ahorcado.files.info=true"));
        return env;
    }

private slots:
    // Every signal a desktop or a terminal ends a program with saves as
    // going to the background does, on a first start too.
    void endingSaves_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("played"); // else the very first start
        QTest::newRow("SIGTERM, first start") << int(SIGTERM) << false;
        QTest::newRow("SIGTERM") << int(SIGTERM) << true;
        QTest::newRow("SIGINT") << int(SIGINT) << true;
        QTest::newRow("SIGHUP, first start") << int(SIGHUP) << false;
        QTest::newRow("SIGHUP") << int(SIGHUP) << true;
        QTest::newRow("SIGQUIT") << int(SIGQUIT) << true;
    }
    void endingSaves()
    {
        QFETCH(int, signal);
        QFETCH(bool, played);
        QTemporaryDir dir;
        if (played)
            writePlayedStore(dir.path());
        const QByteArray before = readFile(dir.filePath(QStringLiteral("store.json")));
        QProcess game;
        game.setProcessEnvironment(withoutBus());
        QVERIFY(startGame(game, dir.path()));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("store.json"))), before); // nothing saved so far
        ::kill(pid_t(game.processId()), signal);
        QVERIFY(game.waitForFinished(20000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);

        verifySeededStore(dir.path(), played);
        QCOMPARE(entries(dir.path()), QStringList({"rating.json", "store.json"})); // the lock let go of and removed
    }

    // Ended the moment it has the lock, long before its first screen.
    void firstStartEndedAtOnce()
    {
        QTemporaryDir dir;
        QProcess game;
        game.setProcessEnvironment(withoutBus());
        game.start(QStringLiteral(AHORCADO_BINARY), {QStringLiteral("--data-dir"), dir.path()});
        QVERIFY(game.waitForStarted());
        QDeadlineTimer deadline(20000);
        while (!QFile::exists(dir.filePath(QStringLiteral("game.lock"))) && !deadline.hasExpired())
            QThread::usleep(200);
        ::kill(pid_t(game.processId()), SIGTERM);
        QVERIFY(game.waitForFinished(20000));
        QCOMPARE(game.exitCode(), 0);
        verifySeededStore(dir.path(), false);
    }

    // The display server goes away under the game (X11 under Xvfb): Qt ends
    // the process from inside, and the last save still runs.
    void displayLost()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            QSKIP("Xvfb is not installed");
        QProcess server;
        server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("800x1000x24")});
        QVERIFY(server.waitForReadyRead(10000));
        const QString display = u':' + QString::fromLatin1(server.readLine().trimmed());

        QTemporaryDir dir;
        writePlayedStore(dir.path());
        QProcess game;
        QProcessEnvironment env = withoutBus();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        game.setProcessEnvironment(env);
        QVERIFY2(startGame(game, dir.path()), game.readAllStandardError().constData());
        server.terminate();
        QVERIFY(server.waitForFinished(10000));
        QVERIFY(game.waitForFinished(20000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit); // Qt's own exit, no crash on the way
        verifySeededStore(dir.path(), true);
    }

    // A second start on the same directory exits at once with one line and
    // leaves the first game and its files as they were; over a session bus
    // it brings the first game to the front.
    void secondCopy_data()
    {
        QTest::addColumn<bool>("bus");
        QTest::newRow("no session bus") << false;
        QTest::newRow("session bus") << true;
    }
    void secondCopy()
    {
        QFETCH(bool, bus);
        QProcessEnvironment env = withoutBus();
        QProcess daemon;
        if (bus) {
            const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
            if (program.isEmpty())
                QSKIP("dbus-daemon is not installed");
            daemon.start(program, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
            QVERIFY(daemon.waitForReadyRead(10000));
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(daemon.readLine().trimmed()));
        }

        QTemporaryDir dir;
        {
            PersistentStore played(dir.path());
            played.set(StoreKeys::gamesPlayed, 12);
            played.set(StoreKeys::usedWords(u"Tiere"), makeList({QStringLiteral("nix"), QStringLiteral("gato")}));
            played.save();
        }
        QProcess first;
        first.setProcessEnvironment(env);
        QVERIFY(startGame(first, dir.path()));
        const QByteArray store = readFile(dir.filePath(QStringLiteral("store.json")));
        const QByteArray rating = readFile(dir.filePath(QStringLiteral("rating.json")));

        QProcess second;
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(AHORCADO_BINARY), {QStringLiteral("--data-dir"), dir.path()});
        QVERIFY(second.waitForFinished(10000));
        const QStringList lines = gameLines(second.readAllStandardError());
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QStringLiteral("already running")), qPrintable(lines.first()));
        QCOMPARE(second.exitCode(), bus ? 0 : 1);

        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(readFile(dir.filePath(QStringLiteral("store.json"))), store);
        QCOMPARE(readFile(dir.filePath(QStringLiteral("rating.json"))), rating);
        QVERIFY(quitGame(first));
        QCOMPARE(first.readAllStandardError().contains("asked the game to come to the front"), bus);
        PersistentStore after(dir.path());
        QVERIFY(after.get(StoreKeys::gamesPlayed).equals(qint64(12)));
        QCOMPARE(after.get(StoreKeys::usedWords(u"Tiere")).list()->size(), 2);

        if (bus) {
            daemon.terminate();
            daemon.waitForFinished();
        }
    }

    // A lock whose owner is gone is taken over by the next start.
    void staleLock_data()
    {
        QTest::addColumn<bool>("killed"); // else an empty lock, as from a game killed while taking it
        QTest::newRow("game killed") << true;
        QTest::newRow("lock naming no owner") << false;
    }
    void staleLock()
    {
        QFETCH(bool, killed);
        QTemporaryDir dir;
        const QString lock = dir.filePath(QStringLiteral("game.lock"));
        if (killed) {
            QProcess game;
            game.setProcessEnvironment(withoutBus());
            QVERIFY(startGame(game, dir.path()));
            ::kill(pid_t(game.processId()), SIGKILL);
            QVERIFY(game.waitForFinished(10000));
        } else {
            QFile empty(lock);
            QVERIFY(empty.open(QIODevice::WriteOnly));
            QVERIFY(empty.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        }
        QVERIFY(QFile::exists(lock));

        QProcess next;
        next.setProcessEnvironment(withoutBus());
        QVERIFY2(startGame(next, dir.path(), launches(dir.path())), next.readAllStandardError().constData());
        QVERIFY(quitGame(next));
        QVERIFY(!QFile::exists(lock));
    }

    void screenshotThatCannotBeWritten()
    {
        QTemporaryDir dir;
        QProcess game;
        game.setProcessEnvironment(withoutBus());
        game.start(QStringLiteral(AHORCADO_BINARY), {QStringLiteral("--data-dir"), dir.path(), QStringLiteral("--screenshot"),
                                                     dir.filePath(QStringLiteral("missing/home.png"))});
        QVERIFY(game.waitForFinished(20000));
        QCOMPARE(game.exitCode(), 2);
        const QStringList lines = gameLines(game.readAllStandardError());
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QStringLiteral("cannot write the screenshot")), qPrintable(lines.first()));
    }
};

QTEST_GUILESS_MAIN(tst_quit)
#include "tst_quit.moc"
