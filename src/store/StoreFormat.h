// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StoreValue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <variant>
#include <vector>

// The store on disk: one JSON object, a text as a string, a number as an
// integer, a list as an array of strings. Hand-written both ways: the reader
// accepts exactly JSON and keeps whatever else it finds as its own text, so
// nothing is changed by reading and writing back; the general JSON classes
// would round big numbers and give up on the whole file for one out of range.
namespace StoreFormat {

// A save's copy of the store. Lists are copied as Qt's implicitly shared
// lists, so taking it costs the UI thread next to nothing; the writer thread
// turns it into bytes.
using SnapshotValue = std::variant<QString, qint64, QStringList, RawJson>;
using Snapshot = std::vector<std::pair<QString, SnapshotValue>>;

// What a store may cost, one bound for both ways: the reader refuses a store
// beyond it (it is set aside like any unreadable file) and the writer never
// writes one. Far above anything a player makes (the seeded store is 8 KB,
// about 860 entries, 60 KB in memory), low enough that a start never needs
// more memory than a phone gives an app.
struct Limits
{
    qint64 bytes = qint64(64) * 1024 * 1024;   // the file
    qint64 entries = 2'000'000;                // keys, and the words of the lists
    qint64 memory = qint64(256) * 1024 * 1024; // what the values take once read, as Cost estimates it
    // The player's own categories: no new one past this many (a store that
    // already holds more, from an older build, is still read). At 2,000
    // words each, the most an import takes, 500 keep the file near 10 MB.
    qint64 ownCategories = 500;
};

// What a store costs in entries and memory, added up value by value in the
// same way by the reader and the writer.
class Cost
{
public:
    void addKey(qsizetype units) { add(keyBytes + 2 * units); }
    void addText(qsizetype units) { m_memory += stringBytes + 2 * units; }
    void addWord(qsizetype units) { add(stringBytes + 2 * units); }
    void addList() { m_memory += listBytes; }
    void addRaw(qsizetype bytes) { m_memory += stringBytes + bytes; }
    void add(const QString &key, const SnapshotValue &value);

    bool within(const Limits &limits) const { return m_entries <= limits.entries && m_memory <= limits.memory; }
    qint64 entries() const { return m_entries; }
    qint64 memory() const { return m_memory; }

private:
    // About what Qt and the allocator take beside the characters: a hash
    // node with its value, a string's header, a shared list.
    static constexpr qint64 keyBytes = 128, stringBytes = 48, listBytes = 64;

    void add(qint64 bytes)
    {
        ++m_entries;
        m_memory += bytes;
    }

    qint64 m_entries = 0;
    qint64 m_memory = 0;
};

Cost costOf(const Snapshot &snapshot);

// Keys in order, so that equal stores give equal files.
QByteArray serialize(const Snapshot &snapshot);

// The same bytes in pieces of about pieceBytes, each handed to `write` as it
// is made; stops at the first piece `write` refuses, and then returns false.
bool serialize(const Snapshot &snapshot, qsizetype pieceBytes, const std::function<bool(QByteArrayView)> &write);

// Reads a store file. False, with values empty, when the bytes are not
// exactly one JSON object in UTF-8 (a byte-order mark before it allowed), or
// when what it holds is beyond limits (checked as it is read, so a store too
// large never costs more than the limit).
bool parse(const QByteArray &bytes, QHash<QString, StoreValue> &values, const Limits &limits = {});

} // namespace StoreFormat
