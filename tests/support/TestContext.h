#pragma once

#include "AppContext.h"
#include "Browser.h"
#include "RecordingSharing.h"
#include "PersistentStore.h"
#include "RandomSource.h"
#include "RatingService.h"
#include "Scheduler.h"
#include "ScreenStack.h"
#include "SoundPlayer.h"

// What a screen may reach, all of it test doubles: for tests that build
// screens by hand, without the application and its window.
struct TestContext
{
    PersistentStore store; // memory only
    ScreenStack stack;
    ManualScheduler scheduler;
    FixedRandomSource random;
    RecordingSoundPlayer sound;
    RecordingRatingService rating;
    RecordingBrowser browser;
    RecordingSharing sharing;
    ScreenMetrics metrics;
    AppContext context{store, stack, scheduler, random, sound, rating, browser, sharing, metrics, {}};

    TestContext() { stack.setContext(&context); }
};
