// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Browser.h"
#include "Clock.h"
#include "KeepAwake.h"
#include "RandomSource.h"
#include "RatingService.h"
#include "Scheduler.h"
#include "Sharing.h"
#include "SoundPlayer.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <chrono>
#include <map>
#include <memory>

// The tests' stand-ins for what a phone gives the game: time that moves only
// when a test says so, a calendar set by the test, fixed random numbers, and
// recording sound, rating prompt, browser, keep-awake and sharing. They live here, never in the game.

// Time that moves only when a test says so.
class ManualScheduler final : public Scheduler
{
public:
    ManualScheduler();
    ~ManualScheduler() override;

    std::unique_ptr<TimerHandle> singleShot(std::chrono::milliseconds delay, Callback callback) override;
    std::unique_ptr<TimerHandle> repeating(std::chrono::milliseconds interval, Callback callback) override;

    // Moves time forward, firing every timer that falls due, in time order.
    void advance(std::chrono::milliseconds by);
    std::chrono::milliseconds now() const override { return m_now; }
    int pendingCount() const; // timers that can still fire

private:
    struct Entry
    {
        std::chrono::milliseconds due;
        std::chrono::milliseconds interval; // 0 for a one-shot
        Callback callback;
    };
    class Handle;

    std::chrono::milliseconds m_now{0};
    quint64 m_nextId = 1;
    std::map<quint64, Entry> m_timers;
    std::shared_ptr<ManualScheduler *> m_self; // lets handles outlive the scheduler safely
};

// Hands out the given numbers in order, then starts over.
class FixedRandomSource final : public RandomSource
{
public:
    explicit FixedRandomSource(QList<double> values = {0.0}) : m_values(std::move(values)) {}
    void setValues(QList<double> values)
    {
        m_values = std::move(values);
        m_next = 0;
    }
    double next() override;

private:
    QList<double> m_values;
    qsizetype m_next = 0;
};

// Remembers what was played.
class RecordingSoundPlayer final : public SoundPlayer
{
public:
    void play(Sound sound) override { played.append(sound); }
    QList<Sound> played;
};

// Records what the game asked for.
class RecordingRatingService final : public RatingService
{
    Q_OBJECT
public:
    using RatingService::RatingService;
    void initialize() override { calls << QStringLiteral("initialize"); }
    void setEventsUntilPrompt(int events) override { calls << QStringLiteral("events:%1").arg(events); }
    void setStoreIdentifier(const QString &id) override { calls << QStringLiteral("store:") + id; }
    void setDebugMode(bool on) override { calls << QStringLiteral("debug:%1").arg(on); }
    void setAutomaticPrompt(bool on) override { calls << QStringLiteral("auto:%1").arg(on); }
    void launched() override { calls << QStringLiteral("launched"); }
    bool isSupported() const override { return supported; }
    void significantEvent() override
    {
        ++significantEvents;
        calls << QStringLiteral("event");
    }
    bool conditionsMet() const override { return met; }

    QStringList calls;
    int significantEvents = 0;
    bool supported = true;
    bool met = false;

protected:
    void recordChoice(Choice) override {}
};

class RecordingBrowser final : public Browser
{
public:
    void open(const QUrl &url) override { opened.append(url); }
    QList<QUrl> opened;
};

class RecordingKeepAwake final : public KeepAwake
{
public:
    void hold() override { ++holds; }
    int holds = 0;
};

// Keeps what the game shared instead of handing it to the clipboard or the
// share sheet, and hands out a clipboard of its own, which a shared list
// fills as the desktop's does.
class RecordingSharing final : public Sharing
{
public:
    struct Shared
    {
        QString title;
        QString fileName;
        QByteArray text;
    };

    void share(const QString &title, const QString &fileName, const QByteArray &text) override
    {
        shared.append({title, fileName, text});
        clipboard = QString::fromUtf8(text);
    }
    bool offersSaving() const override { return saving; }
    QString sharedNotice() const override { return QStringLiteral("Lista copiada al portapapeles"); }
    QString clipboardText() const override { return clipboard; }
    bool picksFilesItself() const override { return picksFiles; }

    QList<Shared> shared;
    QString clipboard;
    bool saving = true;      // as on the desktop
    bool picksFiles = false; // the game's own chooser, as on the desktop
};

// A calendar that shows the day a test sets: the game's first Monday of 2027
// until told otherwise.
class SettableClock final : public Clock
{
public:
    QDate today() const override { return m_today; }
    void setToday(QDate date) { m_today = date; }

private:
    QDate m_today{2027, 1, 4};
};
