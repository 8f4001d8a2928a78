#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// Writes whole store files on one thread of its own. Saves that pile up while
// a write is running collapse into the newest one.
class StoreWriter
{
public:
    explicit StoreWriter(QString filePath);
    ~StoreWriter();

    void write(QByteArray bytes);
    void flush();

    static bool writeAtomically(const QString &filePath, const QByteArray &bytes);

private:
    void run();

    const QString m_filePath;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<QByteArray> m_pending;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};
