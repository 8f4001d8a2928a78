// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class PersistentStore;

// Puts the built-in word lists, the sound setting and the empty list of user
// categories into the store where they are missing. Only sets; never saves.
void setWords(PersistentStore &store);
