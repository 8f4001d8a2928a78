#include "Counters.h"

#include <limits>

namespace Counters {

std::optional<qint64> parse(const StoreValue &value)
{
    if (const auto n = value.number())
        return n;
    if (value.isForeign() && value.raw().isDouble()) {
        const double d = value.raw().toDouble();
        if (d >= double(std::numeric_limits<qint64>::min()) && d <= double(std::numeric_limits<qint64>::max()))
            return qint64(d); // truncates toward zero, like dropping the fraction
        return std::nullopt;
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
    while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9') {
        const int digit = text.at(i).unicode() - u'0';
        if (result > (std::numeric_limits<qint64>::max() - digit) / 10)
            return std::nullopt; // too large to be a counter
        result = result * 10 + digit;
        ++i;
    }
    if (i == digitsStart)
        return std::nullopt;
    return negative ? -result : result;
}

qint64 shown(const StoreValue &value)
{
    const auto n = parse(value);
    return n && *n > 0 ? *n : 0;
}

qint64 incremented(const StoreValue &value)
{
    const auto n = parse(value);
    return n && *n > 0 && *n < std::numeric_limits<qint64>::max() ? *n + 1 : 1;
}

} // namespace Counters
