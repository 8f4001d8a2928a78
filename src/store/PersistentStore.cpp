// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PersistentStore.h"

#include "DataFile.h"
#include "StoreWriter.h"

#include <QDir>

#include <optional>

namespace {
const QString fileName = QStringLiteral("store.json");
} // namespace

PersistentStore::PersistentStore(const QString &directory, QObject *parent)
    : PersistentStore(directory, StoreFormat::Limits{}, parent)
{
}

PersistentStore::PersistentStore(const QString &directory, StoreFormat::Limits limits, QObject *parent)
    : QObject(parent), m_limits(limits)
{
    if (directory.isEmpty())
        return;
    QDir().mkpath(directory);
    m_filePath = QDir(directory).filePath(fileName);
    load();
    if (m_writable)
        m_writer = std::make_unique<StoreWriter>(m_filePath, m_limits, [this](const SaveResult &result) { answerLater(result); });
}

PersistentStore::~PersistentStore()
{
    m_writer.reset(); // it finishes what is pending; its answers go with this object
}

void PersistentStore::answerLater(SaveResult result)
{
    // From the writer's thread, or from save() itself: a caller always has
    // the ticket before the answer comes.
    QMetaObject::invokeMethod(
        this, [this, result = std::move(result)] { emit saveFinished(result); }, Qt::QueuedConnection);
}

void PersistentStore::load()
{
    using DataFile::ReadStatus;
    const DataFile::ReadResult file = DataFile::readRegular(m_filePath, m_limits.bytes);
    switch (file.status) {
    case ReadStatus::Missing:
        m_writable = true;
        return;
    case ReadStatus::NotRegular:
        // Reading a FIFO or a device could block or never end, and replacing
        // it is not ours to do: play from memory this time.
        qCInfo(lcFiles, "%s is not a regular file: playing without saving", qPrintable(m_filePath));
        m_writable = false;
        return;
    case ReadStatus::Failed:
        // Unreadable for now (permissions): never overwrite what we cannot read.
        qCInfo(lcFiles, "%s cannot be read: playing without saving", qPrintable(m_filePath));
        m_writable = false;
        return;
    case ReadStatus::TooLarge:
        break;
    case ReadStatus::Read:
        if (StoreFormat::parse(file.bytes, m_values, m_limits)) {
            m_writable = true;
            return;
        }
        break;
    }

    // Not a store we understand: move it aside for the player and start empty.
    const QString aside = DataFile::setAside(m_filePath);
    if (!aside.isEmpty()) {
        qCInfo(lcFiles, "%s is not a readable store: set aside as %s", qPrintable(m_filePath), qPrintable(aside));
        m_setAsidePath = aside;
        m_writable = true;
    } else {
        m_writable = false; // keep the only copy rather than write over it
    }
}

StoreValue PersistentStore::get(QStringView key) const
{
    return m_values.value(key.toString());
}

void PersistentStore::set(QStringView key, const StoreValue &value)
{
    m_values.insert(key.toString(), value);
}

namespace {

// A value as a save hands it on; nothing for nothing.
std::optional<StoreFormat::SnapshotValue> snapshotOf(const StoreValue &v)
{
    if (v.isText())
        return v.text();
    if (const auto n = v.number())
        return *n;
    if (const StoredList list = v.list())
        return *list; // shares the words until either side changes them
    if (v.isForeign())
        return v.raw();
    return std::nullopt;
}

} // namespace

StoreFormat::Snapshot PersistentStore::snapshot() const
{
    StoreFormat::Snapshot snapshot;
    snapshot.reserve(size_t(m_values.size()));
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        if (auto value = snapshotOf(it.value()))
            snapshot.emplace_back(it.key(), std::move(*value));
    return snapshot;
}

quint64 PersistentStore::save()
{
    const quint64 ticket = ++m_lastTicket;
    if (m_writer) {
        m_writer->write(snapshot(), ticket);
    } else {
        SaveResult result;
        result.ticket = ticket;
        if (!m_filePath.isEmpty())
            result.fault = DataFile::Fault::NotSaving;
        answerLater(result);
    }
    return ticket;
}

bool PersistentStore::fitsWith(const std::vector<std::pair<QString, StoreValue>> &changes) const
{
    QHash<QString, StoreValue> values = m_values;
    for (const auto &[key, value] : changes)
        values.insert(key, value);
    StoreFormat::Snapshot after;
    after.reserve(size_t(values.size()));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (auto value = snapshotOf(it.value()))
            after.emplace_back(it.key(), std::move(*value));
    if (!StoreFormat::costOf(after).within(m_limits))
        return false;
    // Counted as the writer makes the file, without keeping it.
    qint64 bytes = 0;
    return StoreFormat::serialize(after, StoreWriter::pieceBytes, [&](QByteArrayView piece) {
        bytes += piece.size();
        return bytes <= m_limits.bytes;
    });
}

void PersistentStore::stopSaving()
{
    m_writer.reset();
    m_writable = false;
}

void PersistentStore::flush()
{
    if (m_writer)
        m_writer->flush();
}
