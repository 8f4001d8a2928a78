// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameApp.h"

#include "Browser.h"
#include "Config.h"
#include "KeepAwake.h"
#include "PersistentStore.h"
#include "RandomSource.h"
#include "RatingService.h"
#include "Scheduler.h"
#include "ScreenCatalog.h"
#include "ScreenStack.h"
#include "Seeding.h"
#include "SoundPlayer.h"
#include "WordImport.h"

#include <QDir>
#include <QGuiApplication>
#include <QJSEngine>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSessionManager>

#include <exception>

namespace {

// The rating prompt comes after this many signs that a player likes the
// game: games begun from home or the chooser, own word lists played.
constexpr int eventsBeforeRatingPrompt = 7;

} // namespace

GameApp *GameApp::s_instance = nullptr;

GameApp::Services GameApp::systemServices(const Options &options)
{
    Services s;
    s.store = std::make_unique<PersistentStore>(options.dataDir);
    s.scheduler = std::make_unique<QtScheduler>();
    s.random = std::make_unique<SystemRandomSource>();
    s.sound = std::make_unique<QtSoundPlayer>([] {
        return s_instance ? s_instance->makeSoundEffects() : nullptr;
    });
    s.browser = std::make_unique<SystemBrowser>();
    const QString ratingFile = options.dataDir.isEmpty() ? QString() : QDir(options.dataDir).filePath(QStringLiteral("rating.json"));
    auto rating = std::make_unique<LocalRatingService>(ratingFile, QString::fromUtf8(Config::storePageTemplate), *s.browser);
    if (!options.saving) {
        s.store->stopSaving();
        rating->stopSaving();
    }
    s.rating = std::move(rating);
    s.keepAwake = makeSystemKeepAwake();
    s.sharing = std::make_unique<SystemSharing>();
    s.clock = std::make_unique<SystemClock>();
    return s;
}

GameApp::GameApp(Options options, Services services, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_services(std::move(services)),
      m_stack(std::make_unique<ScreenStack>(screenCatalog())), m_metrics(std::make_unique<ScreenMetrics>())
{
    Q_ASSERT(!s_instance);
    s_instance = this;
    m_metrics->setDensityClass(m_options.densityClass);
    ScreenMetrics::setWindow(m_metrics.get());
    m_context.reset(new AppContext{*m_services.store, *m_stack, *m_services.scheduler, *m_services.random,
                                   *m_services.sound, *m_services.rating, *m_services.browser, *m_services.sharing, *m_services.clock, *m_metrics,
                                   m_options.socialPage});
    m_stack->setContext(m_context.get());
    m_imports = std::make_unique<WordImport>(*m_context);
    m_context->imports = m_imports.get();
    m_saveNotice = std::make_unique<SaveNotice>();
    connect(m_services.store.get(), &PersistentStore::saveFinished, m_saveNotice.get(),
            [notice = m_saveNotice.get()](const SaveResult &result) { notice->record(SaveNotice::File::Store, result.fault); });
    connect(m_services.rating.get(), &RatingService::stateSaved, m_saveNotice.get(),
            [notice = m_saveNotice.get()](DataFile::Fault fault) { notice->record(SaveNotice::File::Rating, fault); });
    connect(m_services.rating.get(), &RatingService::dialogVisibleChanged, this, &GameApp::dialogOpenChanged);
    connect(m_imports.get(), &WordImport::failureChanged, this, &GameApp::dialogOpenChanged);
    connect(this, &GameApp::unsavedNoticeChanged, this, &GameApp::dialogOpenChanged);

    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive)
                saveOnDeactivate();
        });
    }
    // Closing the window or a termination signal ends the app like going to
    // the background does on a phone: nothing set is lost.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &GameApp::saveBeforeLeaving);
#if QT_CONFIG(sessionmanager)
    // The desktop session is ending: the game may not be asked again.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { saveBeforeLeaving(); });
#endif
}

GameApp::~GameApp()
{
    m_context->imports = nullptr;
    m_imports.reset();
    m_stack.reset(); // screens go before the services they use
    if (m_services.store)
        m_services.store->flush();
    s_instance = nullptr;
}

GameApp *GameApp::create(QQmlEngine *engine, QJSEngine *)
{
    QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    s_instance->m_engine = engine;
    const QString drawing = QLatin1String(Drawings::providerName);
    if (engine && !engine->imageProvider(drawing))
        engine->addImageProvider(drawing, s_instance->m_drawings.makeProvider());
    return s_instance;
}

QObject *GameApp::makeSoundEffects()
{
    if (!m_engine)
        return nullptr;
    QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc:/qt/qml/Ahorcado/qml/SoundEffects.qml")));
    QObject *effects = component.create();
    if (!effects) {
        qWarning("ahorcado: no sounds: %s", qPrintable(component.errorString()));
        return nullptr;
    }
    // Owned by the window, which the engine deletes first of all, while
    // everything the effects use is still there.
    QObject *owner = m_engine.data();
    if (auto *app = qobject_cast<QQmlApplicationEngine *>(m_engine); app && !app->rootObjects().isEmpty())
        owner = app->rootObjects().constFirst();
    effects->setParent(owner);
    return effects;
}

void GameApp::prepareFirstScreen(qreal devicePixelRatio)
{
    m_drawings.prepare(firstScreenPictures(*m_metrics, devicePixelRatio));
}

void GameApp::prepareNextScreens()
{
    if (!m_nextScreensPrepared)
        connect(m_metrics.get(), &ScreenMetrics::changed, this, &GameApp::prepareNextScreens);
    m_nextScreensPrepared = true;
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1;
    m_drawings.prepare(nextScreensPictures(*m_metrics, ratio, store()));
}

QString GameApp::unsavedNotice() const
{
    if (m_options.saving || m_unsavedNoticeRead)
        return {};
    return QStringLiteral("No se puede guardar en la carpeta de datos (%1). Puedes jugar, pero no se guardará "
                          "nada de lo que hagas. Revisa los permisos y el espacio libre de esa carpeta.")
        .arg(QDir::toNativeSeparators(m_options.dataDir));
}

void GameApp::typeAgain(QQuickItem *item, int key, int modifiers, const QString &text)
{
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!window || !item->hasActiveFocus())
        return;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::KeyboardModifiers(modifiers), text);
        QCoreApplication::sendEvent(window, &event);
    }
}

bool GameApp::dialogOpen() const
{
    return m_services.rating->dialogVisible() || !m_imports->failure().isEmpty() || !unsavedNotice().isEmpty();
}

void GameApp::dismissUnsavedNotice()
{
    if (m_unsavedNoticeRead)
        return;
    m_unsavedNoticeRead = true;
    emit unsavedNoticeChanged();
}

void GameApp::start()
{
    m_stack->open(ScreenId::Home);

    // Initialisation, in this order: keep the screen awake, then the rating service.
    m_services.keepAwake->hold();
    configureRating();
}

void GameApp::configureRating()
{
    // One guarded block: a failure ends it at that step and start-up goes on.
    try {
        RatingService &r = *m_services.rating;
        r.initialize();
        r.setEventsUntilPrompt(eventsBeforeRatingPrompt);
        r.setStoreIdentifier(QString::fromUtf8(Config::storeIdentifier));
        r.setDebugMode(false);
        r.setAutomaticPrompt(true);
        r.setDialogTitle(QStringLiteral("Revisión"));
        r.setDialogMessage(QStringLiteral("App opinión? Sería muy feliz."));
        r.setButtonLabels(QStringLiteral("Sí"), QStringLiteral("No"), QStringLiteral("No ahora"));
        r.launched();
    } catch (const std::exception &) {
    } catch (...) {
    }
}

void GameApp::saveOnDeactivate()
{
    m_services.store->save();
}

void GameApp::saveBeforeLeaving()
{
    setWords(*m_services.store); // fills only what is missing
    saveOnDeactivate();
    m_services.store->flush();
}

ScreenStack *GameApp::stack() const { return m_stack.get(); }
RatingService *GameApp::rating() const { return m_services.rating.get(); }
ScreenMetrics *GameApp::metrics() const { return m_metrics.get(); }
PersistentStore &GameApp::store() const { return *m_services.store; }
AppContext &GameApp::context() const { return *m_context; }
