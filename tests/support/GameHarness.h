// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameApp.h"
#include "PlatformDoubles.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <memory>

// Starts the game as the player meets it (the real window, stack and pages)
// with a manual clock, a fixed calendar, fixed random numbers, and recording doubles for sound,
// the rating service, the browser, keep-awake and sharing.
class GameHarness
{
public:
    // Each member has its own initializer, so a test names only what it changes.
    struct Setup
    {
        QString dataDir{}; // empty: a fresh temporary directory
        QSize size{540, 960};
        int densityClass = 320;
        bool memoryOnly = false;      // a store that never touches the disk
        bool realRating = false;      // the real rating service over the data dir
        bool animated = false;        // the pages' slides; off, every move is immediate
        bool saving = true;           // false: as when the data folder cannot be had
        StoreFormat::Limits limits{}; // the store's, for tests of what lies beyond them
    };

    GameHarness();
    explicit GameHarness(Setup setup);
    ~GameHarness();

    // Builds the app and the window; start() then opens the home screen.
    void start();

    GameApp &app() { return *m_app; }
    PersistentStore &store() { return m_app->store(); }
    ScreenStack &stack() { return *m_app->stack(); }
    ManualScheduler &scheduler() { return *m_scheduler; }
    FixedRandomSource &random() { return *m_random; }
    RecordingSoundPlayer &sound() { return *m_sound; }
    RatingService &rating() { return *m_app->rating(); }
    RecordingRatingService *recordingRating() { return m_recordingRating; }
    RecordingBrowser &browser() { return *m_browser; }
    RecordingKeepAwake &keepAwake() { return *m_keepAwake; }
    RecordingSharing &sharing() { return *m_sharing; }
    SettableClock &clock() { return *m_clock; }
    QQuickWindow *window() const { return m_window; }
    QString dataDir() const { return m_dataDir; }

    // The deepest the stack has been since the harness was made, and whether
    // it ever held two screens of one kind: the bound every journey keeps.
    int deepestStack() const { return m_deepestStack; }
    bool stackRepeatedAKind() const { return m_stackRepeatedAKind; }

    // Carries out pending stack requests and events, and what the writer
    // answered for the saves so far, so the top page is current.
    void settle();
    // Has the window show `count` more frames, then settles; false if one never came.
    bool showFrames(int count = 2);
    // Has the window show frames until nothing in it waits for a frame any
    // more (every FrameWait stopped: the texts' pictures drawn, the head
    // labels painted, the chart made), then `after` frames more, in which the
    // last of that shows; then settles. False if it never came to rest
    // within the bound.
    bool showFramesUntilStill(int after = 2);
    // The FrameWaits in the window still counting frames.
    int framesAwaited() const;
    // How many frames the window has shown since the harness made it.
    int framesShown() const { return m_framesShown.load(); }
    // Waits, without asking for one, until the window has shown more than
    // `count` frames: for the frame a change has already asked for, whether it
    // came during the change or is still on its way (the window sends its
    // update request after a wall-clock delay). False if none came in time.
    bool waitForFrameAfter(int count);
    // How long a wait for a frame may take: a full-size frame on the software
    // renderer under a sanitizer, on two busy cores.
    static constexpr std::chrono::seconds frameBound{20};
    // Moves the manual clock and settles.
    void advance(std::chrono::milliseconds by);

    template<class S>
    S *top() { return qobject_cast<S *>(stack().top()); }

    // The page of the top screen, and an item in it by objectName.
    QQuickItem *page() const;
    // How many pages the window's stack holds, shown or beneath.
    int pageCount() const;
    QQuickItem *item(const QString &objectName) const;
    // A shown item anywhere in the window, a popup's included.
    QQuickItem *inWindow(const QString &objectName) const;
    QList<QQuickItem *> items(const QString &objectName) const;

    // A tap in the middle of the item, as a finger would; fails the test if
    // the item is missing or not visible.
    bool tap(QQuickItem *item);
    bool tap(const QString &objectName) { return tap(item(objectName)); }
    // Types text into the focused input, one key at a time.
    void type(const QString &text);
    // The device's back key.
    void pressBack();

    // What a screen reader hears as the item's name.
    static QString accessibleName(QQuickItem *item);
    static QString accessibleDescription(QQuickItem *item);

    // What has the focus, and what a screen reader says of it.
    QQuickItem *focused() const;
    QString spokenFocus() const { return accessibleName(focused()); }
    // A key pressed on a hardware keyboard, then the moves it asked for.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // An action through the accessibility interface, as a screen reader sends
    // it (AT-SPI's Press, Android's double tap); false when the item does not
    // offer it.
    static bool doAccessibleAction(QQuickItem *item, const QString &action);
    bool press(QQuickItem *item);
    bool press(const QString &objectName) { return press(item(objectName)); }

private:
    Setup m_setup;
    std::unique_ptr<QTemporaryDir> m_tempDir;
    QString m_dataDir;
    ManualScheduler *m_scheduler = nullptr;
    FixedRandomSource *m_random = nullptr;
    RecordingSoundPlayer *m_sound = nullptr;
    RecordingRatingService *m_recordingRating = nullptr;
    RecordingBrowser *m_browser = nullptr;
    RecordingKeepAwake *m_keepAwake = nullptr;
    RecordingSharing *m_sharing = nullptr;
    SettableClock *m_clock = nullptr;
    std::unique_ptr<GameApp> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    std::atomic<int> m_framesShown{0};
    int m_deepestStack = 0;
    bool m_stackRepeatedAKind = false;
};
