// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CatalogEntry.h"
#include "Drawings.h"

#include <vector>

// The screen catalogue: the one table of the game's screens, which alone
// knows them all. The app hands it to the stack, through which the frame
// (Screen, ScreenStack) reads it without knowing a screen.

// Every screen, in the order the self-test shows them.
const std::vector<CatalogEntry> &screenCatalog();
const CatalogEntry &catalogEntry(ScreenId id);

// What the app draws ahead, on the drawings' thread: the first screen's
// pictures (the home screen's), and those of the screens that most likely
// come next, in the order they are likely wanted (the chooser's, a game's as
// the store's settings set it, a result's).
std::vector<Drawings::Picture> firstScreenPictures(const ScreenMetrics &metrics, qreal devicePixelRatio);
std::vector<Drawings::Picture> nextScreensPictures(const ScreenMetrics &metrics, qreal devicePixelRatio,
                                                   const PersistentStore &store);
