// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameHarness.h"

#include "Launcher.h"
#include "QmlModules.h"
#include "QtTranslations.h"
#include "Screen.h"
#include "ScreenStack.h"

#include <QAccessible>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

GameHarness::GameHarness() : GameHarness(Setup{}) {}

GameHarness::GameHarness(Setup setup) : m_setup(std::move(setup))
{
    // Any warning fails the test function that made the harness: a page that
    // binds to a missing property or a QML error shows as a failure. Qt drops
    // the filter after each test function, and each one makes its harness.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    loadGameFonts();
    // Qt's own texts in Spanish, as the game has them.
    static const int translations = installQtTranslations(*QCoreApplication::instance());
    Q_UNUSED(translations);
    if (!m_setup.memoryOnly) {
        if (m_setup.dataDir.isEmpty()) {
            m_tempDir = std::make_unique<QTemporaryDir>();
            m_dataDir = m_tempDir->path();
        } else {
            m_dataDir = m_setup.dataDir;
        }
    }

    GameApp::Options options;
    options.dataDir = m_dataDir;
    options.densityClass = m_setup.densityClass;
    options.animated = m_setup.animated;
    options.saving = m_setup.saving;
    options.socialPage = QUrl(QStringLiteral("https://social.test/ahorcado"));

    GameApp::Services services;
    services.store = std::make_unique<PersistentStore>(m_dataDir, m_setup.limits);
    auto scheduler = std::make_unique<ManualScheduler>();
    m_scheduler = scheduler.get();
    services.scheduler = std::move(scheduler);
    auto random = std::make_unique<FixedRandomSource>();
    m_random = random.get();
    services.random = std::move(random);
    auto sound = std::make_unique<RecordingSoundPlayer>();
    m_sound = sound.get();
    services.sound = std::move(sound);
    auto browser = std::make_unique<RecordingBrowser>();
    m_browser = browser.get();
    if (m_setup.realRating) {
        services.rating = std::make_unique<LocalRatingService>(
            m_dataDir.isEmpty() ? QString() : m_dataDir + QStringLiteral("/rating.json"),
            QStringLiteral("https://store.test/app?id=%1"), *browser);
    } else {
        auto rating = std::make_unique<RecordingRatingService>();
        m_recordingRating = rating.get();
        services.rating = std::move(rating);
    }
    services.browser = std::move(browser);
    auto keepAwake = std::make_unique<RecordingKeepAwake>();
    m_keepAwake = keepAwake.get();
    services.keepAwake = std::move(keepAwake);
    auto sharing = std::make_unique<RecordingSharing>();
    m_sharing = sharing.get();
    services.sharing = std::move(sharing);
    auto clock = std::make_unique<SettableClock>();
    m_clock = clock.get();
    services.clock = std::move(clock);

    m_app = std::make_unique<GameApp>(options, std::move(services));
    QObject::connect(m_app->stack(), &ScreenStack::depthChanged, m_app.get(), [this] {
        const ScreenStack &s = stack();
        m_deepestStack = std::max(m_deepestStack, s.depth());
        QSet<const QMetaObject *> kinds;
        for (int i = 0; i < s.depth(); ++i)
            kinds.insert(s.at(i)->metaObject());
        m_stackRepeatedAKind = m_stackRepeatedAKind || kinds.size() < s.depth();
    });
    m_app->metrics()->setSize(m_setup.size.width(), m_setup.size.height());
    m_app->prepareFirstScreen(qApp->devicePixelRatio());

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = loadGameWindow(*m_engine, m_setup.size);
    // Direct: on a threaded renderer the frame is swapped off the UI thread.
    if (m_window)
        QObject::connect(
            m_window, &QQuickWindow::frameSwapped, m_app.get(), [this] { ++m_framesShown; }, Qt::DirectConnection);
}

GameHarness::~GameHarness()
{
    // The window goes first, and whatever its going hands to deleteLater
    // with it: the engine warns of any object still being made when it goes
    // itself (a list's rows made ahead in idle time, say), and that warning
    // would fail the test.
    delete m_window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_engine.reset();
    m_app.reset();
}

void GameHarness::start()
{
    m_app->start();
    settle();
}

void GameHarness::settle()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // The writer's answers too, to the saves just made: what a save's
        // outcome decides (an import, the line that saves fail) is done by
        // the time the test looks.
        m_app->store().flush();
        QCoreApplication::sendPostedEvents();
        if (!stack().hasPendingRequests())
            break;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool GameHarness::showFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        const int before = framesShown();
        m_window->update();
        if (!waitForFrameAfter(before))
            return false;
    }
    settle();
    return true;
}

namespace {

bool isFrameWait(const QObject *object)
{
    // A QML file's type is named after the file (FrameWait_QMLTYPE_3).
    for (const QMetaObject *type = object->metaObject(); type; type = type->superClass())
        if (QByteArrayView(type->className()).startsWith("FrameWait"))
            return true;
    return false;
}

// The FrameWaits below `item` that count frames still: each is held by the
// item it is declared in (a list's rows are items with no parent object).
// One whose item is in no window would wait forever, and is not counted.
void collectWaiting(const QQuickItem *item, QSet<const QObject *> &waiting)
{
    for (const QObject *held : item->findChildren<QObject *>(Qt::FindDirectChildrenOnly)) {
        if (!isFrameWait(held) || !held->property("running").toBool())
            continue;
        const auto *of = held->property("item").value<QQuickItem *>();
        if (of && of->window())
            waiting.insert(held);
    }
    for (const QQuickItem *child : item->childItems())
        collectWaiting(child, waiting);
}

} // namespace

int GameHarness::framesAwaited() const
{
    QSet<const QObject *> waiting;
    if (m_window)
        collectWaiting(m_window->contentItem(), waiting);
    return int(waiting.size());
}

bool GameHarness::showFramesUntilStill(int after)
{
    const QDeadlineTimer deadline(frameBound);
    settle();
    // What the last waits did may start others (the found letters' pictures
    // are made at the board's last stage), so it is still only once the
    // frames after show nothing waiting.
    do {
        while (framesAwaited() > 0) {
            if (deadline.hasExpired() || !showFrames(1))
                return false;
        }
        if (!showFrames(after))
            return false;
    } while (framesAwaited() > 0);
    return true;
}

bool GameHarness::waitForFrameAfter(int count)
{
    if (!m_window)
        return false;
    const QDeadlineTimer deadline(frameBound);
    while (framesShown() <= count) {
        QSignalSpy swapped(m_window, &QQuickWindow::frameSwapped);
        if (framesShown() > count)
            break;
        const qint64 left = deadline.remainingTime();
        if (left <= 0 || !swapped.wait(int(left)))
            return framesShown() > count;
    }
    return true;
}

void GameHarness::advance(std::chrono::milliseconds by)
{
    m_scheduler->advance(by);
    settle();
}

QQuickItem *GameHarness::page() const
{
    if (!m_window)
        return nullptr;
    auto *stackView = m_window->findChild<QQuickItem *>(QStringLiteral("screenStack"));
    return stackView ? stackView->property("currentItem").value<QQuickItem *>() : nullptr;
}

int GameHarness::pageCount() const
{
    auto *stackView = m_window ? m_window->findChild<QQuickItem *>(QStringLiteral("screenStack")) : nullptr;
    return stackView ? stackView->property("depth").toInt() : -1;
}

QList<QQuickItem *> GameHarness::items(const QString &objectName) const
{
    QQuickItem *p = page();
    if (!p)
        return {};
    QList<QQuickItem *> found;
    if (p->objectName() == objectName)
        found.append(p);
    // Pages and their headers: look through the QObject tree and the visual one.
    for (QQuickItem *i : p->findChildren<QQuickItem *>(objectName))
        if (!found.contains(i))
            found.append(i);
    QList<QQuickItem *> queue = p->childItems();
    while (!queue.isEmpty()) {
        QQuickItem *i = queue.takeFirst();
        if (i->objectName() == objectName && !found.contains(i))
            found.append(i);
        queue.append(i->childItems());
    }
    return found;
}

QQuickItem *GameHarness::item(const QString &objectName) const
{
    const QList<QQuickItem *> all = items(objectName);
    return all.isEmpty() ? nullptr : all.first();
}

QQuickItem *GameHarness::inWindow(const QString &objectName) const
{
    if (!m_window)
        return nullptr;
    QList<QQuickItem *> queue{m_window->contentItem()};
    while (!queue.isEmpty()) {
        QQuickItem *i = queue.takeFirst();
        if (i->objectName() == objectName && i->isVisible())
            return i;
        queue.append(i->childItems());
    }
    return nullptr;
}

bool GameHarness::tap(QQuickItem *item)
{
    if (!item || !item->isVisible() || !m_window)
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    settle();
    return true;
}

void GameHarness::type(const QString &text)
{
    for (const QChar c : text) {
        // Qt's key codes for letters are their capitals' code points.
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(m_window, &press);
        QCoreApplication::sendEvent(m_window, &release);
    }
    settle();
}

void GameHarness::pressBack()
{
    QTest::keyClick(m_window, Qt::Key_Escape);
    settle();
}

QQuickItem *GameHarness::focused() const
{
    return m_window ? m_window->activeFocusItem() : nullptr;
}

void GameHarness::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window, key, modifiers);
    settle();
}

bool GameHarness::doAccessibleAction(QQuickItem *item, const QString &action)
{
    QAccessibleInterface *a = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    QAccessibleActionInterface *actions = a ? a->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(action))
        return false;
    actions->doAction(action);
    return true;
}

bool GameHarness::press(QQuickItem *item)
{
    if (!item || !item->isVisible() || !doAccessibleAction(item, QAccessibleActionInterface::pressAction()))
        return false;
    settle();
    return true;
}

QString GameHarness::accessibleDescription(QQuickItem *item)
{
    QAccessibleInterface *a = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return a ? a->text(QAccessible::Description) : QString();
}

QString GameHarness::accessibleName(QQuickItem *item)
{
    QAccessibleInterface *a = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return a ? a->text(QAccessible::Name) : QString();
}
