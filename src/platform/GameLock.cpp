#include "GameLock.h"

#include "DataFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#if defined(AHORCADO_HAVE_DBUS)
#include <QDBusConnection>
#include <QDBusMessage>
#endif

GameLock::GameLock(const QString &directory)
    : m_path(QDir(directory).filePath(QStringLiteral("game.lock"))), m_lock(m_path)
{
    // Only an owner that is gone makes the lock stale: a game may run for days.
    m_lock.setStaleLockTime(0);
}

GameLock::Outcome GameLock::take()
{
    if (m_lock.tryLock(0))
        return Outcome::Taken;
    if (m_lock.error() != QLockFile::LockFailedError)
        return Outcome::Unavailable;

    // A lock that names no owner was left by a game killed while taking it;
    // give one that is being taken right now a moment to be written.
    qint64 pid = 0;
    QString host, app;
    const QFileInfo info(m_path);
    if (!m_lock.getLockInfo(&pid, &host, &app) && info.exists()
        && qAbs(info.lastModified().secsTo(QDateTime::currentDateTime())) > 5) {
        qCInfo(lcFiles, "%s names no owner: taken over", qPrintable(m_path));
        m_lock.removeStaleLockFile();
        if (m_lock.tryLock(0))
            return Outcome::Taken;
    }
    return Outcome::HeldByRunningGame;
}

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

class FrontService : public QObject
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
    // regular file, only so much of it, and only ever as a word list.
    Q_SCRIPTABLE void Import(const QString &file)
    {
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
void BringToFront::serve(const QString &, QObject *, std::function<void()>, std::function<void(const QString &)>) {}
bool BringToFront::ask(const QString &) { return false; }
bool BringToFront::handOver(const QString &, const QString &) { return false; }
#endif
