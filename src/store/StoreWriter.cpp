// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreWriter.h"

#include "DataFile.h"

StoreWriter::StoreWriter(QString filePath, StoreFormat::Limits limits, Reply reply)
    : m_filePath(std::move(filePath)), m_limits(limits), m_reply(std::move(reply)), m_thread([this] { run(); })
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

void StoreWriter::write(StoreFormat::Snapshot snapshot, quint64 ticket)
{
    {
        std::lock_guard lock(m_mutex);
        m_pending = std::move(snapshot);
        m_pendingTicket = ticket;
    }
    m_wake.notify_one();
}

void StoreWriter::flush()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_pending && !m_busy; });
}

SaveResult StoreWriter::writeFile(const StoreFormat::Snapshot &snapshot) const
{
    // A save that fails leaves the old file as it was; the game plays on
    // from memory and the next save point tries again.
    SaveResult result;
    auto failed = [&](DataFile::Fault fault, const QString &error) {
        qCInfo(lcFiles, "%s", qPrintable(error));
        result.fault = fault;
        result.error = error;
        return result;
    };
    const StoreFormat::Cost cost = StoreFormat::costOf(snapshot);
    if (!cost.within(m_limits)) {
        return failed(DataFile::Fault::TooLarge,
                      QStringLiteral("%1 not saved: %2 entries, about %3 bytes in memory, beyond the %4 and %5 the game reads back")
                          .arg(m_filePath)
                          .arg(cost.entries())
                          .arg(cost.memory())
                          .arg(m_limits.entries)
                          .arg(m_limits.memory));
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
        // The temporary file goes with file.
        return failed(DataFile::Fault::TooLarge, QStringLiteral("%1 not saved: more than the %2 bytes the game reads back")
                                                     .arg(m_filePath)
                                                     .arg(m_limits.bytes));
    }
    QString error;
    if (!file.commit(&error))
        return failed(file.fault(), error);
    return result;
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
        const quint64 ticket = m_pendingTicket;
        m_pending.reset();
        m_busy = true;
        lock.unlock();
        SaveResult result = writeFile(snapshot);
        result.ticket = ticket;
        if (m_reply)
            m_reply(result); // before flush returns for it
        lock.lock();
        m_busy = false;
        if (!m_pending)
            m_idle.notify_all();
    }
}
