// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppContext.h"
#include "PersistentStore.h"
#include "PlatformDoubles.h"
#include "ScreenCatalog.h"
#include "ScreenStack.h"

// What a screen may reach, all of it test doubles: for tests that build
// screens by hand, without the application and its window.
struct TestContext
{
    PersistentStore store; // memory only
    ScreenStack stack{screenCatalog()};
    ManualScheduler scheduler;
    FixedRandomSource random;
    RecordingSoundPlayer sound;
    RecordingRatingService rating;
    RecordingBrowser browser;
    RecordingSharing sharing;
    SettableClock clock;
    ScreenMetrics metrics;
    AppContext context{store, stack, scheduler, random, sound, rating, browser, sharing, clock, metrics, {}};

    TestContext() { stack.setContext(&context); }
};
