// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

// Keeps the device's screen from dimming or locking while the game is in front.
class KeepAwake
{
public:
    virtual ~KeepAwake() = default;
    virtual void hold() = 0; // held for the rest of the app's life
};

// The platform's own way: the session bus screensaver inhibit on Linux, the
// window flag on Android; nothing where neither exists.
std::unique_ptr<KeepAwake> makeSystemKeepAwake();
