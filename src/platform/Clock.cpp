// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"

QDate SystemClock::today() const
{
    return QDate::currentDate();
}
