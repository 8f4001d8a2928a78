// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameLock.h"

#include "DataFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#if defined(AHORCADO_HAVE_DBUS)
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#endif

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

GameLock::GameLock(const QString &directory) : m_path(QDir(directory).filePath(QStringLiteral("game.lock"))) {}

#if defined(Q_OS_UNIX)
namespace {

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

GameLock::~GameLock()
{
    if (m_fd < 0)
        return;
    // Removed only while held, and only if it is still the file held: one
    // that a later start has put in its place stays.
    struct stat held = {}, named = {};
    const QByteArray name = QFile::encodeName(m_path);
    if (::fstat(m_fd, &held) == 0 && ::lstat(name.constData(), &named) == 0 && sameFile(held, named))
        ::unlink(name.constData());
    ::close(m_fd);
}

GameLock::Outcome GameLock::take()
{
    const QByteArray name = QFile::encodeName(m_path);
    const QString shown = QDir::toNativeSeparators(m_path);
    auto unavailable = [this](const QString &problem) {
        m_problem = problem;
        return Outcome::Unavailable;
    };
    auto notRegular = [&] {
        return unavailable(QStringLiteral("the lock file %1 is not a regular file; remove it and start the game again")
                               .arg(shown));
    };

    // A few rounds: a game that is just ending removes the file it held.
    for (int round = 0; round < 5; ++round) {
        // Like the store: a link, a FIFO or a device is refused, never followed or waited on.
        constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
        int fd = ::open(name.constData(), O_RDWR | O_CREAT | flags, 0644);
        const int createError = errno;
        if (fd < 0 && (createError == EACCES || createError == EPERM || createError == EROFS)) {
            // The lock needs no writing: a file we may only read serves as well.
            fd = ::open(name.constData(), O_RDONLY | flags);
            if (fd < 0 && errno != ENOENT) {
                const int openError = errno;
                if (openError == ELOOP || openError == ENXIO)
                    return notRegular();
                const QString owner = QFileInfo(m_path).owner();
                return unavailable(QStringLiteral("the lock file %1 cannot be opened (%2)%3; remove it and start the game again")
                                       .arg(shown, qt_error_string(openError),
                                            owner.isEmpty() ? QString() : QStringLiteral(", it belongs to %1").arg(owner)));
            }
        }
        if (fd < 0) {
            switch (createError) {
            case ELOOP: // a symbolic link
            case EISDIR:
            case ENXIO: // a socket
                return notRegular();
            case ENOSPC:
            case EDQUOT:
                return unavailable(QStringLiteral("the lock file %1 cannot be made (%2); free some space and start the game again")
                                       .arg(shown, qt_error_string(createError)));
            case EACCES:
            case EPERM:
            case EROFS:
                return unavailable(QStringLiteral("the lock file %1 cannot be made (%2); make the directory writable or "
                                                  "choose another one with --data-dir")
                                       .arg(shown, qt_error_string(createError)));
            default:
                return unavailable(QStringLiteral("the lock file %1 cannot be opened (%2)").arg(shown, qt_error_string(createError)));
            }
        }

        struct stat held = {};
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            return notRegular();
        }
        int locked;
        do
            locked = ::flock(fd, LOCK_EX | LOCK_NB);
        while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            const int lockError = errno;
            ::close(fd);
            if (lockError == EWOULDBLOCK)
                return Outcome::HeldByRunningGame;
            return unavailable(QStringLiteral("the lock file %1 cannot be locked on its file system (%2); choose another "
                                              "data directory with --data-dir")
                                   .arg(shown, qt_error_string(lockError)));
        }
        // The lock counts only on the file the name still leads to.
        struct stat named = {};
        if (::lstat(name.constData(), &named) == 0 && sameFile(held, named)) {
            m_fd = fd;
            return Outcome::Taken;
        }
        ::close(fd);
    }
    return unavailable(QStringLiteral("the lock file %1 keeps being replaced while it is taken").arg(shown));
}
#else
GameLock::~GameLock() = default; // QLockFile removes its file

GameLock::Outcome GameLock::take()
{
    m_fallback = std::make_unique<QLockFile>(m_path);
    m_fallback->setStaleLockTime(0); // only an owner that is gone makes it stale
    if (m_fallback->tryLock(0))
        return Outcome::Taken;
    if (m_fallback->error() == QLockFile::LockFailedError)
        return Outcome::HeldByRunningGame;
    m_problem = QStringLiteral("the lock file %1 cannot be made; make the directory writable or choose another one with --data-dir")
                    .arg(QDir::toNativeSeparators(m_path));
    return Outcome::Unavailable;
}
#endif

#if defined(AHORCADO_HAVE_DBUS)
namespace {

const QString objectPath = QStringLiteral("/es/ahorcado/Ahorcado");
const QString interfaceName = QStringLiteral("es.ahorcado.Ahorcado.Game");

// One bus name per data directory: games over other directories may run beside.
QString serviceName(const QString &directory)
{
    const QByteArray canonical = QFile::encodeName(QFileInfo(directory).canonicalFilePath());
    return QStringLiteral("es.ahorcado.Ahorcado.d")
           + QString::fromLatin1(QCryptographicHash::hash(canonical, QCryptographicHash::Sha256).toHex().left(16));
}

class FrontService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "es.ahorcado.Ahorcado.Game")
public:
    FrontService(std::function<void()> toFront, std::function<void(const QString &)> importFile, QObject *parent)
        : QObject(parent), m_toFront(std::move(toFront)), m_import(std::move(importFile))
    {
    }

public slots:
    Q_SCRIPTABLE void Raise()
    {
        qCInfo(lcFiles, "a second start asked the game to come to the front");
        m_toFront();
    }

    // The game reads the file itself, as it reads one dropped on it: only a
    // regular file, only so much of it, and only ever as a word list. Only
    // by an absolute path (a second start makes its own absolute): a
    // relative one would be read from this game's working folder, not the
    // sender's.
    Q_SCRIPTABLE void Import(const QString &file)
    {
        if (!QFileInfo(file).isAbsolute()) {
            qCInfo(lcFiles, "refused a word list handed over the bus by a path that is not absolute: %s", qPrintable(file));
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("the word list's path must be absolute"));
            return;
        }
        qCInfo(lcFiles, "a second start handed the game a word list");
        m_toFront();
        if (m_import)
            m_import(file);
    }

private:
    std::function<void()> m_toFront;
    std::function<void(const QString &)> m_import;
};

} // namespace

void BringToFront::serve(const QString &directory, QObject *owner, std::function<void()> toFront,
                         std::function<void(const QString &)> importFile)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto *service = new FrontService(std::move(toFront), std::move(importFile), owner);
    const QString name = serviceName(directory);
    if (!bus.registerObject(objectPath, service, QDBusConnection::ExportScriptableSlots)
        || !bus.registerService(name)) {
        qCInfo(lcFiles, "cannot serve %s on the session bus", qPrintable(name));
        return;
    }
    QObject::connect(service, &QObject::destroyed, [name] {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterService(name);
        bus.unregisterObject(objectPath);
    });
}

bool BringToFront::ask(const QString &directory)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDBusMessage call
        = QDBusMessage::createMethodCall(serviceName(directory), objectPath, interfaceName, QStringLiteral("Raise"));
    return bus.call(call, QDBus::Block, 3000).type() == QDBusMessage::ReplyMessage;
}

bool BringToFront::handOver(const QString &directory, const QString &file)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call
        = QDBusMessage::createMethodCall(serviceName(directory), objectPath, interfaceName, QStringLiteral("Import"));
    call << file;
    return bus.call(call, QDBus::Block, 3000).type() == QDBusMessage::ReplyMessage;
}

#include "GameLock.moc"
#else
void BringToFront::serve(const QString &, QObject *, std::function<void()>, std::function<void(const QString &)>)
{}
bool BringToFront::ask(const QString &) { return false; }
bool BringToFront::handOver(const QString &, const QString &) { return false; }
#endif
