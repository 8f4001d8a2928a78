#include "PersistentStore.h"
#include "StoreKeys.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The real game as a process: quitting by a termination signal counts as
// going to the background, a second copy on the same data directory does not
// run beside the first, and a lock left by a killed game does not stop the
// next start.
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
    void terminationSaves()
    {
        QTemporaryDir dir;
        QProcess game;
        game.setProcessEnvironment(withoutBus());
        QVERIFY(startGame(game, dir.path()));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("store.json"))));
        QVERIFY(quitGame(game));

        PersistentStore store(dir.path());
        QVERIFY(store.get(StoreKeys::soundOn).equals(StoreKeys::soundOnValue));
        QCOMPARE(store.get(StoreKeys::wordList(u"Laender")).list()->size(), 164);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("game.lock")))); // let go at the end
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

    // A word list named on the command line is taken in by the game it
    // starts, or handed over the session bus to the game already running on
    // that data directory, which reads it from its own working directory.
    void importFromTheCommandLine_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("starting the game") << "start";
        QTest::newRow("to the running game") << "bus";
        QTest::newRow("to the running game, no bus") << "no bus";
    }
    void importFromTheCommandLine()
    {
        QFETCH(QString, way);
        QProcessEnvironment env = withoutBus();
        QProcess daemon;
        if (way == u"bus") {
            const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
            if (program.isEmpty())
                QSKIP("dbus-daemon is not installed");
            daemon.start(program, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
            QVERIFY(daemon.waitForReadyRead(10000));
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(daemon.readLine().trimmed()));
        }
        QTemporaryDir dir, files;
        QFile list(files.filePath(QStringLiteral("vocabulario.txt")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("# Ahorcado: Semana\nlunes\nmartes\nmiercoles\n");
        list.close();
        const QStringList importArgs{QStringLiteral("--import"), QStringLiteral("vocabulario.txt")};

        QProcess first;
        first.setProcessEnvironment(env);
        if (way == u"start") {
            // As a desktop's "Open with" starts it: the file alone.
            first.setWorkingDirectory(files.path());
            first.start(QStringLiteral(AHORCADO_BINARY), {QStringLiteral("--data-dir"), dir.path(), QStringLiteral("vocabulario.txt")});
            QVERIFY(first.waitForStarted());
            QDeadlineTimer deadline(20000);
            while (!QFile::exists(dir.filePath(QStringLiteral("store.json"))) && !deadline.hasExpired())
                QTest::qWait(20);
        } else {
            QVERIFY(startGame(first, dir.path()));
            QProcess second;
            second.setProcessEnvironment(env);
            second.setWorkingDirectory(files.path());
            second.start(QStringLiteral(AHORCADO_BINARY), QStringList{QStringLiteral("--data-dir"), dir.path()} + importArgs);
            QVERIFY(second.waitForFinished(10000));
            const QStringList lines = gameLines(second.readAllStandardError());
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.first().contains(way == u"bus" ? QStringLiteral("handed the word list")
                                                          : QStringLiteral("could not be handed")),
                     qPrintable(lines.first()));
            QCOMPARE(second.exitCode(), way == u"bus" ? 0 : 1);
            if (way == u"bus") {
                // The running game saves the new category at once.
                QDeadlineTimer deadline(10000);
                while (!QFile::exists(dir.filePath(QStringLiteral("store.json"))) && !deadline.hasExpired())
                    QTest::qWait(20);
            }
        }
        QCOMPARE(first.state(), QProcess::Running);
        QVERIFY(quitGame(first));

        PersistentStore after(dir.path());
        const StoredList names = after.get(StoreKeys::ownCategoryNames).list();
        if (way == u"no bus") {
            QVERIFY(!names || names->isEmpty());
        } else {
            QVERIFY(names);
            QCOMPARE(*names, QStringList{QStringLiteral("Semana")});
            QCOMPARE(*after.get(u"Semana").list(), (QStringList{"lunes", "martes", "miercoles"}));
        }
        if (way == u"bus") {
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
