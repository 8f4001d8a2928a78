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

QByteArray serialize(const Snapshot &snapshot);
// The order of the keys in the last file written, kept by a writer from one
// save to the next: most saves change values, not keys, so the order is
// checked rather than sorted again.
struct KeyOrder
{
    std::vector<size_t> positions; // into the snapshot, in key order
};

// The same bytes in pieces of about pieceBytes, each handed to `write` as it
// is made; stops at the first piece `write` refuses, and then returns false.
bool serialize(const Snapshot &snapshot, qsizetype pieceBytes, const std::function<bool(QByteArrayView)> &write,
               KeyOrder *lastOrder = nullptr);

// Reads a store file. False, with values empty, when the bytes are not
// exactly one JSON object in UTF-8 (a byte-order mark before it allowed).
bool parse(const QByteArray &bytes, QHash<QString, StoreValue> &values);

} // namespace StoreFormat
