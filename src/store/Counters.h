// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StoreValue.h"

#include <optional>

// How the game reads numbers from the store and how its counters grow.
// Nothing here overflows: a count beyond the largest whole number the store
// holds stays at that number.
namespace Counters {

// Integer parsing: a stored number counts as itself, a number kept as found
// by its whole part; a text counts by its leading whole number (blanks before
// it and a sign allowed, any fraction or trailing text dropped); anything else
// is not a number. Beyond the 64-bit range it is the nearest end of it.
std::optional<qint64> parse(const StoreValue &value);

// The count a screen shows: the parsed value when it is greater than 0, else 0.
qint64 shown(const StoreValue &value);

// A counter's next value: the parsed value + 1 when that is greater than 0, else 1.
qint64 incremented(const StoreValue &value);

// n + 1, staying at the largest number rather than wrapping.
qint64 plusOne(qint64 n);

} // namespace Counters
