#include "DataFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(lcFiles, "ahorcado.files", QtWarningMsg)

namespace DataFile {

#if defined(Q_OS_UNIX)
ReadResult readRegular(const QString &path, qint64 maxBytes)
{
    ReadResult result;
    // O_NONBLOCK: opening a FIFO must not wait for a writer that never comes.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.status = errno == ENOENT ? ReadStatus::Missing
                        : errno == ENXIO ? ReadStatus::NotRegular // a socket
                                         : ReadStatus::Failed;
        return result;
    }
    // Ask the open file, not the path, so nothing can be swapped in between.
    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        result.status = ReadStatus::Failed;
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        result.status = ReadStatus::NotRegular;
        return result;
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        result.status = ReadStatus::TooLarge;
        return result;
    }

    // Read to the end, not to the size seen: the file may have changed since.
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total > maxBytes)
                break;
            bytes.resize(qsizetype(std::min<qint64>(maxBytes + 1, total * 2 + 4096)));
        }
        const ssize_t n = ::read(fd, bytes.data() + total, size_t(bytes.size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            result.status = ReadStatus::Failed;
            return result;
        }
        if (n == 0)
            break;
        total += n;
    }
    ::close(fd);
    if (total > maxBytes) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    bytes.truncate(qsizetype(total));
    result.status = ReadStatus::Read;
    result.bytes = std::move(bytes);
    return result;
}
#else
ReadResult readRegular(const QString &path, qint64 maxBytes)
{
    ReadResult result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.status = ReadStatus::Missing;
        return result;
    }
    if (!info.isFile()) {
        result.status = ReadStatus::NotRegular;
        return result;
    }
    if (info.size() > maxBytes) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = ReadStatus::Failed;
        return result;
    }
    result.bytes = file.read(maxBytes + 1);
    result.status = result.bytes.size() > maxBytes ? ReadStatus::TooLarge : ReadStatus::Read;
    if (result.status != ReadStatus::Read)
        result.bytes.clear();
    return result;
}
#endif

bool replace(const QString &path, const QByteArray &bytes, QString *error)
{
    // QSaveFile alone is not enough: it buffers the first 16 KB, so write()
    // succeeds on a full disk, and commit() renames a file whose buffered
    // tail failed to reach the disk. Every step is checked here first.
    QSaveFile file(path);
    auto fail = [&](const char *step, const QString &reason) {
        if (error)
            *error = QStringLiteral("%1 not saved: %2 failed: %3").arg(path, QLatin1String(step), reason);
        file.cancelWriting(); // the temporary file goes with the QSaveFile
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail("creating the temporary file", file.errorString());

    if (file.write(bytes) != bytes.size())
        return fail("write", file.errorString());
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail("flush", file.errorString());
#if defined(Q_OS_UNIX)
    // QSaveFile syncs too but ignores the outcome; a file system may report
    // a full disk or an I/O error only here.
    if (::fsync(file.handle()) != 0)
        return fail("sync", qt_error_string(errno));
#endif
    if (!file.commit()) {
        if (error)
            *error = QStringLiteral("%1 not saved: rename failed: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace DataFile
