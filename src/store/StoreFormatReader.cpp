// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The store's reader: exactly JSON, what the store does not know kept as found.
#include "StoreFormat.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace StoreFormat {

namespace {

// Reads exactly JSON (RFC 8259) in UTF-8: a wrong byte anywhere, a leading
// zero, a bad escape or anything after the object makes the whole file
// unreadable, so it is set aside as it is rather than read half-right.
class Reader
{
public:
    Reader(const QByteArray &bytes, const Limits &limits)
        : p(bytes.constData()), end(bytes.constData() + bytes.size()), m_limits(limits)
    {
    }

    bool readStore(QHash<QString, StoreValue> &values)
    {
        if (end - p >= 3 && p[0] == '\xef' && p[1] == '\xbb' && p[2] == '\xbf')
            p += 3; // a byte-order mark, only here
        skipBlanks();
        if (!take('{'))
            return false;
        skipBlanks();
        if (take('}'))
            return atEnd();
        for (;;) {
            QString key;
            if (!readString(key))
                return false;
            skipBlanks();
            if (!take(':'))
                return false;
            skipBlanks();
            m_cost.addKey(key.size());
            StoreValue value;
            if (!readValue(value) || !m_cost.within(m_limits))
                return false;
            values.insert(key, value); // as in any JSON reader, a later duplicate wins
            skipBlanks();
            if (take(',')) {
                skipBlanks();
                continue;
            }
            if (take('}'))
                return atEnd();
            return false;
        }
    }

private:
    // Deep enough for anything a person writes, far from the end of the stack.
    static constexpr int maxDepth = 512;

    bool atEnd()
    {
        skipBlanks();
        return p == end;
    }
    void skipBlanks()
    {
        while (p != end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
    }
    bool take(char c)
    {
        if (p != end && *p == c) {
            ++p;
            return true;
        }
        return false;
    }
    bool takeWord(const char *word, qsizetype length)
    {
        if (end - p < length || !std::equal(word, word + length, p))
            return false;
        p += length;
        return true;
    }

    // A value of the top-level object: the store's own kinds become values,
    // anything else is kept as the JSON text it was found as.
    bool readValue(StoreValue &value)
    {
        if (p == end)
            return false;
        const char *start = p;
        if (*p == '"') {
            QString text;
            if (!readString(text))
                return false;
            m_cost.addText(text.size());
            value = text;
            return true;
        }
        if (*p == '[') {
            QStringList words;
            const Cost before = m_cost;
            if (readWords(words)) {
                m_cost.addList();
                value = makeList(std::move(words));
                return true;
            }
            if (!m_cost.within(m_limits))
                return false; // too much to read, whatever follows
            m_cost = before;
            p = start; // not a list of texts: keep it as found
        } else if (*p == '-' || (*p >= '0' && *p <= '9')) {
            bool whole = false;
            if (!skipNumber(whole))
                return false;
            if (whole) {
                if (const auto n = wholeNumber(start, p)) {
                    value = *n;
                    return true;
                }
            }
            value = RawJson{QByteArray(start, p - start)}; // not exactly a 64-bit whole number
            m_cost.addRaw(p - start);
            return true;
        }
        if (!skipValue(1))
            return false;
        value = RawJson{QByteArray(start, p - start)};
        m_cost.addRaw(p - start);
        return true;
    }

    // An array of strings only; false, with p anywhere, for anything else.
    bool readWords(QStringList &words)
    {
        ++p;
        skipBlanks();
        if (take(']'))
            return true;
        for (;;) {
            if (p == end || *p != '"')
                return false;
            QString word;
            if (!readString(word))
                return false;
            m_cost.addWord(word.size());
            if (!m_cost.within(m_limits))
                return false;
            words.append(std::move(word));
            skipBlanks();
            if (take(',')) {
                skipBlanks();
                continue;
            }
            return take(']');
        }
    }

    // Any JSON value, checked and skipped.
    bool skipValue(int depth)
    {
        if (p == end || depth > maxDepth)
            return false;
        switch (*p) {
        case '"': {
            QString ignored;
            return readString(ignored);
        }
        case '{':
        case '[': {
            const char close = *p == '{' ? '}' : ']';
            const bool object = close == '}';
            ++p;
            skipBlanks();
            if (take(close))
                return true;
            for (;;) {
                if (object) {
                    QString key;
                    if (!readString(key))
                        return false;
                    skipBlanks();
                    if (!take(':'))
                        return false;
                    skipBlanks();
                }
                if (!skipValue(depth + 1))
                    return false;
                skipBlanks();
                if (take(',')) {
                    skipBlanks();
                    continue;
                }
                return take(close);
            }
        }
        case 't': return takeWord("true", 4);
        case 'f': return takeWord("false", 5);
        case 'n': return takeWord("null", 4);
        default: {
            bool whole = false;
            return skipNumber(whole);
        }
        }
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?; whole when it has
    // neither a fraction nor an exponent.
    bool skipNumber(bool &whole)
    {
        auto digits = [this] {
            const char *from = p;
            while (p != end && *p >= '0' && *p <= '9')
                ++p;
            return p != from;
        };
        take('-');
        if (take('0')) {
            // a leading zero stands alone
        } else if (p == end || *p < '1' || *p > '9' || !digits()) {
            return false;
        }
        whole = true;
        if (take('.')) {
            whole = false;
            if (!digits())
                return false;
        }
        if (take('e') || take('E')) {
            whole = false;
            if (!take('+'))
                take('-');
            if (!digits())
                return false;
        }
        return true;
    }

    static std::optional<qint64> wholeNumber(const char *from, const char *to)
    {
        const bool negative = *from == '-';
        if (negative)
            ++from;
        // Counted on the negative side, which reaches one further.
        qint64 n = 0;
        for (; from != to; ++from) {
            const int d = *from - '0';
            if (n < (std::numeric_limits<qint64>::min() + d) / 10)
                return std::nullopt;
            n = n * 10 - d;
        }
        if (!negative) {
            if (n == std::numeric_limits<qint64>::min())
                return std::nullopt;
            n = -n;
        }
        return n;
    }

    static int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }
    static bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

    // A JSON string, decoded here rather than by QString::fromUtf8, which
    // would drop a leading U+FEFF and turn a wrong byte into U+FFFD.
    bool readString(QString &text)
    {
        if (!take('"'))
            return false;
        const char *close = p;
        while (close != end && *close != '"') {
            if (*close == '\\' && ++close == end)
                return false;
            ++close;
        }
        if (close == end)
            return false;

        text = QString(close - p, Qt::Uninitialized); // never more units than bytes
        char16_t *w = reinterpret_cast<char16_t *>(text.data());
        while (p != close) {
            const unsigned char c = static_cast<unsigned char>(*p);
            if (c >= 0x20 && c < 0x80 && c != '\\') {
                *w++ = c;
                ++p;
            } else if (c < 0x20) { // NOLINT(bugprone-branch-clone): a control byte is refused as a bad byte is
                return false;
            } else if (c == '\\') {
                ++p; // p < close: the scan above saw the escaped byte
                switch (*p++) {
                case '"': *w++ = u'"'; break;
                case '\\': *w++ = u'\\'; break;
                case '/': *w++ = u'/'; break;
                case 'b': *w++ = u'\b'; break;
                case 'f': *w++ = u'\f'; break;
                case 'n': *w++ = u'\n'; break;
                case 'r': *w++ = u'\r'; break;
                case 't': *w++ = u'\t'; break;
                case 'u': {
                    if (close - p < 4)
                        return false;
                    char16_t unit = 0;
                    for (int i = 0; i < 4; ++i) {
                        const int d = hexDigit(p[i]);
                        if (d < 0)
                            return false;
                        unit = char16_t(unit << 4 | d);
                    }
                    *w++ = unit; // a lone surrogate is valid JSON and kept as such
                    p += 4;
                    break;
                }
                default: return false;
                }
            } else if (c >= 0xc2 && c < 0xe0) {
                if (close - p < 2 || !continuation(p[1]))
                    return false;
                *w++ = char16_t((c & 0x1f) << 6 | (p[1] & 0x3f));
                p += 2;
            } else if (c >= 0xe0 && c < 0xf0) {
                if (close - p < 3 || !continuation(p[1]) || !continuation(p[2]))
                    return false;
                const char16_t u = char16_t((c & 0x0f) << 12 | (p[1] & 0x3f) << 6 | (p[2] & 0x3f));
                if (u < 0x800 || QChar::isSurrogate(u)) // overlong, or half a pair
                    return false;
                *w++ = u;
                p += 3;
            } else if (c >= 0xf0 && c < 0xf5) {
                if (close - p < 4 || !continuation(p[1]) || !continuation(p[2]) || !continuation(p[3]))
                    return false;
                const char32_t u = char32_t(c & 0x07) << 18 | char32_t(p[1] & 0x3f) << 12
                                   | char32_t(p[2] & 0x3f) << 6 | char32_t(p[3] & 0x3f);
                if (u < 0x10000 || u > 0x10ffff)
                    return false;
                *w++ = QChar::highSurrogate(u);
                *w++ = QChar::lowSurrogate(u);
                p += 4;
            } else {
                return false; // a stray continuation byte, an overlong lead or beyond Unicode
            }
        }
        text.truncate(w - reinterpret_cast<const char16_t *>(text.constData()));
        ++p;
        return true;
    }

    const char *p;
    const char *end;
    const Limits &m_limits;
    Cost m_cost;
};

} // namespace

bool parse(const QByteArray &bytes, QHash<QString, StoreValue> &values, const Limits &limits)
{
    Reader reader(bytes, limits);
    if (reader.readStore(values))
        return true;
    values.clear();
    return false;
}

} // namespace StoreFormat
