// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "AppContext.h"
#include "Browser.h"
#include "Clock.h"
#include "Drawings.h"
#include "KeepAwake.h"
#include "PersistentStore.h"
#include "RandomSource.h"
#include "RatingService.h"
#include "SaveNotice.h"
#include "ScaleFit.h"
#include "Scheduler.h"
#include "ScreenStack.h"
#include "Sharing.h"
#include "SoundPlayer.h"

class QJSEngine;
class QQmlEngine;
class WordImport;

// The application: owns the store, the screen stack and the platform
// services, opens the home screen, keeps the screen awake, sets up the rating
// service and saves the store whenever the game goes to the background.
class GameApp : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    Q_MOC_INCLUDE("WordImport.h")
    QML_SINGLETON
    Q_PROPERTY(ScreenStack *stack READ stack CONSTANT FINAL)
    Q_PROPERTY(RatingService *rating READ rating CONSTANT FINAL)
    Q_PROPERTY(ScreenMetrics *metrics READ metrics CONSTANT FINAL)
    Q_PROPERTY(bool animated READ animated CONSTANT FINAL)
    Q_PROPERTY(WordImport *imports READ imports CONSTANT FINAL)
    // What the player is told when the game plays without saving; empty
    // otherwise, and once they have read it.
    Q_PROPERTY(QString unsavedNotice READ unsavedNotice NOTIFY unsavedNoticeChanged FINAL)
    // The line that says saves are failing, over whatever screen shows.
    Q_PROPERTY(SaveNotice *saveNotice READ saveNotice CONSTANT FINAL)
    // A dialog (the rating prompt, a notice) owns the screens: no tap and no
    // key reaches them, and the lines over them wait to take the focus.
    Q_PROPERTY(bool dialogOpen READ dialogOpen NOTIFY dialogOpenChanged FINAL)
public:
    // The services a phone gives; tests hand in their doubles.
    struct Services
    {
        std::unique_ptr<PersistentStore> store;
        std::unique_ptr<Scheduler> scheduler;
        std::unique_ptr<RandomSource> random;
        std::unique_ptr<SoundPlayer> sound;
        std::unique_ptr<RatingService> rating;
        std::unique_ptr<Browser> browser;
        std::unique_ptr<KeepAwake> keepAwake;
        std::unique_ptr<Sharing> sharing;
        std::unique_ptr<Clock> clock;
    };

    struct Options
    {
        QString dataDir;    // empty: memory only
        bool saving = true; // false: read from dataDir, but never write to it (and tell the player)
        int densityClass = ScaleFit::baselineDensity;
        bool animated = true; // slide transitions; tests turn them off
        QUrl socialPage;
    };

    // The real services over the given data directory.
    static Services systemServices(const Options &options);

    GameApp(Options options, Services services, QObject *parent = nullptr);
    ~GameApp() override;

    static GameApp *instance() { return s_instance; }
    // The QML singleton; also gives the engine the game's drawings.
    static GameApp *create(QQmlEngine *, QJSEngine *);

    // Draws the home screen's pictures on a thread of their own, for the
    // screen as it now is, so that they are ready when the page is made.
    void prepareFirstScreen(qreal devicePixelRatio);
    // Then, once the first screen shows, the pictures of the screens that
    // most likely come next (the chooser's, a game's, a result's), and again
    // whenever the screen changes size; at the device's pixel ratio, as the
    // first screen's.
    Q_INVOKABLE void prepareNextScreens();

    // Opens the home screen and runs the initialisation steps.
    void start();

    // Sent to the background: save.
    void saveOnDeactivate();
    // The game ends, however it ends: what was only set reaches the disk,
    // the seeded lists too if no screen came to seed them.
    void saveBeforeLeaving();

    ScreenStack *stack() const;
    RatingService *rating() const;
    ScreenMetrics *metrics() const;
    PersistentStore &store() const;
    AppContext &context() const;
    bool animated() const { return m_options.animated; }
    WordImport *imports() const { return m_imports.get(); }
    SaveNotice *saveNotice() const { return m_saveNotice.get(); }
    bool dialogOpen() const;
    QString unsavedNotice() const;
    Q_INVOKABLE void dismissUnsavedNotice();
    // A key typed while a line over the screen held the focus, handed on to
    // the item the focus went back to, as if it had been typed there.
    Q_INVOKABLE void typeAgain(QQuickItem *item, int key, int modifiers, const QString &text);
    Drawings &drawings() { return m_drawings; }
    // The object that plays the sounds (SoundEffects.qml), made in the
    // engine the singleton was given; null before there is one.
    QObject *makeSoundEffects();

signals:
    void unsavedNoticeChanged();
    void dialogOpenChanged();

private:
    void configureRating();

    static GameApp *s_instance;
    Options m_options;
    Services m_services;
    std::unique_ptr<ScreenStack> m_stack;
    std::unique_ptr<ScreenMetrics> m_metrics;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<WordImport> m_imports;
    std::unique_ptr<SaveNotice> m_saveNotice;
    Drawings m_drawings;
    bool m_nextScreensPrepared = false;
    QPointer<QQmlEngine> m_engine;
    bool m_unsavedNoticeRead = false;
};
