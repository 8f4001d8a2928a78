// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Counters.h"

#include <limits>

namespace Counters {

namespace {

constexpr qint64 largest = std::numeric_limits<qint64>::max();
constexpr qint64 smallest = std::numeric_limits<qint64>::min();

// Appends one decimal digit, staying at the end of the range once there.
qint64 addDigit(qint64 n, int digit, bool negative)
{
    if (negative)
        return n < (smallest + digit) / 10 ? smallest : n * 10 - digit;
    return n > (largest - digit) / 10 ? largest : n * 10 + digit;
}

// The whole part of a JSON number, exactly, however long its digits or large
// its exponent: 2.75 is 2, 1.5e3 is 1500, 1e400 the largest number.
qint64 wholePart(const QByteArray &token)
{
    const char *p = token.constData();
    const char *end = p + token.size();
    const bool negative = p != end && *p == '-';
    if (negative)
        ++p;
    QByteArray digits; // the integer and fraction digits, the point dropped
    qsizetype point = 0;
    for (; p != end && *p >= '0' && *p <= '9'; ++p, ++point)
        digits.append(*p);
    if (p != end && *p == '.')
        for (++p; p != end && *p >= '0' && *p <= '9'; ++p)
            digits.append(*p);
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool down = p != end && *p == '-';
        if (p != end && (*p == '-' || *p == '+'))
            ++p;
        qint64 exponent = 0;
        for (; p != end && *p >= '0' && *p <= '9'; ++p)
            exponent = addDigit(exponent, *p - '0', false);
        // The point moves by the exponent; far beyond the digits it changes nothing more.
        const qint64 room = qint64(digits.size()) + 40;
        point = down ? std::max<qint64>(point - std::min(exponent, room), -1) : point + std::min(exponent, room);
    }
    qint64 n = 0;
    for (qint64 i = 0; i < point; ++i) {
        if (i >= digits.size() && n == 0)
            break; // zeros after zero
        n = addDigit(n, i < digits.size() ? digits.at(i) - '0' : 0, negative);
        if (n == largest || n == smallest)
            break;
    }
    return n;
}

} // namespace

std::optional<qint64> parse(const StoreValue &value)
{
    if (const auto n = value.number())
        return n;
    if (value.isForeign()) {
        const RawJson raw = value.raw();
        return raw.isNumber() ? std::optional<qint64>(wholePart(raw.text)) : std::nullopt;
    }
    if (!value.isText())
        return std::nullopt;

    const QString text = value.text();
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    const qsizetype digitsStart = i;
    qint64 result = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i)
        result = addDigit(result, text.at(i).unicode() - u'0', negative);
    if (i == digitsStart)
        return std::nullopt;
    return result;
}

qint64 shown(const StoreValue &value)
{
    const auto n = parse(value);
    return n && *n > 0 ? *n : 0;
}

qint64 incremented(const StoreValue &value)
{
    const auto n = parse(value);
    return n && *n > 0 ? plusOne(*n) : 1;
}

qint64 plusOne(qint64 n)
{
    return n < largest ? n + 1 : largest;
}

} // namespace Counters
