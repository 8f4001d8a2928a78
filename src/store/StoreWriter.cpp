#include "StoreWriter.h"

#include "DataFile.h"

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
        // A save that fails leaves the old file as it was; the game plays on
        // from memory and the next save point tries again.
        // Each piece goes to the disk as soon as it is made, so the sync at
        // the end waits for little more than the last one.
        QString error;
        DataFile::Replacement file(m_filePath);
        StoreFormat::serialize(snapshot, pieceBytes, [&file](QByteArrayView piece) { return file.write(piece); },
                               &m_keyOrder);
        if (!file.commit(&error))
            qCInfo(lcFiles, "%s", qPrintable(error));
        lock.lock();
        m_busy = false;
        if (!m_pending)
            m_idle.notify_all();
    }
}
