#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

namespace nokra {

// Makes sure only one copy of the program runs for a user. The first copy
// holds a lock file and listens on a local socket beside it; a later copy
// finds the lock taken, asks the running copy through the socket to bring
// its window to the front, and is told to exit.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // name: "NokraMutex"; folder: where the lock and socket live (the user's
    // runtime folder when empty).
    explicit SingleInstance(const QString& name, const QString& folder = {});
    ~SingleInstance() override;

    // True when this is the only running copy (it then keeps the lock until
    // destroyed). False when another copy runs; that copy has been asked to
    // raise its window.
    bool Acquire();

signals:
    // Another copy was started: bring the main window to the front.
    void RaiseRequested();

private:
    void OnConnection();
    bool AskRunningCopyToRaise();

    QString lockPath_;
    QString socketPath_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace nokra
