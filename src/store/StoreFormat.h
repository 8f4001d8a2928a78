#pragma once

#include "StoreValue.h"

#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <utility>
#include <variant>
#include <vector>

// The store on disk: one JSON object, a text as a string, a number as an
// integer, a list as an array of strings. Hand-written both ways, since the
// general JSON classes cost several times the file's own reading and writing.
namespace StoreFormat {

// A save's copy of the store. Lists are copied as Qt's implicitly shared
// lists, so taking it costs the UI thread next to nothing; the writer thread
// turns it into bytes.
using SnapshotValue = std::variant<QString, qint64, QStringList, QJsonValue>;
using Snapshot = std::vector<std::pair<QString, SnapshotValue>>;

QByteArray serialize(Snapshot snapshot);

// Reads a store file. False when the bytes are not a JSON object.
bool parse(const QByteArray &bytes, QHash<QString, StoreValue> &values);

} // namespace StoreFormat
