// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every screen of the game, by what it is. Screens ask the stack for one of
// these; only the screen catalogue knows which class and page stand behind it.
enum class ScreenId {
    Home,
    CategoryChooser,
    Game,
    OwnCategory,
    RunResult,
    WordEntry,
    MatchGame,
    MatchResult,
    CategoryEditor,
    NewCategory,
    WordList,
    NewWord,
    WordChange,
    Statistics,
    Settings,
    DailyGame,
    DailySummary,
};

// What the device's back key does on a screen: the stack's default (back),
// or the same as the screen's back button.
enum class BackKey { StackDefault,
                     BackButton };
