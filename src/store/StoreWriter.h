// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SaveResult.h"
#include "StoreFormat.h"

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Turns snapshots into store files on one thread of its own. Saves that pile
// up while a write is running collapse into the newest one. A store beyond
// the limits the reader keeps to is not written: the old file stays.
class StoreWriter
{
public:
    // A save goes to the disk in pieces of this size.
    static constexpr qsizetype pieceBytes = qsizetype(256) * 1024;
    // Told, on the writer's thread, what became of each write, before flush
    // returns for it.
    using Reply = std::function<void(const SaveResult &)>;

    explicit StoreWriter(QString filePath, StoreFormat::Limits limits = {}, Reply reply = {});
    ~StoreWriter();

    // ticket numbers the save in the reply; a later write's ticket is larger.
    void write(StoreFormat::Snapshot snapshot, quint64 ticket = 0);
    void flush();

private:
    void run();
    SaveResult writeFile(const StoreFormat::Snapshot &snapshot) const;

    const QString m_filePath;
    const StoreFormat::Limits m_limits;
    const Reply m_reply;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<StoreFormat::Snapshot> m_pending;
    quint64 m_pendingTicket = 0;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};
