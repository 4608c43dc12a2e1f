#pragma once

#include <QString>

namespace nokra {

// An exclusive lock held across processes on a file of its own (made when
// missing, never removed: removing it could let two holders in), released
// when the object goes or the process ends. A file that is replaced by
// rename at each save cannot hold its own lock, so its lock lives beside it.
class FileLock {
public:
    // Waits up to timeoutMs for the lock; Locked() says whether it came.
    explicit FileLock(const QString& path, int timeoutMs = 10000);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Locked() const { return locked_; }

private:
    int fd_ = -1;
    bool locked_ = false;
};

} // namespace nokra
