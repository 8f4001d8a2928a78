// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreWriter.h"

#include "DataFile.h"

StoreWriter::StoreWriter(QString filePath, StoreFormat::Limits limits)
    : m_filePath(std::move(filePath)), m_limits(limits), m_thread([this] { run(); })
{
}

StoreWriter::~StoreWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join(); // the thread writes what is pending before it stops
}

void StoreWriter::write(StoreFormat::Snapshot snapshot)
{
    {
        std::lock_guard lock(m_mutex);
        m_pending = std::move(snapshot);
    }
    m_wake.notify_one();
}

void StoreWriter::flush()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_pending && !m_busy; });
}

void StoreWriter::writeFile(const StoreFormat::Snapshot &snapshot) const
{
    // A save that fails leaves the old file as it was; the game plays on
    // from memory and the next save point tries again.
    const StoreFormat::Cost cost = StoreFormat::costOf(snapshot);
    if (!cost.within(m_limits)) {
        qCInfo(lcFiles, "%s not saved: %lld entries, about %lld bytes in memory, beyond the %lld and %lld the game reads back",
               qPrintable(m_filePath), qlonglong(cost.entries()), qlonglong(cost.memory()), qlonglong(m_limits.entries),
               qlonglong(m_limits.memory));
        return;
    }
    // Each piece goes to the disk as soon as it is made, so the sync at the
    // end waits for little more than the last one.
    DataFile::Replacement file(m_filePath);
    qint64 bytes = 0;
    const bool written = StoreFormat::serialize(snapshot, pieceBytes, [&](QByteArrayView piece) {
        bytes += piece.size();
        return bytes <= m_limits.bytes && file.write(piece);
    });
    if (!written && bytes > m_limits.bytes) {
        qCInfo(lcFiles, "%s not saved: more than the %lld bytes the game reads back", qPrintable(m_filePath),
               qlonglong(m_limits.bytes));
        return; // the temporary file goes with file
    }
    QString error;
    if (!file.commit(&error))
        qCInfo(lcFiles, "%s", qPrintable(error));
}

void StoreWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stopping; });
        if (!m_pending) {
            if (m_stopping)
                return;
            continue;
        }
        StoreFormat::Snapshot snapshot = std::move(*m_pending);
        m_pending.reset();
        m_busy = true;
        lock.unlock();
        writeFile(snapshot);
        lock.lock();
        m_busy = false;
        if (!m_pending)
            m_idle.notify_all();
    }
}
