#include "StoreWriter.h"

#include <QSaveFile>

StoreWriter::StoreWriter(QString filePath)
    : m_filePath(std::move(filePath)), m_thread([this] { run(); })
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

bool StoreWriter::writeAtomically(const QString &filePath, const QByteArray &bytes)
{
    // QSaveFile writes a temporary file, syncs it and renames it over the old
    // one, so a crash leaves either the old or the new file, never half of one.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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
        writeAtomically(m_filePath, StoreFormat::serialize(std::move(snapshot))); // a failed write is retried at the next save
        lock.lock();
        m_busy = false;
        if (!m_pending)
            m_idle.notify_all();
    }
}
