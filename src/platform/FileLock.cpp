/*
 * Takes an exclusive flock by polling without blocking, so that the wait can end at a deadline,
 * and holds it for as long as the descriptor stays open.
 */
#include "platform/FileLock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace nokra {

FileLock::FileLock(const QString& path, int timeoutMs)
{
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0)
        return;
    const QDeadlineTimer deadline(timeoutMs);
    while (!(locked_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0)) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return;
        // Checked after an attempt, so even a timeout of 0 tries once.
        if (deadline.hasExpired())
            return;
        QThread::msleep(2);
    }
}

FileLock::~FileLock()
{
    if (fd_ >= 0)
        ::close(fd_); // releases the lock
}

} // namespace nokra
