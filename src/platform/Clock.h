// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>

// The calendar as the player's device keeps it, injected so that tests fix
// the day (the word of the day and its streak follow the local date).
class Clock
{
public:
    virtual ~Clock() = default;
    // Today's date where the player is.
    virtual QDate today() const = 0;
};

// The device's own clock, in its time zone.
class SystemClock final : public Clock
{
public:
    QDate today() const override;
};
