// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PersistentStore.h"
#include "StoreKeys.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSysInfo>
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

    // A session bus of the test's own, named in env for the games it starts.
    static bool startPrivateBus(QProcess &daemon, QProcessEnvironment &env)
    {
        daemon.start(QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (!daemon.waitForReadyRead(10000))
            return false;
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(daemon.readLine().trimmed()));
        return true;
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

    // Started under nohup, the game outlives its terminal's hangup.
    void hangupIgnoredFromTheStart()
    {
        QTemporaryDir dir;
        QProcess game;
        game.setProcessEnvironment(withoutBus());
        game.setChildProcessModifier([] { ::signal(SIGHUP, SIG_IGN); });
        QVERIFY(startGame(game, dir.path()));
        ::kill(pid_t(game.processId()), SIGHUP);
        QVERIFY(!game.waitForFinished(300));
        QVERIFY(quitGame(game));
        verifySeededStore(dir.path(), false);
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
            if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
                QSKIP("dbus-daemon is not installed");
            QVERIFY(startPrivateBus(daemon, env));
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
            if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
                QSKIP("dbus-daemon is not installed");
            QVERIFY(startPrivateBus(daemon, env));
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

    // The bus takes a word list only by an absolute path: a relative one
    // would be read from the running game's own working folder, not the
    // sender's. It is refused, with an error, and logged.
    void busImportTakesAbsolutePathsOnly()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            QSKIP("dbus-daemon is not installed");
        QProcessEnvironment env = withoutBus();
        QProcess daemon;
        QVERIFY(startPrivateBus(daemon, env));
        const auto stopDaemon = qScopeGuard([&daemon] {
            daemon.terminate();
            daemon.waitForFinished();
        });
        QTemporaryDir dir, files;
        const QString file = files.filePath(QStringLiteral("vocabulario.txt"));
        {
            QFile list(file);
            QVERIFY(list.open(QIODevice::WriteOnly));
            list.write("# Ahorcado: Semana\nlunes\nmartes\n");
        }
        QProcess game;
        game.setProcessEnvironment(env);
        game.setWorkingDirectory(files.path()); // where the relative path would lead
        QVERIFY(startGame(game, dir.path()));

        QDBusConnection bus = QDBusConnection::connectToBus(env.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")),
                                                            QStringLiteral("tst_quit"));
        QVERIFY(bus.isConnected());
        QString service;
        for (const QString &name : bus.interface()->registeredServiceNames().value())
            if (name.startsWith(u"es.ahorcado.Ahorcado."))
                service = name;
        QVERIFY(!service.isEmpty());
        auto import = [&](const QString &path) {
            QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/es/ahorcado/Ahorcado"),
                                                               QStringLiteral("es.ahorcado.Ahorcado.Game"), QStringLiteral("Import"));
            call << path;
            return bus.call(call, QDBus::Block, 10000);
        };
        for (const QString &path : {QStringLiteral("vocabulario.txt"), QStringLiteral("./vocabulario.txt"), QString()}) {
            const QDBusMessage refused = import(path);
            QCOMPARE(refused.type(), QDBusMessage::ErrorMessage);
            QCOMPARE(refused.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
        }
        QCOMPARE(import(file).type(), QDBusMessage::ReplyMessage);
        QDeadlineTimer deadline(10000);
        while (!QFile::exists(dir.filePath(QStringLiteral("store.json"))) && !deadline.hasExpired())
            QTest::qWait(20);
        QVERIFY(quitGame(game));
        QDBusConnection::disconnectFromBus(QStringLiteral("tst_quit"));
        const QByteArray log = game.readAllStandardError();
        QCOMPARE(log.count("refused a word list handed over the bus by a path that is not absolute"), 3);

        PersistentStore after(dir.path());
        QCOMPARE(*after.get(StoreKeys::ownCategoryNames).list(), QStringList{QStringLiteral("Semana")});
    }

    // A lock file whose game is gone never stops the next start, whatever it
    // says and however new it is.
    void staleLock_data()
    {
        QTest::addColumn<bool>("killed"); // else a file as given
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("game killed") << true << QByteArray();
        QTest::newRow("lock naming no owner") << false << QByteArray();
        QTest::newRow("another machine's game") << false << QByteArray("4242\nahorcado\notra-maquina\n");
        QTest::newRow("this machine, a pid alive") << false << QByteArray("1\nahorcado\n") + QSysInfo::machineHostName().toUtf8() + '\n';
    }
    void staleLock()
    {
        QFETCH(bool, killed);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString lock = dir.filePath(QStringLiteral("game.lock"));
        if (killed) {
            QProcess game;
            game.setProcessEnvironment(withoutBus());
            QVERIFY(startGame(game, dir.path()));
            ::kill(pid_t(game.processId()), SIGKILL);
            QVERIFY(game.waitForFinished(10000));
        } else {
            QFile left(lock);
            QVERIFY(left.open(QIODevice::WriteOnly));
            QCOMPARE(left.write(content), content.size());
        }
        QVERIFY(QFile::exists(lock));

        QProcess next;
        next.setProcessEnvironment(withoutBus());
        QVERIFY2(startGame(next, dir.path(), launches(dir.path())), next.readAllStandardError().constData());
        QVERIFY(quitGame(next));
        QVERIFY(!QFile::exists(lock));
        QCOMPARE(gameLines(next.readAllStandardError()), QStringList());
    }

    // A lock file the player's own game cannot open (left root-owned by a run
    // under sudo), or none to be made (a directory it may not write): the
    // game plays, says in one line what stops it saving and writes nothing.
    void lockThatCannotBeHad_data()
    {
        QTest::addColumn<bool>("rootsLock"); // else no lock file, in a directory the player cannot write
        QTest::newRow("root's lock file") << true;
        QTest::newRow("directory it cannot write") << false;
    }
    void lockThatCannotBeHad()
    {
        QFETCH(bool, rootsLock);
        if (::geteuid() != 0)
            QSKIP("needs root, to leave a file as root and play as another user");
        const struct passwd *nobody = ::getpwnam("nobody");
        if (!nobody)
            QSKIP("no user nobody");
        QTemporaryDir top;
        QVERIFY(QFile::setPermissions(top.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                                      | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
        const QString dir = top.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkdir(dir));
        writePlayedStore(dir);
        const QString lock = QDir(dir).filePath(QStringLiteral("game.lock"));
        if (rootsLock) {
            QFile left(lock);
            QVERIFY(left.open(QIODevice::WriteOnly));
            QVERIFY(left.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
            // The player's own directory and store; only the lock is root's.
            QCOMPARE(::chown(QFile::encodeName(dir).constData(), nobody->pw_uid, nobody->pw_gid), 0);
            QCOMPARE(::chown(QFile::encodeName(dir + QStringLiteral("/store.json")).constData(), nobody->pw_uid, nobody->pw_gid), 0);
        }
        const QStringList before = entries(dir);
        const QByteArray store = readFile(QDir(dir).filePath(QStringLiteral("store.json")));

        QProcess game;
        game.setProcessEnvironment(withoutBus());
        const uid_t uid = nobody->pw_uid;
        const gid_t gid = nobody->pw_gid;
        game.setChildProcessModifier([uid, gid] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(99);
        });
        const QString said = startUnsaved(game, dir);
        QCOMPARE(game.exitCode(), 0);
        QVERIFY2(said.contains(QStringLiteral("playing without saving")) && said.contains(lock) && !said.contains(u'\n'),
                 qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("already running")), qPrintable(said));
        QVERIFY2(said.contains(rootsLock ? QStringLiteral("remove it") : QStringLiteral("--data-dir")), qPrintable(said));
        QCOMPARE(entries(dir), before);
        QCOMPARE(readFile(QDir(dir).filePath(QStringLiteral("store.json"))), store);
    }

    // A lock file that is a FIFO or leads to a device is neither waited on
    // nor read: the game plays without saving at once.
    void lockThatIsNotAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << QStringLiteral("fifo");
        QTest::newRow("link to /dev/zero") << QStringLiteral("zero");
        QTest::newRow("directory") << QStringLiteral("dir");
    }
    void lockThatIsNotAFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        writePlayedStore(dir.path());
        const QString lock = dir.filePath(QStringLiteral("game.lock"));
        if (kind == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
        else if (kind == u"zero")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), lock));
        else
            QVERIFY(QDir().mkdir(lock));
        const QByteArray store = readFile(dir.filePath(QStringLiteral("store.json")));

        QProcess game;
        game.setProcessEnvironment(withoutBus());
        const QString said = startUnsaved(game, dir.path());
        QCOMPARE(game.exitCode(), 0);
        QVERIFY2(said.contains(QStringLiteral("playing without saving")) && said.contains(QStringLiteral("not a regular file")),
                 qPrintable(said));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("store.json"))), store);
        QCOMPARE(entries(dir.path()), QStringList({"game.lock", "store.json"}));
    }

    // On a disk too full for the store the lock still holds: it needs no
    // space, so a second copy is refused as on any other day.
    void secondCopyOnAFullDisk()
    {
        QTemporaryDir dir;
        auto nearlyFull = [] {
            ::signal(SIGXFSZ, SIG_IGN);               // fail the write, as ENOSPC does, rather than end the game
            const struct rlimit limit = {4096, 4096}; // room for the rating prompt's counts, not for the store
            ::setrlimit(RLIMIT_FSIZE, &limit);
        };
        QProcess first;
        first.setProcessEnvironment(withoutBus());
        first.setChildProcessModifier(nearlyFull);
        QVERIFY(startGame(first, dir.path()));
        QProcess second;
        second.setProcessEnvironment(withoutBus());
        second.setChildProcessModifier(nearlyFull);
        second.start(QStringLiteral(AHORCADO_BINARY), {QStringLiteral("--data-dir"), dir.path()});
        QVERIFY(second.waitForFinished(10000));
        const QStringList lines = gameLines(second.readAllStandardError());
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QStringLiteral("already running")), qPrintable(lines.first()));
        QCOMPARE(second.exitCode(), 1);
        QCOMPARE(first.state(), QProcess::Running);
        QVERIFY(quitGame(first));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("store.json")))); // it never fitted
    }

    // What saves killed half-way left is removed by the game that holds the
    // lock, and only that: names of exactly that pattern, regular files.
    void leftoversRemoved()
    {
        QTemporaryDir dir;
        writePlayedStore(dir.path());
        const QStringList leftovers = {"rating.json.QwErTy", "store.json.AbCdEf"};
        const QStringList kept = {"notes.json.AbCdEf", "store.json.AbCdE", "store.json.AbCdEfG", "store.json.Ab3dEf",
                                  "store.json.unreadable-20250101-101010", "xstore.json.AbCdEf"};
        for (const QString &name : leftovers + kept) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{\"cut");
        }
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("store.json.FifoXy"))).constData(), 0600), 0);
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("notes.json.AbCdEf")), dir.filePath(QStringLiteral("store.json.LinkXy"))));
        QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("rating.json.DirXyz"))));

        QProcess first;
        first.setProcessEnvironment(withoutBus());
        QVERIFY(startGame(first, dir.path()));
        QStringList expected = kept + QStringList{"game.lock", "rating.json", "rating.json.DirXyz", "store.json", "store.json.FifoXy", "store.json.LinkXy"};
        expected.sort();
        QCOMPARE(entries(dir.path()), expected);

        // A second copy, refused, touches none of the running game's files.
        QFile during(dir.filePath(QStringLiteral("store.json.MidWay")));
        QVERIFY(during.open(QIODevice::WriteOnly));
        during.close();
        QProcess second;
        second.setProcessEnvironment(withoutBus());
        second.start(QStringLiteral(AHORCADO_BINARY), {QStringLiteral("--data-dir"), dir.path()});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 1);
        QVERIFY(during.exists());
        QVERIFY(quitGame(first));
    }

    // Without --data-dir a screenshot is a first start in a directory of its
    // own, removed after: none of the player's files is read or written.
    void screenshotWithoutDataDir()
    {
        QTemporaryDir home;
        for (const char *name : {"data", "config", "tmp", "shots", "runtime"})
            QVERIFY(QDir(home.path()).mkdir(QLatin1String(name)));
        QVERIFY(QFile::setPermissions(home.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment env = withoutBus();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("TMPDIR"), home.filePath(QStringLiteral("tmp")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        QProcess game;
        game.setProcessEnvironment(env);
        const QString shot = home.filePath(QStringLiteral("shots/home.png"));
        game.start(QStringLiteral(AHORCADO_BINARY), {QStringLiteral("--screenshot"), shot});
        QVERIFY(game.waitForFinished(20000));
        QCOMPARE(game.exitCode(), 0);
        const QByteArray png = readFile(shot);
        QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
        QVERIFY(png.endsWith(QByteArray::fromHex("49454e44ae426082"))); // whole, to its last chunk
        QCOMPARE(entries(home.filePath(QStringLiteral("shots"))), QStringList({"home.png"}));
        QCOMPARE(entries(home.filePath(QStringLiteral("data"))), QStringList());
        QCOMPARE(entries(home.filePath(QStringLiteral("tmp"))), QStringList());
    }

    // A screenshot that cannot be written whole leaves nothing, says why in
    // one line and ends with an error.
    void screenshotThatCannotBeWritten_data()
    {
        QTest::addColumn<bool>("fullDisk"); // else into a missing directory
        QTest::newRow("missing directory") << false;
        QTest::newRow("full disk") << true;
    }
    void screenshotThatCannotBeWritten()
    {
        QFETCH(bool, fullDisk);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("shots")));
        QProcess game;
        game.setProcessEnvironment(withoutBus());
        if (fullDisk)
            game.setChildProcessModifier([] {
                ::signal(SIGXFSZ, SIG_IGN);
                const struct rlimit limit = {4096, 4096}; // room for the rating prompt's counts, not for the picture
                ::setrlimit(RLIMIT_FSIZE, &limit);
            });
        const QString shot = dir.filePath(fullDisk ? QStringLiteral("shots/home.png") : QStringLiteral("missing/home.png"));
        game.start(QStringLiteral(AHORCADO_BINARY), {QStringLiteral("--data-dir"), dir.filePath(QStringLiteral("data")),
                                                     QStringLiteral("--screenshot"), shot});
        QVERIFY(game.waitForFinished(20000));
        QCOMPARE(game.exitCode(), 2);
        const QStringList lines = gameLines(game.readAllStandardError());
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QStringLiteral("cannot write the screenshot")), qPrintable(lines.first()));
        QCOMPARE(entries(dir.filePath(QStringLiteral("shots"))), QStringList());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
    }
};

QTEST_GUILESS_MAIN(tst_quit)
#include "tst_quit.moc"
