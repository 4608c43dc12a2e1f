#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <memory>

namespace nokra {

// Makes sure only one copy of the program runs for a user. The first copy
// holds an flock on a lock file and listens on a local socket beside it; a
// later copy finds the lock held, asks the running copy through the socket
// to bring its window to the front, and is told to exit. The system drops
// the lock when its holder ends, so a lock file left behind (empty,
// damaged, naming a process that is gone) never stops a start; neither does
// a lock that cannot be taken at all or a holder that does not answer.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // name: "NokraMutex"; folder: where the lock and socket live (the user's
    // runtime folder when empty).
    explicit SingleInstance(const QString& name, const QString& folder = {});
    ~SingleInstance() override;

    // True when this copy should run: it holds the lock (until destroyed),
    // or no running copy could be reached. False when another copy runs and
    // has been asked to raise its window.
    bool Acquire();
    // Why the last Acquire() let this copy start without the lock, or "".
    QString Warning() const { return warning_; }

signals:
    // Another copy was started: bring the main window to the front.
    void RaiseRequested();

private:
    void OnConnection();
    bool AskRunningCopyToRaise();

    QString lockPath_;
    QString socketPath_;
    int lockFd_ = -1;
    QString warning_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace nokra
