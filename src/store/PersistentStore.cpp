// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PersistentStore.h"

#include "DataFile.h"
#include "StoreWriter.h"

#include <QDir>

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
        m_writer = std::make_unique<StoreWriter>(m_filePath, m_limits);
}

PersistentStore::~PersistentStore() = default; // the writer finishes what is pending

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

StoreFormat::Snapshot PersistentStore::snapshot() const
{
    StoreFormat::Snapshot snapshot;
    snapshot.reserve(size_t(m_values.size()));
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        const StoreValue &v = it.value();
        if (v.isText())
            snapshot.emplace_back(it.key(), v.text());
        else if (const auto n = v.number())
            snapshot.emplace_back(it.key(), *n);
        else if (const StoredList list = v.list())
            snapshot.emplace_back(it.key(), *list); // shares the words until either side changes them
        else if (v.isForeign())
            snapshot.emplace_back(it.key(), v.raw());
    }
    return snapshot;
}

void PersistentStore::save()
{
    if (m_writer)
        m_writer->write(snapshot());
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
