/*
 * Lets one copy of the program run at a time. An flock on a lock file decides who is first, and a
 * local socket beside it carries a later copy's request to the first, which emits RaiseRequested.
 * Acquire() returns false only when that request was sent; if the lock cannot be used or the other
 * copy stays silent, it returns true and leaves a warning.
 */
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace nokra {
namespace {

constexpr char kRaiseRequest[] = "raise\n";

} // namespace

SingleInstance::SingleInstance(const QString& name, const QString& folder)
{
    QString base = folder;
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    QDir().mkpath(base);
    lockPath_ = base + '/' + name + ".lock";
    socketPath_ = base + '/' + name + ".socket";
}

SingleInstance::~SingleInstance()
{
    if (server_)
        server_->close();
    // Closing the descriptor releases the lock. It stays negative when Acquire() went on without
    // one.
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

bool SingleInstance::Acquire()
{
    warning_.clear();
    const QByteArray path = QFile::encodeName(lockPath_);
    // O_CLOEXEC keeps programs started from here from inheriting the descriptor, which would hold
    // the lock after this process ends.
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC); // a folder or a read-only file in its place
    // LOCK_NB makes a held lock fail at once instead of waiting. The kernel drops the lock when
    // its holder ends, so a leftover file does not block the next start.
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lockFd_ = fd;
        // The process number is for people reading the file; the lock itself
        // is what counts.
        const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
        if (::ftruncate(fd, 0) == 0) [[maybe_unused]]
            const auto written = ::write(fd, pid.constData(), static_cast<size_t>(pid.size()));
        server_ = std::make_unique<QLocalServer>();
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        // A socket file left by a crash would make listen() fail. Removing it comes after taking
        // the lock, so a running holder's socket is not deleted.
        QLocalServer::removeServer(socketPath_);
        if (server_->listen(socketPath_))
            connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
        return true;
    }
    // errno must be read before close(), which may change it.
    const bool heldByAnother = fd >= 0 && errno == EWOULDBLOCK;
    if (fd >= 0)
        ::close(fd);
    if (!heldByAnother) {
        warning_ = QStringLiteral("cannot take the lock %1; starting without it").arg(lockPath_);
        return true;
    }
    if (AskRunningCopyToRaise())
        return false;
    warning_ = QStringLiteral("another copy holds %1 but does not answer; starting all the same").arg(lockPath_);
    return true;
}

void SingleInstance::OnConnection()
{
    // Several connections may be waiting behind one signal, so the queue is emptied.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().startsWith("raise"))
                emit RaiseRequested();
            socket->disconnectFromServer();
        });
    }
}

bool SingleInstance::AskRunningCopyToRaise()
{
    // The running copy may still be starting: try for a short while.
    for (int attempt = 0; attempt < 20; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(250)) {
            socket.write(kRaiseRequest);
            const bool sent = socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return sent;
        }
        QThread::msleep(100);
    }
    return false;
}

} // namespace nokra
