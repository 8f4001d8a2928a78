// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeepAwake.h"

#include <QCoreApplication>

#if defined(Q_OS_ANDROID)
#include <QJniObject>
#elif defined(AHORCADO_HAVE_DBUS)
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace {

#if defined(Q_OS_ANDROID)
class AndroidKeepAwake final : public KeepAwake
{
public:
    void hold() override
    {
        // FLAG_KEEP_SCREEN_ON on the activity's window, set on the UI thread.
        QNativeInterface::QAndroidApplication::runOnAndroidMainThread([] {
            QJniObject activity(QNativeInterface::QAndroidApplication::context());
            QJniObject window = activity.callObjectMethod("getWindow", "()Landroid/view/Window;");
            if (window.isValid())
                window.callMethod<void>("addFlags", "(I)V", 0x00000080);
        });
    }
};
#elif defined(AHORCADO_HAVE_DBUS)
class DBusKeepAwake final : public KeepAwake
{
public:
    ~DBusKeepAwake() override
    {
        if (m_cookie != 0) {
            QDBusInterface saver(service(), path(), service(), QDBusConnection::sessionBus());
            saver.call(QDBus::NoBlock, QStringLiteral("UnInhibit"), m_cookie);
        }
    }

    void hold() override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return; // no session bus: nothing to ask, and nothing to tell
        QDBusMessage call = QDBusMessage::createMethodCall(service(), path(), service(), QStringLiteral("Inhibit"));
        call << QCoreApplication::applicationName() << QStringLiteral("Partida en curso");
        // Asynchronous, so a slow or missing screensaver never delays start-up.
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), &m_context);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_context, [this, watcher] {
            const QDBusPendingReply<uint> reply = *watcher;
            if (reply.isValid())
                m_cookie = reply.value();
            watcher->deleteLater();
        });
    }

private:
    static QString service() { return QStringLiteral("org.freedesktop.ScreenSaver"); }
    static QString path() { return QStringLiteral("/org/freedesktop/ScreenSaver"); }
    QObject m_context; // ends a pending reply with this object
    uint m_cookie = 0;
};
#endif

class NoKeepAwake final : public KeepAwake
{
public:
    void hold() override {}
};

} // namespace

std::unique_ptr<KeepAwake> makeSystemKeepAwake()
{
#if defined(Q_OS_ANDROID)
    return std::make_unique<AndroidKeepAwake>();
#elif defined(AHORCADO_HAVE_DBUS)
    return std::make_unique<DBusKeepAwake>();
#else
    return std::make_unique<NoKeepAwake>();
#endif
}
