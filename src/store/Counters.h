#pragma once

#include "StoreValue.h"

#include <optional>

// How the game reads numbers from the store and how its counters grow.
namespace Counters {

// Integer parsing: a stored number counts as itself; a text counts by its
// leading whole number (blanks before it and a sign allowed, any fraction or
// trailing text dropped); anything else is not a number.
std::optional<qint64> parse(const StoreValue &value);

// The count a screen shows: the parsed value when it is greater than 0, else 0.
qint64 shown(const StoreValue &value);

// A counter's next value: the parsed value + 1 when that is greater than 0, else 1.
qint64 incremented(const StoreValue &value);

} // namespace Counters
