// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the device's back key does on the last screen: on a phone the game
// goes to the background as other apps do; on the desktop it stays.
void leaveToBackground();
