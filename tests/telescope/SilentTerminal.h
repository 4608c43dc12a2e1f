#pragma once

// A pseudo-terminal with nobody answering at its far end: a controller that
// never replies, for the link's waits. Close() hangs it up, as a controller
// unplugged; the object closes it too.

#include <QString>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace nokra::test {

class SilentTerminal {
public:
    SilentTerminal()
    {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0)
            return;
        ::grantpt(master_);
        ::unlockpt(master_);
        char name[128] = {};
        if (::ptsname_r(master_, name, sizeof name) == 0)
            path_ = QString::fromLocal8Bit(name);
    }
    ~SilentTerminal() { Close(); }
    SilentTerminal(const SilentTerminal&) = delete;
    SilentTerminal& operator=(const SilentTerminal&) = delete;

    // The device the program opens; empty when none could be made.
    QString Path() const { return path_; }
    void Close()
    {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }

private:
    int master_ = -1;
    QString path_;
};

} // namespace nokra::test
