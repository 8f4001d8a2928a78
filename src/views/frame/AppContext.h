// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QUrl>

#include "ScreenMetrics.h"

class Browser;
class Clock;
class PersistentStore;
class RandomSource;
class RatingService;
class Scheduler;
class ScreenStack;
class Sharing;
class SoundPlayer;
class WordImport;

// Everything a screen may reach: the store, the stack and the platform services.
struct AppContext
{
    PersistentStore &store;
    ScreenStack &stack;
    Scheduler &scheduler;
    RandomSource &random;
    SoundPlayer &sound;
    RatingService &rating;
    Browser &browser;
    Sharing &sharing;
    Clock &clock;
    ScreenMetrics &metrics;
    QUrl socialPage;
    // How a word list comes in, once the app has made it.
    WordImport *imports = nullptr;
};
