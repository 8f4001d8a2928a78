// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds bytes to the store reader. What it accepts, Qt's own JSON reader must
// accept with the same values; writing it and reading it back must give the
// same store; and reading numbers from any value must not overflow.
#include "Counters.h"
#include "StoreFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define CHECK(condition)                                                                \
    do {                                                                                \
        if (!(condition)) {                                                             \
            std::fprintf(stderr, "check failed: %s (line %d)\n", #condition, __LINE__); \
            std::abort();                                                               \
        }                                                                               \
    } while (false)

namespace {

StoreFormat::Snapshot snapshotOf(const QHash<QString, StoreValue> &values)
{
    StoreFormat::Snapshot snapshot;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const StoreValue &v = it.value();
        if (v.isText())
            snapshot.emplace_back(it.key(), v.text());
        else if (v.isNumber())
            snapshot.emplace_back(it.key(), *v.number());
        else if (v.isList())
            snapshot.emplace_back(it.key(), *v.list());
        else
            snapshot.emplace_back(it.key(), v.raw());
    }
    return snapshot;
}

bool sameValue(const StoreValue &a, const StoreValue &b)
{
    if (a.isText() || b.isText())
        return a.isText() && b.isText() && a.text() == b.text();
    if (a.isNumber() || b.isNumber())
        return a.number() == b.number();
    if (a.isList() || b.isList())
        return a.isList() && b.isList() && *a.list() == *b.list();
    return a.isForeign() && b.isForeign() && a.raw() == b.raw();
}

// Qt refuses a number beyond a double's range (1e400, 1e-400); the store
// keeps it as written. Its error offset points just past the number.
bool numberQtCannotHold(const QByteArray &bytes, int offset)
{
    const qsizetype end = qBound(qsizetype(0), qsizetype(offset), bytes.size());
    qsizetype start = end;
    while (start > 0 && bytes.at(start - 1) != 0 && std::strchr("0123456789+-.eE", bytes.at(start - 1)))
        --start;
    const QByteArray token = bytes.mid(start, end - start);
    if (token.isEmpty())
        return false;
    errno = 0;
    const double d = std::strtod(token.constData(), nullptr);
    qsizetype mantissaEnd = token.size();
    for (qsizetype i = 0; i < token.size(); ++i)
        if (token.at(i) == 'e' || token.at(i) == 'E') {
            mantissaEnd = i;
            break;
        }
    bool nonZeroDigit = false;
    for (qsizetype i = 0; i < mantissaEnd; ++i)
        nonZeroDigit = nonZeroDigit || (token.at(i) >= '1' && token.at(i) <= '9');
    return errno == ERANGE && (qIsInf(d) || (d == 0 && nonZeroDigit));
}

// Qt 6.4 drops a U+FEFF at the start of a text written as UTF-8, and
// mishandles half a surrogate pair in a key; the store keeps both.
bool qtLoses(const QString &text)
{
    if (text.startsWith(QChar(0xfeff)))
        return true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}
bool qtLoses(const StoreValue &v)
{
    if (v.isText())
        return qtLoses(v.text());
    if (v.isList())
        return std::any_of(v.list()->cbegin(), v.list()->cend(), [](const QString &w) { return qtLoses(w); });
    return false; // a kept value goes through Qt on both sides of the comparison
}

// The value Qt reads where the store read v.
bool qtAgrees(const StoreValue &v, const QJsonValue &qt)
{
    if (v.isText())
        return qt.isString() && qt.toString() == v.text();
    if (v.isNumber())
        return qt.isDouble() && qt.toInteger() == *v.number();
    if (v.isList()) {
        if (!qt.isArray())
            return false;
        const QJsonArray array = qt.toArray();
        const StoredList words = v.list();
        if (array.size() != words->size())
            return false;
        for (qsizetype i = 0; i < array.size(); ++i)
            if (!array.at(i).isString() || array.at(i).toString() != words->at(i))
                return false;
        return true;
    }
    const QJsonDocument raw = QJsonDocument::fromJson("[" + v.raw().text + "]");
    return raw.isArray() && raw.array().size() == 1 && raw.array().at(0) == qt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QHash<QString, StoreValue> values;
    if (!StoreFormat::parse(bytes, values)) {
        CHECK(values.isEmpty());
        return 0;
    }

    for (const StoreValue &v : std::as_const(values)) {
        const auto n = Counters::parse(v);
        CHECK(Counters::shown(v) >= 0);
        CHECK(Counters::incremented(v) >= 1);
        if (v.isNumber())
            CHECK(n == v.number());
    }

    // Written and read back: the same store, and the same bytes once more.
    const QByteArray written = StoreFormat::serialize(snapshotOf(values));
    QHash<QString, StoreValue> again;
    CHECK(StoreFormat::parse(written, again));
    CHECK(again.size() == values.size());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        CHECK(again.contains(it.key()) && sameValue(again.value(it.key()), it.value()));
    CHECK(StoreFormat::serialize(snapshotOf(again)) == written);

    // Qt's reader agrees.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        CHECK(error.error == QJsonParseError::IllegalNumber && numberQtCannotHold(bytes, error.offset));
        return 0;
    }
    CHECK(document.isObject());
    // Each value is the one Qt reads, bar two losses of Qt's own (see above),
    // which also depend on how the text was written; a key Qt changes may
    // take the place of another key in its object.
    const QJsonObject object = document.object();
    const QStringList keys = values.keys();
    const bool keysKept = std::none_of(keys.cbegin(), keys.cend(), [](const QString &key) { return qtLoses(key); });
    const bool valuesKept = std::none_of(values.cbegin(), values.cend(), [](const StoreValue &v) { return qtLoses(v); });
    if (keysKept && valuesKept)
        CHECK(QJsonDocument::fromJson(written) == document); // whatever else Qt reads is kept too
    if (keysKept) {
        CHECK(object.size() == values.size());
        // Qt 6.4's own lookup misses a parsed key with a Latin-1 letter
        // (contains("...\u00c3...") is false for a key it lists), so the keys
        // are taken from its iteration instead.
        QHash<QString, QJsonValue> read;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            read.insert(it.key(), it.value());
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            CHECK(read.contains(it.key()) && (qtLoses(it.value()) || qtAgrees(it.value(), read.value(it.key()))));
    }
    return 0;
}
